// What the benchmarks of the declaration road share: failures that stop the program, timing,
// varied party data (tax ids, names, amounts), record instances, and the raw SQLite baseline of
// the filing data file.
#pragma once

#include "TERCIO_MAIN.h"
#include "clsPresentador.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>

namespace carretera {

struct Failure {
    QString what;
};

inline void check(bool ok, const QString& what)
{
    if (!ok)
        throw Failure { what };
}

inline double seconds(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e9; }

// CPU seconds of this thread so far: less disturbed by a loaded machine than the wall clock.
inline double segundosCpu()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Varied party data for the benchmarks that build their own declarations.
namespace datos {

// A valid personal tax id from a number: eight digits and their control letter.
inline QString nif(int i)
{
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    const int numero = 10000000 + i;
    return QString::number(numero) + QLatin1Char(letras[numero % 23]);
}

// A distinct name of letters only: two surnames and a given name.
inline QString nombre(int i)
{
    static const char* const apellidos[] = { "GARCIA", "LOPEZ", "MARTINEZ", "SANCHEZ", "PEREZ", "GOMEZ", "MARTIN",
        "JIMENEZ", "RUIZ", "HERNANDEZ", "DIAZ", "MORENO", "ALVAREZ", "MUNOZ", "ROMERO", "ALONSO", "GUTIERREZ",
        "NAVARRO", "TORRES", "DOMINGUEZ", "VAZQUEZ", "RAMOS", "GIL", "RAMIREZ", "SERRANO", "BLANCO", "SUAREZ",
        "MOLINA", "MORALES", "ORTEGA", "DELGADO", "CASTRO", "ORTIZ", "RUBIO", "MARIN", "SANZ", "IGLESIAS", "NUNEZ",
        "MEDINA", "GARRIDO", "ETXEBERRIA", "AGIRRE", "ZUBIZARRETA", "URIARTE", "ARRIETA", "GOIKOETXEA", "LARRANAGA",
        "ELORZA", "OLANO", "MENDIZABAL" };
    static const char* const nombres[] = { "ANE", "JON", "MIREN", "IKER", "MAIALEN", "UNAI", "LEIRE", "MIKEL",
        "NEREA", "ASIER", "AMAIA", "GORKA", "IRATI", "XABIER", "ITZIAR", "ANDONI", "MAITANE", "IBON", "OIHANA",
        "ENEKO", "ARANTXA", "JOSU", "IDOIA", "KOLDO", "AINHOA", "PELLO", "EDURNE", "IMANOL", "GARAZI", "ENDIKA",
        "LOREA", "AITOR", "NAIARA", "HARITZ", "ZURIÑE", "MARKEL", "JOSUNE", "ANDER", "ALAITZ", "IÑIGO" };
    constexpr int na = sizeof(apellidos) / sizeof(apellidos[0]);
    constexpr int nn = sizeof(nombres) / sizeof(nombres[0]);
    return QString::fromLatin1(apellidos[i % na]) + QLatin1Char(' ') + QString::fromLatin1(apellidos[(i / na) % na])
        + QLatin1Char(' ') + QString::fromUtf8(nombres[(i / (na * na)) % nn]);
}

inline kv::Variant importe(int i) { return kv::Variant(kv::Currency::fromDouble(5000.0 + i + (i % 100) / 100.0)); }

} // namespace datos

inline gobj::Instancia instancia(const QString& objeto, const std::map<QString, kv::Variant>& valores)
{
    auto inst = kv::Collection::create();
    check(tercio::gobjGestorObjetos->booCrearObjeto(objeto, inst), QStringLiteral("instance of ") + objeto);
    for (const auto& [propiedad, v] : valores)
        tercio::gobjGestorObjetos->AsignarValor(objeto, propiedad, v, inst);
    return inst;
}

inline kv::CollectionPtr registro(std::initializer_list<std::pair<QString, gobj::Instancia>> instancias)
{
    auto c = kv::Collection::create();
    for (const auto& [objeto, inst] : instancias)
        c->add(inst, objeto);
    return c;
}

// The submitter of a collective filing, through its record class.
inline void guardarPresentador()
{
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    check(tercio::clsPresentador().booMEM_BAS(
              registro({ { s("PRESENTADOR"),
                  instancia(s("PRESENTADOR"),
                      { { s("NIF"), s("B48123459") }, { s("NOMBRE"), s("ASESORIA FISCAL SL") },
                          { s("NOMBRE_REP"), s("JOSE ORTIZ") }, { s("CARGO_REP"), s("ADMINISTRADOR") },
                          { s("SIGLAS"), s("CL") }, { s("VIA"), s("GRAN RUA") }, { s("NUMERO"), s("45") },
                          { s("MUNICIPIO"), s("BORVAL") }, { s("PROVINCIA_COD"), std::int32_t(48) },
                          { s("CP"), s("48001") }, { s("TIPO_CONTACTO"), s("O") }, { s("NOM_CONTACTO"), s("MARIA IBANEZ") },
                          { s("TEL_CONTACTO"), s("944123456") } }) } }),
              true, s("C")),
        s("submitter saved"));
}

inline sqlite3* abrir(const QString& ruta)
{
    sqlite3* db = nullptr;
    check(sqlite3_open(ruta.toUtf8().constData(), &db) == SQLITE_OK, QStringLiteral("raw open"));
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    return db;
}

// MD5 of every stored row of the declaration tables (rowid, then each value with its storage
// class, in rowid order), so that two builds can be shown to store the same rows.
inline QByteArray md5Filas(const QString& ruta)
{
    sqlite3* db = abrir(ruta);
    QCryptographicHash md5(QCryptographicHash::Md5);
    for (const char* tabla : { "PERSONAS", "DECLARANTE", "DECLARADO", "ARRENDAMIENTO", "MARCAS_IMPORTACION" }) {
        QByteArray columnas = "quote(rowid)";
        sqlite3_stmt* info = nullptr;
        check(sqlite3_prepare_v2(db, (QByteArray("SELECT name FROM pragma_table_info('") + tabla + "')").constData(), -1,
                  &info, nullptr)
                == SQLITE_OK,
            QStringLiteral("table info"));
        while (sqlite3_step(info) == SQLITE_ROW) {
            const QByteArray c = reinterpret_cast<const char*>(sqlite3_column_text(info, 0));
            columnas += ", quote(" + c + ") || ':' || typeof(" + c + ")";
        }
        sqlite3_finalize(info);
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(db, ("SELECT " + columnas + " FROM " + tabla + " ORDER BY rowid").constData(), -1, &st,
                  nullptr)
                == SQLITE_OK,
            QStringLiteral("rows read"));
        md5.addData(QByteArray(tabla));
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                md5.addData(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
                md5.addData(QByteArray("|", 1));
            }
            md5.addData(QByteArray("\n", 1));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return md5.result().toHex();
}

// One sorted read of the joined rows, a fixed 500-character line formatted and written per row.
inline int leerCrudo(const QString& ruta, const QString& salida)
{
    sqlite3* db = abrir(ruta);
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db,
              "SELECT O.NIF, P.NOMBRE, O.PROVINCIA_PAIS_COD, O.CLAVE_OPER, O.IMPORTE_OPER FROM DECLARADO AS O"
              " LEFT JOIN PERSONAS AS P ON P.NIF = O.NIF WHERE O.NIF_DEC = 'A48765432'"
              " ORDER BY P.NOMBRE, O.COD_REP, O.COD_OPER",
              -1, &st, nullptr)
            == SQLITE_OK,
        QStringLiteral("raw prepare"));
    std::FILE* out = std::fopen(salida.toLocal8Bit().constData(), "wb");
    check(out != nullptr, QStringLiteral("raw file"));
    int filas = 0;
    char linea[503];
    while (sqlite3_step(st) == SQLITE_ROW) {
        const double imp = sqlite3_column_double(st, 4);
        const int n = std::snprintf(linea, sizeof linea, "2347%04d%-9s%-9s%-40.40s%-1s%-2.2s%015lld", 2010,
            "A48765432", reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
            reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
            reinterpret_cast<const char*>(sqlite3_column_text(st, 3)),
            reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), static_cast<long long>(imp * 100 + 0.5));
        std::fill(linea + n, linea + 500, ' ');
        linea[500] = '\r';
        linea[501] = '\n';
        std::fwrite(linea, 1, 502, out);
        ++filas;
    }
    sqlite3_finalize(st);
    std::fclose(out);
    sqlite3_close(db);
    return filas;
}

} // namespace carretera
