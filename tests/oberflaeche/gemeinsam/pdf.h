// SPDX-License-Identifier: GPL-3.0-or-later
// Printing to a real PDF file and reading it back with the poppler tools.
#pragma once

#include <QList>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <QtGlobal>

#include "plattform/drucken.h"

namespace molvena::test {

// The Qt printer with a print dialog that chooses a PDF file, as a user would.
class tpdfdrucker : public tdrucker_qt {
public:
    explicit tpdfdrucker(const QString& datei, int kopien = 1) : datei_(datei), kopien_(kopien) {}

protected:
    bool dialog_ausfuehren() override {
        qprinter().setOutputFormat(QPrinter::PdfFormat);
        qprinter().setOutputFileName(datei_);
        qprinter().setCopyCount(kopien_);
        return true;
    }

private:
    QString datei_;
    int kopien_;
};

// Runs a tool and returns its output; a tool that fails ends the test program.
inline QString ausfuehren(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("%s fehlgeschlagen: %s", qPrintable(programm), p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct tpdfwort {
    int seite; // from 1
    QString text;
    QRectF kasten; // points
};

// Every word of the file with its page and box (pdftotext -bbox); the number of pages in `seiten`.
inline QList<tpdfwort> pdf_woerter(const QString& datei, int* seiten = nullptr) {
    QXmlStreamReader xml(ausfuehren(QStringLiteral("pdftotext"), {"-bbox", datei, "-"}));
    QList<tpdfwort> woerter;
    int seite = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"page") ++seite;
        if (xml.name() != u"word") continue;
        const auto a = xml.attributes();
        const QRectF kasten(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()),
                            QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
        woerter.append({seite, xml.readElementText(), kasten});
    }
    if (xml.hasError()) qFatal("pdftotext: %s", qPrintable(xml.errorString()));
    if (seiten) *seiten = seite;
    return woerter;
}

} // namespace molvena::test
