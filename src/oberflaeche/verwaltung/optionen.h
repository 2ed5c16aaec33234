// SPDX-License-Identifier: GPL-3.0-or-later
// The options window: decimal separators for showing and copying numbers, text and background
// colour. Colours take effect at once, separators with "OK", which also stores the settings.
#pragma once

#include <QDialog>

#include <filesystem>

#include "plattform/farbbox.h"
#include "plattform/steuerelemente.h"

namespace molvena {

class tsitzung;

class toptionen_fenster : public QDialog {
    Q_OBJECT
public:
    // Shows and changes the settings of `sitzung`, which must outlive it; they are stored in
    // `datenordner`/molvena.conf.
    toptionen_fenster(tsitzung& sitzung, const std::filesystem::path& datenordner, QWidget* eltern = nullptr);

    // Sets the controls from the settings (at start, after loading); the copy separator group's
    // choice becomes the session's copy separator. Runs no colour change.
    void einstellungen_zeigen();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void textfarbe_gewaehlt();
    void hintergrundfarbe_gewaehlt();
    void kopie_trenner_gewaehlt();
    // "OK": takes the controls into einstellungen(), stores them and closes.
    void uebernehmen();
    // "&Standard wiederherstellen".
    void standard_wiederherstellen();

    tsitzung& sitzung_;
    std::filesystem::path datenordner_;
    tradiogruppe* trenner_anzeige_gruppe_;
    tradiogruppe* trenner_kopie_gruppe_;
    tfarbbox* textfarbe_wahl_;
    tfarbbox* hintergrundfarbe_wahl_;
};

} // namespace molvena
