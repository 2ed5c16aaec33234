// SPDX-License-Identifier: GPL-3.0-or-later
// A colour box: a drop-down of colour swatches with German names. It offers a custom colour
// (chosen in the colour dialog), the default entry, optionally the none entry, the standard and
// extended colours and the system colours of the palette. Its value is a colour code of the
// settings (kern/einstellungen.h).
#pragma once

#include <QColor>
#include <QComboBox>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "plattform/aenderung.h"

namespace molvena {

// A named entry of the colour boxes.
struct tfarbeintrag_name {
    QString name;
    std::uint32_t code;
};

// The system colours in the order of their codes (farbe_system + position).
const std::vector<tfarbeintrag_name>& systemfarben();

// The colour of a code: plain colours as they are, system colours from the application's
// palette; the default and none entries and unknown codes give an invalid colour.
QColor farbe_zum_code(std::uint32_t code);

class tfarbbox : public QComboBox {
    Q_OBJECT
public:
    // `mit_keine`: the box offers the none entry (background boxes).
    explicit tfarbbox(bool mit_keine, QWidget* eltern = nullptr);

    // The colour the default entry shows; invalid: the palette's window colour.
    void standardfarbe_setzen(const QColor& farbe);

    // The code of the selected entry.
    std::uint32_t code() const;
    // Selects the entry of a code without running the change handler. A plain colour that no
    // named entry holds becomes the custom colour; an unknown other code selects nothing.
    void code_setzen(std::uint32_t code);

    // Runs when the user chooses an entry; for the custom entry only after the colour dialog
    // gave a colour (cancelling it keeps the previous entry and runs nothing).
    void bei_aenderung(thandler handler) { handler_ = std::move(handler); }

    // The colour dialog: start colour in, chosen colour out (nothing when cancelled). Tests
    // replace it; an empty function restores QColorDialog.
    using tfarbdialog = std::function<std::optional<QColor>(const QColor& start, QWidget* eltern)>;
    static void farbdialog_setzen(tfarbdialog dialog);

    // Index of the custom entry (always the first).
    static constexpr int benutzerdefiniert = 0;

private:
    void eintrag_anfuegen(const QString& name, std::uint32_t code);
    void gewaehlt(int index);
    void benutzerfarbe_setzen(std::uint32_t code);
    // The colour an entry shows.
    QColor eintragsfarbe(int index) const;

    thandler handler_;
    int letzter_index_ = -1;
    // The code set last; kept while no entry holds it.
    std::uint32_t unbekannt_ = 0;
    QColor standardfarbe_;
};

} // namespace molvena
