// F_SELECCION: the selection screen.
#include "F_SELECCION.h"

#include "Controles.h"
#include "F_ORDEN.h"
#include "IFilingDriver.h"
#include "ListView.h"
#include "clsGesPresentacion.h"
#include "core/Error.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace gpre {

namespace {

const QString kSinDriver = QStringLiteral("No se ha establecido el objeto presentacion");

std::shared_ptr<IFilingDriver> driver(const clsGesPresentacion& g)
{
    auto d = std::dynamic_pointer_cast<IFilingDriver>(g.objPresentacion);
    if (!d)
        throw vb::Error(438, QStringLiteral("El objeto no admite esta propiedad o método"));
    return d;
}

void etiqueta(QObject* control, const char* codigo)
{
    roza::AsignarPropiedad(control, QStringLiteral("Tag"), QString::fromLatin1(codigo));
}

} // namespace

F_SELECCION::F_SELECCION(clsGesPresentacion& gestor, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , objGesPresentacion(&gestor)
    , m_seleccion(kv::Collection::create())
    , m_fra(new QFrame(this))
    , m_lst(new kvw::ListView(m_fra))
    , m_cmdSelAll(new QPushButton(m_fra))
    , m_cmdImprimirLista(new QPushButton(m_fra))
{
    setObjectName(QStringLiteral("F_SELECCION"));
    resize(roza::intTwipsAPixeles(11205, this), roza::intTwipsAPixeles(7155, this));
    m_fra->setAutoFillBackground(true);
    QPalette gris = m_fra->palette();
    gris.setColor(QPalette::Window, QColor(0xe0, 0xe0, 0xe0));
    m_fra->setPalette(gris);

    auto& r = roza::RegistroControles::de(this);
    r.registrar(QStringLiteral("fra"), m_fra);
    r.registrar(QStringLiteral("lstPresentacion"), m_lst);
    colocar(m_fra, 0, 0, 11205, 7155);
    colocar(m_lst, 150, 900, 10815, 5235);

    auto* combo = new QComboBox(m_fra);
    auto* lblCombo = new QLabel(m_fra);
    m_combos.append(combo);
    m_lblCombos.append(lblCombo);
    m_rectCombos.append(QRect(180, 480, 1515, 315));
    m_rectLblCombos.append(QRect(210, 240, 1605, 225));
    colocar(lblCombo, 210, 240, 1605, 225);
    colocar(combo, 180, 480, 1515, 315);
    r.registrar(QStringLiteral("lblCombo"), 0, lblCombo);
    r.registrar(QStringLiteral("cboSeleccion"), 0, combo);
    connect(combo, &QComboBox::activated, this, [this](int i) { CambioFiltro(0, i); });

    colocar(m_cmdSelAll, 8880, 270, 1035, 555);
    colocar(m_cmdImprimirLista, 9930, 270, 1005, 555);
    etiqueta(m_cmdSelAll, "M_SEL_TODAS");
    etiqueta(m_cmdImprimirLista, "M_LISTA");
    r.registrar(QStringLiteral("cmdSelAll"), m_cmdSelAll);
    r.registrar(QStringLiteral("cmdImprimirLista"), m_cmdImprimirLista);

    struct Boton {
        int x, w;
        const char* codigo;
    };
    const Boton botones[5] = {{150, 1695, "M_ORDENAR"}, {4890, 495, nullptr}, {7260, 495, nullptr},
                              {3435, 495, nullptr}, {9810, 1125, "M_SALIR"}};
    const QRect etiquetas[5] = {{1920, 6435, 1440, 660}, {5475, 6555, 1680, 525}, {7800, 6555, 1905, 525},
                                {3975, 6555, 795, 495}, {150, 6150, 10800, 270}};
    const char* codigosEtiqueta[5] = {nullptr, "M_IMPRIMIR", "M_INTERNET", "M_FORMA_PAGO", "M_TECLAS"};
    for (int i = 0; i < 5; ++i) {
        m_cmd[i] = new QPushButton(m_fra);
        colocar(m_cmd[i], botones[i].x, 6480, botones[i].w, 465);
        if (botones[i].codigo)
            etiqueta(m_cmd[i], botones[i].codigo);
        r.registrar(QStringLiteral("cmd"), i, m_cmd[i]);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Pulsado(i); });
        m_lbl[i] = new QLabel(m_fra);
        m_lbl[i]->setWordWrap(true);
        colocar(m_lbl[i], etiquetas[i].x(), etiquetas[i].y(), etiquetas[i].width(), etiquetas[i].height());
        if (codigosEtiqueta[i])
            etiqueta(m_lbl[i], codigosEtiqueta[i]);
        r.registrar(QStringLiteral("lbl"), i, m_lbl[i]);
    }
    m_lbl[0]->setStyleSheet(QStringLiteral("color: #000080;"));
    m_lbl[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lbl[0]->setWordWrap(true);
    m_cmd[1]->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_cmd[2]->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    m_cmd[3]->setText(QStringLiteral("€"));
    m_lbl[1]->setBuddy(m_cmd[1]);
    m_lbl[2]->setBuddy(m_cmd[2]);
    m_lbl[3]->setBuddy(m_cmd[3]);
    connect(m_cmdSelAll, &QPushButton::clicked, this, [this] { m_lista.SeleccionarTodos(); });
    connect(m_cmdImprimirLista, &QPushButton::clicked, this, [this] { ImprimirLista(); });

    vb::Trap carga(QStringLiteral("Form Load"));
    carga.step([&] {
        m_manejador.InicializarFormularioNormal(this);
        m_manejador.AsignarControlAdaptable(m_fra, true, true, false, false);
        m_manejador.AsignarControlAdaptable(m_lst, true, true, false, false);
        for (int i = 0; i < 5; ++i)
            m_manejador.AsignarControlAdaptable(m_cmd[i], false, false, false, true);
        for (int i = 0; i < 5; ++i)
            m_manejador.AsignarControlAdaptable(m_lbl[i], false, false, false, true);
        m_manejador.AsignarControlAdaptable(m_cmdImprimirLista, false, false, true, false);
        m_manejador.AsignarControlAdaptable(m_cmdSelAll, false, false, true, false);
        m_manejador.AsignarControlAdaptable(m_cmd[4], false, false, true, false);
    });
    m_cargando = true;
    InicializarPantalla();
    CargarLista();
    m_cargando = false;
}

F_SELECCION::~F_SELECCION() = default;

void F_SELECCION::colocar(QWidget* w, int izquierda, int arriba, int ancho, int alto)
{
    w->setGeometry(roza::intTwipsAPixeles(izquierda, this), roza::intTwipsAPixeles(arriba, this),
                   roza::intTwipsAPixeles(ancho, this), roza::intTwipsAPixeles(alto, this));
}

void F_SELECCION::InicializarPantalla()
{
    clsGesPresentacion& g = *objGesPresentacion;
    vb::Trap trap(QStringLiteral("Inicializar Pantalla"));
    trap.step([&] { setWindowTitle(g.strCaption); });
    trap.step([&] {
        if (g.objGestorMensajes)
            g.objGestorMensajes->CargarMensajes(this, QString());
    });
    trap.step([&] {
        m_cmd[3]->setVisible(g.booHabilitarFormaPago);
        m_lbl[3]->setVisible(g.booHabilitarFormaPago);
        m_cmd[3]->setEnabled(g.booHabilitarFormaPago);
        m_lbl[3]->setEnabled(g.booHabilitarFormaPago);
        m_cmd[2]->setVisible(g.booHabilitarInternet);
        m_lbl[2]->setVisible(g.booHabilitarInternet);
        m_cmd[2]->setEnabled(g.booHabilitarInternet);
        m_lbl[2]->setEnabled(g.booHabilitarInternet);
    });
    trap.step([&] {
        if (!g.objGestorMensajes)
            return;
        m_cmdImprimirLista->setToolTip(g.objGestorMensajes->strMensaje(QStringLiteral("M_IMPRIMIR_LISTA")));
        m_cmdSelAll->setToolTip(g.objGestorMensajes->strMensaje(QStringLiteral("M_SELECCIONAR_TODAS")));
    });
    trap.step([&] {
        m_lista.strFicheroConfiguracion = g.strFicConfiguracion;
        m_lista.Conectar(m_lst, true, false, true);
    });
    trap.step([&] {
        if (!g.colCampos)
            return;
        for (const kv::Variant& v : *g.colCampos) {
            auto c = v.toObjectAs<clsCampoConsulta>();
            m_lista.booAgregarColumna(c->strTitulo, -1, c->lngColAlignment(), c->booVisible, 0, QString());
        }
    });
    trap.step([&] {
        QString fichero;
        m_lista.CargarConfiguracion(fichero);
    });
    trap.step([&] { CrearCombos(); });
}

void F_SELECCION::CrearCombos()
{
    clsGesPresentacion& g = *objGesPresentacion;
    if (!g.colCombos)
        return;
    auto& r = roza::RegistroControles::de(this);
    QWidget* anterior = m_combos[0];
    for (int k = 0; k < g.colCombos->count(); ++k) {
        auto def = g.colCombos->item(k + 1).toObjectAs<clsComboConsulta>();
        if (k > 0) {
            // A copy of element 0 as it stands, one step to the right of the previous combo.
            QRect rc = m_rectCombos[0];
            QRect rl = m_rectLblCombos[0];
            const QRect& previo = m_rectCombos[k - 1];
            rc.moveLeft(previo.left() + previo.width() + 100);
            rl.moveLeft(rc.left());
            auto* combo = new QComboBox(m_fra);
            auto* lbl = new QLabel(m_fra);
            m_combos.append(combo);
            m_lblCombos.append(lbl);
            m_rectCombos.append(rc);
            m_rectLblCombos.append(rl);
            r.registrar(QStringLiteral("cboSeleccion"), k, combo);
            r.registrar(QStringLiteral("lblCombo"), k, lbl);
            QWidget::setTabOrder(anterior, combo);
            connect(combo, &QComboBox::activated, this, [this, k](int i) { CambioFiltro(k, i); });
            combo->show();
            lbl->show();
        }
        if (def->lngAnchura > 0) {
            m_rectCombos[k].setWidth(def->lngAnchura);
            m_rectLblCombos[k].setWidth(def->lngAnchura);
        }
        const QRect& rc = m_rectCombos[k];
        const QRect& rl = m_rectLblCombos[k];
        colocar(m_combos[k], rc.left(), rc.top(), rc.width(), rc.height());
        colocar(m_lblCombos[k], rl.left(), rl.top(), rl.width(), rl.height());
        m_lblCombos[k]->setText(def->strDescripcion);
        m_lblCombos[k]->setBuddy(m_combos[k]);
        def->CargarComboBox(m_combos[k]);
        anterior = m_combos[k];
    }
}

void F_SELECCION::CargarLista()
{
    clsGesPresentacion& g = *objGesPresentacion;
    vb::Trap trap(QStringLiteral("Cargar Lista"));
    m_cargando = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    trap.step([&] {
        m_lista.Clear();
        g.booCargarDeclaraciones();
    });
    trap.step([&] {
        m_lst->setUpdatesEnabled(false);
        for (const kv::Variant& v : *g.colDeclaraciones)
            m_lista.booAgregarFila(*v.toObjectAs<kv::Collection>(), QString(), QString(), false, QString(), false, -1);
        m_lst->setUpdatesEnabled(true);
    });
    trap.step([&] {
        // A long order is cut to the label's lines; the whole of it shows as the tooltip.
        const QString orden = g.strListaOrdenacion();
        m_lbl[0]->setToolTip(orden);
        m_lbl[0]->setText(m_lbl[0]->fontMetrics().elidedText(orden, Qt::ElideRight, m_lbl[0]->width() * 2 - 8));
    });
    trap.step([&] {
        const bool hay = g.colDeclaraciones && !g.colDeclaraciones->isEmpty();
        for (int i : {1, 2}) {
            m_cmd[i]->setEnabled(hay);
            m_lbl[i]->setEnabled(hay);
        }
        if (g.booHabilitarFormaPago) {
            m_cmd[3]->setEnabled(hay);
            m_lbl[3]->setEnabled(hay);
        }
    });
    QApplication::restoreOverrideCursor();
    m_cargando = false;
}

void F_SELECCION::RecargarFiltros()
{
    clsGesPresentacion& g = *objGesPresentacion;
    m_cargando = true;
    vb::Trap(QString()).step([&] {
        for (int k = 0; k < g.colCombos->count() && k < m_combos.size(); ++k) {
            auto def = g.colCombos->item(k + 1).toObjectAs<clsComboConsulta>();
            def->CargarValores();
            def->CargarComboBox(m_combos[k]);
        }
    });
    m_cargando = false;
}

void F_SELECCION::CambioFiltro(int k, int indice)
{
    if (m_cargando)
        return;
    try {
        objGesPresentacion->colCombos->item(k + 1).toObjectAs<clsComboConsulta>()->lngValorSeleccionado(indice);
        CargarLista();
    } catch (...) {
    }
}

void F_SELECCION::Pulsado(int indice)
{
    vb::Trap trap(QStringLiteral("cmd Click"));
    trap.step([&] {
        m_seleccion->clear();
        m_lista.booElementosSeleccionados(*m_seleccion);
    });
    switch (indice) {
    case 0: {
        bool modificado = false;
        trap.step([&] {
            F_ORDEN orden(*objGesPresentacion, this);
            orden.exec();
            modificado = orden.booDatosModificados;
        });
        if (modificado)
            CargarLista();
        break;
    }
    case 3:
        CambiarFormaPago();
        break;
    case 4:
        close();
        break;
    default:
        Presentar(indice);
        break;
    }
}

void F_SELECCION::Presentar(int indice)
{
    clsGesPresentacion& g = *objGesPresentacion;
    if (!g.colDeclaraciones || g.colDeclaraciones->isEmpty())
        return;
    vb::Trap trap(QStringLiteral("cmd Click"));
    QString tipo = indice == 1 ? QStringLiteral("P") : QStringLiteral("I");
    auto seleccion = kv::Collection::create();
    trap.step([&] {
        for (const kv::Variant& n : *m_seleccion)
            seleccion->add(g.colDeclaraciones->item(n.toLong()));
    });
    if (trap.ok() && !g.objPresentacion) {
        platform::MsgBox(kSinDriver, platform::vbInformation, windowTitle());
        trap.fail();
    }
    m_procesando = true;
    m_manejador.GuardarEstadoControles(this);
    m_manejador.DeshabilitarControles(this);
    if (trap.ok()) {
        trap.step([&] {
            auto errores = kv::Collection::create();
            if (!driver(g)->booValidarSeleccion(seleccion, tipo, errores)) {
                platform::MsgBox(errores && errores->count() > 0 ? errores->item(1).toString() : QString(),
                           platform::vbInformation, windowTitle());
                trap.fail();
            }
        });
    }
    if (trap.ok()) {
        bool refrescar = false;
        trap.step([&] {
            if (!driver(g)->booRealizarPresentacion(seleccion, tipo, refrescar, g))
                trap.fail();
        });
        if (refrescar) {
            RecargarFiltros();
            CargarLista();
        }
    }
    if (trap.ok() && tipo == QLatin1String("I"))
        g.booMostrarConexionOrvaNet();
    m_manejador.RecuperarEstadoControles(this);
    m_procesando = false;
}

void F_SELECCION::CambiarFormaPago()
{
    clsGesPresentacion& g = *objGesPresentacion;
    if (!g.colDeclaraciones || g.colDeclaraciones->isEmpty() || m_seleccion->isEmpty())
        return;
    if (m_seleccion->count() > 1) {
        const QString texto = g.objGestorMensajes ? g.objGestorMensajes->strMensaje(QStringLiteral("M_FP_SELUNA"))
                                                  : QString();
        platform::MsgBox(texto, platform::vbInformation,
                   g.strIdioma == QLatin1String("C") ? QStringLiteral("Cambiar Forma de Pago")
                                                     : QStringLiteral("Aldatu Ordainera"));
        return;
    }
    const std::int32_t fila = m_seleccion->item(1).toLong();
    auto declaracion = g.colDeclaraciones->collection(fila);
    if (!g.objPresentacion) {
        platform::MsgBox(kSinDriver, platform::vbInformation, windowTitle());
        return;
    }
    bool recargar = false;
    // A driver without the operation fails here; the list is reloaded all the same.
    vb::Trap(QStringLiteral("cmd Click")).step([&] {
        recargar = true;
        recargar = driver(g)->booModificarFormaPago(g, declaracion);
    });
    if (recargar) {
        CargarLista();
        m_lista.SeleccionarFila(fila);
    }
}

void F_SELECCION::ImprimirLista()
{
    vb::Trap(QStringLiteral("Imprimir Lista")).step([&] { objGesPresentacion->ImprimirListaDeclaraciones(impresora); });
}

void F_SELECCION::closeEvent(QCloseEvent* event)
{
    if (m_procesando) {
        event->ignore();
        return;
    }
    try {
        QString fichero;
        m_lista.GuardarConfiguracion(fichero);
    } catch (...) {
    }
    booActivo = false;
    event->accept();
}

void F_SELECCION::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    try {
        m_manejador.Resize(this);
    } catch (...) {
    }
}

} // namespace gpre
