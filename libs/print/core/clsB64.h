// clsB64: Base64 (RFC 4648) of texts, byte arrays and files in one of three alphabets: the
// program's own, the standard one, or one the caller gives. Encoded text may be cut into lines of
// 76 characters joined by CR LF; the pad character is always "=".
//
// Nothing is raised and no box is shown: every operation answers a success flag and records each
// failure in colErrores as "<routine>: <message>".
#pragma once

#include "core/Collection.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace gxml {

// The program's own alphabet: a fixed permutation of the standard one, the same wherever official
// documents, print-library packages and logs are encoded or decoded.
inline constexpr char kAlfabetoPropioB64[] = "1n6Lx79fpdY+zTcMkZUKveIPl5QFyOmN2ugSa0jJbVqHEioh8XAt/rRsC4W3DGBw";

class clsB64 {
public:
    // A new coder uses the own alphabet.
    clsB64();

    // Failures, oldest first; replaced by an empty list whenever an alphabet is set.
    kv::CollectionPtr colErrores;

    bool booInicializarModoKorvel();
    bool booInicializarModoStandard();
    // The trimmed text must be 64 distinct characters with a single-byte code, none of them "=",
    // CR, LF, blank or tab; otherwise the previous alphabet stays.
    bool booInicializarModoPersonalizado(const QString& p_strTabla);

    // Text (cp1252 bytes) to Base64; the output is emptied first. An empty text fails.
    bool booCodificarCadena(const QString& p_strCadena, QString& p_strCadenaB64, bool p_booGenerarRetornosCarro);
    // Base64 to text; the output is kept on failure.
    bool booDecodificarCadena(const QString& p_strCadenaB64, QString& p_strCadena);
    bool booCodificarByteArray(const QByteArray& bytes, QString& b64, bool saltosLinea);
    // CR, LF, blanks, tabs and "=" are skipped; any other character outside the alphabet fails.
    bool booDecodificarEnByteArray(const QString& b64, QByteArray& bytes);

    // File to file, in blocks; the output is replaced. An output path naming the input is refused.
    bool booCodificarFichero(const QString& p_strFichero, const QString& p_strFicB64, bool p_booInsertarSaltosLinea);
    bool booDecodificarFichero(const QString& p_strFicB64, const QString& p_strFic);

private:
    bool booInicializar(const QString& alfabeto);
    void registrar(const QString& rutina, const QString& mensaje);
    bool booRutasDistintas(const QString& rutina, const QString& entrada, const QString& salida);
    bool booPrepararSalida(const QString& rutina, const QString& entrada, const QString& salida);
    bool booDecodificarLimpio(const QByteArray& limpio, QByteArray& bytes);

    std::array<char, 64> m_codificar{};
    std::array<signed char, 256> m_decodificar{};
};

} // namespace gxml
