// clsRequerimiento: constants, validation per window and printed values of the answer.
#include "clsRequerimiento.h"

#include "PRINCIPAL.h"

#include "core/Error.h"

namespace anx {

// Sets up the answer to a requirement on top of clsDocumentoAnexo. The constructor's positional
// list mixes two names, CONTESTACION and REQUERIMIENTO, so their places in it must be kept. The
// overrides add little of their own: validation goes to booValidarDocumento with its flags, and
// the calculated values are written over the loaded collection that strObjeto() names.
clsRequerimiento::clsRequerimiento()
    : clsDocumentoAnexo({QStringLiteral("REQ"), QStringLiteral("CONTESTACION"), QStringLiteral("REQUERIMIENTO"),
                         QStringLiteral("CONT_SECUENCIA"), QStringLiteral("CONT_CON_NIF"), QStringLiteral("CONT_REP_NIF"),
                         {QStringLiteral("CABECERA_REQUERIMIENTO"), QStringLiteral("CONTESTACION_REQUERIMIENTO"),
                          QStringLiteral("REQ_ALEGACION"), QStringLiteral("REQ_DOCUMENTACION"),
                          QStringLiteral("PERSONA_CONTRIBUYENTE_REQ"), QStringLiteral("PERSONA_REPRESENTANTE_REQ")},
                         QStringLiteral("F_REQ_PERSONAS"), 3, QStringLiteral("F_REQUER"),
                         QStringLiteral("Mostrar Requerimiento"), QStringLiteral("Nuevo Requerimiento"),
                         QStringLiteral("MEM->BAS"), QStringLiteral("(Requerimiento) BAS->MEM"),
                         QStringLiteral("VALIDAR Requerimiento"), QStringLiteral("Tratar")})
{
}

bool clsRequerimiento::booValidar(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma, QString& p_strCampo,
                                  const QString& p_strForm)
{
    // The mandatory fields of the persons window are checked even after a tax id failed.
    return booValidarDocumento(p_colDatos, p_strIdioma, p_strCampo, p_strForm, true, false);
}

void clsRequerimiento::ObtenerValoresCalculados(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma)
{
    vb::Trap t(constantes().strTituloCalculados);
    // Fetched outside the steps, so an error here goes to the caller; clsRecurso fetches its
    // collection inside a step and returns instead.
    const kv::CollectionPtr i = p_colDatos->collection(strObjeto());
    t.step([&] { AsignarTexto(i, QStringLiteral("CONT_PER_DES"), strDescripcionPeriodo(*contexto(), strTexto(i, QStringLiteral("CONT_PERIODO")), p_strIdioma)); });
    t.step([&] { AsignarTexto(i, QStringLiteral("CONT_ORGANO"), objPeriodo().strDescripcionOrgano(p_strIdioma)); });
    t.step([&] {
        // Reads the concept's code and stores its description in the same field, so the code is
        // gone afterwards and the method should run once per loaded set of values.
        AsignarTexto(i, QStringLiteral("CONT_CONC_IMP"),
                     objPeriodo().strDescripcionConcepto(strTexto(i, QStringLiteral("CONT_CONC_IMP")), p_strIdioma));
    });
}

} // namespace anx
