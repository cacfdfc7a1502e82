// The list windows' shared frame: building, load, reload and positioning, activation, row marks,
// print titles, Enter and double click, one command at a time, unload.
#include "FormularioLista.h"

#include "Controles.h"
#include "Mdi.h"
#include "TERCIO_MAIN.h"
#include "TERCIO_MAIN_Inicio.h"
#include "RegistroComun.h"
#include "VentanaRegistro.h"
#include "clsDeclarante.h"
#include "DaoDatabase.h"
#include "clsGestorPantallas.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tercio {

namespace {

// Messages of a reload that could not read the list's rows: the write database held by another
// copy of the program (or busy, or not open again), and any other failure of the statement; and
// of a filer whose row could not be read (which is not a filer gone).
constexpr int kMsgBaseDatosEnUso = 7;
constexpr int kMsgListaNoActualizada = 9520;
constexpr int kMsgDeclaranteNoLeido = 8;

} // namespace

// Replaces a value and keeps its place and key, by way of a temporary key because one key cannot
// stand twice. With A, MARCA, B the order passes through A, BORRAR_MARCA, MARCA, B, then A,
// BORRAR_MARCA, B, then A, MARCA, BORRAR_MARCA, B, and ends as A, MARCA, B.
void SustituirElemento(kv::Collection& p_Coleccion, const kv::Variant& p_Valor, const QString& p_strClave)
{
    vb::Trap t(QStringLiteral("SustituirElemento"));
    const QString temporal = QStringLiteral("BORRAR_") + p_strClave;
    t.step([&] { p_Coleccion.addBefore(p_Valor, p_strClave, temporal); });
    t.step([&] { p_Coleccion.remove(p_strClave); });
    t.step([&] { p_Coleccion.addBefore(p_Valor, temporal, p_strClave); });
    t.step([&] { p_Coleccion.remove(temporal); });
}

// Builds the widgets and hooks up the list's callbacks but reads no data; that waits for Cargar at
// the first show, when the derived constructor has added its own buttons and labels. The settings
// are read from m_config, since the parameter has been moved from.
FormularioLista::FormularioLista(const QString& p_strNombre, Configuracion p_Config, QWidget* parent)
    : QWidget(parent)
    , strNombre(p_strNombre)
    , m_config(std::move(p_Config))
{
    setObjectName(p_strNombre);

    m_lblTitulo = crearLbl(QStringLiteral("lblTitulo"), 0, QString(), this);
    QFont titulo = m_lblTitulo->font();
    titulo.setPointSizeF(titulo.pointSizeF() * 1.35);
    titulo.setBold(true);
    m_lblTitulo->setFont(titulo);
    auto* imgEscudo = new QLabel(this);
    imgEscudo->setPixmap(escudo());
    registrar(QStringLiteral("imgEscudo"), -1, imgEscudo);

    m_fra = new QFrame(this);
    m_fra->setObjectName(QStringLiteral("fra0"));
    m_fra->setFrameShape(QFrame::StyledPanel);
    registrar(QStringLiteral("fra"), 0, m_fra);

    m_lista = new listctl::ctrlLista(m_fra);
    // The page size sets both the rows per page and the height: 18 rows give 18 * 225 + 450 =
    // 4500.
    m_lista->setFilasPagina(m_config.intFilasPagina);
    // Room for a page of rows and the widest list's shown columns.
    m_lista->setHeightLista(m_config.intFilasPagina * 225 + 450);
    m_lista->setWidthLista(11000);
    QWidget* vista = m_lista;
    vista->setObjectName(m_config.strNombreLista);
    registrar(m_config.strNombreLista, -1, vista);

    // These layouts are the slots that a derived window fills: data labels above, the list column
    // and the buttons side by side, and a foot below. Adding them to the frame's layout hands
    // their ownership to Qt.
    m_datos = new QGridLayout;
    m_datos->setHorizontalSpacing(12);
    m_columnaLista = new QVBoxLayout;
    m_columnaLista->addWidget(vista, 1);
    m_botones = new QVBoxLayout;
    m_pie = new QVBoxLayout;
    auto* centro = new QHBoxLayout;
    centro->addLayout(m_columnaLista, 1);
    centro->addLayout(m_botones);
    auto* marco = new QVBoxLayout(m_fra);
    marco->addLayout(m_datos);
    marco->addSpacing(6);
    marco->addLayout(centro, 1);
    marco->addLayout(m_pie);

    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(imgEscudo);
    cabecera->addSpacing(8);
    cabecera->addWidget(m_lblTitulo, 1);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(cabecera);
    principal->addWidget(m_fra, 1);

    // The callbacks capture this. The list is a child of the frame and the frame of this window,
    // so they do not outlive it.
    m_lista->BeforeShow = [this](kv::CollectionPtr& fila, QString& marca) {
        if (m_config.booMarcas)
            BeforeShow(fila, marca);
    };
    m_lista->ErrorCargarDatos = [this](const vb::Error&, listctl::NucleoLista::CausaFallo p_Causa) {
        // The list keeps the rows it had; the user is told why it did not change.
        SinErrores([&] {
            platform::MsgBox(mensaje(p_Causa == listctl::NucleoLista::CausaFallo::BaseDatosEnUso ? kMsgBaseDatosEnUso
                                                                                                  : kMsgListaNoActualizada),
                             platform::vbInformation, strTituloAdministracion());
        });
    };
    m_lista->BeforePrint = [this] { BeforePrint(); };
    m_lista->KeyPress = [this](std::int16_t& tecla) { KeyPress(tecla); };
    // A double click acts as button 1. Exceptions stop here, so none travels back into the list
    // control.
    m_lista->DblClick = [this] {
        try {
            cmd_Click(1);
        } catch (...) {
        }
    };
}

FormularioLista::~FormularioLista() = default;

void FormularioLista::registrar(const QString& p_strNombre, int p_intIndex, QObject* p_control)
{
    roza::RegistroControles::de(this).registrar(p_strNombre, p_intIndex, p_control);
}

// An index below 0 means a control without a number: "lblTitulo" with 0 is named "lblTitulo0",
// with -1 just "lblTitulo". The register gets the name and the index separately.
QLabel* FormularioLista::crearLbl(const QString& p_strNombre, int p_intIndex, const QString& p_strTexto, QWidget* p_padre)
{
    auto* l = new QLabel(p_strTexto, p_padre);
    l->setObjectName(p_intIndex < 0 ? p_strNombre : p_strNombre + QString::number(p_intIndex));
    registrar(p_strNombre, p_intIndex, l);
    return l;
}

// Creates the button, files it under its number and appends it to the column, so the order of
// calls sets the order on screen. The lambda copies the number that Comando will receive.
QPushButton* FormularioLista::crearCmd(int p_intIndex, const QString& p_strTexto)
{
    auto* b = new QPushButton(p_strTexto, m_fra);
    b->setObjectName(QStringLiteral("cmd%1").arg(p_intIndex));
    b->setAutoDefault(false);
    b->setMinimumWidth(130);
    registrar(QStringLiteral("cmd"), p_intIndex, b);
    m_cmd.insert(p_intIndex, b);
    m_botones->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, p_intIndex] { cmd_Click(p_intIndex); });
    return b;
}

QLabel* FormularioLista::crearLblDat(int p_intIndex, const QString& p_strTexto, int p_intFila, int p_intColumna,
                                  bool p_booValor)
{
    QLabel* l = crearLbl(QStringLiteral("LblDat"), p_intIndex, p_strTexto, m_fra);
    // A value gets a sunken box whose text can be selected with the mouse; a caption is just bold.
    // Column 1 holds short values (110 wide at least), other columns longer ones (300).
    if (p_booValor) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(p_intColumna == 1 ? 110 : 300);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    } else {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    m_datos->addWidget(l, p_intFila, p_intColumna);
    m_datos->setColumnStretch(2, 1);
    // Kept by number so that it can be found later: strSubtitulo takes the print subtitle from
    // label 0.
    m_lblDat.insert(p_intIndex, l);
    return l;
}

QString FormularioLista::mensaje(int p_intNumero, const QString& p_strGrupo) const
{
    return strObtenerMensaje(p_strGrupo, p_intNumero, strIdioma);
}

// Gives empty text for a missing row, a missing field, and a Null or Empty value, so callers need
// no checks before the conversion.
QString FormularioLista::strCampo(const kv::CollectionPtr& p_Fila, const QString& p_strCampo)
{
    if (!p_Fila || !p_Fila->contains(p_strCampo))
        return QString();
    const kv::Variant v = p_Fila->item(p_strCampo);
    return v.isNull() || v.isEmpty() ? QString() : vb::CStr(v);
}

// Goes through strCampo and Val, so "12" gives 12 and a missing or Null field gives 0; the result
// does not tell a missing field from a stored zero.
std::int32_t FormularioLista::lngCampo(const kv::CollectionPtr& p_Fila, const QString& p_strCampo)
{
    return static_cast<std::int32_t>(vb::Val(strCampo(p_Fila, p_strCampo)));
}

// Throws instead of returning a null, so callers use the result directly; the error surfaces in
// their trap or in cmd_Click.
IGestorRed& FormularioLista::red()
{
    if (!gobjGestorRed)
        throw vb::Error(vb::errObjectNotSet);
    return *gobjGestorRed;
}

// Follows the same rule as red(): a missing main window is an error for the caller's trap.
Mdi& FormularioLista::principal()
{
    if (!Mdi::instancia())
        throw vb::Error(vb::errObjectNotSet);
    return *Mdi::instancia();
}

// The filer's record must have been put into Datos under this key by whoever opened the list.
kv::CollectionPtr FormularioLista::declarante() const
{
    return Datos->collection(QStringLiteral("DECLARANTE"));
}

// ---- Load ---------------------------------------------------------------------------------------

void FormularioLista::Cargar()
{
    // Every show comes through here, but the setup runs once. The flag is set before the work, so
    // a setup that fails in part is not repeated at the next show.
    if (m_cargada)
        return;
    m_cargada = true;
    // Added now because the derived constructor has finished placing its buttons; the stretch
    // keeps them together at the top.
    m_botones->addStretch(1);
    vb::Trap t(QStringLiteral("Carga Formulario"));
    t.step([&] {
        if (!gobjGestorPantallas)
            throw vb::Error(vb::errObjectNotSet);
        QString idioma = strIdioma;
        (void)gobjGestorPantallas->definicion(strNombre)->booInicializarPantalla(this, idioma, false);
    });
    // Runs after the screen definition, so the texts that the window sets itself have the last
    // word.
    t.step([&] { EtiquetasVentana(); });
    t.step([&] {
        // Both databases are checked before the list gets either; the steps below attach the write
        // database, the form and the language before the list is configured.
        if (!gobjBDLectura || !gobjBDEscritura)
            throw vb::Error(vb::errObjectNotSet);
        m_lista->setBDRead(gobjBDLectura->Dtb());
    });
    t.step([&] { m_lista->setBDWrite(gobjBDEscritura->Dtb()); });
    t.step([&] { m_lista->setObjFormulario(this); });
    t.step([&] { m_lista->setIdioma(strIdioma); });
    t.step([&] { m_lista->ConfigurarLista(m_config.strDefinicion); });
    t.step([&] {
        const QString filtro = strFiltro();
        if (!filtro.isEmpty())
            m_lista->setStrSQLWhere(filtro);
    });
    // One dependent number may need the name "CMD" in capitals instead of the configured name; the
    // others use the configured one.
    for (int indice : m_config.colDependientes)
        t.step([&] {
            m_lista->AddControlDependiente(indice == m_config.intDependienteMayusculas ? QStringLiteral("CMD")
                                                                                          : m_config.strNombreDependiente,
                                           static_cast<std::int16_t>(indice));
        });
    t.step([&] { m_lista->setFicheroINI(strFicheroINI()); });
    // The first field starts a new order with a null, and each later one is added to the order
    // built so far. With fields A and B, the rows are sorted by A and then by B.
    t.step([&] {
        for (int i = 0; i < m_config.colOrden.size(); ++i)
            (void)m_lista->booEstablecerOrden(m_config.colOrden.at(i), i == 0 ? nullptr : m_lista->Orden(),
                                              QStringLiteral("ASC"));
    });
    if (m_config.booTotales)
        t.step([&] {
            auto totales = kv::Collection::create();
            totales->add(QStringLiteral("IMPORTE_OPER"));
            m_lista->colTotalesImpresion = totales;
        });
    // The first load comes after the filter and the order are set, so it already uses both.
    Recargar();
    // Tells PrimeraActivacion, which showEvent queues right after this method, that the initial
    // row is still to be selected.
    m_booPrimeraActivacion = true;
    if (Mdi* mdi = Mdi::instancia())
        connect(mdi, &Mdi::datosCambiados, this, [this](QObject* origen) {
            // Each list answers for itself: one that fails is reported and the others still reload.
            if (origen != this) {
                vb::Trap aviso(strTituloComandos());
                aviso.step([&] { RecargarDatosGuardados(); });
            }
        });
}

// ---- Reload and positioning ----------------------------------------------------------------------

void FormularioLista::Recargar()
{
    // The frame is disabled while rows load and events are processed. Each step stands apart, so
    // the frame is enabled again even if the load fails.
    SinErrores([&] { m_fra->setEnabled(false); });
    // The marks are emptied before the rows are read, so those of the previous load do not linger.
    if (m_config.booVaciarMarcas)
        SinErrores([&] { m_marcas.Vaciar(); });
    SinErrores([&] { m_lista->CargarDatos(true, true); });
    SinErrores([&] { m_fra->repaint(); });
    SinErrores([&] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    SinErrores([&] { m_fra->setEnabled(true); });
    // The derived window's hook comes last, with the load attempted and the frame usable again.
    SinErrores([&] { TrasRecargar(); });
}

// Starts from the list's own selection collection, fills in the key fields given and moves to that
// row. It must follow the reload, since the row looked for may be new.
void FormularioLista::RecargarYPosicionar(const QList<QPair<QString, QString>>& p_Claves)
{
    Recargar();
    auto seleccion = kv::Collection::create();
    m_lista->InicializarColeccionSeleccion(*seleccion);
    for (const auto& [clave, valor] : p_Claves)
        m_lista->ModificarCampoElementoSel(*seleccion, clave, valor);
    m_lista->Posicionar(seleccion);
}

// Answers a change of stored data announced by another window: checks the filer, refreshes the
// heading, attaches the databases again and reloads on the same row.
void FormularioLista::RecargarDatosGuardados()
{
    // A list not shown yet has nothing to refresh; its first show will read the current data.
    if (!m_cargada)
        return;
    if (booDeUnDeclarante()) {
        const QString nif = registro::strLeer(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), declarante());
        // A read that fails says nothing of the filer: the list stays as it is.
        bool existe = false;
        if (!booLeerDeclaranteGuardado(nif, existe))
            return;
        // A list waiting for a window is not closed, since closeEvent would refuse it anyway; it
        // goes on to the reload below.
        if (!existe && !m_booOcupado) {
            // The restored copy or a change of tax id took the filer away: its lists go with it.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
                sub->close();
            else
                close();
            return;
        }
        if (existe) {
            // Reads into the collection already held in Datos, so the labels set next show the
            // stored values.
            SinErrores([&] { (void)clsDeclarante().booBAS_MEM(declarante(), nif); });
            SinErrores([&] { EtiquetasVentana(); });
        }
    }
    // The handles are taken afresh, because the change may have closed and opened the databases
    // again, as a change of tax id does with its switch to exclusive access and back.
    SinErrores([&] { m_lista->setBDRead(gobjBDLectura->Dtb()); });
    SinErrores([&] { m_lista->setBDWrite(gobjBDEscritura->Dtb()); });
    // Taken before the reload replaces the rows, and used afterwards to return to the same one.
    const kv::CollectionPtr seleccionado = m_lista->colElementoSeleccionado();
    Recargar();
    SinErrores([&] { m_lista->Posicionar(seleccionado); });
}

// Gives two answers: the return value tells whether the read worked, and p_booGuardado whether the
// filer exists. Callers must test the first before they trust the second.
bool FormularioLista::booLeerDeclaranteGuardado(const QString& p_strNif, bool& p_booGuardado) const
{
    p_booGuardado = false;
    try {
        const dao::DatabasePtr bd = gobjBDEscritura ? gobjBDEscritura->Dtb() : nullptr;
        // A closed database takes the same path as a failed statement, so it is not mistaken for a
        // filer that is gone.
        if (!bd || !bd->isOpen())
            throw vb::Error(vb::errObjectNotSet);
        const dao::BoundValue clave[] = {dao::BoundValue::ofText(p_strNif)};
        // The statement yields 1 for a stored filer and no row otherwise, which arrives as a Null
        // value. The tax id is bound, so it needs no quoting.
        p_booGuardado = bd->firstValuePrepared(QStringLiteral("SELECT 1 FROM DECLARANTE WHERE NIF = ?"), clave).kind
            != dao::BoundValue::Kind::Null;
        return true;
    } catch (...) {
        platform::MsgBox(mensaje(kMsgDeclaranteNoLeido), platform::vbInformation, strTituloAdministracion());
        return false;
    }
}

// The deleted row's key is of no use now, so the list is placed on whatever row it has selected
// after the reload.
void FormularioLista::RecargarTrasBorrar()
{
    Recargar();
    m_lista->Posicionar(m_lista->colElementoSeleccionado());
}

// Returns null for a list without rows, without a selection or with an empty one, so commands need
// a single test.
kv::CollectionPtr FormularioLista::filaSeleccionada() const
{
    if (m_lista->lngNumRegistros() < 1)
        return nullptr;
    kv::CollectionPtr fila = m_lista->colElementoSeleccionado();
    if (!fila || fila->count() == 0)
        return nullptr;
    return fila;
}

// ---- Activation and events ------------------------------------------------------------------------

void FormularioLista::showEvent(QShowEvent* event)
{
    // Loading comes before the base handler, so the window first appears with its rows.
    Cargar();
    QWidget::showEvent(event);
    QPointer<FormularioLista> yo(this);
    // A zero timer puts the activation off until the event loop runs again, after the show has
    // been handled. If the window is destroyed before that, nothing runs.
    QTimer::singleShot(0, this, [yo] {
        if (yo)
            yo->PrimeraActivacion();
    });
}

void FormularioLista::PrimeraActivacion()
{
    // Set at every show, ahead of the test that limits the rest to the first one.
    SinErrores([&] { m_lista->setStrNumRegistros(vb::Trim(mensaje(m_config.intMensajeRegistros))); });
    if (!m_booPrimeraActivacion)
        return;
    m_booPrimeraActivacion = false;
    SinErrores([&] {
        const auto claves = colClavesIniciales();
        if (claves.isEmpty())
            return;
        // Pending layout and paint events are handled before the move, while clicks and keys wait.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        auto seleccion = kv::Collection::create();
        m_lista->InicializarColeccionSeleccion(*seleccion);
        for (const auto& [clave, valor] : claves)
            m_lista->ModificarCampoElementoSel(*seleccion, clave, valor);
        m_lista->Posicionar(seleccion);
    });
    SinErrores([&] { m_lista->setFocus(); });
}

// Turns the stored mark into the sign shown beside the row: "*" gives "@", while Null, empty or
// blank text gives none. It is called for lists configured with marks.
void FormularioLista::BeforeShow(kv::CollectionPtr& p_Fila, QString& p_strMarca)
{
    vb::Trap t(m_config.strNombreLista + QStringLiteral("_BeforeShow"));
    p_strMarca.clear();
    t.step([&] {
        const kv::Variant marca = p_Fila->item(QStringLiteral("MARCA"));
        const QString texto = marca.isNull() || marca.isEmpty() ? QString() : vb::CStr(marca);
        if (!vb::Trim(texto).isEmpty())
            p_strMarca = QStringLiteral("@");
    });
    // Comes after the mark was read, because it blanks the field in the row. The field is replaced
    // in its place, so the order of the columns holds.
    t.step([&] { SustituirElemento(*p_Fila, QString(), QStringLiteral("MARCA")); });
}

QString FormularioLista::strSubtitulo() const
{
    return m_lblDat.value(0) ? m_lblDat.value(0)->text() : QString();
}

// Titles are read when printing starts, so they match the labels as they are then, including a
// heading refreshed by a reload.
void FormularioLista::BeforePrint()
{
    SinErrores([&] {
        m_lista->TipoImpresion = 1;
        m_lista->strTituloImpresion = m_lblTitulo->text();
        m_lista->strSubTituloImpresion = strSubtitulo();
        m_lista->strTituloModelo = QStringLiteral("347");
        m_lista->intTamanoFuenteImpresion = 9;
    });
}

void FormularioLista::KeyPress(std::int16_t& p_intTecla)
{
    // Enter (13) acts as button 1; any other key passes through unchanged.
    if (p_intTecla != 13)
        return;
    // A zero tells the list that the key has been used; it is set before the command, which may
    // wait for a window.
    p_intTecla = 0;
    SinErrores([&] { cmd_Click(1); });
    // Gives the focus back after the command, so the keyboard goes on working in the list.
    SinErrores([&] { m_lista->setFocus(); });
}

// ---- Commands ----------------------------------------------------------------------------------

void FormularioLista::cmd_Click(int p_intIndex)
{
    // One command at a time: a list whose command waits for a window ignores the others.
    if (m_booOcupado)
        return;
    QPointer<FormularioLista> yo(this);
    try {
        // Errors that a handler's own traps do not take end here as a message under the commands'
        // title, so none escapes into Qt's event handling.
        Comando(p_intIndex);
    } catch (...) {
        const vb::Error e = vb::toError(std::current_exception());
        platform::MsgBox(e.description(), platform::vbInformation, strTituloComandos());
    }
}

void FormularioLista::AbrirYEsperar(VentanaRegistro& p_Ventana)
{
    // While the flag is set, cmd_Click ignores commands, closeEvent refuses to close and a
    // vanished filer does not close the list. The guard object clears it on an exception as well.
    m_booOcupado = true;
    struct Libre {
        bool& ocupado;
        ~Libre() { ocupado = false; }
    } libre{m_booOcupado};
    p_Ventana.show();
    EsperarVentana(p_Ventana);
}

void FormularioLista::CerrarNavegando()
{
    // Set before the close, because closeEvent reads it to skip AlCerrarSinNavegar when another
    // list takes over.
    m_booNavegando = true;
    // Inside the main window the frame around this widget has to close, or an empty frame would
    // remain; without one, the widget closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void FormularioLista::closeEvent(QCloseEvent* event)
{
    // Closing now would destroy the list under a command that still waits for its window.
    if (m_booOcupado) {
        event->ignore();
        return;
    }
    // The list is ended before the derived window's closing hook runs.
    SinErrores([&] { m_lista->Terminar(); });
    if (!m_booNavegando)
        SinErrores([&] { AlCerrarSinNavegar(); });
    QWidget::closeEvent(event);
    // Sent for a close that went through, after the hooks; a refused close returns earlier and
    // sends nothing.
    Q_EMIT cerrada();
}

} // namespace tercio
