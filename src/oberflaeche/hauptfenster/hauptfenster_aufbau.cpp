// SPDX-License-Identifier: GPL-3.0-or-later
// Construction of the main window: the designed layout of the tool bar, the input area with its
// panels and the mode box, and the two bottom panels, each wired to the others.
#include <QCheckBox>
#include <QEvent>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>

#include "oberflaeche/formelcheck/formelcheck.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "oberflaeche/hauptfenster/faktorpanel.h"
#include "oberflaeche/hauptfenster/formelzeile.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "oberflaeche/hauptfenster/periodensystem.h"
#include "oberflaeche/hauptfenster/tastenfeld.h"
#include "oberflaeche/hauptfenster/umrechnungspanel.h"
#include "oberflaeche/molmasse/zusammensetzung.h"
#include "oberflaeche/verwaltung/optionen.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/drucken.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

// Builds the main window in a fixed order: the tool bar and the input area are made first, then
// the window gets its designed size and the areas are placed. handler_verbinden wires the tool
// bar, the input line, the element buttons, the keypad and the mode box to the window's behaviour,
// so it must run after both builders. The factor and conversion panels are made together on the
// first call of faktorpanel() or umrechnungspanel() and wired in rechenbereiche_verbinden. An
// event filter on those two panels re-runs anordnen whenever either is shown or hidden, so the
// input area always takes the height they leave.
void thauptfenster::aufbauen() {
    setObjectName(QStringLiteral("Hauptfenster"));
    setWindowTitle(QStringLiteral("Molvena - Version " MOLVENA_VERSION));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(fensterschrift(12));
    setAutoFillBackground(true);

    werkzeugleiste_aufbauen();
    eingabebereich_aufbauen();
    // The size must be set before anordnen, which reads width() and height(); here the bottom
    // panels do not exist yet, so the input area gets all 680 pixels below the 44-pixel tool bar.
    setFixedSize(fensterbreite, designhoehe);
    anordnen();
}

void thauptfenster::werkzeugleiste_aufbauen() {
    werkzeugleiste_ = new QToolBar(this);
    werkzeugleiste_->setObjectName(QStringLiteral("ToolBar1"));
    werkzeugleiste_->setMovable(false);
    werkzeugleiste_->setFloatable(false);
    werkzeugleiste_->setIconSize(QSize(20, 20));
    werkzeugleiste_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    werkzeugleiste_->setContentsMargins(0, 0, 0, 0);
    werkzeugleiste_->layout()->setContentsMargins(0, 0, 0, 0);
    werkzeugleiste_->layout()->setSpacing(0);

    // ziel points at the member that receives the made button, so the loop below fills all seven
    // button members from this table.
    struct tknopf {
        QToolButton** ziel;
        const char* name;
        const char* text;
        const char* hinweis;
        QIcon bild;
    };
    const tknopf knoepfe[] = {
        {&ende_knopf_, "ToolButton1", "Ende", "Programmende", symbol_ende()},
        {&drucken_knopf_, "ToolButton6", "Drucken", "Ergebnisse drucken", symbol_drucken()},
        {&elemente_knopf_, "ToolButton2", "Elemente", "Liste der chemischen Elemente", symbol_elemente()},
        {&druckereinstellung_knopf_, "ToolButton7", "Druckereinstellung", "Einstellen des Druckers",
         symbol_druckereinstellung()},
        {&einstellungen_knopf_, "ToolButton3", "Einstellungen", "Programmeinstellungen",
         symbol_einstellungen()},
        {&info_knopf_, "ToolButton4", "Info", "Programminfo", symbol_info()},
        {&hilfe_knopf_, "ToolButton5", "Hilfe", "Hilfe", symbol_hilfe()},
    };
    for (const auto& k : knoepfe) {
        auto* b = new QToolButton(werkzeugleiste_);
        b->setObjectName(QString::fromLatin1(k.name));
        b->setText(QString::fromUtf8(k.text));
        b->setToolTip(QString::fromUtf8(k.hinweis));
        b->setIcon(k.bild);
        b->setIconSize(QSize(20, 20));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        // Each button is 123 pixels wide and 42 high, 2 less than the tool bar's 44.
        b->setFixedSize(123, werkzeugleistenhoehe - 2);
        b->setCursor(Qt::PointingHandCursor);
        werkzeugleiste_->addWidget(b);
        *k.ziel = b;
    }
    // The gradient runs over the bar's full height, from white to werkzeugleistenfarbe.
    werkzeugleiste_faerben(werkzeugleiste_, werkzeugleistenfarbe, werkzeugleistenhoehe);
}

void thauptfenster::eingabebereich_aufbauen() {
    eingabebereich_ = new tpanel(this, tpanel::trand::keiner);
    eingabebereich_->setObjectName(QStringLiteral("molmasse_panel"));
    // The input line and, later, both bottom panels share the session and the same number store,
    // so values typed in one are seen by the others.
    formelzeile_ = new tformelzeile(eingabebereich_, fensterbreite, sitzung_, zahlenablage_);
    periodensystem_ = new tperiodensystem(eingabebereich_);
    tastenfeld_ = new ttastenfeld(eingabebereich_);

    // Mode box.
    auto* modus_bereich = panel(eingabebereich_, "Panel5", QRect(380, 88, 400, 166), tpanel::trand::erhaben);
    modus_gruppe_ = new tradiogruppe(QStringLiteral("Berechnung"), modus_bereich);
    modus_gruppe_->setObjectName(QStringLiteral("RadioGroup1"));
    modus_gruppe_->setGeometry(8, 6, 250, 114);
    modus_gruppe_->abstaende_setzen(24, 28);
    modus_gruppe_->elemente_setzen({QStringLiteral("molare Masse"),
                                    QStringLiteral("Stöchiometrischer Faktor"),
                                    QStringLiteral("chemische Gleichung")});
    // Index 0 is the molar-mass start mode, in which neither bottom panel is needed. The buttons'
    // order is read back by index in ergebnisdaten.
    modus_gruppe_->index_setzen(0);
    umrechnung_haken_ = haken(modus_bereich, "CheckBox1", QStringLiteral("Gewichts-/Volumenberechnung"),
                              QRect(14, 128, 250, 26));
    umrechnung_haken_->setCursor(Qt::PointingHandCursor);
    breite_nach_text(umrechnung_haken_); // bold at the first showing
    hilfestichwort_setzen(umrechnung_haken_, QStringLiteral("Gewichts- und Volumenberechnungen"));
    // The molecule picture is drawn at the size the image area has when it is needed, not at a
    // fixed size.
    bild_bei_bedarf(modus_bereich, "Image1", QRect(266, 10, 126, 146),
                    [](QSize groesse) { return bild_molekuel(groesse.width(), groesse.height()); });
}

// Wires only the widgets made in aufbauen; the bottom panels get their handlers in
// rechenbereiche_verbinden when they are created.
void thauptfenster::handler_verbinden() {
    // Tool bar.
    verbinden(ende_knopf_, &QToolButton::clicked, this, [this] { close(); });
    verbinden(elemente_knopf_, &QToolButton::clicked, this, [this] { zeige_modal(elementliste_.holen()); });
    verbinden(einstellungen_knopf_, &QToolButton::clicked, this, [this] { zeige_modal(optionen_.holen()); });
    verbinden(info_knopf_, &QToolButton::clicked, this, [this] { zeige_modal(infofenster_.holen()); });
    verbinden(drucken_knopf_, &QToolButton::clicked, this, [this] { ergebnisausgabe(); });
    verbinden(druckereinstellung_knopf_, &QToolButton::clicked, this, [] { druckereinstellung(); });
    verbinden(hilfe_knopf_, &QToolButton::clicked, this, [] { hilfe_zeigen(QStringLiteral("Übersicht")); });

    // The input line and the windows about it.
    formelzeile_->folgen_setzen({
        .eingabetaste =
            [this] {
                // Enter computes only when the keypad reports that a calculation is ready, so
                // Enter and the keypad's compute key do not always act alike.
                if (tastenfeld_->berechnen_bereit()) berechnen();
            },
        .details =
            [this] {
                // No details window is made when the source yields none, and then nothing happens.
                if (tzusammensetzung_fenster* details = detailfenster_.holen())
                    details->zeigen(formelzeile_->molmassenangabe());
            },
        .uebersicht = [this] { zeige_modal(uebersicht_.holen()); },
        .formelcheck =
            [this] {
                tformelcheck_fenster* formelcheck = formelcheck_.holen();
                if (!formelcheck) return;
                // The formula check receives the current input text before it is opened, so it
                // always checks what is typed now.
                formelcheck->formel_setzen(formelzeile_->text());
                zeige_modal(formelcheck);
            },
    });

    // Element buttons and keypad.
    periodensystem_->bei_klick([this](const QString& symbol) { formelzeile_->anhaengen(symbol); });
    // Keypad characters go through the same append path as the element buttons.
    tastenfeld_->folgen_setzen({
        .zeichen = [this](const QString& zusatz) { formelzeile_->anhaengen(zusatz); },
        .zuruecknehmen = [this] { formelzeile_->letzte_eingabe_zuruecknehmen(); },
        .loeschen = [this] { formel_loeschen(); },
        .berechnen = [this] { berechnen(); },
        .gesucht_berechnen = [this] { gesucht_berechnen(); },
    });

    // Modes.
    modus_gruppe_->bei_klick([this] { modus_gewaehlt(); });
    bei_klick(umrechnung_haken_, [this] { umrechnung_umgeschaltet(); });
}

// --- The bottom panels -------------------------------------------------------------------------

void thauptfenster::rechenbereiche_anlegen() {
    // Both panels are always made together, so a set faktorpanel_ means both exist and later calls
    // return at once.
    if (faktorpanel_) return;
    faktorpanel_ = new tfaktorpanel(this, sitzung_, zahlenablage_);
    umrechnungspanel_ = new tumrechnungspanel(this, sitzung_, zahlenablage_);
    // The filter lets show and hide of either panel trigger anordnen through eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(faktorpanel_), static_cast<QWidget*>(umrechnungspanel_)})
        w->installEventFilter(this);
    // A panel made after a colour change takes on its text colour; the gas choice's caption is
    // coloured only when textfarbe_geaendert_ is set.
    if (textfarbe_.isValid())
        gruppe_faerben(umrechnungspanel_->gasauswahl(), textfarbe_, textfarbe_geaendert_);
    // Wiring must follow the creation of both panels, since the factor panel's handlers reach
    // umrechnungspanel_.
    rechenbereiche_verbinden();
}

tfaktorpanel& thauptfenster::faktorpanel() const {
    // Casting away const lets the const accessors create the panels on their first call.
    const_cast<thauptfenster*>(this)->rechenbereiche_anlegen();
    return *faktorpanel_;
}

tumrechnungspanel& thauptfenster::umrechnungspanel() const {
    const_cast<thauptfenster*>(this)->rechenbereiche_anlegen();
    return *umrechnungspanel_;
}

void thauptfenster::rechenbereiche_verbinden() {
    faktorpanel_->folgen_setzen({
        .eingabe = [this] { return formelzeile_->text(); },
        .eingabe_setzen = [this](const QString& text) { formelzeile_->text_setzen(text); },
        .faktor_berechnet = [this] { faktor_berechnet(); },
        // Another compound converts in grams: the units go back before its factor converts.
        .verbindung_gewaehlt =
            [this] {
                // Units are reset only while the conversion box is checked and the session's
                // factor state allows a conversion.
                if (umrechnung_haken_->isChecked() && umrechnung_moeglich(sitzung_.faktor))
                    umrechnungspanel_->einheiten_zuruecksetzen();
            },
        .verbindungen_geleert = [this] { umrechnungspanel_->alle_ergebnisse_verbergen(); },
        .umrechnung_benannt = [this] { umrechnungspanel_->zeigen(); },
        .alle_faktoren = [this] { zeige_modal(faktorenfenster_.holen()); },
    });
    umrechnungspanel_->folgen_setzen({
        .tastatur = [this](tempfaenger feld, int links) { tastatur_oeffnen(feld, links); },
        .alle_ergebnisse =
            [this] {
                // The quantities overview opens with the input line and the session's compounds,
                // amount, units and gas conditions.
                if (tmengenuebersicht_fenster* mengen = mengenfenster_.holen())
                    mengen->oeffnen(mengenvorgabe(sitzung_, formelzeile_->text()));
            },
    });
}

// --- Layout --------------------------------------------------------------------------------------

void thauptfenster::anordnen() {
    // Stacks from the bottom: the conversion panel first, the factor panel above it, and the input
    // area fills what is left. At 724 with both panels visible, the conversion panel starts at
    // 581, the factor panel at 446, and the input area runs from 44 with height 402.
    const int breite = width();
    int unten = height();
    // isVisibleTo(this) counts a panel as shown even before the window itself is shown.
    if (umrechnungspanel_ && umrechnungspanel_->isVisibleTo(this)) {
        umrechnungspanel_->setGeometry(0, unten - umrechnungspanelhoehe, breite, umrechnungspanelhoehe);
        unten -= umrechnungspanelhoehe;
    }
    if (faktorpanel_ && faktorpanel_->isVisibleTo(this)) {
        faktorpanel_->setGeometry(0, unten - faktorpanelhoehe, breite, faktorpanelhoehe);
        unten -= faktorpanelhoehe;
    }
    werkzeugleiste_->setGeometry(0, 0, breite, werkzeugleistenhoehe);
    // std::max keeps the height from going negative when the window is lower than the tool bar and
    // the visible panels.
    eingabebereich_->setGeometry(0, werkzeugleistenhoehe, breite, std::max(0, unten - werkzeugleistenhoehe));
}

bool thauptfenster::eventFilter(QObject* objekt, QEvent* e) {
    // Only the bottom panels have this filter.
    if ((objekt == faktorpanel_ || objekt == umrechnungspanel_) &&
        (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
        anordnen();
    // The event is passed on, never consumed.
    return QWidget::eventFilter(objekt, e);
}

void thauptfenster::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Re-placing after each resize keeps the panels anchored to the window's bottom edge.
    anordnen();
}

} // namespace molvena
