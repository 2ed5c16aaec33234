// SPDX-License-Identifier: GPL-3.0-or-later
#include "plattform/hilfeanzeige.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include "kern/datenorte.h"

namespace molvena {

// Reads lines of the form keyword, tab, page; blank lines and lines starting with # are skipped.
// When a keyword repeats, QMap::insert keeps the later page.
QMap<QString, QString> hilfeindex_lesen(const QString& datei) {
    QMap<QString, QString> index;
    QFile f(datei);
    // A missing or unreadable file gives an empty index, and seite then falls back to the start
    // page.
    if (!f.open(QIODevice::ReadOnly)) return index;
    const QString inhalt = QString::fromUtf8(f.readAll());
    for (QString zeile : inhalt.split(QLatin1Char('\n'))) {
        if (zeile.endsWith(QLatin1Char('\r'))) zeile.chop(1);
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#'))) continue;
        const qsizetype tab = zeile.indexOf(QLatin1Char('\t'));
        // -1 means there is no tab; 0 means an empty keyword.
        if (tab <= 0) continue;
        const QString stichwort = zeile.left(tab).trimmed();
        const QString seite = zeile.mid(tab + 1).trimmed();
        if (!stichwort.isEmpty() && !seite.isEmpty()) index.insert(stichwort, seite);
    }
    return index;
}

QString hilfeordner_suchen() {
    const QDir programm(QCoreApplication::applicationDirPath());
    // Both spellings next to the executable are tried, in this order, before the installation
    // folder.
    for (const char* name : {"Hilfe", "hilfe"}) {
        const QString pfad = programm.filePath(QLatin1String(name));
        if (QFileInfo(pfad).isDir()) return pfad;
    }
    // An installed program: share/molvena/Hilfe of its installation.
    const auto installiert = mitgelieferter_ordner(QFile::encodeName(programm.path()).toStdString(), "Hilfe");
    const QString pfad = QFile::decodeName(installiert.c_str());
    // The result is empty when no candidate is a directory, which makes vorhanden false.
    return QFileInfo(pfad).isDir() ? pfad : QString();
}

// Normalises keywords for the second lookup: both dash forms become a hyphen, runs of whitespace
// collapse and ends are trimmed, and case is folded; e.g. "Molare  Masse – Tabelle" becomes
// "molare masse - tabelle".
QString stichwort_vereinfachen(const QString& stichwort) {
    QString s = stichwort;
    s.replace(QChar(0x2013), QLatin1Char('-')); // en dash
    s.replace(QChar(0x2014), QLatin1Char('-')); // em dash
    return s.simplified().toCaseFolded();
}

thilfeanzeige::thilfeanzeige(const QString& ordner, QWidget* eltern)
    : QWidget(eltern, Qt::Window), ordner_(ordner) {
    setObjectName(QStringLiteral("Hilfeanzeige"));
    setWindowTitle(QStringLiteral("Molvena - Hilfe"));
    resize(780, 620);

    // The index is read once here; later changes to the file need a new window.
    index_ = hilfeindex_lesen(QDir(ordner_).filePath(QLatin1String(indexdatei)));
    // When two keywords normalise to the same text, the one later in the map's key order wins.
    for (auto it = index_.cbegin(); it != index_.cend(); ++it)
        vereinfacht_.insert(stichwort_vereinfachen(it.key()), it.value());

    auto* leiste = new QToolBar(this);
    leiste->setObjectName(QStringLiteral("Werkzeugleiste"));
    leiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    leiste->setMovable(false);
    zurueck_ = leiste->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Zurück"));
    zurueck_->setObjectName(QStringLiteral("Zurueck"));
    zurueck_->setShortcut(QKeySequence::Back);
    vorwaerts_ =
        leiste->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Vorwärts"));
    vorwaerts_->setObjectName(QStringLiteral("Vorwaerts"));
    vorwaerts_->setShortcut(QKeySequence::Forward);
    QAction* inhalt =
        leiste->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Inhalt"));
    inhalt->setObjectName(QStringLiteral("Inhalt"));
    inhalt->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));

    auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(schliessen, &QShortcut::activated, this, &QWidget::close);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("Browser"));
    // Links are followed here: pages of the folder in the browser, everything else through
    // the platform's link opening.
    browser_->setOpenLinks(false);
    // Lets relative sources and images resolve inside the help folder.
    browser_->setSearchPaths({ordner_});
    browser_->document()->setDocumentMargin(12);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(leiste);
    layout->addWidget(browser_);

    // Stay disabled until the browser reports history through backwardAvailable and
    // forwardAvailable.
    zurueck_->setEnabled(false);
    vorwaerts_->setEnabled(false);
    connect(zurueck_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(vorwaerts_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(inhalt, &QAction::triggered, this, &thilfeanzeige::zur_startseite);
    connect(browser_, &QTextBrowser::backwardAvailable, zurueck_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, vorwaerts_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, &thilfeanzeige::verweis_geklickt);
    connect(browser_, &QTextBrowser::sourceChanged, this, &thilfeanzeige::titel_aktualisieren);
}

bool thilfeanzeige::vorhanden() const {
    // Help counts as present only when a folder was found and it holds the start file.
    return !ordner_.isEmpty() && QFileInfo::exists(QDir(ordner_).filePath(QLatin1String(startdatei)));
}

QUrl thilfeanzeige::startseite() const {
    return QUrl::fromLocalFile(QDir(ordner_).filePath(QLatin1String(startdatei)));
}

QUrl thilfeanzeige::seite(const QString& stichwort) const {
    // The exact, trimmed keyword is tried first, then its normalised form. An unknown keyword, or
    // a page file that does not exist, leads to the start page. A "#" part is split off, so that
    // the file is checked without it and the part is set as the fragment; e.g.
    // "stoffe.html#molmasse" checks stoffe.html and sets the fragment molmasse.
    QString datei = index_.value(stichwort.trimmed());
    if (datei.isEmpty()) datei = vereinfacht_.value(stichwort_vereinfachen(stichwort));
    if (datei.isEmpty()) return startseite();
    const qsizetype raute = datei.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(QDir(ordner_).filePath(raute < 0 ? datei : datei.left(raute)));
    if (!QFileInfo::exists(url.toLocalFile())) return startseite();
    if (raute >= 0) url.setFragment(datei.mid(raute + 1));
    return url;
}

QUrl thilfeanzeige::aktuelle_seite() const {
    return browser_->source();
}

void thilfeanzeige::oeffnen(const QUrl& seite) {
    // Without help pages, shows a notice naming the expected folder beside the program, with the
    // path HTML-escaped; the title is reset here because no source change updates it.
    if (!vorhanden()) {
        browser_->setHtml(
            QStringLiteral("<h2>Molvena - Hilfe</h2><p>Die Hilfeseiten wurden nicht gefunden. "
                           "Sie gehören in den Ordner <b>Hilfe</b> neben dem Programm:</p><p>%1</p>")
                .arg(QDir(QCoreApplication::applicationDirPath())
                         .filePath(QStringLiteral("Hilfe"))
                         .toHtmlEscaped()));
        setWindowTitle(QStringLiteral("Molvena - Hilfe"));
        return;
    }
    browser_->setSource(seite);
}

void thilfeanzeige::stichwort_zeigen(const QString& stichwort) {
    oeffnen(seite(stichwort));
    // Centres on the primary screen only while hidden, so an open window the user moved keeps its
    // place; showNormal also restores a minimised window.
    if (!isVisible()) {
        if (QScreen* bildschirm = QGuiApplication::primaryScreen()) {
            QRect r = frameGeometry();
            r.moveCenter(bildschirm->availableGeometry().center());
            move(r.topLeft());
        }
    }
    showNormal();
    raise();
    activateWindow();
}

void thilfeanzeige::zur_startseite() {
    oeffnen(startseite());
}

void thilfeanzeige::verweis_geklickt(const QUrl& ziel) {
    // Relative links are resolved against the current page; local files and targets without a
    // scheme stay in the browser, and anything else goes to verweis_oeffnen.
    const QUrl absolut = browser_->source().resolved(ziel);
    if (absolut.isLocalFile() || absolut.scheme().isEmpty()) {
        browser_->setSource(absolut);
        return;
    }
    verweis_oeffnen(absolut);
}

void thilfeanzeige::titel_aktualisieren() {
    // Follows sourceChanged, so the title reflects the page just loaded.
    const QString titel = browser_->documentTitle();
    setWindowTitle(titel.isEmpty() ? QStringLiteral("Molvena - Hilfe")
                                   : QStringLiteral("Molvena - Hilfe: ") + titel);
}

thilfe_fenster::thilfe_fenster(QString ordner) : ordner_(std::move(ordner)) {}

thilfe_fenster::~thilfe_fenster() {
    // A window that a modal window adopted belongs to that window.
    if (fenster_ && !fenster_->parentWidget()) delete fenster_.data();
}

void thilfe_fenster::zeigen(const QString& stichwort) {
    // Created on first use; the QPointer becomes null if the window is destroyed, and a new one is
    // made next time.
    if (!fenster_) fenster_ = new thilfeanzeige(ordner_);
    QWidget* modal = QApplication::activeModalWidget();
    // When the help window is itself the active modal widget, it is treated as if there were none.
    if (modal == fenster_) modal = nullptr;
    if (fenster_->parentWidget() != modal) {
        const bool war_sichtbar = fenster_->isVisible();
        const QRect lage = fenster_->geometry();
        // Parenting to the active modal window keeps help usable above it; setParent hides the
        // widget, so the previous geometry is set again before stichwort_zeigen shows it.
        fenster_->setParent(modal, Qt::Window);
        if (war_sichtbar) fenster_->setGeometry(lage);
    }
    fenster_->stichwort_zeigen(stichwort);
}

std::unique_ptr<thilfe_fenster> hilfe_einrichten() {
    auto hilfe = std::make_unique<thilfe_fenster>();
    // dienste().hilfe holds a raw pointer; the caller owns the object through the returned pointer
    // and must keep it alive while that entry is in use.
    dienste().hilfe = hilfe.get();
    return hilfe;
}

} // namespace molvena
