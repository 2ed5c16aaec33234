// SPDX-License-Identifier: GPL-3.0-or-later
#include "kern/datenorte.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace molvena {

namespace fs = std::filesystem;

namespace {

// The error_code overload makes a missing or unreadable path count as "not a folder" instead of
// throwing.
bool ist_ordner(const fs::path& pfad) {
    std::error_code fehler;
    return fs::is_directory(pfad, fehler);
}

// As with ist_ordner, any error while checking gives false; a folder or a special file named like
// a data file also gives false.
bool ist_datei(const fs::path& pfad) {
    std::error_code fehler;
    return fs::is_regular_file(pfad, fehler);
}

// access() checks both write and search permission for the real user; without X_OK no file could
// be created inside the folder.
bool beschreibbarer_ordner(const fs::path& pfad) {
    return ist_ordner(pfad) && ::access(pfad.c_str(), W_OK | X_OK) == 0;
}

// An absolute path from the environment variable, else empty.
fs::path absoluter_pfad(const char* variable) {
    const char* wert = std::getenv(variable);
    // An unset variable and an empty one both give the empty path.
    if (!wert || !*wert) return {};
    fs::path pfad(wert);
    // A relative value such as "home/x" counts as unset rather than being resolved against the
    // working directory.
    return pfad.is_absolute() ? pfad : fs::path();
}

// Copies the shipped file through a temporary file beside the target, so that an interrupted copy
// never leaves a half-written working file.
bool kopieren(const fs::path& quelle, const fs::path& ziel) {
    // For "elemente.dat" the temporary file is "elemente.dat.neu"; overwrite_existing lets a
    // leftover from an interrupted copy be replaced.
    fs::path temporaer = ziel;
    temporaer += ".neu";
    std::error_code fehler;
    fs::copy_file(quelle, temporaer, fs::copy_options::overwrite_existing, fehler);
    if (!fehler) {
        // The shipped files are read-only in an installation; the user's copies must be writable.
        fs::permissions(temporaer, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                        fehler);
    }
    // The rename runs only after the copy and the permission change succeeded, so the target
    // either stays absent or appears complete.
    if (!fehler) fs::rename(temporaer, ziel, fehler);
    // Any failure removes the temporary file; an error from that removal is ignored so the caller
    // still just sees false.
    if (fehler) {
        std::error_code ignoriert;
        fs::remove(temporaer, ignoriert);
        return false;
    }
    return true;
}

} // namespace

fs::path programmordner() {
    std::error_code fehler;
    // With an empty result, callers that join names to it get paths relative to the working
    // directory, such as "Data".
    fs::path programm = fs::read_symlink("/proc/self/exe", fehler);
    if (fehler) return {};
    return programm.parent_path();
}

fs::path mitgelieferter_ordner(const fs::path& programmordner, std::string_view name) {
    fs::path daneben = programmordner / name;
    if (ist_ordner(daneben)) return daneben;
    // For /usr/bin this gives /usr/share/molvena/Data; the folder is returned whether or not it
    // exists.
    return (programmordner.parent_path() / "share" / "molvena" / name).lexically_normal();
}

fs::path benutzerdatenordner_aus_umgebung() {
    fs::path basis = absoluter_pfad("XDG_DATA_HOME");
    if (basis.empty()) {
        fs::path heim = absoluter_pfad("HOME");
        if (heim.empty()) {
            // The password database is asked only when HOME is unset, empty or relative.
            if (const passwd* eintrag = ::getpwuid(::getuid()); eintrag && eintrag->pw_dir)
                heim = eintrag->pw_dir;
        }
        // pw_dir can itself be relative, hence the second check before building .local/share.
        if (heim.empty() || !heim.is_absolute()) return {};
        basis = heim / ".local" / "share";
    }
    return basis / "molvena" / "Data";
}

tdatenorte datenorte_bestimmen(const fs::path& programmordner, const fs::path& benutzerordner) {
    fs::path daneben = programmordner / "Data";
    // Both fields hold the same folder, which datenorte_einrichten takes as nothing to set up.
    if (beschreibbarer_ordner(daneben)) return {daneben, daneben};
    return {benutzerordner, mitgelieferter_ordner(programmordner, "Data")};
}

tdatenorte_eingerichtet datenorte_einrichten(const tdatenorte& orte) {
    if (orte.arbeitsordner == orte.vorgabeordner) return {orte, {}};
    // On failure both places become the shipped folder, so the result has the same shape as the
    // single-folder case.
    const auto gescheitert = [&] {
        return tdatenorte_eingerichtet{
            {orte.vorgabeordner, orte.vorgabeordner},
            "Der Ordner für Ihre Daten (" + orte.arbeitsordner.string() +
                ") kann nicht angelegt werden; Änderungen an der Liste der Elemente und an den "
                "Optionen werden nicht gespeichert."};
    };
    // An empty working folder comes from benutzerdatenordner_aus_umgebung finding no home.
    if (orte.arbeitsordner.empty()) return gescheitert();
    std::error_code fehler;
    fs::create_directories(orte.arbeitsordner, fehler);
    // A path that exists but is not a folder also fails here.
    if (fehler || !ist_ordner(orte.arbeitsordner)) return gescheitert();
    for (std::string_view name : arbeitsdateien) {
        const fs::path ziel = orte.arbeitsordner / name;
        const fs::path quelle = orte.vorgabeordner / name;
        // A file of the user is never replaced; a missing shipped file is left to the loading,
        // which reports it.
        if (fs::exists(fs::symlink_status(ziel, fehler)) || !ist_datei(quelle)) continue;
        // One failed copy fails the whole setup; files copied before it stay in the working
        // folder.
        if (!kopieren(quelle, ziel)) return gescheitert();
    }
    return {orte, {}};
}

fs::path lesedatei(const tdatenorte& orte, std::string_view name) {
    fs::path arbeitskopie = orte.arbeitsordner / name;
    // Without the emptiness check, an empty working folder would make the bare name resolve
    // against the working directory.
    if (!orte.arbeitsordner.empty() && ist_datei(arbeitskopie)) return arbeitskopie;
    return orte.vorgabeordner / name;
}

} // namespace molvena
