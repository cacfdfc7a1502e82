// The concept, year and period windows of the attached documents.
#include "VentanaPeriodos.h"

#include "PRINCIPAL.h"
#include "clsGestorPantallas.h"
#include "clsGestorPeriodos.h"
#include "clsPantallaRegistros.h"
#include "clsgestorObjetos.h"

#include "Controles.h"
#include "core/Error.h"
#include "core/vb.h"
#include "ctlTextBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace anx {

VentanaPeriodos::VentanaPeriodos(ConstantesPeriodos p_k, QWidget* parent)
    : VentanaAnexo(parent), m_k(std::move(p_k)), m_aceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setObjectName(m_k.strPantalla);
    auto& r = roza::RegistroControles::de(this);
    r.registrar(QStringLiteral("cmd"), 0, m_aceptar);
    r.registrar(QStringLiteral("cmd"), 1, m_cancelar);
    // Neither button is the default one: Enter moves on, Escape does nothing.
    for (QPushButton* b : {m_aceptar, m_cancelar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void VentanaPeriodos::Inicializar(IDocumentoAnexo& p_objDocumento, const QString& p_strIdioma,
                                  const QString& p_strModelo, bool p_booAlta)
{
    vb::Trap t(m_k.strTituloInicializar);
    t.step([&] {
        m_doc = &p_objDocumento;
        m_strIdioma = p_strIdioma;
        m_strModelo = p_strModelo;
        m_booAlta = p_booAlta;
    });
}

QComboBox* VentanaPeriodos::NuevoCombo(int p_intIndice, QWidget* p_padre)
{
    auto* c = new QComboBox(p_padre);
    c->setObjectName(QStringLiteral("cbo%1").arg(p_intIndice));
    roza::RegistroControles::de(this).registrar(QStringLiteral("cbo"), p_intIndice, c);
    m_cbo.insert(p_intIndice, c);
    connect(c, &QComboBox::currentIndexChanged, this, [this, p_intIndice] {
        if (!m_booLlenando)
            cbo_Click(p_intIndice);
    });
    return c;
}

kvw::ctlTextBox* VentanaPeriodos::NuevaCaja(int p_intIndice, QWidget* p_padre)
{
    auto* t = new kvw::ctlTextBox(p_padre);
    t->setObjectName(QStringLiteral("txt%1").arg(p_intIndice));
    roza::RegistroControles::de(this).registrar(QStringLiteral("txt"), p_intIndice, t);
    m_txt.insert(p_intIndice, t);
    connect(t, &kvw::ctlTextBox::LostFocus, this, [this] { TxtLostFocus(); });
    return t;
}

QLabel* VentanaPeriodos::NuevaEtiqueta(const QString& p_strNombre, int p_intIndice, const QString& p_strTexto,
                                       QWidget* p_padre)
{
    auto* l = new QLabel(p_strTexto, p_padre);
    roza::RegistroControles::de(this).registrar(p_strNombre, p_intIndice, l);
    return l;
}

QWidget* VentanaPeriodos::Botones()
{
    auto* fila = new QWidget(this);
    auto* capa = new QHBoxLayout(fila);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addStretch();
    capa->addWidget(m_aceptar);
    capa->addWidget(m_cancelar);
    return fila;
}

template <class F>
void VentanaPeriodos::Llenar(int p_intIndice, F&& llenar)
{
    QComboBox* c = m_cbo.value(p_intIndice);
    {
        const bool antes = m_booLlenando;
        m_booLlenando = true;
        try {
            llenar(c);
        } catch (...) {
            m_booLlenando = antes;
            throw;
        }
        m_booLlenando = antes;
    }
    // A list routine that selects an entry raises the list's selection rule, as a user's choice does.
    if (c->currentIndex() >= 0)
        cbo_Click(p_intIndice);
}

void VentanaPeriodos::CargarEjerciciosYPeriodos()
{
    clsGestorPeriodos& p = m_doc->objPeriodo();
    const bool varios = m_doc->booVariosModelos();
    Llenar(1, [&](QComboBox* c) { p.CargarListaEjercicios(varios, c, m_strEjercicio, m_strConcepto, m_strModelo); });
    Llenar(2, [&](QComboBox* c) {
        p.CargarListaPeriodos(varios, c, m_strPeriodo, m_strConcepto, m_strModelo, m_strEjercicio);
    });
}

void VentanaPeriodos::Cargar()
{
    vb::Trap t(QStringLiteral("Form load"));
    t.step([&] { (void)ctx()->gobjGestorPantallas->definicion(m_k.strPantalla)->booInicializarPantalla(this, m_strIdioma, false); });
    t.step([&] { ctx()->gobjGestorPantallas->InicializarInterfaz(this, *ctx()->gobjGestorObjetos, m_k.strPantalla, m_strIdioma); });
    t.step([&] {
        const auto datos = kv::Collection::create();
        const bool guardado = m_doc->booBAS_MEM(datos);
        if (guardado || m_k.booMostrarSiempre)
            MEM_PAN(datos);
    });
    t.step([&] { OrganoAlCargar(); });
    t.step([&] {
        Llenar(0, [&](QComboBox* c) {
            m_doc->objPeriodo().CargarListaConceptos(m_doc->booVariosModelos(), c, m_strConcepto, m_strIdioma);
        });
    });
    t.step([&] { cbo_Click(0); });
    t.step([&] { CargarEjerciciosYPeriodos(); });
    adjustSize();
}

QString VentanaPeriodos::strOrganoDefecto()
{
    return m_doc->objPeriodo().strDescripcionOrgano(m_strIdioma);
}

void VentanaPeriodos::cbo_Click(int p_intIndice)
{
    vb::Trap t(m_k.strTituloCbo);
    t.step([&] {
        QComboBox* c = m_cbo.value(p_intIndice);
        switch (p_intIndice) {
        case 0:
            if (c->currentText() != m_strConcepto) {
                m_strConcepto = c->currentText();
                CargarEjerciciosYPeriodos();
            }
            break;
        case 1:
            if (c->currentText() != m_strEjercicio) {
                m_strEjercicio = c->currentText();
                Llenar(2, [&](QComboBox* p) {
                    m_doc->objPeriodo().CargarListaPeriodos(m_doc->booVariosModelos(), p, m_strPeriodo, m_strConcepto,
                                                            m_strModelo, m_strEjercicio);
                });
            }
            break;
        case 2:
            m_strPeriodo = c->currentIndex() >= 0 ? QString::number(c->currentData().toInt()) : QString();
            break;
        default:
            break;
        }
    });
}

void VentanaPeriodos::PAN_MEM(const kv::CollectionPtr& p_colDatos)
{
    vb::Trap t(QStringLiteral("PAN->MEM"));
    kv::CollectionPtr instancia;
    t.step([&] {
        instancia = kv::Collection::create();
        m_doc->booNuevo(instancia);
        p_colDatos->add(instancia, m_k.strObjeto);
    });
    t.step([&] { (void)ctx()->gobjGestorPantallas->interfaz(m_k.strPantalla)->booPAN_MEM(this, *p_colDatos, *ctx()->gobjGestorObjetos, m_strIdioma); });
    gobj::clsgestorObjetos& obj = *ctx()->gobjGestorObjetos;
    t.step([&] { obj.AsignarValor(m_k.strObjeto, m_k.strCampoConcepto, m_strConcepto, instancia); });
    t.step([&] {
        // No year chosen: the conversion fails here and the record keeps its default year.
        bool numero = false;
        const int ano = vb::Trim(m_strEjercicio).toInt(&numero);
        if (!numero)
            throw vb::Error(vb::errTypeMismatch, vb::errorDescription(vb::errTypeMismatch));
        obj.AsignarValor(m_k.strObjeto, m_k.strCampoEjercicio, std::int32_t(ano), instancia);
    });
    t.step([&] { obj.AsignarValor(m_k.strObjeto, m_k.strCampoPeriodo, m_strPeriodo, instancia); });
    t.step([&] {
        obj.AsignarValor(m_k.strObjeto, m_k.strCampoPeriodoTexto, strDescripcionPeriodo(*ctx(), m_strPeriodo, m_strIdioma),
                         instancia);
    });
}

void VentanaPeriodos::MEM_PAN(const kv::CollectionPtr& p_colDatos)
{
    vb::Trap t(m_k.strTituloMEM_PAN);
    t.step([&] { (void)ctx()->gobjGestorPantallas->interfaz(m_k.strPantalla)->booMEM_PAN(this, *p_colDatos, *ctx()->gobjGestorObjetos, m_strIdioma); });
    t.step([&] {
        const kv::CollectionPtr instancia = p_colDatos->collection(m_k.strObjeto);
        gobj::clsgestorObjetos& obj = *ctx()->gobjGestorObjetos;
        kv::Variant concepto{QString()}, ejercicio{std::int32_t(0)}, periodo{QString()};
        obj.RecuperarValor(m_k.strObjeto, m_k.strCampoConcepto, concepto, instancia);
        obj.RecuperarValor(m_k.strObjeto, m_k.strCampoEjercicio, ejercicio, instancia);
        obj.RecuperarValor(m_k.strObjeto, m_k.strCampoPeriodo, periodo, instancia);
        m_strConcepto = vb::CStr(concepto);
        m_strEjercicio = QString::number(static_cast<long long>(vb::Val(vb::CStr(ejercicio))));
        m_strPeriodo = vb::CStr(periodo);
    });
    t.step([&] {
        m_doc->objPeriodo().MostrarValoresCombo(m_doc->booVariosModelos(), m_cbo.value(0), m_cbo.value(1), m_cbo.value(2),
                                                m_strConcepto, m_strEjercicio, m_strPeriodo);
    });
}

void VentanaPeriodos::Aceptar()
{
    vb::Trap t(m_k.strTituloCmd);
    t.step([&] {
        const auto datos = kv::Collection::create();
        PAN_MEM(datos);
        QString campo;
        if (!m_doc->booValidar(datos->collection(m_k.strObjeto), m_strIdioma, campo, m_k.strPantalla)) {
            if (!vb::Trim(campo).isEmpty())
                ctx()->gobjGestorPantallas->Enfocar(m_k.strObjeto, campo, this, m_k.strPantalla);
            return;
        }
        if (m_doc->booMEM_BAS(datos, m_strIdioma, m_k.strConexion, m_booAlta, false)) {
            booAceptar = true;
            accept();
        }
    });
}

void VentanaPeriodos::TxtLostFocus()
{
    SinErrores([&] {
        if (!m_doc || !isVisible())
            return;
        const auto datos = kv::Collection::create();
        PAN_MEM(datos);
        MEM_PAN(datos);
    });
}

} // namespace anx
