// A connection's table: column loading, statements, the list query and rows back into instances.
#include "clsConexionTabla.h"

#include "SqlNombres.h"
#include "FCC.h"
#include "clsgestorObjetos.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gsql {

clsConexionTabla::clsConexionTabla()
    : m_colCamposTabla(kv::Collection::create())
{
}

QString clsConexionTabla::strNombreCampoBas(const QString& objeto, const QString& propiedad) const
{
    for (int i = 1; i <= m_colCamposTabla->count(); ++i) {
        const CampoPtr c = campo(i);
        if (c->strObjeto() == objeto && c->strPropiedad() == propiedad)
            return c->strNombre();
    }
    return {};
}

bool clsConexionTabla::booCargarTabla(const QString& conexion, const QString& tabla, kv::Collection& filas)
{
    bool ok = true;
    vb::Trap t(QStringLiteral("Cargar Tabla"));
    t.step([&] {
        m_colCamposTabla->clear();
        m_campos.clear();
        m_strColumnas.clear();
        m_strConexion = conexion;
        m_strNombre = detail::strNormalizado(tabla);
        m_strNombreSQL = detail::strNombreSQL(m_strNombre);
        while (ok && filas.count() > 0) {
            const kv::CollectionPtr fila = filas.collection(1);
            auto c = std::make_shared<clsConexionCampo>();
            const bool cargado = c->booCargarPropiedades(conexion, m_strNombre, *fila);
            filas.remove(1);
            if (!cargado) {
                ok = false;
                break;
            }
            m_colCamposTabla->add(c, c->strNombre());
            m_campos.push_back(c);
            AgregarALista(m_strColumnas, 0, c->strNombreSQL(), u", ");
        }
    });
    return ok && t.ok();
}

QString clsConexionTabla::strAgregarALista(const QString& lista, const QString& elemento, const QString& separador)
{
    QString l = vb::Trim(lista);
    AgregarALista(l, 0, elemento, separador);
    return l;
}

void clsConexionTabla::AgregarALista(QString& texto, qsizetype inicio, const QString& elemento, QStringView separador)
{
    const QString e = vb::Trim(elemento);
    if (e.isEmpty())
        return;
    if (texto.size() > inicio)
        texto += separador;
    texto += e;
}

QString clsConexionTabla::wherePorClave(const kv::Collection& valores, gobj::clsgestorObjetos& gestor,
                                        bool exigirClave) const
{
    QString texto = QStringLiteral(" WHERE ");
    const qsizetype inicio = texto.size();
    InstanciasValores instancias(valores);
    for (const CampoPtr& c : m_campos) {
        if (!c->booClave())
            continue;
        const QString literal = c->strValorBAS(valores, gestor, instancias.de(c->strObjeto()));
        // An empty key would match no row: the change would be reported done without touching anything.
        if (exigirClave && literal == QLatin1String("NULL"))
            throw vb::Error(vb::errInvalidCall, QStringLiteral("La clave ") + c->strNombreSQL()
                                                    + QStringLiteral(" de la tabla ") + strNombreSQL()
                                                    + QStringLiteral(" no tiene valor."));
        AgregarALista(texto, inicio, c->strNombreSQL() + QLatin1Char('=') + literal, u" AND ");
    }
    return texto;
}

bool clsConexionTabla::booGenerarINSERT(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, QString& sql) const
{
    sql.clear();
    vb::Trap t(QStringLiteral("Generar Insert"));
    t.step([&] {
        // One text, sized for the usual literals, with the kept column list.
        QString texto;
        texto.reserve(40 + m_strNombreSQL.size() + 2 * m_strColumnas.size());
        texto += QLatin1String("INSERT INTO ");
        texto += m_strNombreSQL;
        texto += QLatin1String(" (");
        texto += m_strColumnas;
        texto += QLatin1String(") VALUES (");
        const qsizetype inicio = texto.size();
        InstanciasValores instancias(valores);
        for (const CampoPtr& c : m_campos)
            AgregarALista(texto, inicio, c->strValorBAS(valores, gestor, instancias.de(c->strObjeto())), u", ");
        texto += QLatin1Char(')');
        sql = std::move(texto);
    });
    if (t.failed())
        sql.clear();
    return t.ok();
}

bool clsConexionTabla::booGenerarUPDATE(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, QString& sql) const
{
    sql.clear();
    vb::Trap t(QStringLiteral("Generar Update"));
    t.step([&] {
        QString texto;
        texto.reserve(40 + m_strNombreSQL.size() + 2 * m_strColumnas.size());
        texto += QLatin1String("UPDATE ");
        texto += m_strNombreSQL;
        texto += QLatin1String(" SET ");
        const qsizetype inicio = texto.size();
        InstanciasValores instancias(valores);
        for (const CampoPtr& c : m_campos) {
            if (!c->booClave())
                AgregarALista(texto, inicio,
                              c->strNombreSQL() + QLatin1Char('=')
                                  + c->strValorBAS(valores, gestor, instancias.de(c->strObjeto())),
                              u", ");
        }
        texto += wherePorClave(valores, gestor, true);
        sql = std::move(texto);
    });
    if (t.failed())
        sql.clear();
    return t.ok();
}

bool clsConexionTabla::booGenerarSELECT(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, QString& sql) const
{
    sql.clear();
    vb::Trap t(QStringLiteral("Generar Select"));
    t.step([&] {
        sql = QStringLiteral("SELECT ") + m_strColumnas + QStringLiteral(" FROM ") + m_strNombreSQL
              + wherePorClave(valores, gestor, false);
    });
    if (t.failed())
        sql.clear();
    return t.ok();
}

bool clsConexionTabla::booGenerarDELETE(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, QString& sql) const
{
    sql.clear();
    vb::Trap t(QStringLiteral("Generar Delete"));
    t.step([&] { sql = QStringLiteral("DELETE FROM ") + strNombreSQL() + wherePorClave(valores, gestor, true); });
    if (t.failed())
        sql.clear();
    return t.ok();
}

bool clsConexionTabla::booGenerarCONSULTA(const kv::Collection& valores, const kv::Collection& orden,
                                          const kv::Collection& where, gobj::clsgestorObjetos& gestor, QString& sql) const
{
    sql.clear();
    QString texto;
    vb::Trap t(QStringLiteral("Generar CONSULTA"));
    t.step([&] {
        QString columnas;
        for (int i = 1; i <= m_colCamposTabla->count(); ++i)
            columnas = strAgregarALista(columnas, campo(i)->strNombreSQL(), QStringLiteral(", "));

        QString condiciones;
        for (int i = 1; i <= where.count(); ++i) {
            const kv::CollectionPtr item = where.collection(i);
            const QString nombre = vb::CStr(item->item(QStringLiteral("CAMPO")));
            const QString operador = vb::CStr(item->item(QStringLiteral("OPERADOR")));
            const CampoPtr c = m_colCamposTabla->item(nombre).toObjectAs<clsConexionCampo>();
            const QString literal = c->strValorBAS(valores, gestor);
            if (literal == QLatin1String("NULL"))
                continue;
            condiciones = strAgregarALista(condiciones, nombre + QLatin1Char(' ') + operador + QLatin1Char(' ') + literal,
                                           QStringLiteral(" AND "));
        }

        // The first item decides the form: keyed collections, or plain names sorted ascending.
        QString terminos;
        if (orden.count() > 0) {
            const bool claves = orden.item(1).isObject();
            for (int i = 1; i <= orden.count(); ++i) {
                QString nombre, sentido;
                if (claves) {
                    const kv::CollectionPtr item = orden.collection(i);
                    nombre = vb::CStr(item->item(QStringLiteral("CAMPO")));
                    sentido = vb::CStr(item->item(QStringLiteral("TIPO_ORDEN")));
                } else {
                    nombre = vb::CStr(orden.item(i));
                    sentido = QStringLiteral("ASC");
                }
                terminos = strAgregarALista(terminos, nombre, QStringLiteral(", ")) + QLatin1Char(' ') + sentido;
            }
        }

        texto = QStringLiteral("SELECT DISTINCT ") + columnas + QStringLiteral(" FROM ") + strNombreSQL();
        if (!condiciones.isEmpty())
            texto += QStringLiteral(" WHERE ") + condiciones;
        if (!terminos.isEmpty())
            texto += QStringLiteral(" ORDER BY ") + terminos;
        texto = vb::Trim(texto);
    });
    if (t.ok())
        sql = texto;
    return t.ok();
}

bool clsConexionTabla::booBAS_MEM(const kv::Collection& fila, const kv::Collection& destino,
                                  gobj::clsgestorObjetos& gestor) const
{
    vb::Trap t(QStringLiteral("BAS->MEM"));
    for (int i = 1; i <= m_colCamposTabla->count(); ++i) {
        t.step([&] {
            const CampoPtr c = campo(i);
            const QString tipo = gestor.strTipoMemoria(c->strObjeto(), c->strPropiedad());
            const std::int32_t numero = gestor.lngNumero(c->strObjeto(), c->strPropiedad());
            const QString texto = vb::CStr(fila.item(i));
            kv::Variant valor;
            if (tipo == QLatin1String("CUR")) {
                valor = fcc::curCurrencyBAS_MEM(texto, numero);
            } else if (tipo == QLatin1String("LNG")) {
                valor = fcc::lngLongBAS_MEM(texto, numero);
            } else if (tipo == QLatin1String("BOO")) {
                valor = fcc::booBooleanBAS_MEM(texto);
            } else if (tipo == QLatin1String("STR")) {
                valor = fcc::strStringBAS_MEM(texto, numero, c->strTipo());
            } else {
                platform::MsgBox(QStringLiteral("Error en el tipo de la propiedad '") + c->strPropiedad()
                                     + QStringLiteral("' del objeto '") + c->strObjeto() + QStringLiteral("', el tipo '")
                                     + tipo + QStringLiteral("' no es tratable."),
                                 platform::vbInformation, QStringLiteral("Gestor de Conexiones SQL"));
                valor = QString();
            }
            gestor.AsignarValor(c->strObjeto(), c->strPropiedad(), valor, destino.collection(c->strObjeto()));
        });
    }
    return t.ok();
}

void clsConexionTabla::DisenoBaseDatos(kv::Collection& lista) const
{
    vb::Trap t(QStringLiteral("Diseño Base Datos"));
    t.step([&] {
        auto entrada = kv::Collection::create();
        auto campos = kv::Collection::create();
        for (int i = 1; i <= m_colCamposTabla->count(); ++i)
            campos->add(campo(i)->strNombreSQL());
        entrada->add(strNombreSQL(), QStringLiteral("TABLA"));
        entrada->add(campos, QStringLiteral("CAMPOS"));
        lista.add(entrada);
    });
}

} // namespace gsql
