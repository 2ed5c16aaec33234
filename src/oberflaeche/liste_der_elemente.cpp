/*
 * Shows entries 1 to elementanzahl of the element table as an editable QTableWidget with a painted
 * fixed row, fixed column and corner, and checks them before saving. The cell delegate runs
 * zelle_geaendert on every keystroke, and the first edit reveals the "Speichern" button. Each
 * program-driven show refills the grid from elementtabelle(). Saving runs namen_pruefen and then
 * oxidationszahlen_pruefen, copies the rows into a new telementtabelle, writes elemente.dat into
 * the main window's data folder and reloads through daten_laden. Restoring copies elemente.sav
 * over the working elemente.dat and reloads; all cell access goes through zelle/zelle_setzen in
 * 1-based grid numbering.
 */
#include "oberflaeche/liste_der_elemente.h"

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

#include "kern/elemente.h"
#include "kern/fehler.h"
#include "kern/zahlen.h"
#include "oberflaeche/gemeinsam.h"
#include "oberflaeche/hauptfenster.h"
#include "oberflaeche/symbole.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

const QString hilfe_stichwort = QStringLiteral("Liste der Elemente");
// Used both as the fixed row's height and as the fixed column's section size, so header rows and
// data rows line up.
constexpr int zeilenhoehe = 24;
const QColor kopf_hintergrund{135, 206, 235};
const QColor kopf_text{0, 0, 255};

// The text of a fixed cell: bold blue on sky blue, 2 pixels in from the left and top edges.
void kopfzelle_malen(QPainter& p, const QRect& ort, const QString& text, const QFont& schrift) {
    // save/restore keeps the pen and font changes below from leaking into whatever the header or
    // button paints afterwards.
    p.save();
    p.fillRect(ort, kopf_hintergrund);
    p.setPen(QColor(96, 140, 170));
    // The fill covers the whole section, so the right and bottom lines are the only separators
    // between neighbouring header cells.
    p.drawLine(ort.topRight(), ort.bottomRight());
    p.drawLine(ort.bottomLeft(), ort.bottomRight());
    QFont fett = schrift;
    fett.setBold(true);
    p.setFont(fett);
    p.setPen(kopf_text);
    p.drawText(ort.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    p.restore();
}

// The fixed row (horizontal header) and the fixed column (vertical header).
class tfestkopf : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    // Replaces the style's header drawing; the text comes from the model's headerData, i.e. the
    // labels set with setHorizontalHeaderLabels/setVerticalHeaderLabels.
    void paintSection(QPainter* p, const QRect& ort, int abschnitt) const override {
        if (!ort.isValid()) return;
        const QString text = model()->headerData(abschnitt, orientation(), Qt::DisplayRole).toString();
        kopfzelle_malen(*p, ort, text, font());
    }
};

// The corner cell above the fixed column: its header "Ordnungszahl".
class tecke : public QObject {
public:
    // Parented to the button, so it is destroyed together with it.
    explicit tecke(QAbstractButton* knopf) : QObject(knopf) { knopf->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        // Only Paint is taken over; returning true suppresses the button's own painting, while
        // every other event goes on to the button.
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
    tzellendelegat(taenderung aenderung, QObject* eltern)
        : QStyledItemDelegate(eltern), aenderung_(std::move(aenderung)) {}

    // textEdited fires only for user input, not for setText, so rewriting the cell from the
    // program never re-enters bearbeitet; the persistent index keeps the cell tracked even if the
    // model changes while the editor lives, and using feld as context drops the connection with
    // the field.
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* feld = new QLineEdit(eltern);
        feld->setFrame(false);
        const QPersistentModelIndex zelle(index);
        QObject::connect(feld, &QLineEdit::textEdited, feld,
                         [this, feld, zelle] { bearbeitet(feld, zelle); });
        return feld;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // Only a text set by the program reaches the open editor: the cursor stays while typing.
        auto* feld = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        // When the handler rewrites the open cell (e.g. "1x" in column 3 becomes "0"), the texts
        // differ and the editor shows "0"; after a normal keystroke the cell already equals the
        // editor text, so the cursor is not reset.
        if (feld->text() != text) feld->setText(text);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const override {
        modell->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }
    // A request to destroy the editor whose change signal is still running only hides it;
    // bearbeitet deletes it afterwards, so the code that is running never works on a freed widget.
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
        // The base filter would commit and close the editor when it loses focus; skipping it for
        // the running editor keeps it open while a message box has the focus.
        if (objekt == laufend_ && e->type() == QEvent::FocusOut) return false;
        return QStyledItemDelegate::eventFilter(objekt, e);
    }

private:
    // Marks feld as running before the handler and clears the mark after it; the mutable members
    // let the const delegate methods record this state. A destroy request that arrived during the
    // handler ends in deleteLater, which frees the field only once control returns to the event
    // loop.
    void bearbeitet(QLineEdit* feld, const QPersistentModelIndex& zelle) const {
        laufend_ = feld;
        loeschen_ = false;
        ereignis([&] {
            // The index may have become invalid if the model changed during the edit; then the
            // change is dropped.
            if (zelle.isValid()) aenderung_(zelle, feld->text());
        });
        laufend_ = nullptr;
        if (loeschen_) feld->deleteLater();
    }

    taenderung aenderung_;
    mutable QWidget* laufend_ = nullptr;
    mutable bool loeschen_ = false;
};

QList<uint> zeichen(const QString& text) {
    // Characters are counted as code points, so a character outside the basic plane counts as one,
    // not as two UTF-16 units.
    return text.toUcs4();
}

// A text cut to at most `hoechstens` characters, as a text of the engine.
std::string gekuerzt(const QString& text, std::size_t hoechstens) {
    QList<uint> z = zeichen(text);
    // Cuts by code point, so a surrogate pair is never split; e.g. "Wasserstoff" with hoechstens 5
    // becomes "Wasse".
    if (static_cast<std::size_t>(z.size()) > hoechstens) z.resize(static_cast<qsizetype>(hoechstens));
    return utf8(QString::fromUcs4(reinterpret_cast<const char32_t*>(z.constData()), z.size()));
}

bool grossbuchstabe(uint z) {
    // ASCII only: umlauts and other letters count as neither upper- nor lowercase letters here.
    return z >= 'A' && z <= 'Z';
}
bool kleinbuchstabe(uint z) {
    return z >= 'a' && z <= 'z';
}

} // namespace

TListe_der_Elemente::TListe_der_Elemente(THauptfenster& hauptfenster, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      hauptfenster_(hauptfenster) {
    aufbauen();
    // A text-colour change sets only WindowText, a background change only Window, and any other
    // cause sets both; an invalid colour falls back to the application palette.
    farbziel_anmelden(this, [this](tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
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
    // arg(r, 15) right-aligns the number in 15 places padded with spaces, e.g. 5 becomes 14 spaces
    // and "5"; zelle(r, 0) returns this padded label, and the error messages quote it.
    for (int r = 1; r <= elementanzahl; ++r)
        zeilen << QStringLiteral("%1").arg(r, 15);
    StringGrid1->setVerticalHeaderLabels(zeilen);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Elementname"), QStringLiteral("Symbol"),
                                            QStringLiteral("Atomgewicht"), QStringLiteral("Oxidationszahlen"),
                                            QStringLiteral("Bemerkung")});
}

void TListe_der_Elemente::aufbauen() {
    setObjectName(QStringLiteral("Liste_der_Elemente"));
    setWindowTitle(QStringLiteral("Liste der Elemente"));
    setWindowIcon(programmsymbol());
    setModal(true);
    setFont(fensterschrift(12));
    setAutoFillBackground(true);
    // The fixed size of 1590 by 635 is what the centring of the grid and the status bar position
    // below are computed from.
    setFixedSize(1590, 635);

    // Grid column c+1 in the zelle numbering is table column c; the vertical header acts as column
    // 0.
    StringGrid1 = new QTableWidget(elementanzahl, 5, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    auto* oben = new tfestkopf(Qt::Horizontal, StringGrid1);
    auto* links = new tfestkopf(Qt::Vertical, StringGrid1);
    StringGrid1->setHorizontalHeader(oben);
    StringGrid1->setVerticalHeader(links);
    for (auto* kopf : {oben, links}) {
        kopf->setSectionResizeMode(QHeaderView::Fixed);
        kopf->setSectionsClickable(false);
        kopf->setHighlightSections(false);
    }
    oben->setFixedHeight(zeilenhoehe);
    links->setFixedWidth(spaltenbreiten[0]);
    links->setDefaultSectionSize(zeilenhoehe);
    links->setMinimumSectionSize(zeilenhoehe);
    // Sets table columns 0 to 4 from spaltenbreiten[1..5]; spaltenbreiten[0] went to the vertical
    // header above.
    for (int c = 1; c <= 5; ++c)
        StringGrid1->setColumnWidth(c - 1, spaltenbreiten[c]);
    // As wide as its columns and the scroll bar, centred; the buttons stand under its edges.
    int breite = 2 * StringGrid1->frameWidth() + StringGrid1->verticalScrollBar()->sizeHint().width();
    // The sum includes the fixed column: 100+339+120+133+248+496 = 1436, plus the frames and the
    // scroll bar; with a 16-pixel bar and 1-pixel frames that is 1454, so links_rand =
    // (1590-1454)/2 = 68.
    for (const int b : spaltenbreiten)
        breite += b;
    const int links_rand = (1590 - breite) / 2;
    StringGrid1->setGeometry(links_rand, 8, breite, 548);
    // The corner is the table's direct button child; disabling it stops a click on it from
    // selecting the whole table, and tecke paints its label.
    if (auto* ecke = StringGrid1->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        ecke->setEnabled(false);
        new tecke(ecke);
    }
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed opens the editor as soon as the user types on a selected cell.
    StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                 QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    StringGrid1->setWordWrap(false);
    // Writes the editor text into the item first, so zelle() in zelle_geaendert already sees it,
    // then passes the 0-based model position as 1-based grid numbering.
    StringGrid1->setItemDelegate(new tzellendelegat(
        [this](const QModelIndex& index, const QString& text) {
            StringGrid1->item(index.row(), index.column())->setText(text);
            zelle_geaendert(index.row() + 1, index.column() + 1);
        },
        StringGrid1));
    // Every cell gets an item up front, so item() in zelle and zelle_setzen always returns an item
    // for rows 1 to elementanzahl.
    for (int r = 0; r < elementanzahl; ++r)
        for (int c = 0; c < 5; ++c) {
            auto* eintrag = new QTableWidgetItem;
            eintrag->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            StringGrid1->setItem(r, c, eintrag);
        }
    hilfestichwort_setzen(StringGrid1, hilfe_stichwort);

    BitBtn1 = knopf_anlegen(this, "BitBtn1", QStringLiteral("Speichern"), QRect(links_rand, 566, 140, 32),
                            QStyle::SP_DialogSaveButton);
    BitBtn1->setDefault(true);
    // Stays hidden until the first edit; zelle_geaendert shows it.
    BitBtn1->hide();
    BitBtn2 = knopf_anlegen(this, "BitBtn2", QStringLiteral("Abbrechen"),
                            QRect(links_rand + 148, 566, 140, 32), QStyle::SP_DialogCancelButton);
    BitBtn3 = knopf_anlegen(this, "BitBtn3", QStringLiteral("&Originalliste wiederherstellen"),
                            QRect(links_rand + 296, 566, 300, 32), QStyle::SP_BrowserReload);
    // Aligned with the grid's right edge, while the other buttons start at its left edge.
    BitBtn4 = knopf_anlegen(this, "BitBtn4", QStringLiteral("&Hilfe"),
                            QRect(links_rand + breite - 140, 566, 140, 32), QStyle::SP_DialogHelpButton);

    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 635 - 24, 1590, 24);
    StatusBar1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusBar1->setIndent(6);

    hilfestichwort_setzen(this, hilfe_stichwort);
    f1_hilfe_einrichten(this);

    bei_klick(BitBtn1, [this] { BitBtn1Click(); });
    bei_klick(BitBtn2, [this] { reject(); });
    bei_klick(BitBtn3, [this] { BitBtn3Click(); });
    bei_klick(BitBtn4, [] { hilfe_zeigen(hilfe_stichwort); });
    // Keeps the "Datensatz" status in step with the current row.
    verbinden(StringGrid1, &QTableWidget::currentCellChanged, this, [this] { status_zeigen(); });
}

// Example: (0,0) gives "Ordnungszahl", (0,3) gives header item 2 "Atomgewicht", (5,0) gives the
// padded label of row 5, and (5,1) gives item (4,0).
QString TListe_der_Elemente::zelle(int zeile, int spalte) const {
    if (zeile == 0) {
        if (spalte == 0) return QStringLiteral("Ordnungszahl");
        return StringGrid1->horizontalHeaderItem(spalte - 1)->text();
    }
    if (spalte == 0) return StringGrid1->verticalHeaderItem(zeile - 1)->text();
    return StringGrid1->item(zeile - 1, spalte - 1)->text();
}

void TListe_der_Elemente::zelle_setzen(int zeile, int spalte, const QString& text) {
    // Rows and columns must be at least 1; the headers cannot be written here.
    StringGrid1->item(zeile - 1, spalte - 1)->setText(text);
}

void TListe_der_Elemente::tabelle_fuellen() {
    // An editor still open from the last showing is dropped with its text.
    StringGrid1->reset();
    // The table is read through a const reference; rows that are not saved leave it untouched.
    const telementtabelle& tabelle = std::as_const(elementtabelle());
    for (int r = 1; r <= elementanzahl; ++r) {
        const telement& e = tabelle.eintrag(r);
        zelle_setzen(r, 1, qtext(e.elementname));
        zelle_setzen(r, 2, qtext(e.symbol));
        zelle_setzen(r, 3, qtext(zahl_anzeigen(e.atomgewicht, 5, einstellungen().trenner_anzeige)));
        zelle_setzen(r, 4, qtext(e.oxidationszahlen));
        zelle_setzen(r, 5, qtext(e.bemerkung));
    }
}

void TListe_der_Elemente::status_zeigen() {
    // currentRow is -1 when no cell is current, which would show 0.
    const int zeile = StringGrid1->currentRow() + 1;
    StatusBar1->setText(QStringLiteral("Datensatz: %1 von %2").arg(zeile, 3).arg(elementanzahl, 3));
}

void TListe_der_Elemente::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Spontaneous shows (e.g. restoring a minimised window) keep the grid as it is; only a show by
    // the program reloads the table and so drops unsaved edits.
    if (ereignis->spontaneous()) return;
    tabelle_fuellen();
    BitBtn1->hide();
    if (StringGrid1->currentRow() < 0) StringGrid1->setCurrentCell(0, 0);
    status_zeigen();
    // Centres the dialog on its screen but clamps the top-left corner, so a frame larger than the
    // available area keeps its title bar on screen.
    if (const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect frei = bildschirm->availableGeometry();
        QRect ort = frameGeometry();
        ort.moveCenter(frei.center());
        move(std::max(ort.left(), frei.left()), std::max(ort.top(), frei.top()));
    }
}

void TListe_der_Elemente::zelle_geaendert(int zeile, int spalte) {
    BitBtn1->show();
    // Only the atomic-weight column is checked while typing, and an empty cell passes so that the
    // text can be cleared.
    if (spalte != 3) return;
    const QString text = zelle(zeile, 3);
    if (text.isEmpty() || zahl_pruefen(utf8(text))) return;
    fehlermeldung(QLatin1Char('"') + text + QStringLiteral("\"ist kein Zahlenwert!\""));
    // Because the editor is still open, setEditorData carries "0" into it, and the user goes on
    // typing from there.
    zelle_setzen(zeile, 3, QStringLiteral("0"));
}

// Checks every row and does not stop at the first error; each failed check shows its own message
// and puts back the stored value, so several messages can appear for one row.
bool TListe_der_Elemente::namen_pruefen() {
    bool gemeldet = false;
    auto melden = [&gemeldet](const QString& text) {
        fehlermeldung(text);
        gemeldet = true;
    };
    const telementtabelle& tabelle = std::as_const(elementtabelle());
    for (int r = 1; r <= elementanzahl; ++r) {
        const telement& e = tabelle.eintrag(r);
        const QString zeile = zelle(r, 0);
        if (zelle(r, 1).isEmpty()) {
            melden(QStringLiteral("Name in Zeile ") + zeile + QStringLiteral(" darf nicht leer sein."));
            zelle_setzen(r, 1, qtext(e.elementname));
        }
        // Symbols longer than 3 characters are counted in code points, e.g. "Abcd" is 4 and is
        // restored.
        if (zelle(r, 2).isEmpty() || zeichen(zelle(r, 2)).size() > 3) {
            melden(QStringLiteral("Symbol in Zeile ") + zeile +
                   QStringLiteral(" darf nicht leer sein oder mehr als 3 Buchstabe besitzen."));
            zelle_setzen(r, 2, qtext(e.symbol));
        }
        // The symbol as check 2 left it, read once for the three character checks.
        const QList<uint> symbol = zeichen(zelle(r, 2));
        // Because `symbol` was read once, one bad symbol can give more than one message: "nA"
        // fails both the first-letter check and the second-letter check, and each check restores
        // the stored symbol.
        if (!symbol.isEmpty() && !grossbuchstabe(symbol[0])) {
            melden(QStringLiteral("Symbol in Zeile ") + zeile +
                   QStringLiteral(" muß mit einem Großbuchsten beginnen."));
            zelle_setzen(r, 2, qtext(e.symbol));
        }
        if (symbol.size() >= 2 && !kleinbuchstabe(symbol[1])) {
            melden(QStringLiteral("Bei dem Symbol in Zeile ") + zeile +
                   QStringLiteral(" muß  das zweite Zeichen ein Kleinbuchstabe sein."));
            zelle_setzen(r, 2, qtext(e.symbol));
        }
        if (symbol.size() == 3 && !kleinbuchstabe(symbol[2])) {
            melden(QStringLiteral("Bei dem Symbol in Zeile ") + zeile +
                   QStringLiteral(" muß  das dritte Zeichen ein Kleinbuchstabe sein."));
            zelle_setzen(r, 2, qtext(e.symbol));
        }
        // Whatever zahl_lesen returns below 1 is refused, and the stored weight is shown again in
        // the display format used by tabelle_fuellen.
        if (zahl_lesen(utf8(zelle(r, 3))) < 1) {
            melden(QStringLiteral("Eingabe für das Atomgewicht in Zeile ") + zeile +
                   QStringLiteral(" ist keine Zahl oder der Wert ist kleiner als eins."));
            zelle_setzen(r, 3, qtext(zahl_anzeigen(e.atomgewicht, 5, einstellungen().trenner_anzeige)));
        }
    }
    return !gemeldet;
}

bool TListe_der_Elemente::oxidationszahlen_pruefen() {
    bool gemeldet = false;
    // Gives one message per bad character, not per row, and changes no cell; e.g. "+2,3" gives one
    // message for '+', and "2 3" one for the space.
    for (int r = 1; r <= elementanzahl; ++r)
        for (const uint z : zeichen(zelle(r, 4)))
            if (!((z >= '0' && z <= '9') || z == '-' || z == ',')) {
                fehlermeldung(
                    QStringLiteral("Nur Ziffern, Minuszeicher und Kommern erlaubt! Fehler in Zeile ") +
                    zelle(r, 0));
                gemeldet = true;
            }
    return !gemeldet;
}

void TListe_der_Elemente::BitBtn1Click() {
    // Pass 2 runs only if pass 1 reported nothing.
    if (!namen_pruefen()) return;
    if (!oxidationszahlen_pruefen()) return;

    // The rows go into a copy, so that a failed write leaves the table in memory as it was.
    auto neu = std::make_unique<telementtabelle>(std::as_const(elementtabelle()));
    for (int r = 1; r <= elementanzahl; ++r) {
        telement& e = neu->eintrag(r);
        // Each text is cut to the engine's maximum length for its field, counted in code points.
        e.elementname = gekuerzt(zelle(r, 1), elementname_max);
        e.symbol = gekuerzt(zelle(r, 2), symbol_max);
        e.atomgewicht = zahl_lesen(utf8(zelle(r, 3)));
        e.oxidationszahlen = gekuerzt(zelle(r, 4), oxidationszahlen_max);
        e.bemerkung = gekuerzt(zelle(r, 5), bemerkung_max);
    }
    // A failure here only shows a message; the save still goes on.
    if (!oxiliste_fuellen(*neu))
        fehlermeldung(QStringLiteral("Fehlerhafte Eingabe bei den Oxidationszahlen!"));

    const std::filesystem::path datei = hauptfenster_.datenordner() / "elemente.dat";
    try {
        elementtabelle_schreiben(datei, *neu);
    } catch (const dateifehler& f) {
        fehlermeldung(
            dateifehler_text(QStringLiteral("Die Liste der Elemente konnte nicht gespeichert werden. "
                                            "Ihre Änderungen stehen weiter in der Tabelle."),
                             datei, f.what()));
        // The dialog stays open with the edits, and the table in memory is unchanged.
        return;
    }
    try {
        hauptfenster_.daten_laden();
    } catch (const dateifehler& f) {
        fehlermeldung(dateifehler_text(
            QStringLiteral("Die gespeicherte Liste der Elemente konnte nicht geladen werden."), datei,
            f.what()));
    }
    // The dialog closes even if the reload failed, because the file is already written.
    accept();
}

void TListe_der_Elemente::BitBtn3Click() {
    if (!frage_ja(
            QStringLiteral("Wollen Sie die ursprüngliche Liste zur Zeit der Auslieferung wiederherstellen?\n"
                           "Alle Änderungen gehen dabei verloren!"),
            tmeldungsart::warnung))
        return;
    const tdatenorte orte = hauptfenster_.datenorte();
    tkopierfehler fehler;
    // On failure, tkopierfehler gives the file and the reason for the message, and the dialog
    // stays open.
    if (!liste_kopieren(orte.vorgabeordner / "elemente.sav", orte.arbeitsordner / "elemente.dat", &fehler)) {
        fehlermeldung(dateifehler_text(
            QStringLiteral("Die ursprüngliche Liste der Elemente konnte nicht wiederhergestellt werden."),
            fehler.datei, fehler.grund));
        return;
    }
    try {
        hauptfenster_.daten_laden();
    } catch (const dateifehler& f) {
        fehlermeldung(dateifehler_text(
            QStringLiteral("Die wiederhergestellte Liste der Elemente konnte nicht geladen werden."),
            orte.arbeitsordner / "elemente.dat", f.what()));
    }
    // Refilled from the table that daten_laden has just reloaded, so the grid shows the restored
    // list.
    tabelle_fuellen();
    BitBtn1->hide();
    accept();
}

} // namespace molvena
