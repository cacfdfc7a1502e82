// F_SOL_SUSPENSION: the request to suspend the appealed act.
#include "F_SOL_SUSPENSION.h"

#include "clsGestorPantallas.h"
#include "clsPantallaRegistros.h"

#include "Controles.h"
#include "core/Error.h"
#include "core/vb.h"
#include "ctlTextBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace anx {

namespace {
constexpr int kAncho = 800;
} // namespace

F_SOL_SUSPENSION::F_SOL_SUSPENSION(QWidget* parent)
    : VentanaAnexo(parent), m_txt(new kvw::ctlTextBox), m_aceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setObjectName(m_strPantalla);
    setWindowTitle(QStringLiteral("Solicitud de Suspensión"));
    auto& r = roza::RegistroControles::de(this);
    auto* fra = new QGroupBox(this);
    r.registrar(QStringLiteral("fra"), -1, fra);
    auto* capaMarco = new QVBoxLayout(fra);
    const auto etiqueta = [&](int i, const QString& texto) {
        auto* l = new QLabel(texto, fra);
        l->setWordWrap(true);
        r.registrar(QStringLiteral("lbl"), i, l);
        return l;
    };
    capaMarco->addWidget(etiqueta(0, QStringLiteral(
        "En el supuesto de solicitar la SUSPENSIÓN DE LA EJECUCIÓN del acto administrativo que se impugna, "
        "cumplimente la siguiente información correspondiente a la GARANTIA que se aporta:")));
    const char* garantias[] = {
        "Depósito en dinero efectivo o valores públicos en la caja de depósitos de la Administración tributaria.",
        "Aval ó fianza de carácter solidaria prestado por una entidad de crédito ó Sociedad de Garantía Recíproca.",
        "Fianza personal y solidaria.", "Seguro de caución."};
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(garantias[i]), fra);
        c->setObjectName(QStringLiteral("chk%1").arg(i));
        r.registrar(QStringLiteral("chk"), i, c);
        m_chk.insert(i, c);
        capaMarco->addWidget(c);
    }
    // The note in its own box.
    auto* nota = new QFrame(fra);
    nota->setFrameShape(QFrame::Box);
    auto* capaNota = new QVBoxLayout(nota);
    auto* lblNota = etiqueta(1, QStringLiteral("NOTA: No olvide adjuntar el justificante de la garantía constituida."));
    lblNota->setParent(nota);
    capaNota->addWidget(lblNota);
    capaMarco->addWidget(nota);
    auto* importe = new QHBoxLayout;
    importe->addWidget(etiqueta(2, QStringLiteral("Importe garantizado:")));
    m_txt->setParent(fra);
    m_txt->setObjectName(QStringLiteral("txt0"));
    r.registrar(QStringLiteral("txt"), 0, m_txt);
    importe->addWidget(m_txt);
    importe->addStretch();
    capaMarco->addLayout(importe);
    capaMarco->addWidget(etiqueta(3, QStringLiteral(
        "NO será necesario aportar garantía para suspender el procedimiento en los supuestos que la normativa "
        "del recurso de reposición establece para ello.")));
    r.registrar(QStringLiteral("cmd"), 0, m_aceptar);
    r.registrar(QStringLiteral("cmd"), 1, m_cancelar);
    for (QPushButton* b : {m_aceptar, m_cancelar})
        b->setAutoDefault(false);
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_txt, &kvw::ctlTextBox::LostFocus, this, [this] {
        SinErrores([&] {
            if (!m_doc || !isVisible())
                return;
            const auto datos = kv::Collection::create();
            PAN_MEM(datos);
            MEM_PAN(datos);
        });
    });
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fra);
    capa->addLayout(botones);
    QList<QWidget*> orden{m_chk[0], m_chk[1], m_chk[2], m_chk[3], m_txt, m_aceptar, m_cancelar};
    for (int i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    setMinimumWidth(kAncho);
}

void F_SOL_SUSPENSION::Inicializar(IDocumentoAnexo& p_objRecurso, const QString& p_strIdioma, bool p_booAlta)
{
    vb::Trap t(QStringLiteral("Inicializar"));
    t.step([&] {
        m_doc = &p_objRecurso;
        m_strIdioma = p_strIdioma;
        m_booAlta = p_booAlta;
    });
}

void F_SOL_SUSPENSION::Cargar()
{
    vb::Trap t(QStringLiteral("Form load"));
    const ContextoPtr ctx = m_doc->contexto();
    t.step([&] { (void)ctx->gobjGestorPantallas->definicion(m_strPantalla)->booInicializarPantalla(this, m_strIdioma, false); });
    t.step([&] { ctx->gobjGestorPantallas->InicializarInterfaz(this, *ctx->gobjGestorObjetos, m_strPantalla, m_strIdioma); });
    t.step([&] {
        const auto datos = kv::Collection::create();
        (void)m_doc->booBAS_MEM(datos);
        MEM_PAN(datos);
    });
    // The long texts wrap at the window's width and keep the height they need there.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->wordWrap())
            l->setMinimumHeight(l->heightForWidth(kAncho - 60));
    adjustSize();
}

void F_SOL_SUSPENSION::MEM_PAN(const kv::CollectionPtr& p_colDatos)
{
    vb::Trap t(QStringLiteral("(Solicitud)MEM->PAN"));
    const ContextoPtr ctx = m_doc->contexto();
    t.step([&] { (void)ctx->gobjGestorPantallas->interfaz(m_strPantalla)->booMEM_PAN(this, *p_colDatos, *ctx->gobjGestorObjetos, m_strIdioma); });
}

void F_SOL_SUSPENSION::PAN_MEM(const kv::CollectionPtr& p_colDatos)
{
    vb::Trap t(QStringLiteral("(Solicitud)PAN->MEM"));
    const ContextoPtr ctx = m_doc->contexto();
    t.step([&] {
        const auto instancia = kv::Collection::create();
        m_doc->booNuevo(instancia);
        p_colDatos->add(instancia, m_doc->strObjeto());
    });
    t.step([&] { (void)ctx->gobjGestorPantallas->interfaz(m_strPantalla)->booPAN_MEM(this, *p_colDatos, *ctx->gobjGestorObjetos, m_strIdioma); });
}

void F_SOL_SUSPENSION::Aceptar()
{
    vb::Trap t(QStringLiteral("cmd_click"));
    t.step([&] {
        const auto datos = kv::Collection::create();
        PAN_MEM(datos);
        QString campo;
        if (!m_doc->booValidar(datos->collection(m_doc->strObjeto()), m_strIdioma, campo, m_strPantalla)) {
            if (!vb::Trim(campo).isEmpty())
                m_doc->contexto()->gobjGestorPantallas->Enfocar(m_doc->strObjeto(), campo, this, m_strPantalla);
            return;
        }
        if (m_doc->booMEM_BAS(datos, m_strIdioma, QStringLiteral("RECURSO_SOLICITUD"), m_booAlta, false)) {
            booAceptar = true;
            accept();
        }
    });
}

} // namespace anx
