// ClsCampo: definition, type catalogue, placement and the grid and summary lines of a field.
#include "ClsCampo.h"

#include "GeneralFicheros.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <array>

namespace gfic {

namespace {

struct TipoCampo {
    QLatin1String tipo;
    QLatin1String formateo;
    QLatin1String prefijo;
    QLatin1String sufijo;
};

constexpr TipoCampo T(const char* tipo, const char* formateo, const char* prefijo, const char* sufijo)
{
    return {QLatin1String(tipo), QLatin1String(formateo), QLatin1String(prefijo), QLatin1String(sufijo)};
}

// The catalogue of data types: formatting kind and marks. The two DEC3 kinds run against their
// type names on purpose: "DEC3" has no sign, "DEC3+-" has one. Lengths are known at compile time:
// the catalogue is searched for every field of every record.
constexpr std::array<TipoCampo, 15> kCatalogo{{
    T("TXT", "FTO_TXT", "", ""),
    T("NUM", "FTO_NUM", "", ""),
    T("NUM+-", "FTO_NUM+-", "", ""),
    T("NUMN", "FTO_NUMN", "", ""),
    T("DEC3", "FTO_DEC3+", "", ""),
    T("DEC3+-", "FTO_DEC3", "", ""),
    T("CENT", "FTO_CENT", "", ""),
    T("CENT+-", "FTO_CENT+-", "", ""),
    T("CENT3", "FTO_CENT3", "", ""),
    T("CENT3+-", "FTO_CENT3+-", "", ""),
    T("NE+", "FTO_NUM", "*@+", "#"),
    T("NE+-", "FTO_NUM+-", "*@", "#"),
    T("NNE+", "FTO_NUM", "*&+", "#"),
    T("NNE+-", "FTO_NUM+-", "*&", "#"),
    T("INE+", "FTO_NUM", "*\\+", "#"),
}};

int buscarTipo(const QString& tipo)
{
    for (std::size_t i = 0; i < kCatalogo.size(); ++i)
        if (tipo == kCatalogo[i].tipo)
            return static_cast<int>(i);
    return -1;
}

constexpr auto kBoxInfo = platform::vbInformation;

} // namespace

ClsCampo::Derivados& ClsCampo::derivar() const
{
    m_derivados = Derivados();
    m_derivados.version = m_version;
    m_derivados.tipo = buscarTipo(m_tipo);
    m_derivados.tipoNUM = m_tipo == QLatin1String("NUM");
    if (m_derivados.tipo >= 0) {
        const TipoCampo& t = kCatalogo[static_cast<std::size_t>(m_derivados.tipo)];
        m_derivados.sinMarcas = t.prefijo.isEmpty() && t.sufijo.isEmpty();
        m_derivados.marcas = static_cast<long>(t.prefijo.size() + t.sufijo.size());
        using C = Derivados::Contenido;
        if (t.formateo == QLatin1String("FTO_NUM"))
            m_derivados.contenido = C::Digitos;
        else if (t.formateo == QLatin1String("FTO_NUM+-"))
            m_derivados.contenido = C::ConSigno;
        else if (t.formateo == QLatin1String("FTO_NUMN"))
            m_derivados.contenido = C::N;
        else if (t.formateo == QLatin1String("FTO_DEC3"))
            m_derivados.contenido = C::DecimalConSigno;
        else if (t.formateo == QLatin1String("FTO_DEC3+"))
            m_derivados.contenido = C::DecimalSinSigno;
    }
    return m_derivados;
}

namespace {

const TipoCampo* tipoCatalogo(int indice)
{
    return indice >= 0 ? &kCatalogo[static_cast<std::size_t>(indice)] : nullptr;
}

} // namespace

QString textoValor(const kv::Variant& v)
{
    if (v.isString())
        return v.toString();
    return vb::CStr(v);
}

bool FuenteColeccion::booTexto(long /*contador*/, const QString& clave, QString& texto) const
{
    const kv::Variant* v = m_valores.find(clave);
    if (!v)
        return false;
    texto = textoValor(*v);
    return true;
}

QString ClsCampo::strPrefijo() const
{
    const TipoCampo* t = tipoCatalogo(derivados().tipo);
    return t ? QString(t->prefijo) : QString();
}

QString ClsCampo::strSufijo() const
{
    const TipoCampo* t = tipoCatalogo(derivados().tipo);
    return t ? QString(t->sufijo) : QString();
}

QString ClsCampo::strTipoFormateo() const
{
    if (const TipoCampo* t = tipoCatalogo(derivados().tipo))
        return QString(t->formateo);
    platform::MsgBox(QStringLiteral("Tipo de campo desconocido '") + m_tipo + QStringLiteral("'"), platform::vbOKOnly,
                     QString());
    return QStringLiteral("FTO_TXT");
}

bool ClsCampo::booTipoCatalogo(QLatin1String& formateo, QLatin1String& prefijo, QLatin1String& sufijo) const
{
    const TipoCampo* t = tipoCatalogo(derivados().tipo);
    formateo = t ? t->formateo : QLatin1String();
    prefijo = t ? t->prefijo : QLatin1String();
    sufijo = t ? t->sufijo : QLatin1String();
    return t != nullptr;
}

bool ClsCampo::booComprobarObligatorio(const QString& valor) const
{
    return !m_obligatorio || !valor.isEmpty();
}

std::atomic<std::uint64_t> ClsCampo::s_cambios{0};

bool ClsCampo::booAgregar_LngIni_Campos(bool enTabla, long& posicion, long longitudFila)
{
    NuevaVersion();
    bool ok = true;
    m_enTabla = enTabla;
    m_inicioCampo = posicion;
    if (enTabla) {
        m_longitudFilaTabla = longitudFila;
        if (longitudFila == 0) {
            platform::MsgBox(QStringLiteral("La longitud de la fila no puede ser 0 en un campo de una tabla."), kBoxInfo,
                             QStringLiteral("Establecer posiciones iniciales"));
            ok = false;
        }
    } else {
        m_longitudFilaTabla = 0;
    }
    posicion += lngLongRealCampo();
    return ok;
}

long ClsCampo::lngPosicionInicial(long fila) const
{
    if (!m_enTabla)
        return m_inicioCampo;
    if (fila < 1) {
        platform::MsgBox(QStringLiteral("Debe especificar el número de la fila del campo que desea recuperar."),
                         kBoxInfo, QStringLiteral("Posición Inicial"));
        return 0;
    }
    return (fila - 1) * m_longitudFilaTabla + m_inicioCampo;
}

long ClsCampo::lngPosicionFinal(long fila) const
{
    const long inicio = lngPosicionInicial(fila);
    if (m_enTabla && fila < 1)
        return 0;
    return inicio + lngLongRealCampo();
}

void ClsCampo::PropiedadesGrid(kv::Collection& lista) const
{
    vb::Trap trap(QStringLiteral("Propiedades Grid"));
    trap.step([&] {
        const QChar tab(9);
        QStringList c;
        c << (m_contador == 0 ? QStringLiteral("-") : QString::number(m_contador)) << m_nombre << m_tipo
          << QString::number(m_longitud) << m_campoCiego << (m_defineTipo ? QStringLiteral("S") : QStringLiteral(" "))
          << m_descripcion << (m_obligatorio ? QStringLiteral("S") : QStringLiteral(" ")) << m_objeto << m_propiedad
          << m_tipoVisor;
        lista.add(c.join(tab));
    });
}

void ClsCampo::ObtenerListaTipos(kv::Collection& lista)
{
    while (lista.count() > 0)
        lista.remove(1);
    for (const char* t : {"TXT", "NUM", "NUM+-", "DEC3+-", "DEC3", "INE+", "NE+", "NNE+", "NE+-", "NNE+-", "CENT+-",
                          "CENT", "CENT3+-", "CENT3", "NUMN"})
        lista.add(QString::fromLatin1(t));
}

QString ClsCampo::strResumenPropiedades() const
{
    QString linea;
    vb::Trap trap(QStringLiteral("Resumen Propiedades"));
    trap.step([&] {
        linea = strAjustarTexto(3, QString::number(m_contador), true) + strAjustarTexto(18, m_nombre, true)
                + strAjustarTexto(1, m_tipo, true) + QStringLiteral(" ")
                + strAjustarTexto(2, QString::number(m_longitud), true)
                + strAjustarTexto(3, QString::number(m_contador), true) + strAjustarTexto(6, m_campoCiego, true)
                + strAjustarTexto(32, m_descripcion, true) + strAjustarTexto(15, m_objeto, true)
                + strAjustarTexto(18, m_propiedad, true);
    });
    return linea;
}

bool ClsCampo::booFicheroFormato(const QString& formato, const QString& separador, kv::Collection& lineas) const
{
    QStringList c;
    c << formato << m_nombre << m_tipo << QString::number(m_longitud) << m_campoCiego;
    lineas.add(c.join(separador));
    return true;
}

} // namespace gfic
