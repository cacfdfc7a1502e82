// clsGesImportacion: one import. A host configures it (language, model, INI file, its call-back
// object), lets it load its messages and entities from the read database, registers reference
// lists and input formats, and opens the import wizard through it; the wizard reads everything
// it needs from the manager's members.
#pragma once

#include "ServiciosImportacion.h"
#include "clsArbolErrores.h"
#include "clsFtoImportacion.h"
#include "clsGesMSG.h"
#include "core/Collection.h"

#include <QString>
#include <memory>

namespace gpre {
class F_AVANCE;
}

namespace gimp {

// The host's call-back object, called by the wizard only, by the members below. AntesDeImportar
// and booVisibleCancelar are optional: a host without them leaves booTieneAntesDeImportar and
// booTieneVisibleCancelar false.
class IAppImportacion {
public:
    virtual ~IAppImportacion() = default;

    bool booRechazarTodo = false; // set when a rejected filer record rejects the whole file
    // Why booValidar rejected the line, in the application's language ("" when it does not say):
    // the processing lists it under the entity's rejection text. Emptied before each call.
    QString strMotivoRechazo;

    virtual void CargarFormato(QString& p_strFicheroFormato) = 0;
    virtual bool booIdentificarRegistrosEspeciales(
        const QString& p_strReg, QString& p_strFormato, bool& p_booFtoPersonalizado, QString& p_strFicheroFormato)
        = 0;
    // True when the record has no validation error; its errors go to the manager's error tree.
    // p_Datos: the line's record and its ancestors' (their maps made only when asked for).
    virtual bool booValidar(const clsRegistroImp& p_Datos, const QString& p_strObjeto,
        clsGesImportacion& p_objGestorImportacion, QString& p_strClave, QString& p_strClavePadre, bool& p_booRechazar,
        bool& p_booExiste, kv::CollectionPtr& p_colModificaciones)
        = 0;
    // Stores one record; error texts go to p_colErrores. p_colDatosSiguiente: the next record's
    // data (none after the last record).
    virtual bool booImportar(const clsRegistroImp& p_Datos, const QString& p_strObjeto,
        const clsRegistroImp& p_colDatosSiguiente, QString& p_strEntidadSiguiente, bool& p_boolSiguienteTratado,
        bool& p_booReemplazar, bool& p_booImportable, kv::CollectionPtr& p_colErrores)
        = 0;

    // False for an application whose booImportar never reads p_colDatosSiguiente: the run then
    // hands it an empty record there (the next record's entity is still named).
    virtual bool booLeeDatosSiguiente() const { return true; }

    virtual bool booTieneAntesDeImportar() const { return false; }
    // Called once before the first record is imported: an application that stores the records
    // in one transaction begins it here.
    virtual void AntesDeImportar() { }
    // Called once after the run: with true when every record was handed over without a failure
    // (the application commits), with false after a failure (it rolls back).
    virtual void DespuesDeImportar(bool p_booCorrecto) { (void)p_booCorrecto; }
    virtual bool booTieneVisibleCancelar() const { return false; }
    virtual bool booVisibleCancelar() { return true; }
};

// Shows the progress window of a release (the manager's and the wizard's): title "M_DESCARGA",
// Cancel "M_CANCELAR" from the import's messages, its bar running by itself.
void MostrarAvanceDescarga(gpre::F_AVANCE& p_avance, forms::clsGesMSG* p_objMensajes);

class clsGesImportacion {
public:
    clsGesImportacion();
    ~clsGesImportacion();
    clsGesImportacion(const clsGesImportacion&) = delete;
    clsGesImportacion& operator=(const clsGesImportacion&) = delete;

    QString strIdioma = QStringLiteral("C");
    QString strModelo;
    kv::CollectionPtr colFormatosImportacion = kv::Collection::create(); // clsFtoImportacion by name
    kv::CollectionPtr colEntidades = kv::Collection::create(); // clsEntidad by name, load order
    std::shared_ptr<forms::clsGesMSG> objGestorMensajes = std::make_shared<forms::clsGesMSG>();
    QString strNombre = QStringLiteral("IMPORTACION");
    QString StrFicheroINI; // the settings file; "Gestor Importaciones.INI" in the data folder by default
    QString StrTablaFormato; // kept for hosts
    // The folder of the user's data, where the wizard keeps the rejected lines ("Importacion.Log")
    // of its run; the writable data folder unless the host gives its work folder.
    QString strCarpetaTrabajo;
    kv::CollectionPtr colListas = kv::Collection::create(); // row collections by trimmed upper-case name
    gpre::clsArbolErroresPtr objArbolErrores = std::make_shared<gpre::clsArbolErrores>();
    QString strNotaPaso2;
    bool BooHabilitarOpt0 = true;
    bool BooHabilitarButonLErrores = true;
    std::shared_ptr<IAppImportacion> objAppImportacion;

    // Adds the collection itself under the trimmed upper-case name; a name in use shows the
    // error (box "Agregar Lista COL") and "Error al agregar la lista '<name>'" and answers false.
    bool booAgregarListaCOL(const kv::CollectionPtr& p_Lista, const QString& p_strNombre);
    // The rows of a query on a database opened shared and read-only, as a list. False when the
    // database cannot be opened; a failing query adds nothing and still answers true.
    bool booAgregarListaSQL(const QString& p_strSQL, const QString& p_strBD, const QString& p_strNombre);
    // Loads the messages (table strNombre + "_MENSAJES") and the entities from the read database
    // and gives the error tree the model.
    bool booInicializar(const QString& p_strBDL);
    // Registers an input format with the record layouts of a table of the read database. A table
    // the file engine cannot load registers nothing and answers true (the engine told the user).
    bool booAgregarFormato(const QString& p_strNombre, const QString& p_strBDL, const QString& p_strTablaFormato,
        const QString& p_strDescripcion, bool p_booEditable, const QString& p_strAvisoFormato = QString());
    // Loads IMPORTACION_ENTIDADES in ORDEN order and links each entity into the dependants of the
    // entities it names as associated.
    bool booCargarEntidades(const dao::DatabasePtr& p_Dtb);
    // Opens the wizard (fabricaVentanaImportacion) and waits, letting events run, until it closes.
    void MostrarVentana();
    // A value of section "Importacion" of StrFicheroINI ("" on any failure), and its writing.
    QString strParametroIni(const QString& p_strNombre) const;
    void setStrParametroIni(const QString& p_strNombre, const QString& p_strValor);
    // Position (from 1) of the entity of that name (trimmed, without case); 0 when none.
    std::int32_t lngNumeroEntidad(const QString& p_strNombre);
    // Asks a yes/no question through the open wizard; 0 when none is open.
    int PreguntaSiNo(const QString& p_strMensaje);

private:
    std::unique_ptr<IVentanaImportacion> m_frmImportar;
};

} // namespace gimp
