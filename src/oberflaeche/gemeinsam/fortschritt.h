// SPDX-License-Identifier: GPL-3.0-or-later
// The progress of a long copy or printout of a result window: a display with "Abbrechen" that
// appears once the work takes longer than a moment.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace molvena {

// A progress display; the windows show a QProgressDialog, tests put in their own.
class tfortschrittsanzeige {
public:
    virtual ~tfortschrittsanzeige() = default;
    // Share done, 0 to 1000; the display may run the event loop here.
    virtual void setzen(int promille) = 0;
    virtual bool abgebrochen() const = 0;
};
using tanzeigeerzeuger = std::function<std::unique_ptr<tfortschrittsanzeige>(
    QWidget* eltern, const QString& titel, const QString& text)>;

// The program's display: a window-modal QProgressDialog over `eltern` with "Abbrechen".
std::unique_ptr<tfortschrittsanzeige> fortschrittsdialog(QWidget* eltern, const QString& titel,
                                                         const QString& text);

// How a window shows the progress of its long work: the display, after how long it appears and
// how often it is brought up to date.
struct tfortschrittsart {
    tanzeigeerzeuger erzeuger = fortschrittsdialog;
    std::chrono::milliseconds ab = std::chrono::milliseconds(300);
    std::chrono::milliseconds takt = std::chrono::milliseconds(50);
};

// One long piece of work done in one go. It tells its progress often; the display appears once
// the work has run longer than `art.ab` and is brought up to date every `art.takt`.
class tlange_arbeit {
public:
    tlange_arbeit(const tfortschrittsart& art, QWidget* eltern, QString titel, QString text);
    ~tlange_arbeit();
    tlange_arbeit(const tlange_arbeit&) = delete;
    tlange_arbeit& operator=(const tlange_arbeit&) = delete;

    // The share done (0 to 1000); false once the user has cancelled. Cheap to call often.
    bool weiter(int promille);

private:
    const tfortschrittsart& art_;
    QWidget* eltern_;
    QString titel_, text_;
    bool begonnen_ = false;
    std::chrono::steady_clock::time_point anfang_, zuletzt_;
    std::unique_ptr<tfortschrittsanzeige> anzeige_;
};

// The most characters a copy of a result window puts on the clipboard.
inline constexpr qsizetype kopie_hoechstens_zeichen = 500'000'000;

// Joins `anzahl` lines, line i from `zeile(i)`, by carriage return and line feed as
// zeilen_kopieren does, as one long piece of work with the display of `art` (titled `titel`).
// `geschaetzt` is the expected number of characters: a text beyond kopie_hoechstens_zeichen is
// refused with a message. Nullopt when refused or cancelled.
std::optional<QString> zeilen_zusammensetzen(qsizetype anzahl, const std::function<QString(qsizetype)>& zeile,
                                             qsizetype geschaetzt, const tfortschrittsart& art,
                                             QWidget* eltern, const QString& titel);

} // namespace molvena
