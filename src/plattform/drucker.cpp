// SPDX-License-Identifier: GPL-3.0-or-later
// The installed printer, the Qt printer with its dialogs and the text measures of a print job.
#include "plattform/drucker.h"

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

#include <algorithm>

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
            if (!p.newPage()) throw tdruckfehler("Der Drucker konnte keine neue Seite beginnen.");
            maler_ = drucker_.dateimaler_.get();
        } else {
            p.setDocName(titel_);
            auto maler = std::make_unique<QPainter>();
            if (!maler->begin(&p)) throw tdruckfehler("Der Druckauftrag konnte nicht begonnen werden.");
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
            throw tdruckfehler("Der Drucker konnte keine neue Seite beginnen.");
    }

    void beenden() override {
        maler();
        maler_ = nullptr;
        if (eigener_maler_ && !eigener_maler_->end())
            throw tdruckfehler("Der Druckauftrag konnte nicht abgeschlossen werden.");
    }

private:
    QPainter& maler() const {
        if (!maler_) throw tdruckfehler("Der Druckauftrag ist nicht begonnen.");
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
        throw tdruckfehler("Die Druckdatei konnte nicht geschrieben werden.");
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
        } catch (const tdruckfehler&) {
        }
        throw;
    }
    d->druck_abschliessen();
}

void druckereinstellung() {
    if (tdrucker* d = drucker()) d->seite_einrichten();
}

} // namespace molvena
