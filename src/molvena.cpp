// Start-up: check for a display, create the windows once in order, show the main window.
#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "kern/dateien.h"
#include "oberflaeche/check_oxi.h"
#include "oberflaeche/detailfenster.h"
#include "oberflaeche/faktorenuebersicht.h"
#include "oberflaeche/hauptfenster.h"
#include "oberflaeche/info_fenster.h"
#include "oberflaeche/liste_der_elemente.h"
#include "oberflaeche/mengenberechnung.h"
#include "oberflaeche/optionen.h"
#include "oberflaeche/symbole.h"
#include "oberflaeche/tastatur.h"
#include "oberflaeche/uebersicht.h"
#include "plattform/dienste.h"
#include "plattform/hilfeanzeige.h"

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

// Closing the main window ends the program, whatever other windows are still open.
class tprogrammende : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Close && ereignis->isAccepted()) QCoreApplication::quit();
        return QObject::eventFilter(objekt, ereignis);
    }
};

// The windows of the program, created once in this order and destroyed in reverse.
struct tfenster {
    molvena::THauptfenster hauptfenster{molvena::datenverzeichnis()};
    molvena::Tinfo_fenster info_fenster;
    molvena::Tdetailfenster detailfenster{hauptfenster};
    molvena::TOptionen optionen{hauptfenster.datenordner(), &hauptfenster};
    molvena::TTastatur tastatur{hauptfenster};
    // Creating the equation overview installs the program-wide error handler.
    molvena::TUebersicht uebersicht;
    molvena::TFaktorenuebersicht faktorenuebersicht{hauptfenster.faktorenuebersicht};
    molvena::TMengenberechnung mengenberechnung{hauptfenster};
    molvena::TListe_der_Elemente liste_der_elemente{hauptfenster};
    molvena::TCheck_Oxi formelcheck;

    tfenster() {
        uebersicht.hauptfehlercode_setzen(&hauptfenster.fehlercode);
        hauptfenster.infofenster_setzen(&info_fenster);
        hauptfenster.optionen_setzen(&optionen);
        hauptfenster.elementliste_setzen(&liste_der_elemente);
        hauptfenster.tastatur_setzen(&tastatur);
        hauptfenster.uebersicht_setzen(&uebersicht);
        hauptfenster.ergebnisfenster_setzen(&detailfenster, &faktorenuebersicht, &mengenberechnung);
        hauptfenster.formelcheck_setzen(&formelcheck);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    if (!anzeige_vorhanden()) ohne_anzeige_beenden();
    const QtMessageHandler vorher = qInstallMessageHandler(startmeldungen);
    QApplication app(argc, argv);
    qInstallMessageHandler(vorher);
    QApplication::setApplicationName(QStringLiteral("Molvena"));
    // Qt's own texts (colour dialog, context menus of the fields) in German.
    QTranslator qt_deutsch;
    if (qt_deutsch.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_deutsch);
    QApplication::setWindowIcon(molvena::programmsymbol());
    // The style of the window system; the program's own look comes from its palettes.
    QApplication::setStyle(QStringLiteral("Fusion"));

    molvena::qt_dienste_einrichten();
    const auto hilfe = molvena::hilfe_einrichten();

    // Only the main window is shown; closing it ends the program.
    tfenster fenster;
    tprogrammende ende;
    fenster.hauptfenster.installEventFilter(&ende);
    fenster.hauptfenster.show();
    return app.exec();
}
