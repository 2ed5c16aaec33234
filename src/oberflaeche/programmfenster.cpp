#include "oberflaeche/programmfenster.h"

namespace molvena {

tprogrammfenster::tprogrammfenster(const std::filesystem::path& datenordner) : hauptfenster(datenordner) {
    uebersicht.hauptfehlercode_setzen(&hauptfenster.fehlercode);
    hauptfenster.infofenster_setzen(&info_fenster);
    hauptfenster.tastatur_setzen(&tastatur);
    hauptfenster.uebersicht_setzen(&uebersicht);
    hauptfenster.formelcheck_setzen(&formelcheck);
}

} // namespace molvena
