/*
 * Builds the program's about dialog, a fixed-size white window with the program images, name,
 * version, a short description and up to three link labels. The link targets come from build
 * macros through info_verweise_des_builds: an empty web target falls back to a local help page,
 * and an empty mail address hides the mail label. Each link label opens its target on a
 * left-button release inside it, through ereignis and verweis_oeffnen. Each non-spontaneous show
 * centres the dialog on its screen.
 */
#include "oberflaeche/info_fenster.h"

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

#include "oberflaeche/symbole.h"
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
    tverweislabel(const QString& name, QWidget* eltern) : QLabel(eltern) {
        setObjectName(name);
        QFont f = font();
        f.setBold(true);
        f.setUnderline(true);
        setFont(f);
        setCursor(Qt::PointingHandCursor);
        QPalette p = palette();
        // A fixed blue text colour, together with bold and underline, marks the label as a link
        // whatever the palette.
        p.setColor(QPalette::WindowText, QColor(0, 0, 205));
        setPalette(p);
    }
    // The tooltip shows the full target, which can differ from the caption.
    void ziel_setzen(const QUrl& ziel) {
        ziel_ = ziel;
        setToolTip(ziel.toString());
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLabel::mouseReleaseEvent(e);
        // The link opens only when the left button is released inside the label, so dragging off
        // the label before releasing does nothing.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            ereignis([this] { verweis_oeffnen(ziel_); });
    }

private:
    QUrl ziel_;
};

// The help folder comes from hilfeordner_suchen, otherwise "Hilfe" beside the executable; the
// resulting file URL is built whether or not the file exists.
QUrl hilfeseite(const char* datei) {
    QString ordner = hilfeordner_suchen();
    if (ordner.isEmpty())
        ordner = QDir(QGuiApplication::applicationDirPath()).filePath(QStringLiteral("Hilfe"));
    return QUrl::fromLocalFile(QDir(ordner).filePath(QLatin1String(datei)));
}

// The caption of a web link: the named page for the local defaults, else the address itself.
QString beschriftung(const QUrl& ziel, const QString& standard) {
    // Local help pages show the given name; a web address loses its scheme, the leading "//" left
    // by removing the scheme and one trailing slash, so "//host/page/" is captioned "host/page".
    if (ziel.isLocalFile()) return standard;
    QString text = ziel.toDisplayString(QUrl::RemoveScheme);
    if (text.startsWith(QLatin1String("//"))) text.remove(0, 2);
    if (text.endsWith(QLatin1Char('/'))) text.chop(1);
    return text;
}

} // namespace

// A macro left empty gives an empty URL or address, which the dialog treats as a request for its
// default.
tinfo_verweise info_verweise_des_builds() {
    tinfo_verweise v;
    v.web1 = QUrl(QString::fromUtf8(MOLVENA_INFO_WEB1));
    v.web2 = QUrl(QString::fromUtf8(MOLVENA_INFO_WEB2));
    v.mail = QString::fromUtf8(MOLVENA_INFO_MAIL);
    return v;
}

Tinfo_fenster::Tinfo_fenster(QWidget* eltern, const tinfo_verweise& verweise)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("info_fenster"));
    setWindowTitle(QStringLiteral("Info"));
    setWindowIcon(programmsymbol());
    setFont(fensterschrift(12));
    setFixedSize(460, 330);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    // Empty web targets fall back to the local start page of the help and the local licence page.
    web1_ = verweise.web1.isEmpty() ? hilfeseite(THilfeanzeige::startdatei) : verweise.web1;
    web2_ = verweise.web2.isEmpty() ? hilfeseite("lizenz.html") : verweise.web2;
    const QString mail = verweise.mail.trimmed();
    // mail_ stays empty for a blank address, which hides Label7 below; the label shows the trimmed
    // address without the mailto prefix.
    if (!mail.isEmpty()) mail_ = QUrl(QStringLiteral("mailto:") + mail);

    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(programmbild(64));
    Image1->setFixedSize(64, 64);

    auto* Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(bild_molekuel(100, 112));
    Image2->setFixedSize(100, 112);

    auto* Label1 = new QLabel(QStringLiteral("Molvena"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont gross = Label1->font();
    gross.setPointSize(18);
    gross.setBold(true);
    Label1->setFont(gross);

    auto* Label2 = new QLabel(QStringLiteral("Version 1.2"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont fett = Label2->font();
    fett.setBold(true);
    Label2->setFont(fett);

    auto* Label3 = new QLabel(QStringLiteral("Programm für stöchiometrische Berechnungen"), this);
    Label3->setObjectName(QStringLiteral("Label3"));

    auto* Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setPlainText(QStringLiteral(
        "Molare Massen von Summenformeln, stöchiometrische Faktoren, Überprüfen und Ausgleichen "
        "chemischer Gleichungen, Umrechnen von Massen und Gasvolumen und Prüfen der Oxidationszahlen "
        "einer Formel.\n\n"
        "Die mitgelieferte Elementliste enthält die gekürzten Standardatomgewichte der IUPAC (2021)."));

    auto* Label4 = new QLabel(QStringLiteral("Weitere Informationen:"), this);
    Label4->setObjectName(QStringLiteral("Label4"));

    auto* Label5 = new tverweislabel(QStringLiteral("Label5"), this);
    Label5->setText(beschriftung(web1_, QStringLiteral("Molvena-Hilfe")));
    Label5->ziel_setzen(web1_);
    auto* Label6 = new tverweislabel(QStringLiteral("Label6"), this);
    Label6->setText(beschriftung(web2_, QStringLiteral("Lizenz und Hinweise")));
    Label6->ziel_setzen(web2_);
    auto* Label7 = new tverweislabel(QStringLiteral("Label7"), this);
    Label7->setText(mail);
    Label7->ziel_setzen(mail_);
    Label7->setVisible(!mail_.isEmpty());

    auto* links = new QVBoxLayout;
    links->addWidget(Image1, 0, Qt::AlignHCenter);
    links->addSpacing(12);
    links->addWidget(Image2, 0, Qt::AlignHCenter);
    links->addStretch();

    auto* rechts = new QVBoxLayout;
    rechts->setSpacing(4);
    rechts->addWidget(Label1);
    rechts->addWidget(Label2);
    rechts->addSpacing(6);
    rechts->addWidget(Label3);
    // Only the description box stretches, so extra height goes to it and the labels stay compact.
    rechts->addWidget(Memo1, 1);
    rechts->addSpacing(6);
    rechts->addWidget(Label4);
    rechts->addWidget(Label5);
    rechts->addWidget(Label6);
    rechts->addWidget(Label7);

    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(16, 16, 16, 16);
    raster->setHorizontalSpacing(18);
    raster->addLayout(links, 0, 0);
    raster->addLayout(rechts, 0, 1);
    // The right column takes all extra width, while the image column keeps its natural width.
    raster->setColumnStretch(1, 1);
}

void Tinfo_fenster::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show, such as one sent by the window system, keeps the position instead of
    // re-centring.
    if (e->spontaneous()) return;
    // The dialog's own screen is used, otherwise the primary screen; without either the position
    // stays as it is.
    if (QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(bildschirm->availableGeometry().center());
        move(r.topLeft());
    }
}

} // namespace molvena
