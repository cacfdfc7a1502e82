// The filer list's commands: new, modify, delete, declared parties, rentals, change of tax id and
// the attached documents, each under the filer's record lock where it works on one filer.
#include "F_DECLARANTE_LISTA.h"

#include "Componentes.h"
#include "DaoLiterals.h"
#include "F_DECLARANTE.h"
#include "KUN_FIC.h"
#include "Mdi.h"
#include "RegistroComun.h"
#include "TERCIO_MAIN.h"
#include "TERCIO_MAIN_Inicio.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QVBoxLayout>

#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace tercio {

namespace {

// Key under which a filer's record travels in the Datos collections, and the table name given to
// registro::strLeer. It has the same text as kObjetoBloqueo but a separate role, so the two can
// change apart.
const QString kDeclaranteLista = QStringLiteral("DECLARANTE");
// Lock object named both when a filer is locked in Comando and when Desbloquear releases it; the
// two calls must name the same object.
const QString kObjetoBloqueo = QStringLiteral("DECLARANTE");

} // namespace

// Sorts by C020_NOMBRE and gives the list buttons 1, 5, 2, 3, 6 and 7 as dependents: the commands
// that act on a selected row. New (0) and exit (4) work without a row and are left out.
F_DECLARANTE_LISTA::F_DECLARANTE_LISTA(QWidget* parent)
    : FormularioLista(QStringLiteral("F_DECLARANTE_LISTA"),
                   Configuracion{QStringLiteral("LST01_ITEM"), QStringLiteral("grdDeclarantes"), {1, 5, 2, 3, 6, 7},
                                 QStringLiteral("Cmd"), 7, {QStringLiteral("C020_NOMBRE")}, false, 79, true, true, 18},
                   parent)
{
    lblTitulo()->setText(QStringLiteral("Lista de Declarantes_"));
    crearLblDat(0, QStringLiteral("Declarantes_"), 0, 0, false);
    crearCmd(0, QStringLiteral("&Nuevo_"));
    crearCmd(1, QStringLiteral("&Modificar_"));
    crearCmd(2, QStringLiteral("&Borrar_"));
    // crearCmd appends to the button column, so the order of these calls is the order on screen,
    // while the number is the command that Comando receives. Number 5 therefore stands between 2
    // and 3.
    crearCmd(5, QStringLiteral("Modificar &Nif_"));
    crearCmd(3, QStringLiteral("&Declarados_"));
    crearCmd(6, QStringLiteral("&Arrendamientos_"));
    crearCmd(7, QStringLiteral("&Otras opciones_"));
    columnaBotones()->addSpacing(12);
    crearCmd(4, QStringLiteral("&Salir_"));

    m_mnuOtrasOpciones = new QMenu(this);
    m_mnuOtrasOpciones->setObjectName(QStringLiteral("mnuOtrasOpciones"));
    registrar(QStringLiteral("mnuOtrasOpciones"), -1, m_mnuOtrasOpciones->menuAction());
    const char* const titulos[] = {"&Escrito Rectificación", "&Contestación a Requerimiento", "&Recurso de Reposición"};
    // The number i, from 1 to 3, goes into the object name, the register and mnuDocAdjuntos_Click
    // alike; the titles count from 0, hence i - 1. The lambda copies i, so each entry keeps its
    // own number.
    for (int i = 1; i <= 3; ++i) {
        QAction* a = m_mnuOtrasOpciones->addAction(QString::fromUtf8(titulos[i - 1]));
        a->setObjectName(QStringLiteral("mnuDocAdjuntos%1").arg(i));
        registrar(QStringLiteral("mnuDocAdjuntos"), i, a);
        connect(a, &QAction::triggered, this, [this, i] { mnuDocAdjuntos_Click(i); });
    }
}

F_DECLARANTE_LISTA::~F_DECLARANTE_LISTA() = default;

// An empty result makes the first activation leave the selection alone. The opener sets
// booSeleccionar and strNif before the window is first shown.
QList<QPair<QString, QString>> F_DECLARANTE_LISTA::colClavesIniciales() const
{
    if (!booSeleccionar)
        return {};
    return {{QStringLiteral("C010_NIF"), strNif}};
}

// Takes no tax id, so a command may end with it whether or not it took a filer's lock: new, change
// of tax id and the options menu call it too.
void F_DECLARANTE_LISTA::Desbloquear()
{
    vb::Trap t(strTituloComandos());
    t.step([] { red().Desbloquear(kObjetoBloqueo, QString()); });
}

// Leads each button to its handler. Commands 1, 2, 3 and 6 first check that the filer is still
// stored and lock it; 5 relies on exclusive access to the database instead, and 0 and 7 take no
// lock here.
void F_DECLARANTE_LISTA::Comando(int p_intIndex)
{
    if (p_intIndex == 4) {
        CerrarNavegando();
        return;
    }
    QString nif;
    if (p_intIndex != 0) {
        const kv::CollectionPtr fila = filaSeleccionada();
        // With no row selected the command ends silently.
        if (!fila)
            return;
        nif = vb::CStr(fila->item(QStringLiteral("C010_NIF")));
    }
    if (p_intIndex == 1 || p_intIndex == 2 || p_intIndex == 3 || p_intIndex == 6) {
        // The filer may have been deleted by another user since the list was loaded; a read
        // that fails says nothing of that, and the command ends with the list as it is.
        bool guardado = false;
        if (!booLeerDeclaranteGuardado(nif, guardado))
            return;
        auto comprobado = kv::Collection::create();
        // This copy serves as a check and is then dropped. The handlers load the record again once
        // the lock is held, so what they work on was read under the lock.
        if (!guardado || !m_clsDeclarante.booBAS_MEM(comprobado, nif)) {
            platform::MsgBox(mensaje(86), platform::vbInformation, lblTitulo()->text());
            SinErrores([&] { lista().CargarDatos(true, false); });
            return;
        }
        // A refused lock ends the command before the switch. Once granted, the handlers of 1 and 2
        // release it on their return paths, while 3 and 6 leave it in place.
        if (!red().booBloquear(kObjetoBloqueo, nif)) {
            platform::MsgBox(mensaje(3), platform::vbInformation, lblTitulo()->text());
            return;
        }
    }
    switch (p_intIndex) {
    case 0:
    case 1:
        NuevoModificar(p_intIndex, nif);
        break;
    case 2:
        Borrar(nif);
        break;
    case 3:
    case 6:
        IrALista(p_intIndex, nif);
        break;
    case 5:
        ModificarNif(nif);
        break;
    case 7: {
        vb::Trap t(strTituloComandos());
        // exec returns when the menu closes; a chosen entry runs through its own triggered
        // connection, not through this switch.
        t.step([&] { m_mnuOtrasOpciones->exec(QCursor::pos()); });
        Desbloquear();
        break;
    }
    default:
        break;
    }
}

// Serves both new (0) and modify (1). The window is opened and waited for, and the list is then
// reloaded and placed on the saved filer.
void F_DECLARANTE_LISTA::NuevoModificar(int p_intIndex, const QString& p_strNif)
{
    vb::Trap t(strTituloComandos());
    QString nif = p_strNif;
    if (p_intIndex == 1) {
        // A filer whose stored mark is a wrong tax id is not opened.
        QString marca;
        // The asterisk is the same value that ModificarNif hands over as varValorErrorNif. A filer
        // without a mark, or with another one, goes on to the window.
        if (m_marcas.booRecuperarMarca(nif, marca) && marca == QLatin1String("*")) {
            platform::MsgBox(mensaje(45), platform::vbExclamation, lblTitulo()->text());
            Desbloquear();
            return;
        }
    }
    auto registro = kv::Collection::create();
    if (!m_clsDeclarante.booBAS_MEM(registro, nif)) {
        platform::MsgBox(mensaje(8), platform::vbInformation, strTituloAdministracion());
        Desbloquear();
        return;
    }
    std::unique_ptr<F_DECLARANTE> ventana;
    t.step([&] {
        ventana = std::make_unique<F_DECLARANTE>(Mdi::instancia());
        ventana->strIdioma = strIdioma;
        // For a new filer the window gets no record in Datos; for a change it gets the one just
        // loaded.
        if (p_intIndex == 1)
            ventana->Datos->add(registro, kDeclaranteLista);
        AbrirYEsperar(*ventana);
    });
    // The pointer is still null when the window could not be built; then there is nothing to read
    // back or reload.
    if (ventana) {
        t.step([&] {
            // The saved record decides which row is selected afterwards, since a new filer has no
            // tax id until it is saved. If nothing was saved, the id of the chosen row stays.
            if (ventana->DatosGrabados)
                nif = registro::strLeer(kDeclaranteLista, QStringLiteral("NIF"), ventana->DatosGrabados->collection(kDeclaranteLista));
        });
        if (ventana->booAceptar || ventana->DatosGrabados)
            t.step([&] { RecargarYPosicionar({{QStringLiteral("C010_NIF"), nif}}); });
    }
    // The window goes before the lock is released, so no editor for this filer is open once others
    // can lock it.
    ventana.reset();
    Desbloquear();
}

// Asks a question that depends on whether the filer has declared parties, deletes after a yes, and
// releases the lock whatever the answer.
void F_DECLARANTE_LISTA::Borrar(const QString& p_strNif)
{
    vb::Trap t(strTituloComandos());
    QString cuenta = QStringLiteral("0");
    t.step([&] {
        kv::Collection filas;
        if (gobjBDEscritura->booRecuperarDatosSQL(QStringLiteral("SELECT COUNT(NIF) FROM DECLARADO WHERE NIF_DEC = ")
                                                      + dao::quoteText(p_strNif),
                                                  filas)
            && filas.count() > 0)
            cuenta = vb::CStr(filas.collection(1)->item(1));
    });
    const int pregunta = cuenta == QLatin1String("0") ? 5 : 6;
    if (platform::MsgBox(mensaje(pregunta), platform::vbYesNo + platform::vbQuestion, mensaje(4)) == platform::vbYes) {
        auto registro = kv::Collection::create();
        bool cargado = false;
        // The result is kept outside the step, so a load that fails by an error ends in message 8
        // just like one that returns false.
        t.step([&] { cargado = m_clsDeclarante.booBAS_MEM(registro, p_strNif); });
        if (cargado)
            t.step([&] { (void)m_clsDeclarante.booELIMINAR(registro, strIdioma); });
        else
            platform::MsgBox(mensaje(8), platform::vbInformation, strTituloAdministracion());
        // Reloads after a failed load or deletion too, so the list shows what is stored now.
        t.step([&] { RecargarTrasBorrar(); });
    }
    Desbloquear();
}

// Opens the declared parties (3) or the rentals (6) of the filer through the main window, handing
// over the filer's record and a new, blank detail record, and then closes this list.
void F_DECLARANTE_LISTA::IrALista(int p_intIndex, const QString& p_strNif)
{
    vb::Trap t(strTituloComandos());
    auto registro = kv::Collection::create();
    if (!m_clsDeclarante.booBAS_MEM(registro, p_strNif)) {
        platform::MsgBox(mensaje(8), platform::vbInformation, strTituloAdministracion());
    } else if (p_intIndex == 3) {
        t.step([&] {
            auto declarado = kv::Collection::create();
            (void)m_clsDeclarado.booNUEVO(declarado);
            principal().ListaDeclarados(registro, declarado, false);
        });
    } else {
        t.step([&] {
            auto arrendamiento = kv::Collection::create();
            (void)m_clsArrendamiento.booNUEVO(arrendamiento);
            principal().ListaArrendamientos_Dec(registro, arrendamiento);
        });
    }
    // The filer's lock stays with the list that opened: the filer list's next opening releases it.
    CerrarNavegando();
}

// Works under an exclusive connection, since the change is not confined to one locked record. The
// order matters: connect, change, drop the component, return to shared access, and then reload.
void F_DECLARANTE_LISTA::ModificarNif(const QString& p_strNif)
{
    vb::Trap t(strTituloComandos());
    QString nif = p_strNif;
    // Stays true when exclusive access was refused, so the list is read again on its old row. It
    // is false when the component is not available or the tax id was not changed.
    bool recargar = true;
    bool exclusivo = false;
    t.step([&] { exclusivo = red().booConectarAccesoExclusivo(); });
    if (!exclusivo) {
        platform::MsgBox(mensaje(7), platform::vbInformation, strTituloAdministracion());
    } else if (!componentes().crearModNifPrivada) {
        AvisarNoDisponible(lblTitulo()->text(), strIdioma);
        recargar = false;
    } else {
        std::unique_ptr<clsModNifPrivada> cambio;
        t.step([&] {
            cambio = componentes().crearModNifPrivada();
            if (!cambio)
                throw vb::Error(vb::errObjectNotSet);
            // The form is told which table and field hold the id, and which mark field and value
            // flag a wrong one. These must agree with what NuevoModificar tests.
            F_NIF& f = cambio->frmNif;
            f.intAppRevision = intAppRevision;
            f.strNif = p_strNif;
            f.strIdioma = strIdioma;
            f.strMensajeDup = mensaje(9);
            f.strTabla = QStringLiteral("DECLARANTE");
            f.strCampo = QStringLiteral("NIF");
            f.strMensajeProhibido = mensaje(13);
            f.strCampoMarcaError = QStringLiteral("MARCA");
            f.varValorErrorNif = QStringLiteral("*");
        });
        t.step([&] {
            auto registro = kv::Collection::create();
            (void)m_clsDeclarante.booBAS_MEM(registro, p_strNif);
            cambio->Datos->add(registro, kDeclaranteLista);
        });
        // Cleared before the attempt, so a change that fails with an error does not count as one
        // made.
        recargar = false;
        t.step([&] {
            cambio->ModificarNif();
            if (cambio->frmNif.booModificado) {
                // The new tax id replaces the old one as the row to select after the reload.
                nif = cambio->frmNif.strNif;
                recargar = true;
            }
        });
        // Destroyed before the connection is opened again as shared, so the component does not
        // outlive the exclusive access it worked under.
        cambio.reset();
    }
    // Shared access again on every way out of an exclusive one.
    if (exclusivo)
        t.step([] { (void)red().booConectarAccesoCompartido(); });
    // Lets pending repaints through but holds back clicks and keys, so no other command starts
    // half way.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (recargar)
        t.step([&] { RecargarYPosicionar({{QStringLiteral("C010_NIF"), nif}}); });
    // Other open lists may still show the old id, so they are told, but not when the id is
    // unchanged. Passing this as the origin keeps this list from reloading a second time.
    if (recargar && nif != p_strNif)
        t.step([&] { principal().AvisarDatosCambiados(this); });
    Desbloquear();
}

// Reads the selected row itself, since it is reached from the menu and not with a tax id from
// Comando. It then fills the document from the filer's stored record and shows it.
void F_DECLARANTE_LISTA::mnuDocAdjuntos_Click(int p_intIndex)
{
    vb::Trap t(QStringLiteral("mnuDAdjuntos"));
    QString nif, nombre, nifRep;
    t.step([&] {
        const kv::CollectionPtr fila = lista().colElementoSeleccionado();
        if (!fila)
            throw vb::Error(vb::errObjectNotSet);
        nif = vb::CStr(fila->item(QStringLiteral("C010_NIF")));
    });
    t.step([&] {
        auto registro = kv::Collection::create();
        (void)m_clsDeclarante.booBAS_MEM(registro, nif);
        nombre = registro::strLeer(kDeclaranteLista, QStringLiteral("NOMBRE"), registro);
        nifRep = registro::strLeer(kDeclaranteLista, QStringLiteral("NIF_REP"), registro);
    });
    if (p_intIndex < 1 || p_intIndex > 3)
        return;
    // As with the change of tax id, an empty factory means that the component is not available.
    if (!componentes().crearDocumentoAdjunto) {
        AvisarNoDisponible(lblTitulo()->text(), strIdioma);
        return;
    }
    std::unique_ptr<IDocumentoAdjunto> documento;
    t.step([&] {
        documento = componentes().crearDocumentoAdjunto(p_intIndex);
        if (!documento)
            throw vb::Error(vb::errObjectNotSet);
    });
    // The step above has already reported the failure, so the method just ends.
    if (!documento)
        return;
    // The flag tells the two people apart: false for the filer, true for the representative. Each
    // value has its own step, so one that fails does not keep the document from being shown.
    t.step([&] { documento->AsignarNIF(false, nif); });
    t.step([&] { documento->AsignarNombre(false, nombre); });
    t.step([&] { documento->AsignarNIF(true, nifRep); });
    // The code reads no name for the representative, just the tax id, so the name is passed empty.
    t.step([&] { documento->AsignarNombre(true, QString()); });
    t.step([&] { documento->setStrBDProgramaAyuda(kun::strComponerRuta(strCarpetaPrograma(), kBDLectura)); });
    t.step([&] { documento->Mostrar(strIdioma, QStringLiteral("347"), intAppRevision > 0); });
}

} // namespace tercio
