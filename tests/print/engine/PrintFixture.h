// Fixtures of the print engine tests: a definitions database built from the shipped schema and a
// fixture file, and an output that records what a processor prints.
#pragma once

#include "ClsProcesadorImpresion.h"
#include "DaoDatabase.h"
#include "SalidaImpresion.h"
#include "TestSupport.h"

#include <QList>
#include <QString>

namespace printtest {

// A new database in the folder with the print definition tables and the given fixture files
// (names under tests/print/engine/fixtures), then the extra SQL.
dao::DatabasePtr crearBaseDefiniciones(const kvtest::TempDir& dir, const QStringList& fixtures = {"documento.sql"},
                                       const QString& extraSql = {});

// A processor started on the fixture database for a document, with an existing image folder.
giix::ProcesadorPtr procesadorIniciado(const kvtest::TempDir& dir, const dao::DatabasePtr& db,
                                      const QString& documento = QStringLiteral("DOC1"),
                                      const QString& idioma = QStringLiteral("C"));

// A value collection: each text under "K_" + its box counter.
kv::CollectionPtr valores(std::initializer_list<std::pair<qint32, QString>> items);

// The list data of the fixture's page P2: its simple list LST1 with that many rows, its detail
// list LST2 empty.
kv::CollectionPtr listasP2(int elementos);

// An object of the object:property values: each value under its property name.
kv::CollectionPtr objeto(std::initializer_list<std::pair<const char*, QString>> valores);
// Every property the common format's header reads (objects CABECERA and XML), the names with
// markup characters.
kv::CollectionPtr valoresCompletos();

// Everything sent to the output, in order: printer draws and file-mode records alike.
class SalidaGrabada : public giix::ISalidaImpresion {
public:
    struct Valor {
        qint32 x;
        qint32 y;
        QString tipo;
        QString valor;
        qint32 secuencia;
    };
    QList<Valor> valores;
    QList<giix::ValorPaginaFichero> registros;
    bool generarXML = false;

    void ImprimirValor(qint32 x, qint32 y, const QString& tipo, const QString& valor) override
    {
        valores.append({x, y, tipo, valor, -1});
    }
    bool booImprimirValor(const giix::ValorPaginaFichero& c) override
    {
        registros.append(c);
        valores.append({c.x, c.y, c.tipo, c.valor, c.secuencia});
        return true;
    }
    bool booModoGeneracionFicXML() const override { return generarXML; }
};

} // namespace printtest
