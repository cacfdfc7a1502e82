/*
 * Builds a throwaway read database from the shipped screen schema, opens it through the storage
 * interface, and turns the recorded message boxes into text that tests can compare.
 */
#include "ScreensFixture.h"

#include "DaoDatabase.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace screenstest {

QString dataFile(const QString& relative)
{
    return kvtest::sourceDir() + QStringLiteral("/../../data/") + relative;
}

LecturaPantallas::LecturaPantallas(const QString& rows)
{
    const QString path = dir.file(QStringLiteral("LECTURA.MDB"));
    const dao::DatabasePtr db = dao::Database::create(path);
    db->executeScript(QString::fromUtf8(kvtest::readAll(dataFile(QStringLiteral("read/100_pantallas.sql")))));
    db->executeScript(kvtest::tablaObjetos());
    if (!rows.isEmpty())
        db->executeScript(rows);
    // The writing handle is closed before `lectura` opens the same file.
    db->close();
    // Kept, not asserted: tests must check `abierta` themselves.
    abierta = lectura.booConectar(path, false, true);
}

QStringList cajas()
{
    QStringList out;
    for (const auto& b : kvtest::boxes().boxes())
        out.append(b.title + QLatin1Char('|') + b.text);
    return out;
}

} // namespace screenstest
