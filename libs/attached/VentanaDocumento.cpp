// The main windows of the attached documents.
#include "VentanaDocumento.h"

#include "F_ALEG_DOCU.h"
#include "F_CABECERA.h"
#include "F_IDENTIFICACION.h"
#include "F_LISTA_ANEXOS.h"
#include "F_PERSONAS.h"
#include "F_SOL_SUSPENSION.h"
#include "PRINCIPAL.h"
#include "clsGestorPantallas.h"
#include "clsImpresion.h"
#include "clsPantallaRegistros.h"

#include "Controles.h"
#include "core/Error.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace anx {

namespace {

// The 16 x 16 pictures of the two picture buttons.
QIcon IconoPrismaticos()
{
    QPixmap p(16, 16);
    // A new pixmap has undefined contents, so it is cleared before painting; the area around the
    // drawing stays transparent.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1.2));
    g.setBrush(QColor(70, 90, 120));
    g.drawRect(QRectF(3.5, 2.5, 3, 5));
    g.drawRect(QRectF(9.5, 2.5, 3, 5));
    g.drawRect(QRectF(6.5, 5.5, 3, 3));
    g.setBrush(QColor(170, 210, 240));
    g.drawEllipse(QRectF(1.5, 7.5, 6, 6));
    g.drawEllipse(QRectF(8.5, 7.5, 6, 6));
    return QIcon(p);
}

QIcon IconoImpresora()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::white);
    g.drawRect(4, 1, 8, 5);
    g.setBrush(QColor(160, 160, 160));
    g.drawRect(1, 6, 14, 6);
    g.setBrush(Qt::white);
    // Painted after the grey body, which spans y 6 to 12, so the sheet starting at y 10 covers its
    // lower edge and seems to come out in front.
    g.drawRect(4, 10, 8, 5);
    g.drawLine(6, 12, 10, 12);
    return QIcon(p);
}

} // namespace

// Every button shares one index space: the rows bring their own indexes and the last three are
// search, print and exit. They must all differ, because m_cmd keeps one button per index.
// F_REQUER, for example, uses 0 to 3 for rows, 4 for print, 5 for exit and 6 for search.
VentanaDocumento::VentanaDocumento(const QString& p_strPantalla, const QString& p_strTitulo, const QList<Fila>& p_filas,
                                   int p_intBuscar, int p_intImprimir, int p_intSalir, QWidget* parent)
    : VentanaAnexo(parent), m_intBuscar(p_intBuscar), m_intImprimir(p_intImprimir), m_intSalir(p_intSalir)
{
    // The object name doubles as the screen name: Cargar() looks up the screen definition by it
    // and strNombreVentana() returns it.
    setObjectName(p_strPantalla);
    setWindowTitle(p_strTitulo);
    auto& r = roza::RegistroControles::de(this);
    auto* fra = new QGroupBox(this);
    r.registrar(QStringLiteral("fra"), -1, fra);
    auto* filas = new QVBoxLayout(fra);
    // Creates, registers and wires one button. The index is captured by value because the click
    // comes long after this call has ended.
    const auto boton = [&](int i, const QString& texto, QWidget* padre) {
        auto* b = new QPushButton(texto, padre);
        b->setObjectName(QStringLiteral("cmd%1").arg(i));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then
        // press one; in this frame Enter only moves the focus.
        b->setAutoDefault(false);
        r.registrar(QStringLiteral("cmd"), i, b);
        m_cmd.insert(i, b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        return b;
    };
    for (const Fila& f : p_filas) {
        auto* fila = new QHBoxLayout;
        auto* b = boton(f.cmd, QStringLiteral("..."), fra);
        b->setFixedSize(28, 24);
        auto* l = new QLabel(f.texto, fra);
        l->setBuddy(b);
        // The label is registered under its button's index, so a row's two controls share one
        // number.
        r.registrar(QStringLiteral("lbl"), f.cmd, l);
        m_lbl.insert(f.cmd, l);
        fila->addWidget(b);
        fila->addWidget(l, 1);
        filas->addLayout(fila);
    }
    auto* abajo = new QHBoxLayout;
    auto* buscar = boton(m_intBuscar, QString(), this);
    buscar->setIcon(IconoPrismaticos());
    auto* imprimir = boton(m_intImprimir, QString(), this);
    imprimir->setIcon(IconoImpresora());
    for (QPushButton* b : {buscar, imprimir})
        b->setFixedSize(36, 28);
    auto* salir = boton(m_intSalir, QStringLiteral("Salir"), this);
    abajo->addWidget(buscar);
    abajo->addWidget(imprimir);
    abajo->addStretch();
    abajo->addWidget(salir);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fra);
    capa->addLayout(abajo);
    // Tab order by the buttons' indexes.
    QList<QWidget*> orden;
    // QMap iterates in ascending key order, so the focus follows the indexes and not the layout:
    // in F_REQUER search (6) comes last although it stands leftmost in the bottom row.
    for (auto it = m_cmd.cbegin(); it != m_cmd.cend(); ++it)
        orden << it.value();
    for (int i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    setMinimumWidth(380);
}

// Must run before the window is shown, since Cargar() and the sections dereference m_doc. The
// document is kept by pointer and not owned, so it has to outlive the window. A null collection
// leaves the empty one from the declaration in place, which is why BuscarDocumento() can
// dereference m_colContribuyente.
void VentanaDocumento::Inicializar(IDocumentoAnexo& p_objDocumento, const kv::CollectionPtr& p_colContribuyente,
                                   const kv::CollectionPtr& p_colRepresentante, const QString& p_strIdioma,
                                   const QString& p_strModelo)
{
    vb::Trap t(m_strTituloInicializar);
    t.step([&] {
        m_doc = &p_objDocumento;
        if (p_colContribuyente)
            m_colContribuyente = p_colContribuyente;
        if (p_colRepresentante)
            m_colRepresentante = p_colRepresentante;
        m_strIdioma = p_strIdioma;
        m_strModelo = p_strModelo;
    });
}

void VentanaDocumento::MostrarModal()
{
    // Blocks until the window closes; the first show triggers Cargar() through showEvent().
    exec();
}

void VentanaDocumento::Cargar()
{
    vb::Trap t(QStringLiteral("Form_Load"));
    t.step([&] {
        (void)m_doc->contexto()->gobjGestorPantallas->definicion(objectName())->booInicializarPantalla(this, m_strIdioma, false);
    });
    // Disabling comes after the screen definition has been applied, so the starting state of these
    // buttons is the one BotonesDeshabilitados() gives.
    t.step([&] {
        for (int i : BotonesDeshabilitados())
            m_cmd.value(i)->setEnabled(false);
    });
    adjustSize();
}

// Only indexes of existing buttons may be passed: value() yields a null pointer for an unknown
// one, and it is dereferenced here.
void VentanaDocumento::Habilitar(std::initializer_list<int> p_botones)
{
    for (int i : p_botones)
        m_cmd.value(i)->setEnabled(true);
}

// Search, print and exit are handled here for all documents; any other index goes to the subclass
// through Accion(). The comparison uses the members because the three indexes differ between
// windows: print is 4 in F_REQUER and 5 in F_RECURSO.
void VentanaDocumento::cmd_Click(int p_intIndice)
{
    vb::Trap t(QStringLiteral("cmd_Click"));
    t.step([&] {
        if (p_intIndice == m_intSalir)
            close();
        else if (p_intIndice == m_intBuscar) {
            // A reopened document skips the step-by-step unlocking: everything disabled at load is
            // enabled at once, print included.
            if (BuscarDocumento())
                for (int i : BotonesDeshabilitados())
                    m_cmd.value(i)->setEnabled(true);
        } else if (p_intIndice == m_intImprimir)
            ImprimirDocumento();
        else
            Accion(p_intIndice);
    });
}

bool VentanaDocumento::MostrarDatosIdentificativos(const QString& p_strConPer, const QString& p_strConRep,
                                                   const QString& p_strConMod, const QString& p_strPantalla,
                                                   const QString& p_strCabPer, const QString& p_strCabRep,
                                                   bool p_booDatosBancarios)
{
    // Declared outside the step, so an error before the window is answered leaves it false and the
    // caller unlocks nothing.
    bool aceptado = false;
    vb::Trap t(QStringLiteral("Mostrar datos identificativos"));
    t.step([&] {
        // The persons window is handed this window's own collections, so both work from the same
        // taxpayer and representative data.
        F_PERSONAS personas(this);
        personas.Inicializar(*m_doc, m_doc->strObjeto(), m_strIdioma, m_booAlta, p_strConPer, p_strConRep, p_strConMod,
                             p_strPantalla, p_strCabPer, p_strCabRep, p_booDatosBancarios, m_colContribuyente,
                             m_colRepresentante);
        personas.exec();
        aceptado = personas.booAceptar;
    });
    return aceptado;
}

void VentanaDocumento::MostrarTexto(bool p_booAlegacion, const QString& p_strPropiedad, const QString& p_strConexion)
{
    vb::Trap t(QStringLiteral("Mostrar texto"));
    t.step([&] {
        QString texto;
        // Reading comes first for two reasons: the editor opens with the stored text, and
        // m_booAlta turns False when that text is found, so the save below runs an UPDATE instead
        // of an INSERT.
        booRecuperarTexto(texto, m_doc->strObjeto(), p_strPropiedad, *m_doc, m_booAlta);
        F_ALEG_DOCU ventana(m_doc->contexto(), this);
        // The two flags are always opposite: one editor serves both allegations and documentation.
        ventana.booAlegacion = p_booAlegacion;
        ventana.booDocumentacion = !p_booAlegacion;
        ventana.strIdioma = m_strIdioma;
        ventana.strTexto = texto;
        ventana.exec();
        // A cancelled edit writes nothing, so the stored text stays as it was.
        if (ventana.booAceptar)
            booGuardarTexto(ventana.strTexto, p_strConexion, m_doc->strObjeto(), p_strPropiedad, *m_doc, m_strIdioma,
                            m_booAlta);
    });
}

bool VentanaDocumento::BuscarDocumento()
{
    booRecuperarDatosDocumento(*m_colContribuyente, *this, *m_doc, m_booAlta, m_strIdioma);
    // Numbers from 1 up count as a chosen document. The number is kept between searches, starting
    // from 0.
    return lngSecuencia >= 1;
}

void VentanaDocumento::ImprimirDocumento()
{
    vb::Trap t(QStringLiteral("Imprimir Documento"));
    // The window title goes along as the print title argument. The result is dropped, as printing
    // changes neither the buttons nor m_booAlta.
    t.step([&] { (void)booImprimirDocumento(*m_doc, m_strIdioma, windowTitle()); });
}

// ---- Answer to a requirement: header, persons, allegations, documentation ----

F_REQUER::F_REQUER(QWidget* parent)
    : VentanaDocumento(QStringLiteral("F_REQUER"), QStringLiteral("Contestación a Requerimiento"),
                       {{0, QStringLiteral("Datos del requerimiento")},
                        {1, QStringLiteral("Contribuyente y representante")},
                        {2, QStringLiteral("Alegaciones")},
                        {3, QStringLiteral("Documentación")}},
                       6, 4, 5, parent)
{
    // Read only when Inicializar() runs, so setting it after the base constructor is early enough.
    m_strTituloInicializar = QStringLiteral("Pasar Clase");
}

void F_REQUER::Accion(int p_intIndice)
{
    // The names fill NombresSecciones by position, in the order of its declaration. All ten are
    // strings, so the compiler does not notice two that are swapped; a new field has to be added
    // in the same place in F_RECTIF too.
    AccionSecciones(
        p_intIndice,
        [this] {
            F_CAB_REQ cabecera(this);
            cabecera.Inicializar(*m_doc, m_strIdioma, m_strModelo, m_booAlta);
            cabecera.exec();
            return cabecera.booAceptar;
        },
        {QStringLiteral("PERSONA_CONTRIBUYENTE_REQ"), QStringLiteral("PERSONA_REPRESENTANTE_REQ"),
         QStringLiteral("CONTESTACION_REQUERIMIENTO"), QStringLiteral("F_REQ_PERSONAS"), QStringLiteral("CONT_CON_"),
         QStringLiteral("CONT_REP_"), QStringLiteral("CONT_CON_ALEG"), QStringLiteral("REQ_ALEGACION"),
         QStringLiteral("CONT_CON_DOC"), QStringLiteral("REQ_DOCUMENTACION")});
}

// Shared by F_REQUER and F_RECTIF, whose rows and print button have the same indexes. The
// unlocking runs in a chain: at load 1 to 4 are disabled, accepting the header (0) enables 1, and
// accepting the persons (1) enables 2, 3 and 4, where 4 is print. A subclass with other indexes
// needs its own switch, as F_RECURSO has.
void VentanaDocumento::AccionSecciones(int p_intIndice, const std::function<bool()>& p_cabecera,
                                       const NombresSecciones& n)
{
    switch (p_intIndice) {
    case 0: {
        vb::Trap t(QStringLiteral("Mostrar cabecera"));
        t.step([&] {
            if (p_cabecera()) {
                // An accepted header counts as a stored document, so the sections opened
                // afterwards no longer treat it as new.
                m_booAlta = false;
                Habilitar({1});
            }
        });
        break;
    }
    case 1:
        // The last argument leaves out the bank details, which only the appeal asks for.
        if (MostrarDatosIdentificativos(n.conPersona, n.conRepresentante, n.conDocumento, n.pantallaPersonas,
                                        n.prefijoPersona, n.prefijoRepresentante, false))
            Habilitar({2, 3, 4});
        break;
    case 2:
        MostrarTexto(true, n.propAlegacion, n.conAlegacion);
        break;
    case 3:
        MostrarTexto(false, n.propDocumentacion, n.conDocumentacion);
        break;
    default:
        break;
    }
}

// ---- Rectification writ: header, persons, allegations, documentation ----

F_RECTIF::F_RECTIF(QWidget* parent)
    : VentanaDocumento(QStringLiteral("F_RECTIF"), QStringLiteral("Escrito de Rectificación"),
                       {{0, QStringLiteral("Datos Rectificación")},
                        {1, QStringLiteral("Contribuyente y representante")},
                        {2, QStringLiteral("Alegaciones")},
                        {3, QStringLiteral("Documentación")}},
                       6, 4, 5, parent)
{
}

// Same flow as F_REQUER::Accion; only the header window and the names differ. The header window is
// built inside the lambda, so it exists only while row 0 is being handled.
void F_RECTIF::Accion(int p_intIndice)
{
    AccionSecciones(
        p_intIndice,
        [this] {
            F_CAB_REC cabecera(this);
            cabecera.Inicializar(*m_doc, m_strIdioma, m_strModelo, m_booAlta);
            cabecera.exec();
            return cabecera.booAceptar;
        },
        {QStringLiteral("PERSONA_CONTRIBUYENTE_REC"), QStringLiteral("PERSONA_REPRESENTANTE_REC"),
         QStringLiteral("ESCRITO_RECTIFICACION"), QStringLiteral("F_REC_PERSONAS"), QStringLiteral("RECT_CON_"),
         QStringLiteral("RECT_REP_"), QStringLiteral("RECT_CON_ALEG"), QStringLiteral("REC_ALEGACION"),
         QStringLiteral("RECT_CON_DOC"), QStringLiteral("REC_DOCUMENTACION")});
}

// ---- Appeal: persons, appealed act, allegations, documentation, suspension ----

F_RECURSO::F_RECURSO(QWidget* parent)
    : VentanaDocumento(QStringLiteral("F_RECURSO"), QStringLiteral("Recurso de Reposición"),
                       {{0, QStringLiteral("Recurrente y Representante")},
                        {1, QStringLiteral("Identificación")},
                        {2, QStringLiteral("Alegaciones")},
                        {3, QStringLiteral("Documentación")},
                        {4, QStringLiteral("Solicitud de suspensión")}},
                       7, 5, 6, parent)
{
}

// Here the persons come first and a suspension row is added, so AccionSecciones() does not fit.
// The chain is: persons (0) enable 1, and the identification (1) enables 2, 3, 4 and the print
// button 5.
void F_RECURSO::Accion(int p_intIndice)
{
    switch (p_intIndice) {
    case 0:
        if (MostrarDatosIdentificativos(QStringLiteral("PERSONA_RECURRENTE_RECURSO"),
                                        QStringLiteral("PERSONA_REPRESENTANTE_RECURSO"), QStringLiteral("RECURSO_REPOSICION"),
                                        QStringLiteral("F_RECU_PERSONAS"), QStringLiteral("RECU_REC_"),
                                        QStringLiteral("RECU_REP_"), true)) {
            // The persons are the first part of an appeal, so accepting them is what ends the new
            // state; in the other two documents the header has already done it.
            m_booAlta = false;
            Habilitar({1});
        }
        break;
    case 1: {
        vb::Trap t(QStringLiteral("Mostrar identificacion"));
        t.step([&] {
            F_IDENTIFICACION ventana(this);
            ventana.Inicializar(*m_doc, m_strIdioma, m_strModelo, m_booAlta);
            ventana.exec();
            if (ventana.booAceptar) {
                m_booAlta = false;
                // Texts, suspension and print are unlocked together: after the identification they
                // can be filled in any order, or left out before printing.
                Habilitar({2, 3, 4, 5});
            }
        });
        break;
    }
    case 2:
        // The property name comes first and the connection name second. They look alike here, so
        // take care not to exchange them.
        MostrarTexto(true, QStringLiteral("RECU_ALEGACION"), QStringLiteral("RECURSO_ALEGACION"));
        break;
    case 3:
        MostrarTexto(false, QStringLiteral("RECU_DOC"), QStringLiteral("RECURSO_DOCUMENTACION"));
        break;
    case 4: {
        vb::Trap t(QStringLiteral("Mostrar suspensión"));
        t.step([&] {
            F_SOL_SUSPENSION ventana(this);
            ventana.Inicializar(*m_doc, m_strIdioma, m_booAlta);
            ventana.exec();
            // Nothing is enabled here, as no other button depends on the suspension.
            if (ventana.booAceptar)
                m_booAlta = false;
        });
        break;
    }
    default:
        break;
    }
}

// Links each document kind code to a factory. Every call builds a new window, so m_booAlta,
// lngSecuencia and the buttons start afresh for each document, and the caller owns the result. The
// string argument is ignored, and with no parent given the window opens over the active one.
void InstalarVentanasDocumentos()
{
    setCrearVentanaPrincipal(QStringLiteral("REQ"), [](const QString&) -> std::unique_ptr<IVentanaPrincipal> {
        return std::make_unique<F_REQUER>();
    });
    setCrearVentanaPrincipal(QStringLiteral("REC"), [](const QString&) -> std::unique_ptr<IVentanaPrincipal> {
        return std::make_unique<F_RECTIF>();
    });
    setCrearVentanaPrincipal(QStringLiteral("REP"), [](const QString&) -> std::unique_ptr<IVentanaPrincipal> {
        return std::make_unique<F_RECURSO>();
    });
    // Registers the function that lets the user pick a stored document; one chooser serves all
    // three kinds.
    setElegirDocumento(&F_LISTA::lngElegir);
}

} // namespace anx
