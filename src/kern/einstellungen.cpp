// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/einstellungen.h"

#include <algorithm>

#include "kern/dateien.h"

namespace molvena {

namespace {
// Stores the value least significant byte first, so the record is little-endian on any host; for
// example, 0x00FF8040 becomes the bytes 40 80 FF 00.
void schreiben32(std::uint8_t* ziel, std::uint32_t wert) {
    for (int i = 0; i < 4; ++i)
        ziel[i] = static_cast<std::uint8_t>(wert >> (8 * i));
}
// This is the inverse of schreiben32: the first byte becomes the lowest byte of the result.
std::uint32_t lesen32(const std::uint8_t* quelle) {
    std::uint32_t wert = 0;
    for (int i = 0; i < 4; ++i)
        wert |= static_cast<std::uint32_t>(quelle[i]) << (8 * i);
    return wert;
}
} // namespace

// The record layout is: byte 0 the display separator, byte 1 the copy separator, bytes 2 and 3
// reserved and written back as they were read, bytes 4 to 7 the background colour, and bytes 8 to
// 11 the text colour.
std::array<std::uint8_t, einstellungsgroesse> einstellungen_als_bytes(const teinstellungen& e) {
    std::array<std::uint8_t, einstellungsgroesse> bytes{};
    bytes[0] = e.trenner_anzeige;
    bytes[1] = e.trenner_kopie;
    bytes[2] = e.reserviert[0];
    bytes[3] = e.reserviert[1];
    schreiben32(&bytes[4], e.hintergrundfarbe);
    schreiben32(&bytes[8], e.textfarbe);
    return bytes;
}

teinstellungen einstellungen_aus_bytes(const std::array<std::uint8_t, einstellungsgroesse>& bytes) {
    teinstellungen e;
    e.trenner_anzeige = bytes[0];
    e.trenner_kopie = bytes[1];
    e.reserviert = {bytes[2], bytes[3]};
    e.hintergrundfarbe = lesen32(&bytes[4]);
    e.textfarbe = lesen32(&bytes[8]);
    return e;
}

teinstellungen einstellungen_laden(const std::filesystem::path& datei) {
    std::vector<std::uint8_t> gelesen = datei_lesen(datei, einstellungsgroesse);
    // The array starts zero-filled and only the bytes that were read are copied over it before
    // decoding.
    std::array<std::uint8_t, einstellungsgroesse> bytes{};
    std::copy(gelesen.begin(), gelesen.end(), bytes.begin());
    return einstellungen_aus_bytes(bytes);
}

void einstellungen_speichern(const std::filesystem::path& datei, const teinstellungen& e) {
    auto bytes = einstellungen_als_bytes(e);
    datei_ersetzen(datei, bytes);
}

} // namespace molvena
