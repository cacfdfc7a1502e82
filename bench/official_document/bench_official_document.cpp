// Times saving a document of 50 and 500 pages as an official document (records, container, Base64,
// zip) and loading it back (unzip, Base64, container), against the same steps raw on the container's
// bytes (Base64 and a zip written with libzip; the zip read back, its member decoded and split into
// lines), and prints the ratios. Each size runs in a fresh process: the first save and load are
// cold, the second (another document of the same size, other values) warm; the raw steps run last.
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
#include <zip.h>

#include "../support/CasosAislados.h"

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


struct Tiempos {
    double guardar = -1, cargar = -1;
    qint64 bytes = 0;
    QByteArray contenido; // the container, for the raw steps
};

// One document saved and loaded; -1 figures when a step failed.
Tiempos documento(giix::clsGesDocZEL& ges, const dao::DatabasePtr& db, const QString& carpeta, int paginas, int semilla)
{
    Tiempos r;
    const QString carpetaFormas = ges.strBiblioteca + QStringLiteral("/APP/V1");
    giix::clsDocZEL doc;
    doc.booAgregarRegistroImpresion(QStringLiteral("DOC:CODIGO_APLICACION='APP' VERSION_APLICACION='V1'"));
    for (int p = 1; p <= paginas; ++p) {
        // Every page has a form of its own of 8 KB and 40 fields.
        const QString forma = QStringLiteral("F%1_%2.WMF").arg(p).arg(semilla);
        QByteArray bytes(8192, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 31 + p + semilla) & 0xff);
        if (!escribir(carpetaFormas + QLatin1Char('/') + forma, bytes))
            return r;
        doc.booAgregarRegistroImpresion(QStringLiteral("PAG:COD_PAGINA='P%1' PREIMPRESO_WMF='%2'").arg(p).arg(forma));
        for (int c = 1; c <= 40; ++c)
            doc.booAgregarRegistroImpresion(QStringLiteral("CAM:TIPO='TXT' PX='%1' PY='%2' VALOR='Valor %3 de la página %4'")
                                                .arg(c * 100)
                                                .arg(c * 300)
                                                .arg((c * 7919 + p * 31 + semilla) % 100003)
                                                .arg(p));
    }
    const QString zel = carpeta + QStringLiteral("/doc%1_%2.zel").arg(paginas).arg(semilla);
    QElapsedTimer t;
    t.start();
    if (!doc.booGuardar(zel, ges))
        return r;
    r.guardar = ms(t);

    t.restart();
    kv::CollectionPtr log = kv::Collection::create();
    const QString b64 = carpeta + QStringLiteral("/doc.b64");
    const QString imp = carpeta + QStringLiteral("/doc.imp");
    gxml::clsB64 dec;
    giix::clsFicIMP lector;
    bool xrp = false;
    if (!ges.booDescomprimir(zel, b64, log) || !dec.booDecodificarFichero(b64, imp) ||
        !lector.booCargarFormato(db, log, QStringLiteral("FORMATO_ZEL")) || !lector.booCargar(imp, &ges, xrp, log) ||
        lector.colArchivosWMF->count() != paginas)
        return r;
    r.cargar = ms(t);
    QFile f(imp);
    if (f.open(QIODevice::ReadOnly))
        r.contenido = f.readAll();
    r.bytes = r.contenido.size();
    return r;
}

// The raw steps on the container's bytes: save (Base64, zip) and load (unzip, decode, lines).
bool crudo(const QString& carpeta, const QByteArray& contenido, double& guardar, double& cargar)
{
    QElapsedTimer t;
    t.start();
    const QByteArray b64 = contenido.toBase64();
    const QByteArray ruta = QFile::encodeName(carpeta + QStringLiteral("/raw.zip"));
    int error = 0;
    zip_t* z = zip_open(ruta.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    zip_source_t* fuente = z ? zip_source_buffer(z, b64.constData(), static_cast<zip_uint64_t>(b64.size()), 0) : nullptr;
    if (!fuente || zip_file_add(z, "doc.b64", fuente, ZIP_FL_OVERWRITE) < 0 || zip_close(z) != 0)
        return false;
    guardar = ms(t);
    t.restart();
    z = zip_open(ruta.constData(), ZIP_RDONLY, &error);
    zip_file_t* miembro = z ? zip_fopen_index(z, 0, 0) : nullptr;
    if (!miembro)
        return false;
    QByteArray leido(b64.size(), '\0');
    const zip_int64_t n = zip_fread(miembro, leido.data(), static_cast<zip_uint64_t>(leido.size()));
    zip_fclose(miembro);
    zip_close(z);
    const qsizetype lineas = QByteArray::fromBase64(leido).split('\n').size();
    cargar = ms(t);
    return n == b64.size() && lineas > 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return kvbench::casosAislados(
        argc, argv, {QStringLiteral("50"), QStringLiteral("500")},
        "pages  run        bytes    save ms    load ms  raw save   raw load   save x   load x", [](const QString& caso) {
            const int paginas = caso.toInt();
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
            QDir().mkpath(ges.strBiblioteca + QStringLiteral("/APP/V1"));
            const Tiempos frio = documento(ges, db, dir.path(), paginas, 1);
            const Tiempos caliente = documento(ges, db, dir.path(), paginas, 2);
            double guardar = 0, cargar = 0;
            if (frio.cargar < 0 || caliente.cargar < 0 || !crudo(dir.path(), caliente.contenido, guardar, cargar))
                return 1;
            for (const auto& [que, t] : {std::pair{"cold", &frio}, {"warm", &caliente}})
                std::printf("%-6d %-5s %10lld %10.1f %10.1f %9.2f %10.2f %8.1f %8.1f\n", paginas, que,
                            static_cast<long long>(t->bytes), t->guardar, t->cargar, guardar, cargar,
                            t->guardar / guardar, t->cargar / cargar);
            return 0;
        });
}
