// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/molmasse/zusammensetzung.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>

#include "kern/darstellung.h"
#include "kern/zusammensetzung.h"
#include "oberflaeche/gemeinsam/ausdrucke.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

const QString hilfe_stichwort = QStringLiteral("Detailfenster bei der Berechnung der molaren Masse");

// The table's columns: symbol, element, count, share, the two factors each with its copy picture.
constexpr int spaltenzahl = 8;
// Column indices of the table; 4 and 6 hold the factor texts that zelle_angeklickt shows for the
// copy pictures in columns 5 and 7 beside them.
constexpr int spalte_symbol = 0;
constexpr int spalte_element_zu_verbindung = 4;
constexpr int spalte_verbindung_zu_element = 6;

// Designed widths; the element column takes what the table's width leaves over.
constexpr std::array<int, spaltenzahl> spaltenbreiten = {51, 139, 54, 64, 150, 33, 146, 33};
// Gets the leftover width in aufbauen, so the table fills its box without a horizontal scroll bar.
constexpr int spalte_element = 1;
// Columns of numbers: right-aligned by the view, whatever blanks lead their texts.
constexpr std::array<int, 4> zahlenspalten = {2, 3, 4, 6};
// The right edge of the boxes, the table and the buttons.
constexpr int rand = 12;
// 820 − 12 = 808: the x of the right edge shared by the wide panels, the table and the Close
// button.
constexpr int rechts = tzusammensetzung_fenster::fensterbreite - rand;
// The chart's band begins below the table.
constexpr int diagramm_oben = 366;
// Written into row 0 of the table, so tabellenzeilen, the copy and the printout all start with
// these captions; the picture columns have none.
const std::array<QString, spaltenzahl> kopfzeile = {QStringLiteral("Symbol"),
                                                    QStringLiteral("Element"),
                                                    QStringLiteral("Anzahl"),
                                                    QStringLiteral("%-Anteil"),
                                                    QStringLiteral("Element → Verbindung"),
                                                    QString(),
                                                    QStringLiteral("Verbindung → Element"),
                                                    QString()};
// The columns that are copied and printed.
constexpr std::array<int, 6> textspalten = {0, 1, 2, 3, 4, 6};

// The copy picture stretched over the cells of the two picture columns.
class tbilddelegat : public QStyledItemDelegate {
public:
    // Holds a reference to the hidden label in the window. The label and the table, which owns
    // this delegate, are both children of the window, so the label lives as long as the delegate.
    tbilddelegat(QObject* eltern, const QLabel& bild) : QStyledItemDelegate(eltern), bild_(bild) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The standard cell comes first, so the picture lies over its background and selection
        // highlight.
        QStyledItemDelegate::paint(p, option, index);
        // Other columns are drawn only by the base class.
        if (index.column() == tzusammensetzung_fenster::spalte_bild1 ||
            index.column() == tzusammensetzung_fenster::spalte_bild2)
            p->drawPixmap(option.rect, bild_.pixmap());
    }

private:
    const QLabel& bild_;
};

} // namespace

// A parentless tool window, so it stays a separate top-level window beside the main window. The
// widgets are built first because the colour callback registered next sets the palettes of the
// panels, labels and chart.
tzusammensetzung_fenster::tzusammensetzung_fenster(tsitzung& sitzung, QWidget& bezug)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), sitzung_(sitzung),
      ablage_(sitzung), bezug_(bezug) {
    aufbauen();
    sitzung_.farbziel_anmelden(this,
                               [this](tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
                                   // The cause of the change decides which roles are touched; see
                                   // farben_anwenden.
                                   farben_anwenden(anlass, hintergrund, text);
                               });
}

void tzusammensetzung_fenster::aufbauen() {
    setObjectName(QStringLiteral("detailfenster"));
    setWindowTitle(QStringLiteral("Detailausgabe"));
    setModal(false);
    setFont(fensterschrift(13));
    setAutoFillBackground(true);
    // Higher for a larger chart; the table and the boxes keep their designed width.
    setMinimumSize(fensterbreite, kleinste_hoehe);
    // Only the height can grow. The column widths and the right-hand x positions below are
    // computed from the fixed width.
    setMaximumWidth(fensterbreite);
    resize(fensterbreite, fensterhoehe);

    const auto panelschrift = fensterschrift(15, true);
    beschriftung(this, "Label1", QStringLiteral("Verbindung:"), QRect(12, 14, 82, 24));
    verbindung_anzeige_ = panel(this, "Panel1", QRect(96, 10, 340, 32), tpanel::trand::vertieft);
    beschriftung(this, "Label2", QStringLiteral("Molmasse:"), QRect(456, 14, 76, 24));
    // Width 808 − 534 = 274, so the panel ends at the shared right edge.
    molmasse_anzeige_ = panel(this, "Panel2", QRect(534, 10, rechts - 534, 32), tpanel::trand::vertieft);
    auswahl_beschriftung_ = beschriftung(
        this, "Label3", QStringLiteral("Umrechnungsfaktor ausgewählt und kopiert:"), QRect(12, 58, 292, 24));
    faktor_von_anzeige_ = panel(this, "Panel3", QRect(306, 54, 130, 32), tpanel::trand::vertieft);
    pfeil_beschriftung_ = beschriftung(this, "Label4", QStringLiteral("→"), QRect(440, 58, 20, 24));
    pfeil_beschriftung_->setAlignment(Qt::AlignCenter);
    faktor_nach_anzeige_ = panel(this, "Panel4", QRect(462, 54, 130, 32), tpanel::trand::vertieft);
    wert_beschriftung_ = beschriftung(this, "Label5", QStringLiteral("Wert:"), QRect(602, 58, 42, 24));
    // Width 808 − 646 = 162, again ending at the right edge.
    faktor_anzeige_ = panel(this, "Panel5", QRect(646, 54, rechts - 646, 32), tpanel::trand::vertieft);
    for (tpanel* p : {verbindung_anzeige_, molmasse_anzeige_, faktor_von_anzeige_, faktor_nach_anzeige_,
                      faktor_anzeige_}) {
        p->setFont(panelschrift);
        p->setAutoFillBackground(true);
    }

    // Never shown. It only keeps the pixmap that tbilddelegat draws into the picture columns.
    auto* kopier_bild = new QLabel(this);
    kopier_bild->setObjectName(QStringLiteral("Image1"));
    kopier_bild->setGeometry(0, 0, 44, 44);
    kopier_bild->setPixmap(symbol_kopieren().pixmap(44, 44));
    kopier_bild->hide();

    zusammensetzung_tabelle_ = new tkopfgitter(this, false, zeilenhoehe, 64);
    zusammensetzung_tabelle_->setObjectName(QStringLiteral("StringGrid1"));
    zusammensetzung_tabelle_->setFont(fensterschrift(12));
    // Only the header row until fuellen adds one row per element.
    zusammensetzung_tabelle_->groesse_setzen(1, spaltenzahl);
    // 808 − 12 = 796 pixels between the two margins.
    const int breite = rechts - rand;
    // Frame and vertical scroll bar are taken off first. The designed widths sum to 670, so with a
    // 1-pixel frame and a 16-pixel scroll bar 796 − 2 − 16 − 670 = 108 pixels are left for the
    // element column.
    int frei = breite - 2 * zusammensetzung_tabelle_->frameWidth() -
               zusammensetzung_tabelle_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                              zusammensetzung_tabelle_);
    for (int c = 0; c < spaltenzahl; ++c) {
        zusammensetzung_tabelle_->zelltext_setzen(0, c, kopfzeile[static_cast<std::size_t>(c)]);
        zusammensetzung_tabelle_->spaltenbreite_setzen(c, spaltenbreiten[static_cast<std::size_t>(c)]);
        frei -= spaltenbreiten[static_cast<std::size_t>(c)];
    }
    // A negative remainder is clamped to 0, so the element column never drops below its designed
    // 139 pixels.
    zusammensetzung_tabelle_->spaltenbreite_setzen(spalte_element,
                                                   spaltenbreiten[spalte_element] + std::max(0, frei));
    // From y 98 to 356, leaving 10 pixels above the chart's band at 366.
    zusammensetzung_tabelle_->setGeometry(rand, 98, breite, 258);
    // The bar is always present, which matches subtracting its width from the free space above.
    zusammensetzung_tabelle_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zusammensetzung_tabelle_->setSelectionMode(QAbstractItemView::SingleSelection);
    zusammensetzung_tabelle_->setItemDelegate(new tbilddelegat(zusammensetzung_tabelle_, *kopier_bild));
    {
        QPalette pal = zusammensetzung_tabelle_->palette();
        pal.setColor(QPalette::Base, tabellenfarbe);
        zusammensetzung_tabelle_->setPalette(pal);
        // The header row: bold white text on blue, 2 pixels in from the left.
        zusammensetzung_tabelle_->horizontalHeader()->setStyleSheet(
            QStringLiteral("QHeaderView::section { background-color: %1; color: white; font-weight: bold;"
                           " padding-left: 2px; border: 0px; border-right: 1px solid %2; }")
                .arg(kopffarbe.name(), kopffarbe.darker(160).name()));
    }

    anteil_diagramm_ = new tanteilsdiagramm(this);
    anteil_diagramm_->setObjectName(QStringLiteral("anteil_diagramm"));
    anteil_diagramm_->setFont(fensterschrift(13));
    // With this policy the action added below appears in the chart's right-click menu.
    anteil_diagramm_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* bild_kopieren_aktion = new QAction(QStringLiteral("Bild kopieren"), anteil_diagramm_);
    bild_kopieren_aktion->setObjectName(QStringLiteral("bild_kopieren_aktion"));
    anteil_diagramm_->addAction(bild_kopieren_aktion);
    verbinden(bild_kopieren_aktion, &QAction::triggered, this, [this] { bild_kopieren(); });
    // Placed to the right of the chart's band. anordnen keeps it there on every resize.
    bild_kopieren_knopf_ = knopf(this, "bild_kopieren_knopf", QStringLiteral("&Bild kopieren"),
                                 QRect(rechts - 150, diagramm_oben, 150, 32),
                                 QStringLiteral("Das Diagramm der Massenanteile als Bild kopieren"));
    bild_kopieren_knopf_->setIcon(symbol_kopieren());

    // The y of 366 only holds until anordnen moves every button of knopfleiste_ to the bottom.
    auto* kopieren_knopf = knopf(this, "BitBtn5", QStringLiteral("&Kopieren"), QRect(12, 366, 150, 32));
    kopieren_knopf->setIcon(symbol_kopieren());
    auto* drucken_knopf = knopf(this, "BitBtn3", QStringLiteral("&Drucken"), QRect(174, 366, 150, 32));
    drucken_knopf->setIcon(symbol_drucken());
    auto* druckereinstellung_knopf =
        knopf(this, "BitBtn4", QStringLiteral("Drucker&einstellung"), QRect(336, 366, 160, 32));
    druckereinstellung_knopf->setIcon(symbol_druckereinstellung());
    auto* hilfe_knopf = knopf(this, "BitBtn2", QStringLiteral("&Hilfe"), QRect(508, 366, 140, 32));
    hilfe_knopf->setIcon(symbol_hilfe());
    schliessen_knopf_ =
        knopf(this, "BitBtn1", QStringLiteral("&Schließen"), QRect(660, 366, rechts - 660, 32));
    schliessen_knopf_->setIcon(symbol_ende());
    // anordnen moves these buttons vertically and keeps their x.
    knopfleiste_ = {kopieren_knopf, drucken_knopf, druckereinstellung_knopf, hilfe_knopf, schliessen_knopf_};
    // The picked-factor row stays hidden until a copy picture is clicked.
    auswahl_zeigen(false);
    anordnen();

    // A mouse click also changes the current cell. The change is ignored while a button is held,
    // so cellClicked handles each click once, on release.
    connect(zusammensetzung_tabelle_, &QTableWidget::currentCellChanged, this, [this] {
        // Clicks are handled when the button is released (below); keys select at once.
        if (QApplication::mouseButtons() == Qt::NoButton)
            ereignis([this] {
                zelle_angeklickt(zusammensetzung_tabelle_->aktuelle_zeile(),
                                 zusammensetzung_tabelle_->aktuelle_spalte());
            });
    });
    connect(zusammensetzung_tabelle_, &QTableWidget::cellClicked, this, [this](int zeile, int spalte) {
        ereignis([this, zeile, spalte] {
            zelle_angeklickt(zusammensetzung_tabelle_->gitterzeile(zeile),
                             zusammensetzung_tabelle_->gitterspalte(spalte));
        });
    });
    // Each button is wired through bei_klick, except the chart's context menu action, which
    // connects to QAction::triggered above.
    bei_klick(schliessen_knopf_, [this] { close(); });
    bei_klick(kopieren_knopf, [this] { alles_kopieren(); });
    bei_klick(bild_kopieren_knopf_, [this] { bild_kopieren(); });
    bei_klick(drucken_knopf, [this] { drucken(); });
    bei_klick(druckereinstellung_knopf, [] { druckereinstellung(); });
    bei_klick(hilfe_knopf, [] { hilfe_zeigen(hilfe_stichwort); });
    hilfestichwort_setzen(this, hilfe_stichwort);
    f1_hilfe_einrichten(this);
}

// The data is stored before show() so the fill started from showEvent sees it. When the window is
// already visible, show() would not raise a show event, so it is filled here directly.
void tzusammensetzung_fenster::zeigen(const tmolmassenangabe& angabe) {
    angabe_ = angabe;
    if (isVisible()) {
        fuellen();
        raise();
        activateWindow();
        return;
    }
    show();
}

void tzusammensetzung_fenster::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Spontaneous shows, sent by the window system, neither refill nor move the focus. Only a
    // show() from code does.
    if (!ereignis->spontaneous()) {
        // Centred on the main window the first time; later where the user left it.
        if (!gezeigt_) zentrieren(this, bezug_.frameGeometry());
        // From now on later shows keep the position the user left the window at.
        gezeigt_ = true;
        // Filled through molvena::ereignis rather than inline in the event handler.
        molvena::ereignis([this] { fuellen(); });
        // The table would take the focus and with it a current first cell that looks picked.
        schliessen_knopf_->setFocus();
    }
}

void tzusammensetzung_fenster::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    anordnen();
}

// At the designed height of 668 the buttons sit at 626, and the chart spans 366 to 616: 250 high
// and 820 − 24 − 162 = 634 wide. The 162 pixels on its right hold the picture button. std::max
// keeps the height from going negative.
void tzusammensetzung_fenster::anordnen() {
    const int knopf_oben = height() - 42;
    anteil_diagramm_->setGeometry(rand, diagramm_oben, width() - 2 * rand - 162,
                                  std::max(0, knopf_oben - 10 - diagramm_oben));
    // The window width is fixed at 820, so this is x 658, the same as the initial rechts − 150.
    // That leaves 12 pixels to the chart's right edge at 646.
    bild_kopieren_knopf_->move(width() - rand - bild_kopieren_knopf_->width(), diagramm_oben);
    for (QPushButton* k : knopfleiste_)
        k->move(k->x(), knopf_oben);
}

// Caption, from, arrow, to and value are shown or hidden together.
void tzusammensetzung_fenster::auswahl_zeigen(bool sichtbar) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{auswahl_beschriftung_, faktor_von_anzeige_, pfeil_beschriftung_,
                                         faktor_nach_anzeige_, wert_beschriftung_, faktor_anzeige_})
        w->setVisible(sichtbar);
}

// A refill drops the previous pick, since its row may no longer exist.
void tzusammensetzung_fenster::fuellen() {
    faktor_von_anzeige_->clear();
    faktor_nach_anzeige_->clear();
    faktor_anzeige_->clear();
    auswahl_zeigen(false);
    // Recomputed from the session at every fill. zelle_angeklickt reads factors from it, with
    // table row r matching zeilen[r − 1].
    zusammensetzung_ = zusammensetzung_berechnen(sitzung_.elementtabelle(), sitzung_.elementauswahl());
    const tzusammensetzung& z = zusammensetzung_;
    // Row 0 keeps the header, which clearContents only empties of items, so the fill works with
    // one row per element plus one.
    zusammensetzung_tabelle_->clearContents();
    zusammensetzung_tabelle_->groesse_setzen(static_cast<int>(z.zeilen.size()) + 1, spaltenzahl);
    // No cell is current or selected until the user picks one.
    {
        // Blocks currentCellChanged, so resetting the current cell does not count as a pick.
        const QSignalBlocker sperre(zusammensetzung_tabelle_);
        zusammensetzung_tabelle_->setCurrentIndex(QModelIndex());
        zusammensetzung_tabelle_->clearSelection();
    }
    panel_beschriften(verbindung_anzeige_, angabe_.formel);
    // Left empty when no molar mass was handed over. It is written with the handed-over separator.
    molmasse_anzeige_->setText(angabe_.molmasse ? qtext(molmasse_anzeigen(*angabe_.molmasse, angabe_.trenner))
                                                : QString());
    for (std::size_t i = 0; i < z.zeilen.size(); ++i) {
        // Six texts per row. They go to columns 0 to 4 and 6, and the picture columns 5 and 7 get
        // empty cells.
        const std::vector<std::string> texte = zusammensetzung_zellen(z.zeilen[i], sitzung_.trenner());
        const int r = static_cast<int>(i) + 1;
        // The cells of the table and, between them, the columns of the copy pictures.
        const std::array<const std::string*, spaltenzahl> zellen = {
            &texte[0], &texte[1], &texte[2], &texte[3], &texte[4], nullptr, &texte[5], nullptr};
        for (int c = 0; c < spaltenzahl; ++c) {
            const std::string* text = zellen[static_cast<std::size_t>(c)];
            zusammensetzung_tabelle_->zelltext_setzen(r, c, text ? qtext(*text) : QString());
        }
        // Set after the texts, per cell, because zelltext_setzen may create the items.
        for (int c : zahlenspalten)
            zusammensetzung_tabelle_->zelle(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Uses the same composition and separator as the cells, so the chart labels repeat the table's
    // shares.
    anteil_diagramm_->anteile_setzen(anteile_aus(z, sitzung_.trenner()));
}

void tzusammensetzung_fenster::zelle_angeklickt(int zeile, int spalte) {
    // Row 0 is the header and never a pick.
    if (zeile < 1 || zeile >= zusammensetzung_tabelle_->zeilen()) return;
    const QString symbol = zusammensetzung_tabelle_->zelltext(zeile, spalte_symbol);
    const auto i = static_cast<std::size_t>(zeile - 1);
    // Also guards the case where the table has more rows than the composition.
    if (i >= zusammensetzung_.zeilen.size()) return;
    std::optional<double> faktor;
    // Element → compound: from the symbol to the formula, with the value text from column 4.
    if (spalte == spalte_bild1) {
        faktor = zusammensetzung_.zeilen[i].faktor_element_zu_verbindung;
        panel_beschriften(faktor_von_anzeige_, symbol);
        // The compound name is taken from the panel as displayed, not from angabe_.
        panel_beschriften(faktor_nach_anzeige_, verbindung_anzeige_->text());
        faktor_anzeige_->setText(zusammensetzung_tabelle_->zelltext(zeile, spalte_element_zu_verbindung));
    } else if (spalte == spalte_bild2) {
        // Compound → element: the reverse direction, with its text from column 6.
        faktor = zusammensetzung_.zeilen[i].faktor_verbindung_zu_element;
        panel_beschriften(faktor_von_anzeige_, verbindung_anzeige_->text());
        panel_beschriften(faktor_nach_anzeige_, symbol);
        faktor_anzeige_->setText(zusammensetzung_tabelle_->zelltext(zeile, spalte_verbindung_zu_element));
    } else {
        return;
    }
    auswahl_zeigen(true);
    // The number itself is copied, in format_elementfaktor, rather than the cell's text.
    ablage_.kopieren(faktor, format_elementfaktor);
}

void tzusammensetzung_fenster::drucken() {
    // The chart follows the table when there are shares to show.
    tzeichnung diagramm;
    // The shares are copied into the drawing, so the printout does not read the widget while it
    // draws. With no shares, diagramm is handed over empty.
    if (const std::vector<tanteil> anteile = anteil_diagramm_->anteile(); !anteile.empty())
        diagramm = [anteile](QPainter& maler, const QRect& flaeche) {
            // Black on white whatever the screen colours are. The font height is 9 points at the
            // print resolution, for example 600 / 72 × 9 = 75 pixels at 600 dpi.
            diagramm_zeichnen(maler, QRectF(flaeche), anteile, Qt::white, Qt::black,
                              druckaufloesung / 72.0 * 9);
        };
    zusammensetzung_drucken(verbindung(), molmasse(), tabellenzeilen(), diagramm);
}

void tzusammensetzung_fenster::bild_kopieren() {
    zwischenablage_bild_setzen(anteil_diagramm_->bild());
}

void tzusammensetzung_fenster::alles_kopieren() {
    // The molar mass goes through kopiertext_wandeln, and each row through kopierzeile, so copied
    // numbers follow the session's copy settings.
    QStringList zeilen{QStringLiteral("Verbindung:\t") + verbindung(),
                       QStringLiteral("Molmasse:\t") + sitzung_.kopiertext_wandeln(molmasse()), QString(),
                       QStringLiteral("Zusammensetzung und Faktoren"), QString()};
    for (const QStringList& zeile : tabellenzeilen())
        zeilen << kopierzeile(sitzung_, zeile);
    zeilen_kopieren(zeilen);
}

// Read from the panels, so copy and print show exactly what is displayed.
QString tzusammensetzung_fenster::verbindung() const {
    return verbindung_anzeige_->text();
}

QString tzusammensetzung_fenster::molmasse() const {
    return molmasse_anzeige_->text();
}

QList<QStringList> tzusammensetzung_fenster::tabellenzeilen() const {
    QList<QStringList> zeilen;
    // Starts at row 0, so the header captions come first.
    for (int r = 0; r < zusammensetzung_tabelle_->zeilen(); ++r) {
        QStringList zeile;
        for (int c : textspalten)
            zeile << zusammensetzung_tabelle_->zelltext(r, c);
        zeilen << zeile;
    }
    return zeilen;
}

void tzusammensetzung_fenster::farben_anwenden(tfarbanlass anlass, const QColor& hintergrund,
                                               const QColor& text) {
    const bool start = anlass == tfarbanlass::start;
    const QPalette standard = QApplication::palette();
    // Invalid colours fall back to the application palette's window and text colours.
    const QColor b = hintergrund.isValid() ? hintergrund : standard.color(QPalette::Window);
    const QColor t = text.isValid() ? text : standard.color(QPalette::WindowText);
    // Changes one role and keeps the widget's other palette entries.
    const auto setzen = [](QWidget* w, QPalette::ColorRole rolle, const QColor& farbe) {
        QPalette p = w->palette();
        p.setColor(rolle, farbe);
        w->setPalette(p);
    };
    // The window itself only at start; its panels and the labels of the picked factor always.
    if (start) {
        setzen(this, QPalette::Window, b);
        setzen(this, QPalette::WindowText, t);
    }
    for (tpanel* p : {verbindung_anzeige_, molmasse_anzeige_, faktor_von_anzeige_, faktor_nach_anzeige_,
                      faktor_anzeige_}) {
        if (start || anlass == tfarbanlass::hintergrundfarbe) setzen(p, QPalette::Window, b);
        if (start || anlass == tfarbanlass::textfarbe) setzen(p, QPalette::WindowText, t);
    }
    // These labels take only the text colour. Their ground is the window's.
    if (start || anlass == tfarbanlass::textfarbe)
        for (QLabel* l : {auswahl_beschriftung_, pfeil_beschriftung_, wert_beschriftung_})
            setzen(l, QPalette::WindowText, t);
    // The chart's ground and labels as the panels.
    if (start || anlass == tfarbanlass::hintergrundfarbe) setzen(anteil_diagramm_, QPalette::Window, b);
    // The chart reads Window and WindowText for its ground and labels, so it follows the same
    // causes as the panels.
    if (start || anlass == tfarbanlass::textfarbe) setzen(anteil_diagramm_, QPalette::WindowText, t);
}

} // namespace molvena
