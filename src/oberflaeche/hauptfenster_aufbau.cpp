// Construction of the main window's controls: the designed layout of the tool bar, the input area
// with the periodic table and keypad, and the two bottom panels.
#include <QCheckBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>

#include "kern/umrechnung.h"
#include "oberflaeche/hauptfenster.h"
#include "oberflaeche/symbole.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// The item texts of a unit selector, as the engine names its units.
template <std::size_t n> QStringList einheitentexte(const std::array<std::string_view, n>& einheiten) {
    // The explicit size is passed because a string_view's data need not end with a null character.
    QStringList texte;
    for (std::string_view e : einheiten)
        texte << QString::fromUtf8(e.data(), static_cast<qsizetype>(e.size()));
    return texte;
}

// Left edges of the 32 columns and tops of the 7 periods of the periodic table.
constexpr std::array<int, 32> spalten_links = {28,  58,  88,  118, 148, 178, 209, 239, 269, 299, 329,
                                               359, 390, 420, 450, 480, 510, 540, 570, 601, 631, 661,
                                               691, 721, 751, 782, 812, 842, 872, 902, 932, 962};
// Index 0 is unused; indices 1 to 7 are the periods' tops, in the order platz returns them.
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
    // Hydrogen and helium take the outer columns 1 and 32 of the first period.
    if (n == 1) return {1, 1};
    if (n == 2) return {1, 32};
    // Periods 2 and 3 keep columns 1 and 2 and right-align the rest: boron (5) gives 5 + 22 = 27,
    // and neon (10) gives 32; aluminium (13) gives 13 + 14 = 27.
    if (n <= 10) return {2, n <= 4 ? n - 2 : n + 22};
    if (n <= 18) return {3, n <= 12 ? n - 10 : n + 14};
    // Periods 4 and 5 leave columns 4 to 17 empty: scandium (21) gives 3, titanium (22) gives 22 -
    // 4 = 18, and krypton (36) gives 32.
    if (n <= 36) return {4, n <= 21 ? n - 18 : n - 4};
    if (n <= 54) return {5, n <= 39 ? n - 36 : n - 22};
    // Periods 6 and 7 fill all 32 columns in order: caesium (55) is column 1 and radon (86) is
    // column 32.
    if (n <= 86) return {6, n - 54};
    return {7, n - 86};
}

QFont fett(QFont f, int punkte = 0) {
    f.setBold(true);
    // Zero or a negative size keeps the font's own size; the font is only made bold.
    if (punkte > 0) f.setPointSize(punkte);
    return f;
}

QPushButton* bildknopf(QWidget* eltern, const char* name, const QIcon& bild, const QString& hinweis,
                       QRect ort) {
    // The button has no caption; hinweis is handed to knopf with the icon's place.
    auto* k = knopf(eltern, name, QString(), ort, hinweis);
    k->setIcon(bild);
    // A 20 by 20 icon inside the 28-pixel buttons used throughout.
    k->setIconSize(QSize(20, 20));
    return k;
}

tpanel* ergebnispanel(QWidget* eltern, const char* name, QRect ort) {
    auto* p = new tpanel(eltern, tpanel::trand::keiner);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(ort);
    // Without auto-fill the palette's window colour would not be painted behind the panel.
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    // Result panels show bold white 10-point text on blue.
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    pal.setColor(QPalette::WindowText, Qt::white);
    p->setPalette(pal);
    p->setFont(fett(p->font(), 10));
    p->setContentsMargins(6, 0, 6, 0);
    return p;
}

tpanel* anzeigepanel(QWidget* eltern, const char* name, QRect ort, Qt::Alignment ausrichtung) {
    // Display panels are sunken and filled with a near-white background.
    auto* p = new tpanel(eltern, tpanel::trand::vertieft);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(ort);
    p->setAlignment(ausrichtung);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, QColor(250, 250, 250));
    p->setPalette(pal);
    p->setContentsMargins(4, 0, 4, 0);
    return p;
}

teingabefeld* feld(QWidget* eltern, const char* name, QRect ort) {
    auto* e = new teingabefeld(eltern);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(ort);
    return e;
}

QComboBox* liste(QWidget* eltern, const char* name, QRect ort, bool editierbar) {
    auto* c = new QComboBox(eltern);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editierbar);
    c->setGeometry(ort);
    // NoInsert keeps text typed into an editable list from being added as a new item.
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// The two tooltip texts shared by every paste and every copy button built in this file.
const QString hinweis_einfuegen = QStringLiteral("Daten aus der Zwischenablage einfügen");
const QString hinweis_kopieren = QStringLiteral("Daten in die Zwischenablage kopieren");

} // namespace

void THauptfenster::aufbauen() {
    setObjectName(QStringLiteral("Hauptfenster"));
    setWindowTitle(QStringLiteral("Molvena - Version 1.2"));
    setWindowIcon(programmsymbol());
    // The flags leave out a maximize button; the window is given a fixed size below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(fensterschrift(12));
    setAutoFillBackground(true);

    // The toolbar and input area come first, then the two bottom panels, which anordnen needs to
    // exist.
    werkzeugleiste_aufbauen();
    eingabebereich_aufbauen();
    faktorpanel_aufbauen();
    umrechnungspanel_aufbauen();

    // Watching both bottom panels lets eventFilter rearrange the window whenever either is shown
    // or hidden.
    for (QWidget* w : {static_cast<QWidget*>(faktor_panel), static_cast<QWidget*>(umrechnungspanel)})
        w->installEventFilter(this);
    setFixedSize(fensterbreite, designhoehe);
    // The first layout runs once all four areas exist, since anordnen places each of them.
    anordnen();
}

void THauptfenster::werkzeugleiste_aufbauen() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(20, 20));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->setContentsMargins(0, 0, 0, 0);
    // The layout's own margins and spacing are cleared as well, so the fixed-size buttons sit edge
    // to edge.
    ToolBar1->layout()->setContentsMargins(0, 0, 0, 0);
    ToolBar1->layout()->setSpacing(0);

    struct tknopf {
        QToolButton** ziel;
        const char* name;
        const char* text;
        const char* hinweis;
        QIcon bild;
    };
    // Each entry names the member that will hold its button, so the loop can fill them all.
    const tknopf knoepfe[] = {
        {&ToolButton1, "ToolButton1", "Ende", "Programmende", symbol_ende()},
        {&ToolButton6, "ToolButton6", "Drucken", "Ergebnisse drucken", symbol_drucken()},
        {&ToolButton2, "ToolButton2", "Elemente", "Liste der chemischen Elemente", symbol_elemente()},
        {&ToolButton7, "ToolButton7", "Druckereinstellung", "Einstellen des Druckers",
         symbol_druckereinstellung()},
        {&ToolButton3, "ToolButton3", "Einstellungen", "Programmeinstellungen", symbol_einstellungen()},
        {&ToolButton4, "ToolButton4", "Info", "Programminfo", symbol_info()},
        {&ToolButton5, "ToolButton5", "Hilfe", "Hilfe", symbol_hilfe()},
    };
    // Each button is written back through its member pointer after being added to the toolbar.
    for (const auto& k : knoepfe) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QString::fromLatin1(k.name));
        b->setText(QString::fromUtf8(k.text));
        b->setToolTip(QString::fromUtf8(k.hinweis));
        b->setIcon(k.bild);
        b->setIconSize(QSize(20, 20));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        // Every toolbar button is 123 wide and two pixels lower than the toolbar.
        b->setFixedSize(123, werkzeugleistenhoehe - 2);
        b->setCursor(Qt::PointingHandCursor);
        ToolBar1->addWidget(b);
        *k.ziel = b;
    }
    werkzeugleiste_faerben(ToolBar1, werkzeugleistenfarbe, werkzeugleistenhoehe);
}

void THauptfenster::eingabebereich_aufbauen() {
    molmasse_panel = new tpanel(this, tpanel::trand::keiner);
    molmasse_panel->setObjectName(QStringLiteral("molmasse_panel"));
    auto* m = molmasse_panel;

    // Input strip.
    Panel1 = new tpanel(m, tpanel::trand::vertieft);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The input strip spans the whole window width and is 78 pixels high.
    Panel1->setGeometry(0, 0, fensterbreite, 78);
    Label9 = beschriftung(Panel1, "Label9", QStringLiteral("Summenformel:"), QRect(8, 12, 110, 28),
                          Qt::AlignRight | Qt::AlignVCenter);
    Label9->setFont(fett(Label9->font()));
    Edit1 = feld(Panel1, "Edit1", QRect(124, 12, 455, 28));
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setFont(fett(Edit1->font(), 11));
    BitBtn7 = bildknopf(Panel1, "BitBtn7", symbol_einfuegen(), hinweis_einfuegen, QRect(584, 12, 28, 28));
    BitBtn8 = bildknopf(Panel1, "BitBtn8", symbol_kopieren(), hinweis_kopieren, QRect(614, 12, 28, 28));
    Label10 = beschriftung(Panel1, "Label10", QStringLiteral("molare Masse:"), QRect(648, 12, 104, 28),
                           Qt::AlignRight | Qt::AlignVCenter);
    Label10->setFont(fett(Label10->font()));
    Panel2 = ergebnispanel(Panel1, "Panel2", QRect(758, 12, 170, 28));
    BitBtn9 = bildknopf(Panel1, "BitBtn9", symbol_kopieren(), hinweis_kopieren, QRect(932, 12, 28, 28));
    Button140 = knopf(Panel1, "Button140", QStringLiteral("Details ..."), QRect(758, 44, 170, 26));
    Button140->setToolTip(QStringLiteral("Zusammensetzung und Umrechnungsfaktoren anzeigen"));
    // This button covers the area of Label10, Panel2 and BitBtn9 (x 648 to 960) and starts hidden.
    Button141 = knopf(Panel1, "Button141", QStringLiteral("Übersicht - Koeffizientenberechnung"),
                      QRect(668, 12, 292, 28));
    Button145 = knopf(Panel1, "Button145", QStringLiteral("Formelcheck"), QRect(124, 44, 120, 26));
    Button145->setToolTip(QStringLiteral("Hier können Sie die Formel testen."));
    hilfestichwort_setzen(Button145, QStringLiteral("Formelcheck"));
    // These three start hidden.
    BitBtn9->hide();
    Button140->hide();
    Button141->hide();

    // Periodic table.
    for (int n = 1; n <= 118; ++n) {
        const auto [periode, spalte] = platz(n);
        // Helium sits at 171 instead of the first period's 167.
        const int oben = n == 2 ? 171 : perioden_oben[static_cast<std::size_t>(periode)];
        const QString name = QStringLiteral("Button%1").arg(n);
        // Index n picks the design caption, and column - 1 picks the left edge because columns
        // count from 1. For example, iron (26) is period 4, column 22: left 661, top 232. Hydrogen
        // alone is 30 high.
        auto* k =
            knopf(m, "", QString::fromLatin1(design_symbole[static_cast<std::size_t>(n)]),
                  QRect(spalten_links[static_cast<std::size_t>(spalte - 1)], oben, 28, n == 1 ? 30 : 28));
        k->setObjectName(name);
        QFont f = fett(k->font());
        // Elements 112, 114 and 116 get a 7-point font; 113, 115, 117 and 118 get a non-bold
        // 6-point font to fit their captions in 28 pixels.
        if (n == 112 || n == 114 || n == 116) {
            f.setPointSize(7);
        } else if (n == 113 || n == 115 || n == 117 || n == 118) {
            f.setBold(false);
            f.setPointSize(6);
        }
        k->setFont(f);
        // element_knoepfe is indexed by element number, so index 0 stays unused.
        element_knoepfe[static_cast<std::size_t>(n)] = k;
    }

    // Keypad.
    struct ttaste {
        QPushButton** ziel;
        const char* name;
        const char* text;
        int links, oben;
    };
    // Digits fill the first two rows with "+", "→", CE and C at their right; the third row holds
    // "*" and the brackets.
    const ttaste tasten[] = {
        {&Button125, "Button125", "1", 124, 94},       {&Button126, "Button126", "2", 154, 94},
        {&Button127, "Button127", "3", 184, 94},       {&Button122, "Button122", "4", 214, 94},
        {&Button123, "Button123", "5", 244, 94},       {&Button138, "Button138", "+", 279, 94},
        {&Button133, "Button133", "CE", 313, 94},      {&Button124, "Button124", "6", 124, 128},
        {&Button119, "Button119", "7", 154, 128},      {&Button120, "Button120", "8", 184, 128},
        {&Button121, "Button121", "9", 214, 128},      {&Button129, "Button129", "0", 244, 128},
        {&Button139, "Button139", "\u2192", 279, 128}, {&Button135, "Button135", "C", 313, 128},
        {&Button132, "Button132", "*", 124, 163},      {&Button128, "Button128", "(", 154, 163},
        {&Button130, "Button130", ")", 184, 163},      {&Button131, "Button131", "[", 214, 163},
        {&Button134, "Button134", "]", 244, 163},      {&Button136, "Button136", "{", 279, 163},
        {&Button137, "Button137", "}", 313, 163},
    };
    for (const auto& t : tasten) {
        auto* k = knopf(m, t.name, QString::fromUtf8(t.text), QRect(t.links, t.oben, 28, 28));
        k->setFont(fett(k->font(), 10));
        *t.ziel = k;
    }
    {
        // CE alone gets an 8-point copy of the window font, which is not bold.
        QFont klein = font();
        klein.setPointSize(8);
        Button133->setFont(klein);
    }
    Button133->setToolTip(QStringLiteral("letzte Eingabe löschen"));
    Button135->setToolTip(QStringLiteral("Formel löschen"));

    // Calculate buttons.
    BitBtn1 = knopf(m, "BitBtn1", QStringLiteral("Berechnen (Verbindung 1)"), QRect(124, 200, 217, 30));
    BitBtn4 = knopf(m, "BitBtn4", QStringLiteral("Berechnen (Verbindung 2)"), QRect(124, 234, 217, 30));
    // Both calculate buttons are bold and marked as default buttons.
    for (auto* b : {BitBtn1, BitBtn4}) {
        b->setFont(fett(b->font()));
        b->setDefault(true);
    }

    // Mode box.
    Panel5 = new tpanel(m, tpanel::trand::erhaben);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setGeometry(380, 88, 400, 166);
    RadioGroup1 = new tradiogruppe(QStringLiteral("Berechnung"), Panel5);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // The mode choice takes the left part of the box; the picture fills the right part from x 266.
    RadioGroup1->setGeometry(8, 6, 250, 114);
    RadioGroup1->abstaende_setzen(24, 28);
    RadioGroup1->elemente_setzen({QStringLiteral("molare Masse"), QStringLiteral("Stöchiometrischer Faktor"),
                                  QStringLiteral("chemische Gleichung")});
    // Index 0 starts the mode choice on "molare Masse".
    RadioGroup1->index_setzen(0);
    CheckBox1 = new QCheckBox(QStringLiteral("Gewichts-/Volumenberechnung"), Panel5);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(14, 128, 250, 26);
    CheckBox1->setCursor(Qt::PointingHandCursor);
    breite_nach_text(CheckBox1); // bold at the first showing
    hilfestichwort_setzen(CheckBox1, QStringLiteral("Gewichts- und Volumenberechnungen"));
    Image1 = new QLabel(Panel5);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(266, 10, 126, 146);
    Image1->setPixmap(bild_molekuel(126, 146));

    // The hidden field through which numbers travel to and from the clipboard.
    Edit6 = new QLineEdit(m);
    Edit6->setObjectName(QStringLiteral("Edit6"));
    // The field is tiny and hidden; it only carries numbers to and from the clipboard.
    Edit6->setGeometry(0, 0, 10, 10);
    Edit6->hide();
}

void THauptfenster::faktorpanel_aufbauen() {
    faktor_panel = new tpanel(this, tpanel::trand::erhaben);
    faktor_panel->setObjectName(QStringLiteral("faktor_panel"));
    auto* f = faktor_panel;

    Label3 = beschriftung(f, "Label3", QStringLiteral("Formel"), QRect(150, 6, 270, 20));
    Label4 = beschriftung(f, "Label4", QStringLiteral("molare Masse"), QRect(430, 6, 135, 20));
    Label5 = beschriftung(f, "Label5", QStringLiteral("Verhältnis"), QRect(578, 6, 90, 20));
    Label1 = beschriftung(f, "Label1", QStringLiteral("Verbindung 1"), QRect(16, 28, 126, 18));
    Label18 = beschriftung(f, "Label18", QStringLiteral("(gefunden)"), QRect(16, 45, 126, 16));
    Label2 = beschriftung(f, "Label2", QStringLiteral("Verbindung 2"), QRect(16, 78, 126, 18));
    Label19 = beschriftung(f, "Label19", QStringLiteral("(gesucht)"), QRect(16, 95, 126, 16));
    for (auto* l : {Label1, Label2, Label3, Label4, Label5})
        l->setFont(fett(l->font()));

    // Columns of the factor panel: formula lists at x 150, molar masses at 430, ratios at 578; the
    // found compound's row is at y 30 and the sought one's at 80.
    ComboBox3 = liste(f, "ComboBox3", QRect(150, 30, 270, 28), false);
    ComboBox4 = liste(f, "ComboBox4", QRect(150, 80, 270, 28), false);
    ComboBox9 = new tlistenfeld(f);
    ComboBox10 = new tlistenfeld(f);
    ComboBox9->setObjectName(QStringLiteral("ComboBox9"));
    ComboBox10->setObjectName(QStringLiteral("ComboBox10"));
    ComboBox9->setGeometry(430, 30, 135, 28);
    ComboBox10->setGeometry(430, 80, 135, 28);
    // Only the ratio lists are editable.
    ComboBox1 = liste(f, "ComboBox1", QRect(578, 30, 70, 28), true);
    ComboBox2 = liste(f, "ComboBox2", QRect(578, 80, 70, 28), true);
    for (auto* c : {ComboBox3, ComboBox4})
        c->setCursor(Qt::PointingHandCursor);
    // Molar masses: an edit field with an attached list, no drop-down button.
    for (auto* c : {ComboBox9, ComboBox10}) {
        QPalette pal = c->palette();
        pal.setColor(QPalette::Base, QColor(64, 128, 128));
        pal.setColor(QPalette::Text, Qt::white);
        pal.setColor(QPalette::Dark, QColor(40, 80, 80));
        c->setPalette(pal);
        c->setFont(fett(c->font()));
        // The palette is set on the line edit too, since it paints its own background and text.
        c->lineEdit()->setPalette(pal);
        c->lineEdit()->setAlignment(Qt::AlignCenter);
    }
    for (auto* c : {ComboBox1, ComboBox2}) {
        c->setFont(fett(c->font()));
        // Both ratio lists start at "1", matching Edit2's "1" below.
        listentext_setzen(c, QStringLiteral("1"));
    }
    Label6 = beschriftung(f, "Label6", QStringLiteral(":"), QRect(578, 58, 70, 22), Qt::AlignCenter);
    Label7 = beschriftung(f, "Label7", QStringLiteral("="), QRect(656, 55, 18, 28), Qt::AlignCenter);
    for (auto* l : {Label6, Label7})
        l->setFont(fett(l->font(), 12));
    Edit2 = feld(f, "Edit2", QRect(678, 55, 104, 28));
    Edit2->setFont(fett(Edit2->font()));
    Edit2->setAlignment(Qt::AlignRight);
    Edit2->setText(QStringLiteral("1"));
    Label8 = beschriftung(f, "Label8", QStringLiteral("stöchiometrischer Faktor"), QRect(800, 30, 180, 22));
    Label8->setFont(fett(Label8->font()));
    Panel7 = ergebnispanel(f, "Panel7", QRect(800, 55, 144, 28));
    BitBtn6 = bildknopf(f, "BitBtn6", symbol_kopieren(), hinweis_kopieren, QRect(948, 55, 28, 28));
    Button142 = knopf(f, "Button142", QStringLiteral("alle Faktoren"), QRect(800, 92, 144, 28));
    // The "alle Faktoren" button and both list widgets start hidden.
    Button142->hide();
    ListBox1 = new QListWidget(f);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->hide();
    ListBox2 = new QListWidget(f);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->hide();
}

void THauptfenster::umrechnungspanel_aufbauen() {
    umrechnungspanel = new tpanel(this, tpanel::trand::erhaben);
    umrechnungspanel->setObjectName(QStringLiteral("umrechnungspanel"));
    hilfestichwort_setzen(umrechnungspanel, QStringLiteral("Gewichts- und Volumenberechnungen"));
    auto* u = umrechnungspanel;
    // The coordinates below are those of tumrechnungspanel's constructor.
    const auto rechts = Qt::AlignRight | Qt::AlignVCenter;

    // Compounds.
    Label11 =
        beschriftung(u, "Label11", QStringLiteral("gefundene Verbindung:"), QRect(8, 10, 152, 26), rechts);
    Panel3 = anzeigepanel(u, "Panel3", QRect(164, 10, 290, 26), Qt::AlignLeft | Qt::AlignVCenter);
    Label12 =
        beschriftung(u, "Label12", QStringLiteral("gesuchte Verbindung:"), QRect(478, 10, 152, 26), rechts);
    Panel4 = anzeigepanel(u, "Panel4", QRect(634, 10, 290, 26), Qt::AlignLeft | Qt::AlignVCenter);
    for (auto* p : {Panel3, Panel4})
        p->setFont(fett(p->font()));

    // Amounts.
    Label13 = beschriftung(u, "Label13", QStringLiteral("Menge:"), QRect(8, 46, 52, 28), rechts);
    Edit3 = feld(u, "Edit3", QRect(64, 46, 82, 28));
    // The amount starts at "1" here, not from a session value.
    Edit3->setText(QStringLiteral("1"));
    BitBtn16 = bildknopf(u, "BitBtn16", symbol_tastatur(), QString(), QRect(150, 46, 28, 28));
    BitBtn5 = bildknopf(u, "BitBtn5", symbol_einfuegen(), hinweis_einfuegen, QRect(180, 46, 28, 28));
    ComboBox5 = liste(u, "ComboBox5", QRect(212, 46, 84, 28), false);
    Label14 = beschriftung(u, "Label14", QStringLiteral("\u2192"), QRect(298, 46, 18, 28), Qt::AlignCenter);
    Panel6 = anzeigepanel(u, "Panel6", QRect(318, 46, 104, 28), rechts);
    Label15 = beschriftung(u, "Label15", QStringLiteral("mol"), QRect(426, 46, 40, 28));
    Label20 = beschriftung(u, "Label20", QStringLiteral("Menge:"), QRect(478, 46, 52, 28), rechts);
    Panel10 = anzeigepanel(u, "Panel10", QRect(534, 46, 100, 28), rechts);
    Label21 = beschriftung(u, "Label21", QStringLiteral("mol \u2192"), QRect(638, 46, 46, 28));
    Panel9 = ergebnispanel(u, "Panel9", QRect(686, 46, 120, 28));
    Panel9->setAlignment(rechts);
    BitBtn15 = bildknopf(u, "BitBtn15", symbol_kopieren(), hinweis_kopieren, QRect(810, 46, 28, 28));
    ComboBox6 = liste(u, "ComboBox6", QRect(842, 46, 84, 28), false);
    for (auto* c : {ComboBox5, ComboBox6}) {
        c->addItems(einheitentexte(mengeneinheiten));
        c->setCursor(Qt::PointingHandCursor);
    }
    // The found selector starts on its first unit, the sought one on index -1.
    auswahl_setzen(ComboBox5, 0);
    auswahl_setzen(ComboBox6, -1);

    // Conditions of gases.
    RadioGroup2 = new tradiogruppe(QStringLiteral("Druck und Temperaturen bei Gasen"), u);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setGeometry(8, 80, 310, 56);
    // Two columns place "Normalbedingungen" and "benutzerdefiniert" side by side in the 310 by 56
    // group.
    RadioGroup2->spalten_setzen(2);
    RadioGroup2->abstaende_setzen(22, 26);
    RadioGroup2->elemente_setzen({QStringLiteral("Normalbedingungen"), QStringLiteral("benutzerdefiniert")});
    RadioGroup2->index_setzen(0);
    Label16 = beschriftung(u, "Label16", QStringLiteral("Temperatur:"), QRect(330, 82, 128, 18));
    ComboBox7 = liste(u, "ComboBox7", QRect(330, 102, 60, 28), false);
    ComboBox7->addItems(einheitentexte(temperatureinheiten));
    Edit4 = feld(u, "Edit4", QRect(392, 102, 66, 28));
    // The condition fields start with the normal temperature and pressure texts.
    Edit4->setText(qtext(std::string(normaltemperatur_text)));
    BitBtn17 = bildknopf(u, "BitBtn17", symbol_tastatur(), QString(), QRect(462, 102, 28, 28));
    BitBtn13 = bildknopf(u, "BitBtn13", symbol_einfuegen(), hinweis_einfuegen, QRect(492, 102, 28, 28));
    Label17 = beschriftung(u, "Label17", QStringLiteral("Druck:"), QRect(556, 82, 160, 18));
    ComboBox8 = liste(u, "ComboBox8", QRect(556, 102, 80, 28), false);
    ComboBox8->addItems(einheitentexte(druckeinheiten));
    Edit5 = feld(u, "Edit5", QRect(638, 102, 80, 28));
    Edit5->setText(qtext(std::string(normaldruck_text)));
    BitBtn18 = bildknopf(u, "BitBtn18", symbol_tastatur(), QString(), QRect(722, 102, 28, 28));
    BitBtn14 = bildknopf(u, "BitBtn14", symbol_einfuegen(), hinweis_einfuegen, QRect(752, 102, 28, 28));
    // Both condition unit lists start on their first unit.
    for (auto* c : {ComboBox7, ComboBox8}) {
        auswahl_setzen(c, 0);
        c->setCursor(Qt::PointingHandCursor);
    }
    for (auto* e : {Edit3, Edit4, Edit5})
        e->setAlignment(Qt::AlignRight);
    Button143 = knopf(u, "Button143", QStringLiteral("alle Ergebnisse"), QRect(842, 102, 160, 28));
    // "alle Ergebnisse" starts hidden.
    Button143->hide();
}

void THauptfenster::anordnen() {
    // Panels stack from the bottom edge upwards: the conversion panel lowest, the factor panel
    // above it, and the input area fills what is left below the toolbar.
    const int breite = width();
    int unten = height();
    // isVisibleTo(this) asks whether the panel would show with the window, so the layout also
    // works before the window itself is visible.
    if (umrechnungspanel->isVisibleTo(this)) {
        umrechnungspanel->setGeometry(0, unten - umrechnungspanelhoehe, breite, umrechnungspanelhoehe);
        unten -= umrechnungspanelhoehe;
    }
    // The factor panel sits directly above the conversion panel, or at the bottom when that panel
    // is hidden.
    if (faktor_panel->isVisibleTo(this)) {
        faktor_panel->setGeometry(0, unten - faktorpanelhoehe, breite, faktorpanelhoehe);
        unten -= faktorpanelhoehe;
    }
    ToolBar1->setGeometry(0, 0, breite, werkzeugleistenhoehe);
    // With both panels visible and a window, say, 600 high, a toolbar of 50, a conversion panel of
    // 150 and a factor panel of 130, the input area gets 600 - 150 - 130 - 50 = 270. std::max
    // keeps the height from going negative.
    molmasse_panel->setGeometry(0, werkzeugleistenhoehe, breite, std::max(0, unten - werkzeugleistenhoehe));
}

bool THauptfenster::eventFilter(QObject* objekt, QEvent* e) {
    // Showing or hiding either bottom panel re-stacks the window.
    if ((objekt == faktor_panel || objekt == umrechnungspanel) &&
        (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
        anordnen();
    // Leaving the sought unit's selector converts as its change does.
    if (objekt == ComboBox6 && e->type() == QEvent::FocusOut) ereignis([this] { ComboBox6Change(); });
    // Events are never consumed here; the base class's answer is returned.
    return QWidget::eventFilter(objekt, e);
}

void THauptfenster::resizeEvent(QResizeEvent* e) {
    // The base handling runs first, then every resize re-stacks the areas to the new size.
    QWidget::resizeEvent(e);
    anordnen();
}

} // namespace molvena
