// SPDX-License-Identifier: GPL-3.0-or-later
// The information window: program icon, version, short texts and three link labels (two web
// links and a mail link) that open through the platform's link opening.
#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class QLabel;

namespace molvena {

// Targets of the link labels. An empty web link opens the local help page named beside it; an
// empty mail address hides the mail label.
struct tinfo_verweise {
    QUrl web1;    // empty: the start page of the help
    QUrl web2;    // empty: the licence page of the help
    QString mail; // address without "mailto:"
};

// The targets chosen at build time (CMake cache variables MOLVENA_INFO_WEB1, MOLVENA_INFO_WEB2,
// MOLVENA_INFO_MAIL).
tinfo_verweise info_verweise_des_builds();

class tinfo_fenster : public QDialog {
    Q_OBJECT
public:
    explicit tinfo_fenster(QWidget* eltern = nullptr,
                           const tinfo_verweise& verweise = info_verweise_des_builds());

protected:
    void showEvent(QShowEvent* ereignis) override;
};

} // namespace molvena
