// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion panel of the main window ("umrechnungspanel"): the found amount of the found
// compound converted into the sought compound's amount, in the units chosen, with the gas
// conditions of a volume. It shows the session's conversion state and changes it as the user
// does; its three number fields are the number pad's receivers.
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "oberflaeche/gemeinsam/gasbedingungen.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/hauptfenster/eingabeverlauf.h"
#include "oberflaeche/hauptfenster/zahlentastatur.h"
#include "plattform/aenderung.h"
#include "plattform/steuerelemente.h"

class QComboBox;
class QPushButton;

namespace molvena {

class tzahlenablage;
struct tumrechnung_ausgabe;

class tumrechnungspanel : public tpanel, public tzahlenziel {
    Q_OBJECT
public:
    // What the panel's buttons hand to the window that holds it.
    struct tfolgen {
        // A number-pad button: the pad types into `feld` and stands `links` pixels right of the
        // window's left edge.
        std::function<void(tempfaenger feld, int links)> tastatur;
        // "alle Ergebnisse", while the factor overview's tables belong to the compound lists.
        thandler alle_ergebnisse;
    };

    // Made hidden on `eltern`, showing sitzung.umrechnungswerte; `sitzung` and `ablage` must
    // outlive it.
    tumrechnungspanel(QWidget* eltern, tsitzung& sitzung, const tzahlenablage& ablage);
    ~tumrechnungspanel() override;
    void folgen_setzen(tfolgen folgen) { folgen_ = std::move(folgen); }

    // Shows what the session holds: the compounds' names, the amounts of substance and the
    // sought amount.
    void zeigen();
    // Only the compounds' names.
    void namen_zeigen();
    // The panel opened by the conversion switch: both units on grams, then normal conditions with
    // their controls hidden, then the conversion. A failing recalculation of the reset ends it.
    void oeffnen();
    // The conversion of the found amount into the sought one (nothing while a molar mass is
    // missing). Fields written before a failing division keep their new texts.
    void umrechnen();
    // Both amount units on "g" (by the program: no conversion of numbers).
    void einheiten_zuruecksetzen();
    // Another conversion is needed before "alle Ergebnisse" shows again.
    void alle_ergebnisse_verbergen();
    // Empty amount and results, units on "g", normal conditions.
    void leeren();
    // The choice of the gas conditions (the window colours it).
    tradiogruppe* gasauswahl() const { return gasbedingungen_->auswahl(); }

    // The number fields with an edit history: the found amount, the temperature, the pressure.
    teingabefeld* zahlenfeld(tempfaenger feld) const;
    const teingabeverlauf& verlauf(tempfaenger feld) const;
    QString zahltext(tempfaenger feld) const override;
    void zahltext_eingeben(tempfaenger feld, const QString& text) override;
    void eingabe_zuruecknehmen(tempfaenger feld) override;
    ttrenner anzeigetrenner() const override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Whether "alle Ergebnisse" can open: found and sought compound chosen from the lists that
    // the factor overview's tables were filled from.
    bool mengenuebersicht_moeglich() const;
    // The gas conditions group shows while one of the amount units is a gas.
    void gasgruppe_zeigen();
    void einheit_gewaehlt(QComboBox* wahl, tmengeneinheit& einheit);
    void menge_geaendert();
    // The change of a condition field: recorded, and converted unless the field is empty.
    void bedingung_geaendert(tempfaenger feld);
    void uebernehmen(const tumrechnung_ausgabe& ausgabe);
    teingabeverlauf& verlauf_von(tempfaenger feld);

    tsitzung& sitzung_;
    const tzahlenablage& ablage_;
    tfolgen folgen_;
    teingabeverlauf menge_verlauf_, temperatur_verlauf_, druck_verlauf_;

    tpanel *gefunden_anzeige_, *gesucht_anzeige_, *mol_gefunden_anzeige_, *mol_gesucht_anzeige_,
        *menge_gesucht_anzeige_;
    teingabefeld* menge_feld_;
    QComboBox *einheit_gefunden_wahl_, *einheit_gesucht_wahl_;
    QPushButton *menge_einfuegen_knopf_, *menge_gesucht_kopieren_knopf_, *menge_tastatur_knopf_,
        *alle_ergebnisse_knopf_;
    std::unique_ptr<tgasbedingungen_gruppe> gasbedingungen_;
};

} // namespace molvena
