// Fixture of the query tests: the program's managers over fresh databases (records' fixture), the
// data folder in the test's folder (program INI), a small declaration with several filers,
// parties in provinces and abroad and rentals, and a test window "F_PRUEBA" with its own
// definitions database over a view "PRUEBA" of the write database, for the engine alone.
#pragma once

#include "VentanasFixture.h"

#include "DeclaracionConsultas.h"

#include "Controles.h"
#include "ListView.h"
#include "clsConsultas.h"
#include "core/vb.h"
#include "ctlTextBox.h"
#include "platform/Folders.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace consultastest {

// A query window reduced to what the engine asks of one: Txt boxes in index order, the status
// label, the print and sort buttons and the list.
class VentanaPrueba : public QWidget {
public:
    explicit VentanaPrueba(const QList<int>& p_indices = { 0, 1, 2, 3, 4, 5, 6 })
    {
        setObjectName(QStringLiteral("F_PRUEBA"));
        setWindowTitle(QStringLiteral("Prueba"));
        setProperty("booDesarrollo", false);
        auto& r = roza::RegistroControles::de(this);
        auto* v = new QVBoxLayout(this);
        for (int i : p_indices) {
            auto* t = new kvw::ctlTextBox(this);
            r.registrar(QStringLiteral("Txt"), i, t);
            txt.insert(i, t);
            v->addWidget(t);
        }
        estado = new QLabel(this);
        r.registrar(QStringLiteral("lblEstado"), 0, estado);
        for (int i : { 1, 4 }) {
            cmd[i] = new QPushButton(this);
            r.registrar(QStringLiteral("cmd"), i, cmd[i]);
        }
        lista = new kvw::ListView(this);
        r.registrar(QStringLiteral("Lis"), 0, lista);
        v->addWidget(lista);
        resize(600, 400);
    }
    QMap<int, kvw::ctlTextBox*> txt;
    QLabel* estado;
    QPushButton* cmd[5] = {};
    kvw::ListView* lista;
};

class ConsultasFixture : public ventanastest::VentanasFixture {
protected:
    void SetUp() override
    {
        VentanasFixture::SetUp();
        if (HasFatalFailure())
            return;
        platform::setFolder(platform::Folder::Data, m_dir.path());
        ejecutar(sqlDeclaracionConsultas());
        kvtest::boxes().clear();
    }
    void TearDown() override
    {
        platform::setFolder(platform::Folder::Data, QString());
        VentanasFixture::TearDown();
    }

    // The test window's definitions (rows of both tables for "F_PRUEBA") and its view "PRUEBA":
    // a text, an amount, a four-decimal amount, a number and a date column.
    void definiciones(const QString& p_strSeleccion, const QString& p_strSalida)
    {
        ejecutar(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS PRUEBA_T (NOMBRE TEXT, IMPORTE NUMERIC, CUATRO NUMERIC, NUMERO INTEGER,"
            " FECHA TEXT, OCULTO NUMERIC);"
            "CREATE VIEW IF NOT EXISTS PRUEBA AS SELECT NOMBRE, IMPORTE, CUATRO, NUMERO, FECHA, OCULTO FROM "
            "PRUEBA_T;"));
        m_strDefiniciones = m_dir.file(QStringLiteral("DEF%1.MDB").arg(++m_intDefiniciones));
        auto db = dao::Database::create(m_strDefiniciones);
        db->executeScript(QStringLiteral(
            "CREATE TABLE CONSULTA_CAMPOS_SELECCION (NOMBRE_PANTALLA TEXT, NOMBRE_BD TEXT, DESCRIPCION TEXT,"
            " TIPO_DATO_BD TEXT, INDICE INTEGER, ESPECIAL TEXT, OPERADOR TEXT);"
            "CREATE TABLE CONSULTA_CAMPOS_SALIDA (NOMBRE_PANTALLA TEXT, NOMBRE_BD TEXT, DES_CAS TEXT, DES_CAS_ABR TEXT,"
            " DES_EUS TEXT, DES_EUS_ABR TEXT, ALINEACION TEXT, LONGITUD TEXT, TIPO_DATO TEXT, ANCHURA_PAN TEXT,"
            " ANCHURA_IMP TEXT, TOTALIZAR TEXT, INVISIBLE TEXT, ORDEN INTEGER);"));
        if (!p_strSeleccion.isEmpty())
            db->executeScript(QStringLiteral("INSERT INTO CONSULTA_CAMPOS_SELECCION VALUES ") + p_strSeleccion + ';');
        if (!p_strSalida.isEmpty())
            db->executeScript(QStringLiteral("INSERT INTO CONSULTA_CAMPOS_SALIDA VALUES ") + p_strSalida + ';');
        db->close();
    }
    // The usual test definitions: one box of each kind and operator, the five columns (the last
    // invisible and totalled).
    void definicionesNormales()
    {
        definiciones(QStringLiteral("('F_PRUEBA', 'NOMBRE', 'Nombre', 'TXT', 0, '', 'LIKE'),"
                                    "('F_PRUEBA', 'NOMBRE', 'Nombre exacto', 'TXT', 1, '', '='),"
                                    "('F_PRUEBA', 'IMPORTE', 'Importe desde', 'IMP', 2, '', '>='),"
                                    "('F_PRUEBA', 'CUATRO', 'Cuatro', 'CUR4', 3, '', '<='),"
                                    "('F_PRUEBA', 'NUMERO', 'Número', 'NUM', 4, 'S', '='),"
                                    "('F_PRUEBA', 'FECHA', 'Fecha', 'FEC', 5, '', '>=')"),
            QStringLiteral(
                "('F_PRUEBA', 'NOMBRE', 'Nombre', '', 'Izena', '', 'D', '20', 'TXT', '2000', '12', '', '', 1),"
                "('F_PRUEBA', 'IMPORTE', 'Importe', 'Imp.', 'Zenbatekoa', 'Zenb.', 'I', '12', 'IMP', '', '10', 'S', "
                "'', 2),"
                "('F_PRUEBA', 'CUATRO', 'Cuatro', 'Cuat.', 'Lau', 'Lau', 'D', '12', 'CUR4', '', '0', 'S', '', 3),"
                "('F_PRUEBA', 'NUMERO', 'Número', 'Núm.', 'Zenbakia', 'Zk.', 'D', '5', 'NUM', '', '5', '', '', 4),"
                "('F_PRUEBA', 'FECHA', 'Fecha', '', 'Data', '', 'C', '10', 'FEC', '', '10', '', '', 5),"
                "('F_PRUEBA', 'OCULTO', 'Oculto', 'Oculto', 'Ezkutua', 'Ezkutua', 'D', '12', 'IMP', '', '0', 'S', 'S', "
                "6)"));
    }
    // An engine set up on the test window.
    std::unique_ptr<tercio::clsConsultas> motor(
        VentanaPrueba& p_Ventana, const QString& p_strIdioma = QStringLiteral("C"))
    {
        auto m = std::make_unique<tercio::clsConsultas>();
        m->strIdioma = p_strIdioma;
        m->strConsultaDatos = QStringLiteral("PRUEBA");
        m->StrFicheroINI = QStringLiteral("TERCIO_2010.INI");
        m->DtbEscritura = dao::Database::open(m_strBDEscritura, false, true);
        m->DtbLectura = dao::Database::open(m_strDefiniciones, false, true);
        m_booInicializado = m->booInicializar(&p_Ventana, p_Ventana.lista);
        return m;
    }
    // The list's rows, cells joined by "|".
    static QStringList filasLista(kvw::ListView* p_Lista)
    {
        QStringList out;
        for (int i = 1; i <= p_Lista->itemCount(); ++i) {
            QStringList celdas;
            kvw::ListViewItem* it = p_Lista->item(i);
            for (int c = 0; c < it->cellCount(); ++c)
                celdas << it->text(c);
            out << celdas.join(QLatin1Char('|'));
        }
        return out;
    }
    QString ini() const { return m_dir.file(QStringLiteral("TERCIO_2010.INI")); }

    QString m_strDefiniciones;
    int m_intDefiniciones = 0;
    bool m_booInicializado = false;
};

} // namespace consultastest
