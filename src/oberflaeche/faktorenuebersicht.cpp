/*
 * Runs a modal dialog that shows the data of a tfaktorenuebersicht_daten object as a caption, a
 * compounds table and a factor table. Its toolbar buttons close the dialog, print, open the
 * printer setup, copy everything and show help. The constructor gives bei_aenderung a callback
 * that refills everything through anzeigen, and the destructor replaces that callback again.
 * Panel1 and Panel2 have no layouts of their own: an event filter repositions the caption, the
 * titles and the tables on every resize of these panels. showEvent centres the dialog and arranges
 * the tables once more.
 */
#include "oberflaeche/faktorenuebersicht.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "oberflaeche/ausdrucke.h"
#include "oberflaeche/symbole.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// Help keyword shared by the Hilfe button, the window's help keyword and F1 help.
const QString hilfe_stichwort = QStringLiteral("Übersicht Stöchiometrische Faktoren");
const QString titel_verbindungen = QStringLiteral("Übersicht über die Verbindungen");
const QString titel_faktoren = QStringLiteral("Übersicht der Faktoren");

// Position of the tables within their panels as designed; tabellen_anordnen moves them.
constexpr QRect verbindungstabelle_ort{214, 67, 519, 232};
// The factor table starts 23 pixels from the top of Panel2, just below Label2, which covers pixels
// 2 to 21.
constexpr QRect faktortabelle_ort{0, 23, 851, 235};
// Designed widths of the first three columns of the compounds table; anzeigen sets no more than
// these three.
constexpr int verbindungstabelle_spalten[] = {207, 142, 104};

// The texts of a table into a grid of the same size.
void tabelle_zeigen(tkopfgitter* gitter, const std::vector<std::vector<std::string>>& tabelle) {
    // The grid gets as many columns as the longest row, and at least one. Shorter rows are padded
    // with empty cells: rows of 2 and 3 cells give a 2 by 3 grid with cell (0,2) empty.
    std::size_t spalten = 1;
    for (const auto& zeile : tabelle)
        spalten = std::max(spalten, zeile.size());
    gitter->clearContents();
    // An empty table still gives one empty row, so the grid never has zero rows.
    gitter->groesse_setzen(static_cast<int>(std::max<std::size_t>(tabelle.size(), 1)),
                           static_cast<int>(spalten));
    for (int r = 0; r < gitter->zeilen(); ++r)
        for (int c = 0; c < gitter->spalten(); ++c) {
            const auto ur = static_cast<std::size_t>(r);
            const auto uc = static_cast<std::size_t>(c);
            gitter->zelltext_setzen(
                r, c, ur < tabelle.size() && uc < tabelle[ur].size() ? qtext(tabelle[ur][uc]) : QString());
        }
}

QLabel* titel(QWidget* eltern, const char* name, const QString& text) {
    // The titles are centred; their geometry is set later, by ueberschrift_anordnen and the event
    // filter.
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

TFaktorenuebersicht::TFaktorenuebersicht(tfaktorenuebersicht_daten& daten, QWidget* eltern)
    : QDialog(eltern), daten_(daten) {
    aufbauen();
    farbziel_anmelden(this, [this](tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
        farben_anwenden(anlass, hintergrund, text);
    });
    // Every change reported through this callback refills the caption and both tables.
    daten_.bei_aenderung([this] { anzeigen(); });
    // The first fill runs at once, before the dialog is shown.
    anzeigen();
}

TFaktorenuebersicht::~TFaktorenuebersicht() {
    // An empty function replaces the constructor's callback, whose lambda captures this.
    daten_.bei_aenderung({});
}

void TFaktorenuebersicht::aufbauen() {
    setObjectName(QStringLiteral("Faktorenuebersicht"));
    setWindowTitle(QStringLiteral("Übersicht - stöchiometrische Faktoren"));
    setWindowIcon(programmsymbol());
    setModal(true);
    setFont(fensterschrift(14));
    setAutoFillBackground(true);
    resize(fensterbreite, fensterhoehe);
    setMinimumSize(600, 480);

    // From top to bottom: the toolbar, Panel1 with a fixed height, Panel2 taking all remaining
    // height through stretch factor 1, and the status panel Panel3.
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->setSpacing(0);

    ToolBar1 = werkzeugleiste(this, werkzeugleistenhoehe, werkzeugleistenfarbe);
    // The buttons are 39 pixels wide and as high as the bar.
    const QSize knopf(39, werkzeugleistenhoehe);
    ToolButton1 =
        werkzeugknopf(ToolBar1, "ToolButton1", QStringLiteral("Fenster schließen"), symbol_ende(), knopf);
    ToolButton2 = werkzeugknopf(ToolBar1, "ToolButton2", QStringLiteral("Drucken"), symbol_drucken(), knopf);
    ToolButton3 = werkzeugknopf(ToolBar1, "ToolButton3", QStringLiteral("Druckereinstellungen"),
                                symbol_druckereinstellung(), knopf);
    ToolButton4 =
        werkzeugknopf(ToolBar1, "ToolButton4", QStringLiteral("alles in die Zwischenablage kopieren"),
                      symbol_kopieren(), knopf);
    ToolButton5 = werkzeugknopf(ToolBar1, "ToolButton5", QStringLiteral("Hilfe"), symbol_hilfe(), knopf);
    rahmen->addWidget(ToolBar1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(oberes_panel_hoehe);
    rahmen->addWidget(Panel1);
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    rahmen->addWidget(Panel2, 1);
    Panel3 = new tpanel(this, tpanel::trand::erhaben);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedHeight(unteres_panel_rand);
    Panel3->setText(QStringLiteral("Molvena 1.1"));
    rahmen->addWidget(Panel3);

    // The caption wraps words, so ueberschrift_anordnen can read its height from heightForWidth.
    Panel4 = new tpanel(Panel1, tpanel::trand::keiner);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFont(fensterschrift(15, true));
    Panel4->setWordWrap(true);
    Panel4->setGeometry(0, 0, fensterbreite, ueberschrift_hoehe);
    Label1 = titel(Panel1, "Label1", titel_verbindungen);
    StringGrid1 = new tkopfgitter(Panel1, true, zeilenhoehe, verbindungstabelle_spalten[0]);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(verbindungstabelle_ort);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Label2 = titel(Panel2, "Label2", titel_faktoren);
    StringGrid2 = new tkopfgitter(Panel2, true, zeilenhoehe, spaltenbreite);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setGeometry(faktortabelle_ort);

    // These panels have no layouts, so the filter places their children by hand after each resize.
    Panel1->installEventFilter(this);
    Panel2->installEventFilter(this);

    verbinden(ToolButton1, &QToolButton::clicked, this, [this] { close(); });
    verbinden(ToolButton2, &QToolButton::clicked, this, [this] { faktoren_drucken(); });
    verbinden(ToolButton3, &QToolButton::clicked, this, [] { druckereinstellung(); });
    verbinden(ToolButton4, &QToolButton::clicked, this, [this] { ToolButton4Click(); });
    verbinden(ToolButton5, &QToolButton::clicked, this, [] { hilfe_zeigen(hilfe_stichwort); });
    hilfestichwort_setzen(this, hilfe_stichwort);
    f1_hilfe_einrichten(this);
}

void TFaktorenuebersicht::anzeigen() {
    Panel4->setText(qtext(daten_.ueberschrift()));
    ueberschrift_anordnen();
    tabelle_zeigen(StringGrid1, daten_.verbindungstabelle());
    // The c < 3 bound keeps the index inside verbindungstabelle_spalten, which has three entries;
    // any further columns keep the grid's default width.
    for (int c = 0; c < StringGrid1->spalten() && c < 3; ++c)
        StringGrid1->spaltenbreite_setzen(c, verbindungstabelle_spalten[c]);
    tabelle_zeigen(StringGrid2, daten_.faktortabelle());
    tabellen_anordnen();
}

void TFaktorenuebersicht::faktoren_drucken() {
    // The namespace qualification calls the free print function; without it, the name would find
    // this member function again.
    molvena::faktoren_drucken(ueberschrift(), verbindungszeilen(), faktorzeilen());
}

QString TFaktorenuebersicht::ueberschrift() const {
    return Panel4->text();
}

void TFaktorenuebersicht::ueberschrift_anordnen() {
    // A caption of more than two lines pushes the title and the compounds table down.
    const int w = Panel1->width();
    // The height of the wrapped caption at the current width plus 8 pixels, and never less than
    // ueberschrift_hoehe.
    Panel4->setGeometry(0, 0, w, std::max(ueberschrift_hoehe, Panel4->heightForWidth(w) + 8));
    Label1->setGeometry(0, Panel4->height() + 2, w, 20);
    // Only the table's top edge changes here; its height and left edge come from
    // tabellen_anordnen.
    StringGrid1->move(StringGrid1->x(), Label1->geometry().bottom() + 2);
}

void TFaktorenuebersicht::tabellen_anordnen() {
    // The compounds table: as high as its rows, centred.
    QRect ort = StringGrid1->geometry();
    // Below 470 pixels, the height is set to fit the rows plus 20, so ten rows give 10·zeilenhoehe
    // + 20. It is then kept between two rows and the room left in Panel1 minus 4.
    if (ort.height() < 470) ort.setHeight(zeilenhoehe * StringGrid1->zeilen() + 20);
    ort.setHeight(std::max(zeilenhoehe * 2, std::min(ort.height(), Panel1->height() - ort.top() - 4)));
    // Centred in Panel1: a 519-pixel table in an 851-pixel panel starts at (851 - 519) / 2 = 166.
    ort.moveLeft((Panel1->width() - ort.width()) / 2);
    StringGrid1->setGeometry(ort);

    // The factor table: as wide and high as its cells, centred, never left of the panel.
    ort = StringGrid2->geometry();
    // While the table is narrower than the dialog width minus one column minus 10, its width is
    // set to fit all columns plus 20. It is then kept between one column and Panel2's width minus
    // 2.
    if (ort.width() < width() - spaltenbreite - 10) ort.setWidth(spaltenbreite * StringGrid2->spalten() + 20);
    ort.setWidth(std::max(spaltenbreite, std::min(ort.width(), Panel2->width() - 2)));
    // The height follows the same pattern: fit the rows plus 20 while the table is shorter than
    // Panel2 minus one row minus 10, then keep it between two rows and the room below the table's
    // top.
    if (ort.height() < Panel2->height() - zeilenhoehe - 10)
        ort.setHeight(zeilenhoehe * StringGrid2->zeilen() + 20);
    ort.setHeight(std::max(zeilenhoehe * 2, std::min(ort.height(), Panel2->height() - ort.top() - 2)));
    int links = (Panel2->width() - ort.width()) / 2;
    // The centred edge can be negative only when Panel2 is narrower than one column plus 2,
    // because the width never drops below spaltenbreite; in that case the table starts at 1.
    if (links < 0) links = 1;
    ort.moveLeft(links);
    StringGrid2->setGeometry(ort);
}

void TFaktorenuebersicht::ToolButton4Click() {
    // Copy order: caption, blank line, compounds title, blank line and its rows, then the same
    // frame around the factor table.
    QStringList zeilen{ueberschrift(), QString(), titel_verbindungen, QString()};
    for (const QStringList& zeile : verbindungszeilen())
        zeilen << kopierzeile(zeile);
    zeilen << QString() << titel_faktoren << QString();
    for (const QStringList& zeile : faktorzeilen())
        zeilen << kopierzeile(zeile);
    zeilen_kopieren(zeilen);
}

void TFaktorenuebersicht::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // On every show, the dialog is centred on the screen it is on, or on the primary screen when
    // it has none yet.
    if (const QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen())
        zentrieren(this, schirm->availableGeometry());
    // Arranged again after centring, so the tables fit the panel sizes of the shown dialog.
    tabellen_anordnen();
}

bool TFaktorenuebersicht::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::Resize && (objekt == Panel1 || objekt == Panel2)) {
        if (objekt == Panel1) {
            ueberschrift_anordnen();
        } else {
            // Label2 spans Panel2's width, 2 pixels from the top, above the factor table's
            // designed top of 23.
            Label2->setGeometry(0, 2, Panel2->width(), 20);
        }
        tabellen_anordnen();
    }
    // The event is always passed on, so the panels still handle their own resize.
    return QDialog::eventFilter(objekt, ereignis);
}

void TFaktorenuebersicht::farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
    // Colours of the dialog, its toolbar and the caption panel Panel4 are set by uebersichtsfarben
    // according to the occasion.
    uebersichtsfarben(this, ToolBar1, werkzeugleistenhoehe, werkzeugleistenfarbe, Panel4, anlass, hintergrund,
                      text);
}

} // namespace molvena
