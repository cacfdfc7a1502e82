// Input lines of the declaration import made from the real record layouts of the built read
// database (MI_FORMATO_ENTRADA), and a manager set up on that database as the program sets it up.
#pragma once

#include "DaoDatabase.h"
#include "TestSupport.h"
#include "clsGesImportacion.h"
#include "clsProcesadorFicheros.h"
#include "core/vb.h"

#include <QStringList>
#include <map>
#include <memory>

namespace importtest {

inline QString bdLectura() { return kvtest::buildDir() + QStringLiteral("/bin/TERCIOR10.MDB"); }

class Lineas {
public:
    Lineas()
    {
        auto db = dao::Database::open(bdLectura(), false, true);
        m_ok = m_motor.booFormatos_Cargar(db, QStringLiteral("MI_FORMATO_ENTRADA"));
        db->close();
    }
    bool ok() const { return m_ok; }

    // A line of a record type: every counter of the layout present (blank), then the given ones.
    QString linea(const QString& tipo, const std::map<int, QString>& valores)
    {
        kv::Collection campos;
        m_motor.ObtenerDatosFormato(tipo, campos);
        kv::Collection datos;
        for (int i = 1; i <= campos.count(); ++i) {
            const auto campo = campos.item(i).toObjectAs<kv::Collection>();
            const long contador = m_motor.lngContadorCampo(tipo, vb::CStr(campo->item(8)));
            if (contador <= 0)
                continue;
            const auto v = valores.find(static_cast<int>(contador));
            const QString clave = QStringLiteral("K_") + QString::number(contador);
            if (!datos.contains(clave))
                datos.add(v == valores.end() ? QString() : v->second, clave);
        }
        return m_motor.strMAC_FTO(tipo, datos);
    }
    QString declarante(const QString& nif, const QString& nombre)
    {
        return linea(
            QStringLiteral("1"), { { 101, "1" }, { 102, "347" }, { 104, "2010" }, { 103, nif }, { 105, nombre } });
    }
    QString declarado(const QString& nifDec, const QString& nif, const QString& nombre, const QString& importe,
        const QString& clave = QStringLiteral("B"), const QString& arrendamiento = QString())
    {
        return linea(QStringLiteral("2"),
            { { 201, "2" }, { 202, "347" }, { 204, "2010" }, { 203, nifDec }, { 205, nif }, { 207, nombre },
                { 208, "D" }, { 209, "48" }, { 211, clave }, { 212, importe }, { 214, arrendamiento },
                { 217, "2010" } });
    }
    QString arrendamiento(const QString& nifDec, const QString& nif, const QString& nombre, const QString& importe)
    {
        return linea(QStringLiteral("3"),
            { { 901, "2" }, { 902, "347" }, { 904, "2010" }, { 903, nifDec }, { 905, nif }, { 907, nombre },
                { 908, "I" }, { 910, importe }, { 911, "1" }, { 912, "1234567AB1234C0001XY" }, { 914, "MAYOR" },
                { 924, "BORVAL" }, { 927, "48" } });
    }
    gfic::clsProcesadorFicheros& motor() { return m_motor; }

private:
    gfic::clsProcesadorFicheros m_motor;
    bool m_ok = false;
};

// The lines joined with CR LF (or another terminator), the last one ended too, in cp1252.
QByteArray fichero(const QStringList& lineas, const QByteArray& fin = "\r\n");

// A manager as the import command sets it up: messages, entities and the input format "GZT2001"
// from the built read database, its settings in the given INI file, its work folder given.
std::unique_ptr<gimp::clsGesImportacion> gestorPrograma(
    const QString& idioma, const QString& ini, const QString& carpeta);

} // namespace importtest
