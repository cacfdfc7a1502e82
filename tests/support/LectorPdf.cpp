/*
 * Runs the poppler tools as child processes and hands back their standard output as text, word
 * boxes or a page count. The readers share one runner, so a tool that cannot start gives them
 * empty text and the page count -1.
 */
#include "LectorPdf.h"

#include <QProcess>
#include <QRegularExpression>

namespace kvtest {

QByteArray toolOutput(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    // Also false when the program never started; the limit is in milliseconds.
    if (!p.waitForFinished(60000))
        return {};
    return p.readAllStandardOutput();
}

bool havePdftotext()
{
    // QProcess::execute gives a negative number only when the program cannot start or crashes, so
    // any exit code counts as present.
    return QProcess::execute(QStringLiteral("pdftotext"), { QStringLiteral("-v") }) >= 0;
}

QString pdfText(const QString& pdf, PdfLayout layout)
{
    QStringList arguments;
    if (layout == PdfLayout::Kept)
        arguments << QStringLiteral("-layout");
    arguments << pdf << QStringLiteral("-");
    return QString::fromUtf8(toolOutput(QStringLiteral("pdftotext"), arguments));
}

QString pdfWordBoxes(const QString& pdf, int first, int last)
{
    QStringList arguments { QStringLiteral("-bbox") };
    // A first page without a last one means that page alone: 3 and 0 give -f 3 -l 3.
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l")
                  << QString::number(last > 0 ? last : first);
    arguments << pdf << QStringLiteral("-");
    return QString::fromUtf8(toolOutput(QStringLiteral("pdftotext"), arguments));
}

int pdfPages(const QString& pdf)
{
    static const QRegularExpression paginas(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = paginas.match(QString::fromUtf8(toolOutput(QStringLiteral("pdfinfo"), { pdf })));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace kvtest
