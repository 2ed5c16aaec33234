#include "oberflaeche/hauptfenster.h"

namespace molvena {

THauptfenster::THauptfenster(const std::filesystem::path&, QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Hauptfenster"));
    setWindowTitle(QStringLiteral("Molvena - Version 1.2"));
}

} // namespace molvena
