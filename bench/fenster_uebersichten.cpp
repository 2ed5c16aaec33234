// SPDX-License-Identifier: GPL-3.0-or-later
// The factor and the quantities overview of an equation of many compounds: filling the factor
// overview's tables, opening either window (shown and painted) with the memory it takes, and the
// copy of everything.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QToolButton>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "gemeinsam/speicher.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gleichung/faktorenuebersicht.h"
#include "oberflaeche/gleichung/mengenuebersicht.h"
#include "plattform/dienste.h"

namespace {

using namespace molvena;

// A clipboard that keeps only the size of what it was given.
class tablage : public tzwischenablage {
public:
    bool hat_text() const override { return zeichen > 0; }
    QString text() const override { return {}; }
    void setzen(const QString& text) override { zeichen = text.size(); }
    qsizetype zeichen = 0;
};

// The growth of the process's peak memory since `vorher`, in megabytes.
double spitze_mb(std::int64_t vorher) {
    return static_cast<double>(testhilfe::speicherspitze() - vorher) / 1e6;
}

QApplication& anwendung() {
    static int argc = 1;
    static char name[] = "bench_fenster_uebersichten";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The offscreen platform's notes on window sizes would fill the report.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The compounds of an equation: alkanes C_iH_(2i+2) with their molar masses, coefficient i % 7 + 1.
struct tverbindungen {
    std::vector<tverbindung> verbindungen;
    std::vector<tkoeffizient> koeffizienten;
};

tverbindungen verbindungen(int n) {
    tverbindungen v;
    for (int i = 1; i <= n; ++i) {
        tverbindung verbindung;
        verbindung.formel = "C" + std::to_string(i) + "H" + std::to_string(2 * i + 2);
        verbindung.molmasse = 12.011 * i + 1.008 * (2 * i + 2);
        verbindung.koeffizient = koeffizient_aus_wert(i % 7 + 1);
        v.verbindungen.push_back(verbindung);
        v.koeffizienten.push_back(verbindung.koeffizient);
    }
    return v;
}

// Filling the tables as the evaluation of the equation does.
void faktoren_fuellen(benchmark::State& state) {
    anwendung();
    const tverbindungen v = verbindungen(static_cast<int>(state.range(0)));
    tsitzung sitzung;
    for (auto _ : state)
        sitzung.faktorenuebersicht_fuellen(v.verbindungen, v.koeffizienten, "viele");
}
BENCHMARK(faktoren_fuellen)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Opening the factor overview on tables that changed while it was hidden: shown and painted.
void faktoren_oeffnen(benchmark::State& state) {
    anwendung();
    const int n = static_cast<int>(state.range(0));
    const tverbindungen v = verbindungen(n), w = verbindungen(n - 1);
    // Tables and window, from before their making.
    const std::int64_t vorher = testhilfe::speicher_belegt();
    testhilfe::speicherspitze_zuruecksetzen();
    tsitzung sitzung;
    tfaktorenuebersicht_fenster fenster(sitzung);
    bool wechsel = false;
    for (auto _ : state) {
        state.PauseTiming();
        fenster.hide();
        wechsel = !wechsel;
        const tverbindungen& t = wechsel ? v : w;
        state.ResumeTiming();
        sitzung.faktorenuebersicht_fuellen(t.verbindungen, t.koeffizienten, "viele");
        fenster.show();
        benchmark::DoNotOptimize(fenster.grab());
    }
    state.counters["spitze_mb"] = spitze_mb(vorher);
}
BENCHMARK(faktoren_oeffnen)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Opening the quantities overview ("alle Ergebnisse" without its modal loop): filling from the
// factor overview's tables, the calculation of every amount, shown and painted.
void mengen_oeffnen(benchmark::State& state) {
    anwendung();
    const int n = static_cast<int>(state.range(0));
    const tverbindungen v = verbindungen(n);
    const std::int64_t vorher = testhilfe::speicher_belegt();
    testhilfe::speicherspitze_zuruecksetzen();
    tsitzung sitzung;
    sitzung.faktorenuebersicht_fuellen(v.verbindungen, v.koeffizienten, "viele");
    QWidget bezug;
    tmengenuebersicht_fenster fenster(sitzung, bezug);
    tmengenvorgabe vorgabe;
    vorgabe.gleichung = QStringLiteral("viele");
    vorgabe.gefundene_formel = QString::fromStdString(v.verbindungen[1].formel);
    vorgabe.gefunden_index = 1;
    vorgabe.gesucht_index = n - 1;
    vorgabe.menge = 12.5;
    for (auto _ : state) {
        state.PauseTiming();
        fenster.hide();
        state.ResumeTiming();
        fenster.fuellen(vorgabe);
        fenster.mengentabelle_berechnen();
        fenster.show();
        benchmark::DoNotOptimize(fenster.grab());
    }
    state.counters["spitze_mb"] = spitze_mb(vorher);
}
BENCHMARK(mengen_oeffnen)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// "alles in die Zwischenablage kopieren" of the factor overview: every cell written; rows per
// second and the characters copied.
void faktoren_kopieren(benchmark::State& state) {
    anwendung();
    const int n = static_cast<int>(state.range(0));
    const tverbindungen v = verbindungen(n);
    tsitzung sitzung;
    sitzung.faktorenuebersicht_fuellen(v.verbindungen, v.koeffizienten, "viele");
    tfaktorenuebersicht_fenster fenster(sitzung);
    tablage ablage;
    dienste().zwischenablage = &ablage;
    // No progress display: the copy runs to its end.
    fenster.fortschritt_setzen({{}, std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    auto* kopieren_knopf = fenster.findChild<QToolButton*>(QStringLiteral("ToolButton4"));
    for (auto _ : state)
        kopieren_knopf->click();
    dienste().zwischenablage = nullptr;
    state.SetItemsProcessed(state.iterations() * (n + 1));
    state.counters["zeichen_mio"] = static_cast<double>(ablage.zeichen) / 1e6;
}
BENCHMARK(faktoren_kopieren)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
