// Small file helpers shared by the data and settings files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace molvena {

// Reads exactly `anzahl` bytes from the start of the file; raises dateifehler (German platform
// text) when the file is missing, cannot be read or is shorter.
std::vector<std::uint8_t> datei_lesen(const std::filesystem::path& datei, std::size_t anzahl);

// Writes the bytes to a temporary file beside `datei` and renames it over `datei`, so a failed
// write never destroys the old file; raises dateifehler.
void datei_ersetzen(const std::filesystem::path& datei, std::span<const std::uint8_t> bytes);

} // namespace molvena
