// The three one-dimensional labels of a filing (identification F01, receipt F02, accounting data
// F03): fixed-width records built from their formats, each drawn as an EAN-128 bitmap; and any
// record drawn into a bitmap. The receipt code comes from an MD5 digest of the tax identifier,
// the date, the time and a random number; the receipt number closes with a modulo-7 check digit.
#pragma once

#include "core/Currency.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QRandomGenerator>
#include <QString>

#include <cstdint>
#include <functional>

#ifndef TERCIO_REVISION
#define TERCIO_REVISION 0
#endif

namespace gdll {

class clsZelCode1D {
public:
    struct Campo {
        QString NOMBRE;
        std::int32_t LONGITUD = 0;
        std::int16_t ALINEACION = 10;
        std::int16_t TIPO = 31;
        bool VALOR_CONSTANTE = false;
        QString VALOR_DEFECTO;
    };
    struct Formato {
        QString NOMBRE;
        QString CODIGO_BMP;
        std::int32_t ANCHO_BMP = 0;
        std::int32_t ALTO_BMP = 0;
        std::int32_t ANCHO_OCX = 0;
        QList<Campo> CAMPOS;
    };

    // The revision of the program: above 0 (a test build) the test INI may fix the receipt code.
    explicit clsZelCode1D(std::int16_t appRevision = TERCIO_REVISION);

    // Builds and draws the three labels. On success the six results hold the F01 record and
    // bitmap, the 13-digit receipt number and the F02 bitmap, the F03 record and bitmap. On failure
    // (boxes titled with the failing operation) they are empty and no bitmap of the run is left.
    bool booGenerarEtiquetas(const QString& p_strModelo, const QString& p_strNif, bool p_booPF,
                             const QString& p_strNombre, std::int32_t p_lngEjDevengo, const QString& p_strPeriodo,
                             kv::Currency p_curResultado, QString& p_strIdentificativo_REG,
                             QString& p_strIdentificativo_BMP, QString& p_strJustificante_REG,
                             QString& p_strJustificante_BMP, QString& p_strDatosContables_REG,
                             QString& p_strDatosContables_BMP);
    // Draws a record as an EAN-128 bitmap named by the print sizes and the current time; the
    // control width in twips. False (and no file) after a box titled "booObtenerBMP_EAN128".
    bool booObtenerBMP_EAN128(const QString& p_strRegistro, QString& p_strArchivo, std::int32_t p_lngAnchoImpresion = 7900,
                              std::int32_t p_lngAltoImpresion = 600, std::int32_t p_lngAnchoOCX = 7800);

    // ---- Parts exposed for tests and callers that inspect a run ---------------------------------
    const QList<Formato>& formatos() const { return m_formatos; }
    // The record of a format from a value collection keyed by field name; "" after a box.
    QString strGenerarRegistro(const QString& formato, const QMap<QString, QString>& valores) const;
    // The stored value of a field definition.
    QString strValorDefecto(const QString& formato, const QString& campo) const;
    // The last `length` decimal digits of the MD5 digest of tax id + date + time + random number.
    QString strGenerarClaveMD5(const QString& nif, const QString& fecha, const QString& hora, std::int32_t length);
    static std::int32_t lngResto(double valor, double divisor);
    // The four-character name code of a natural person, four blanks for an organisation.
    static QString strCodigoNombre(bool personaFisica, const QString& nombre);
    // The label INI and the test INI.
    static QString strRutaIniEtiquetas();
    static QString strRutaIniPrueba();
    // The clock the class reads (replaceable in tests).
    std::function<QDateTime()> reloj = [] { return QDateTime::currentDateTime(); };

private:
    void CargarFormatos();
    void AgregarFormato(const QString& nombre, const QString& letra, std::int32_t ancho, std::int32_t alto,
                        std::int32_t anchoOcx);
    void AgregarCampo(const QString& formato, const QString& nombre, std::int32_t longitud, std::int16_t alineacion,
                      std::int16_t tipo, QString valor, bool constante);
    const Formato* formato(const QString& nombre) const;
    QString strValorEtiqueta(const QString& campo, const QMap<QString, QString>& valores) const;
    std::int32_t lngAleatorio(std::int32_t menor, std::int32_t mayor);
    bool booObtenerBMP(const QString& formato, const QString& clave, const QString& registro, QString& ruta);
    QString rutaEtiqueta(const QString& formato, const QString& clave) const;

    QList<Formato> m_formatos;
    QString m_strIniEtiquetas;
    std::int16_t m_revision;
    QRandomGenerator m_azar;
};

} // namespace gdll
