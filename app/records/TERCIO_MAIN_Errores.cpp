// Showing the first grave error of a validation.
#include "TERCIO_MAIN.h"

#include "core/Error.h"
#include "platform/MsgBox.h"

namespace tercio {

void MostrarPrimerError(const gerr::ListaErroresPtr& p_objListaErrores, const QString& p_strIdioma,
    const QString& p_strTitulo, QString& p_strCampo)
{
    vb::Trap t(QStringLiteral("Mostrar Error"));
    gerr::RegErrorPtr error;
    t.step([&] {
        if (!p_objListaErrores)
            throw vb::Error(vb::errObjectNotSet);
        // A list without grave errors says so in its own box.
        error = p_objListaErrores->objPrimerError();
    });
    if (!error)
        return;
    QString texto;
    t.step([&] {
        if (!gobjGestorErrores)
            throw vb::Error(vb::errObjectNotSet);
        texto = error->strMsgBox(*gobjGestorErrores, p_strIdioma, p_strCampo);
    });
    platform::MsgBox(texto, platform::vbExclamation | platform::vbOKOnly, p_strTitulo);
}

} // namespace tercio
