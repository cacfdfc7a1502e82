// VELTA_COPIA: the automatic backup, run by VELTA (which the main program starts at every start)
// in its place, with the full path of the program INI. It does nothing unless [VELTA] Activa is
// "S"; then it snapshots the database named by [VELTA_AGREGAR] Archivo through SQLite's online
// backup (consistent even while other copies of the program write to it) into the file named by
// [VELTA] ArchivoVELTA, which is replaced only by a complete snapshot. It shows no window and
// always ends with status 0 unless asked for a snapshot that could not be made.
#include "DaoDatabase.h"
#include "IniFile.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 0;
    const kun::IniFile ini(QString::fromLocal8Bit(argv[1]));
    if (vb::UCase(ini.value(QStringLiteral("VELTA"), QStringLiteral("Activa"), QStringLiteral("N")))
        != QLatin1String("S"))
        return 0;
    const QString origen = QDir::fromNativeSeparators(ini.value(QStringLiteral("VELTA_AGREGAR"), QStringLiteral("Archivo")));
    const QString destino = QDir::fromNativeSeparators(ini.value(QStringLiteral("VELTA"), QStringLiteral("ArchivoVELTA")));
    if (origen.isEmpty() || destino.isEmpty() || !QFileInfo::exists(origen))
        return 0;
    const QString temporal = destino + QStringLiteral(".part");
    try {
        dao::removeDatabaseFile(temporal);
        {
            const dao::DatabasePtr bd = dao::Database::open(origen, false, true);
            bd->backupTo(temporal);
        }
        // The old snapshot goes only when the new one is whole.
        QFile::remove(destino);
        if (!QFile::rename(temporal, destino))
            throw vb::Error(75, QStringLiteral("No se puede escribir ") + destino);
        dao::removeDatabaseFile(temporal);
    } catch (const vb::Error& e) {
        dao::removeDatabaseFile(temporal);
        std::fprintf(stderr, "VELTA: %s\n", qPrintable(e.description()));
        return 1;
    }
    return 0;
}
