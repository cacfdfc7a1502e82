// The submitter edit window.
#include "F_PRESENTADOR.h"

#include "TERCIO_MAIN.h"
#include "clsGestorPantallas.h"
#include "RegistroComun.h"
#include "core/vb.h"
#include "ctlTextBox.h"
#include "platform/MsgBox.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tercio {

namespace {
// Serves as the record's key inside Datos, the object name given to the base window, the name of
// the lock and the value stored in COD_PRESENTADOR, so changing it touches all four.
const QString kPresentador = QStringLiteral("PRESENTADOR");
// Passed as the tax id when the contact's and the representative's names are formatted, since this
// window has no tax id box for either of them.
const QString kNifPersonaFisica = QStringLiteral("00000002W");
} // namespace

// The base constructor has already made the title, the general frame and the two buttons; this one
// fills the frame. The index given to crearTxt is the box's identity: TextoAbandonado tests 0 (tax
// id), 9 (province) and 11 (postcode), and PersonaContacto writes 13, 14 and 5.
F_PRESENTADOR::F_PRESENTADOR(QWidget* parent)
    : VentanaRegistro(QStringLiteral("F_PRESENTADOR"), kPresentador, parent)
{
    setWindowTitle(QStringLiteral("Datos del Presentador"));
    lblTitulo()->setText(QStringLiteral("Datos del Presentador"));
    QFrame* general = fraGeneral();
    const auto lbl = [&](int i, const char* texto, QWidget* padre) {
        return crearLbl(QStringLiteral("Lbl"), i, QString::fromUtf8(texto), padre);
    };
    // Also fills m_cmdL, which the tab order and the two click connections below read, so both
    // lookups must be created before them.
    const auto lookup = [&](int i, QWidget* padre) { return m_cmdL[i] = crearCmdL(i, padre); };

    // Identification and address.
    auto* fra0 = new QGroupBox(general);
    registrar(QStringLiteral("fra"), 0, fra0);
    auto* g = new QGridLayout(fra0);
    g->addWidget(lbl(0, "Nif", fra0), 0, 0);
    g->addWidget(crearTxt(0, fra0), 0, 1, 1, 2, Qt::AlignLeft);
    g->addWidget(lbl(1, "Apellidos y Nombre o Razón Social", fra0), 1, 0);
    g->addWidget(crearTxt(1, fra0), 1, 1, 1, 7);
    g->addWidget(lbl(2, "Siglas", fra0), 2, 0);
    auto* siglas = new QHBoxLayout;
    siglas->addWidget(crearTxt(2, fra0));
    siglas->addWidget(lookup(0, fra0));
    g->addLayout(siglas, 2, 1);
    g->addWidget(lbl(3, "Vía Pública", fra0), 2, 2);
    g->addWidget(crearTxt(3, fra0), 2, 3, 1, 5);
    // The boxes run in reading order, not index order: 16 (Escalera) sits between 6 and 7. The tab
    // order below repeats the same sequence.
    const struct {
        int lbl, txt;
        const char* texto;
    } portal[] = {{4, 4, "Número"}, {6, 6, "Letra"}, {16, 16, "Escalera"}, {7, 7, "Piso"}, {8, 8, "Mano"}};
    auto* linea = new QHBoxLayout;
    for (const auto& p : portal) {
        linea->addWidget(lbl(p.lbl, p.texto, fra0));
        linea->addWidget(crearTxt(p.txt, fra0));
        Txt(p.txt)->setFixedWidth(60);
        linea->addSpacing(8);
    }
    linea->addStretch(1);
    g->addLayout(linea, 3, 1, 1, 7);
    g->addWidget(lbl(9, "Provincia", fra0), 4, 0);
    auto* provincia = new QHBoxLayout;
    provincia->addWidget(crearTxt(9, fra0));
    provincia->addWidget(lookup(1, fra0));
    g->addLayout(provincia, 4, 1, 1, 2);
    g->addWidget(lbl(10, "Municipio", fra0), 4, 3);
    g->addWidget(crearTxt(10, fra0), 4, 4, 1, 2);
    g->addWidget(lbl(11, "Código Postal", fra0), 4, 6);
    g->addWidget(crearTxt(11, fra0), 4, 7);
    Txt(0)->setFixedWidth(120);
    Txt(2)->setFixedWidth(60);
    Txt(11)->setFixedWidth(70);

    // Contact person.
    auto* fra1 = new QGroupBox(general);
    registrar(QStringLiteral("fra"), 1, fra1);
    auto* c = new QGridLayout(fra1);
    QLabel* encabezado = lbl(17, "Persona de Contacto", fra1);
    QFont negrita = encabezado->font();
    negrita.setBold(true);
    encabezado->setFont(negrita);
    c->addWidget(encabezado, 0, 0);
    m_grupo = new QButtonGroup(this);
    auto* opciones = new QHBoxLayout;
    const char* const textos[] = {"Es el presentador", "Es otra persona"};
    for (int i = 0; i < 2; ++i) {
        m_opt[i] = new QRadioButton(QString::fromUtf8(textos[i]), fra1);
        m_opt[i]->setObjectName(QStringLiteral("opt%1").arg(i));
        registrar(QStringLiteral("opt"), i, m_opt[i]);
        m_grupo->addButton(m_opt[i], i);
        opciones->addWidget(m_opt[i]);
        // Qt emits clicked for a user's click and not for setChecked, so MostrarOpciones can set
        // the buttons without clearing the contact's data.
        connect(m_opt[i], &QRadioButton::clicked, this, [this, i] { PersonaContacto(i); });
    }
    opciones->addStretch(1);
    c->addLayout(opciones, 0, 1);
    c->addWidget(lbl(13, "Apellidos y Nombre", fra1), 1, 0);
    c->addWidget(crearTxt(13, fra1), 1, 1);
    c->addWidget(lbl(14, "Teléfono", fra1), 2, 0);
    c->addWidget(crearTxt(14, fra1), 2, 1, Qt::AlignLeft);
    c->addWidget(lbl(5, "E-Mail", fra1), 3, 0);
    c->addWidget(crearTxt(5, fra1), 3, 1);
    Txt(14)->setFixedWidth(120);

    // Representative.
    auto* fraRep = new QGroupBox(general);
    auto* r = new QGridLayout(fraRep);
    QLabel* rep = lbl(18, "Representante", fraRep);
    rep->setFont(negrita);
    r->addWidget(rep, 0, 0, 1, 2);
    r->addWidget(lbl(12, "Apellidos y Nombre", fraRep), 1, 0);
    r->addWidget(crearTxt(12, fraRep), 1, 1);
    r->addWidget(lbl(15, "Cargo o Empleo", fraRep), 2, 0);
    r->addWidget(crearTxt(15, fraRep), 2, 1);

    // One minimum width, measured from a text longer than the captions above, is given to the
    // first column of all three grids so that their boxes line up across the group boxes.
    const int ancho = fontMetrics().horizontalAdvance(QStringLiteral("Abizenak eta izena edo sozietatearen izena")) + 12;
    for (QGridLayout* l : {g, c, r})
        l->setColumnMinimumWidth(0, ancho);
    Txt(1)->setMinimumWidth(420);

    auto* v = new QVBoxLayout(general);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(fra0);
    v->addWidget(fra1);
    v->addWidget(fraRep);

    // Enter moves focus through focusNextChild, so this list decides the path of Enter as well as
    // Tab. A control added to the window needs a place here.
    QWidget* orden[] = {Txt(0), Txt(1), Txt(2), m_cmdL[0], Txt(3), Txt(4), Txt(6), Txt(16), Txt(7), Txt(8), Txt(9),
                        m_cmdL[1], Txt(10), Txt(11), m_opt[0], m_opt[1], Txt(13), Txt(14), Txt(5), Txt(12), Txt(15),
                        cmd(0), cmd(1)};
    for (std::size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    // Street types put the code in the box, provinces the description. The result is ignored
    // because a cancelled pick leaves the box as it was.
    connect(m_cmdL[0], &QToolButton::clicked, this, [this] {
        (void)booSeleccionarDeLista(QStringLiteral("SIGLAS"), 35, 0, QStringLiteral("SIGLAS"), true, QStringLiteral("Listas"));
    });
    connect(m_cmdL[1], &QToolButton::clicked, this, [this] {
        (void)booSeleccionarDeLista(QStringLiteral("PROVINCIAS"), 36, 0, QStringLiteral("PROVINCIA"), false,
                                    QStringLiteral("Listas"));
    });
    // Must stay last: it hooks up the boxes and child widgets that exist at this moment, and one
    // created later would miss the Enter and Escape handling and the change notices.
    TerminarConstruccion();
}

F_PRESENTADOR::~F_PRESENTADOR() = default;

void F_PRESENTADOR::PrepararRegistro()
{
    // Runs from Cargar before the record is displayed. An empty tax id marks a new submitter;
    // otherwise the id is kept so that booGuardar can tell whether it was changed.
    const QString nif = registro::strLeer(kPresentador, QStringLiteral("NIF"), Datos->collection(kPresentador));
    if (nif.isEmpty())
        m_booRegistroNuevo = true;
    else
        m_strNifInicial = nif;
    vb::Trap t(QStringLiteral("Calcular"));
    // Calculated here, ahead of MostrarRegistro, so the first display already shows the derived
    // values.
    t.step([&] { m_clsPresentador.Calcular(Datos->collection(kPresentador)); });
}

void F_PRESENTADOR::MostrarOpciones(const kv::CollectionPtr& p_Datos)
{
    const QString tipo =
        vb::UCase(registro::strLeer(kPresentador, QStringLiteral("TIPO_CONTACTO"), p_Datos->collection(kPresentador)));
    // An exclusive group does not let its checked button be cleared. With exclusivity off, a type
    // that is neither P nor O, such as an empty one, leaves both buttons unchecked.
    m_grupo->setExclusive(false);
    m_opt[0]->setChecked(tipo == QLatin1String("P"));
    m_opt[1]->setChecked(tipo == QLatin1String("O"));
    m_grupo->setExclusive(true);
}

bool F_PRESENTADOR::booNuevoRegistro(const kv::CollectionPtr& p_Instancia)
{
    return m_clsPresentador.booNUEVO(p_Instancia);
}

void F_PRESENTADOR::RecogerOpciones(const kv::CollectionPtr& p_Datos)
{
    const gobj::Instancia p = p_Datos->collection(kPresentador);
    const auto leer = [&](const char* propiedad) { return registro::strLeer(kPresentador, QString::fromLatin1(propiedad), p); };
    const auto poner = [&](const char* propiedad, const kv::Variant& v) {
        registro::Asignar(kPresentador, QString::fromLatin1(propiedad), v, p);
    };
    // With neither button checked the type is collected as O. The baseline taken in Cargar goes
    // through this same line, so an empty stored type does not look like a change by the user.
    poner("TIPO_CONTACTO", m_opt[0]->isChecked() ? QStringLiteral("P") : QStringLiteral("O"));
    poner("COD_PRESENTADOR", kPresentador);
    // The province code has no box of its own; it is worked out from the province name each time
    // the record is collected.
    poner("PROVINCIA_COD", lngCodigoProvincia(leer("PROVINCIA")));
    poner("CP", strFormatearCodigoPostal(leer("CP")));
    poner("NOMBRE", strFormatearNombre(leer("NOMBRE"), leer("NIF")));
    poner("NOM_CONTACTO", strFormatearNombre(leer("NOM_CONTACTO"), kNifPersonaFisica));
    poner("NOMBRE_REP", strFormatearNombre(leer("NOMBRE_REP"), kNifPersonaFisica));
    vb::Trap t(QStringLiteral("Calcular"));
    // Comes after the assignments so that the calculation works on the formatted values.
    t.step([&] { m_clsPresentador.Calcular(p); });
}

void F_PRESENTADOR::PrimeraActivacion()
{
    Enfocar(kPresentador, QStringLiteral("NIF"));
}

void F_PRESENTADOR::TextoCambiado(int p_intIndex)
{
    VentanaRegistro::TextoCambiado(p_intIndex);
    // Marks the tax id separately from booCambio, so leaving box 0 without typing does not repeat
    // the person lookup.
    if (p_intIndex == 0)
        m_booNifCambiado = true;
}

void F_PRESENTADOR::TextoAbandonado(int p_intIndex)
{
    if (p_intIndex == 0 && m_booNifCambiado) {
        SinErrores([&] {
            const QString nif = strFormatearNif(Txt(0)->Text());
            // The formatted id goes into the box before the comparison, so it is shown even when
            // it equals the value the box had on gaining focus and nothing more is done. The
            // returns in here leave just this step; the code after it still runs.
            Txt(0)->setText(nif);
            if (nif == Txt(0)->strValorGotFocus())
                return;
            // This id is not accepted: a message is shown and the box goes back to the id the
            // record was opened with, which is empty for a new submitter.
            if (nif == QLatin1String("X0000000T")) {
                platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 71, strIdioma), platform::vbInformation,
                                 strTituloAdministracion());
                Enfocar(kPresentador, QStringLiteral("NIF"));
                Txt(0)->setText(m_strNifInicial);
                return;
            }
            (void)RecuperarDatosPersona(nif);
            // Focus goes to the name whether or not a person was found or their data accepted.
            Enfocar(kPresentador, QStringLiteral("NOMBRE"));
        });
        // Cleared after the step, so that a change notice raised by its own setText calls does not
        // leave the flag set.
        m_booNifCambiado = false;
    }
    if (p_intIndex == 9)
        SinErrores([&] { CompletarProvincia(Txt(9)); });
    if (p_intIndex == 11)
        SinErrores([&] {
            // A postcode whose numeric value is zero is blanked: "00000" becomes empty, while
            // "01234" has the value 1234 and stays.
            if (vb::Val(vb::Trim(Txt(11)->Text())) == 0.0)
                Txt(11)->setText(QString());
        });
    // Runs last, so the base class collects and redisplays the record with the corrections made
    // above.
    SinErrores([&] { VentanaRegistro::TextoAbandonado(p_intIndex); });
}

void F_PRESENTADOR::PersonaContacto(int p_intIndex)
{
    // Ignores a call made while MostrarRegistro is filling the controls.
    if (booCargando)
        return;
    try {
        if (p_intIndex == 0) {
            // Collecting and showing again records type P and runs Calcular, so the contact fields
            // are redrawn from the recalculated record. For another person the name is simply
            // emptied. Phone and e-mail are cleared in both cases.
            auto nueva = kv::Collection::create();
            RecogerRegistro(nueva);
            MostrarRegistro(nueva);
        } else {
            Txt(13)->setText(QString());
        }
        Txt(14)->setText(QString());
        Txt(5)->setText(QString());
    } catch (const std::exception&) {
    }
}

bool F_PRESENTADOR::booGuardar(const kv::CollectionPtr& p_Datos)
{
    // A changed tax id is stored with the adding flag: the record class then writes the new
    // person row and updates the single submitter row.
    const QString nif = registro::strLeer(kPresentador, QStringLiteral("NIF"), p_Datos->collection(kPresentador));
    if (nif != m_strNifInicial)
        m_booRegistroNuevo = true;
    QString propiedad;
    if (!m_clsPresentador.booValidar(p_Datos, propiedad, strIdioma)) {
        // PROVINCIA_COD has no box, so a fault in it sends the focus to the province name. An
        // empty property or COD_PRESENTADOR moves no focus, but the save is refused all the same.
        const QString p = vb::UCase(vb::Trim(propiedad));
        if (p == QLatin1String("PROVINCIA_COD"))
            Enfocar(kPresentador, QStringLiteral("PROVINCIA"));
        else if (!p.isEmpty() && p != QLatin1String("COD_PRESENTADOR"))
            Enfocar(kPresentador, propiedad);
        return false;
    }
    return m_clsPresentador.booMEM_BAS(p_Datos, m_booRegistroNuevo, strIdioma);
}

void F_PRESENTADOR::closeEvent(QCloseEvent* event)
{
    // However the window closes, this user's lock on the submitter ends with it.
    try {
        // Done before the base class emits cerrada, so the lock is released before the opener's
        // wait ends. A failure here is swallowed and the window still closes.
        if (gobjGestorRed)
            gobjGestorRed->Desbloquear(kPresentador, QString());
    } catch (const std::exception&) {
    }
    VentanaRegistro::closeEvent(event);
}

void InstalarVentanaPresentador()
{
    gfnMostrarF_PRESENTADOR = [](const QString& p_strIdioma, const kv::CollectionPtr& p_Datos) {
        F_PRESENTADOR ventana;
        // Language and record must be set before MostrarModal, because showing the window runs
        // Cargar, which reads both. The window lives on the stack, and MostrarModal returns once
        // it has closed.
        ventana.strIdioma = p_strIdioma;
        ventana.Datos = p_Datos;
        ventana.MostrarModal();
    };
}

} // namespace tercio
