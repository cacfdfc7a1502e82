// Signatures of update packages: a detached Ed25519 signature over the package's SHA-256 digest,
// checked against the public key built into the program from the release key's PEM file
// (data/actualizaciones/clave_publica.pem). No package starts unless its signature holds.
#pragma once

#include <QByteArray>
#include <QString>

namespace gdll {

// The SHA-256 digest of a file (32 bytes); empty when it cannot be read.
QByteArray sha256Fichero(const QString& p_strFichero);
// True when p_strFirmaBase64 is a valid Ed25519 signature by the built-in key over the file's
// SHA-256 digest.
bool booFirmaValida(const QString& p_strFichero, const QString& p_strFirmaBase64);
// The signature (Base64) of a file's SHA-256 digest with a private key in PEM; empty on failure.
QString strFirmar(const QString& p_strFichero, const QByteArray& p_clavePrivadaPem);

// A new Ed25519 key pair in PEM (the private half unencrypted, PKCS#8); false when the crypto
// library cannot make one.
bool booGenerarParClaves(QByteArray& p_privadaPem, QByteArray& p_publicaPem);

// The public key compiled in at build time (generated from the PEM file by the build).
QByteArray clavePublicaCompilada();
// The public key the program trusts (PEM): the compiled one unless a test put another in its
// place; an empty key puts the compiled one back.
QByteArray clavePublicaActualizaciones();
void setClavePublicaActualizaciones(const QByteArray& p_pem);

} // namespace gdll
