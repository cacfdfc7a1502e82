// The PKWARE Data Compression Library stream over StormLib's implode and explode, which Debian
// ships without a header: they are declared here, and the build checks that they link. StormLib
// is loaded at the first call, not at program start.
#include "PkwareDcl.h"

#include "CargaDiferida.h"
#include "ResumenSha256.h"
#include "ZelIni.h"

#include <QBuffer>
#include <QIODevice>

#include <memory>

extern "C" {
unsigned int implode(unsigned int (*read_buf)(char* buf, unsigned int* size, void* param),
                     void (*write_buf)(char* buf, unsigned int* size, void* param), char* work_buf, void* param,
                     unsigned int* type, unsigned int* dsize);
unsigned int explode(unsigned int (*read_buf)(char* buf, unsigned int* size, void* param),
                     void (*write_buf)(char* buf, unsigned int* size, void* param), char* work_buf, void* param);

// StormLib's own entry points, found at the first call; without the library the run is aborted.
unsigned int(implode)(unsigned int (*read_buf)(char* buf, unsigned int* size, void* param),
                      void (*write_buf)(char* buf, unsigned int* size, void* param), char* work_buf, void* param,
                      unsigned int* type, unsigned int* dsize)
{
    KV_LLAMADA_DIFERIDA("libstorm.so.9", implode, static_cast<unsigned>(gdll::dcl::Abortado), read_buf, write_buf,
                        work_buf, param, type, dsize);
}

unsigned int(explode)(unsigned int (*read_buf)(char* buf, unsigned int* size, void* param),
                      void (*write_buf)(char* buf, unsigned int* size, void* param), char* work_buf, void* param)
{
    KV_LLAMADA_DIFERIDA("libstorm.so.9", explode, static_cast<unsigned>(gdll::dcl::Abortado), read_buf, write_buf,
                        work_buf, param);
}
}

namespace gdll::dcl {

namespace {

// The library's work areas (about 36 KB and 13 KB on 32-bit builds; pointers make them larger
// here), rounded up generously.
constexpr std::size_t kAreaImplode = 64 * 1024;
constexpr std::size_t kAreaExplode = 32 * 1024;

struct Flujo {
    QIODevice* in;
    QIODevice* out;
    bool errorLectura = false;
    bool errorEscritura = false;
    qint64 limite = -1; // bytes `out` may take; -1 = no bound
    qint64 escritos = 0;
    bool excedido = false;
    ResumenSha256* resumen = nullptr;
};

unsigned int leer(char* buf, unsigned int* size, void* param)
{
    auto* f = static_cast<Flujo*>(param);
    if (f->errorLectura || f->errorEscritura)
        return 0;
    const qint64 n = f->in->read(buf, *size);
    if (n < 0) {
        f->errorLectura = true;
        return 0;
    }
    return static_cast<unsigned int>(n);
}

void escribir(char* buf, unsigned int* size, void* param)
{
    auto* f = static_cast<Flujo*>(param);
    if (f->errorEscritura)
        return;
    // Past the bound nothing more is written and the source reads as ended, which stops the
    // library within its window.
    if (f->limite >= 0 && static_cast<qint64>(*size) > f->limite - f->escritos) {
        f->excedido = true;
        f->errorEscritura = true;
        return;
    }
    f->escritos += *size;
    if (f->out->write(buf, *size) != static_cast<qint64>(*size))
        f->errorEscritura = true;
    else if (f->resumen)
        f->resumen->agregar(buf, *size);
}

int explodeDesde(QIODevice& in, QIODevice& out, qint64 limite, ResumenSha256* resumen);

int resultado(unsigned int codigo, const Flujo& f)
{
    if (f.excedido)
        return Excedido;
    if (f.errorLectura || f.errorEscritura)
        return ErrorFichero;
    return static_cast<int>(codigo);
}

} // namespace

int implode(QIODevice& in, QIODevice& out, unsigned modo, unsigned diccionario)
{
    if (!in.isReadable() || !out.isWritable())
        return ErrorFichero;
    Flujo f{&in, &out};
    auto area = std::make_unique<char[]>(kAreaImplode);
    unsigned int type = modo;
    unsigned int dsize = diccionario;
    const unsigned int codigo = ::implode(leer, escribir, area.get(), &f, &type, &dsize);
    return resultado(codigo, f);
}

int explode(QIODevice& in, QIODevice& out)
{
    return explode(in, out, kun::zel::limiteDescompresion());
}

int explode(QIODevice& in, QIODevice& out, qint64 limite, ResumenSha256* resumen)
{
    if (!in.isReadable() || !out.isWritable())
        return ErrorFichero;
    // The library refuses a first read of four bytes or fewer, which is exactly the stream of an
    // empty file (header and end code). Zero padding after the end code is never read as data; a
    // stream cut short still runs out of bits and fails.
    const QByteArray cabeza = in.peek(5);
    if (cabeza.size() < 5) {
        QByteArray corto = in.readAll();
        corto.append(QByteArray(5 - corto.size(), '\0'));
        QBuffer relleno(&corto);
        relleno.open(QIODevice::ReadOnly);
        return explodeDesde(relleno, out, limite, resumen);
    }
    return explodeDesde(in, out, limite, resumen);
}

namespace {

int explodeDesde(QIODevice& in, QIODevice& out, qint64 limite, ResumenSha256* resumen)
{
    Flujo f{&in, &out};
    f.limite = limite;
    f.resumen = resumen;
    auto area = std::make_unique<char[]>(kAreaExplode);
    const unsigned int codigo = ::explode(leer, escribir, area.get(), &f);
    return resultado(codigo, f);
}

} // namespace

namespace {

// Runs a stream function from one byte array into another.
template <class Funcion>
int enMemoria(const QByteArray& input, QByteArray& output, Funcion f)
{
    QByteArray copia = input;
    QBuffer in(&copia);
    output.clear();
    QBuffer out(&output);
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    return f(in, out);
}

} // namespace

int implodeBytes(const QByteArray& input, QByteArray& output, unsigned modo, unsigned diccionario)
{
    return enMemoria(input, output, [&](QIODevice& in, QIODevice& out) { return implode(in, out, modo, diccionario); });
}

int explodeBytes(const QByteArray& input, QByteArray& output)
{
    return enMemoria(input, output, [](QIODevice& in, QIODevice& out) { return explode(in, out); });
}

} // namespace gdll::dcl
