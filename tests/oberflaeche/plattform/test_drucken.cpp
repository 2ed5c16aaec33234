// SPDX-License-Identifier: GPL-3.0-or-later
// Printing: dialog and copies, the shared footer, pages that continue before the footer, the
// result report in every mode and the printouts of the result windows on the recording printer,
// lines wider than the page that wrap and move the rest down, the PDF file the print dialog
// proposes, and the Qt printer end to end into PDF files (checked with poppler's pdftotext and
// pdftoppm).
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gleichungsvorlagen.h"
#include "kern/darstellung.h"
#include "kern/faktor.h"
#include "oberflaeche/gemeinsam/ausdrucke.h"
#include "pdf.h"
#include "plattform/drucken.h"
#include "testdoppel.h"

using namespace molvena;

Q_DECLARE_METATYPE(molvena::tergebnisdaten)
Q_DECLARE_METATYPE(molvena::tmengendruck)

namespace {

// Words of a PDF page with the printer pixel position of their text.
using tworte = QList<QPair<QString, QPoint>>;

const QString fussanfang = QStringLiteral("Molvena  -  Programm für stöchiometrische Berechnungen  -  ");

bool ist_fusszeile(const tdruckschritt& s) {
    return s.art == tdruckschritt::tart::text && s.text.startsWith(fussanfang);
}

// "x1,y1-x2,y2" of every rectangle but the footer's frame.
QStringList rechtecke(const tdruckjob& job) {
    QStringList t;
    for (const auto& s : job.rechtecke())
        if (s.y != job.hoehe - 150) t << QStringLiteral("%1,%2-%3,%4").arg(s.x).arg(s.y).arg(s.x2).arg(s.y2);
    return t;
}

tschrift arial(int punkt, bool fett = false, bool unterstrichen = false) {
    return {QStringLiteral("Arial"), punkt, fett, unterstrichen};
}

// Every page has its footer once, and nothing else reaches into it.
void seiten_pruefen(const tdruckjob& job) {
    const int grenze = job.hoehe - 150;
    for (int seite = 1; seite <= job.seiten; ++seite) {
        int fussrahmen = 0, fusstexte = 0;
        for (const auto& s : job.schritte) {
            if (s.seite != seite) continue;
            if (ist_fusszeile(s)) {
                ++fusstexte;
                QCOMPARE(QPoint(s.x, s.y), QPoint(220, grenze));
                QCOMPARE(s.schrift, arial(6));
                QVERIFY(s.pinsel.klar);
            } else if (s.art == tdruckschritt::tart::rechteck && s.y == grenze) {
                ++fussrahmen;
                QCOMPARE(QRect(QPoint(s.x, s.y), QPoint(s.x2, s.y2)),
                         QRect(QPoint(200, grenze), QPoint(job.breite - 50, job.hoehe - 90)));
            } else {
                if (s.art == tdruckschritt::tart::rechteck)
                    QVERIFY2(s.x2 <= job.breite - 50,
                             qPrintable(QStringLiteral("Seite %1: Rechteck bis %2").arg(seite).arg(s.x2)));
                const int unten = s.art == tdruckschritt::tart::text ? s.y + 90 : s.y2;
                QVERIFY2(unten <= grenze,
                         qPrintable(QStringLiteral("Seite %1: %2 bei %3").arg(seite).arg(s.text).arg(s.y)));
            }
        }
        QCOMPARE(fussrahmen, 1);
        QCOMPARE(fusstexte, 1);
    }
}

// The rows of a table drawn at (links, oben), 540 wide per column: cell texts at (+6, +10).
QStringList tabellenorte(const ttabellentexte& zeilen, int links, int oben) {
    QStringList t;
    for (qsizetype r = 0; r < zeilen.size(); ++r)
        for (qsizetype c = 0; c < zeilen[r].size(); ++c)
            t << QStringLiteral("%1,%2 %3")
                     .arg(links + 6 + 540 * c)
                     .arg(oben + 10 + 90 * r)
                     .arg(zeilen[r][c]);
    return t;
}

// What the factor overview shows: its caption and both tables.
struct tfaktorenfenster {
    QString ueberschrift;
    ttabellentexte verbindungen, faktoren;
};

QStringList qzeile(const std::vector<std::string>& zellen) {
    QStringList q;
    for (const std::string& z : zellen)
        q << QString::fromStdString(z);
    return q;
}

// The tables the engine filled for `vorlage`, as the window shows them with the comma.
tfaktorenfenster faktorenfenster(const test::tgleichungsvorlage& vorlage, const std::string& eingabezeile) {
    tfaktorenuebersicht t;
    faktorenuebersicht_fuellen(t, vorlage.verbindungen, vorlage.koeffizienten, eingabezeile);
    tfaktorenfenster f{QString::fromStdString(faktorenuebersicht_ueberschrift(t)),
                       {qzeile(verbindungstabelle_kopfzeile())},
                       {}};
    for (const tfaktorverbindung& v : t.verbindungen)
        f.verbindungen << qzeile(verbindungstabelle_zeile(v, einheitlich(trenner_komma)));
    for (std::size_t r = 0; r < t.faktortabelle.groesse(); ++r) {
        QStringList zeile;
        for (std::size_t c = 0; c < t.faktortabelle.groesse(); ++c)
            zeile << QString::fromStdString(faktortabelle_zelle(t.faktortabelle, r, c, trenner_komma));
        f.faktoren << zeile;
    }
    return f;
}

void drucke(const tfaktorenfenster& f) {
    faktoren_drucken(f.ueberschrift, f.verbindungen, f.faktoren);
}

// The factor overview of 2 H2 + O2 -> 2 H2O, or of n made-up compounds, filled by the engine.
tfaktorenfenster faktorentabellen(int n = 0) {
    if (n == 0)
        return faktorenfenster(
            test::gleichungsvorlage({"H2", "O2", "H2O"}, {2.016, 31.998, 18.015}, {"2", "1", "2"}),
            "2*H2 + O2 \u2192 2*H2O");
    return faktorenfenster(test::viele_verbindungen(n, 1.0), "lange Gleichung");
}

// The quantities overview of 4,0318 g H2 given, all units "g".
tmengendruck mengentabelle() {
    tmengendruck d;
    d.gleichung = QStringLiteral("2*H2 + O2 → 2*H2O");
    d.verbindung = QStringLiteral("H2");
    d.menge = QStringLiteral("   4,03180");
    d.einheit = QStringLiteral("g");
    d.zeilen = {{"Verbindung", "molare Masse", "Einheit", "Fakor", "Menge", "Einheit"},
                {"H2", "    2.0160", "  g/mol", "    1,0000", "   4,03180", "g"},
                {"O2", "   31.9980", "  g/mol", "    7,9360", "  31,99878", "g"},
                {"H2O", "   18.0150", "  g/mol", "    8,9360", "  36,03058", "g"}};
    d.temperatur = QStringLiteral("273,15");
    d.temperatureinheit = QStringLiteral("K");
    d.druck = QStringLiteral("1013,25");
    d.druckeinheit = QStringLiteral("hPa");
    return d;
}

// H2O with the atomic weights 1,008 and 15,999 under the comma display, as the window shows it.
ttabellentexte wasser() {
    return {
        {"Symbol", "Element", "Anzahl", "%-Anteil", "Element → Verbindung", "Verbindung → Element"},
        {"H", "Wasserstoff", "         2", "      11,191", "             8,93601", "             0,11191"},
        {"O", "Sauerstoff", "         1", "      88,809", "             1,12601", "             0,88809"}};
}

// --- Result report ---------------------------------------------------------------------------

tergebnisdaten berichtdaten(int modus) {
    tergebnisdaten d;
    d.modus = static_cast<trechenmodus>(modus);
    d.modustext = QStringList{"molare Masse", "Stöchiometrischer Faktor", "chemische Gleichung"}.value(modus);
    d.eingabezeile = modus == 0 ? QStringLiteral("CuSO4*5H2O") : QStringLiteral("2*H2 + O2 → 2*H2O");
    d.eingabe = d.eingabezeile;
    d.molmasse = QStringLiteral("   249,68400");
    d.verbindung1 = QStringLiteral("H2");
    d.verbindung2 = QStringLiteral("O2");
    d.molmasse1 = QStringLiteral("    2.0160");
    d.molmasse2 = QStringLiteral("   31.9980");
    d.anzahl1 = QStringLiteral("2");
    d.anzahl2 = QStringLiteral("1");
    d.faktor = QStringLiteral("    7,9360");
    d.gefunden = QStringLiteral("H2");
    d.gesucht = QStringLiteral("O2");
    d.menge = 1.5;
    d.einheit1 = tmengeneinheit::gramm;
    d.gesuchte_menge = QStringLiteral("  11,90476");
    d.einheit2 = tmengeneinheit::gramm;
    d.temperatur = QStringLiteral("273,15");
    d.temperatureinheit = QStringLiteral("K");
    d.druck = QStringLiteral("1013,25");
    d.druckeinheit = QStringLiteral("hPa");
    return d;
}

QStringList kopf(const QString& modus) {
    return {"200,200 Berechnung von Molmassen und stöchiometrischen Faktoren",
            "200,500 Berechnungsart:", "1100,500 " + modus};
}

QStringList faktorblock(int y) {
    const auto z = [y](int x, int dy, const QString& t) {
        return QStringLiteral("%1,%2 %3").arg(x).arg(y + dy).arg(t);
    };
    return {z(200, 0, "Berechnung des stöchiometrischen Faktors"),
            z(200, 200, "Verbindung (1)= gefunden:"),
            z(1100, 200, "H2"),
            z(200, 300, "molare Masse (1):"),
            z(1100, 300, "    2.0160 g/mol"),
            z(200, 400, "Verbindung (2) = gesucht:"),
            z(1100, 400, "O2"),
            z(200, 500, "molare Masse(2):"),
            z(1100, 500, "   31.9980 g/mol"),
            z(200, 600, "Verhältnis - Anzahl (1) / (2):"),
            z(1100, 600, "2 : 1"),
            z(205, 805, "stöchiometrischer Faktor:"),
            z(1100, 805, "    7,9360")};
}

QStringList mengenblock(int m, const QString& menge, const QString& einheit2) {
    const auto z = [m](int x, int dy, const QString& t) {
        return QStringLiteral("%1,%2 %3").arg(x).arg(m + dy).arg(t);
    };
    return {z(200, 0, "Berechnung von Massen und Volumen"),
            z(200, 200, "gefundene Verbindung:"),
            z(1100, 200, "H2"),
            z(200, 300, "gefundene Menge:"),
            z(1100, 300, menge),
            z(200, 505, "gesuchte Verbindung:"),
            z(1100, 505, "O2"),
            z(200, 600, "gesuchte Menge:"),
            z(1100, 600, "  11,90476 " + einheit2)};
}

QStringList gasblock(int g, const QString& auswahl, const QString& temperatur, const QString& druck) {
    return {QStringLiteral("200,%1 Definierte Bedingungen bei Gasen").arg(g),
            QStringLiteral("200,%1 %2").arg(g + 100).arg(auswahl),
            QStringLiteral("200,%1 Temperatur: \t\t%2").arg(g + 200).arg(temperatur),
            QStringLiteral("200,%1 Druck:      \t\t%2").arg(g + 300).arg(druck)};
}

// --- Wide printouts ---------------------------------------------------------------------------

// An equation of ten compounds as the main window holds it after the correction, and as typed: each
// wider than the page from the left margin on.
const QString breite_gleichung =
    QStringLiteral("2*Ca10(PO4)6(OH)2 + 10*K4[Fe(CN)6] + 122*KMnO4 + 299*H2SO4 → 162*KHSO4 + 5*Fe2(SO4)3 + "
                   "122*MnSO4 + 60*HNO3 + 60*CO2 + 188*(NH4)2Fe(SO4)2*6H2O");
const QString breite_eingabe = QStringLiteral("Ca10(PO4)6(OH)2 + K4[Fe(CN)6] + KMnO4 + H2SO4 → KHSO4 + "
                                              "Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + (NH4)2Fe(SO4)2*6H2O");
// A formula without a blank that is wider than the page.
const QString lange_formel =
    QStringLiteral("CH3") + QStringLiteral("(CH2)14").repeated(24) + QStringLiteral("COOH");

// The compounds of an equation without their coefficients.
QStringList formeln_von(const QString& gleichung) {
    QStringList formeln;
    for (QString teil : gleichung.split(QRegularExpression(QStringLiteral(" (\\+|→) "))))
        formeln << teil.remove(QRegularExpression(QStringLiteral("^\\d+\\*")));
    return formeln;
}

// The factor overview of the wide equation, filled by the engine.
tfaktorenfenster breite_faktoren() {
    std::vector<std::string> formeln, koeff;
    std::vector<std::optional<double>> massen;
    for (const QString& f : formeln_von(breite_gleichung)) {
        formeln.push_back(f.toStdString());
        massen.push_back(100.0);
        koeff.push_back("1");
    }
    return faktorenfenster(test::gleichungsvorlage(formeln, massen, koeff), breite_gleichung.toStdString());
}

// The printouts of the wide equation (and of a formula wider than the page): each prints through the
// print dialog; `lang` are its texts wider than the page.
struct tbreiter_ausdruck {
    std::function<void()> drucken;
    QStringList lang;
};

tbreiter_ausdruck breiter_ausdruck(const QString& name) {
    if (name == "bericht") {
        auto d = berichtdaten(2);
        d.eingabe = breite_eingabe;
        d.eingabezeile = breite_gleichung;
        d.fehlercode = 10;
        d.verbindung1 = QStringLiteral("K4[Fe(CN)6]");
        d.umrechnung = true;
        d.einheit2 = tmengeneinheit::milliliter_gas;
        return {[d] { drucken(titel_ergebnisbericht, [&](tdruckauftrag& a) { ergebnis_drucken(a, d); }); },
                {breite_eingabe, breite_gleichung}};
    }
    if (name == "bericht formel") {
        auto d = berichtdaten(0);
        d.eingabezeile = lange_formel;
        return {[d] { drucken(titel_ergebnisbericht, [&](tdruckauftrag& a) { ergebnis_drucken(a, d); }); },
                {lange_formel}};
    }
    if (name == "faktoren") {
        const auto f = breite_faktoren();
        return {[f] { drucke(f); }, {f.ueberschrift}};
    }
    if (name == "mengen") {
        auto d = mengentabelle();
        d.gleichung = breite_gleichung;
        d.zeilen[2][5] = "L Gas";
        return {[d] { mengen_drucken(d); }, {breite_gleichung}};
    }
    return {[] { zusammensetzung_drucken(lange_formel, "  9999,99999", wasser()); }, {lange_formel}};
}

QStringList breite_ausdrucke() {
    return {"bericht", "bericht formel", "faktoren", "mengen", "zusammensetzung"};
}

// Measures texts as the recording printer does.
struct tmesser {
    tdrucker_doppel drucker;
    std::unique_ptr<tdruckauftrag> auftrag = drucker.auftrag({});
    int breite(const tdruckschritt& s) const { return auftrag->textbreite(s.schrift, s.text); }
    int abstand(const tdruckschritt& s) const { return auftrag->zeilenabstand(s.schrift); }
};

// The lines a text was printed in: consecutive text steps (footers and frames between them left
// out) whose texts make up the whole text, blanks at the breaks dropped.
QList<tdruckschritt> zeilen_von(const tdruckjob& job, const QString& text) {
    const QString gesucht = QString(text).remove(QRegularExpression(QStringLiteral("\\s")));
    for (qsizetype i = 0; i < job.schritte.size(); ++i) {
        QList<tdruckschritt> zeilen;
        QString bisher;
        for (qsizetype j = i; j < job.schritte.size(); ++j) {
            const tdruckschritt& s = job.schritte[j];
            if (s.art != tdruckschritt::tart::text || ist_fusszeile(s)) continue;
            const QString teil = bisher + QString(s.text).remove(QRegularExpression(QStringLiteral("\\s")));
            if (s.text.trimmed().isEmpty() || !gesucht.startsWith(teil)) break;
            bisher = teil;
            zeilen << s;
            if (bisher == gesucht) return zeilen;
        }
    }
    return {};
}

// What every printout of a wide text must hold: nothing past the right edge of the texts (W - 60),
// nothing in the footer, each wide text whole in lines one line distance apart, no other text on
// the lines of a wrapped text, and every frame around the whole of each text that begins in it.
void umbruch_pruefen(const tdruckjob& job, const QStringList& lang) {
    seiten_pruefen(job);
    const tmesser messer;
    QList<tdruckschritt> texte;
    for (const auto& s : job.schritte)
        if (s.art == tdruckschritt::tart::text && !ist_fusszeile(s)) {
            QVERIFY2(s.x + messer.breite(s) <= job.breite - 60,
                     qPrintable(QStringLiteral("%1 bis %2").arg(s.text).arg(s.x + messer.breite(s))));
            texte << s;
        }
    const auto ueberschneiden = [&](const tdruckschritt& a, const tdruckschritt& b) {
        return a.seite == b.seite && a.x < b.x + messer.breite(b) && b.x < a.x + messer.breite(a) &&
               a.y < b.y + messer.abstand(b) && b.y < a.y + messer.abstand(a);
    };
    for (const QString& t : lang) {
        const auto zeilen = zeilen_von(job, t);
        QVERIFY2(zeilen.size() >= 2, qPrintable(QStringLiteral("nicht umbrochen: ") + t));
        for (qsizetype k = 1; k < zeilen.size(); ++k)
            if (zeilen[k].seite == zeilen[k - 1].seite)
                QCOMPARE(zeilen[k].y - zeilen[k - 1].y, messer.abstand(zeilen[k]));
        for (const auto& z : zeilen)
            for (const auto& s : texte)
                if (!(s.seite == z.seite && s.x == z.x && s.y == z.y && s.text == z.text))
                    QVERIFY2(!ueberschneiden(s, z), qPrintable(s.text + QStringLiteral(" auf ") + z.text));
    }
    for (const auto& r : job.rechtecke()) {
        if (r.y == job.hoehe - 150) continue;
        for (const auto& s : texte)
            if (s.seite == r.seite && s.y >= r.y && s.y < r.y2 && s.x >= r.x && s.x < r.x2)
                QVERIFY2(s.y + messer.abstand(s) <= r.y2,
                         qPrintable(QStringLiteral("%1 unter dem Rahmen bis %2").arg(s.text).arg(r.y2)));
    }
}

// A PDF printer in place of the print dialog: the file and the copies are set as a user would.
using test::ausfuehren;
using test::pdf_woerter;
using test::tpdfdrucker;
using test::tpdfwort;

// The words of the pages in reading order, line by line from the top, without blanks: a text that
// wrapped reads as one.
QString lesetext(QList<tpdfwort> woerter) {
    std::sort(woerter.begin(), woerter.end(), [](const tpdfwort& a, const tpdfwort& b) {
        return std::pair(a.seite, a.kasten.top()) < std::pair(b.seite, b.kasten.top());
    });
    QString text;
    for (qsizetype anfang = 0; anfang < woerter.size();) {
        qsizetype ende = anfang + 1;
        while (ende < woerter.size() && woerter[ende].seite == woerter[anfang].seite &&
               woerter[ende].kasten.top() - woerter[anfang].kasten.top() < 2)
            ++ende;
        auto zeile = woerter.mid(anfang, ende - anfang);
        std::sort(zeile.begin(), zeile.end(),
                  [](const tpdfwort& a, const tpdfwort& b) { return a.kasten.left() < b.kasten.left(); });
        for (const auto& w : zeile)
            text += w.text;
        anfang = ende;
    }
    return text;
}

// The home and configuration folders of a user whose documents folder (XDG) is ~/Dokumente, for
// the life of the object.
class tbenutzerordner {
public:
    explicit tbenutzerordner(bool dokumente = true) {
        for (const char* v : {"HOME", "XDG_CONFIG_HOME"})
            vorher_.append({v, qgetenv(v), qEnvironmentVariableIsSet(v)});
        qputenv("HOME", heim_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", QDir(heim_.path()).filePath(".config").toLocal8Bit());
        QDir(heim_.path()).mkpath(".config");
        QFile dirs(QDir(heim_.path()).filePath(".config/user-dirs.dirs"));
        if (!dirs.open(QIODevice::WriteOnly) || dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n") < 0)
            qFatal("user-dirs.dirs");
        if (dokumente) QDir(heim_.path()).mkpath("Dokumente");
    }
    ~tbenutzerordner() {
        for (const auto& [name, wert, gesetzt] : vorher_)
            if (gesetzt)
                qputenv(name, wert);
            else
                qunsetenv(name);
    }
    tbenutzerordner(const tbenutzerordner&) = delete;
    tbenutzerordner& operator=(const tbenutzerordner&) = delete;
    QString pfad(const QString& name) const { return QDir(heim_.path()).filePath(name); }

private:
    QTemporaryDir heim_;
    struct tvariable {
        const char* name;
        QByteArray wert;
        bool gesetzt;
    };
    QList<tvariable> vorher_;
};

// A Qt printer whose print dialog notes the PDF file it would propose, and then either is cancelled
// or prints to the file `datei` as a user would choose it.
class tvorschlagdrucker : public tdrucker_qt {
public:
    QStringList vorschlaege;
    QString datei;

protected:
    bool dialog_ausfuehren() override {
        vorschlaege << qprinter().outputFileName();
        if (datei.isEmpty()) return false;
        qprinter().setOutputFormat(QPrinter::PdfFormat);
        qprinter().setOutputFileName(datei);
        return true;
    }
};

} // namespace

class test_drucken : public QObject {
    Q_OBJECT

    std::unique_ptr<ttestdienste> dienste_;
    tdrucker_doppel& drucker() { return dienste_->drucker; }

    // The only job printed.
    const tdruckjob& einziger_auftrag() {
        if (drucker().auftraege.size() != 1) qFatal("%d Auftraege", int(drucker().auftraege.size()));
        return drucker().auftraege.front();
    }

private slots:
    void init() { dienste_ = std::make_unique<ttestdienste>(); }
    void cleanup() { dienste_.reset(); }

    // One separate, complete job per copy; a cancelled dialog prints nothing.
    void kopien_data() {
        QTest::addColumn<int>("kopien");
        QTest::newRow("abgebrochen") << 0;
        QTest::newRow("eine") << 1;
        QTest::newRow("zwei") << 2;
        QTest::newRow("drei") << 3;
    }
    void kopien() {
        QFETCH(int, kopien);
        drucker().kopien = {kopien};
        drucke(faktorentabellen());
        QCOMPARE(drucker().druckdialoge, 1);
        QCOMPARE(drucker().auftraege.size(), kopien);
        for (const auto& job : drucker().auftraege) {
            QCOMPARE(job.titel, QStringLiteral("Auswertung der chemischen Gleichung"));
            QVERIFY(job.begonnen && job.beendet);
            QCOMPARE(job.seiten, 1);
            QCOMPARE(job.texte_mit_ort(), drucker().auftraege.front().texte_mit_ort());
        }
        QCOMPARE(drucker().abschluesse, 1);
    }

    // The footer: frame and text in 6 points on a clear brush, the date and time of the printing.
    void fusszeile() {
        const QDateTime vorher = QDateTime::currentDateTime();
        drucke(faktorentabellen());
        const QDateTime nachher = QDateTime::currentDateTime();
        const tdruckjob& job = einziger_auftrag();
        seiten_pruefen(job);
        const auto& text = job.schritte.back();
        QVERIFY(ist_fusszeile(text));
        QVERIFY(text.text == fusszeilentext(vorher) || text.text == fusszeilentext(nachher));

        // German whatever the locale (the test runs under C.UTF-8): day, month, year, the time with
        // seconds.
        const QDateTime zeit(QDate(2025, 3, 7), QTime(9, 5, 4));
        QCOMPARE(fusszeilentext(zeit),
                 fussanfang + "© Molvena-Entwickler  -  erstellt am 07.03.2025 um 09:05:04");
        QCOMPARE(fusszeilentext(QDateTime(QDate(2026, 12, 16), QTime(23, 59, 0))).section(" am ", 1),
                 QStringLiteral("16.12.2026 um 23:59:00"));
    }

    // Report in every mode and case: texts at their places, boxes, the blocks that belong to the case.
    void bericht_data() {
        QTest::addColumn<tergebnisdaten>("daten");
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<QStringList>("kaesten");
        const QString mit = QStringLiteral(" mit Gewichts- und Volumenberechnung");

        auto d = berichtdaten(0);
        d.umrechnung = true; // no suffix in mode 0
        QTest::newRow("molare Masse")
            << d
            << kopf("molare Masse") + QStringList{"200,800 Ergebnis der Berechnung",
                                                  "210,1050 Summenformel:", "1000,1050 CuSO4*5H2O",
                                                  "210,1200 molare Masse:", "1000,1200    249,68400 g/mol"}
            << QStringList{"200,1000-4750,1400"};

        d = berichtdaten(1);
        QTest::newRow("Faktor ohne Umrechnung")
            << d << kopf("Stöchiometrischer Faktor") + faktorblock(800) << QStringList{"200,1600-4750,1700"};

        d = berichtdaten(1);
        d.umrechnung = true;
        d.einheit2 = tmengeneinheit::kilogramm;
        d.menge = 2.25;
        d.trenner = 1;
        QTest::newRow("Faktor g nach kg, Punkt")
            << d
            << kopf("Stöchiometrischer Faktor" + mit) + faktorblock(800) +
                   mengenblock(1900, "   2.25000 g", "kg")
            << QStringList{"200,1600-4750,1700", "200,2400-4750,2600"};

        const QStringList pruefung = {"200,800 Überprüfung der Gleichung", "200,1000 eingebene Gleichung:"};
        const QStringList urteil = {"205,1305 Ergebnis der Überprüfung:"};
        d = berichtdaten(2);
        QTest::newRow("Gleichung ohne Fehler")
            << d
            << kopf("chemische Gleichung") + pruefung + QStringList{"1100,1000 2*H2 + O2 → 2*H2O"} + urteil +
                   QStringList{"1100,1305 kein Fehler gefunden"} + faktorblock(1600)
            << QStringList{"200,1300-4750,1400", "200,2400-4750,2500"};

        d = berichtdaten(2);
        d.eingabe = QStringLiteral("H2 + O2 → H2O");
        d.fehlercode = 10;
        QTest::newRow("Gleichung ersetzt")
            << d
            << kopf("chemische Gleichung") + pruefung +
                   QStringList{"1100,1000 H2 + O2 → H2O",
                               "200,1100 korrigierte Gleichung:", "1100,1100 2*H2 + O2 → 2*H2O"} +
                   urteil + QStringList{"1100,1305 Fehler/Abweichungen gefunden - Gleichung ersetzt"} +
                   faktorblock(1600)
            << QStringList{"200,1300-4750,1400", "200,2400-4750,2500"};

        d = berichtdaten(2);
        d.fehlercode = 10;
        QTest::newRow("Gleichung beibehalten")
            << d
            << kopf("chemische Gleichung") + pruefung + QStringList{"1100,1000 2*H2 + O2 → 2*H2O"} + urteil +
                   QStringList{"1100,1305 Fehler/Abweichungen gefunden - Gleichung beibehalten"} +
                   faktorblock(1600)
            << QStringList{"200,1300-4750,1400", "200,2400-4750,2500"};

        d = berichtdaten(2);
        d.umrechnung = true;
        d.einheit2 = tmengeneinheit::milliliter_gas;
        QTest::newRow("Gleichung g nach mL Gas")
            << d
            << kopf("chemische Gleichung" + mit) + pruefung + QStringList{"1100,1000 2*H2 + O2 → 2*H2O"} +
                   urteil + QStringList{"1100,1305 kein Fehler gefunden"} + faktorblock(1600) +
                   mengenblock(2700, "   1,50000 g", "mL Gas") +
                   gasblock(3500, "Auswahl:    \tNormalbedingen", "273,15 K", "1013,25 hPa")
            << QStringList{"200,1300-4750,1400", "200,2400-4750,2500", "200,3200-4750,3400"};

        d = berichtdaten(1);
        d.umrechnung = true;
        d.menge = 0.0; // what an unreadable amount reads as
        d.einheit1 = tmengeneinheit::liter_gas;
        d.benutzerdefiniert = true;
        d.temperatur = QStringLiteral("25,00");
        d.temperatureinheit = QStringLiteral("° C");
        d.druck = QStringLiteral("1,01");
        d.druckeinheit = QStringLiteral("bar");
        QTest::newRow("Faktor L Gas nach g, benutzerdefiniert, unlesbare Menge als 0")
            << d
            << kopf("Stöchiometrischer Faktor" + mit) + faktorblock(800) +
                   mengenblock(1900, "   0,00000 L Gas", "g") +
                   gasblock(2700, "Auswahl:    \t\tbenutzerdefiniert", "25,00 ° C", "1,01 bar")
            << QStringList{"200,1600-4750,1700", "200,2400-4750,2600"};
    }
    void bericht() {
        QFETCH(tergebnisdaten, daten);
        QFETCH(QStringList, texte);
        QFETCH(QStringList, kaesten);
        drucken(titel_ergebnisbericht, [&](tdruckauftrag& a) { ergebnis_drucken(a, daten); });
        const tdruckjob& job = einziger_auftrag();
        QCOMPARE(job.titel, QStringLiteral("Berechnung von Molmassen und stöchiometrischen Faktoren"));
        QCOMPARE(job.texte_mit_ort(), texte);
        QCOMPARE(rechtecke(job), kaesten);
        QCOMPARE(job.seiten, 1);
        seiten_pruefen(job);
    }

    // Fonts and brushes of the report: title, mode line, headings, lines, gas block, boxes.
    void bericht_schriften() {
        auto d = berichtdaten(2);
        d.umrechnung = true;
        d.einheit1 = tmengeneinheit::mikroliter_gas;
        drucken(titel_ergebnisbericht, [&](tdruckauftrag& a) { ergebnis_drucken(a, d); });
        const tdruckjob& job = einziger_auftrag();
        const QList<QPair<QString, tschrift>> erwartet = {
            {"Berechnung von Molmassen und stöchiometrischen Faktoren", arial(10, true, true)},
            {"Berechnungsart:", arial(8, true)},
            {"Überprüfung der Gleichung", arial(8, true, true)},
            {"eingebene Gleichung:", arial(8, true)},
            {"Ergebnis der Überprüfung:", arial(8, true)},
            {"Berechnung des stöchiometrischen Faktors", arial(8, true, true)},
            {"    7,9360", arial(8, true)},
            {"Berechnung von Massen und Volumen", arial(8, true, true)},
            {"gesuchte Menge:", arial(8, true)},
            {"Definierte Bedingungen bei Gasen", arial(8, false, true)},
            {"Auswahl:    \tNormalbedingen", arial(8)},
            {"Druck:      \t\t1013,25 hPa", arial(8)}};
        for (const auto& [text, schrift] : erwartet) {
            const tdruckschritt* s = job.text_suchen(text);
            QVERIFY2(s, qPrintable(text));
            QVERIFY2(s->schrift == schrift, qPrintable(text));
            QCOMPARE(s->stift, QColor(Qt::black));
        }
        for (const auto& k : job.rechtecke())
            if (k.y != job.hoehe - 150) QCOMPARE(k.pinsel, tpinsel{});
    }

    // Factor overview: caption, both tables with their fills, the heading between them.
    void faktoren() {
        const auto tabellen = faktorentabellen();
        drucke(tabellen);
        const tdruckjob& job = einziger_auftrag();
        QStringList texte = {"200,30 Auswertung der chemischen Gleichung",
                             "200,200 Reaktionsgleichung: 2*H2 + O2 → 2*H2O",
                             "200,400 Übersicht der Verbindungen"};
        texte += tabellenorte(tabellen.verbindungen, 200, 490);
        texte << "200,1060 Übersicht der Faktoren";
        texte += tabellenorte(tabellen.faktoren, 200, 1150);
        QCOMPARE(job.texte_mit_ort(), texte);
        QCOMPARE(tabellen.faktoren[1][3], "    8,9360");

        QCOMPARE(job.text_suchen("Übersicht der Faktoren")->schrift, arial(8));
        QCOMPARE(job.text_suchen("Reaktionsgleichung: 2*H2 + O2 → 2*H2O")->schrift, arial(8));
        // Cells: 540 x 100, silver in the header row and column 0, the text on a clear brush in 6 points.
        const auto zellen = job.rechtecke();
        QCOMPARE(zellen.size(), 4 * 3 + 4 * 4 + 1);
        for (int i = 0; i < 12; ++i) {
            const auto& z = zellen[i];
            const int r = i / 3, c = i % 3;
            QCOMPARE(QRect(QPoint(z.x, z.y), QPoint(z.x2, z.y2)),
                     QRect(QPoint(200 + 540 * c, 490 + 90 * r), QPoint(740 + 540 * c, 590 + 90 * r)));
            QCOMPARE(z.pinsel, (tpinsel{false, r == 0 || c == 0 ? silber : QColor(Qt::white)}));
        }
        QCOMPARE(zellen[12 + 4].pinsel.farbe, silber); // row 1, column 0 of the factor table
        QCOMPARE(zellen[12 + 5].pinsel.farbe, QColor(Qt::white));
        const tdruckschritt* zelle = job.text_suchen("    8,9360");
        QCOMPARE(zelle->schrift, arial(6));
        QVERIFY(zelle->pinsel.klar);
        seiten_pruefen(job);
    }

    // Quantities overview: given compound and amount, the table, and the gas conditions only when a
    // row is a gas volume.
    void mengen_data() {
        QTest::addColumn<tmengendruck>("daten");
        QTest::addColumn<QStringList>("gasblock");

        QTest::newRow("nur Massen") << mengentabelle() << QStringList{};
        auto d = mengentabelle();
        d.zeilen[2][5] = "L Gas";
        d.zeilen[2][4] = "  22,41383";
        QTest::newRow("Normalbedingungen")
            << d << gasblock(1360, "Auswahl:    \tNormalbedingen", "273,15 K", "1013,25 hPa");
        d.zeilen[1][5] = "m³ Gas";
        d.menge = "   0,05000";
        d.einheit = "m³ ";
        d.benutzerdefiniert = true;
        d.temperatur = "25,00";
        d.temperatureinheit = "° C";
        d.druck = "750,00";
        d.druckeinheit = "Torr";
        QTest::newRow("benutzerdefiniert")
            << d << gasblock(1360, "Auswahl:    \t\tbenutzerdefiniert", "25,00 ° C", "750,00 Torr");
        // "Gas" in the header's unit column is no gas row.
        d = mengentabelle();
        d.zeilen[0][5] = "Einheit Gas";
        QTest::newRow("Kopfzeile") << d << QStringList{};
    }
    void mengen() {
        QFETCH(tmengendruck, daten);
        QFETCH(QStringList, gasblock);
        mengen_drucken(daten);
        const tdruckjob& job = einziger_auftrag();
        QCOMPARE(job.titel, QStringLiteral("Auswertung der chemischen Gleichung"));
        QCOMPARE(
            job.texte_mit_ort(),
            QStringList({"200,30 Auswertung der chemischen Gleichung", "200,200 2*H2 + O2 → 2*H2O",
                         "200,400 Umrechnungen von Gewichten und Volumen",
                         "200,500 gewählte Ausgangsverbindung: \tH2",
                         "200,600 gewählte Ausgangsmenge:      \t" + daten.menge + " " + daten.einheit}) +
                tabellenorte(daten.zeilen, 200, 790) + gasblock);
        QCOMPARE(job.text_suchen("2*H2 + O2 → 2*H2O")->schrift, arial(8, true, true));
        QCOMPARE(job.text_suchen("gewählte Ausgangsverbindung: \tH2")->schrift, arial(8));
        QCOMPARE(job.text_suchen("Fakor")->schrift, arial(6));
        if (!gasblock.isEmpty()) {
            QCOMPARE(job.text_suchen("Definierte Bedingungen bei Gasen")->schrift, arial(8, false, true));
            QCOMPARE(job.text_suchen(gasblock.last().section(' ', 1))->schrift, arial(8));
        }
        QCOMPARE(rechtecke(job).first(), QStringLiteral("200,790-740,890"));
        QCOMPARE(rechtecke(job).last(), QStringLiteral("2900,1060-3440,1160"));
        seiten_pruefen(job);
    }

    // Composition: compound and molar mass, the table from x = 100 with its own column widths, the
    // picture columns left out, only the header row silver; an empty element list prints the header.
    void zusammensetzung_data() {
        QTest::addColumn<ttabellentexte>("zeilen");
        QTest::addColumn<QStringList>("tabelle");
        const QStringList kopf = {"106,1100 Symbol",
                                  "356,1100 Element",
                                  "956,1100 Anzahl",
                                  "1206,1100 %-Anteil",
                                  "1556,1100 Element → Verbindung",
                                  "2276,1100 Verbindung → Element"};
        QTest::newRow("H2O") << wasser()
                             << kopf + QStringList{"106,1190 H",
                                                   "356,1190 Wasserstoff",
                                                   "956,1190          2",
                                                   "1206,1190       11,191",
                                                   "1556,1190              8,93601",
                                                   "2276,1190              0,11191",
                                                   "106,1280 O",
                                                   "356,1280 Sauerstoff",
                                                   "956,1280          1",
                                                   "1206,1280       88,809",
                                                   "1556,1280              1,12601",
                                                   "2276,1280              0,88809"};
        QTest::newRow("leer") << wasser().mid(0, 1) << kopf;
    }
    void zusammensetzung() {
        QFETCH(ttabellentexte, zeilen);
        QFETCH(QStringList, tabelle);
        zusammensetzung_drucken(QStringLiteral("H2O"), QStringLiteral("    18,01500"), zeilen);
        const tdruckjob& job = einziger_auftrag();
        QCOMPARE(job.titel, QStringLiteral("Bestimmung der Molmasse mit Faktoren"));
        QCOMPARE(job.texte_mit_ort(), QStringList({"200,200 Bestimmung der Molmasse mit Faktoren",
                                                   "200,400 Verbindung:", "1000,400 H2O",
                                                   "200,550 berechnete Molmasse:", "1000,550     18,01500",
                                                   "200,800 Zusammensetzung und Faktoren"}) +
                                          tabelle);
        QCOMPARE(job.text_suchen("Bestimmung der Molmasse mit Faktoren")->schrift, arial(10, true, true));
        QCOMPARE(job.text_suchen("berechnete Molmasse:")->schrift, arial(8, true));
        QCOMPARE(job.text_suchen("Zusammensetzung und Faktoren")->schrift, arial(8, true, true));
        QCOMPARE(job.text_suchen("Symbol")->schrift, arial(8));
        const auto zellen = job.rechtecke();
        QCOMPARE(zellen.size(), 6 * zeilen.size() + 1);
        QCOMPARE(QRect(QPoint(zellen[5].x, zellen[5].y), QPoint(zellen[5].x2, zellen[5].y2)),
                 QRect(QPoint(2270, 1090), QPoint(2990, 1190)));
        for (qsizetype i = 0; i + 1 < zellen.size(); ++i)
            QCOMPARE(zellen[i].pinsel.farbe, i < 6 ? silber : QColor(Qt::white));
        seiten_pruefen(job);
    }

    // Long tables continue on a new page under their header row; columns past the right edge follow
    // in bands below, beside the row names again; every page has its footer.
    void seitenumbruch() {
        drucker().hoehe = 2000; // the footer begins at 1850
        const tfaktorenfenster f = faktorentabellen(20);
        drucke(f);
        const tdruckjob& job = einziger_auftrag();
        QCOMPARE(job.seiten, 6);
        seiten_pruefen(job);
        const QStringList texte = job.texte_mit_ort();
        // Rows 0 to 14 of the compounds table fit the first page (row 14 ends at 1850).
        QVERIFY(texte.contains("206,1760 V14"));
        const qsizetype s2 = texte.indexOf("s2 206,210 Verbindung");
        QVERIFY(s2 > 0);
        QCOMPARE(texte.mid(s2, 6),
                 QStringList({"s2 206,210 Verbindung", "s2 746,210 Molmasse", "s2 1286,210 Anzahl",
                              "s2 206,300 V15", "s2 746,300    15,0000", "s2 1286,300          1"}));
        // The continued rows keep their font and fills.
        const auto& schritte = job.schritte;
        const auto v15 =
            std::find_if(schritte.begin(), schritte.end(), [](const auto& s) { return s.text == "V15"; });
        QCOMPARE(v15->schrift, arial(6));
        QCOMPARE(v15->pinsel, (tpinsel{true, Qt::white}));
        QCOMPARE((v15 - 1)->pinsel, (tpinsel{false, silber}));
        // The factor table (21 columns of 540 on a page 4800 wide) prints in bands of the row names and
        // 7, 7 and 6 compounds; the first begins on page 2, the second and third on pages 4 and 5.
        QVERIFY(texte.contains("s2 200,1040 Übersicht der Faktoren"));
        QVERIFY(texte.contains("s2 3986,1140 V7"));
        QVERIFY(!texte.contains("s2 4526,1140 V8"));
        QVERIFY(texte.contains("s3 206,210 gefunden ↓ gesucht → "));
        QVERIFY(texte.contains("s4 746,210 V8"));
        QVERIFY(texte.contains("s6 3446,210 V20"));

        // Every factor is printed in its row and under its column's header, and only there.
        const auto faktorteil = std::find_if(schritte.begin(), schritte.end(), [](const auto& s) {
            return s.text == "Übersicht der Faktoren";
        });
        QMap<int, QString> kopf;
        QString zeile;
        int zeile_y = -1;
        QMap<std::pair<QString, QString>, QString> gedruckt;
        for (auto s = faktorteil + 1; s != schritte.end(); ++s) {
            if (s->art != tdruckschritt::tart::text || ist_fusszeile(*s)) continue;
            if (s->x == 206) {
                zeile = s->text;
                zeile_y = s->y;
                if (zeile == f.faktoren[0][0]) kopf.clear();
            } else if (s->y == zeile_y && zeile == f.faktoren[0][0]) {
                kopf[s->x] = s->text;
            } else {
                QVERIFY(s->y == zeile_y && kopf.contains(s->x));
                const std::pair<QString, QString> zelle{zeile, kopf[s->x]};
                QVERIFY2(!gedruckt.contains(zelle), qPrintable(zeile + " / " + kopf[s->x]));
                gedruckt[zelle] = s->text;
            }
        }
        QCOMPARE(gedruckt.size(), 20 * 20);
        for (qsizetype r = 1; r < f.faktoren.size(); ++r)
            for (qsizetype c = 1; c < f.faktoren[r].size(); ++c)
                QCOMPARE(gedruckt.value({f.faktoren[r][0], f.faktoren[0][c]}), f.faktoren[r][c]);
    }

    // A heading that does not fit with the first rows of its table goes with them to the next page,
    // and so does the block of gas conditions.
    void bloecke_zusammen() {
        drucker().hoehe = 1400; // footer at 1250
        drucke(faktorentabellen());
        QStringList texte = drucker().auftraege.back().texte_mit_ort();
        QVERIFY(texte.contains("s2 200,200 Übersicht der Faktoren"));
        QVERIFY(texte.contains("s2 206,300 gefunden ↓ gesucht → "));
        seiten_pruefen(drucker().auftraege.back());

        auto d = mengentabelle();
        d.zeilen[3][5] = "L Gas";
        drucker().hoehe = 1800; // the last row ends at 1160, the conditions at 1660 + 90 past 1650
        mengen_drucken(d);
        texte = drucker().auftraege.back().texte_mit_ort();
        QCOMPARE(texte.mid(texte.size() - 4), QStringList({"s2 200,200 Definierte Bedingungen bei Gasen",
                                                           "s2 200,300 Auswahl:    \tNormalbedingen",
                                                           "s2 200,400 Temperatur: \t\t273,15 K",
                                                           "s2 200,500 Druck:      \t\t1013,25 hPa"}));
        seiten_pruefen(drucker().auftraege.back());
    }

    // Every printout of a wide equation (and of a formula wider than the page) wraps it inside the
    // page and moves the rest down, frames included.
    void umbruch_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : breite_ausdrucke())
            QTest::newRow(qPrintable(name)) << name;
    }
    void umbruch() {
        QFETCH(QString, name);
        const tbreiter_ausdruck ausdruck = breiter_ausdruck(name);
        ausdruck.drucken();
        umbruch_pruefen(einziger_auftrag(), ausdruck.lang);
        QCOMPARE(einziger_auftrag().seiten, 1);
    }

    // The rest of the page moves down by exactly the lines added: the factor overview of the wide
    // equation is that of a one-line caption with everything below the caption lower by the lines.
    void umbruch_schiebt_nach_unten() {
        auto breit = breite_faktoren();
        auto schmal = breit;
        schmal.ueberschrift = QStringLiteral("Reaktionsgleichung: kurz");
        drucke(schmal);
        drucke(breit);
        const tdruckjob& s = drucker().auftraege[0];
        const tdruckjob& b = drucker().auftraege[1];
        const auto zeilen = zeilen_von(b, breit.ueberschrift);
        QVERIFY(zeilen.size() >= 2);
        const int zusatz = zeilen.back().y - zeilen.front().y;
        QCOMPARE(zusatz, (zeilen.size() - 1) * tmesser().abstand(zeilen.front()));

        // Pair the steps after the caption.
        const auto nach_ueberschrift = [](const tdruckjob& job, const QString& letzte) {
            QList<tdruckschritt> danach;
            bool gefunden = false;
            for (const auto& schritt : job.schritte) {
                if (gefunden && !ist_fusszeile(schritt) && schritt.y != job.hoehe - 150) danach << schritt;
                gefunden = gefunden || schritt.text == letzte;
            }
            return danach;
        };
        const auto vorher = nach_ueberschrift(s, schmal.ueberschrift);
        const auto nachher = nach_ueberschrift(b, zeilen.back().text);
        QCOMPARE(nachher.size(), vorher.size());
        QVERIFY(vorher.size() > 100);
        for (qsizetype i = 0; i < vorher.size(); ++i) {
            QCOMPARE(nachher[i].text, vorher[i].text);
            QCOMPARE(nachher[i].x, vorher[i].x);
            QCOMPARE(nachher[i].y, vorher[i].y + zusatz);
            if (vorher[i].art == tdruckschritt::tart::rechteck)
                QCOMPARE(nachher[i].y2, vorher[i].y2 + zusatz);
        }
    }

    // A wrapped text that does not fit the rest of the page goes to the next page whole, with the
    // label beside it; its frame follows it. A text longer than a page continues line by line on the
    // next pages, its frame with it, and the lines below it follow after its last line.
    void umbruch_ueber_seiten() {
        drucker().hoehe = 2000; // the footer begins at 1850
        auto d = berichtdaten(0);
        d.eingabezeile = lange_formel.repeated(7);
        drucken(titel_ergebnisbericht, [&](tdruckauftrag& a) { ergebnis_drucken(a, d); });
        const tdruckjob& ganz = drucker().auftraege.back();
        umbruch_pruefen(ganz, {d.eingabezeile});
        QCOMPARE(ganz.seiten, 2);
        auto zeilen = zeilen_von(ganz, d.eingabezeile);
        QCOMPARE(zeilen.front().seite, 2);
        QCOMPARE(zeilen.front().y, 200);
        QCOMPARE(zeilen.back().seite, 2);
        const tdruckschritt* bezeichnung = ganz.text_suchen("Summenformel:");
        QCOMPARE(QPoint(bezeichnung->x, bezeichnung->y), QPoint(210, 200));
        QCOMPARE(bezeichnung->seite, 2);
        // The frame goes with them.
        QStringList rahmen;
        for (const auto& r : ganz.rechtecke())
            if (r.y != ganz.hoehe - 150)
                rahmen << QStringLiteral("s%1 %2,%3-%4").arg(r.seite).arg(r.x).arg(r.y).arg(r.x2);
        QCOMPARE(rahmen, QStringList({"s2 200,150-4750"}));

        d.eingabezeile = lange_formel.repeated(20);
        drucken(titel_ergebnisbericht, [&](tdruckauftrag& a) { ergebnis_drucken(a, d); });
        const tdruckjob& lang = drucker().auftraege.back();
        umbruch_pruefen(lang, {d.eingabezeile});
        zeilen = zeilen_von(lang, d.eingabezeile);
        QVERIFY(lang.seiten >= 3);
        QCOMPARE(zeilen.front().seite, 1);
        QCOMPARE(zeilen.front().y, 1050);
        QCOMPARE(zeilen.back().seite, lang.seiten);
        // Every page with lines of the formula has its piece of the frame around them.
        for (int seite = 1; seite <= lang.seiten; ++seite) {
            const auto r = std::find_if(lang.schritte.begin(), lang.schritte.end(), [&](const auto& s) {
                return s.seite == seite && s.art == tdruckschritt::tart::rechteck && s.y != lang.hoehe - 150;
            });
            QVERIFY2(r != lang.schritte.end(), qPrintable(QString::number(seite)));
            for (const auto& z : zeilen)
                if (z.seite == seite) QVERIFY(z.y >= r->y && z.y + tmesser().abstand(z) <= r->y2);
        }
        const tdruckschritt* masse = lang.text_suchen("molare Masse:");
        QCOMPARE(masse->seite, zeilen.back().seite);
        QCOMPARE(masse->y, zeilen.back().y + 1200 - 1050);
    }

    // Each printout proposes its own PDF file name in the print dialog.
    void dateinamen() {
        drucke(faktorentabellen());
        mengen_drucken(mengentabelle());
        zusammensetzung_drucken("H2O", "    18,01500", wasser());
        QCOMPARE(drucker().dateinamen,
                 QStringList({"Molvena-Faktoren", "Molvena-Mengen", "Molvena-Zusammensetzung"}));
    }

    // The Qt print dialog proposes the PDF file named after the printout in the user's documents
    // folder (XDG), without one in the home folder; once the user printed a PDF file elsewhere, in
    // that file's folder while it is there.
    void pdf_vorschlag() {
        {
            const tbenutzerordner benutzer;
            tvorschlagdrucker d;
            drucker_setzen(&d);
            drucke(faktorentabellen());
            mengen_drucken(mengentabelle());
            d.datei = benutzer.pfad("Berichte/eigener Name.pdf");
            QDir().mkpath(benutzer.pfad("Berichte"));
            zusammensetzung_drucken("H2O", "    18,01500", wasser());
            QVERIFY(QFile::exists(d.datei));
            d.datei.clear();
            drucken(
                titel_ergebnisbericht, [](tdruckauftrag& a) { ergebnis_drucken(a, berichtdaten(0)); },
                QStringLiteral("Molvena-Ergebnis"));
            // That folder gone, the documents folder again.
            QDir(benutzer.pfad("Berichte")).removeRecursively();
            drucke(faktorentabellen());
            QCOMPARE(d.vorschlaege, QStringList({benutzer.pfad("Dokumente/Molvena-Faktoren.pdf"),
                                                 benutzer.pfad("Dokumente/Molvena-Mengen.pdf"),
                                                 benutzer.pfad("Dokumente/Molvena-Zusammensetzung.pdf"),
                                                 benutzer.pfad("Berichte/Molvena-Ergebnis.pdf"),
                                                 benutzer.pfad("Dokumente/Molvena-Faktoren.pdf")}));
        }
        const tbenutzerordner ohne_dokumente(false);
        tvorschlagdrucker d;
        drucker_setzen(&d);
        drucke(faktorentabellen());
        QCOMPARE(d.vorschlaege, QStringList{ohne_dokumente.pfad("Molvena-Faktoren.pdf")});
    }

    // "Drucken" pressed at once in Qt's own print dialog prints the printout to the file proposed.
    void druckdialog_sofort_bestaetigt() {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("Ein Drucker des Systems ist erreichbar.");
        const tbenutzerordner benutzer;
        tdrucker_qt d;
        drucker_setzen(&d);
        QObject kontext;
        QStringList meldungen;
        bool gedrueckt = false;
        QTimer::singleShot(0, &kontext, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // A refusal of the file comes as a message box, which is noted and closed.
            QTimer::singleShot(0, &kontext, [&] {
                if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    meldungen << m->text();
                    m->reject();
                    dialog->reject();
                }
            });
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            gedrueckt = true;
        });
        drucke(faktorentabellen());
        QVERIFY(gedrueckt);
        QCOMPARE(meldungen, QStringList());
        const QString datei = benutzer.pfad("Dokumente/Molvena-Faktoren.pdf");
        QVERIFY(QFile::exists(datei));
        int seiten = 0;
        QVERIFY(lesetext(pdf_woerter(datei, &seiten)).contains(QStringLiteral("Reaktionsgleichung:2*H2+O2")));
    }

    // Every printout of a wide equation into a PDF file: no word outside the page (nor past the
    // right edge of the printouts, W - 50) and the whole of every wide text on the page, wrapped.
    void pdf_breit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("quer");
        for (const QString& name : breite_ausdrucke())
            QTest::newRow(qPrintable(name)) << name << false;
        QTest::newRow("faktoren quer") << "faktoren" << true;
    }
    void pdf_breit() {
        QFETCH(QString, name);
        QFETCH(bool, quer);
        QTemporaryDir tmp;
        const QString ordner = qEnvironmentVariableIsSet("MOLVENA_DRUCKPROBEN")
                                   ? qEnvironmentVariable("MOLVENA_DRUCKPROBEN")
                                   : tmp.path();
        QDir().mkpath(ordner);
        const QString datei =
            QDir(ordner).filePath(QStringLiteral("breit %1%2.pdf").arg(name, quer ? " quer" : ""));
        QFile::remove(datei);
        tpdfdrucker pdf(datei, 1);
        drucker_setzen(&pdf);
        if (quer) pdf.qprinter().setPageOrientation(QPageLayout::Landscape);
        const tbreiter_ausdruck ausdruck = breiter_ausdruck(name);
        ausdruck.drucken();

        const QPageLayout seite = pdf.qprinter().pageLayout();
        const QRectF blatt(QPointF(0, 0), seite.fullRectPoints().size());
        const QPointF rand = seite.paintRectPoints().topLeft();
        const double rechts = rand.x() + (pdf.qprinter().width() - 50) * 72.0 / 600.0;
        int seiten = 0;
        const auto woerter = pdf_woerter(datei, &seiten);
        QCOMPARE(seiten, 1);
        QVERIFY(woerter.size() > 20);
        for (const auto& w : woerter) {
            QVERIFY2(blatt.contains(w.kasten) && w.kasten.right() <= rechts + 0.5,
                     qPrintable(QStringLiteral("%1 bei %2,%3 bis %4 pt, Blatt %5 x %6 pt")
                                    .arg(w.text)
                                    .arg(w.kasten.left())
                                    .arg(w.kasten.top())
                                    .arg(w.kasten.right())
                                    .arg(blatt.width())
                                    .arg(blatt.height())));
        }
        const QString gelesen = lesetext(woerter);
        for (const QString& t : ausdruck.lang)
            QVERIFY2(gelesen.contains(QString(t).remove(u' ')), qPrintable(t));
        if (ausdruck.lang.contains(breite_gleichung))
            QVERIFY(gelesen.contains(QString(breite_gleichung).remove(u' ')));
    }

    // The Qt printer into PDF files: pages (copies follow one another in the file), words at the
    // designed places, Liberation Sans for Arial, and pages that render.
    void pdf_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kopien");
        QTest::addColumn<int>("seiten");
        // Words with their page and the printer pixel position of their text.
        QTest::addColumn<tworte>("woerter");
        QTest::addColumn<QList<int>>("wortseiten");
        QTest::newRow("bericht") << "bericht" << 2 << 2
                                 << tworte{{"Berechnung", {200, 200}},   {"Berechnungsart:", {200, 500}},
                                           {"korrigierte", {200, 1100}}, {"stöchiometrischer", {205, 2405}},
                                           {"Definierte", {200, 3500}},  {"Druck:", {200, 3800}},
                                           {"Berechnung", {200, 200}}}
                                 << QList<int>{1, 1, 1, 1, 1, 1, 2};
        QTest::newRow("faktoren") << "faktoren" << 1 << 1
                                  << tworte{{"Auswertung", {200, 30}},
                                            {"Reaktionsgleichung:", {200, 200}},
                                            {"Molmasse", {746, 500}},
                                            {"Faktoren", {0, 1060}}}
                                  << QList<int>{1, 1, 1, 1};
        // The page set-up's landscape holds for the printout: eleven columns fit across.
        QTest::newRow("faktoren quer")
            << "quer" << 1 << 1 << tworte{{"V10", {206, 1400}}, {"V10", {5606, 1790}}} << QList<int>{1, 1};
        QTest::newRow("mengen") << "mengen" << 1 << 1
                                << tworte{{"Umrechnungen", {200, 400}},
                                          {"Fakor", {1826, 800}},
                                          {"36,03058", {0, 1070}},
                                          {"Definierte", {200, 1360}}}
                                << QList<int>{1, 1, 1, 1};
        QTest::newRow("zusammensetzung") << "zusammensetzung" << 3 << 3
                                         << tworte{{"Bestimmung", {200, 200}},
                                                   {"Wasserstoff", {356, 1190}},
                                                   {"Verbindung", {2276, 1100}},
                                                   {"Sauerstoff", {356, 1280}}}
                                         << QList<int>{3, 1, 2, 3};
        // 80 compounds: the factor table prints in twelve bands of seven columns or fewer.
        QTest::newRow("lange Tabelle") << "lang" << 1 << 16
                                       << tworte{{"Verbindung", {206, 210}},
                                                 {"V70", {206, 480}},
                                                 {"gefunden", {206, 210}},
                                                 {"V54", {206, 300}},
                                                 {"V80", {1826, 210}}}
                                       << QList<int>{2, 2, 3, 3, 16};
    }
    void pdf() {
        QFETCH(QString, name);
        QFETCH(int, kopien);
        QFETCH(int, seiten);
        QFETCH(tworte, woerter);
        QFETCH(QList<int>, wortseiten);

        // MOLVENA_DRUCKPROBEN names a folder that keeps the files for a look.
        QTemporaryDir tmp;
        const QString ordner = qEnvironmentVariableIsSet("MOLVENA_DRUCKPROBEN")
                                   ? qEnvironmentVariable("MOLVENA_DRUCKPROBEN")
                                   : tmp.path();
        QDir().mkpath(ordner);
        const QString datei = QDir(ordner).filePath(name + ".pdf");
        QFile::remove(datei);

        tpdfdrucker pdf(datei, kopien);
        drucker_setzen(&pdf);
        if (name == "quer") pdf.qprinter().setPageOrientation(QPageLayout::Landscape);
        if (name == "bericht") {
            auto d = berichtdaten(2);
            d.eingabe = QStringLiteral("H2 + O2 → H2O");
            d.fehlercode = 10;
            d.umrechnung = true;
            d.einheit2 = tmengeneinheit::milliliter_gas;
            drucken(titel_ergebnisbericht, [&](tdruckauftrag& a) { ergebnis_drucken(a, d); });
        } else if (name == "zusammensetzung") {
            zusammensetzung_drucken("H2O", "    18,01500", wasser());
        } else if (name == "mengen") {
            auto d = mengentabelle();
            d.zeilen[2][5] = "L Gas";
            mengen_drucken(d);
        } else {
            drucke(faktorentabellen(name == "lang" ? 80 : name == "quer" ? 10 : 0));
        }
        QVERIFY(QFile::exists(datei));

        // Printer pixels to PDF points: 72 / 600 from the top left of the printable area.
        const QPointF rand = pdf.qprinter().pageLayout().paintRectPoints().topLeft();
        int pdfseiten = 0;
        const auto gefunden = pdf_woerter(datei, &pdfseiten);
        QCOMPARE(pdfseiten, seiten);
        // Every page has its footer at (220, H - 150).
        for (int s = 1; s <= seiten; ++s) {
            woerter.append({QStringLiteral("Molvena"), QPoint(220, pdf.qprinter().height() - 150)});
            wortseiten.append(s);
        }
        for (qsizetype i = 0; i < woerter.size(); ++i) {
            const auto& [wort, ort] = woerter[i];
            const QPointF soll = rand + QPointF(ort) * 72.0 / 600.0;
            bool da = false;
            for (const auto& w : gefunden)
                if (w.seite == wortseiten[i] && w.text == wort && std::abs(w.kasten.top() - soll.y()) < 3 &&
                    (ort.x() == 0 || std::abs(w.kasten.left() - soll.x()) < 3))
                    da = true;
            QVERIFY2(da, qPrintable(QStringLiteral("%1 auf Seite %2 bei %3,%4 pt")
                                        .arg(wort)
                                        .arg(wortseiten[i])
                                        .arg(soll.x())
                                        .arg(soll.y())));
        }
        QVERIFY(ausfuehren(QStringLiteral("pdffonts"), {datei}).contains(QStringLiteral("LiberationSans")));

        // Rendered pages: one PNG each, with the footer frame's ink where it belongs.
        const QString bild = QDir(ordner).filePath(name);
        ausfuehren(QStringLiteral("pdftoppm"), {"-r", "50", "-png", datei, bild});
        for (int s = 1; s <= seiten; ++s) {
            const QString png = seiten > 9 ? QStringLiteral("%1-%2.png").arg(bild).arg(s, 2, 10, QChar(u'0'))
                                           : QStringLiteral("%1-%2.png").arg(bild).arg(s);
            QImage seite(png);
            QVERIFY2(!seite.isNull(), qPrintable(png));
            // The footer's text row, between its frame lines at H - 150 and H - 90 printer pixels.
            const auto png_punkt = [&](int x, int y) {
                return ((rand + QPointF(x, y) * 72.0 / 600.0) * 50.0 / 72.0).toPoint();
            };
            const int h = pdf.qprinter().height();
            const QRect streifen(png_punkt(220, h - 140), png_punkt(1200, h - 110));
            bool tinte = false;
            for (int y = streifen.top(); y <= streifen.bottom(); ++y)
                for (int x = streifen.left(); x <= streifen.right(); ++x)
                    tinte = tinte || qGray(seite.pixel(x, y)) < 128;
            QVERIFY2(tinte, qPrintable(png));
        }
    }
};

int main(int argc, char* argv[]) {
    // A locale that is not German: the footer is German all the same. No printer of the system is
    // reached, so that the print dialog offers only the PDF file.
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qputenv("CUPS_SERVER", "/nicht/vorhanden/cups.sock");
    QApplication app(argc, argv);
    test_drucken t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_drucken.moc"
