// SPDX-License-Identifier: GPL-3.0-or-later
// The reference of the start-up benchmark: a bare Qt program that shows one window of the main
// window's size with a label.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setFixedSize(1020, 724);
    fenster.setCentralWidget(new QLabel(QStringLiteral("Molvena"), &fenster));
    fenster.show();
    return app.exec();
}
