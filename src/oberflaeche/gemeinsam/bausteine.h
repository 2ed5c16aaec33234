// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the windows as they are made: each with its objectName, place and look.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyle>

#include <functional>

#include "plattform/steuerelemente.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolBar;
class QToolButton;
class QWidget;

namespace molvena {

// A label at its place.
// A window's objectName, title, the program's icon and the window font of the given size.
void fenster_einrichten(QWidget& fenster, const QString& name, const QString& titel, int schriftpunkte);

QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, QRect ort,
                     Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter);
// A label at a point, plain text, as large as its text.
QLabel* beschriftung_bei(QWidget* eltern, const char* name, const QString& text, QPoint ort);
// A push button at its place: hand cursor, never a default button, the hint when one is given.
QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, QRect ort,
                   const QString& hinweis = {});
// A push button of the dialogs: name, caption, place, a picture of the style, hand cursor.
QPushButton* knopf_anlegen(QWidget* eltern, const char* name, const QString& text, QRect ort,
                           QStyle::StandardPixmap bild);
// A push button that shows only a picture (20 x 20), with its hint.
QPushButton* bildknopf(QWidget* eltern, const char* name, const QIcon& bild, const QString& hinweis,
                       QRect ort);
// A label that shows a picture at its own size.
QLabel* bildfeld(QWidget* eltern, const char* name, const QPixmap& bild, QPoint ort);
// A picture at its place, drawn by `zeichnen` (at the place's size) when it is first painted: the
// window shows before its decoration is drawn.
QWidget* bild_bei_bedarf(QWidget* eltern, const char* name, QRect ort,
                         std::function<QPixmap(QSize)> zeichnen);
// A panel at its place.
tpanel* panel(QWidget* eltern, const char* name, QRect ort, tpanel::trand rand);
// An edit field with a key filter (none until one is set), at its place.
teingabefeld* feld(QWidget* eltern, const char* name, QRect ort);
// A drop-down at its place that adds nothing the user types.
QComboBox* liste(QWidget* eltern, const char* name, QRect ort, bool editierbar);
// The font in bold, at `punkte` points when that is more than 0.
QFont fett(QFont f, int punkte = 0);

// A tool bar of the given height at a window's top, not movable, without margins, in the
// gradient to `ende`.
QToolBar* werkzeugleiste(QWidget* fenster, int hoehe, const QColor& ende);
// A picture button of a tool bar, with its hint and the hand cursor.
QToolButton* werkzeugknopf(QToolBar* leiste, const char* name, const QString& hinweis, const QIcon& bild,
                           QSize groesse);
// A check box with its caption at its place.
QCheckBox* haken(QWidget* eltern, const char* name, const QString& text, QRect ort);

} // namespace molvena
