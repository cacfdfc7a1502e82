// Cash totals of a filer's declared parties, checked against the threshold of 6,000.00.
#include "ClsPresentacion.h"

#include "KUN_FOR.h"
#include "RegistroComun.h"
#include "clsDeclarado_Comun.h"
#include "clsGesPresentacion.h"

#include "core/Error.h"
#include "core/vb.h"

namespace tercio {

namespace {

const QString kPlaceholderNifImportes = QStringLiteral("X0000000T");
using declarado::kDeclarado;
using namespace declarado::propios;

// An accrual year other than the declaration's (blank and 0 count as the declaration's).
bool booOtroEjercicio(std::int32_t ejercicio)
{
    return ejercicio != 0 && ejercicio != 2010;
}

bool booOtroEjercicio(const QString& ejercicio)
{
    return booOtroEjercicio(kun::lngBAS_VAL(ejercicio));
}

// The same for a stored value and its text: a whole number's text reads back as the number.
bool booOtroEjercicio(const kv::Variant& valor, const QString& texto)
{
    if (valor.type() == kv::VarType::Long || valor.type() == kv::VarType::Integer)
        return booOtroEjercicio(valor.toLong());
    return booOtroEjercicio(texto);
}

QString texto(const kv::Variant& v)
{
    return vb::CStr(v);
}

} // namespace

bool ClsPresentacion::booAgregarImporteMetalicoDeclarado(const gobj::Instancia& p_Declarado, kv::Collection& p_colTotales)
{
    vb::Trap t(QStringLiteral("Agregar Importe Metálico del Declarado"));
    t.step([&] {
        // The party's values through the rules' binding when there is one (registro's answers
        // and boxes, without the manager's lookups by name).
        const registro::Lecturas leer;
        QString nif = leer.strLeer(kDeclarado, kNif, p_Declarado);
        if (nif.isEmpty() || nif == kPlaceholderNifImportes)
            nif = leer.strLeer(kDeclarado, kNifInterno, p_Declarado);
        const QString claveOper = leer.strLeer(kDeclarado, kClaveOper, p_Declarado);
        const QString nombre = leer.strLeer(kDeclarado, kNombre, p_Declarado);
        const kv::Variant& valorEjercicio = leer.item(kDeclarado, kEjDevengo, p_Declarado);
        // The text of a year held as a whole number cannot fail: it is made only when needed.
        const bool ejercicioEntero
            = valorEjercicio.type() == kv::VarType::Long || valorEjercicio.type() == kv::VarType::Integer;
        QString ejercicio = ejercicioEntero ? QString() : texto(valorEjercicio);
        const kv::Currency metalico = leer.curLeer(kDeclarado, kImporteMetalico, p_Declarado);
        const kv::Variant importeOper = leer.item(kDeclarado, kImporteOper, p_Declarado);
        const bool otroEjercicio = booOtroEjercicio(valorEjercicio, ejercicio);
        // A party without cash whose key has no total yet adds nothing the check could see: a
        // total of zero raises no error, and the first party of the key with cash puts its total
        // at the end under its own name, as moving a zero total there would. Only a year held as
        // a whole number (or none) is sure to read back without a box in the check.
        const bool sinEfecto
            = metalico.isZero() && (ejercicioEntero || valorEjercicio.isEmpty() || valorEjercicio.isNull());
        if (sinEfecto && p_colTotales.isEmpty())
            return;
        if (ejercicioEntero)
            ejercicio = texto(valorEjercicio);
        QString clave = nif + QLatin1Char('_') + claveOper;
        if (otroEjercicio)
            clave += QLatin1Char('_') + ejercicio;

        kv::Currency total = metalico;
        // A total of the key already present is replaced by the sum, at the end.
        const kv::Variant* previo = p_colTotales.find(clave);
        if (!previo && sinEfecto)
            return;
        if (previo)
            total = previo->toObjectAs<kv::Collection>()->item(kImporteMetalico).toCurrency() + metalico;
        auto item = kv::Collection::create();
        item->add(nombre, QStringLiteral("NOMBRE"));
        item->add(claveOper, QStringLiteral("CLAVE_OPER"));
        item->add(total, kImporteMetalico);
        item->add(importeOper, QStringLiteral("IMPORTE_OPER"));
        item->add(ejercicio, QStringLiteral("EJ_DEVENGO"));
        if (previo)
            p_colTotales.moveToEnd(clave, item);
        else
            p_colTotales.add(item, clave);
    });
    return t.ok();
}

bool ClsPresentacion::booValidarImportesDeOperacion(const kv::Collection& p_colTotales,
    gpre::clsGesPresentacion& p_Presentacion, std::int32_t p_lngGrupo, bool& p_booErrores)
{
    vb::Trap t(QStringLiteral("Validar Importes de Operación"));
    const kv::Currency umbral = kv::Currency::fromUnits(6000);
    const QString grupo = QStringLiteral("K_") + QString::number(p_lngGrupo);
    for (const kv::Variant& v : p_colTotales) {
        t.step([&] {
            const kv::CollectionPtr item = v.toObjectAs<kv::Collection>();
            const QString claveOper = item->text(QStringLiteral("CLAVE_OPER"));
            const QString ejercicio = item->text(QStringLiteral("EJ_DEVENGO"));
            const bool otroEjercicio = booOtroEjercicio(ejercicio);
            if (claveOper.size() != 1 || claveOper < QLatin1String("A") || claveOper > QLatin1String("G"))
                return;
            const kv::Currency metalico = item->item(kImporteMetalico).toCurrency();
            if (metalico == kv::Currency() || metalico > umbral)
                return;
            QString mensaje = strObtenerMensaje(QStringLiteral("GRP"), 4, strIdioma) + QStringLiteral(": ")
                + item->text(QStringLiteral("NOMBRE")) + QStringLiteral("  ")
                + strObtenerMensaje(QStringLiteral("PAN"), otroEjercicio ? 93 : 89, strIdioma);
            if (claveOper != QLatin1String("C")) {
                mensaje += QStringLiteral(" (") + strObtenerMensaje(QStringLiteral("PAN"), 68, strIdioma)
                    + QLatin1Char(' ') + claveOper;
                if (otroEjercicio)
                    mensaje += (strIdioma == QLatin1String("C") ? QStringLiteral(" y ") : QStringLiteral(" eta "))
                        + strObtenerMensaje(QStringLiteral("PAN"), 94, strIdioma) + QLatin1Char(' ') + ejercicio;
                mensaje += QLatin1Char(')');
            }
            (void)p_Presentacion.objArbolErrores->booAgregarError(grupo, mensaje, QString(), QString());
            p_booErrores = true;
        });
    }
    return t.ok();
}

} // namespace tercio
