// SPDX-License-Identifier: GPL-3.0-or-later
// The formula check window on tables far beyond what could be enumerated: the test with its
// counters, showing the last row of a table of 2^31 - 1 rows, and the copy text per row.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <string>

#include "gemeinsam/mitgelieferte_tabelle.h"
#include "oberflaeche/formelcheck/formelcheck.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "plattform/aenderung.h"

namespace {

using namespace molvena;

// An alkane written group by group: every C has 9 candidates and every H 3, none merged.
std::string kette(int kohlenstoffe) {
    std::string f = "CH3";
    for (int i = 2; i < kohlenstoffe; ++i)
        f += "CH2";
    return f + "CH3";
}

tformelcheck_fenster& fenster() {
    static int argc = 1;
    static char name[] = "bench_fenster_formelcheck";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The offscreen platform's notes on window sizes would fill the report.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return new QApplication(argc, argv);
    }();
    (void)app;
    static tformelcheck_fenster* f = [] {
        auto* sitzung = new tsitzung;
        sitzung->elementtabelle() = testhilfe::mitgelieferte_tabelle();
        auto* w = new tformelcheck_fenster(*sitzung);
        w->show();
        return w;
    }();
    return *f;
}

// A control of the window by its objectName.
template <typename T> T* steuerelement(tformelcheck_fenster& f, const char* name) {
    return f.findChild<T*>(QString::fromLatin1(name));
}

// The charge field, found once.
QLineEdit* ladung_feld(tformelcheck_fenster& f) {
    static QLineEdit* const feld = steuerelement<QLineEdit>(f, "Edit1");
    return feld;
}

// "Test starten", clicked.
void testen(tformelcheck_fenster& f, int kohlenstoffe) {
    static QPushButton* const test_knopf = steuerelement<QPushButton>(f, "Button1");
    f.formel_setzen(QString::fromStdString(kette(kohlenstoffe)));
    text_setzen(ladung_feld(f), QStringLiteral("0"));
    test_knopf->click();
}

// The table a view of the window shows.
const toxitabellenmodell& modell(tformelcheck_fenster& f, const char* tabelle) {
    return *qobject_cast<const toxitabellenmodell*>(steuerelement<tzeilenansicht>(f, tabelle)->model());
}

// "Test starten": analysis, counts, matches, the three models.
void test_starten(benchmark::State& state) {
    tformelcheck_fenster& f = fenster();
    for (auto _ : state)
        testen(f, static_cast<int>(state.range(0)));
    state.counters["R"] = steuerelement<QLabel>(f, "Label17")->text().toDouble();
    state.counters["passend"] = steuerelement<QLabel>(f, "Label18")->text().toDouble();
}
BENCHMARK(test_starten)->Arg(5)->Arg(13)->Unit(benchmark::kMillisecond);

// Jumping between the first and the last row of 2^31 - 1 shown rows and painting the view.
void letzte_zeile(benchmark::State& state) {
    tformelcheck_fenster& f = fenster();
    testen(f, 13);
    steuerelement<QPushButton>(f, "Button15")->click();
    tzeilenansicht* alle_tabelle = steuerelement<tzeilenansicht>(f, "StringGrid2");
    QScrollBar* leiste = alle_tabelle->verticalScrollBar();
    bool unten = false;
    for (auto _ : state) {
        unten = !unten;
        leiste->setValue(unten ? leiste->maximum() : 0);
        benchmark::DoNotOptimize(alle_tabelle->grab());
    }
    state.counters["zeilen"] = alle_tabelle->model()->rowCount();
}
BENCHMARK(letzte_zeile)->Unit(benchmark::kMillisecond);

// The copy text, rows per second, for both tables of a 7-carbon chain.
void kopiertext(benchmark::State& state) {
    tformelcheck_fenster& f = fenster();
    testen(f, 7);
    const toxitabellenmodell& tabelle = modell(f, state.range(0) ? "StringGrid3" : "StringGrid2");
    std::uint64_t zeilen = 0;
    for (auto _ : state) {
        tkopiertext text(tabelle.inhalt());
        text.weiter(std::chrono::milliseconds(50));
        zeilen += static_cast<std::uint64_t>(std::count(text.text().begin(), text.text().end(), '\n'));
        benchmark::DoNotOptimize(text.text().size());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(zeilen));
}
BENCHMARK(kopiertext)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
