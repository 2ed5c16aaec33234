// SPDX-License-Identifier: GPL-3.0-or-later
#include "plattform/steuerelemente.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>

#include "plattform/dienste.h"
#include "plattform/ereignis.h"

namespace molvena {

tradiogruppe::tradiogruppe(const QString& titel, QWidget* eltern)
    : QGroupBox(titel, eltern), gruppe_(new QButtonGroup(this)) {
    gruppe_->setExclusive(true);
    // The id each button gets in elemente_setzen is its item index, so idClicked hands angeklickt
    // the clicked item directly; the call runs inside ereignis(...).
    QObject::connect(gruppe_, &QButtonGroup::idClicked, this,
                     [this](int i) { ereignis([this, i] { angeklickt(i); }); });
}

// Replaces every button. The selection falls back to -1 without running the handler.
void tradiogruppe::elemente_setzen(const QStringList& elemente) {
    qDeleteAll(knoepfe_);
    knoepfe_.clear();
    index_ = -1;
    for (int i = 0; i < elemente.size(); ++i) {
        // Button i is added to the group with id i, so idClicked reports its position in knoepfe_.
        // The event filter lets anordnen react to a font change of any button. show() is needed
        // because a child created after its parent is visible stays hidden until shown.
        auto* k = new QRadioButton(elemente[i], this);
        gruppe_->addButton(k, i);
        knoepfe_ << k;
        k->installEventFilter(this);
        k->show();
    }
    anordnen();
}

// Only a change of item gets past the first check, so clicking the checked button again runs
// nothing. The handler is copied before the call so that it stays alive even if it installs
// another handler through bei_klick.
void tradiogruppe::angeklickt(int i) {
    if (i == index_) return;
    index_ = i;
    if (handler_) {
        auto kopie = handler_;
        kopie();
    }
}

bool tradiogruppe::index_setzen(int i) {
    // An index outside the items clears the selection, e.g. index_setzen(5) with three items acts
    // as index_setzen(-1). An unchanged index returns false and runs no handler.
    if (i < -1 || i >= anzahl()) i = -1;
    if (i == index_) return false;
    index_ = i;
    {
        // The group's signals stay blocked while the checks are set, so only the handler call
        // below reports the change.
        const QSignalBlocker sperre(gruppe_);
        if (i < 0) {
            // An exclusive group keeps its checked button checked, so exclusivity is dropped just
            // long enough to clear every button.
            gruppe_->setExclusive(false);
            for (auto* k : knoepfe_)
                k->setChecked(false);
            gruppe_->setExclusive(true);
        } else {
            knoepfe_[i]->setChecked(true);
        }
    }
    if (handler_) {
        auto kopie = handler_;
        kopie();
    }
    return true;
}

void tradiogruppe::abstaende_setzen(int oben, int schritt) {
    oben_ = oben;
    schritt_ = schritt;
    anordnen();
}

void tradiogruppe::resizeEvent(QResizeEvent* e) {
    QGroupBox::resizeEvent(e);
    anordnen();
}

void tradiogruppe::spalten_setzen(int spalten) {
    // At least one column, so the divisions in anordnen never divide by zero.
    spalten_ = std::max(1, spalten);
    anordnen();
}

bool tradiogruppe::eventFilter(QObject* objekt, QEvent* e) {
    // A caption in another font may need another share of the width.
    if (e->type() == QEvent::FontChange && knoepfe_.contains(objekt)) anordnen();
    return QGroupBox::eventFilter(objekt, e);
}

void tradiogruppe::anordnen() {
    const int n = anzahl();
    if (n == 0) return;
    // Rows per column round up: 7 items in 3 columns give 3 rows, and the columns hold 3, 3 and 1.
    const int zeilen = (n + spalten_ - 1) / spalten_;
    const int hoehe = knoepfe_[0]->sizeHint().height();
    // With no fixed step, the rows share the height below oben_ less 4 pixels, but never closer
    // than one button height: height 118 with oben_ 18 and 3 rows gives (118-18-4)/3 = 32.
    const int schritt = schritt_ > 0 ? schritt_ : std::max(hoehe, (height() - oben_ - 4) / zeilen);
    // Column widths: an even share each, unless a column's captions need more and the others can
    // give it what they do not need.
    const int frei = width() - 16;
    QList<int> breiten(spalten_, frei / spalten_);
    QList<int> noetig(spalten_, 0);
    for (int i = 0; i < n; ++i)
        noetig[i / zeilen] = std::max(noetig[i / zeilen], knoepfe_[i]->sizeHint().width() + 2);
    int summe = 0;
    for (int b : noetig)
        summe += b;
    // If all needs fit and any column needs more than its even share, each column gets its need
    // plus an equal part of what is left: frei 300, needs 200 and 60 give widths 220 and 80. If
    // the needs do not fit, the even shares stay.
    if (summe <= frei) {
        bool ungleich = false;
        for (int s = 0; s < spalten_; ++s)
            ungleich = ungleich || noetig[s] > breiten[s];
        if (ungleich)
            for (int s = 0; s < spalten_; ++s)
                breiten[s] = noetig[s] + (frei - summe) / spalten_;
    }
    int links = 10;
    for (int s = 0; s < spalten_; ++s) {
        for (int z = 0; z < zeilen && s * zeilen + z < n; ++z)
            knoepfe_[s * zeilen + z]->setGeometry(links, oben_ + z * schritt + (schritt - hoehe) / 2,
                                                  breiten[s] - 2, hoehe);
        links += breiten[s];
    }
}

namespace {

// Grows its control to its text on every change of font or style.
class tbreitenwaechter : public QObject {
public:
    // The watcher is a child of its control, so it is deleted with it. The width at creation is
    // the lower bound, and the control is sized at once.
    explicit tbreitenwaechter(QWidget* w) : QObject(w), w_(w), mindestbreite_(w->width()) { anpassen(); }
    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (objekt == w_ && (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange ||
                             e->type() == QEvent::Polish))
            anpassen();
        // Returning false lets the control handle the event itself; only the width changes, the
        // height is kept.
        return false;
    }

private:
    void anpassen() { w_->resize(std::max(mindestbreite_, w_->sizeHint().width()), w_->height()); }
    QWidget* w_;
    int mindestbreite_;
};

} // namespace

void breite_nach_text(QWidget* steuerelement) {
    steuerelement->installEventFilter(new tbreitenwaechter(steuerelement));
}

tpanel::tpanel(QWidget* eltern, trand rand) : QLabel(eltern) {
    setAlignment(Qt::AlignCenter);
    rand_setzen(rand);
}

void tpanel::rand_setzen(trand rand) {
    switch (rand) {
    case trand::keiner:
        setFrameStyle(QFrame::NoFrame);
        break;
    case trand::erhaben:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case trand::vertieft:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
    // Every bevel has a one-pixel line; with NoFrame the width draws nothing.
    setLineWidth(1);
}

void tpanel::auslassen_setzen(bool auslassen) {
    auslassen_ = auslassen;
    // Repaints so that the caption is drawn whole or elided at once.
    update();
}

QRect tpanel::textflaeche() const {
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // A label with a frame and no indent of its own indents by half an "x", as QLabel does.
    const int einzug = indent() >= 0      ? indent()
                       : frameWidth() > 0 ? fontMetrics().horizontalAdvance(u'x') / 2
                                          : 0;
    if (alignment() & Qt::AlignLeft) r.setLeft(r.left() + einzug);
    if (alignment() & Qt::AlignRight) r.setRight(r.right() - einzug);
    return r;
}

QString tpanel::sichtbarer_text() const {
    // Rich text and captions with line breaks are never elided; a plain caption is cut with "…" to
    // the width of textflaeche.
    if (!auslassen_ || textFormat() == Qt::RichText || text().contains(u'\n')) return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, textflaeche().width());
}

void tpanel::paintEvent(QPaintEvent* ereignis) {
    const QString sichtbar = sichtbarer_text();
    // A caption that fits is painted by QLabel itself. Otherwise the frame and the elided text are
    // drawn here, with the alignment mirrored for right-to-left layouts.
    if (sichtbar == text()) {
        QLabel::paintEvent(ereignis);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    style()->drawItemText(&p, textflaeche(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), sichtbar, foregroundRole());
}

tlistenfeld::tlistenfeld(QWidget* eltern) : QComboBox(eltern) {
    // Editable so that there is a line edit to type in. NoInsert keeps entered text out of the
    // item list. The line edit's frame is off because paintEvent draws the border.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setFrame(false);
}

// Replaces the combo box's painting with a base-coloured area and a one-pixel border, so no
// drop-down button is drawn.
void tlistenfeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void tlistenfeld::feld_anpassen() {
    // The line edit covers the whole control less a 3- and 2-pixel inset. Set after the base class
    // has handled resize and show, so this geometry is the one that remains.
    lineEdit()->setGeometry(rect().adjusted(3, 2, -3, -2));
}

void tlistenfeld::resizeEvent(QResizeEvent* e) {
    QComboBox::resizeEvent(e);
    feld_anpassen();
}

void tlistenfeld::showEvent(QShowEvent* e) {
    QComboBox::showEvent(e);
    feld_anpassen();
}

teingabefeld::teingabefeld(QWidget* eltern) : QLineEdit(eltern) {}

void teingabefeld::filter_setzen(tfilter filter, bool kuerzel_sperren) {
    filter_ = std::move(filter);
    kuerzel_sperren_ = kuerzel_sperren;
}

QString teingabefeld::gefiltert(const QString& text) const {
    // Without a filter the text stays as it is. Otherwise control characters go first, then each
    // character the filter refuses; with a filter that upper-cases, "a\tb" becomes "AB".
    if (!filter_) return text;
    QString ergebnis;
    // Control characters are keys, not text: a pasted or composed one is dropped.
    for (const QChar z : text)
        if (z.category() != QChar::Other_Control)
            if (const auto neu = filter_(z)) ergebnis += *neu;
    return ergebnis;
}

void teingabefeld::einfuegen(const QString& text) {
    // A read-only field takes nothing. The handler is copied before the call, as in tradiogruppe.
    if (isReadOnly()) return;
    if (einfuegen_) {
        auto kopie = einfuegen_;
        kopie(text);
        return;
    }
    getippt_einfuegen(text);
}

void teingabefeld::getippt_einfuegen(const QString& text) {
    const QString neu = gefiltert(erste_zeile(text));
    // An empty result still goes in when there is a selection, so the selection is removed as a
    // paste would remove it.
    if (!neu.isEmpty() || hasSelectedText()) insert(neu);
}

void teingabefeld::keyPressEvent(QKeyEvent* e) {
    // Ctrl together with Alt, as AltGr reports on some systems, counts as typing and not as a
    // shortcut.
    const bool strg =
        e->modifiers().testFlag(Qt::ControlModifier) && !e->modifiers().testFlag(Qt::AltModifier);
    const bool ablagetaste = e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Copy) ||
                             e->matches(QKeySequence::Cut) || e->matches(QKeySequence::SelectAll) ||
                             e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo);
    if (kuerzel_sperren_ && (strg || ablagetaste)) {
        // Accepting the blocked key keeps it from reaching the window's shortcuts.
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        e->accept();
        ereignis([this] { einfuegen(zwischenablage_text()); });
        return;
    }
    if (!filter_ || strg) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Whatever text the key would insert passes the filter: a printable character, but also a
    // format character or a character beyond the BMP (two UTF-16 units), which Qt inserts too.
    // Keys whose text is a control character (Backspace, Delete, Return, Tab) edit or move.
    const QString text = e->text();
    if (text.isEmpty() || text[0].category() == QChar::Other_Control) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const QString neu = gefiltert(text);
    if (neu.isEmpty()) {
        e->accept();
        return;
    }
    // A character the filter changes is sent on as a new key event with the new text: with a
    // filter mapping ',' to '.', typing ',' inserts '.'. The acceptance goes back to the original
    // event.
    if (neu == text) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    QKeyEvent ersatz(e->type(), e->key(), e->modifiers(), neu, e->isAutoRepeat(), e->count());
    QLineEdit::keyPressEvent(&ersatz);
    e->setAccepted(ersatz.isAccepted());
}

void teingabefeld::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menue = createStandardContextMenu();
    if (!menue) return;
    for (QAction* eintrag : menue->actions()) {
        // The menu's paste runs through the same gate as every other paste (Qt connects it by
        // name or by function, depending on its version).
        if (QObject::disconnect(eintrag, SIGNAL(triggered()), this, SLOT(paste())) ||
            QObject::disconnect(eintrag, &QAction::triggered, this, &QLineEdit::paste)) {
            eintrag->setEnabled(!isReadOnly() && zwischenablage_hat_text());
            verbinden(eintrag, &QAction::triggered, this, [this] { einfuegen(zwischenablage_text()); });
        }
        // The shortcut after the first tab of each entry's text is cut off.
        if (kuerzel_sperren_) eintrag->setText(eintrag->text().section(QLatin1Char('\t'), 0, 0));
    }
    // The menu opens without blocking and deletes itself when closed.
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->popup(e->globalPos());
}

void teingabefeld::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::MiddleButton) {
        QLineEdit::mouseReleaseEvent(e);
        return;
    }
    // Pasting the selection with the middle button passes the gate too.
    e->accept();
    const QString auswahl = zwischenablage_auswahl();
    if (isReadOnly() || auswahl.isEmpty()) return;
    deselect();
    ereignis([this, &auswahl] { einfuegen(auswahl); });
}

void teingabefeld::dropEvent(QDropEvent* e) {
    const QString text = e->mimeData()->hasText() ? e->mimeData()->text() : QString();
    // Ends the field's drop cursor as leaving would.
    QDragLeaveEvent verlassen;
    QLineEdit::dragLeaveEvent(&verlassen);
    if (isReadOnly() || text.isEmpty()) {
        e->ignore();
        return;
    }
    // A copy: a text the field refuses is not taken from its source either.
    e->setDropAction(Qt::CopyAction);
    e->accept();
    // Without a paste handler, the cursor moves to the drop point so that getippt_einfuegen
    // inserts the text there.
    if (!einfuegen_) {
        deselect();
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
    }
    setFocus(Qt::MouseFocusReason);
    ereignis([this, &text] { einfuegen(text); });
}

void teingabefeld::inputMethodEvent(QInputMethodEvent* e) {
    if (!filter_ || e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // An input method's text counts as typed.
    QInputMethodEvent ersatz(e->preeditString(), e->attributes());
    ersatz.setCommitString(gefiltert(e->commitString()), e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&ersatz);
    e->setAccepted(ersatz.isAccepted());
}

QString erste_zeile(const QString& text) {
    // The text is cut at the first CR or LF: "ab\r\ncd" gives "ab", and a text without a line
    // break comes back whole.
    const auto ende = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return ende < 0 ? text : text.left(ende);
}

} // namespace molvena
