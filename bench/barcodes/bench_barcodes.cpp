// Times the PDF417 file encoder on data that need about 200 symbols, beside the raw baseline of the
// same work: compressing the same data and encoding the compressed bytes straight with zint into
// as many symbols, each written as a BMP file. The encoder runs first in the process on fresh data
// (cold), then again on other data of the same size (warm); the baseline runs last.
#include "clsCompresorPkware.h"
#include "clsPDF.h"

#include "platform/Folders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <zint.h>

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

double codificar(const QString& origen, int& simbolos, bool& ok)
{
    gdll::clsPDF pdf;
    pdf.setIntNum_Maximo_Bloques(1000);
    pdf.setStrNF_Origen(origen);
    QElapsedTimer t;
    t.start();
    ok = pdf.booGenerar();
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    simbolos = pdf.intNum_Bloques();
    pdf.Borrar();
    return ms;
}

double crudo(const QTemporaryDir& dir, const QString& origen, int simbolos, bool& ok)
{
    QElapsedTimer t;
    t.start();
    const QString comprimido = dir.filePath(QStringLiteral("base.dcl"));
    ok = gdll::clsCompresorPkware().bPKWCompress(origen, comprimido);
    QFile f(comprimido);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    const qsizetype porSimbolo = (bytes.size() + simbolos - 1) / simbolos;
    const QString bmp = dir.filePath(QStringLiteral("crudo.bmp"));
    for (int i = 0; i < simbolos && ok; ++i) {
        const QByteArray trozo = bytes.mid(i * porSimbolo, porSimbolo);
        zint_symbol* s = ZBarcode_Create();
        s->symbology = BARCODE_PDF417;
        s->input_mode = DATA_MODE;
        s->option_3 = 58;
        ok = ZBarcode_Encode_and_Buffer(s, reinterpret_cast<const unsigned char*>(trozo.constData()),
                                        static_cast<int>(trozo.size()), 0) < ZINT_ERROR;
        if (ok)
            ok = QImage(s->bitmap, s->bitmap_width, s->bitmap_height, s->bitmap_width * 3, QImage::Format_RGB888)
                     .save(bmp, "BMP");
        ZBarcode_Delete(s);
    }
    QFile::remove(bmp);
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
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
    bool ok1 = false, ok2 = false, okCrudo = false;
    const double frio = codificar(primero, simbolos, ok1);
    const double caliente = codificar(segundo, simbolos2, ok2);
    const double base = crudo(dir, segundo, simbolos2, okCrudo);
    std::printf("PDF417 file encoder, %d symbols: cold %.0f ms (%s), warm %.0f ms (%s); raw compress + zint %.0f ms "
                "(%s); ratio cold %.1f, warm %.1f\n",
                simbolos, frio, ok1 ? "ok" : "FAILED", caliente, ok2 ? "ok" : "FAILED", base, okCrudo ? "ok" : "FAILED",
                frio / base, caliente / base);
    return ok1 && ok2 && okCrudo ? 0 : 1;
}
