// The picker of a rental's declared operation: its grid of the filer's rental operations, the
// tax-id marks and the room left on the chosen operation.
#include "F_DECLARADO_ARREN_LISTA.h"

#include "Controles.h"
#include "DaoLiterals.h"
#include "FlexGrid.h"
#include "RegistroComun.h"
#include "SumasDeclaracion.h"
#include "TERCIO_MAIN.h"
#include "VentanaRegistro.h"
#include "clsGestorPantallas.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tercio {

namespace {

const QString kDeclaranteArrenLista = QStringLiteral("DECLARANTE");
const QString kDeclaradoArrenLista = QStringLiteral("DECLARADO");
const QString kItem = QStringLiteral("LST05_ITEM");
// Grid columns of the row's mark, tax id and province or country code (properties 1, 2, 10).
constexpr std::int32_t kColumnaMarca = 0;
constexpr std::int32_t kColumnaNif = 1;
constexpr std::int32_t kColumnaPais = 9;

} // namespace

F_DECLARADO_ARREN_LISTA::F_DECLARADO_ARREN_LISTA(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(strNombre);
    setWindowTitle(QStringLiteral("Escoger Declarado_"));
    auto& registro = roza::RegistroControles::de(this);

    m_fra = new QFrame(this);
    m_fra->setObjectName(QStringLiteral("fra0"));
    registro.registrar(QStringLiteral("fra"), 0, m_fra);

    auto* datos = new QFrame(m_fra);
    datos->setFrameShape(QFrame::StyledPanel);
    auto* rejilla = new QGridLayout(datos);
    const char* const textos[] = {"Declarante_", "Nif_", "Nombre del Declarante_"};
    for (int i = 0; i < 3; ++i) {
        m_lblDat[i] = new QLabel(QString::fromUtf8(textos[i]), datos);
        m_lblDat[i]->setObjectName(QStringLiteral("LblDat%1").arg(i));
        registro.registrar(QStringLiteral("LblDat"), i, m_lblDat[i]);
        if (i == 0) {
            QFont f = m_lblDat[i]->font();
            f.setBold(true);
            m_lblDat[i]->setFont(f);
        } else {
            m_lblDat[i]->setFrameShape(QFrame::StyledPanel);
            m_lblDat[i]->setFrameShadow(QFrame::Sunken);
            m_lblDat[i]->setMinimumWidth(i == 1 ? 110 : 300);
        }
        rejilla->addWidget(m_lblDat[i], 0, i);
    }
    rejilla->setColumnStretch(2, 1);

    auto* instruccion = new QLabel(
        QStringLiteral("Escoga el Declarado (con operación B de arrendamiento) al que va a asociar el arrendamiento_"),
        m_fra);
    instruccion->setObjectName(QStringLiteral("Lbl0"));
    instruccion->setWordWrap(true);
    registro.registrar(QStringLiteral("Lbl"), 0, instruccion);

    m_grid = new roza::FlexGrid(m_fra);
    m_grid->setObjectName(QStringLiteral("grdDeclarados"));
    m_grid->setCols(11);
    m_grid->setRows(2);
    m_grid->setMinimumSize(640, 260);
    registro.registrar(QStringLiteral("grdDeclarados"), -1, m_grid);
    m_grid->installEventFilter(this);
    connect(m_grid, &roza::FlexGrid::SelChange, this, [this] {
        SinErrores([&] { roza::clsControladorGrid::SeleccionarFilaGrid(m_grid, m_grid->RowSel()); });
    });
    connect(m_grid, &roza::FlexGrid::DblClick, this, [this] { SinErrores([&] { cmd_Click(0); }); });

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(i == 0 ? QStringLiteral("&Aceptar") : QStringLiteral("&Cancelar"), m_fra);
        m_cmd[i]->setObjectName(QStringLiteral("cmd%1").arg(i));
        m_cmd[i]->setAutoDefault(false);
        registro.registrar(QStringLiteral("cmd"), i, m_cmd[i]);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        botones->addWidget(m_cmd[i]);
    }

    auto* marco = new QVBoxLayout(m_fra);
    marco->addWidget(datos);
    marco->addWidget(instruccion);
    marco->addWidget(m_grid, 1);
    marco->addLayout(botones);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(m_fra);
    resize(760, 420);
}

F_DECLARADO_ARREN_LISTA::~F_DECLARADO_ARREN_LISTA() = default;

void F_DECLARADO_ARREN_LISTA::showEvent(QShowEvent* event)
{
    Cargar();
    QDialog::showEvent(event);
}

void F_DECLARADO_ARREN_LISTA::Cargar()
{
    if (m_cargada)
        return;
    m_cargada = true;
    vb::Trap t(QStringLiteral("Carga de Pantalla"));
    const kv::CollectionPtr declarante = Datos->contains(kDeclaranteArrenLista) ? Datos->collection(kDeclaranteArrenLista) : nullptr;
    QString nifDec;
    t.step([&] {
        if (!gobjGestorPantallas)
            throw vb::Error(vb::errObjectNotSet);
        QString idioma = strIdioma;
        (void)gobjGestorPantallas->definicion(strNombre)->booInicializarPantalla(this, idioma, false);
    });
    t.step([&] {
        m_lblDat[0]->setText(strObtenerMensaje(QStringLiteral("GRP"), 2, strIdioma));
        nifDec = registro::strLeer(kDeclaranteArrenLista, QStringLiteral("NIF"), declarante);
        m_lblDat[1]->setText(nifDec);
        m_lblDat[2]->setText(registro::strLeer(kDeclaranteArrenLista, QStringLiteral("NOMBRE"), declarante));
    });
    // Parties abroad are never marked for their tax id.
    t.step([&] {
        (void)AgregarCondicionMarca(
            QString(), m_colExcepciones, 10, QString(), QString(),
            QStringLiteral("SELECT MARCA, NIF, NIF_VISIBLE, NIF_REP, COD_REP, COD_OPER, ")
                + QStringLiteral("NOMBRE, NIF_DEC, TIPO_DECLARADO, PROVINCIA_PAIS_COD FROM LST05 WHERE NIF_DEC = ")
                + dao::quoteText(nifDec) + QStringLiteral(" AND")
                + QStringLiteral(" MID(PROVINCIA_PAIS_COD,1,2) = '99' AND TRIM(PROVINCIA_PAIS_COD) NOT LIKE '99ES' "));
        // The grid shows the n-th property of a row in column n - 1: the country code, tenth
        // field of the query, is compared in column 9.
        for (const kv::Variant& v : m_colExcepciones) {
            const auto c = v.toObjectAs<kv::Collection>();
            c->remove(QStringLiteral("FILA_CONDICION"));
            c->add(std::int32_t(kColumnaPais), QStringLiteral("FILA_CONDICION"));
        }
    });
    t.step([&] {
        for (std::int16_t campo : {4, 6, 8, 9})
            m_controlador.AddCampoSeleccion(campo);
        m_controlador.AddControlDependiente(QStringLiteral("Cmd"), 0);
        m_controlador.AddCondicionConsulta(QStringLiteral("NIF_DEC"), QStringLiteral("="), nifDec, QString());
        const int anchos[] = {700, 0, 0, 1500, 0, 0, 0, 6300, 2000, 0, 0};
        const int alineaciones[] = {3, 0, 0, 3, 0, 0, 0, 0, 6, 0, 0};
        for (int c = 0; c < 11; ++c)
            m_controlador.AddColumna(c + 1, anchos[c], alineaciones[c]);
        m_controlador.Inicializar(gobjGestorPantallas, gobjGestorSQL, gobjBDEscritura, gobjGestorObjetos, this,
                                  QStringLiteral("LISTA_DECLARADOS_ARREN"), kItem, strIdioma, m_grid);
    });
    t.step([&] {
        const kv::CollectionPtr ddo = Datos->contains(kDeclaradoArrenLista) ? Datos->collection(kDeclaradoArrenLista) : nullptr;
        kv::Variant nif{QString()}, codRep{QString()}, codOper{std::int32_t(0)};
        if (ddo) {
            (void)gobjGestorObjetos->RecuperarValor(kItem, QStringLiteral("NIF"), nif, ddo);
            (void)gobjGestorObjetos->RecuperarValor(kItem, QStringLiteral("COD_REP"), codRep, ddo);
            (void)gobjGestorObjetos->RecuperarValor(kItem, QStringLiteral("COD_OPER"), codOper, ddo);
        }
        CargarDeclarados(vb::CStr(nif), vb::CStr(codRep), static_cast<std::int32_t>(vb::Val(vb::CStr(codOper))));
    });
}

void F_DECLARADO_ARREN_LISTA::CargarDeclarados(const QString& p_strNif, const QString& p_strCodRep,
                                               std::int32_t p_lngCodOper)
{
    const QString nif = vb::UCase(vb::Trim(p_strNif));
    SinErrores([&] { m_controlador.strIdioma = strIdioma; });
    SinErrores([&] { m_grid->setVisible(false); });
    SinErrores([&] {
        m_controlador.ValoresSeleccion_RESET();
        if (!nif.isEmpty())
            m_controlador.ValoresSeleccion_ADD(nif);
        if (!p_strCodRep.isEmpty() && p_strCodRep >= QLatin1String("0"))
            m_controlador.ValoresSeleccion_ADD(p_strCodRep);
        if (p_lngCodOper > 0)
            m_controlador.ValoresSeleccion_ADD(p_lngCodOper);
    });
    kv::Collection orden;
    SinErrores([&] {
        QString nombre = QStringLiteral("NOMBRE"), importe = QStringLiteral("IMPORTE_OPER"), asc = QStringLiteral("ASC");
        QString lista;
        bool leerINI = false;
        (void)EstablecerOrdenLista(nombre, orden, asc, lista, leerINI);
        (void)EstablecerOrdenLista(importe, orden, asc, lista, leerINI);
    });
    SinErrores([&] { m_controlador.CargarGrid(orden, false); });
    SinErrores([&] {
        if (m_controlador.lngFilas() < 1)
            return;
        const std::int32_t fila = m_controlador.lngFilaSeleccionada();
        (void)AnadirMarca(kColumnaNif, kColumnaMarca, *m_grid, kItem, QStringLiteral("MARCA"), *m_controlador.Datos(), &m_colExcepciones,
                          nullptr);
        roza::clsControladorGrid::SeleccionarFilaGrid(m_grid, fila);
        if (m_grid->Rows() > m_grid->FixedRows())
            m_grid->setTopRow(std::max(fila, 1));
    });
    SinErrores([&] { m_grid->setVisible(true); });
    SinErrores([&] { m_fra->repaint(); });
    SinErrores([&] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

bool F_DECLARADO_ARREN_LISTA::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            SinErrores([&] { cmd_Click(0); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void F_DECLARADO_ARREN_LISTA::cmd_Click(int p_intIndex)
{
    vb::Trap t(QStringLiteral("Acción"));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_booError = false;
    booAceptar = false;
    if (p_intIndex == 1) {
        reject();
        return;
    }
    if (m_controlador.lngFilas() < 1)
        return;
    const std::int32_t fila = m_controlador.lngFilaSeleccionada();
    if (fila < 1 || fila > m_controlador.lngFilas())
        return;
    auto paso = [&](const std::function<void()>& f) {
        if (!t.step(f))
            m_booError = true;
    };
    QString nif, codRep;
    std::int32_t codOper = 0;
    paso([&] {
        const kv::CollectionPtr elegido = m_controlador.Datos()->collection(fila);
        kv::Variant v{QString()};
        (void)gobjGestorObjetos->RecuperarValor(kItem, QStringLiteral("NIF"), v, elegido);
        nif = vb::CStr(v);
        v = QString();
        (void)gobjGestorObjetos->RecuperarValor(kItem, QStringLiteral("COD_REP"), v, elegido);
        codRep = vb::CStr(v);
        v = std::int32_t(0);
        (void)gobjGestorObjetos->RecuperarValor(kItem, QStringLiteral("COD_OPER"), v, elegido);
        codOper = static_cast<std::int32_t>(vb::Val(vb::CStr(v)));
    });
    paso([&] {
        (void)m_clsDeclarado.booBAS_MEM(DeclaradoEscogido, Datos->collection(kDeclaranteArrenLista), nif, codRep, codOper, true);
    });
    kv::Currency libre;
    paso([&] { libre = curValorMaximo(DeclaradoEscogido, true, nullptr); });
    if (libre > kv::Currency()) {
        if (!m_booError) {
            booAceptar = true;
            accept();
        }
        return;
    }
    platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 21, strIdioma), platform::vbExclamation,
                     strTituloAdministracion());
}

} // namespace tercio
