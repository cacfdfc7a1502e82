// The PDF417 encoder library over libzint.
#include "PdfEnc32.h"

#include <QCryptographicHash>
#include <QFile>

#include <zint.h>

#include <memory>

namespace gdll {

namespace {

constexpr int kMaxCodewords = 928; // codewords of the largest PDF417 symbol
constexpr int kMaxColumnas = 30;
constexpr int kTripletasId = 3;    // structured-append file ID: three digit triplets 000-899
// Macro PDF417 control block as zint writes it: marker 928, segment index (2), file ID (one per
// triplet), optional segment-count field (923, tag, 2) and the last segment's terminator 922.
constexpr int kBloqueMacro = 1 + 2 + kTripletasId + 1 + 1 + 2 + 1;
// Quiet zone around the symbol, in modules.
constexpr int kMargen = 2;
// Codewords kept free when sizing the symbols: zint switches to text or numeric compaction for
// runs inside binary data, which can cost a few codewords more than byte compaction alone.
constexpr int kHolgura = 32;

// Data codewords of b bytes in byte compaction: length descriptor, latch, 5 per 6 bytes, 1 per rest.
int codewordsDatos(int b, bool macro)
{
    return 1 + 1 + 5 * (b / 6) + b % 6 + (macro ? kBloqueMacro : 0);
}

// Writes zint's RGB raster (every pixel black or white) as a 1-bit BMP file: file header, info
// header, two-colour palette (0 white, 1 black), rows bottom-up padded to four bytes.
bool escribirBmp(const QString& path, const unsigned char* rgb, int ancho, int alto)
{
    const int bytesFila = ((ancho + 31) / 32) * 4;
    const quint32 inicio = 14 + 40 + 8;
    const quint32 tamano = inicio + static_cast<quint32>(bytesFila) * static_cast<quint32>(alto);
    QByteArray bmp(static_cast<qsizetype>(tamano), '\0');
    auto u16 = [&](int at, quint32 v) {
        bmp[at] = static_cast<char>(v & 0xFF);
        bmp[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    };
    auto u32 = [&](int at, quint32 v) {
        u16(at, v & 0xFFFF);
        u16(at + 2, v >> 16);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    u32(2, tamano);
    u32(10, inicio);
    u32(14, 40);
    u32(18, static_cast<quint32>(ancho));
    u32(22, static_cast<quint32>(alto));
    u16(26, 1);
    u16(28, 1);
    u32(34, tamano - inicio);
    u32(38, 3780); // 96 dots per inch
    u32(42, 3780);
    u32(46, 2);
    u32(54, 0x00FFFFFF); // white
    u32(58, 0x00000000); // black
    for (int y = 0; y < alto; ++y) {
        const unsigned char* fila = rgb + static_cast<qsizetype>(y) * ancho * 3;
        char* destino = bmp.data() + inicio + static_cast<qsizetype>(alto - 1 - y) * bytesFila;
        for (int x = 0; x < ancho; ++x) {
            if (fila[3 * x] < 128)
                destino[x >> 3] = static_cast<char>(destino[x >> 3] | (0x80 >> (x & 7)));
        }
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bmp) == bmp.size() && f.flush();
}

} // namespace

void PdfEnc32::LiberarSimbolo::operator()(zint_symbol* s) const
{
    ZBarcode_Delete(s);
}

std::int16_t PdfEnc32::PDFSetDimType(int tipo)
{
    return tipo == 0 ? 1 : 0;
}

std::int16_t PdfEnc32::PDFSetRowCol(int filas, int columnas)
{
    if (filas < 3 || filas > 90 || columnas < 0 || columnas > kMaxColumnas)
        return 0;
    m_filas = filas;
    m_columnas = columnas;
    return 1;
}

std::int16_t PdfEnc32::PDFSetECCPercent(int porcentaje)
{
    if (porcentaje < 1 || porcentaje > 100)
        return 0;
    m_porcentaje = porcentaje;
    return 1;
}

std::int16_t PdfEnc32::MPDFEnable()
{
    m_macro = true;
    return 1;
}

std::int16_t PdfEnc32::MPDFBlockCount(int bloques)
{
    // Only -1 (the count follows from the data) is used.
    return bloques == -1 ? 1 : 0;
}

std::int16_t PdfEnc32::MakeFilenameObject(PdfRegistro& registro, int kind, const QString& path)
{
    registro = PdfRegistro{};
    if ((kind != 1 && kind != 2) || path.isEmpty())
        return 0;
    if (kind == 1 && !QFile(path).open(QIODevice::ReadOnly))
        return 0;
    registro.kind = kind;
    registro.path = path;
    return 1;
}

int PdfEnc32::nivelCorreccion(int datos) const
{
    // At least the asked share of the data codewords, and never below the standard's recommended
    // minimum for the data size.
    const int minimo = datos <= 40 ? 2 : datos <= 160 ? 3 : datos <= 320 ? 4 : 5;
    const int pedido = (datos * m_porcentaje + 99) / 100;
    int nivel = 0;
    while (nivel < 8 && (2 << nivel) < pedido)
        ++nivel;
    return qMin(8, qMax(nivel, minimo));
}

int PdfEnc32::capacidadBytes(bool macro) const
{
    if (m_filas < 3)
        return 0;
    const int columnas = m_columnas > 0 ? m_columnas : qMin(kMaxColumnas, kMaxCodewords / m_filas);
    const int total = qMin(kMaxCodewords, columnas * m_filas) - kHolgura;
    int b = total * 6 / 5;
    while (b > 0) {
        const int datos = codewordsDatos(b, macro);
        if (datos + (2 << nivelCorreccion(datos)) <= total)
            break;
        --b;
    }
    return b;
}

PdfEnc32::Simbolo PdfEnc32::codificar(int i) const
{
    const QByteArray datos = bloque(i);
    Simbolo s(ZBarcode_Create());
    if (!s)
        return {};
    s->symbology = BARCODE_PDF417;
    s->input_mode = DATA_MODE;
    s->option_1 = nivelCorreccion(codewordsDatos(static_cast<int>(datos.size()), m_bloques > 1));
    s->option_2 = m_columnas;
    s->option_3 = m_filas;
    s->whitespace_width = kMargen;
    s->whitespace_height = kMargen;
    if (m_bloques > 1) {
        s->structapp.index = i;
        s->structapp.count = m_bloques;
        qstrncpy(s->structapp.id, m_id.constData(), sizeof s->structapp.id);
    }
    if (ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(datos.constData()),
                        static_cast<int>(datos.size()))
        >= ZINT_ERROR)
        return {};
    return s;
}

std::int16_t PdfEnc32::preparar(const PdfRegistro& entrada)
{
    QFile f(entrada.path);
    if (entrada.kind != 1 || !f.open(QIODevice::ReadOnly))
        return -1;
    m_datos = f.readAll();
    if (f.error() != QFileDevice::NoError || m_datos.isEmpty())
        return -1;
    const int n = static_cast<int>(m_datos.size());
    // The same data under the same settings come out as the aborted preparation made them.
    if (std::unique_ptr<Preparacion> a = std::move(m_anterior);
        a && a->datos == m_datos && a->filas == m_filas && a->columnas == m_columnas &&
        a->porcentaje == m_porcentaje && a->macro == m_macro) {
        m_bloques = a->bloques;
        m_tamBloque = a->tamBloque;
        m_id = a->id;
        m_simbolos = std::move(a->simbolos);
        m_actual = 0;
        m_preparado = true;
        return 1;
    }
    m_bloques = bloquesMinimos(n);
    if (m_bloques <= 0)
        return -2;
    m_tamBloque = (n + m_bloques - 1) / m_bloques;
    const QByteArray hash = QCryptographicHash::hash(m_datos, QCryptographicHash::Md5);
    m_id.clear();
    for (int i = 0; i < kTripletasId; ++i) {
        const int v = ((static_cast<quint8>(hash[2 * i]) << 8) | static_cast<quint8>(hash[2 * i + 1])) % 900;
        m_id += QByteArray::number(v).rightJustified(3, '0');
    }
    // The count comes from the capacity; each symbol is then encoded once to be sure it fits,
    // and in the rare case one does not, the data are cut into one more symbol.
    for (;;) {
        m_simbolos.clear();
        int i = 1;
        for (; i <= m_bloques; ++i) {
            Simbolo s = codificar(i);
            if (!s)
                break;
            m_simbolos.push_back(std::move(s));
        }
        if (i > m_bloques)
            break;
        if (!m_macro || m_bloques >= n) {
            m_simbolos.clear();
            return -2;
        }
        ++m_bloques;
        m_tamBloque = (n + m_bloques - 1) / m_bloques;
    }
    m_actual = 0;
    m_preparado = true;
    return 1;
}

std::int32_t PdfEnc32::bloquesMinimos(qint64 bytes) const
{
    if (bytes <= capacidadBytes(false))
        return 1;
    const int porSimbolo = capacidadBytes(true);
    if (!m_macro || porSimbolo <= 0)
        return -1;
    return static_cast<std::int32_t>((bytes + porSimbolo - 1) / porSimbolo);
}

QByteArray PdfEnc32::bloque(int i) const
{
    return m_datos.mid(static_cast<qsizetype>(i - 1) * m_tamBloque, m_tamBloque);
}

std::int16_t PdfEnc32::PDFEncode(PdfRegistro& entrada, int /*opciones*/)
{
    if (!m_preparado) {
        const std::int16_t r = preparar(entrada);
        if (r < 0)
            return r;
    }
    if (m_actual >= m_bloques)
        return 0;
    ++m_actual;
    return 1;
}

std::int32_t PdfEnc32::MPDFQueryBlockCount() const
{
    return m_preparado ? m_bloques : 0;
}

std::int16_t PdfEnc32::PDFAbort(PdfRegistro& registro)
{
    if (registro.kind == 1) {
        // A whole preparation (every symbol still encoded) is kept for the next one.
        m_anterior.reset();
        if (m_preparado && m_actual <= 1 && static_cast<int>(m_simbolos.size()) == m_bloques) {
            m_anterior = std::make_unique<Preparacion>(Preparacion{std::move(m_datos), m_filas, m_columnas,
                                                                  m_porcentaje, m_macro, m_bloques, m_tamBloque, m_id,
                                                                  std::move(m_simbolos)});
        }
        m_preparado = false;
        m_simbolos.clear();
        m_datos.clear();
        m_bloques = 0;
        m_actual = 0;
    }
    registro = PdfRegistro{};
    return 1;
}

std::int16_t PdfEnc32::PDFOutputAsDIBFile(std::int32_t formato, int /*opciones*/)
{
    m_dib = (formato & 0xFFFF) == 1;
    return m_dib ? 1 : 0;
}

std::int16_t PdfEnc32::PDFMakeImage(PdfRegistro& salida, std::int32_t& valor)
{
    valor = 0;
    if (!m_dib || !m_preparado || m_actual < 1 || salida.kind != 2)
        return -1;
    // The symbol as the preparation encoded it (encoded again only when it is not kept).
    Simbolo propio;
    zint_symbol* s = nullptr;
    if (static_cast<size_t>(m_actual) <= m_simbolos.size() && m_simbolos[m_actual - 1]) {
        s = m_simbolos[m_actual - 1].get();
    } else {
        propio = codificar(m_actual);
        s = propio.get();
    }
    if (!s || ZBarcode_Buffer(s, 0) >= ZINT_ERROR || !s->bitmap)
        return -2;
    const bool escrito = escribirBmp(salida.path, s->bitmap, s->bitmap_width, s->bitmap_height);
    // Its raster is not needed again: the memory goes now, not at the end of the run.
    if (!propio)
        m_simbolos[m_actual - 1].reset();
    return escrito ? 0 : -3;
}

} // namespace gdll
