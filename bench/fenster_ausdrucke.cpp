// SPDX-License-Identifier: GPL-3.0-or-later
// The printouts laid out on pages, drawn into a job that only counts: the result report as usual,
// with a wide equation and with the longest formula or equation the input line takes (32767
// characters, wrapped over several pages), and the factor table of 80 compounds.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>

#include "oberflaeche/gemeinsam/ausdrucke.h"
#include "plattform/drucken.h"

namespace {

using namespace molvena;

void qt_einrichten() {
    static int argc = 1;
    static char name[] = "bench_fenster_ausdrucke";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
}

// A job of an A4 page at 600 dpi that measures texts as the printer does and draws nothing.
class tzaehlauftrag : public tdruckauftrag {
public:
    int seitenbreite() const override { return 4800; }
    int seitenhoehe() const override { return 6800; }
    void beginnen() override {}
    void schrift_setzen(const tschrift&) override {}
    void stift_setzen(const QColor&) override {}
    void pinsel_setzen(const tpinsel&) override {}
    void text(int, int, const QString&) override { ++texte; }
    void rechteck(int, int, int, int) override { ++rechtecke; }
    void neue_seite() override { ++neue_seiten; }
    void beenden() override {}
    long texte = 0, rechtecke = 0, neue_seiten = 0;
};

tergebnisdaten bericht(const QString& eingabe, trechenmodus modus) {
    tergebnisdaten d;
    d.modus = modus;
    d.modustext = modus == trechenmodus::molmasse ? QStringLiteral("molare Masse")
                                                  : QStringLiteral("chemische Gleichung");
    d.eingabe = d.eingabezeile = eingabe;
    d.molmasse = QStringLiteral("   249,68400");
    d.verbindung1 = QStringLiteral("H2");
    d.verbindung2 = QStringLiteral("O2");
    d.faktor = QStringLiteral("    7,9360");
    return d;
}

void ergebnisbericht(benchmark::State& state, const QString& eingabe, trechenmodus modus) {
    qt_einrichten();
    const tergebnisdaten d = bericht(eingabe, modus);
    tzaehlauftrag auftrag;
    for (auto _ : state)
        ergebnis_drucken(auftrag, d);
    state.counters["Seiten"] =
        1 + static_cast<double>(auftrag.neue_seiten) / static_cast<double>(state.iterations());
}

const QString breite_gleichung =
    QStringLiteral("2*Ca10(PO4)6(OH)2 + 10*K4[Fe(CN)6] + 122*KMnO4 + 299*H2SO4 → 162*KHSO4 + 5*Fe2(SO4)3 + "
                   "122*MnSO4 + 60*HNO3 + 60*CO2 + 188*(NH4)2Fe(SO4)2*6H2O");

BENCHMARK_CAPTURE(ergebnisbericht, molmasse, QStringLiteral("CuSO4*5H2O"), trechenmodus::molmasse)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ergebnisbericht, breite_gleichung, breite_gleichung, trechenmodus::gleichung)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ergebnisbericht, formel_32767, QStringLiteral("C55H72MgN4O5").repeated(2731).left(32767),
                  trechenmodus::molmasse)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ergebnisbericht, gleichung_32767,
                  (QStringLiteral("CuSO4*5H2O + ").repeated(2520) + QStringLiteral("H2O")).left(32767),
                  trechenmodus::gleichung)
    ->Unit(benchmark::kMillisecond);

// The factor table of 80 compounds as the factor overview prints it: 81 x 81 cells in 6 points,
// 540 wide, in twelve bands of seven columns or fewer.
void faktortabelle(benchmark::State& state) {
    qt_einrichten();
    QList<QStringList> zellen;
    for (int r = 0; r <= 80; ++r) {
        QStringList zeile;
        for (int c = 0; c <= 80; ++c)
            zeile << (r == 0 || c == 0 ? QStringLiteral("V%1").arg(std::max(r, c))
                                       : QStringLiteral("    %1,0000").arg(r + c));
        zellen << zeile;
    }
    tdrucktabelle t;
    t.zeilen = zellen;
    t.spaltenbreiten.assign(81, 540);
    t.erste_spalte_silber = true;
    tzaehlauftrag auftrag;
    for (auto _ : state) {
        tdruckseiten seiten(auftrag);
        seiten.schrift_setzen({QStringLiteral("Arial"), 6, false, false});
        tabelle_drucken(seiten, t, 500);
        seiten.abschliessen();
    }
    state.counters["Seiten"] =
        1 + static_cast<double>(auftrag.neue_seiten) / static_cast<double>(state.iterations());
}
BENCHMARK(faktortabelle)->Unit(benchmark::kMillisecond);

} // namespace
