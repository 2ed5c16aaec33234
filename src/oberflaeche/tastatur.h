// The number pad: a small borderless window whose keys type into one number field of the main
// window (the found amount, the temperature or the pressure). It is not modal; the main window's
// pad buttons place it, set its receiver and show it.
#pragma once

#include <QWidget>

#include <cstdint>

class QLineEdit;
class QPushButton;

namespace molvena {

class THauptfenster;

class TTastatur : public QWidget {
    Q_OBJECT
public:
    // The pad belongs to the main window: it stays above it and types into its fields.
    explicit TTastatur(THauptfenster& hauptfenster);

    // Receiver: 0 Edit3, 1 Edit4, 2 Edit5; with any other value the keys do nothing.
    std::uint8_t empfaenger = 0;

protected:
    // Each time the pad becomes visible: the separator key follows the display setting, the
    // receiver is emptied and its change handling runs once.
    void showEvent(QShowEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QPushButton* taste(const char* name, const QString& beschriftung, int x, int y, int breite, int hoehe);
    QLineEdit* feld() const;
    void zeichen_anhaengen(const QPushButton* taste);
    void ce();
    void c();
    void sichtbar_geworden();

    THauptfenster& hauptfenster_;
    QPushButton* trenntaste_ = nullptr;
};

} // namespace molvena
