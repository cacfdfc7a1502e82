// The query windows' sort-order dialog.
#include "F_ORDENAR_CONSULTA.h"

#include "Controles.h"
#include "TERCIO_MAIN.h"
#include "clsGestorPantallas.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace tercio {

// Registers the dialog's controls, which the list dialog has already built, by name and index, so
// that they can be looked up by those names when the screen definition is applied. Index -1 stands
// for a control that belongs to no numbered group.
F_ORDENAR_CONSULTA::F_ORDENAR_CONSULTA(QWidget* parent)
    : listctl::frmListaOrdenar(parent)
{
    setObjectName(QStringLiteral("F_ORDENAR_CONSULTA"));
    strIdioma = QStringLiteral("C");
    auto& r = roza::RegistroControles::de(this);
    r.registrar(QStringLiteral("F_ORDENAR_CONSULTA"), -1, this);
    r.registrar(QStringLiteral("lbl"), 0, lbl(0));
    r.registrar(QStringLiteral("lbl"), 1, lbl(1));
    r.registrar(QStringLiteral("lvCampos"), -1, lvCampos());
    r.registrar(QStringLiteral("lvOrden"), -1, lvOrden());
    for (int i = 0; i < 4; ++i)
        r.registrar(QStringLiteral("cmdOrden"), i, cmdOrden(i));
    r.registrar(QStringLiteral("cmd"), 0, cmdOrdenar(0));
    r.registrar(QStringLiteral("cmd"), 1, cmdOrdenar(1));
}

// The manager is tested by hand because using a null pointer raises no C++ exception that the trap
// could catch. The two column titles are set afterwards, outside the trapped step.
void F_ORDENAR_CONSULTA::Rotular()
{
    vb::Trap t(QStringLiteral("Carga de Pantalla"));
    t.step([&] {
        if (!gobjGestorPantallas)
            throw vb::Error(vb::errObjectNotSet);
        (void)gobjGestorPantallas->definicion(strNombre)->booInicializarPantalla(this, strIdioma, false);
    });
    const QString titulo = strIdioma == QLatin1String("C") ? QStringLiteral("Nombre") : QStringLiteral("Izena");
    for (QTreeWidget* lista : { lvCampos(), lvOrden() })
        lista->setHeaderLabels({ titulo });
}

// Direction 1 is the ascending one; any other value gets the descending text.
QString F_ORDENAR_CONSULTA::strTextoDireccion(int direccion) const
{
    if (strIdioma == QLatin1String("E"))
        return direccion == 1 ? QStringLiteral("Behetik gora") : QStringLiteral("Goitik behera");
    return direccion == 1 ? QStringLiteral("Ascendente ") : QStringLiteral("Descendente");
}

// Returns pairs of description and field name, in the order of CamposOrdenables. A record with an
// empty description is left out, so a column without a title in the current language cannot be
// picked.
QList<QPair<QString, QString>> F_ORDENAR_CONSULTA::colOfrecidos() const
{
    QList<QPair<QString, QString>> ofrecidos;
    for (const kv::Variant& v : *CamposOrdenables) {
        const kv::CollectionPtr r = v.toObjectAs<kv::Collection>();
        const QString descripcion = vb::CStr(r->item(QStringLiteral("DESCRIPCION")));
        if (!descripcion.isEmpty())
            ofrecidos.append({ descripcion, vb::CStr(r->item(QStringLiteral("CAMPO"))) });
    }
    return ofrecidos;
}

} // namespace tercio
