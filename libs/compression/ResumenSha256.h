// SHA-256 through the crypto library (loaded at its first use), fed piece by piece as bytes pass
// or over a whole file.
#pragma once

#include <QByteArray>
#include <QString>

struct evp_md_ctx_st;

namespace gdll {

class ResumenSha256 {
public:
    // Raises an error when the crypto library cannot be loaded.
    ResumenSha256();
    ~ResumenSha256();
    ResumenSha256(const ResumenSha256&) = delete;
    ResumenSha256& operator=(const ResumenSha256&) = delete;

    void agregar(const char* p_datos, qint64 p_lngBytes);
    void agregar(const QByteArray& p_datos) { agregar(p_datos.constData(), p_datos.size()); }
    // The 32 bytes of the digest of everything added; the digest starts anew after it. Empty when
    // the library failed on the way.
    QByteArray resultado();

    // The digest of a file's content; empty when it cannot be read.
    static QByteArray deFichero(const QString& p_strRuta);

private:
    evp_md_ctx_st* m_ctx = nullptr;
    bool m_ok = false;
};

} // namespace gdll
