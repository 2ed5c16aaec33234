// SPDX-License-Identifier: GPL-3.0-or-later
// Where the data files live. A program with a writable folder "Data" beside it (build tree,
// portable copy) keeps everything there. An installed program reads its shipped files from
// share/molvena/Data of its installation and keeps the user's copies of the working files in the
// per-user data folder; the shipped defaults stay the sources of every restore.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace molvena {

// The files the user changes; a new per-user folder starts with the shipped ones.
inline constexpr std::string_view arbeitsdateien[] = {"elemente.dat", "molvena.conf"};

struct tdatenorte {
    // elemente.dat and molvena.conf: read and written.
    std::filesystem::path arbeitsordner;
    // elemente.sav and molvena.sav (and the first copies of the working files): only read.
    std::filesystem::path vorgabeordner;
};

// The folder of the running program file; empty when it cannot be found.
std::filesystem::path programmordner();

// A shipped folder of the program ("Data", "Hilfe"): beside the program when it is there, else in
// share/molvena of the installation the program belongs to (bin/../share/molvena/<name>).
std::filesystem::path mitgelieferter_ordner(const std::filesystem::path& programmordner,
                                            std::string_view name);

// The per-user data folder of the program: $XDG_DATA_HOME/molvena/Data, where $XDG_DATA_HOME
// defaults to $HOME/.local/share (a relative value counts as unset). Empty without a home.
std::filesystem::path benutzerdatenordner_aus_umgebung();

// The places of a program in `programmordner`: a writable "Data" beside it for both, else the
// user folder `benutzerordner` with the shipped folder.
tdatenorte datenorte_bestimmen(const std::filesystem::path& programmordner,
                               const std::filesystem::path& benutzerordner);

struct tdatenorte_eingerichtet {
    tdatenorte orte;
    // Empty, or why the per-user folder could not be set up (German, one sentence).
    std::string meldung;
};

// Makes sure the working folder holds the working files: creates the per-user folder and copies
// every working file it lacks from the shipped folder; files already there are kept. When that
// fails, the shipped folder serves for both, so the program starts with the shipped data.
tdatenorte_eingerichtet datenorte_einrichten(const tdatenorte& orte);

// The file `name` to read without setting anything up: the working copy when it exists, else the
// shipped one.
std::filesystem::path lesedatei(const tdatenorte& orte, std::string_view name);

} // namespace molvena
