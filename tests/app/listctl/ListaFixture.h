// Fixture of the list control tests: a database holding the list definitions and the rows of
// list LST01_ITEM, and a list view double that keeps what it is given.
#pragma once

#include "NucleoLista.h"
#include "TestSupport.h"
#include "core/vb.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace listtest {

// The list view as the tests see it: columns by field, rows as "field=value" texts of the shown
// columns with their icon and row number, the selected item.
class VistaDoble final : public listctl::VistaLista {
public:
    void Conectar(const QString& n) override { nombre = n; }
    bool booAgregarColumna(const QString& campo, const QString& titulo, std::int32_t ancho,
                           std::int32_t alineacion) override
    {
        columnas.append(campo + QLatin1Char(':') + titulo + QLatin1Char(':') + QString::number(ancho)
                        + QLatin1Char(':') + QString::number(alineacion));
        if (ancho > 0)
            visibles.append(campo);
        return true;
    }
    void Clear() override { filas.clear(); }
    void AgregarFila(const kv::Collection& fila, const QString& icono, std::int32_t numeroFila) override
    {
        QStringList celdas;
        for (const QString& campo : visibles)
            celdas << (fila.contains(campo) ? vb::CStr(fila.item(campo)) : QStringLiteral("?"));
        filas.append({ celdas, icono, numeroFila });
    }
    void SeleccionarElemento(int n) override { seleccionado = n; }

    struct Fila {
        QStringList celdas;
        QString icono;
        std::int32_t numero;
    };
    QString nombre;
    QStringList columnas;
    QStringList visibles;
    QList<Fila> filas;
    int seleccionado = 0;
};

class ListaFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_db = dao::Database::create(m_dir.file(QStringLiteral("LISTAS.MDB")));
        for (const char* sql : {
                 "CREATE TABLE DefGListas (dgNombre TEXT, dgPosicion INTEGER, dgAlineacion TEXT, dgMaxLong INTEGER,"
                 " dgAncho INTEGER, dgOrigenDato TEXT, dgTipoDato TEXT, dgTabla TEXT, dgClave TEXT,"
                 " dgTextoCAS TEXT, dgTextoEUS TEXT)",
                 "INSERT INTO DefGListas VALUES"
                 " ('LST01_ITEM', 1, 'I', 9, 1500, 'C010_NIF', 'STR', 'LST01', 'x', 'NIF', 'IFZ'),"
                 " ('LST01_ITEM', 2, 'I', 40, 3000, 'C020_NOMBRE', 'STR', 'LST01', '', 'Nombre', 'Izena'),"
                 " ('LST01_ITEM', 3, 'D', 15, 1200, 'IMPORTE', 'IMP', 'LST01', NULL, 'Importe', 'Zenbatekoa'),"
                 " ('LST01_ITEM', 4, 'C', 1, 0, 'MARCA', 'STR', 'LST01', NULL, 'Marca', 'Marka'),"
                 " ('LST01_ITEM', 5, 'd', 6, -1, 'PCT', 'PR2', 'LST01', NULL, 'Porcentaje', 'Ehunekoa'),"
                 " ('LST01_ITEM', 6, 'D', 10, 1200, 'FECHA', 'FE', 'LST01', NULL, 'Fecha', 'Data')",
                 "CREATE TABLE LST01 (C010_NIF TEXT, C020_NOMBRE TEXT, IMPORTE NUMERIC, MARCA TEXT, PCT NUMERIC,"
                 " FECHA TEXT)",
             })
            m_db->execute(QString::fromLatin1(sql));
    }

    // n rows NIF0001.. in order, amount 1234.5 * i (Null for every 7th), percent i / 4.
    void filas(int n)
    {
        m_db->execute(QStringLiteral("DELETE FROM LST01"));
        m_db->beginImmediate();
        for (int i = 1; i <= n; ++i)
            m_db->execute(QStringLiteral("INSERT INTO LST01 VALUES ('NIF%1', 'NOMBRE %1', %2, '', %3, '01/02/2010')")
                              .arg(i, 4, 10, QLatin1Char('0'))
                              .arg(i % 7 == 0 ? QStringLiteral("NULL") : QString::number(1234.5 * i, 'f', 2))
                              .arg(i / 4.0));
        m_db->commit();
    }

    // A list over the fixture, configured and (with rows) loaded at 10 rows a page.
    void cargar(listctl::NucleoLista& lista)
    {
        lista.BDRead = m_db;
        lista.BDWrite = m_db;
        lista.FilasPagina = 10;
        lista.ConfigurarLista(QStringLiteral("LST01_ITEM"));
        lista.strSQLWhere.clear();
        lista.CargarDatos(true, true);
    }

public:
    // The boxes shown so far, for failure messages.
    static std::string cajas()
    {
        QStringList out;
        for (const auto& b : kvtest::boxes().boxes())
            out << b.title + QStringLiteral(": ") + b.text;
        return out.join(QStringLiteral(" | ")).toStdString();
    }

protected:

    kvtest::TempDir m_dir;
    dao::DatabasePtr m_db;
    VistaDoble m_vista;
};

} // namespace listtest
