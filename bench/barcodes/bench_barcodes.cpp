// Times the PDF417 file encoder on data that need about 200 symbols, beside the raw baseline of the
// same work with the same output: the same control record put before the data, the whole imploded
// in memory, cut into as many equal pieces, each encoded once straight with zint with the same
// rows, columns, error-correction level, quiet zone and structured-append header, and written as
// the same 1-bit BMP file. The baseline's bitmaps are checked byte for byte against the encoder's.
// The encoder runs first in the process on fresh data (cold), then again on other data of the
// same size (warm); the baseline runs last, on the warm run's data.
#include "clsPDF.h"

#include "../support/SimbolosCrudos.h"

#include "platform/Folders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Random bytes do not compress: imploded with coded literals they grow, to about 200 symbols.
QString datos(const QTemporaryDir& dir, quint32 semilla)
{
    QByteArray b(200 * 620, '\0');
    QRandomGenerator gen(semilla);
    for (char& c : b)
        c = static_cast<char>(gen.bounded(256));
    const QString ruta = dir.filePath(QStringLiteral("datos%1.bin").arg(semilla));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(b);
    return ruta;
}

// The encoder's run; the digest of its bitmaps, in order, for the comparison with the baseline.
double codificar(const QString& origen, int& simbolos, bool& ok, QByteArray& huella)
{
    gdll::clsPDF pdf;
    pdf.setIntNum_Maximo_Bloques(1000);
    pdf.setStrNF_Origen(origen);
    QElapsedTimer t;
    t.start();
    ok = pdf.booGenerar();
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    simbolos = pdf.intNum_Bloques();
    QCryptographicHash h(QCryptographicHash::Md5);
    for (std::int16_t i = 1; i <= pdf.intNum_Bloques(); ++i) {
        QFile f(pdf.strNF_Bloque(i).toString());
        f.open(QIODevice::ReadOnly);
        h.addData(f.readAll());
    }
    huella = h.result().toHex();
    pdf.Borrar();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    platform::setFolder(platform::Folder::Temp, dir.path());
    platform::setFolder(platform::Folder::Client, dir.path());

    const QString primero = datos(dir, 2010);
    const QString segundo = datos(dir, 347);
    int simbolos = 0, simbolos2 = 0;
    bool ok1 = false, ok2 = false;
    QByteArray h1, h2;
    const double frio = codificar(primero, simbolos, ok1, h1);
    const double caliente = codificar(segundo, simbolos2, ok2, h2);
    const kvbench::SimbolosCrudos crudo = kvbench::simbolosCrudos(segundo, dir.path(), simbolos2);
    const double base = crudo.ms;
    const bool okCrudo = crudo.ok;
    const bool iguales = h2 == crudo.huella;
    std::printf("PDF417 file encoder, %d symbols: cold %.0f ms (%s), warm %.0f ms (%s); raw record + implode + "
                "zint + BMP %.0f ms (%s, bitmaps %s); ratio cold %.2f, warm %.2f\n",
                simbolos, frio, ok1 ? "ok" : "FAILED", caliente, ok2 ? "ok" : "FAILED", base, okCrudo ? "ok" : "FAILED",
                iguales ? "identical" : "DIFFER", frio / base, caliente / base);
    return ok1 && ok2 && okCrudo && iguales ? 0 : 1;
}
