// A mapped column and its SQL literal.
#include "clsConexionCampo.h"

#include "SqlNombres.h"
#include "DaoLiterals.h"
#include "FCC.h"
#include "clsgestorObjetos.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gsql {

// Loads one mapped column from its row and turns the property bound to it into an SQL literal.
// booCargarPropiedades fixes the name, kind, object and property that strValorBAS later uses to
// find the value and choose its form. InstanciasValores spares the repeated search of an instance
// when several columns use the same object.
bool clsConexionCampo::booCargarPropiedades(const QString& conexion, const QString& tabla, const kv::Collection& fila)
{
    bool ok = false;
    vb::Trap t(QStringLiteral("Cargar Propiedades"));
    t.step([&] {
        m_strNombre = detail::strNormalizado(vb::CStr(fila.item(1)));
        m_strNombreSQL = detail::strNombreSQL(m_strNombre);
        m_booClave = detail::strNormalizado(vb::CStr(fila.item(2))) == QLatin1String("S");
        m_strObjeto = detail::strNormalizado(vb::CStr(fila.item(3)));
        m_strPropiedad = detail::strNormalizado(vb::CStr(fila.item(4)));
        m_strTipo = detail::strNormalizado(vb::CStr(fila.item(5)));
        if (m_strTipo != QLatin1String("TXT") && m_strTipo != QLatin1String("NUM") && m_strTipo != QLatin1String("FEC")) {
            platform::MsgBox(QStringLiteral("Tipo de campo de conexión incorrecto: ") + conexion + QLatin1Char(',') + tabla
                                 + QLatin1Char(',') + m_strNombre + QStringLiteral(" de tipo '") + m_strTipo
                                 + QLatin1Char('\''),
                             platform::vbInformation, QStringLiteral("Carga de Campo"));
            return;
        }
        // Reached only when the columns were read and the kind is known, so an error raised above
        // also gives false.
        ok = true;
    });
    return ok;
}

const kv::CollectionPtr& InstanciasValores::instancia(const QString& objeto)
{
    for (std::size_t k = 0; k < m_vistos; ++k) {
        const QString& visto = m_vistas[k].objeto;
        // Size and address are tested first; the characters are compared only for texts of equal
        // length held apart.
        if (visto.size() == objeto.size() && (visto.constData() == objeto.constData() || visto == objeto))
            return m_vistas[k].instancia;
    }
    kv::CollectionPtr encontrada;
    // A failed lookup is kept as null too, so it is not tried again while its object has a place
    // in m_vistas.
    try {
        encontrada = m_valores.collection(objeto);
    } catch (...) {
    }
    if (m_vistos < m_vistas.size()) {
        m_vistas[m_vistos] = Vista { objeto, std::move(encontrada) };
        return m_vistas[m_vistos++].instancia;
    }
    // With four objects kept, another one goes to m_otra, which the next such lookup overwrites:
    // the reference returned lasts only until then.
    m_otra = std::move(encontrada);
    return m_otra;
}

QString clsConexionCampo::strValorBAS(const kv::Collection& valores, gobj::clsgestorObjetos& gestor) const
{
    return strValorBAS(valores, gestor, nullptr);
}

QString clsConexionCampo::strValorBAS(const kv::Collection& valores, gobj::clsgestorObjetos& gestor,
                                      const kv::Collection* instancia) const
{
    kv::Variant valor;
    {
        // The trap covers the lookup alone. An error from checkedNumber below is outside it and
        // reaches the caller.
        vb::Trap t(QStringLiteral("strValorBAS"));
        t.step([&] {
            valor = instancia ? instancia->item(m_strPropiedad) : valores.collection(m_strObjeto)->item(m_strPropiedad);
        });
    }
    const std::int32_t numero = gestor.lngNumero(m_strObjeto, m_strPropiedad);
    const QString texto = fcc::strMEM_BAS(valor, numero);
    if (texto.isEmpty())
        return QStringLiteral("NULL");
    if (m_strTipo == QLatin1String("NUM"))
        // Written bare only when it is a number: anything else could change the statement.
        return dao::checkedNumber(vb::Trim(texto));
    if (m_strTipo == QLatin1String("TXT"))
        return dao::quoteText(texto);
    // Only FEC is left here, since loading refuses other kinds.
    const QString fecha = fcc::strFechaConGuiones(texto);
    return fecha.isEmpty() ? QStringLiteral("NULL") : dao::quoteText(fecha);
}

} // namespace gsql
