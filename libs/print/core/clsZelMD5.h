// clsZelMD5: seals a file with a keyed MD5 mark at its end and checks the mark of a sealed file.
//
// The mark is the last 35 bytes: "Z", the 32 upper-case hexadecimal digits of the keyed digest
// (clsMD5) of every byte before it, CR LF. The built-in key is a fixed text that every copy of the
// program carries, so anyone with the program can recompute a mark: the mark detects accidental
// damage, it does not prove who wrote a file, and no code trusts a file because its mark checks.
#pragma once

#include "clsMD5.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <cstdint>

namespace giix {

// The built-in key of the mark (22 characters, padded to 64 with blanks when it is set). It is
// written nowhere but into the digest.
inline constexpr char kClaveMarcaMD5[] = "ZelMarcaIntegridad2010";

class clsZelMD5 {
public:
    clsZelMD5();

    // True (the default): sealing marks a temporary copy and leaves the file untouched.
    bool booUtilizarTemporal = true;

    const QString& strMarcaFichero() const { return m_marca; }
    const QString& strMD5() const { return m_md5; }
    // Sets the key: longer than 64 characters is refused with a box titled "ZEL"; empty removes
    // the key block; shorter texts are padded with blanks to 64.
    void strClave(const QString& key);
    const QString& strFicheroCodificado() const { return m_ficheroCodificado; }
    // 0 none, -2 the mark does not match, a positive runtime error number otherwise.
    std::int16_t intError() const { return m_error; }
    bool booClaveIncorrecta() const { return m_error == -2; }
    QString strError() const;
    // Shows strError in an information box titled "MD5" when intError is not 0.
    void MsgBoxError() const;

    // Seals the file (or its temporary copy): false with intError set on failure; no box.
    bool booCodificarFichero(const QString& p_strFichero);
    // The strMD5 that sealing a file holding these bytes gives, for bytes already in memory; nothing
    // is sealed. False with intError set on failure; no box.
    bool booCalcularMD5Datos(const QByteArray& p_bytDatos);
    // For bytes still being made: their first p_bloques whole 64-byte blocks digested now (more
    // bytes must follow them); the next booCalcularMD5Datos, given all the bytes, goes on from there.
    void EmpezarMD5Datos(const char* p_datos, qsizetype p_bloques);
    // EmpezarMD5Datos going on: the next p_bloques whole 64-byte blocks, at p_datos (the bytes right
    // after those digested so far; more bytes must follow them).
    void SeguirMD5Datos(const char* p_datos, qsizetype p_bloques);
    // Checks the file's mark against its content: false with intError set on failure; no box.
    bool booDecodificarFichero(const QString& p_strFichero);
    // Deletes the sealed temporary copy (only when booUtilizarTemporal); a failure shows a box.
    void DestruirFicheroTemporal();

private:
    bool booAccesible(const QString& path);
    std::optional<QString> claveDigest() const;

    clsMD5 m_digest;
    QString m_clave;
    QString m_md5;
    QString m_marca;
    QString m_ficheroCodificado;
    std::int16_t m_error = 0;
    qsizetype m_empezados = -1; // bytes digested by EmpezarMD5Datos; -1 none
};

} // namespace giix
