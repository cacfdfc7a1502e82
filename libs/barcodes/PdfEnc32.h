// The PDF417 encoder library the file encoder calls (its eleven calls and their status rules),
// over libzint: rows from PDFSetRowCol, columns automatic, the error-correction level that gives
// the asked percentage, Macro PDF417 through zint's structured append, BMP files written here.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

struct zint_symbol;

namespace gdll {

// The object record of the encoder: binds one file, to encode (kind 1) or to write (kind 2).
struct PdfRegistro {
    int kind = 0;
    QString path;
};

class PdfEnc32 {
public:
    // Only dimension type 0 (rows and columns) is known: non-zero accepted, 0 refused.
    std::int16_t PDFSetDimType(int tipo);
    // Rows of every symbol (3 to 90) and columns (0 automatic, else 1 to 30).
    std::int16_t PDFSetRowCol(int filas, int columnas);
    // Error-correction codewords as a percentage of the data codewords (1 to 100).
    std::int16_t PDFSetECCPercent(int porcentaje);
    std::int16_t MPDFEnable();
    std::int16_t MPDFBlockCount(int bloques);
    // Binds a record to a file: 1 success, 0 failure (kind 1 needs a readable file).
    std::int16_t MakeFilenameObject(PdfRegistro& registro, int kind, const QString& path);
    // Prepares the next symbol of the input record's data: > 0 ready, 0 no more, < 0 error.
    std::int16_t PDFEncode(PdfRegistro& entrada, int opciones);
    // The number of symbols the prepared data needs (0 before PDFEncode).
    std::int32_t MPDFQueryBlockCount() const;
    // Forgets what was prepared for the record.
    std::int16_t PDFAbort(PdfRegistro& registro);
    // Selects BMP output: 1 success.
    std::int16_t PDFOutputAsDIBFile(std::int32_t formato, int opciones);
    // Writes the prepared symbol into the record's file: 0 success.
    std::int16_t PDFMakeImage(PdfRegistro& salida, std::int32_t& valor);

    // Largest data size, in bytes, that one symbol of the set rows carries (with or without the
    // macro control block).
    int capacidadBytes(bool macro) const;
    // The fewest symbols data of this size can take: the count the encoding starts from, which its
    // check of each symbol can only raise (-1 when they need several and macro mode is off).
    std::int32_t bloquesMinimos(qint64 bytes) const;
    // Error-correction level (0 to 8) for a number of data codewords.
    int nivelCorreccion(int datos) const;

private:
    int m_filas = 0;
    int m_columnas = 0;
    int m_porcentaje = 10;
    bool m_macro = false;
    bool m_dib = false;

    // Data of the bound input and the plan of its symbols.
    bool m_preparado = false;
    QByteArray m_datos;
    int m_bloques = 0;
    int m_tamBloque = 0;
    int m_actual = 0; // symbol prepared by the last PDFEncode, from 1
    QByteArray m_id;  // structured-append file ID

    struct LiberarSimbolo {
        void operator()(zint_symbol* s) const;
    };
    using Simbolo = std::unique_ptr<zint_symbol, LiberarSimbolo>;
    // The symbols the preparation encoded, kept for writing their images.
    std::vector<Simbolo> m_simbolos;
    // What an aborted preparation had made, for a new preparation of the same data with the same
    // settings (the file encoder counts the symbols first, aborts, then encodes for real).
    struct Preparacion {
        QByteArray datos;
        int filas = 0, columnas = 0, porcentaje = 0;
        bool macro = false;
        int bloques = 0, tamBloque = 0;
        QByteArray id;
        std::vector<Simbolo> simbolos;
    };
    std::unique_ptr<Preparacion> m_anterior;

    std::int16_t preparar(const PdfRegistro& entrada);
    // Symbol i of the prepared data, encoded; null when zint refuses it.
    Simbolo codificar(int i) const;
    QByteArray bloque(int i) const;
};

} // namespace gdll
