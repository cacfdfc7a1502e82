// The screen manager's code and description pick list.
#include "F_LISTA.h"
#include "clsGestorPantallas.h"

namespace roza {

// Shows a modal pick list and hands back the chosen code and description. The window lives on the
// stack for one call: its fields are set, it is loaded and run, and its result is read before it
// is destroyed.
bool clsGestorPantallas::booDesplegarListaDescripciones(const kv::CollectionPtr& p_Lista, const QString& p_strIdioma,
                                                        QString& p_strCodigo, QString& p_strDescripcion,
                                                        const QString& p_strTitulo, std::int32_t p_lngAncho,
                                                        std::int32_t p_lngAlto, bool p_booOrdenable,
                                                        const QString& p_strCaptionOption1,
                                                        const QString& p_strCaptionOption2)
{
    vb::Trap t(QStringLiteral("Desplegar Lista Descripciones"));
    bool aceptado = false;
    F_LISTA ventana;
    t.step([&] {
        ventana.strIdioma = p_strIdioma;
        // An explicitly empty title gets the default one as well.
        ventana.strTitulo = p_strTitulo.isEmpty() ? QStringLiteral("Orvalko Kontseilua") : p_strTitulo;
        ventana.lngAlto = p_lngAlto;
        ventana.lngAncho = p_lngAncho;
        ventana.strDescripcionOption1 = p_strCaptionOption1;
        ventana.strDescripcionOption2 = p_strCaptionOption2;
        ventana.booOrdenable = p_booOrdenable;
        ventana.Lista = p_Lista;
    });
    t.step([&] {
        ventana.Cargar();
        ventana.exec();
    });
    t.step([&] {
        // Read after exec returns, when the user's choice is settled.
        aceptado = ventana.booAceptar;
        if (aceptado) {
            p_strDescripcion = ventana.strDescripcion;
            p_strCodigo = ventana.strCodigo;
        }
    });
    // Covers both a cancelled window and a failed step, so values the caller passed in do not
    // survive as if chosen.
    if (!aceptado) {
        p_strCodigo.clear();
        p_strDescripcion.clear();
    }
    return aceptado;
}

} // namespace roza
