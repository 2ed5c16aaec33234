// Test doubles of the services: they record what was shown and answer from a script.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <optional>

#include "plattform/dienste.h"

namespace molvena {

struct tgezeigte_meldung {
    tmeldungsart art;
    QString text;
    tknoepfe knoepfe;
};

class tmeldungen_doppel : public tmeldungen {
public:
    tantwort zeigen(tmeldungsart art, const QString& text, tknoepfe knoepfe) override;
    // Answers for the next questions, in order; when the script is empty, Yes/No boxes answer
    // `standard` and OK boxes ok.
    std::deque<tantwort> antworten;
    tantwort standard = tantwort::nein;
    QList<tgezeigte_meldung> gezeigt;
    QStringList texte() const;
};

class tzwischenablage_doppel : public tzwischenablage {
public:
    bool hat_text() const override { return inhalt.has_value() && !inhalt->isEmpty(); }
    QString text() const override { return inhalt.value_or(QString()); }
    void setzen(const QString& text) override { inhalt = text; }
    QString auswahl() const override { return auswahl_inhalt; }
    std::optional<QString> inhalt;
    QString auswahl_inhalt;
};

class thilfe_doppel : public thilfe {
public:
    void zeigen(const QString& stichwort) override { stichwoerter << stichwort; }
    QStringList stichwoerter;
};

class tverweise_doppel : public tverweise {
public:
    void oeffnen(const QUrl& ziel) override { ziele << ziel; }
    QList<QUrl> ziele;
};

// Installs all four doubles for its lifetime and restores the previous services afterwards;
// also restores the program-wide error handler.
class ttestdienste {
public:
    ttestdienste();
    ~ttestdienste();
    ttestdienste(const ttestdienste&) = delete;
    ttestdienste& operator=(const ttestdienste&) = delete;

    tmeldungen_doppel meldungen;
    tzwischenablage_doppel zwischenablage;
    thilfe_doppel hilfe;
    tverweise_doppel verweise;

private:
    tdienste vorher_;
};

} // namespace molvena
