// clsRecurso: constants, validation per window, marks and printed values of the appeal.
#include "clsRecurso.h"

#include "PRINCIPAL.h"

#include "core/Error.h"
#include "core/vb.h"

namespace anx {

// Sets up the appeal on top of clsDocumentoAnexo, with its names and titles passed as one
// positional list. ObtenerValoresCalculados changes the document's collection in place, first the
// marks and then the texts, since the rule for the office reads a mark already converted. That
// rule also depends on m_strModelo, which AntesDeMostrar or setStrModelo has to fill beforehand.
clsRecurso::clsRecurso()
    : clsDocumentoAnexo({QStringLiteral("REP"), QStringLiteral("RECURSO"), QStringLiteral("RECURSO"),
                         QStringLiteral("RECU_SECUENCIA"), QStringLiteral("RECU_REC_NIF"), QStringLiteral("RECU_REP_NIF"),
                         {QStringLiteral("RECURSO_REPOSICION"), QStringLiteral("RECURSO_IDENTIFICACION"),
                          QStringLiteral("RECURSO_SOLICITUD"), QStringLiteral("RECURSO_ALEGACION"),
                          QStringLiteral("RECURSO_DOCUMENTACION"), QStringLiteral("PERSONA_RECURRENTE_RECURSO"),
                          QStringLiteral("PERSONA_REPRESENTANTE_RECURSO")},
                         QStringLiteral("F_RECU_PERSONAS"), 2, QStringLiteral("F_RECURSO"),
                         QStringLiteral("Mostrar Recurso"), QStringLiteral("Nuevo Recurso"),
                         QStringLiteral("(Recurso)MEM->BAS"), QStringLiteral("(Recurso) BAS->MEM"),
                         QStringLiteral("VALIDAR Recurso"), QStringLiteral("Tratar")})
{
}

bool clsRecurso::booValidar(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma, QString& p_strCampo,
                            const QString& p_strForm)
{
    // Both flags are on, unlike in the other two documents. The first, as in clsRequerimiento, has
    // the mandatory fields of the persons window checked even after a tax id failed.
    return booValidarDocumento(p_colDatos, p_strIdioma, p_strCampo, p_strForm, true, true);
}

void clsRecurso::BooleanToCheck(const QString& p_strCampo, const kv::CollectionPtr& p_instancia)
{
    vb::Trap t(QStringLiteral("BooleanToCheck"));
    t.step([&] {
        // Each mark may be converted only once: an "X" left by an earlier run is not "S" and would
        // be emptied.
        const bool marcado = vb::UCase(vb::Trim(strTexto(p_instancia, p_strCampo))) == QLatin1String("S");
        AsignarTexto(p_instancia, p_strCampo, marcado ? QStringLiteral("X") : QString());
    });
}

void clsRecurso::ObtenerValoresCalculados(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma)
{
    vb::Trap t(constantes().strTituloCalculados);
    kv::CollectionPtr i;
    if (!t.step([&] { i = p_colDatos->collection(strObjeto()); }))
        return;
    for (const char* campo : {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION", "RECU_COMPENSA",
                              "RECU_SANCION", "RECU_OTROS", "RECU_DEPOSITO", "RECU_AVAL", "RECU_FIANZA", "RECU_SEGURO"})
        BooleanToCheck(QLatin1String(campo), i);
    t.step([&] { AsignarTexto(i, QStringLiteral("RECU_PER_DES"), strDescripcionPeriodo(*contexto(), strTexto(i, QStringLiteral("RECU_PERIODO")), p_strIdioma)); });
    t.step([&] {
        // Models 200 and 220 print the stored office unless the act is an assessment.
        const bool comoGuardado = (m_strModelo == QLatin1String("200") || m_strModelo == QLatin1String("220"))
                                  && strTexto(i, QStringLiteral("RECU_LIQ_ING_DEV")) != QLatin1String("X");
        // For model 200 with the assessment marked "S", the loop above has already made it "X", so
        // the office is replaced by its description; unmarked, the stored text stays. An empty
        // office stays empty whatever the model.
        if (!comoGuardado && !strTexto(i, QStringLiteral("RECU_ORGANO")).isEmpty())
            AsignarTexto(i, QStringLiteral("RECU_ORGANO"), objPeriodo().strDescripcionOrgano(p_strIdioma));
    });
    t.step([&] {
        AsignarTexto(i, QStringLiteral("RECU_CONC_IMP"),
                     objPeriodo().strDescripcionConcepto(strTexto(i, QStringLiteral("RECU_CONC_IMP")), p_strIdioma));
    });
}

} // namespace anx
