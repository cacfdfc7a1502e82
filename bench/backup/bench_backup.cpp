// Times the save of a backup copy of a work database holding N declared parties (the engine's
// snapshot, DCL compression, the copy written beside its target, read back, expanded and compared
// with the snapshot, then renamed into place) beside a raw baseline doing the same work in the
// same run: sqlite3 backup into a file, implode into the copy behind a text head, explode the
// member again and compare it with the snapshot. Each size runs in a fresh process: its first save
// is cold; the median of the next runs is warm.
//
// Then the restore of that copy into a work folder (head and digest checks, unpacking, the
// engine's integrity check, year and version checks, the safety copy in "_bak" and the database
// replaced through the data-transfer register), beside a raw baseline of the unpacking of the
// member into a file and sqlite3's integrity check of it; the median of three runs of each.
//
// Usage: bench_backup [N ...]   (default 1000 10000 100000)
#include "PkwareDcl.h"
#include "clsGestorCopiaSeguridad.h"

#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "../support/CasosAislados.h"

namespace {

class SinCajas : public platform::IMessageBoxHandler {
public:
    int show(const QString& text, int, const QString& title) override
    {
        std::fprintf(stderr, "box: %s | %s\n", qPrintable(title), qPrintable(text));
        ++cajas;
        return platform::vbOK;
    }
    int cajas = 0;
};

QString nif(int i)
{
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    const int numero = 10000000 + i;
    return QString::number(numero) + QLatin1Char(letras[numero % 23]);
}

// A work database from the built template with one filer and n declared parties of varied data.
bool llenar(const QString& ruta, int n)
{
    if (!QFile::copy(QStringLiteral(KV_BUILD_BIN) + QStringLiteral("/TERCIOW10VB.MDB"), ruta))
        return false;
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(ruta).constData(), &db) != SQLITE_OK)
        return false;
    sqlite3_exec(db, "PRAGMA foreign_keys=OFF; BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A48765432', 'DECLARANTE DE PRUEBA SA')", nullptr,
        nullptr, nullptr);
    sqlite3_exec(db, "INSERT INTO DECLARANTE (NIF) VALUES ('A48765432')", nullptr, nullptr, nullptr);
    sqlite3_stmt* per = nullptr;
    sqlite3_stmt* dec = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (?, ?)", -1, &per, nullptr);
    sqlite3_prepare_v2(db,
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NOMBRE, CLAVE_OPER, EJ_DEVENGO, IMPORTE_OPER) "
        "VALUES (?, 'A48765432', ?, ?, ?, 2010, ?)",
        -1, &dec, nullptr);
    static const char* const apellidos[] = { "GARCIA", "LOPEZ", "ETXEBERRIA", "AGIRRE", "URIARTE", "SANCHEZ",
        "ZUBIZARRETA", "MARTINEZ", "OLANO", "IGLESIAS" };
    for (int i = 1; i <= n; ++i) {
        const QByteArray id = nif(i).toLatin1();
        const QByteArray nom = (QString::fromLatin1(apellidos[i % 10]) + QLatin1Char(' ')
                                + QString::fromLatin1(apellidos[(i / 10) % 10]) + QStringLiteral(" N") + QString::number(i * 7919 % 100003))
                                   .toLatin1();
        sqlite3_bind_text(per, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(per, 2, nom.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(per);
        sqlite3_reset(per);
        sqlite3_bind_int(dec, 1, i);
        sqlite3_bind_text(dec, 2, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(dec, 3, nom.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(dec, 4, i % 3 ? "A" : "B", -1, SQLITE_STATIC);
        sqlite3_bind_double(dec, 5, (i * 104729 % 9999999) / 100.0 + 3005.06);
        sqlite3_step(dec);
        sqlite3_reset(dec);
    }
    sqlite3_finalize(per);
    sqlite3_finalize(dec);
    const bool ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// One save of the work folder's database into the copy, or one restore of the copy into it
// (the database replaced through the data-transfer register), timed.
double correr(const QString& carpeta, const QString& copia, bool restaurar)
{
    gcs::gfnElegirFichero() = [copia](const gcs::PeticionFichero&, QString& a) {
        a = copia;
        return true;
    };
    if (!restaurar)
        QFile::remove(copia);
    gcs::clsGestorCopiaSeguridad g;
    g.strClave = QStringLiteral("COP_347_2010");
    g.strCarpetaTrabajo = carpeta;
    g.objConversorBD = std::make_shared<gcs::ClsConversionBD>();
    (void)g.booAgregarFichero(QString(), QStringLiteral("TERCIOW10.MDB"));
    QString fichero;
    bool cancelado = false;
    QElapsedTimer t;
    t.start();
    const bool ok = restaurar ? g.booRestaurar(cancelado, true) : g.booSalvar(fichero, cancelado);
    const double s = t.nsecsElapsed() / 1e9;
    if (!ok || cancelado)
        std::fprintf(stderr, restaurar ? "restore failed\n" : "save failed\n");
    return s;
}

double crudo(const QString& bd, const QString& carpeta)
{
    QElapsedTimer t;
    t.start();
    const QString snap = carpeta + QStringLiteral("/snap.db");
    QFile::remove(snap);
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    sqlite3_open_v2(QFile::encodeName(bd).constData(), &src, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open(QFile::encodeName(snap).constData(), &dst);
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
    sqlite3_backup_step(b, -1);
    sqlite3_backup_finish(b);
    sqlite3_close(dst);
    sqlite3_close(src);
    QFile in(snap);
    in.open(QIODevice::ReadOnly);
    QFile out(carpeta + QStringLiteral("/raw.ZEL"));
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(QByteArray(185, ' '));
    if (gdll::dcl::implode(in, out, 1, 4096) != 0)
        std::fprintf(stderr, "raw implode failed\n");
    out.flush();
    out.close();
    QFile leer(out.fileName());
    leer.open(QIODevice::ReadOnly);
    leer.seek(185);
    QByteArray expandido;
    QBuffer buf(&expandido);
    buf.open(QIODevice::WriteOnly);
    if (gdll::dcl::explode(leer, buf) != 0)
        std::fprintf(stderr, "raw explode failed\n");
    in.seek(0);
    if (in.readAll() != expandido)
        std::fprintf(stderr, "raw compare failed\n");
    return t.nsecsElapsed() / 1e9;
}

// The member of the one-member copy exploded into a file, then the engine's integrity check.
double restaurarCrudo(const QString& copia, const QString& carpeta)
{
    QElapsedTimer t;
    t.start();
    QFile leer(copia);
    leer.open(QIODevice::ReadOnly);
    leer.seek(leer.read(10).trimmed().toLongLong());
    const QString bd = carpeta + QStringLiteral("/raw.db");
    QFile out(bd);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (gdll::dcl::explode(leer, out) != 0)
        std::fprintf(stderr, "raw explode failed\n");
    out.close();
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(bd).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
    if (sqlite3_step(st) != SQLITE_ROW || qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") != 0)
        std::fprintf(stderr, "raw integrity check failed\n");
    sqlite3_finalize(st);
    sqlite3_close(db);
    return t.nsecsElapsed() / 1e9;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return kvbench::casosAislados(argc, argv, {QStringLiteral("1000"), QStringLiteral("10000"), QStringLiteral("100000")},
                                  "  parties   db bytes     raw s    cold s    warm s   ratio"
                                  "   restore raw s restore s   ratio", [](const QString& caso) {
        const int n = caso.toInt();
        auto cajas = std::make_shared<SinCajas>();
        platform::setMessageBoxHandler(cajas);
        QTemporaryDir dir;
        QTemporaryDir temp;
        platform::setFolder(platform::Folder::Temp, temp.path());
        const QString bd = dir.filePath(QStringLiteral("TERCIOW10.MDB"));
        if (!llenar(bd, n)) {
            std::fprintf(stderr, "could not build the database\n");
            return 1;
        }
        const QString copia = dir.filePath(QStringLiteral("copia.ZEL"));
        const double frio = correr(dir.path(), copia, false);
        std::vector<double> caliente, base;
        for (int r = 0; r < 3; ++r) {
            base.push_back(crudo(bd, dir.path()));
            caliente.push_back(correr(dir.path(), copia, false));
        }
        QTemporaryDir trabajo;
        if (!QFile::copy(bd, trabajo.filePath(QStringLiteral("TERCIOW10.MDB")))) {
            std::fprintf(stderr, "could not copy the database\n");
            return 1;
        }
        std::vector<double> restaurada, baseRestaurar;
        for (int r = 0; r < 3; ++r) {
            baseRestaurar.push_back(restaurarCrudo(copia, trabajo.path()));
            restaurada.push_back(correr(trabajo.path(), copia, true));
        }
        std::printf("%9d %10lld %9.3f %9.3f %9.3f %7.2f %15.3f %9.3f %7.2f\n", n,
            static_cast<long long>(QFile(bd).size()), mediana(base), frio, mediana(caliente), mediana(caliente) / mediana(base), mediana(baseRestaurar),
            mediana(restaurada), mediana(restaurada) / mediana(baseRestaurar));
        return cajas->cajas == 0 ? 0 : 1;
    });
}
