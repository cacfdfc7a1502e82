// The declared-party edit window: layout, load, rentals grid, lookups, field rules, transfers and
// accept.
#include "F_DECLARADO.h"

#include "F_ARRENDAMIENTO.h"
#include "FCC.h"
#include "FlexGrid.h"
#include "KUN_FOR.h"
#include "TERCIO_MAIN.h"
#include "clsGestorPantallas.h"
#include "RegistroComun.h"
#include "SumasDeclaracion.h"
#include "core/vb.h"
#include "ctlTextBox.h"
#include "platform/MsgBox.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <optional>

namespace tercio {

namespace {

// Edits one declared party and its operation, together with the list of rentals under that
// operation. Datos keeps the record as loaded and RecogerOpciones builds a second copy from the
// boxes; booGuardar compares the two to find out whether the operation's key or type has changed.
// The answers stay in members that TrasGuardar reads to decide whether to close, open a rental
// window or send the user back to the amount. PrepararRegistro and CargarArrendamientos must run
// first, since they set the initial amount, the representative code and the rental sum that those
// later steps rely on.
const QString kDeclaradoDeclarado = QStringLiteral("DECLARADO");
const QString kDeclaranteDeclarado = QStringLiteral("DECLARANTE");
const QString kArrendamientoDeclarado = QStringLiteral("ARRENDAMIENTO");
// A tax identifier that stored rows may carry but that cannot be typed: TextoAbandonado refuses it
// in the party's box. Rows under it are told apart by their representative code and NIF_INTERNO,
// so the code tests for this value wherever a row has to be identified.
const QString kPlaceholder = QStringLiteral("X0000000T");

const auto paso = &SinErrores;

} // namespace

F_DECLARADO::F_DECLARADO(QWidget* parent)
    : VentanaRegistro(QStringLiteral("F_DECLARADO"), kDeclaradoDeclarado, parent)
{
    setWindowTitle(QStringLiteral("Declarado"));
    lblTitulo()->setText(QStringLiteral("Datos del Declarado"));
    QFrame* general = fraGeneral();
    QFont negrita = font();
    negrita.setBold(true);
    // Caption numbers and box numbers do not always match. Label 10 is the hint beside the
    // representative's box, for instance, while box 10 is the accrual year, whose caption is label
    // 12.
    const auto lbl = [&](int i, const char* texto, QWidget* padre) {
        return crearLbl(QStringLiteral("Lbl"), i, QString::fromUtf8(texto), padre);
    };
    const auto lookup = [&](int i, const char* ayuda, QWidget* padre) {
        m_cmdL[i] = crearCmdL(i, padre);
        m_cmdL[i]->setToolTip(QString::fromUtf8(ayuda));
        // The index is captured by value because the buttons are clicked long after this lambda
        // has returned. Lookup uses it to pick the list, so 0, 1 and 2 must keep meaning
        // provinces, operation keys and countries.
        connect(m_cmdL[i], &QToolButton::clicked, this, [this, i] { Lookup(i); });
        return m_cmdL[i];
    };

    // The filer.
    auto* cabecera = new QGroupBox(general);
    auto* gc = new QHBoxLayout(cabecera);
    for (int i = 0; i < 3; ++i) {
        m_lblDat[i] = crearLbl(QStringLiteral("LblDat"), i, QString(), cabecera);
        gc->addWidget(m_lblDat[i]);
        gc->addSpacing(10);
    }
    m_lblDat[0]->setFont(negrita);
    gc->addStretch(1);

    // The party.
    auto* fra0 = new QGroupBox(general);
    registrar(QStringLiteral("fra"), 0, fra0);
    auto* g = new QGridLayout(fra0);
    g->addWidget(lbl(0, "Nif", fra0), 0, 0);
    g->addWidget(crearTxt(0, fra0), 0, 1, Qt::AlignLeft);
    g->addWidget(lbl(1, "Apellidos y Nombre o Razón Social", fra0), 1, 0);
    g->addWidget(crearTxt(1, fra0), 1, 1, 1, 4);
    crearTxt(2, fra0)->hide(); // the second name box of the design; the screen binds the first
    g->addWidget(lbl(9, "Nif representante legal", fra0), 2, 0);
    g->addWidget(crearTxt(9, fra0), 2, 1, Qt::AlignLeft);
    QLabel* pista = lbl(10, "(Indicar solo si el declarado es menor de edad)", fra0);
    pista->setEnabled(false);
    g->addWidget(pista, 2, 2, 1, 3);
    g->addWidget(lbl(4, "Código de Provincia/País", fra0), 3, 0);
    auto* provincia = new QHBoxLayout;
    provincia->addWidget(crearTxt(4, fra0));
    provincia->addWidget(lookup(0, "Lista de Provincias", fra0));
    provincia->addWidget(lookup(2, "Lista de Paises", fra0));
    m_cmdL[0]->setText(QStringLiteral("Provincias"));
    m_cmdL[2]->setText(QStringLiteral("Países"));
    provincia->addWidget(crearTxt(5, fra0), 1);
    g->addLayout(provincia, 3, 1, 1, 4);
    Txt(0)->setFixedWidth(120);
    Txt(9)->setFixedWidth(120);
    Txt(4)->setFixedWidth(70);
    Txt(1)->setMinimumWidth(380);

    // The operation.
    auto* frame1 = new QGroupBox(general);
    registrar(QStringLiteral("Frame1"), -1, frame1);
    auto* o = new QGridLayout(frame1);
    o->addWidget(lbl(3, "Clave", frame1), 0, 0);
    auto* clave = new QHBoxLayout;
    clave->addWidget(crearTxt(3, frame1));
    clave->addWidget(lookup(1, "Lista de Claves", frame1));
    clave->addStretch(1);
    o->addLayout(clave, 0, 1);
    o->addWidget(lbl(6, "Importe Operación", frame1), 0, 2);
    o->addWidget(crearTxt(6, frame1), 0, 3);
    o->addWidget(lbl(11, "Tipo de Operación", frame1), 1, 0);
    auto* tipos = new QHBoxLayout;
    m_grupo = new QButtonGroup(this);
    const char* const textos[] = {"Normal", "Seguro", "Arrendamiento"};
    for (int i = 0; i < 3; ++i) {
        m_opt1[i] = new QRadioButton(QString::fromUtf8(textos[i]), frame1);
        m_opt1[i]->setObjectName(QStringLiteral("opt1_%1").arg(i));
        registrar(QStringLiteral("opt1"), i, m_opt1[i]);
        // The positions 0, 1 and 2 stand for the stored types "N", "S" and "A". MostrarOpciones
        // and RecogerOpciones translate by position, so the three buttons cannot be reordered here
        // alone.
        m_grupo->addButton(m_opt1[i], i);
        tipos->addWidget(m_opt1[i]);
    }
    tipos->addStretch(1);
    o->addLayout(tipos, 1, 1, 1, 3);
    o->addWidget(lbl(7, "Importe percibido en metálico", frame1), 2, 0);
    o->addWidget(crearTxt(7, frame1), 2, 1);
    o->addWidget(lbl(12, "Ejercicio de devengo", frame1), 2, 2);
    o->addWidget(crearTxt(10, frame1), 2, 3, Qt::AlignLeft);
    o->addWidget(lbl(8, "Importe de inmuebles sujetas a IVA", frame1), 3, 0);
    o->addWidget(crearTxt(8, frame1), 3, 1);
    Txt(3)->setFixedWidth(40);
    for (int i : {6, 7, 8})
        Txt(i)->setFixedWidth(150);
    Txt(10)->setFixedWidth(60);

    // The operation's rentals.
    auto* fraArr = new QGroupBox(general);
    auto* a = new QGridLayout(fraArr);
    QLabel* titulo = lbl(13, "Operaciones de arrendamiento asociadas", fraArr);
    titulo->setFont(negrita);
    a->addWidget(titulo, 0, 0, 1, 4);
    m_grid = new roza::FlexGrid(fraArr);
    m_grid->setObjectName(QStringLiteral("grdArrendamientos"));
    m_grid->setCols(10);
    m_grid->setRows(2);
    m_grid->setMinimumHeight(120);
    registrar(QStringLiteral("grdArrendamientos"), -1, m_grid);
    a->addWidget(m_grid, 1, 0, 1, 4);
    // Totals of the grid: box 0 shows the number of rentals and box 1 their sum, both written by
    // CargarArrendamientos. They are read-only and take no focus, so the user tabs past them.
    for (int i = 0; i < 2; ++i) {
        m_txt1[i] = new QLineEdit(fraArr);
        m_txt1[i]->setReadOnly(true);
        m_txt1[i]->setFocusPolicy(Qt::NoFocus);
        m_txt1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_txt1[i]->setObjectName(QStringLiteral("txt1_%1").arg(i));
        registrar(QStringLiteral("txt1"), i, m_txt1[i]);
    }
    a->addWidget(lbl(14, "Número", fraArr), 2, 0, Qt::AlignRight);
    a->addWidget(m_txt1[0], 2, 1);
    a->addWidget(lbl(15, "Suma", fraArr), 2, 2, Qt::AlignRight);
    a->addWidget(m_txt1[1], 2, 3);
    m_txt1[0]->setFixedWidth(60);
    m_txt1[1]->setFixedWidth(150);
    a->setColumnStretch(0, 1);

    // Measured on a Basque caption, since the window can be shown in a language other than the
    // Spanish of the texts above. The party and operation frames share the width so that their
    // first columns line up.
    const int ancho = fontMetrics().horizontalAdvance(QStringLiteral("Abizenak eta izena edo sozietatearen izena")) + 12;
    g->setColumnMinimumWidth(0, ancho);
    o->setColumnMinimumWidth(0, ancho);

    auto* v = new QVBoxLayout(general);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(cabecera);
    v->addWidget(fra0);
    v->addWidget(frame1);
    v->addWidget(fraArr);

    // The hidden second name box is left out, and the grid comes after the buttons so that tabbing
    // through the entry fields reaches them first.
    QWidget* orden[] = {Txt(0), Txt(1), Txt(9), Txt(4), m_cmdL[0], m_cmdL[2], Txt(5), Txt(3), m_cmdL[1], Txt(6),
                        m_opt1[0], m_opt1[1], m_opt1[2], Txt(7), Txt(10), Txt(8), cmd(0), cmd(1), m_grid};
    for (std::size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    TerminarConstruccion();
}

F_DECLARADO::~F_DECLARADO() = default;

// ---- Load and rentals -------------------------------------------------------------------------

void F_DECLARADO::PrepararRegistro()
{
    vb::Trap t(QStringLiteral("Carga de Pantalla"));
    const gobj::Instancia dec = Datos->collection(kDeclaranteDeclarado);
    const gobj::Instancia ddo = Datos->collection(kDeclaradoDeclarado);
    t.step([&] {
        m_lblDat[0]->setText(strObtenerMensaje(QStringLiteral("GRP"), 2, strIdioma));
        m_lblDat[1]->setText(registro::strLeer(kDeclaranteDeclarado, QStringLiteral("NIF"), dec));
        m_lblDat[2]->setText(registro::strLeer(kDeclaranteDeclarado, QStringLiteral("NOMBRE"), dec));
    });
    // Kept for TextoAbandonado, which refuses the filer's own identifier as that of a declared
    // party.
    t.step([&] { strNifDeclarante = registro::strLeer(kDeclaranteDeclarado, QStringLiteral("NIF"), dec); });
    // The tax identifier can be entered only for a new party. In an edit it is locked, and
    // PrimeraActivacion starts at the name instead.
    if (!booAlta)
        t.step([&] { HabilitarCampoPantalla(kDeclaradoDeclarado, QStringLiteral("NIF"), this, strNombre, false, false); });
    t.step([&] { HabilitarCampoPantalla(kDeclaradoDeclarado, QStringLiteral("PROVINCIA_PAIS"), this, strNombre, false, false); });
    if (!booAlta)
        t.step([&] {
            // The amount before editing. TrasGuardar compares it with the sum of the rentals and
            // with the new amount to see whether a fully assigned operation has been changed.
            m_curImporteOperInicial = registro::curLeer(kDeclaradoDeclarado, QStringLiteral("IMPORTE_OPER"), ddo);
            // A stored party under the placeholder tax id (as party or as representative) keeps
            // its stored representative code: it is part of the row's identity.
            if (registro::strLeer(kDeclaradoDeclarado, QStringLiteral("NIF_REP"), ddo) == kPlaceholder
                || registro::strLeer(kDeclaradoDeclarado, QStringLiteral("NIF"), ddo) == kPlaceholder)
                m_strCodRepInicial = registro::strLeer(kDeclaradoDeclarado, QStringLiteral("COD_REP"), ddo);
        });
    CalcularRegistro(Datos);
}

void F_DECLARADO::CalcularRegistro(const kv::CollectionPtr& p_Datos)
{
    vb::Trap t(QStringLiteral("Calcular"));
    t.step([&] { m_clsDeclarado.Calcular(p_Datos->collection(kDeclaradoDeclarado), p_Datos->collection(kDeclaranteDeclarado), strIdioma); });
}

// Selects and shows the rentals of the operation and keeps their sum. The conditions and columns
// are handed to the controller before Inicializar, and the grid is loaded after it; the totals are
// read from the loaded rows, so they have to come last.
void F_DECLARADO::CargarArrendamientos()
{
    const gobj::Instancia dec = Datos->collection(kDeclaranteDeclarado);
    const gobj::Instancia ddo = Datos->collection(kDeclaradoDeclarado);
    paso([&] {
        // A party still being added has no stored rentals, so "-", which is not a tax identifier,
        // takes the filer's place in the condition. The real identifier could bring in rows of
        // other operations.
        m_controlador.AddCondicionConsulta(QStringLiteral("NIF_DEC"), QStringLiteral("="),
                                           booAlta ? QStringLiteral("-") : registro::strLeer(kDeclaranteDeclarado, QStringLiteral("NIF"), dec));
        // Under the placeholder the shown identifier does not single out a party. The query then
        // uses NIF_INTERNO and the representative code remembered by PrepararRegistro; otherwise
        // it uses the record's own NIF and COD_REP. COD_OPER narrows both cases to one operation.
        if (registro::strLeer(kDeclaradoDeclarado, QStringLiteral("NIF"), ddo) == kPlaceholder) {
            m_controlador.AddCondicionConsulta(QStringLiteral("COD_REP"), QStringLiteral("="), m_strCodRepInicial);
            m_controlador.AddCondicionConsulta(QStringLiteral("NIF"), QStringLiteral("="),
                                               registro::strLeer(kDeclaradoDeclarado, QStringLiteral("NIF_INTERNO"), ddo));
        } else {
            m_controlador.AddCondicionConsulta(QStringLiteral("COD_REP"), QStringLiteral("="),
                                               registro::strLeer(kDeclaradoDeclarado, QStringLiteral("COD_REP"), ddo));
            m_controlador.AddCondicionConsulta(QStringLiteral("NIF"), QStringLiteral("="),
                                               registro::strLeer(kDeclaradoDeclarado, QStringLiteral("NIF"), ddo));
        }
        m_controlador.AddCondicionConsulta(QStringLiteral("COD_OPER"), QStringLiteral("="),
                                           registro::lngLeer(kDeclaradoDeclarado, QStringLiteral("COD_OPER"), ddo));
    });
    paso([&] {
        // Both arrays are indexed from 0 and the controller's columns from 1: entry 1, with width
        // 3745, describes column 2. Columns 2 to 5 have a width and the other six have 0. The
        // arrays must keep ten entries, one for each grid column set in the constructor.
        const int anchos[] = {0, 3745, 1000, 1950, 2000, 0, 0, 0, 0, 0};
        const int alineaciones[] = {0, 0, 3, 0, 6, 0, 0, 0, 0, 0};
        for (int c = 0; c < 10; ++c)
            m_controlador.AddColumna(c + 1, anchos[c], alineaciones[c]);
    });
    paso([&] {
        m_controlador.Inicializar(gobjGestorPantallas, gobjGestorSQL, gobjBDEscritura, gobjGestorObjetos, this,
                                  QStringLiteral("LISTA_DDO_ARRENDAMIENTOS"), QStringLiteral("LST03_ITEM"), strIdioma,
                                  m_grid);
        m_controlador.ValoresSeleccion_RESET();
        m_controlador.strIdioma = strIdioma;
    });
    paso([&] {
        // The order is built with the street first and the amount second, both ascending, so
        // rentals in the same street are sorted by amount.
        kv::Collection orden;
        QString via = QStringLiteral("VIA"), importe = QStringLiteral("IMPORTE_OPER"), asc = QStringLiteral("ASC");
        QString lista;
        bool leerINI = false;
        (void)EstablecerOrdenLista(via, orden, asc, lista, leerINI);
        (void)EstablecerOrdenLista(importe, orden, asc, lista, leerINI);
        m_controlador.CargarGrid(orden, false);
    });
    paso([&] {
        m_txt1[0]->setText(QString::number(m_controlador.lngFilas()));
        // The sum is kept as a number besides being shown, because TrasGuardar compares it with
        // the operation's initial amount.
        m_curSumaArrendamientos = curSumaImportesDeclarado(*m_controlador.Datos(), QStringLiteral("IMPORTE_OPER"));
        m_txt1[1]->setText(fcc::strCurrencyMEM_PAN(m_curSumaArrendamientos, true, 2, true));
    });
    // Lets the loaded grid be painted now, while clicks and keys wait, so the user cannot act on
    // the window in the middle of loading.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// ---- Lookups ----------------------------------------------------------------------------------

void F_DECLARADO::Lookup(int p_intIndex)
{
    vb::Trap t{QString()};
    t.step([&] {
        const char* const listas[] = {"PROVINCIAS", "CLAVEOPERACION", "PAISES"};
        const int titulos[] = {36, 38, 37};
        const int anchos[] = {5600, 10500, 8000};
        const QString objetivo = p_intIndex == 1 ? QStringLiteral("CLAVE_OPER") : QStringLiteral("PROVINCIA_PAIS");
        QString codigo, descripcion;
        if (!gobjGestorPantallas->booDesplegarListaDescripciones(
                gcolListas->collection(QString::fromLatin1(listas[p_intIndex])), strIdioma, codigo, descripcion,
                strObtenerMensaje(QStringLiteral("PAN"), titulos[p_intIndex], strIdioma), anchos[p_intIndex], 0, true))
            return;
        QObject* control = nullptr;
        if (!gobjGestorPantallas->booObtenerReferenciaControl(this, strNombre, kDeclaradoDeclarado, objetivo, control))
            return;
        auto* caja = qobject_cast<kvw::ctlTextBox*>(control);
        if (!caja)
            throw vb::Error(vb::errTypeMismatch);
        if (p_intIndex == 1) {
            caja->setText(codigo);
        } else {
            caja->setText(descripcion);
            // Countries share the code box with provinces and are marked by the prefix "99": the
            // country code "FR" is written as "99FR". TextoAbandonado and RecogerOpciones
            // recognise a country by this prefix.
            codigo = p_intIndex == 0 ? strFormatearCodigoProvinciaPais(codigo) : QStringLiteral("99") + codigo;
            QObject* codigoCtl = nullptr;
            if (gobjGestorPantallas->booObtenerReferenciaControl(this, strNombre, kDeclaradoDeclarado,
                                                                 QStringLiteral("PROVINCIA_PAIS_COD"), codigoCtl))
                if (auto* c = qobject_cast<kvw::ctlTextBox*>(codigoCtl))
                    c->setText(codigo);
        }
        caja->setStrCodigo(codigo);
        activateWindow();
        caja->Enfocar();
    });
}

// ---- Display and collection -------------------------------------------------------------------

void F_DECLARADO::MostrarOpciones(const kv::CollectionPtr& p_Datos)
{
    const gobj::Instancia d = p_Datos->collection(kDeclaradoDeclarado);
    vb::Trap t(QStringLiteral("MEM->PAN"));
    t.step([&] {
        const QString tipo = vb::UCase(registro::strLeer(kDeclaradoDeclarado, QStringLiteral("TIPO_OPER"), d));
        // An unknown or empty type gives -1 and leaves the buttons as they are, which also keeps
        // the array index in range.
        const int i = tipo == QLatin1String("N") ? 0 : tipo == QLatin1String("S") ? 1 : tipo == QLatin1String("A") ? 2 : -1;
        if (i >= 0)
            m_opt1[i]->setChecked(true);
    });
    t.step([&] {
        // A code of "00000" means that none has been given, so the box is shown empty instead of
        // with zeros.
        if (registro::strLeer(kDeclaradoDeclarado, QStringLiteral("PROVINCIA_PAIS_COD"), d) == QLatin1String("00000"))
            Txt(4)->setText(QString());
    });
    t.step([&] {
        const QString clave = vb::UCase(vb::Trim(registro::strLeer(kDeclaradoDeclarado, QStringLiteral("CLAVE_OPER"), d)));
        // The cash amount, the property amount and the accrual year are open for keys B and F
        // only. The test ignores case and surrounding blanks, so " b" opens them as well.
        const bool habilitar = clave == QLatin1String("B") || clave == QLatin1String("F");
        for (const char* p : {"IMPORTE_METALICO", "IMPORTE_INMU_IVA", "EJ_DEVENGO"})
            HabilitarCampoPantalla(kDeclaradoDeclarado, QString::fromLatin1(p), this, strNombre, habilitar, !habilitar);
    });
}

bool F_DECLARADO::booNuevoRegistro(const kv::CollectionPtr& p_Instancia)
{
    return m_clsDeclarado.booNUEVO(p_Instancia);
}

// Turns the collected boxes into a record that can be stored. The representative code is settled
// first because the province step depends on it, and the derived fields are computed last, over
// the finished values. Keys without a box are taken from the record as loaded.
void F_DECLARADO::RecogerOpciones(const kv::CollectionPtr& p_Datos)
{
    vb::Trap t(QStringLiteral("PAN->MEM"));
    t.step([&] { p_Datos->add(Datos->item(kDeclaranteDeclarado), kDeclaranteDeclarado); });
    const gobj::Instancia d = p_Datos->collection(kDeclaradoDeclarado);
    const gobj::Instancia stored = Datos->collection(kDeclaradoDeclarado);
    const auto leer = [&](const char* p) { return registro::strLeer(kDeclaradoDeclarado, QString::fromLatin1(p), d); };
    const auto poner = [&](const char* p, const kv::Variant& v) { registro::Asignar(kDeclaradoDeclarado, QString::fromLatin1(p), v, d); };
    QString codRep;
    t.step([&] {
        const QString nif = leer("NIF");
        const QString nifRep = leer("NIF_REP");
        // A new party gets "1" only when its own identifier is empty and a representative's is
        // given; with its own identifier, with the placeholder or with neither, it gets "0". An
        // edit keeps the stored code, because it helps to identify the row.
        if (booAlta)
            codRep = nif == kPlaceholder ? QStringLiteral("0")
                : (nif.isEmpty() && !vb::Trim(nifRep).isEmpty()) ? QStringLiteral("1")
                                                                : QStringLiteral("0");
        else
            codRep = registro::strLeer(kDeclaradoDeclarado, QStringLiteral("COD_REP"), stored);
        poner("COD_REP", codRep);
    });
    if (!booAlta)
        t.step([&] {
            poner("COD_OPER", registro::lngLeer(kDeclaradoDeclarado, QStringLiteral("COD_OPER"), stored));
            poner("NIF_INTERNO", registro::strLeer(kDeclaradoDeclarado, QStringLiteral("NIF_INTERNO"), stored));
        });
    t.step([&] {
        // Type "A" is also the result when no button is checked, since only the first two are
        // tested.
        poner("TIPO_OPER", m_opt1[0]->isChecked() ? QStringLiteral("N")
                               : m_opt1[1]->isChecked() ? QStringLiteral("S")
                                                        : QStringLiteral("A"));
    });
    t.step([&] {
        // Splits the single code box into country or province, for parties with representative
        // code "0" and a code of exactly four characters. "99FR" gives country "FR"; "2800" gives
        // the province from its first two characters, "28". With another length none of these four
        // fields is set here.
        if (vb::Trim(codRep) != QLatin1String("0"))
            return;
        const QString codigo = vb::Trim(leer("PROVINCIA_PAIS_COD"));
        const QString nombre = leer("PROVINCIA_PAIS");
        if (codigo.size() != 4)
            return;
        if (codigo.startsWith(QLatin1String("99"))) {
            poner("PAIS_COD", codigo.mid(2, 2));
            poner("PAIS", nombre);
        } else {
            poner("PROVINCIA_COD", kun::lngBAS_VAL(codigo.left(2)));
            poner("PROVINCIA", nombre);
        }
    });
    t.step([&] { poner("NOMBRE", strFormatearNombre(leer("NOMBRE"), leer("NIF"))); });
    CalcularRegistro(p_Datos);
}

// ---- Field rules ------------------------------------------------------------------------------

void F_DECLARADO::PrimeraActivacion()
{
    Enfocar(kDeclaradoDeclarado, booAlta ? QStringLiteral("NIF") : QStringLiteral("NOMBRE"));
}

void F_DECLARADO::TextoCambiado(int p_intIndex)
{
    VentanaRegistro::TextoCambiado(p_intIndex);
    // Remembers that a tax identifier was edited, so that leaving the box untouched does not
    // format it or look the person up again. Boxes 0 and 9 share the flag.
    if (p_intIndex == 0 || p_intIndex == 9)
        m_booNifCambiado = true;
}

// Applies the rule of the box being left: it formats identifiers, turns codes into names and
// refuses identifiers that cannot be used. The base class gets its turn afterwards and so sees the
// corrected text.
void F_DECLARADO::TextoAbandonado(int p_intIndex)
{
    const auto aviso = [&](int numero) {
        platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), numero, strIdioma), platform::vbInformation,
                         strTituloAdministracion());
    };
    const auto codigo = [&] { return vb::Trim(Txt(4)->Text()); };
    if (p_intIndex == 0 && m_booNifCambiado) {
        paso([&] {
            QString nif = strFormatearNif(Txt(0)->Text());
            const QString c = codigo();
            // A foreign identifier has no national format, so with a code such as "99FR" the text
            // stays as typed; "99ES" counts as national. The formatted form is still kept in nif,
            // and the checks below test both forms, so neither spelling gets past them.
            const bool extranjero = c.size() == 4 && c.startsWith(QLatin1String("99")) && c != QLatin1String("99ES");
            if (!extranjero)
                Txt(0)->setText(nif);
            const QString texto = Txt(0)->Text();
            if (nif == strNifDeclarante || texto == strNifDeclarante) {
                aviso(15);
                Txt(0)->Enfocar();
                Txt(0)->setText(QString());
                return;
            }
            if (nif.isEmpty())
                return;
            if (nif == kPlaceholder || texto == kPlaceholder) {
                aviso(90);
                Txt(0)->setText(QString());
                Txt(0)->Enfocar();
                return;
            }
            // The text is the same as when the box got the focus, so the person is not loaded
            // again over data the user may have changed since.
            if (texto == Txt(0)->strValorGotFocus())
                return;
            // A known person fills the window, and the focus goes to the first field still empty,
            // or to the operation key when none is. An unknown one has to be entered, starting
            // with the name.
            if (RecuperarDatosPersona(texto)) {
                std::int16_t indice = 0;
                if (booPrimerCampoVacio(this, indice))
                    Txt(indice)->Enfocar();
                else
                    Enfocar(kDeclaradoDeclarado, QStringLiteral("CLAVE_OPER"));
            } else {
                Enfocar(kDeclaradoDeclarado, QStringLiteral("NOMBRE"));
            }
        });
        // Reset after the step and not before it, because the texts set there can raise the change
        // event again.
        m_booNifCambiado = false;
    } else if (p_intIndex == 4) {
        paso([&] {
            if (!codigo().isEmpty())
                Txt(4)->setText(strFormatearCodigoProvinciaPais(Txt(4)->Text()));
            const QString c = Txt(4)->Text();
            if (c.left(2) == QLatin1String("99")) {
                Txt(5)->setText(strDescripcionLista(vb::Trim(c.mid(2)), QStringLiteral("PAISES"), strIdioma));
            } else {
                Txt(5)->setText(strNombreProvincia(c));
                // A province makes the party national. An identifier left unformatted while a
                // foreign code stood here is therefore formatted now.
                if (!vb::Trim(Txt(0)->Text()).isEmpty())
                    Txt(0)->setText(strFormatearNif(Txt(0)->Text()));
            }
        });
    } else if (p_intIndex == 5) {
        paso([&] {
            if (Txt(4)->Text().left(2) == QLatin1String("99")) {
                (void)booBuscarCampo(*Txt(5), QStringLiteral("PAISES"), strIdioma, false);
            } else {
                CompletarProvincia(Txt(5));
            }
        });
    } else if (p_intIndex == 9 && m_booNifCambiado) {
        paso([&] {
            Txt(9)->setText(strFormatearNif(Txt(9)->Text()));
            m_booNifCambiado = false;
        });
    }
    paso([&] { VentanaRegistro::TextoAbandonado(p_intIndex); });
}

// ---- Accept -------------------------------------------------------------------------------------

bool F_DECLARADO::booGuardar(const kv::CollectionPtr& p_Datos)
{
    const gobj::Instancia nuevo = p_Datos->collection(kDeclaradoDeclarado);
    const gobj::Instancia stored = Datos->collection(kDeclaradoDeclarado);
    // Cleared on each attempt, because the window stays open after a refused one and could
    // otherwise carry the earlier result into TrasGuardar.
    m_booClaveCambiada = false;
    m_booTipoCambiado = false;

    QString marca = QStringLiteral(" ");
    QString campo;
    bool soloErrorNif = false;
    std::int32_t mensaje = 0;
    // An error in the tax identifier alone does not stop the save: the record is stored with the
    // mark "@" in place of a blank. With another error the focus goes to the field at fault and
    // the accept ends.
    if (!m_clsDeclarado.booValidar(*p_Datos, campo, soloErrorNif, strIdioma, booAlta, mensaje, true)) {
        marca = QStringLiteral("@");
        registro::Asignar(kDeclaradoDeclarado, QStringLiteral("MARCA"), marca, nuevo);
        if (!soloErrorNif) {
            const QString c = vb::UCase(vb::Trim(campo));
            if (c == QLatin1String("TIPO_OPER"))
                m_opt1[0]->setFocus();
            else if (c == QLatin1String("PROVINCIA_PAIS"))
                Enfocar(kDeclaradoDeclarado, QStringLiteral("PROVINCIA_PAIS_COD"));
            else if (!c.isEmpty() && c != QLatin1String("COD_REP") && c != QLatin1String("COD_OPER"))
                Enfocar(kDeclaradoDeclarado, vb::Trim(campo));
            return false;
        }
    }
    registro::Asignar(kDeclaradoDeclarado, QStringLiteral("MARCA"), marca, nuevo);

    bool borrarArrendamientos = false;
    if (!booAlta) {
        const auto campoDe = [](const char* p, const gobj::Instancia& i) {
            return vb::UCase(registro::strLeer(kDeclaradoDeclarado, QString::fromLatin1(p), i));
        };
        m_booClaveCambiada = campoDe("CLAVE_OPER", stored) != campoDe("CLAVE_OPER", nuevo);
        m_booTipoCambiado = campoDe("TIPO_OPER", stored) != campoDe("TIPO_OPER", nuevo);
        kv::Collection arrendamientos;
        (void)m_clsDeclarado.booObtenerArrendamientos(registro::lngLeer(kDeclaradoDeclarado, QStringLiteral("COD_OPER"), nuevo),
                                                      arrendamientos);
        // Rentals belong to operations with key B and type A. When a stored one has rentals and
        // leaves that combination, the user must agree to lose them. Changing B to F shows message
        // 16, changing only the type shows 17, and a change of both shows 16.
        if (!arrendamientos.isEmpty() && (m_booClaveCambiada || m_booTipoCambiado)
            && campoDe("CLAVE_OPER", stored) == QLatin1String("B") && campoDe("TIPO_OPER", stored) == QLatin1String("A")) {
            if (platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), m_booClaveCambiada ? 16 : 17, strIdioma),
                                 platform::vbYesNo + platform::vbQuestion, strTituloAdministracion())
                != platform::vbYes)
                return false;
            borrarArrendamientos = true;
        }
    }

    // Only a new party with a faulty identifier is asked about. An edit cannot correct the locked
    // identifier, so it goes on without the question.
    if (booAlta && soloErrorNif
        && platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 18, strIdioma),
                            platform::vbYesNo + platform::vbQuestion, strTituloAdministracion())
            != platform::vbYes)
        return false;
    if (mensaje != 0)
        platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), mensaje, strIdioma), platform::vbInformation,
                         strTituloAdministracion());
    // The stored columns this window does not show are written back as they are stored, never
    // over with empty values.
    if (!booAlta) {
        vb::Trap trap(QStringLiteral("Guardar"));
        const bool leidos = trap.step([&] {
            const dao::RecordsetPtr rs = gobjBDEscritura->Dtb()->openRecordset(
                QStringLiteral("SELECT MARCA_REP, NOMBRE_REP, TIPO_DECLARADO FROM DECLARADO WHERE COD_OPER = ?"),
                {{{}, kv::Variant(registro::lngLeer(kDeclaradoDeclarado, QStringLiteral("COD_OPER"), nuevo))}});
            // No row, or a null column, leaves the field as collected. A failed read is different:
            // it ends the accept below, because saving then could lose the stored values.
            if (rs->eof())
                return;
            const char* const columnas[] = {"MARCA_REP", "NOMBRE_REP", "TIPO_DECLARADO"};
            for (int i = 0; i < 3; ++i)
                if (!rs->value(i).isNull())
                    registro::Asignar(kDeclaradoDeclarado, QString::fromLatin1(columnas[i]), rs->value(i), nuevo);
        });
        if (!leidos)
            return false;
    }
    // A party under the placeholder gets its representative's data just before the save, with code
    // "1" when it is new and otherwise with the one remembered from the stored row, so that the
    // row keeps its identity.
    if (registro::strLeer(kDeclaradoDeclarado, QStringLiteral("NIF"), nuevo) == kPlaceholder)
        AsignarDatosRepresentante(nuevo, booAlta ? QStringLiteral("1") : m_strCodRepInicial, true, false);

    // The rentals of an operation whose key or type changed go only together with a successful
    // save of the operation.
    std::optional<registro::TransaccionEscritura> transaccion;
    // Opened only when rentals are to be deleted. It lives until the method ends, so each early
    // return below leaves it unconfirmed, and the operation's changes are not kept without the
    // deletion.
    if (borrarArrendamientos)
        transaccion.emplace();
    if (!m_clsDeclarado.booMEM_BAS(*p_Datos, booAlta, strIdioma, false, false))
        return false;
    if (borrarArrendamientos) {
        if (!m_clsDeclarado.booBorrarArrendamientos(registro::lngLeer(kDeclaradoDeclarado, QStringLiteral("COD_OPER"), nuevo))
            || !transaccion->booConfirmar())
            return false;
    }
    return true;
}

void F_DECLARADO::TrasGuardar()
{
    const gobj::Instancia nuevo = DatosGrabados->collection(kDeclaradoDeclarado);
    const QString clave = vb::UCase(registro::strLeer(kDeclaradoDeclarado, QStringLiteral("CLAVE_OPER"), nuevo));
    const QString tipo = vb::UCase(registro::strLeer(kDeclaradoDeclarado, QStringLiteral("TIPO_OPER"), nuevo));
    const bool arrendamiento = clave == QLatin1String("B") && tipo == QLatin1String("A");
    // For a new operation, or one whose key or type changed, the only question is whether a rental
    // should follow. The amount check further down is for edits that leave both as they were.
    if (booAlta || m_booClaveCambiada || m_booTipoCambiado) {
        const std::int32_t devengo = registro::lngLeer(kDeclaradoDeclarado, QStringLiteral("EJ_DEVENGO"), nuevo);
        // A rental window follows only for key B with type A and an accrual year of 2010 or none.
        // The same operation accrued in 2009 just closes.
        if (!arrendamiento || (devengo != 2010 && devengo != 0)) {
            close();
            return;
        }
        // A new rental of the operation just stored; the opener resumes when it has closed.
        m_booRetenerCierre = true;
        close();
        paso([&] {
            auto alquiler = kv::Collection::create();
            (void)m_clsArrendamiento.booNUEVO(alquiler);
            auto ventana = std::make_unique<F_ARRENDAMIENTO>(parentWidget());
            m_arrendamiento = ventana.get();
            ventana->strIdioma = strIdioma;
            ventana->booAlta = true;
            ventana->Datos->add(Datos->item(kDeclaranteDeclarado), kDeclaranteDeclarado);
            // The rental gets the operation as just saved and not the copy in Datos, which still
            // holds the values from before the edit.
            ventana->Datos->add(nuevo, kDeclaradoDeclarado);
            ventana->Datos->add(alquiler, kArrendamientoDeclarado);
            ventana->show();
            EsperarVentana(*ventana);
        });
        m_arrendamiento = nullptr;
        m_booRetenerCierre = false;
        Q_EMIT cerrada();
        return;
    }
    const kv::Currency importe = registro::curLeer(kDeclaradoDeclarado, QStringLiteral("IMPORTE_OPER"), nuevo);
    // Asks only when the rentals covered the whole former amount and that amount has changed. With
    // rentals of 1000.00 under an operation of 1000.00 now raised to 1200.00, the question
    // appears; with rentals of 800.00 it does not, as the two already differed.
    if (arrendamiento && m_curSumaArrendamientos == m_curImporteOperInicial && importe != m_curImporteOperInicial
        && platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 82, strIdioma),
                            platform::vbYesNo + platform::vbQuestion, strTituloAdministracion())
            != platform::vbYes) {
        // Stored already: DatosGrabados stays set for the opener, the window stays open.
        booAceptar = false;
        Enfocar(kDeclaradoDeclarado, QStringLiteral("IMPORTE_OPER"));
        return;
    }
    close();
}

} // namespace tercio
