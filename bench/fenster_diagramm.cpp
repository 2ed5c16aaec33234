// SPDX-License-Identifier: GPL-3.0-or-later
// The mass-share chart of the composition window: its geometry alone and the whole drawing at the
// window's size, for 4, 12 and 100 elements (the labels of the last no longer fit and shrink).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <vector>

#include "oberflaeche/molmasse/anteilsdiagramm.h"

namespace {

using namespace molvena;

void qt_einrichten() {
    static int argc = 1;
    static char name[] = "bench_fenster_diagramm";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
}

// `anzahl` shares falling from large to small, as a formula with a main part and traces has them.
std::vector<tanteil> anteile(int anzahl) {
    std::vector<tanteil> a;
    for (int i = 0; i < anzahl; ++i) {
        const double p = 100.0 / (i + 1);
        a.push_back({QStringLiteral("E%1").arg(i), QString::number(p, 'f', 3).replace(u'.', u','), p});
    }
    return a;
}

void anordnen(benchmark::State& state) {
    const auto a = anteile(static_cast<int>(state.range(0)));
    std::vector<double> prozente, breiten;
    for (const tanteil& t : a) {
        prozente.push_back(t.prozent);
        breiten.push_back(80);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(diagramm_anordnen(prozente, breiten, QRectF(0, 0, 634, 250), 17));
}
BENCHMARK(anordnen)->Arg(4)->Arg(12)->Arg(100)->Unit(benchmark::kMicrosecond);

void zeichnen(benchmark::State& state) {
    qt_einrichten();
    const auto a = anteile(static_cast<int>(state.range(0)));
    QImage bild(634, 250, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter maler(&bild);
        diagramm_zeichnen(maler, QRectF(bild.rect()), a, Qt::white, Qt::black, 13);
    }
}
BENCHMARK(zeichnen)->Arg(4)->Arg(12)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
