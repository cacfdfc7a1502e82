// Common functions of the validators library: INI reading and writing with the profile semantics
// (through the shared INI reader of the general basic modules).
#include "FuncionesBasicas.h"

#include "IniFile.h"

namespace eg41::FuncionesBasicas {

std::int16_t INI_intLeerSeccion(const QString& p_strFichero, const QString& p_strSeccion, QStringList& p_strEntradas)
{
    // The profile call gives every key name followed by a NUL in a buffer of 4096 characters.
    constexpr int kBuffer = 4096;
    QString buffer;
    for (const QString& key : kun::IniFile(p_strFichero).keys(p_strSeccion)) {
        if (buffer.size() + key.size() + 1 > kBuffer - 1)
            break;
        buffer += key + QChar(u'\0');
    }
    return intTrocear(buffer, QString(QChar(u'\0')), p_strEntradas);
}

QString INI_strLeerString(
    const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strEntrada, const QString& p_strDefecto)
{
    return kun::IniFile(p_strFichero).value(p_strSeccion, p_strEntrada, p_strDefecto, 255);
}

std::int16_t INI_intEscribirString(
    const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strEntrada, const QString& p_strValor)
{
    return kun::IniFile(p_strFichero).setValue(p_strSeccion, p_strEntrada, p_strValor) ? 1 : 0;
}

} // namespace eg41::FuncionesBasicas
