// The input formats, importable entities and read records of an import.
#include "clsFtoImportacion.h"

#include "KUN_STR.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QCoreApplication>

#include <algorithm>

namespace gimp {

clsFtoImportacion::clsFtoImportacion()
    : objGesFicheros(std::make_shared<gfic::clsProcesadorFicheros>())
{
}

clsFtoImportacion::~clsFtoImportacion()
{
    objGesFicheros.reset();
    QCoreApplication::processEvents();
}

bool clsEntidad::booComprobarExistencia() const
{
    try {
        return colFrases->text(1) != QLatin1String("-");
    } catch (...) {
        return false;
    }
}

bool clsEntidad::booCargar(const kv::Collection& p_Dato)
{
    vb::Trap t(QStringLiteral("Cargar Entidad"));
    const QString sufijo = strIdioma == QLatin1String("E") ? QStringLiteral("_EUS") : QStringLiteral("_CAS");
    auto texto = [&](const QString& columna) { return vb::CStr(p_Dato.item(columna)); };
    auto nombre = [&](const QString& columna) { return vb::Trim(vb::UCase(texto(columna))); };
    t.step([&] { strNombre = nombre(QStringLiteral("ENTIDAD")); });
    t.step([&] { strDescricion = texto(QStringLiteral("DES") + sufijo); });
    t.step([&] { strDescripcionPlural = texto(QStringLiteral("DES_PLURAL") + sufijo); });
    t.step([&] { strPadre = nombre(QStringLiteral("PADRE")); });
    t.step([&] { strListaMensaje = texto(QStringLiteral("LISTA_MSG") + sufijo); });
    t.step([&] { strListaCodigo = nombre(QStringLiteral("LISTA_CODIGO")); });
    t.step([&] { strListaCampo = nombre(QStringLiteral("LISTA_CAMPO")); });
    t.step([&] { strTipoRegistro = nombre(QStringLiteral("TIPO_REGISTRO")); });
    t.step([&] { strMensajeRechazo = texto(QStringLiteral("RECHAZO") + sufijo); });
    for (int i = 1; i <= 4; ++i)
        t.step([&] { colFrases->add(texto(QStringLiteral("FRASE") + QString::number(i) + sufijo)); });
    t.step([&] {
        const QString asociadas =
            p_Dato.contains(QStringLiteral("ENTIDAD_ASOCIADA")) ? texto(QStringLiteral("ENTIDAD_ASOCIADA")) : QString();
        if (!asociadas.isEmpty())
            kun::DescomponerCadena(asociadas, QStringLiteral(","), colEntidadesAsociadas.get(), 0, true, true);
    });
    return t.ok();
}

clsDatoImp::~clsDatoImp()
{
    colMac.reset();
    QCoreApplication::processEvents();
}

void clsDatoImp::Compactar(const std::shared_ptr<gfic::clsProcesadorFicheros>& p_motor, const QString& p_strLinea,
    const QString& p_strFormato, int p_intCampos, const QString& p_strUltimaClave, std::uint64_t p_lngRevision)
{
    if (!colMac || !p_motor || colMac.use_count() != 1)
        return;
    const kv::Collection& m = *colMac;
    const int n = m.count();
    // Each change but an addition moves the revision without adding an item: only additions when
    // both grew alike. The split's items still lead when its last key is still at its place (keys
    // are unique, so an item added before it would have moved another key there).
    if (n < p_intCampos || m.revision() - p_lngRevision != static_cast<std::uint64_t>(n - p_intCampos))
        return;
    if (p_intCampos > 0 && m.keyAt(p_intCampos) != p_strUltimaClave)
        return;
    std::vector<std::pair<QString, kv::Variant>> anadidos;
    anadidos.reserve(static_cast<std::size_t>(n - p_intCampos));
    for (int i = p_intCampos + 1; i <= n; ++i)
        anadidos.emplace_back(m.keyAt(i), m.item(i));
    m_motor = p_motor;
    qsizetype fin = p_strLinea.size();
    while (fin > 0 && p_strLinea.at(fin - 1) == QLatin1Char(' '))
        --fin;
    const QStringView texto = QStringView(p_strLinea).left(fin);
    const bool unByte = std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() < 0x100; });
    if (unByte) {
        m_linea = texto.toLatin1();
        m_largo = p_strLinea.size();
        m_strLineaAncha.clear();
    } else {
        m_linea.clear();
        m_largo = 0;
        m_strLineaAncha = p_strLinea;
    }
    m_strFormato = p_strFormato;
    m_anadidos = std::move(anadidos);
    colMac.reset();
}

kv::CollectionPtr clsDatoImp::mac() const
{
    if (colMac || !m_motor)
        return colMac;
    auto m = kv::Collection::create();
    QString formato = m_strFormato;
    (void)m_motor->booFTO_MAC(linea(), *m, formato);
    for (const auto& [clave, valor] : m_anadidos)
        m->add(valor, clave);
    return m;
}

QString clsDatoImp::linea() const
{
    if (!m_strLineaAncha.isNull())
        return m_strLineaAncha;
    QString l = QString::fromLatin1(m_linea);
    l.resize(m_largo, QLatin1Char(' '));
    return l;
}

} // namespace gimp
