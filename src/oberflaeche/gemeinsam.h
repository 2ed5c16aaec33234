// Program-wide state that the windows share: one instance each for the whole run.
#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStyle>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "kern/einstellungen.h"
#include "kern/elemente.h"
#include "kern/formel.h"

class QLabel;
class QPushButton;
class QWidget;

namespace molvena {

// The element table; replaced whole by every load.
telementtabelle& elementtabelle();
// The elements of the formula evaluated last.
telementauswahl_liste& elementauswahl();
// The settings record; all zero until the settings file has been read.
teinstellungen& einstellungen();
// The defaults read from the shipped settings file.
teinstellungen& standardeinstellungen();

// The settings as shipped in molvena.sav; taken when neither settings file can be read.
teinstellungen eingebaute_einstellungen();
// Loading at start: einstellungen() from `arbeitsordner`/molvena.conf, standardeinstellungen()
// from `vorgabeordner`/molvena.sav. A file that is missing or short is replaced: molvena.conf by
// molvena.sav, molvena.sav by the built-in settings. Raises nothing.
void einstellungen_beim_start_laden(const std::filesystem::path& arbeitsordner,
                                    const std::filesystem::path& vorgabeordner);

// A colour code of the settings (codes in kern/einstellungen.h) as a colour: plain colours and
// the system colours of the palette; the default and none entries give an invalid colour,
// which means the window's designed colour.
QColor farbe_aus_code(std::uint32_t code);
// The text colour the default entry stands for.
inline const QColor standard_textfarbe{19, 114, 168};
// The colours of einstellungen() as the windows take them: the text's default entry is
// standard_textfarbe; an invalid colour means the window's designed colour.
QColor einstellungen_textfarbe();
QColor einstellungen_hintergrundfarbe();

// A label at its place.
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

// The German error text of a file that could not be read or written: what failed, the file
// and the reason.
QString dateifehler_text(const QString& was, const std::filesystem::path& datei, const std::string& grund);

// The copy-separator choice as it currently stands in the options window (0 comma, 1 point);
// it follows einstellungen().trenner_kopie until the options window sets its own.
std::uint8_t& kopie_trenner_auswahl();
// The copy conversion of the result windows' tables: with the current choice 0 every "." becomes
// ",", with 1 every "," becomes "."; other values keep the text.
QString kopiertext_wandeln(const QString& text);

// Colour targets. Every window registers once, in its constructor, how it takes the colours of
// the settings; the options window and the start-up hand the colours out through
// farben_verteilen. `anlass` says which colour changed (at start: both). A colour that
// farbe_aus_code leaves invalid means the window's designed colour.
enum class tfarbanlass { start, textfarbe, hintergrundfarbe };
using tfarbziel = std::function<void(tfarbanlass anlass, const QColor& hintergrund, const QColor& text)>;
// The target is dropped when `fenster` is destroyed.
void farbziel_anmelden(QObject* fenster, tfarbziel ziel);
// Applies the colours of einstellungen() (einstellungen_textfarbe, einstellungen_hintergrundfarbe)
// to every registered target, in order of registration.
void farben_verteilen(tfarbanlass anlass);

} // namespace molvena
