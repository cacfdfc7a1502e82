// The query engine's work on the window: sorting the shown rows by a column, the stored order
// with its dialog, clearing the boxes, a fresh filter object and the resize bookkeeping.
#include "clsConsultas.h"

#include "Controles.h"
#include "F_ORDENAR_CONSULTA.h"
#include "ListView.h"
#include "Mdi.h"
#include "TERCIO_MAIN.h"
#include "core/Error.h"
#include "core/vb.h"
#include "ctlTextBox.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tercio {

void clsConsultas::OrdenarList(QWidget*, kvw::ListView* p_objList, int p_intColumna)
{
    vb::Trap t(QStringLiteral("Ordenar Lista"));
    platform::setBusyPointer(true);
    QCoreApplication::processEvents();
    QString tipo;
    t.step([&] {
        for (const kv::Variant& v : *colCamposSalida) {
            const kv::CollectionPtr r = v.toObjectAs<kv::Collection>();
            if (r->item(QStringLiteral("COL_LIS")).toLong() == p_intColumna) {
                tipo = r->item(8).toString();
                break;
            }
        }
    });
    // Numbers, amounts and dates carry their value as the cells' sort key (set by the load), so
    // they sort by value, negatives and dates across years included; the texts stay as shown.
    if (tipo == QLatin1String("NUM") || tipo == QLatin1String("IMP") || tipo == QLatin1String("FEC")
        || tipo == QLatin1String("TXT"))
        t.step([&] {
            p_objList->setSorted(false);
            p_objList->setSortKey(p_intColumna - 1);
            p_objList->setSortOrder(p_objList->sortOrder() == 0 ? 1 : 0);
            p_objList->setSorted(true);
        });
    platform::setBusyPointer(false);
}

void clsConsultas::OrdenarPor(
    QWidget* p_Form, kvw::ListView* p_objListView, std::int32_t p_lngCodMen, bool p_booOrdenar)
{
    // Errors are passed over: a failing step is skipped.
    const QString pantalla = p_Form ? p_Form->objectName() : QString();
    platform::setBusyPointer(true);
    try {
        F_ORDENAR_CONSULTA dialogo(p_Form);
        dialogo.strIdioma = strIdioma;
        dialogo.CamposOrdenables = m_colCamposOrdenarPor;
        try {
            LeerOrdenINI(pantalla);
        } catch (...) {
            m_colCamposOrden->clear();
        }
        if (m_colCamposOrden->count() > 0) {
            dialogo.Orden = m_colCamposOrden;
            dialogo.booOrdenEstablecido = true;
        }
        dialogo.Form_Load();
        platform::setBusyPointer(false);
        (void)gfnMostrarModal()(dialogo);
        QCoreApplication::processEvents();
        if (dialogo.booAceptar && dialogo.Orden) {
            m_colCamposOrden = dialogo.Orden;
            (void)booCargarListView(p_Form, p_objListView, p_lngCodMen, p_booOrdenar);
        }
        EscribirOrdenINI(pantalla);
    } catch (...) {
    }
    platform::setBusyPointer(false);
}

void clsConsultas::VaciarCampos(QWidget* p_Form, kvw::ListView* p_objListView)
{
    vb::Trap t(QStringLiteral("VaciarCampos"));
    // Option groups: name -> highest index seen.
    QHash<QString, int> grupos;
    QList<QObject*> controles;
    t.step([&] { controles = roza::ControlesVentana(p_Form); });
    for (QObject* c : controles)
        t.step([&] {
            if (auto* lista = qobject_cast<kvw::ListView*>(c)) {
                lista->clearItems();
                ColorFondoLista(lista, lngBlanco);
            } else if (auto* caja = qobject_cast<kvw::ctlTextBox*>(c)) {
                const int indice = roza::intIndiceControl(c);
                bool especial = false;
                if (booExisteCampoSeleccion(indice))
                    especial = !vb::Trim(colCamposSeleccion->collection(QStringLiteral("K_") + QString::number(indice))
                                             ->item(5)
                                             .toString())
                                    .isEmpty();
                if (!especial)
                    caja->setText(QString());
            } else if (auto* etiqueta = qobject_cast<QLabel*>(c)) {
                if (vb::UCase(roza::strNombreControl(c)) == QLatin1String("LBLESTADO"))
                    etiqueta->clear();
            } else if (auto* texto = qobject_cast<QLineEdit*>(c)) {
                texto->clear();
            } else if (auto* opcion = qobject_cast<QRadioButton*>(c)) {
                const QString nombre = vb::UCase(roza::strNombreControl(c));
                const int indice = roza::intIndiceControl(c);
                if (indice >= grupos.value(nombre, 0)) {
                    grupos.insert(nombre, indice);
                    opcion->setChecked(true);
                }
            } else if (auto* casilla = qobject_cast<QCheckBox*>(c)) {
                casilla->setChecked(false);
            }
        });
    t.step([&] { ColorFondoLista(p_objListView, lngAmarilloClaro); });
}

bool clsConsultas::booNUEVO(const QString& p_strOBJConsulta, const kv::CollectionPtr& p_Objeto)
{
    vb::Trap t(QStringLiteral("Perceptor NUEVO"));
    t.step([&] {
        while (p_Objeto->count() > 0)
            p_Objeto->remove(1);
    });
    t.step([&] {
        if (!gobjGestorObjetos)
            throw vb::Error(vb::errObjectNotSet);
        (void)gobjGestorObjetos->booCrearObjeto(p_strOBJConsulta, p_Objeto);
    });
    return t.ok();
}

// The window's layouts move and stretch the controls; the engine keeps the size they were last
// laid out for, in each dimension only while the window is at least its initial size.
void clsConsultas::Resize(QWidget* p_Form)
{
    try {
        if (p_Form->width() >= m_intAnchoInicial)
            m_intAnchoAnterior = p_Form->width();
        if (p_Form->height() >= m_intAltoInicial)
            m_intAltoAnterior = p_Form->height();
    } catch (...) {
    }
}

} // namespace tercio
