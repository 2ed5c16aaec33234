/*
 * Shows the mass and volume amounts of a reaction equation: one grid row per compound, with molar
 * mass, factor, amount and unit. fuellen takes the equation, the chosen compound, the units and
 * the gas conditions from the main window, and builds the rows with mengentabelle_fuellen. The
 * whole grid state moves through a tmengenrechnung: zustand_lesen copies cells and panels into it,
 * the engine functions update it, and zustand_schreiben puts it back. The user types amounts
 * through tmengendelegat, picks units in the ComboBox5 overlay, and marks a row as the given one
 * with Enter; neu_berechnen commits pending input and then runs G_rechnen. oeffnen is the entry
 * point: fill, compute, then run the dialog modally.
 */
#include "oberflaeche/mengenberechnung.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <string>

#include "kern/umrechnung.h"
#include "kern/zahlen.h"
#include "oberflaeche/ausdrucke.h"
#include "oberflaeche/hauptfenster.h"
#include "oberflaeche/symbole.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

const QString hilfe_stichwort = QStringLiteral("Übersicht - Massen- und Volumenberechnungen");
const QString hinweis_einfuegen = QStringLiteral("Daten aus der Zwischenablage einfügen");

// Column 0's width is also given to tkopfgitter; the sum of all six widths, 514, fixes the grid's
// width.
constexpr std::array<int, 6> spaltenbreiten = {150, 86, 47, 73, 90, 68};
const std::array<QString, 6> kopfzeile = {QStringLiteral("Verbindung"), QStringLiteral("molare Masse"),
                                          QStringLiteral("Einheit"),    QStringLiteral("Fakor"),
                                          QStringLiteral("Menge"),      QStringLiteral("Einheit")};

// Decodes each unit name as UTF-8 with an explicit length, so the views need no terminator.
template <std::size_t n> QStringList texte(const std::array<std::string_view, n>& einheiten) {
    QStringList t;
    for (std::string_view e : einheiten)
        t << QString::fromUtf8(e.data(), static_cast<qsizetype>(e.size()));
    return t;
}

QIcon neu_rechnen_bild() {
    return QApplication::style()->standardIcon(QStyle::SP_BrowserReload);
}

// Case-sensitive test on the unit text; Timer1Timer and gas_in_tabelle use it to decide whether
// gas conditions matter.
bool ist_gas(const QString& einheit) {
    return einheit.contains(QStringLiteral("Gas"));
}

} // namespace

// The grid's cells: the amount column is edited in a field with the number fields' key filter,
// Enter there makes the row the given one; amounts and units are drawn black on white.
class tmengendelegat : public QStyledItemDelegate {
public:
    // Parented to the grid, so it is deleted together with it.
    tmengendelegat(TMengenberechnung& fenster, THauptfenster& hauptfenster)
        : QStyledItemDelegate(fenster.StringGrid1), fenster_(fenster), hauptfenster_(hauptfenster) {}

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* feld = new teingabefeld(eltern);
        feld->setFrame(false);
        // Text reaches the cell through the filtered keys only: no paste menu, no dropping.
        feld->setContextMenuPolicy(Qt::NoContextMenu);
        feld->setAcceptDrops(false);
        // As for a field without "-": the main window's filter for a field that is not Edit4.
        feld->filter_setzen([this](QChar z) { return hauptfenster_.zahlentaste_pruefen(z, nullptr); }, true);
        return feld;
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The view column is mapped through gitterspalte before it is compared with the class's
        // column constants.
        const int spalte = fenster_.StringGrid1->gitterspalte(index.column());
        if (spalte != TMengenberechnung::spalte_menge && spalte != TMengenberechnung::spalte_einheit) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        p->save();
        // Always filled white, ignoring the selection highlight, so the amount and unit cells look
        // like input fields.
        p->fillRect(option.rect, Qt::white);
        p->setPen(Qt::black);
        p->setFont(option.font);
        p->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                    index.data(Qt::DisplayRole).toString());
        p->restore();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        // Enter commits the edit at once, so that the grid, which gets the key next, sees the
        // typed amount.
        if (e->type() == QEvent::KeyPress) {
            const int taste = static_cast<QKeyEvent*>(e)->key();
            // objekt is the open editor; committing before the base filter, which closes the
            // editor on Enter, means the grid reads the typed amount when it gets the key.
            if (auto* editor = qobject_cast<QWidget*>(objekt);
                editor && (taste == Qt::Key_Return || taste == Qt::Key_Enter))
                emit commitData(editor);
        }
        return QStyledItemDelegate::eventFilter(objekt, e);
    }

private:
    TMengenberechnung& fenster_;
    THauptfenster& hauptfenster_;
};

TMengenberechnung::TMengenberechnung(THauptfenster& hauptfenster)
    : QDialog(nullptr), hauptfenster_(hauptfenster) {
    aufbauen();
    farbziel_anmelden(this, [this](tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
        farben_anwenden(anlass, hintergrund, text);
    });
}

void TMengenberechnung::aufbauen() {
    setObjectName(QStringLiteral("Mengenberechnung"));
    setWindowTitle(QStringLiteral("Molvena -Übersicht - Mengen- und Volumenberechnungen"));
    setWindowIcon(programmsymbol());
    setModal(true);
    setFont(fensterschrift(13));
    setAutoFillBackground(true);
    // Only the starting size: gleichung_anpassen sets the height again once the equation is known.
    setFixedSize(fensterbreite, fensterhoehe);

    ToolBar1 = werkzeugleiste(this, werkzeugleistenhoehe, werkzeugleistenfarbe);
    ToolBar1->setGeometry(0, 0, fensterbreite, werkzeugleistenhoehe);
    const QSize k(39, werkzeugleistenhoehe);
    ToolButton1 =
        werkzeugknopf(ToolBar1, "ToolButton1", QStringLiteral("Fenster schließen"), symbol_ende(), k);
    ToolButton2 = werkzeugknopf(ToolBar1, "ToolButton2", QStringLiteral("Drucken"), symbol_drucken(), k);
    ToolButton3 = werkzeugknopf(ToolBar1, "ToolButton3", QStringLiteral("Druckereinstellungen"),
                                symbol_druckereinstellung(), k);
    ToolButton4 =
        werkzeugknopf(ToolBar1, "ToolButton4", QStringLiteral("Neu berechnen"), neu_rechnen_bild(), k);
    ToolButton5 = werkzeugknopf(ToolBar1, "ToolButton5",
                                QStringLiteral("alles indie Zwischenablage kopieren"), symbol_kopieren(), k);
    ToolButton6 = werkzeugknopf(ToolBar1, "ToolButton6", QStringLiteral("Hilfe"), symbol_hilfe(), k);

    // Holds the equation text; its height grows with the number of wrapped lines in
    // gleichung_anpassen.
    Panel1 = panel(this, "Panel1", QRect(0, werkzeugleistenhoehe, fensterbreite, gleichung_hoehe),
                   tpanel::trand::erhaben);
    Panel1->setFont(fensterschrift(15, true));
    Panel1->setWordWrap(true);
    // Everything below the equation, moved down when the equation needs more lines.
    inhalt_ = new QWidget(this);
    inhalt_->setObjectName(QStringLiteral("inhalt"));
    inhalt_->setGeometry(0, inhalt_oben, fensterbreite, fensterhoehe - inhalt_oben);
    QWidget* e = inhalt_;
    Label1 = beschriftung(e, "Label1", QStringLiteral("gewählte Verbindung:"), QRect(16, 13, 150, 24));
    Panel3 = panel(e, "Panel3", QRect(170, 11, 180, 28), tpanel::trand::vertieft);
    Label2 = beschriftung(e, "Label2", QStringLiteral("Menge:"), QRect(16, 45, 150, 24));
    Panel4 = panel(e, "Panel4", QRect(170, 43, 120, 28), tpanel::trand::vertieft);
    Panel4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3 = beschriftung(e, "Label3", QString(), QRect(296, 45, 80, 24));
    // Runs the same recalculation as ToolButton4.
    BitBtn1 = knopf(e, "BitBtn1", QStringLiteral("&Neu berechnen"), QRect(430, 17, 170, 40));
    BitBtn1->setIcon(neu_rechnen_bild());
    BitBtn1->setIconSize(QSize(24, 24));

    raster_aufbauen();
    bedingungen_aufbauen();

    // Kept hidden; ToolButton5Click puts the copied text into it.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setGeometry(0, 0, 10, 10);
    Memo1->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Polls every 500 ms; started in showEvent, stopped in hideEvent.
    Timer1->setInterval(500);
    verbinden(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    verbinden(ToolButton1, &QToolButton::clicked, this, [this] { close(); });
    verbinden(ToolButton2, &QToolButton::clicked, this, [this] { mengen_drucken(); });
    verbinden(ToolButton3, &QToolButton::clicked, this, [] { druckereinstellung(); });
    verbinden(ToolButton4, &QToolButton::clicked, this, [this] { neu_berechnen(); });
    verbinden(ToolButton5, &QToolButton::clicked, this, [this] { ToolButton5Click(); });
    verbinden(ToolButton6, &QToolButton::clicked, this, [] { hilfe_zeigen(hilfe_stichwort); });
    bei_klick(BitBtn1, [this] { neu_berechnen(); });
    hilfestichwort_setzen(this, hilfe_stichwort);
    f1_hilfe_einrichten(this);
}

void TMengenberechnung::raster_aufbauen() {
    StringGrid1 = new tkopfgitter(inhalt_, true, zeilenhoehe, spaltenbreiten[0]);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setFont(fensterschrift(12));
    // Only the header row at first; fuellen sets the number of data rows.
    StringGrid1->groesse_setzen(1, 6);
    for (int c = 0; c < 6; ++c) {
        StringGrid1->zelltext_setzen(0, c, kopfzeile[static_cast<std::size_t>(c)]);
        StringGrid1->spaltenbreite_setzen(c, spaltenbreiten[static_cast<std::size_t>(c)]);
    }
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setTabKeyNavigation(true);
    StringGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    StringGrid1->setItemDelegate(new tmengendelegat(*this, hauptfenster_));
    // The width is the sum of the columns plus the frames and the scroll bar's extent, centred in
    // the window; the height fits eleven rows of zeilenhoehe plus 2.
    int breite = 2 * StringGrid1->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int b : spaltenbreiten)
        breite += b;
    StringGrid1->setGeometry((fensterbreite - breite) / 2, 81, breite, zeilenhoehe * 11 + 2);
    // The grid's own key presses reach eventFilter, where Enter marks the given row.
    StringGrid1->installEventFilter(this);

    // The in-place unit selector of the unit column.
    ComboBox5 = new QComboBox(StringGrid1->viewport());
    ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
    ComboBox5->addItems(texte(mengeneinheiten));
    ComboBox5->setMaxVisibleItems(6);
    // A list of six lines below the cell, whatever the style's own way of dropping down.
    ComboBox5->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    ComboBox5->hide();
    // Its focus and Tab events go to eventFilter.
    ComboBox5->installEventFilter(this);

    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this] {
        // Clicks are handled when the button is released (below).
        if (QApplication::mouseButtons() == Qt::NoButton) ereignis([this] { zelle_gewaehlt(); });
    });
    connect(StringGrid1, &QTableWidget::cellClicked, this,
            [this] { ereignis([this] { zelle_gewaehlt(); }); });
}

void TMengenberechnung::bedingungen_aufbauen() {
    QWidget* e = inhalt_;
    RadioGroup2 = new tradiogruppe(QStringLiteral("Druck und Temperaturen bei Gasen"), e);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setGeometry(16, 357, 300, 56);
    RadioGroup2->spalten_setzen(2);
    RadioGroup2->abstaende_setzen(22, 26);
    RadioGroup2->elemente_setzen({QStringLiteral("Normalbedingungen"), QStringLiteral("benutzerdefiniert")});
    RadioGroup2->index_setzen(0);
    RadioGroup2->bei_klick([this] { RadioGroup2Click(); });

    // Builds a label, a unit list, a value field and a paste button in one row at height `oben`,
    // all hidden; bedingungen_zeigen shows them later.
    const auto bedingung = [e](const char* label, const QString& text, const char* liste,
                               const QStringList& einheiten, const char* feld, std::string_view wert,
                               const char* einfuegen, int oben) {
        auto* l = beschriftung(e, label, text, QRect(330, oben, 88, 26));
        auto* c = new QComboBox(e);
        c->setObjectName(QString::fromLatin1(liste));
        c->setGeometry(420, oben, 74, 26);
        c->addItems(einheiten);
        c->setCursor(Qt::PointingHandCursor);
        auto* f = new QLineEdit(e);
        f->setObjectName(QString::fromLatin1(feld));
        f->setGeometry(498, oben, 80, 26);
        f->setText(QString::fromUtf8(wert.data(), static_cast<qsizetype>(wert.size())));
        auto* b = knopf(e, einfuegen, QString(), QRect(582, oben, 26, 26));
        b->setIcon(symbol_einfuegen());
        b->setToolTip(hinweis_einfuegen);
        for (QWidget* w : std::initializer_list<QWidget*>{l, c, f, b})
            w->hide();
        return std::tuple{l, c, f, b};
    };
    std::tie(Label16, ComboBox7, Edit4, BitBtn13) =
        bedingung("Label16", QStringLiteral("Temperatur:"), "ComboBox7", texte(temperatureinheiten), "Edit4",
                  normaltemperatur_text, "BitBtn13", 361);
    std::tie(Label17, ComboBox8, Edit5, BitBtn14) =
        bedingung("Label17", QStringLiteral("Druck:"), "ComboBox8", texte(druckeinheiten), "Edit5",
                  normaldruck_text, "BitBtn14", 393);
    // The unit handlers are connected only after these first selections.
    auswahl_setzen(ComboBox7, einheit_kelvin);
    auswahl_setzen(ComboBox8, einheit_hpa);
    t_alt = 0;
    d_alt = 0;
    // A unit change converts the field's value from the unit in t_alt or d_alt to the new one.
    bei_aenderung(ComboBox7, [this] { ComboBox7Change(); });
    bei_aenderung(ComboBox8, [this] { ComboBox8Change(); });
    bei_klick(BitBtn13, [this] { einfuegen_in(Edit4); });
    bei_klick(BitBtn14, [this] { einfuegen_in(Edit5); });
}

// --- Opening and recalculation -------------------------------------------------------------

void TMengenberechnung::fuellen() {
    const THauptfenster& h = hauptfenster_;
    // 1. The gas conditions group by the main window's units; labels and unit lists hidden.
    RadioGroup2->setVisible(ist_gaseinheit(h.ComboBox5->currentIndex()) ||
                            ist_gaseinheit(h.ComboBox6->currentIndex()));
    for (QWidget* w : std::initializer_list<QWidget*>{Label16, Label17, ComboBox7, ComboBox8})
        w->hide();
    // 2. The conditions of the main window; its choice acts as a click when it differs.
    Edit4->setText(h.Edit4->text());
    Edit5->setText(h.Edit5->text());
    auswahl_setzen(ComboBox7, h.ComboBox7->currentIndex());
    auswahl_setzen(ComboBox8, h.ComboBox8->currentIndex());
    t_alt = h.ComboBox7->currentIndex();
    d_alt = h.ComboBox8->currentIndex();
    RadioGroup2->index_setzen(h.RadioGroup2->index());
    // 3. The condition controls follow the choice: hiding the fields on "benutzerdefiniert" would
    // hide the conditions the recalculation uses, and a choice left unchanged clicks nothing.
    bedingungen_zeigen(RadioGroup2->index() == 1);
    // 4.
    Panel1->setText(h.Edit1->text());
    gleichung_anpassen();
    panel_beschriften(Panel3, h.ComboBox3->currentText());
    // 5. to 7. The rows from the factor overview's tables and the conversion panel.
    ComboBox5->hide();
    // z starts from the grid as it was left, including gefunden and the factors, and
    // mengentabelle_fuellen fills its rows.
    tmengenrechnung z = zustand_lesen();
    const tfaktorenuebersicht_daten& faktoren = h.faktorenuebersicht;
    mengentabelle_fuellen(z, faktoren.formeln(), faktoren.molmassen(), faktoren.faktorquelle(),
                          h.ComboBox3->currentIndex(), h.ComboBox4->currentIndex(),
                          utf8(h.ComboBox5->currentText()), utf8(h.ComboBox6->currentText()),
                          utf8(h.Edit3->text()), einstellungen().trenner_anzeige);
    StringGrid1->clearContents();
    // One header row plus one row per compound; column 2 gets the molar-mass unit here, because
    // zustand_schreiben never writes that column.
    StringGrid1->groesse_setzen(static_cast<int>(z.zeilen.size()) + 1, 6);
    for (int r = 1; r < StringGrid1->zeilen(); ++r)
        StringGrid1->zelltext_setzen(r, 2, qtext(std::string(molmasse_einheit_text)));
    zustand_schreiben(z);
    // Only the amount cells get the editable flag added here.
    for (int r = 1; r < StringGrid1->zeilen(); ++r)
        if (QTableWidgetItem* zelle = StringGrid1->zelle(r, spalte_menge))
            zelle->setFlags(zelle->flags() | Qt::ItemIsEditable);
    // 8. The given row.
    gefunden = z.gefunden;
}

void TMengenberechnung::oeffnen() {
    fuellen();
    // An exception from G_rechnen leaves oeffnen before exec, so the dialog is not shown.
    G_rechnen();
    exec();
}

tmengenrechnung TMengenberechnung::zustand_lesen() const {
    tmengenrechnung z;
    // Column 2 is neither read nor written by the state functions; it holds only the fixed unit
    // text.
    for (int r = 1; r < StringGrid1->zeilen(); ++r) {
        tmengenzeile zeile;
        zeile.formel = utf8(StringGrid1->zelltext(r, 0));
        zeile.molmasse = utf8(StringGrid1->zelltext(r, 1));
        zeile.faktor = utf8(StringGrid1->zelltext(r, 3));
        zeile.menge = utf8(StringGrid1->zelltext(r, spalte_menge));
        zeile.einheit = utf8(StringGrid1->zelltext(r, spalte_einheit));
        z.zeilen.push_back(std::move(zeile));
    }
    z.gefunden = gefunden;
    z.gfaktor1 = gfaktor1;
    z.gfaktor2 = gfaktor2;
    z.panel3 = utf8(Panel3->text());
    z.panel4 = utf8(Panel4->text());
    z.label3 = utf8(Label3->text());
    return z;
}

void TMengenberechnung::zustand_schreiben(const tmengenrechnung& z) {
    // Expects the grid to have a row for each of z.zeilen, as after zustand_lesen or after the
    // groesse_setzen call in fuellen.
    for (std::size_t i = 0; i < z.zeilen.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const tmengenzeile& zeile = z.zeilen[i];
        StringGrid1->zelltext_setzen(r, 0, qtext(zeile.formel));
        StringGrid1->zelltext_setzen(r, 1, qtext(zeile.molmasse));
        StringGrid1->zelltext_setzen(r, 3, qtext(zeile.faktor));
        StringGrid1->zelltext_setzen(r, spalte_menge, qtext(zeile.menge));
        StringGrid1->zelltext_setzen(r, spalte_einheit, qtext(zeile.einheit));
    }
    gefunden = z.gefunden;
    gfaktor1 = z.gfaktor1;
    gfaktor2 = z.gfaktor2;
    panel_beschriften(Panel3, qtext(z.panel3));
    Panel4->setText(qtext(z.panel4));
    Label3->setText(qtext(z.label3));
}

tgasbedingungen TMengenberechnung::bedingungen() const {
    tgasbedingungen b;
    b.temperatur = utf8(Edit4->text());
    b.temperatureinheit = ComboBox7->currentIndex();
    b.druck = utf8(Edit5->text());
    b.druckeinheit = ComboBox8->currentIndex();
    // Radio index 1 is "benutzerdefiniert", index 0 "Normalbedingungen".
    b.benutzerdefiniert = RadioGroup2->index() == 1;
    return b;
}

void TMengenberechnung::G_rechnen() {
    // The factors come from the main window's factor overview, as in fuellen.
    const tfaktorquelle quelle = hauptfenster_.faktorenuebersicht.faktorquelle();
    tmengenrechnung z = zustand_lesen();
    // What was computed before a failing row stays.
    try {
        molvena::G_rechnen(z, quelle, bedingungen(), einstellungen().trenner_anzeige);
    } catch (...) {
        zustand_schreiben(z);
        throw;
    }
    zustand_schreiben(z);
}

void TMengenberechnung::neu_berechnen() {
    // A unit chosen or an amount typed and not yet left counts, whatever button was clicked.
    if (ComboBox5->isVisible()) einheitenwahl_verlassen();
    // Ends any open amount editor so that its text is in the cell before zustand_lesen reads it.
    StringGrid1->bearbeitung_beenden();
    G_rechnen();
}

// --- Grid interaction ----------------------------------------------------------------------

void TMengenberechnung::zelle_gewaehlt() {
    const int r = StringGrid1->aktuelle_zeile();
    const int c = StringGrid1->aktuelle_spalte();
    // Opens the selector only for data rows in the unit column, and only while it is not already
    // shown.
    if (r >= 1 && c == spalte_einheit && !ComboBox5->isVisible()) einheitenwahl_zeigen();
}

void TMengenberechnung::einheitenwahl_zeigen() {
    QTableWidgetItem* zelle = StringGrid1->zelle(StringGrid1->aktuelle_zeile(), spalte_einheit);
    if (!zelle) return;
    // Scrolls first, so that visualItemRect describes a visible cell.
    StringGrid1->scrollToItem(zelle);
    ComboBox5->setGeometry(StringGrid1->visualItemRect(zelle));
    // findText gives -1 when the cell's text is not one of the listed units.
    auswahl_setzen(ComboBox5, ComboBox5->findText(zelle->text()));
    ComboBox5->show();
    ComboBox5->setFocus();
    ComboBox5->showPopup();
}

void TMengenberechnung::einheitenwahl_verlassen() {
    // Hidden first: eventFilter requires the selector to be visible, so a later FocusOut does not
    // run this again.
    ComboBox5->hide();
    if (ComboBox5->currentIndex() < 0) return;
    const int r = StringGrid1->aktuelle_zeile();
    const int c = StringGrid1->aktuelle_spalte();
    // Writes only if the current cell is still a unit cell; after a Tab the current cell may
    // already have moved on.
    if (r >= 1 && c == spalte_einheit) StringGrid1->zelltext_setzen(r, c, ComboBox5->currentText());
}

void TMengenberechnung::eingabe_bestaetigt() {
    const int r = StringGrid1->aktuelle_zeile();
    if (StringGrid1->aktuelle_spalte() != spalte_menge || r < 1 || r >= StringGrid1->zeilen()) return;
    // An empty amount keeps the previous given row; e.g. Enter in row 3 holding "2,5" makes
    // gefunden 3.
    if (!StringGrid1->zelltext(r, spalte_menge).isEmpty()) gefunden = r;
}

bool TMengenberechnung::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == ComboBox5) {
        // Its own list, while it is dropped down, does not count as leaving the selector.
        if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason &&
            ComboBox5->isVisible() && !ComboBox5->view()->isVisible())
            ereignis([this] { einheitenwahl_verlassen(); });
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
            // Back to the grid, which takes the Tab to its next cell.
            StringGrid1->setFocus(Qt::TabFocusReason);
            // Returning true keeps the selector from handling the Tab itself.
            QCoreApplication::sendEvent(StringGrid1, e);
            return true;
        }
    }
    if (objekt == StringGrid1 && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        // Enter reaches here after tmengendelegat has committed the amount, so eingabe_bestaetigt
        // sees the typed text.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) ereignis([this] { eingabe_bestaetigt(); });
    }
    return QDialog::eventFilter(objekt, e);
}

// --- Gas conditions ------------------------------------------------------------------------

void TMengenberechnung::Timer1Timer() {
    // The selector's current text counts even while it is hidden; the loop stops at the first gas
    // unit.
    bool gas = ist_gas(ComboBox5->currentText());
    for (int r = 1; r < StringGrid1->zeilen() && !gas; ++r)
        gas = ist_gas(StringGrid1->zelltext(r, spalte_einheit));
    RadioGroup2->setVisible(gas);
}

void TMengenberechnung::bedingungen_zeigen(bool zeigen) {
    // Shows or hides all eight condition controls together: labels, unit lists, value fields and
    // paste buttons.
    for (QWidget* w : std::initializer_list<QWidget*>{Label16, Label17, ComboBox7, ComboBox8, Edit4, Edit5,
                                                      BitBtn13, BitBtn14})
        w->setVisible(zeigen);
}

void TMengenberechnung::RadioGroup2Click() {
    const bool benutzerdefiniert = RadioGroup2->index() == 1;
    bedingungen_zeigen(benutzerdefiniert);
    // "benutzerdefiniert" keeps the user's values; "Normalbedingungen" resets the values and the
    // units to Kelvin and hPa.
    if (benutzerdefiniert) return;
    Edit4->setText(qtext(std::string(normaltemperatur_zuruecksetzen_text)));
    auswahl_setzen(ComboBox7, einheit_kelvin);
    auswahl_setzen(ComboBox8, einheit_hpa);
    Edit5->setText(qtext(std::string(normaldruck_text)));
    // t_alt and d_alt follow the reset, so the next unit change converts from Kelvin and hPa.
    t_alt = einheit_kelvin;
    d_alt = einheit_hpa;
}

void TMengenberechnung::ComboBox7Change() {
    int alt = t_alt;
    // alt is passed by reference; t_alt takes its value after the call, and field and t_alt change
    // only when a new text comes back.
    if (const auto neu = temperaturfeld_wechseln(utf8(Edit4->text()), alt, ComboBox7->currentIndex(),
                                                 einstellungen().trenner_anzeige)) {
        t_alt = alt;
        Edit4->setText(qtext(*neu));
    }
}

void TMengenberechnung::ComboBox8Change() {
    int alt = d_alt;
    // Works like ComboBox7Change, for the pressure field and d_alt.
    if (const auto neu = druckfeld_wechseln(utf8(Edit5->text()), alt, ComboBox8->currentIndex(),
                                            einstellungen().trenner_anzeige)) {
        d_alt = alt;
        Edit5->setText(qtext(*neu));
    }
}

void TMengenberechnung::einfuegen_in(QLineEdit* feld) {
    // Without text on the clipboard the field stays unchanged.
    if (!zwischenablage_hat_text()) return;
    feld->setText(hauptfenster_.daten_einfuegen());
}

// --- Copy and printout ---------------------------------------------------------------------

void TMengenberechnung::ToolButton5Click() {
    StringGrid1->bearbeitung_beenden();
    // Three tab-separated header lines come first, then one line per table row from kopierzeile.
    QStringList zeilen{QStringLiteral("Reaktionsgleichung:\t") + Panel1->text(),
                       QStringLiteral("eingesetzte Verbindung:\t") + Panel3->text(),
                       QStringLiteral("eingesetzte Menge:\t") + kopiertext_wandeln(Panel4->text()) +
                           QLatin1Char('\t') + Label3->text()};
    for (const QStringList& zeile : tabellenzeilen())
        zeilen << kopierzeile(zeile);
    Memo1->clear();
    Memo1->setPlainText(zeilen.join(QLatin1Char('\n')));
    zeilen_kopieren(zeilen);
}

void TMengenberechnung::mengen_drucken() {
    // Commits a pending unit choice and an open amount editor in the same order as neu_berechnen
    // before the data are read.
    if (ComboBox5->isVisible()) einheitenwahl_verlassen();
    StringGrid1->bearbeitung_beenden();
    const tgasangaben gas = gasangaben();
    molvena::mengen_drucken({gleichung(), verbindung(), menge(), einheit(), tabellenzeilen(),
                             gas.benutzerdefiniert, gas.temperatur, gas.temperatureinheit, gas.druck,
                             gas.druckeinheit});
}

QString TMengenberechnung::gleichung() const {
    return Panel1->text();
}

QString TMengenberechnung::verbindung() const {
    return Panel3->text();
}

QString TMengenberechnung::menge() const {
    return Panel4->text();
}

QString TMengenberechnung::einheit() const {
    return Label3->text();
}

TMengenberechnung::tgasangaben TMengenberechnung::gasangaben() const {
    // Carries the unit names rather than their indexes, because the printout shows text.
    return {RadioGroup2->index() == 1, Edit4->text(), ComboBox7->currentText(), Edit5->text(),
            ComboBox8->currentText()};
}

bool TMengenberechnung::gas_in_tabelle() const {
    // Like Timer1Timer, but ignores the unit selector.
    for (int r = 1; r < StringGrid1->zeilen(); ++r)
        if (ist_gas(StringGrid1->zelltext(r, spalte_einheit))) return true;
    return false;
}

// --- Showing and colours -------------------------------------------------------------------

void TMengenberechnung::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Centred again over the main window at each showing.
    zentrieren(this, hauptfenster_.frameGeometry());
    const QColor text = einstellungen_textfarbe();
    for (int i = 0; i < RadioGroup2->anzahl(); ++i) {
        QRadioButton* k = RadioGroup2->knopf(i);
        // The radio buttons take the settings' text colour only when one is set.
        if (text.isValid()) {
            QPalette p = k->palette();
            p.setColor(QPalette::WindowText, text);
            k->setPalette(p);
        }
        k->setCursor(Qt::PointingHandCursor);
    }
    Timer1->start();
}

void TMengenberechnung::hideEvent(QHideEvent* ereignis) {
    Timer1->stop();
    // A hidden selector's choice is not written; the next opening starts without it.
    ComboBox5->hide();
    QDialog::hideEvent(ereignis);
}

void TMengenberechnung::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    // Only the x position changes, keeping the grid centred; y stays as set in raster_aufbauen.
    StringGrid1->move((width() - StringGrid1->width()) / 2, StringGrid1->y());
}

void TMengenberechnung::gleichung_anpassen() {
    // The panel height is at least gleichung_hoehe, otherwise the wrapped text's height plus 8. If
    // gleichung_hoehe were 40 and the text needed 60, the panel would be 68 high, and the content
    // and window height would move down by 28.
    const int hoehe = std::max(gleichung_hoehe, Panel1->heightForWidth(fensterbreite) + 8);
    Panel1->setGeometry(0, werkzeugleistenhoehe, fensterbreite, hoehe);
    const int oben = werkzeugleistenhoehe + hoehe;
    inhalt_->move(0, oben);
    setFixedSize(fensterbreite, oben + inhalt_->height());
}

void TMengenberechnung::farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
    // Toolbar, equation panel and window colours are all set by uebersichtsfarben.
    uebersichtsfarben(this, ToolBar1, werkzeugleistenhoehe, werkzeugleistenfarbe, Panel1, anlass, hintergrund,
                      text);
}

} // namespace molvena
