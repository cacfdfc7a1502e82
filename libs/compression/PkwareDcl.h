// The PKWARE Data Compression Library stream (implode/explode), over StormLib's entry points.
#pragma once

#include <QByteArray>
#include <QtGlobal>

class QIODevice;

namespace gdll {
class ResumenSha256;
}

namespace gdll::dcl {

// Literal coding of an imploded stream (first byte of the stream).
enum Modo : unsigned { Binario = 0, Ascii = 1 };

// Result codes of the library: 0 success, anything else failure.
enum Codigo : int {
    Ok = 0,
    DiccionarioInvalido = 1,
    ModoInvalido = 2,
    DatosErroneos = 3,
    Abortado = 4,
    ErrorFichero = 100, // the source could not be read or the destination written
    Excedido = 101,     // the stream expands past the bound it was given
};

// Implodes everything left in `in` into `out` with a dictionary of 1024, 2048 or 4096 bytes.
[[nodiscard]] int implode(QIODevice& in, QIODevice& out, unsigned modo, unsigned diccionario);
// Explodes one whole stream from `in` into `out`; a truncated or foreign stream gives a non-zero
// code and `out` may hold part of the data. At most `limite` bytes are written: a stream that
// expands further stops there with Excedido. Without a bound, the client setting's
// (kun::zel::limiteDescompresion) holds. A digest given is fed every byte written, as it is.
[[nodiscard]] int explode(QIODevice& in, QIODevice& out);
[[nodiscard]] int explode(QIODevice& in, QIODevice& out, qint64 limite, ResumenSha256* resumen = nullptr);

[[nodiscard]] int implodeBytes(const QByteArray& input, QByteArray& output, unsigned modo, unsigned diccionario);
[[nodiscard]] int explodeBytes(const QByteArray& input, QByteArray& output);

} // namespace gdll::dcl
