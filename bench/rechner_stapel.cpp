// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator as a user meets it: molvena-rechner started as a process on a batch file of
// 20,000 lines drawn from the textbook equations (gleichung) or their compounds (masse), output to
// a file. The time is the process's wall time from start to exit; "us_je_zeile" is that per input
// line, "cpu_us_je_zeile" the process's CPU time per line. MOLVENA_VERGLEICHSRECHNER names a second
// molvena-rechner measured in the same run: the benchmarks ending in _vergleich, and verhaeltnis_*,
// which runs both in turn. referenz_* time the same inputs in two Python packages
// (bench/referenz.py, run by Debian's /usr/bin/python3), with their ratio to this calculator.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "lehrbuchgleichungen.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t stapelzeilen = 20000;
// Lines of the batch the Python packages see; their time is given per line.
constexpr int referenzproben = 2000;
const char* const python = "/usr/bin/python3";

// A folder of its own under the temporary directory, removed with the object.
class tordner {
public:
    tordner() {
        std::string muster = (fs::temp_directory_path() / "molvena-stapel-XXXXXX").string();
        if (mkdtemp(muster.data()) == nullptr)
            throw fs::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        pfad_ = muster;
    }
    tordner(const tordner&) = delete;
    tordner& operator=(const tordner&) = delete;
    ~tordner() {
        std::error_code egal;
        fs::remove_all(pfad_, egal);
    }
    const fs::path& pfad() const { return pfad_; }

private:
    fs::path pfad_;
};

// `stapelzeilen` lines drawn from `quelle` in an order fixed by the seed, so that every run
// measures the same batch.
void stapel_schreiben(const fs::path& datei, const std::vector<std::string>& quelle) {
    std::mt19937 zufall(1789);
    std::ofstream aus(datei, std::ios::binary);
    for (std::int64_t i = 0; i < stapelzeilen; ++i)
        aus << quelle[zufall() % quelle.size()] << '\n';
}

// The temporary folder with the two batches, made on first use and removed at exit.
struct tstapel {
    tordner ordner;
    fs::path gleichungen = ordner.pfad() / "gleichungen.txt";
    fs::path formeln = ordner.pfad() / "formeln.txt";

    tstapel() {
        stapel_schreiben(gleichungen,
                         {std::begin(molvena::bench::gleichungen), std::end(molvena::bench::gleichungen)});
        stapel_schreiben(formeln, molvena::bench::lehrbuchformeln());
    }
};

const tstapel& stapel() {
    static const tstapel s;
    return s;
}

// One run of a child process.
struct tlauf {
    double wand = 0.0; // seconds from start to exit
    double cpu = 0.0;  // user and system seconds of the child
    int status = -1;   // as wait4 gives it; -1 when it did not start
};

double sekunden(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// Runs `argumente` (the program first) with standard input from `eingabe`, standard output to
// `ausgabe` and standard error to /dev/null, and waits for its end.
tlauf ausfuehren(const std::vector<std::string>& argumente, const fs::path& eingabe,
                 const fs::path& ausgabe) {
    std::vector<char*> argv;
    for (const std::string& a : argumente)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, eingabe.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    tlauf lauf;
    const auto anfang = std::chrono::steady_clock::now();
    pid_t kind = 0;
    const int fehler = posix_spawn(&kind, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) return lauf;
    rusage nutzung{};
    while (wait4(kind, &lauf.status, 0, &nutzung) < 0 && errno == EINTR) {
    }
    lauf.wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    lauf.cpu = sekunden(nutzung.ru_utime) + sekunden(nutzung.ru_stime);
    return lauf;
}

// Empty when the process exited with one of `erlaubt`, else what went wrong.
std::string ende_pruefen(const tlauf& lauf, std::initializer_list<int> erlaubt) {
    if (lauf.status == -1) return "Programm startet nicht";
    if (WIFSIGNALED(lauf.status)) return "beendet durch Signal " + std::to_string(WTERMSIG(lauf.status));
    const int code = WEXITSTATUS(lauf.status);
    if (std::find(erlaubt.begin(), erlaubt.end(), code) == erlaubt.end())
        return "Rückgabewert " + std::to_string(code);
    return {};
}

std::int64_t zeilen_in(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return std::count(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>(), '\n');
}

// A calculator command on its batch.
struct tart {
    const char* name;
    const char* befehl;
    bool json;

    const fs::path& eingabe() const {
        return std::string_view(befehl) == "masse" ? stapel().formeln : stapel().gleichungen;
    }
};

const tart arten[] = {
    {"gleichung_text", "gleichung", false},
    {"gleichung_json", "gleichung", true},
    {"masse_text", "masse", false},
    {"masse_json", "masse", true},
};

// Runs `programm` on the batch of `art` and checks the run: the exit status the calculator gives
// for valid inputs (gleichung may also give 1, for an equation it judges wrong) and one line per
// input with --json, at least one without. Returns what went wrong, empty when nothing did.
std::string rechnen(const std::string& programm, const tart& art, tlauf& lauf) {
    std::vector<std::string> argumente{programm};
    if (art.json) argumente.push_back("--json");
    argumente.push_back(art.befehl);
    const fs::path ausgabe = stapel().ordner.pfad() / "ausgabe.txt";
    lauf = ausfuehren(argumente, art.eingabe(), ausgabe);
    const bool gleichung = std::string_view(art.befehl) == "gleichung";
    if (std::string f = gleichung ? ende_pruefen(lauf, {0, 1}) : ende_pruefen(lauf, {0}); !f.empty())
        return programm + ": " + f;
    const std::int64_t zeilen = zeilen_in(ausgabe);
    if (art.json ? zeilen != stapelzeilen : zeilen < stapelzeilen)
        return programm + ": " + std::to_string(zeilen) + " Ausgabezeilen auf " +
               std::to_string(stapelzeilen) + " Eingaben";
    return {};
}

double je_zeile_us(double sekunden, std::int64_t laeufe) {
    return laeufe > 0 ? sekunden * 1e6 / static_cast<double>(laeufe * stapelzeilen) : 0.0;
}

// One calculator on one batch; the benchmark's time is the process's wall time.
void stapellauf(benchmark::State& state, std::string programm, tart art) {
    double wand = 0.0, cpu = 0.0;
    for (auto _ : state) {
        tlauf lauf;
        if (const std::string f = rechnen(programm, art, lauf); !f.empty()) {
            state.SkipWithError(f.c_str());
            return;
        }
        state.SetIterationTime(lauf.wand);
        wand += lauf.wand;
        cpu += lauf.cpu;
    }
    state.SetItemsProcessed(state.iterations() * stapelzeilen);
    state.counters["us_je_zeile"] = je_zeile_us(wand, state.iterations());
    state.counters["cpu_us_je_zeile"] = je_zeile_us(cpu, state.iterations());
}

// This build's calculator and the comparison one on the same batch in turn, the first of the pair
// alternating, so that both meet the same load of the machine; "verhaeltnis" is the comparison's
// wall time over this one's, "cpu_verhaeltnis" the same for CPU time.
void verhaeltnis(benchmark::State& state, std::string eigen, std::string vergleich, tart art) {
    double wand[2] = {0.0, 0.0}, cpu[2] = {0.0, 0.0};
    bool vergleich_zuerst = false;
    for (auto _ : state) {
        double zeit = 0.0;
        for (int i = 0; i < 2; ++i) {
            const int welcher = vergleich_zuerst ? 1 - i : i;
            tlauf lauf;
            if (const std::string f = rechnen(welcher == 0 ? eigen : vergleich, art, lauf); !f.empty()) {
                state.SkipWithError(f.c_str());
                return;
            }
            zeit += lauf.wand;
            wand[welcher] += lauf.wand;
            cpu[welcher] += lauf.cpu;
        }
        state.SetIterationTime(zeit);
        vergleich_zuerst = !vergleich_zuerst;
    }
    state.counters["eigen_us_je_zeile"] = je_zeile_us(wand[0], state.iterations());
    state.counters["vergleich_us_je_zeile"] = je_zeile_us(wand[1], state.iterations());
    state.counters["verhaeltnis"] = wand[0] > 0 ? wand[1] / wand[0] : 0.0;
    state.counters["cpu_verhaeltnis"] = cpu[0] > 0 ? cpu[1] / cpu[0] : 0.0;
}

// A Python package on the first `referenzproben` lines of the batch of `art` (bench/referenz.py),
// and this build's calculator on the whole batch. The time is that of the package's timed calls,
// "us_je_eintrag" that per input; "rechner_us_je_zeile" is the calculator's, "verhaeltnis" the
// package's time per input over the calculator's.
void referenz(benchmark::State& state, std::string paket, std::string programm, tart art) {
    if (access(python, X_OK) != 0) {
        state.SkipWithError("/usr/bin/python3 fehlt: apt-get install python3");
        return;
    }
    const fs::path ausgabe = stapel().ordner.pfad() / "referenz.txt";
    double paket_us = 0.0, rechner_wand = 0.0;
    for (auto _ : state) {
        const tlauf lauf = ausfuehren(
            {python, MOLVENA_REFERENZSKRIPT, paket, art.eingabe().string(), std::to_string(referenzproben)},
            "/dev/null", ausgabe);
        if (lauf.status != -1 && WIFEXITED(lauf.status) && WEXITSTATUS(lauf.status) == 3) {
            const std::string f = "Python-Modul " + paket + " fehlt: apt-get install python3-" + paket;
            state.SkipWithError(f.c_str());
            return;
        }
        if (const std::string f = ende_pruefen(lauf, {0}); !f.empty()) {
            state.SkipWithError(("bench/referenz.py " + paket + ": " + f).c_str());
            return;
        }
        std::ifstream ein(ausgabe);
        double us = 0.0;
        if (!(ein >> us) || us <= 0.0) {
            state.SkipWithError(("bench/referenz.py " + paket + ": keine Zeit ausgegeben").c_str());
            return;
        }
        state.SetIterationTime(us * 1e-6 * referenzproben);
        paket_us += us;
        tlauf rechner;
        if (const std::string f = rechnen(programm, art, rechner); !f.empty()) {
            state.SkipWithError(f.c_str());
            return;
        }
        rechner_wand += rechner.wand;
    }
    const double n = static_cast<double>(state.iterations());
    const double rechner_us = je_zeile_us(rechner_wand, state.iterations());
    state.counters["us_je_eintrag"] = paket_us / n;
    state.counters["rechner_us_je_zeile"] = rechner_us;
    state.counters["verhaeltnis"] = rechner_us > 0 ? paket_us / n / rechner_us : 0.0;
}

// Each command for this build's calculator, then for the comparison one and both in turn, so that
// neighbouring benchmarks meet the same load; then the references.
[[maybe_unused]] const bool registriert = [] {
    const std::string eigen = MOLVENA_RECHNER;
    const char* v = std::getenv("MOLVENA_VERGLEICHSRECHNER");
    const std::string vergleich = v != nullptr ? v : "";
    for (const tart& art : arten) {
        const std::string name = art.name;
        benchmark::RegisterBenchmark(name.c_str(), stapellauf, eigen, art)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        if (vergleich.empty()) continue;
        benchmark::RegisterBenchmark((name + "_vergleich").c_str(), stapellauf, vergleich, art)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("verhaeltnis_" + name).c_str(), verhaeltnis, eigen, vergleich, art)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    // Against the calculator's --json gleichung, and against masse as text.
    benchmark::RegisterBenchmark("referenz_sympy_nullspace", referenz, std::string("sympy"), eigen, arten[1])
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("referenz_periodictable", referenz, std::string("periodictable"), eigen,
                                 arten[2])
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
