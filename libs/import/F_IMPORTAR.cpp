// The import wizard: its controls, the steps with their checks, the file, character-set and
// format choices and their settings, the rejected-lines and error-list buttons, and closing.
#include "F_IMPORTAR.h"

#include "Controles.h"
#include "DisposicionContadores.h"
#include "F_AVANCE.h"
#include "F_MOSTRAR.h"
#include "KUN_BAS_Controles.h"
#include "KUN_FIC.h"
#include "ProcesoImportacion.h"
#include "clsGesImportacion.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "platform/Memory.h"
#include "platform/UiHooks.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTableWidget>
#include <QVBoxLayout>

namespace gimp {

namespace {

// Runs an import as a four-step dialog: choosing the file, processing it with counters, deciding
// about records that already exist, and importing. The constructor builds the controls; Mostrar
// then receives the manager and Cargar fills them from its messages and settings. After that
// cmd_Click drives the steps: booValidarPaso decides whether to advance, m_lngPaso changes,
// MostrarPaso brings the window in line with it, and the work of the new step runs. m_booOcupado
// blocks closing during that work, and m_booInicializando keeps the filling of the lists from
// being stored as a choice.
constexpr int kPasos = 4;
const QString kFichero = QStringLiteral("Fichero");
const QString kJuego = QStringLiteral("Juego Caracteres");
const QString kFormato = QStringLiteral("Formato Importacion");

// The header picture: a data sheet going into a folder.
QPixmap imagenCabecera()
{
    QPixmap p(48, 48);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x40, 0x55, 0x80), 1.5));
    g.setBrush(QColor(0xf4, 0xf7, 0xfc));
    // Painting order is stacking order. The sheet comes first, then the folder, whose top at 30.5
    // covers the sheet's lower edge at 31.5, and the arrow last, with its tip at 29 just above the
    // folder.
    g.drawRect(QRectF(8.5, 3.5, 22, 28));
    for (int i = 0; i < 5; ++i)
        g.drawLine(QPointF(12.5, 9.5 + 4 * i), QPointF(26.5, 9.5 + 4 * i));
    g.setBrush(QColor(0xe8, 0xb8, 0x4a));
    g.setPen(QPen(QColor(0x9a, 0x6d, 0x10), 1.5));
    g.drawRect(QRectF(14.5, 30.5, 28, 14));
    QPainterPath flecha;
    flecha.moveTo(34, 12);
    flecha.lineTo(34, 22);
    flecha.lineTo(30, 22);
    flecha.lineTo(37, 29);
    flecha.lineTo(44, 22);
    flecha.lineTo(40, 22);
    flecha.lineTo(40, 12);
    flecha.closeSubpath();
    g.setPen(QPen(QColor(0x1f, 0x6e, 0x3a), 1.2));
    g.setBrush(QColor(0x3c, 0xa8, 0x5e));
    g.drawPath(flecha);
    return p;
}

// "name|pattern|name|pattern" as the file dialog's filters; "*.*" is every file.
QString filtrosDialogo(const QString& filtro)
{
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString nombre = vb::Trim(partes.at(i));
        const int parentesis = nombre.indexOf(QLatin1Char('('));
        if (parentesis > 0)
            nombre = vb::Trim(nombre.left(parentesis));
        QString patron = vb::Trim(partes.at(i + 1));
        if (patron == QLatin1String("*.*"))
            patron = QStringLiteral("*");
        filtros << nombre + QStringLiteral(" (") + patron + QLatin1Char(')');
    }
    return filtros.join(QStringLiteral(";;"));
}

// A stored list position: the position, -1 for "no selection", or nothing when unusable.
std::optional<int> posicionGuardada(const QString& valor, int elementos)
{
    bool ok = false;
    const int n = vb::Trim(valor).toInt(&ok);
    // With two elements, "0" and "1" are positions and "-1" is a valid empty selection, while "2",
    // "-2", an empty text or a word give nothing, so the caller keeps its default.
    if (!ok || n < -1 || n >= elementos)
        return std::nullopt;
    return n;
}

} // namespace

F_IMPORTAR::ElegirFichero& F_IMPORTAR::fnElegirFichero()
{
    // The chooser is one static object returned by reference, so assigning to it replaces the
    // dialog for every wizard in the process. A replacement must keep the contract that
    // cmdBuscar_Click relies on: return true and fill the path only when a file was chosen.
    static ElegirFichero f = [](const QString& carpeta, const QString& filtro, QString& ruta) {
        const QString elegida
            // The toolkit's own dialog, which speaks the program's language.
            = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), carpeta, filtrosDialogo(filtro),
                nullptr, QFileDialog::DontUseNativeDialog);
        if (elegida.isEmpty())
            return false;
        ruta = elegida;
        return true;
    };
    return f;
}

std::function<void(kvw::F_MOSTRAR&)>& F_IMPORTAR::fnMostrarRechazados()
{
    // Shared and replaceable like the file chooser. The default shows the viewer modally, which
    // matters because MostrarRegistrosRechazados owns the viewer as a local object that is
    // destroyed as soon as this call returns.
    static std::function<void(kvw::F_MOSTRAR&)> f = [](kvw::F_MOSTRAR& v) { v.exec(); };
    return f;
}

F_IMPORTAR::F_IMPORTAR(QWidget* parent)
    : QDialog(parent)
    , strFicheroLog(kun::strComponerRuta(QString(), QStringLiteral("Importacion.Log")))
{
    setObjectName(QStringLiteral("F_IMPORTAR"));
    setWindowTitle(QStringLiteral("Importación de Datos"));
    // Closing only hides the window; whoever created it must delete it. The records stay held
    // until the destructor runs.
    setAttribute(Qt::WA_DeleteOnClose, false);
    construir();
}

F_IMPORTAR::~F_IMPORTAR()
{
    // An exception that left a destructor would end the program, so everything here is caught. The
    // manager pointer is tested because the wizard may be destroyed without Mostrar ever having
    // set it.
    try {
        // A progress window while the records held for the import are let go.
        gpre::F_AVANCE avance;
        MostrarAvanceDescarga(avance, objGesImportacion ? objGesImportacion->objGestorMensajes.get() : nullptr);
        // Only the reference to the manager is dropped, since Mostrar stored the address of an
        // object owned elsewhere. The manager therefore has to outlive the wizard, whose progress
        // window uses its messages just before this.
        objGesImportacion = nullptr;
        colDatosImportacion.reset();
        avance.Descargar(true);
        QCoreApplication::processEvents();
    } catch (...) {
        // Releasing never fails the manager.
    }
}

void F_IMPORTAR::registrar(QObject* control, const QString& nombre, int indice, const char* tag)
{
    control->setObjectName(nombre);
    // An index of -1 marks a control that is not part of a numbered group, such as "cmdBuscar",
    // and leaves the property unset. The tag is the message key of the caption; MostrarPaso reads
    // it back for the Next button.
    if (indice >= 0)
        control->setProperty("index", indice);
    if (tag)
        control->setProperty("Tag", QString::fromLatin1(tag));
    roza::RegistroControles::de(this).registrar(nombre, indice, control);
}

void F_IMPORTAR::construir()
{
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);
    principal->addWidget(construirCabecera());

    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    principal->addWidget(linea);

    m_fraCentral = new QWidget(this);
    m_fraCentral->setObjectName(QStringLiteral("fraCentral"));
    auto* pila = new QStackedLayout(m_fraCentral);
    // StackAll leaves all four pages visible as far as the layout is concerned, so it is
    // MostrarPaso that hides all but the current one. The pages share one area, which is why
    // moving between steps does not resize the window.
    pila->setStackingMode(QStackedLayout::StackAll);
    pila->addWidget(construirPaso0());
    pila->addWidget(construirPaso1());
    pila->addWidget(construirPaso2());
    pila->addWidget(construirPaso3());
    principal->addWidget(m_fraCentral, 1);

    auto* linea2 = new QFrame(this);
    linea2->setFrameShape(QFrame::HLine);
    linea2->setFrameShadow(QFrame::Sunken);
    principal->addWidget(linea2);

    auto* botones = new QFrame(this);
    botones->setObjectName(QStringLiteral("FraBotones"));
    auto* barra = new QHBoxLayout(botones);
    barra->setContentsMargins(10, 8, 10, 10);
    const char* tags[] = { "M_ANTERIOR", "M_SIGUIENTE", "M_SALIR", "M_LST_RECHAZADOS", "M_LST_ERRORES" };
    const char* iniciales[]
        = { "< &Anterior _", "Si&guiente > _", "&Salir _", "&Registros Rechazados", "&Lista de Errores" };
    // The index is the button's identity: 0 goes back, 1 goes on, 2 closes, 3 shows the rejected
    // records and 4 the error list. cmd_Click and MostrarPaso depend on these numbers, while the
    // position on screen is set separately by the order of the addWidget calls below.
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(iniciales[i]), botones);
        // In a QDialog an auto-default button takes over the Enter key when it gets the focus.
        // With that turned off, Enter stays with Next, the one button made default below.
        b->setAutoDefault(false);
        registrar(b, QStringLiteral("cmd"), i, tags[i]);
        m_cmd.insert(i, b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    barra->addWidget(m_cmd[3]);
    barra->addWidget(m_cmd[4]);
    barra->addStretch(1);
    barra->addWidget(m_cmd[0]);
    barra->addWidget(m_cmd[1]);
    barra->addSpacing(12);
    barra->addWidget(m_cmd[2]);
    m_cmd[1]->setDefault(true);
    principal->addWidget(botones);

    // The step frames in the middle band, at least as large as the design (10335 by 7305 twips).
    setMinimumSize(intPixeles(10335) + 24, intPixeles(7305));
    // The minimum is 689 + 24 = 713 by 487 pixels. The size hint wins in either direction where it
    // is larger, for example with a wide font, so the controls are not squeezed at the start.
    resize(sizeHint().expandedTo(minimumSize()));
}

QWidget* F_IMPORTAR::construirCabecera()
{
    m_fraFondoFijo = new QFrame(this);
    m_fraFondoFijo->setObjectName(QStringLiteral("fraFondoFijo"));
    m_fraFondoFijo->setAutoFillBackground(true);
    QPalette pal = m_fraFondoFijo->palette();
    // Both colours are set together: a desktop theme with light text would otherwise leave the
    // titles unreadable on the white band. The white is painted only because the frame fills its
    // own background.
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    m_fraFondoFijo->setPalette(pal);
    auto* cab = new QHBoxLayout(m_fraFondoFijo);
    cab->setContentsMargins(16, 10, 12, 10);
    auto* textos = new QVBoxLayout;
    m_lblTitulo = new QLabel(QStringLiteral("Título de lo que se realiza en cada paso"), m_fraFondoFijo);
    QFont negrita = m_lblTitulo->font();
    negrita.setBold(true);
    m_lblTitulo->setFont(negrita);
    m_lblExplicacion = new QLabel(QStringLiteral("Explicación de lo que se realiza en cada paso."), m_fraFondoFijo);
    m_lblExplicacion->setWordWrap(true);
    m_lblExplicacion->setContentsMargins(14, 0, 0, 0);
    registrar(m_lblTitulo, QStringLiteral("lblMensajePasoTitulo"));
    registrar(m_lblExplicacion, QStringLiteral("lblMensajePasoExplicacion"));
    textos->addWidget(m_lblTitulo);
    textos->addWidget(m_lblExplicacion);
    cab->addLayout(textos, 1);
    m_imgZEL = new QLabel(m_fraFondoFijo);
    m_imgZEL->setObjectName(QStringLiteral("imgZEL"));
    m_imgZEL->setPixmap(imagenCabecera());
    cab->addWidget(m_imgZEL);
    return m_fraFondoFijo;
}

QWidget* F_IMPORTAR::construirPaso0()
{
    auto* f = new QFrame(m_fraCentral);
    registrar(f, QStringLiteral("Fra"), 0);
    m_fra.insert(0, f);
    auto* g = new QGridLayout(f);
    g->setContentsMargins(24, 24, 24, 12);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);

    m_lbl.insert(0, new QLabel(QStringLiteral("Fichero que contiene los datos a importar _"), f));
    registrar(m_lbl[0], QStringLiteral("lbl"), 0, "M_FICH");
    m_txt = new QLineEdit(f);
    registrar(m_txt, QStringLiteral("txt"), 0);
    // Lets eventFilter select the whole path when the box receives the focus.
    m_txt->installEventFilter(this);
    m_lbl[0]->setBuddy(m_txt);
    m_cmdBuscar = new QPushButton(QStringLiteral("&Buscar _"), f);
    m_cmdBuscar->setAutoDefault(false);
    registrar(m_cmdBuscar, QStringLiteral("cmdBuscar"), -1, "M_BUSCAR");
    connect(m_cmdBuscar, &QPushButton::clicked, this, [this] { cmdBuscar_Click(); });
    g->addWidget(m_lbl[0], 0, 0, 1, 2);
    g->addWidget(m_txt, 1, 0, 1, 2);
    g->addWidget(m_cmdBuscar, 1, 2);
    g->setRowMinimumHeight(2, 18);

    // The captions of the two lists get dot leaders the label's width cuts.
    m_lbl.insert(1, new QLabel(QStringLiteral("Formato del fichero _"), f));
    registrar(m_lbl[1], QStringLiteral("lbl"), 1, "M_FTO");
    m_cboFormato = new QComboBox(f);
    registrar(m_cboFormato, QStringLiteral("cboFormato"));
    m_lbl.insert(2, new QLabel(QStringLiteral("Juego de Caracteres _"), f));
    registrar(m_lbl[2], QStringLiteral("lbl"), 2, "M_JUEGO");
    m_cboJuego = new QComboBox(f);
    registrar(m_cboJuego, QStringLiteral("cboJuego"));
    // Every selection is stored, the user's choice of the item already selected included.
    connect(m_cboJuego, &QComboBox::currentIndexChanged, this, [this] { cboJuego_Click(); });
    connect(m_cboJuego, &QComboBox::activated, this, [this] { cboJuego_Click(); });
    for (int i : { 1, 2 }) {
        // The captions end in a hundred dot leaders, and a label that asked for the width of its
        // text would stretch the window. An ignored width makes the label take only what the
        // column gives it, from 200 pixels up, and cut the rest.
        m_lbl[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_lbl[i]->setMinimumWidth(200);
    }
    m_lbl[1]->setBuddy(m_cboFormato);
    m_lbl[2]->setBuddy(m_cboJuego);
    m_cboFormato->setMinimumWidth(260);
    m_cboJuego->setMinimumWidth(260);
    g->addWidget(m_lbl[1], 3, 0);
    g->addWidget(m_cboFormato, 3, 1, 1, 2);
    g->addWidget(m_lbl[2], 4, 0);
    g->addWidget(m_cboJuego, 4, 1, 1, 2);
    g->setColumnStretch(0, 1);
    g->setRowStretch(5, 1);
    setTabOrder(m_txt, m_cmdBuscar);
    setTabOrder(m_cmdBuscar, m_cboFormato);
    setTabOrder(m_cboFormato, m_cboJuego);
    return f;
}

QLabel* F_IMPORTAR::etiquetaTabla(QWidget* padre, const QString& nombre, int indice, int left, int top, int width,
    int height, Qt::Alignment alineacion)
{
    auto* l = new QLabel(padre);
    registrar(l, nombre, indice);
    // Positions and sizes arrive in twips and become whole pixels, rounded down: a height of 225
    // is 15 pixels and a left of 2940 is 196. The caller gives only the horizontal alignment, as
    // the vertical centring is added here.
    l->setGeometry(intPixeles(left), intPixeles(top), intPixeles(width), intPixeles(height));
    l->setAlignment(alineacion | Qt::AlignVCenter);
    return l;
}

QWidget* F_IMPORTAR::construirPaso1()
{
    auto* f = new QFrame(m_fraCentral);
    registrar(f, QStringLiteral("Fra"), 1);
    m_fra.insert(1, f);
    auto* v = new QVBoxLayout(f);
    v->setContentsMargins(12, 8, 12, 0);
    v->setSpacing(2);
    auto* fila = new QHBoxLayout;
    m_lbl.insert(4, new QLabel(QStringLiteral("Fichero de datos"), f));
    registrar(m_lbl[4], QStringLiteral("lbl"), 4, "M_FICHERO_DATOS");
    QFont negrita = m_lbl[4]->font();
    negrita.setBold(true);
    m_lbl[4]->setFont(negrita);
    m_lblFichero = new QLabel(QStringLiteral("Fichero"), f);
    registrar(m_lblFichero, QStringLiteral("lblFichero"));
    m_lblFichero->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_lblFichero->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblTama = new QLabel(QStringLiteral("0 bytes."), f);
    registrar(m_lblTama, QStringLiteral("lblTama"));
    m_lblProgreso = new QLabel(QStringLiteral("0%"), f);
    registrar(m_lblProgreso, QStringLiteral("lblProgreso"));
    m_lblProgreso->setMinimumWidth(70);
    m_lblProgreso->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Takes no room in the row until it is shown.
    m_lblProgreso->setVisible(false);
    fila->addWidget(m_lbl[4]);
    fila->addWidget(m_lblFichero, 1);
    fila->addWidget(m_lblTama);
    fila->addWidget(m_lblProgreso);
    v->addLayout(fila);

    // The counter table, placed by its twip layout.
    const DisenoContadores d;
    m_tabla = new QWidget(f);
    m_tabla->setObjectName(QStringLiteral("tablaContadores"));
    // The area is fixed at 687 by 377 pixels because its children are placed by coordinates and no
    // layout would move them if it changed size.
    m_tabla->setFixedSize(intPixeles(10305), intPixeles(d.altoMarco));
    m_shaRecCabecera = new QFrame(m_tabla);
    m_shaRecCabecera->setObjectName(QStringLiteral("shaRecCabecera"));
    m_shaRecCabecera->setGeometry(intPixeles(90), intPixeles(300), intPixeles(10125), intPixeles(315));
    m_shaRecCabecera->setAutoFillBackground(true);
    QPalette pal = m_shaRecCabecera->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Mid).lighter(150));
    m_shaRecCabecera->setPalette(pal);
    struct Cabecera {
        int indice, left, top, width, height;
        const char* inicial;
        const char* tag;
    };
    // Number 4 is missing because it belongs to the data file caption above the table. The "lbl"
    // numbers are shared by all the steps, so a new label needs one that no other page uses.
    const Cabecera cabeceras[] = { { 3, 3000, 330, 1545, 285, "Procesados", "M_PROCESADOS" },
        { 5, 4620, 330, 1605, 285, "Correctos", "M_CORRECTOS" }, { 6, 6270, 330, 1605, 285, "Erróneos", "M_ERRONEOS" },
        { 7, 7920, 330, 1605, 285, "Rechazados", "M_RECHAZADOS" } };
    for (const Cabecera& c : cabeceras) {
        QLabel* l = etiquetaTabla(
            m_tabla, QStringLiteral("lbl"), c.indice, c.left, c.top, c.width, c.height, Qt::AlignHCenter);
        l->setText(QString::fromUtf8(c.inicial));
        l->setProperty("Tag", QString::fromLatin1(c.tag));
        l->setFont(negrita);
        m_lbl.insert(c.indice, l);
    }
    // Row 0, the design template of an entity block.
    m_shaRectangulo.insert(0, new QFrame(m_tabla));
    registrar(m_shaRectangulo[0], QStringLiteral("shaRectangulo"), 0);
    m_shaRectangulo[0]->setFrameShape(QFrame::Box);
    m_shaRectangulo[0]->setGeometry(
        intPixeles(90), intPixeles(d.topRectangulo0), intPixeles(10125), intPixeles(d.altoRectangulo0));
    m_lblEntidad.insert(
        0, etiquetaTabla(m_tabla, QStringLiteral("lblEntidad"), 0, 210, d.topEntidad0, 2700, 225, Qt::AlignLeft));
    m_lblEntidad[0]->setFont(negrita);
    m_lblProcesados.insert(0,
        etiquetaTabla(
            m_tabla, QStringLiteral("lblProcesados"), 0, 2940, d.topContadores0, 1605, 225, Qt::AlignHCenter));
    m_lblCorrectos.insert(0,
        etiquetaTabla(m_tabla, QStringLiteral("lblCorrectos"), 0, 4620, d.topContadores0, 1605, 225, Qt::AlignHCenter));
    m_lblErroneos.insert(0,
        etiquetaTabla(m_tabla, QStringLiteral("lblErroneos"), 0, 6270, d.topContadores0, 1605, 225, Qt::AlignHCenter));
    m_lblRechazados.insert(0,
        etiquetaTabla(
            m_tabla, QStringLiteral("lblRechazados"), 0, 7920, d.topContadores0, 1605, 225, Qt::AlignHCenter));
    // Starts with one row and 100 columns. Cells cannot be edited and a click selects the whole
    // row, so the grid serves for reading records only.
    auto* grid = new QTableWidget(1, 100, m_tabla);
    registrar(grid, QStringLiteral("GrdEntidad"), 0);
    grid->setGeometry(intPixeles(180), intPixeles(d.topGrid0), intPixeles(9945), intPixeles(d.altoGrid0));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    grid->horizontalHeader()->setDefaultSectionSize(60);
    grid->setWordWrap(false);
    m_grd.insert(0, grid);
    // Row 99, the others row.
    m_shaRectangulo.insert(99, new QFrame(m_tabla));
    registrar(m_shaRectangulo[99], QStringLiteral("shaRectangulo"), 99);
    m_shaRectangulo[99]->setFrameShape(QFrame::Box);
    m_shaRectangulo[99]->setGeometry(
        intPixeles(90), intPixeles(2100), intPixeles(10125), intPixeles(d.altoRectangulo99));
    // The number 99 keeps this row apart from the entity blocks, which count up from 0. It has a
    // name and a rejected counter but no processed, correct or erroneous ones, so code that goes
    // through the counters by row must not expect those under 99.
    m_lblEntidad.insert(
        99, etiquetaTabla(m_tabla, QStringLiteral("lblEntidad"), 99, 210, 2160, 2700, 225, Qt::AlignLeft));
    m_lblEntidad[99]->setText(QStringLiteral("Otros"));
    m_lblEntidad[99]->setProperty("Tag", QStringLiteral("M_OTROS"));
    m_lblEntidad[99]->setFont(negrita);
    m_lblRechazados.insert(
        99, etiquetaTabla(m_tabla, QStringLiteral("lblRechazados"), 99, 7920, 2130, 1605, 225, Qt::AlignHCenter));
    for (auto* l : { m_lblProcesados[0], m_lblCorrectos[0], m_lblErroneos[0], m_lblRechazados[0], m_lblRechazados[99] })
        l->setText(QStringLiteral("0"));
    v->addWidget(m_tabla, 0, Qt::AlignHCenter);
    v->addStretch(1);
    return f;
}

QWidget* F_IMPORTAR::construirPaso2()
{
    auto* f = new QFrame(m_fraCentral);
    registrar(f, QStringLiteral("Fra"), 2);
    m_fra.insert(2, f);
    auto* g = new QGridLayout(f);
    g->setContentsMargins(24, 24, 24, 12);
    g->setVerticalSpacing(10);
    const char* iniciales[] = { "Alguno de los retenedores del fichero ya existe en el programa _",
        "¿Que desea hacer en el caso de que alguno de estos retenedores tenga perceptores asociados en el programa? _",
        "Deseo agregar los perceptores del fichero a los que tengo en el programa. _",
        "Deseo sustituir los perceptores que tengo en el prorgama por los que tengo en el fichero. _" };
    // The group makes the two buttons exclusive and gives them ids 0 and 1. LimpiarOpciones has to
    // suspend that exclusiveness to clear them.
    m_grupoOpciones = new QButtonGroup(f);
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(iniciales[i]), f);
        l->setWordWrap(true);
        registrar(l, QStringLiteral("lblFrase"), i);
        m_lblFrase.insert(i, l);
    }
    QFont negrita = m_lblFrase[0]->font();
    negrita.setBold(true);
    m_lblFrase[0]->setFont(negrita);
    g->addWidget(m_lblFrase[0], 0, 0, 1, 2);
    g->addWidget(m_lblFrase[1], 1, 0, 1, 2);
    // The radio buttons carry no text; phrase i + 2 is the caption of button i, so phrase 2 goes
    // with button 0 and phrase 3 with button 1. The event filter makes a click on the phrase work
    // like one on its button.
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(f);
        registrar(o, QStringLiteral("opt"), i);
        m_opt.insert(i, o);
        m_grupoOpciones->addButton(o, i);
        m_lblFrase[i + 2]->installEventFilter(this);
        m_lblFrase[i + 2]->setCursor(Qt::PointingHandCursor);
        g->addWidget(o, 2 + i, 0, Qt::AlignTop);
        g->addWidget(m_lblFrase[i + 2], 2 + i, 1);
    }
    g->setColumnStretch(1, 1);
    g->setRowMinimumHeight(4, 16);
    m_lblNotaPaso2 = new QLabel(QStringLiteral("Nota: Los registros ...."), f);
    m_lblNotaPaso2->setWordWrap(true);
    registrar(m_lblNotaPaso2, QStringLiteral("lblNotaPaso2"));
    g->addWidget(m_lblNotaPaso2, 5, 0, 1, 2);
    g->setRowStretch(6, 1);
    return f;
}

QWidget* F_IMPORTAR::construirPaso3()
{
    auto* f = new QFrame(m_fraCentral);
    registrar(f, QStringLiteral("Fra"), 3);
    m_fra.insert(3, f);
    auto* v = new QVBoxLayout(f);
    v->setContentsMargins(24, 16, 24, 12);
    m_lbl.insert(9, new QLabel(QStringLiteral("Importando Datos _"), f));
    registrar(m_lbl[9], QStringLiteral("lbl"), 9);
    QFont negrita = m_lbl[9]->font();
    negrita.setBold(true);
    m_lbl[9]->setFont(negrita);
    m_lstErrores = new QListWidget(f);
    registrar(m_lstErrores, QStringLiteral("lstErrores"));
    v->addWidget(m_lbl[9]);
    v->addWidget(m_lstErrores, 1);
    return f;
}

QString F_IMPORTAR::strMensajeImportacion(const QString& p_strClave) const
{
    // Without a manager, or with one that has no messages, every text is empty instead of the call
    // failing.
    if (!objGesImportacion || !objGesImportacion->objGestorMensajes)
        return {};
    return objGesImportacion->objGestorMensajes->strMensaje(p_strClave);
}

QString F_IMPORTAR::strRellenarPuntos(const QString& p_strTexto)
{
    return p_strTexto + QStringLiteral(" .").repeated(100);
}

int F_IMPORTAR::MensajeSiNo(const QString& p_strMensaje)
{
    return lngMsgBox(p_strMensaje, platform::vbQuestion | platform::vbYesNo, windowTitle());
}

int F_IMPORTAR::lngMsgBox(const QString& p_strCaption, int p_lngParametros, const QString& p_strTitulo)
{
    try {
        return platform::MsgBox(p_strCaption, p_lngParametros, p_strTitulo);
    } catch (...) {
        // A box that could not be shown answers 0, which is not equal to vbYes. For the question
        // in closeEvent a failure thus counts as "no" and the window stays open.
        return 0;
    }
}

void F_IMPORTAR::Mostrar(const QString& p_strIdioma, clsGesImportacion& p_objGesImportacion)
{
    strIdioma = p_strIdioma;
    // The manager has to be in place before Cargar, which uses it without testing it. The window
    // is shown without waiting, so the manager is still needed after Mostrar returns.
    objGesImportacion = &p_objGesImportacion;
    strFicheroLog = kun::strComponerRuta(p_objGesImportacion.strCarpetaTrabajo, QStringLiteral("Importacion.Log"));
    Cargar();
    // Centred over the window that opened the import (which its opener disables meanwhile, so
    // the wizard is not made its child).
    if (QWidget* dueno = QApplication::activeWindow(); dueno && dueno != this && !parentWidget())
        move(dueno->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    show();
}

void F_IMPORTAR::Cargar()
{
    vb::Trap t(QStringLiteral("Form Load"));
    forms::clsGesMSG* mensajes = objGesImportacion->objGestorMensajes.get();
    t.step([&] { mensajes->CargarMensajes(this, QStringLiteral("M_CAPTION")); });
    // The phrases of step 2: those of the last entity that asks about existing records.
    t.step([&] {
        for (const kv::Variant& v : *objGesImportacion->colEntidades) {
            const auto entidad = v.toObjectAs<clsEntidad>();
            if (!entidad->booComprobarExistencia())
                continue;
            // The phrase collection counts from 1 and the labels from 0, hence i + 1. An entity
            // with fewer than four phrases leaves the remaining labels with the text they had.
            for (int i = 0; i < 4 && i < entidad->colFrases->count(); ++i)
                m_lblFrase[i]->setText(entidad->colFrases->text(i + 1));
        }
    });
    t.step([&] {
        m_lblNotaPaso2->setVisible(!objGesImportacion->strNotaPaso2.isEmpty());
        m_lblNotaPaso2->setText(objGesImportacion->strNotaPaso2);
    });
    // Comes after the messages have been loaded, because step 0 appends the dot leaders to the
    // captions as they stand. Loading texts later would wipe the leaders out.
    t.step([&] { MostrarPaso(); });
    t.step([&] {
        // Clearing and filling the character-set list changes its selection, and each change calls
        // cboJuego_Click. Without this flag that would store position 0 before the saved position
        // has been read, and the user's earlier choice would be lost.
        m_booInicializando = true;
        CargarListasSeleccion();
        m_txt->setText(objGesImportacion->strParametroIni(kFichero));
        m_booInicializando = false;
    });
    // Repeated outside the step because an exception inside it skips the assignment there. With
    // the flag left on, cboJuego_Click would ignore every later choice of character set.
    m_booInicializando = false;
    t.step([&] {
        // A saved format of -1, an unusable one or none at all ends here with the first format
        // selected. The selection stays empty only when the manager offers no formats.
        if (m_cboFormato->currentIndex() < 0 && m_cboFormato->count() > 0)
            m_cboFormato->setCurrentIndex(0);
    });
    m_booPrimeraActivacion = true;
}

void F_IMPORTAR::CargarListasSeleccion()
{
    try {
        m_cboJuego->clear();
        m_cboJuego->addItems({ QStringLiteral("ANSI"), QStringLiteral("ASCII") });
        // This default stands when the saved setting is missing or out of range. The list
        // positions are what is stored, 0 for ANSI and 1 for ASCII, so changing the order of the
        // items would change the meaning of saved settings.
        m_cboJuego->setCurrentIndex(0);
        if (const auto p = posicionGuardada(objGesImportacion->strParametroIni(kJuego), m_cboJuego->count()))
            m_cboJuego->setCurrentIndex(*p);
        m_cboFormato->clear();
        for (const kv::Variant& v : *objGesImportacion->colFormatosImportacion)
            m_cboFormato->addItem(v.toObjectAs<clsFtoImportacion>()->strDescripcion);
        m_cboFormato->setCurrentIndex(-1);
        if (const auto p = posicionGuardada(objGesImportacion->strParametroIni(kFormato), m_cboFormato->count()))
            m_cboFormato->setCurrentIndex(*p);
    } catch (...) {
        // Unusable settings leave the defaults.
    }
}

void F_IMPORTAR::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The flag set by Cargar makes this happen once per load. The window moves up by 110 twips,
    // which is 7 pixels, on its first activation and keeps its place on later ones.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_booPrimeraActivacion) {
        m_booPrimeraActivacion = false;
        move(x(), y() - intPixeles(110));
    }
}

void F_IMPORTAR::MostrarPaso()
{
    // Each group of controls is updated on its own, so a failure in one, such as a missing
    // message, still leaves the right page visible and the buttons in the right state.
    auto intentar = [](auto&& accion) {
        try {
            accion();
        } catch (...) {
        }
    };
    const QString clave = QStringLiteral("M_MSG_PASO_") + QString::number(m_lngPaso);
    intentar([&] { m_lblTitulo->setText(strMensajeImportacion(clave + QStringLiteral("_TITULO"))); });
    intentar([&] { m_lblExplicacion->setText(strMensajeImportacion(clave + QStringLiteral("_EXPLICACION"))); });
    intentar([&] {
        for (int i = 0; i < kPasos; ++i) {
            m_fra[i]->setVisible(i == m_lngPaso);
            m_fra[i]->setBackgroundRole(m_fraCentral->backgroundRole());
        }
    });
    intentar([&] {
        // Going back is possible only from step 2, to step 1. Neither the file choice nor the
        // finished import can be reached with this button. Next is off on step 3, the last one.
        m_cmd[0]->setEnabled(m_lngPaso == 2);
        m_cmd[1]->setEnabled(m_lngPaso < kPasos - 1);
    });
    intentar([&] { m_cmd[4]->setVisible(m_lngPaso == 1 && objGesImportacion->BooHabilitarButonLErrores); });
    intentar([&] {
        m_lblFichero->setText(m_txt->text());
        m_lblTama->clear();
        const QFileInfo info(m_txt->text());
        // The size stays blank for an empty path, a missing file or a folder.
        if (!m_txt->text().isEmpty() && info.isFile())
            m_lblTama->setText(vb::FormatNumber(static_cast<double>(info.size()), QStringLiteral("###,###,###,##0"))
                + QLatin1Char(' ') + strMensajeImportacion(QStringLiteral("M_BYTES")));
    });
    intentar([&] {
        for (int i = 0; i < 4; ++i)
            m_lblFrase[i]->setEnabled(booExistenEnPrograma);
        for (int i = 0; i < 2; ++i)
            m_opt[i]->setEnabled(booExistenEnPrograma);
        // The general switch comes first and the manager's limit second. When no records exist
        // already, all phrases and buttons are off; when some do, the second option is available
        // and the first only if BooHabilitarOpt0 allows it.
        if (booExistenEnPrograma) {
            m_opt[0]->setEnabled(objGesImportacion->BooHabilitarOpt0);
            m_lblFrase[2]->setEnabled(objGesImportacion->BooHabilitarOpt0);
        }
    });
    intentar([&] {
        m_cmd[1]->setText(strMensajeImportacion(
            m_lngPaso == 2 ? QStringLiteral("M_IMPORTAR") : m_cmd[1]->property("Tag").toString()));
    });
    intentar([&] {
        switch (m_lngPaso) {
        case 0:
            m_cmd[3]->setVisible(false);
            // Appends to the current caption, so each pass through this case makes it longer.
            // Cargar makes that pass, and cmd_Click does not repeat it because Back leads no
            // further than step 1.
            m_lbl[1]->setText(strRellenarPuntos(m_lbl[1]->text()));
            m_lbl[2]->setText(strRellenarPuntos(m_lbl[2]->text()));
            break;
        case 1:
            m_cmd[3]->setText(strMensajeImportacion(QStringLiteral("M_REGISTROS_RECHAZADOS")));
            m_cmd[3]->setVisible(true);
            break;
        default:
            m_cmd[3]->setVisible(false);
        }
    });
    // cmd_Click starts the work of the step on this same thread right after returning from here,
    // so the new page has to be drawn now or the old one would stay on screen meanwhile.
    QCoreApplication::processEvents();
}

bool F_IMPORTAR::booValidarPaso()
{
    // Stays false unless a check ends by setting it: the early returns below leave only the inner
    // function, after showing their message and moving the focus to the control concerned. An
    // error during the checks also counts as not valid.
    bool valido = false;
    vb::Trap t(QStringLiteral("Validar"));
    t.step([&] {
        const int info = platform::vbInformation;
        if (m_lngPaso == 0) {
            if (vb::Trim(m_txt->text()).isEmpty()) {
                lngMsgBox(strMensajeImportacion(QStringLiteral("M_ERROR_FALTA_FICHERO")), info, windowTitle());
                m_txt->setFocus();
                return;
            }
            if (!kun::booExisteFichero(m_txt->text())) {
                lngMsgBox(strMensajeImportacion(QStringLiteral("M_ERROR_FICHERO_NO_ENCONTRADO")), info, windowTitle());
                m_txt->setFocus();
                return;
            }
            // Stored as soon as the file is known to exist, so the path is remembered even when
            // the format or memory check below stops the step.
            objGesImportacion->setStrParametroIni(kFichero, m_txt->text());
            if (m_cboFormato->currentIndex() < 0) {
                lngMsgBox(strMensajeImportacion(QStringLiteral("M_SELECCIONAR_FORMATO")), info, windowTitle());
                m_cboFormato->setFocus();
                return;
            }
            // A file too large for the memory the computer has free is refused before it is read.
            // Read as the existence check above reads the box (trimmed, "\" as "/").
            const std::int64_t tamano = QFileInfo(vb::Trim(kun::strRutaLocal(m_txt->text()))).size();
            // Measured at the moment of the check, after the file has been found; a missing file
            // would give size 0 and seem to fit.
            const std::int64_t disponible = platform::availableMemory();
            if (!ProcesoImportacion::booCabeEnMemoria(tamano, disponible)) {
                const QString formato = QStringLiteral("###,###,###,###,##0");
                // The message receives the file's size as %1 and the free memory as %2, both in
                // bytes with grouped digits.
                lngMsgBox(strMensajeImportacion(QStringLiteral("M_ERROR_FICHERO_GRANDE"))
                              .arg(vb::FormatNumber(static_cast<double>(tamano), formato),
                                  vb::FormatNumber(static_cast<double>(disponible), formato)),
                    info, windowTitle());
                m_txt->setFocus();
                return;
            }
            valido = true;
        } else if (m_lngPaso == 2) {
            // With no existing records the buttons are disabled and the first pass accepts the
            // step without a choice. With existing records one button must be checked: if the
            // first is disabled by BooHabilitarOpt0, its disabled state does not count, and the
            // user has to check the second.
            for (int i = 0; i < 2; ++i)
                if ((!m_opt[i]->isEnabled() && !booExistenEnPrograma) || m_opt[i]->isChecked()) {
                    valido = true;
                    return;
                }
            lngMsgBox(strMensajeImportacion(QStringLiteral("M_ERROR_SELECCION")), info, windowTitle());
        } else {
            valido = true;
        }
    });
    return t.ok() && valido;
}

void F_IMPORTAR::LimpiarOpciones()
{
    // An exclusive group refuses to uncheck its checked button, so without this pair of calls an
    // earlier choice would survive. Exclusiveness must return afterwards or both options could be
    // checked together.
    m_grupoOpciones->setExclusive(false);
    for (int i = 0; i < 2; ++i)
        m_opt[i]->setChecked(false);
    m_grupoOpciones->setExclusive(true);
}

void F_IMPORTAR::cmd_Click(int p_intIndice)
{
    vb::Trap t(QStringLiteral("cmd Click"));
    bool mover = false;
    // Tells arriving at step 1 from step 0 apart from coming back to it from step 2. Only the
    // first case loads and processes the file; going back just shows the results again.
    bool conSiguiente = false;
    switch (p_intIndice) {
    case 0:
        --m_lngPaso;
        mover = true;
        break;
    case 1:
        // A step that fails its checks leaves m_lngPaso alone and "mover" false, so nothing else
        // happens after the message.
        if (booValidarPaso()) {
            ++m_lngPaso;
            mover = conSiguiente = true;
        }
        break;
    case 2:
        close();
        return;
    case 3:
        // On step 0 no file has been processed yet, so there are no rejected records to show.
        if (m_lngPaso > 0)
            MostrarRegistrosRechazados();
        return;
    case 4:
        t.step([&] {
            objGesImportacion->objArbolErrores->MostrarVentana(objGesImportacion->objGestorMensajes.get(), true);
        });
        return;
    default:
        return;
    }
    if (!mover)
        return;
    m_lngPaso = std::clamp(m_lngPaso, 0, kPasos - 1);
    t.step([&] { MostrarPaso(); });
    // From here closeEvent refuses to close the window, by its close box, Escape or the exit
    // button, because the work below still uses its controls and data.
    m_booOcupado = true;
    switch (m_lngPaso) {
    case 1:
        if (conSiguiente) {
            t.step([&] { CargarDatosImportar(); });
            t.step([&] { ProcesarFichero(); });
        }
        break;
    case 2:
        // Runs each time step 2 is entered, so a choice made before going back is not carried over
        // and has to be made again.
        t.step([&] { LimpiarOpciones(); });
        break;
    case 3: {
        kv::Collection estado;
        // The state of the controls is kept in a local collection before the import and put back
        // after it, so these three steps must stay in this order.
        t.step([&] { kun::AlmacenarEstadoControles(this, estado, true); });
        t.step([&] { RealizarImportacion(); });
        t.step([&] { kun::RestaurarEstadoControles(this, estado); });
        break;
    }
    default:
        break;
    }
    m_booOcupado = false;
}

void F_IMPORTAR::cmdBuscar_Click()
{
    try {
        // Builds name and pattern pairs in the form filtrosDialogo takes apart, with the names in
        // the language of the messages.
        const QString filtro = strMensajeImportacion(QStringLiteral("M_TODOS")) + QStringLiteral("|*.*|")
            + strMensajeImportacion(QStringLiteral("M_TEXTO")) + QStringLiteral("|*.txt");
        QString ruta;
        // A cancelled dialog changes nothing: the typed path stays.
        if (fnElegirFichero() && fnElegirFichero()(kun::strExtraerRuta(m_txt->text(), false), filtro, ruta)
            && !ruta.isEmpty()) {
            // The setting is written at once, so a file picked here is remembered even if the user
            // leaves before Next. A typed path is stored only when booValidarPaso finds the file.
            m_txt->setText(ruta);
            objGesImportacion->setStrParametroIni(kFichero, m_txt->text());
        }
    } catch (...) {
    }
}

void F_IMPORTAR::cboJuego_Click()
{
    // Changes made while the lists are being filled are not the user's, and before Mostrar there
    // is no manager to store them in.
    if (m_booInicializando || !objGesImportacion)
        return;
    objGesImportacion->setStrParametroIni(kJuego, QString::number(m_cboJuego->currentIndex()));
}

void F_IMPORTAR::lblFrase_Click(int p_intIndice)
{
    // Phrases 0 and 1 are plain text with no button. For the other two, the button is tested as
    // well as the phrase, since a click on a label would otherwise get past a disabled option.
    if (p_intIndice < 2 || !m_lblFrase[p_intIndice]->isEnabled())
        return;
    QRadioButton* o = m_opt[p_intIndice - 2];
    if (o->isEnabled())
        o->setChecked(true);
}

bool F_IMPORTAR::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // The labels are looked up with value(), which gives null for one that is not in the map,
        // so events that arrive before step 2 is built match nothing. The event is then passed on,
        // and the watched control still handles it.
        for (int i : { 2, 3 })
            if (watched == m_lblFrase.value(i))
                lblFrase_Click(i);
    } else if (event->type() == QEvent::FocusIn && watched == m_txt) {
        // The whole path is selected, once the click that gave the focus has been handled.
        QMetaObject::invokeMethod(m_txt, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void F_IMPORTAR::MostrarRegistrosRechazados()
{
    try {
        platform::setBusyPointer(true);
        kvw::F_MOSTRAR visor(this);
        // The message doubles as a button caption, where "&" marks the shortcut letter; in a
        // window title it would show as a character.
        visor.strTitulo = strMensajeImportacion(QStringLiteral("M_LST_RECHAZADOS")).remove(QLatin1Char('&'));
        visor.strFichero = strFicheroLog;
        visor.resize(720, 480);
        // The pointer goes back to normal before the viewer opens, since the viewer waits for the
        // user. The handler below does the same, so a failure while preparing it does not leave
        // the busy pointer on.
        platform::setBusyPointer(false);
        fnMostrarRechazados()(visor);
    } catch (...) {
        platform::setBusyPointer(false);
    }
}

void F_IMPORTAR::closeEvent(QCloseEvent* event)
{
    // Tested before the question: during the work of a step the request is dropped without asking.
    // Otherwise steps 1 and 2 ask first, as an import is under way and not finished, while steps 0
    // and 3 close at once.
    if (m_booOcupado) {
        event->ignore();
        return;
    }
    if (m_lngPaso == 1 || m_lngPaso == 2) {
        if (MensajeSiNo(strMensajeImportacion(QStringLiteral("M_CONFIRMAR"))) != platform::vbYes) {
            event->ignore();
            return;
        }
    }
    m_booActivo = false;
    // The base class's closeEvent is not called. It calls reject(), which in this class calls
    // close() again.
    event->accept();
}

void F_IMPORTAR::reject()
{
    // Escape closes the wizard under the same rules as its close box.
    close();
}

std::shared_ptr<clsFtoImportacion> F_IMPORTAR::formatoElegido() const
{
    // The collection counts from 1 and the list from 0, so the first entry, index 0, is item 1.
    // The list must be filled in the collection's order, as CargarListasSeleccion does, and a
    // format must be selected, which booValidarPaso makes sure of before step 0 is left.
    return objGesImportacion->colFormatosImportacion->item(m_cboFormato->currentIndex() + 1)
        .toObjectAs<clsFtoImportacion>();
}

} // namespace gimp
