// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "kern/datenorte.h"

using namespace molvena;
namespace fs = std::filesystem;

namespace {

// Each test works in its own folder under the system temp directory, named from the process id and
// the test name, so tests and parallel runs never share files.
class Datenorte : public ::testing::Test {
protected:
    void SetUp() override {
        wurzel =
            fs::temp_directory_path() / ("molvena-orte-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing first removes anything an earlier run with the same process id and test name
        // left behind.
        fs::remove_all(wurzel);
        fs::create_directories(wurzel);
    }
    void TearDown() override {
        std::error_code f;
        // Write permission is added back to every entry before deleting, because tests make files
        // and folders read-only; errors go into f, so the teardown never throws.
        for (const auto& e : fs::recursive_directory_iterator(wurzel, f))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, f);
        fs::permissions(wurzel, fs::perms::owner_all, fs::perm_options::add, f);
        fs::remove_all(wurzel, f);
    }
    static void schreiben(const fs::path& datei, const std::string& inhalt) {
        fs::create_directories(datei.parent_path());
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete when the function returns.
        std::ofstream(datei, std::ios::binary) << inhalt;
    }
    static std::string lesen(const fs::path& datei) {
        std::ifstream ein(datei, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(ein), {}};
    }
    // An installed tree: prefix/bin and the shipped files in prefix/share/molvena/Data, read-only
    // as a package leaves them.
    tdatenorte installiert() {
        // The shipped folder sits at usr/share/molvena/Data beside usr/bin, the layout
        // datenorte_bestimmen is given below; each file's content names the file, so a copy can be
        // traced to its source.
        const fs::path geliefert = wurzel / "usr/share/molvena/Data";
        for (const char* name : {"elemente.dat", "elemente.sav", "molvena.conf", "molvena.sav"}) {
            schreiben(geliefert / name, std::string("geliefert:") + name);
            // Only read bits remain, so the owner cannot write the shipped files, as in a package
            // installation.
            fs::permissions(geliefert / name,
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        fs::create_directories(wurzel / "usr/bin");
        // The second argument is the user's data folder as the environment would give it; nothing
        // is created there yet.
        return datenorte_bestimmen(wurzel / "usr/bin", wurzel / "heim/.local/share/molvena/Data");
    }
    fs::path wurzel;
};

TEST_F(Datenorte, WritableDataBesideTheProgramServesForBoth) {
    fs::create_directories(wurzel / "bin/Data");
    // A writable Data folder beside the program serves as both the working folder and the defaults
    // folder.
    const tdatenorte orte = datenorte_bestimmen(wurzel / "bin", wurzel / "benutzer");
    EXPECT_EQ(orte.arbeitsordner, wurzel / "bin/Data");
    EXPECT_EQ(orte.vorgabeordner, wurzel / "bin/Data");
    // Nothing to set up, nothing created elsewhere.
    const auto eingerichtet = datenorte_einrichten(orte);
    EXPECT_EQ(eingerichtet.orte.arbeitsordner, wurzel / "bin/Data");
    EXPECT_TRUE(eingerichtet.meldung.empty());
    // Setup must not create the user folder when the program's own folder is the working folder.
    EXPECT_FALSE(fs::exists(wurzel / "benutzer"));
}

TEST_F(Datenorte, InstalledProgramUsesTheUserFolderAndTheSharedDefaults) {
    const tdatenorte orte = installiert();
    EXPECT_EQ(orte.arbeitsordner, wurzel / "heim/.local/share/molvena/Data");
    EXPECT_EQ(orte.vorgabeordner, wurzel / "usr/share/molvena/Data");
    // A file named Data beside the program is no data folder.
    schreiben(wurzel / "usr/bin/Data", "");
    EXPECT_EQ(datenorte_bestimmen(wurzel / "usr/bin", wurzel / "b").vorgabeordner,
              wurzel / "usr/share/molvena/Data");
}

TEST_F(Datenorte, ReadOnlyDataBesideTheProgramIsOnlyTheShippedFolder) {
    // Root writes despite the permission removed below, so the folder would not act as read-only.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write into every folder";
    fs::create_directories(wurzel / "bin/Data");
    // With only owner write removed the folder stays readable: it still supplies the defaults,
    // while the user folder becomes the working folder.
    fs::permissions(wurzel / "bin/Data", fs::perms::owner_write, fs::perm_options::remove);
    const tdatenorte orte = datenorte_bestimmen(wurzel / "bin", wurzel / "benutzer");
    EXPECT_EQ(orte.arbeitsordner, wurzel / "benutzer");
    EXPECT_EQ(orte.vorgabeordner, wurzel / "bin/Data");
}

TEST_F(Datenorte, FirstStartCopiesTheWorkingFilesWritableAndLaterStartsKeepTheUsersFiles) {
    const tdatenorte orte = installiert();
    auto eingerichtet = datenorte_einrichten(orte);
    ASSERT_TRUE(eingerichtet.meldung.empty()) << eingerichtet.meldung;
    EXPECT_EQ(eingerichtet.orte.arbeitsordner, orte.arbeitsordner);
    EXPECT_EQ(eingerichtet.orte.vorgabeordner, orte.vorgabeordner);
    // The working copies must hold the shipped contents byte for byte.
    EXPECT_EQ(lesen(orte.arbeitsordner / "elemente.dat"), "geliefert:elemente.dat");
    EXPECT_EQ(lesen(orte.arbeitsordner / "molvena.conf"), "geliefert:molvena.conf");
    // The defaults are never copied: a restore reads them from the installation.
    EXPECT_FALSE(fs::exists(orte.arbeitsordner / "elemente.sav"));
    EXPECT_FALSE(fs::exists(orte.arbeitsordner / "molvena.sav"));
    // The user's copies must take saves although the shipped files are read-only.
    for (const char* name : {"elemente.dat", "molvena.conf"})
        EXPECT_NE(fs::status(orte.arbeitsordner / name).permissions() & fs::perms::owner_write,
                  fs::perms::none)
            << name;

    // Later starts: a changed file stays, a deleted one comes back from the shipped folder.
    schreiben(orte.arbeitsordner / "molvena.conf", "vom Benutzer");
    fs::remove(orte.arbeitsordner / "elemente.dat");
    eingerichtet = datenorte_einrichten(orte);
    EXPECT_TRUE(eingerichtet.meldung.empty());
    EXPECT_EQ(lesen(orte.arbeitsordner / "molvena.conf"), "vom Benutzer");
    EXPECT_EQ(lesen(orte.arbeitsordner / "elemente.dat"), "geliefert:elemente.dat");
    // No temporary file is left behind.
    int dateien = 0;
    for (const auto& e : fs::directory_iterator(orte.arbeitsordner)) {
        EXPECT_NE(e.path().extension(), ".neu");
        ++dateien;
    }
    // Exactly two files remain, the two working files, so neither .sav file was copied and no
    // other leftover is there.
    EXPECT_EQ(dateien, 2);
}

TEST_F(Datenorte, AMissingShippedFileIsLeftToTheLoading) {
    tdatenorte orte = installiert();
    // Without a shipped molvena.conf, setup still succeeds silently and copies the rest; the
    // absent file is left for loading to report.
    fs::remove(orte.vorgabeordner / "molvena.conf");
    const auto eingerichtet = datenorte_einrichten(orte);
    EXPECT_TRUE(eingerichtet.meldung.empty());
    EXPECT_TRUE(fs::exists(orte.arbeitsordner / "elemente.dat"));
    EXPECT_FALSE(fs::exists(orte.arbeitsordner / "molvena.conf"));
}

TEST_F(Datenorte, AUserFolderThatCannotBeMadeFallsBackToTheShippedDataWithAMessage) {
    tdatenorte orte = installiert();
    // A file where the folder should be: no one may create a folder below it.
    schreiben(wurzel / "heim/.local", "kein Ordner");
    // A user folder below the blocking file and an empty path must both fall back to the shipped
    // folder as working folder, with a message naming the path that failed.
    for (const fs::path& benutzer : {orte.arbeitsordner, fs::path()}) {
        const auto eingerichtet = datenorte_einrichten({benutzer, orte.vorgabeordner});
        EXPECT_EQ(eingerichtet.orte.arbeitsordner, orte.vorgabeordner);
        EXPECT_EQ(eingerichtet.orte.vorgabeordner, orte.vorgabeordner);
        EXPECT_NE(eingerichtet.meldung.find("kann nicht angelegt werden"), std::string::npos);
        EXPECT_NE(eingerichtet.meldung.find(benutzer.string()), std::string::npos);
    }
}

TEST_F(Datenorte, ReadingTakesTheWorkingCopyWhenThereElseTheShippedFile) {
    const tdatenorte orte = installiert();
    // Before a working copy exists, and with an empty working folder path, reading points at the
    // shipped file.
    EXPECT_EQ(lesedatei(orte, "elemente.dat"), orte.vorgabeordner / "elemente.dat");
    EXPECT_EQ(lesedatei({fs::path(), orte.vorgabeordner}, "elemente.dat"),
              orte.vorgabeordner / "elemente.dat");
    schreiben(orte.arbeitsordner / "elemente.dat", "vom Benutzer");
    EXPECT_EQ(lesedatei(orte, "elemente.dat"), orte.arbeitsordner / "elemente.dat");
    // Only reading: nothing else was created.
    EXPECT_FALSE(fs::exists(orte.arbeitsordner / "molvena.conf"));
}

TEST_F(Datenorte, ShippedFoldersBesideTheProgramOrInTheInstallation) {
    fs::create_directories(wurzel / "portabel/Hilfe");
    EXPECT_EQ(mitgelieferter_ordner(wurzel / "portabel", "Hilfe"), wurzel / "portabel/Hilfe");
    fs::create_directories(wurzel / "usr/bin");
    // For a program in usr/bin the Hilfe folder is looked for at usr/share/molvena/Hilfe, and that
    // path is returned although the folder was never created.
    EXPECT_EQ(mitgelieferter_ordner(wurzel / "usr/bin", "Hilfe"), wurzel / "usr/share/molvena/Hilfe");
}

// Sets or removes environment variables for the lifetime of the object.
class tumgebung {
public:
    void setzen(const char* name, const char* wert) {
        // The old value, or nullopt when the variable was unset, is recorded before each change,
        // so the destructor can restore it.
        const char* alt = std::getenv(name);
        alte_.push_back({name, alt ? std::optional<std::string>(alt) : std::nullopt});
        if (wert)
            ::setenv(name, wert, 1);
        else
            ::unsetenv(name);
    }
    ~tumgebung() {
        // Restoring in reverse order means a variable set twice ends with the value it had before
        // the object existed, not the one from the first setzen.
        for (auto it = alte_.rbegin(); it != alte_.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }

private:
    // Pairs of a variable name and its previous value, nullopt meaning unset.
    std::vector<std::pair<std::string, std::optional<std::string>>> alte_;
};

TEST(Benutzerdatenordner, FollowsTheXdgRule) {
    struct tfall {
        const char* xdg;
        const char* heim;
        const char* erwartet;
    };
    // An absolute XDG_DATA_HOME decides; when it is unset or empty, HOME/.local/share is used
    // instead.
    const tfall faelle[] = {
        {"/daten/xdg", "/home/anna", "/daten/xdg/molvena/Data"},
        {nullptr, "/home/anna", "/home/anna/.local/share/molvena/Data"},
        {"", "/home/anna", "/home/anna/.local/share/molvena/Data"},
        // A relative value is invalid and ignored.
        {"relativ/xdg", "/home/anna", "/home/anna/.local/share/molvena/Data"},
    };
    for (const tfall& f : faelle) {
        // A fresh tumgebung per case restores both variables at the end of each iteration, so no
        // case carries over into the next or into later tests.
        tumgebung umgebung;
        umgebung.setzen("XDG_DATA_HOME", f.xdg);
        umgebung.setzen("HOME", f.heim);
        EXPECT_EQ(benutzerdatenordner_aus_umgebung(), fs::path(f.erwartet))
            << (f.xdg ? f.xdg : "(nicht gesetzt)");
    }
}

} // namespace
