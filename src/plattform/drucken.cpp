// SPDX-License-Identifier: GPL-3.0-or-later
#include "plattform/drucken.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

#include "plattform/pfeilschrift.h"

namespace molvena {

namespace {

tdrucker* installierter_drucker = nullptr;

// Arial is served by the metric-compatible Liberation Sans where it is not installed; the reaction
// arrow comes from the program's arrow face.
QFont qschrift(const tschrift& s) {
    QFont f;
    QStringList familien{s.name};
    if (s.name == QStringLiteral("Arial")) familien.prepend(QStringLiteral("Liberation Sans"));
    familien << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    familien.removeDuplicates();
    if (const QString pfeil = pfeilschrift(); !pfeil.isEmpty()) familien.prepend(pfeil);
    f.setFamilies(familien);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(s.punkt);
    f.setBold(s.fett);
    f.setUnderline(s.unterstrichen);
    return f;
}

// The width of a text as tdruckauftrag::text draws it: a tab advances to the next stop, every eight
// widths of an "x" of the font, counted from the text's start.
int breite_mit_tabs(const QFontMetrics& masse, const QString& text) {
    const int stopp = std::max(1, 8 * masse.horizontalAdvance(QLatin1Char('x')));
    int links = 0;
    const QStringList stuecke = text.split(u'\t');
    for (qsizetype i = 0; i < stuecke.size(); ++i) {
        if (i > 0) links = (links / stopp + 1) * stopp;
        links += masse.horizontalAdvance(stuecke[i]);
    }
    return links;
}

// The metrics of the fonts last measured on one device: resolving a font costs far more than
// measuring a text in it.
class tmasse {
public:
    explicit tmasse(const QPaintDevice* geraet) : geraet_(geraet) {}
    const QFontMetrics& von(const tschrift& schrift) {
        for (const auto& [s, m] : schriften_)
            if (s == schrift) return m;
        if (schriften_.size() >= 16) schriften_.erase(schriften_.begin());
        return schriften_.emplace_back(schrift, QFontMetrics(qschrift(schrift), geraet_)).second;
    }

    void leeren() { schriften_.clear(); }

private:
    const QPaintDevice* geraet_;
    std::vector<std::pair<tschrift, QFontMetrics>> schriften_;
};

// A device of the printer's resolution to measure texts on where no printer is at hand.
const QPaintDevice* messgeraet() {
    static const QImage bild = [] {
        QImage b(1, 1, QImage::Format_RGB32);
        const int punkte_je_meter = qRound(druckaufloesung / 0.0254);
        b.setDotsPerMeterX(punkte_je_meter);
        b.setDotsPerMeterY(punkte_je_meter);
        return b;
    }();
    return &bild;
}

// The end of the longest piece of text from `anfang` to at most `ende`, at a character (grapheme)
// boundary, that fits `breite` as `messen` measures it; at least one character. Searched by doubling,
// then halving, so that the cost follows the length of the line, not of the text.
qsizetype passendes_ende(const QString& text, qsizetype anfang, qsizetype ende, int breite,
                         const std::function<int(const QString&)>& messen) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(anfang);
    std::vector<qsizetype> grenzen; // the boundaries after anfang found so far
    bool alle = false;
    // Boundary k (from 1), or the last one when there are fewer.
    const auto grenze = [&](std::size_t k) {
        while (!alle && grenzen.size() < k) {
            const qsizetype g = finder.toNextBoundary();
            if (g <= anfang || g > ende)
                alle = true;
            else
                grenzen.push_back(g);
        }
        return std::min(k, grenzen.size());
    };
    const auto passt = [&](std::size_t k) {
        return messen(text.sliced(anfang, grenzen[k - 1] - anfang)) <= breite;
    };
    if (grenze(1) == 0) return std::min(ende, anfang + 1);
    std::size_t gut = 1, zu_breit = 0;
    if (!passt(1)) return grenzen[0];
    for (std::size_t k = 2; zu_breit == 0; k *= 2) {
        const std::size_t vorhanden = grenze(k);
        if (vorhanden == gut) return grenzen[gut - 1];
        if (passt(vorhanden))
            gut = vorhanden;
        else
            zu_breit = vorhanden;
    }
    while (zu_breit - gut > 1) {
        const std::size_t mitte = (gut + zu_breit) / 2;
        if (passt(mitte))
            gut = mitte;
        else
            zu_breit = mitte;
    }
    return grenzen[gut - 1];
}

// Where the line that begins at `anfang` ends so that it fits `breite` as `messen` measures it:
// after the blanks that follow the last word that fits, or, where the first word alone is wider
// (with the blanks before it), after its last character that fits.
qsizetype zeilenende(const QString& text, qsizetype anfang, int breite,
                     const std::function<int(const QString&)>& messen) {
    const qsizetype n = text.size();
    qsizetype erstes_wortende = anfang;
    while (erstes_wortende < n && text[erstes_wortende].isSpace())
        ++erstes_wortende;
    while (erstes_wortende < n && !text[erstes_wortende].isSpace())
        ++erstes_wortende;
    // The first word: whole when it fits, else as much of it as fits.
    const qsizetype erste_laenge = erstes_wortende - anfang;
    if (erste_laenge > 1024 || messen(text.sliced(anfang, erste_laenge)) > breite)
        return passendes_ende(text, anfang, erstes_wortende, breite, messen);
    qsizetype ende = erstes_wortende;
    while (ende < n) {
        qsizetype wortanfang = ende;
        while (wortanfang < n && text[wortanfang].isSpace())
            ++wortanfang;
        qsizetype wortende = wortanfang;
        while (wortende < n && !text[wortende].isSpace())
            ++wortende;
        // A long word is first measured in part: what its beginning does not fit, it does not.
        const qsizetype laenge = wortende - anfang;
        const qsizetype probe = std::min<qsizetype>(laenge, 1024);
        if (messen(text.sliced(anfang, probe)) > breite ||
            (probe < laenge && messen(text.sliced(anfang, laenge)) > breite)) {
            ende = wortanfang;
            break;
        }
        ende = wortende;
    }
    return std::min(n, ende);
}

// The lines of a text that wraps: the first `breite` wide, the others `folgebreite`; blanks at the
// end of a line are dropped.
QStringList zeilen_umbrechen(const QString& text, int breite, int folgebreite,
                             const std::function<int(const QString&)>& messen) {
    QStringList zeilen;
    for (qsizetype anfang = 0; anfang < text.size();) {
        const qsizetype ende = zeilenende(text, anfang, zeilen.isEmpty() ? breite : folgebreite, messen);
        QString zeile = text.sliced(anfang, ende - anfang);
        while (!zeile.isEmpty() && zeile.back().isSpace())
            zeile.chop(1);
        if (zeile.isEmpty() && !zeilen.isEmpty()) break;
        zeilen << zeile;
        anfang = ende;
    }
    return zeilen;
}

} // namespace

namespace {
tmasse& masse_ohne_drucker() {
    static tmasse masse(messgeraet());
    // The fonts are given back while the application still holds its font cache.
    static const bool abmelden = [] {
        qAddPostRoutine([] { masse_ohne_drucker().leeren(); });
        return true;
    }();
    (void)abmelden;
    return masse;
}
} // namespace

int tdruckauftrag::textbreite(const tschrift& schrift, const QString& text) const {
    return breite_mit_tabs(masse_ohne_drucker().von(schrift), text);
}

int tdruckauftrag::zeilenabstand(const tschrift& schrift) const {
    return masse_ohne_drucker().von(schrift).lineSpacing();
}

void tdruckauftrag::zeichnung(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/,
                              const tzeichnung& /*zeichnen*/) {}

tdrucker* drucker() {
    return installierter_drucker;
}

void drucker_setzen(tdrucker* d) {
    installierter_drucker = d;
}

// --- Qt printer ------------------------------------------------------------------------------

class tdrucker_qt::tauftrag : public tdruckauftrag {
public:
    tauftrag(tdrucker_qt& drucker, const QString& titel) : drucker_(drucker), titel_(titel) {}
    // A job left by an error is cancelled, not sent half drawn.
    ~tauftrag() override {
        if (eigener_maler_ && eigener_maler_->isActive()) drucker_.qprinter().abort();
    }
    tauftrag(const tauftrag&) = delete;
    tauftrag& operator=(const tauftrag&) = delete;

    int seitenbreite() const override { return drucker_.qprinter().width(); }
    int seitenhoehe() const override { return drucker_.qprinter().height(); }

    void beginnen() override {
        QPrinter& p = drucker_.qprinter();
        if (drucker_.dateimaler_) {
            // A further copy into the same PDF file.
            if (!p.newPage()) throw druckfehler("Der Drucker konnte keine neue Seite beginnen.");
            maler_ = drucker_.dateimaler_.get();
        } else {
            p.setDocName(titel_);
            auto maler = std::make_unique<QPainter>();
            if (!maler->begin(&p)) throw druckfehler("Der Druckauftrag konnte nicht begonnen werden.");
            if (p.outputFormat() == QPrinter::PdfFormat) {
                drucker_.dateimaler_ = std::move(maler);
                maler_ = drucker_.dateimaler_.get();
            } else {
                eigener_maler_ = std::move(maler);
                maler_ = eigener_maler_.get();
            }
        }
        stift_setzen(Qt::black);
        pinsel_setzen({});
        schrift_setzen({});
    }

    void schrift_setzen(const tschrift& schrift) override { maler().setFont(qschrift(schrift)); }

    void stift_setzen(const QColor& farbe) override {
        QPen stift(farbe);
        stift.setWidth(0); // one device pixel
        maler().setPen(stift);
    }

    void pinsel_setzen(const tpinsel& pinsel) override {
        maler().setBrush(pinsel.klar ? QBrush(Qt::NoBrush) : QBrush(pinsel.farbe));
    }

    void text(int x, int y, const QString& text) override {
        QPainter& m = maler();
        m.setBackgroundMode(Qt::TransparentMode);
        // A tab advances to the next stop, every eight widths of an "x" of the font on the printer,
        // counted from the text's start.
        const QFontMetrics masse = m.fontMetrics();
        const int stopp = std::max(1, 8 * masse.horizontalAdvance(QLatin1Char('x')));
        int links = 0;
        const QStringList stuecke = text.split(u'\t');
        for (qsizetype i = 0; i < stuecke.size(); ++i) {
            if (i > 0) links = (links / stopp + 1) * stopp;
            if (stuecke[i].isEmpty()) continue;
            m.drawText(QRect(x + links, y, std::max(1, seitenbreite() * 4), std::max(1, seitenhoehe())),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, stuecke[i]);
            links += masse.horizontalAdvance(stuecke[i]);
        }
    }

    int textbreite(const tschrift& schrift, const QString& text) const override {
        return breite_mit_tabs(masse_.von(schrift), text);
    }

    int zeilenabstand(const tschrift& schrift) const override { return masse_.von(schrift).lineSpacing(); }

    void rechteck(int x1, int y1, int x2, int y2) override {
        maler().drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
    }

    void zeichnung(int x1, int y1, int x2, int y2, const tzeichnung& zeichnen) override {
        QPainter& m = maler();
        m.save();
        const QRect flaeche(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
        m.setClipRect(flaeche);
        zeichnen(m, flaeche);
        m.restore();
    }

    void neue_seite() override {
        maler();
        if (!drucker_.qprinter().newPage())
            throw druckfehler("Der Drucker konnte keine neue Seite beginnen.");
    }

    void beenden() override {
        maler();
        maler_ = nullptr;
        if (eigener_maler_ && !eigener_maler_->end())
            throw druckfehler("Der Druckauftrag konnte nicht abgeschlossen werden.");
    }

private:
    QPainter& maler() const {
        if (!maler_) throw druckfehler("Der Druckauftrag ist nicht begonnen.");
        return *maler_;
    }

    tdrucker_qt& drucker_;
    mutable tmasse masse_{&drucker_.qprinter()};
    QString titel_;
    std::unique_ptr<QPainter> eigener_maler_;
    QPainter* maler_ = nullptr;
};

tdrucker_qt::tdrucker_qt(QWidget* eltern)
    : eltern_(eltern), drucker_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    drucker_->setResolution(druckaufloesung);
}

tdrucker_qt::~tdrucker_qt() {
    if (drucker() == this) drucker_setzen(nullptr);
    if (dateimaler_) dateimaler_->end();
}

QWidget* tdrucker_qt::eltern() const {
    return eltern_ ? eltern_ : QApplication::activeWindow();
}

bool tdrucker_qt::dialog_ausfuehren() {
    QPrintDialog dialog(drucker_.get(), eltern());
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

void tdrucker_qt::pdf_datei_vorschlagen(const QString& dateiname) {
    // The folder of the last PDF file, else the documents folder, else the home folder: the first
    // of them that is there.
    QString ordner = pdf_ordner_;
    if (!QFileInfo(ordner).isDir())
        ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(ordner).isDir()) ordner = QDir::homePath();
    const QString datei = QDir(ordner).filePath(dateiname + QStringLiteral(".pdf"));
    QPrinter& p = *drucker_;
    if (p.outputFormat() == QPrinter::PdfFormat) {
        p.setOutputFileName(datei);
        return;
    }
    // A printer stays the dialog's choice: the file name switches the printer to PDF, naming the
    // printer again switches it back and keeps the file name for the dialog's file field. The
    // dialog clears it when the printer is chosen.
    const QString druckername = p.printerName();
    p.setOutputFileName(datei);
    p.setPrinterName(druckername);
}

int tdrucker_qt::druckdialog(const QString& dateiname) {
    drucker_->setCopyCount(1);
    pdf_datei_vorschlagen(dateiname);
    if (!dialog_ausfuehren()) {
        // A printer keeps no file name that a later job could take for its target.
        if (drucker_->outputFormat() == QPrinter::NativeFormat) drucker_->setOutputFileName(QString());
        return 0;
    }
    if (drucker_->outputFormat() == QPrinter::PdfFormat && !drucker_->outputFileName().isEmpty())
        pdf_ordner_ = QFileInfo(drucker_->outputFileName()).absolutePath();
    // Every copy is a job of its own.
    const int kopien = drucker_->copyCount();
    drucker_->setCopyCount(1);
    drucker_->setResolution(druckaufloesung);
    return kopien;
}

void tdrucker_qt::seite_einrichten() {
    QPageSetupDialog dialog(drucker_.get(), eltern());
    dialog.setWindowTitle(QStringLiteral("Druckereinstellung"));
    dialog.exec();
    drucker_->setResolution(druckaufloesung);
}

std::unique_ptr<tdruckauftrag> tdrucker_qt::auftrag(const QString& titel) {
    return std::make_unique<tauftrag>(*this, titel);
}

void tdrucker_qt::druck_abschliessen() {
    if (!dateimaler_) return;
    const auto maler = std::move(dateimaler_);
    if (maler->isActive() && !maler->end())
        throw druckfehler("Die Druckdatei konnte nicht geschrieben werden.");
}

std::unique_ptr<tdrucker_qt> qt_drucker_einrichten(QWidget* eltern) {
    auto d = std::make_unique<tdrucker_qt>(eltern);
    drucker_setzen(d.get());
    return d;
}

// --- Printouts ---------------------------------------------------------------------------------

void drucken(const QString& titel, const std::function<void(tdruckauftrag&)>& seiten,
             const QString& dateiname) {
    tdrucker* d = drucker();
    if (!d) return;
    const int kopien = d->druckdialog(dateiname);
    try {
        for (int k = 0; k < kopien; ++k) {
            const auto auftrag = d->auftrag(titel);
            auftrag->beginnen();
            seiten(*auftrag);
            auftrag->beenden();
        }
    } catch (...) {
        // The error goes on; a file begun is closed with what it holds.
        try {
            d->druck_abschliessen();
        } catch (const druckfehler&) {
        }
        throw;
    }
    d->druck_abschliessen();
}

void druckereinstellung() {
    if (tdrucker* d = drucker()) d->seite_einrichten();
}

// --- Pages -------------------------------------------------------------------------------------

tdruckseiten::tdruckseiten(tdruckauftrag& auftrag)
    : auftrag_(auftrag), breite_(auftrag.seitenbreite()), hoehe_(auftrag.seitenhoehe()) {}

void tdruckseiten::schrift_setzen(const tschrift& schrift) {
    schrift_ = schrift;
}

void tdruckseiten::stift_setzen(const QColor& farbe) {
    stift_ = farbe;
}

void tdruckseiten::pinsel_setzen(const tpinsel& pinsel) {
    pinsel_ = pinsel;
}

int tdruckseiten::verschoben(int y) const {
    int ergebnis = y;
    for (const auto& [oben, zusatz] : zusaetze_)
        if (oben < y) ergebnis += zusatz;
    return ergebnis;
}

bool tdruckseiten::passt(int y, int hoehe) const {
    return passt_verschoben(verschoben(y), hoehe);
}

bool tdruckseiten::passt_verschoben(int oben, int hoehe) const {
    return oben - versatz_ + hoehe <= hoehe_ - 150;
}

void tdruckseiten::zusammenhalten(int y, int hoehe) {
    if (!passt(y, hoehe)) umbrechen(y);
}

void tdruckseiten::umbrechen(int y) {
    umbrechen_verschoben(verschoben(y));
}

void tdruckseiten::umbrechen_verschoben(int oben) {
    seite_zeichnen(oben);
    fusszeile_drucken(auftrag_);
    auftrag_.neue_seite();
    schrift_im_auftrag_.reset();
    stift_im_auftrag_.reset();
    pinsel_im_auftrag_.reset();
    versatz_ = oben - oben_neue_seite;
}

void tdruckseiten::schritt_aufnehmen(bool rechteck, int x1, int y1, int x2, int y2, int unter,
                                     const QString& text) {
    tschritt s;
    s.rechteck = rechteck;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    s.unter = unter;
    s.text = text;
    s.schrift = schrift_;
    s.stift = stift_;
    s.pinsel = pinsel_;
    schritte_.push_back(std::move(s));
}

void tdruckseiten::text(int x, int y, const QString& text) {
    const int oben = verschoben(y);
    const int rand = textrand();
    if (x >= rand || x + auftrag_.textbreite(schrift_, text) <= rand) {
        if (!passt_verschoben(oben, zeilenhoehe)) umbrechen_verschoben(oben);
        schritt_aufnehmen(false, x, y, 0, 0, 0, text);
        return;
    }

    const auto messen = [this](const QString& t) { return auftrag_.textbreite(schrift_, t); };
    QStringList zeilen = zeilen_umbrechen(text, rand - x, rand - x, messen);
    // Continuation lines of a text with tab stops go under the last stop of its first line.
    int einzug = 0;
    if (const qsizetype tab = zeilen.front().lastIndexOf(u'\t'); tab >= 0) {
        einzug = messen(zeilen.front().left(tab + 1));
        if (einzug > (rand - x) / 2)
            einzug = 0;
        else
            zeilen = zeilen_umbrechen(text, rand - x, rand - x - einzug, messen);
    }
    const int abstand = auftrag_.zeilenabstand(schrift_);
    const int zusatz = static_cast<int>(zeilen.size() - 1) * abstand;
    const auto gleich_oben =
        std::find_if(zusaetze_.begin(), zusaetze_.end(), [y](const auto& z) { return z.first == y; });
    if (gleich_oben == zusaetze_.end())
        zusaetze_.emplace_back(y, zusatz);
    else
        gleich_oben->second = std::max(gleich_oben->second, zusatz);

    // The lines stay together where they fit one page.
    if (!passt_verschoben(oben, zusatz + zeilenhoehe) &&
        zusatz + zeilenhoehe <= hoehe_ - 150 - oben_neue_seite)
        umbrechen_verschoben(oben);
    for (qsizetype k = 0; k < zeilen.size(); ++k) {
        const int unter = static_cast<int>(k) * abstand;
        if (!passt_verschoben(oben + unter, zeilenhoehe)) umbrechen_verschoben(oben + unter);
        schritt_aufnehmen(false, x + (k > 0 ? einzug : 0), y, 0, 0, unter, zeilen[k]);
    }
}

void tdruckseiten::rechteck(int x1, int y1, int x2, int y2) {
    const int oben = verschoben(y1);
    if (!passt_verschoben(oben, verschoben(y2) - oben)) umbrechen_verschoben(oben);
    schritt_aufnehmen(true, x1, y1, x2, y2, 0, {});
}

void tdruckseiten::zeichnung(int x1, int y1, int x2, int y2, tzeichnung zeichnen) {
    const int oben = verschoben(y1);
    if (!passt_verschoben(oben, y2 - y1)) umbrechen_verschoben(oben);
    schritt_aufnehmen(false, x1, y1, x2, y2, 0, {});
    schritte_.back().zeichnen = std::move(zeichnen);
}

void tdruckseiten::seite_zeichnen(int ende) {
    const int fuss = hoehe_ - 150;
    const auto oben_von = [this](const tschritt& s) { return verschoben(s.y1) + s.unter; };
    // What stays on this page: what begins above its end, and a frame continued from the page before.
    // A frame that reaches past the page's end and holds no text that stays goes to the next page
    // whole.
    const auto bleibt = [&](const tschritt& s) {
        if (s.fortgesetzt) return true;
        const int oben = oben_von(s);
        if (oben >= ende) return false;
        const int unten = verschoben(s.y2);
        if (!s.rechteck || unten - versatz_ <= fuss) return true;
        return std::any_of(schritte_.begin(), schritte_.end(), [&](const tschritt& t) {
            const int t_oben = oben_von(t);
            return !t.rechteck && t_oben >= oben && t_oben < std::min(ende, unten);
        });
    };
    std::vector<char> bleiben(schritte_.size());
    std::transform(schritte_.begin(), schritte_.end(), bleiben.begin(), bleibt);

    std::vector<tschritt> naechste_seite;
    for (std::size_t i = 0; i < schritte_.size(); ++i) {
        tschritt& s = schritte_[i];
        if (!bleiben[i]) {
            naechste_seite.push_back(std::move(s));
            continue;
        }
        if (stift_im_auftrag_ != s.stift) auftrag_.stift_setzen(*(stift_im_auftrag_ = s.stift));
        if (pinsel_im_auftrag_ != s.pinsel) auftrag_.pinsel_setzen(*(pinsel_im_auftrag_ = s.pinsel));
        if (schrift_im_auftrag_ != s.schrift) auftrag_.schrift_setzen(*(schrift_im_auftrag_ = s.schrift));
        const int oben = oben_von(s);
        if (s.zeichnen) {
            auftrag_.zeichnung(s.x1, oben - versatz_, s.x2, oben - versatz_ + (s.y2 - s.y1), s.zeichnen);
            continue;
        }
        if (!s.rechteck) {
            auftrag_.text(s.x1, oben - versatz_, s.text);
            continue;
        }
        // A frame continued begins a little above the first line of the page.
        const int y1 = s.fortgesetzt ? std::max(oben - versatz_, oben_neue_seite - 50) : oben - versatz_;
        const int unten = verschoben(s.y2);
        int y2 = unten - versatz_;
        if (y2 > fuss) {
            // Grown past the footer by a wrapped text: the frame ends above it, and where the
            // printout goes on below this page, its rest follows there.
            y2 = std::max(y1, static_cast<int>(
                                  std::min<long long>(static_cast<long long>(ende) - versatz_, fuss - 10)));
            if (unten > ende) {
                tschritt rest = s;
                rest.fortgesetzt = true;
                naechste_seite.push_back(std::move(rest));
            }
        }
        auftrag_.rechteck(s.x1, y1, s.x2, y2);
    }
    schritte_ = std::move(naechste_seite);
}

void tdruckseiten::abschliessen() {
    seite_zeichnen(std::numeric_limits<int>::max());
    fusszeile_drucken(auftrag_);
}

} // namespace molvena
