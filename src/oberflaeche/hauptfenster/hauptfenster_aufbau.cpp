// SPDX-License-Identifier: GPL-3.0-or-later
// Construction of the main window's controls: the designed layout of the tool bar, the input area
// with the periodic table and keypad, and the two bottom panels.
#include <QCheckBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include "kern/umrechnung.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "oberflaeche/hauptfenster/hauptfenster.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// Left edges of the 32 columns and tops of the 7 periods of the periodic table.
constexpr std::array<int, 32> spalten_links = {28,  58,  88,  118, 148, 178, 209, 239, 269, 299, 329,
                                               359, 390, 420, 450, 480, 510, 540, 570, 601, 631, 661,
                                               691, 721, 751, 782, 812, 842, 872, 902, 932, 962};
constexpr std::array<int, 8> perioden_oben = {0, 167, 202, 232, 262, 292, 322, 352};

// Design captions; the element table replaces them at every load.
constexpr std::array<const char*, 119> design_symbole = {
    "",   "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na",  "Mg", "Al",  "Si", "P",   "S",
    "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni",  "Cu", "Zn",  "Ga", "Ge",  "As",
    "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh",  "Pd", "Ag",  "Cd", "In",  "Sn",
    "Sb", "Te", "J",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm",  "Eu", "Gd",  "Tb", "Dy",  "Ho",
    "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au",  "Hg", "Tl",  "Pb", "Bi",  "Po",
    "At", "Rn", "Fr", "Ra", "Ac", "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm",  "Bk", "Cf",  "Es", "Fm",  "Md",
    "No", "Lr", "Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Uut", "Fl", "Uup", "Lv", "Uus", "Uuo"};

// Period (1 to 7) and column (1 to 32) of an element in the long form.
std::pair<int, int> platz(int n) {
    if (n == 1) return {1, 1};
    if (n == 2) return {1, 32};
    if (n <= 10) return {2, n <= 4 ? n - 2 : n + 22};
    if (n <= 18) return {3, n <= 12 ? n - 10 : n + 14};
    if (n <= 36) return {4, n <= 21 ? n - 18 : n - 4};
    if (n <= 54) return {5, n <= 39 ? n - 36 : n - 22};
    if (n <= 86) return {6, n - 54};
    return {7, n - 86};
}

// A result display: white bold text on blue.
tpanel* ergebnispanel(QWidget* eltern, const char* name, QRect ort) {
    auto* p = panel(eltern, name, ort, tpanel::trand::keiner);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    pal.setColor(QPalette::WindowText, Qt::white);
    p->setPalette(pal);
    p->setFont(fett(p->font(), 10));
    p->setContentsMargins(6, 0, 6, 0);
    return p;
}

// A display of a value the conversion passes on: sunken, on near-white.
tpanel* anzeigepanel(QWidget* eltern, const char* name, QRect ort, Qt::Alignment ausrichtung) {
    auto* p = panel(eltern, name, ort, tpanel::trand::vertieft);
    p->setAlignment(ausrichtung);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, QColor(250, 250, 250));
    p->setPalette(pal);
    p->setContentsMargins(4, 0, 4, 0);
    return p;
}

const QString hinweis_einfuegen = QStringLiteral("Daten aus der Zwischenablage einfügen");
const QString hinweis_kopieren = QStringLiteral("Daten in die Zwischenablage kopieren");

} // namespace

void THauptfenster::aufbauen() {
    setObjectName(QStringLiteral("Hauptfenster"));
    setWindowTitle(QStringLiteral("Molvena - Version " MOLVENA_VERSION));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(fensterschrift(12));
    setAutoFillBackground(true);

    werkzeugleiste_aufbauen();
    eingabebereich_aufbauen();
    setFixedSize(fensterbreite, designhoehe);
    anordnen();
}

THauptfenster::trechenbereiche& THauptfenster::rechenbereiche() const {
    if (!rechenbereiche_) const_cast<THauptfenster*>(this)->rechenbereiche_aufbauen();
    return *rechenbereiche_;
}

void THauptfenster::rechenbereiche_aufbauen() {
    auto b = std::make_unique<trechenbereiche>();
    faktorbereich_aufbauen(*b);
    umrechnungsbereich_aufbauen(*b);
    for (QWidget* w :
         {static_cast<QWidget*>(b->faktorbereich), static_cast<QWidget*>(b->umrechnungsbereich)}) {
        w->hide();
        w->installEventFilter(this);
    }
    tradiogruppe* gasgruppe = b->gasbedingungen->auswahl();
    for (int i = 0; i < gasgruppe->anzahl(); ++i)
        gasgruppe->knopf(i)->setCursor(Qt::PointingHandCursor);
    if (textfarbe_.isValid()) gruppe_faerben(gasgruppe, textfarbe_, textfarbe_geaendert_);
    rechenbereiche_ = std::move(b);
    rechenbereiche_verbinden();
}

void THauptfenster::werkzeugleiste_aufbauen() {
    werkzeugleiste_ = new QToolBar(this);
    werkzeugleiste_->setObjectName(QStringLiteral("ToolBar1"));
    werkzeugleiste_->setMovable(false);
    werkzeugleiste_->setFloatable(false);
    werkzeugleiste_->setIconSize(QSize(20, 20));
    werkzeugleiste_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    werkzeugleiste_->setContentsMargins(0, 0, 0, 0);
    werkzeugleiste_->layout()->setContentsMargins(0, 0, 0, 0);
    werkzeugleiste_->layout()->setSpacing(0);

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
        b->setFixedSize(123, werkzeugleistenhoehe - 2);
        b->setCursor(Qt::PointingHandCursor);
        werkzeugleiste_->addWidget(b);
        *k.ziel = b;
    }
    werkzeugleiste_faerben(werkzeugleiste_, werkzeugleistenfarbe, werkzeugleistenhoehe);
}

void THauptfenster::eingabebereich_aufbauen() {
    eingabebereich_ = new tpanel(this, tpanel::trand::keiner);
    eingabebereich_->setObjectName(QStringLiteral("molmasse_panel"));
    auto* m = eingabebereich_;

    // Input strip.
    auto* zeile = panel(m, "Panel1", QRect(0, 0, fensterbreite, 78), tpanel::trand::vertieft);
    formel_beschriftung_ = beschriftung(zeile, "Label9", QStringLiteral("Summenformel:"),
                                        QRect(8, 12, 110, 28), Qt::AlignRight | Qt::AlignVCenter);
    formel_beschriftung_->setFont(fett(formel_beschriftung_->font()));
    formel_feld_ = feld(zeile, "Edit1", QRect(124, 12, 455, 28));
    formel_feld_->setAlignment(Qt::AlignCenter);
    formel_feld_->setFont(fett(formel_feld_->font(), 11));
    formel_einfuegen_knopf_ =
        bildknopf(zeile, "BitBtn7", symbol_einfuegen(), hinweis_einfuegen, QRect(584, 12, 28, 28));
    formel_kopieren_knopf_ =
        bildknopf(zeile, "BitBtn8", symbol_kopieren(), hinweis_kopieren, QRect(614, 12, 28, 28));
    molmasse_beschriftung_ = beschriftung(zeile, "Label10", QStringLiteral("molare Masse:"),
                                          QRect(648, 12, 104, 28), Qt::AlignRight | Qt::AlignVCenter);
    molmasse_beschriftung_->setFont(fett(molmasse_beschriftung_->font()));
    molmasse_anzeige_ = ergebnispanel(zeile, "Panel2", QRect(758, 12, 170, 28));
    molmasse_kopieren_knopf_ =
        bildknopf(zeile, "BitBtn9", symbol_kopieren(), hinweis_kopieren, QRect(932, 12, 28, 28));
    ladung_anzeige_ = beschriftung(zeile, "ladung_anzeige", QString(), QRect(252, 44, 327, 26),
                                   Qt::AlignLeft | Qt::AlignVCenter);
    ladung_anzeige_->setFont(fett(ladung_anzeige_->font()));
    ladung_anzeige_->hide();
    details_knopf_ = knopf(zeile, "Button140", QStringLiteral("Details ..."), QRect(758, 44, 170, 26));
    details_knopf_->setToolTip(QStringLiteral("Zusammensetzung und Umrechnungsfaktoren anzeigen"));
    gleichungsuebersicht_knopf_ = knopf(
        zeile, "Button141", QStringLiteral("Übersicht - Koeffizientenberechnung"), QRect(668, 12, 292, 28));
    formelcheck_knopf_ = knopf(zeile, "Button145", QStringLiteral("Formelcheck"), QRect(124, 44, 120, 26));
    formelcheck_knopf_->setToolTip(QStringLiteral("Hier können Sie die Formel testen."));
    hilfestichwort_setzen(formelcheck_knopf_, QStringLiteral("Formelcheck"));
    molmasse_kopieren_knopf_->hide();
    details_knopf_->hide();
    gleichungsuebersicht_knopf_->hide();

    // Periodic table.
    for (int n = 1; n <= 118; ++n) {
        const auto [periode, spalte] = platz(n);
        const int oben = n == 2 ? 171 : perioden_oben[static_cast<std::size_t>(periode)];
        const QString name = QStringLiteral("Button%1").arg(n);
        auto* k =
            knopf(m, "", QString::fromLatin1(design_symbole[static_cast<std::size_t>(n)]),
                  QRect(spalten_links[static_cast<std::size_t>(spalte - 1)], oben, 28, n == 1 ? 30 : 28));
        k->setObjectName(name);
        k->setFont(fett(k->font()));
        element_knoepfe_[static_cast<std::size_t>(n)] = k;
    }

    // Keypad: keys that append their caption, and four with a task of their own.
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
        {&letzte_eingabe_knopf_, "Button133", "CE", 313, 94},
        {nullptr, "Button124", "6", 124, 128},
        {nullptr, "Button119", "7", 154, 128},
        {nullptr, "Button120", "8", 184, 128},
        {nullptr, "Button121", "9", 214, 128},
        {nullptr, "Button129", "0", 244, 128},
        {&pfeil_knopf_, "Button139", "\u2192", 279, 128},
        {&formel_loeschen_knopf_, "Button135", "C", 313, 128},
        {nullptr, "Button132", "*", 124, 163},
        {nullptr, "Button128", "(", 154, 163},
        {nullptr, "Button130", ")", 184, 163},
        {nullptr, "Button131", "[", 214, 163},
        {nullptr, "Button134", "]", 244, 163},
        {nullptr, "Button136", "{", 279, 163},
        {nullptr, "Button137", "}", 313, 163},
    };
    for (const auto& t : tasten) {
        auto* k = knopf(m, t.name, QString::fromUtf8(t.text), QRect(t.links, t.oben, 28, 28));
        k->setFont(fett(k->font(), 10));
        if (t.ziel)
            *t.ziel = k;
        else
            zeichentasten_.push_back(k);
    }
    {
        QFont klein = font();
        klein.setPointSize(8);
        letzte_eingabe_knopf_->setFont(klein);
    }
    letzte_eingabe_knopf_->setToolTip(QStringLiteral("letzte Eingabe löschen"));
    formel_loeschen_knopf_->setToolTip(QStringLiteral("Formel löschen"));

    // Calculate buttons.
    berechnen_knopf_ =
        knopf(m, "BitBtn1", QStringLiteral("Berechnen (Verbindung 1)"), QRect(124, 200, 217, 30));
    gesucht_berechnen_knopf_ =
        knopf(m, "BitBtn4", QStringLiteral("Berechnen (Verbindung 2)"), QRect(124, 234, 217, 30));
    for (auto* b : {berechnen_knopf_, gesucht_berechnen_knopf_}) {
        b->setFont(fett(b->font()));
        b->setDefault(true);
    }

    // Mode box.
    auto* modus_bereich = panel(m, "Panel5", QRect(380, 88, 400, 166), tpanel::trand::erhaben);
    modus_gruppe_ = new tradiogruppe(QStringLiteral("Berechnung"), modus_bereich);
    modus_gruppe_->setObjectName(QStringLiteral("RadioGroup1"));
    modus_gruppe_->setGeometry(8, 6, 250, 114);
    modus_gruppe_->abstaende_setzen(24, 28);
    modus_gruppe_->elemente_setzen({QStringLiteral("molare Masse"),
                                    QStringLiteral("Stöchiometrischer Faktor"),
                                    QStringLiteral("chemische Gleichung")});
    modus_gruppe_->index_setzen(0);
    umrechnung_haken_ = haken(modus_bereich, "CheckBox1", QStringLiteral("Gewichts-/Volumenberechnung"),
                              QRect(14, 128, 250, 26));
    umrechnung_haken_->setCursor(Qt::PointingHandCursor);
    breite_nach_text(umrechnung_haken_); // bold at the first showing
    hilfestichwort_setzen(umrechnung_haken_, QStringLiteral("Gewichts- und Volumenberechnungen"));
    bild_bei_bedarf(modus_bereich, "Image1", QRect(266, 10, 126, 146),
                    [](QSize groesse) { return bild_molekuel(groesse.width(), groesse.height()); });
}

void THauptfenster::faktorbereich_aufbauen(trechenbereiche& b) {
    b.faktorbereich = new tpanel(this, tpanel::trand::erhaben);
    b.faktorbereich->setObjectName(QStringLiteral("faktor_panel"));
    auto* f = b.faktorbereich;

    auto* formel_spalte = beschriftung(f, "Label3", QStringLiteral("Formel"), QRect(150, 6, 270, 20));
    auto* molmasse_spalte = beschriftung(f, "Label4", QStringLiteral("molare Masse"), QRect(430, 6, 135, 20));
    b.verhaeltnis_beschriftung =
        beschriftung(f, "Label5", QStringLiteral("Verhältnis"), QRect(578, 6, 90, 20));
    auto* verbindung1 = beschriftung(f, "Label1", QStringLiteral("Verbindung 1"), QRect(16, 28, 126, 18));
    beschriftung(f, "Label18", QStringLiteral("(gefunden)"), QRect(16, 45, 126, 16));
    auto* verbindung2 = beschriftung(f, "Label2", QStringLiteral("Verbindung 2"), QRect(16, 78, 126, 18));
    beschriftung(f, "Label19", QStringLiteral("(gesucht)"), QRect(16, 95, 126, 16));
    for (auto* l : {verbindung1, verbindung2, formel_spalte, molmasse_spalte, b.verhaeltnis_beschriftung})
        l->setFont(fett(l->font()));

    b.gefunden_wahl = liste(f, "ComboBox3", QRect(150, 30, 270, 28), false);
    b.gesucht_wahl = liste(f, "ComboBox4", QRect(150, 80, 270, 28), false);
    b.molmasse_gefunden_wahl = new tlistenfeld(f);
    b.molmasse_gesucht_wahl = new tlistenfeld(f);
    b.molmasse_gefunden_wahl->setObjectName(QStringLiteral("ComboBox9"));
    b.molmasse_gesucht_wahl->setObjectName(QStringLiteral("ComboBox10"));
    b.molmasse_gefunden_wahl->setGeometry(430, 30, 135, 28);
    b.molmasse_gesucht_wahl->setGeometry(430, 80, 135, 28);
    b.verhaeltnis_gefunden_wahl = liste(f, "ComboBox1", QRect(578, 30, 70, 28), true);
    b.verhaeltnis_gesucht_wahl = liste(f, "ComboBox2", QRect(578, 80, 70, 28), true);
    for (auto* c : {b.gefunden_wahl, b.gesucht_wahl})
        c->setCursor(Qt::PointingHandCursor);
    // Molar masses: an edit field with an attached list, no drop-down button.
    for (auto* c : {b.molmasse_gefunden_wahl, b.molmasse_gesucht_wahl}) {
        QPalette pal = c->palette();
        pal.setColor(QPalette::Base, QColor(64, 128, 128));
        pal.setColor(QPalette::Text, Qt::white);
        pal.setColor(QPalette::Dark, QColor(40, 80, 80));
        c->setPalette(pal);
        c->setFont(fett(c->font()));
        c->lineEdit()->setPalette(pal);
        c->lineEdit()->setAlignment(Qt::AlignCenter);
    }
    // The amounts of the ratio: 1 to 100, right-aligned in 3 characters.
    QStringList verhaeltnisse;
    for (int i = 1; i <= 100; ++i)
        verhaeltnisse << QStringLiteral("%1").arg(i, 3);
    for (auto* c : {b.verhaeltnis_gefunden_wahl, b.verhaeltnis_gesucht_wahl}) {
        c->setFont(fett(c->font()));
        const QSignalBlocker sperre(c);
        c->addItems(verhaeltnisse);
        listentext_setzen(c, QStringLiteral("1"));
    }
    b.verhaeltnis_doppelpunkt =
        beschriftung(f, "Label6", QStringLiteral(":"), QRect(578, 58, 70, 22), Qt::AlignCenter);
    b.verhaeltnis_gleichheitszeichen =
        beschriftung(f, "Label7", QStringLiteral("="), QRect(656, 55, 18, 28), Qt::AlignCenter);
    for (auto* l : {b.verhaeltnis_doppelpunkt, b.verhaeltnis_gleichheitszeichen})
        l->setFont(fett(l->font(), 12));
    b.verhaeltnis_feld = feld(f, "Edit2", QRect(678, 55, 104, 28));
    b.verhaeltnis_feld->setFont(fett(b.verhaeltnis_feld->font()));
    b.verhaeltnis_feld->setAlignment(Qt::AlignRight);
    b.verhaeltnis_feld->setText(qtext(sitzung_.faktor.verhaeltnis.text));
    auto* faktor_beschriftung =
        beschriftung(f, "Label8", QStringLiteral("stöchiometrischer Faktor"), QRect(800, 30, 180, 22));
    faktor_beschriftung->setFont(fett(faktor_beschriftung->font()));
    b.faktor_anzeige = ergebnispanel(f, "Panel7", QRect(800, 55, 144, 28));
    b.faktor_kopieren_knopf =
        bildknopf(f, "BitBtn6", symbol_kopieren(), hinweis_kopieren, QRect(948, 55, 28, 28));
    b.alle_faktoren_knopf = knopf(f, "Button142", QStringLiteral("alle Faktoren"), QRect(800, 92, 144, 28));
    b.alle_faktoren_knopf->hide();
}

void THauptfenster::umrechnungsbereich_aufbauen(trechenbereiche& b) {
    b.umrechnungsbereich = new tpanel(this, tpanel::trand::erhaben);
    b.umrechnungsbereich->setObjectName(QStringLiteral("umrechnungspanel"));
    hilfestichwort_setzen(b.umrechnungsbereich, QStringLiteral("Gewichts- und Volumenberechnungen"));
    auto* u = b.umrechnungsbereich;
    const auto rechts = Qt::AlignRight | Qt::AlignVCenter;

    // Compounds.
    beschriftung(u, "Label11", QStringLiteral("gefundene Verbindung:"), QRect(8, 10, 152, 26), rechts);
    b.gefunden_anzeige = anzeigepanel(u, "Panel3", QRect(164, 10, 290, 26), Qt::AlignLeft | Qt::AlignVCenter);
    beschriftung(u, "Label12", QStringLiteral("gesuchte Verbindung:"), QRect(478, 10, 152, 26), rechts);
    b.gesucht_anzeige = anzeigepanel(u, "Panel4", QRect(634, 10, 290, 26), Qt::AlignLeft | Qt::AlignVCenter);
    for (auto* p : {b.gefunden_anzeige, b.gesucht_anzeige})
        p->setFont(fett(p->font()));

    // Amounts.
    beschriftung(u, "Label13", QStringLiteral("Menge:"), QRect(8, 46, 52, 28), rechts);
    b.menge_feld = feld(u, "Edit3", QRect(64, 46, 82, 28));
    b.menge_feld->setText(qtext(sitzung_.umrechnungswerte.menge.text));
    b.menge_tastatur_knopf = bildknopf(u, "BitBtn16", symbol_tastatur(), QString(), QRect(150, 46, 28, 28));
    b.menge_einfuegen_knopf =
        bildknopf(u, "BitBtn5", symbol_einfuegen(), hinweis_einfuegen, QRect(180, 46, 28, 28));
    b.einheit_gefunden_wahl = liste(u, "ComboBox5", QRect(212, 46, 84, 28), false);
    beschriftung(u, "Label14", QStringLiteral("\u2192"), QRect(298, 46, 18, 28), Qt::AlignCenter);
    b.mol_gefunden_anzeige = anzeigepanel(u, "Panel6", QRect(318, 46, 104, 28), rechts);
    beschriftung(u, "Label15", QStringLiteral("mol"), QRect(426, 46, 40, 28));
    beschriftung(u, "Label20", QStringLiteral("Menge:"), QRect(478, 46, 52, 28), rechts);
    b.mol_gesucht_anzeige = anzeigepanel(u, "Panel10", QRect(534, 46, 100, 28), rechts);
    beschriftung(u, "Label21", QStringLiteral("mol \u2192"), QRect(638, 46, 46, 28));
    b.menge_gesucht_anzeige = ergebnispanel(u, "Panel9", QRect(686, 46, 120, 28));
    b.menge_gesucht_anzeige->setAlignment(rechts);
    b.menge_gesucht_kopieren_knopf =
        bildknopf(u, "BitBtn15", symbol_kopieren(), hinweis_kopieren, QRect(810, 46, 28, 28));
    b.einheit_gesucht_wahl = liste(u, "ComboBox6", QRect(842, 46, 84, 28), false);
    for (auto* c : {b.einheit_gefunden_wahl, b.einheit_gesucht_wahl}) {
        for (tmengeneinheit e : alle_mengeneinheiten)
            c->addItem(qtext(einheitenname(e)));
        c->setCursor(Qt::PointingHandCursor);
    }
    auswahl_setzen(b.einheit_gefunden_wahl, 0);
    auswahl_setzen(b.einheit_gesucht_wahl, -1);

    // Conditions of gases.
    b.gasbedingungen = std::make_unique<tgasbedingungen_gruppe>(
        u,
        tgasbedingungen_gruppe::tanordnung{
            .auswahl = QRect(8, 80, 310, 56),
            .temperatur = {QRect(330, 82, 128, 18), QRect(330, 102, 60, 28), QRect(392, 102, 66, 28),
                           QRect(492, 102, 28, 28), QRect(462, 102, 28, 28)},
            .druck = {QRect(556, 82, 160, 18), QRect(556, 102, 80, 28), QRect(638, 102, 80, 28),
                      QRect(752, 102, 28, 28), QRect(722, 102, 28, 28)},
            .feldausrichtung = Qt::AlignRight,
            .bildgroesse = QSize(20, 20)},
        zahlenablage_, sitzung_.umrechnungswerte.gas);
    b.menge_feld->setAlignment(Qt::AlignRight);
    b.alle_ergebnisse_knopf =
        knopf(u, "Button143", QStringLiteral("alle Ergebnisse"), QRect(842, 102, 160, 28));
    b.alle_ergebnisse_knopf->hide();
}

void THauptfenster::anordnen() {
    const int breite = width();
    int unten = height();
    if (rechenbereiche_) {
        const trechenbereiche& b = *rechenbereiche_;
        if (b.umrechnungsbereich->isVisibleTo(this)) {
            b.umrechnungsbereich->setGeometry(0, unten - umrechnungspanelhoehe, breite,
                                              umrechnungspanelhoehe);
            unten -= umrechnungspanelhoehe;
        }
        if (b.faktorbereich->isVisibleTo(this)) {
            b.faktorbereich->setGeometry(0, unten - faktorpanelhoehe, breite, faktorpanelhoehe);
            unten -= faktorpanelhoehe;
        }
    }
    werkzeugleiste_->setGeometry(0, 0, breite, werkzeugleistenhoehe);
    eingabebereich_->setGeometry(0, werkzeugleistenhoehe, breite, std::max(0, unten - werkzeugleistenhoehe));
}

bool THauptfenster::eventFilter(QObject* objekt, QEvent* e) {
    // Only the bottom panels and the sought unit's selector have this filter.
    if (!rechenbereiche_) return QWidget::eventFilter(objekt, e);
    const trechenbereiche& b = *rechenbereiche_;
    if ((objekt == b.faktorbereich || objekt == b.umrechnungsbereich) &&
        (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
        anordnen();
    // Leaving the sought unit's selector converts as its change does.
    if (objekt == b.einheit_gesucht_wahl && e->type() == QEvent::FocusOut)
        ereignis([this] { einheit_gesucht_gewaehlt(); });
    return QWidget::eventFilter(objekt, e);
}

void THauptfenster::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    anordnen();
}

} // namespace molvena
