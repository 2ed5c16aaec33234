// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/verwaltung/elementliste.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "kern/darstellung.h"
#include "kern/elemente.h"
#include "kern/fehler.h"
#include "kern/zahlen.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/farben.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// Help keyword shared by the grid, by the dialog and by the help button, so F1 and the "Hilfe"
// button open the same topic.
const QString hilfe_stichwort = QStringLiteral("Liste der Elemente");
// Fixed window size; the grid width computed in aufbauen is centred within these 1590 pixels, and
// the status label sits in the bottom statushoehe pixels of the 635.
constexpr int fensterbreite = 1590;
constexpr int fensterhoehe = 635;
// Height of the fixed row and of every element row.
constexpr int zeilenhoehe = 24;
constexpr int statushoehe = 24;
const QColor kopf_hintergrund{135, 206, 235};
const QColor kopf_text{0, 0, 255};

// The text of a fixed cell: bold blue on sky blue, 2 pixels in from the top and from the left
// edge, or from the right edge for the atomic numbers.
void kopfzelle_malen(QPainter& p, const QRect& ort, const QString& text, const QFont& schrift,
                     Qt::Alignment waagrecht = Qt::AlignLeft) {
    // save and restore keep the pen, font and colours set here from reaching the rest of the
    // header's or the button's painting.
    p.save();
    p.fillRect(ort, kopf_hintergrund);
    p.setPen(QColor(96, 140, 170));
    // Only the right and bottom edges are drawn; together with the neighbouring cells' own lines,
    // they give each cell a full frame.
    p.drawLine(ort.topRight(), ort.bottomRight());
    p.drawLine(ort.bottomLeft(), ort.bottomRight());
    QFont fett = schrift;
    fett.setBold(true);
    p.setFont(fett);
    p.setPen(kopf_text);
    // The text rectangle is inset 2 pixels left, top and right, with the bottom unchanged; a 100
    // by 24 cell at (0,0) gives a 96 by 22 area starting at (2,2).
    p.drawText(ort.adjusted(2, 2, -2, 0), waagrecht | Qt::AlignTop | Qt::TextSingleLine, text);
    p.restore();
}

// The fixed row (horizontal header) and the fixed column (vertical header).
class tfestkopf : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    // Replaces the style's header painting for every section, so the fixed row, the fixed column
    // and the corner all look alike.
    void paintSection(QPainter* p, const QRect& ort, int abschnitt) const override {
        // An empty or invalid section rectangle has nothing to paint.
        if (!ort.isValid()) return;
        const QString text = model()->headerData(abschnitt, orientation(), Qt::DisplayRole).toString();
        // Vertical sections are right-aligned, so the atomic numbers, padded to width 15 by the
        // constructor, end at the cell's right edge.
        kopfzelle_malen(*p, ort, text, font(),
                        orientation() == Qt::Vertical ? Qt::AlignRight : Qt::AlignLeft);
    }
};

// The corner cell above the fixed column: its header "Ordnungszahl".
class tecke : public QObject {
public:
    // Parented to the button, so it is deleted with the button; as an event filter it sees the
    // button's events first.
    explicit tecke(QAbstractButton* knopf) : QObject(knopf) { knopf->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        // Only paint events are taken over; every other event goes on to the button. Returning
        // true after painting suppresses the button's own drawing.
        if (ereignis->type() != QEvent::Paint) return false;
        auto* knopf = static_cast<QAbstractButton*>(objekt);
        QPainter p(knopf);
        kopfzelle_malen(p, knopf->rect(), QStringLiteral("Ordnungszahl"), knopf->font());
        return true;
    }
};

// In-place editor of the cells: every change of its text goes into the cell and runs the
// cell's change handling at once, as typing does. A message box of that handling takes the
// focus from the editor; the editor stays open meanwhile, and it is never destroyed while its
// own change signal runs.
class tzellendelegat : public QStyledItemDelegate {
public:
    using taenderung = std::function<void(const QModelIndex&, const QString&)>;
    // aenderung_ is the callback given in aufbauen; it writes the text into the item and runs
    // zelle_geaendert.
    tzellendelegat(taenderung aenderung, QObject* eltern)
        : QStyledItemDelegate(eltern), aenderung_(std::move(aenderung)) {}

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* feld = new QLineEdit(eltern);
        feld->setFrame(false);
        // Only the horizontal part of the cell's alignment is kept, so an atomic weight is typed
        // right-aligned, as it is shown.
        feld->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) &
                           Qt::AlignHorizontal_Mask);
        // A persistent index follows or invalidates with model changes, unlike the plain index;
        // bearbeitet checks it before passing it on.
        const QPersistentModelIndex zelle(index);
        // textEdited fires only on typing, not on setText, so texts set in setEditorData do not
        // loop back into the handler; the editor as context object ends the connection with it.
        QObject::connect(feld, &QLineEdit::textEdited, feld,
                         [this, feld, zelle] { bearbeitet(feld, zelle); });
        return feld;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // Only a text set by the program reaches the open editor: the cursor stays while typing.
        auto* feld = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        // Setting the same text again would move the cursor to the end; comparing first leaves it
        // where the user is typing.
        if (feld->text() != text) feld->setText(text);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const override {
        // The committed text equals what the change callback already wrote into the item on each
        // keystroke.
        modell->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }
    // If the view drops the editor while its change handler is still running, the editor is only
    // hidden and marked; bearbeitet deletes it after the handler returns.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        if (editor == laufend_) {
            editor->hide();
            loeschen_ = true;
            return;
        }
        QStyledItemDelegate::destroyEditor(editor, index);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        // While the handler runs, a message box takes the focus; the default handling of FocusOut
        // would commit and close the editor, so for the running editor the event goes straight
        // through.
        if (objekt == laufend_ && e->type() == QEvent::FocusOut) return false;
        return QStyledItemDelegate::eventFilter(objekt, e);
    }

private:
    // laufend_ marks the editor as busy for the time of the handler, so destroyEditor and
    // eventFilter can tell it apart; loeschen_ starts false for each edit.
    void bearbeitet(QLineEdit* feld, const QPersistentModelIndex& zelle) const {
        laufend_ = feld;
        loeschen_ = false;
        ereignis([&] {
            // The index is checked because the model may have been reset since the editor opened.
            if (zelle.isValid()) aenderung_(zelle, feld->text());
        });
        laufend_ = nullptr;
        // deleteLater, because the code is still inside the editor's textEdited emission.
        if (loeschen_) feld->deleteLater();
    }

    taenderung aenderung_;
    // mutable, because the delegate overrides that use these members are const.
    mutable QWidget* laufend_ = nullptr;
    mutable bool loeschen_ = false;
};

// Counts Unicode code points, so a character stored as a surrogate pair in QString counts as one
// for length limits and character checks.
QList<uint> zeichen(const QString& text) {
    return text.toUcs4();
}

// A text cut to at most `hoechstens` characters, as a text of the engine.
std::string gekuerzt(const QString& text, std::size_t hoechstens) {
    QList<uint> z = zeichen(text);
    // Cuts by code points, never inside a surrogate pair; with hoechstens 3, a 5-character text
    // keeps its first 3, and a 2-character text stays whole.
    if (static_cast<std::size_t>(z.size()) > hoechstens) z.resize(static_cast<qsizetype>(hoechstens));
    return utf8(QString::fromUcs4(reinterpret_cast<const char32_t*>(z.constData()), z.size()));
}

// An atomic weight as the grid shows it: 5 decimals with the display separator.
QString atomgewicht_text(double gewicht, ttrenner trenner) {
    // Used both when filling the grid and when reverting a refused weight, so a reverted cell
    // looks as it did after filling.
    return qtext(zahl_anzeigen(gewicht, 5, trenner));
}

// The characters of a text that the element file cannot hold, each once, in order.
QList<uint> fremde_zeichen(const QString& text) {
    QList<uint> fremd;
    for (const uint z : zeichen(text))
        if (!cp1252_darstellbar(static_cast<char32_t>(z)) && !fremd.contains(z)) fremd << z;
    return fremd;
}

// "das Zeichen "₂", das" or "die Zeichen "₂" und "₃", die" for a message.
QString zeichenliste(const QList<uint>& fremd) {
    QStringList teile;
    for (const uint z : fremd) {
        const char32_t c = static_cast<char32_t>(z);
        teile << QLatin1Char('"') + QString::fromUcs4(&c, 1) + QLatin1Char('"');
    }
    // Callers pass a non-empty list. Three characters x, y, z give "die Zeichen "x", "y" und "z",
    // die": all but the last joined with ", ", then "und".
    if (teile.size() == 1) return QStringLiteral("das Zeichen %1, das").arg(teile.front());
    const QString letztes = teile.takeLast();
    return QStringLiteral("die Zeichen %1 und %2, die").arg(teile.join(QStringLiteral(", ")), letztes);
}

bool grossbuchstabe(uint z) {
    // ASCII letters only, so umlauts and other letters fail the symbol checks.
    return z >= 'A' && z <= 'Z';
}
bool kleinbuchstabe(uint z) {
    return z >= 'a' && z <= 'z';
}

} // namespace

telementliste_fenster::telementliste_fenster(tsitzung& sitzung, const tdatenorte& orte,
                                             std::function<void()> neu_laden, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      sitzung_(sitzung), orte_(orte), neu_laden_(std::move(neu_laden)) {
    aufbauen();
    // On a textfarbe occasion only the text colour changes, on hintergrundfarbe only the
    // background, and on any other occasion both; an invalid colour falls back to the application
    // palette.
    sitzung_.farbziel_anmelden(this, [this](tfarbanlass anlass, const QColor& hintergrund,
                                            const QColor& text) {
        const QPalette standard = QGuiApplication::palette();
        QPalette pal = palette();
        if (anlass != tfarbanlass::textfarbe)
            pal.setColor(QPalette::Window,
                         hintergrund.isValid() ? hintergrund : standard.color(QPalette::Window));
        if (anlass != tfarbanlass::hintergrundfarbe)
            pal.setColor(QPalette::WindowText, text.isValid() ? text : standard.color(QPalette::WindowText));
        setPalette(pal);
    });

    // 1. Creation: the atomic numbers of the fixed column and the headers.
    QStringList zeilen;
    for (int r = 1; r <= elementanzahl; ++r)
        zeilen << QStringLiteral("%1").arg(r, 15);
    // Setting the labels creates the header items that zelle() reads for row 0 and column 0.
    elemente_tabelle_->setVerticalHeaderLabels(zeilen);
    elemente_tabelle_->setHorizontalHeaderLabels(
        {QStringLiteral("Elementname"), QStringLiteral("Symbol"), QStringLiteral("Atomgewicht"),
         QStringLiteral("Oxidationszahlen"), QStringLiteral("Bemerkung")});
}

void telementliste_fenster::aufbauen() {
    fenster_einrichten(*this, QStringLiteral("Liste_der_Elemente"), QStringLiteral("Liste der Elemente"), 12);
    setModal(true);
    setAutoFillBackground(true);
    // Fixed size; all widgets below get absolute geometry, without layouts.
    setFixedSize(fensterbreite, fensterhoehe);

    // elementanzahl rows by 5 columns; the atomic-number column is the vertical header, so grid
    // column n is table column n - 1.
    elemente_tabelle_ = new QTableWidget(elementanzahl, 5, this);
    elemente_tabelle_->setObjectName(QStringLiteral("StringGrid1"));
    // Both headers are replaced, so they paint through kopfzelle_malen.
    auto* oben = new tfestkopf(Qt::Horizontal, elemente_tabelle_);
    auto* links = new tfestkopf(Qt::Vertical, elemente_tabelle_);
    elemente_tabelle_->setHorizontalHeader(oben);
    elemente_tabelle_->setVerticalHeader(links);
    for (auto* kopf : {oben, links}) {
        kopf->setSectionResizeMode(QHeaderView::Fixed);
        kopf->setSectionsClickable(false);
        kopf->setHighlightSections(false);
    }
    oben->setFixedHeight(zeilenhoehe);
    // The vertical header takes entry 0 of spaltenbreiten; the five data columns take entries 1 to
    // 5.
    links->setFixedWidth(spaltenbreiten[0]);
    links->setDefaultSectionSize(zeilenhoehe);
    links->setMinimumSectionSize(zeilenhoehe);
    for (int c = 1; c <= 5; ++c)
        elemente_tabelle_->setColumnWidth(c - 1, spaltenbreiten[c]);
    // As wide as its columns and the scroll bar, centred; the buttons stand under its edges.
    int breite =
        2 * elemente_tabelle_->frameWidth() + elemente_tabelle_->verticalScrollBar()->sizeHint().width();
    // The six widths add up to 1436; with a frame of 1 and a scroll bar of 17, breite is 1455 and
    // links_rand is (1590 - 1455) / 2 = 67.
    for (const int b : spaltenbreiten)
        breite += b;
    const int links_rand = (fensterbreite - breite) / 2;
    // Top 8 and height 548, which leaves room for the buttons at y 566 and the status label below.
    elemente_tabelle_->setGeometry(links_rand, 8, breite, 548);
    // The first direct button child of the table is its corner button; disabled, it does not
    // select the whole grid when clicked, and tecke paints it.
    if (auto* ecke = elemente_tabelle_->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        ecke->setEnabled(false);
        new tecke(ecke);
    }
    // The selection is a single rectangular block of cells.
    elemente_tabelle_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    elemente_tabelle_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed opens the editor as soon as the user types into the current cell.
    elemente_tabelle_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                       QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    elemente_tabelle_->setWordWrap(false);
    elemente_tabelle_->setItemDelegate(new tzellendelegat(
        [this](const QModelIndex& index, const QString& text) {
            elemente_tabelle_->item(index.row(), index.column())->setText(text);
            // Passes 1-based grid numbering: table row 0, column 0 becomes grid row 1, column 1,
            // since grid column 0 is the header.
            zelle_geaendert(index.row() + 1, index.column() + 1);
        },
        elemente_tabelle_));
    // The atomic weights right-aligned by the view, so that their decimal separators line up.
    for (int r = 0; r < elementanzahl; ++r)
        for (int c = 0; c < 5; ++c) {
            auto* eintrag = new QTableWidgetItem;
            // spalte_atomgewicht counts in grid numbering, hence c + 1 for table column c.
            eintrag->setTextAlignment((c + 1 == spalte_atomgewicht ? Qt::AlignRight : Qt::AlignLeft) |
                                      Qt::AlignVCenter);
            elemente_tabelle_->setItem(r, c, eintrag);
        }
    hilfestichwort_setzen(elemente_tabelle_, hilfe_stichwort);

    speichern_knopf_ = knopf_anlegen(this, "BitBtn1", QStringLiteral("Speichern"),
                                     QRect(links_rand, 566, 140, 32), QStyle::SP_DialogSaveButton);
    // Default button, but hidden until an edit; zelle_geaendert shows it.
    speichern_knopf_->setDefault(true);
    speichern_knopf_->hide();
    auto* abbrechen_knopf =
        knopf_anlegen(this, "BitBtn2", QStringLiteral("Abbrechen"), QRect(links_rand + 148, 566, 140, 32),
                      QStyle::SP_DialogCancelButton);
    auto* wiederherstellen_knopf =
        knopf_anlegen(this, "BitBtn3", QStringLiteral("&Originalliste wiederherstellen"),
                      QRect(links_rand + 296, 566, 300, 32), QStyle::SP_BrowserReload);
    auto* hilfe_knopf =
        knopf_anlegen(this, "BitBtn4", QStringLiteral("&Hilfe"),
                      QRect(links_rand + breite - 140, 566, 140, 32), QStyle::SP_DialogHelpButton);
    // Replaces the standard icon given by knopf_anlegen.
    hilfe_knopf->setIcon(symbol_hilfe()); // the help picture of every other window

    datensatz_anzeige_ = new QLabel(this);
    datensatz_anzeige_->setObjectName(QStringLiteral("StatusBar1"));
    // Full width along the bottom edge of the window.
    datensatz_anzeige_->setGeometry(0, fensterhoehe - statushoehe, fensterbreite, statushoehe);
    datensatz_anzeige_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    datensatz_anzeige_->setIndent(6);

    hilfestichwort_setzen(this, hilfe_stichwort);
    f1_hilfe_einrichten(this);

    bei_klick(speichern_knopf_, [this] { speichern(); });
    bei_klick(abbrechen_knopf, [this] { reject(); });
    bei_klick(wiederherstellen_knopf, [this] { originalliste_wiederherstellen(); });
    bei_klick(hilfe_knopf, [] { hilfe_zeigen(hilfe_stichwort); });
    // The record count follows every move of the current cell.
    verbinden(elemente_tabelle_, &QTableWidget::currentCellChanged, this, [this] { status_zeigen(); });
}

// Row 0 reads the horizontal header, column 0 the vertical one, and the corner has a fixed text;
// zelle(0,3) gives "Atomgewicht", zelle(6,0) gives "6" padded to 15.
QString telementliste_fenster::zelle(int zeile, int spalte) const {
    if (zeile == 0) {
        if (spalte == spalte_ordnungszahl) return QStringLiteral("Ordnungszahl");
        return elemente_tabelle_->horizontalHeaderItem(spalte - 1)->text();
    }
    if (spalte == spalte_ordnungszahl) return elemente_tabelle_->verticalHeaderItem(zeile - 1)->text();
    return elemente_tabelle_->item(zeile - 1, spalte - 1)->text();
}

void telementliste_fenster::zelle_setzen(int zeile, int spalte, const QString& text) {
    // Only rows 1 to 118 and columns 1 to 5 have items.
    elemente_tabelle_->item(zeile - 1, spalte - 1)->setText(text);
}

void telementliste_fenster::tabelle_fuellen() {
    // An editor still open from the last showing is dropped with its text; the current cell, the
    // selection and the scroll position stay, as in a window that was only hidden (all columns fit
    // across).
    const QModelIndex aktuell = elemente_tabelle_->currentIndex();
    const QItemSelection auswahl = elemente_tabelle_->selectionModel()->selection();
    const int senkrecht = elemente_tabelle_->verticalScrollBar()->value();
    // reset() closes an open editor and clears the current cell and selection, which is why they
    // and the scroll position are saved before and restored after.
    elemente_tabelle_->reset();
    if (aktuell.isValid()) {
        elemente_tabelle_->selectionModel()->setCurrentIndex(aktuell, QItemSelectionModel::NoUpdate);
        elemente_tabelle_->selectionModel()->select(auswahl, QItemSelectionModel::ClearAndSelect);
    }
    elemente_tabelle_->verticalScrollBar()->setValue(senkrecht);
    // as_const selects the const overload of elementtabelle.
    const telementtabelle& tabelle = std::as_const(sitzung_.elementtabelle());
    for (int r = 1; r <= elementanzahl; ++r) {
        const telement& e = tabelle.eintrag(r);
        zelle_setzen(r, spalte_name, qtext(e.elementname));
        zelle_setzen(r, spalte_symbol, qtext(e.symbol));
        zelle_setzen(r, spalte_atomgewicht, atomgewicht_text(e.atomgewicht, sitzung_.trenner()));
        zelle_setzen(r, spalte_oxidationszahlen, qtext(e.oxidationszahlen));
        zelle_setzen(r, spalte_bemerkung, qtext(e.bemerkung));
    }
}

void telementliste_fenster::status_zeigen() {
    const int zeile = elemente_tabelle_->currentRow() + 1;
    // A current table row of 4 shows "Datensatz:   5 von 118", both numbers padded to width 3.
    datensatz_anzeige_->setText(QStringLiteral("Datensatz: %1 von %2").arg(zeile, 3).arg(elementanzahl, 3));
}

void telementliste_fenster::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Spontaneous show events come from the window system, such as restoring a minimised window;
    // only a show by the program refills the grid, so edits survive the others.
    if (ereignis->spontaneous()) return;
    tabelle_fuellen();
    // A freshly filled grid has no unsaved changes.
    speichern_knopf_->hide();
    // On the first showing there is no current cell yet; the first element's name cell becomes
    // current.
    if (elemente_tabelle_->currentRow() < 0) elemente_tabelle_->setCurrentCell(0, 0);
    status_zeigen();
    if (const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect frei = bildschirm->availableGeometry();
        QRect ort = frameGeometry();
        ort.moveCenter(frei.center());
        // Centred on the available area; the max keeps the left and top edges on that area when
        // the window is larger than it.
        move(std::max(ort.left(), frei.left()), std::max(ort.top(), frei.top()));
    }
}

// The messages of the checks here and below are the program's own texts and are kept as they are,
// "Buchstabe", "Großbuchsten", "Minuszeicher und Kommern" and the missing and doubled blanks included.
void telementliste_fenster::zelle_geaendert(int zeile, int spalte) {
    // Any edit shows Save, whatever the column.
    speichern_knopf_->show();
    if (spalte != spalte_atomgewicht) return;
    const QString text = zelle(zeile, spalte_atomgewicht);
    // An empty cell passes, so a weight can be cleared while typing.
    if (text.isEmpty() || zahl_pruefen(utf8(text))) return;
    fehlermeldung(QLatin1Char('"') + text + QStringLiteral("\"ist kein Zahlenwert!\""));
    // The "0" later fails the weight check of namen_pruefen, so the save is refused until a real
    // weight is entered.
    zelle_setzen(zeile, spalte_atomgewicht, QStringLiteral("0"));
}

bool telementliste_fenster::namen_pruefen() {
    // Every row is checked, and each failure shows its own message without stopping; refused
    // names, symbols and weights are reset to the stored values.
    bool gemeldet = false;
    auto melden = [&gemeldet](const QString& text) {
        fehlermeldung(text);
        gemeldet = true;
    };
    const telementtabelle& tabelle = std::as_const(sitzung_.elementtabelle());
    for (int r = 1; r <= elementanzahl; ++r) {
        const telement& e = tabelle.eintrag(r);
        const QString zeile = zelle(r, spalte_ordnungszahl);
        if (zelle(r, spalte_name).isEmpty()) {
            melden(QStringLiteral("Name in Zeile ") + zeile + QStringLiteral(" darf nicht leer sein."));
            zelle_setzen(r, spalte_name, qtext(e.elementname));
        }
        if (zelle(r, spalte_symbol).isEmpty() ||
            static_cast<std::size_t>(zeichen(zelle(r, spalte_symbol)).size()) > symbol_max) {
            melden(QStringLiteral("Symbol in Zeile ") + zeile +
                   QStringLiteral(" darf nicht leer sein oder mehr als 3 Buchstabe besitzen."));
            zelle_setzen(r, spalte_symbol, qtext(e.symbol));
        }
        // The symbol as check 2 left it, read once for the three character checks.
        const QList<uint> symbol = zeichen(zelle(r, spalte_symbol));
        // All three checks use this one read; resetting the cell does not change symbol, so "nA"
        // gives two messages, one for the first and one for the second character.
        if (!symbol.isEmpty() && !grossbuchstabe(symbol[0])) {
            melden(QStringLiteral("Symbol in Zeile ") + zeile +
                   QStringLiteral(" muß mit einem Großbuchsten beginnen."));
            zelle_setzen(r, spalte_symbol, qtext(e.symbol));
        }
        if (symbol.size() >= 2 && !kleinbuchstabe(symbol[1])) {
            melden(QStringLiteral("Bei dem Symbol in Zeile ") + zeile +
                   QStringLiteral(" muß  das zweite Zeichen ein Kleinbuchstabe sein."));
            zelle_setzen(r, spalte_symbol, qtext(e.symbol));
        }
        if (symbol.size() == 3 && !kleinbuchstabe(symbol[2])) {
            melden(QStringLiteral("Bei dem Symbol in Zeile ") + zeile +
                   QStringLiteral(" muß  das dritte Zeichen ein Kleinbuchstabe sein."));
            zelle_setzen(r, spalte_symbol, qtext(e.symbol));
        }
        // A weight below 1 is refused and reset to the stored weight.
        if (zahl_lesen(utf8(zelle(r, spalte_atomgewicht))) < 1) {
            melden(QStringLiteral("Eingabe für das Atomgewicht in Zeile ") + zeile +
                   QStringLiteral(" ist keine Zahl oder der Wert ist kleiner als eins."));
            zelle_setzen(r, spalte_atomgewicht, atomgewicht_text(e.atomgewicht, sitzung_.trenner()));
        }
        // Characters the file cannot hold would be saved as "?": refused, the cell kept as typed
        // for the correction.
        for (const auto& [spalte, feld] : {std::pair{spalte_name, QStringLiteral("Name")},
                                           std::pair{spalte_bemerkung, QStringLiteral("Bemerkung")}})
            if (const QList<uint> fremd = fremde_zeichen(zelle(r, spalte)); !fremd.isEmpty())
                melden(feld + QStringLiteral(" in Zeile ") + zeile + QStringLiteral(" enthält ") +
                       zeichenliste(fremd) +
                       (fremd.size() == 1
                            ? QStringLiteral(" in der Liste der Elemente nicht gespeichert werden kann.")
                            : QStringLiteral(" in der Liste der Elemente nicht gespeichert werden können.")));
    }
    // true only if no message was shown.
    return !gemeldet;
}

bool telementliste_fenster::oxidationszahlen_pruefen() {
    bool gemeldet = false;
    for (int r = 1; r <= elementanzahl; ++r)
        for (const uint z : zeichen(zelle(r, spalte_oxidationszahlen)))
            if (!((z >= '0' && z <= '9') || z == '-' || z == ',')) {
                fehlermeldung(
                    QStringLiteral("Nur Ziffern, Minuszeicher und Kommern erlaubt! Fehler in Zeile ") +
                    zelle(r, spalte_ordnungszahl));
                gemeldet = true;
            }
    return !gemeldet;
}

void telementliste_fenster::speichern() {
    // Pass 2 runs only after pass 1 passed.
    if (!namen_pruefen()) return;
    if (!oxidationszahlen_pruefen()) return;

    // The rows go into a copy, so that a failed write leaves the table in memory as it was.
    auto neu = std::make_unique<telementtabelle>(std::as_const(sitzung_.elementtabelle()));
    for (int r = 1; r <= elementanzahl; ++r) {
        telement& e = neu->eintrag(r);
        // Each text is cut to its limit in code points, so a surrogate pair is never split.
        e.elementname = gekuerzt(zelle(r, spalte_name), elementname_max);
        e.symbol = gekuerzt(zelle(r, spalte_symbol), symbol_max);
        e.atomgewicht = zahl_lesen(utf8(zelle(r, spalte_atomgewicht)));
        e.oxidationszahlen = gekuerzt(zelle(r, spalte_oxidationszahlen), oxidationszahlen_max);
        e.bemerkung = gekuerzt(zelle(r, spalte_bemerkung), bemerkung_max);
    }
    // A failure here shows a message, but the save goes on.
    if (!oxiliste_fuellen(*neu))
        fehlermeldung(QStringLiteral("Fehlerhafte Eingabe bei den Oxidationszahlen!"));

    const std::filesystem::path datei = orte_.arbeitsordner / "elemente.dat";
    try {
        // If the write fails, the copy is discarded and the dialog stays open with the user's
        // edits.
        elementtabelle_schreiben(datei, *neu);
    } catch (const tdateifehler& f) {
        fehlermeldung(
            dateifehler_text(QStringLiteral("Die Liste der Elemente konnte nicht gespeichert werden. "
                                            "Ihre Änderungen stehen weiter in der Tabelle."),
                             datei, f.what()));
        return;
    }
    try {
        // The file is already written here; a failed reload shows a message, and the dialog still
        // closes.
        neu_laden_();
    } catch (const tdateifehler& f) {
        fehlermeldung(dateifehler_text(
            QStringLiteral("Die gespeicherte Liste der Elemente konnte nicht geladen werden."), datei,
            f.what()));
    }
    accept();
}

void telementliste_fenster::originalliste_wiederherstellen() {
    // Answering no leaves everything unchanged.
    if (!frage_ja(
            QStringLiteral("Wollen Sie die ursprüngliche Liste zur Zeit der Auslieferung wiederherstellen?\n"
                           "Alle Änderungen gehen dabei verloren!"),
            tmeldungsart::warnung))
        return;
    const tdatenorte& orte = orte_;
    tkopierfehler fehler;
    // The shipped list is copied over the working file; on failure, the message names the file and
    // reason reported in fehler.
    if (!liste_kopieren(orte.vorgabeordner / "elemente.sav", orte.arbeitsordner / "elemente.dat", &fehler)) {
        fehlermeldung(dateifehler_text(
            QStringLiteral("Die ursprüngliche Liste der Elemente konnte nicht wiederhergestellt werden."),
            fehler.datei, fehler.grund));
        return;
    }
    try {
        neu_laden_();
    } catch (const tdateifehler& f) {
        fehlermeldung(dateifehler_text(
            QStringLiteral("Die wiederhergestellte Liste der Elemente konnte nicht geladen werden."),
            orte.arbeitsordner / "elemente.dat", f.what()));
    }
    // Refilled from the session's table after the reload, with Save hidden, before the dialog
    // closes.
    tabelle_fuellen();
    speichern_knopf_->hide();
    accept();
}

} // namespace molvena
