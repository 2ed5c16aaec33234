// SPDX-License-Identifier: GPL-3.0-or-later
// The 12-byte settings record and its file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

namespace molvena {

inline constexpr std::size_t einstellungsgroesse = 12;

struct teinstellungen {
    std::uint8_t trenner_anzeige = 0; // 0 comma, 1 point
    std::uint8_t trenner_kopie = 0;   // 0 comma, 1 point
    std::array<std::uint8_t, 2> reserviert{};
    std::uint32_t hintergrundfarbe = 0; // colour code: red in the lowest byte
    std::uint32_t textfarbe = 0;

    bool operator==(const teinstellungen&) const = default;
};

std::array<std::uint8_t, einstellungsgroesse> einstellungen_als_bytes(const teinstellungen& e);
teinstellungen einstellungen_aus_bytes(const std::array<std::uint8_t, einstellungsgroesse>& bytes);

// Reads the first 12 bytes; raises tdateifehler when the file is missing or shorter.
teinstellungen einstellungen_laden(const std::filesystem::path& datei);
// Replaces the file through a temporary file; raises tdateifehler.
void einstellungen_speichern(const std::filesystem::path& datei, const teinstellungen& e);

// Colour codes. A plain colour has the top byte 0 and red in the lowest byte. The other codes
// are Molvena's own:
//   0x010000nn  system colour nn: a colour of the window system's palette, by the list of the
//               colour boxes (0 window background, 1 window text, ...)
//   0x02000000  the colour boxes' default entry: for the text the default text colour, for the
//               background the window's designed colour
//   0x03000000  the background box's none entry: no colour of its own, the window's designed one
inline constexpr std::uint32_t farbe_system = 0x01000000;
inline constexpr std::uint32_t farbe_standard = 0x02000000;
inline constexpr std::uint32_t farbe_keine = 0x03000000;

// A plain colour as a colour code.
constexpr std::uint32_t farbe_rgb(std::uint8_t rot, std::uint8_t gruen, std::uint8_t blau) {
    return static_cast<std::uint32_t>(rot) | (static_cast<std::uint32_t>(gruen) << 8) |
           (static_cast<std::uint32_t>(blau) << 16);
}

} // namespace molvena
