// clsCampoConsulta and clsComboConsulta: the declarations list's columns and filter combos.
#include "clsCampoConsulta.h"

#include "KUN_BAS.h"
#include "KUN_STR.h"
#include "clsComboConsulta.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QComboBox>
#include <QRegularExpression>

namespace gpre {

namespace {

QString campo(const kv::Collection& fila, const char* nombre)
{
    return fila.text(QString::fromLatin1(nombre));
}

QString codigo(const kv::Collection& fila, const char* nombre)
{
    return vb::UCase(vb::Trim(campo(fila, nombre)));
}

bool marca(const kv::Collection& fila, const char* nombre)
{
    return codigo(fila, nombre) == QLatin1String("S");
}

bool castellano(const clsGesPresentacion* g)
{
    return !g || g->strIdioma == QLatin1String("C");
}

} // namespace

// ---- Columns -----------------------------------------------------------------------------------

QString clsCampoConsulta::strCampoTabla() const
{
    return castellano(objGesPresentacion) ? strCampoTablaCas : strCampoTablaEus;
}

bool clsCampoConsulta::booCargar(const kv::Collection& p_Valores)
{
    vb::Trap trap(QStringLiteral("Cargar Valores de Campo"));
    const bool cas = castellano(objGesPresentacion);
    trap.step([&] { strNombre = codigo(p_Valores, "CAMPO"); });
    trap.step([&] { strTipo = codigo(p_Valores, "TIPO"); });
    trap.step([&] { lngLongitud = vb::CLng(vb::Val(campo(p_Valores, "LONGITUD"))); });
    trap.step([&] { strAlinecion = codigo(p_Valores, "ALINEACION"); });
    trap.step([&] { strDescripcion = campo(p_Valores, cas ? "DES_CAS" : "DES_EUS"); });
    trap.step([&] { booVisible = marca(p_Valores, "VISIBLE"); });
    trap.step([&] { booOrdenable = marca(p_Valores, "ORDENABLE"); });
    trap.step([&] { intOrdenInicial = vb::CInt(vb::Val(campo(p_Valores, "ORDEN_INICIAL"))); });
    strValorSeleccion.clear();
    trap.step([&] { strCampoTablaCas = codigo(p_Valores, "CAMPO_TABLA_CAS"); });
    trap.step([&] { strCampoTablaEus = codigo(p_Valores, "CAMPO_TABLA_EUS"); });
    if (strCampoTablaCas.isEmpty())
        strCampoTablaCas = strNombre;
    if (strCampoTablaEus.isEmpty())
        strCampoTablaEus = strCampoTablaCas;
    trap.step([&] { strTitulo = campo(p_Valores, cas ? "TIT_CAS" : "TIT_EUS"); });
    trap.step([&] { strFormateo = codigo(p_Valores, "FORMATEO"); });
    if (!booVisible)
        strAlinecion = QStringLiteral("I");
    return trap.ok();
}

QString clsCampoConsulta::strValorSQL() const
{
    const QString valor = vb::Trim(strValorSeleccion);
    if (valor.isEmpty())
        return QStringLiteral("NULL");
    if (strTipo == QLatin1String("STR"))
        return QLatin1Char('\'') + QString(valor).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return numero.match(valor).hasMatch() ? valor : QStringLiteral("NULL");
}

std::int32_t clsCampoConsulta::lngColAlignment() const
{
    if (strAlinecion == QLatin1String("D"))
        return 1;
    if (strAlinecion == QLatin1String("C"))
        return 2;
    return 0;
}

QString clsCampoConsulta::strValorFormateado(const QString& valor) const
{
    if (lngLongitud <= 0)
        return {};
    const qint16 relleno = lngColAlignment() == 1 ? kun::jusIzquierda : lngColAlignment() == 2 ? kun::jusCentro
                                                                                                 : kun::jusDerecha;
    return kun::strJustificar(valor, kun::jusTexto, relleno, lngLongitud);
}

// ---- Filter combos -----------------------------------------------------------------------------

clsComboConsulta::clsComboConsulta()
    : colValores(kv::Collection::create())
{
}

bool clsComboConsulta::booCargar(const kv::Collection& p_Valores)
{
    vb::Trap trap(QStringLiteral("Cargar Valores de Combo"));
    trap.step([&] { strNombre = codigo(p_Valores, "NOMBRE"); });
    trap.step([&] { strDescripcion = campo(p_Valores, castellano(objGesPresentacion) ? "DES_CAS" : "DES_EUS"); });
    trap.step([&] {
        if (!objGesPresentacion)
            throw vb::Error(vb::errObjectNotSet);
        const kv::Collection& campos = *objGesPresentacion->colCampos;
        objCampoCodigo = campos.item(campo(p_Valores, "CAMPO_CODIGO")).toObjectAs<clsCampoConsulta>();
        objCampoDescripcion = campos.item(campo(p_Valores, "CAMPO_DESCRIPCION")).toObjectAs<clsCampoConsulta>();
    });
    trap.step([&] { booOpcionTodos = marca(p_Valores, "OPCION_TODOS"); });
    trap.step([&] { lngAnchura = vb::CLng(vb::Val(campo(p_Valores, "ANCHURA"))); });
    return trap.ok();
}

void clsComboConsulta::CargarValores()
{
    vb::Trap trap(QStringLiteral("Cargar"));
    trap.step([&] {
        if (!objGesPresentacion || !objCampoCodigo || !objCampoDescripcion)
            throw vb::Error(vb::errObjectNotSet);
        const QString cod = objCampoCodigo->strCampoTabla();
        const QString des = objCampoDescripcion->strCampoTabla();
        // A combo whose code is also its description selects the field once: a row cannot hold
        // two values under one name.
        const QString lista = cod.compare(des, Qt::CaseInsensitive) == 0 ? cod : cod + QLatin1Char(',') + des;
        colValores->clear();
        (void)kun::booConsultaBaseDatos(objGesPresentacion->dtbW, *colValores,
                                        QStringLiteral("SELECT DISTINCT ") + lista + QStringLiteral(" FROM ")
                                            + objGesPresentacion->strConsulta + QStringLiteral(" ORDER BY ") + cod);
    });
    if (booOpcionTodos) {
        if (colValores->isEmpty())
            colValores->add(kv::Collection::create());
        else
            colValores->addBefore(kv::Collection::create(), 1);
    }
}

void clsComboConsulta::CargarComboBox(QComboBox* p_Cbo)
{
    vb::Trap trap(QStringLiteral("Cargar Combo Box"));
    trap.step([&] {
        if (!p_Cbo || !objCampoCodigo || !objCampoDescripcion)
            throw vb::Error(vb::errObjectNotSet);
        p_Cbo->setToolTip(objCampoDescripcion->strDescripcion);
        p_Cbo->clear();
        const QString seleccion = vb::Trim(objCampoCodigo->strValorSeleccion);
        // The last matching entry stays selected; with none the combo box shows no entry.
        int elegido = -1;
        for (const kv::Variant& v : *colValores) {
            const auto fila = v.toObjectAs<kv::Collection>();
            if (fila->isEmpty()) {
                forms::clsGesMSG* m = objGesPresentacion ? objGesPresentacion->objGestorMensajes.get() : nullptr;
                p_Cbo->addItem(m ? m->strMensaje(QStringLiteral("(TODOS)")) : QString());
                if (seleccion.isEmpty())
                    elegido = p_Cbo->count() - 1;
                continue;
            }
            p_Cbo->addItem(fila->text(objCampoDescripcion->strCampoTabla()));
            if (vb::Trim(fila->text(objCampoCodigo->strCampoTabla())).compare(seleccion, Qt::CaseInsensitive) == 0)
                elegido = p_Cbo->count() - 1;
        }
        p_Cbo->setCurrentIndex(elegido);
    });
}

void clsComboConsulta::lngValorSeleccionado(std::int32_t indice)
{
    vb::Trap(QStringLiteral("Property let Valor Seleccionado")).step([&] {
        if (!objCampoCodigo)
            throw vb::Error(vb::errObjectNotSet);
        QString valor;
        if (indice >= 0) {
            const auto fila = colValores->collection(indice + 1);
            if (!fila->isEmpty())
                valor = fila->text(objCampoCodigo->strCampoTabla());
        }
        objCampoCodigo->strValorSeleccion = valor;
    });
}

} // namespace gpre
