// Reading printed PDFs as a reader of the file sees them, with the poppler tools (pdftotext,
// pdfinfo), for every test that checks a printout.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kvtest {

// What a program writes on its standard output, run on the arguments; empty when it cannot be
// started or does not end within a minute.
QByteArray toolOutput(const QString& program, const QStringList& arguments);
// Whether pdftotext can be run.
bool havePdftotext();
// The text of a PDF as pdftotext reads it, each page ended by a form feed: in the pages' layout
// (-layout), or in reading order.
enum class PdfLayout { Kept, ReadingOrder };
QString pdfText(const QString& pdf, PdfLayout layout = PdfLayout::Kept);
// The words of a PDF with their boxes in points, as pdftotext -bbox writes them (XHTML): of pages
// first to last, or of every page when first is 0.
QString pdfWordBoxes(const QString& pdf, int first = 0, int last = 0);
// The number of pages of a PDF as pdfinfo reads it, -1 when it cannot.
int pdfPages(const QString& pdf);

} // namespace kvtest
