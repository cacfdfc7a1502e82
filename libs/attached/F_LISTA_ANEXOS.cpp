// F_LISTA: the stored attached documents of one kind for one tax id.
#include "F_LISTA_ANEXOS.h"

#include "FlexGrid.h"
#include "clsGestorMensajes.h"
#include "clsGestorPantallas.h"
#include "clsPantallaRegistros.h"

#include "AnchoColumnas.h"
#include "Controles.h"
#include "KUN_FOR.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace anx {

namespace {
// Room for the requirement's number column.
constexpr int kAnchoRequerimiento = 1500;
} // namespace

// Builds the grid and four buttons and enters each in the control register under a name and index,
// the same "cmd" and index by which Cargar later names the buttons to the grid controller. Nothing
// is queried here: the kind of document and the tax id arrive with Inicializar.
F_LISTA::F_LISTA(ContextoPtr p_ctx, QWidget* parent)
    : VentanaAnexo(parent), m_ctx(std::move(p_ctx)), m_grdLista(new roza::FlexGrid(this))
{
    setObjectName(QStringLiteral("F_LISTA"));
    auto& r = roza::RegistroControles::de(this);
    m_grdLista->setObjectName(QStringLiteral("grdLista"));
    m_grdLista->setCols(8);
    m_grdLista->setRows(2);
    m_grdLista->setFixedRows(1);
    m_grdLista->setMinimumSize(roza::intTwipsAPixeles(10200, this), 240);
    r.registrar(QStringLiteral("grdLista"), -1, m_grdLista);
    const char* textos[] = {"&Imprimir listado_", "&Ordenar por NIF _", "&Modificar_", "&Salir_"};
    auto* botones = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(textos[i]), this);
        b->setObjectName(QStringLiteral("cmd%1").arg(i));
        b->setAutoDefault(false);
        r.registrar(QStringLiteral("cmd"), i, b);
        m_cmd.insert(i, b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        // The stretch goes in just before button 2, so printing and sorting stay at the left edge
        // while modifying and leaving sit at the right.
        if (i == 2)
            botones->addStretch();
        botones->addWidget(b);
    }
    connect(m_grdLista, &roza::FlexGrid::SelChange, this,
            [this] { SinErrores([&] { roza::clsControladorGrid::SeleccionarFilaGrid(m_grdLista, m_grdLista->RowSel()); }); });
    // A double click takes the path of button 2, with the same row checks, so both ways of
    // choosing a document set lngSecuencia and close the window.
    connect(m_grdLista, &roza::FlexGrid::DblClick, this, [this] { SinErrores([&] { cmd_Click(2); }); });
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(m_grdLista, 1);
    capa->addLayout(botones);
}

// Only stores the request. Cargar reads these values to pick the query, columns and title, so this
// has to run before the window loads, as lngElegir does by calling it ahead of exec.
void F_LISTA::Inicializar(bool p_booRectificacion, bool p_booRequerimiento, bool p_booRecurso, const QString& p_strNif,
                          const QString& p_strTitulo, const QString& p_strIdioma)
{
    vb::Trap t(QStringLiteral("Inicializar"));
    t.step([&] {
        m_booRectificacion = p_booRectificacion;
        m_booRequerimiento = p_booRequerimiento;
        m_booRecurso = p_booRecurso;
        m_strNif = p_strNif;
        m_strTitulo = p_strTitulo;
        m_strIdioma = p_strIdioma;
    });
}

// Prepares the window in a fixed order: the screen definition, the query name, the columns, then
// the controller, which is handed the query name and list item worked out before it. The first
// load of rows comes last because it needs all of these.
void F_LISTA::Cargar()
{
    vb::Trap t(QStringLiteral("Carga Formulario"));
    QString conexion;
    t.step([&] { (void)m_ctx->gobjGestorPantallas->definicion(objectName())->booInicializarPantalla(this, m_strIdioma, true); });
    // The flags are tested in order, so a requirement wins over a rectification and a
    // rectification over the third kind. With no flag set, both names stay empty. m_strItem is a
    // member because printing needs it again.
    t.step([&] {
        if (m_booRequerimiento) {
            conexion = QStringLiteral("LISTA_REQUERIMIENTO");
            m_strItem = QStringLiteral("LST_REQ");
        } else if (m_booRectificacion) {
            conexion = QStringLiteral("LISTA_RECTIFICACION");
            m_strItem = QStringLiteral("LST_RECT");
        } else if (m_booRecurso) {
            conexion = QStringLiteral("LISTA_RECURSO");
            m_strItem = QStringLiteral("LST_RECU");
        }
    });
    t.step([&] {
        const bool eus = m_strIdioma == QLatin1String("E");
        m_controlador.AddCampoSeleccion(7);
        // Button 3 is left out of the dependent controls: leaving the window needs no row, as
        // cmd_Click also shows.
        for (int i : {2, 0, 1})
            m_controlador.AddControlDependiente(QStringLiteral("cmd"), std::int16_t(i));
        m_controlador.AddColumna(1, 1000, 1);
        m_controlador.AddColumna(2, 3000, 1);
        m_controlador.AddColumna(3, 2000, 1);
        m_controlador.AddColumna(4, 1000, 1);
        // Columns 5 and 6 take turns by language: with "E" column 5 gets width 0 and column 6 gets
        // 1700, otherwise the reverse. The total width is therefore the same in both languages.
        m_controlador.AddColumna(5, eus ? 0 : 1700, eus ? 7 : 1);
        m_controlador.AddColumna(6, eus ? 1700 : 0, eus ? 1 : 7);
        m_controlador.AddColumna(7, m_booRequerimiento ? kAnchoRequerimiento : 0, 7);
        m_controlador.AddColumna(8, 0, 7);
    });
    t.step([&] {
        m_controlador.Inicializar(m_ctx->gobjGestorPantallas, m_ctx->gobjGestorSQL, m_ctx->gobjInterfazBD,
                                  m_ctx->gobjGestorObjetos, this, conexion, m_strItem, m_strIdioma, m_grdLista);
    });
    t.step([&] { m_cmd[1]->setText(m_ctx->gobjGestorMensajes->strMensaje(QStringLiteral("PAN"), 3, m_strIdioma)); });
    // Column 7 is 1500 twips wide only for requirements, so the grid's minimum width grows by the
    // same amount. This must come before adjustSize, which sizes the window from that minimum.
    t.step([&] {
        if (m_booRequerimiento)
            m_grdLista->setMinimumWidth(m_grdLista->minimumWidth() + roza::intTwipsAPixeles(kAnchoRequerimiento, this));
    });
    if (!m_strTitulo.isEmpty())
        setWindowTitle(m_strTitulo);
    adjustSize();
    // Zero means that there is no earlier document to select again.
    CargarListaDocumentos(0);
}

// Reloads the grid in the order held in m_strCampoOrden. A p_lngSecuencia above 0 is the document
// to find again after the reload; the old selection values are cleared first so that none survives
// from the previous load.
void F_LISTA::CargarListaDocumentos(std::int32_t p_lngSecuencia)
{
    vb::Trap t(QStringLiteral("Cargar Grid"));
    kv::Collection orden;
    t.step([&] { orden.add(m_strCampoOrden); });
    t.step([&] {
        m_controlador.ValoresSeleccion_RESET();
        m_controlador.strIdioma = m_strIdioma;
        if (p_lngSecuencia > 0)
            m_controlador.ValoresSeleccion_ADD(p_lngSecuencia);
    });
    // The condition is removed before it is added, so a reload after a change of order starts
    // without the one left by the load before.
    t.step([&] {
        // The tax id goes to the query as a value of the condition, never as statement text.
        m_controlador.RemoveCondicionConsulta(QStringLiteral("NIF"));
        // A tax id that is empty or only spaces adds no condition, so the list is then not
        // narrowed by tax id here.
        if (!vb::Trim(m_strNif).isEmpty())
            m_controlador.AddCondicionConsulta(QStringLiteral("NIF"), QStringLiteral("="), m_strNif, QStringLiteral("NIF"));
    });
    t.step([&] { m_controlador.CargarGrid(orden, false); });
    t.step([&] {
        // The tax ids, names and concepts are shown whole: a column narrower than its heading or its
        // values is widened, and the window grows with its columns, within the screen.
        kvw::AmpliarColumnasAlContenido(*m_grdLista, *m_grdLista->horizontalHeader());
        kvw::AgrandarVentanaParaColumnas(*this, *m_grdLista, kvw::intAnchoColumnas(*m_grdLista->horizontalHeader()));
    });
    // Scrolls to the document selected again, which may have moved far down in the new order. It
    // is skipped on a first load, on an empty list, or when the selected row lies outside 1 to
    // lngFilas.
    t.step([&] {
        if (p_lngSecuencia <= 0 || m_controlador.lngFilas() < 1)
            return;
        const std::int32_t fila = m_controlador.lngFilaSeleccionada();
        if (fila >= 1 && fila <= m_controlador.lngFilas())
            m_grdLista->setTopRow(fila);
    });
    // Lets pending repaints run but holds back keys and clicks, which could otherwise enter
    // cmd_Click before this call has returned.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Returns 0 when the list is empty or the selected row is outside 1 to lngFilas. Rows count from 1
// and serve directly as the index into Datos, so the range check has to precede the lookup.
std::int32_t F_LISTA::lngSecuenciaSeleccionada() const
{
    const std::int32_t fila = m_controlador.lngFilaSeleccionada();
    if (m_controlador.lngFilas() < 1 || fila < 1 || fila > m_controlador.lngFilas())
        return 0;
    const kv::CollectionPtr instancia = m_controlador.Datos()->collection(fila);
    return static_cast<std::int32_t>(kun::lngPAN_VAL(vb::CStr(instancia->item(QStringLiteral("SECUENCIA")))));
}

void F_LISTA::cmd_Click(int p_intIndice)
{
    vb::Trap t(QStringLiteral("CMD_CLICK"));
    t.step([&] {
        // Leaving is handled before the row checks, so it works on an empty list too, and
        // lngSecuencia keeps its 0. The other buttons, printing and sorting included, do nothing
        // without a selected row.
        if (p_intIndice == 3) {
            close();
            return;
        }
        const std::int32_t secuencia = lngSecuenciaSeleccionada();
        if (secuencia == 0 && m_controlador.lngFilas() < 1)
            return;
        const std::int32_t fila = m_controlador.lngFilaSeleccionada();
        if (fila < 1 || fila > m_controlador.lngFilas())
            return;
        switch (p_intIndice) {
        case 0:
            ImprimirListaDocumentos();
            break;
        // Switches the order and makes the caption offer the other one: from NOMBRE the list goes
        // to NIF and the button takes message 4; the next click returns to NOMBRE and message 3,
        // the one Cargar starts with. The current document is passed on so that it can be selected
        // again.
        case 1: {
            const bool aNif = m_strCampoOrden == QLatin1String("NOMBRE");
            m_strCampoOrden = aNif ? QStringLiteral("NIF") : QStringLiteral("NOMBRE");
            m_cmd[1]->setText(m_ctx->gobjGestorMensajes->strMensaje(QStringLiteral("PAN"), aNif ? 4 : 3, m_strIdioma));
            CargarListaDocumentos(secuencia);
            break;
        }
        case 2:
            // The number is set before closing because lngElegir reads it once exec returns.
            lngSecuencia = secuencia;
            close();
            break;
        default:
            break;
        }
    });
}

void F_LISTA::ImprimirListaDocumentos()
{
    vb::Trap t(QStringLiteral("Imprimir Lista"));
    t.step([&] {
        // Messages go in pairs, the title and then the text put before the row count: 5 and 6 for
        // a requirement, 7 and 8 for a rectification, 9 and 10 otherwise.
        const int titulo = m_booRequerimiento ? 5 : m_booRectificacion ? 7 : 9;
        gmen::clsGestorMensajes& men = *m_ctx->gobjGestorMensajes;
        const int filas = m_grdLista->Rows() - m_grdLista->FixedRows();
        // The loaded rows in the grid's present order.
        const auto datos = kv::Collection::create();
        // The loop stops at the smaller of the grid's data rows and the loaded rows. With 2 grid
        // rows, 1 of them fixed, and nothing loaded, filas is 1 but no row is added.
        for (int i = 1; i <= filas && i <= m_controlador.lngFilas(); ++i)
            datos->add(m_controlador.Datos()->collection(i));
        // The display name belongs to the whole application, so it is changed only while printing
        // and put back on both ways out; an exception is passed on after the name is restored.
        const QString antes = QGuiApplication::applicationDisplayName();
        QGuiApplication::setApplicationDisplayName(men.strMensaje(QStringLiteral("PAN"), 25, m_strIdioma) + QLatin1Char(' ')
                                                   + m_strTitulo);
        try {
            m_controlador.ImprimirFlexGrid(men.strMensaje(QStringLiteral("PAN"), titulo, m_strIdioma),
                                           men.strMensaje(QStringLiteral("PAN"), titulo + 1, m_strIdioma) + QLatin1Char(' ')
                                               + QString::number(filas),
                                           m_grdLista, datos, *m_ctx->gobjGestorObjetos, m_strItem, m_strIdioma,
                                           kv::Collection(), true, 7);
        } catch (...) {
            QGuiApplication::setApplicationDisplayName(antes);
            throw;
        }
        QGuiApplication::setApplicationDisplayName(antes);
    });
}

std::int32_t F_LISTA::lngElegir(const ContextoPtr& p_ctx, bool p_booRectificacion, bool p_booRequerimiento,
                                bool p_booRecurso, const QString& p_strNif, const QString& p_strTitulo,
                                const QString& p_strIdioma)
{
    // The window is a local object: exec blocks until it closes, and the number is copied out
    // before it is destroyed.
    F_LISTA lista(p_ctx);
    lista.Inicializar(p_booRectificacion, p_booRequerimiento, p_booRecurso, p_strNif, p_strTitulo, p_strIdioma);
    lista.exec();
    return lista.lngSecuencia;
}

} // namespace anx
