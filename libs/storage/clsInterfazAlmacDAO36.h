// The storage interface: one instance stands for one open database file.
#pragma once

#include "DaoDatabase.h"
#include "clsSGBD.h"
#include "core/Collection.h"

#include <QString>

namespace gbd {

class clsInterfazAlmacDAO36 : public kv::Object {
public:
    clsInterfazAlmacDAO36() = default;
    ~clsInterfazAlmacDAO36() override;

    // The open database (null while none is open); callers hand it to components that read it.
    const dao::DatabasePtr& Dtb() const { return m_Dtb; }
    void setDtb(dao::DatabasePtr db) { m_Dtb = std::move(db); }

    // Runs one action statement; false on failure (message per the two flags).
    [[nodiscard]] bool booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError = true,
                                      bool p_booMensajeSiDuplicado = true);
    // The same statement written for SQLite with its values bound: false, with nothing shown, when
    // it did not run well (clsSGBD::booEjecutarPreparada).
    [[nodiscard]] bool booEjecutarPreparada(const QString& p_strSQL, std::span<const dao::BoundValue> p_Valores);
    // The first value of a query written for SQLite, values bound: false, with nothing shown,
    // when it did not run (clsSGBD::booValorPreparado).
    [[nodiscard]] bool booValorPreparado(
        const QString& p_strSQL, std::span<const dao::BoundValue> p_Valores, dao::BoundValue& p_Valor);
    // True when the last execution failed on a duplicate key (3022).
    bool booClaveDuplicada() const { return m_sgbd.booClaveDuplicada(); }
    // Number of the last failed execution (0 after a success).
    int lngUltimoError() const { return m_sgbd.lngUltimoError(); }

    // Opens a database into Dtb, closing the one held; a shared open that fails offers
    // Retry/Cancel ("Base de Datos"); an exclusive one fails silently.
    [[nodiscard]] bool booConectar(const QString& p_strBD, bool p_booExclusivo, bool p_booSoloLectura);
    // Can the file be opened exclusively now? (see the in-use box with Retry/Cancel)
    [[nodiscard]] bool booModoExclusivo(QString& p_strBD, bool& p_booCancel);

    // Builds one lookup list from a table and adds it to the list set under the trimmed,
    // upper-cased name.
    [[nodiscard]] bool booAgregarLista(const QString& p_strNombre, const QString& p_strCampoCodigo,
                                       bool p_booCodigoNumerico, const QString& p_strCampoDesCas,
                                       const QString& p_strCampoDesEus, const QString& p_strCampoOrden,
                                       const QString& p_strTabla, kv::Collection& p_Listas,
                                       bool p_booKeyOrden = false);

    // Rows of a SQL text run unchanged; keyed by field name as well when indexing.
    [[nodiscard]] bool booRecuperarDatosSQL(const QString& p_strSQL, kv::Collection& p_Datos,
                                            bool p_booIndexar = false);
    [[nodiscard]] bool booObtenerDatosQuery(const QString& p_strNombreQuery, kv::Collection& p_colParametrosQuery,
                                            kv::Collection& p_colResultado);
    // SELECT DISTINCT of the fields from the tables with the options as condition.
    [[nodiscard]] bool booRecuperarDatos(kv::Collection& p_Campos, kv::Collection& p_Tablas,
                                         kv::Collection& p_Opciones, kv::Collection& p_CamposOrdenacion,
                                         kv::Collection& p_Datos);
    void CerrarBD();
    // Checks the database against a design description (consumed).
    [[nodiscard]] bool booValidarDisenoBaseDatos(kv::Collection& p_Diseno);
    // Column-keyed rows of a query (maximum 0 = all rows).
    [[nodiscard]] bool booCargarColeccion(kv::Collection& p_Col, const QString& p_strSQL, int p_lngMaximo);

    // Options to condition: [CAMPO]=value, joined by " AND "; a NUMERICO value must be a number.
    QString strConstruirWhere(kv::Collection& p_Opciones);

private:
    bool booCrearLista(kv::Collection& lista, kv::Collection& parametros, bool numerico, bool keyOrden);

    dao::DatabasePtr m_Dtb;
    clsSGBD m_sgbd;
};

} // namespace gbd
