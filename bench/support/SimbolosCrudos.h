// Raw baseline of the PDF417 file encoder's work, with the same output: the same 100-character
// control record put before the data, the whole imploded in memory, cut into equal pieces, each
// encoded once straight with zint with the encoder's rows, columns, error-correction level, quiet
// zone and structured-append header, and written as the same 1-bit BMP file.
#pragma once

#include "PdfEnc32.h"
#include "PkwareDcl.h"
#include "clsCompresorPkware.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <zint.h>

#include <vector>

namespace kvbench {

// Control record: marker, type "A1", size, vowels, digits and blanks of the data, blanks, tail.
inline QByteArray registroControlCrudo(const QByteArray& d)
{
    qint64 vocales = 0, digitos = 0, blancos = 0;
    for (const char c : d) {
        if (c == ' ')
            ++blancos;
        else if (c >= '0' && c <= '9')
            ++digitos;
        else if (QByteArrayView("AEIOUaeiou").contains(c))
            ++vocales;
    }
    QByteArray r = "ZELKORVELA1";
    for (const qint64 n : {static_cast<qint64>(d.size()), vocales, digitos, blancos})
        r += QByteArray::number(n).rightJustified(9, '0');
    return r + QByteArray(100 - r.size() - 3, ' ') + "ZEL";
}

// A 1-bit BMP of zint's raster: headers, white/black palette, rows bottom-up padded to 4 bytes.
inline bool bmpCrudo(const QString& ruta, const zint_symbol* s)
{
    const int w = s->bitmap_width, h = s->bitmap_height, fila = ((w + 31) / 32) * 4;
    const qint64 inicio = 62, tamano = inicio + static_cast<qint64>(fila) * h;
    std::vector<unsigned char> b(static_cast<size_t>(tamano), 0);
    const auto pon = [&](int at, quint32 v, int n) {
        for (int i = 0; i < n; ++i)
            b[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    pon(2, static_cast<quint32>(tamano), 4);
    pon(10, static_cast<quint32>(inicio), 4);
    pon(14, 40, 4);
    pon(18, static_cast<quint32>(w), 4);
    pon(22, static_cast<quint32>(h), 4);
    pon(26, 1, 2);
    pon(28, 1, 2);
    pon(34, static_cast<quint32>(tamano - inicio), 4);
    pon(38, 3780, 4);
    pon(42, 3780, 4);
    pon(46, 2, 4);
    pon(54, 0xFFFFFF, 4);
    for (int y = 0; y < h; ++y) {
        const unsigned char* rgb = s->bitmap + static_cast<qsizetype>(y) * w * 3;
        unsigned char* destino = b.data() + inicio + static_cast<qsizetype>(h - 1 - y) * fila;
        for (int x = 0; x < w; ++x)
            if (rgb[3 * x] < 128)
                destino[x >> 3] |= static_cast<unsigned char>(0x80 >> (x & 7));
    }
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(reinterpret_cast<const char*>(b.data()), tamano) == tamano;
}

struct SimbolosCrudos {
    double ms = 0;
    int simbolos = 0;
    bool ok = false;
    QByteArray huella; // MD5 of the bitmaps, in order
};

// The data of a file (read here) into symbols of `filas` rows in `carpeta`, removed afterwards.
// `simbolos` 0 takes the count the capacity of a symbol gives, as the encoder does.
inline SimbolosCrudos simbolosCrudos(const QString& origen, const QString& carpeta, int simbolos = 0, int filas = 58)
{
    // The encoder's choices of parameters: capacity and error-correction level at the same rows
    // and percentage.
    gdll::PdfEnc32 parametros;
    parametros.PDFSetRowCol(filas, 0);
    parametros.PDFSetECCPercent(10);
    parametros.MPDFEnable();
    SimbolosCrudos r;
    QElapsedTimer t;
    t.start();
    QFile f(origen);
    f.open(QIODevice::ReadOnly);
    const QByteArray d = f.readAll();
    QByteArray comprimido;
    r.ok = gdll::dcl::implodeBytes(registroControlCrudo(d) + d, comprimido, gdll::clsCompresorPkware::kModo,
                                   gdll::clsCompresorPkware::kDiccionario) == gdll::dcl::Ok;
    r.simbolos = simbolos > 0 ? simbolos : parametros.bloquesMinimos(comprimido.size());
    const QByteArray md5 = QCryptographicHash::hash(comprimido, QCryptographicHash::Md5);
    QByteArray id;
    for (int i = 0; i < 3; ++i)
        id += QByteArray::number(((static_cast<quint8>(md5[2 * i]) << 8) | static_cast<quint8>(md5[2 * i + 1])) % 900)
                  .rightJustified(3, '0');
    // As the encoder does, a piece that does not fit its symbol cuts the data into one more.
    QCryptographicHash h(QCryptographicHash::Md5);
    for (bool otraVez = true; otraVez && r.ok;) {
        otraVez = false;
        h.reset();
        const qsizetype porSimbolo = (comprimido.size() + r.simbolos - 1) / r.simbolos;
        for (int i = 0; i < r.simbolos && r.ok; ++i) {
            const QByteArray trozo = comprimido.mid(i * porSimbolo, porSimbolo);
            const int n = static_cast<int>(trozo.size());
            const bool macro = r.simbolos > 1;
            zint_symbol* s = ZBarcode_Create();
            s->symbology = BARCODE_PDF417;
            s->input_mode = DATA_MODE;
            // Data codewords in byte compaction, with the macro control block of 11.
            s->option_1 = parametros.nivelCorreccion(2 + 5 * (n / 6) + n % 6 + (macro ? 11 : 0));
            s->option_3 = filas;
            s->whitespace_width = 2;
            s->whitespace_height = 2;
            if (macro) {
                s->structapp.index = i + 1;
                s->structapp.count = r.simbolos;
                qstrncpy(s->structapp.id, id.constData(), sizeof s->structapp.id);
            }
            if (ZBarcode_Encode_and_Buffer(s, reinterpret_cast<const unsigned char*>(trozo.constData()), n, 0) >=
                ZINT_ERROR) {
                ZBarcode_Delete(s);
                if (simbolos > 0 || r.simbolos >= comprimido.size())
                    r.ok = false;
                else
                    ++r.simbolos;
                otraVez = r.ok;
                break;
            }
            const QString ruta = carpeta + QStringLiteral("/crudo%1.bmp").arg(i);
            r.ok = bmpCrudo(ruta, s);
            ZBarcode_Delete(s);
            QFile b(ruta);
            b.open(QIODevice::ReadOnly);
            h.addData(b.readAll());
        }
    }
    r.ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    r.huella = h.result().toHex();
    for (int i = 0; i < r.simbolos; ++i)
        QFile::remove(carpeta + QStringLiteral("/crudo%1.bmp").arg(i));
    return r;
}

} // namespace kvbench
