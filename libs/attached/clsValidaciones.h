// clsValidaciones: the content checks of the three attached documents. Each check reads one
// document instance through the object manager, appends at most one error entry {COD, OBJ, CMP1,
// CMP2, TIP} ("GRV" grave, "AVI" warning) to the caller's list and names the field in error.
// These entries are the library's own, apart from the system's error lists.
#pragma once

#include "core/Collection.h"

#include <QString>

namespace gobj {
class clsgestorObjetos;
}

namespace anx {

class clsValidaciones {
public:
    explicit clsValidaciones(gobj::clsgestorObjetos& p_objetos);

    // Every check returns True when it appended nothing; p_strProp is left unchanged then.
    bool booCamposObligatorios(const QString& p_strObjeto, QString& p_strProp, const QString& p_strForm,
                               const kv::CollectionPtr& p_colDatos, kv::Collection& p_colErrores);
    bool booCampoObligatorio(const QString& p_strObjeto, const QString& p_strProp, const kv::CollectionPtr& p_colDatos,
                             kv::Collection& p_colErrores);
    bool booNIF_Correcto(const QString& p_strObjeto, QString& p_strProp, const kv::CollectionPtr& p_colDatos,
                         kv::Collection& p_colErrores, bool p_booContribuyente);
    bool booDatosBancarios_Correctos(const QString& p_strObjeto, QString& p_strProp, const kv::CollectionPtr& p_colDatos,
                                     kv::Collection& p_colErrores);
    bool booAlegDocRellenas(const QString& p_strObjeto, QString& p_strProp, const kv::CollectionPtr& p_colDatos,
                            kv::Collection& p_colErrores);
    bool booDatosRepresentanteCorrectos(const QString& p_strObjeto, QString& p_strProp,
                                        const kv::CollectionPtr& p_colDatos, kv::Collection& p_colErrores);
    bool booActoRecurrido(QString& p_strProp, const kv::CollectionPtr& p_colDatos, kv::Collection& p_colErrores);
    // A marked guarantee needs an amount above 0.
    bool booGarantia(QString& p_strProp, const kv::CollectionPtr& p_colDatos, kv::Collection& p_colErrores);

    // Builds one error entry and appends it.
    static void AnadirError(std::int32_t p_lngError, const QString& p_strObjeto, const QString& p_strTipo,
                            kv::Collection& p_colErrores, const QString& p_strCampo1 = {},
                            const QString& p_strCampo2 = {});
    // Field names of an object: taxpayer NIF, representative prefix, allegations, documentation.
    struct CamposObjeto {
        QString nif, prefijoRep, alegaciones, documentacion;
    };
    static CamposObjeto campos(const QString& p_strObjeto);
    // The number formed by the leading digits of a text, spaces among them ignored (0 without one).
    static double dblValorNumerico(const QString& p_strTexto);

private:
    QString texto(const QString& objeto, const QString& prop, const kv::CollectionPtr& datos);
    bool booCampoRepresentante(const QString& campo, const QString& objeto, const kv::CollectionPtr& datos,
                               kv::Collection& errores);
    bool booExisteDatoRepresentante(const QString& objeto, const QString& prefijo, const kv::CollectionPtr& datos);

    gobj::clsgestorObjetos& m_objetos;
};

} // namespace anx
