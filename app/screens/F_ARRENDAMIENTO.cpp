// The rental edit window.
#include "F_ARRENDAMIENTO.h"

#include "FCC.h"
#include "TERCIO_MAIN.h"
#include "clsGestorPantallas.h"
#include "RegistroComun.h"
#include "SumasDeclaracion.h"
#include "core/vb.h"
#include "ctlTextBox.h"
#include "platform/MsgBox.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace tercio {

namespace {

// Edits one rental in a record kept in Datos and holds its amount to what the operation has left.
// PrepararRegistro labels the two parties and computes derived fields, then MostrarOpciones works
// out the limit, m_curMaximo, that booGuardar later checks against. On accept, RecogerOpciones
// completes a separate collected copy with the keys and codes that the boxes do not hold, and
// booGuardar validates and stores that copy. TrasGuardar compares the amount just stored with the
// same limit to decide between closing and opening a further window of this class. The limit
// therefore has to be set by a display before an accept runs.
const QString kArrendamiento = QStringLiteral("ARRENDAMIENTO");
const QString kDeclarante = QStringLiteral("DECLARANTE");
const QString kDeclarado = QStringLiteral("DECLARADO");

// An amount rounded half away from zero to two decimals, as it is shown.
kv::Currency dosDecimales(kv::Currency c)
{
    // raw() counts ten-thousandths, so one cent is 100 units. Adding or subtracting 50 by sign
    // before the truncating division gives the rounding: 12.3450 is 123450, plus 50 and divided by
    // 100 is 1235, which goes back as 12.35; -12.3450 gives -12.35, and 12.3449 gives 12.34.
    // Staying in integers keeps later comparisons exact.
    const std::int64_t r = c.raw();
    const std::int64_t cientos = (r >= 0 ? r + 50 : r - 50) / 100;
    return kv::Currency::fromRaw(cientos * 100);
}

// The street-type and province lists, as their lookup buttons and the leaving of their boxes
// show them: list, title (PAN message), width, the box's property, code (or description) put.
struct ListaDeCaja {
    const char* lista;
    int titulo;
    std::int32_t ancho;
    const char* propiedad;
    // True puts the chosen code in the box, false its description. The street type is kept as a
    // code, while the province is kept as a name, from which RecogerOpciones derives the number.
    bool codigo;
};
constexpr ListaDeCaja kTiposVia{"TIPO_VIA", 88, 0, "TIPO_VIA", true};
constexpr ListaDeCaja kProvincias{"PROVINCIAS", 36, 5600, "PROVINCIA", false};

} // namespace

F_ARRENDAMIENTO::F_ARRENDAMIENTO(QWidget* parent)
    : VentanaRegistro(QStringLiteral("F_ARRENDAMIENTO"), kArrendamiento, parent)
{
    setWindowTitle(QStringLiteral("Arrendamiento"));
    lblTitulo()->setText(QStringLiteral("Arrendamiento de local de negocio"));
    QFrame* general = fraGeneral();
    QFont negrita = font();
    negrita.setBold(true);

    // Filer and declared party.
    auto* cabecera = new QGroupBox(general);
    auto* gc = new QGridLayout(cabecera);
    for (int i = 0; i < 6; ++i) {
        // Two rows of three: labels 0 to 2 belong to the filer and 3 to 5 to the declared party,
        // with the bold caption first. PrepararRegistro fills them by these same indices, so a
        // change of order here must be made there too.
        m_lblDat[i] = crearLbl(QStringLiteral("LblDat"), i, QString(), cabecera);
        if (i % 3 == 0)
            m_lblDat[i]->setFont(negrita);
        gc->addWidget(m_lblDat[i], i / 3, i % 3);
    }
    gc->setColumnStretch(2, 1);
    gc->setColumnMinimumWidth(1, 90);

    // Captions are numbered 20 above the box they describe, which keeps them apart from labels 11
    // to 13 around the maximum. The caption of box 11, for example, is label 31.
    const auto lbl = [&](int txt, const char* texto, QWidget* padre) {
        return crearLbl(QStringLiteral("Lbl"), 20 + txt, QString::fromUtf8(texto), padre);
    };
    const auto lookup = [&](int i, QWidget* padre) { return m_cmdL[i] = crearCmdL(i, padre); };
    const auto caja = [&](int i, QWidget* padre, int ancho = 0) {
        kvw::ctlTextBox* t = crearTxt(i, padre);
        if (ancho > 0)
            t->setFixedWidth(ancho);
        return t;
    };

    // Amount with the amount still free, and the situation of the premises.
    auto* inmueble = new QGroupBox(general);
    auto* g = new QGridLayout(inmueble);
    g->addWidget(lbl(0, "Importe", inmueble), 0, 0);
    auto* importe = new QHBoxLayout;
    importe->addWidget(caja(0, inmueble, 140));
    importe->addSpacing(10);
    importe->addWidget(crearLbl(QStringLiteral("Lbl"), 11, QStringLiteral("( Valor Máximo:"), inmueble));
    m_lblMaximo = crearLbl(QStringLiteral("Lbl"), 12, QString(), inmueble);
    m_lblMaximo->setFont(negrita);
    importe->addWidget(m_lblMaximo);
    importe->addWidget(crearLbl(QStringLiteral("Lbl"), 13, QStringLiteral(")"), inmueble));
    importe->addStretch(1);
    g->addLayout(importe, 0, 1, 1, 5);
    g->addWidget(lbl(11, "Situación", inmueble), 1, 0);
    auto* situacion = new QHBoxLayout;
    situacion->addWidget(caja(11, inmueble, 40));
    situacion->addWidget(lookup(2, inmueble));
    situacion->addWidget(caja(10, inmueble));
    g->addLayout(situacion, 1, 1, 1, 5);
    g->addWidget(lbl(1, "Referencia catastral", inmueble), 2, 0);
    g->addWidget(caja(1, inmueble, 240), 2, 1, 1, 5, Qt::AlignLeft);

    // Address.
    auto* direccion = new QGroupBox(general);
    auto* d = new QGridLayout(direccion);
    d->addWidget(lbl(2, "Tipo de vía", direccion), 0, 0);
    auto* via = new QHBoxLayout;
    via->addWidget(caja(2, direccion, 60));
    via->addWidget(lookup(0, direccion));
    via->addSpacing(10);
    via->addWidget(lbl(3, "Nombre de la vía", direccion));
    via->addWidget(caja(3, direccion));
    d->addLayout(via, 0, 1);
    const struct {
        int txt;
        const char* texto;
    } numero[] = {{12, "Tipo de numeración"}, {4, "Número"}, {13, "Calificador"}, {14, "Bloque"},
                  {15, "Portal"}, {5, "Escalera"}, {6, "Planta"}, {7, "Puerta"}};
    auto* detalle = new QGridLayout;
    for (int i = 0; i < 8; ++i) {
        // Four fields to a row, each caption directly above its box. Entry 5 is box 5, "Escalera":
        // 5 / 4 is 1, so its caption goes in grid row 2 and its box in row 3, both in column 1.
        // The box numbers follow the table, not the loop counter.
        detalle->addWidget(lbl(numero[i].txt, numero[i].texto, direccion), (i / 4) * 2, i % 4);
        detalle->addWidget(caja(numero[i].txt, direccion, 70), (i / 4) * 2 + 1, i % 4);
    }
    d->addLayout(detalle, 1, 1);
    d->addWidget(lbl(16, "Complemento", direccion), 2, 0);
    d->addWidget(caja(16, direccion), 2, 1);
    d->addWidget(lbl(17, "Localidad", direccion), 3, 0);
    d->addWidget(caja(17, direccion), 3, 1);
    d->addWidget(lbl(8, "Provincia", direccion), 4, 0);
    auto* provincia = new QHBoxLayout;
    provincia->addWidget(caja(8, direccion, 200));
    provincia->addWidget(lookup(1, direccion));
    provincia->addStretch(1);
    d->addLayout(provincia, 4, 1);
    d->addWidget(lbl(9, "Municipio", direccion), 5, 0);
    auto* municipio = new QHBoxLayout;
    municipio->addWidget(caja(9, direccion));
    municipio->addWidget(lbl(18, "Código", direccion));
    municipio->addWidget(caja(18, direccion, 70));
    d->addLayout(municipio, 5, 1);
    d->addWidget(lbl(19, "Código postal", direccion), 6, 0);
    d->addWidget(caja(19, direccion, 70), 6, 1, Qt::AlignLeft);

    // Measured on a Basque caption because the texts can be shown in another language than the
    // Spanish ones set here. Both grids take the same width so that their boxes line up.
    const int ancho = fontMetrics().horizontalAdvance(QStringLiteral("Katastro-erreferentzia")) + 40;
    g->setColumnMinimumWidth(0, ancho);
    d->setColumnMinimumWidth(0, ancho);
    Txt(3)->setMinimumWidth(260);

    auto* v = new QVBoxLayout(general);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(cabecera);
    v->addWidget(inmueble);
    v->addWidget(direccion);

    // The order follows the layout and not the box numbers. Box 10 is left out because it only
    // shows the description of the situation code.
    QWidget* orden[] = {Txt(0), Txt(11), m_cmdL[2], Txt(1), Txt(2), m_cmdL[0], Txt(3), Txt(12), Txt(4), Txt(13),
                        Txt(14), Txt(15), Txt(5), Txt(6), Txt(7), Txt(16), Txt(17), Txt(8), m_cmdL[1], Txt(9),
                        Txt(18), Txt(19), cmd(0), cmd(1)};
    for (std::size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);

    for (const int i : {0, 1}) {
        const ListaDeCaja& l = i == 0 ? kTiposVia : kProvincias;
        // The lambda outlives the loop and keeps a reference to the list entry. That works because
        // kTiposVia and kProvincias exist for the whole program; an entry built inside the loop
        // would be gone by the time of the click.
        connect(m_cmdL[i], &QToolButton::clicked, this, [this, &l] {
            (void)booSeleccionarDeLista(QString::fromLatin1(l.lista), l.titulo, l.ancho,
                                        QString::fromLatin1(l.propiedad), l.codigo, QString());
        });
    }
    connect(m_cmdL[2], &QToolButton::clicked, this, [this] {
        QString descripcion;
        // This list fills two boxes, so it cannot share the loop above: the code goes to the bound
        // property and the description, in upper case, to box 10. A selection that answers false
        // leaves the description as it was.
        if (booSeleccionarDeLista(QStringLiteral("SITUACION"), 87, 8500, QStringLiteral("SITUACION"), true, QString(),
                                  &descripcion))
            Txt(10)->setText(vb::UCase(descripcion));
    });
    TerminarConstruccion();
}

F_ARRENDAMIENTO::~F_ARRENDAMIENTO() = default;

void F_ARRENDAMIENTO::PrepararRegistro()
{
    vb::Trap t(QStringLiteral("Carga de Pantalla"));
    t.step([&] {
        const gobj::Instancia dec = Datos->collection(kDeclarante);
        m_lblDat[0]->setText(strObtenerMensaje(QStringLiteral("GRP"), 2, strIdioma));
        m_lblDat[1]->setText(registro::strLeer(kDeclarante, QStringLiteral("NIF"), dec));
        m_lblDat[2]->setText(registro::strLeer(kDeclarante, QStringLiteral("NOMBRE"), dec));
    });
    t.step([&] {
        const gobj::Instancia ddo = Datos->collection(kDeclarado);
        m_lblDat[3]->setText(strObtenerMensaje(QStringLiteral("GRP"), 4, strIdioma));
        m_lblDat[4]->setText(registro::strLeer(kDeclarado, QStringLiteral("NIF"), ddo));
        m_lblDat[5]->setText(registro::strLeer(kDeclarado, QStringLiteral("NOMBRE"), ddo));
    });
    t.step([&] { HabilitarCampoPantalla(kArrendamiento, QStringLiteral("SITUACION_DES"), this, strNombre, false, false); });
    t.step([&] { CalcularRegistro(Datos); });
}

void F_ARRENDAMIENTO::CalcularRegistro(const kv::CollectionPtr& p_Datos)
{
    vb::Trap t(QStringLiteral("Calcular"));
    t.step([&] {
        // Runs on Datos before the display and on the collected copy before the save, so both hold
        // fields derived by the same rule. The declared party has to be in the collection already,
        // which is why RecogerOpciones adds it first.
        m_clsArrendamiento.Calcular(p_Datos->collection(kArrendamiento), p_Datos->collection(kDeclarado), strIdioma);
    });
}

void F_ARRENDAMIENTO::MostrarOpciones(const kv::CollectionPtr&)
{
    // The amount still free, read from the stored rows at every display; what is shown is also
    // what the accept compares with.
    kv::Currency maximo;
    // A failure while reading leaves the maximum at zero, as does a negative result. The window
    // still opens, but booGuardar then refuses an amount above 0.00. The limit is rounded before
    // it is kept, so a computed 1250.0050 is both shown and compared as 1250.01.
    try {
        maximo = curValorMaximo(Datos->collection(kDeclarado), booAlta, Datos->collection(kArrendamiento));
    } catch (const std::exception&) {
    }
    if (maximo <= kv::Currency())
        maximo = kv::Currency();
    m_curMaximo = dosDecimales(maximo);
    m_lblMaximo->setText(fcc::strCurrencyMEM_PAN(m_curMaximo, true, 2, true));
}

bool F_ARRENDAMIENTO::booNuevoRegistro(const kv::CollectionPtr& p_Instancia)
{
    return m_clsArrendamiento.booNUEVO(p_Instancia);
}

// Completes the collected record with what the boxes do not supply. Each step has a trap of its
// own, so an error in one is reported and the next still runs. The parties come from Datos, and
// the derived fields are computed last because they need the parties.
void F_ARRENDAMIENTO::RecogerOpciones(const kv::CollectionPtr& p_Datos)
{
    const auto paso = [](const std::function<void()>& f) {
        vb::Trap t(QStringLiteral("PAN->MEM"));
        t.step(f);
    };
    paso([&] {
        p_Datos->add(Datos->item(kDeclarante), kDeclarante);
        p_Datos->add(Datos->item(kDeclarado), kDeclarado);
    });
    const gobj::Instancia a = p_Datos->collection(kArrendamiento);
    // The rental's key has no box, so an edit takes it from the loaded record; without it the save
    // could not tell which row to update. A new rental has no key to carry over.
    if (!booAlta)
        paso([&] {
            registro::Asignar(kArrendamiento, QStringLiteral("COD_ARREN"),
                              registro::lngLeer(kArrendamiento, QStringLiteral("COD_ARREN"), Datos->collection(kArrendamiento)),
                              a);
        });
    paso([&] {
        registro::Asignar(kArrendamiento, QStringLiteral("PROVINCIA_COD"),
                          lngCodigoProvincia(registro::strLeer(kArrendamiento, QStringLiteral("PROVINCIA"), a)), a);
    });
    CalcularRegistro(p_Datos);
}

void F_ARRENDAMIENTO::PrimeraActivacion()
{
    Enfocar(kArrendamiento, QStringLiteral("IMPORTE_OPER"));
}

void F_ARRENDAMIENTO::TextoAbandonado(int p_intIndex)
{
    // The two parts are guarded separately, so that a failing list lookup does not keep the base
    // class from doing its own work when the box is left.
    try {
        if (p_intIndex == 2)
            TomarDeLista(Txt(2), QString::fromLatin1(kTiposVia.lista), kTiposVia.titulo, kTiposVia.ancho,
                         QString::fromLatin1(kTiposVia.propiedad), kTiposVia.codigo);
        else if (p_intIndex == 8)
            TomarProvincia();
    } catch (const std::exception&) {
    }
    try {
        VentanaRegistro::TextoAbandonado(p_intIndex);
    } catch (const std::exception&) {
    }
}

void F_ARRENDAMIENTO::TomarProvincia()
{
    kvw::ctlTextBox* caja = Txt(8);
    const QString texto = vb::Trim(vb::UCase(caja->Text()));
    // One or two digits count as a province code, tested on the trimmed text: " 7 " becomes "7"
    // and is looked up, while "123" is treated as a name. A code without a province leaves the box
    // unchanged, and TomarDeLista below then deals with the text as it stands.
    static const QRegularExpression codigo(QStringLiteral("^[0-9]{1,2}$"));
    if (texto == QLatin1String("ORVENIA")) {
        caja->setText(QStringLiteral("ORVALIA"));
    } else if (codigo.match(texto).hasMatch()) {
        // A province code, read as the declared party's code box reads it.
        const QString nombre = strNombreProvincia(strFormatearCodigoProvinciaPais(texto));
        if (!nombre.isEmpty())
            caja->setText(nombre);
    }
    TomarDeLista(caja, QString::fromLatin1(kProvincias.lista), kProvincias.titulo, kProvincias.ancho,
                 QString::fromLatin1(kProvincias.propiedad), kProvincias.codigo);
}

bool F_ARRENDAMIENTO::booGuardar(const kv::CollectionPtr& p_Datos)
{
    QString campo;
    if (!m_clsArrendamiento.booValidar(*p_Datos, campo, strIdioma)) {
        const QString c = vb::UCase(vb::Trim(campo));
        // The focus goes to a box the user can correct. COD_ARREN has none, and PROVINCIA_COD is
        // derived from the province name, so an error in the code leads to the name's box.
        if (!c.isEmpty() && c != QLatin1String("COD_ARREN"))
            Enfocar(kArrendamiento, c == QLatin1String("PROVINCIA_COD") ? QStringLiteral("PROVINCIA") : campo);
        return false;
    }
    const gobj::Instancia a = p_Datos->collection(kArrendamiento);
    // Compared as stored numbers, both with two decimals.
    const kv::Currency importe = dosDecimales(registro::curLeer(kArrendamiento, QStringLiteral("IMPORTE_OPER"), a));
    // An amount equal to the maximum passes. With 1000.00 free, 1000.00 is accepted and 1000.01 is
    // refused. The stored rows are not read again here: the limit is the one from the last
    // display.
    if (importe > m_curMaximo) {
        platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 46, strIdioma) + QStringLiteral(":\r")
                             + gobjGestorObjetos->strDescripcion(kArrendamiento, QStringLiteral("IMPORTE_OPER"), strIdioma),
                         platform::vbInformation, strTituloAdministracion());
        Enfocar(kArrendamiento, QStringLiteral("IMPORTE_OPER"));
        return false;
    }
    registro::Asignar(kArrendamiento, QStringLiteral("MARCA"), QStringLiteral(" "), a);
    if (!m_clsArrendamiento.booMEM_BAS(*p_Datos, booAlta, strIdioma, false))
        return false;
    // Set only after a successful save, because TrasGuardar takes it as the amount now stored.
    m_curImporteGrabado = importe;
    return true;
}

void F_ARRENDAMIENTO::TrasGuardar()
{
    // Equality means that the operation is used up: 1000.00 saved with 1000.00 free closes at
    // once. With 400.00 saved, 600.00 remains and the user is asked about another rental. The next
    // window works out its own maximum from the stored rows.
    if (m_curImporteGrabado == m_curMaximo) {
        close();
        return;
    }
    const bool otro = platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 22, strIdioma),
                                       platform::vbYesNo + platform::vbQuestion, strTituloAdministracion())
        == platform::vbYes;
    if (!otro) {
        close();
        return;
    }
    // The opener resumes only when the chain has closed: this window's closing is told then.
    m_booRetenerCierre = true;
    // The flag is set before close() so that cerrada is held back until the end of this method.
    // Waiting for the new window keeps this call running, so a longer chain nests here and its
    // closings are reported from the innermost window outwards.
    close();
    auto nueva = std::make_unique<F_ARRENDAMIENTO>(parentWidget());
    m_encadenada = nueva.get();
    try {
        auto alquiler = kv::Collection::create();
        (void)m_clsArrendamiento.booNUEVO(alquiler);
        nueva->strIdioma = strIdioma;
        nueva->booAlta = true;
        nueva->Datos->add(Datos->item(kDeclarante), kDeclarante);
        nueva->Datos->add(Datos->item(kDeclarado), kDeclarado);
        nueva->Datos->add(alquiler, kArrendamiento);
        nueva->show();
        EsperarVentana(*nueva);
        DatosGrabados = nueva->DatosGrabados;
    } catch (const std::exception&) {
    }
    // Reached after a caught exception too. The pointer is cleared before the window it refers to
    // is destroyed on return, and cerrada is still emitted, without which the opener would go on
    // waiting.
    m_encadenada = nullptr;
    m_booRetenerCierre = false;
    Q_EMIT cerrada();
}

} // namespace tercio
