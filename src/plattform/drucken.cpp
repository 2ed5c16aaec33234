#include "plattform/drucken.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace molvena {

namespace {

tdrucker* installierter_drucker = nullptr;

// Arial is served by the metric-compatible Liberation Sans where it is not installed.
QFont qschrift(const tschrift& s) {
    QFont f;
    QStringList familien{s.name};
    if (s.name == QStringLiteral("Arial")) familien.prepend(QStringLiteral("Liberation Sans"));
    familien << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    familien.removeDuplicates();
    f.setFamilies(familien);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(s.punkt);
    f.setBold(s.fett);
    f.setUnderline(s.unterstrichen);
    return f;
}

// The long time format of the locale without its time zone ("HH:mm:ss t" -> "HH:mm:ss").
QString zeitformat_ohne_zone(const QString& format) {
    QString ergebnis;
    bool zitat = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar z = format[i];
        if (z == u'\'') zitat = !zitat;
        if (zitat || z == u'\'' || z != u't') {
            ergebnis += z;
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == u't')
            ++i;
        while (!ergebnis.isEmpty() && (ergebnis.back().isSpace() || ergebnis.back() == u'('))
            ergebnis.chop(1);
        if (i + 1 < format.size() && format[i + 1] == u')') ++i;
    }
    return ergebnis.trimmed();
}

} // namespace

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

    void rechteck(int x1, int y1, int x2, int y2) override {
        maler().drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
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

int tdrucker_qt::druckdialog() {
    drucker_->setCopyCount(1);
    if (!dialog_ausfuehren()) return 0;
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

void drucken(const QString& titel, const std::function<void(tdruckauftrag&)>& seiten) {
    tdrucker* d = drucker();
    if (!d) return;
    const int kopien = d->druckdialog();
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

QString fusszeilentext(const QDateTime& zeitpunkt) {
    const QLocale ort = QLocale::system();
    return QStringLiteral("Molvena  -  Programm für stöchiometrische Berechnungen  -  © Molvena-Entwickler"
                          "  -  erstellt am ") +
           ort.toString(zeitpunkt.date(), QLocale::ShortFormat) + QStringLiteral(" um ") +
           ort.toString(zeitpunkt.time(), zeitformat_ohne_zone(ort.timeFormat(QLocale::LongFormat)));
}

void fusszeile_drucken(tdruckauftrag& auftrag) {
    const int w = auftrag.seitenbreite();
    const int h = auftrag.seitenhoehe();
    auftrag.schrift_setzen({QStringLiteral("Arial"), 6, false, false});
    auftrag.pinsel_setzen({true, Qt::white});
    auftrag.rechteck(200, h - 150, w - 50, h - 90);
    auftrag.text(220, h - 150, fusszeilentext(QDateTime::currentDateTime()));
}

// --- Pages -------------------------------------------------------------------------------------

tdruckseiten::tdruckseiten(tdruckauftrag& auftrag)
    : auftrag_(auftrag), breite_(auftrag.seitenbreite()), hoehe_(auftrag.seitenhoehe()) {}

void tdruckseiten::schrift_setzen(const tschrift& schrift) {
    schrift_ = schrift;
    auftrag_.schrift_setzen(schrift);
}

void tdruckseiten::stift_setzen(const QColor& farbe) {
    stift_ = farbe;
    auftrag_.stift_setzen(farbe);
}

void tdruckseiten::pinsel_setzen(const tpinsel& pinsel) {
    pinsel_ = pinsel;
    auftrag_.pinsel_setzen(pinsel);
}

bool tdruckseiten::passt(int y, int hoehe) const {
    return y - versatz_ + hoehe <= hoehe_ - 150;
}

void tdruckseiten::zusammenhalten(int y, int hoehe) {
    if (!passt(y, hoehe)) umbrechen(y);
}

void tdruckseiten::umbrechen(int y) {
    fusszeile_drucken(auftrag_);
    auftrag_.neue_seite();
    versatz_ = y - oben_neue_seite;
    auftrag_.stift_setzen(stift_);
    auftrag_.pinsel_setzen(pinsel_);
    auftrag_.schrift_setzen(schrift_);
}

void tdruckseiten::text(int x, int y, const QString& text) {
    zusammenhalten(y, zeilenhoehe);
    auftrag_.text(x, y - versatz_, text);
}

void tdruckseiten::rechteck(int x1, int y1, int x2, int y2) {
    zusammenhalten(y1, y2 - y1);
    auftrag_.rechteck(x1, y1 - versatz_, x2, y2 - versatz_);
}

void tdruckseiten::abschliessen() {
    fusszeile_drucken(auftrag_);
}

namespace {

// The printed columns of each band: the first band from column 0 as far as the page is wide, every
// further band column 0 (the row names) and the columns that follow, as many as fit.
std::vector<std::vector<std::size_t>> spaltenbaender(const tdrucktabelle& tabelle, int rechts) {
    std::vector<std::vector<std::size_t>> baender(1);
    int x = tabelle.links;
    for (std::size_t c = 0; c < tabelle.spaltenbreiten.size(); ++c) {
        const int w = tabelle.spaltenbreiten[c];
        // A band holds at least one column of its own besides the repeated column 0.
        const std::size_t eigene = baender.size() > 1 ? 1 : 0;
        if (baender.back().size() > eigene && x + w > rechts) {
            baender.push_back({0});
            x = tabelle.links + tabelle.spaltenbreiten[0];
        }
        baender.back().push_back(c);
        x += w;
    }
    return baender;
}

} // namespace

int tabelle_drucken(tdruckseiten& seiten, const tdrucktabelle& tabelle, int y) {
    const auto zeile_drucken = [&](const std::vector<std::size_t>& spalten, qsizetype r, int oben) {
        int x = tabelle.links;
        const QStringList& zellen = tabelle.zeilen[r];
        for (const std::size_t c : spalten) {
            const int w = tabelle.spaltenbreiten[c];
            const bool grau = r == 0 || (c == 0 && tabelle.erste_spalte_silber);
            seiten.pinsel_setzen({false, grau ? silber : QColor(Qt::white)});
            seiten.rechteck(x, oben, x + w, oben + tabellenzellenhoehe);
            seiten.pinsel_setzen({true, Qt::white});
            seiten.text(x + 6, oben + 10, zellen.value(static_cast<qsizetype>(c)));
            x += w;
        }
    };
    const auto baender = spaltenbaender(tabelle, seiten.breite() - 50);
    int oben = y - tabellenschritt;
    for (std::size_t b = 0; b < baender.size(); ++b) {
        if (b > 0) {
            // The columns past the right edge follow below, beside the row names again; the header
            // row stays with the first row.
            oben += 2 * tabellenschritt;
            seiten.zusammenhalten(oben + tabellenschritt, tabellenschritt + tabellenzellenhoehe);
        }
        for (qsizetype r = 0; r < tabelle.zeilen.size(); ++r) {
            oben += tabellenschritt;
            if (r > 0 && !seiten.passt(oben, tabellenzellenhoehe)) {
                // The header row heads the continued table.
                seiten.umbrechen(oben);
                zeile_drucken(baender[b], 0, oben);
                oben += tabellenschritt;
            }
            zeile_drucken(baender[b], r, oben);
        }
    }
    return oben;
}

} // namespace molvena
