/*
 * Builds a modal dialog with a fixed layout inside a scroll area and fills its grids and memos
 * from a tgleichungsauswertung. It shows compound names, element symbols with row sums, three
 * matrices, entered and computed coefficients, the original and corrected equation, and an error
 * code with a legend. auswertung_anzeigen clears everything through zuruecksetzen, fills it in,
 * and calls spalten_einpassen, which aligns the widths of stacked grids and the scroll bars of
 * each element grid with its matrix. The constructor installs an error handler that sets code 200,
 * and the destructor removes it. berechnete_koeffizienten reads back the hidden ListBox1.
 */
#include "oberflaeche/uebersicht.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "oberflaeche/gemeinsam.h"
#include "oberflaeche/symbole.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// Shared by F1 help and the help button.
const QString hilfe_stichwort = QStringLiteral("chemische Gleichung");

// A push button whose picture stands above its caption.
class tbildknopf : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The style first draws only the button face, with text and icon removed. The picture and
    // caption are then painted into an inner rectangle. For the 104×102 close button the inner
    // area runs from y 6 to y 95; with a text height of 18, the caption fills y 77–95 and the
    // picture is centred in the 68 pixels above it.
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        p.drawControl(QStyle::CE_PushButton, option);
        const QRect innen = rect().adjusted(4, 6, -4, -6);
        const int text_hoehe = fontMetrics().height();
        const QRect bild_ort(innen.left(), innen.top(), innen.width(), innen.height() - text_hoehe - 4);
        // The disabled icon mode greys the picture along with the caption.
        icon().paint(&p, bild_ort, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        const QRect text_ort(innen.left(), innen.bottom() - text_hoehe, innen.width(), text_hoehe);
        // TextShowMnemonic underlines the letter after "&" instead of showing the ampersand.
        style()->drawItemText(&p, text_ort, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                              text(), QPalette::ButtonText);
    }
};

// A read-only grid without header rows or columns, in the button-face colour.
QTableWidget* gitter(QWidget* eltern, const char* name, QRect ort, int spaltenbreite, bool linien) {
    // Every grid starts with one row and one column; the fill functions grow it as needed. Fixed
    // section sizes keep the user from resizing rows or columns.
    auto* g = new QTableWidget(1, 1, eltern);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(ort);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->horizontalHeader()->setMinimumSectionSize(10);
    g->verticalHeader()->setMinimumSectionSize(10);
    g->horizontalHeader()->setDefaultSectionSize(spaltenbreite);
    g->verticalHeader()->setDefaultSectionSize(TUebersicht::zeilenhoehe);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->setShowGrid(linien);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    // With per-item scrolling, a scroll bar value counts rows. This lets an element grid and its
    // matrix pass values to each other and land on the same row.
    g->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    g->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    g->setWordWrap(false);
    QPalette pal = g->palette();
    // Setting the cell background to the button colour makes the grid blend into the window face.
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    g->setPalette(pal);
    return g;
}

QPlainTextEdit* memo(QWidget* eltern, const char* name, QRect ort) {
    auto* m = new QPlainTextEdit(eltern);
    m->setObjectName(QString::fromLatin1(name));
    m->setGeometry(ort);
    // Lines never wrap: long equations scroll sideways on the horizontal bar, which is always
    // shown.
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = m->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    m->setPalette(pal);
    return m;
}

void leeren(QTableWidget* g, int zeilen, int spalten) {
    // clearContents deletes the items but keeps the size, so the row and column counts are set
    // afterwards. For example, leeren(g, 1, 2) leaves one empty row with two columns.
    g->clearContents();
    g->setRowCount(zeilen);
    g->setColumnCount(spalten);
}

void zelle(QTableWidget* g, int zeile, int spalte, const std::string& text,
           Qt::Alignment ausrichtung = Qt::AlignRight | Qt::AlignVCenter) {
    // The grid grows to fit the cell, so rows of different lengths widen it to the longest row.
    // setItem hands the new item to the grid in place of any old one.
    if (zeile >= g->rowCount()) g->setRowCount(zeile + 1);
    if (spalte >= g->columnCount()) g->setColumnCount(spalte + 1);
    auto* eintrag = new QTableWidgetItem(qtext(text));
    eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    eintrag->setTextAlignment(ausrichtung);
    g->setItem(zeile, spalte, eintrag);
}

// One row of texts, one per column.
void zeile_fuellen(QTableWidget* g, int zeile, const std::vector<std::string>& texte,
                   Qt::Alignment ausrichtung = Qt::AlignRight | Qt::AlignVCenter) {
    for (std::size_t i = 0; i < texte.size(); ++i)
        zelle(g, zeile, static_cast<int>(i), texte[i], ausrichtung);
}

void matrix_fuellen(QTableWidget* g, const std::vector<std::vector<std::string>>& matrix) {
    // An empty matrix leaves the grid as zuruecksetzen left it.
    for (std::size_t r = 0; r < matrix.size(); ++r)
        zeile_fuellen(g, static_cast<int>(r), matrix[r]);
}

// The element symbols in column 0 and a sum per row in column 1.
void elementgitter_fuellen(QTableWidget* g, const std::vector<std::string>& elemente,
                           const std::vector<std::string>& summen) {
    // Symbols and sums are filled separately. If there are fewer sums than symbols, the remaining
    // sum cells stay empty; if there are more, rows are added without a symbol.
    for (std::size_t r = 0; r < elemente.size(); ++r)
        zelle(g, static_cast<int>(r), 0, elemente[r], Qt::AlignLeft | Qt::AlignVCenter);
    for (std::size_t r = 0; r < summen.size(); ++r)
        zelle(g, static_cast<int>(r), 1, summen[r]);
}

// A label right of another on the same line starts a gap after the other's text.
void abstand_halten(const QLabel* links, QLabel* rechts, int abstand = 6) {
    // For example, if Label3's geometry ends at x 60, frei is 60 + 1 + 6 = 67 and Label4 moves
    // from 62 to 67. A label already further right does not move.
    const int frei = links->geometry().right() + 1 + abstand;
    if (rechts->x() < frei) rechts->move(frei, rechts->y());
}

// Every column of the grids as wide as its widest cell in any of them needs, at least `breite`.
void spalten_angleichen(std::initializer_list<QTableWidget*> gitter, int breite) {
    // The number of columns to align is the largest column count among the grids. A grid with
    // fewer columns is skipped for the extra ones.
    int spalten = 0;
    for (const QTableWidget* g : gitter)
        spalten = std::max(spalten, g->columnCount());
    for (int c = 0; c < spalten; ++c) {
        int noetig = breite;
        for (const QTableWidget* g : gitter)
            if (c < g->columnCount())
                noetig = std::max(noetig, static_cast<const QAbstractItemView*>(g)->sizeHintForColumn(c));
        for (QTableWidget* g : gitter)
            if (c < g->columnCount()) g->setColumnWidth(c, noetig);
    }
}

// Whether a grid's columns need a horizontal scroll bar in its fixed size (with a vertical one
// when its rows need that).
bool braucht_waagrechte_leiste(const QTableWidget* g) {
    // A vertical bar takes width and a horizontal bar takes height, so each can make the other
    // necessary. Example: a 499×216 grid with a 2-pixel frame has 495×212 inside. Columns of 480
    // fit, but rows of 230 exceed 212, so a vertical bar is needed. That leaves 495 − 16 = 479 for
    // 480 pixels of columns, so the horizontal bar is needed too.
    const int leiste = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    const int breite = g->width() - 2 * g->frameWidth();
    const int hoehe = g->height() - 2 * g->frameWidth();
    const int spalten = g->horizontalHeader()->length();
    const int zeilen = g->verticalHeader()->length();
    bool waagrecht = spalten > breite;
    const bool senkrecht = zeilen > hoehe - (waagrecht ? leiste : 0);
    if (senkrecht && !waagrecht) waagrecht = spalten > breite - leiste;
    return waagrecht;
}

} // namespace

// fehlercode is set after building, before the handler can run.
TUebersicht::TUebersicht(QWidget* eltern) : QDialog(eltern) {
    aufbauen();
    fehlercode = 0;
    fehlerbehandlung_installieren([this](const programmfehler& f) { fehler_abfangen(f); });
}

TUebersicht::~TUebersicht() {
    // The handler refers to this window.
    fehlerbehandlung_installieren({});
}

void TUebersicht::aufbauen() {
    setObjectName(QStringLiteral("Uebersicht"));
    setWindowTitle(QStringLiteral("Molvena - Uebersicht der Koeffizientenberechnung und - Überprüfung"));
    setWindowIcon(programmsymbol());
    setModal(true);
    setFont(fensterschrift(12));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(214, 214, 214));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    // The window and the content have their own sizes. Because the scroll area does not resize its
    // widget, a window smaller than the content scrolls.
    resize(fensterbreite, fensterhoehe);

    rollbereich = new QScrollArea(this);
    rollbereich->setObjectName(QStringLiteral("rollbereich"));
    rollbereich->setFrameShape(QFrame::NoFrame);
    rollbereich->setWidgetResizable(false);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(rollbereich);
    inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("inhalt"));
    inhalt->resize(inhaltbreite, inhalthoehe);
    inhalt->setAutoFillBackground(true);
    inhalt->setPalette(pal);
    rollbereich->setWidget(inhalt);
    // The viewport gets the same grey, so the area beside or below the content matches it.
    rollbereich->viewport()->setAutoFillBackground(true);
    rollbereich->viewport()->setPalette(pal);
    QWidget* e = inhalt;

    Label1 = beschriftung_bei(e, "Label1", QStringLiteral("Verbindungen"), {34, 39});
    StringGrid6 = gitter(e, "StringGrid6", QRect(137, 34, 499, 60), spaltenbreite, true);
    Label3 = beschriftung_bei(e, "Label3", QStringLiteral("Elemente"), {9, 100});
    Label4 = beschriftung_bei(e, "Label4", QStringLiteral("Summen"), {62, 100});
    // Label4 moves right only if Label3's text runs into it.
    abstand_halten(Label3, Label4);
    StringGrid3 = gitter(e, "StringGrid3", QRect(9, 121, 121, 216), elementspaltenbreite, false);
    Label5 = beschriftung_bei(
        e, "Label5", QStringLiteral("Matrix 1 - vor der Berechnung (ohne Koeffizienten)"), {253, 100});
    StringGrid1 = gitter(e, "StringGrid1", QRect(137, 121, 499, 216), spaltenbreite, false);
    Label8 =
        beschriftung_bei(e, "Label8", QStringLiteral("Matrix 2 - für Gauß-Jordan-Algorithmus"), {701, 98});
    StringGrid5 = gitter(e, "StringGrid5", QRect(643, 118, 319, 220), matrix2_spaltenbreite, false);
    Label9 = beschriftung_bei(e, "Label9",
                              QStringLiteral("Matrix 3 zur Überprüfung der Berechnung (mit Koeffizienten)"),
                              {237, 344});
    StringGrid7 = gitter(e, "StringGrid7", QRect(9, 364, 121, 216), elementspaltenbreite, false);
    StringGrid8 = gitter(e, "StringGrid8", QRect(137, 364, 499, 216), spaltenbreite, false);
    Label2 = beschriftung_bei(
        e, "Label2", QStringLiteral("(negitive Werte: Verbindungen auf der rechten Seite  der Gleichung)"),
        {212, 587});
    Label7 = beschriftung_bei(e, "Label7", QStringLiteral(" Koeffizienten in der Ausgangangsgleichung"),
                              {306, 620});
    StringGrid9 = gitter(e, "StringGrid9", QRect(137, 641, 499, 46), spaltenbreite, false);
    Label6 = beschriftung_bei(e, "Label6", QStringLiteral("berechnete Koeffizienten"), {342, 694});
    StringGrid4 = gitter(e, "StringGrid4", QRect(137, 714, 499, 46), spaltenbreite, false);

    // The memos end with the legend below them, inside the window's width.
    Label10 = beschriftung_bei(e, "Label10", QStringLiteral("Ausgangsgleichung"), {797, 384});
    Memo1 = memo(e, "Memo1", QRect(655, 405, 400, 53));
    Label11 = beschriftung_bei(e, "Label11", QStringLiteral("korrigierte Gleichung"), {797, 488});
    Memo2 = memo(e, "Memo2", QRect(655, 508, 400, 53));
    Memo2->setReadOnly(true);
    QFont fett = Memo2->font();
    fett.setBold(true);
    Memo2->setFont(fett);
    // With a maximum of one block, the memo keeps a single paragraph; extra lines push out the
    // earliest ones.
    Memo2->setMaximumBlockCount(1);

    Label12 = beschriftung_bei(e, "Label12", QStringLiteral("Fehlercode"), {856, 603});
    Panel1 = new tpanel(e, tpanel::trand::vertieft);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(844, 624, 78, 32);
    Panel1->setLineWidth(2);
    // The panel starts at "0", which matches fehlercode's reset value.
    Panel1->setText(QStringLiteral("0"));

    Memo3 = new QPlainTextEdit(e);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setGeometry(689, 672, 366, 109);
    Memo3->setFrameShape(QFrame::NoFrame);
    Memo3->setReadOnly(true);
    Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // legende_einpassen counts this document margin twice in the height it needs.
    Memo3->document()->setDocumentMargin(1);
    {
        QPalette p = Memo3->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        Memo3->setPalette(p);
        QStringList zeilen;
        for (std::string_view z : fehlercode_legende)
            zeilen << QString::fromUtf8(z.data(), static_cast<qsizetype>(z.size()));
        Memo3->setPlainText(zeilen.join(QLatin1Char('\n')));
        // This call needs StringGrid4's geometry, and that grid is already placed above.
        legende_einpassen();
    }

    BitBtn1 = new tbildknopf(QStringLiteral("&Schließen"), e);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(9, 620, 104, 102);
    BitBtn1->setIcon(symbol_ende());
    BitBtn1->setIconSize(QSize(48, 48));
    BitBtn1->setCursor(Qt::PointingHandCursor);
    // Return on the focused button closes the window.
    BitBtn1->setAutoDefault(true);
    {
        QFont f = BitBtn1->font();
        f.setPixelSize(15);
        f.setBold(true);
        BitBtn1->setFont(f);
    }
    BitBtn2 = new QPushButton(symbol_hilfe(), QStringLiteral("&Hilfe"), e);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(9, 728, 104, 27);
    // Without auto-default, Return on the help button does not trigger it in place of the close
    // button.
    BitBtn2->setAutoDefault(false);

    // This hidden grid holds the compound names in row 0 and their sides in row 1.
    StringGrid2 = gitter(e, "StringGrid2", QRect(922, 11, 104, 44), spaltenbreite, false);
    StringGrid2->setRowCount(2);
    StringGrid2->hide();
    ListBox1 = new QListWidget(e);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(667, 11, 213, 73);
    ListBox1->hide();

    // The element grids keep two columns, one for the symbol and one for the sum.
    leeren(StringGrid3, 1, 2);
    leeren(StringGrid7, 1, 2);

    verbinden(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    verbinden(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // The filter only sees key presses in StringGrid3; see eventFilter.
    StringGrid3->installEventFilter(this);
    // Each element grid keeps the top row of its matrix, whichever of the two is scrolled.
    for (const auto& [elemente, matrix] :
         {std::pair{StringGrid3, StringGrid1}, std::pair{StringGrid7, StringGrid8}}) {
        QScrollBar* a = elemente->verticalScrollBar();
        QScrollBar* b = matrix->verticalScrollBar();
        // The connection in both directions does not loop: setValue with the value a bar already
        // has emits no valueChanged.
        connect(a, &QScrollBar::valueChanged, b, &QScrollBar::setValue);
        connect(b, &QScrollBar::valueChanged, a, &QScrollBar::setValue);
    }

    spalten_einpassen();
    hilfestichwort_setzen(this, hilfe_stichwort);
    f1_hilfe_einrichten(this);
}

void TUebersicht::fehler_abfangen(const programmfehler&) {
    // The code also goes to the main window's code when hauptfehlercode_ is set.
    // fehlercode_anzeigen then keeps showing 200 from there.
    fehlercode = 200;
    if (hauptfehlercode_) *hauptfehlercode_ = 200;
    Panel1->setText(QStringLiteral("200"));
}

void TUebersicht::zuruecksetzen() {
    fehlercode = 0;
    for (QTableWidget* g : {StringGrid6, StringGrid1, StringGrid5, StringGrid8, StringGrid9, StringGrid4})
        leeren(g, 1, 1);
    // StringGrid2 keeps its two rows for names and sides.
    leeren(StringGrid2, 2, 1);
    leeren(StringGrid3, 1, 2);
    leeren(StringGrid7, 1, 2);
    Memo1->clear();
    spalten_einpassen();
}

void TUebersicht::auswertung_anzeigen(const tgleichungsauswertung& a) {
    // Everything is cleared first, so a shorter evaluation leaves no cells from the previous one.
    zuruecksetzen();
    Memo1->setPlainText(qtext(a.ausgangsgleichung));

    std::vector<std::string> namen, seiten;
    for (const tverbindung& v : a.verbindungen) {
        namen.push_back(v.formel);
        seiten.push_back(v.seite);
    }
    zeile_fuellen(StringGrid2, 0, namen, Qt::AlignLeft | Qt::AlignVCenter);
    zeile_fuellen(StringGrid2, 1, seiten, Qt::AlignLeft | Qt::AlignVCenter);
    zeile_fuellen(StringGrid6, 0, namen);
    elementgitter_fuellen(StringGrid3, a.gleichungselemente, a.summen1);
    matrix_fuellen(StringGrid1, a.matrix1);
    matrix_fuellen(StringGrid5, a.matrix2);
    zeile_fuellen(StringGrid9, 0, a.eingabe_koeffizienten);

    if (!a.berechnete_koeffizienten.empty()) {
        // StringGrid4 and ListBox1 receive the same list, so berechnete_koeffizienten returns what
        // the grid shows.
        zeile_fuellen(StringGrid4, 0, a.berechnete_koeffizienten);
        ListBox1->clear();
        for (const std::string& k : a.berechnete_koeffizienten)
            ListBox1->addItem(qtext(k));
    }
    matrix_fuellen(StringGrid8, a.matrix3);
    // The second element grid is filled only when the checking matrix or its sums exist; otherwise
    // it stays as one empty row.
    if (!a.matrix3.empty() || !a.summen3.empty())
        elementgitter_fuellen(StringGrid7, a.gleichungselemente, a.summen3);
    if (a.korrigierte_gleichung) Memo2->setPlainText(qtext(*a.korrigierte_gleichung));

    fehlercode = a.fehlercode;
    // The panel shows the evaluation's own code here. The main window's 200 takes priority only in
    // fehlercode_anzeigen.
    Panel1->setText(QString::number(fehlercode));
    spalten_einpassen();
}

void TUebersicht::spalten_einpassen() {
    // The compound grids share their columns, so that names, matrices and coefficients stay
    // one above the other; the two element grids share theirs.
    spalten_angleichen({StringGrid6, StringGrid1, StringGrid8, StringGrid9, StringGrid4}, spaltenbreite);
    spalten_angleichen({StringGrid3, StringGrid7}, elementspaltenbreite);
    spalten_angleichen({StringGrid5}, matrix2_spaltenbreite);
    // An element grid with the same scroll bars as its matrix shows as many rows, so the two
    // stay aligned down to the last row.
    for (const auto& [elemente, matrix] :
         {std::pair{StringGrid3, StringGrid1}, std::pair{StringGrid7, StringGrid8}}) {
        // Both grids of a pair get the same horizontal bar policy, so their visible areas have the
        // same height and show the same number of rows.
        const Qt::ScrollBarPolicy leiste =
            braucht_waagrechte_leiste(elemente) || braucht_waagrechte_leiste(matrix) ? Qt::ScrollBarAlwaysOn
                                                                                     : Qt::ScrollBarAlwaysOff;
        elemente->setHorizontalScrollBarPolicy(leiste);
        matrix->setHorizontalScrollBarPolicy(leiste);
    }
}

void TUebersicht::legende_einpassen() {
    // Example: a document 330.2 wide gives 331, plus rand 1 (no frame) and vorlauf 8 while hidden,
    // so 340, which fits the 366-pixel memo. For 400, the left edge moves to 1055 − 400 = 655,
    // which is right of StringGrid4's limit of 635 + 9 = 644. For 450, 605 would pass that limit,
    // so the left edge stops at 644, the width becomes 411, and the lines wrap.
    const QStringList zeilen = Memo3->toPlainText().split(QLatin1Char('\n'));
    // The widest line as the memo lays it out, its document margins included. Before the
    // first showing the lines come out a few pixels narrower than on screen: room for that.
    QTextDocument* dokument = Memo3->document();
    for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next())
        dokument->documentLayout()->blockBoundingRect(b);
    const int rand = 2 * Memo3->frameWidth() + 1;
    const int vorlauf = Memo3->isVisible() ? 0 : 8;
    const int breite =
        static_cast<int>(std::ceil(dokument->documentLayout()->documentSize().width())) + rand + vorlauf;
    QRect ort = Memo3->geometry();
    if (breite > ort.width()) {
        // Wider to the left, as far as the coefficient grids allow; beyond that the lines wrap.
        const int links_frei = StringGrid4->geometry().right() + 9;
        ort.setLeft(std::max(links_frei, ort.right() + 1 - breite));
    }
    const QFontMetrics masse(Memo3->font());
    // For example, with a document margin of 1 and rand 1, innen is 2 + 1 = 3.
    const int innen = 2 * static_cast<int>(std::ceil(dokument->documentMargin())) + rand;
    // Without wrapping, the height is one line spacing per legend line.
    int hoehe = masse.lineSpacing() * static_cast<int>(zeilen.size());
    if (breite > ort.width()) {
        Memo3->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        hoehe = masse.lineSpacing(); // room for a line broken otherwise than measured here
        for (const QString& z : zeilen)
            hoehe += z.isEmpty()
                         ? masse.lineSpacing()
                         : masse.boundingRect(QRect(0, 0, ort.width() - innen, 10000), Qt::TextWordWrap, z)
                               .height();
    }
    // All lines stay visible whatever the face's line spacing.
    ort.setHeight(std::max(ort.height(), hoehe + innen + 1));
    // It runs on every show, so an unchanged result leaves the geometry and the content size
    // alone.
    if (ort == Memo3->geometry()) return;
    Memo3->setGeometry(ort);
    // The content grows to keep 10 pixels below the legend and never shrinks here.
    inhalt->resize(inhaltbreite, std::max(inhalt->height(), ort.bottom() + 10));
}

void TUebersicht::fehlercode_anzeigen() {
    // A 200 from the main window takes priority over this window's own code.
    const bool haupt_200 = hauptfehlercode_ && *hauptfehlercode_ == 200;
    Panel1->setText(haupt_200 ? QStringLiteral("200") : QString::number(fehlercode));
}

std::vector<std::string> TUebersicht::berechnete_koeffizienten() const {
    std::vector<std::string> k;
    for (int i = 0; i < ListBox1->count(); ++i)
        k.push_back(utf8(ListBox1->item(i)->text()));
    return k;
}

void TUebersicht::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // The window is centred on the available screen area, but its top-left corner is clamped into
    // that area. A window larger than the screen therefore keeps its title bar visible.
    if (const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect frei = bildschirm->availableGeometry();
        QRect ort = frameGeometry();
        ort.moveCenter(frei.center());
        move(std::max(ort.left(), frei.left()), std::max(ort.top(), frei.top()));
    }
    BitBtn1->setFocus();
    fehlercode_anzeigen();
    // Once the window is visible, vorlauf is 0, so the legend is refitted to its real width.
    legende_einpassen();
}

bool TUebersicht::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The filter runs before the grid handles the key, so this copies the scroll position from
    // before the key. The connected scroll bars follow any move the key causes. The base result is
    // returned, so the key still reaches the grid.
    if (objekt == StringGrid3 && ereignis->type() == QEvent::KeyPress) matrix1_angleichen();
    return QDialog::eventFilter(objekt, ereignis);
}

void TUebersicht::matrix1_angleichen() {
    StringGrid1->verticalScrollBar()->setValue(StringGrid3->verticalScrollBar()->value());
}

void TUebersicht::BitBtn1Click() {
    close();
}

void TUebersicht::BitBtn2Click() {
    hilfe_zeigen(hilfe_stichwort);
}

} // namespace molvena
