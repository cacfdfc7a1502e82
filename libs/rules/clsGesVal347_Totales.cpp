// Totals of a filing run and of a filer, field ceilings, and a party's yearly thresholds.
#include "clsGesVal347.h"

#include "core/vb.h"

namespace gesval {

namespace {

// Checks amounts and counts: the totals of a run, the totals of a filer with their field ceilings,
// and the yearly and cash amounts of a party. The methods read their figures through the object
// manager inside trap steps, add errors to the caller's list and answer with the trap's ok().
// booValidarTotalesDec leans on booValidarTopeImporte for the ceiling; the others stand alone.
// Amounts stay in kv::Currency, whose raw unit is a ten-thousandth, so comparisons are exact to
// the cent.
const QString kClaveOperTotales = QStringLiteral("CLAVE_OPER");
const QString kImporteOperTotales = QStringLiteral("IMPORTE_OPER");
const QString kImporteMetalicoTotales = QStringLiteral("IMPORTE_METALICO");

} // namespace

bool clsGesVal347::booValidarTotalesPres(const kv::CollectionPtr& p_Otros, QString& /*p_strIdioma*/,
                                         ListaErrores& p_objListaErrores)
{
    vb::Trap trap(QStringLiteral("Validar Totales del Presentador"));
    const QString objeto = m_objOtros;
    trap.step([&] {
        const std::int32_t declarantes = leerLong(objeto, QStringLiteral("TOT_DECLARANTES"), p_Otros);
        // A run must count at least two filers. A count of 1 gives error 31 with "1" as its value;
        // 2 passes.
        if (declarantes < 2)
            Agregar(trap, p_objListaErrores, 31, objeto, QStringLiteral("TOT_DECLARANTES"),
                    QString::number(declarantes));
    });
    trap.step([&] {
        const std::int32_t declarados = leerLong(objeto, QStringLiteral("TOT_DECLARADOS"), p_Otros);
        if (declarados < 2)
            Agregar(trap, p_objListaErrores, 32, objeto, QStringLiteral("TOT_DECLARADOS"),
                    QString::number(declarados));
    });
    return trap.ok();
}

bool clsGesVal347::booValidarTotalesDec(const kv::CollectionPtr& p_Otros, QString& /*p_strIdioma*/, bool& p_booExisteArren,
                                        ListaErrores& p_objListaErrores)
{
    vb::Trap trap(QStringLiteral("Validar Totales del Declarante"));
    const QString objeto = m_objOtros;
    // A zero total is reported as such; any other is held against its field's ceiling.
    auto total = [&](const QString& propiedad, std::int32_t codigoCero, std::int32_t codigoTope) {
        trap.step([&] {
            const kv::Currency importe = leerImporte(objeto, propiedad, p_Otros);
            if (importe.isZero())
                Agregar(trap, p_objListaErrores, codigoCero, objeto, propiedad, vb::CStr(importe));
            else if (!booValidarTopeImporte(p_Otros, objeto, propiedad, codigoTope, p_objListaErrores))
                trap.fail();
        });
    };
    total(QStringLiteral("IMP_OPER_DEC"), 34, 44);
    // The rental total is examined only when the caller says there are rentals; otherwise a zero
    // there is no error.
    if (p_booExisteArren)
        total(QStringLiteral("IMP_OPER_ARREN"), 36, 45);
    return trap.ok();
}

bool clsGesVal347::booValidarTopeImporte(const kv::CollectionPtr& registro, const QString& objeto, const QString& propiedad,
                                         std::int32_t codigo, ListaErrores& errores)
{
    vb::Trap trap(QStringLiteral("Validar Tope de Importe"));
    kv::Currency importe;
    kv::Currency limite;
    trap.step([&] { importe = leerImporte(objeto, propiedad, registro); });
    trap.step([&] {
        // NUM - 2 nines and .99: the largest amount with two decimals the field can hold.
        const std::int32_t num = m_gestor->lngNumero(objeto, propiedad);
        // NUM must be at least 3. With 1 the count of nines would be -1, and with 2 there would be
        // no digit to parse, so the two cases raise different errors.
        if (num - 2 < 0)
            throw vb::Error(vb::errInvalidCall);
        if (num - 2 == 0)
            throw vb::Error(vb::errTypeMismatch);
        const auto nueves = kv::Currency::parse(QString(num - 2, QLatin1Char('9')));
        if (!nueves)
            throw vb::Error(vb::errOverflow);
        // Raw 9900 is 0.99. With NUM 5 there are three nines, 999, and the limit becomes 999.99.
        limite = *nueves + kv::Currency::fromRaw(9900);
    });
    trap.step([&] {
        // An amount equal to the limit still fits: with NUM 5, 999.99 passes and 1000.00 is
        // reported.
        if (importe > limite)
            Agregar(trap, errores, codigo, objeto, propiedad, vb::CStr(importe));
    });
    return trap.ok();
}

bool clsGesVal347::booValidarImportesOperacion(const kv::CollectionPtr& p_Declarado, kv::Currency p_curTotImpOper,
                                               ListaErrores& p_objListaErrores)
{
    vb::Trap trap(QStringLiteral("Validar Importes de Operación"));
    const QString objeto = m_objDeclarado;
    trap.step([&] {
        const QString clave = leerTexto(objeto, kClaveOperTotales, p_Declarado);
        // The caller's amount is added to the one stored in the record, and the sum is what gets
        // compared and reported.
        const kv::Currency total = leerImporte(objeto, kImporteOperTotales, p_Declarado) + p_curTotImpOper;
        // Yearly thresholds by key, compared exactly as stored.
        kv::Currency umbral;
        std::int32_t codigo = 0;
        static const QStringList kClavesGenerales = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D"),
                                                     QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G")};
        if (kClavesGenerales.contains(clave)) {
            // In ten-thousandths: 30050600 is 3005.06, and the 3005100 used for key C is 300.51.
            umbral = kv::Currency::fromRaw(30050600);
            codigo = 27;
        } else if (clave == QLatin1String("C")) {
            umbral = kv::Currency::fromRaw(3005100);
            codigo = 66;
        } else {
            // Any other key has no threshold and adds no error. As the key is neither trimmed nor
            // upper-cased, "a" ends here too.
            return;
        }
        // The threshold must be exceeded, not just reached: 3000.00 stored plus 5.06 passed in
        // makes 3005.06 and gives 27, while 3005.07 passes. A sum of exactly zero is let through.
        if (!total.isZero() && total <= umbral)
            Agregar(trap, p_objListaErrores, codigo, objeto, kImporteOperTotales, vb::CStr(total));
    });
    return trap.ok();
}

bool clsGesVal347::booValidarImportesMetalico(const kv::CollectionPtr& p_Declarado, ListaErrores& p_objListaErrores)
{
    vb::Trap trap(QStringLiteral("booValidar Importes Metalico"));
    const QString objeto = m_objDeclarado;
    trap.step([&] {
        const QString clave = leerTexto(objeto, kClaveOperTotales, p_Declarado);
        const kv::Currency metalico = leerImporte(objeto, kImporteMetalicoTotales, p_Declarado);
        const kv::Currency oper = leerImporte(objeto, kImporteOperTotales, p_Declarado);
        // For keys B and F, cash needs an operation amount beside it: 100.00 in cash with a zero
        // operation amount gives 61. kv::Currency() serves as the zero.
        if ((clave == QLatin1String("B") || clave == QLatin1String("F")) && oper.isZero() && metalico > kv::Currency())
            Agregar(trap, p_objListaErrores, 61, objeto, kImporteMetalicoTotales, vb::CStr(metalico));
    });
    return trap.ok();
}

} // namespace gesval
