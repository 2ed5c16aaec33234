// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up from outside: the time from starting a program to its main window mapped on the X
// server, for Molvena and for a bare Qt program that shows one window of the same size
// (bench_referenzfenster), started alternately in the same run. Without DISPLAY the benchmark
// starts an Xvfb of its own. MOLVENA_START_PROGRAMM names another molvena to measure (the
// optimised build/release/bin/molvena, say); by default it is the one beside this benchmark.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using uhr = std::chrono::steady_clock;

std::filesystem::path eigener_ordner() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// A started child process, ended with the object.
class tprozess {
public:
    tprozess(const std::string& programm, const std::vector<std::string>& umgebung) {
        std::vector<char*> argv{const_cast<char*>(programm.c_str()), nullptr};
        std::vector<char*> envp;
        for (const std::string& e : umgebung)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
        const int fehler = posix_spawn(&pid_, programm.c_str(), &aktionen, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&aktionen);
        if (fehler != 0) throw std::runtime_error("kann " + programm + " nicht starten");
    }
    tprozess(const tprozess&) = delete;
    tprozess& operator=(const tprozess&) = delete;
    ~tprozess() {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }

private:
    pid_t pid_ = 0;
};

// The environment of this process with DISPLAY set and the Qt platform left to its default.
std::vector<std::string> umgebung_mit(const std::string& anzeige) {
    std::vector<std::string> u;
    for (char** e = environ; *e; ++e) {
        const std::string eintrag = *e;
        if (eintrag.rfind("DISPLAY=", 0) == 0 || eintrag.rfind("QT_QPA_PLATFORM=", 0) == 0 ||
            eintrag.rfind("WAYLAND_DISPLAY=", 0) == 0)
            continue;
        u.push_back(eintrag);
    }
    u.push_back("DISPLAY=" + anzeige);
    return u;
}

// The X server the programs show their windows on: DISPLAY, or an Xvfb started here.
class tanzeige {
public:
    tanzeige() {
        if (const char* d = std::getenv("DISPLAY"); d && *d) {
            name_ = d;
            return;
        }
        for (int n = 90; n < 140; ++n) {
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) continue;
            name_ = ":" + std::to_string(n);
            std::vector<std::string> u = umgebung_mit(name_);
            std::vector<char*> argv;
            const std::string programm = "/usr/bin/Xvfb";
            for (const char* a :
                 {programm.c_str(), name_.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"})
                argv.push_back(const_cast<char*>(a));
            argv.push_back(nullptr);
            std::vector<char*> envp;
            for (std::string& e : u)
                envp.push_back(e.data());
            envp.push_back(nullptr);
            if (posix_spawn(&xvfb_, programm.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
                throw std::runtime_error("Xvfb fehlt");
            for (int warten = 0;
                 warten < 200 && !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++warten)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
        throw std::runtime_error("keine freie Anzeige");
    }
    tanzeige(const tanzeige&) = delete;
    tanzeige& operator=(const tanzeige&) = delete;
    ~tanzeige() {
        if (xvfb_ == 0) return;
        kill(xvfb_, SIGTERM);
        int status = 0;
        waitpid(xvfb_, &status, 0);
    }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    pid_t xvfb_ = 0;
};

// A connection to the X server that hears of every top-level window being mapped. It stays open
// for the whole run, so the server never resets between two starts.
class tbeobachter {
public:
    explicit tbeobachter(const tanzeige& anzeige)
        : anzeige_(anzeige), x_(xcb_connect(anzeige.name().c_str(), nullptr), xcb_disconnect) {
        if (const int f = xcb_connection_has_error(x_.get()))
            throw std::runtime_error("keine Verbindung zu " + anzeige.name() + " (" + std::to_string(f) +
                                     ")");
        const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x_.get())).data->root;
        const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_.get(), wurzel, XCB_CW_EVENT_MASK, &maske);
        xcb_flush(x_.get());
    }

    // Milliseconds from starting `programm` to the mapping of its first top-level window at least
    // 900 pixels wide (the main window; tool windows and helpers are smaller or never mapped).
    double bis_sichtbar(const std::string& programm) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(x_.get()))
            std::free(e);
        const auto anfang = uhr::now();
        tprozess kind(programm, umgebung_mit(anzeige_.name()));
        pollfd warten{xcb_get_file_descriptor(x_.get()), POLLIN, 0};
        while (uhr::now() - anfang < std::chrono::seconds(30)) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(x_.get())) {
                const bool abgebildet = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t fenster = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
                std::free(e);
                if (!abgebildet) continue;
                const auto zeit = uhr::now();
                std::unique_ptr<xcb_get_geometry_reply_t, void (*)(void*)> geometrie(
                    xcb_get_geometry_reply(x_.get(), xcb_get_geometry(x_.get(), fenster), nullptr),
                    std::free);
                if (geometrie && geometrie->width >= 900)
                    return std::chrono::duration<double, std::milli>(zeit - anfang).count();
            }
            if (xcb_connection_has_error(x_.get())) break;
            poll(&warten, 1, 100);
        }
        throw std::runtime_error(programm + " zeigt kein Hauptfenster");
    }

private:
    const tanzeige& anzeige_;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> x_;
};

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0.0 : werte[werte.size() / 2];
}

void Start_gegen_Qt_Fenster(benchmark::State& state) {
    const std::filesystem::path ordner = eigener_ordner();
    const char* anderes = std::getenv("MOLVENA_START_PROGRAMM");
    const std::string molvena = anderes && *anderes ? anderes : (ordner / "molvena").string();
    const std::string referenz = (ordner / "bench_referenzfenster").string();
    tanzeige anzeige;
    tbeobachter beobachter(anzeige);
    // One start each to warm the file cache.
    beobachter.bis_sichtbar(referenz);
    beobachter.bis_sichtbar(molvena);
    std::vector<double> programm_ms, referenz_ms;
    for (auto _ : state) {
        referenz_ms.push_back(beobachter.bis_sichtbar(referenz));
        programm_ms.push_back(beobachter.bis_sichtbar(molvena));
    }
    const double p = median(programm_ms), r = median(referenz_ms);
    state.counters["molvena_ms"] = p;
    state.counters["qt_fenster_ms"] = r;
    state.counters["molvena_min_ms"] = *std::min_element(programm_ms.begin(), programm_ms.end());
    state.counters["molvena_max_ms"] = *std::max_element(programm_ms.begin(), programm_ms.end());
    state.counters["qt_fenster_min_ms"] = *std::min_element(referenz_ms.begin(), referenz_ms.end());
    state.counters["qt_fenster_max_ms"] = *std::max_element(referenz_ms.begin(), referenz_ms.end());
    state.counters["verhaeltnis"] = r > 0 ? p / r : 0.0;
}
BENCHMARK(Start_gegen_Qt_Fenster)->Iterations(25)->Unit(benchmark::kMillisecond);

} // namespace
