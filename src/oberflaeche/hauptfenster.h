// The main window: input line, element buttons, keypad, calculation modes and bottom panels.
#pragma once

#include <QWidget>

#include <filesystem>

namespace molvena {

class THauptfenster : public QWidget {
    Q_OBJECT
public:
    explicit THauptfenster(const std::filesystem::path& datenordner, QWidget* eltern = nullptr);
};

} // namespace molvena
