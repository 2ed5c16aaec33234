// SPDX-License-Identifier: GPL-3.0-or-later
// The number pad: a small borderless window whose keys type into one number field of the main
// window (the found amount, the temperature or the pressure). It is not modal; the main window's
// pad buttons place it, set its receiver and show it.
#pragma once

#include <QString>
#include <QWidget>

#include <optional>

#include "kern/darstellung.h"

class QPushButton;

namespace molvena {

// The number fields the pad can type into.
enum class tempfaenger { menge, temperatur, druck };

// What the pad types into: the owner's number field of a receiver.
class tzahlenziel {
public:
    virtual QString zahltext(tempfaenger empfaenger) const = 0;
    // Sets the field's text without its change handling, then runs that handling once.
    virtual void zahltext_eingeben(tempfaenger empfaenger, const QString& text) = 0;
    // The field's last entry taken back from its edit history.
    virtual void eingabe_zuruecknehmen(tempfaenger empfaenger) = 0;
    // The decimal separator the fields take.
    virtual ttrenner anzeigetrenner() const = 0;

protected:
    ~tzahlenziel() = default;
};

class tzahlentastatur : public QWidget {
    Q_OBJECT
public:
    // The pad belongs to the main window: it stays above it and types into `ziel`.
    tzahlentastatur(QWidget& hauptfenster, tzahlenziel& ziel);

    // Without a receiver the keys do nothing.
    std::optional<tempfaenger> empfaenger() const { return empfaenger_; }
    void empfaenger_setzen(std::optional<tempfaenger> empfaenger) { empfaenger_ = empfaenger; }

protected:
    // Each time the pad becomes visible: the separator key follows the display setting, the
    // receiver is emptied and its change handling runs once.
    void showEvent(QShowEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QPushButton* taste(const char* name, const QString& beschriftung, int x, int y, int breite, int hoehe);
    void zeichen_anhaengen(const QPushButton* taste);
    void letzte_eingabe_zuruecknehmen();
    void leeren();
    void sichtbar_geworden();

    tzahlenziel& ziel_;
    std::optional<tempfaenger> empfaenger_ = tempfaenger::menge;
    QPushButton* trenntaste_ = nullptr;
};

} // namespace molvena
