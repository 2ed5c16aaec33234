// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: check for a display, make the main window and show it.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "kern/datenorte.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "oberflaeche/programmfenster.h"
#include "plattform/dienste.h"
#include "plattform/drucken.h"
#include "plattform/gestaltung.h"
#include "plattform/hilfeanzeige.h"
#include "plattform/pfeilschrift.h"

namespace {

// Whether a window system can be reached; without one Qt would stop with a plugin error.
bool anzeige_vorhanden() {
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    if (plattform && *plattform && std::string_view(plattform).substr(0, 3) != "xcb" &&
        std::string_view(plattform).substr(0, 7) != "wayland")
        return true;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

[[noreturn]] void ohne_anzeige_beenden() {
    std::fputs("Molvena braucht eine grafische Oberfläche: keine Anzeige gefunden "
               "(DISPLAY ist nicht gesetzt oder nicht erreichbar).\n",
               stderr);
    std::_Exit(1);
}

// Qt's own messages while the window system is connected: a failure there ends in one clear line.
void startmeldungen(QtMsgType art, const QMessageLogContext&, const QString&) {
    if (art == QtFatalMsg) ohne_anzeige_beenden();
}

// The printer, made at the first print or page set-up: printing support is loaded only when used.
class tdrucker_bei_bedarf : public molvena::tdrucker {
public:
    int druckdialog(const QString& dateiname) override { return qt().druckdialog(dateiname); }
    void seite_einrichten() override { qt().seite_einrichten(); }
    std::unique_ptr<molvena::tdruckauftrag> auftrag(const QString& titel) override {
        return qt().auftrag(titel);
    }
    void druck_abschliessen() override {
        if (drucker_) drucker_->druck_abschliessen();
    }

private:
    molvena::tdrucker_qt& qt() {
        if (!drucker_) drucker_ = std::make_unique<molvena::tdrucker_qt>();
        return *drucker_;
    }
    std::unique_ptr<molvena::tdrucker_qt> drucker_;
};

// Closing the main window ends the program, whatever other windows are still open.
class tprogrammende : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Close && ereignis->isAccepted()) QCoreApplication::quit();
        return QObject::eventFilter(objekt, ereignis);
    }
};

// What the main window's first picture does not need, done once it has painted: the arrow face
// (building it loads the text faces at a large size), shown by no control of the start, and the
// windows' icon (drawing it is the program's first use of the painter, and a window with an icon
// draws it before it is mapped).
class tnach_erstem_bild : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) {
            objekt->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                molvena::pfeilschrift();
                QApplication::setWindowIcon(molvena::programmsymbol());
            });
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

// The data places of this program: "Data" beside it while writable, else the per-user data
// folder with the shipped files of the installation; a new per-user folder gets the shipped
// working files. A folder that cannot be set up is reported; the shipped data serves then.
molvena::tdatenorte datenorte_einrichten() {
    // Qt takes a relative XDG_DATA_HOME as it stands; the rule of the calculator ignores it.
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    std::filesystem::path benutzerordner = QFile::encodeName(basis).toStdString();
    if (benutzerordner.is_absolute())
        benutzerordner = benutzerordner / "molvena" / "Data";
    else
        benutzerordner = molvena::benutzerdatenordner_aus_umgebung();
    auto eingerichtet = molvena::datenorte_einrichten(
        molvena::datenorte_bestimmen(molvena::programmordner(), benutzerordner));
    if (!eingerichtet.meldung.empty()) molvena::fehlermeldung(QString::fromStdString(eingerichtet.meldung));
    return eingerichtet.orte;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!anzeige_vorhanden()) ohne_anzeige_beenden();
    const QtMessageHandler vorher = qInstallMessageHandler(startmeldungen);
    QApplication app(argc, argv);
    qInstallMessageHandler(vorher);
    QApplication::setApplicationName(QStringLiteral("Molvena"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.molvena.Molvena"));
    // Style, window font and Qt's German texts (without the translation file Qt's texts stay English).
    molvena::anwendung_einrichten();

    molvena::qt_dienste_einrichten();
    // The help window opens at the first request for help.
    const auto hilfe = molvena::hilfe_einrichten();
    tdrucker_bei_bedarf drucker;
    molvena::drucker_setzen(&drucker);

    // Only the main window is shown; the others are made when first opened. Closing the main
    // window ends the program.
    molvena::tprogrammfenster fenster(datenorte_einrichten());
    tprogrammende ende;
    fenster.hauptfenster.installEventFilter(&ende);
    tnach_erstem_bild nach_erstem_bild;
    fenster.hauptfenster.installEventFilter(&nach_erstem_bild);
    fenster.hauptfenster.show();
    const int ergebnis = app.exec();
    molvena::drucker_setzen(nullptr);
    return ergebnis;
}
