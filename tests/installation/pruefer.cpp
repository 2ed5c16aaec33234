// SPDX-License-Identifier: GPL-3.0-or-later
// Drives a running program through its windows, as a user would, for the check of the installed
// program. Loaded by Qt as a generic plugin; the steps come from MOLVENA_PRUEFSCHRITTE, separated
// by ';', and every step that reports something writes one line to MOLVENA_PRUEFPROTOKOLL.
// A widget is named "NAME", "WINDOW/NAME" (NAME inside the visible window WINDOW) or either with
// "#i" appended: the i-th button (from 0) inside it, e.g. of a radio group.
//   klick W      clicks the visible, enabled widget W
//   gewaehlt W   writes "W ja" or "W nein": whether that button is checked
//   farbe W      writes "W #rrggbb": the widget's background colour
//   eigenschaft W NAME   writes "W NAME value": a Qt property of W as text
//   symbol W     writes "W symbol ja" or "W symbol nein": whether W has a window icon
//   tippe W TEXT types the text into W, key by key
//   bild W DATEI saves a picture of W (a PNG file)
//   warte MS     waits
//   ende         closes the window "Hauptfenster", which ends the program
// A step whose widget does not appear within MOLVENA_PRUEFZEIT milliseconds (default 20000)
// writes "FEHLER ..." and ends the program with exit code 3.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGenericPlugin>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

class tpruefer : public QObject {
public:
    tpruefer() {
        schritte_ = QString::fromLocal8Bit(qgetenv("MOLVENA_PRUEFSCHRITTE")).split(';', Qt::SkipEmptyParts);
        protokoll_.setFileName(QString::fromLocal8Bit(qgetenv("MOLVENA_PRUEFPROTOKOLL")));
        if (!protokoll_.fileName().isEmpty()) protokoll_.open(QIODevice::WriteOnly | QIODevice::Text);
        connect(&takt_, &QTimer::timeout, this, [this] { weiter(); });
        bool zahl = false;
        const int geduld = qEnvironmentVariableIntValue("MOLVENA_PRUEFZEIT", &zahl);
        if (zahl && geduld > 0) geduld_ = geduld;
        takt_.start(50);
        uhr_.start();
    }

private:
    void schreiben(const QString& zeile) {
        protokoll_.write(zeile.toUtf8() + '\n');
        protokoll_.flush();
    }

    static bool bereit(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

    // The visible, enabled widget of that name, else null.
    static QWidget* suchen(const QString& ziel) {
        const QString pfad = ziel.section('#', 0, 0);
        const QString fenstername = pfad.contains('/') ? pfad.section('/', 0, 0) : QString();
        const QString name = pfad.section('/', -1);
        QWidget* gefunden = nullptr;
        for (QWidget* w : QApplication::allWidgets()) {
            if (!bereit(w)) continue;
            if (fenstername.isEmpty() && w->objectName() == name) {
                gefunden = w;
                break;
            }
            if (!fenstername.isEmpty() && w->objectName() == fenstername) {
                for (QWidget* kind : w->findChildren<QWidget*>(name))
                    if (bereit(kind)) gefunden = kind;
                if (gefunden) break;
            }
        }
        if (!gefunden || !ziel.contains('#')) return gefunden;
        const auto knoepfe = gefunden->findChildren<QAbstractButton*>();
        const int i = ziel.section('#', 1).toInt();
        return i >= 0 && i < knoepfe.size() ? knoepfe[i] : nullptr;
    }

    void weiter() {
        if (schritte_.isEmpty()) return;
        const QStringList teile = schritte_.first().simplified().split(' ');
        const QString befehl = teile.value(0), ziel = teile.value(1);
        const QString rest = teile.mid(2).join(' ');
        if (befehl == "warte") {
            if (uhr_.elapsed() < ziel.toInt()) return;
            naechster();
            return;
        }
        QWidget* w = befehl == "ende" ? suchen(QStringLiteral("Hauptfenster")) : suchen(ziel);
        if (!w) {
            if (uhr_.elapsed() > geduld_) {
                schreiben("FEHLER " + schritte_.first() + ": nicht gefunden");
                std::_Exit(3);
            }
            return;
        }
        naechster();
        // A click may open a modal window, whose event loop has to run the next steps meanwhile. Qt
        // does not fire a timer again while its own timeout is still running, so the click comes
        // after this step returns.
        if (befehl == "klick") {
            if (auto* knopf = qobject_cast<QAbstractButton*>(w))
                QMetaObject::invokeMethod(knopf, &QAbstractButton::click, Qt::QueuedConnection);
        } else if (befehl == "gewaehlt") {
            auto* knopf = qobject_cast<QAbstractButton*>(w);
            schreiben(ziel + (knopf && knopf->isChecked() ? " ja" : " nein"));
        } else if (befehl == "farbe") {
            schreiben(ziel + ' ' + w->palette().color(w->backgroundRole()).name());
        } else if (befehl == "symbol") {
            schreiben(ziel + (w->windowIcon().isNull() ? " symbol nein" : " symbol ja"));
        } else if (befehl == "eigenschaft") {
            schreiben(ziel + ' ' + rest + ' ' + w->property(rest.toUtf8().constData()).toString());
        } else if (befehl == "tippe") {
            QTest::keyClicks(w, rest);
        } else if (befehl == "bild") {
            if (!w->grab().save(rest)) schreiben("FEHLER Bild " + rest);
        } else if (befehl == "ende") {
            w->close();
        } else {
            schreiben("FEHLER unbekannter Schritt " + befehl);
            std::_Exit(3);
        }
    }

    void naechster() {
        schritte_.removeFirst();
        uhr_.restart();
    }

    QStringList schritte_;
    QFile protokoll_;
    QTimer takt_;
    QElapsedTimer uhr_;
    int geduld_ = 20000;
};

} // namespace

class tprueferplugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "pruefer.json")
public:
    QObject* create(const QString& name, const QString&) override {
        return name.compare(QLatin1String("molvenapruefer"), Qt::CaseInsensitive) == 0 ? new tpruefer
                                                                                       : nullptr;
    }
};

#include "pruefer.moc"
