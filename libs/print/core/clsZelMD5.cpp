/*
 * Seals files by appending a mark line built from their keyed digest, and checks them by digesting
 * all but the last 35 bytes and comparing the result with the mark. The same digest can be worked
 * out for bytes in memory, in pieces while they are still being made. The running digest lives in
 * m_digest, which the file operations use too, so no file may be sealed or checked between
 * EmpezarMD5Datos and booCalcularMD5Datos. The sealing, checking and calculating calls leave their
 * outcome in m_error.
 */
#include "clsZelMD5.h"

#include <utility>

#include "FileErrors.h"
#include "KUN_FIC.h"
#include "core/Error.h"
#include "platform/MsgBox.h"

#include <QFile>
#include <QFileInfo>

namespace giix {

namespace {

constexpr int KeyLength = 64;
// Must equal the length of the mark that booCodificarFichero builds, 1 + 32 + 2 bytes.
constexpr int MarkLength = 35;

// Copies the whole of source over destination without a box; raises the runtime error.
void copiarSinAviso(const QString& source, const QString& destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw kun::detail::openError(source, true);
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw kun::detail::openError(destination, false);
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0)
            throw vb::Error(vb::errIo);
        if (got == 0)
            break;
        if (out.write(buffer, got) != got)
            throw vb::Error(vb::errIo);
    }
    // The destructor would flush too, but it could not report a failed write, such as one on a
    // full disk.
    if (!out.flush())
        throw vb::Error(vb::errIo);
}

} // namespace

clsZelMD5::clsZelMD5()
{
    strClave(QString::fromLatin1(kClaveMarcaMD5));
}

void clsZelMD5::strClave(const QString& key)
{
    if (key.size() > KeyLength) {
        platform::MsgBox(QStringLiteral("La longitud de la clave no puede ser superior a %1 caracteres.").arg(KeyLength),
                         platform::vbInformation, QStringLiteral("ZEL"));
        return;
    }
    m_clave = key.isEmpty() ? QString() : key.leftJustified(KeyLength, QLatin1Char(' '));
}

QString clsZelMD5::strError() const
{
    if (m_error == 0 || m_error < -2 || m_error == -1)
        return {};
    if (m_error == -2)
        return QStringLiteral("La clave del fichero no coincide con su contenido.");
    return vb::Error(m_error).description();
}

void clsZelMD5::MsgBoxError() const
{
    if (m_error != 0)
        platform::MsgBox(strError(), platform::vbInformation, QStringLiteral("MD5"));
}

// Tries the file before the digest does, because clsMD5 gives errFileNotFound for every failed
// opening, while here the number comes from openError.
bool clsZelMD5::booAccesible(const QString& path)
{
    QFile f(path);
    if (QFileInfo(path).isFile() && f.open(QIODevice::ReadOnly))
        return true;
    m_error = static_cast<std::int16_t>(kun::detail::openError(path, true).number());
    return false;
}

// An empty key must become no key at all: clsMD5 would take an empty text as given and digest a
// block of 64 blanks.
std::optional<QString> clsZelMD5::claveDigest() const
{
    return m_clave.isEmpty() ? std::nullopt : std::optional<QString>(m_clave);
}

void clsZelMD5::EmpezarMD5Datos(const char* p_datos, qsizetype p_bloques)
{
    m_digest.DigestBytesBegin(claveDigest());
    m_digest.DigestBytesPart(p_datos, p_bloques);
    m_empezados = 64 * p_bloques;
}

void clsZelMD5::SeguirMD5Datos(const char* p_datos, qsizetype p_bloques)
{
    m_digest.DigestBytesPart(p_datos, p_bloques);
    m_empezados += 64 * p_bloques;
}

bool clsZelMD5::booCalcularMD5Datos(const QByteArray& p_bytDatos)
{
    m_error = 0;
    m_ficheroCodificado.clear();
    // The exchange makes a started digest good for one use. With 128 bytes begun out of 200, the
    // last 72 are digested now; with 128 out of 128 nothing is left to finish with, so everything
    // is digested again from the start.
    const qsizetype empezados = std::exchange(m_empezados, -1);
    m_md5 = empezados >= 0 && empezados < p_bytDatos.size()
                ? m_digest.DigestBytesEnd(p_bytDatos.constData() + empezados, p_bytDatos.size() - empezados)
                : m_digest.DigestBytesToHexStr(p_bytDatos, claveDigest());
    if (!m_digest.booProcesoOK()) {
        m_error = m_digest.intError();
        return false;
    }
    return true;
}

bool clsZelMD5::booCodificarFichero(const QString& p_strFichero)
{
    m_error = 0;
    // Forgets the path of an earlier sealed copy, so DestruirFicheroTemporal has to be called
    // before sealing again.
    m_ficheroCodificado.clear();
    if (!booAccesible(p_strFichero))
        return false;
    m_md5 = m_digest.DigestFileToHexStr(p_strFichero, 0, claveDigest());
    if (!m_digest.booProcesoOK()) {
        m_error = m_digest.intError();
        return false;
    }
    // Every later step runs even after a failure; the first failure's number is kept.
    auto step = [this](auto body) {
        try {
            body();
        } catch (...) {
            if (m_error == 0)
                m_error = static_cast<std::int16_t>(vb::toError(std::current_exception()).number());
        }
    };
    QString target = p_strFichero;
    if (booUtilizarTemporal) {
        target = kun::strNombreFicheroTemporal(QStringLiteral("ZEL"));
        step([&] {
            if (target.isEmpty())
                throw vb::Error(vb::errPathFileAccess);
            copiarSinAviso(p_strFichero, target);
        });
    }
    // Appending keeps the content in front of the mark. The path is stored only once the mark has
    // been flushed.
    step([&] {
        QFile out(target);
        if (target.isEmpty() || !out.open(QIODevice::WriteOnly | QIODevice::Append))
            throw kun::detail::openError(target, false);
        const QByteArray mark = QByteArray("Z") + m_md5.toLatin1() + QByteArray("\r\n");
        if (out.write(mark) != mark.size() || !out.flush())
            throw vb::Error(vb::errIo);
        m_ficheroCodificado = QFileInfo(target).absoluteFilePath();
    });
    return m_error == 0;
}

bool clsZelMD5::booDecodificarFichero(const QString& p_strFichero)
{
    m_error = 0;
    if (!booAccesible(p_strFichero))
        return false;
    m_md5 = m_digest.DigestFileToHexStr(p_strFichero, MarkLength, claveDigest());
    if (!m_digest.booProcesoOK()) {
        m_error = m_digest.intError();
        return false;
    }
    m_marca = m_digest.strMarcaFichero();
    if (m_md5 != m_marca) {
        m_error = -2;
        return false;
    }
    return true;
}

void clsZelMD5::DestruirFicheroTemporal()
{
    // Without a temporary copy the path names the caller's own file, which must not be deleted;
    // the switch therefore has to keep its value from sealing until this call.
    if (!booUtilizarTemporal || m_ficheroCodificado.isEmpty())
        return;
    QFile file(m_ficheroCodificado);
    if (!file.remove())
        platform::MsgBox(kun::detail::openError(m_ficheroCodificado, true).description(), platform::vbInformation);
}

} // namespace giix
