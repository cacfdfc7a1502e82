// clsGesPresentacion: configuration, windows, the print-module program and the hand-off.
#include "clsGesPresentacion.h"

#include "F_MOSTRAR.h"

#include "F_AVANCE.h"
#include "F_AVISOFORMAPAGO.h"
#include "F_CAMBIARFP.h"
#include "F_SELECCION.h"
#include "F_IMPRESORA.h"
#include "F_MOSTRAR.h"
#include "F_ORVANET.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "frmProgreso.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QVBoxLayout>
#include <QWidget>

namespace gpre {

// Sets up the filing manager with its dialogs and empty collections, loads its configuration, runs
// the windows of a filing run and releases everything at the end. The host sets the name,
// language, model and database path first, then calls booCargarConfiguracion, which fills the
// message manager, the columns and the combos and opens dtbW. The windows take their texts from
// the message manager through mensaje. The selection screen, the dialogs and the external program
// each hold the caller until they end, while events keep running. Cerrar saves the personal list
// settings after a successful load and drops the shared objects, so the window methods test their
// pointers before use.
clsGesPresentacion::clsGesPresentacion()
    : strFicConfiguracion(platform::folder(platform::Folder::Data) + QStringLiteral("/KV10_GPRE.INI"))
    , colCampos(kv::Collection::create())
    , colCombos(kv::Collection::create())
    , colDeclaraciones(kv::Collection::create())
    , colOrden(kv::Collection::create())
    , frmImpresora(std::make_shared<F_IMPRESORA>())
    , frmAvance(std::make_shared<F_AVANCE>())
    , frmProgreso(std::make_shared<gpre::frmProgreso>())
    , objGestorMensajes(std::make_shared<forms::clsGesMSG>())
    , objArbolErrores(std::make_shared<clsArbolErrores>())
{
    // strModelo still has its initial value here; booCargarConfiguracion passes it on again once
    // the host has set it.
    objArbolErrores->setStrModelo(strModelo);
    frmAvisoCartaPago = std::make_shared<F_AVISOFORMAPAGO>();
    frmCambiarFP = std::make_shared<F_CAMBIARFP>();
    // The manager comes in as an argument instead of a captured this. The new window has no owner
    // until booMostrarPantallaSeleccion makes it delete itself on closing.
    fnCrearPantallaSeleccion = [](clsGesPresentacion& gestor) -> QWidget* { return new F_SELECCION(gestor); };
}

clsGesPresentacion::~clsGesPresentacion()
{
    // Does little after an explicit Cerrar: m_configurado is already false, so nothing is saved
    // twice, and the pointers are already null.
    Cerrar();
}

QString clsGesPresentacion::mensaje(const char* codigo) const
{
    // Gives an empty text once Cerrar has released the message manager.
    return objGestorMensajes ? objGestorMensajes->strMensaje(QString::fromLatin1(codigo)) : QString();
}

bool clsGesPresentacion::booCargarConfiguracion(const QString& p_strBDL)
{
    vb::Trap trap(QStringLiteral("Cargar Configuracion Gestor de Presentacion"));
    platform::setBusyPointer(true);
    dao::DatabasePtr lectura;
    trap.step([&] { lectura = dao::Database::open(p_strBDL, false, true); });
    if (lectura) {
        // The language and the table name are copied at this moment, so strIdioma and strNombre
        // must be set before the call. With strNombre "PRESENTACION" the texts come from
        // PRESENTACION_MENSAJES.
        trap.step([&] {
            objGestorMensajes->strIdioma = strIdioma;
            objGestorMensajes->strTabla = strNombre + QStringLiteral("_MENSAJES");
            objGestorMensajes->strCampoCas = QStringLiteral("DES_CAS");
            objGestorMensajes->strCampoEus = QStringLiteral("DES_EUS");
            if (!objGestorMensajes->booCargar(lectura))
                trap.fail();
        });
        // From here each stage runs only if all earlier ones succeeded, because the sort order and
        // the personal settings look up columns in colCampos.
        if (trap.ok() && !booCargarCampos(lectura))
            trap.fail();
        if (trap.ok() && !booCargarCombos(lectura))
            trap.fail();
        if (trap.ok())
            objArbolErrores->setStrModelo(strModelo);
        // The order matters: the initial sort order is the fallback, and the personal one replaces
        // it only when the INI file lists at least one sort column.
        if (trap.ok()) {
            CargarOrdenacionInicial();
            CargarConfiguracionPersonal();
        }
        trap.step([&] { lectura->close(); });
    }
    // Unlike lectura, this connection stays open after the method: booCargarDeclaraciones queries
    // the list through it and Cerrar closes it.
    trap.step([&] { dtbW = dao::Database::open(strBD, booExclusivo, false); });
    for (const kv::Variant& v : *colCombos)
        v.toObjectAs<clsComboConsulta>()->CargarValores();
    // Kept in members for booMostrarConexionOrvaNet. They are read once, so a later change of
    // strIdioma does not reach these three texts.
    m_orvanetPregunta = mensaje("M_ORVANET_PREGUNTA");
    m_orvanetCheck = mensaje("M_ORVANET_CHECK");
    m_orvanetAviso = mensaje("M_ORVANET_AVISO");
    platform::setBusyPointer(false);
    // Lets Cerrar write the INI file. After a failed load it stays false, so a half-filled column
    // list never overwrites the user's stored settings.
    m_configurado = trap.ok();
    return trap.ok();
}

void clsGesPresentacion::Cerrar()
{
    // Only a configuration that loaded is saved back: an instance used for nothing else (the
    // electronic file name) writes no file.
    if (colCampos && m_configurado)
        GuardarConfiguracionPersonal();
    // Cleared after saving, so that a second call, such as the destructor's, skips the saving. The
    // saving itself has to come before the resets, since it reads colCampos and colOrden.
    m_configurado = false;
    // Only the manager's own references go. A column or combo still held elsewhere keeps its plain
    // objGesPresentacion pointer, so it must not be used after the manager is gone.
    colCampos.reset();
    colCombos.reset();
    colDeclaraciones.reset();
    colOrden.reset();
    objPresentacion.reset();
    objGrabDatosBanco.reset();
    frmImpresora.reset();
    frmAvance.reset();
    frmAvisoCartaPago.reset();
    frmCambiarFP.reset();
    // Only forgets the window; the screen deletes itself when it is closed.
    frmSeleccion.clear();
    frmProgreso.reset();
    objGestorMensajes.reset();
    objArbolErrores.reset();
    if (dtbW) {
        // Cerrar also runs from the destructor, where an escaping exception would end the program,
        // so a failure to close is swallowed.
        try {
            dtbW->close();
        } catch (...) {
        }
        dtbW.reset();
    }
}

// ---- Windows -----------------------------------------------------------------------------------

bool clsGesPresentacion::booMostrarPantallaSeleccion()
{
    vb::Trap trap(QStringLiteral("Mostrar Pantalla Seleccion"));
    // A QPointer turns null when the window is deleted, so the test after the step also holds if
    // the screen has gone by then.
    QPointer<QWidget> pantalla;
    trap.step([&] {
        if (!fnCrearPantallaSeleccion)
            throw vb::Error(vb::errObjectNotSet, QStringLiteral("No hay pantalla de selección"));
        pantalla = fnCrearPantallaSeleccion(*this);
        if (!pantalla)
            throw vb::Error(vb::errObjectNotSet);
        frmSeleccion = pantalla;
        // Closing must delete the window, because its destroyed signal is what ends the wait
        // below. Merely hiding the screen, as the payment notices do, leaves the wait running.
        pantalla->setAttribute(Qt::WA_DeleteOnClose);
        pantalla->show();
    });
    if (pantalla && pantalla->isVisible()) {
        // Everything the screen does happens inside this wait; it ends when the screen closes.
        QEventLoop espera;
        QObject::connect(pantalla.data(), &QObject::destroyed, &espera, &QEventLoop::quit);
        espera.exec();
    }
    return trap.ok();
}

void clsGesPresentacion::MostrarFormularioAvisoCartaPago(QWidget* p_Formulario)
{
    vb::Trap(QStringLiteral("Mostrar Formulario Aviso Carta de Pago")).step([&] {
        if (!frmAvisoCartaPago)
            throw vb::Error(vb::errObjectNotSet);
        // exec returns only when the notice has been closed, so the form is out of sight for
        // exactly that time. The dialog's result is not used here; the host reads the dialog's own
        // members.
        if (p_Formulario)
            p_Formulario->hide();
        frmAvisoCartaPago->exec();
        if (p_Formulario)
            p_Formulario->show();
    });
}

void clsGesPresentacion::MostrarFormularioCambiarFP()
{
    vb::Trap(QStringLiteral("Mostrar Formulario Cambiar Forma de Pago")).step([&] {
        if (!frmCambiarFP)
            throw vb::Error(vb::errObjectNotSet);
        frmCambiarFP->exec();
    });
}

// The returned QVariant is empty and tells nothing about success; the work is done by
// ActivarFormularioSeleccion.
QVariant clsGesPresentacion::booActivarFormularioSeleccion()
{
    ActivarFormularioSeleccion();
    return {};
}

void clsGesPresentacion::ActivarFormularioSeleccion()
{
    // Null before the screen has been created and after it has closed; the call then does nothing.
    if (frmSeleccion) {
        // show brings back a hidden screen, raise puts it above the other windows and
        // activateWindow asks for the keyboard focus.
        frmSeleccion->show();
        frmSeleccion->raise();
        frmSeleccion->activateWindow();
    }
}

namespace {

// Titles a progress window for a filing run and shows it.
template <class Ventana>
void mostrarProgreso(Ventana* v, const QString& titulo, const QString& cancelar)
{
    // The window is null after Cerrar. A template serves both callers because F_AVANCE and
    // frmProgreso are separate types that share these three members.
    if (!v)
        return;
    v->setStrTitulo(titulo);
    v->setStrCancelar(cancelar);
    v->Mostrar();
}

} // namespace

void clsGesPresentacion::MostrarFormularioProgreso()
{
    mostrarProgreso(frmProgreso.get(), mensaje("M_TRANSMISION"), mensaje("M_CANCELAR"));
}

void clsGesPresentacion::MostrarFormularioAvance()
{
    mostrarProgreso(frmAvance.get(), mensaje("M_TRANSMISION"), mensaje("M_CANCELAR"));
}

void clsGesPresentacion::MostrarFormularioImpresion()
{
    if (frmImpresora)
        frmImpresora->Mostrar();
}

void clsGesPresentacion::MostrarMensajeDomiciliacionCartaPago(std::int16_t p_intDomi, std::int16_t p_intCP,
                                                              bool& p_booCancelado, QWidget* p_Formulario)
{
    if (p_Formulario)
        p_Formulario->setVisible(false);
    // Overwritten on each call, so the caller's earlier value never survives; with both counts at
    // 0 no box appears and the result is "not cancelled".
    p_booCancelado = false;
    const QString titulo = mensaje("M_MENTITULO");
    QString texto;
    // With 2 and 1 the text is M_MENSAJE1 followed by 2, a line break, then M_MENSAJE2 followed by
    // 1. With 0 and 3 only the second part appears.
    if (p_intDomi > 0)
        texto = mensaje("M_MENSAJE1") + QString::number(p_intDomi) + QStringLiteral("\r\n");
    if (p_intCP > 0)
        texto += mensaje("M_MENSAJE2") + QString::number(p_intCP);
    if (p_intDomi != 0 || p_intCP != 0)
        p_booCancelado = platform::MsgBox(texto, platform::vbInformation | platform::vbOKCancel, titulo)
            == platform::vbCancel;
    if (p_Formulario)
        p_Formulario->setVisible(true);
}

void clsGesPresentacion::MostrarMensajeSinOpcionCambioFP(const QString& p_strMensaje)
{
    const QString titulo = mensaje("M_MENTITULO2");
    // p_strMensaje is the code of a message, not its text; blanks around it are removed before the
    // lookup.
    const QString texto = objGestorMensajes ? objGestorMensajes->strMensaje(vb::Trim(p_strMensaje)) : QString();
    platform::MsgBox(texto, platform::vbInformation, titulo);
}

// ---- The print-module program and files ---------------------------------------------------------

bool clsGesPresentacion::booLlamarModuloImpresion(const QString& programa, const QStringList& argumentos)
{
    if (vb::Trim(programa).isEmpty())
        return true;
    QProcess proceso;
    proceso.setProgram(programa);
    proceso.setArguments(argumentos);
    // The program's output goes straight to this process's own output channels, so nothing here
    // has to read it.
    proceso.setProcessChannelMode(QProcess::ForwardedChannels);
    // The windows stay painted but take no input while the program runs.
    QList<QPointer<QWidget>> deshabilitadas;
    // Only windows that were enabled are noted, so one that was already disabled stays so
    // afterwards. QPointer covers windows deleted while events run.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isEnabled()) {
            w->setEnabled(false);
            deshabilitadas.append(w);
        }
    QEventLoop espera;
    // Connected before the start, so that the end of a very short run is not missed.
    QObject::connect(&proceso, &QProcess::finished, &espera, &QEventLoop::quit);
    proceso.start();
    const bool arrancado = proceso.waitForStarted(-1);
    // If the program has already ended, finished has been emitted and nothing would quit the loop
    // any more, so the wait is skipped.
    if (arrancado && proceso.state() != QProcess::NotRunning)
        espera.exec();
    for (const QPointer<QWidget>& w : deshabilitadas)
        if (w)
            w->setEnabled(true);
    // Not started, ended by a crash or with a non-zero exit code: the run did not succeed.
    return arrancado && proceso.exitStatus() == QProcess::NormalExit && proceso.exitCode() == 0;
}

void clsGesPresentacion::booMostrarFichero(const QString& p_strFichero)
{
    vb::Trap(QStringLiteral("Mostrar Fichero")).step([&] {
        // A function set here replaces the viewer completely, including the check that the file
        // can be read.
        if (fnMostrarFichero) {
            fnMostrarFichero(p_strFichero);
            return;
        }
        if (!QFileInfo(p_strFichero).isReadable())
            throw vb::Error(vb::errFileNotFound, QStringLiteral("No se encuentra el archivo ") + p_strFichero);
        // The program's message and file viewer, which also prints what it shows.
        kvw::F_MOSTRAR ventana;
        ventana.strTitulo = QFileInfo(p_strFichero).fileName();
        ventana.strFichero = p_strFichero;
        ventana.resize(720, 480);
        ventana.exec();
    });
}

// Needs a prior booCargarConfiguracion, which fills the three texts. An exception becomes false
// without a box, unlike in the methods that use vb::Trap.
bool clsGesPresentacion::booMostrarConexionOrvaNet()
{
    try {
        F_ORVANET ventana;
        return ventana.booConectarOrvanet(strIdioma, m_orvanetPregunta, m_orvanetCheck, m_orvanetAviso,
                                          strFicConfiguracion);
    } catch (...) {
        return false;
    }
}

} // namespace gpre
