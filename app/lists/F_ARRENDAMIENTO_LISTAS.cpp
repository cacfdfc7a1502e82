// The rental lists of a filer and of one declared operation.
#include "F_ARRENDAMIENTO_LISTAS.h"

#include "DaoLiterals.h"
#include "F_ARRENDAMIENTO.h"
#include "FCC.h"
#include "ListView.h"
#include "Mdi.h"
#include "RegistroComun.h"
#include "SumasDeclaracion.h"
#include "TERCIO_MAIN.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tercio {

namespace {

// These names do double duty: they are the keys under which the collections travel in Datos and
// the first argument of the registro readers. The rental window receives its data under the same
// three keys, so a change here has to be made wherever Datos is read.
const QString kDeclarante = QStringLiteral("DECLARANTE");
const QString kDeclarado = QStringLiteral("DECLARADO");
const QString kArrendamiento = QStringLiteral("ARRENDAMIENTO");

// Both amounts of the operation's list, the total and its maximum, pass through here so that they
// read alike.
QString importe(const kv::Currency& c) { return fcc::strCurrencyMEM_PAN(c, true, 2, true); }

} // namespace

// ---- Shared by the two rental lists ---------------------------------------------------------------

void VentanaListaArrendamientos::EditarArrendamiento(const kv::CollectionPtr& p_Declarado, std::int32_t p_lngCodArren,
                                                     bool p_booAlta)
{
    // codArren starts as the code asked for and is replaced once the window hands back stored
    // data. For a new rental it goes in as 0; if the window stored it as 57, the list is reloaded
    // on 57.
    vb::Trap t(strTituloComandos());
    std::int32_t codArren = p_lngCodArren;
    auto arrendamiento = kv::Collection::create();
    // Runs for a new rental too, with code 0, so the window gets an ARRENDAMIENTO collection in
    // both cases.
    t.step([&] { (void)m_clsArrendamiento.booBAS_MEM(arrendamiento, declarante(), p_Declarado, p_lngCodArren); });
    // Declared outside the step because the steps below still read the window's results after it
    // has closed; it is destroyed when this method returns.
    std::unique_ptr<F_ARRENDAMIENTO> ventana;
    t.step([&] {
        ventana = std::make_unique<F_ARRENDAMIENTO>(Mdi::instancia());
        ventana->strIdioma = strIdioma;
        ventana->booAlta = p_booAlta;
        ventana->Datos->add(declarante(), kDeclarante);
        ventana->Datos->add(p_Declarado, kDeclarado);
        ventana->Datos->add(arrendamiento, kArrendamiento);
        AbrirYEsperar(*ventana);
    });
    // Still null when the step ended before the window was built, and everything below
    // dereferences it.
    if (!ventana)
        return;
    // Without DatosGrabados the code asked for stands.
    t.step([&] {
        if (ventana->DatosGrabados)
            codArren = registro::lngLeer(kArrendamiento, QStringLiteral("COD_ARREN"),
                                         ventana->DatosGrabados->collection(kArrendamiento));
    });
    // A cancelled window leaves the list as it is, with no reload.
    if (ventana->booAceptar)
        t.step([&] { RecargarYPosicionar({{QStringLiteral("COD_ARREN"), QString::number(codArren)}}); });
}

void VentanaListaArrendamientos::BorrarArrendamiento(const kv::CollectionPtr& p_Declarado, std::int32_t p_lngCodArren)
{
    vb::Trap t(strTituloComandos());
    // Any answer other than Yes leaves before the rental is loaded, so neither the data nor the
    // list is touched.
    if (platform::MsgBox(mensaje(20), platform::vbYesNo + platform::vbQuestion, mensaje(19)) != platform::vbYes)
        return;
    // Loading and deleting share one step, so an exception while loading skips the delete, which
    // works on the collection just loaded.
    t.step([&] {
        auto arrendamiento = kv::Collection::create();
        (void)m_clsArrendamiento.booBAS_MEM(arrendamiento, declarante(), p_Declarado, p_lngCodArren);
        (void)m_clsArrendamiento.booELIMINAR(arrendamiento, declarante(), p_Declarado, strIdioma);
    });
    // No code is passed to position on, since the row that was selected is the one deleted.
    t.step([&] { RecargarTrasBorrar(); });
}

void VentanaListaArrendamientos::AlCerrarSinNavegar()
{
    // The visit to the filer's data ends here: its lock goes.
    if (gobjGestorRed)
        gobjGestorRed->Desbloquear(QStringLiteral("DECLARANTE"), QString());
}

// ---- All rentals of a filer -------------------------------------------------------------------------

F_ARRENDAMIENTO_DEC_LISTA::F_ARRENDAMIENTO_DEC_LISTA(QWidget* parent)
    : VentanaListaArrendamientos(
          QStringLiteral("F_ARRENDAMIENTO_DEC_LISTA"),
          Configuracion{QStringLiteral("LST04_ITEM"), QStringLiteral("grdArrendamientos"), {1, 2, 3},
                        QStringLiteral("Cmd"), -1, {QStringLiteral("NOMBRE"), QStringLiteral("IMPORTE_OPER")}, true,
                        75, true, true, 13},
          parent)
{
    lblTitulo()->setText(QStringLiteral("Lista de Arrendamientos_"));
    // The texts given to these three labels are provisional: EtiquetasVentana overwrites them with
    // the message and the filer's data.
    crearLblDat(0, QStringLiteral("Declarante_"), 0, 0, false);
    crearLblDat(1, QStringLiteral("Nif_"), 0, 1, true);
    crearLblDat(2, QStringLiteral("Nombre del Declarante_"), 0, 2, true);
    // The index given to each button is the number Comando switches on, so both have to change
    // together.
    crearCmd(0, QStringLiteral("&Nuevo_"));
    crearCmd(1, QStringLiteral("&Modificar_"));
    crearCmd(2, QStringLiteral("&Borrar_"));
    // The change of tax id is not offered here.
    crearCmd(3, QStringLiteral("Modificar &Nif_"))->setVisible(false);
    columnaBotones()->addSpacing(12);
    // Exit is 4 here because the hidden button keeps index 3; in the list of one operation Exit is
    // 3.
    crearCmd(4, QStringLiteral("&Salir_"));
}

F_ARRENDAMIENTO_DEC_LISTA::~F_ARRENDAMIENTO_DEC_LISTA() = default;

void F_ARRENDAMIENTO_DEC_LISTA::EtiquetasVentana()
{
    LblDat(0)->setText(mensaje(2, QStringLiteral("GRP")));
    LblDat(1)->setText(registro::strLeer(kDeclarante, QStringLiteral("NIF"), declarante()));
    LblDat(2)->setText(registro::strLeer(kDeclarante, QStringLiteral("NOMBRE"), declarante()));
}

QString F_ARRENDAMIENTO_DEC_LISTA::strFiltro() const
{
    // NIF_DEC is compared with text, so the value goes through quoteText; the numeric COD_OPER
    // filter of the other list needs no quoting.
    return QStringLiteral("NIF_DEC = ") + dao::quoteText(registro::strLeer(kDeclarante, QStringLiteral("NIF"), declarante()));
}

QString F_ARRENDAMIENTO_DEC_LISTA::strSubtitulo() const
{
    // Put together from the labels, not from the data, so it is only right once EtiquetasVentana
    // has filled them.
    return LblDat(0)->text() + QStringLiteral("  ") + LblDat(1)->text() + QStringLiteral("  ") + LblDat(2)->text();
}

void F_ARRENDAMIENTO_DEC_LISTA::Comando(int p_intIndex)
{
    vb::Trap t(strTituloComandos());
    switch (p_intIndex) {
    case 0: {
        // This list spans the filer's operations, so a new rental has none yet: an empty one is
        // prepared and the user picks the operation that fills it.
        auto ddo = kv::Collection::create();
        t.step([&] { (void)m_clsDeclarado.booNUEVO(ddo); });
        // Stays false if the choice is cancelled or its step fails, and then no rental window
        // opens.
        bool escogido = false;
        t.step([&] { escogido = principal().booEscogerDeclarado(declarante(), ddo); });
        if (escogido)
            EditarArrendamiento(ddo, 0, true);
        break;
    }
    case 1:
    case 2: {
        // With no row selected, both Modify and Delete do nothing.
        const kv::CollectionPtr fila = filaSeleccionada();
        if (!fila)
            return;
        auto ddo = kv::Collection::create();
        // The row carries only the keys of its operation. The operation itself is loaded with them
        // first, because editing and deleting both take it as a collection.
        t.step([&] {
            (void)m_clsDeclarado.booBAS_MEM(ddo, declarante(), strCampo(fila, QStringLiteral("NIF")),
                                            strCampo(fila, QStringLiteral("COD_REP")),
                                            lngCampo(fila, QStringLiteral("COD_OPER")), true);
        });
        const std::int32_t codArren = lngCampo(fila, QStringLiteral("COD_ARREN"));
        if (p_intIndex == 1)
            EditarArrendamiento(ddo, codArren, false);
        else
            BorrarArrendamiento(ddo, codArren);
        break;
    }
    case 4:
        // The list one level up is opened before this window closes. Closing through
        // CerrarNavegando marks the exit as navigation, so the filer's lock is not released as it
        // is in AlCerrarSinNavegar.
        t.step([&] { principal().ListaDeclarantes(declarante(), true); });
        CerrarNavegando();
        break;
    default:
        break;
    }
}

// ---- The rentals of one declared operation ---------------------------------------------------------

F_ARRENDAMIENTO_DDO_LISTA::F_ARRENDAMIENTO_DDO_LISTA(QWidget* parent)
    : VentanaListaArrendamientos(
          QStringLiteral("F_ARRENDAMIENTO_DDO_LISTA"),
          Configuracion{QStringLiteral("LST03_ITEM"), QStringLiteral("grdArrendamientos"), {1, 2},
                        QStringLiteral("Cmd"), -1, {QStringLiteral("VIA"), QStringLiteral("IMPORTE_OPER")}, true, 75,
                        false, false, 7},
          parent)
{
    lblTitulo()->setText(QStringLiteral("Lista de Arrendadores/Arrendatarios_"));
    crearLblDat(0, QStringLiteral("Declarante_"), 0, 0, false);
    crearLblDat(1, QStringLiteral("Nif_"), 0, 1, true);
    crearLblDat(2, QStringLiteral("Nombre del Declarante_"), 0, 2, true);
    crearLblDat(3, QStringLiteral("Declarado_"), 1, 0, false);
    crearLblDat(4, QStringLiteral("Nif_"), 1, 1, true);
    crearLblDat(5, QStringLiteral("Nombre del Declarado_"), 1, 2, true);
    // The keys of m_lbl are control indices, not positions: 0, 1, 3 and 4 are used and 2 is not.
    m_lbl.insert(0, crearLbl(QStringLiteral("Lbl"), 0, QStringLiteral("Operaciones de arrendamiento_"), fra()));
    columnaLista()->insertWidget(0, m_lbl.value(0));

    // Builds a display-only amount box: read-only and out of the tab order. Index 1 gives the
    // object name "txt11", index 2 "txt12".
    auto hacerImporte = [this](int indice) {
        auto* e = new QLineEdit(fra());
        e->setObjectName(QStringLiteral("txt1%1").arg(indice));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(170);
        registrar(QStringLiteral("txt1"), indice, e);
        return e;
    };
    m_txtSuma = hacerImporte(1);
    m_txtMaximo = hacerImporte(2);
    m_lbl.insert(3, crearLbl(QStringLiteral("Lbl"), 3, QStringLiteral("Suma Total_"), fra()));
    m_lbl.insert(1, crearLbl(QStringLiteral("Lbl"), 1, QStringLiteral("Valor Máximo de la Suma_"), fra()));
    auto* importes = new QGridLayout;
    // The empty first column takes the spare width and pushes captions and amounts to the right.
    importes->setColumnStretch(0, 1);
    importes->addWidget(m_lbl.value(3), 0, 1, Qt::AlignRight);
    importes->addWidget(m_txtSuma, 0, 2);
    importes->addWidget(m_lbl.value(1), 1, 1, Qt::AlignRight);
    importes->addWidget(m_txtMaximo, 1, 2);
    columnaLista()->addLayout(importes);
    // Starts empty; eventFilter writes here the hint for the control that has the focus.
    m_lbl.insert(4, crearLbl(QStringLiteral("Lbl"), 4, QString(), fra()));
    m_lbl.value(4)->setFrameShape(QFrame::StyledPanel);
    m_lbl.value(4)->setFrameShadow(QFrame::Sunken);
    pie()->addWidget(m_lbl.value(4));

    crearCmd(0, QStringLiteral("&Nuevo_"));
    crearCmd(1, QStringLiteral("&Modificar_"));
    crearCmd(2, QStringLiteral("&Borrar_"));
    columnaBotones()->addSpacing(12);
    crearCmd(3, QStringLiteral("&Salir_"));
    // Has to follow the creation of the four buttons. The filter on these and on the list view is
    // what feeds the hint label.
    for (int i = 0; i <= 3; ++i)
        cmd(i)->installEventFilter(this);
    lista().lsvLista()->installEventFilter(this);
}

F_ARRENDAMIENTO_DDO_LISTA::~F_ARRENDAMIENTO_DDO_LISTA() = default;

QLabel* F_ARRENDAMIENTO_DDO_LISTA::Lbl(int p_intIndex) const
{
    // An index that was not inserted, such as 2, gives a null pointer.
    return m_lbl.value(p_intIndex);
}

kv::CollectionPtr F_ARRENDAMIENTO_DDO_LISTA::declarado() const
{
    return Datos->collection(kDeclarado);
}

void F_ARRENDAMIENTO_DDO_LISTA::EtiquetasVentana()
{
    LblDat(0)->setText(mensaje(2, QStringLiteral("GRP")));
    LblDat(1)->setText(registro::strLeer(kDeclarante, QStringLiteral("NIF"), declarante()));
    LblDat(2)->setText(registro::strLeer(kDeclarante, QStringLiteral("NOMBRE"), declarante()));
    LblDat(3)->setText(mensaje(4, QStringLiteral("GRP")));
    LblDat(4)->setText(registro::strLeer(kDeclarado, QStringLiteral("NIF"), declarado()));
    LblDat(5)->setText(registro::strLeer(kDeclarado, QStringLiteral("NOMBRE"), declarado()));
    // The most the rentals may add up to, fixed for the window's life.
    m_curMaximo = registro::curLeer(kDeclarado, QStringLiteral("IMPORTE_OPER"), declarado());
    // m_curMaximo is also the limit Comando checks before it allows a new rental.
    m_txtMaximo->setText(importe(m_curMaximo));
}

QString F_ARRENDAMIENTO_DDO_LISTA::strFiltro() const
{
    // Operation 12 gives "COD_OPER = 12".
    return QStringLiteral("COD_OPER = ")
        + QString::number(registro::lngLeer(kDeclarado, QStringLiteral("COD_OPER"), declarado()));
}

QString F_ARRENDAMIENTO_DDO_LISTA::strSubtitulo() const
{
    // Ends with the operation's tax id; the name in label 5 is not included.
    return LblDat(0)->text() + QStringLiteral("  ") + LblDat(1)->text() + QStringLiteral("  ") + LblDat(2)->text()
        + QLatin1Char(' ') + LblDat(3)->text() + QStringLiteral("  ") + LblDat(4)->text();
}

void F_ARRENDAMIENTO_DDO_LISTA::TrasRecargar()
{
    // The total is worked out from the operation, not from the rows on screen, and kept for the
    // check in Comando. It has to be renewed on each reload, or that check would compare an old
    // total.
    m_curSuma = curSumaImportesArrendamientos(declarado());
    m_txtSuma->setText(importe(m_curSuma));
}

bool F_ARRENDAMIENTO_DDO_LISTA::eventFilter(QObject* watched, QEvent* event)
{
    // Button i shows message 48 + i, so Delete (2) shows 50; the list view shows 47.
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i <= 3; ++i)
            if (watched == cmd(i))
                SinErrores([&] { m_lbl.value(4)->setText(mensaje(48 + i)); });
        if (watched == lista().lsvLista())
            SinErrores([&] { m_lbl.value(4)->setText(mensaje(47)); });
    }
    // The event is only observed: the base class still decides whether it goes on to the control.
    return VentanaListaArrendamientos::eventFilter(watched, event);
}

void F_ARRENDAMIENTO_DDO_LISTA::Comando(int p_intIndex)
{
    vb::Trap t(strTituloComandos());
    switch (p_intIndex) {
    case 0:
        // A new rental only while the rentals leave part of the operation's amount free.
        if (m_curSuma >= m_curMaximo) {
            // Equality is refused too: with a maximum of 1000.00, a total of 1000.00 stops here
            // while 999.99 still opens the window. Modify and Delete skip this check, so a fully
            // used operation can still be corrected.
            platform::MsgBox(mensaje(21), platform::vbExclamation + platform::vbOKOnly, strTituloAdministracion());
            return;
        }
        EditarArrendamiento(declarado(), 0, true);
        break;
    case 1:
    case 2: {
        const kv::CollectionPtr fila = filaSeleccionada();
        if (!fila)
            return;
        // The operation is already in Datos, so the row only has to supply the rental's code.
        const std::int32_t codArren = lngCampo(fila, QStringLiteral("COD_ARREN"));
        if (p_intIndex == 1)
            EditarArrendamiento(declarado(), codArren, false);
        else
            BorrarArrendamiento(declarado(), codArren);
        break;
    }
    case 3:
        // The operation is passed along with the filer, as the list above is that of the filer's
        // operations.
        t.step([&] { principal().ListaDeclarados(declarante(), declarado(), true); });
        CerrarNavegando();
        break;
    default:
        break;
    }
}

} // namespace tercio
