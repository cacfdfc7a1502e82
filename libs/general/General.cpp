// General utility class.
#include "General.h"

#include "core/Error.h"
#include "core/vb.h"

#include <cerrno>
#include <signal.h>

namespace eg41 {

bool General::booIsAppRunning(std::int32_t p_hInstanceShell) { return lngGetWinHandle(p_hInstanceShell) != 0; }

std::int32_t General::lngGetWinHandle(std::int32_t p_hInstanceShell)
{
    // 0 and negative numbers would address process groups.
    if (p_hInstanceShell <= 0)
        return 0;
    if (::kill(static_cast<pid_t>(p_hInstanceShell), 0) == 0 || errno == EPERM)
        return p_hInstanceShell;
    return 0;
}

bool General::booBetween(std::int16_t p_intValor, std::int16_t p_intInicio, std::int16_t p_intFinal)
{
    return p_intInicio <= p_intValor && p_intValor <= p_intFinal;
}

bool General::booExisteClave(kv::Collection* p_col, const QString& p_strClave)
{
    if (!p_col)
        return true;
    if (p_strClave.isEmpty())
        return false; // no item is held under an empty key
    try {
        p_col->add(kv::Variant(QString()), p_strClave);
    } catch (const vb::Error&) {
        return true;
    }
    p_col->remove(p_strClave);
    return false;
}

bool General::booAgregarParte(const QString& part, kv::Collection* parts, bool addEmpty, bool valueAsKey)
{
    vb::Trap trap(QStringLiteral("Agregar Parte"));
    const QString trimmed = vb::Trim(part);
    if (!trimmed.isEmpty() || addEmpty) {
        trap.step([&] {
            if (!parts)
                throw vb::Error(vb::errObjectNotSet);
            if (valueAsKey)
                parts->add(kv::Variant(trimmed), trimmed);
            else
                parts->add(kv::Variant(trimmed));
        });
    }
    return trap.ok();
}

bool General::booDescomponerCadena(const QString& p_strCadena, kv::Collection* p_Partes, const QString& p_strSeparador,
    bool p_booAgregarPartesVacias, bool p_booUtilizarValorComoClave)
{
    vb::Trap trap(QStringLiteral("Descomponer Cadena"));
    trap.step([&] {
        if (!p_Partes)
            throw vb::Error(vb::errObjectNotSet);
        while (p_Partes->count() > 0)
            p_Partes->remove(1);
    });
    const bool addEmpty = p_booUtilizarValorComoClave ? false : p_booAgregarPartesVacias;
    QString current;
    for (QChar c : p_strCadena) {
        const ushort code = c.unicode();
        if (code == 0 || code == 9 || code == 10 || code == 13 || code == 27)
            c = QLatin1Char(' ');
        // Only one character at a time is compared, so only a one-character separator splits.
        if (QString(c) == p_strSeparador) {
            if (booAgregarParte(current, p_Partes, addEmpty, p_booUtilizarValorComoClave))
                current.clear();
            else
                trap.fail();
        } else {
            current += c;
        }
    }
    if (!booAgregarParte(current, p_Partes, addEmpty, p_booUtilizarValorComoClave))
        trap.fail();
    return trap.ok();
}

} // namespace eg41
