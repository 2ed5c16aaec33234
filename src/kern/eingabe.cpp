#include "kern/eingabe.h"

namespace molvena {

std::string pfeil_normalisieren(std::string_view text) {
    std::string ergebnis(text);
    for (std::string_view muster :
         {std::string_view("-->"), std::string_view("->"), std::string_view(">"), std::string_view("=")}) {
        std::size_t pos = ergebnis.find(muster);
        if (pos != std::string::npos) ergebnis.replace(pos, muster.size(), pfeil);
    }
    return ergebnis;
}

} // namespace molvena
