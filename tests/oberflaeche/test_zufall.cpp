// SPDX-License-Identifier: GPL-3.0-or-later
// Random user events on the main window and on every window a user can open from it.
//
// A seed printed at the start makes every run repeatable:
//   MOLVENA_ZUFALL_SAAT=<seed>        replays the run of that seed
//   MOLVENA_ZUFALL_EREIGNISSE=<n>     number of events (default 3000)
//   MOLVENA_ZUFALL_PROTOKOLL=1        prints every event as it is sent
//   MOLVENA_ZUFALL_FRIST=<s>          seconds without progress before the run is aborted (120)
//
// The windows are those the program creates at start-up (tprogrammfenster); every event goes to
// the window a user could reach at that moment (an open popup, else the modal window, else one of
// the visible windows) through the window system's entry, so modality and overlapping controls
// count as they do for a user. Modal windows run their own event loops: each step schedules the
// next one before it sends its event, so the steps go on inside any loop the event opens. Message
// boxes, print dialogs and the colour dialog are answered at random by test doubles; no dialog of
// Qt itself may open. After every event quick checks look for windows left in an inconsistent
// state; a crash, a sanitizer report, an exception that is not a calculation, file or printer
// error, or a failed check ends the run with the seed and the last events.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <tuple>
#include <typeinfo>
#include <utility>

#include "finden.h"
#include "hauptfenster_elemente.h"
#include "kern/darstellung.h"
#include "kern/datenorte.h"
#include "kern/einheiten.h"
#include "kern/elemente.h"
#include "kern/faktor.h"
#include "kern/fehler.h"
#include "kern/gleichung.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/kopftabelle.h"
#include "oberflaeche/gemeinsam/rechenstand.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/programmfenster.h"
#include "plattform/dienste.h"
#include "plattform/drucken.h"
#include "plattform/ereignis.h"
#include "plattform/farbbox.h"
#include "plattform/gestaltung.h"
#include "plattform/hilfeanzeige.h"
#include "testdoppel.h"

#if defined(__SANITIZE_ADDRESS__)
#define MOLVENA_MIT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOLVENA_MIT_ASAN 1
#endif
#endif
#ifdef MOLVENA_MIT_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

using namespace molvena;
using namespace std::chrono_literals;

namespace {

const std::filesystem::path daten = MOLVENA_DATEN;

// --- Protocol of the last events -------------------------------------------------------------------

// The last events, printed when a run fails (also from a crash or a sanitizer report).
class tprotokoll {
public:
    void schreiben(const QString& zeile) {
        const QByteArray z = zeile.toUtf8();
        const std::lock_guard sperre(m_);
        if (laut) std::fprintf(stderr, "%s\n", z.constData());
        letzte_.push_back(z);
        if (letzte_.size() > 50) letzte_.pop_front();
    }
    void ausgeben(const char* grund) {
        // A failure inside schreiben must not wait for itself.
        const std::unique_lock sperre(m_, std::try_to_lock);
        std::fprintf(stderr,
                     "== %s (Saat %llu; wiederholen mit MOLVENA_ZUFALL_SAAT=%llu). Die letzten Ereignisse:\n",
                     grund, static_cast<unsigned long long>(saat), static_cast<unsigned long long>(saat));
        for (const QByteArray& z : letzte_)
            std::fprintf(stderr, "   %s\n", z.constData());
        std::fflush(stderr);
    }
    bool laut = false;
    std::uint64_t saat = 0;

private:
    std::mutex m_;
    std::deque<QByteArray> letzte_;
};

// Never destroyed: the leak check reports after the exit handlers have run.
tprotokoll& protokoll() {
    static tprotokoll* const p = new tprotokoll;
    return *p;
}

extern "C" void beim_absturz(int signal) {
    protokoll().ausgeben(signal == SIGABRT ? "Abbruch" : "Absturz");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

#ifdef MOLVENA_MIT_ASAN
extern "C" void beim_sanitizer_bericht() {
    protokoll().ausgeben("Sanitizer-Bericht");
}
#endif

// Qt's messages: the offscreen platform's notes on what it cannot do are dropped, the others go
// to the protocol and on to QtTest, and are counted.
QtMessageHandler qt_vorher = nullptr;

std::atomic<int> qt_warnungen{0};

void qt_meldungen(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    if (art != QtDebugMsg && art != QtInfoMsg) ++qt_warnungen;
    protokoll().schreiben(QStringLiteral("      Qt: %1").arg(text));
    if (qt_vorher) qt_vorher(art, ort, text);
}

// The last events are printed before the process ends on a crash, a sanitizer report or an
// exception that left the event loop.
void absturzausgabe_einrichten() {
#ifdef MOLVENA_MIT_ASAN
    __sanitizer_set_death_callback(beim_sanitizer_bericht);
#else
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(s, beim_absturz);
#endif
    std::set_terminate([] {
        protokoll().ausgeben("Ausnahme ohne Behandlung");
        std::abort();
    });
}

// Ends a run that no longer makes progress: the last events are printed and the main thread is
// aborted, so that a sanitizer build shows where it hangs.
class twaechter {
public:
    explicit twaechter(std::chrono::seconds frist) : frist_(frist), haupt_(pthread_self()) {
        faden_ = std::thread([this] { wachen(); });
    }
    ~twaechter() {
        {
            const std::lock_guard sperre(m_);
            ende_ = true;
        }
        cv_.notify_all();
        faden_.join();
    }
    twaechter(const twaechter&) = delete;
    twaechter& operator=(const twaechter&) = delete;
    void weiter() { ++stand_; }

private:
    void wachen() {
        std::unique_lock sperre(m_);
        long zuletzt = -1;
        auto seit = std::chrono::steady_clock::now();
        while (!cv_.wait_for(sperre, 1s, [this] { return ende_; })) {
            const long jetzt = stand_;
            const auto nun = std::chrono::steady_clock::now();
            if (jetzt != zuletzt) {
                zuletzt = jetzt;
                seit = nun;
            } else if (nun - seit > frist_) {
                protokoll().ausgeben("Keine Antwort mehr");
                pthread_kill(haupt_, SIGABRT);
                std::this_thread::sleep_for(10s);
                std::_Exit(3);
            }
        }
    }

    std::chrono::seconds frist_;
    pthread_t haupt_;
    std::atomic<long> stand_{0};
    std::mutex m_;
    std::condition_variable cv_;
    bool ende_ = false;
    std::thread faden_;
};

// --- Random choices and texts ----------------------------------------------------------------------

class tzufall {
public:
    explicit tzufall(std::uint64_t saat) : g_(saat) {}
    // 0 to n - 1.
    int bis(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(g_); }
    std::uint64_t bis64(std::uint64_t n) {
        return n <= 1 ? 0 : std::uniform_int_distribution<std::uint64_t>(0, n - 1)(g_);
    }
    bool ja(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(g_) < p; }
    template <typename T> const T& aus(const QList<T>& liste) {
        return liste[bis(static_cast<int>(liste.size()))];
    }
    // An index by weights.
    int gewichtet(std::initializer_list<int> gewichte) {
        int summe = 0;
        for (int g : gewichte)
            summe += g;
        int r = bis(summe), i = 0;
        for (int g : gewichte) {
            if (r < g) return i;
            r -= g;
            ++i;
        }
        return 0;
    }

private:
    std::mt19937_64 g_;
};

// A symbol of the element table as it stands, now and then in the wrong case.
QString elementsymbol(tzufall& z, const telementtabelle& tabelle) {
    QString s = QString::fromStdString(tabelle.eintrag(1 + z.bis(118)).symbol);
    if (z.ja(0.05)) s = s.toLower();
    if (z.ja(0.03)) s = s.toUpper();
    return s;
}

// Text from the alphabet of formulas and equations, now and then a whole formula or equation.
QString formeltext(tzufall& z, const telementtabelle& tabelle) {
    static const QStringList beispiele = {QStringLiteral("H2O"),
                                          QStringLiteral("NaCl"),
                                          QStringLiteral("CuSO4*5H2O"),
                                          QStringLiteral("K4[Fe(CN)6]"),
                                          QStringLiteral("(NH4)2SO4"),
                                          QStringLiteral("C6H12O6"),
                                          QStringLiteral("Ca3(PO4)2"),
                                          QStringLiteral("Fe2(SO4)3"),
                                          QStringLiteral("H2 + O2 = H2O"),
                                          QStringLiteral("2 H2 + O2 \u2192 2 H2O"),
                                          QStringLiteral("Fe + O2 = Fe2O3"),
                                          QStringLiteral("C3H8 + O2 = CO2 + H2O"),
                                          QStringLiteral("KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2"),
                                          QStringLiteral("Al + O2 \u2192 Al2O3"),
                                          QStringLiteral("NaOH + H2SO4 = Na2SO4 + H2O"),
                                          QStringLiteral("H2O = H2O"),
                                          QStringLiteral("H2 + O2 = "),
                                          QStringLiteral(" = H2O"),
                                          QStringLiteral("C999999999H"),
                                          QStringLiteral("H(((((O)))))"),
                                          QStringLiteral("Uuo"),
                                          QStringLiteral("MnCrFeCoNiCuVTiO12S3N2"),
                                          QStringLiteral("2147483647 H2 + O2 = H2O"),
                                          QStringLiteral("H2O\u00b75H2O"),
                                          QStringLiteral("{[()]}"),
                                          QStringLiteral("Xx2 + Yy = Zz")};
    static const QStringList zeichen = {
        QStringLiteral("("),   QStringLiteral(")"),      QStringLiteral("["),        QStringLiteral("]"),
        QStringLiteral("{"),   QStringLiteral("}"),      QStringLiteral("*"),        QStringLiteral("\u00b7"),
        QStringLiteral("."),   QStringLiteral("+"),      QStringLiteral(" + "),      QStringLiteral("="),
        QStringLiteral(" = "), QStringLiteral("\u2192"), QStringLiteral(" \u2192 "), QStringLiteral("->"),
        QStringLiteral(" "),   QStringLiteral("-"),      QStringLiteral("^"),        QStringLiteral(","),
        QStringLiteral("e"),   QStringLiteral("<=>")};
    if (z.ja(0.2)) return z.aus(beispiele);
    QString t;
    const int teile = 1 + z.bis(8);
    for (int i = 0; i < teile; ++i) {
        switch (z.gewichtet({5, 3, 1, 3})) {
        case 0:
            t += elementsymbol(z, tabelle);
            break;
        case 1:
            t += QString::number(1 + z.bis(9));
            break;
        case 2:
            t += QString::number(z.bis64(std::uint64_t{1} << (8 * (1 + z.bis(7)))));
            break;
        default:
            t += z.aus(zeichen);
            break;
        }
    }
    return t;
}

// A number text as a user types or pastes one, sometimes an absurd one.
QString zahltext(tzufall& z) {
    static const QStringList besondere = {
        QStringLiteral("0"),      QStringLiteral("1"),        QStringLiteral("12,5"),
        QStringLiteral("0,001"),  QStringLiteral("-3"),       QStringLiteral("1e308"),
        QStringLiteral("1E-400"), QStringLiteral("1e400"),    QStringLiteral("99999999999999999999999"),
        QStringLiteral(","),      QStringLiteral("-"),        QStringLiteral("1,2,3"),
        QStringLiteral(" 5"),     QStringLiteral("+7"),       QStringLiteral("2.5"),
        QStringLiteral("NaN"),    QStringLiteral("inf"),      QStringLiteral("-273,15"),
        QStringLiteral("0,0"),    QStringLiteral("4,9E-324"), QStringLiteral("1.7976931348623157e308"),
        QStringLiteral("--1")};
    if (z.ja(0.4)) return z.aus(besondere);
    QString t;
    if (z.ja(0.15)) t += u'-';
    const int ziffern = 1 + z.bis(z.ja(0.1) ? 40 : 6);
    for (int i = 0; i < ziffern; ++i)
        t += QChar(u'0' + z.bis(10));
    if (z.ja(0.5)) {
        t += z.ja(0.7) ? u',' : u'.';
        for (int i = z.bis(6); i >= 0; --i)
            t += QChar(u'0' + z.bis(10));
    }
    return t;
}

// Arbitrary Unicode: controls, combining marks, bidirectional marks, line separators, letters of
// many scripts, symbols, emoji and private-use characters; never a lone surrogate.
QString unicodetext(tzufall& z) {
    struct tbereich {
        char32_t von, bis;
    };
    static const tbereich bereiche[] = {
        {0x20, 0x7e},       {0x00, 0x1f},       {0x7f, 0x9f},        {0xa0, 0xff},     {0x300, 0x36f},
        {0x370, 0x3ff},     {0x400, 0x4ff},     {0x590, 0x6ff},      {0x200b, 0x200f}, {0x2028, 0x202e},
        {0x2066, 0x2069},   {0x2070, 0x209f},   {0x2190, 0x21ff},    {0x2200, 0x22ff}, {0x4e00, 0x9fff},
        {0xe000, 0xf8ff},   {0xfe00, 0xfe0f},   {0xfeff, 0xfeff},    {0xfff0, 0xffff}, {0x1d400, 0x1d7ff},
        {0x1f300, 0x1faff}, {0xe0000, 0xe007f}, {0x10fff0, 0x10ffff}};
    QString t;
    const int laenge = 1 + z.bis(6);
    for (int i = 0; i < laenge; ++i) {
        const tbereich& b = bereiche[z.bis(static_cast<int>(std::size(bereiche)))];
        const char32_t c = b.von + static_cast<char32_t>(z.bis(static_cast<int>(b.bis - b.von + 1)));
        t += QString::fromUcs4(&c, 1);
    }
    return t;
}

QString eingabetext(tzufall& z, const telementtabelle& tabelle) {
    switch (z.gewichtet({5, 3, 2})) {
    case 0:
        return formeltext(z, tabelle);
    case 1:
        return zahltext(z);
    default:
        return unicodetext(z);
    }
}

QString zwischenablagetext(tzufall& z, const telementtabelle& tabelle) {
    switch (z.gewichtet({8, 6, 3, 3, 1, 1, 1})) {
    case 0:
        return formeltext(z, tabelle);
    case 1:
        return zahltext(z);
    case 2:
        return unicodetext(z);
    case 3: {
        QStringList zeilen;
        for (int i = 1 + z.bis(4); i >= 0; --i)
            zeilen << eingabetext(z, tabelle);
        return zeilen.join(z.ja(0.5) ? QStringLiteral("\n") : QStringLiteral("\r\n"));
    }
    case 4:
        return QString();
    case 5:
        return QStringLiteral(" \t ");
    default:
        // Long, but not a thousand compounds: the factor overview's table, and its printout, grow
        // with the square of their number (seconds from a few hundred on), which this test does not
        // measure; it has to stay within minutes under the sanitizers.
        return formeltext(z, tabelle).repeated(20 + z.bis(60));
    }
}

// A text for the protocol: printable ASCII as it is, everything else as \u{...}, shortened.
QString lesbar(const QString& text, qsizetype hoechstens = 70) {
    QString t;
    for (char32_t c : text.toUcs4()) {
        if (t.size() > hoechstens) {
            t += QStringLiteral("...(%1 Zeichen)").arg(text.size());
            break;
        }
        if (c >= 0x20 && c < 0x7f && c != u'\\')
            t += QChar(static_cast<char16_t>(c));
        else
            t += QStringLiteral("\\u{%1}").arg(static_cast<uint>(c), 0, 16);
    }
    return u'"' + t + u'"';
}

QString name(const QObject* o) {
    if (!o) return QStringLiteral("(keins)");
    if (!o->objectName().isEmpty()) return o->objectName();
    QString n = QString::fromLatin1(o->metaObject()->className());
    if (auto* k = qobject_cast<const QAbstractButton*>(o)) n += u' ' + lesbar(k->text());
    return n;
}

// Name of a control with the names of its enclosing controls, up to its window.
QString pfad(const QWidget* w) {
    QStringList teile;
    for (const QWidget* v = w; v; v = v->isWindow() ? nullptr : v->parentWidget())
        if (v == w || !v->objectName().isEmpty() || v->isWindow()) teile.prepend(name(v));
    return teile.join(u'/');
}

// --- Doubles ----------------------------------------------------------------------------------------

// The message-box double, answering every question at random; every box goes to the protocol.
class tzufallsmeldungen : public tmeldungen_doppel {
public:
    explicit tzufallsmeldungen(tzufall& z) : z_(z) {}
    tantwort zeigen(tmeldungsart art, const QString& text, tknoepfe knoepfe) override {
        if (text.trimmed().isEmpty()) leer = true;
        antworten = {z_.ja(0.5) ? tantwort::ja : tantwort::nein};
        const tantwort a = tmeldungen_doppel::zeigen(art, text, knoepfe);
        protokoll().schreiben(QStringLiteral("      Meldung %1 -> %2")
                                  .arg(lesbar(text), a == tantwort::ok   ? QStringLiteral("OK")
                                                     : a == tantwort::ja ? QStringLiteral("Ja")
                                                                         : QStringLiteral("Nein")));
        return a;
    }
    bool leer = false;

private:
    tzufall& z_;
};

// The program's clipboard service over Qt's clipboard, so that the paste buttons and the fields'
// own paste (keys, context menu) see the same text.
class tqt_zwischenablage : public tzwischenablage {
public:
    bool hat_text() const override { return !QGuiApplication::clipboard()->text().isEmpty(); }
    QString text() const override { return QGuiApplication::clipboard()->text(); }
    void setzen(const QString& text) override {
        if (vor_dem_setzen) vor_dem_setzen();
        QGuiApplication::clipboard()->setText(text);
    }
    std::function<void()> vor_dem_setzen;
};

// The printer double that tells the run when a window asks for a printer.
class tzufallsdrucker : public tdrucker_doppel {
public:
    int druckdialog(const QString& dateiname) override {
        if (vor_dem_drucken) vor_dem_drucken();
        return tdrucker_doppel::druckdialog(dateiname);
    }
    std::function<void()> vor_dem_drucken;
};

// The progress display of long copies: the user cancels after a random number of portions.
class tzufallsfortschritt : public tfortschrittsanzeige {
public:
    explicit tzufallsfortschritt(int geduld) : geduld_(geduld) {}
    void setzen(int promille) override {
        if (promille < 0 || promille > 1000) ungueltig = true;
        --geduld_;
    }
    bool abgebrochen() const override { return geduld_ < 0; }
    bool ungueltig = false;

private:
    int geduld_;
};

// --- Checks -------------------------------------------------------------------------------------------

class tbefund {
public:
    void pruefe(bool ok, const QString& text) {
        if (!ok) fehler << text;
    }
    QStringList fehler;
};

// A control not made yet (a bottom panel's before its first use) counts as hidden.
bool sichtbar_in(const QWidget* w, const QWidget* fenster) {
    return w && w->isVisibleTo(fenster);
}

// The unit of an amount selector's index; no selection (-1) stands for grams, as the panel starts.
std::optional<tmengeneinheit> mengeneinheit_der_wahl(int index) {
    return index == -1 ? std::optional(tmengeneinheit::gramm) : mengeneinheit_an(index);
}

// Main window: what each mode shows and hides, the height that follows from the shown areas, the
// conversion's units and condition units in the session against the selectors, the condition
// fields, the characters of the number fields.
void hauptfenster_pruefen(const thauptfenster& h, const tsitzung& s, tbefund& b) {
    const test::thauptfenster_elemente hf(h);
    const auto zu = [&h](const QWidget* w) { return sichtbar_in(w, &h); };
    const int m = static_cast<int>(s.modus);
    b.pruefe(m >= 0 && m <= 2, QStringLiteral("Modus %1").arg(m));
    for (int i = 0; i < hf.modus_gruppe->anzahl(); ++i)
        b.pruefe(hf.modus_gruppe->knopf(i)->isChecked() == (i == m),
                 QStringLiteral("Knopf %1 von RadioGroup1 passt nicht zum Modus %2").arg(i).arg(m));
    const bool faktor = zu(hf.faktorbereich);
    const bool umrechnung = zu(hf.umrechnungsbereich);
    b.pruefe(faktor == (m != 0), QStringLiteral("faktor_panel %1 im Modus %2").arg(faktor).arg(m));
    b.pruefe(umrechnung == hf.umrechnung_haken->isChecked(),
             QStringLiteral("umrechnungspanel %1, CheckBox1 %2")
                 .arg(umrechnung)
                 .arg(hf.umrechnung_haken->isChecked()));
    b.pruefe(zu(hf.umrechnung_haken) == (m != 0), QStringLiteral("CheckBox1 im Modus %1").arg(m));
    b.pruefe(zu(hf.gesucht_berechnen_knopf) == (m == 1), QStringLiteral("BitBtn4 im Modus %1").arg(m));
    b.pruefe(zu(hf.plus_knopf) == (m == 2) && zu(hf.pfeil_knopf) == (m == 2),
             QStringLiteral("\"+\" und \"\u2192\" im Modus %1").arg(m));
    b.pruefe(zu(hf.molmasse_anzeige) == (m == 0) && zu(hf.molmasse_beschriftung) == (m == 0),
             QStringLiteral("Panel2/Label10 im Modus %1").arg(m));
    b.pruefe(zu(hf.formelcheck_knopf) == (m != 2), QStringLiteral("Button145 im Modus %1").arg(m));
    if (m != 0)
        b.pruefe(!zu(hf.molmasse_kopieren_knopf) && !zu(hf.details_knopf),
                 QStringLiteral("BitBtn9/Button140 im Modus %1").arg(m));
    if (m != 2) b.pruefe(!zu(hf.gleichungsuebersicht_knopf), QStringLiteral("Button141 im Modus %1").arg(m));
    // "alle Ergebnisse" stands beside a found and a sought compound of the lists that the factor
    // overview's tables belong to.
    if (zu(hf.alle_ergebnisse_knopf)) {
        std::vector<std::string> liste, tabellen;
        for (int i = 0; i < hf.gefunden_wahl->count(); ++i)
            liste.push_back(hf.gefunden_wahl->itemText(i).toStdString());
        for (const tfaktorverbindung& v : s.faktorenuebersicht().verbindungen)
            tabellen.push_back(v.formel);
        b.pruefe(hf.gefunden_wahl->currentIndex() >= 0 && hf.gesucht_wahl->currentIndex() >= 0 &&
                     tabellen == liste,
                 QStringLiteral("Button143 bei den Verbindungen %1, %2 von %3, Faktorentabellen mit %4")
                     .arg(hf.gefunden_wahl->currentIndex())
                     .arg(hf.gesucht_wahl->currentIndex())
                     .arg(liste.size())
                     .arg(tabellen.size()));
    }
    static const QString beschriftung[] = {QStringLiteral("Berechnen"),
                                           QStringLiteral("Berechnen (Verbindung 1)"),
                                           QStringLiteral("\u00dcbernehmen")};
    if (m >= 0 && m <= 2)
        b.pruefe(hf.berechnen_knopf->text() == beschriftung[m],
                 QStringLiteral("BitBtn1 \"%1\" im Modus %2").arg(hf.berechnen_knopf->text()).arg(m));

    const int hoehe = thauptfenster::werkzeugleistenhoehe + thauptfenster::eingabebereichhoehe +
                      (faktor ? thauptfenster::faktorpanelhoehe : 0) +
                      (umrechnung ? thauptfenster::umrechnungspanelhoehe : 0);
    b.pruefe(h.height() == hoehe, QStringLiteral("Fensterhöhe %1 statt %2").arg(h.height()).arg(hoehe));

    // Conversion: the session's units follow the selectors (before the panel is made, grams and
    // the units of normal conditions).
    const auto index = [](const QComboBox* wahl) { return wahl ? wahl->currentIndex() : -1; };
    const tumrechnungsstand& u = s.umrechnungswerte;
    const int e1 = index(hf.einheit_gefunden_wahl), e2 = index(hf.einheit_gesucht_wahl);
    const std::optional<tmengeneinheit> einheit1 = mengeneinheit_der_wahl(e1),
                                        einheit2 = mengeneinheit_der_wahl(e2);
    if (einheit1 && einheit2) {
        b.pruefe(u.einheit_gefunden == *einheit1, QStringLiteral("Einheit %1 der Sitzung zur Einheit %2")
                                                      .arg(einheit_index(u.einheit_gefunden))
                                                      .arg(e1));
        b.pruefe(u.einheit_gesucht == *einheit2, QStringLiteral("Einheit %1 der Sitzung zur Einheit %2")
                                                     .arg(einheit_index(u.einheit_gesucht))
                                                     .arg(e2));
    } else {
        b.pruefe(false, QStringLiteral("Einheiten %1, %2").arg(e1).arg(e2));
    }
    // The units the condition fields' numbers are in follow the unit selectors.
    b.pruefe(einheit_index(u.gas.temperatureinheit) == std::max(0, index(hf.temperatureinheit_wahl)),
             QStringLiteral("Temperatureinheit %1 der Sitzung, ComboBox7 %2")
                 .arg(einheit_index(u.gas.temperatureinheit))
                 .arg(index(hf.temperatureinheit_wahl)));
    b.pruefe(einheit_index(u.gas.druckeinheit) == std::max(0, index(hf.druckeinheit_wahl)),
             QStringLiteral("Druckeinheit %1 der Sitzung, ComboBox8 %2")
                 .arg(einheit_index(u.gas.druckeinheit))
                 .arg(index(hf.druckeinheit_wahl)));
    if (umrechnung) {
        const bool gas = (einheit1 && ist_gas(*einheit1)) || (einheit2 && ist_gas(*einheit2));
        b.pruefe(
            zu(hf.gas_gruppe) == gas,
            QStringLiteral("RadioGroup2 %1 bei den Einheiten %2, %3").arg(zu(hf.gas_gruppe)).arg(e1).arg(e2));
        // Here the condition controls follow the group's choice, not its visibility (only the
        // group follows the units).
        const bool frei = hf.gas_gruppe->index() == 1;
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 hf.temperatur_beschriftung, hf.druck_beschriftung, hf.temperatureinheit_wahl,
                 hf.druckeinheit_wahl, hf.temperatur_feld, hf.druck_feld, hf.temperatur_einfuegen_knopf,
                 hf.druck_einfuegen_knopf, hf.temperatur_tastatur_knopf, hf.druck_tastatur_knopf})
            b.pruefe(zu(w) == frei, QStringLiteral("%1 %2 bei RadioGroup2 = %3")
                                        .arg(name(w))
                                        .arg(zu(w))
                                        .arg(hf.gas_gruppe->index()));
    }

    // The element buttons show the symbols of the element table as it stands.
    const telementtabelle& tabelle = s.elementtabelle();
    for (int n = 1; n <= 118; ++n) {
        const QString symbol = QString::fromStdString(tabelle.eintrag(n).symbol);
        const QPushButton* k = test::thauptfenster_elemente::element_knopf(h, n);
        if (k->text() != symbol) {
            b.pruefe(false, QStringLiteral("%1 zeigt %2, die Elementtabelle %3")
                                .arg(name(k), lesbar(k->text()), lesbar(symbol)));
            break;
        }
    }

    // Number fields hold number texts only, whatever way the text came in (typing, pasting by
    // key, button or context menu, dropping, an input method).
    static const QRegularExpression zahlzeichen(QStringLiteral("^[0-9,.+\\-eE ]*$"));
    for (const QLineEdit* e :
         {static_cast<const QLineEdit*>(hf.verhaeltnis_feld), static_cast<const QLineEdit*>(hf.menge_feld),
          static_cast<const QLineEdit*>(hf.temperatur_feld), static_cast<const QLineEdit*>(hf.druck_feld)})
        if (e)
            b.pruefe(zahlzeichen.match(e->text()).hasMatch(),
                     QStringLiteral("%1 enthält %2").arg(name(e), lesbar(e->text())));

    // The histories of the input line and of the conversion's number fields.
    std::vector<int> zaehler{hf.formelzeile->verlauf().anzahl()};
    if (hf.umrechnungspanel)
        for (tempfaenger feld : {tempfaenger::menge, tempfaenger::temperatur, tempfaenger::druck})
            zaehler.push_back(hf.umrechnungspanel->verlauf(feld).anzahl());
    for (int z : zaehler)
        b.pruefe(z >= 0 && z <= teingabeverlauf::groesse, QStringLiteral("Verlaufszähler %1").arg(z));
    // The codes of an equation check: 0, 10, 200 and 1000 + the row of a sum that is not zero.
    const std::int32_t code = s.fehlercode();
    b.pruefe(code == 0 || code == 10 || code == 200 || code >= 1000,
             QStringLiteral("fehlercode %1").arg(code));
}

// Equation overview, while it is shown: the code field shows the session's code, and the filled
// grids agree with each other and with the session's evaluation on the numbers of compounds and
// elements.
bool gefuellt(const QTableWidget* g) {
    for (int z = 0; z < g->rowCount(); ++z)
        for (int s = 0; s < g->columnCount(); ++s)
            if (const QTableWidgetItem* i = g->item(z, s); i && !i->text().isEmpty()) return true;
    return false;
}

void uebersicht_pruefen(const tgleichungsuebersicht_fenster& u, const tsitzung& s, tbefund& b) {
    if (!u.isVisible()) return;
    const auto tabelle = [&u](const char* name) {
        return test::finden<QTableWidget>(u, QLatin1String(name));
    };
    const QTableWidget *verbindungen = tabelle("StringGrid6"), *summen1 = tabelle("StringGrid3"),
                       *matrix1 = tabelle("StringGrid1"), *summen3 = tabelle("StringGrid7"),
                       *matrix3 = tabelle("StringGrid8"), *eingabe_koeffizienten = tabelle("StringGrid9");
    const QString code = QString::number(s.fehlercode());
    const QString angezeigt = test::finden<tpanel>(u, QStringLiteral("Panel1"))->text();
    b.pruefe(angezeigt == code, QStringLiteral("Fehlercodefeld \"%1\", Code %2").arg(angezeigt, code));
    // The compounds of the evaluation, each with its side, are the compound grid's columns.
    if (const std::optional<tgleichungsauswertung>& a = s.auswertung(); a && !a->verbindungen.empty())
        b.pruefe(static_cast<std::size_t>(verbindungen->columnCount()) == a->verbindungen.size(),
                 QStringLiteral("%1 hat %2 Spalten, die Auswertung %3 Verbindungen")
                     .arg(name(verbindungen))
                     .arg(verbindungen->columnCount())
                     .arg(a->verbindungen.size()));
    for (const QTableWidget* g : {matrix1, eingabe_koeffizienten, matrix3})
        if (gefuellt(g))
            b.pruefe(g->columnCount() == verbindungen->columnCount(),
                     QStringLiteral("%1 hat %2 Spalten, %3 %4")
                         .arg(name(g))
                         .arg(g->columnCount())
                         .arg(name(verbindungen))
                         .arg(verbindungen->columnCount()));
    // The grids of the compounds' columns scroll together: each shows the same first column.
    const QTableWidget* berechnete_koeffizienten = tabelle("StringGrid4");
    for (const QTableWidget* g : {matrix1, matrix3, eingabe_koeffizienten, berechnete_koeffizienten})
        b.pruefe(g->horizontalScrollBar()->value() == verbindungen->horizontalScrollBar()->value(),
                 QStringLiteral("%1 steht waagerecht bei %2, %3 bei %4")
                     .arg(name(g))
                     .arg(g->horizontalScrollBar()->value())
                     .arg(name(verbindungen))
                     .arg(verbindungen->horizontalScrollBar()->value()));
    for (const auto& [matrix, elemente] : {std::pair{matrix1, summen1}, std::pair{matrix3, summen3}})
        if (gefuellt(matrix) && gefuellt(elemente))
            b.pruefe(matrix->rowCount() == elemente->rowCount(), QStringLiteral("%1 hat %2 Zeilen, %3 %4")
                                                                     .arg(name(matrix))
                                                                     .arg(matrix->rowCount())
                                                                     .arg(name(elemente))
                                                                     .arg(elemente->rowCount()));
}

// Formula check: the charge field holds an integer, the unfolded tables agree with the window's
// height and with the buttons that unfold them, the counters agree with the tables.
void formelcheck_pruefen(const tformelcheck_fenster& c, tbefund& b) {
    static const QRegularExpression ladung(QStringLiteral("^-?[0-9]*$"));
    const QLineEdit* ladung_feld = test::finden<QLineEdit>(c, QStringLiteral("Edit1"));
    const QWidget* alle_tabelle = test::finden(c, QStringLiteral("StringGrid2"));
    const QWidget* alle_beschriftung = test::finden(c, QStringLiteral("Label19"));
    const QWidget* passt_bild = test::finden(c, QStringLiteral("Image1"));
    const QWidget* passende_tabelle = test::finden(c, QStringLiteral("StringGrid3"));
    const QWidget* passende_beschriftung = test::finden(c, QStringLiteral("Label4"));
    const QWidget* nein_bild = test::finden(c, QStringLiteral("Image4"));
    const QWidget* ja_bild = test::finden(c, QStringLiteral("Image5"));
    const QWidget* alle_kopieren_knopf = test::finden(c, QStringLiteral("Button14"));
    const QWidget* alle_zeigen_knopf = test::finden(c, QStringLiteral("Button15"));
    const QWidget* passende_kopieren_knopf = test::finden(c, QStringLiteral("Button18"));
    const QWidget* passende_zeigen_knopf = test::finden(c, QStringLiteral("Button16"));
    const QString urteil = test::finden<QLabel>(c, QStringLiteral("Label16"))->text();
    const QString elementzahl = test::finden<QLabel>(c, QStringLiteral("Label21"))->text();
    const QString kombinationszahl = test::finden<QLabel>(c, QStringLiteral("Label17"))->text();
    b.pruefe(ladung.match(ladung_feld->text()).hasMatch(),
             QStringLiteral("Gesamtladung %1").arg(lesbar(ladung_feld->text())));
    const auto zu = [&c](const QWidget* w) { return sichtbar_in(w, &c); };
    // A table is unfolded once its "Tabelle anzeigen" has given way after a test (its copy button
    // stays).
    const bool alle = zu(alle_kopieren_knopf) && !zu(alle_zeigen_knopf);
    const bool passende = zu(passende_kopieren_knopf) && !zu(passende_zeigen_knopf);
    b.pruefe(
        zu(alle_tabelle) == alle && zu(alle_beschriftung) == alle && zu(passt_bild) == alle,
        QStringLiteral("Tabelle aller Kombinationen %1, aufgeklappt %2").arg(zu(alle_tabelle)).arg(alle));
    b.pruefe(zu(passende_tabelle) == passende && zu(passende_beschriftung) == passende,
             QStringLiteral("Tabelle der passenden Kombinationen %1, aufgeklappt %2")
                 .arg(zu(passende_tabelle))
                 .arg(passende));
    const int hoehe = c.height();
    const bool hoehe_ok =
        alle && passende ? (hoehe == tformelcheck_fenster::beide_hoehe_alle_zuerst ||
                            hoehe == tformelcheck_fenster::beide_hoehe_passende_zuerst)
        : alle           ? hoehe == tformelcheck_fenster::kompakthoehe + tformelcheck_fenster::alle_zuwachs
        : passende ? hoehe == tformelcheck_fenster::kompakthoehe + tformelcheck_fenster::passende_zuwachs
                   : hoehe == tformelcheck_fenster::kompakthoehe;
    b.pruefe(hoehe_ok,
             QStringLiteral("Höhe %1 bei aufgeklappten Tabellen %2/%3").arg(hoehe).arg(alle).arg(passende));
    b.pruefe(!(zu(nein_bild) && zu(ja_bild)), QStringLiteral("beide Urteilsbilder sichtbar"));
    if (zu(nein_bild) || zu(ja_bild))
        b.pruefe(urteil != QLatin1String("?"), QStringLiteral("Urteil \"?\" mit Bild"));
    // The data rows of a table view's model, also those beyond what the view addresses.
    const auto datenzeilen = [&c](const char* tabelle) {
        const auto* modell = qobject_cast<const toxitabellenmodell*>(
            test::finden<QAbstractItemView>(c, QString::fromLatin1(tabelle))->model());
        if (!modell) qFatal("%s zeigt keine Tabelle des Formelchecks", tabelle);
        return modell->datenzeilen();
    };
    // After a test: the counters describe the tables.
    if (zu(alle_kopieren_knopf) || alle || passende) {
        const std::uint64_t elemente = datenzeilen("StringGrid1");
        b.pruefe(
            QString::number(elemente) == elementzahl,
            QStringLiteral("%1 gefundene Elemente, Tabelle mit %2 Zeilen").arg(elementzahl).arg(elemente));
        const std::uint64_t kombinationen = datenzeilen("StringGrid2");
        if (kombinationszahl != QLatin1String("0"))
            b.pruefe(QString::number(kombinationen) == kombinationszahl,
                     QStringLiteral("%1 durchsuchte Kombinationen, Tabelle mit %2 Zeilen")
                         .arg(kombinationszahl)
                         .arg(kombinationen));
    }
}

// Factor overview, while it is shown: both grids show the session's tables, cell by cell, with
// the display separator (the window refreshes itself whenever they change).
void faktorenuebersicht_pruefen(const tfaktorenuebersicht_fenster& f, const tsitzung& s, tbefund& b) {
    if (!f.isVisible()) return;
    const tkopftabelle* verbindungen_tabelle = test::finden<tkopftabelle>(f, QStringLiteral("StringGrid1"));
    const tkopftabelle* faktoren_tabelle = test::finden<tkopftabelle>(f, QStringLiteral("StringGrid2"));
    // Both grids show whole rows, and no more rows than they have.
    for (const tkopftabelle* g : {verbindungen_tabelle, faktoren_tabelle}) {
        const int hoehe = g->viewport()->height(), zeile = g->standardzeilenhoehe();
        const int zeilen = g->model() ? g->model()->rowCount() : 0;
        b.pruefe(
            hoehe % zeile == 0 && hoehe / zeile <= std::max(1, zeilen),
            QStringLiteral("Faktorenübersicht: %1 ist %2 Pixel hoch bei Zeilen von %3 Pixeln und %4 Zeilen")
                .arg(name(g))
                .arg(hoehe)
                .arg(zeile)
                .arg(zeilen));
    }
    const tfaktorenuebersicht& tabellen = s.faktorenuebersicht();
    const auto texte = [](const std::vector<std::string>& zellen) {
        QStringList z;
        for (const std::string& t : zellen)
            z << QString::fromStdString(t);
        return z;
    };
    QList<QStringList> verbindungszeilen{texte(verbindungstabelle_kopfzeile())};
    for (const tfaktorverbindung& v : tabellen.verbindungen)
        verbindungszeilen << texte(verbindungstabelle_zeile(v, einheitlich(s.faktorenuebersicht_trenner())));
    const QList<QStringList> verbindungen_gezeigt = verbindungen_tabelle->zeilentexte();
    b.pruefe(verbindungen_gezeigt == verbindungszeilen,
             QStringLiteral(
                 "StringGrid1 der Faktorenübersicht (%1 Zeilen) zeigt nicht die Verbindungstabelle (%2)")
                 .arg(verbindungen_gezeigt.size())
                 .arg(verbindungszeilen.size()));
    const tfaktortabelle& faktoren = tabellen.faktortabelle;
    QList<QStringList> faktorzeilen;
    for (std::size_t r = 0; r < faktoren.groesse(); ++r) {
        std::vector<std::string> zeile;
        for (std::size_t c = 0; c < faktoren.groesse(); ++c)
            zeile.push_back(faktortabelle_zelle(faktoren, r, c, s.faktorenuebersicht_trenner()));
        faktorzeilen << texte(zeile);
    }
    const QList<QStringList> faktoren_gezeigt = faktoren_tabelle->zeilentexte();
    b.pruefe(
        faktoren_gezeigt == faktorzeilen,
        QStringLiteral("StringGrid2 der Faktorenübersicht (%1 Zeilen) zeigt nicht die Faktortabelle (%2)")
            .arg(faktoren_gezeigt.size())
            .arg(faktoren.groesse()));
}

// Quantities overview, while it is shown: the condition controls. The units of its condition
// fields are checked as it hands them to the yield window (uebergabe_pruefen). Its given row, which
// it shows only by calculating from it, is checked as it is used: a calculation from a row outside
// the grid raises std::out_of_range, which ends the run as an unexpected exception.
void mengenuebersicht_pruefen(const tmengenuebersicht_fenster& m, tbefund& b) {
    if (!m.isVisible()) return;
    // The condition controls show with their group only, on "benutzerdefiniert".
    const bool frei = test::finden<tradiogruppe>(m, QStringLiteral("RadioGroup2"))->index() == 1 &&
                      sichtbar_in(test::finden<tradiogruppe>(m, QStringLiteral("RadioGroup2")), &m);
    for (const QWidget* w :
         std::initializer_list<const QWidget*>{test::finden<QLabel>(m, QStringLiteral("Label16")),
                                               test::finden<QLabel>(m, QStringLiteral("Label17")),
                                               test::finden<QComboBox>(m, QStringLiteral("ComboBox7")),
                                               test::finden<QComboBox>(m, QStringLiteral("ComboBox8")),
                                               test::finden<teingabefeld>(m, QStringLiteral("Edit4")),
                                               test::finden<teingabefeld>(m, QStringLiteral("Edit5")),
                                               test::finden<QPushButton>(m, QStringLiteral("BitBtn13")),
                                               test::finden<QPushButton>(m, QStringLiteral("BitBtn14"))})
        b.pruefe(sichtbar_in(w, &m) == frei,
                 QStringLiteral("Mengenberechnung: %1 %2 bei RadioGroup2 = %3")
                     .arg(name(w))
                     .arg(sichtbar_in(w, &m))
                     .arg(test::finden<tradiogruppe>(m, QStringLiteral("RadioGroup2"))->index()));
}

// The quantities overview's gas conditions as the yield window takes them when it opens (its
// equation fits the factor overview's tables then): the units the condition fields' numbers are in,
// which the yield window's selectors show, follow the overview's unit selectors.
QStringList uebergabe_pruefen(const tmengenuebersicht_fenster& m, const tumsatz_fenster& u) {
    QStringList befunde;
    for (const char* name : {"ComboBox7", "ComboBox8"}) {
        const int uebergeben = test::finden<QComboBox>(u, QString::fromLatin1(name))->currentIndex();
        const int gewaehlt = test::finden<QComboBox>(m, QString::fromLatin1(name))->currentIndex();
        if (uebergeben != std::max(0, gewaehlt))
            befunde << QStringLiteral("Umsatz: %1 übernimmt die Einheit %2, die Mengenberechnung zeigt %3")
                           .arg(QString::fromLatin1(name))
                           .arg(uebergeben)
                           .arg(gewaehlt);
    }
    return befunde;
}

// Element list editor: one row per element below its header, whatever was edited.
void elementliste_pruefen(const telementliste_fenster& l, tbefund& b) {
    b.pruefe(test::finden<QTableWidget>(l, QStringLiteral("StringGrid1"))->rowCount() == 118,
             QStringLiteral("Elementliste mit %1 Zeilen")
                 .arg(test::finden<QTableWidget>(l, QStringLiteral("StringGrid1"))->rowCount()));
}

// --- The run ------------------------------------------------------------------------------------------

class tlauf : public QObject {
public:
    tlauf(tprogrammfenster& fenster, tzufall& zufall, long anzahl, twaechter& waechter, ttestdienste& dienste,
          tdrucker_doppel& drucker)
        : fenster_(fenster), z_(zufall), anzahl_(anzahl), waechter_(waechter), hilfe_(dienste.hilfe),
          drucker_(drucker) {
        fensterziele_einrichten();
        for (const tfensterziel& f : fensterziele_)
            bedient[f.name] = 0;
        // The yield window is made and shown within the event that opens it.
        qApp->installEventFilter(this);
        // The run starts on a filled main window: an equation with amounts, or a formula.
        startplan_ = z_.ja(0.7) ? gleichung_szenario(true) : formel_szenario(z_.bis(2));
        programmfenster_aufnehmen();
        const QString ordner = hilfeordner_suchen();
        const auto index = hilfeindex_lesen(QDir(ordner).filePath(QLatin1String(thilfeanzeige::indexdatei)));
        if (index.isEmpty()) qFatal("Kein Hilfeindex in \"%s\"", qPrintable(ordner));
        for (const QString& stichwort : index.keys())
            hilfestichwoerter_ << stichwort << stichwort_vereinfachen(stichwort);
    }

    void laufen() {
        QTimer::singleShot(0, this, [this] { schritt(); });
        schleife_.exec();
    }

    QStringList fehler;
    long ereignisse = 0;
    // Events per window; every window of the program is listed, reached or not.
    QMap<QString, long> bedient;

    // What a window copies or prints is what it shows: the unit chosen in the quantities
    // overview's open selector is in its cell. Called as the program sets the clipboard or asks
    // for a printer.
    void vor_ausgabe(const QString& art) {
        for (const auto& w : programmfenster_) {
            auto* m = qobject_cast<const tmengenuebersicht_fenster*>(w.data());
            if (!m || !m->isVisible()) continue;
            const QComboBox* wahl = test::finden<QComboBox>(*m, QStringLiteral("ComboBox5"));
            const tkopftabelle* tabelle = test::finden<tkopftabelle>(*m, QStringLiteral("StringGrid1"));
            const QString zelle =
                tabelle->zelltext(tabelle->aktuelle_zeile(), tmengenuebersicht_fenster::spalte_einheit);
            if (wahl->isVisible() && wahl->currentIndex() >= 0 && wahl->currentText() != zelle)
                ausgabebefunde_ << QStringLiteral(
                                       "Mengenberechnung: %1 mit %2 in der Einheitenwahl, %3 in der Zelle")
                                       .arg(art, lesbar(wahl->currentText()), lesbar(zelle));
        }
    }

    // Windows that no event reached (a window of the list that can no longer be opened).
    QStringList nie_erreicht() const {
        QStringList namen;
        for (const tfensterziel& f : fensterziele_)
            if (bedient.value(f.name) == 0) namen << f.name;
        return namen;
    }

protected:
    // The yield window as it opens, filled from the quantities overview.
    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (e->type() == QEvent::Show && !e->spontaneous())
            if (const auto* u = qobject_cast<const tumsatz_fenster*>(objekt))
                for (const auto& w : programmfenster_)
                    if (const auto* m = qobject_cast<const tmengenuebersicht_fenster*>(w.data());
                        m && m->isVisible())
                        ausgabebefunde_ << uebergabe_pruefen(*m, *u);
        return QObject::eventFilter(objekt, e);
    }

private:
    // --- Steps ---

    void schritt() {
        if (beendet_) return;
        waechter_.weiter();
        if (!fehler.isEmpty() || ereignisse >= anzahl_) {
            abbauen();
            return;
        }
        // The successor first: an event that opens a modal window returns only when it closes.
        QTimer::singleShot(0, this, [this] { schritt(); });
        if (tiefe_ > 24) {
            fehlschlag(QStringLiteral("Mehr als 24 geschachtelte Ereignisschleifen"));
            return;
        }
        ++tiefe_;
        ++ereignisse;
        programmfenster_aufnehmen();
        ereignis_senden();
        pruefen();
        --tiefe_;
    }

    void ereignis_senden() {
        // The print dialog of this event: cancelled, one or two copies; now and then a printer
        // that is not ready. Jobs are not kept.
        drucker_.kopien = {z_.bis(3)};
        drucker_.fehler_beim_beginnen = z_.ja(0.1);
        drucker_.auftraege.clear();
        if (lenken()) return;
        QWidget* ziel = zielfenster();
        if (!ziel) {
            notiz(QStringLiteral("Hauptfenster wieder zeigen"));
            fenster_.hauptfenster.show();
            return;
        }
        ++bedient[name(ziel)];
        if (ziel->windowType() == Qt::Popup) {
            popup_bedienen(ziel);
            return;
        }
        if (QApplication::activeWindow() != ziel) ziel->activateWindow();
        switch (z_.gewichtet({28, 5, 14, 6, 12, 7, 3, 2, 2, 4, 6, 8, 2, 3})) {
        case 0:
            if (knopf_klicken(ziel)) return;
            break;
        case 1:
            if (irgendwohin_klicken(ziel, Qt::LeftButton, false)) return;
            break;
        case 2:
            if (feld_tippen(ziel)) return;
            break;
        case 3:
            tippen(ziel, eingabetext(z_, elemente()));
            return;
        case 4:
            taste(ziel);
            return;
        case 5:
            zwischenablage(ziel);
            return;
        case 6:
            if (irgendwohin_klicken(ziel, Qt::RightButton, false)) return;
            break;
        case 7:
            if (ablegen(ziel)) return;
            break;
        case 8:
            if (eingabemethode(ziel)) return;
            break;
        case 9:
            if (rad(ziel)) return;
            break;
        case 10:
            if (liste(ziel)) return;
            break;
        case 11:
            if (zelle(ziel)) return;
            break;
        case 12:
            if (irgendwohin_klicken(ziel, Qt::LeftButton, true)) return;
            break;
        default:
            if (schliessen(ziel)) return;
            break;
        }
        taste(ziel);
    }

    // The window a user could reach now: an open popup, else the modal window, else one of the
    // visible windows, mostly the active one.
    QWidget* zielfenster() {
        if (QWidget* p = QApplication::activePopupWidget()) return p;
        if (QWidget* m = QApplication::activeModalWidget()) return m;
        if (bevorzugt_ && erreichbar(bevorzugt_)) return bevorzugt_;
        QList<QWidget*> offen;
        for (const auto& f : programmfenster_)
            if (f && f->isVisible()) offen << f;
        if (offen.isEmpty()) return nullptr;
        QWidget* aktiv = QApplication::activeWindow();
        if (aktiv && offen.contains(aktiv) && !z_.ja(0.1)) return aktiv;
        return z_.aus(offen);
    }

    // Whether events can still reach the window (no other window has taken them over).
    static bool erreichbar(const QWidget* fenster) {
        if (!fenster || !fenster->isVisible()) return false;
        if (QWidget* p = QApplication::activePopupWidget()) return p == fenster;
        if (QWidget* m = QApplication::activeModalWidget()) return m == fenster;
        return true;
    }

    // --- Controls of a window ---

    template <typename T> QList<T*> sichtbare(QWidget* fenster, bool nur_aktive = true) {
        QList<T*> liste;
        for (T* w : fenster->findChildren<T*>())
            if (w->window() == fenster && w->isVisible() && (!nur_aktive || w->isEnabled()) &&
                !w->visibleRegion().isEmpty())
                liste << w;
        return liste;
    }

    // A random point of the widget's visible region.
    QPoint zufallspunkt(QWidget* w) {
        const QRegion r = w->visibleRegion();
        const QList<QRect> rechtecke(r.begin(), r.end());
        const QRect q = rechtecke.isEmpty() ? w->rect() : z_.aus(rechtecke);
        return {q.left() + z_.bis(std::max(1, q.width())), q.top() + z_.bis(std::max(1, q.height()))};
    }

    void maus(QWindow* h, QPoint p, QEvent::Type typ, Qt::MouseButton knopf, Qt::MouseButtons zustand) {
        zeit_ += 20;
        qt_handleMouseEvent(h, p, h->mapToGlobal(p), zustand, knopf, typ, Qt::NoModifier, zeit_);
    }

    // A click (or double click) at a point of a window, through the window system's entry.
    void klick_im_fenster(QWidget* fenster, QPoint p, Qt::MouseButton knopf, bool doppelt) {
        QPointer<QWindow> h = fenster->windowHandle();
        if (!h) return;
        maus(h, p, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        for (int i = 0; i < (doppelt ? 2 : 1) && h; ++i) {
            maus(h, p, QEvent::MouseButtonPress, knopf, knopf);
            if (h) maus(h, p, QEvent::MouseButtonRelease, knopf, Qt::NoButton);
        }
        // Far beyond the double-click interval, so that the next click is a single one.
        zeit_ += 5000;
    }

    void klicken(QWidget* w, Qt::MouseButton knopf = Qt::LeftButton, bool doppelt = false,
                 std::optional<QPoint> ort = std::nullopt) {
        QWidget* fenster = w->window();
        const QPoint p = w->mapTo(fenster, ort ? *ort : zufallspunkt(w));
        const QWidget* getroffen = fenster->childAt(p);
        notiz(QStringLiteral("%1 %2 (%3,%4)%5")
                  .arg(knopf == Qt::RightButton ? QStringLiteral("Rechtsklick")
                       : doppelt                ? QStringLiteral("Doppelklick")
                                                : QStringLiteral("Klick"))
                  .arg(pfad(w))
                  .arg(p.x())
                  .arg(p.y())
                  .arg(getroffen && getroffen != w && !w->isAncestorOf(getroffen)
                           ? QStringLiteral(" trifft %1").arg(pfad(getroffen))
                           : QString()));
        klick_im_fenster(fenster, p, knopf, doppelt);
    }

    // A button: check boxes and radio buttons (modes, units, rules) a quarter of the time, else a
    // button of a random kind, a kind being the buttons of one class and size, so that the few
    // buttons that open windows or calculate are not drowned by the many element buttons.
    bool knopf_klicken(QWidget* fenster) {
        QList<QAbstractButton*> schalter;
        QMap<std::tuple<QString, int, int>, QList<QAbstractButton*>> arten;
        for (QAbstractButton* k : sichtbare<QAbstractButton>(fenster)) {
            if (qobject_cast<QRadioButton*>(k) || qobject_cast<QCheckBox*>(k))
                schalter << k;
            else
                arten[{QString::fromLatin1(k->metaObject()->className()), k->width(), k->height()}] << k;
        }
        if (!schalter.isEmpty() && (arten.isEmpty() || z_.ja(0.25))) {
            klicken(z_.aus(schalter));
            return true;
        }
        if (arten.isEmpty()) return false;
        const QList<QList<QAbstractButton*>> gruppen = arten.values();
        klicken(z_.aus(z_.aus(gruppen)));
        return true;
    }

    bool irgendwohin_klicken(QWidget* fenster, Qt::MouseButton knopf, bool doppelt) {
        QList<QWidget*> alle = sichtbare<QWidget>(fenster, false);
        if (knopf == Qt::RightButton && z_.ja(0.6)) {
            QList<QWidget*> felder;
            for (QWidget* w : alle)
                if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w)) felder << w;
            if (!felder.isEmpty()) alle = felder;
        }
        if (alle.isEmpty()) {
            klicken(fenster, knopf, doppelt);
            return true;
        }
        klicken(z_.aus(alle), knopf, doppelt);
        return true;
    }

    QList<QWidget*> textfelder(QWidget* fenster) {
        QList<QWidget*> felder;
        for (QWidget* w : sichtbare<QWidget>(fenster))
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                qobject_cast<QTextEdit*>(w))
                felder << w;
        return felder;
    }

    bool feld_tippen(QWidget* fenster) {
        const QList<QWidget*> felder = textfelder(fenster);
        if (felder.isEmpty()) return false;
        QWidget* feld = z_.aus(felder);
        if (auto* bereich = qobject_cast<QAbstractScrollArea*>(feld))
            klicken(bereich->viewport());
        else
            klicken(feld);
        if (z_.ja(0.4)) tastendruck(fenster, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        tippen(fenster, eingabetext(z_, elemente()));
        if (z_.ja(0.3)) tastendruck(fenster, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        return true;
    }

    // --- Keys and text ---

    void tastendruck(QWidget* fenster, int taste, Qt::KeyboardModifiers mod, const QString& text) {
        QPointer<QWindow> h = fenster->windowHandle();
        if (!h) return;
        qt_handleKeyEvent(h, QEvent::KeyPress, taste, mod, text);
        if (h) qt_handleKeyEvent(h, QEvent::KeyRelease, taste, mod, text);
    }

    void tippen(QWidget* fenster, const QString& text) {
        notiz(QStringLiteral("Tippen %1 in %2").arg(lesbar(text), pfad(QApplication::focusWidget())));
        for (char32_t c : text.toUcs4()) {
            QPointer<QWidget> f = fenster;
            int taste = Qt::Key_unknown;
            Qt::KeyboardModifiers mod = Qt::NoModifier;
            if (c >= u'a' && c <= u'z')
                taste = Qt::Key_A + static_cast<int>(c - u'a');
            else if (c >= u'A' && c <= u'Z') {
                taste = Qt::Key_A + static_cast<int>(c - u'A');
                mod = Qt::ShiftModifier;
            } else if (c >= 0x20 && c < 0x7f)
                taste = static_cast<int>(c);
            else if (c == u'\r' || c == u'\n')
                taste = Qt::Key_Return;
            else if (c == u'\t')
                taste = Qt::Key_Tab;
            else if (c == u'\b')
                taste = Qt::Key_Backspace;
            tastendruck(fenster, taste, mod, QString::fromUcs4(&c, 1));
            // A key may close the window or open another one: the rest goes nowhere.
            if (!erreichbar(f)) break;
        }
    }

    void taste(QWidget* fenster) {
        struct ttaste {
            int taste;
            Qt::KeyboardModifiers mod;
            const char* text;
            const char* name;
        };
        static const ttaste tasten[] = {
            {Qt::Key_Return, Qt::NoModifier, "\r", "Return"},
            {Qt::Key_Enter, Qt::KeypadModifier, "\r", "Enter"},
            {Qt::Key_Escape, Qt::NoModifier, "\x1b", "Escape"},
            {Qt::Key_Tab, Qt::NoModifier, "\t", "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "", "Umschalt+Tab"},
            {Qt::Key_F1, Qt::NoModifier, "", "F1"},
            {Qt::Key_F2, Qt::NoModifier, "", "F2"},
            {Qt::Key_Backspace, Qt::NoModifier, "\b", "Rückschritt"},
            {Qt::Key_Delete, Qt::NoModifier, "\x7f", "Entf"},
            {Qt::Key_Left, Qt::NoModifier, "", "Links"},
            {Qt::Key_Right, Qt::NoModifier, "", "Rechts"},
            {Qt::Key_Up, Qt::NoModifier, "", "Hoch"},
            {Qt::Key_Down, Qt::NoModifier, "", "Runter"},
            {Qt::Key_Home, Qt::NoModifier, "", "Pos1"},
            {Qt::Key_End, Qt::NoModifier, "", "Ende"},
            {Qt::Key_PageUp, Qt::NoModifier, "", "Bild hoch"},
            {Qt::Key_PageDown, Qt::NoModifier, "", "Bild runter"},
            {Qt::Key_Space, Qt::NoModifier, " ", "Leertaste"},
            {Qt::Key_Menu, Qt::NoModifier, "", "Menütaste"},
            {Qt::Key_Z, Qt::ControlModifier, "\x1a", "Strg+Z"},
            {Qt::Key_Y, Qt::ControlModifier, "\x19", "Strg+Y"},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a", "Strg+Umschalt+Z"},
            {Qt::Key_A, Qt::ControlModifier, "\x01", "Strg+A"},
            {Qt::Key_C, Qt::ControlModifier, "\x03", "Strg+C"},
            {Qt::Key_X, Qt::ControlModifier, "\x18", "Strg+X"},
            {Qt::Key_V, Qt::ControlModifier, "\x16", "Strg+V"},
            {Qt::Key_Insert, Qt::ShiftModifier, "", "Umschalt+Einfg"},
            {Qt::Key_Insert, Qt::ControlModifier, "", "Strg+Einfg"},
            {Qt::Key_Delete, Qt::ShiftModifier, "", "Umschalt+Entf"},
            {Qt::Key_S, Qt::AltModifier, "s", "Alt+S"},
            {Qt::Key_J, Qt::AltModifier, "j", "Alt+J"},
            {Qt::Key_N, Qt::AltModifier, "n", "Alt+N"},
        };
        const ttaste& t = tasten[z_.bis(static_cast<int>(std::size(tasten)))];
        notiz(QStringLiteral("Taste %1 in %2").arg(QString::fromUtf8(t.name), pfad(fokus(fenster))));
        tastendruck(fenster, t.taste, t.mod, QString::fromLatin1(t.text));
    }

    QWidget* fokus(QWidget* fenster) {
        QWidget* f = fenster->focusWidget();
        return f ? f : fenster;
    }

    void zwischenablage(QWidget* fenster) {
        const QString text = zwischenablagetext(z_, elemente());
        notiz(QStringLiteral("Zwischenablage %1").arg(lesbar(text)));
        QGuiApplication::clipboard()->setText(text);
        switch (z_.gewichtet({4, 1, 5})) {
        case 0:
            notiz(QStringLiteral("Strg+V in %1").arg(pfad(fokus(fenster))));
            tastendruck(fenster, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            break;
        case 1:
            notiz(QStringLiteral("Umschalt+Einfg in %1").arg(pfad(fokus(fenster))));
            tastendruck(fenster, Qt::Key_Insert, Qt::ShiftModifier, QString());
            break;
        default:
            knopf_klicken(fenster);
            break;
        }
    }

    // Text dropped on a control that takes drops, as a drag from another program brings it.
    bool ablegen(QWidget* fenster) {
        QList<QWidget*> ziele;
        for (QWidget* w : sichtbare<QWidget>(fenster))
            if (w->acceptDrops()) ziele << w;
        if (ziele.isEmpty()) return false;
        QWidget* w = z_.aus(ziele);
        const QPoint p = zufallspunkt(w);
        const QString text = zwischenablagetext(z_, elemente());
        notiz(QStringLiteral("Ablegen %1 auf %2").arg(lesbar(text), pfad(w)));
        QMimeData daten;
        daten.setText(text);
        QPointer<QWidget> ziel = w;
        QDragEnterEvent hinein(p, Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &hinein);
        if (!ziel || !hinein.isAccepted()) return true;
        QDragMoveEvent bewegen(p, Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &bewegen);
        if (!ziel || !bewegen.isAccepted()) return true;
        QDropEvent fallen(p, Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &fallen);
        return true;
    }

    // Text committed by an input method (compose keys, East Asian input).
    bool eingabemethode(QWidget* fenster) {
        QWidget* f = fenster->focusWidget();
        if (!f || !f->testAttribute(Qt::WA_InputMethodEnabled)) return false;
        const QString text = eingabetext(z_, elemente());
        notiz(QStringLiteral("Eingabemethode %1 in %2").arg(lesbar(text), pfad(f)));
        QPointer<QWidget> ziel = f;
        if (z_.ja(0.5)) {
            QInputMethodEvent vorschau(text.left(2), {});
            QApplication::sendEvent(ziel, &vorschau);
        }
        if (!ziel) return true;
        QInputMethodEvent fertig;
        fertig.setCommitString(text);
        QApplication::sendEvent(ziel, &fertig);
        return true;
    }

    bool rad(QWidget* fenster) {
        const QList<QWidget*> alle = sichtbare<QWidget>(fenster);
        if (alle.isEmpty()) return false;
        QWidget* w = z_.aus(alle);
        const QPoint p = zufallspunkt(w);
        const int schritte = (z_.ja(0.5) ? 1 : -1) * (1 + z_.bis(3));
        notiz(QStringLiteral("Mausrad %1 über %2").arg(schritte).arg(pfad(w)));
        QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, 120 * schritte), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
        return true;
    }

    // Drop-down lists: opened by a click, stepped with the arrow keys, or turned with the wheel.
    bool liste(QWidget* fenster) {
        const QList<QComboBox*> listen = sichtbare<QComboBox>(fenster);
        if (listen.isEmpty()) return false;
        QComboBox* l = z_.aus(listen);
        switch (z_.gewichtet({4, 4, 2})) {
        case 0:
            klicken(l);
            break;
        case 1: {
            static const int tasten[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                         Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
            const int t = tasten[z_.bis(6)];
            notiz(QStringLiteral("Tab zu %1, Taste %2").arg(pfad(l)).arg(t, 0, 16));
            l->setFocus(Qt::TabFocusReason);
            tastendruck(fenster, t, Qt::NoModifier, QString());
            break;
        }
        default: {
            const int schritte = z_.ja(0.5) ? 1 : -1;
            notiz(QStringLiteral("Mausrad %1 über %2").arg(schritte).arg(pfad(l)));
            const QPoint p = zufallspunkt(l);
            QWheelEvent e(p, l->mapToGlobal(p), QPoint(), QPoint(0, 120 * schritte), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(l, &e);
            break;
        }
        }
        return true;
    }

    // A cell of a grid: scrolled into view, clicked or double-clicked, sometimes edited.
    bool zelle(QWidget* fenster) {
        QList<QAbstractItemView*> ansichten;
        for (QAbstractItemView* a : sichtbare<QAbstractItemView>(fenster))
            if (!qobject_cast<QHeaderView*>(a) && a->model()) ansichten << a;
        if (ansichten.isEmpty()) return false;
        QAbstractItemView* a = z_.aus(ansichten);
        QAbstractItemModel* m = a->model();
        const int zeilen = m->rowCount(a->rootIndex()), spalten = m->columnCount(a->rootIndex());
        if (zeilen <= 0 || spalten <= 0) return false;
        const int zeile = z_.ja(0.3) ? std::min(zeilen - 1, z_.bis(3)) : z_.bis(zeilen);
        const QModelIndex i = m->index(zeile, z_.bis(spalten), a->rootIndex());
        notiz(QStringLiteral("Zelle %1/%2 von %3 (%4 x %5)")
                  .arg(i.row())
                  .arg(i.column())
                  .arg(pfad(a))
                  .arg(zeilen)
                  .arg(spalten));
        a->scrollTo(i);
        const QRect r = a->visualRect(i).intersected(a->viewport()->rect());
        if (r.isEmpty()) return true;
        QPointer<QAbstractItemView> ansicht = a;
        klicken(a->viewport(), Qt::LeftButton, z_.ja(0.3), r.center());
        if (!ansicht || !erreichbar(fenster)) return true;
        if (z_.ja(0.1)) tastendruck(fenster, Qt::Key_F2, Qt::NoModifier, QString());
        if (z_.ja(0.4)) {
            tippen(fenster, eingabetext(z_, elemente()));
            if (!erreichbar(fenster)) return true;
            static const int ende[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Down};
            const int t = ende[z_.bis(4)];
            tastendruck(fenster, t, Qt::NoModifier, t == Qt::Key_Return ? QStringLiteral("\r") : QString());
        }
        return true;
    }

    // Closing by the title bar; the main window only now and then, since that ends the program.
    bool schliessen(QWidget* fenster) {
        if (fenster == &fenster_.hauptfenster && !z_.ja(0.1)) return false;
        notiz(QStringLiteral("Schließen %1").arg(name(fenster)));
        fenster->close();
        return true;
    }

    // --- Popups ---

    void popup_bedienen(QWidget* popup) {
        if (auto* menue = qobject_cast<QMenu*>(popup)) {
            QList<QAction*> aktionen;
            for (QAction* a : menue->actions())
                if (a->isVisible() && a->isEnabled() && !a->isSeparator()) aktionen << a;
            if (!aktionen.isEmpty() && z_.ja(0.7)) {
                QAction* a = z_.aus(aktionen);
                notiz(QStringLiteral("Menüpunkt %1").arg(lesbar(a->text())));
                klick_im_fenster(menue, menue->actionGeometry(a).center(), Qt::LeftButton, false);
                return;
            }
        } else if (auto* ansicht = popup->findChild<QAbstractItemView*>();
                   ansicht && ansicht->model() && z_.ja(0.7)) {
            const int zeilen = ansicht->model()->rowCount(ansicht->rootIndex());
            if (zeilen > 0) {
                const QModelIndex i = ansicht->model()->index(z_.bis(zeilen), 0, ansicht->rootIndex());
                ansicht->scrollTo(i);
                const QRect r = ansicht->visualRect(i).intersected(ansicht->viewport()->rect());
                if (!r.isEmpty()) {
                    notiz(QStringLiteral("Auswahl %1 in der Liste").arg(lesbar(i.data().toString())));
                    klick_im_fenster(popup, ansicht->viewport()->mapTo(popup, r.center()), Qt::LeftButton,
                                     false);
                    return;
                }
            }
        }
        static const int tasten[] = {Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Down, Qt::Key_Up,
                                     Qt::Key_Return};
        const int t = tasten[z_.bis(5)];
        notiz(QStringLiteral("Taste %1 im Aufklappfenster %2").arg(t, 0, 16).arg(name(popup)));
        tastendruck(popup, t, Qt::NoModifier, t == Qt::Key_Return ? QStringLiteral("\r") : QString());
    }

    // --- Steering ---
    //
    // Left to chance, the events stay where they start: in the main window and the windows that
    // take all events while open. The steering keeps a share of the events on every window of
    // the program: when a window's share lags, its events go to it while it is open; else the
    // window that holds the events is closed, or the window is opened as a user does it, by a
    // scenario of actions in its parent window (a mode chosen, an equation typed and taken over,
    // units and conditions set, an amount typed), the last of which clicks its button. So the
    // result windows open on filled states.

    // One user action, one event: false when there was nothing to do (its control hidden or not
    // made yet, or already as wanted), and the next one is tried.
    using taktion = std::function<bool()>;

    // A window of the program: its objectName (as in the summary), how it is recognised, the
    // window it is opened from and the actions there that open it.
    struct tfensterziel {
        QString name;
        std::function<bool(const QWidget*)> ist;
        QString eltern;
        std::function<QList<taktion>()> szenario;
    };

    template <typename T> static bool ist(const QWidget* w) { return qobject_cast<const T*>(w) != nullptr; }

    // Share of the events that every window gets at least, while the steering can reach it.
    static constexpr double anteil = 0.06;
    // Events a window gets beyond its share once the steering has reached it.
    static constexpr double vorsprung = 25.0;
    // The first gas volume among the amount units.
    static constexpr int liter_gas = einheit_index(tmengeneinheit::liter_gas);

    // Equations that the main window takes over: filled ones, long ones, charged ones (an error
    // message until charges are part of the formulas).
    static QStringList gleichungen() {
        return {QStringLiteral("H2 + O2 = H2O"),
                QStringLiteral("C3H8 + O2 = CO2 + H2O"),
                QStringLiteral("KMnO4 + HCl = KCl + MnCl2 + H2O + Cl2"),
                QStringLiteral("Fe + O2 = Fe2O3"),
                QStringLiteral("NaOH + H2SO4 = Na2SO4 + H2O"),
                QStringLiteral("Al + O2 = Al2O3"),
                QStringLiteral("C6H12O6 + O2 = CO2 + H2O"),
                QStringLiteral("N2 + H2 = NH3"),
                QStringLiteral("CH4 + O2 = CO2 + H2O"),
                QStringLiteral("Ca3(PO4)2 + SiO2 + C = CaSiO3 + P4 + CO"),
                QStringLiteral("K4[Fe(CN)6] + H2SO4 + H2O = K2SO4 + FeSO4 + (NH4)2SO4 + CO"),
                QStringLiteral("C57H110O6 + O2 = CO2 + H2O"),
                QStringLiteral("CuSO4*5H2O = CuSO4 + H2O"),
                QStringLiteral("2 H2 + O2 = 2 H2O"),
                QStringLiteral("MnO4^- + Fe^2+ + H^+ = Mn^2+ + Fe^3+ + H2O"),
                QStringLiteral("Cr2O7^2- + I^- + H^+ = Cr^3+ + I2 + H2O")};
    }

    // Formulas for the molar mass and the formula check: short, long, hydrates, charged.
    static QStringList formeln() {
        return {QStringLiteral("H2O"),
                QStringLiteral("NaCl"),
                QStringLiteral("CuSO4*5H2O"),
                QStringLiteral("K4[Fe(CN)6]"),
                QStringLiteral("(NH4)2SO4"),
                QStringLiteral("Ca10(PO4)6(OH)2"),
                QStringLiteral("C57H110O6"),
                QStringLiteral("(CH3(CH2)16COO)3C3H5"),
                QStringLiteral("MnCrFeCoNiCuVTiO12S3N2"),
                QStringLiteral("KAl(SO4)2*12H2O"),
                QStringLiteral("[Co(NH3)6]Cl3"),
                QStringLiteral("C6H12O6C6H12O6C6H12O6C6H12O6C6H12O6C6H12O6"),
                QStringLiteral("MnO4^-"),
                QStringLiteral("SO4^2-"),
                QStringLiteral("Fe^3+"),
                QStringLiteral("NH4^+")};
    }

    // Amounts, temperatures and pressures as a user types them.
    QString menge() {
        return z_.aus(QStringList{QStringLiteral("12,5"), QStringLiteral("1"), QStringLiteral("0,001"),
                                  QStringLiteral("1000"), QStringLiteral("3,75"), zahltext(z_)});
    }

    void fensterziele_einrichten() {
        const QString haupt = QStringLiteral("Hauptfenster");
        const auto knopf = [this](const QString& fenster, const QString& knopfname) {
            return [this, fenster, knopfname] { return QList<taktion>{knopf_aktion(fenster, knopfname)}; };
        };
        fensterziele_ = {
            {haupt, ist<thauptfenster>, {}, {}},
            {QStringLiteral("Tastatur"), ist<tzahlentastatur>, haupt, [this] { return tastatur_szenario(); }},
            {QStringLiteral("Uebersicht"), ist<tgleichungsuebersicht_fenster>, haupt,
             [this] { return gleichung_szenario(false) << haupt_knopf(QStringLiteral("Button141")); }},
            {QStringLiteral("Faktorenuebersicht"), ist<tfaktorenuebersicht_fenster>, haupt,
             [this] { return gleichung_szenario(false) << haupt_knopf(QStringLiteral("Button142")); }},
            {QStringLiteral("Mengenberechnung"), ist<tmengenuebersicht_fenster>, haupt,
             [this] { return gleichung_szenario(true) << haupt_knopf(QStringLiteral("Button143")); }},
            {QStringLiteral("detailfenster"), ist<tzusammensetzung_fenster>, haupt,
             [this] { return formel_szenario(0) << haupt_knopf(QStringLiteral("Button140")); }},
            {QStringLiteral("Check_Oxi"), ist<tformelcheck_fenster>, haupt,
             [this] { return formel_szenario(z_.bis(2)) << haupt_knopf(QStringLiteral("Button145")); }},
            {QStringLiteral("Optionen"), ist<toptionen_fenster>, haupt,
             knopf(haupt, QStringLiteral("ToolButton3"))},
            {QStringLiteral("Liste_der_Elemente"), ist<telementliste_fenster>, haupt,
             knopf(haupt, QStringLiteral("ToolButton2"))},
            {QStringLiteral("info_fenster"), ist<tinfo_fenster>, haupt,
             knopf(haupt, QStringLiteral("ToolButton4"))},
            {QStringLiteral("Umsatz"), ist<tumsatz_fenster>, QStringLiteral("Mengenberechnung"),
             knopf(QStringLiteral("Mengenberechnung"), QStringLiteral("umsatz_knopf"))},
        };
    }

    // A mode, a formula typed and calculated.
    QList<taktion> formel_szenario(int modus) {
        return {modus_aktion(modus),
                feld_aktion([](const test::thauptfenster_elemente& e) { return e.formel_feld; },
                            z_.aus(formeln()), modus == 0 || z_.ja(0.5))};
    }

    // An equation taken over in the equation mode; now and then other found and sought
    // compounds; for the quantities the conversion panel with an amount, often in gas units with
    // conditions of the user's own.
    QList<taktion> gleichung_szenario(bool umrechnung) {
        using e_t = const test::thauptfenster_elemente&;
        QList<taktion> a{modus_aktion(2),
                         feld_aktion([](e_t e) { return e.formel_feld; }, z_.aus(gleichungen()), true)};
        if (z_.ja(0.4)) {
            a << liste_aktion([](e_t e) { return e.gefunden_wahl; }, z_.bis(4));
            a << liste_aktion([](e_t e) { return e.gesucht_wahl; }, z_.bis(6));
        }
        if (!umrechnung) return a;
        a << haken_aktion([](e_t e) { return e.umrechnung_haken; });
        if (z_.ja(0.6)) {
            a << liste_aktion([](e_t e) { return e.einheit_gefunden_wahl; }, z_.bis(9));
            a << liste_aktion([](e_t e) { return e.einheit_gesucht_wahl; }, liter_gas + z_.bis(4));
            if (z_.ja(0.6)) {
                a << radio_aktion([](e_t e) { return e.gas_gruppe; }, 1);
                a << liste_aktion([](e_t e) { return e.temperatureinheit_wahl; }, z_.bis(4));
                a << feld_aktion([](e_t e) { return e.temperatur_feld; }, menge(), false);
                a << liste_aktion([](e_t e) { return e.druckeinheit_wahl; }, z_.bis(8));
                a << feld_aktion([](e_t e) { return e.druck_feld; }, menge(), false);
            }
        }
        a << feld_aktion([](e_t e) { return e.menge_feld; }, menge(), z_.ja(0.5));
        return a;
    }

    // The number pad, from an amount or a condition field's button.
    QList<taktion> tastatur_szenario() {
        using e_t = const test::thauptfenster_elemente&;
        QList<taktion> a{modus_aktion(1 + z_.bis(2)), haken_aktion([](e_t e) { return e.umrechnung_haken; })};
        if (z_.ja(0.3)) {
            a << liste_aktion([](e_t e) { return e.einheit_gesucht_wahl; }, liter_gas + z_.bis(4));
            a << radio_aktion([](e_t e) { return e.gas_gruppe; }, 1);
            a << haupt_knopf(z_.ja(0.5) ? QStringLiteral("BitBtn17") : QStringLiteral("BitBtn18"));
        }
        return a << haupt_knopf(QStringLiteral("BitBtn16"));
    }

    // The visible program window of a name.
    QWidget* programmfenster(const QString& fenstername) const {
        for (const auto& w : programmfenster_)
            if (w && w->isVisible() && w->objectName() == fenstername) return w;
        return nullptr;
    }

    const tfensterziel* fensterziel(const QString& fenstername) const {
        for (const tfensterziel& f : fensterziele_)
            if (f.name == fenstername) return &f;
        return nullptr;
    }

    // The main window as the actions reach it, when events reach it.
    std::optional<test::thauptfenster_elemente> hauptfenster_erreichbar() {
        if (!erreichbar(&fenster_.hauptfenster)) return std::nullopt;
        return test::thauptfenster_elemente(fenster_.hauptfenster);
    }

    static bool bedienbar(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

    taktion knopf_aktion(const QString& fenstername, const QString& knopfname) {
        return [this, fenstername, knopfname] {
            QWidget* fenster = programmfenster(fenstername);
            if (!erreichbar(fenster)) return false;
            auto* k = fenster->findChild<QAbstractButton*>(knopfname);
            if (!bedienbar(k)) return false;
            klicken(k);
            return true;
        };
    }
    taktion haupt_knopf(const QString& knopfname) {
        return knopf_aktion(QStringLiteral("Hauptfenster"), knopfname);
    }

    taktion modus_aktion(int modus) {
        return [this, modus] {
            const auto e = hauptfenster_erreichbar();
            if (!e || e->modus_gruppe->index() == modus || !bedienbar(e->modus_gruppe->knopf(modus)))
                return false;
            klicken(e->modus_gruppe->knopf(modus));
            return true;
        };
    }

    taktion radio_aktion(std::function<tradiogruppe*(const test::thauptfenster_elemente&)> gruppe, int i) {
        return [this, gruppe, i] {
            const auto e = hauptfenster_erreichbar();
            if (!e) return false;
            tradiogruppe* g = gruppe(*e);
            if (!g || g->index() == i || !bedienbar(g->knopf(i))) return false;
            klicken(g->knopf(i));
            return true;
        };
    }

    taktion haken_aktion(std::function<QCheckBox*(const test::thauptfenster_elemente&)> haken) {
        return [this, haken] {
            const auto e = hauptfenster_erreichbar();
            if (!e) return false;
            QCheckBox* h = haken(*e);
            if (!bedienbar(h) || h->isChecked()) return false;
            klicken(h);
            return true;
        };
    }

    // A text typed over the field's text, as a user selects all and types; then Return or not.
    taktion feld_aktion(std::function<QLineEdit*(const test::thauptfenster_elemente&)> feld,
                        const QString& text, bool eingabetaste) {
        return [this, feld, text, eingabetaste] {
            const auto e = hauptfenster_erreichbar();
            if (!e) return false;
            QLineEdit* f = feld(*e);
            if (!bedienbar(f) || f->isReadOnly()) return false;
            QWidget* fenster = f->window();
            QPointer<QWidget> ziel = fenster;
            klicken(f);
            if (!erreichbar(ziel) || fenster->focusWidget() != f) return true;
            tastendruck(fenster, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
            tippen(fenster, text);
            if (eingabetaste && erreichbar(ziel))
                tastendruck(fenster, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            return true;
        };
    }

    // An entry of a drop-down list chosen by keys, as a user tabs to it: the first one, then on.
    taktion liste_aktion(std::function<QComboBox*(const test::thauptfenster_elemente&)> liste, int eintrag) {
        return [this, liste, eintrag] {
            const auto e = hauptfenster_erreichbar();
            if (!e) return false;
            QComboBox* l = liste(*e);
            if (!bedienbar(l)) return false;
            const int soll = std::min(eintrag, l->count() - 1);
            if (soll < 0 || l->currentIndex() == soll) return false;
            QWidget* fenster = l->window();
            notiz(QStringLiteral("Tab zu %1, Eintrag %2").arg(pfad(l)).arg(soll));
            l->setFocus(Qt::TabFocusReason);
            tastendruck(fenster, Qt::Key_Home, Qt::NoModifier, QString());
            for (int i = 0; i < soll && erreichbar(fenster) && fenster->focusWidget() == l; ++i)
                tastendruck(fenster, Qt::Key_Down, Qt::NoModifier, QString());
            return true;
        };
    }

    // The window the events are steered to: kept until it is some events ahead of its share, so
    // that a user works in it for a while; else the one whose share lags most. A window that its
    // scenarios did not open in many steps waits a while.
    const tfensterziel* rueckstaendig() {
        const auto rueckstand = [this](const tfensterziel& f) {
            return anteil * static_cast<double>(ereignisse) - static_cast<double>(bedient[f.name]);
        };
        if (const tfensterziel* f = fensterziel(lenkziel_)) {
            if (lenkversuche_ > 80) {
                zurueckgestellt_[f->name] = ereignisse + 300;
            } else if (rueckstand(*f) > -vorsprung) {
                return f;
            }
        }
        lenkziel_.clear();
        lenkversuche_ = 0;
        const tfensterziel* ziel = nullptr;
        double groesster = 0.0;
        for (const tfensterziel& f : fensterziele_)
            if (rueckstand(f) > groesster && zurueckgestellt_.value(f.name) <= ereignisse) {
                groesster = rueckstand(f);
                ziel = &f;
            }
        if (ziel) lenkziel_ = ziel->name;
        return ziel;
    }

    // Sends this step's event towards a lagging window; false when the step is left to chance.
    bool lenken() {
        bevorzugt_ = nullptr;
        if (QApplication::activePopupWidget()) return false;
        while (!startplan_.isEmpty() && erreichbar(&fenster_.hauptfenster)) {
            const taktion aktion = startplan_.takeFirst();
            ++bedient[name(&fenster_.hauptfenster)];
            if (aktion()) return true;
            --bedient[name(&fenster_.hauptfenster)];
        }
        const tfensterziel* ziel = rueckstaendig();
        if (!ziel) return false;
        // A window's own events come first, so its share grows as soon as it is open.
        for (int stufe = 0; stufe < 4 && ziel; ++stufe) {
            if (QWidget* w = programmfenster(ziel->name)) {
                if (erreichbar(w)) {
                    if (w->objectName() == lenkziel_) lenkversuche_ = 0;
                    bevorzugt_ = w;
                    return false;
                }
                return z_.ja(0.5) && modales_schliessen(w);
            }
            QWidget* eltern = programmfenster(ziel->eltern);
            if (!eltern) {
                ziel = fensterziel(ziel->eltern);
                continue;
            }
            if (!z_.ja(0.6)) return false;
            ++lenkversuche_;
            if (!erreichbar(eltern)) return modales_schliessen(eltern);
            return planschritt(*ziel, eltern);
        }
        return false;
    }

    // Closes the modal window that keeps the events from `fenster`, as a user does by its title bar.
    bool modales_schliessen(const QWidget* fenster) {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == fenster) return false;
        ++bedient[name(m)];
        notiz(QStringLiteral("Schließen %1 (gelenkt, für %2)").arg(name(m), name(fenster)));
        m->close();
        return true;
    }

    // The next action of the window's opening scenario; a new scenario when the last one is done.
    bool planschritt(const tfensterziel& ziel, QWidget* eltern) {
        if (planziel_ != ziel.name || plan_.isEmpty()) {
            planziel_ = ziel.name;
            plan_ = ziel.szenario ? ziel.szenario() : QList<taktion>{};
        }
        const QString name_eltern = name(eltern);
        if (QApplication::activeWindow() != eltern) eltern->activateWindow();
        while (!plan_.isEmpty()) {
            // Taken out first: the action may open a modal window whose steps plan anew.
            const taktion aktion = plan_.takeFirst();
            ++bedient[name_eltern];
            if (aktion()) return true;
            --bedient[name_eltern];
        }
        return false;
    }

    // --- End of the run ---

    // Closes popups and modal windows one per step until none is left, then ends the run.
    void abbauen() {
        waechter_.weiter();
        if (++abbauversuche_ > 200) {
            fehler << QStringLiteral("Die offenen Fenster lassen sich nicht schließen");
            beendet_ = true;
            schleife_.quit();
            return;
        }
        QWidget* offen = QApplication::activePopupWidget();
        if (!offen) offen = QApplication::activeModalWidget();
        if (!offen)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !programmfenster_.contains(w)) offen = w;
        if (offen) {
            QTimer::singleShot(0, this, [this] { abbauen(); });
            if (abbauversuche_ > 100)
                offen->hide();
            else
                offen->close();
            return;
        }
        beendet_ = true;
        schleife_.quit();
    }

    // The program's windows: the main window from the start, the others once they are made (at
    // their first opening); once made, a window of the program stays until the end.
    void programmfenster_aufnehmen() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const bool programm = std::any_of(fensterziele_.cbegin(), fensterziele_.cend(),
                                              [w](const tfensterziel& f) { return f.ist(w); });
            if (programm && !programmfenster_.contains(w)) programmfenster_ << w;
        }
    }

    // --- Checks ---

    void pruefen() {
        programmfenster_aufnehmen();
        tbefund b;
        const tsitzung& sitzung = fenster_.sitzung;
        for (const auto& w : programmfenster_) {
            if (!w) {
                b.pruefe(false, QStringLiteral("Ein Fenster des Programms wurde zerstört"));
                continue;
            }
            if (auto* h = qobject_cast<const thauptfenster*>(w.data())) hauptfenster_pruefen(*h, sitzung, b);
            if (auto* u = qobject_cast<const tgleichungsuebersicht_fenster*>(w.data()))
                uebersicht_pruefen(*u, sitzung, b);
            if (auto* c = qobject_cast<const tformelcheck_fenster*>(w.data())) formelcheck_pruefen(*c, b);
            if (auto* f = qobject_cast<const tfaktorenuebersicht_fenster*>(w.data()))
                faktorenuebersicht_pruefen(*f, sitzung, b);
            if (auto* m = qobject_cast<const tmengenuebersicht_fenster*>(w.data()))
                mengenuebersicht_pruefen(*m, b);
            if (auto* l = qobject_cast<const telementliste_fenster*>(w.data())) elementliste_pruefen(*l, b);
        }
        for (const QString& f : std::exchange(ausgabebefunde_, {}))
            b.pruefe(false, f);
        // No window of Qt itself: message boxes go through the program's service, dialogs through
        // their doubles.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || programmfenster_.contains(w)) continue;
            const Qt::WindowType typ = w->windowType();
            if (typ == Qt::Popup || typ == Qt::ToolTip) continue;
            b.pruefe(false,
                     QStringLiteral("Ein fremdes Fenster ist offen: %1 \"%2\" (%3)")
                         .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle(), name(w)));
        }
        // Every help call names a keyword of the help index.
        for (; hilfe_gesehen_ < hilfe_.stichwoerter.size(); ++hilfe_gesehen_) {
            const QString& s = hilfe_.stichwoerter[hilfe_gesehen_];
            notiz(QStringLiteral("      Hilfe %1").arg(lesbar(s)));
            b.pruefe(hilfestichwoerter_.contains(s) || hilfestichwoerter_.contains(stichwort_vereinfachen(s)),
                     QStringLiteral("Hilfestichwort %1 steht nicht im Index").arg(lesbar(s)));
        }
        if (!b.fehler.isEmpty()) fehlschlag(b.fehler.join(QStringLiteral("; ")));
    }

public:
    void fehlschlag(const QString& text) {
        if (!fehler.isEmpty()) return;
        fehler << QStringLiteral("Ereignis %1: %2").arg(ereignisse).arg(text);
        protokoll().ausgeben(qPrintable(fehler.first()));
        // The texts of the fields, for the report.
        for (const auto& f : programmfenster_)
            if (f && f->isVisible())
                for (const QLineEdit* e : f->findChildren<QLineEdit*>())
                    if (!e->text().isEmpty())
                        std::fprintf(stderr, "   %s = %s\n", qPrintable(pfad(e)),
                                     qPrintable(lesbar(e->text(), 2000)));
    }

    void notiz(const QString& text) {
        protokoll().schreiben(QStringLiteral("%1 %2").arg(ereignisse, 6).arg(text));
    }

private:
    const telementtabelle& elemente() const { return fenster_.sitzung.elementtabelle(); }

    tprogrammfenster& fenster_;
    tzufall& z_;
    long anzahl_;
    twaechter& waechter_;
    thilfe_doppel& hilfe_;
    tdrucker_doppel& drucker_;
    QList<QPointer<QWidget>> programmfenster_;
    QList<tfensterziel> fensterziele_;
    // The window that the steering keeps the events on, and the rest of its opening scenario.
    QPointer<QWidget> bevorzugt_;
    QString lenkziel_;
    int lenkversuche_ = 0;
    QMap<QString, long> zurueckgestellt_;
    QList<taktion> startplan_;
    QString planziel_;
    QList<taktion> plan_;
    // Findings made as a window hands something on (to the clipboard, the printer, the yield
    // window), reported with the next checks.
    QStringList ausgabebefunde_;
    QSet<QString> hilfestichwoerter_;
    qsizetype hilfe_gesehen_ = 0;
    QEventLoop schleife_;
    int tiefe_ = 0;
    int abbauversuche_ = 0;
    bool beendet_ = false;
    int zeit_ = 1000;
};

std::uint64_t umgebungszahl(const char* name, std::uint64_t standard) {
    const QByteArray wert = qgetenv(name);
    if (wert.isEmpty()) return standard;
    bool ok = false;
    const qulonglong z = wert.toULongLong(&ok);
    if (!ok) qFatal("%s ist keine Zahl: %s", name, wert.constData());
    return z;
}

} // namespace

class test_zufall : public QObject {
    Q_OBJECT

private slots:
    void zufallsereignisse() {
        std::random_device quelle;
        const std::uint64_t saat =
            umgebungszahl("MOLVENA_ZUFALL_SAAT", (std::uint64_t{quelle()} << 32) ^ quelle());
        const long anzahl = static_cast<long>(umgebungszahl("MOLVENA_ZUFALL_EREIGNISSE", 3000));
        protokoll().saat = saat;
        protokoll().laut = qEnvironmentVariableIntValue("MOLVENA_ZUFALL_PROTOKOLL") != 0;
        std::fprintf(stderr, "Saat %llu, %ld Ereignisse (wiederholen mit MOLVENA_ZUFALL_SAAT=%llu)\n",
                     static_cast<unsigned long long>(saat), anzahl, static_cast<unsigned long long>(saat));
        absturzausgabe_einrichten();
        qt_vorher = qInstallMessageHandler(qt_meldungen);
        // The program's style, font and Qt's German texts.
        anwendung_einrichten();

        // The run may save data and settings: a copy of the data folder.
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const std::filesystem::path kopie = ordner.path().toStdString();
        for (const auto& datei : std::filesystem::directory_iterator(daten))
            std::filesystem::copy_file(datei.path(), kopie / datei.path().filename());

        tzufall zufall(saat);
        ttestdienste dienste_;
        tzufallsmeldungen meldungen(zufall);
        tqt_zwischenablage zwischenablage;
        dienste().meldungen = &meldungen;
        dienste().zwischenablage = &zwischenablage;
        tzufallsdrucker drucker;
        drucker_setzen(&drucker);

        twaechter waechter(std::chrono::seconds(umgebungszahl("MOLVENA_ZUFALL_FRIST", 120)));
        QElapsedTimer uhr;
        uhr.start();
        tprogrammfenster fenster(tdatenorte{kopie, kopie});
        tlauf lauf(fenster, zufall, anzahl, waechter, dienste_, drucker);
        zwischenablage.vor_dem_setzen = [&lauf] { lauf.vor_ausgabe(QStringLiteral("Kopieren")); };
        drucker.vor_dem_drucken = [&lauf] { lauf.vor_ausgabe(QStringLiteral("Drucken")); };
        // Calculation and file errors are the program's own business; any other exception that
        // reaches the event entry is a fault. Either way the program's handling follows (the
        // session's error code 200).
        fehlerbehandlung_installieren([&fenster, &lauf](const tprogrammfehler& f) {
            lauf.notiz(QStringLiteral("      Fehler %1").arg(lesbar(QString::fromUtf8(f.what()))));
            if (typeid(f) == typeid(tprogrammfehler))
                lauf.fehlschlag(QStringLiteral("Unerwartete Ausnahme: %1").arg(QString::fromUtf8(f.what())));
            fenster.sitzung.unbehandelten_fehler_melden();
        });
        tfarbbox::farbdialog_setzen([&zufall](const QColor&, QWidget*) -> std::optional<QColor> {
            if (zufall.ja(0.3)) return std::nullopt;
            return QColor(zufall.bis(256), zufall.bis(256), zufall.bis(256));
        });
        fenster.formelcheck().fortschritt_setzen(
            [&zufall](QWidget*, const QString&, const QString&) -> std::unique_ptr<tfortschrittsanzeige> {
                return std::make_unique<tzufallsfortschritt>(zufall.bis(30));
            });
        fenster.hauptfenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster.hauptfenster));
        lauf.laufen();
        qInstallMessageHandler(qt_vorher);
        tfarbbox::farbdialog_setzen({});
        QStringList fehler = lauf.fehler;
        if (meldungen.leer) fehler << QStringLiteral("Eine Meldung ohne Text");
        // The steering reaches every window in a run of some length; one it never reached can no
        // longer be opened the way it opens it.
        if (lauf.ereignisse >= 2000 && !lauf.nie_erreicht().isEmpty())
            fehler << QStringLiteral("Nie erreichte Fenster: %1")
                          .arg(lauf.nie_erreicht().join(QStringLiteral(", ")));
        zwischenablage.vor_dem_setzen = {};
        drucker.vor_dem_drucken = {};

        QStringList bedient;
        for (auto i = lauf.bedient.cbegin(); i != lauf.bedient.cend(); ++i)
            bedient << QStringLiteral("%1 %2").arg(i.key()).arg(i.value());
        std::fprintf(stderr,
                     "%ld Ereignisse in %.1f s, %ld Meldungen, %d Qt-Warnungen; Ereignisse je Fenster: %s\n",
                     lauf.ereignisse, static_cast<double>(uhr.elapsed()) / 1000.0,
                     static_cast<long>(meldungen.gezeigt.size()), qt_warnungen.load(),
                     qPrintable(bedient.join(QStringLiteral(", "))));
        if (!fehler.isEmpty()) protokoll().ausgeben("Fehlgeschlagen");
        QVERIFY2(fehler.isEmpty(),
                 qPrintable(QStringLiteral("Saat %1: %2").arg(saat).arg(fehler.join(u'\n'))));
    }
};

QTEST_MAIN(test_zufall)
#include "test_zufall.moc"
