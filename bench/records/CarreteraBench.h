// What the benchmarks of the declaration road share: failures that stop the program, timing,
// record instances, and the raw SQLite baseline of the filing data file.
#pragma once

#include "TERCIO_MAIN.h"

#include <QElapsedTimer>
#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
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

inline sqlite3* abrir(const QString& ruta)
{
    sqlite3* db = nullptr;
    check(sqlite3_open(ruta.toUtf8().constData(), &db) == SQLITE_OK, QStringLiteral("raw open"));
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    return db;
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
