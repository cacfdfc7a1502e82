#include "clsInspectorFicheros.h"

#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"

#include <QFile>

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
        while (!f.atEnd()) {
            QByteArray bytes = f.readLine();
            if (f.error() != QFileDevice::NoError)
                throw vb::Error(vb::errPathFileAccess);
            while (bytes.endsWith('\n') || bytes.endsWith('\r'))
                bytes.chop(1);
            const QString linea = vb::Trim(vb::UCase(cp1252::decode(bytes)));
            if (booIgnorarRegistrosEnBlanco && linea.isEmpty())
                continue;
            if (booTipoEnLista(linea, m_excluyentes)) {
                excluido = true;
                break;
            }
            if (booTipoEnLista(linea, m_ignorables))
                continue;
            ++m_registros;
            if (m_registros == 1 && !strPrimerRegistroEsperado.isEmpty() &&
                !booTipoEnLista(linea, {strPrimerRegistroEsperado}))
                excluido = true;
            if (excluido || (p_lngMaxRegistros > 0 && m_registros >= p_lngMaxRegistros))
                break;
        }
    });
    return trap.ok() && !excluido;
}

bool clsInspectorFicheros::booCalculoGeneral_MarcaH(const QString& p_strFichero, long p_lngTopeRegs)
{
    bool marca = false;
    vb::Trap trap(QStringLiteral("booCalculoGeneral_MarcaH"));
    trap.step([&] {
        Clear();
        const long tope = p_lngTopeRegs > 0 ? p_lngTopeRegs : 50000;
        booIgnorarRegistrosEnBlanco = true;
        strPrimerRegistroEsperado = QStringLiteral("1");
        AgregarTipoRegistroExcluyente(QStringLiteral("0"));
        AgregarTipoRegistroIgnorable(QStringLiteral("6"));
        AgregarTipoRegistroIgnorable(QStringLiteral("8"));
        marca = booProcesarFichero(p_strFichero, tope + 1) && m_registros > tope;
    });
    return marca && trap.ok();
}

} // namespace pm
