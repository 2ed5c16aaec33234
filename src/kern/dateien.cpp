#include "kern/dateien.h"

#include <cerrno>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include "kern/fehler.h"

namespace molvena {

namespace {
// The German texts of the platform's input/output errors.
std::string fehlertext(int nummer) {
    switch (nummer) {
    case ENOENT:
        return "Datei nicht gefunden";
    case ENOTDIR:
        return "Ungültiger Pfad";
    case EACCES:
    case EPERM:
    case EROFS:
        return "Dateizugriff verweigert";
    case ENOSPC:
        return "Datenträger voll";
    case EISDIR:
        return "Dateizugriff verweigert";
    default:
        return "E/A-Fehler " + std::to_string(nummer);
    }
}
} // namespace

std::vector<std::uint8_t> datei_lesen(const std::filesystem::path& datei, std::size_t anzahl) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) throw dateifehler(fehlertext(errno));
    std::vector<std::uint8_t> bytes(anzahl);
    ein.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(anzahl));
    if (static_cast<std::size_t>(ein.gcount()) != anzahl) {
        if (ein.bad()) throw dateifehler(fehlertext(errno));
        throw dateifehler("Versuch hinter dem Dateiende zu lesen");
    }
    return bytes;
}

void datei_ersetzen(const std::filesystem::path& datei, std::span<const std::uint8_t> bytes) {
    // A write-protected file stays as it is, even where the folder would allow replacing it.
    std::error_code status_fehler;
    auto status = std::filesystem::status(datei, status_fehler);
    if (!status_fehler && std::filesystem::exists(status) &&
        (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
        throw dateifehler(fehlertext(EACCES));
    std::filesystem::path temporaer = datei;
    temporaer += ".neu";
    {
        std::ofstream aus(temporaer, std::ios::binary | std::ios::trunc);
        if (!aus) throw dateifehler(fehlertext(errno));
        aus.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        aus.flush();
        if (!aus) {
            int nummer = errno;
            aus.close();
            std::error_code ignoriert;
            std::filesystem::remove(temporaer, ignoriert);
            throw dateifehler(fehlertext(nummer));
        }
    }
    std::error_code fehler;
    std::filesystem::rename(temporaer, datei, fehler);
    if (fehler) {
        std::error_code ignoriert;
        std::filesystem::remove(temporaer, ignoriert);
        throw dateifehler(fehlertext(fehler.value()));
    }
}

} // namespace molvena
