// The main window: menu, loading, first activation, language switch and closing.
#include "Mdi.h"

#include "B_Utilidades_Comun.h"
#include "Componentes.h"
#include "Controles.h"
#include "EsperaDeVentana.h"
#include "F_ESCUDO.h"
#include "KUN_FIC.h"
#include "KUN_FINI.h"
#include "TERCIO_MAIN.h"
#include "TERCIO_MAIN_Inicio.h"
#include "TraduccionesToolkit.h"
#include "core/Error.h"
#include "core/vb.h"
#include "frmMsgInformativo.h"
#include "platform/MsgBox.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

namespace tercio {

// Returns a reference to the one shared function, so assigning to the result changes how
// PrimeraActivacion runs its opening dialog. Unless replaced, it runs the dialog's own exec.
std::function<int(QDialog&)>& gfnMostrarModal()
{
    static std::function<int(QDialog&)> f = [](QDialog& d) { return d.exec(); };
    return f;
}

namespace {
// The window constructed last. Not owned: the constructor sets it and the destructor clears it.
Mdi* g_mdi = nullptr;
// PAN message of a close refused while a list or edit window is open.
constexpr int kMsgCierreConVentanas = 9510;
} // namespace

Mdi* Mdi::instancia() { return g_mdi; }

Mdi::Mdi(QWidget* parent)
    : QMainWindow(parent)
    , m_area(new QMdiArea(this))
{
    g_mdi = this;
    setObjectName(QStringLiteral("MDI"));
    m_area->setObjectName(QStringLiteral("AreaMdi"));
    m_area->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(m_area);
    setWindowTitle(QStringLiteral("Declaración Anual de Operaciones con Terceros - 2010_"));
    CrearMenu();
    resize(1024, 720);
}

Mdi::~Mdi()
{
    // If a newer window has taken the place, its pointer must survive the end of this one.
    if (g_mdi == this)
        g_mdi = nullptr;
}

// Reduces any input to one of two codes: " e " gives "E", while an empty or unknown value gives
// "C". Texts already on screen are not redone here; CambiarIdioma does that for a running window.
void Mdi::setStrIdioma(const QString& p_strIdioma)
{
    m_strIdioma = vb::UCase(vb::Trim(p_strIdioma)) == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("C");
    kvw::AplicarIdiomaPrograma(m_strIdioma);
}

// Finds an entry by the name and index given when it was registered, not by its caption, which
// depends on the language. Returns null when there is no register for this window or the control
// found is not an action.
QAction* Mdi::menu(const QString& p_strNombre, int p_intIndice) const
{
    const auto* registro = roza::RegistroControles::buscar(this);
    return registro ? qobject_cast<QAction*>(registro->control(p_strNombre, p_intIndice)) : nullptr;
}

// Adds an entry and registers it under name and index together, since several entries may share a
// name, as MnuRet does with 1, 2 and 3. A caption of "-" makes a separator, which is registered
// too.
QAction* Mdi::agregar(QMenu* padre, const QString& nombre, int indice, const QString& caption)
{
    QAction* a = caption == QLatin1String("-") ? padre->addSeparator() : padre->addAction(caption);
    a->setObjectName(nombre);
    roza::RegistroControles::de(this).registrar(nombre, indice, a);
    return a;
}

// With no parent the menu goes on the menu bar. What gets registered is the menu's action, not the
// QMenu, because menu() only returns actions.
QMenu* Mdi::agregarMenu(const QString& nombre, const QString& caption, QMenu* padre)
{
    QMenu* m = padre ? padre->addMenu(caption) : menuBar()->addMenu(caption);
    m->setObjectName(nombre);
    m->menuAction()->setObjectName(nombre);
    roza::RegistroControles::de(this).registrar(nombre, 0, m->menuAction());
    return m;
}

// Runs once, from the constructor, so the entries are already registered when Cargar looks them
// up. The names and indexes given here are the keys for menu(); changing one means changing its
// lookups.
void Mdi::CrearMenu()
{
    QMenu* ret = agregarMenu(QStringLiteral("MnuRetenedor"), QStringLiteral("&Declarante_"));
    connect(agregar(ret, QStringLiteral("MnuRet"), 1, QStringLiteral("&Abrir_")), &QAction::triggered, this,
        [this] { MnuRet_Click(1); });
    agregar(ret, QStringLiteral("MnuRet"), 2, QStringLiteral("-"));
    connect(agregar(ret, QStringLiteral("MnuRet"), 3, QStringLiteral("&Salir_")), &QAction::triggered, this,
        [this] { MnuRet_Click(3); });

    QMenu* con = agregarMenu(QStringLiteral("mnuCon"), QStringLiteral("&Consultas"));
    connect(agregar(con, QStringLiteral("mnuConLis"), 0, QStringLiteral("Consulta &Declarados_")), &QAction::triggered,
        this, [this] { mnuConLis_Click(0); });
    connect(agregar(con, QStringLiteral("mnuConLis"), 1, QStringLiteral("Consulta &Arrendamientos_")),
        &QAction::triggered, this, [this] { mnuConLis_Click(1); });

    QMenu* util = agregarMenu(QStringLiteral("mnuUtil"), QStringLiteral("&Utilidades_"));
    connect(agregar(util, QStringLiteral("MnuHacerCopia"), 0, QStringLiteral("Hacer Copias de Seguridad_")),
        &QAction::triggered, this, [this] { MnuHacerCopia_Click(); });
    connect(agregar(util, QStringLiteral("MnuRecuperarCopia"), 0, QStringLiteral("Recuperar Copia de Seguridad_")),
        &QAction::triggered, this, [this] { MnuRecuperarCopia_Click(); });
    connect(agregar(util, QStringLiteral("MnuImportacion"), 0, QStringLiteral("Importar Datos_")), &QAction::triggered,
        this, [this] { MnuImportacion_Click(); });
    QMenu* idioma = agregarMenu(QStringLiteral("mnuIdioma"), QStringLiteral("Idioma_"), util);
    QAction* cas = agregar(idioma, QStringLiteral("mnuIdCas"), 0, QStringLiteral("Castellano_"));
    QAction* eus = agregar(idioma, QStringLiteral("mnuIdEus"), 0, QStringLiteral("Euskera_"));
    // A checkable action flips its own mark on a click, and these two share no action group.
    // Clicking the current language would therefore unmark it if CambiarIdioma did not set both
    // marks again.
    cas->setCheckable(true);
    eus->setCheckable(true);
    cas->setChecked(true);
    // The handlers set both marks themselves.
    connect(cas, &QAction::triggered, this, [this] { mnuIdCas_Click(); });
    connect(eus, &QAction::triggered, this, [this] { mnuIdEus_Click(); });
    agregar(util, QStringLiteral("mnuSeparador"), 0, QStringLiteral("-"));
    connect(agregar(util, QStringLiteral("MnuVisor"), 0,
                QStringLiteral("Examinar el contenido del fichero de Internet ó disquete para presentar_")),
        &QAction::triggered, this, [this] { MnuVisor_Click(); });

    // This entry sits directly on the menu bar with no menu below it, so it is named and
    // registered by hand: agregar needs a parent menu.
    QAction* impresion = menuBar()->addAction(QStringLiteral("D&isquetes-Impresos/Internet_"));
    impresion->setObjectName(QStringLiteral("mnuImpresion"));
    roza::RegistroControles::de(this).registrar(QStringLiteral("mnuImpresion"), 0, impresion);
    connect(impresion, &QAction::triggered, this, [this] { mnuImpresion_Click(); });
    QAction* presentador = menuBar()->addAction(QStringLiteral("&Presentador_"));
    presentador->setObjectName(QStringLiteral("MnuPresentador"));
    roza::RegistroControles::de(this).registrar(QStringLiteral("MnuPresentador"), 0, presentador);
    connect(presentador, &QAction::triggered, this, [this] { MnuPresentador_Click(); });

    QMenu* otras = agregarMenu(QStringLiteral("mnuOtrasOpciones"), QStringLiteral("&Otras Opciones_"));
    agregar(otras, QStringLiteral("mnuEscrito"), 0, QStringLiteral("&Escrito Rectificación_"))->setVisible(false);
    connect(agregar(otras, QStringLiteral("mnuContestacion"), 0, QStringLiteral("&Contestación a Requerimiento_")),
        &QAction::triggered, this, [this] { mnuContestacion_Click(); });
    connect(agregar(otras, QStringLiteral("mnuRecurso"), 0, QStringLiteral("&Recurso de Reposición_")),
        &QAction::triggered, this, [this] { mnuRecurso_Click(); });

    QMenu* ayuda = agregarMenu(QStringLiteral("mnuAyuda"), QStringLiteral("&Ayuda_"));
    connect(agregar(ayuda, QStringLiteral("mnuAyInd"), 0, QStringLiteral("Instrucciones_")), &QAction::triggered, this,
        [this] { mnuAyInd_Click(); });
    QAction* normativa = agregar(ayuda, QStringLiteral("mnuNormativa"), 0, QStringLiteral("Normativa_"));
    normativa->setVisible(false);
    connect(normativa, &QAction::triggered, this, [this] { mnuNormativa_Click(); });
    connect(agregar(ayuda, QStringLiteral("mnuAyCons"), 0, QStringLiteral("Atención a consultas_")),
        &QAction::triggered, this, [this] { mnuAyCons_Click(); });
    agregar(ayuda, QStringLiteral("mnuSeparador1"), -1, QStringLiteral("-"));
    connect(agregar(ayuda, QStringLiteral("mnuAyActu"), 0, QStringLiteral("Buscar Actualizaciones_")),
        &QAction::triggered, this, [this] { mnuAyActu_Click(); });
    connect(agregar(ayuda, QStringLiteral("mnuParams"), 0, QStringLiteral("Configuracion_")), &QAction::triggered, this,
        [this] { mnuParams_Click(); });
}

// Used at load and again at each change of language. The screen definition is applied first and
// the version goes into the title afterwards, on both occasions.
void Mdi::AplicarPantalla()
{
    vb::Trap t(QStringLiteral("MDI:Load"));
    t.step([&] {
        // A missing screen manager is raised as a runtime error inside the step instead of being
        // dereferenced.
        if (!gobjGestorPantallas)
            throw vb::Error(vb::errObjectNotSet);
        (void)gobjGestorPantallas->definicion(QStringLiteral("MDI"))->booInicializarPantalla(this, m_strIdioma, false);
    });
    t.step([&] {
        const VersionPrograma v = versionPrograma();
        kun::MostrarVersionTitulo(this, v.major, v.minor, v.revision);
    });
}

// Called by setVisible just before the window first shows. Clearing m_booActivado lets the opening
// notices run once the window is on screen.
void Mdi::Cargar()
{
    m_booActivado = false;
    AplicarPantalla();
    vb::Trap t(QStringLiteral("MDI:Load"));
    t.step([&] {
        menu(QStringLiteral("mnuIdCas"))->setChecked(m_strIdioma == QLatin1String("C"));
        // Tested as "not C", so exactly one of the two marks is set whatever the language holds.
        menu(QStringLiteral("mnuIdEus"))->setChecked(m_strIdioma != QLatin1String("C"));
    });
}

// Loading hooks in here and not in showEvent so that texts and marks are in place before the
// window becomes visible. Hiding and showing it again does not load it twice.
void Mdi::setVisible(bool visible)
{
    if (visible && !m_booCargado && !isVisible()) {
        // Set before loading, so a nested call to show the window cannot start a second load.
        m_booCargado = true;
        Cargar();
    }
    QMainWindow::setVisible(visible);
}

void Mdi::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first show sets up the watch; later ones, such as a return from hiding, stop here.
    if (m_booExposicionVigilada)
        return;
    m_booExposicionVigilada = true;
    // The opening notices follow once the window is on screen: they wait for its first exposure,
    // whose first frame is painted as it is delivered, and do not open over a window not yet drawn.
    if (QWindow* w = windowHandle(); w && !w->isExposed())
        w->installEventFilter(this);
    else
        Expuesta();
}

// Expose events go to the native QWindow and not to the widget, hence the filter on the window
// handle. It removes itself after the first real exposure and lets the event continue, so the
// window still gets painted.
bool Mdi::eventFilter(QObject* objeto, QEvent* event)
{
    if (event->type() == QEvent::Expose && objeto == windowHandle() && windowHandle()->isExposed()) {
        objeto->removeEventFilter(this);
        Expuesta();
    }
    return QMainWindow::eventFilter(objeto, event);
}

// Opens the way for changeEvent as well. The zero timer puts the notices off until the event being
// handled is finished, and having this window as its context drops the call if the window is
// destroyed first.
void Mdi::Expuesta()
{
    m_booExpuesto = true;
    QTimer::singleShot(0, this, [this] { PrimeraActivacion(); });
}

void Mdi::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // A second route to the first activation. An activation that comes before loading or exposure
    // is passed over; the timer from Expuesta covers that case.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_booCargado && m_booExpuesto)
        PrimeraActivacion();
}

// Shows the opening dialog, then the information notice, then the question about an update. Each
// has its own try block, so a failure in one does not keep the next from appearing.
void Mdi::PrimeraActivacion()
{
    if (m_booActivado)
        return;
    // Set before any dialog opens: closing one reactivates this window, and changeEvent would
    // otherwise start the whole sequence again.
    m_booActivado = true;
    try {
        {
            // The inner block destroys this dialog before pending events are processed, so the
            // main window can repaint before the next notice.
            F_ESCUDO escudo(this);
            escudo.strMsgCas1 = QStringLiteral("Este programa ha sido elaborado con la finalidad de ")
                + QStringLiteral("facilitarle la confección de su declaración Anual de ")
                + QStringLiteral("Operaciones con Terceros.");
            escudo.strMsgEus1 = QStringLiteral("Programa hau gainontzekoekin egindako eragiketen ")
                + QStringLiteral("urteko aitorpena egiten laguntzeko prestatu dugu.");
            escudo.strTituloCas = QStringLiteral("Operaciones con Terceros");
            escudo.strTituloEus = QStringLiteral("Gainerakoekiko eragitetak");
            gfnMostrarModal()(escudo);
        }
        QCoreApplication::processEvents();
    } catch (...) {
    }
    try {
        // The program INI is the file named after the program; read "Mostrar" from it.
        const QString mostrar = kun::strLeerINI(kv::Variant(strFicheroINI()), QStringLiteral("Instalacion"),
            QStringLiteral("Mostrar"), QStringLiteral("S"));
        if (vb::UCase(vb::Trim(mostrar)) == QLatin1String("S")) {
            frmMsgInformativo info(this);
            info.strIdioma = m_strIdioma;
            info.strTitulo = windowTitle();
            info.strFichINI = strFicheroINI();
            info.Inicializar(true, 1);
            info.booMostrarCheck = true;
            info.Mostrar();
        }
    } catch (...) {
    }
    try {
        if (m_booNuevaActualizacion) {
            QCoreApplication::processEvents();
            if (platform::MsgBox(m_strMensajeActualizacion, platform::vbYesNo | platform::vbQuestion, windowTitle())
                == platform::vbYes)
                mnuAyActu_Click();
        }
    } catch (...) {
    }
}

// Takes exactly "C" or "E", as its two callers pass, with no normalising like that in
// setStrIdioma. Marks, screen and INI are handled in separate try blocks, so a failed screen
// change still leaves the choice to be saved.
void Mdi::CambiarIdioma(const QString& p_strIdioma)
{
    try {
        menu(QStringLiteral("mnuIdCas"))->setChecked(p_strIdioma == QLatin1String("C"));
        menu(QStringLiteral("mnuIdEus"))->setChecked(p_strIdioma == QLatin1String("E"));
    } catch (...) {
    }
    try {
        // Choosing the current language again only restores the marks and rewrites the INI; the
        // screen is not redone.
        if (m_strIdioma != p_strIdioma) {
            m_strIdioma = p_strIdioma;
            kvw::AplicarIdiomaPrograma(m_strIdioma);
            AplicarPantalla();
        }
    } catch (...) {
    }
    try {
        // Saves the language now in force. If the write fails, the user is told the resolved path
        // of the INI, and the new language stays for this run.
        if (!kun::EscribirINIRuta(
                strCarpetaDatos(), kFicheroINI, QStringLiteral("Opciones"), QStringLiteral("Idioma"), m_strIdioma))
            kun::AvisarEscrituraINI(kun::varResolverRutaINI(strCarpetaDatos(), kFicheroINI).toString());
    } catch (...) {
    }
}

void Mdi::mnuIdCas_Click() { CambiarIdioma(QStringLiteral("C")); }

void Mdi::mnuIdEus_Click() { CambiarIdioma(QStringLiteral("E")); }

// Refuses to close while a command runs or a child window is active, in that order, and releases
// the program's managers only once closing is certain.
void Mdi::closeEvent(QCloseEvent* event)
{
    // Starts as true so that, if the query for the active child fails, the close is refused and
    // not allowed.
    bool hijaActiva = true;
    QMdiSubWindow* hija = nullptr;
    try {
        hija = m_area->activeSubWindow();
        hijaActiva = hija != nullptr;
    } catch (...) {
    }
    // A long command (filing, a backup or restore, an import...) still runs under this window:
    // its managers must outlive it.
    if (m_intComandosEnCurso > 0 || m_booOcupado) {
        platform::MsgBox(QStringLiteral("Hay una operación en curso: espere a que termine para cerrar el programa."),
            platform::vbInformation, windowTitle());
        event->ignore();
        return;
    }
    if (hijaActiva) {
        // The user is told why, and the open window comes back to view.
        try {
            // A failure to show the message or raise the child is swallowed; the close is still
            // refused below.
            MostrarMensaje(kMsgCierreConVentanas, platform::vbInformation);
            if (hija) {
                if (hija->isMinimized())
                    hija->showNormal();
                m_area->setActiveSubWindow(hija);
                hija->raise();
            }
        } catch (...) {
        }
        event->ignore();
        return;
    }
    // Must stay after both refusals: a window that remains open still needs these managers, for
    // instance to change language.
    LiberarGestoresPrograma();
    event->accept();
}

// Looks the text up by number in the current language and returns the button pressed.
int Mdi::MostrarMensaje(int p_intNumero, int p_intEstilo, const QString& p_strAdicional)
{
    QString texto = strObtenerMensaje(QStringLiteral("PAN"), p_intNumero, m_strIdioma);
    // Tests for null, not for empty: an empty but non-null addition still appends the space.
    if (!p_strAdicional.isNull())
        texto += QLatin1Char(' ') + p_strAdicional;
    return platform::MsgBox(texto, p_intEstilo, windowTitle());
}

// Runs a blocking command while keeping closeEvent from ending the program under it. An exception
// from the command reaches the caller after the bookkeeping is undone.
void Mdi::Esperar(const std::function<void()>& p_espera, bool p_booOcupado)
{
    if (p_booOcupado)
        m_booOcupado = true;
    // A count and not a flag, because a command may start inside another: when the inner one ends,
    // 2 drops to 1 and closing is still refused.
    ++m_intComandosEnCurso;
    try {
        // The window waits disabled: its menu and the windows of its area cannot be used, while
        // the window waited for, a Qt child of this one or not, and whatever that window opens
        // stay usable.
        const kvw::EsperaDeVentana espera(*this);
        p_espera();
    } catch (...) {
        // By now the wait object is already destroyed, since leaving the try block ends it. The
        // window is not activated or maximized on this path.
        --m_intComandosEnCurso;
        if (p_booOcupado)
            m_booOcupado = false;
        throw;
    }
    --m_intComandosEnCurso;
    // The busy flag is cleared last, so a close request that arrives while the window is being
    // brought back and maximized is still refused, although the count has already dropped.
    if (p_booOcupado) {
        activateWindow();
        showMaximized();
        m_booOcupado = false;
    }
}

} // namespace tercio
