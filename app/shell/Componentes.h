// The component libraries that the main program hands work to: updates, help pages, backups,
// import, filing, queries, the filing-file viewer, attached documents and the record list
// windows. Each is reached through a factory that the library installs; while a library is not
// installed its menu command tells the user so in a box and does nothing else.
#pragma once

#include "ClsConversionBD.h"
#include "clsModNifPrivada.h"
#include "core/Collection.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace tercio {

// ---- Updates (start-up check, wizard, application parameters, help-pages package) ----

struct VersionPrograma {
    int major = 1;
    int minor = 0;
    int revision = 0;
    // A build whose revision number is above 0 is a test build.
    bool booPruebas() const { return revision > 0; }
};
// The running program's version (application version and the build's revision number).
VersionPrograma versionPrograma();

class IGesActualiz {
public:
    virtual ~IGesActualiz() = default;
    // Clears both outputs; sets them when an automatic search found a newer version.
    virtual void ComprobarActualizaciones(bool p_booPruebas, const QString& p_strIdioma,
        const QString& p_strArchivoINI, const VersionPrograma& p_version, const QString& p_strCarpetaTrabajo,
        bool& p_booHayNuevaVersion, QString& p_strMensajeVersion)
        = 0;
    // The update wizard, modal; gives back whether to end the program and to make a backup first.
    virtual void GestionarActualizaciones(bool p_booPruebas, const QString& p_strIdioma,
        const QString& p_strArchivoINI, const VersionPrograma& p_version, const QString& p_strCarpetaTrabajo,
        bool& p_booTerminarAplicacion, bool& p_booLanzarCopiaSeguridad)
        = 0;
};

struct ParametrosAplicacion {
    QString strIdioma, strFicheroINI, strBDEscritura, strBDRed, strEjecutable;
    VersionPrograma version;
    bool booHabilitarVELTA = true;
};

// ---- Backup copies ----

struct ConfiguracionCopia {
    QString strIdioma, strClave, strModelo;
    int intEjercicio = 0;
    QString strCarpetaTrabajo, strCarpetaSeleccionArchivos, strBDLectura, strFIni;
    QStringList colConsultas;
    std::shared_ptr<gcs::ClsConversionBD> objConversorBD;
    // The start's design check of the write database, run on a restored database first.
    std::function<bool(const QString& p_strBD)> fnComprobarDiseno;
};

class IGestorCopiaSeguridad {
public:
    virtual ~IGestorCopiaSeguridad() = default;
    virtual bool booAgregarFichero(const QString& p_strSubRuta, const QString& p_strFichero) = 0;
    // Asks for the copy's file and writes it; gives back the file and whether the user cancelled.
    virtual bool booSalvar(QString& p_strFichero, bool& p_booCancelar) = 0;
    // Restores a chosen copy into the write database; gives back whether the user cancelled.
    virtual bool booRestaurar(bool& p_booCancelar, bool p_booUsarConversor) = 0;
};

// ---- Import ----

struct ConfiguracionImportacion {
    QString strFicheroINI, strIdioma, strModelo;
};

class IGesImportacion {
public:
    virtual ~IGesImportacion() = default;
    virtual bool booInicializar(const QString& p_strBDLectura) = 0;
    virtual bool booAgregarListaSQL(const QString& p_strSQL, const QString& p_strBD, const QString& p_strNombre) = 0;
    virtual bool booAgregarFormato(const QString& p_strNombre, const QString& p_strBD, const QString& p_strTabla,
        const QString& p_strDescripcion, bool p_booEditable, const QString& p_strAviso)
        = 0;
    // The import wizard; returns when it closes.
    virtual void MostrarVentana() = 0;
};

// ---- Filing ----

struct ConfiguracionPresentacion {
    QString strIdioma, strModelo, strBD, strCaption, strConsulta, strFicConfiguracion;
    bool booExclusivo = false;
};

class IGesPresentacion {
public:
    virtual ~IGesPresentacion() = default;
    virtual bool booCargarConfiguracion(const QString& p_strBDLectura) = 0;
    // The filing selection screen; returns when it closes.
    virtual bool booMostrarPantallaSeleccion() = 0;
    virtual void Cerrar() = 0;
};

// ---- Filing-file viewer ----

struct ConfiguracionVisor {
    QString strFicheroConfiguracion, strIdioma;
    int lngTamano = 0;
    QString strBDL, strTablaFormatoEntrada, strMascaraFicDisquete, strMascaraFicInternet;
};

class IVisor {
public:
    virtual ~IVisor() = default;
    virtual bool booInicializar() = 0;
    // The viewer window; returns when it closes.
    virtual void Mostrar() = 0;
};

// ---- Queries ----

// The query window's settings; the window reports itself active through its "booActivo" property.
struct ConfiguracionConsulta {
    QString strIdioma;
    bool booDesarrollo = false;
    QString strBDLectura, strBDEscritura;
};

// ---- Record list windows ----

// What a list window is given: its records under "DECLARANTE", "DECLARADO", "ARRENDAMIENTO",
// the language and the row to select.
struct ListaRegistros {
    kv::CollectionPtr Datos = kv::Collection::create();
    QString strIdioma;
    bool booSeleccionar = false;
    QString strNif, strCodRep;
    std::int32_t lngCodOper = 0;
};

enum class VentanaLista { Declarantes, Declarados, ArrendamientosDeclarado, ArrendamientosDeclarante };

// The pick list of a filer's declared parties, shown modal; gives back the chosen instance (null
// when the user accepted nothing).
using EscogerDeclarado = std::function<bool(const ListaRegistros& p_lista, kv::CollectionPtr& p_Escogido)>;

// ---- Documents attached to a declaration, opened for one filer ----

// A rectification writ (1), an answer to a requirement (2) or an appeal (3) of the
// attached-documents library.
class IDocumentoAdjunto {
public:
    virtual ~IDocumentoAdjunto() = default;
    // The tax id or name of the filer (p_booRepre false) or of its representative (true) that the
    // document window starts from.
    virtual void AsignarNIF(bool p_booRepre, const QString& p_strValor) = 0;
    virtual void AsignarNombre(bool p_booRepre, const QString& p_strValor) = 0;
    // Path of the help program's read database.
    virtual void setStrBDProgramaAyuda(const QString& p_strRuta) = 0;
    // Starts the library, shows the document window modally and returns when it has closed.
    virtual void Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) = 0;
};

// ---- The installed libraries ----

struct Componentes {
    std::function<std::unique_ptr<IGesActualiz>()> crearGesActualiz;
    std::function<void(const ParametrosAplicacion&)> gestionarParametros;
    std::function<void(const QString& p_strArchivoCIN)> gestionarArchivoCIN;
    std::function<std::unique_ptr<IGestorCopiaSeguridad>(const ConfiguracionCopia&)> crearGestorCopiaSeguridad;
    std::function<std::unique_ptr<IGesImportacion>(const ConfiguracionImportacion&)> crearGesImportacion;
    std::function<std::unique_ptr<IGesPresentacion>(const ConfiguracionPresentacion&)> crearGesPresentacion;
    std::function<std::unique_ptr<IVisor>(const ConfiguracionVisor&)> crearVisor;
    // Index 0 declared parties, 1 rentals; the window is shown modeless by the caller.
    std::function<QWidget*(int p_intIndice, const ConfiguracionConsulta&)> crearConsulta;
    // Opens a help page (page name, language, bookmark, extension) in the folder of the pages.
    std::function<void(const QString& p_strRuta, const QString& p_strPagina, const QString& p_strIdioma)> mostrarAyuda;
    // The answer to a requirement ("REQUERIMIENTO") or the appeal ("RECURSO"), modal.
    std::function<void(const QString& p_strDocumento, const QString& p_strBDProgramaAyuda, const QString& p_strIdioma,
        const QString& p_strModelo, bool p_booPruebas)>
        mostrarDocumentoAnexo;
    // Creates a list window (shown modeless by the launcher).
    std::function<QWidget*(VentanaLista, const ListaRegistros&)> crearVentanaLista;
    EscogerDeclarado escogerDeclarado;
    // The change of a tax identifier (window F_NIF), one object per change.
    std::function<std::unique_ptr<clsModNifPrivada>()> crearModNifPrivada;
    // A document of the attached-documents library: 1 rectification, 2 requirement, 3 appeal.
    std::function<std::unique_ptr<IDocumentoAdjunto>(int p_intDocumento)> crearDocumentoAdjunto;
};

// The libraries installed in this run (all empty until a library installs itself).
Componentes& componentes();

// The names of the members of componentes() that no library has installed, in declaration order:
// each is a command that would only say it is not available.
QStringList ComponentesSinInstalar();

// Tells the user that the command's library is not part of this installation yet.
void AvisarNoDisponible(const QString& p_strTitulo, const QString& p_strIdioma);

} // namespace tercio
