#include "F_PREVIEW.h"

#include "ClsProcesadorImpresion.h"
#include "RegistrosImpresion.h"
#include "RotuloVentana.h"
#include "VentanaPreview.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace giix {

std::function<void(F_PREVIEW&)>& F_PREVIEW::fnAlMostrar()
{
    static std::function<void(F_PREVIEW&)> f;
    return f;
}

F_PREVIEW::F_PREVIEW(QWidget* parent) : VistaPaginas(parent)
{
    setObjectName(QStringLiteral("F_PREVIEW"));
    setWindowTitle(QStringLiteral("Previsualización"));
    resize(11565 / 15, 8460 / 15);
    connect(cmd(0), &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(cmd(1), &QPushButton::clicked, this, [this] { cmd_Click(1); });
    vb::Trap(QStringLiteral("Form_Load")).step([&] { CargarComun(); });
}

F_PREVIEW::~F_PREVIEW() = default;

void F_PREVIEW::AplicarModo()
{
    forms::clsGesMSG* m = mensajes();
    const bool libre = lngTipoPreview == 0;
    cmd(0)->setVisible(lngTipoPreview != 1);
    cmd(0)->setText(strTextoMensaje(m, libre ? QStringLiteral("IMPRIMIR") : QStringLiteral("OBTENER_DECLARACION"),
                                    libre ? QStringLiteral("&Imprimir") : QStringLiteral("&Obtener declaración")));
    cmd(1)->setText(strTextoMensaje(m, lngTipoPreview == 2 ? QStringLiteral("CANCELAR") : QStringLiteral("CERRAR"),
                                    lngTipoPreview == 2 ? QStringLiteral("&Cancelar") : QStringLiteral("&Cerrar")));
    cmd(0)->setDefault(lngTipoPreview != 1);
    btnPaginacion(4)->setVisible(lngTipoPreview != 2);
}

void F_PREVIEW::showEvent(QShowEvent* event)
{
    VistaPaginas::showEvent(event);
    if (!booPrimeraActivacionPendiente())
        return;
    booImprimir = false;
    AplicarModo();
    vb::Trap trap(QStringLiteral("Form_Activate"));
    trap.step([&] {
        PrimeraActivacion(QStringLiteral("PREVISUALIZACION"));
        kv::CollectionPtr doc;
        m_indice = colCargarIndicePaginas(strFichero, doc);
        m_doc = doc;
    });
    CargarPagina(1, true);
}

qint32 F_PREVIEW::lngEntradasIndice() const
{
    return m_indice ? m_indice->count() : 0;
}

qint32 F_PREVIEW::lngNumPaginas() const
{
    return lngEntradasIndice();
}

kv::CollectionPtr F_PREVIEW::colPagina(qint32 n)
{
    return colCargarPagina_PorIndice(strFichero, m_indice->collection(n));
}

QString F_PREVIEW::strImagenPagina(const kv::CollectionPtr& pagina) const
{
    return strPropiedadPagina(pagina, QStringLiteral("PREIMPRESO_WMF"));
}

bool F_PREVIEW::booPuedeImprimir() const
{
    return colPaginaActual() && lngEntradasIndice() > 0;
}

kv::CollectionPtr F_PREVIEW::colPaginaImpresion(qint32 n)
{
    // A fresh copy of the page: the draft mark never reaches the page on screen.
    const auto pagina = colCargarPagina_PorIndice(strFichero, m_indice->collection(n));
    if (!pagina || strReferencia.isEmpty())
        return pagina;
    const QString borrador = strTextoMensaje(mensajes(), QStringLiteral("BORRADOR"), QStringLiteral("BORRADOR"));
    for (const kv::Variant& v : *pagina->collection(QStringLiteral("CAMPOS"))) {
        const auto campo = v.toObjectAs<kv::Collection>();
        if (vb::UCase(vb::Trim(strPropiedadObjeto(campo, QStringLiteral("VALOR")))) == strReferencia)
            strPropiedadObjeto(campo, QStringLiteral("VALOR"), borrador);
    }
    return pagina;
}

void F_PREVIEW::cmd_Click(int indice)
{
    booImprimir = indice == 0;
    Cerrar();
}

void F_PREVIEW::Descargar()
{
    m_indice.reset();
    objPI = nullptr;
}

void InstalarVentanaPreview()
{
    EstablecerVentanaPreview([](const PeticionPreview& p) {
        F_PREVIEW ventana;
        ventana.strImpresora = p.impresora;
        ventana.strReferencia = p.referencia;
        ventana.booMostrarEjemplarNoValido = p.noValido;
        ventana.objPI = p.pi;
        ventana.strFichero = p.fichero;
        ventana.lngTipoPreview = p.tipo;
        if (QScreen* pantalla = QGuiApplication::primaryScreen())
            ventana.move(pantalla->availableGeometry().center() - ventana.rect().center());
        ventana.MostrarYEsperar([&ventana] {
            if (F_PREVIEW::fnAlMostrar())
                F_PREVIEW::fnAlMostrar()(ventana);
        });
        return ventana.booImprimir;
    });
}

} // namespace giix
