// The command-line tool: a print-record file saved as an official document and listed back.
#include "ViewerFixture.h"
#include "core/cp1252.h"

#include <QCryptographicHash>
#include <QProcess>
#include <gtest/gtest.h>

using namespace viewertest;

namespace {
// Waits up to 60 seconds for the tool to end. A timeout is only recorded as a failed expectation,
// so the function still goes on to fill rc and return the text.
QString ejecutar(const QStringList& args, int& rc)
{
    QProcess p;
    p.start(QStringLiteral(ZELDOC_PATH), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    rc = p.exitCode();
    // Standard error follows standard output in the same text, so the exact comparison of a
    // listing also fails if the tool prints a diagnostic, and a failed run shows its message.
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}
} // namespace

TEST(Zeldoc, SavedDocumentListsTheSameRecordsFormsAndVariables)
{
    kvtest::TempDir dir;
    const QString db = dir.file(QStringLiteral("DEFIMP.MDB"));
    crearBase(dir, QStringLiteral("DEFIMP.MDB"));
    const QString bib = bibliotecaFixture(dir);
    QByteArray rim;
    // The file is in code page 1252 and each record, the last included, ends in CR LF.
    for (const QString& r : registrosFixture())
        rim += cp1252::encode(r) + "\r\n";
    escribir(dir.file(QStringLiteral("doc.rim")), rim);
    const QString zel = dir.file(QStringLiteral("doc.zel"));
    int rc = -1;
    // PASSWORD is passed here but is absent from the expected listing, so the equality check fails
    // if it is listed.
    QString salida = ejecutar({QStringLiteral("guardar"), db, bib, dir.file(QStringLiteral("doc.rim")), zel,
                               QStringLiteral("IDIOMA=E"), QStringLiteral("PASSWORD=zzsecretozz")},
                              rc);
    ASSERT_EQ(rc, 0) << salida.toStdString();
    salida = ejecutar({QStringLiteral("listar"), db, zel}, rc);
    ASSERT_EQ(rc, 0) << salida.toStdString();
    QString esperado = QStringLiteral("VARIABLES 3\nIDIOMA=E\nVERSION=V0100\nONLINE=S\nPREIMPRESOS 2\n");
    for (const char* forma : {"HOJA1", "HOJA2"}) {
        const QByteArray b = leer(bib + QStringLiteral("/APP347/V2010/") + QString::fromLatin1(forma) + QStringLiteral(".WMF"));
        // The fifth character of the name is its digit: HOJA1 gives a line starting "P1", then the
        // file's size in bytes and its MD5 in lowercase hex.
        esperado += QStringLiteral("P%1 %2 %3\n")
                        .arg(forma[4])
                        .arg(b.size())
                        .arg(QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex()));
    }
    // The count is a literal and must change with the number of records in registrosFixture.
    esperado += QStringLiteral("REGISTROS 7\n") + registrosFixture().join(QLatin1Char('\n')) + QLatin1Char('\n');
    EXPECT_EQ(salida, esperado);

    // A missing file is a failure, not an empty listing.
    salida = ejecutar({QStringLiteral("listar"), db, dir.file(QStringLiteral("no.zel"))}, rc);
    EXPECT_NE(rc, 0);
}
