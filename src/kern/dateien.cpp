// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/dateien.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include "kern/fehler.h"

namespace molvena {

std::string ein_ausgabe_fehlertext(int nummer) {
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

std::vector<std::uint8_t> datei_anfang_lesen(const std::filesystem::path& datei, std::size_t anzahl) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) throw tdateifehler(ein_ausgabe_fehlertext(errno));
    std::vector<std::uint8_t> bytes(anzahl);
    ein.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(anzahl));
    // A folder opens, but reading it fails.
    if (ein.bad() || (ein.gcount() == 0 && std::filesystem::is_directory(datei)))
        throw tdateifehler(ein_ausgabe_fehlertext(ein.bad() ? errno : EISDIR));
    bytes.resize(static_cast<std::size_t>(ein.gcount()));
    return bytes;
}

std::vector<std::uint8_t> datei_lesen(const std::filesystem::path& datei, std::size_t anzahl) {
    std::vector<std::uint8_t> bytes = datei_anfang_lesen(datei, anzahl);
    if (bytes.size() != anzahl) throw tdateifehler("Versuch hinter dem Dateiende zu lesen");
    return bytes;
}

namespace {
// Closes `fd` (when open), removes the temporary file and raises the error `nummer`.
[[noreturn]] void abbrechen(int fd, const std::filesystem::path& temporaer, int nummer) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporaer.c_str());
    throw tdateifehler(ein_ausgabe_fehlertext(nummer));
}
} // namespace

void datei_ersetzen(const std::filesystem::path& datei, std::span<const std::uint8_t> bytes) {
    // A write-protected file stays as it is, even where the folder would allow replacing it.
    std::error_code status_fehler;
    auto status = std::filesystem::status(datei, status_fehler);
    if (!status_fehler && std::filesystem::exists(status) &&
        (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
        throw tdateifehler(ein_ausgabe_fehlertext(EACCES));
    std::filesystem::path temporaer = datei;
    temporaer += ".neu";

    // The new content is on the disk before it takes the old file's name, and the name is on
    // the disk before the save counts as done.
    int fd = ::open(temporaer.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw tdateifehler(ein_ausgabe_fehlertext(errno));
    for (std::size_t geschrieben = 0; geschrieben < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + geschrieben, bytes.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) abbrechen(fd, temporaer, n < 0 ? errno : ENOSPC);
        geschrieben += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) abbrechen(fd, temporaer, errno);
    if (::close(fd) != 0) abbrechen(-1, temporaer, errno);
    if (::rename(temporaer.c_str(), datei.c_str()) != 0) abbrechen(-1, temporaer, errno);

    std::filesystem::path ordner = datei.parent_path();
    if (ordner.empty()) ordner = ".";
    int verzeichnis = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (verzeichnis < 0) throw tdateifehler(ein_ausgabe_fehlertext(errno));
    // A file system that cannot sync a folder says so with EINVAL; the rename then stands as it is.
    if (::fsync(verzeichnis) != 0 && errno != EINVAL) {
        int nummer = errno;
        ::close(verzeichnis);
        throw tdateifehler(ein_ausgabe_fehlertext(nummer));
    }
    ::close(verzeichnis);
}

} // namespace molvena
