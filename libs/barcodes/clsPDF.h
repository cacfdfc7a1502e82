// A whole data file encoded as PDF417 symbols (one BMP file per symbol) behind a 100-character
// control record, and the check of such a record.
#pragma once

#include "PdfEnc32.h"

#include "core/Collection.h"
#include "core/Variant.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace gdll {

class clsPDF {
public:
    // intError codes.
    enum Error : std::int16_t {
        errDimension = 10,       // PDFSetDimType refused
        errFilasColumnas = 20,   // PDFSetRowCol refused, the encoder failed or a symbol was not written
        errCorreccion = 30,      // PDFSetECCPercent refused, or more symbols than intNum_Maximo_Bloques
        errSinComprimido = 40,   // no compressed-file path when encoding starts
        errRegistroControl = 50, // the control record could not be put before the data
        errEjecucion = 200,      // a run-time failure while generating
    };

    clsPDF();
    ~clsPDF();
    clsPDF(const clsPDF&) = delete;
    clsPDF& operator=(const clsPDF&) = delete;

    bool booBorrarBMPsCreados = true;
    std::int16_t intFormato = 58; // rows of every symbol

    std::int16_t intNum_Maximo_Bloques() const { return m_intNum_Maximo_Bloques; }
    void setIntNum_Maximo_Bloques(std::int16_t v) { m_intNum_Maximo_Bloques = v; }
    std::int16_t intNum_Bloques() const { return m_intNum_Bloques; }
    std::int16_t intError() const { return m_intError; }
    std::int16_t intContador() const { return m_intContador; }
    void setIntContador(std::int16_t v) { m_intContador = v; }
    bool booGenerado() const { return m_booGenerado; }
    bool booIniciado() const { return m_booIniciado; }

    // Encodes the current data file (the control record is always added; the argument reads True
    // afterwards). True when every symbol was made. A failed run deletes every file it made.
    bool booGenerar(bool& p_booGenerarRC);
    bool booGenerar()
    {
        bool rc = true;
        return booGenerar(rc);
    }
    // True when data of this many bytes cannot go into intNum_Maximo_Bloques symbols however well
    // they compress: booGenerar would refuse them with errCorreccion.
    bool booExcedeMaximo(qint64 p_lngBytesOrigen) const;
    // The fewest bytes the compressed stream of data of this many bytes can take.
    static qint64 lngComprimidoMinimo(qint64 p_lngBytes);
    // The 100-character control record ("A0" or "A1") of a file; "" after a box on failure.
    QString strRegistroControl(const QString& p_strTipo, const QString& p_strFichero);
    // Deletes the compressed file and (with booBorrarBMPsCreados) the bitmaps, and forgets them.
    void Borrar();
    // The bitmap of symbol p_intInd (from 1), or Empty out of range.
    kv::Variant strNF_Bloque(std::int16_t p_intInd) const;
    const QString& strNF_Origen() const { return m_strNF_Origen; }
    // Sets the data file (trimmed); a non-blank path drops the previous outputs and takes a new
    // compressed-file name.
    void setStrNF_Origen(const QString& p_strNF_Origen);
    // Strips a control record from p_strFicheroConRC into a new temporary file p_strFicheroSinRC
    // and verifies it. Codes: "" verified (or no record, file copied whole), "-" missing input or
    // run-time failure, "C" copy failed, "F" bad type or length field, "L" length differs, "V"
    // the rebuilt record differs.
    bool booExtraerRC(const QString& p_strFicheroConRC, QString& p_strFicheroSinRC, QString& p_strCodigoError);

    // The compressed-file path (for tests and callers that inspect the run).
    const QString& strNF_Comprimido() const { return m_strNF_Comprimido; }

private:
    bool SetupEncoder();
    // Rows, columns and error correction of every symbol; 0 or the intError code of a refusal.
    std::int16_t intConfigurar(PdfEnc32& encoder) const;
    bool booAgregarRC(const QString& datos, const QString& registro, const QString& destino);
    QString strConstruirRegistro(QStringList campos, int longitudDatos);
    static void lngVocales(const QByteArray& linea, qint64& vocales, qint64& digitos, qint64& blancos);
    QString strCampoNumericoControl(qint64 n);
    bool booCodificar();
    void EscribirLog(const QString& linea) const;
    void Reiniciar();
    void BorrarBloques();
    bool booTipoRCValido(const QString& tipo) const;

    QString m_strNF_Origen;
    QString m_strNF_Comprimido;
    QStringList m_bloques; // entry i - 1 holds symbol i
    std::int16_t m_intNum_Bloques = 0;
    std::int16_t m_intNum_Maximo_Bloques = 1;
    std::int16_t m_intError = 0;
    std::int16_t m_intContador = 0;
    bool m_booGenerado = false;
    bool m_booIniciado = false;
    kv::CollectionPtr m_colTiposValidos;
    bool m_booLog = false;
    bool m_booCopia = false;
    PdfEnc32 m_enc;
};

} // namespace gdll
