// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/hauptfenster/tastenfeld.h"

#include <QPushButton>

#include "oberflaeche/gemeinsam/bausteine.h"

namespace molvena {

namespace {

// The keypad's place in its parent; its keys are placed from this corner.
constexpr QPoint ecke(124, 94);

QRect ort(int links, int oben, int breite, int hoehe) {
    // Positions are written in the parent's coordinates, and subtracting the corner makes them
    // keypad-relative. For example, (154, 94) becomes (30, 0).
    return QRect(QPoint(links, oben) - ecke, QSize(breite, hoehe));
}

} // namespace

ttastenfeld::ttastenfeld(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("tastenfeld"));
    setGeometry(QRect(ecke, QSize(217, 170)));

    // Keys that append their caption, and four with a task of their own.
    struct ttaste {
        QPushButton** ziel; // null: a key that appends its caption
        const char* name;
        const char* text;
        int links, oben;
    };
    const ttaste tasten[] = {
        {nullptr, "Button125", "1", 124, 94},
        {nullptr, "Button126", "2", 154, 94},
        {nullptr, "Button127", "3", 184, 94},
        {nullptr, "Button122", "4", 214, 94},
        {nullptr, "Button123", "5", 244, 94},
        {&plus_knopf_, "Button138", "+", 279, 94},
        {&zuruecknehmen_knopf_, "Button133", "CE", 313, 94},
        {nullptr, "Button124", "6", 124, 128},
        {nullptr, "Button119", "7", 154, 128},
        {nullptr, "Button120", "8", 184, 128},
        {nullptr, "Button121", "9", 214, 128},
        {nullptr, "Button129", "0", 244, 128},
        {&pfeil_knopf_, "Button139", "\u2192", 279, 128},
        {&loeschen_knopf_, "Button135", "C", 313, 128},
        {nullptr, "Button132", "*", 124, 163},
        {nullptr, "Button128", "(", 154, 163},
        {nullptr, "Button130", ")", 184, 163},
        {nullptr, "Button131", "[", 214, 163},
        {nullptr, "Button134", "]", 244, 163},
        {nullptr, "Button136", "{", 279, 163},
        {nullptr, "Button137", "}", 313, 163},
    };
    // A key appends only once a zeichen handler has been set.
    const auto anhaengen = [this](const QString& zusatz) {
        if (folgen_.zeichen) folgen_.zeichen(zusatz);
    };
    for (const auto& t : tasten) {
        auto* k = knopf(this, t.name, QString::fromUtf8(t.text), ort(t.links, t.oben, 28, 28));
        k->setFont(fett(k->font(), 10));
        // Keys with a target are stored and get their handlers further down. All others append
        // their own caption.
        if (t.ziel)
            *t.ziel = k;
        else
            bei_klick(k, [k, anhaengen] { anhaengen(k->text()); });
    }
    // "+" and the arrow append their sign with spaces around it, not their caption.
    bei_klick(plus_knopf_, [anhaengen] { anhaengen(QStringLiteral(" + ")); });
    bei_klick(pfeil_knopf_, [anhaengen] { anhaengen(QStringLiteral(" \u2192 ")); });
    {
        // "CE" gets an 8-point font; its other captions keep size 10.
        QFont klein = font();
        klein.setPointSize(8);
        zuruecknehmen_knopf_->setFont(klein);
    }
    zuruecknehmen_knopf_->setToolTip(QStringLiteral("letzte Eingabe löschen"));
    loeschen_knopf_->setToolTip(QStringLiteral("Formel löschen"));

    berechnen_knopf_ =
        knopf(this, "BitBtn1", QStringLiteral("Berechnen (Verbindung 1)"), ort(124, 200, 217, 30));
    gesucht_berechnen_knopf_ =
        knopf(this, "BitBtn4", QStringLiteral("Berechnen (Verbindung 2)"), ort(124, 234, 217, 30));
    for (auto* b : {berechnen_knopf_, gesucht_berechnen_knopf_}) {
        b->setFont(fett(b->font()));
        // Both calculate buttons are default buttons with bold captions.
        b->setDefault(true);
    }

    // The pointer to a member is read when the click happens, so handlers set later through
    // folgen_setzen take effect. An empty handler does nothing.
    for (auto [knopf, folge] :
         {std::pair{zuruecknehmen_knopf_, &tfolgen::zuruecknehmen},
          std::pair{loeschen_knopf_, &tfolgen::loeschen}, std::pair{berechnen_knopf_, &tfolgen::berechnen},
          std::pair{gesucht_berechnen_knopf_, &tfolgen::gesucht_berechnen}})
        bei_klick(knopf, [this, folge] {
            if (const thandler& h = folgen_.*folge) h();
        });
}

void ttastenfeld::modus_zeigen(trechenmodus modus) {
    switch (modus) {
    case trechenmodus::molmasse:
        berechnen_knopf_->setText(QStringLiteral("Berechnen"));
        // The molar-mass mode has a single calculate button.
        gesucht_berechnen_knopf_->hide();
        break;
    case trechenmodus::faktor:
        berechnen_knopf_->setText(QStringLiteral("Berechnen (Verbindung 1)"));
        gesucht_berechnen_knopf_->setText(QStringLiteral("Berechnen (Verbindung 2)"));
        gesucht_berechnen_knopf_->show();
        break;
    case trechenmodus::gleichung:
        berechnen_knopf_->setText(QStringLiteral("Übernehmen"));
        gesucht_berechnen_knopf_->setText(QStringLiteral("Berechnen"));
        // In equation mode the second button is captioned but hidden, so only "Übernehmen" can be
        // pressed.
        gesucht_berechnen_knopf_->hide();
        break;
    }
    // "+" and the arrow build equations.
    plus_knopf_->setVisible(modus == trechenmodus::gleichung);
    pfeil_knopf_->setVisible(modus == trechenmodus::gleichung);
}

bool ttastenfeld::berechnen_bereit() const {
    // The button must be both visible and enabled.
    return berechnen_knopf_->isVisible() && berechnen_knopf_->isEnabled();
}

void ttastenfeld::berechnen_fokussieren() {
    berechnen_knopf_->setFocus();
}

} // namespace molvena
