// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gleichung/gleichungsuebersicht.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "kern/darstellung.h"
#include "kern/gleichung.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// One keyword serves both the help button and F1 help.
const QString hilfe_stichwort = QStringLiteral("chemische Gleichung");

// A push button whose picture stands above its caption.
class tbildknopf : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The style draws the button face with neither text nor icon; this method then paints both
    // itself, the picture in the upper part and the caption on the bottom line. Example: the 104
    // by 102 close button has an inner area of 96 by 90, and with a text height of 18 the picture
    // gets 90 - 18 - 4 = 68 pixels.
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
        // In the disabled state the picture is greyed together with the caption.
        icon().paint(&p, bild_ort, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        const QRect text_ort(innen.left(), innen.bottom() - text_hoehe, innen.width(), text_hoehe);
        // TextShowMnemonic underlines the letter that follows the ampersand, as in "&Schließen".
        style()->drawItemText(&p, text_ort, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                              text(), QPalette::ButtonText);
    }
};

// A read-only grid without header rows or columns, in the button-face colour.
QTableWidget* gitter(QWidget* eltern, const char* name, QRect ort, int spaltenbreite, bool linien) {
    // Starts with a single cell; leeren and zelle set the real size.
    auto* g = new QTableWidget(1, 1, eltern);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(ort);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    // A minimum of 10 lets sections be made as narrow as 10 pixels.
    g->horizontalHeader()->setMinimumSectionSize(10);
    g->verticalHeader()->setMinimumSectionSize(10);
    g->horizontalHeader()->setDefaultSectionSize(spaltenbreite);
    g->verticalHeader()->setDefaultSectionSize(tgleichungsuebersicht_fenster::zeilenhoehe);
    // Fixed sections stop the user dragging widths or heights, so the widths set by
    // spalten_angleichen keep the grids aligned.
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->setShowGrid(linien);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Scrolling by whole rows and columns makes the scroll bar values count items. Grids with
    // equal column widths therefore show the same column for the same value, which gleichlauf
    // relies on.
    g->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    g->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    g->setWordWrap(false);
    // The cell background takes the button colour.
    QPalette pal = g->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    g->setPalette(pal);
    return g;
}

// A text box that does not wrap, with only a horizontal bar, always shown, to reach the end of
// long equations.
QPlainTextEdit* memo(QWidget* eltern, const char* name, QRect ort) {
    auto* m = new QPlainTextEdit(eltern);
    m->setObjectName(QString::fromLatin1(name));
    m->setGeometry(ort);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = m->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    m->setPalette(pal);
    return m;
}

// clearContents deletes the items but keeps the grid's size; the new counts are set after it.
void leeren(QTableWidget* g, int zeilen, int spalten) {
    g->clearContents();
    g->setRowCount(zeilen);
    g->setColumnCount(spalten);
}

void zelle(QTableWidget* g, int zeile, int spalte, const std::string& text,
           Qt::Alignment ausrichtung = Qt::AlignRight | Qt::AlignVCenter) {
    // Grows the grid when the cell lies outside it, so callers need not size a grid first.
    if (zeile >= g->rowCount()) g->setRowCount(zeile + 1);
    if (spalte >= g->columnCount()) g->setColumnCount(spalte + 1);
    // setItem takes ownership of the new item and deletes any item already in that cell.
    auto* eintrag = new QTableWidgetItem(qtext(text));
    // The cell can be selected but never edited.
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

// A matrix's whole numbers; the last column right-aligned in `letzte_breite` characters.
void matrix_fuellen(QTableWidget* g, const tganzzahlmatrix& matrix, int letzte_breite = 0) {
    // Only the last column of each row gets letzte_breite. Example: with letzte_breite 5, a row of
    // three numbers passes widths 0, 0 and 5.
    for (std::size_t r = 0; r < matrix.size(); ++r)
        for (std::size_t c = 0; c < matrix[r].size(); ++c)
            zelle(g, static_cast<int>(r), static_cast<int>(c),
                  ganzzahl_anzeigen(matrix[r][c], c + 1 == matrix[r].size() ? letzte_breite : 0));
}

// The element symbols in column 0 and a sum per row in column 1 (5 characters).
void elementgitter_fuellen(QTableWidget* g, const std::vector<std::string>& elemente,
                           const std::vector<std::int32_t>& summen) {
    // Symbols and sums are written in separate loops, so either list may be the shorter; missing
    // sums leave column 1 empty.
    for (std::size_t r = 0; r < elemente.size(); ++r)
        zelle(g, static_cast<int>(r), 0, elemente[r], Qt::AlignLeft | Qt::AlignVCenter);
    for (std::size_t r = 0; r < summen.size(); ++r)
        zelle(g, static_cast<int>(r), 1, ganzzahl_anzeigen(summen[r], 5));
}

// A label right of another on the same line starts a gap after the other's text.
void abstand_halten(const QLabel* links, QLabel* rechts, int abstand = 6) {
    // Example: a left label at x 9 that is 50 wide ends at x 58, so frei is 65; a right label at x
    // 62 moves to 65, and one already further right stays where it is.
    const int frei = links->geometry().right() + 1 + abstand;
    if (rechts->x() < frei) rechts->move(frei, rechts->y());
}

// Every column of the grids as wide as its widest cell in any of them needs, at least `breite`.
void spalten_angleichen(const std::vector<QTableWidget*>& gitter, int breite) {
    // First finds the largest column count of all grids, so a column present in only some grids
    // still gets sized.
    int spalten = 0;
    for (const QTableWidget* g : gitter)
        spalten = std::max(spalten, g->columnCount());
    for (int c = 0; c < spalten; ++c) {
        int noetig = breite;
        // Only grids that have this column take part. The cast reaches QAbstractItemView's public
        // sizeHintForColumn, which QTableView overrides as protected; the call still goes to the
        // table's version.
        for (const QTableWidget* g : gitter)
            if (c < g->columnCount())
                noetig = std::max(noetig, static_cast<const QAbstractItemView*>(g)->sizeHintForColumn(c));
        for (QTableWidget* g : gitter)
            if (c < g->columnCount()) g->setColumnWidth(c, noetig);
    }
}

// Which scroll bars a grid's rows and columns need in its fixed size: horizontal, vertical.
std::pair<bool, bool> noetige_leisten(const QTableWidget* g) {
    // Width of a scroll bar in the grid's style; each bar takes that much room from the other
    // direction.
    const int leiste = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    const int breite = g->width() - 2 * g->frameWidth();
    const int hoehe = g->height() - 2 * g->frameWidth();
    const int spalten = g->horizontalHeader()->length();
    const int zeilen = g->verticalHeader()->length();
    // The first check assumes no bars. A vertical bar narrows the room and may then make a
    // horizontal bar needed too. Example: inner size 497 by 214, bar 16, columns 490 and rows 240
    // long: at first no horizontal bar, then 240 > 214 needs a vertical bar, and 490 > 481 then
    // needs a horizontal bar as well.
    bool waagrecht = spalten > breite;
    const bool senkrecht = zeilen > hoehe - (waagrecht ? leiste : 0);
    if (senkrecht && !waagrecht) waagrecht = spalten > breite - leiste;
    return {waagrecht, senkrecht};
}

// Scroll bars that move together: moving one moves the others to its value. A grid lays out its
// columns only when events are next processed, so a bar may still lack the range for the value
// when the others move; it takes the shared value as soon as its range grows.
void gleichlauf(const std::vector<QScrollBar*>& leisten, QObject* kontext) {
    // One state per group of bars, shared through the pointer that every connection of the group
    // holds.
    struct tgleichlauf {
        bool laeuft = false;
        int wert = 0;
    };
    auto zustand = std::make_shared<tgleichlauf>();
    for (QScrollBar* leiste : leisten) {
        QObject::connect(leiste, &QScrollBar::valueChanged, kontext, [leisten, zustand](int wert) {
            // Each setValue below emits valueChanged again; the flag stops that recursion after
            // the first bar.
            if (zustand->laeuft) return;
            zustand->laeuft = true;
            // The value is remembered for bars whose range is still too short to take it.
            zustand->wert = wert;
            for (QScrollBar* andere : leisten)
                andere->setValue(wert);
            zustand->laeuft = false;
        });
        // Applies the remembered value again whenever a bar's range changes. setValue clamps to
        // the range, so a bar whose range is still too small sits at its maximum until a later
        // change.
        QObject::connect(leiste, &QScrollBar::rangeChanged, kontext, [leiste, zustand](int, int) {
            if (!zustand->laeuft && leiste->value() != zustand->wert) leiste->setValue(zustand->wert);
        });
    }
}

} // namespace

// Both signals use this window as context, so the connections end with it; auswertung_anzeigen
// then shows the current state.
tgleichungsuebersicht_fenster::tgleichungsuebersicht_fenster(tsitzung& sitzung, QWidget* eltern)
    : QDialog(eltern), sitzung_(sitzung) {
    aufbauen();
    connect(&sitzung_, &tsitzung::auswertung_geaendert, this, [this] { auswertung_anzeigen(); });
    // A change of the error code alone updates only the panel, not the grids.
    connect(&sitzung_, &tsitzung::fehlercode_geaendert, this, [this] { fehlercode_anzeigen(); });
    auswertung_anzeigen();
}

void tgleichungsuebersicht_fenster::aufbauen() {
    fenster_einrichten(*this, QStringLiteral("Uebersicht"),
                       QStringLiteral("Molvena - Uebersicht der Koeffizientenberechnung und - Überprüfung"),
                       12);
    setModal(true);
    QPalette pal = palette();
    // Sets the window and text colours explicitly; the same palette goes to the content and to the
    // viewport, so the whole scroll area has that background.
    pal.setColor(QPalette::Window, QColor(214, 214, 214));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    resize(fensterbreite, fensterhoehe);

    auto* rollbereich = new QScrollArea(this);
    rollbereich->setObjectName(QStringLiteral("rollbereich"));
    rollbereich->setFrameShape(QFrame::NoFrame);
    // The content keeps its size of inhaltbreite by inhalthoehe instead of fitting the viewport; a
    // smaller window scrolls over it.
    rollbereich->setWidgetResizable(false);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(rollbereich);
    inhalt_ = new QWidget;
    inhalt_->setObjectName(QStringLiteral("inhalt"));
    inhalt_->resize(inhaltbreite, inhalthoehe);
    inhalt_->setAutoFillBackground(true);
    inhalt_->setPalette(pal);
    rollbereich->setWidget(inhalt_);
    rollbereich->viewport()->setAutoFillBackground(true);
    rollbereich->viewport()->setPalette(pal);
    // Every child below is placed by absolute geometry inside the content widget.
    QWidget* e = inhalt_;

    beschriftung_bei(e, "Label1", QStringLiteral("Verbindungen"), {34, 39});
    verbindungen_tabelle_ = gitter(e, "StringGrid6", QRect(137, 34, 499, 60), spaltenbreite, true);
    QLabel* elemente_beschriftung = beschriftung_bei(e, "Label3", QStringLiteral("Elemente"), {9, 100});
    QLabel* summen_beschriftung = beschriftung_bei(e, "Label4", QStringLiteral("Summen"), {62, 100});
    // Moves the sums label to the right if the elements label's text would reach it.
    abstand_halten(elemente_beschriftung, summen_beschriftung);
    summen1_tabelle_ = gitter(e, "StringGrid3", QRect(9, 121, 121, 216), elementspaltenbreite, false);
    beschriftung_bei(e, "Label5", QStringLiteral("Matrix 1 - vor der Berechnung (ohne Koeffizienten)"),
                     {253, 100});
    matrix1_tabelle_ = gitter(e, "StringGrid1", QRect(137, 121, 499, 216), spaltenbreite, false);
    beschriftung_bei(e, "Label8", QStringLiteral("Matrix 2 - für Gauß-Jordan-Algorithmus"), {701, 98});
    // Matrix 2 has its own column width and is not aligned with the compound grids.
    matrix2_tabelle_ = gitter(e, "StringGrid5", QRect(643, 118, 319, 220), matrix2_spaltenbreite, false);
    beschriftung_bei(e, "Label9",
                     QStringLiteral("Matrix 3 zur Überprüfung der Berechnung (mit Koeffizienten)"),
                     {237, 344});
    summen3_tabelle_ = gitter(e, "StringGrid7", QRect(9, 364, 121, 216), elementspaltenbreite, false);
    matrix3_tabelle_ = gitter(e, "StringGrid8", QRect(137, 364, 499, 216), spaltenbreite, false);
    // "negitive", "Ausgangangsgleichung": the program's own texts, kept as they are.
    beschriftung_bei(e, "Label2",
                     QStringLiteral("(negitive Werte: Verbindungen auf der rechten Seite  der Gleichung)"),
                     {212, 587});
    beschriftung_bei(e, "Label7", QStringLiteral(" Koeffizienten in der Ausgangangsgleichung"), {306, 620});
    eingabe_koeffizienten_tabelle_ = gitter(e, "StringGrid9", QRect(137, 641, 499, 46), spaltenbreite, false);
    beschriftung_bei(e, "Label6", QStringLiteral("berechnete Koeffizienten"), {342, 694});
    berechnete_koeffizienten_tabelle_ =
        gitter(e, "StringGrid4", QRect(137, 714, 499, 46), spaltenbreite, false);

    // The memos end with the legend below them, inside the window's width.
    beschriftung_bei(e, "Label10", QStringLiteral("Ausgangsgleichung"), {797, 384});
    ausgangsgleichung_text_ = memo(e, "Memo1", QRect(655, 405, 400, 53));
    beschriftung_bei(e, "Label11", QStringLiteral("korrigierte Gleichung"), {797, 488});
    korrigierte_gleichung_text_ = memo(e, "Memo2", QRect(655, 508, 400, 53));
    // Read only, with one paragraph at most: setMaximumBlockCount(1) drops the earlier blocks when
    // a text with line breaks is set.
    korrigierte_gleichung_text_->setReadOnly(true);
    QFont fett = korrigierte_gleichung_text_->font();
    fett.setBold(true);
    korrigierte_gleichung_text_->setFont(fett);
    korrigierte_gleichung_text_->setMaximumBlockCount(1);

    beschriftung_bei(e, "Label12", QStringLiteral("Fehlercode"), {856, 603});
    fehlercode_anzeige_ = new tpanel(e, tpanel::trand::vertieft);
    fehlercode_anzeige_->setObjectName(QStringLiteral("Panel1"));
    fehlercode_anzeige_->setGeometry(844, 624, 78, 32);
    fehlercode_anzeige_->setLineWidth(2);
    // Shows 0 until fehlercode_anzeigen reads the session.
    fehlercode_anzeige_->setText(QStringLiteral("0"));

    legende_text_ = new QPlainTextEdit(e);
    legende_text_->setObjectName(QStringLiteral("Memo3"));
    legende_text_->setGeometry(689, 672, 366, 109);
    legende_text_->setFrameShape(QFrame::NoFrame);
    legende_text_->setReadOnly(true);
    legende_text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    legende_text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    legende_text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A one-pixel document margin, which legende_einpassen counts in its measure.
    legende_text_->document()->setDocumentMargin(1);
    {
        QPalette p = legende_text_->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        legende_text_->setPalette(p);
        QStringList zeilen;
        // One legend line per entry, read as UTF-8 and joined with line breaks.
        for (std::string_view z : fehlercode_legende)
            zeilen << QString::fromUtf8(z.data(), static_cast<qsizetype>(z.size()));
        legende_text_->setPlainText(zeilen.join(QLatin1Char('\n')));
        // Sized now, before the first showing, with the extra room for a hidden widget; showEvent
        // fits it again once it is visible.
        legende_einpassen();
    }

    schliessen_knopf_ = new tbildknopf(QStringLiteral("&Schließen"), e);
    schliessen_knopf_->setObjectName(QStringLiteral("BitBtn1"));
    schliessen_knopf_->setGeometry(9, 620, 104, 102);
    schliessen_knopf_->setIcon(symbol_ende());
    schliessen_knopf_->setIconSize(QSize(48, 48));
    schliessen_knopf_->setCursor(Qt::PointingHandCursor);
    // Return on the focused button closes the window.
    schliessen_knopf_->setAutoDefault(true);
    {
        QFont f = schliessen_knopf_->font();
        f.setPixelSize(15);
        f.setBold(true);
        schliessen_knopf_->setFont(f);
    }
    // The help button never becomes the default, so Return stays with the close button.
    auto* hilfe_knopf = new QPushButton(symbol_hilfe(), QStringLiteral("&Hilfe"), e);
    hilfe_knopf->setObjectName(QStringLiteral("BitBtn2"));
    hilfe_knopf->setGeometry(9, 728, 104, 27);
    hilfe_knopf->setAutoDefault(false);

    // The element grids start with two columns: symbol and sum.
    leeren(summen1_tabelle_, 1, 2);
    leeren(summen3_tabelle_, 1, 2);

    verbinden(schliessen_knopf_, &QPushButton::clicked, this, [this] { schliessen(); });
    verbinden(hilfe_knopf, &QPushButton::clicked, this, [this] { hilfe_oeffnen(); });
    // Each element grid keeps the top row of its matrix, whichever of the two is scrolled; the
    // grids of the compounds' columns keep the same first column, whichever is scrolled.
    gleichlauf({summen1_tabelle_->verticalScrollBar(), matrix1_tabelle_->verticalScrollBar()}, this);
    gleichlauf({summen3_tabelle_->verticalScrollBar(), matrix3_tabelle_->verticalScrollBar()}, this);
    // The five compound grids scroll sideways as one.
    std::vector<QScrollBar*> spaltenleisten;
    for (QTableWidget* g : verbindungsspalten())
        spaltenleisten.push_back(g->horizontalScrollBar());
    gleichlauf(spaltenleisten, this);
    // The element grids show no scroll bars of their own: they follow their matrix.
    for (QTableWidget* g : {summen1_tabelle_, summen3_tabelle_}) {
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The last column, the sums, stretches to the grid's width.
        g->horizontalHeader()->setStretchLastSection(true);
    }

    // The first fitting, done after the scroll bar policies above are set.
    spalten_einpassen();
    hilfestichwort_setzen(this, hilfe_stichwort);
    f1_hilfe_einrichten(this);
}

// Every grid goes back to a single empty cell, and the element grids to one row of two columns;
// auswertung_anzeigen sets the corrected-equation box separately.
void tgleichungsuebersicht_fenster::zuruecksetzen() {
    for (QTableWidget* g : {verbindungen_tabelle_, matrix1_tabelle_, matrix2_tabelle_, matrix3_tabelle_,
                            eingabe_koeffizienten_tabelle_, berechnete_koeffizienten_tabelle_})
        leeren(g, 1, 1);
    leeren(summen1_tabelle_, 1, 2);
    leeren(summen3_tabelle_, 1, 2);
    ausgangsgleichung_text_->clear();
}

void tgleichungsuebersicht_fenster::auswertung_anzeigen() {
    // Clearing first drops the cells of an earlier evaluation; without an evaluation the grids
    // stay empty.
    zuruecksetzen();
    if (const std::optional<tgleichungsauswertung>& auswertung = sitzung_.auswertung()) {
        const tgleichungsauswertung& a = *auswertung;
        ausgangsgleichung_text_->setPlainText(qtext(a.ausgangsgleichung));
        std::vector<std::string> namen, getippt;
        // Each compound's formula and its coefficient as typed go to the compounds row and the
        // input-coefficients row.
        for (const tverbindung& v : a.verbindungen) {
            namen.push_back(v.formel);
            getippt.push_back(v.koeffizient.ziffern);
        }
        zeile_fuellen(verbindungen_tabelle_, 0, namen);
        elementgitter_fuellen(summen1_tabelle_, a.gleichungselemente, a.summen1);
        matrix_fuellen(matrix1_tabelle_, a.matrix1);
        // Matrix 2's last column is padded to 5 characters.
        matrix_fuellen(matrix2_tabelle_, a.matrix2, 5);
        zeile_fuellen(eingabe_koeffizienten_tabelle_, 0, getippt);
        std::vector<std::string> berechnet;
        for (const std::optional<std::int32_t>& k : a.berechnete_koeffizienten)
            berechnet.push_back(koeffizient_text(k));
        // With no computed coefficients, that row stays a single empty cell.
        if (!berechnet.empty()) zeile_fuellen(berechnete_koeffizienten_tabelle_, 0, berechnet);
        matrix_fuellen(matrix3_tabelle_, a.matrix3);
        // The checking sums appear only when there is a Matrix 3 or sums for it.
        if (!a.matrix3.empty() || !a.summen3.empty())
            elementgitter_fuellen(summen3_tabelle_, a.gleichungselemente, a.summen3);
    }
    // The corrected equation is shown only when the session has one.
    if (const std::optional<std::string>& korrigiert = sitzung_.korrigierte_gleichung())
        korrigierte_gleichung_text_->setPlainText(qtext(*korrigiert));
    fehlercode_anzeigen();
    // Done last, because the column widths and bars depend on the cells just written.
    spalten_einpassen();
}

// The five grids whose columns stand for the compounds, one above the other.
std::vector<QTableWidget*> tgleichungsuebersicht_fenster::verbindungsspalten() const {
    return {verbindungen_tabelle_, matrix1_tabelle_, matrix3_tabelle_, eingabe_koeffizienten_tabelle_,
            berechnete_koeffizienten_tabelle_};
}

void tgleichungsuebersicht_fenster::spalten_einpassen() {
    // The compound grids share their columns, so that names, matrices and coefficients stay
    // one above the other; the two element grids share theirs.
    const std::vector<QTableWidget*> verbindungsgitter = verbindungsspalten();
    // Each compound column is at least spaltenbreite wide, or as wide as its widest cell in any of
    // the five grids.
    spalten_angleichen(verbindungsgitter, spaltenbreite);
    spalten_angleichen({summen1_tabelle_, summen3_tabelle_}, elementspaltenbreite);
    spalten_angleichen({matrix2_tabelle_}, matrix2_spaltenbreite);
    // Each matrix shows the scroll bars its rows and columns need; its element grid ends where
    // the matrix's rows end, above its horizontal scroll bar, so that the two show the same rows
    // at every scroll position.
    const int leiste =
        matrix1_tabelle_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, matrix1_tabelle_);
    // Matrix 1 with its element grid, then Matrix 3 with its element grid, each pair handled
    // alike.
    for (const auto& [elemente, matrix] :
         {std::pair{summen1_tabelle_, matrix1_tabelle_}, std::pair{summen3_tabelle_, matrix3_tabelle_}}) {
        const auto [waagrecht, senkrecht] = noetige_leisten(matrix);
        // Bars are switched on or off explicitly rather than as needed, so the element grid's
        // height below matches the matrix exactly.
        matrix->setHorizontalScrollBarPolicy(waagrecht ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        matrix->setVerticalScrollBarPolicy(senkrecht ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Example: a matrix 216 high that needs a horizontal bar 16 wide gets an element grid 200
        // high.
        elemente->resize(elemente->width(), matrix->height() - (waagrecht ? leiste : 0));
    }
    // The grids of one row as wide as Matrix 1 without its vertical scroll bar: all five show the
    // same columns at every scroll position.
    const bool senkrecht = matrix1_tabelle_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    // Example: Matrix 1 at 499 wide with a vertical bar of 16 makes these three grids 483 wide.
    for (QTableWidget* g :
         {verbindungen_tabelle_, eingabe_koeffizienten_tabelle_, berechnete_koeffizienten_tabelle_})
        g->resize(matrix1_tabelle_->width() - (senkrecht ? leiste : 0), g->height());
}

// Makes the legend wide and high enough for all its lines. It widens to the left first and wraps
// only when even that is too narrow.
void tgleichungsuebersicht_fenster::legende_einpassen() {
    const QStringList zeilen = legende_text_->toPlainText().split(QLatin1Char('\n'));
    // The widest line as the memo lays it out, its document margins included. Before the
    // first showing the lines come out a few pixels narrower than on screen: room for that.
    QTextDocument* dokument = legende_text_->document();
    // Laying out each block now makes documentSize report the full width.
    for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next())
        dokument->documentLayout()->blockBoundingRect(b);
    // The frame on both sides plus one pixel.
    const int rand = 2 * legende_text_->frameWidth() + 1;
    const int vorlauf = legende_text_->isVisible() ? 0 : 8;
    const int breite =
        static_cast<int>(std::ceil(dokument->documentLayout()->documentSize().width())) + rand + vorlauf;
    QRect ort = legende_text_->geometry();
    if (breite > ort.width()) {
        // Wider to the left, as far as the coefficient grids allow; beyond that the lines wrap.
        const int links_frei = berechnete_koeffizienten_tabelle_->geometry().right() + 9;
        ort.setLeft(std::max(links_frei, ort.right() + 1 - breite));
    }
    const QFontMetrics masse(legende_text_->font());
    const int innen = 2 * static_cast<int>(std::ceil(dokument->documentMargin())) + rand;
    int hoehe = masse.lineSpacing() * static_cast<int>(zeilen.size());
    // Still too wide: the text wraps at the widget width, and each line is measured wrapped to the
    // inner width; an empty line counts as one line.
    if (breite > ort.width()) {
        legende_text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        hoehe = masse.lineSpacing(); // room for a line broken otherwise than measured here
        for (const QString& z : zeilen)
            hoehe += z.isEmpty()
                         ? masse.lineSpacing()
                         : masse.boundingRect(QRect(0, 0, ort.width() - innen, 10000), Qt::TextWordWrap, z)
                               .height();
    }
    // All lines stay visible whatever the face's line spacing.
    ort.setHeight(std::max(ort.height(), hoehe + innen + 1));
    // Nothing to do when the box already fits, and the content size stays as it is.
    if (ort == legende_text_->geometry()) return;
    legende_text_->setGeometry(ort);
    // The content grows so that the legend plus 10 pixels stays inside the scroll area; it never
    // shrinks here.
    inhalt_->resize(inhaltbreite, std::max(inhalt_->height(), ort.bottom() + 10));
}

void tgleichungsuebersicht_fenster::fehlercode_anzeigen() {
    // The session's current code as a decimal number.
    fehlercode_anzeige_->setText(QString::number(sitzung_.fehlercode()));
}

void tgleichungsuebersicht_fenster::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Centres the window on the available area but keeps its top-left corner inside it, so a
    // window larger than the screen still starts on screen.
    if (const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect frei = bildschirm->availableGeometry();
        QRect ort = frameGeometry();
        ort.moveCenter(frei.center());
        move(std::max(ort.left(), frei.left()), std::max(ort.top(), frei.top()));
    }
    // Focus goes to the close button, so Return closes the window at once.
    schliessen_knopf_->setFocus();
    fehlercode_anzeigen();
    // Fitted again now that the widget is visible, without the extra room for a hidden widget.
    legende_einpassen();
}

void tgleichungsuebersicht_fenster::schliessen() {
    close();
}

void tgleichungsuebersicht_fenster::hilfe_oeffnen() {
    hilfe_zeigen(hilfe_stichwort);
}

} // namespace molvena
