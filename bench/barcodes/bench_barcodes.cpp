// Times the PDF417 file encoder on data that need about 200 symbols, beside the raw-file baseline
// of compressing the same data and writing the same number of bytes to disk.
#include "clsCompresorPkware.h"
#include "clsPDF.h"

#include "platform/Folders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    platform::setFolder(platform::Folder::Temp, dir.path());
    platform::setFolder(platform::Folder::Client, dir.path());

    // Random bytes do not compress: imploded with coded literals they grow, to about 200 symbols.
    QByteArray datos(200 * 620, '\0');
    QRandomGenerator gen(2010);
    for (char& c : datos)
        c = static_cast<char>(gen.bounded(256));
    const QString origen = dir.filePath(QStringLiteral("datos.bin"));
    QFile f(origen);
    f.open(QIODevice::WriteOnly);
    f.write(datos);
    f.close();

    QElapsedTimer t;
    t.start();
    const bool comprimido = gdll::clsCompresorPkware().bPKWCompress(origen, dir.filePath(QStringLiteral("base.dcl")));
    const qint64 base = t.elapsed();

    gdll::clsPDF pdf;
    pdf.setIntNum_Maximo_Bloques(1000);
    pdf.setStrNF_Origen(origen);
    t.restart();
    const bool ok = pdf.booGenerar();
    const qint64 ms = t.elapsed();
    std::printf("PDF417 file encoder: %d bytes, %d symbols, %lld ms (%s); baseline compression alone %lld ms (%s)\n",
                static_cast<int>(datos.size()), pdf.intNum_Bloques(), static_cast<long long>(ms), ok ? "ok" : "FAILED",
                static_cast<long long>(base), comprimido ? "ok" : "FAILED");
    if (base > 0)
        std::printf("ratio %.1f\n", static_cast<double>(ms) / static_cast<double>(base));
    return ok ? 0 : 1;
}
