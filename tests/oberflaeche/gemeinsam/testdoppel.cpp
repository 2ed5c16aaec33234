// SPDX-License-Identifier: GPL-3.0-or-later
#include "testdoppel.h"

#include "plattform/ereignis.h"

#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace molvena {

// Every box is recorded. OK boxes answer ok without consuming the script. For example, with
// antworten = {ja}, the first Yes/No box gets ja and the next one gets standard.
tantwort tmeldungen_doppel::zeigen(tmeldungsart art, const QString& text, tknoepfe knoepfe) {
    gezeigt.append({art, text, knoepfe});
    if (knoepfe == tknoepfe::ok) return tantwort::ok;
    if (antworten.empty()) return standard;
    const tantwort a = antworten.front();
    antworten.pop_front();
    return a;
}

QStringList tmeldungen_doppel::texte() const {
    QStringList t;
    for (const auto& m : gezeigt)
        t << m.text;
    return t;
}

namespace {

// The double holds an index instead of a reference to its job, because appending further jobs to
// the QList may reallocate the list and move its elements.
class tdruckauftrag_doppel : public tdruckauftrag {
public:
    tdruckauftrag_doppel(QList<tdruckjob>& auftraege, qsizetype index, bool fehler)
        : auftraege_(auftraege), index_(index), fehler_(fehler) {}

    int seitenbreite() const override { return job().breite; }
    int seitenhoehe() const override { return job().hoehe; }
    // A failed beginning throws before begonnen is set, so any later drawing on that job raises
    // logic_error. Drawing starts on page 1.
    void beginnen() override {
        if (job().begonnen) throw std::logic_error("Druckauftrag zweimal begonnen");
        if (fehler_) throw tdruckfehler("Der Drucker ist nicht bereit.");
        job().begonnen = true;
        job().seiten = 1;
    }
    void schrift_setzen(const tschrift& schrift) override {
        offen();
        schrift_ = schrift;
    }
    void stift_setzen(const QColor& farbe) override {
        offen();
        stift_ = farbe;
    }
    void pinsel_setzen(const tpinsel& pinsel) override {
        offen();
        pinsel_ = pinsel;
    }
    void text(int x, int y, const QString& text) override {
        schritt({tdruckschritt::tart::text, 0, x, y, 0, 0, text, {}, {}, {}, {}});
    }
    void rechteck(int x1, int y1, int x2, int y2) override {
        schritt({tdruckschritt::tart::rechteck, 0, x1, y1, x2, y2, {}, {}, {}, {}, {}});
    }
    // The drawing is rendered into an image at a quarter of its size: a 400 × 200 area becomes 100
    // × 50 pixels. The painter scaling lets the callback paint in full device coordinates, and
    // max(1, …) keeps even an empty area at 1 × 1.
    void zeichnung(int x1, int y1, int x2, int y2, const tzeichnung& zeichnen) override {
        offen();
        QImage bild(std::max(1, (x2 - x1) / 4), std::max(1, (y2 - y1) / 4), QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter maler(&bild);
            maler.scale(0.25, 0.25);
            zeichnen(maler, QRect(0, 0, x2 - x1, y2 - y1));
        }
        schritt({tdruckschritt::tart::zeichnung, 0, x1, y1, x2, y2, {}, {}, {}, {}, bild});
    }
    // Every later step is stamped with the new page number.
    void neue_seite() override {
        offen();
        ++job().seiten;
    }
    void beenden() override {
        offen();
        job().beendet = true;
    }

private:
    tdruckjob& job() const { return auftraege_[index_]; }
    void offen() const {
        if (!job().begonnen || job().beendet) throw std::logic_error("Druck außerhalb eines Auftrags");
    }
    // Each step is stamped with the current page and with copies of the current font, pen and
    // brush.
    void schritt(tdruckschritt s) {
        offen();
        s.seite = job().seiten;
        s.schrift = schrift_;
        s.stift = stift_;
        s.pinsel = pinsel_;
        job().schritte.append(s);
    }

    QList<tdruckjob>& auftraege_;
    qsizetype index_;
    bool fehler_;
    // The state of a new job.
    tschrift schrift_;
    QColor stift_ = Qt::black;
    tpinsel pinsel_;
};

} // namespace

QStringList tdruckjob::texte() const {
    QStringList t;
    for (const auto& s : schritte)
        if (s.art == tdruckschritt::tart::text) t << s.text;
    return t;
}

// The footer position depends on the job's height; at the default 6800 it is (220, 6650). For
// example, "s2 200,300 x" is a text on page 2.
QStringList tdruckjob::texte_mit_ort() const {
    QStringList t;
    for (const auto& s : schritte) {
        if (s.art != tdruckschritt::tart::text || (s.x == 220 && s.y == hoehe - 150)) continue;
        const QString seite = s.seite > 1 ? QStringLiteral("s%1 ").arg(s.seite) : QString();
        t << QStringLiteral("%1%2,%3 %4").arg(seite).arg(s.x).arg(s.y).arg(s.text);
    }
    return t;
}

QList<tdruckschritt> tdruckjob::rechtecke() const {
    QList<tdruckschritt> r;
    for (const auto& s : schritte)
        if (s.art == tdruckschritt::tart::rechteck) r << s;
    return r;
}

QList<tdruckschritt> tdruckjob::zeichnungen() const {
    QList<tdruckschritt> z;
    for (const auto& s : schritte)
        if (s.art == tdruckschritt::tart::zeichnung) z << s;
    return z;
}

// The pointer points into schritte and is valid only while the job's steps are unchanged.
const tdruckschritt* tdruckjob::text_suchen(const QString& text) const {
    for (const auto& s : schritte)
        if (s.art == tdruckschritt::tart::text && s.text == text) return &s;
    return nullptr;
}

// Every dialog is counted and its proposed file name is kept, whether or not the script still has
// answers.
int tdrucker_doppel::druckdialog(const QString& dateiname) {
    ++druckdialoge;
    dateinamen << dateiname;
    if (kopien.empty()) return standard_kopien;
    const int k = kopien.front();
    kopien.pop_front();
    return k;
}

// The job is appended first, so its index is size - 1.
std::unique_ptr<tdruckauftrag> tdrucker_doppel::auftrag(const QString& titel) {
    tdruckjob job;
    job.titel = titel;
    job.breite = breite;
    job.hoehe = hoehe;
    auftraege.append(job);
    return std::make_unique<tdruckauftrag_doppel>(auftraege, auftraege.size() - 1, fehler_beim_beginnen);
}

// The member initializers save the current services and printer before the body replaces them with
// the doubles.
ttestdienste::ttestdienste() : vorher_(dienste()), drucker_vorher_(molvena::drucker()) {
    dienste() = {&meldungen, &zwischenablage, &hilfe, &verweise};
    drucker_setzen(&drucker);
}

// The destructor puts back what the constructor saved and resets the program-wide error handler to
// an empty one.
ttestdienste::~ttestdienste() {
    dienste() = vorher_;
    drucker_setzen(drucker_vorher_);
    fehlerbehandlung_installieren({});
}

} // namespace molvena
