// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gemeinsam/fortschritt.h"

#include <QLocale>
#include <QProgressDialog>

#include <algorithm>
#include <utility>

#include "plattform/dienste.h"

namespace molvena {

namespace {

// The window display runs from 0 to 1000 ‰, so setzen passes its per mille value on unchanged.
class tfortschrittsdialog : public tfortschrittsanzeige {
public:
    tfortschrittsdialog(QWidget* eltern, const QString& titel, const QString& text)
        : dialog_(text, QStringLiteral("Abbrechen"), 0, 1000, eltern) {
        dialog_.setObjectName(QStringLiteral("Fortschritt"));
        dialog_.setWindowTitle(titel);
        dialog_.setWindowModality(Qt::WindowModal);
        // No auto close or auto reset, so reaching 1000 neither hides the dialog nor sets it back.
        // A minimum duration of 0 leaves the delay before it appears to tlange_arbeit's `ab`.
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setMinimumDuration(0);
        dialog_.setValue(0);
    }
    void setzen(int promille) override { dialog_.setValue(promille); }
    bool abgebrochen() const override { return dialog_.wasCanceled(); }

private:
    QProgressDialog dialog_;
};

} // namespace

std::unique_ptr<tfortschrittsanzeige> fortschrittsdialog(QWidget* eltern, const QString& titel,
                                                         const QString& text) {
    return std::make_unique<tfortschrittsdialog>(eltern, titel, text);
}

tlange_arbeit::tlange_arbeit(const tfortschrittsart& art, QWidget* eltern, QString titel, QString text)
    : art_(art), eltern_(eltern), titel_(std::move(titel)), text_(std::move(text)) {}

tlange_arbeit::~tlange_arbeit() = default;

// Example with `ab` 300 ms and `takt` 50 ms: the first call at 0 ms starts the clock, and calls
// before 300 ms return true without any display. A call at 310 ms creates it and sets the value;
// one at 330 ms only asks for cancellation, and one at 361 ms updates again. Without an `erzeuger`
// the work is never shown and can never be cancelled.
bool tlange_arbeit::weiter(int promille) {
    const auto jetzt = std::chrono::steady_clock::now();
    if (!begonnen_) {
        // The work begins with its first report (a dialog before it does not count).
        begonnen_ = true;
        anfang_ = jetzt;
    }
    if (!anzeige_) {
        if (jetzt - anfang_ < art_.ab || !art_.erzeuger) return true;
        anzeige_ = art_.erzeuger(eltern_, titel_, text_);
    } else if (jetzt - zuletzt_ < art_.takt) {
        return !anzeige_->abgebrochen();
    }
    zuletzt_ = jetzt;
    anzeige_->setzen(promille);
    return !anzeige_->abgebrochen();
}

std::optional<QString> zeilen_zusammensetzen(qsizetype anzahl, const std::function<QString(qsizetype)>& zeile,
                                             qsizetype geschaetzt, const tfortschrittsart& art,
                                             QWidget* eltern, const QString& titel) {
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    if (geschaetzt > kopie_hoechstens_zeichen) {
        fehlermeldung(
            QStringLiteral("Die Tabelle ist zu groß für die Zwischenablage: %1 Zeilen (etwa %2 MB). "
                           "Kopiert werden höchstens %3 MB.")
                .arg(deutsch.toString(anzahl),
                     deutsch.toString(std::max<qsizetype>(1, (geschaetzt + 500'000) / 1'000'000)),
                     deutsch.toString(kopie_hoechstens_zeichen / 1'000'000)));
        return std::nullopt;
    }
    tlange_arbeit arbeit(art, eltern, titel,
                         QStringLiteral("Die Übersicht wird in die Zwischenablage kopiert ..."));
    QString text;
    // The reserve is one sixteenth above the estimate, so a slightly low guess does not reallocate
    // the text.
    text.reserve(geschaetzt + geschaetzt / 16);
    for (qsizetype i = 0; i < anzahl; ++i) {
        if (i > 0) text += QStringLiteral("\r\n");
        text += zeile(i);
        // Progress is i × 1000 / anzahl. With 4 lines it reports 0, 250, 500 and 750, never 1000.
        // On cancel the partial text is dropped. With no lines the result is an empty text.
        if (!arbeit.weiter(static_cast<int>(i * 1000 / std::max<qsizetype>(anzahl, 1)))) return std::nullopt;
    }
    return text;
}

} // namespace molvena
