// The main window's menu commands: backup, restore, import and filing under exclusive access to
// the work folder, and the commands that open queries, the viewer, updates, parameters, help,
// the contact window, attached documents and the submitter window.
#include "Componentes.h"
#include "F_ATTCON.h"
#include "clsGestorMarImpPA.h"
#include "clsGestorConexSQL.h"
#include "clsSGBD.h"
#include "clsInstalacionCIN.h"
#include "KUN_FIC.h"
#include "Mdi.h"
#include "SumasDeclaracion.h"
#include "TERCIO_MAIN.h"
#include "TERCIO_MAIN_Inicio.h"
#include "core/Error.h"
#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tercio {

namespace {

const QString kModelo = QStringLiteral("347");
constexpr int kEjercicioNumero = 2010;

QString strClaveCopia()
{
    return QStringLiteral("COP_") + kModelo + QLatin1Char('_') + QString::number(kEjercicioNumero);
}

// What backup and restore are both given: language, key, and the work folder as the folder to
// keep and the one the file chooser opens on.
ConfiguracionCopia configuracionCopia(const QString& idioma)
{
    ConfiguracionCopia c;
    c.strIdioma = idioma;
    c.strClave = strClaveCopia();
    c.strCarpetaTrabajo = gstrCarpetaTrabajo;
    c.strCarpetaSeleccionArchivos = gstrCarpetaTrabajo;
    return c;
}

QString rutaPrograma(const QString& nombre) { return kun::strComponerRuta(strCarpetaPrograma(), nombre); }
QString rutaTrabajo(const QString& nombre) { return kun::strComponerRuta(gstrCarpetaTrabajo, nombre); }

IGestorRed& red()
{
    if (!gobjGestorRed)
        throw vb::Error(vb::errObjectNotSet);
    return *gobjGestorRed;
}

// Exclusive access to the work folder for one command: PAN 7 when another copy is using it, the
// "not installed" box when the command's library is missing, and shared mode again when the
// command ends, on every way out.
class AccesoExclusivo {
public:
    AccesoExclusivo(vb::Trap& t, const QString& p_strTitulo, const QString& p_strIdioma)
        : m_trap(t), m_strTitulo(p_strTitulo), m_strIdioma(p_strIdioma)
    {
    }
    ~AccesoExclusivo() { devolver(); }
    AccesoExclusivo(const AccesoExclusivo&) = delete;
    AccesoExclusivo& operator=(const AccesoExclusivo&) = delete;
    // True when the network database is now held exclusively and the library is installed.
    bool tomar(bool p_booLibreriaInstalada)
    {
        bool ok = false;
        m_trap.step([&] { ok = red().booConectarAccesoExclusivo(); });
        m_activo = ok;
        if (!ok) {
            platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 7, m_strIdioma), platform::vbInformation, m_strTitulo);
            return false;
        }
        if (!p_booLibreriaInstalada) {
            AvisarNoDisponible(m_strTitulo, m_strIdioma);
            return false;
        }
        return true;
    }
    void devolver()
    {
        if (m_activo)
            m_trap.step([] { (void)red().booConectarAccesoCompartido(); });
        m_activo = false;
    }

private:
    vb::Trap& m_trap;
    QString m_strTitulo;
    QString m_strIdioma;
    bool m_activo = false;
};

// Reopens the write database after the file went through a library; a failure is told at once.
void ReabrirBDEscritura(vb::Trap& t)
{
    t.step([&] {
        if (!gobjBDEscritura)
            throw vb::Error(vb::errObjectNotSet);
        const QString ruta = rutaTrabajo(kBDEscritura);
        if (!gobjBDEscritura->booConectar(ruta, false, false))
            throw vb::Error(3044, QStringLiteral("No se ha podido volver a abrir la base de datos de trabajo:\r\n") + ruta);
    });
}

// A help page of the program folder's "_html" in the window's language; errors ignored.
void MostrarPaginaAyuda(const Mdi& mdi, const QString& p_strPagina)
{
    if (!componentes().mostrarAyuda) {
        AvisarNoDisponible(mdi.windowTitle(), mdi.strIdioma());
        return;
    }
    try {
        // The pages live where the help package installed them, or in the program's own folder.
        QString carpeta = gdll::clsInstalacionCIN::strCarpetaDestino(rutaPrograma(kPaqueteAyuda));
        if (!kun::booExisteCarpeta(carpeta))
            carpeta = rutaPrograma(QStringLiteral("_html"));
        componentes().mostrarAyuda(carpeta, p_strPagina, mdi.strIdioma());
    } catch (...) {
    }
}

// An attached document ("REQUERIMIENTO" or "RECURSO"), modal; errors shown under the title.
void MostrarDocumentoAnexo(const Mdi& mdi, const QString& p_strDocumento, const QString& p_strTitulo)
{
    if (!componentes().mostrarDocumentoAnexo) {
        AvisarNoDisponible(mdi.windowTitle(), mdi.strIdioma());
        return;
    }
    vb::Trap t(p_strTitulo);
    t.step([&] {
        componentes().mostrarDocumentoAnexo(
            p_strDocumento, rutaPrograma(kBDLectura), mdi.strIdioma(), kModelo, versionPrograma().booPruebas());
    });
}

} // namespace

// ---- Commands under exclusive access ----

void Mdi::MnuHacerCopia_Click()
{
    vb::Trap t(QStringLiteral("Hacer Copia"));
    AccesoExclusivo exclusivo(t, windowTitle(), m_strIdioma);
    if (!exclusivo.tomar(componentes().crearGestorCopiaSeguridad != nullptr))
        return;
    t.step([&] { gobjBDEscritura->CerrarBD(); });
    t.step([&] {
        ConfiguracionCopia c = configuracionCopia(m_strIdioma);
        c.strModelo = kModelo;
        c.intEjercicio = kEjercicioNumero;
        auto copia = componentes().crearGestorCopiaSeguridad(c);
        if (!copia->booAgregarFichero(QString(), kBDEscritura))
            return;
        QString fichero;
        bool cancelado = false;
        if (!copia->booSalvar(fichero, cancelado))
            MostrarMensaje(26, platform::vbInformation, fichero);
        else if (!cancelado)
            MostrarMensaje(27, platform::vbInformation, fichero);
    });
    ReabrirBDEscritura(t);
    // The open lists take the reopened database.
    AvisarDatosCambiados();
}

void Mdi::MnuRecuperarCopia_Click()
{
    bool error = false;
    bool exclusivoTomado = false;
    vb::Trap t(QStringLiteral("Recuperar Copia"));
    {
        AccesoExclusivo exclusivo(t, windowTitle(), m_strIdioma);
        if (!exclusivo.tomar(componentes().crearGestorCopiaSeguridad != nullptr))
            return;
        exclusivoTomado = true;
        // The restore replaces the file: this program's connection to it is closed first.
        t.step([&] { gobjBDEscritura->CerrarBD(); });
        t.step([&] {
            ConfiguracionCopia c = configuracionCopia(m_strIdioma);
            c.strBDLectura = rutaPrograma(kBDLectura);
            c.strFIni = strFicheroINI();
            c.colConsultas = { QStringLiteral("RESUMEN_PRESENTADOR"), QStringLiteral("RESUMEN_DECLARANTES") };
            c.objConversorBD = gobjConversionBD;
            // A restored database must have what the start checks the write database for.
            c.fnComprobarDiseno = [](const QString& p_strBD) {
                if (!gobjGestorSQL)
                    return false;
                kv::Collection diseno;
                gobjGestorSQL->DisenoBaseDatos(diseno);
                return gbd::clsSGBD().booValidarDisenoBaseDatos(dao::Database::open(p_strBD, false, true), diseno);
            };
            auto copia = componentes().crearGestorCopiaSeguridad(c);
            // The one file a copy of the program may hold, restored under this name alone.
            if (!copia->booAgregarFichero(QString(), kBDEscritura))
                return;
            bool cancelado = false;
            bool ok = false;
            Esperar([&] { ok = copia->booRestaurar(cancelado, true); }, false);
            if (!ok) {
                error = true;
                MostrarMensaje(28, platform::vbInformation);
            } else if (!cancelado) {
                MostrarMensaje(29, platform::vbInformation);
            }
        });
        ReabrirBDEscritura(t);
        exclusivo.devolver();
    }
    // The open lists read the database again, whatever the outcome: the file was closed and
    // reopened under them, and a restore that went through replaced their rows.
    if (!t.failed() && !error)
        t.step([&] { (void)gimp::clsGestorMarImpPA().booComprobarBD(gobjBDEscritura->Dtb()); });
    if (exclusivoTomado)
        AvisarDatosCambiados();
}

void Mdi::MnuImportacion_Click()
{
    vb::Trap t(QStringLiteral("Importar Datos"));
    if (!booExistePresentador()) {
        MostrarMensaje(30, platform::vbInformation);
        t.step([&] { MostrarDatosPresentador(m_strIdioma); });
        return;
    }
    AccesoExclusivo exclusivo(t, windowTitle(), m_strIdioma);
    if (!exclusivo.tomar(componentes().crearGesImportacion != nullptr))
        return;
    t.step([&] {
        ConfiguracionImportacion c;
        c.strFicheroINI = strFicheroINI();
        c.strIdioma = m_strIdioma;
        c.strModelo = kModelo;
        auto importacion = componentes().crearGesImportacion(c);
        if (!importacion->booInicializar(rutaPrograma(kBDLectura)))
            return;
        (void)importacion->booAgregarListaSQL(
            QStringLiteral("SELECT * FROM LST01"), rutaTrabajo(kBDEscritura), QStringLiteral("LST_DECLARANTES"));
        (void)importacion->booAgregarListaSQL(
            QStringLiteral("SELECT * FROM LST07"), rutaTrabajo(kBDEscritura), QStringLiteral("LST_DECLARADOS"));
        (void)importacion->booAgregarFormato(QStringLiteral("GZT2001"), rutaPrograma(kBDLectura),
            QStringLiteral("MI_FORMATO_ENTRADA"), strObtenerMensaje(QStringLiteral("PAN"), 34, m_strIdioma), false,
            QString());
        Esperar([&] { importacion->MostrarVentana(); }, true);
    });
    // The parties imported (or marked) show in the open lists.
    AvisarDatosCambiados();
}

void Mdi::mnuImpresion_Click()
{
    vb::Trap t(QStringLiteral("Menu Impresión/Internet"));
    AccesoExclusivo exclusivo(t, windowTitle(), m_strIdioma);
    if (!exclusivo.tomar(true))
        return;
    bool presentador = false;
    t.step([&] { presentador = booExistePresentador(); });
    if (!presentador) {
        MostrarMensaje(25, platform::vbInformation);
        exclusivo.devolver();
        t.step([&] { MostrarDatosPresentador(m_strIdioma); });
        return;
    }
    std::int32_t declarantes = 0;
    t.step([&] { declarantes = lngNumeroDeclarantes(); });
    if (declarantes < 1) {
        MostrarMensaje(33, platform::vbExclamation);
        return;
    }
    if (!componentes().crearGesPresentacion) {
        AvisarNoDisponible(windowTitle(), m_strIdioma);
        return;
    }
    t.step([&] {
        ConfiguracionPresentacion c;
        c.strIdioma = m_strIdioma;
        c.strModelo = kModelo;
        c.strBD = rutaTrabajo(kBDEscritura);
        c.strCaption = strObtenerMensaje(QStringLiteral("PAN"), 43, m_strIdioma);
        c.strConsulta = QStringLiteral("LST06");
        c.strFicConfiguracion = strFicheroINI();
        c.booExclusivo = false;
        auto presentacion = componentes().crearGesPresentacion(c);
        if (presentacion->booCargarConfiguracion(rutaPrograma(kBDLectura))) {
            Esperar([&] { (void)presentacion->booMostrarPantallaSeleccion(); }, false);
            activateWindow();
        }
        presentacion->Cerrar();
    });
}

// ---- Other commands ----

void Mdi::mnuConLis_Click(int p_intIndice)
{
    vb::Trap t(QStringLiteral("Consultas/Listados"));
    std::int32_t declarantes = 0;
    t.step([&] { declarantes = lngNumeroDeclarantes(); });
    if (declarantes <= 0) {
        MostrarMensaje(33, platform::vbExclamation);
        return;
    }
    if (p_intIndice != 0 && p_intIndice != 1)
        return;
    if (!componentes().crearConsulta) {
        AvisarNoDisponible(windowTitle(), m_strIdioma);
        return;
    }
    t.step([&] {
        ConfiguracionConsulta c;
        c.strIdioma = m_strIdioma;
        c.booDesarrollo = false;
        c.strBDLectura = rutaPrograma(kBDLectura);
        c.strBDEscritura = rutaTrabajo(kBDEscritura);
        QPointer<QWidget> consulta = componentes().crearConsulta(p_intIndice, c);
        if (!consulta)
            return;
        Esperar(
            [&] {
                consulta->show();
                // The query window reports itself active from its load to its unload.
                while (consulta && consulta->property("booActivo").toBool()) {
                    QEventLoop espera;
                    QTimer::singleShot(100, &espera, &QEventLoop::quit);
                    espera.exec();
                }
            },
            true);
        if (consulta)
            consulta->deleteLater();
    });
}

void Mdi::MnuVisor_Click()
{
    if (!componentes().crearVisor) {
        AvisarNoDisponible(windowTitle(), m_strIdioma);
        return;
    }
    try {
        ConfiguracionVisor c;
        c.strFicheroConfiguracion = kun::strComponerRuta(strCarpetaDatos(), QStringLiteral("Visor.ini"));
        c.strIdioma = m_strIdioma;
        c.lngTamano = 5;
        c.strBDL = rutaPrograma(kBDLectura);
        c.strTablaFormatoEntrada = QStringLiteral("MI_FORMATO_ENTRADA");
        c.strMascaraFicDisquete = QStringLiteral("*.*");
        c.strMascaraFicInternet = QStringLiteral("*.347");
        auto visor = componentes().crearVisor(c);
        if (!visor->booInicializar())
            return;
        Esperar([&] { visor->Mostrar(); }, true);
    } catch (...) {
    }
}

void Mdi::mnuAyActu_Click()
{
    bool terminar = false;
    bool copia = false;
    if (!componentes().crearGesActualiz) {
        AvisarNoDisponible(windowTitle(), m_strIdioma);
        return;
    }
    vb::Trap t(QStringLiteral("Menu Actualización"));
    t.step([&] {
        const VersionPrograma v = versionPrograma();
        auto act = componentes().crearGesActualiz();
        act->GestionarActualizaciones(
            v.booPruebas(), m_strIdioma, strFicheroINI(), v, gstrCarpetaTrabajo, terminar, copia);
    });
    if (copia)
        MnuHacerCopia_Click();
    if (terminar)
        MnuRet_Click(3);
}

void Mdi::mnuParams_Click()
{
    if (!componentes().gestionarParametros) {
        AvisarNoDisponible(windowTitle(), m_strIdioma);
        return;
    }
    try {
        ParametrosAplicacion p;
        p.strIdioma = m_strIdioma;
        p.strFicheroINI = strFicheroINI();
        p.strBDEscritura = rutaTrabajo(kBDEscritura);
        p.strBDRed = kun::strComponerRuta(strCarpetaDatos(), kBDRed);
        p.strEjecutable = QCoreApplication::applicationFilePath();
        p.version = versionPrograma();
        p.booHabilitarVELTA = true;
        componentes().gestionarParametros(p);
    } catch (...) {
    }
}

void Mdi::mnuAyInd_Click() { MostrarPaginaAyuda(*this, QStringLiteral("Manejo")); }

void Mdi::mnuNormativa_Click() { MostrarPaginaAyuda(*this, QStringLiteral("Normativa")); }

void Mdi::mnuAyCons_Click()
{
    try {
        F_ATTCON contacto(this);
        contacto.strIdioma = m_strIdioma;
        contacto.Cargar();
        gfnMostrarModal()(contacto);
    } catch (...) {
    }
}

void Mdi::mnuContestacion_Click()
{
    MostrarDocumentoAnexo(*this, QStringLiteral("REQUERIMIENTO"), QStringLiteral("mnuContestacion"));
}

void Mdi::mnuRecurso_Click() { MostrarDocumentoAnexo(*this, QStringLiteral("RECURSO"), QStringLiteral("mnuRecurso")); }

void Mdi::MnuPresentador_Click()
{
    try {
        MostrarDatosPresentador(m_strIdioma);
    } catch (...) {
    }
}

} // namespace tercio
