// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes, clipboard, help and link opening behind small interfaces. The program installs
// the Qt implementations at start-up; tests install doubles that record and answer.
#pragma once

#include <QString>
#include <QUrl>

#include <span>
#include <string>
#include <string_view>

class QImage;
class QWidget;

namespace molvena {

enum class tmeldungsart { fehler, warnung, information, frage };
enum class tknoepfe { ok, ja_nein };
enum class tantwort { ok, ja, nein };

class tmeldungen {
public:
    virtual ~tmeldungen() = default;
    // A modal message box; returns the button chosen (closing a Yes/No box counts as No).
    virtual tantwort zeigen(tmeldungsart art, const QString& text, tknoepfe knoepfe) = 0;
};

class tzwischenablage {
public:
    virtual ~tzwischenablage() = default;
    // Whether the clipboard holds plain text (an empty text counts as none).
    virtual bool hat_text() const = 0;
    virtual QString text() const = 0;
    virtual void setzen(const QString& text) = 0;
    // The text last selected anywhere, which a middle click pastes (empty where the window
    // system has no such selection).
    virtual QString auswahl() const { return {}; }
    // Puts a picture on the clipboard; a clipboard that holds text only ignores it.
    virtual void bild_setzen(const QImage& bild) { (void)bild; }
};

class thilfe {
public:
    virtual ~thilfe() = default;
    // Opens the help at a keyword (help topic name, e.g. "Übersicht").
    virtual void zeigen(const QString& stichwort) = 0;
};

class tverweise {
public:
    virtual ~tverweise() = default;
    // Opens a web page or mail link with the user's default program.
    virtual void oeffnen(const QUrl& ziel) = 0;
};

// The installed services. Null members do nothing (messages then answer ok / nein).
struct tdienste {
    tmeldungen* meldungen = nullptr;
    tzwischenablage* zwischenablage = nullptr;
    thilfe* hilfe = nullptr;
    tverweise* verweise = nullptr;
};

tdienste& dienste();

// Installs the Qt implementations of message boxes, clipboard and link opening (help is
// installed by whoever builds the help viewer). `eltern` parents the message boxes.
void qt_dienste_einrichten(QWidget* eltern = nullptr);

// Short forms over dienste().
void fehlermeldung(const QString& text); // error icon, OK
tantwort meldung(tmeldungsart art, const QString& text, tknoepfe knoepfe);
bool frage_ja(const QString& text, tmeldungsart art = tmeldungsart::frage); // Yes / No
void hilfe_zeigen(const QString& stichwort);
void verweis_oeffnen(const QUrl& ziel);
bool zwischenablage_hat_text();
QString zwischenablage_text();
void zwischenablage_setzen(const QString& text);
void zwischenablage_bild_setzen(const QImage& bild);
QString zwischenablage_auswahl();

// Help keywords of windows and controls (stored on the widget).
void hilfestichwort_setzen(QWidget* w, const QString& stichwort);
QString hilfestichwort(const QWidget* w);
// Keyword of the widget, else of its nearest enclosing widget that has one (up to its window).
QString hilfestichwort_suchen(const QWidget* w);
// F1 in the window opens the help at the keyword of the focused control (or its enclosing
// controls, finally the window).
void f1_hilfe_einrichten(QWidget* fenster);

// UTF-8 <-> QString for texts of the engine.
QString qtext(std::string_view text);
std::string utf8(const QString& text);
// A list of the engine's texts (the items of a unit selector, a header row).
QStringList qtexte(std::span<const std::string_view> texte);

} // namespace molvena
