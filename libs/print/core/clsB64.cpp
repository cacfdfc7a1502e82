#include "clsB64.h"

#include "FileErrors.h"
#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"

#include <QFile>
#include <QFileInfo>

namespace gxml {

namespace {

const char Estandar[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int LineLength = 76;
constexpr qint64 EncodeBlock = 3000;
constexpr qint64 DecodeBlock = 4000;

int valorEstandar(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    return c == '+' ? 62 : 63;
}

// Characters that decoding passes over: line ends, blanks, tabs and the pad character.
bool saltado(char c)
{
    return c == '\r' || c == '\n' || c == ' ' || c == '\t' || c == '=';
}

QString descripcion(std::exception_ptr e)
{
    return vb::toError(e).description();
}

} // namespace

clsB64::clsB64()
{
    booInicializarModoKorvel();
}

void clsB64::registrar(const QString& rutina, const QString& mensaje)
{
    if (!colErrores)
        colErrores = kv::Collection::create();
    colErrores->add(rutina + QStringLiteral(": ") + mensaje);
}

bool clsB64::booInicializar(const QString& alfabeto)
{
    colErrores = kv::Collection::create();
    m_decodificar.fill(-1);
    for (int v = 0; v < 64; ++v) {
        const auto b = static_cast<unsigned char>(cp1252::byteOf(alfabeto.at(v)));
        m_codificar[static_cast<std::size_t>(v)] = static_cast<char>(b);
        m_decodificar[b] = static_cast<signed char>(v);
    }
    return true;
}

bool clsB64::booInicializarModoKorvel()
{
    return booInicializar(QString::fromLatin1(kAlfabetoPropioB64));
}

bool clsB64::booInicializarModoStandard()
{
    return booInicializar(QString::fromLatin1(Estandar));
}

bool clsB64::booInicializarModoPersonalizado(const QString& p_strTabla)
{
    const QString tabla = vb::Trim(p_strTabla);
    const QString rutina = QStringLiteral("booInicializarModoPersonalizado");
    if (tabla.size() != 64) {
        registrar(rutina, QStringLiteral("La tabla debe tener 64 posiciones."));
        return false;
    }
    // Each value needs a character of its own that decoding does not skip.
    QString vistos;
    for (QChar c : tabla) {
        const int b = cp1252::byteOf(c);
        if (b < 0 || saltado(static_cast<char>(b)) || vistos.contains(c)) {
            registrar(rutina, QStringLiteral("La tabla no admite el carácter '%1': ha de tener 64 caracteres distintos, "
                                             "sin '=', saltos de línea, blancos ni tabuladores.")
                                  .arg(c));
            return false;
        }
        vistos.append(c);
    }
    return booInicializar(tabla);
}

bool clsB64::booCodificarByteArray(const QByteArray& bytes, QString& b64, bool saltosLinea)
{
    if (bytes.isEmpty()) {
        registrar(QStringLiteral("booCodificarByteArray"), vb::errorDescription(vb::errSubscript));
        return false;
    }
    QByteArray out = bytes.toBase64();
    for (char& c : out)
        if (c != '=')
            c = m_codificar[static_cast<std::size_t>(valorEstandar(c))];
    if (saltosLinea && out.size() > LineLength) {
        QByteArray lines;
        lines.reserve(out.size() + out.size() / LineLength * 2);
        for (qsizetype i = 0; i < out.size(); i += LineLength) {
            if (i > 0)
                lines.append("\r\n");
            lines.append(out.mid(i, LineLength));
        }
        out = lines;
    }
    b64 = cp1252::decode(out);
    return true;
}

bool clsB64::booDecodificarLimpio(const QByteArray& limpio, QByteArray& bytes)
{
    QByteArray estandar;
    estandar.reserve(limpio.size());
    for (char c : limpio) {
        if (saltado(c))
            continue;
        const int v = m_decodificar[static_cast<unsigned char>(c)];
        if (v < 0) {
            registrar(QStringLiteral("booDecodificarEnByteArray"),
                      QStringLiteral("Carácter no válido en el texto Base64: '%1'.").arg(cp1252::decode(QByteArray(1, c))));
            return false;
        }
        estandar.append(Estandar[v]);
    }
    if (estandar.size() % 4 == 1)
        estandar.chop(1);
    if (estandar.isEmpty()) {
        registrar(QStringLiteral("booDecodificarEnByteArray"), vb::errorDescription(vb::errSubscript));
        return false;
    }
    const auto result = QByteArray::fromBase64Encoding(estandar, QByteArray::AbortOnBase64DecodingErrors);
    if (!result) {
        registrar(QStringLiteral("booDecodificarEnByteArray"), vb::errorDescription(vb::errInvalidCall));
        return false;
    }
    bytes = *result;
    return true;
}

bool clsB64::booDecodificarEnByteArray(const QString& b64, QByteArray& bytes)
{
    return booDecodificarLimpio(cp1252::encode(b64), bytes);
}

bool clsB64::booCodificarCadena(const QString& p_strCadena, QString& p_strCadenaB64, bool p_booGenerarRetornosCarro)
{
    p_strCadenaB64.clear();
    return booCodificarByteArray(cp1252::encode(p_strCadena), p_strCadenaB64, p_booGenerarRetornosCarro);
}

bool clsB64::booDecodificarCadena(const QString& p_strCadenaB64, QString& p_strCadena)
{
    QByteArray bytes;
    if (!booDecodificarEnByteArray(p_strCadenaB64, bytes))
        return false;
    p_strCadena = cp1252::decode(bytes);
    return true;
}

bool clsB64::booRutasDistintas(const QString& rutina, const QString& entrada, const QString& salida)
{
    const QFileInfo in(entrada), out(salida);
    const bool misma = in.exists() && out.exists() ? in.canonicalFilePath() == out.canonicalFilePath()
                                                   : in.absoluteFilePath() == out.absoluteFilePath();
    if (misma)
        registrar(rutina, QStringLiteral("El fichero de salida no puede ser el de entrada: ") + salida);
    return !misma;
}

bool clsB64::booPrepararSalida(const QString& rutina, const QString& entrada, const QString& salida)
{
    if (!booRutasDistintas(rutina, entrada, salida))
        return false;
    bool ok = true;
    const QString out = vb::Trim(salida);
    if (!out.isEmpty() && QFileInfo::exists(out)) {
        kun::booEliminarFichero(out);
        if (QFileInfo::exists(out)) {
            registrar(rutina, QStringLiteral("No se pudo eliminar: ") + salida);
            ok = false;
        }
    }
    if (!kun::booExisteFichero(entrada)) {
        registrar(rutina, QStringLiteral("No se encuentra: ") + entrada);
        ok = false;
    }
    return ok;
}

bool clsB64::booCodificarFichero(const QString& p_strFichero, const QString& p_strFicB64, bool p_booInsertarSaltosLinea)
{
    const QString rutina = QStringLiteral("booCodificarFichero");
    if (!booPrepararSalida(rutina, p_strFichero, p_strFicB64))
        return false;
    bool ok = true;
    try {
        QFile in(p_strFichero);
        if (!in.open(QIODevice::ReadOnly))
            throw kun::detail::openError(p_strFichero, true);
        QFile out(p_strFicB64);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw kun::detail::openError(p_strFicB64, false);
        QByteArray carry;
        bool written = false;
        // Writes whole lines of the carry (all of it at the end), each after a CR LF but the first.
        auto grabar = [&](bool final) {
            if (carry.isEmpty())
                return;
            if (!p_booInsertarSaltosLinea) {
                if (out.write(carry) != carry.size())
                    throw vb::Error(vb::errIo);
                carry.clear();
                return;
            }
            qsizetype at = 0;
            while (carry.size() - at >= LineLength || (final && at < carry.size())) {
                const QByteArray line = carry.mid(at, LineLength);
                if (written && out.write("\r\n", 2) != 2)
                    throw vb::Error(vb::errIo);
                if (out.write(line) != line.size())
                    throw vb::Error(vb::errIo);
                written = true;
                at += line.size();
            }
            carry.remove(0, at);
        };
        for (;;) {
            const QByteArray block = in.read(EncodeBlock);
            if (block.isEmpty())
                break;
            QString encoded;
            if (!booCodificarByteArray(block, encoded, false)) {
                ok = false;
                break;
            }
            carry.append(cp1252::encode(encoded));
            try {
                grabar(false);
            } catch (...) {
                registrar(QStringLiteral("booGrabarCadenaB64"), descripcion(std::current_exception()));
                ok = false;
                break;
            }
        }
        if (ok) {
            try {
                grabar(true);
            } catch (...) {
                registrar(QStringLiteral("booGrabarCadenaB64"), descripcion(std::current_exception()));
                ok = false;
            }
        }
    } catch (...) {
        registrar(rutina, descripcion(std::current_exception()));
        ok = false;
    }
    return ok;
}

bool clsB64::booDecodificarFichero(const QString& p_strFicB64, const QString& p_strFic)
{
    const QString rutina = QStringLiteral("booDecodificarFichero");
    if (!booPrepararSalida(rutina, p_strFicB64, p_strFic))
        return false;
    bool ok = true;
    try {
        QFile in(p_strFicB64);
        if (!in.open(QIODevice::ReadOnly))
            throw kun::detail::openError(p_strFicB64, true);
        QFile out(p_strFic);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw kun::detail::openError(p_strFic, false);
        QByteArray carry;
        for (;;) {
            const QByteArray block = in.read(DecodeBlock);
            const bool last = block.isEmpty() || in.atEnd();
            for (char c : block)
                if (!saltado(c))
                    carry.append(c);
            const qsizetype take = last ? carry.size() : carry.size() / 4 * 4;
            // A last piece left empty by the skipped characters has nothing to decode.
            if (take > 0 && !(last && take == 1)) {
                QByteArray bytes;
                if (!booDecodificarLimpio(carry.left(take), bytes)) {
                    ok = false;
                    break;
                }
                if (out.write(bytes) != bytes.size())
                    throw vb::Error(vb::errIo);
            }
            carry.remove(0, take);
            if (last)
                break;
        }
    } catch (...) {
        registrar(rutina, descripcion(std::current_exception()));
        ok = false;
    }
    return ok;
}

} // namespace gxml
