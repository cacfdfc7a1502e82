// Write databases for tests: copies of the built template at a chosen design version, with a
// few declaration rows, and their rows read back as texts.
#pragma once

#include "DaoDatabase.h"
#include "TestSupport.h"

#include <QFile>
#include <QStringList>

namespace kvtest {

// Copies the built template TERCIOW10VB.MDB to path, sets its design version (T_VERSION holds
// that one row) and returns the path; "" when the copy failed.
inline QString plantillaEscritura(const QString& path, int version)
{
    if (!QFile::copy(buildDir() + QStringLiteral("/bin/TERCIOW10VB.MDB"), path))
        return {};
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const dao::DatabasePtr db = dao::Database::open(path, false, false);
    db->execute(QStringLiteral("DELETE FROM T_VERSION"));
    db->execute(QStringLiteral("INSERT INTO T_VERSION (NUMERO) VALUES (%1)").arg(version));
    return path;
}

// A filer with two declared parties: operation 1 accrued in p_ejercicio1, operation 2 in 2010,
// and two rentals on each operation.
inline void declaracionEjemplo(const QString& path, const QString& ejercicio1)
{
    const dao::DatabasePtr db = dao::Database::open(path, false, false);
    db->execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'DECLARANTE UNO')"));
    db->execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'PARTE DOS')"));
    db->execute(QStringLiteral("INSERT INTO DECLARANTE (NIF) VALUES ('11111111H')"));
    db->execute(QStringLiteral("INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, EJ_DEVENGO) VALUES (1, '11111111H', "
                               "'22222222J', %1)")
                    .arg(ejercicio1));
    db->execute(QStringLiteral(
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, EJ_DEVENGO) VALUES (2, '11111111H', '22222222J', 2010)"));
    for (int i = 1; i <= 4; ++i)
        db->execute(QStringLiteral("INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER) VALUES (%1, %2, 100)")
                        .arg(i)
                        .arg(i <= 2 ? 1 : 2));
    db->execute(QStringLiteral("INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES ('MARCA')"));
    db->execute(QStringLiteral("INSERT INTO RESUMEN_CONFIGURACION (CLAVE, VALOR) VALUES ('K', 'V')"));
}

// Rows of a query, values joined by "|" (Null as "").
inline QStringList filasBD(const QString& path, const QString& sql)
{
    QStringList out;
    const dao::DatabasePtr db = dao::Database::open(path, false, true);
    const dao::RecordsetPtr rs = db->openRecordset(sql);
    for (; !rs->eof(); rs->moveNext()) {
        QStringList fila;
        for (int i = 0; i < rs->fieldCount(); ++i)
            fila.append(dao::textOf(rs->value(i)));
        out.append(fila.join(QLatin1Char('|')));
    }
    return out;
}

} // namespace kvtest
