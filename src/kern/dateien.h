// SPDX-License-Identifier: GPL-3.0-or-later
// Small file helpers shared by the data and settings files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace molvena {

// Reads exactly `anzahl` bytes from the start of the file; raises tdateifehler (German platform
// text) when the file is missing, cannot be read or is shorter.
std::vector<std::uint8_t> datei_lesen(const std::filesystem::path& datei, std::size_t anzahl);
// Reads at most `anzahl` bytes from the start of the file, fewer when it is shorter; raises
// tdateifehler when the file is missing or cannot be read.
std::vector<std::uint8_t> datei_anfang_lesen(const std::filesystem::path& datei, std::size_t anzahl);

// The German text of a platform input/output error number (errno).
std::string ein_ausgabe_fehlertext(int nummer);

// Writes the bytes to a temporary file beside `datei`, syncs and closes it, renames it over
// `datei` and syncs the folder. A failure before the rename removes the temporary file and leaves
// the old file as it was; every failure raises tdateifehler.
void datei_ersetzen(const std::filesystem::path& datei, std::span<const std::uint8_t> bytes);

} // namespace molvena
