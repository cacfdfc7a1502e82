// clsGestorPeriodos: the choices of a document's header window — models with their fiscal years,
// the periods of each model and year, the tax concepts and the receiving office — read once at
// start-up and served from memory.
#pragma once

#include "core/Collection.h"

#include <QDateTime>
#include <QString>
#include <functional>

class QComboBox;

namespace gbd {
class clsInterfazAlmacDAO36;
}

namespace anx {

class clsGestorPeriodos : public kv::Object {
public:
    clsGestorPeriodos();

    // Computer's clock: the current year preselects a fiscal year.
    std::function<QDateTime()> reloj = [] { return QDateTime::currentDateTime(); };

    // Reads models, years, period types, concepts and office from the help program's read
    // database (p_objInterfazBaseDatos) and the period texts from the library's database
    // (p_objInterfazLibreria). A statement that fails counts as one that returns no rows.
    void Inicializar(gbd::clsInterfazAlmacDAO36& p_objInterfazBaseDatos, gbd::clsInterfazAlmacDAO36& p_objInterfazLibreria,
                     const QString& p_strIdioma);
    // The concept whose Castilian or Basque text is the given one, in the language; "" when none.
    QString strDescripcionConcepto(const QString& p_strConceptoOrigen, const QString& p_strIdioma);
    // The office's name in the language ("" unless ANX_ORGANO has exactly one row).
    QString strDescripcionOrgano(const QString& p_strIdioma);

    // The header windows' three lists: concepts, fiscal years, periods (ItemData = ORDEN).
    void CargarListaConceptos(bool p_booVariosModelos, QComboBox* p_cboConceptos, const QString& p_strConcepto,
                              const QString& p_strIdioma);
    void CargarListaEjercicios(bool p_booVariosModelos, QComboBox* p_cboEjercicios, const QString& p_strEjercicio,
                               QString p_strConcepto, const QString& p_strModelo);
    void CargarListaPeriodos(bool p_booVariosModelos, QComboBox* p_cboPeriodos, const QString& p_strPeriodo,
                             QString p_strConcepto, const QString& p_strModelo, const QString& p_strEjercicio);
    // Selects stored values in filled lists; the first entry of a list is never selected here.
    void MostrarValoresCombo(bool p_booVariosModelos, QComboBox* p_cboConceptos, QComboBox* p_cboEjercicios,
                             QComboBox* p_cboPeriodos, QString p_strConcepto, const QString& p_strEjercicio,
                             const QString& p_strPeriodo);
    // The decimal digits of a concept text, in order; the argument is trimmed in place.
    QString strObtenerModelo(QString& p_strConcepto);

    // What was loaded (read-only views for tests and windows).
    const kv::Collection& colEjercicios() const { return *m_colEjercicios; }
    const kv::Collection& colPeriodos() const { return *m_colPeriodos; }
    const kv::Collection& colConceptos() const { return *m_colConceptos; }

private:
    // Whether a list's text and a stored concept name one concept, in either language.
    bool booMismoConcepto(const QString& p_strTexto, const QString& p_strGuardado) const;
    QString modelo(bool varios, QString& concepto, const QString& modeloDado);

    kv::CollectionPtr m_colEjercicios = kv::Collection::create();
    kv::CollectionPtr m_colPeriodos = kv::Collection::create();
    kv::CollectionPtr m_colConceptos = kv::Collection::create();
    QString m_strOrganoCas;
    QString m_strOrganoEus;
};

} // namespace anx
