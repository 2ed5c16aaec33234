// SPDX-License-Identifier: GPL-3.0-or-later
#include "plattform/farbbox.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSignalBlocker>

#include <iterator>

#include "kern/einstellungen.h"
#include "plattform/ereignis.h"

namespace molvena {

namespace {

// One system colour: its display name and the palette group and role it is read from, so the
// colour follows the palette current at the moment it is asked for.
struct tsystemfarbe {
    const char* name;
    QPalette::ColorGroup gruppe;
    QPalette::ColorRole rolle;
};

// The position in this list is the code's lowest byte: append only.
constexpr tsystemfarbe systemfarbliste[] = {
    {"Fensterhintergrund", QPalette::Active, QPalette::Window},
    {"Fenstertext", QPalette::Active, QPalette::WindowText},
    {"Eingabehintergrund", QPalette::Active, QPalette::Base},
    {"Eingabetext", QPalette::Active, QPalette::Text},
    {"Schaltfläche", QPalette::Active, QPalette::Button},
    {"Schaltflächentext", QPalette::Active, QPalette::ButtonText},
    {"Markierung", QPalette::Active, QPalette::Highlight},
    {"Markierter Text", QPalette::Active, QPalette::HighlightedText},
    {"Hinweishintergrund", QPalette::Active, QPalette::ToolTipBase},
    {"Hinweistext", QPalette::Active, QPalette::ToolTipText},
    {"Verweis", QPalette::Active, QPalette::Link},
    {"Hell", QPalette::Active, QPalette::Light},
    {"Halbhell", QPalette::Active, QPalette::Midlight},
    {"Halbdunkel", QPalette::Active, QPalette::Mid},
    {"Dunkel", QPalette::Active, QPalette::Dark},
    {"Schatten", QPalette::Active, QPalette::Shadow},
    {"Wechselnder Hintergrund", QPalette::Active, QPalette::AlternateBase},
    {"Inaktiver Text", QPalette::Disabled, QPalette::Text},
};
// Eighteen entries; ist_systemfarbe rejects any system code whose low 24 bits reach this count.
constexpr std::uint32_t systemfarbanzahl = std::size(systemfarbliste);

struct tbenannte_farbe {
    const char* name;
    std::uint8_t rot, gruen, blau;
};

constexpr tbenannte_farbe standardfarben[] = {
    {"Schwarz", 0, 0, 0},    {"Kastanienbraun", 128, 0, 0}, {"Grün", 0, 128, 0},
    {"Oliv", 128, 128, 0},   {"Marineblau", 0, 0, 128},     {"Purpur", 128, 0, 128},
    {"Petrol", 0, 128, 128}, {"Grau", 128, 128, 128},       {"Silber", 192, 192, 192},
    {"Rot", 255, 0, 0},      {"Hellgrün", 0, 255, 0},       {"Gelb", 255, 255, 0},
    {"Blau", 0, 0, 255},     {"Magenta", 255, 0, 255},      {"Cyan", 0, 255, 255},
    {"Weiß", 255, 255, 255},
};

// Appended after the standard colours and before the system colours, in this order.
constexpr tbenannte_farbe erweiterte_farben[] = {
    {"Orange", 255, 165, 0},       {"Braun", 165, 42, 42},        {"Rosa", 255, 192, 203},
    {"Gold", 255, 215, 0},         {"Beige", 245, 245, 220},      {"Lavendel", 230, 230, 250},
    {"Himmelblau", 135, 206, 235}, {"Hellblau", 173, 216, 230},   {"Türkis", 64, 224, 208},
    {"Dunkelrot", 139, 0, 0},      {"Dunkelgrün", 0, 100, 0},     {"Dunkelblau", 0, 0, 139},
    {"Hellgrau", 211, 211, 211},   {"Dunkelgrau", 105, 105, 105}, {"Meerblau", 19, 114, 168},
    {"Eisblau", 240, 244, 250},
};

bool ist_systemfarbe(std::uint32_t code) {
    // Both parts must hold: the top byte must equal farbe_system, and the low 24 bits must be a
    // position in systemfarbliste.
    return (code & 0xFF000000u) == farbe_system && (code & 0x00FFFFFFu) < systemfarbanzahl;
}

std::uint32_t code_von(const QColor& farbe) {
    // Only red, green and blue enter the code, so a chosen colour with transparency comes back
    // opaque from farbe_zum_code.
    return farbe_rgb(static_cast<std::uint8_t>(farbe.red()), static_cast<std::uint8_t>(farbe.green()),
                     static_cast<std::uint8_t>(farbe.blue()));
}

// Also used as the box's icon size, so the swatches are shown unscaled.
constexpr QSize musterhoehe{28, 14};

// A swatch: the colour in a dark frame; a crossed white field for no colour.
QIcon muster(const QColor& farbe) {
    QPixmap bild(musterhoehe);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    // One pixel smaller than the image because a rectangle drawn with a one-pixel pen covers one
    // pixel more than its width and height; this keeps the right and bottom edges of the frame
    // inside.
    const QRect feld(0, 0, musterhoehe.width() - 1, musterhoehe.height() - 1);
    p.setPen(QColor(64, 64, 64));
    if (farbe.isValid()) {
        p.setBrush(farbe);
        p.drawRect(feld);
    } else {
        p.setBrush(Qt::white);
        p.drawRect(feld);
        p.drawLine(feld.topLeft(), feld.bottomRight());
        p.drawLine(feld.bottomLeft(), feld.topRight());
    }
    return QIcon(bild);
}

QString rgb_text(const QColor& farbe) {
    // Tooltip with the channels as 0 to 255, e.g. "Rot 19, Grün 114, Blau 168" for Meerblau.
    return QStringLiteral("Rot %1, Grün %2, Blau %3").arg(farbe.red()).arg(farbe.green()).arg(farbe.blue());
}

tfarbbox::tfarbdialog& farbdialog() {
    // Shared by every tfarbbox; it stays empty until farbdialog_setzen.
    static tfarbbox::tfarbdialog dialog;
    return dialog;
}

std::optional<QColor> farbe_waehlen(const QColor& start, QWidget* eltern) {
    // An installed function takes precedence; otherwise QColorDialog, whose invalid result on
    // cancel becomes nullopt.
    if (farbdialog()) return farbdialog()(start, eltern);
    const QColor farbe = QColorDialog::getColor(start, eltern, QStringLiteral("Farbe auswählen"));
    if (!farbe.isValid()) return std::nullopt;
    return farbe;
}

} // namespace

const std::vector<tfarbeintrag_name>& systemfarben() {
    // Built once on the first call; position i gets the code farbe_system | i, the order that
    // farbe_zum_code indexes by.
    static const std::vector<tfarbeintrag_name> liste = [] {
        std::vector<tfarbeintrag_name> l;
        for (std::uint32_t i = 0; i < systemfarbanzahl; ++i)
            l.push_back({QString::fromUtf8(systemfarbliste[i].name), farbe_system | i});
        return l;
    }();
    return liste;
}

QColor farbe_zum_code(std::uint32_t code) {
    // Top byte zero means a plain colour with red in the lowest byte, green in the next and blue
    // in the third; e.g. 0x00A87213 gives red 0x13 = 19, green 0x72 = 114, blue 0xA8 = 168.
    if ((code & 0xFF000000u) == 0)
        return QColor(static_cast<int>(code & 0xFF), static_cast<int>((code >> 8) & 0xFF),
                      static_cast<int>((code >> 16) & 0xFF));
    if (ist_systemfarbe(code)) {
        // The low byte is enough as the index because ist_systemfarbe has already checked that the
        // low 24 bits are below the list's size.
        const tsystemfarbe& s = systemfarbliste[code & 0xFF];
        return QGuiApplication::palette().color(s.gruppe, s.rolle);
    }
    // Any other code gives an invalid QColor.
    return {};
}

void tfarbbox::farbdialog_setzen(tfarbdialog dialog) {
    farbdialog() = std::move(dialog);
}

tfarbbox::tfarbbox(bool mit_keine, QWidget* eltern) : QComboBox(eltern) {
    setIconSize(musterhoehe);
    // A scrolled list of limited height instead of a popup over the whole screen.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    setMaxVisibleItems(20);
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCursor(Qt::PointingHandCursor);
    // Entry 0 is the custom entry, with black as a placeholder that benutzerfarbe_setzen replaces;
    // then come the default entry, the optional none entry, 16 standard, 16 extended and 18 system
    // colours.
    eintrag_anfuegen(QStringLiteral("Benutzerdefiniert …"), farbe_rgb(0, 0, 0));
    eintrag_anfuegen(QStringLiteral("Standard"), farbe_standard);
    if (mit_keine) eintrag_anfuegen(QStringLiteral("Keine"), farbe_keine);
    for (const auto& f : standardfarben)
        eintrag_anfuegen(QString::fromUtf8(f.name), farbe_rgb(f.rot, f.gruen, f.blau));
    for (const auto& f : erweiterte_farben)
        eintrag_anfuegen(QString::fromUtf8(f.name), farbe_rgb(f.rot, f.gruen, f.blau));
    for (const auto& f : systemfarben())
        eintrag_anfuegen(f.name, f.code);
    // Must follow the entries, since it finds the default entry by its code; an invalid colour
    // makes the entry show the palette's window colour.
    standardfarbe_setzen({});
    code_setzen(farbe_standard);
    // activated is emitted only for choices the user makes, not for setCurrentIndex, so
    // code_setzen never reaches the handler; the handler runs through ereignis.
    verbinden(this, &QComboBox::activated, this, [this] { gewaehlt(currentIndex()); });
}

void tfarbbox::eintrag_anfuegen(const QString& name, std::uint32_t code) {
    addItem(name, QVariant::fromValue(code));
    const int i = count() - 1;
    // Codes that give an invalid colour get the crossed swatch and no tooltip; for the default
    // entry, standardfarbe_setzen fixes that later.
    const QColor farbe = farbe_zum_code(code);
    setItemIcon(i, muster(farbe));
    if (farbe.isValid()) setItemData(i, rgb_text(farbe), Qt::ToolTipRole);
}

void tfarbbox::standardfarbe_setzen(const QColor& farbe) {
    standardfarbe_ = farbe;
    // The default entry is located by its code, so its position does not matter (it moves when
    // there is no none entry).
    const int i = findData(QVariant::fromValue(farbe_standard));
    const QColor gezeigt = eintragsfarbe(i);
    setItemIcon(i, muster(gezeigt));
    setItemData(i, rgb_text(gezeigt), Qt::ToolTipRole);
}

QColor tfarbbox::eintragsfarbe(int index) const {
    // -1 (nothing selected) gives an invalid colour; the default entry shows standardfarbe_ or,
    // when that is invalid, the palette's window colour.
    if (index < 0) return {};
    const auto code = itemData(index).value<std::uint32_t>();
    if (code != farbe_standard) return farbe_zum_code(code);
    return standardfarbe_.isValid() ? standardfarbe_ : QGuiApplication::palette().color(QPalette::Window);
}

std::uint32_t tfarbbox::code() const {
    // With nothing selected, the code last given to code_setzen comes back unchanged, so an
    // unknown code survives a round trip.
    if (currentIndex() < 0) return unbekannt_;
    return currentData().value<std::uint32_t>();
}

void tfarbbox::benutzerfarbe_setzen(std::uint32_t code) {
    // Only entry 0's code, swatch and tooltip change; its name stays "Benutzerdefiniert …".
    setItemData(benutzerdefiniert, QVariant::fromValue(code));
    const QColor farbe = farbe_zum_code(code);
    setItemIcon(benutzerdefiniert, muster(farbe));
    setItemData(benutzerdefiniert, rgb_text(farbe), Qt::ToolTipRole);
}

void tfarbbox::code_setzen(std::uint32_t code) {
    int i = -1;
    // Entry 0 is skipped so that an earlier custom colour never captures the match; the first
    // match wins, e.g. 255, 0, 0 selects "Rot".
    for (int k = 0; k < count() && i < 0; ++k)
        if (k != benutzerdefiniert && itemData(k).value<std::uint32_t>() == code) i = k;
    // Only a plain colour that no named entry holds becomes the custom colour; any other unknown
    // code leaves i at -1, which clears the selection.
    if (i < 0 && (code & 0xFF000000u) == 0) {
        benutzerfarbe_setzen(code);
        i = benutzerdefiniert;
    }
    unbekannt_ = code;
    // Suppresses the box's own signals, such as currentIndexChanged, during this programmatic
    // change.
    const QSignalBlocker sperre(this);
    setCurrentIndex(i);
    // Remembered as the entry to return to when the colour dialog is cancelled.
    letzter_index_ = i;
}

void tfarbbox::gewaehlt(int index) {
    if (index == benutzerdefiniert) {
        // The dialog starts from the colour of the previous entry, or white when none was selected
        // or that entry has no colour (the none entry).
        const QColor vorher = eintragsfarbe(letzter_index_);
        const std::optional<QColor> farbe =
            farbe_waehlen(vorher.isValid() ? vorher : QColor(Qt::white), this);
        // Cancelling restores the previous selection with signals blocked and returns before the
        // handler.
        if (!farbe || !farbe->isValid()) {
            const QSignalBlocker sperre(this);
            setCurrentIndex(letzter_index_);
            return;
        }
        // A colour that a named entry holds selects that entry.
        code_setzen(code_von(*farbe));
    } else {
        // A named entry simply becomes the new entry to return to.
        letzter_index_ = index;
    }
    if (handler_) {
        // A copy, so that the handler can replace handler_ through bei_aenderung while it runs
        // without destroying the function being executed.
        auto kopie = handler_;
        kopie();
    }
}

} // namespace molvena
