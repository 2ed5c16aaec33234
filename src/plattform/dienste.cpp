// SPDX-License-Identifier: GPL-3.0-or-later
#include "plattform/dienste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <memory>

#include "plattform/ereignis.h"

namespace molvena {

namespace {

// The dynamic property that holds a widget's help keyword.
const char* const stichwort_eigenschaft = "molvena_hilfestichwort";

// A message box is as wide as its longest line needs: Qt itself wraps every text wider than half
// the screen (at most 500 pixels), in the middle of a sentence. Only a line wider than the screen
// allows still wraps.
void breite_nach_zeilen(QMessageBox& box, const QString& text) {
    // Qt's own object name of the text label; if a Qt version names it differently, the box keeps
    // Qt's wrapping.
    auto* beschriftung = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!beschriftung) return;
    // Polishing first makes the label's font final, so the measured widths match the drawn ones.
    box.ensurePolished();
    const QFontMetrics masse(beschriftung->font());
    int breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        breite = std::max(breite, masse.horizontalAdvance(zeile));
    // Qt's own upper limit of a box's width, less the icon and the margins.
    int grenze = 1000;
    if (const QScreen* bildschirm = box.screen()) {
        const int schirm = bildschirm->availableGeometry().width();
        // Example: a screen 1920 wide gives min(1440, 1000) = 1000, so the label is at most 880;
        // 1280 gives 800, so 680; 1024 gives 1024, so 904.
        grenze = schirm <= 1024 ? schirm : std::min(schirm - 480, 1000);
    }
    // Twice the label margin plus 4 pixels of slack keep the longest line from wrapping by a
    // rounding pixel.
    beschriftung->setMinimumWidth(std::min(breite + 2 * beschriftung->margin() + 4, grenze - 120));
}

class tmeldungen_qt : public tmeldungen {
public:
    explicit tmeldungen_qt(QWidget* eltern) : eltern_(eltern) {}
    tantwort zeigen(tmeldungsart art, const QString& text, tknoepfe knoepfe) override {
        QMessageBox::Icon symbol = QMessageBox::Critical;
        QString titel = QStringLiteral("Fehler");
        switch (art) {
        case tmeldungsart::fehler:
            break;
        case tmeldungsart::warnung:
            symbol = QMessageBox::Warning;
            titel = QStringLiteral("Warnung");
            break;
        case tmeldungsart::information:
            symbol = QMessageBox::Information;
            titel = QStringLiteral("Information");
            break;
        case tmeldungsart::frage:
            // A question asks with Yes and No; with only OK it tells, as an information does.
            symbol = knoepfe == tknoepfe::ja_nein ? QMessageBox::Question : QMessageBox::Information;
            titel =
                knoepfe == tknoepfe::ja_nein ? QStringLiteral("Bestätigung") : QStringLiteral("Information");
            break;
        }
        QMessageBox box(symbol, titel, text,
                        knoepfe == tknoepfe::ok ? QMessageBox::Ok : (QMessageBox::Yes | QMessageBox::No),
                        eltern_ ? eltern_.data() : QApplication::activeWindow());
        if (knoepfe == tknoepfe::ja_nein) {
            box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
            box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
            // Escape answers No, so closing the box by keyboard also counts as nein.
            box.setEscapeButton(QMessageBox::No);
        }
        breite_nach_zeilen(box, text);
        const int r = box.exec();
        // An OK box always answers ok, whichever way it was closed.
        if (knoepfe == tknoepfe::ok) return tantwort::ok;
        // Any result but Yes, the close button included, is nein.
        return r == QMessageBox::Yes ? tantwort::ja : tantwort::nein;
    }

private:
    QPointer<QWidget> eltern_;
};

class tzwischenablage_qt : public tzwischenablage {
public:
    bool hat_text() const override { return !QGuiApplication::clipboard()->text().isEmpty(); }
    QString text() const override { return QGuiApplication::clipboard()->text(); }
    void setzen(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    void bild_setzen(const QImage& bild) override { QGuiApplication::clipboard()->setImage(bild); }
    QString auswahl() const override {
        QClipboard* ablage = QGuiApplication::clipboard();
        // Only window systems with a selection clipboard, such as X11, have one; elsewhere the
        // answer is an empty text.
        return ablage->supportsSelection() ? ablage->text(QClipboard::Selection) : QString();
    }
};

class tverweise_qt : public tverweise {
public:
    void oeffnen(const QUrl& ziel) override { QDesktopServices::openUrl(ziel); }
};

} // namespace

tdienste& dienste() {
    static tdienste d;
    return d;
}

void qt_dienste_einrichten(QWidget* eltern) {
    // The message object is rebuilt on every call so that a new parent takes effect. The clipboard
    // and link objects hold no state and are created once.
    static std::unique_ptr<tmeldungen_qt> meldungen;
    static tzwischenablage_qt zwischenablage;
    static tverweise_qt verweise;
    meldungen = std::make_unique<tmeldungen_qt>(eltern);
    dienste().meldungen = meldungen.get();
    dienste().zwischenablage = &zwischenablage;
    dienste().verweise = &verweise;
}

tantwort meldung(tmeldungsart art, const QString& text, tknoepfe knoepfe) {
    // With no message service, an OK box answers ok and a Yes/No box answers nein, so frage_ja
    // returns false.
    if (!dienste().meldungen) return knoepfe == tknoepfe::ok ? tantwort::ok : tantwort::nein;
    return dienste().meldungen->zeigen(art, text, knoepfe);
}

void fehlermeldung(const QString& text) {
    meldung(tmeldungsart::fehler, text, tknoepfe::ok);
}

bool frage_ja(const QString& text, tmeldungsart art) {
    return meldung(art, text, tknoepfe::ja_nein) == tantwort::ja;
}

void hilfe_zeigen(const QString& stichwort) {
    if (dienste().hilfe) dienste().hilfe->zeigen(stichwort);
}

void verweis_oeffnen(const QUrl& ziel) {
    if (dienste().verweise) dienste().verweise->oeffnen(ziel);
}

bool zwischenablage_hat_text() {
    return dienste().zwischenablage && dienste().zwischenablage->hat_text();
}

QString zwischenablage_text() {
    return dienste().zwischenablage ? dienste().zwischenablage->text() : QString();
}

void zwischenablage_setzen(const QString& text) {
    if (dienste().zwischenablage) dienste().zwischenablage->setzen(text);
}

void zwischenablage_bild_setzen(const QImage& bild) {
    if (dienste().zwischenablage) dienste().zwischenablage->bild_setzen(bild);
}

QString zwischenablage_auswahl() {
    return dienste().zwischenablage ? dienste().zwischenablage->auswahl() : QString();
}

void hilfestichwort_setzen(QWidget* w, const QString& stichwort) {
    w->setProperty(stichwort_eigenschaft, stichwort);
}

QString hilfestichwort(const QWidget* w) {
    return w->property(stichwort_eigenschaft).toString();
}

QString hilfestichwort_suchen(const QWidget* w) {
    // The widget is checked first, then each parent; the loop stops after the window itself has
    // been checked, never going beyond it.
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QString s = hilfestichwort(w);
        if (!s.isEmpty()) return s;
    }
    return {};
}

void f1_hilfe_einrichten(QWidget* fenster) {
    // The shortcut is a child of the window, and WindowShortcut makes F1 work only while that
    // window is active.
    auto* taste = new QShortcut(QKeySequence(Qt::Key_F1), fenster);
    taste->setContext(Qt::WindowShortcut);
    verbinden(taste, &QShortcut::activated, fenster, [fenster] {
        QWidget* fokus = QApplication::focusWidget();
        // With no focus, or focus in another window, the window's own keyword is used.
        if (!fokus || fokus->window() != fenster) fokus = fenster;
        hilfe_zeigen(hilfestichwort_suchen(fokus));
    });
}

QString qtext(std::string_view text) {
    // Passing the size reads exactly the view's characters; the view needs no terminating null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList qtexte(std::span<const std::string_view> texte) {
    QStringList liste;
    for (std::string_view t : texte)
        liste << qtext(t);
    return liste;
}

std::string utf8(const QString& text) {
    // toStdString yields UTF-8, the reverse of qtext.
    return text.toStdString();
}

} // namespace molvena
