/*
 * Loads message rows from a database table and serves their texts by type, code and language.
 * booCargarMensajes empties the table and files the rows under the key strClaveMensaje builds;
 * lookups go through the same key, so spelling differences in case and outer blanks do not matter.
 * Loading must come before lookup, because an empty table answers with the warning box and an
 * empty text.
 */
#include "clsGestorMensajes.h"

#include "KUN_BAS.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace pm {

QString clsTablaMensajes::strClaveMensaje(const QString& tipo, const QString& codigo)
{
    // For example, type " men" and code "300" give "K_MEN_300".
    return QStringLiteral("K_") + vb::UCase(vb::Trim(tipo)) + QLatin1Char('_') + vb::UCase(vb::Trim(codigo));
}

void clsTablaMensajes::Clear()
{
    m_filas = kv::Collection::create();
}

bool clsTablaMensajes::booAgregarMensaje(const QString& p_strTipoMensaje, const QString& p_strCodigoMensaje,
                                         const kv::CollectionPtr& p_Mensaje)
{
    vb::Trap trap(QStringLiteral("Agregar Mensaje"));
    trap.step([&] { m_filas->add(p_Mensaje, strClaveMensaje(p_strTipoMensaje, p_strCodigoMensaje)); });
    return trap.ok();
}

QString clsTablaMensajes::strMensaje(const QString& p_strTipo, const QString& p_strCodigo,
                                     const QString& p_strIdioma) const
{
    const QString clave = strClaveMensaje(p_strTipo, p_strCodigo);
    QString columna;
    // The comparison is exact, and another language gives an empty text without a box.
    // clsGestorMensajes::strMensaje avoids that case by reducing its argument to "E" or "C" first.
    if (p_strIdioma == QLatin1String("C"))
        columna = strCampoCas;
    else if (p_strIdioma == QLatin1String("E"))
        columna = strCampoEus;
    else
        return {};
    const kv::CollectionPtr fila = m_filas->contains(clave) ? m_filas->collection(clave) : nullptr;
    if (!fila || !fila->contains(columna)) {
        platform::MsgBox(QStringLiteral("No se encuentra el mensaje Tipo: '") + p_strTipo +
                             QStringLiteral("', Código: '") + p_strCodigo + QLatin1Char('\''),
                         platform::vbExclamation, QStringLiteral("Mensaje"));
        return {};
    }
    return vb::CStr(fila->item(columna));
}

bool clsGestorMensajes::booCargarMensajes(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla)
{
    bool fallo = false;
    vb::Trap trap(QStringLiteral("Cargar Tabla"));
    trap.step([&] {
        // Emptying first lets a table be loaded again; the old rows would otherwise make the same
        // keys be refused as duplicates.
        m_tabla.Clear();
        m_tabla.strCampoCas = QStringLiteral("DES_CAS");
        m_tabla.strCampoEus = QStringLiteral("DES_EUS");
    });
    kv::CollectionPtr filas;
    trap.step([&] {
        filas = kun::colConsultaDAO(p_Dtb, QStringLiteral("SELECT * FROM [") + p_strTabla +
                                               QStringLiteral("] ORDER BY [CODIGO]"));
    });
    // A null collection counts as a failed query, whereas one without rows is a successful load of
    // nothing.
    if (!filas) {
        fallo = true;
    } else {
        for (const kv::Variant& v : *filas) {
            trap.step([&] {
                const kv::CollectionPtr fila = v.toObjectAs<kv::Collection>();
                const QString tipo = fila->contains(QStringLiteral("TIPO")) ? vb::CStr(fila->item(QStringLiteral("TIPO"))) : QString();
                const QString codigo =
                    fila->contains(QStringLiteral("CODIGO")) ? vb::CStr(fila->item(QStringLiteral("CODIGO"))) : QString();
                // A refused row makes the final result false but does not leave the loop, and rows
                // already added stay available.
                if (!m_tabla.booAgregarMensaje(tipo, codigo, fila))
                    fallo = true;
            });
        }
    }
    return !fallo && trap.ok();
}

QString clsGestorMensajes::strMensaje(const QString& p_strCodigo, const QString& p_strTipo,
                                      const QString& p_strIdioma) const
{
    vb::Trap trap(QStringLiteral("Obtener Mensaje"));
    QString texto;
    trap.step([&] {
        const QString idioma = vb::UCase(vb::Trim(p_strIdioma)) == QLatin1String("E") ? QStringLiteral("E")
                                                                                         : QStringLiteral("C");
        // The argument order changes here: this method takes the code first, the table takes the
        // type first.
        texto = vb::Trim(m_tabla.strMensaje(vb::UCase(vb::Trim(p_strTipo)), vb::UCase(vb::Trim(p_strCodigo)), idioma));
    });
    return trap.ok() ? texto : QString();
}

} // namespace pm
