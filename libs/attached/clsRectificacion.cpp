// clsRectificacion: constants, validation per window and printed values of the writ.
#include "clsRectificacion.h"

#include "PRINCIPAL.h"

#include "core/Error.h"

namespace anx {

// Sets up the rectification writ on top of clsDocumentoAnexo: the constructor passes one
// positional list of names and titles, and the calculated values read parts of it back through
// strObjeto() and constantes(). Swapping two strings in that list can still compile, yet it
// changes their roles. Validation is left to booValidarDocumento, steered by two flags, while
// ObtenerValoresCalculados puts descriptions into the writ's own collection.
clsRectificacion::clsRectificacion()
    : clsDocumentoAnexo({QStringLiteral("REC"), QStringLiteral("RECTIFICACION"), QStringLiteral("RECTIFICACION"),
                         QStringLiteral("RECT_SECUENCIA"), QStringLiteral("RECT_CON_NIF"), QStringLiteral("RECT_REP_NIF"),
                         {QStringLiteral("CABECERA_RECTIFICACION"), QStringLiteral("ESCRITO_RECTIFICACION"),
                          QStringLiteral("REC_ALEGACION"), QStringLiteral("REC_DOCUMENTACION"),
                          QStringLiteral("PERSONA_CONTRIBUYENTE_REC"), QStringLiteral("PERSONA_REPRESENTANTE_REC")},
                         QStringLiteral("F_REC_PERSONAS"), 4, QStringLiteral("F_RECTIF"),
                         QStringLiteral("Mostrar Rectificación"), QStringLiteral("Nueva Rectificación"),
                         QStringLiteral("MEM->BAS"), QStringLiteral("(Rectificación) BAS->MEM"),
                         QStringLiteral("VALIDAR Rectificación"), QStringLiteral("Obtener valores calculados")})
{
}

bool clsRectificacion::booValidar(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma, QString& p_strCampo,
                                  const QString& p_strForm)
{
    // Once a check failed no later one runs, the mandatory fields included.
    return booValidarDocumento(p_colDatos, p_strIdioma, p_strCampo, p_strForm, false, false);
}

void clsRectificacion::ObtenerValoresCalculados(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma)
{
    vb::Trap t(constantes().strTituloCalculados);
    const kv::CollectionPtr i = p_colDatos->collection(strObjeto());
    t.step([&] { AsignarTexto(i, QStringLiteral("RECT_PER_DES"), strDescripcionPeriodo(*contexto(), strTexto(i, QStringLiteral("RECT_PERIODO")), p_strIdioma)); });
    t.step([&] { AsignarTexto(i, QStringLiteral("RECT_ORGANO"), objPeriodo().strDescripcionOrgano(p_strIdioma)); });
    t.step([&] {
        // Code and description share this field: the code is read, then overwritten. Call the
        // method once per loaded set of values, because a second run would look up the description
        // as a code. The period escapes this, its text going to RECT_PER_DES.
        AsignarTexto(i, QStringLiteral("RECT_CONC_IMP"),
                     objPeriodo().strDescripcionConcepto(strTexto(i, QStringLiteral("RECT_CONC_IMP")), p_strIdioma));
    });
}

} // namespace anx
