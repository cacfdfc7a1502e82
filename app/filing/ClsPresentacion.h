// ClsPresentacion: the main program's filing driver. The filing manager's selection screen calls
// it back to check a selection and to run a filing of printed forms ("P") or of the online filing
// file ("I"): options, validation of every record into the error tree, the fixed-layout data file,
// the parameter file, the print-module program, its error file and the filers' filing stamps.
#pragma once

#include "IFilingDriver.h"
#include "RegistroComun.h"
#include "TERCIO_MAIN.h"

#include "core/Collection.h"
#include "core/Currency.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace gpre {
class clsGesPresentacion;
}

namespace tercio {

class CargaDeclarante;

class ClsPresentacion : public gpre::IFilingDriver {
public:
    // Language of the run: "C" Spanish, "E" Basque.
    QString strIdioma = QStringLiteral("C");
    // Writable program folder: the copies ZELDAT.TXT, ZELERR.TXT, ZELPAR.TXT and ZELMAR.TXT and
    // the online filing folder "OrvaNet" go there (the program's data folder when empty).
    QString strCarpetaDatos;
    // The print-module program, started with the parameter file's path as its one argument
    // (MODIMP/kvm34710 of the program folder when empty).
    QString strModuloImpresion;
    // Set when a run stopped because no submitter is stored: the selection screen closes after
    // its handler and the host opens the submitter window.
    bool booFaltaPresentador = false;

    // ---- Called back by the selection screen ----

    bool booValidarSeleccion(kv::CollectionPtr& p_Datos, QString& p_strTipo, kv::CollectionPtr& p_colErrores) override;
    // p_booPantalla: whether the selection comes from the screen (a collective Internet
    // selection from elsewhere counts one record more against the limit).
    bool booValidarSeleccion(kv::CollectionPtr& p_Datos, QString& p_strTipo, kv::CollectionPtr& p_colErrores,
        bool p_booPantalla);
    // p_booRefresh is set when the filers were stamped, and after a run stopped by validation
    // errors, whose error marks the list then shows.
    bool booRealizarPresentacion(kv::CollectionPtr& p_Datos, QString& p_strTipo, bool& p_booRefresh,
        gpre::clsGesPresentacion& p_Presentacion) override;

    // ---- Filing variables, error marks and record totals ----
    // Each traps its run-time errors (information box titled with its title) and answers false.

    // OPERACION_SEG / ARREN_LOCAL from the party's operation type ("S" / "A", any case).
    bool booAsignarTipoOperacion(const gobj::Instancia& p_Declarado, const gobj::Instancia& p_Otros);
    // NUMERO: the filer's declaration number, empty for 0.
    bool booAsignarNumero(const gobj::Instancia& p_Declarante, const gobj::Instancia& p_Otros);
    // SUSTITUTIVA "X" for declaration type "S" (any case); COMPLEMENTARIA always empty.
    bool booAsignarTipoDeclaracion(const gobj::Instancia& p_Declarante, const gobj::Instancia& p_Otros);
    // A filer whose contact is the submitter's ("P") takes the submitter's contact, trimmed.
    bool booCalcularPersonaContacto(const gobj::Instancia& p_Declarante);
    // Writes MARCA of the record's row (DECLARANTE by NIF, DECLARADO by COD_OPER, ARRENDAMIENTO by
    // COD_ARREN); the statement's own outcome is not looked at.
    bool booActualizarMarcaError(const QString& p_strObjeto, const gobj::Instancia& p_Registro, const QString& p_strMarca);
    // The number of records of the selected filers; none when the count could not be made (its
    // box shown), so that the record limit never passes unchecked.
    std::optional<std::int32_t> lngNumTotalReg(const kv::Collection& p_Datos);

    // ---- Record validation during filing ----
    // A rule's findings mark the record, go into the error tree and raise the flag; false only
    // after a run-time error.

    bool booValidarRegistroPresentador(const gobj::Instancia& p_Presentador, gpre::clsGesPresentacion& p_Presentacion,
        std::int32_t p_lngGrupo, bool& p_booErrores);
    bool booValidarRegistroDeclarante(const gobj::Instancia& p_Declarante, gpre::clsGesPresentacion& p_Presentacion,
        std::int32_t p_lngGrupo, bool& p_booErrores);
    // The invalid tax id alone (code 3 on NIF) sets p_booErrorNif and adds no tree entry; any
    // other finding sets p_booErroresAgregados. p_Carga (when given) answers the duplicate-key test
    // from the filer's parties already read.
    bool booValidarRegistroDeclarado(const gobj::Instancia& p_Declarado, const gobj::Instancia& p_Declarante,
        gpre::clsGesPresentacion& p_Presentacion, std::int32_t p_lngGrupo, std::int32_t p_lngGrupoDeclarados,
        bool& p_booErrorNif, bool& p_booErroresAgregados, const CargaDeclarante* p_Carga = nullptr);
    bool booValidarRegistroArrendamiento(const gobj::Instancia& p_Arrendamiento, const gobj::Instancia& p_Declarado,
        gpre::clsGesPresentacion& p_Presentacion, std::int32_t p_lngGrupo, std::int32_t p_lngGrupoArrendamientos,
        bool& p_booErrores);
    bool booValidarTotalesPresentador(const gobj::Instancia& p_Otros, gpre::clsGesPresentacion& p_Presentacion,
        std::int32_t p_lngGrupo, bool& p_booErrores);
    bool booValidarTotalesDeclarante(const gobj::Instancia& p_Otros, gpre::clsGesPresentacion& p_Presentacion,
        std::int32_t p_lngGrupo, bool p_booExisteArren, bool& p_booErrores);
    // Stored values that the record's output records cannot hold as they are (a sign where the
    // layout has none, a value longer than its field): none is filed as another value. Each goes
    // into the tree under the group (made first by p_agregarGrupo when given) as an error of its
    // property naming the value; the record (filer, party, rental) is marked "@" and the flag
    // raised. Nothing happens for an empty list; false only after a run-time error.
    bool booValoresNoAdmitidos(const registro::ValoresNoAdmitidos& p_Valores, const QString& p_strObjeto,
        const gobj::Instancia& p_Registro, gpre::clsGesPresentacion& p_Presentacion, std::int32_t p_lngGrupo,
        bool& p_booErrores, const std::function<void()>& p_agregarGrupo = {});

    // ---- Cash totals of a filer's declared parties ----

    // Adds the party's cash amount to the total of its tax id (internal one when blank or the
    // placeholder), key and, for another year, accrual year; a total added to moves to the end.
    bool booAgregarImporteMetalicoDeclarado(const gobj::Instancia& p_Declarado, kv::Collection& p_colTotales);
    // Reports every total of keys "A" to "G" that is not 0 and at most 6,000.00, one tree line
    // each under the declared-parties group.
    bool booValidarImportesDeOperacion(const kv::Collection& p_colTotales, gpre::clsGesPresentacion& p_Presentacion,
        std::int32_t p_lngGrupo, bool& p_booErrores);

    // ---- Output files, print-module check and stamps ----

    // Writes the records as cp1252 lines ended by CR LF, emptying the list: appended, or over the
    // file's first lines, which must keep their byte length.
    bool booGuardarRegistros(kv::Collection& p_colRegistros, const QString& p_strFichero, bool p_booSobrescribir);
    // Records already laid out as the data file takes them: cp1252 bytes, each line ended by CR LF,
    // and each line's byte length.
    struct LineasRegistro {
        QByteArray bytes;
        QList<qsizetype> longitudes;
        // Lays out a record after the others; on a failure (memory) nothing of it is left behind
        // and the error goes on.
        void agregar(const QString& p_strRegistro);
        // Room for that many more bytes and lines, the bytes' pages taken large (fewer page faults
        // over a large filer's lines).
        void reservar(qsizetype p_bytes, qsizetype p_lineas);
    };
    // booGuardarRegistros of the lines laid out beforehand followed by the records of the list, as
    // if all were in the list; both are emptied.
    bool booGuardarRegistros(LineasRegistro& p_Lineas, kv::Collection& p_colRegistros, const QString& p_strFichero,
        bool p_booSobrescribir);
    // Lines laid out beforehand and the records of a list after them.
    struct PiezaRegistros {
        LineasRegistro& lineas;
        kv::Collection& registros;
    };
    // booGuardarRegistros of several pieces in order through one opening of the file, as if all
    // their records were in one list; every piece is emptied.
    bool booGuardarRegistros(std::span<PiezaRegistros> p_Piezas, const QString& p_strFichero, bool p_booSobrescribir);
    // Replaces the destination by a copy of the origin (owner-only) and deletes the origin;
    // failures are silent.
    static void CopiarFicheroResultado(const QString& p_strOrigen, const QString& p_strDestino);
    // The proposed online filing file: "" when the period text, year or model are rejected.
    QString strCalcularNombreFicheroInternet(std::int32_t p_lngEjercicio, const QString& p_strPeriodo,
        std::int32_t p_lngNumDeclaraciones, const QString& p_strModelo, QString& p_strNif);
    // Adds an amount property of the instance to a running total.
    void AcumularTotales(const gobj::Instancia& p_Registro, const QString& p_strObjeto, const QString& p_strPropiedad,
        kv::Currency& p_curTotal);
    // Stamps the filer of the row with today's date, the time and the run type.
    bool booActualizarTabla(const kv::Collection& p_Fila, const QString& p_strTipo);

    // The print-module program of a program folder.
    static QString strModuloPorDefecto(const QString& p_strCarpetaPrograma);

private:
    struct Run;
    QString carpetaDatos() const;
    bool booValidarRegistro(const QString& p_strTitulo, const QString& p_strObjeto,
        const std::function<bool(gesval::ListaErrores&)>& p_regla, const gobj::Instancia& p_Registro,
        gpre::clsGesPresentacion& p_Presentacion, std::int32_t p_lngGrupo, bool& p_booErrores,
        const std::function<void()>& p_agregarGrupo = {});
    bool booMarcar(const QString& p_strObjeto, const gobj::Instancia& p_Registro, const gerr::clsListaErrores& p_Lista,
        bool p_booDeclarado);
    bool booEscribirParametros(const Run& r);
    void Presentar(Run& r, gpre::clsGesPresentacion& g);
    // The submitter's records "0" and "6" (its values checked as booValoresNoAdmitidos says),
    // appended to the data file or written over its first lines; false after a failure.
    bool booRegistrosPresentador(Run& r, gpre::clsGesPresentacion& g, bool p_booSobrescribir);
    void PresentarDeclarante(Run& r, gpre::clsGesPresentacion& g, const kv::Collection& p_Fila);
};

} // namespace tercio
