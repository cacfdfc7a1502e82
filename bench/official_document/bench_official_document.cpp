// Times saving a document of 50 and 500 pages as an official document (records, container, Base64,
// zip) and loading it back (unzip, Base64, container), against writing and reading the container's
// bytes raw, and prints the ratios.
#include "B_FUN_IMAGEN.h"
#include "ZipServices.h"
#include "clsB64.h"
#include "clsDocZEL.h"
#include "clsFicIMP.h"
#include "clsGesDocZEL.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

double ms(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

bool escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QFile esquema(QStringLiteral(KV_SCHEMA_DEFINICIONES));
    if (!esquema.open(QIODevice::ReadOnly))
        return 1;
    auto db = dao::Database::create(dir.filePath(QStringLiteral("DEF.MDB")));
    db->executeScript(QString::fromUtf8(esquema.readAll()));

    giix::clsGesDocZEL ges;
    ges.objInterfaz = std::make_shared<giix::ZipServices>();
    ges.objDTB = db;
    ges.strBiblioteca = dir.filePath(QStringLiteral("BIB"));
    const QString carpetaFormas = ges.strBiblioteca + QStringLiteral("/APP/V1");
    QDir().mkpath(carpetaFormas);

    std::printf("%-6s %10s %10s %10s %12s %8s %8s\n", "pages", "bytes", "save ms", "load ms", "raw w+r ms", "save x",
                "load x");
    for (const int paginas : {50, 500}) {
        giix::clsDocZEL doc;
        doc.booAgregarRegistroImpresion(QStringLiteral("DOC:CODIGO_APLICACION='APP' VERSION_APLICACION='V1'"));
        for (int p = 1; p <= paginas; ++p) {
            // Every page has a form of its own of 8 KB and 40 fields.
            const QString forma = QStringLiteral("F%1.WMF").arg(p);
            QByteArray bytes(8192, '\0');
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 31 + p) & 0xff);
            if (!escribir(carpetaFormas + QLatin1Char('/') + forma, bytes))
                return 1;
            doc.booAgregarRegistroImpresion(
                QStringLiteral("PAG:COD_PAGINA='P%1' PREIMPRESO_WMF='%2'").arg(p).arg(forma));
            for (int c = 1; c <= 40; ++c)
                doc.booAgregarRegistroImpresion(
                    QStringLiteral("CAM:TIPO='TXT' PX='%1' PY='%2' VALOR='Valor %3 de la página %4'")
                        .arg(c * 100)
                        .arg(c * 300)
                        .arg(c)
                        .arg(p));
        }
        const QString zel = dir.filePath(QStringLiteral("doc%1.zel").arg(paginas));
        QElapsedTimer t;
        t.start();
        if (!doc.booGuardar(zel, ges))
            return 1;
        const double guardar = ms(t);

        t.restart();
        kv::CollectionPtr log = kv::Collection::create();
        const QString b64 = dir.filePath(QStringLiteral("doc.b64"));
        const QString imp = dir.filePath(QStringLiteral("doc.imp"));
        gxml::clsB64 dec;
        giix::clsFicIMP lector;
        bool xrp = false;
        if (!ges.booDescomprimir(zel, b64, log) || !dec.booDecodificarFichero(b64, imp)
            || !lector.booCargarFormato(db, log, QStringLiteral("FORMATO_ZEL")) || !lector.booCargar(imp, &ges, xrp, log)
            || lector.colArchivosWMF->count() != paginas)
            return 1;
        const double cargar = ms(t);

        // Raw baseline: the container's bytes written to a file and read back.
        QFile f(imp);
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray contenido = f.readAll();
        t.restart();
        const QString copia = dir.filePath(QStringLiteral("raw.bin"));
        if (!escribir(copia, contenido))
            return 1;
        QFile r(copia);
        if (!r.open(QIODevice::ReadOnly) || r.readAll().size() != contenido.size())
            return 1;
        const double raw = ms(t);
        std::printf("%-6d %10lld %10.1f %10.1f %12.2f %8.1f %8.1f\n", paginas, static_cast<long long>(contenido.size()),
                    guardar, cargar, raw, guardar / raw, cargar / raw);
    }
    return 0;
}
