/*
 * Builds and runs a fixed-size, non-blocking tool window with five display panels, an eight-column
 * table and five buttons. fuellen computes one row per element from the element table and the
 * current element selection, and takes the compound and the molar mass as displayed text from the
 * main window's Edit1 and Panel2. Both showEvent and zeigen call fuellen. A cell click or a
 * keyboard move ends in zelle_angeklickt, which fills Panel3 to Panel5 from the clicked row and
 * hands the value to the main window for copying. Copy and print read only what is displayed,
 * through verbindung, molmasse and tabellenzeilen.
 */
#include "oberflaeche/detailfenster.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>

#include <array>

#include "kern/zusammensetzung.h"
#include "oberflaeche/ausdrucke.h"
#include "oberflaeche/hauptfenster.h"
#include "oberflaeche/symbole.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// Help keyword shared by the Hilfe button, the window's help keyword and F1 help, so all three
// open the same topic.
const QString hilfe_stichwort = QStringLiteral("Detailfenster bei der Berechnung der molaren Masse");

// Pixel widths of the eight columns; they add up to 670, which aufbauen adds to the frame and
// scroll bar to size the table.
constexpr std::array<int, 8> spaltenbreiten = {51, 139, 54, 64, 150, 33, 146, 33};
// Columns 5 and 7 have no header text because their cells carry only the copy picture painted by
// tbilddelegat.
const std::array<QString, 8> kopfzeile = {QStringLiteral("Symbol"),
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
    // Keeps a reference to the label, not its pixmap, so the picture is read from the label at
    // every paint; the label must outlive the delegate.
    tbilddelegat(QObject* eltern, const QLabel& bild) : QStyledItemDelegate(eltern), bild_(bild) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The normal cell drawing comes first, so the picture lies on top of the cell background
        // and selection.
        QStyledItemDelegate::paint(p, option, index);
        // Only the two picture columns get the pixmap, scaled to the full cell rectangle.
        if (index.column() == Tdetailfenster::spalte_bild1 || index.column() == Tdetailfenster::spalte_bild2)
            p->drawPixmap(option.rect, bild_.pixmap());
    }

private:
    const QLabel& bild_;
};

} // namespace

// Created without a parent as a tool window with only a title and a close button; the main window
// is held by reference to read its results and to copy values.
Tdetailfenster::Tdetailfenster(THauptfenster& hauptfenster)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      hauptfenster_(hauptfenster) {
    aufbauen();
    // farben_anwenden decides by the occasion which widgets take the new colours.
    farbziel_anmelden(this, [this](tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
        farben_anwenden(anlass, hintergrund, text);
    });
}

void Tdetailfenster::aufbauen() {
    setObjectName(QStringLiteral("detailfenster"));
    setWindowTitle(QStringLiteral("Detailausgabe"));
    setModal(false);
    setFont(fensterschrift(13));
    setAutoFillBackground(true);
    // The size is fixed, so the hand-placed geometries below never have to follow a resize.
    setFixedSize(fensterbreite, fensterhoehe);

    const auto panelschrift = fensterschrift(15, true);
    Label1 = beschriftung(this, "Label1", QStringLiteral("Verbindung:"), QRect(12, 14, 82, 24));
    Panel1 = panel(this, "Panel1", QRect(96, 10, 340, 32), tpanel::trand::vertieft);
    Label2 = beschriftung(this, "Label2", QStringLiteral("Molmasse:"), QRect(456, 14, 76, 24));
    Panel2 = panel(this, "Panel2", QRect(534, 10, 180, 32), tpanel::trand::vertieft);
    Label3 = beschriftung(this, "Label3", QStringLiteral("Umrechnungsfaktor ausgewählt und kopiert:"),
                          QRect(12, 58, 292, 24));
    Panel3 = panel(this, "Panel3", QRect(306, 54, 130, 32), tpanel::trand::vertieft);
    Label4 = beschriftung(this, "Label4", QStringLiteral("→"), QRect(440, 58, 20, 24));
    Label4->setAlignment(Qt::AlignCenter);
    Panel4 = panel(this, "Panel4", QRect(462, 54, 130, 32), tpanel::trand::vertieft);
    Label5 = beschriftung(this, "Label5", QStringLiteral("Wert:"), QRect(602, 58, 42, 24));
    Panel5 = panel(this, "Panel5", QRect(646, 54, 162, 32), tpanel::trand::vertieft);
    for (tpanel* p : {Panel1, Panel2, Panel3, Panel4, Panel5}) {
        p->setFont(panelschrift);
        p->setAutoFillBackground(true);
    }

    // Image1 is never shown; it only holds the 44 by 44 copy picture that tbilddelegat paints into
    // the picture columns.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 44, 44);
    Image1->setPixmap(symbol_kopieren().pixmap(44, 44));
    Image1->hide();

    StringGrid1 = new tkopfgitter(this, false, zeilenhoehe, 64);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setFont(fensterschrift(12));
    // One row at first: row 0 is the header row, and fuellen adds one row per element below it.
    StringGrid1->groesse_setzen(1, 8);
    // Width chosen so that all columns fit without horizontal scrolling: the 670 of the column sum
    // plus two frame widths plus the always-on vertical scroll bar.
    int breite = 2 * StringGrid1->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < 8; ++c) {
        StringGrid1->zelltext_setzen(0, c, kopfzeile[static_cast<std::size_t>(c)]);
        StringGrid1->spaltenbreite_setzen(c, spaltenbreiten[static_cast<std::size_t>(c)]);
        breite += spaltenbreiten[static_cast<std::size_t>(c)];
    }
    StringGrid1->setGeometry(12, 98, breite, 258);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The table owns the delegate, which reads Image1; this is why Image1 is created before the
    // table.
    StringGrid1->setItemDelegate(new tbilddelegat(StringGrid1, *Image1));
    {
        QPalette pal = StringGrid1->palette();
        pal.setColor(QPalette::Base, tabellenfarbe);
        StringGrid1->setPalette(pal);
        // The header row: bold white text on blue, 2 pixels in from the left.
        StringGrid1->horizontalHeader()->setStyleSheet(
            QStringLiteral("QHeaderView::section { background-color: %1; color: white; font-weight: bold;"
                           " padding-left: 2px; border: 0px; border-right: 1px solid %2; }")
                .arg(kopffarbe.name(), kopffarbe.darker(160).name()));
    }

    BitBtn5 = knopf(this, "BitBtn5", QStringLiteral("&Kopieren"), QRect(12, 366, 150, 32));
    BitBtn5->setIcon(symbol_kopieren());
    BitBtn3 = knopf(this, "BitBtn3", QStringLiteral("&Drucken"), QRect(174, 366, 150, 32));
    BitBtn3->setIcon(symbol_drucken());
    BitBtn4 = knopf(this, "BitBtn4", QStringLiteral("Drucker&einstellung"), QRect(336, 366, 160, 32));
    BitBtn4->setIcon(symbol_druckereinstellung());
    BitBtn2 = knopf(this, "BitBtn2", QStringLiteral("&Hilfe"), QRect(508, 366, 140, 32));
    BitBtn2->setIcon(symbol_hilfe());
    BitBtn1 = knopf(this, "BitBtn1", QStringLiteral("&Schließen"), QRect(660, 366, 148, 32));
    BitBtn1->setIcon(symbol_ende());
    // The picked-factor line stays hidden until a picture cell is clicked.
    auswahl_zeigen(false);

    // Skipping this while a mouse button is down keeps one click from being handled twice, once on
    // press and once on release.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this] {
        // Clicks are handled when the button is released (below); keys select at once.
        if (QApplication::mouseButtons() == Qt::NoButton)
            ereignis(
                [this] { zelle_angeklickt(StringGrid1->aktuelle_zeile(), StringGrid1->aktuelle_spalte()); });
    });
    // The view's row and column are turned into grid coordinates, so zelle_angeklickt gets the
    // same kind of coordinates as on the keyboard path.
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int zeile, int spalte) {
        ereignis([this, zeile, spalte] {
            zelle_angeklickt(StringGrid1->gitterzeile(zeile), StringGrid1->gitterspalte(spalte));
        });
    });
    bei_klick(BitBtn1, [this] { close(); });
    bei_klick(BitBtn5, [this] { BitBtn5Click(); });
    bei_klick(BitBtn3, [this] { BitBtn3Click(); });
    bei_klick(BitBtn4, [] { druckereinstellung(); });
    bei_klick(BitBtn2, [] { hilfe_zeigen(hilfe_stichwort); });
    hilfestichwort_setzen(this, hilfe_stichwort);
    f1_hilfe_einrichten(this);
}

void Tdetailfenster::zeigen() {
    // An open window gets no new show event, so it is refilled here and raised; otherwise show
    // leads to showEvent, which fills it.
    if (isVisible()) {
        fuellen();
        raise();
        activateWindow();
        return;
    }
    show();
}

void Tdetailfenster::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored; only a show by the program refills the table and places the window.
    if (!ereignis->spontaneous()) {
        // Centred on the main window the first time; later where the user left it.
        if (!gezeigt_) zentrieren(this, hauptfenster_.frameGeometry());
        gezeigt_ = true;
        // The qualified name is needed because the parameter ereignis hides the function of the
        // same name.
        molvena::ereignis([this] { fuellen(); });
    }
}

void Tdetailfenster::auswahl_zeigen(bool sichtbar) {
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Panel3, Label4, Panel4, Label5, Panel5})
        w->setVisible(sichtbar);
}

void Tdetailfenster::fuellen() {
    // A refill drops any factor picked before, because the rows it came from may have changed.
    Panel3->clear();
    Panel4->clear();
    Panel5->clear();
    auswahl_zeigen(false);
    const tzusammensetzung z =
        zusammensetzung_berechnen(elementtabelle(), elementauswahl(), einstellungen().trenner_anzeige);
    StringGrid1->clearContents();
    // One header row plus one row per element; for example, three elements give four rows.
    StringGrid1->groesse_setzen(static_cast<int>(z.zeilen.size()) + 1, 8);
    panel_beschriften(Panel1, hauptfenster_.Edit1->text());
    Panel2->setText(hauptfenster_.Panel2->text());
    for (std::size_t i = 0; i < z.zeilen.size(); ++i) {
        const tzusammensetzungszeile& zeile = z.zeilen[i];
        const int r = static_cast<int>(i) + 1;
        // nullptr marks the two picture columns; they get empty text so that only the delegate's
        // picture shows.
        const std::array<const std::string*, 8> zellen = {&zeile.symbol,
                                                          &zeile.elementname,
                                                          &zeile.anzahl,
                                                          &zeile.anteil,
                                                          &zeile.element_zu_verbindung,
                                                          nullptr,
                                                          &zeile.verbindung_zu_element,
                                                          nullptr};
        for (int c = 0; c < 8; ++c) {
            const std::string* text = zellen[static_cast<std::size_t>(c)];
            StringGrid1->zelltext_setzen(r, c, text ? qtext(*text) : QString());
        }
    }
}

void Tdetailfenster::zelle_angeklickt(int zeile, int spalte) {
    // Row 0 is the header row, and rows past the end are ignored, so neither kind picks a factor.
    if (zeile < 1 || zeile >= StringGrid1->zeilen()) return;
    const QString symbol = StringGrid1->zelltext(zeile, 0);
    // Element to compound: for example, a click beside O shows O → the compound, with the value
    // taken from column 4.
    if (spalte == spalte_bild1) {
        panel_beschriften(Panel3, symbol);
        panel_beschriften(Panel4, Panel1->text());
        Panel5->setText(StringGrid1->zelltext(zeile, 4));
    } else if (spalte == spalte_bild2) {
        panel_beschriften(Panel3, Panel1->text());
        panel_beschriften(Panel4, symbol);
        Panel5->setText(StringGrid1->zelltext(zeile, 6));
    } else {
        // Clicks on text columns leave the shown factor and the clipboard unchanged.
        return;
    }
    auswahl_zeigen(true);
    // The value is read back from Panel5 after it is set, so the copied text is exactly the
    // displayed one.
    hauptfenster_.daten_kopieren(Panel5->text());
}

void Tdetailfenster::BitBtn3Click() {
    zusammensetzung_drucken(verbindung(), molmasse(), tabellenzeilen());
}

void Tdetailfenster::BitBtn5Click() {
    // Header block: two label-tab-value lines, a blank line, the title and another blank line,
    // then the table rows.
    QStringList zeilen{QStringLiteral("Verbindung:\t") + verbindung(),
                       QStringLiteral("Molmasse:\t") + kopiertext_wandeln(molmasse()), QString(),
                       QStringLiteral("Zusammensetzung und Faktoren"), QString()};
    // tabellenzeilen starts at row 0, so the column headers are copied as the first table line.
    for (const QStringList& zeile : tabellenzeilen())
        zeilen << kopierzeile(zeile);
    zeilen_kopieren(zeilen);
}

QString Tdetailfenster::verbindung() const {
    return Panel1->text();
}

QString Tdetailfenster::molmasse() const {
    return Panel2->text();
}

QList<QStringList> Tdetailfenster::tabellenzeilen() const {
    QList<QStringList> zeilen;
    // Starting at row 0 includes the header row; each row keeps only the six columns of
    // textspalten.
    for (int r = 0; r < StringGrid1->zeilen(); ++r) {
        QStringList zeile;
        for (int c : textspalten)
            zeile << StringGrid1->zelltext(r, c);
        zeilen << zeile;
    }
    return zeilen;
}

void Tdetailfenster::farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
    const bool start = anlass == tfarbanlass::start;
    const QPalette standard = QApplication::palette();
    // An invalid colour means no setting, so the application palette's window colours are used
    // instead.
    const QColor b = hintergrund.isValid() ? hintergrund : standard.color(QPalette::Window);
    const QColor t = text.isValid() ? text : standard.color(QPalette::WindowText);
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
    for (tpanel* p : {Panel1, Panel2, Panel3, Panel4, Panel5}) {
        // Panels take the background colour on start and on a background change, and the text
        // colour on start and on a text change.
        if (start || anlass == tfarbanlass::hintergrundfarbe) setzen(p, QPalette::Window, b);
        if (start || anlass == tfarbanlass::textfarbe) setzen(p, QPalette::WindowText, t);
    }
    // Label3, Label4 and Label5 are the only labels that get the text colour set directly.
    if (start || anlass == tfarbanlass::textfarbe)
        for (QLabel* l : {Label3, Label4, Label5})
            setzen(l, QPalette::WindowText, t);
}

} // namespace molvena
