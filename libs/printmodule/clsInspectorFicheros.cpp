#include "clsInspectorFicheros.h"

#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"

#include <QFile>

#include <algorithm>

namespace pm {

namespace {

void agregar(QStringList& lista, const QString& tipo)
{
    const QString t = vb::UCase(vb::Trim(tipo));
    if (!lista.contains(t))
        lista.append(t);
}

} // namespace

void clsInspectorFicheros::Clear()
{
    strPrimerRegistroEsperado.clear();
    booIgnorarRegistrosEnBlanco = false;
    m_ignorables.clear();
    m_excluyentes.clear();
    m_registros = 0;
}

void clsInspectorFicheros::AgregarTipoRegistroIgnorable(const QString& p_strTipo)
{
    agregar(m_ignorables, p_strTipo);
}

void clsInspectorFicheros::AgregarTipoRegistroExcluyente(const QString& p_strTipo)
{
    agregar(m_excluyentes, p_strTipo);
}

bool clsInspectorFicheros::booTipoEnLista(const QString& linea, const QStringList& tipos)
{
    if (linea.isEmpty())
        return false;
    for (const QString& t : tipos)
        if (linea.size() >= t.size() && vb::UCase(vb::Trim(linea.left(t.size()))) == t)
            return true;
    return false;
}

bool clsInspectorFicheros::booTiposDeUnCaracter() const
{
    const auto uno = [](const QString& t) { return t.size() == 1; };
    return std::all_of(m_excluyentes.cbegin(), m_excluyentes.cend(), uno) &&
           std::all_of(m_ignorables.cbegin(), m_ignorables.cend(), uno) &&
           (strPrimerRegistroEsperado.isEmpty() || uno(strPrimerRegistroEsperado));
}

bool clsInspectorFicheros::booContar(const QString& p_strLinea, bool p_booPorPrimerCaracter, long p_lngMaxRegistros,
                                     bool& p_booExcluido)
{
    // A line that begins with a visible ASCII character, with one-character types only: that
    // character in capitals is the whole comparison (visible ASCII is no blank, and upper-casing
    // maps only a-z there), without the line's upper-cased, trimmed copy.
    const char16_t primero = p_strLinea.isEmpty() ? u'\0' : p_strLinea.front().unicode();
    if (p_booPorPrimerCaracter && primero > u' ' && primero < 0x7F) {
        const QChar tipo(primero >= u'a' && primero <= u'z' ? char16_t(primero - (u'a' - u'A')) : primero);
        const auto es = [tipo](const QStringList& tipos) {
            return std::any_of(tipos.cbegin(), tipos.cend(), [tipo](const QString& t) { return t.front() == tipo; });
        };
        if (es(m_excluyentes)) {
            p_booExcluido = true;
            return false;
        }
        if (es(m_ignorables))
            return true;
        ++m_registros;
        if (m_registros == 1 && !strPrimerRegistroEsperado.isEmpty() && strPrimerRegistroEsperado.front() != tipo)
            p_booExcluido = true;
        return !(p_booExcluido || (p_lngMaxRegistros > 0 && m_registros >= p_lngMaxRegistros));
    }
    const QString linea = vb::Trim(vb::UCase(p_strLinea));
    if (booIgnorarRegistrosEnBlanco && linea.isEmpty())
        return true;
    if (booTipoEnLista(linea, m_excluyentes)) {
        p_booExcluido = true;
        return false;
    }
    if (booTipoEnLista(linea, m_ignorables))
        return true;
    ++m_registros;
    if (m_registros == 1 && !strPrimerRegistroEsperado.isEmpty() && !booTipoEnLista(linea, {strPrimerRegistroEsperado}))
        p_booExcluido = true;
    return !(p_booExcluido || (p_lngMaxRegistros > 0 && m_registros >= p_lngMaxRegistros));
}

bool clsInspectorFicheros::booProcesarFichero(const QString& p_strFichero, long p_lngMaxRegistros)
{
    if (!kun::booExisteFichero(p_strFichero))
        return false;
    bool excluido = false;
    vb::Trap trap(QStringLiteral("booProcesarFichero"));
    trap.step([&] {
        QFile f(kun::strRutaLocal(vb::Trim(p_strFichero)));
        if (!f.open(QIODevice::ReadOnly))
            throw vb::Error(vb::errPathFileAccess);
        m_registros = 0;
        const bool porPrimerCaracter = booTiposDeUnCaracter();
        while (!f.atEnd()) {
            QByteArray bytes = f.readLine();
            if (f.error() != QFileDevice::NoError)
                throw vb::Error(vb::errPathFileAccess);
            while (bytes.endsWith('\n') || bytes.endsWith('\r'))
                bytes.chop(1);
            if (!booContar(cp1252::decode(bytes), porPrimerCaracter, p_lngMaxRegistros, excluido))
                break;
        }
    });
    return trap.ok() && !excluido;
}

bool clsInspectorFicheros::booProcesarLineas(const QStringList& p_Lineas, long p_lngMaxRegistros)
{
    bool excluido = false;
    vb::Trap trap(QStringLiteral("booProcesarFichero"));
    trap.step([&] {
        m_registros = 0;
        const bool porPrimerCaracter = booTiposDeUnCaracter();
        for (qsizetype i = 0; i < p_Lineas.size(); ++i) {
            QStringView linea(p_Lineas.at(i));
            while (linea.endsWith(u'\r'))
                linea.chop(1);
            if (!booContar(linea.size() == p_Lineas.at(i).size() ? p_Lineas.at(i) : linea.toString(), porPrimerCaracter,
                           p_lngMaxRegistros, excluido))
                break;
        }
    });
    return trap.ok() && !excluido;
}

void clsInspectorFicheros::PrepararMarcaH()
{
    Clear();
    booIgnorarRegistrosEnBlanco = true;
    strPrimerRegistroEsperado = QStringLiteral("1");
    AgregarTipoRegistroExcluyente(QStringLiteral("0"));
    AgregarTipoRegistroIgnorable(QStringLiteral("6"));
    AgregarTipoRegistroIgnorable(QStringLiteral("8"));
}

bool clsInspectorFicheros::booMarcaH(long p_lngTopeRegs, const std::function<bool(long)>& p_contar)
{
    bool marca = false;
    vb::Trap trap(QStringLiteral("booCalculoGeneral_MarcaH"));
    trap.step([&] {
        PrepararMarcaH();
        const long tope = p_lngTopeRegs > 0 ? p_lngTopeRegs : 50000;
        marca = p_contar(tope + 1) && m_registros > tope;
    });
    return marca && trap.ok();
}

bool clsInspectorFicheros::booCalculoGeneral_MarcaH(const QString& p_strFichero, long p_lngTopeRegs)
{
    return booMarcaH(p_lngTopeRegs, [&](long maximo) { return booProcesarFichero(p_strFichero, maximo); });
}

bool clsInspectorFicheros::booCalculoGeneral_MarcaH(const QStringList& p_Lineas, long p_lngTopeRegs)
{
    return booMarcaH(p_lngTopeRegs, [&](long maximo) { return booProcesarLineas(p_Lineas, maximo); });
}

} // namespace pm
