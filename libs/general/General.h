// General utility class: the common functions for other libraries, plus process, range, key and
// splitting helpers.
#pragma once

#include "FuncionesBasicas.h"

#include "core/Collection.h"
#include "core/Currency.h"
#include "core/Variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace eg41 {

// Stateless; every member from Parar to strGetComputerName and strSustituirString forwards to
// the FuncionesBasicas procedure of the same name.
class General {
public:
    void Parar(std::int32_t p_lngMilliseconds) { FuncionesBasicas::Parar(p_lngMilliseconds); }
    QString strGetTempPath() { return FuncionesBasicas::strGetTempPath(); }
    kv::Variant strGetShortFileName(const QString& p_strFileName)
    {
        return kv::Variant(FuncionesBasicas::strGetShortFileName(p_strFileName));
    }
    bool booStrVacio(const QString& p_strString) { return FuncionesBasicas::booStrVacio(p_strString); }
    QString strAddBS(const QString& p_strPath) { return FuncionesBasicas::strAddBS(p_strPath); }
    QString strAlinNumeroDer(
        const QString& p_strNumero, std::int16_t p_intLong, const QString& p_strCarRelleno = QStringLiteral("0"))
    {
        return FuncionesBasicas::strAlinNumeroDer(p_strNumero, p_intLong, p_strCarRelleno);
    }
    QString strAlinNumeroIzq(
        const QString& p_strNumero, std::int16_t p_intLong, const QString& p_strCarRelleno = QStringLiteral("0"))
    {
        return FuncionesBasicas::strAlinNumeroIzq(p_strNumero, p_intLong, p_strCarRelleno);
    }
    QString strAlinCadenaIzq(
        const QString& p_strCadena, std::int16_t p_longitud, const QString& p_strCarRelleno = QStringLiteral(" "))
    {
        return FuncionesBasicas::strAlinCadenaIzq(p_strCadena, p_longitud, p_strCarRelleno);
    }
    QString strAlinCadenaCen(
        const QString& p_strCadena, std::int16_t p_longitud, const QString& p_strCarRelleno = QStringLiteral(" "))
    {
        return FuncionesBasicas::strAlinCadenaCen(p_strCadena, p_longitud, p_strCarRelleno);
    }
    QString strAlinCadenaDer(
        const QString& p_strCadena, std::int16_t p_longitud, const QString& p_strCarRelleno = QStringLiteral(" "))
    {
        return FuncionesBasicas::strAlinCadenaDer(p_strCadena, p_longitud, p_strCarRelleno);
    }
    double dblMax(double a, double b) { return FuncionesBasicas::dblMax(a, b); }
    double dblMin(double a, double b) { return FuncionesBasicas::dblMin(a, b); }
    double dblRound(double x, std::int16_t d = 0) { return FuncionesBasicas::dblRound(x, d); }
    double dblTruncar(double x, std::int16_t d = 0) { return FuncionesBasicas::dblTruncar(x, d); }
    kv::Currency curRound(kv::Currency x, std::int16_t d = 0) { return FuncionesBasicas::curRound(x, d); }
    bool booExisteFile(const QString& p_strFile) { return FuncionesBasicas::booExisteFile(p_strFile); }
    std::int16_t INI_intLeerSeccion(
        const QString& p_strFichero, const QString& p_strSeccion, QStringList& p_strEntradas)
    {
        return FuncionesBasicas::INI_intLeerSeccion(p_strFichero, p_strSeccion, p_strEntradas);
    }
    QString INI_strLeerString(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strEntrada,
        const QString& p_strDefecto)
    {
        return FuncionesBasicas::INI_strLeerString(p_strFichero, p_strSeccion, p_strEntrada, p_strDefecto);
    }
    std::int16_t INI_intEscribirString(const QString& p_strFichero, const QString& p_strSeccion,
        const QString& p_strEntrada, const QString& p_strValor)
    {
        return FuncionesBasicas::INI_intEscribirString(p_strFichero, p_strSeccion, p_strEntrada, p_strValor);
    }
    std::int16_t intTrocear(const QString& p_strLinea, const QString& p_strSeparador, QStringList& p_strDestino)
    {
        return FuncionesBasicas::intTrocear(p_strLinea, p_strSeparador, p_strDestino);
    }
    QString strGetWindowsDirectory() { return FuncionesBasicas::strGetWindowsDirectory(); }
    QString strGetSystemDirectory() { return FuncionesBasicas::strGetSystemDirectory(); }
    std::int32_t lngBorrarColeccion(kv::CollectionPtr& p_col) { return FuncionesBasicas::lngBorrarColeccion(p_col); }
    std::int32_t lngClearColeccion(kv::Collection* p_col) { return FuncionesBasicas::lngClearColeccion(p_col); }
    QString strOemToAnsi(const QString& p_strOEM) { return FuncionesBasicas::strOemToAnsi(p_strOEM); }
    QString strAnsiToOem(const QString& p_strANSI) { return FuncionesBasicas::strAnsiToOem(p_strANSI); }
    QString strGetComputerName() { return FuncionesBasicas::strGetComputerName(); }

    // Windows of other programs cannot be searched here: true when the process is alive.
    bool booIsAppRunning(std::int32_t p_hInstanceShell);
    // The process identifier itself while the process is alive (standing in for its window's
    // handle); 0 when it is not.
    std::int32_t lngGetWinHandle(std::int32_t p_hInstanceShell);

    QString strSustituirString(const QString& p_strDonde, const QString& p_strOrigen, const QString& p_strDestino,
        bool p_booCaseSensitive = true, std::int16_t p_intVeces = 1)
    {
        return FuncionesBasicas::strSustituirString(
            p_strDonde, p_strOrigen, p_strDestino, p_booCaseSensitive, p_intVeces);
    }

    // Start <= value <= end, both ends included.
    bool booBetween(std::int16_t p_intValor, std::int16_t p_intInicio, std::int16_t p_intFinal);
    // Whether the collection holds an item under the key (without regard to case); true also
    // when there is no collection. The collection is left as it was.
    bool booExisteClave(kv::Collection* p_col, const QString& p_strClave);
    // Splits a text at the first character of the separator into trimmed parts (NUL, tab, line
    // ends and escape count as blanks); empty parts only when asked for (never with values as
    // keys). False when a part could not be added; each failure shows a box titled "Agregar Parte".
    bool booDescomponerCadena(const QString& p_strCadena, kv::Collection* p_Partes, const QString& p_strSeparador,
        bool p_booAgregarPartesVacias, bool p_booUtilizarValorComoClave);

private:
    bool booAgregarParte(const QString& part, kv::Collection* parts, bool addEmpty, bool valueAsKey);
};

} // namespace eg41
