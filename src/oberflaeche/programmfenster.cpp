#include "oberflaeche/programmfenster.h"

namespace molvena {

tprogrammfenster::tprogrammfenster(const tdatenorte& orte) : hauptfenster(orte) {
    uebersicht.hauptfehlercode_setzen(&hauptfenster.fehlercode);
    hauptfenster.infofenster_setzen(&info_fenster);
    hauptfenster.optionen_setzen(&optionen);
    hauptfenster.elementliste_setzen(&liste_der_elemente);
    hauptfenster.tastatur_setzen(&tastatur);
    hauptfenster.uebersicht_setzen(&uebersicht);
    hauptfenster.ergebnisfenster_setzen(&detailfenster, &faktorenuebersicht, &mengenberechnung);
    hauptfenster.formelcheck_setzen(&formelcheck);
}

} // namespace molvena
