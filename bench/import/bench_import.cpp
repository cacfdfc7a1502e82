// Times the import of declaration data end to end, without the wizard's window: a file of F filers
// and N declared parties (one in ten with a rental, one in five grouped with an earlier line of
// the same party) made from the real record layouts is processed with full validation by the
// program's import call-backs (step 1 of the wizard), then stored in a fresh work database inside
// the run's one transaction (step 3). Beside it, in the same run, a raw SQLite baseline inserts
// the same person and operation rows with prepared statements in one transaction. The program
// checks its own result (the stored counts, both filers marked, no box) and prints seconds and
// microseconds per party, so that work growing with the data shows as a growing figure, the
// CPU seconds of the raw baseline and of each phase (steadier than the wall clock on a busy
// machine), and the MD5 of the stored rows, so that two builds can be shown to store the same.
// Beside the time it prints the size of the file and the peak memory of the import (the process's
// peak resident size from the start of step 1 to the end of step 3, and what that peak holds above
// the resident size before it, per byte of the file). Each size runs in a process of its own, so
// that no earlier size leaves memory or warmed caches behind.
//
// Usage: bench_import [F:N ...]   (default 10:1000 100:10000 1000:100000 11:104430 42:417718; the
// last two make files of about 50 and 200 MB)
#include "CarreteraBench.h"
#include "../support/CasosAislados.h"
#include "ProcesoImportacion.h"
#include "TERCIO_MAIN.h"
#include "clsGesImportacion.h"
#include "clsImportador.h"
#include "clsPresentador.h"

#include "core/cp1252.h"
#include "platform/Folders.h"
#include "platform/Memory.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using namespace tercio;
using namespace carretera;
// The benchmark's record builder, not the program's record namespace of the same name.
using carretera::registro;

class SinAvance : public gimp::IAvanceImportacion {
public:
    void Mostrar(const QString&, std::int64_t, bool, bool) override { }
    void Incrementar(std::int64_t, const QString&) override { }
    bool booCancelarPulsado() override { return false; }
    void Descargar(bool) override { }
};

QString nif(int i)
{
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    const int numero = 10000000 + i;
    return QString::number(numero) + QLatin1Char(letras[numero % 23]);
}

QString nombre(int i)
{
    static const char* const apellidos[] = { "GARCIA", "LOPEZ", "MARTINEZ", "ETXEBERRIA", "AGIRRE", "ZUBIZARRETA",
        "URIARTE", "ARRIETA", "GOIKOETXEA", "OLANO", "MENDIZABAL", "IGLESIAS", "NAVARRO" };
    static const char* const nombres[] = { "ANE", "JON", "MIREN", "IKER", "LEIRE", "MIKEL", "NEREA", "ASIER" };
    return QString::fromLatin1(apellidos[i % 13]) + QLatin1Char(' ') + QString::fromLatin1(apellidos[(i / 13) % 13])
        + QLatin1Char(' ') + QString::fromLatin1(nombres[(i / 169) % 8]);
}

QString linea(const QString& tipo, std::initializer_list<std::pair<const char*, QString>> campos)
{
    QString r = gobjGestorFicheros->strGenerarRegistroValDefecto(tipo);
    for (const auto& [campo, valor] : campos) {
        QString mensaje;
        check(gobjGestorFicheros->booFTO_AsignarValor(
                  r, valor, QString::fromLatin1(campo), QString(), 0, tipo, false, mensaje),
            QStringLiteral("field ") + QString::fromLatin1(campo) + QLatin1Char(' ') + mensaje);
    }
    return r;
}

struct Muestra {
    QByteArray bytes;
    int operaciones = 0; // distinct operations to store
    int arrendamientos = 0;
};

// F filers, N party lines spread over them: parties of key B on business premises (grouped), every
// seventh of key A (alone); every fifth line repeats the grouped party before it (amounts added);
// one grouped party in ten has a rental line after it.
Muestra generar(int f, int n)
{
    Muestra m;
    int persona = 0;
    for (int d = 0; d < f; ++d) {
        const QString dec = nif(9000000 + d);
        m.bytes += cp1252::encode(linea(QStringLiteral("1"),
                       { { "TIPO_REG", QStringLiteral("1") }, { "MODELO", QStringLiteral("347") },
                           { "EJERCICIO", QStringLiteral("2010") }, { "NIF", dec },
                           { "NOMBRE", nombre(d + 7) + QStringLiteral(" SL") },
                           { "TEL_CONTACTO", QStringLiteral("944000000") },
                           { "NOM_CONTACTO", QStringLiteral("ANA LOPEZ") } }))
            + "\r\n";
        const int desde = static_cast<int>(static_cast<long long>(n) * d / f);
        const int hasta = static_cast<int>(static_cast<long long>(n) * (d + 1) / f);
        bool anteriorAgrupado = false;
        for (int i = desde; i < hasta; ++i) {
            // Every seventh party has key A (stands alone); a line after a grouped party
            // repeats it every fifth line (added to it).
            const bool solo = (i - desde) % 7 == 6;
            const bool repite = !solo && anteriorAgrupado && (i - desde) % 5 == 4;
            if (!repite) {
                ++persona;
                ++m.operaciones;
            }
            anteriorAgrupado = !solo;
            const bool local = !solo && (persona % 10) == 3;
            m.bytes += cp1252::encode(linea(QStringLiteral("2"),
                           { { "TIPO_REG", QStringLiteral("2") }, { "MODELO", QStringLiteral("347") },
                               { "EJERCICIO", QStringLiteral("2010") }, { "NIF_DEC", dec }, { "NIF_DDO", nif(persona) },
                               { "NOMBRE", nombre(persona) }, { "TIPO_HOJA", QStringLiteral("D") },
                               { "PROVINCIA_PAIS_COD", QStringLiteral("48") },
                               { "CLAVE_OPER", solo ? QStringLiteral("A") : QStringLiteral("B") },
                               { "IMPORTE_OPER", QString::number(400000 + i % 9000) },
                               { "ARREN_LOCAL", solo ? QString() : QStringLiteral("X") },
                               { "EJ_DEVENGO", QStringLiteral("0000") } }))
                + "\r\n";
            if (local && !repite) {
                ++m.arrendamientos;
                m.bytes
                    += cp1252::encode(linea(QStringLiteral("3"),
                           { { "TIPO_REG", QStringLiteral("2") }, { "MODELO", QStringLiteral("347") },
                               { "EJERCICIO", QStringLiteral("2010") }, { "NIF_DEC", dec }, { "NIF_DDO", nif(persona) },
                               { "NOMBRE", nombre(persona) }, { "TIPO_HOJA", QStringLiteral("I") },
                               { "IMPORTE_OPER", QStringLiteral("120000") }, { "SITUACION", QStringLiteral("1") },
                               { "REFERENCIA_CAT",
                                   QStringLiteral("1234567AB1234C%1").arg(persona % 10000, 4, 10, QLatin1Char('0'))
                                       + QStringLiteral("XY") },
                               { "TIPO_VIA", QStringLiteral("CALLE") }, { "VIA", QStringLiteral("MAYOR") },
                               { "NUMERO", QStringLiteral("1") }, { "MUNICIPIO", QStringLiteral("BORVAL") },
                               { "MUNICIPIO_COD", QStringLiteral("48020") }, { "PROVINCIA_COD", QStringLiteral("48") },
                               { "CP", QStringLiteral("48001") } }))
                    + "\r\n";
            }
        }
    }
    return m;
}

// CPU seconds of this thread: less disturbed by a loaded machine than the wall clock.
double cpu()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// The raw baseline: the same filer, person and operation rows with prepared statements.
double crudo(const QString& ruta, int f, int operaciones)
{
    QElapsedTimer t;
    t.start();
    sqlite3* db = abrir(ruta);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* persona = nullptr;
    sqlite3_stmt* declarante = nullptr;
    sqlite3_stmt* operacion = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE) VALUES (?, ?)", -1, &persona, nullptr)
            == SQLITE_OK,
        QStringLiteral("raw prepare"));
    check(sqlite3_prepare_v2(db, "INSERT INTO DECLARANTE (NIF) VALUES (?)", -1, &declarante, nullptr) == SQLITE_OK,
        QStringLiteral("raw prepare"));
    check(sqlite3_prepare_v2(db,
              "INSERT INTO DECLARADO (NIF_DEC, NIF, COD_REP, PROVINCIA_PAIS_COD, CLAVE_OPER, TIPO_OPER, IMPORTE_OPER)"
              " VALUES (?, ?, '0', '48   ', 'B', 'A', ?)",
              -1, &operacion, nullptr)
            == SQLITE_OK,
        QStringLiteral("raw prepare"));
    int hechas = 0;
    for (int d = 0; d < f; ++d) {
        const QByteArray dec = nif(9000000 + d).toLatin1();
        const QByteArray nom = nombre(d + 7).toLatin1();
        sqlite3_bind_text(persona, 1, dec.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(persona, 2, nom.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(persona);
        sqlite3_reset(persona);
        sqlite3_bind_text(declarante, 1, dec.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(declarante);
        sqlite3_reset(declarante);
        const int hasta = static_cast<int>(static_cast<long long>(operaciones) * (d + 1) / f);
        for (; hechas < hasta; ++hechas) {
            const QByteArray n = nif(hechas + 1).toLatin1();
            const QByteArray nm = nombre(hechas + 1).toLatin1();
            sqlite3_bind_text(persona, 1, n.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(persona, 2, nm.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(persona);
            sqlite3_reset(persona);
            sqlite3_bind_text(operacion, 1, dec.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(operacion, 2, n.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(operacion, 3, 4000.0 + hechas % 90);
            check(sqlite3_step(operacion) == SQLITE_DONE, QStringLiteral("raw insert"));
            sqlite3_reset(operacion);
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(persona);
    sqlite3_finalize(declarante);
    sqlite3_finalize(operacion);
    sqlite3_close(db);
    return seconds(t);
}

int contar(const QString& sql)
{
    kv::Collection filas;
    check(gobjBDEscritura->booRecuperarDatosSQL(sql, filas, false), QStringLiteral("count"));
    return filas.collection(1)->text(1).toInt();
}

constexpr double kMB = 1024.0 * 1024.0;

int caso(int f, int n)
{
    const QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin");
    try {
        QTemporaryDir dir;
        platform::setFolder(platform::Folder::Temp, dir.path());
        const QString plantilla = bin + QStringLiteral("/TERCIOW10VB.MDB");
        const QString bdCruda = dir.filePath(QStringLiteral("CRUDO.MDB"));
        check(QFile::copy(plantilla, bdCruda), QStringLiteral("raw database copied"));
        QFile::setPermissions(bdCruda, QFile::ReadOwner | QFile::WriteOwner);
        const QString escritura = dir.filePath(QStringLiteral("TERCIOW10.MDB"));
        check(QFile::copy(plantilla, escritura), QStringLiteral("write database copied"));
        QFile::setPermissions(escritura, QFile::ReadOwner | QFile::WriteOwner);
        platform::ScopedMessageBoxRecorder cajas;
        const QString lectura = bin + QStringLiteral("/TERCIOR10.MDB");
        check(booCrearGestores(lectura, escritura), QStringLiteral("managers created"));
        clsPresentador presentador;
        check(presentador.booMEM_BAS(carretera::registro({ { QStringLiteral("PRESENTADOR"),
                                         instancia(QStringLiteral("PRESENTADOR"),
                                             { { QStringLiteral("NIF"), QStringLiteral("B48123456") },
                                                 { QStringLiteral("NOMBRE"), QStringLiteral("ASESORIA SL") },
                                                 { QStringLiteral("TIPO_CONTACTO"), QStringLiteral("P") } }) } }),
                  true, QStringLiteral("C")),
            QStringLiteral("submitter saved"));
        Muestra muestra = generar(f, n);
        const QString fichero = dir.filePath(QStringLiteral("IMPORTAR.TXT"));
        {
            QFile out(fichero);
            check(out.open(QIODevice::WriteOnly), QStringLiteral("file written"));
            out.write(muestra.bytes);
        }
        const double tamano = static_cast<double>(muestra.bytes.size());
        // The import reads the file, not the sample: its bytes do not count in the import's peak.
        muestra.bytes = QByteArray();
        double cpuCrudo = cpu();
        const double raw = crudo(bdCruda, f, muestra.operaciones);
        cpuCrudo = cpu() - cpuCrudo;

        auto importador = std::make_shared<clsImportador>();
        gimp::clsGesImportacion gestor;
        gestor.objAppImportacion = importador;
        gestor.strModelo = QStringLiteral("347");
        gestor.StrFicheroINI = dir.filePath(QStringLiteral("TERCIO_2010.INI"));
        gestor.strCarpetaTrabajo = dir.path();
        check(gestor.booInicializar(lectura), QStringLiteral("import manager initialised"));
        check(gestor.booAgregarFormato(QStringLiteral("GZT2001"), lectura, QStringLiteral("MI_FORMATO_ENTRADA"),
                  QStringLiteral("Declaración"), false),
            QStringLiteral("format registered"));
        double picoTotal = 0;
        double crecimiento = 0;
        double procesar = 0;
        double grabar = 0;
        double cpuProcesar = 0;
        double cpuGrabar = 0;
        {
            gimp::ProcesoImportacion proceso(gestor);
            proceso.strFichero = fichero;
            proceso.intFormato = 1;
            proceso.strFicheroLog = dir.filePath(QStringLiteral("Importacion.Log"));
            gimp::IDestinoImportacion destino;
            SinAvance avance;
            const bool picoDesdeAqui = platform::resetPeakResidentMemory();
            const double antes = static_cast<double>(platform::residentMemory());
            QElapsedTimer t;
            t.start();
            cpuProcesar = cpu();
            check(proceso.ProcesarFichero(destino, avance), QStringLiteral("file processed"));
            procesar = seconds(t);
            cpuProcesar = cpu() - cpuProcesar;
            check(proceso.lngRechazados == 0, QStringLiteral("no line rejected (%1)").arg(proceso.lngRechazados));
            t.restart();
            cpuGrabar = cpu();
            check(proceso.RealizarImportacion(false, destino, avance), QStringLiteral("records stored"));
            grabar = seconds(t);
            cpuGrabar = cpu() - cpuGrabar;
            picoTotal = static_cast<double>(platform::peakResidentMemory());
            crecimiento = picoDesdeAqui ? picoTotal - antes : -1;
        }
        check(contar(QStringLiteral("SELECT COUNT(*) FROM DECLARADO")) == muestra.operaciones,
            QStringLiteral("operations stored"));
        check(contar(QStringLiteral("SELECT COUNT(*) FROM ARRENDAMIENTO")) == muestra.arrendamientos,
            QStringLiteral("rentals stored"));
        check(contar(QStringLiteral("SELECT COUNT(*) FROM MARCAS_IMPORTACION")) == f, QStringLiteral("filers marked"));
        QString boxes;
        for (const auto& b : cajas->boxes())
            boxes += b.title + QStringLiteral(": ") + b.text + QStringLiteral(" | ");
        check(cajas->count() == 0, QStringLiteral("no box: ") + boxes.left(400));
        LiberarGestores();
        const QByteArray filas = md5Filas(escritura);
        const double total = procesar + grabar;
        std::printf("%6d %8d | %10.3f | %10.3f %10.3f %10.3f %5.1fx | %8.1f | %8.3f %8.3f %8.3f %8.3f | %8.1f %8.1f %8.1f %5.2f\n",
            f, n, raw, procesar, grabar, total, total / raw, total / n * 1e6, cpuCrudo, cpuProcesar, cpuGrabar,
            cpuProcesar + cpuGrabar, tamano / kMB, picoTotal / kMB, crecimiento / kMB,
            crecimiento >= 0 && tamano > 0 ? crecimiento / tamano : -1.0);
        std::printf("%6s %8s   stored rows MD5 %s\n", "", "", filas.constData());
        std::fflush(stdout);
        return 0;
    } catch (const Failure& e) {
        std::printf("%6d %8d | FAILED: %s\n", f, n, qPrintable(e.what));
        std::fflush(stdout);
        LiberarGestores();
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir carpeta;
    platform::setFolder(platform::Folder::Client, carpeta.path());
    platform::setFolder(platform::Folder::Data, carpeta.path());
    const QByteArray cabecera
        = QByteArray("import of F filers with N declared parties (full validation, one transaction); seconds; "
                     "memory in MB: the file, the process's peak during the import and that peak above the "
                     "resident size before it, per byte of the file\n")
        + QString::asprintf("%6s %8s | %10s | %10s %10s %10s %6s | %8s | %8s %8s %8s %8s | %8s %8s %8s %5s", "F",
            "N", "raw insert", "process", "store", "import", "ratio", "us/party", "cpu raw", "cpu proc", "cpu stor",
            "cpu imp", "file MB", "peak MB", "grown MB", "B/B")
              .toLatin1();
    return kvbench::casosAislados(argc, argv,
        { QStringLiteral("10:1000"), QStringLiteral("100:10000"), QStringLiteral("1000:100000"),
            QStringLiteral("11:104430"), QStringLiteral("42:417718") },
        cabecera.constData(), [](const QString& c) {
            const QStringList p = c.split(QLatin1Char(':'));
            return caso(p.value(0).toInt(), p.value(1).toInt());
        });
}
