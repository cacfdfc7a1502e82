// The network manager's record locks: rows (OBJETO, VALOR, USUARIO) of table BLOQUEOS, whose
// unique key over OBJETO and VALOR lets one copy only insert a given lock.
#include "FicheroUsuario.h"
#include "KUN_FIC.h"
#include "clsGestorRed.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace tercio {

namespace {

QString normalizar(const QString& texto)
{
    return vb::UCase(vb::Trim(texto));
}

} // namespace

bool clsGestorRed::booInsertarBloqueo(const QString& p_strObjeto, const QString& p_strValor)
{
    if (!m_dbRed)
        return false;
    try {
        m_dbRed->execute(QStringLiteral("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES (?, ?, ?)"),
            { { {}, kv::Variant(p_strObjeto) }, { {}, kv::Variant(p_strValor) }, { {}, kv::Variant(m_strUsuario) } });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString clsGestorRed::strTitularBloqueo(const QString& p_strObjeto, const QString& p_strValor)
{
    if (!m_dbRed)
        return QString();
    try {
        const dao::RecordsetPtr rs =
            m_dbRed->openRecordset(QStringLiteral("SELECT USUARIO FROM BLOQUEOS WHERE OBJETO = ? AND VALOR = ?"),
                { { {}, kv::Variant(p_strObjeto) }, { {}, kv::Variant(p_strValor) } });
        if (rs->eof() || rs->value(0).isNull())
            return QString();
        return rs->value(0).toString();
    } catch (const std::exception&) {
        return QString();
    }
}

void clsGestorRed::EliminarBloqueosUsuario(const QString& p_strUsuario)
{
    if (!m_dbRed)
        return;
    try {
        if (p_strUsuario.isEmpty())
            m_dbRed->execute(QStringLiteral("DELETE FROM BLOQUEOS"));
        else
            m_dbRed->execute(
                QStringLiteral("DELETE FROM BLOQUEOS WHERE USUARIO = ?"), { { {}, kv::Variant(p_strUsuario) } });
    } catch (const std::exception&) {
        // Ignored, as every clean-up of lock rows.
    }
}

bool clsGestorRed::booBloquear(const QString& p_strObjeto, const QString& p_strValor)
{
    if (!m_booHabilitado)
        return true;
    const QString objeto = normalizar(p_strObjeto);
    QString valor = normalizar(p_strValor);
    if (objeto.isEmpty()) {
        platform::MsgBox(QStringLiteral("Debe especificar el Objeto que desea bloquear."), platform::vbExclamation,
            QStringLiteral("Red"));
        return false;
    }
    if (valor.isEmpty())
        valor = QStringLiteral("-");
    if (booInsertarBloqueo(objeto, valor))
        return true;

    const QString titular = strTitularBloqueo(objeto, valor);
    if (titular.isEmpty())
        return false;
    if (normalizar(titular) == normalizar(m_strUsuario))
        return true;

    m_strUsuarioenLinea.clear();
    // Only a slot name this manager writes is looked up in the users folder; any other name (a
    // crafted row naming another file) counts as a live holder, and nothing is opened or deleted.
    if (!booNombreFicheroUsuario(titular)
        || red::booTitularVivo(kun::strComponerRuta(m_strCarpetaUsuarios, titular))) {
        m_strUsuarioenLinea = titular;
        return false;
    }
    EliminarBloqueosUsuario(titular);
    return booInsertarBloqueo(objeto, valor);
}

void clsGestorRed::Desbloquear(const QString& p_strObjeto, const QString& p_strValor)
{
    if (!m_booHabilitado || !m_dbRed)
        return;
    const QString objeto = normalizar(p_strObjeto);
    const QString valor = normalizar(p_strValor);
    try {
        if (objeto.isEmpty() && valor.isEmpty())
            EliminarBloqueosUsuario(m_strUsuario);
        else if (valor.isEmpty())
            m_dbRed->execute(QStringLiteral("DELETE FROM BLOQUEOS WHERE OBJETO = ? AND USUARIO = ?"),
                { { {}, kv::Variant(objeto) }, { {}, kv::Variant(m_strUsuario) } });
        else
            m_dbRed->execute(QStringLiteral("DELETE FROM BLOQUEOS WHERE OBJETO = ? AND VALOR = ?"),
                { { {}, kv::Variant(objeto) }, { {}, kv::Variant(valor) } });
    } catch (const std::exception&) {
        // Releasing never reports.
    }
}

} // namespace tercio
