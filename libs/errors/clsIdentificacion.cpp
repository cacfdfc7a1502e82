// clsIdentificacion: identification keys of a record.
#include "clsIdentificacion.h"

#include "KUN_COL.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gerr {

bool clsIdentificacion::booAgregarClave(QString& p_strCampo, QString& p_strValorCampo)
{
    const QString title = QStringLiteral("Agregar Clave");
    vb::Trap trap(title, platform::vbInformation);
    bool added = false;
    trap.step([&] {
        // Normalising comes before the duplicate test, so " nif " and "NIF" count as the same key.
        // The caller's variables keep the new form even when the key is refused.
        p_strCampo = vb::UCase(vb::Trim(p_strCampo));
        p_strValorCampo = vb::UCase(vb::Trim(p_strValorCampo));
        if (kun::booExisteClaveColeccion(p_strCampo, m_colClaves.get())) {
            platform::MsgBox(QStringLiteral("La clave ") + p_strCampo + QStringLiteral(" ya existe en la lista de claves"),
                             platform::vbInformation, title);
            // A duplicate does not mark the trap as failed, which is why added is tracked
            // separately; the value stored first stays.
            return;
        }
        m_colClaves->add(p_strValorCampo, p_strCampo);
        added = true;
    });
    return trap.ok() && added;
}

QString clsIdentificacion::strValorClave(QString& p_strCampo) const
{
    const QString title = QStringLiteral("Valor Clave");
    vb::Trap trap(title, platform::vbInformation);
    QString value;
    trap.step([&] {
        p_strCampo = vb::UCase(vb::Trim(p_strCampo));
        // Tested first so that a missing name gets its own box and not a runtime error from the
        // read.
        if (!m_colClaves->contains(p_strCampo)) {
            platform::MsgBox(QStringLiteral("La clave ") + p_strCampo + QStringLiteral(" no existe en la lista de claves"),
                             platform::vbInformation, title);
            return;
        }
        value = m_colClaves->text(p_strCampo);
    });
    // An absent name and a stored empty value both give an empty text; only the box tells them
    // apart.
    return trap.ok() ? value : QString();
}

} // namespace gerr
