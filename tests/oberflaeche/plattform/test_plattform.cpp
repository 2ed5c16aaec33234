// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer: explicit change handling, the event entry and the services.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "kern/fehler.h"
#include "kern/gleichung.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"
#include "plattform/steuerelemente.h"
#include "testdoppel.h"

using namespace molvena;

class test_plattform : public QObject {
    Q_OBJECT

private slots:
    // Program-set texts run the handler only when the text changes; typing runs it per edit.
    void textfeld() {
        QLineEdit feld;
        QStringList gesehen;
        bei_aenderung(&feld, [&] { gesehen << feld.text(); });
        QVERIFY(text_setzen(&feld, QStringLiteral("a")));
        QVERIFY(!text_setzen(&feld, QStringLiteral("a")));
        QCOMPARE(gesehen, QStringList{QStringLiteral("a")});
        feld.setFocus();
        QTest::keyClicks(&feld, QStringLiteral("bc"));
        QCOMPARE(gesehen, (QStringList{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc")}));
        // A plain setText (no helper) is not a change the program handles.
        feld.setText(QStringLiteral("x"));
        QCOMPARE(gesehen.size(), 3);
    }

    // Errors raised in a handler run by text_setzen travel to the caller, not into Qt.
    void fehler_im_handler() {
        ttestdienste d;
        QLineEdit feld;
        bei_aenderung(&feld, [] { throw trechenfehler("Division durch Null"); });
        QVERIFY_THROWS_EXCEPTION(trechenfehler, text_setzen(&feld, QStringLiteral("1")));
        QCOMPARE(feld.text(), QStringLiteral("1"));
        // Typed: the event entry catches it and shows the error box (no handler installed).
        QTest::keyClicks(&feld, QStringLiteral("2"));
        QCOMPARE(d.meldungen.texte(), QStringList{QStringLiteral("Division durch Null")});
        QCOMPARE(d.meldungen.gezeigt[0].art, tmeldungsart::fehler);
    }

    // With a handler installed the error goes there, silently; the event stops where it failed.
    void fehlerbehandlung() {
        ttestdienste d;
        int gemeldet = 0;
        fehlerbehandlung_installieren([&](const tprogrammfehler&) { ++gemeldet; });
        QStringList schritte;
        ereignis([&] {
            schritte << QStringLiteral("vorher");
            throw trechenfehler("x");
        });
        ereignis([&] { throw std::out_of_range("y"); });
        QCOMPARE(gemeldet, 2);
        QCOMPARE(schritte, QStringList{QStringLiteral("vorher")});
        QVERIFY(d.meldungen.gezeigt.isEmpty());
    }

    // Check boxes set by the program run their click handling on a change; drop-downs set by the
    // program run nothing.
    void haken_und_listen() {
        QCheckBox box;
        int klicks = 0;
        bei_klick(&box, [&] { ++klicks; });
        QVERIFY(haken_setzen(&box, true));
        QVERIFY(!haken_setzen(&box, true));
        QCOMPARE(klicks, 1);
        box.click();
        QCOMPARE(klicks, 2);
        QVERIFY(!box.isChecked());

        QComboBox liste;
        liste.addItems({QStringLiteral("a"), QStringLiteral("b")});
        int auswahlen = 0;
        bei_aenderung(&liste, [&] { ++auswahlen; });
        auswahl_setzen(&liste, 1);
        QCOMPARE(liste.currentIndex(), 1);
        QCOMPARE(auswahlen, 0);
        emit liste.activated(0);
        QCOMPARE(auswahlen, 1);
    }

    // Radio group: program changes run the click handling on a change; re-clicking the selected
    // item runs nothing.
    void radiogruppe() {
        tradiogruppe gruppe(QStringLiteral("Berechnung"));
        gruppe.elemente_setzen({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QList<int> gesehen;
        gruppe.bei_klick([&] { gesehen << gruppe.index(); });
        QVERIFY(gruppe.index_setzen(0));
        QVERIFY(!gruppe.index_setzen(0));
        gruppe.knopf(2)->click();
        gruppe.knopf(2)->click();
        QCOMPARE(gesehen, (QList<int>{0, 2}));
        QVERIFY(gruppe.knopf(2)->isChecked());
        QVERIFY(gruppe.index_setzen(-1));
        QVERIFY(!gruppe.knopf(2)->isChecked());
    }

    // Key filter: replaced, dropped and passed characters; Ctrl shortcuts blocked on request.
    void eingabefilter() {
        ttestdienste d;
        teingabefeld feld;
        feld.filter_setzen(
            [](QChar z) -> std::optional<QChar> {
                if (z == u'x') return std::nullopt;
                return z == u'.' ? QChar(u',') : z;
            },
            true);
        QTest::keyClicks(&feld, QStringLiteral("1x.5"));
        QCOMPARE(feld.text(), QStringLiteral("1,5"));
        QTest::keyClick(&feld, Qt::Key_Backspace);
        QCOMPARE(feld.text(), QStringLiteral("1,"));
        QTest::keyClick(&feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&feld, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(feld.text(), QStringLiteral("1,"));
        QTest::keyClick(&feld, Qt::Key_Left);
        QTest::keyClicks(&feld, QStringLiteral("2"));
        QCOMPARE(feld.text(), QStringLiteral("12,"));
    }

    // Help keywords: the focused control's, else the nearest enclosing one's, else the window's.
    void hilfestichwoerter() {
        ttestdienste d;
        QWidget fenster;
        auto* rahmen = new QWidget(&fenster);
        auto* feld = new QLineEdit(rahmen);
        auto* anderes = new QLineEdit(&fenster);
        hilfestichwort_setzen(&fenster, QStringLiteral("Fenster"));
        hilfestichwort_setzen(rahmen, QStringLiteral("Rahmen"));
        f1_hilfe_einrichten(&fenster);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_F1);
        anderes->setFocus();
        QTest::keyClick(anderes, Qt::Key_F1);
        QCOMPARE(d.hilfe.stichwoerter, (QStringList{QStringLiteral("Rahmen"), QStringLiteral("Fenster")}));
    }

    // The doubles answer questions from their script, then with the default.
    void meldungsdoppel() {
        ttestdienste d;
        d.meldungen.antworten = {tantwort::ja};
        QVERIFY(frage_ja(QStringLiteral("1?")));
        QVERIFY(!frage_ja(QStringLiteral("2?")));
        zwischenablage_setzen(QStringLiteral("abc"));
        QVERIFY(zwischenablage_hat_text());
        QCOMPARE(zwischenablage_text(), QStringLiteral("abc"));
    }

    // A message box is as wide as its longest line needs: no designed line wraps (Qt wrapped
    // every text wider than half the screen, at most 500 pixels, mid-sentence).
    void meldungsbreite_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("Korrekturfrage") << qtext(meldung_korrektur_frage);
        QTest::newRow("keine Korrektur") << qtext(meldung_keine_korrektur);
    }
    void meldungsbreite() {
        QFETCH(QString, text);
        QVERIFY(anwendung_einrichten());
        const tdienste vorher = dienste();
        qt_dienste_einrichten();
        QStringList zu_schmal;
        bool gesehen = false;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            gesehen = true;
            const auto* beschriftung = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            const QFontMetrics masse(beschriftung->font());
            for (const QString& zeile : text.split(QLatin1Char('\n')))
                if (masse.horizontalAdvance(zeile) > beschriftung->contentsRect().width()) zu_schmal << zeile;
            QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
            box->button(QMessageBox::No)->click();
        });
        const bool ja = frage_ja(text);
        dienste() = vorher;
        QVERIFY(gesehen);
        QVERIFY(!ja);
        QVERIFY2(zu_schmal.isEmpty(), qPrintable(zu_schmal.join(QLatin1Char('\n'))));
    }

    // Title and icon of a box fit its buttons: a question with Yes and No is a confirmation, a
    // "question" with only OK is an information.
    void titel_und_symbol_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("knoepfe");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("symbol");
        QTest::newRow("Frage mit Ja und Nein") << int(tmeldungsart::frage) << int(tknoepfe::ja_nein)
                                               << QStringLiteral("Bestätigung") << int(QMessageBox::Question);
        QTest::newRow("Frage nur mit OK") << int(tmeldungsart::frage) << int(tknoepfe::ok)
                                          << QStringLiteral("Information") << int(QMessageBox::Information);
        QTest::newRow("Warnung") << int(tmeldungsart::warnung) << int(tknoepfe::ok)
                                 << QStringLiteral("Warnung") << int(QMessageBox::Warning);
        QTest::newRow("Fehler") << int(tmeldungsart::fehler) << int(tknoepfe::ok) << QStringLiteral("Fehler")
                                << int(QMessageBox::Critical);
    }
    void titel_und_symbol() {
        QFETCH(int, art);
        QFETCH(int, knoepfe);
        QFETCH(QString, titel);
        QFETCH(int, symbol);
        QVERIFY(anwendung_einrichten());
        const tdienste vorher = dienste();
        qt_dienste_einrichten();
        QString gesehener_titel;
        int gesehenes_symbol = -1;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            gesehener_titel = box->windowTitle();
            gesehenes_symbol = box->icon();
            box->buttons().front()->click();
        });
        meldung(static_cast<tmeldungsart>(art), QStringLiteral("Text"), static_cast<tknoepfe>(knoepfe));
        dienste() = vorher;
        QCOMPARE(gesehener_titel, titel);
        QCOMPARE(gesehenes_symbol, symbol);
    }
};

QTEST_MAIN(test_plattform)
#include "test_plattform.moc"
