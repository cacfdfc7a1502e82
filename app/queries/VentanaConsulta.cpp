// The query windows' shared set-up, buttons, box events, pick lists and refresh of the boxes.
#include "VentanaConsulta.h"

#include "Controles.h"
#include "ListView.h"
#include "Mdi.h"
#include "TERCIO_MAIN.h"
#include "clsGestorPantallas.h"
#include "core/Error.h"
#include "core/vb.h"
#include "ctlTextBox.h"
#include "platform/MsgBox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tercio {

namespace {

// Runs a step of an event handler that passes over its errors.
template <class Paso> void sinErrores(Paso&& paso)
{
    // Qt does not support exceptions that leave a slot, so whatever paso throws stops here. What
    // paso did before the error stays done, and the caller goes on with its next statement.
    try {
        paso();
    } catch (...) {
    }
}

} // namespace

// Builds the controls common to the query windows. The virtual methods are not called from here,
// since a call in a base constructor does not reach the derived class; they wait for Cargar. The
// derived constructor adds its own boxes and ends with TerminarConstruccion.
VentanaConsulta::VentanaConsulta(const QString& p_strNombre, const QString& p_strObjeto, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , strNombre(p_strNombre)
    , m_strObjeto(p_strObjeto)
{
    setObjectName(p_strNombre);
    // Closing hides the window without deleting it, so the opener can still read booActivo
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);
    registrar(p_strNombre, -1, this);

    m_cbo = new QComboBox(this);
    m_cbo->setObjectName(QStringLiteral("Cbo0"));
    m_cbo->setMinimumWidth(360);
    registrar(QStringLiteral("Cbo"), 0, m_cbo);
    // Connected to activated, which Qt sends for a choice of the user and not for setCurrentIndex;
    // clsConsultas::booCargarCombo emits it by hand for the first entry.
    connect(m_cbo, &QComboBox::activated, this, [this](int i) { sinErrores([&] { CboClick(i); }); });

    const char* botones[] = { "Buscar Ahora", "Imprimir", "Salir", "Vaciar Campos", "Ordenar por ..." };
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(botones[i]), this);
        b->setObjectName(QStringLiteral("cmd%1").arg(i));
        b->setAutoDefault(false);
        m_cmd.insert(i, b);
        registrar(QStringLiteral("cmd"), i, b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    m_cmd[0]->setDefault(true);
    // Print and sort order stay off until clsConsultas::booCargarListView has put rows in the
    // list. It finds the two buttons by the registered name "cmd" and the indexes 1 and 4.
    m_cmd[1]->setEnabled(false);
    m_cmd[4]->setEnabled(false);

    m_lis = new kvw::ListView(this);
    m_lis->setObjectName(QStringLiteral("Lis0"));
    m_lis->setMinimumHeight(180);
    registrar(QStringLiteral("Lis"), 0, m_lis);
    ColorFondoLista(m_lis, lngAmarilloClaro);
    // The engine gets the signal's column number plus one: 0 is passed as 1.
    connect(m_lis, &kvw::ListView::columnClicked, this,
        [this](int c) { sinErrores([&] { m_objConsultas.OrdenarList(this, m_lis, c + 1); }); });

    auto* pic = new QFrame(this);
    pic->setObjectName(QStringLiteral("pic1"));
    pic->setFrameShape(QFrame::StyledPanel);
    registrar(QStringLiteral("pic"), 1, pic);
    m_lblEstado = new QLabel(pic);
    m_lblEstado->setObjectName(QStringLiteral("lblEstado0"));
    m_lblEstado->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long line of totals wraps instead of being cut.
    m_lblEstado->setWordWrap(true);
    // The engine writes the totals, or the message of an empty result, into the label it finds
    // under this name and index.
    registrar(QStringLiteral("lblEstado"), 0, m_lblEstado);
    auto* estado = new QHBoxLayout(pic);
    estado->setContentsMargins(6, 2, 6, 2);
    estado->addWidget(m_lblEstado, 1);

    // Left empty here: the derived window puts its selection frames in it. The header row created
    // below is filled by TerminarConstruccion.
    m_zonaSeleccion = new QVBoxLayout;
    auto* columna = new QVBoxLayout;
    // Search, print, clear and sort order stand together at the top; the stretch pushes the close
    // button to the bottom.
    for (int i : { 0, 1, 3, 4 })
        columna->addWidget(m_cmd[i]);
    columna->addStretch(1);
    columna->addWidget(m_cmd[2]);
    auto* medio = new QHBoxLayout;
    medio->addLayout(m_zonaSeleccion, 1);
    medio->addSpacing(8);
    medio->addLayout(columna);
    m_cabecera = new QHBoxLayout;
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(m_cabecera);
    principal->addLayout(medio);
    principal->addWidget(m_lis, 1);
    principal->addWidget(pic);
}

VentanaConsulta::~VentanaConsulta() = default;

void VentanaConsulta::registrar(const QString& p_strNombre, int p_intIndex, QObject* p_control)
{
    roza::RegistroControles::de(this).registrar(p_strNombre, p_intIndex, p_control);
}

// The index ties the box to its selection field: clsConsultas::GenerarConsulta looks up the field
// "K_" plus this number. The map entry is what TerminarConstruccion walks to connect the events,
// so a box created after that call would have none.
kvw::ctlTextBox* VentanaConsulta::crearTxt(int p_intIndex)
{
    auto* t = new kvw::ctlTextBox(this);
    t->setObjectName(QStringLiteral("Txt%1").arg(p_intIndex));
    m_txt.insert(p_intIndex, t);
    registrar(QStringLiteral("Txt"), p_intIndex, t);
    return t;
}

// Box for the description that goes with a code. Its registered name is "TxtD" and not "Txt", so
// the engine never takes its text as a search condition.
QLineEdit* VentanaConsulta::crearTxtD(int p_intIndex)
{
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("TxtD%1").arg(p_intIndex));
    m_txtD.insert(p_intIndex, t);
    registrar(QStringLiteral("TxtD"), p_intIndex, t);
    return t;
}

QToolButton* VentanaConsulta::crearCmdL(int p_intIndex)
{
    auto* b = new QToolButton(this);
    b->setText(QStringLiteral("..."));
    b->setObjectName(QStringLiteral("cmdL%1").arg(p_intIndex));
    m_cmdL.insert(p_intIndex, b);
    registrar(QStringLiteral("cmdL"), p_intIndex, b);
    // The leaving steps still waiting run before the lookup opens; run later, they could act on
    // the text the lookup has just put in the box.
    connect(b, &QToolButton::clicked, this, [this, p_intIndex] {
        TerminarAbandono();
        cmdL_Click(p_intIndex);
    });
    return b;
}

QLabel* VentanaConsulta::crearLbl(int p_intIndex, const QString& p_strTexto)
{
    auto* l = new QLabel(p_strTexto, this);
    l->setObjectName(QStringLiteral("lbl%1").arg(p_intIndex));
    m_lbl.insert(p_intIndex, l);
    registrar(QStringLiteral("lbl"), p_intIndex, l);
    return l;
}

QGroupBox* VentanaConsulta::crearFra(int p_intIndex, const QString& p_strTexto)
{
    auto* f = new QGroupBox(p_strTexto, this);
    f->setObjectName(QStringLiteral("fra%1").arg(p_intIndex));
    registrar(QStringLiteral("fra"), p_intIndex, f);
    return f;
}

// Must be called once all the controls exist, and box 0 must be among them, because it is placed
// in the header row here.
void VentanaConsulta::TerminarConstruccion()
{
    // The filer row: its label, the combo and the hidden box of the filer's tax id.
    m_cabecera->addWidget(crearLbl(0, QStringLiteral("Declarantes")));
    m_cabecera->addWidget(m_cbo, 1);
    m_cabecera->addWidget(Txt(0));
    Txt(0)->setFixedWidth(110);
    m_cabecera->addSpacing(160);
    // The filter goes on the window and on each descendant present now. A widget added later would
    // not get the Enter and Escape handling of eventFilter.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    for (auto it = m_txt.cbegin(); it != m_txt.cend(); ++it) {
        // The index is copied into the lambdas, since the iterator no longer exists when the
        // events arrive.
        const int indice = it.key();
        connect(
            it.value(), &kvw::ctlTextBox::Change, this, [this, indice] { sinErrores([&] { TextoCambiado(indice); }); });
        // After the focus has moved, so a pick list or a focus set here wins over it; a button
        // pressed meanwhile runs it first.
        connect(it.value(), &kvw::ctlTextBox::LostFocus, this, [this, indice] {
            // The index is queued before the call is posted. If a button runs TerminarAbandono
            // first, the posted call finds the list empty and does nothing.
            m_abandonosPendientes.append(indice);
            QMetaObject::invokeMethod(this, &VentanaConsulta::TerminarAbandono, Qt::QueuedConnection);
        });
    }
    for (QLineEdit* d : std::as_const(m_txtD))
        d->setMinimumWidth(220);
}

// Each index is taken off the list before its step runs, so a nested call cannot run the same step
// twice. Example: leaving box 3 by clicking the search button appends 3, cmd_Click handles it, and
// the posted call then has nothing left.
void VentanaConsulta::TerminarAbandono()
{
    while (!m_abandonosPendientes.isEmpty()) {
        const int indice = m_abandonosPendientes.takeFirst();
        sinErrores([&] { TextoAbandonado(indice); });
        // The step above may itself have changed a box. TraspasarMEM_PAN clears booCambios, so
        // several boxes left in a row cause one refresh unless a later step changes something
        // again.
        if (booCambios)
            sinErrores([&] { RefrescarCampos(); });
    }
}

QString VentanaConsulta::mensaje(std::int32_t p_lngNumero, const QString& p_strGrupo) const
{
    return strObtenerMensaje(p_strGrupo, p_lngNumero, strIdioma);
}

// ---- Load, keys, close ------------------------------------------------------------------------

void VentanaConsulta::Cargar()
{
    // InstalarConsultas loads the window before it is shown, and showEvent calls this again, so
    // the second call must do nothing. The flag is set before the work, which also stops a nested
    // call from starting the load twice.
    if (m_cargada)
        return;
    m_cargada = true;
    booActivo = true;
    booListaActual = false;
    vb::Trap t(QStringLiteral("Carga de Pantalla"));
    t.step([&] {
        if (!gobjGestorPantallas)
            throw vb::Error(vb::errObjectNotSet);
        (void)gobjGestorPantallas->definicion(strNombre)->booInicializarPantalla(this, strIdioma, false);
    });
    t.step([&] { gobjGestorPantallas->InicializarInterfaz(this, *gobjGestorObjetos, strNombre, strIdioma); });
    // Created here rather than in the constructor because the method is pure virtual in this
    // class. The engine receives the pointer below, before its set-up.
    m_objControlador = crearControlador();
    // The engine's own read-only connections (the filer list reads the write database too).
    t.step([&] { m_objConsultas.DtbEscritura = dao::Database::open(strBDEscritura, false, true); });
    t.step([&] { m_objConsultas.DtbLectura = dao::Database::open(strBDLectura, false, true); });
    // Names fill the combo and tax ids the parallel collection. Loading emits activated, so
    // CboClick runs and puts the first filer's tax id in box 0; booCargando is still true, so this
    // does not count as a change by the user.
    sinErrores([&] {
        (void)m_objConsultas.booCargarCombo(
            m_cbo, QStringLiteral("SELECT C020_NOMBRE, C010_NIF FROM LST01"), m_colNifsDeclarantes.get());
    });
    // These values must be in place before booInicializar: it checks strConsultaDatos in the
    // database, titles the columns by strIdioma and reads the stored order from the INI file.
    m_objConsultas.strIdioma = strIdioma;
    m_objConsultas.booApaisado = true;
    m_objConsultas.strConsultaDatos = strConsultaDatos();
    m_objConsultas.StrFicheroINI = QStringLiteral("TERCIO_2010.INI");
    m_objConsultas.objControlConsultas = m_objControlador;
    if (m_objConsultas.booInicializar(this, m_lis)) {
        sinErrores([&] {
            for (QLineEdit* d : std::as_const(m_txtD))
                EstablecerEstadoControl(d, false, lngAmarilloClaro);
        });
        sinErrores([&] { TrasInicializar(); });
        // Cleared after TrasInicializar, so the values that step writes in the boxes are not taken
        // for changes. It stays true when the set-up fails.
        booCargando = false;
    } else {
        platform::MsgBox(QStringLiteral("Error en la inicialización de la pantalla de consultas"), platform::vbCritical,
            windowTitle());
    }
    // The window may not become smaller than it was laid out.
    setMinimumSize(sizeHint());
}

void VentanaConsulta::showEvent(QShowEvent* event)
{
    // The load comes before the base handler. A window made by InstalarConsultas is already
    // loaded, and the call returns at once.
    Cargar();
    QWidget::showEvent(event);
}

void VentanaConsulta::closeEvent(QCloseEvent* event)
{
    // The opener's wait ends on this flag. It is cleared before the signal, so a receiver of
    // cerrada already finds the window inactive.
    booActivo = false;
    QWidget::closeEvent(event);
    Q_EMIT cerrada();
}

void VentanaConsulta::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The layout can resize the window before the load, when the engine has not yet recorded the
    // starting size; those events are passed over.
    if (m_cargada)
        m_objConsultas.Resize(this);
}

bool VentanaConsulta::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // Push buttons keep the key for themselves. For the other controls returning true stops
        // the event, so they never see the Enter that moved the focus.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier
            && !qobject_cast<QPushButton*>(watched)) {
            // Enter moves to the next control.
            focusNextChild();
            return true;
        }
        if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Filer, boxes and buttons -----------------------------------------------------------------

void VentanaConsulta::CboClick(int p_intIndex)
{
    // Combo entries count from 0 and collection items from 1: entry 0 reads item 1.
    const QString nif = m_colNifsDeclarantes->item(p_intIndex + 1).toString();
    // Choosing the same filer again leaves the list, its totals and the buttons as they are.
    if (nif == Txt(0)->Text())
        return;
    Txt(0)->setText(nif);
    m_cmd[1]->setEnabled(false);
    m_cmd[4]->setEnabled(false);
}

void VentanaConsulta::TextoCambiado(int)
{
    // Text written by the program while booCargando is true is no change to refresh. The status
    // line and the two buttons are reset in both cases.
    if (!booCargando)
        booCambios = true;
    // Yellow marks a list that no longer answers to the boxes. The flag limits the repaint to the
    // first change after a search.
    if (booListaActual) {
        booListaActual = false;
        ColorFondoLista(m_lis, lngAmarilloClaro);
    }
    m_lblEstado->clear();
    m_cmd[1]->setEnabled(false);
    m_cmd[4]->setEnabled(false);
}

// Makes a new filter object, fills it from the boxes and writes it back. The round trip is what
// turns a typed text into its screen form, and it ends with booCambios cleared.
void VentanaConsulta::RefrescarCampos()
{
    auto objetos = kv::Collection::create();
    TraspasarPAN_MEM(objetos);
    TraspasarMEM_PAN(objetos);
}

void VentanaConsulta::TraspasarPAN_MEM(const kv::CollectionPtr& p_colObjetos)
{
    vb::Trap t(QStringLiteral("PAN->MEM"));
    // The new object must be in the collection under m_strObjeto before the interface transfers
    // the boxes into that collection.
    auto instancia = kv::Collection::create();
    t.step([&] {
        (void)m_objConsultas.booNUEVO(m_strObjeto, instancia);
        p_colObjetos->add(instancia, m_strObjeto);
    });
    t.step([&] {
        (void)gobjGestorPantallas->interfaz(strNombre)->booPAN_MEM(this, *p_colObjetos, *gobjGestorObjetos, strIdioma);
    });
    t.step([&] {
        // The name as the filer's records keep it: upper case, without "," and ".", single blanks.
        kv::Variant nombre = QString();
        (void)gobjGestorObjetos->RecuperarValor(m_strObjeto, QStringLiteral("NOMBRE"), nombre, instancia);
        (void)gobjGestorObjetos->AsignarValor(m_strObjeto, QStringLiteral("NOMBRE"),
            strFormatearNombre(nombre.toString(), QStringLiteral("00000002W")), instancia);
    });
}

void VentanaConsulta::TraspasarMEM_PAN(const kv::CollectionPtr& p_colObjetos)
{
    vb::Trap t(QStringLiteral("MEM->PAN"));
    // Writing the boxes raises their Change events; the flag keeps them from setting booCambios.
    // Both flags are reset after the trapped step and not inside it, so an error halfway does not
    // skip the reset.
    booCargando = true;
    t.step([&] {
        (void)gobjGestorPantallas->interfaz(strNombre)->booMEM_PAN(this, *p_colObjetos, *gobjGestorObjetos, strIdioma);
    });
    booCargando = false;
    booCambios = false;
}

// Shows the list, finds the box bound to the property and writes the prepared code in it. Leaving
// the list without a choice, or finding no control for the property, changes nothing.
void VentanaConsulta::SeleccionarDeLista(const QString& p_strLista, std::int32_t p_lngTitulo, std::int32_t p_lngAncho,
    const QString& p_strPropiedad, QLineEdit* p_txtDescripcion,
    const std::function<QString(const QString&)>& p_preparar)
{
    vb::Trap t(QString {});
    t.step([&] {
        QString codigo, descripcion;
        if (!gobjGestorPantallas->booDesplegarListaDescripciones(gcolListas->collection(p_strLista), strIdioma, codigo,
                descripcion, mensaje(p_lngTitulo), p_lngAncho, 0, true))
            return;
        QObject* control = nullptr;
        if (!gobjGestorPantallas->booObtenerReferenciaControl(this, strNombre, m_strObjeto, p_strPropiedad, control))
            return;
        auto* caja = qobject_cast<kvw::ctlTextBox*>(control);
        // The steps below need the box's own methods, so a bound control of another class raises a
        // type mismatch inside the trapped step.
        if (!caja)
            throw vb::Error(vb::errTypeMismatch);
        // An empty p_preparar means the code is used as the list gave it.
        const QString valor = p_preparar ? p_preparar(codigo) : codigo;
        caja->setText(valor);
        if (p_txtDescripcion)
            p_txtDescripcion->setText(descripcion);
        caja->setStrCodigo(valor);
        // The window is made active again before the box takes the focus, which the list window
        // had held.
        activateWindow();
        caja->Enfocar();
    });
}

void VentanaConsulta::cmd_Click(int p_intIndex)
{
    // The box the click took the focus from is left first: its text shown in its screen form,
    // which counts as a change of the boxes, before the search lists what they ask for.
    TerminarAbandono();
    sinErrores([&] {
        switch (p_intIndex) {
        case 0:
            // Set before the load, so from here on the first change of a box turns the list yellow
            // again.
            booListaActual = true;
            (void)m_objConsultas.booCargarListView(this, m_lis, lngCodMen(), true);
            ColorFondoLista(m_lis, lngBlanco);
            break;
        case 1:
            // The title is the message, the filer's tax id and the filer's name, joined by single
            // blanks. These texts go in through the engine's members because the print call takes
            // just the window and the list.
            m_objConsultas.strTituloImpreso = vb::Trim(mensaje(lngMensajeTitulo())) + QLatin1Char(' ')
                + vb::Trim(Txt(0)->Text()) + QLatin1Char(' ') + m_cbo->currentText();
            m_objConsultas.strTituloNumRegs = mensaje(lngMensajeRegistros(), QStringLiteral("LIS"));
            m_objConsultas.strTituloModelo = mensaje(5, QStringLiteral("LIS"));
            (void)m_objConsultas.booImprimirListView(this, m_lis);
            break;
        case 2:
            close();
            break;
        case 3:
            // The buttons and the colour are set here as well, so they hold even when the boxes
            // were already empty and no change event came.
            m_objConsultas.VaciarCampos(this, m_lis);
            m_cmd[1]->setEnabled(false);
            ColorFondoLista(m_lis, lngAmarilloClaro);
            m_cmd[4]->setEnabled(false);
            break;
        case 4:
            m_objConsultas.OrdenarPor(this, m_lis, lngCodMen(), true);
            break;
        default:
            break;
        }
    });
}

} // namespace tercio
