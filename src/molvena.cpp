// Start-up: check for a display, create the windows once in order, show the main window.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "kern/dateien.h"
#include "oberflaeche/hauptfenster.h"
#include "plattform/dienste.h"
#if __has_include("plattform/hilfeanzeige.h")
#include "plattform/hilfeanzeige.h"
#define MOLVENA_MIT_HILFE 1
#endif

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

} // namespace

int main(int argc, char* argv[]) {
    if (!anzeige_vorhanden()) ohne_anzeige_beenden();
    const QtMessageHandler vorher = qInstallMessageHandler(startmeldungen);
    QApplication app(argc, argv);
    qInstallMessageHandler(vorher);
    QApplication::setApplicationName(QStringLiteral("Molvena"));
    // The style of the window system; the program's own look comes from its palettes.
    QApplication::setStyle(QStringLiteral("Fusion"));

    molvena::qt_dienste_einrichten();
#ifdef MOLVENA_MIT_HILFE
    const auto hilfe = molvena::hilfe_einrichten();
#endif

    // The windows, created once in this order; only the main window is shown.
    molvena::THauptfenster hauptfenster(molvena::datenverzeichnis());

    hauptfenster.show();
    return app.exec();
}
