/*
 * The message double logs every box shown and answers from its script. ttestdienste swaps the four
 * doubles into the program-wide services and, on destruction, puts back the saved ones and
 * installs an empty error handler.
 */
#include "plattform/testdoppel.h"

#include "plattform/ereignis.h"

namespace molvena {

tantwort tmeldungen_doppel::zeigen(tmeldungsart art, const QString& text, tknoepfe knoepfe) {
    gezeigt.append({art, text, knoepfe});
    // OK-only boxes take no scripted answer, so the script holds answers to questions only.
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

ttestdienste::ttestdienste() : vorher_(dienste()) {
    dienste() = {&meldungen, &zwischenablage, &hilfe, &verweise};
}

ttestdienste::~ttestdienste() {
    dienste() = vorher_;
    fehlerbehandlung_installieren({});
}

} // namespace molvena
