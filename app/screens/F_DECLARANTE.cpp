// The filer edit window.
#include "F_DECLARANTE.h"

#include "DaoLiterals.h"
#include "TERCIO_MAIN.h"
#include "clsGestorPantallas.h"
#include "RegistroComun.h"
#include "core/vb.h"
#include "ctlTextBox.h"
#include "platform/MsgBox.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tercio {

namespace {

const QString kDeclaranteDeclarante = QStringLiteral("DECLARANTE");
const QString kPresentadorDeclarante = QStringLiteral("PRESENTADOR");
// A natural person's tax id: makes the name rules those of a natural person.
const QString kNifPersonaFisicaDeclarante = QStringLiteral("00000002W");

// Makes the label bold by changing a copy of its own font, then hands the same pointer back so the
// call can wrap crearLbl inside an addWidget argument.
QLabel* encabezado(QLabel* l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

F_DECLARANTE::F_DECLARANTE(QWidget* parent)
    : VentanaRegistro(QStringLiteral("F_DECLARANTE"), kDeclaranteDeclarante, parent)
{
    setWindowTitle(QStringLiteral("Declarante"));
    QFrame* general = fraGeneral();
    lblTitulo()->setText(QStringLiteral("Datos del Declarante"));

    // Identification.
    auto* fra = new QGroupBox(general);
    fra->setObjectName(QStringLiteral("fra"));
    registrar(QStringLiteral("fra"), -1, fra);
    auto* gFra = new QGridLayout(fra);
    gFra->addWidget(crearLbl(QStringLiteral("Lbl"), 0, QStringLiteral("Nif"), fra), 0, 0);
    // The number given to crearTxt is the index that Txt(), TextoCambiado and TextoAbandonado use
    // later, not a place on screen: box 11 sits in the third row, and 13 and 14 come before 6.
    // Renumbering a box means changing those handlers and the tab order as well.
    gFra->addWidget(crearTxt(0, fra), 0, 1);
    gFra->addWidget(crearLbl(QStringLiteral("Lbl"), 1, QStringLiteral("Apellidos y Nombre o Razón Social"), fra), 1, 0);
    gFra->addWidget(crearTxt(1, fra), 1, 1, 1, 2);
    gFra->addWidget(crearLbl(QStringLiteral("Lbl"), 2, QStringLiteral("Nif representante legal"), fra), 2, 0);
    gFra->addWidget(crearTxt(11, fra), 2, 1);
    QLabel* nota = crearLbl(QStringLiteral("Lbl"), 3, QStringLiteral("(Indicar solo si el declarante es menor de edad)"), fra);
    nota->setEnabled(false);
    gFra->addWidget(nota, 2, 2);
    gFra->setColumnStretch(2, 1);
    Txt(0)->setFixedWidth(120);
    Txt(11)->setFixedWidth(120);
    Txt(1)->setMinimumWidth(360);

    // Declaration type.
    auto* frm = new QGroupBox(general);
    frm->setObjectName(QStringLiteral("frm"));
    registrar(QStringLiteral("frm"), -1, frm);
    auto* gFrm = new QHBoxLayout(frm);
    gFrm->addWidget(encabezado(crearLbl(QStringLiteral("Lbl"), 15, QStringLiteral("Tipo de Declaración"), frm)));
    m_grupo2 = new QButtonGroup(this);
    const char* const tipos[] = {"Normal", "Complementaria", "Sustitutiva"};
    for (int i = 0; i < 3; ++i) {
        m_opt2[i] = new QRadioButton(QString::fromUtf8(tipos[i]), frm);
        m_opt2[i]->setObjectName(QStringLiteral("opt2_%1").arg(i));
        registrar(QStringLiteral("opt2"), i, m_opt2[i]);
        // The button's id in the group equals its index in m_opt2. The group is kept as a member
        // because Marcar has to switch its exclusivity off to clear a selection.
        m_grupo2->addButton(m_opt2[i], i);
        gFrm->addSpacing(12);
        gFrm->addWidget(m_opt2[i]);
    }
    // The middle option is created and registered like the others but kept hidden, so Sustitutiva
    // stays at index 2. MostrarOpciones never checks it and the tab order below leaves it out.
    m_opt2[1]->hide();
    gFrm->addStretch(1);

    // Contact person.
    auto* frame1 = new QGroupBox(general);
    frame1->setObjectName(QStringLiteral("Frame1"));
    registrar(QStringLiteral("Frame1"), -1, frame1);
    auto* gContacto = new QGridLayout(frame1);
    gContacto->addWidget(encabezado(crearLbl(QStringLiteral("Lbl"), 25, QStringLiteral("Persona de contacto"), frame1)),
                         0, 0, 1, 2);
    m_grupo1 = new QButtonGroup(this);
    const char* const contactos[] = {"Es la misma que tiene el presentador", "Es el declarante", "Es otra persona"};
    auto* opciones = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_opt1[i] = new QRadioButton(QString::fromUtf8(contactos[i]), frame1);
        m_opt1[i]->setObjectName(QStringLiteral("opt1_%1").arg(i));
        registrar(QStringLiteral("opt1"), i, m_opt1[i]);
        m_grupo1->addButton(m_opt1[i], i);
        opciones->addWidget(m_opt1[i]);
        // Qt emits clicked on a user's click but not on setChecked, so Marcar can set these
        // buttons while a record is shown without starting PersonaContacto.
        connect(m_opt1[i], &QRadioButton::clicked, this, [this, i] { PersonaContacto(i); });
    }
    opciones->addStretch(1);
    gContacto->addLayout(opciones, 1, 0, 1, 2);
    gContacto->addWidget(crearLbl(QStringLiteral("Lbl"), 13, QStringLiteral("Apellidos y Nombre"), frame1), 2, 0);
    gContacto->addWidget(crearTxt(13, frame1), 2, 1);
    gContacto->addWidget(crearLbl(QStringLiteral("Lbl"), 14, QStringLiteral("Teléfono"), frame1), 3, 0);
    gContacto->addWidget(crearTxt(14, frame1), 3, 1, Qt::AlignLeft);
    gContacto->addWidget(crearLbl(QStringLiteral("Lbl"), 6, QStringLiteral("E-Mail"), frame1), 4, 0);
    gContacto->addWidget(crearTxt(6, frame1), 4, 1);
    Txt(14)->setFixedWidth(120);

    // Representative.
    auto* fraRep = new QGroupBox(general);
    fraRep->setObjectName(QStringLiteral("fraRepresentante"));
    auto* gRep = new QGridLayout(fraRep);
    gRep->addWidget(encabezado(crearLbl(QStringLiteral("Lbl"), 12, QStringLiteral("Representante"), fraRep)), 0, 0, 1, 2);
    gRep->addWidget(crearLbl(QStringLiteral("Lbl"), 16, QStringLiteral("Apellidos y Nombre"), fraRep), 1, 0);
    gRep->addWidget(crearTxt(12, fraRep), 1, 1);
    gRep->addWidget(crearLbl(QStringLiteral("Lbl"), 17, QStringLiteral("Cargo o Empleo"), fraRep), 2, 0);
    gRep->addWidget(crearTxt(15, fraRep), 2, 1);

    // Labels of one column share their width, so the boxes line up across the groups.
    const int ancho = std::max({fontMetrics().horizontalAdvance(QStringLiteral("Apellidos y Nombre o Razón Social")),
                                fontMetrics().horizontalAdvance(QStringLiteral("Abizenak eta izena edo sozietatearen izena"))})
        + 12;
    // The minimum is the wider of the Spanish and Basque wordings of the name caption plus 12
    // pixels, so column 0 has room for either text.
    for (QGridLayout* g : {gFra, gContacto, gRep})
        g->setColumnMinimumWidth(0, ancho);

    auto* v = new QVBoxLayout(general);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(fra);
    v->addWidget(frm);
    v->addWidget(frame1);
    v->addWidget(fraRep);

    // setTabOrder links two widgets at a time, so the array is walked in pairs (0-1, 1-2 and so
    // on) to form one chain. A new box goes into the array at the place where the Tab key should
    // reach it, and must have been created before this point.
    QWidget* orden[] = {Txt(0), Txt(1), Txt(11), m_opt2[0], m_opt2[2], m_opt1[0], m_opt1[1], m_opt1[2],
                        Txt(13), Txt(14), Txt(6), Txt(12), Txt(15), cmd(0), cmd(1)};
    for (std::size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    TerminarConstruccion();
}

F_DECLARANTE::~F_DECLARANTE() = default;

// ---- Record set-up, display and collection ----------------------------------------------------

void F_DECLARANTE::PrepararRegistro()
{
    vb::Trap t(QStringLiteral("Carga de Pantalla"));
    t.step([&] {
        // An empty Datos means a new filer. The test has to come before the next step, which adds
        // the presenter: after that Datos is no longer empty and a new filer would be taken for a
        // stored one.
        if (!Datos->isEmpty()) {
            HabilitarCampoPantalla(kDeclaranteDeclarante, QStringLiteral("NIF"), this, strNombre, false, false);
        } else {
            auto nuevo = kv::Collection::create();
            (void)m_clsDeclarante.booNUEVO(nuevo);
            Datos->add(nuevo, kDeclaranteDeclarante);
            // This flag is read later to choose the first focus, to decide whether NUMERO is
            // carried over, and as an argument of booMEM_BAS.
            m_booRegistroNuevo = true;
        }
    });
    t.step([&] {
        auto presentador = kv::Collection::create();
        (void)m_clsPresentador.booBAS_MEM(presentador);
        // The result of booBAS_MEM is discarded, so a false return still leaves a collection under
        // PRESENTADOR for Calcular to receive, here and in RecogerOpciones.
        Datos->add(presentador, kPresentadorDeclarante);
    });
    vb::Trap calcular(QStringLiteral("Calcular"));
    // Runs last because it takes both the presenter and the filer, which the two steps above put
    // into Datos.
    calcular.step([&] { m_clsDeclarante.Calcular(Datos->collection(kPresentadorDeclarante), Datos->collection(kDeclaranteDeclarante)); });
}

// Checks the given option, or clears the whole group when the pointer is null. An exclusive
// QButtonGroup does not let its checked button be unchecked, so exclusivity is lifted for the loop
// and must be restored afterwards, or several options could be checked at once.
void F_DECLARANTE::Marcar(QButtonGroup* p_Grupo, QRadioButton* p_Opcion)
{
    if (p_Opcion) {
        p_Opcion->setChecked(true);
        return;
    }
    p_Grupo->setExclusive(false);
    for (QAbstractButton* b : p_Grupo->buttons())
        b->setChecked(false);
    p_Grupo->setExclusive(true);
}

void F_DECLARANTE::MostrarOpciones(const kv::CollectionPtr& p_Datos)
{
    const gobj::Instancia declarante = p_Datos->collection(kDeclaranteDeclarante);
    const QString tipo = vb::UCase(registro::strLeer(kDeclaranteDeclarante, QStringLiteral("TIPO_DEC"), declarante));
    if (tipo == QLatin1String("N"))
        Marcar(m_grupo2, m_opt2[0]);
    else if (tipo == QLatin1String("S"))
        Marcar(m_grupo2, m_opt2[2]);
    const QString contacto = vb::UCase(registro::strLeer(kDeclaranteDeclarante, QStringLiteral("TIPO_CONTACTO"), declarante));
    // P, D and O give 0, 1 and 2. Any other value, an empty one included, gives -1, so Marcar
    // receives null and leaves no contact option checked.
    const int i = contacto == QLatin1String("P") ? 0 : contacto == QLatin1String("D") ? 1 : contacto == QLatin1String("O") ? 2 : -1;
    Marcar(m_grupo1, i >= 0 ? m_opt1[i] : nullptr);
}

bool F_DECLARANTE::booNuevoRegistro(const kv::CollectionPtr& p_Instancia)
{
    return m_clsDeclarante.booNUEVO(p_Instancia);
}

// Completes the collected record p_Datos, not the window's own Datos. NOMBRE and NIF are read back
// from that same record, so the box values must already be in it.
void F_DECLARANTE::RecogerOpciones(const kv::CollectionPtr& p_Datos)
{
    const gobj::Instancia d = p_Datos->collection(kDeclaranteDeclarante);
    registro::Asignar(kDeclaranteDeclarante, QStringLiteral("TIPO_DEC"), m_opt2[0]->isChecked() ? QStringLiteral("N") : QStringLiteral("S"), d);
    registro::Asignar(kDeclaranteDeclarante, QStringLiteral("TIPO_CONTACTO"),
                      m_opt1[0]->isChecked() ? QStringLiteral("P") : m_opt1[1]->isChecked() ? QStringLiteral("D") : QStringLiteral("O"),
                      d);
    registro::Asignar(kDeclaranteDeclarante, QStringLiteral("NOMBRE"),
                      strFormatearNombre(registro::strLeer(kDeclaranteDeclarante, QStringLiteral("NOMBRE"), d),
                                         registro::strLeer(kDeclaranteDeclarante, QStringLiteral("NIF"), d)),
                      d);
    // The contact and the representative are people even when the filer is a company, so their
    // names are formatted with the fixed natural person's id, not with the filer's NIF as NOMBRE
    // is above.
    for (const char* p : {"NOM_CONTACTO", "NOMBRE_REP"}) {
        const QString propiedad = QString::fromLatin1(p);
        registro::Asignar(kDeclaranteDeclarante, propiedad,
                          strFormatearNombre(registro::strLeer(kDeclaranteDeclarante, propiedad, d), kNifPersonaFisicaDeclarante), d);
    }
    // The declaration number is no field of the window: a stored filer keeps its own.
    if (!m_booRegistroNuevo)
        SinErrores([&] {
            // Datos still holds the filer as loaded, while d is the newly collected copy. The
            // number is copied before Calcular runs, so the calculation sees it.
            if (const gobj::Instancia antes = Datos->collection(kDeclaranteDeclarante))
                registro::Asignar(kDeclaranteDeclarante, QStringLiteral("NUMERO"), antes->item(QStringLiteral("NUMERO")), d);
        });
    vb::Trap calcular(QStringLiteral("Calcular"));
    calcular.step([&] { m_clsDeclarante.Calcular(Datos->collection(kPresentadorDeclarante), d); });
}

// ---- Fields and options -----------------------------------------------------------------------

void F_DECLARANTE::PrimeraActivacion()
{
    // A new filer starts at the tax id. For a stored one PrepararRegistro has already passed false
    // for NIF to HabilitarCampoPantalla, so the focus goes to the name.
    Enfocar(kDeclaranteDeclarante, m_booRegistroNuevo ? QStringLiteral("NIF") : QStringLiteral("NOMBRE"));
}

void F_DECLARANTE::TextoCambiado(int p_intIndex)
{
    VentanaRegistro::TextoCambiado(p_intIndex);
    // Boxes 0 and 11, the two tax ids, share one flag. TextoAbandonado clears it, so leaving
    // either box without a change repeats no formatting or lookup.
    if (p_intIndex == 0 || p_intIndex == 11)
        m_booNifCambiado = true;
}

void F_DECLARANTE::TextoAbandonado(int p_intIndex)
{
    if (p_intIndex == 11 && m_booNifCambiado)
        SinErrores([&] {
            Txt(11)->setText(strFormatearNif(Txt(11)->Text()));
            // Cleared after setText, because a change of box 11 that reaches TextoCambiado sets
            // the flag again.
            m_booNifCambiado = false;
        });
    if (p_intIndex == 0 && m_booNifCambiado) {
        SinErrores([&] {
            const QString nif = strFormatearNif(Txt(0)->Text());
            Txt(0)->setText(nif);
            // The comparison uses the formatted id, so one edited back to the value in
            // strValorGotFocus() ends here, with no query and no person lookup.
            if (nif == Txt(0)->strValorGotFocus())
                return;
            // This one id is refused before the database is asked: the message is shown, the box
            // emptied and the focus sent back to NIF.
            if (nif == QLatin1String("X0000000T")) {
                platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 70, strIdioma), platform::vbInformation,
                                 strTituloAdministracion());
                Txt(0)->setText(QString());
                Enfocar(kDeclaranteDeclarante, QStringLiteral("NIF"));
                return;
            }
            kv::Collection filas;
            // The id counts as taken only when the query succeeds and returns a row; the box is
            // then emptied and the focus returned to NIF.
            if (gobjBDEscritura->booRecuperarDatosSQL(
                    QStringLiteral("SELECT NIF FROM DECLARANTE WHERE NIF =") + dao::quoteText(nif), filas)
                && !filas.isEmpty()) {
                platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 9, strIdioma), platform::vbInformation,
                                 strTituloAdministracion());
                Txt(0)->setText(QString());
                Enfocar(kDeclaranteDeclarante, QStringLiteral("NIF"));
                return;
            }
            // With no person data for the id, the user goes on at the name. Otherwise the focus
            // moves to the first empty box, whose index booPrimerCampoVacio writes into indice, or
            // to the contact's name when none is empty.
            if (!RecuperarDatosPersona(nif)) {
                Enfocar(kDeclaranteDeclarante, QStringLiteral("NOMBRE"));
                return;
            }
            std::int16_t indice = 0;
            if (booPrimerCampoVacio(this, indice))
                Txt(indice)->Enfocar();
            else
                Enfocar(kDeclaranteDeclarante, QStringLiteral("NOM_CONTACTO"));
        });
        // The returns above leave only the lambda, so the flag is still reset here and the base
        // handler below still runs.
        m_booNifCambiado = false;
    }
    SinErrores([&] { VentanaRegistro::TextoAbandonado(p_intIndex); });
}

// Applies a click on a contact option. Option 0 collects the window into a fresh collection and
// shows it again; option 1 does the same, then empties phone and e-mail; option 2 skips that round
// and empties name, phone and e-mail. The emptying comes last, so that showing the record cannot
// fill those boxes again. Nothing happens while booCargando is set.
void F_DECLARANTE::PersonaContacto(int p_intIndex)
{
    if (booCargando)
        return;
    try {
        if (p_intIndex == 0 || p_intIndex == 1) {
            auto nueva = kv::Collection::create();
            RecogerRegistro(nueva);
            MostrarRegistro(nueva);
        }
        if (p_intIndex >= 1) {
            if (p_intIndex == 2)
                Txt(13)->setText(QString());
            Txt(14)->setText(QString());
            Txt(6)->setText(QString());
        }
    } catch (const std::exception&) {
    }
}

// ---- Accept -------------------------------------------------------------------------------------

bool F_DECLARANTE::booGuardar(const kv::CollectionPtr& p_Datos)
{
    QString propiedad;
    // On failure booValidar may name the offending property in propiedad. The focus goes there
    // unless the name is blank, and false is returned before anything is stored.
    if (!m_clsDeclarante.booValidar(p_Datos, propiedad, strIdioma)) {
        if (!vb::Trim(propiedad).isEmpty())
            Enfocar(kDeclaranteDeclarante, propiedad);
        return false;
    }
    // MARCA is set to a single space only after validation has passed, so a rejected record keeps
    // the mark it had.
    registro::Asignar(kDeclaranteDeclarante, QStringLiteral("MARCA"), QStringLiteral(" "), p_Datos->collection(kDeclaranteDeclarante));
    bool importacion = false;
    return m_clsDeclarante.booMEM_BAS(p_Datos, m_booRegistroNuevo, strIdioma, importacion);
}

} // namespace tercio
