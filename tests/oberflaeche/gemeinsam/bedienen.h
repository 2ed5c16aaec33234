// SPDX-License-Identifier: GPL-3.0-or-later
// What a user does with a control, as the window tests do it.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QtTest>

namespace molvena::test {

// The user picks item i of a drop-down list.
inline void waehlen(QComboBox* c, int i) {
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// The user replaces the text of an editable drop-down or field by typing (an empty text by
// deleting the selection).
inline void tippen(QLineEdit* feld, const QString& text) {
    feld->setFocus();
    feld->selectAll();
    if (text.isEmpty())
        QTest::keyClick(feld, Qt::Key_Delete);
    else
        QTest::keyClicks(feld, text);
}

} // namespace molvena::test
