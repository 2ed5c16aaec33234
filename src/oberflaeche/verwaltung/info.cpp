// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/verwaltung/info.h"

#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <functional>
#include <utility>

#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"
#include "plattform/hilfeanzeige.h"

// Link targets of the build (set from the CMake cache); empty means the default.
#ifndef MOLVENA_INFO_WEB1
#define MOLVENA_INFO_WEB1 ""
#endif
#ifndef MOLVENA_INFO_WEB2
#define MOLVENA_INFO_WEB2 ""
#endif
#ifndef MOLVENA_INFO_MAIL
#define MOLVENA_INFO_MAIL ""
#endif

namespace molvena {

namespace {

// A label that opens its link when clicked: bold, underlined, hand cursor.
class tverweislabel : public QLabel {
public:
    // The name becomes the object name; the link text is bold, underlined and blue.
    tverweislabel(const QString& name, QWidget* eltern) : QLabel(eltern) {
        setObjectName(name);
        QFont f = font();
        f.setBold(true);
        f.setUnderline(true);
        setFont(f);
        setCursor(Qt::PointingHandCursor);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 205));
        setPalette(p);
    }
    void ziel_setzen(const QUrl& ziel) {
        ziel_ = ziel;
        // The tooltip shows the full target.
        setToolTip(ziel.toString());
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The base handler runs first; the link opens only when the left button is released inside
        // the label, so dragging off cancels it.
        QLabel::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            ereignis([this] { verweis_oeffnen(ziel_); });
    }

private:
    QUrl ziel_;
};

QUrl hilfeseite(const char* datei) {
    // If no help folder is found, a "Hilfe" folder next to the executable is used.
    QString ordner = hilfeordner_suchen();
    if (ordner.isEmpty())
        ordner = QDir(QGuiApplication::applicationDirPath()).filePath(QStringLiteral("Hilfe"));
    return QUrl::fromLocalFile(QDir(ordner).filePath(QLatin1String(datei)));
}

// The caption of a web link: the named page for the local defaults, else the address itself.
QString beschriftung(const QUrl& ziel, const QString& standard) {
    // Local files, which are the help-page defaults, show the given caption.
    if (ziel.isLocalFile()) return standard;
    QString text = ziel.toDisplayString(QUrl::RemoveScheme);
    if (text.startsWith(QLatin1String("//"))) text.remove(0, 2);
    if (text.endsWith(QLatin1Char('/'))) text.chop(1);
    return text;
}

} // namespace

// An empty macro gives an empty URL or text; the dialog replaces empty web links with help pages
// and hides an empty mail address.
tinfo_verweise info_verweise_des_builds() {
    tinfo_verweise v;
    v.web1 = QUrl(QString::fromUtf8(MOLVENA_INFO_WEB1));
    v.web2 = QUrl(QString::fromUtf8(MOLVENA_INFO_WEB2));
    v.mail = QString::fromUtf8(MOLVENA_INFO_MAIL);
    return v;
}

tinfo_fenster::tinfo_fenster(QWidget* eltern, const tinfo_verweise& verweise)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    fenster_einrichten(*this, QStringLiteral("info_fenster"), QStringLiteral("Info"), 12);
    // Fixed 460 by 330; the layouts arrange everything within it.
    setFixedSize(460, 330);
    setAutoFillBackground(true);
    // White background and black text, independent of the application palette.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    // The link of each label as it opens (mail as a mailto: URL); an empty URL for a hidden label.
    const QUrl web1 = verweise.web1.isEmpty() ? hilfeseite(thilfeanzeige::startdatei) : verweise.web1;
    const QUrl web2 = verweise.web2.isEmpty() ? hilfeseite("lizenz.html") : verweise.web2;
    const QString mail = verweise.mail.trimmed();
    // An empty address gives an empty URL, which hides the mail label below.
    const QUrl mail_ziel = mail.isEmpty() ? QUrl() : QUrl(QStringLiteral("mailto:") + mail);

    auto* programm_bild = new QLabel(this);
    programm_bild->setObjectName(QStringLiteral("Image1"));
    programm_bild->setPixmap(programmbild(64));
    programm_bild->setFixedSize(64, 64);

    auto* molekuel_bild = new QLabel(this);
    molekuel_bild->setObjectName(QStringLiteral("Image2"));
    molekuel_bild->setPixmap(bild_molekuel(100, 112));
    molekuel_bild->setFixedSize(100, 112);

    auto* name_beschriftung = new QLabel(QStringLiteral("Molvena"), this);
    name_beschriftung->setObjectName(QStringLiteral("Label1"));
    QFont gross = name_beschriftung->font();
    gross.setPointSize(18);
    gross.setBold(true);
    name_beschriftung->setFont(gross);

    // MOLVENA_VERSION must expand to a string literal, since it is joined to "Version " at compile
    // time.
    auto* version_beschriftung = new QLabel(QStringLiteral("Version " MOLVENA_VERSION), this);
    version_beschriftung->setObjectName(QStringLiteral("Label2"));
    QFont fett = version_beschriftung->font();
    fett.setBold(true);
    version_beschriftung->setFont(fett);

    auto* untertitel_beschriftung =
        new QLabel(QStringLiteral("Programm für stöchiometrische Berechnungen"), this);
    untertitel_beschriftung->setObjectName(QStringLiteral("Label3"));

    auto* beschreibung_text = new QPlainTextEdit(this);
    beschreibung_text->setObjectName(QStringLiteral("Memo1"));
    beschreibung_text->setReadOnly(true);
    // With NoFocus, the description never takes the keyboard focus.
    beschreibung_text->setFocusPolicy(Qt::NoFocus);
    beschreibung_text->setPlainText(QStringLiteral(
        "Molare Massen von Summenformeln, stöchiometrische Faktoren, Überprüfen und Ausgleichen "
        "chemischer Gleichungen, Umrechnen von Massen und Gasvolumen und Prüfen der Oxidationszahlen "
        "einer Formel.\n\n"
        "Die mitgelieferte Elementliste enthält die gekürzten Standardatomgewichte der IUPAC (2021)."));

    auto* verweise_beschriftung = new QLabel(QStringLiteral("Weitere Informationen:"), this);
    verweise_beschriftung->setObjectName(QStringLiteral("Label4"));

    auto* web1_anzeige = new tverweislabel(QStringLiteral("Label5"), this);
    web1_anzeige->setText(beschriftung(web1, QStringLiteral("Molvena-Hilfe")));
    web1_anzeige->ziel_setzen(web1);
    auto* web2_anzeige = new tverweislabel(QStringLiteral("Label6"), this);
    web2_anzeige->setText(beschriftung(web2, QStringLiteral("Lizenz und Hinweise")));
    web2_anzeige->ziel_setzen(web2);
    auto* mail_anzeige = new tverweislabel(QStringLiteral("Label7"), this);
    mail_anzeige->setText(mail);
    mail_anzeige->ziel_setzen(mail_ziel);
    // The mail label shows only when there is a mail address.
    mail_anzeige->setVisible(!mail_ziel.isEmpty());

    auto* links = new QVBoxLayout;
    links->addWidget(programm_bild, 0, Qt::AlignHCenter);
    links->addSpacing(12);
    links->addWidget(molekuel_bild, 0, Qt::AlignHCenter);
    links->addStretch();

    auto* rechts = new QVBoxLayout;
    rechts->setSpacing(4);
    rechts->addWidget(name_beschriftung);
    rechts->addWidget(version_beschriftung);
    rechts->addSpacing(6);
    rechts->addWidget(untertitel_beschriftung);
    // Stretch factor 1, so the description takes the spare height.
    rechts->addWidget(beschreibung_text, 1);
    rechts->addSpacing(6);
    rechts->addWidget(verweise_beschriftung);
    rechts->addWidget(web1_anzeige);
    rechts->addWidget(web2_anzeige);
    rechts->addWidget(mail_anzeige);

    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(16, 16, 16, 16);
    raster->setHorizontalSpacing(18);
    raster->addLayout(links, 0, 0);
    raster->addLayout(rechts, 0, 1);
    // Column 1 takes the spare width; the pictures keep their fixed size.
    raster->setColumnStretch(1, 1);
}

void tinfo_fenster::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A show from the window system, such as restoring a minimised window, does not re-centre the
    // dialog.
    if (e->spontaneous()) return;
    if (QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        // Centred on the available area of the dialog's screen, or of the primary screen when it
        // has none yet.
        r.moveCenter(bildschirm->availableGeometry().center());
        move(r.topLeft());
    }
}

} // namespace molvena
