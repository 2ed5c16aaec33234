// The options window: decimal separators for showing and copying numbers, text and background
// colour. Colours take effect at once, separators with "OK", which also stores the settings.
#pragma once

#include <QDialog>

#include <filesystem>

#include "plattform/farbbox.h"
#include "plattform/steuerelemente.h"

class QLabel;
class QPushButton;

namespace molvena {

class TOptionen : public QDialog {
    Q_OBJECT
public:
    // The settings are stored in `datenordner`/molvena.conf.
    explicit TOptionen(const std::filesystem::path& datenordner, QWidget* eltern = nullptr);

    // Sets the controls from einstellungen() (at start, after loading); the copy choice of
    // RadioGroup2 becomes kopie_trenner_auswahl(). Runs no colour change.
    void einstellungen_zeigen();

    tradiogruppe *RadioGroup1, *RadioGroup2;
    QLabel *Label1, *Label2;
    tfarbbox *ColorBox1, *ColorBox2;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3;

    void ColorBox1Change();
    void ColorBox2Change();
    void RadioGroup2Click();
    // "OK": takes the controls into einstellungen(), stores them and closes.
    void BitBtn1Click();
    // "&Standard wiederherstellen".
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    std::filesystem::path datenordner_;
};

} // namespace molvena
