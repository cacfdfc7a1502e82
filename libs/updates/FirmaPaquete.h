// Signatures of update packages: a detached Ed25519 signature over the package's SHA-256 digest,
// checked against the public key built into the program. No package starts unless its signature
// holds.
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

// The public key the program trusts (PEM). Tests put a throwaway key in its place.
QByteArray clavePublicaActualizaciones();
void setClavePublicaActualizaciones(const QByteArray& p_pem);

} // namespace gdll
