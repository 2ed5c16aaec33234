// SPDX-License-Identifier: GPL-3.0-or-later
// Controls the windows share: a radio group with an item index, a caption panel and an edit
// field with a key filter.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QStringList>

#include <functional>
#include <optional>

#include "plattform/aenderung.h"

namespace molvena {

// A group box of radio buttons, one per item, stacked from the top. The click handler runs
// when the user selects another item, and when the program changes the selection through
// index_setzen; re-clicking the selected item runs nothing.
class tradiogruppe : public QGroupBox {
    Q_OBJECT
public:
    explicit tradiogruppe(const QString& titel, QWidget* eltern = nullptr);

    void elemente_setzen(const QStringList& elemente);
    int anzahl() const { return static_cast<int>(knoepfe_.size()); }
    QRadioButton* knopf(int i) const { return knoepfe_.value(i); }

    int index() const { return index_; }
    // Selects item i (-1: none); runs the click handler when the selection changes.
    bool index_setzen(int i);

    void bei_klick(thandler handler) { handler_ = std::move(handler); }

    // Top of the first button and distance between buttons (0: spread evenly).
    void abstaende_setzen(int oben, int schritt);
    // Items fill the columns from top to bottom, column by column. A column whose captions need
    // more than an even share takes it from the others while they have room to spare.
    void spalten_setzen(int spalten);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void anordnen();
    void angeklickt(int i);

    QList<QRadioButton*> knoepfe_;
    QButtonGroup* gruppe_;
    int index_ = -1;
    int oben_ = 18;
    int schritt_ = 0;
    int spalten_ = 1;
    thandler handler_;
};

// The control keeps at least its present width and grows to its text whenever its font or
// style changes (a caption laid out for a narrower face).
void breite_nach_text(QWidget* steuerelement);

// A panel with a centred caption and a bevel; other controls may sit on it.
class tpanel : public QLabel {
    Q_OBJECT
public:
    enum class trand { keiner, erhaben, vertieft };
    explicit tpanel(QWidget* eltern = nullptr, trand rand = trand::erhaben);
    void rand_setzen(trand rand);

    // With `auslassen`, a plain caption wider than the panel is drawn up to an ellipsis "…";
    // text() stays the whole caption.
    void auslassen_setzen(bool auslassen);
    // The caption as drawn.
    QString sichtbarer_text() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    // Where the caption is drawn: the contents less margin and indent.
    QRect textflaeche() const;

    bool auslassen_ = false;
};

// An editable drop-down drawn as a plain edit field, without a drop-down button: its item list
// is kept for the program, the user sees and edits only the text.
class tlistenfeld : public QComboBox {
    Q_OBJECT
public:
    explicit tlistenfeld(QWidget* eltern = nullptr);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void feld_anpassen();
};

// An edit field whose typed characters pass a filter first. The filter gets each typed
// character and returns the character to insert, or nothing to drop it. With
// `kuerzel_sperren`, keyboard shortcuts with Ctrl and the clipboard keys (copy, cut, paste,
// select all, undo) do nothing, and the context menu shows no shortcuts. Keys without text
// or with a control character (arrows, Home, End, Delete, Backspace) always pass.
//
// Text from anywhere else passes one gate as well: an input method's text is filtered as typed
// text; a pasted text (context menu, paste shortcut, middle click) and a dropped text go to
// `einfuegen`, never straight into the field.
class teingabefeld : public QLineEdit {
    Q_OBJECT
public:
    using tfilter = std::function<std::optional<QChar>(QChar)>;
    using teinfuegen = std::function<void(const QString&)>;
    explicit teingabefeld(QWidget* eltern = nullptr);
    void filter_setzen(tfilter filter, bool kuerzel_sperren);
    // Takes pasted and dropped texts in place of the field's own insertion.
    void einfuegen_setzen(teinfuegen einfuegen) { einfuegen_ = std::move(einfuegen); }

    // A text as typing it would leave it: every character through the filter.
    QString gefiltert(const QString& text) const;
    // A pasted or dropped text: to the paste handler when one is set, otherwise to
    // getippt_einfuegen.
    void einfuegen(const QString& text);
    // The field's own insertion of a pasted text: its first line, filtered, replaces the
    // selection or goes in at the cursor.
    void getippt_einfuegen(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    void inputMethodEvent(QInputMethodEvent* ereignis) override;

private:
    tfilter filter_;
    teinfuegen einfuegen_;
    bool kuerzel_sperren_ = false;
};

// The first line of a text, as a one-line field receives it.
QString erste_zeile(const QString& text);

} // namespace molvena
