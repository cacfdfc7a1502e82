// Totals of the declaration tables and the existence and duplicate-key queries over them.
#include "SumasDeclaracion.h"

#include "RegistroComun.h"
#include "TERCIO_MAIN.h"

#include "DaoDatabase.h"
#include "DaoLiterals.h"
#include "FCC.h"
#include "KUN_BAS.h"
#include "clsSGBD.h"
#include "core/Error.h"
#include "core/vb.h"

#include <initializer_list>
#include <utility>

namespace tercio {

namespace {

const QString kDeclaradoSumas = QStringLiteral("DECLARADO");
const QString kDeclaranteSumas = QStringLiteral("DECLARANTE");
const QString kArrendamientoSumas = QStringLiteral("ARRENDAMIENTO");

gbd::clsInterfazAlmacDAO36& almacen()
{
    if (!gobjBDEscritura)
        throw vb::Error(vb::errObjectNotSet);
    return *gobjBDEscritura;
}

gobj::clsgestorObjetos& objetos()
{
    if (!gobjGestorObjetos)
        throw vb::Error(vb::errObjectNotSet);
    return *gobjGestorObjetos;
}

// Runs a query on the write database; the rows stay empty when it failed (the storage has
// reported it).
kv::CollectionPtr filas(const QString& sql)
{
    auto rows = kv::Collection::create();
    (void)almacen().booRecuperarDatosSQL(sql, *rows, false);
    return rows;
}

// First column of the first row: error 9 when the query gave no row.
QString primerValor(const kv::CollectionPtr& rows) { return rows->collection(1)->text(1); }

// First column of the first row of a query with bound values, as filas() and primerValor() give
// it: the storage's own box when the query fails, then error 9; the value as trimmed text, Null
// as the empty text; no statement gives no row. The text is the same for every value, so its
// prepared form is kept.
QString primerValor(const QString& sql, const dao::Parameters& valores)
{
    const dao::DatabasePtr& db = almacen().Dtb();
    if (sql.isEmpty())
        throw vb::Error(vb::errSubscript);
    dao::RecordsetPtr rs;
    (void)gbd::clsSGBD().booConsulta(db, sql, rs, valores);
    if (!rs || rs->eof())
        throw vb::Error(vb::errSubscript);
    return gbd::strValorLeido(rs->value(0));
}

// The first two columns of the first row of a query with bound values, as primerValor() reads
// them, run without any box: false when it could not run or gave no row, for the caller to run its
// own statement as usual.
bool booDosValores(const QString& sql, const dao::Parameters& valores, QString& primero, QString& segundo)
{
    if (!gobjBDEscritura || !gobjBDEscritura->Dtb())
        return false;
    try {
        const dao::RecordsetPtr rs = gobjBDEscritura->Dtb()->openRecordset(sql, valores);
        if (!rs || rs->eof())
            return false;
        primero = gbd::strValorLeido(rs->value(0));
        segundo = gbd::strValorLeido(rs->value(1));
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

// The runtime's conversion of a number text with the regional settings ("," before the
// decimals): error 13 for a text that is no number.
kv::Currency curTexto(const QString& text)
{
    if (const auto c = kv::Currency::parse(text, QLatin1Char(',')))
        return *c;
    throw vb::Error(vb::errTypeMismatch);
}

// A stored sum or amount: empty text is 0.
kv::Currency curImporte(const QString& text) { return text.isEmpty() ? kv::Currency() : curTexto(text); }

// The runtime's conversion of a value to an amount (CCur).
kv::Currency curValor(const kv::Variant& v)
{
    switch (v.type()) {
    case kv::VarType::Empty:
        return {};
    case kv::VarType::Null:
        throw vb::Error(94);
    case kv::VarType::Integer:
    case kv::VarType::Long:
        return kv::Currency::fromUnits(v.toLong());
    case kv::VarType::Double:
        return kv::Currency::fromDouble(v.toDouble());
    case kv::VarType::Currency:
        return v.toCurrency();
    case kv::VarType::Boolean:
        return kv::Currency::fromUnits(v.toBool() ? -1 : 0);
    case kv::VarType::String:
        return curTexto(vb::Trim(v.toString()));
    default:
        throw vb::Error(vb::errTypeMismatch);
    }
}

QString texto(const QString& value) { return dao::quoteText(value); }

// Appends the equality of a text column with a value. The record classes store an empty text as
// Null, so an empty value also matches Null (a party declared without representative has no
// NIF_REP). With valores the value is bound ("?") instead of written into the text.
void agregarIgual(QString& sql, const QString& columna, const QString& value, dao::Parameters* valores)
{
    if (value.isEmpty()) {
        sql += QLatin1Char('(');
        sql += columna;
        sql += QLatin1String(" = '' OR ");
        sql += columna;
        sql += QLatin1String(" IS NULL)");
        return;
    }
    sql += columna;
    if (!valores) {
        sql += QLatin1String(" = ");
        sql += texto(value);
        return;
    }
    valores->append({ QString(), value });
    sql += QLatin1String(" = ?");
}

// Appends " WHERE a = 'x' AND b = 'y' ..." over pairs of (column, value), in the order given;
// with valores, " WHERE a = ? AND ..." and the values bound in that order.
void agregarDonde(QString& sql, std::initializer_list<std::pair<QString, QString>> condiciones,
    dao::Parameters* valores = nullptr)
{
    bool primera = true;
    for (const auto& [columna, value] : condiciones) {
        sql += primera ? QLatin1String(" WHERE ") : QLatin1String(" AND ");
        primera = false;
        agregarIgual(sql, columna, value, valores);
    }
}

QString numero(std::int32_t value) { return QString::number(value); }

// Appends " AND COD_OPER <> n" (other operations) or " AND COD_OPER = n" (this one alone); with
// valores, n is bound.
void agregarCondicionOperacion(QString& sql, std::int32_t codOper, bool soloEsta, dao::Parameters* valores = nullptr)
{
    sql += soloEsta ? QLatin1String(" AND COD_OPER = ") : QLatin1String(" AND COD_OPER <> ");
    if (!valores) {
        sql += numero(codOper);
        return;
    }
    valores->append({ QString(), kv::Variant(codOper) });
    sql += QLatin1Char('?');
}

// A statement's text: the few that are built per record are built in one buffer.
QString textoSql(QLatin1String inicio)
{
    QString sql;
    sql.reserve(480);
    sql += inicio;
    return sql;
}

// Values compared as the runtime's "<>" does: texts exactly, numbers and flags by value, a text
// against a number as numbers. Null on either side compares as "not different". Other pairs
// raise error 13.
bool distintos(const kv::Variant& a, const kv::Variant& b)
{
    if (a.isNull() || b.isNull())
        return false;
    const auto esTexto = [](const kv::Variant& v) { return v.isString() || v.isEmpty(); };
    const auto esNumero
        = [](const kv::Variant& v) { return v.isNumeric() || v.type() == kv::VarType::Boolean || v.isEmpty(); };
    if (esTexto(a) && esTexto(b))
        return vb::CStr(a) != vb::CStr(b);
    if (esNumero(a) && esNumero(b))
        return curValor(a) != curValor(b);
    if ((a.isString() && esNumero(b)) || (esNumero(a) && b.isString()))
        return curValor(a) != curValor(b);
    throw vb::Error(vb::errTypeMismatch);
}

// Condition of the operation total over the values read; with valores, the values are bound.
void agregarDondeTotal(QString& sql, const QString& nifDec, const QString& nif, const QString& codRep,
    const QString& clave, std::int32_t codOper, bool soloEsta, dao::Parameters* valores)
{
    agregarDonde(sql,
        { { QStringLiteral("NIF_DEC"), nifDec }, { QStringLiteral("NIF"), nif }, { QStringLiteral("COD_REP"), codRep },
            { QStringLiteral("CLAVE_OPER"), clave } },
        valores);
    if (codOper != 0)
        agregarCondicionOperacion(sql, codOper, soloEsta, valores);
}

constexpr QLatin1String kSelectTotal("SELECT SUM(IMPORTE_OPER) FROM DECLARADO");

} // namespace

kv::Currency curSumaImportesDeclarado(const kv::Collection& p_colInstancias, const QString& p_strClave)
{
    kv::Currency total;
    vb::Trap trap(QStringLiteral("Suma de Importes del Declarado"));
    for (int i = 1; i <= p_colInstancias.count(); ++i)
        trap.step([&] {
            const kv::CollectionPtr instancia = p_colInstancias.collection(i);
            if (!instancia)
                throw vb::Error(vb::errObjectNotSet);
            total += curValor(instancia->item(p_strClave));
        });
    return total;
}

kv::Currency curSumaImportesArrendamientos(const kv::CollectionPtr& p_Declarado)
{
    kv::Currency total;
    vb::Trap trap(QStringLiteral("Suma de Importes de los Arrendamientos"));
    trap.step([&] {
        const std::int32_t codOper = registro::lngLeer(kDeclaradoSumas, QStringLiteral("COD_OPER"), p_Declarado);
        const kv::CollectionPtr rows
            = filas(QStringLiteral("SELECT SUM(IMPORTE_OPER) FROM ARRENDAMIENTO WHERE COD_OPER = ") + numero(codOper));
        total = curImporte(primerValor(rows));
    });
    return total;
}

bool booModificacion(
    const kv::CollectionPtr& p_InstanciaA, const kv::CollectionPtr& p_InstanciaB, const QString& p_strObjeto)
{
    bool modificado = false;
    vb::Trap trap(QStringLiteral("Modificacion"));
    const kv::CollectionPtr propiedades = kv::Collection::create();
    if (!trap.step([&] { objetos().ObtenerListaPropiedades(p_strObjeto, propiedades); }))
        return true;
    for (int i = 1; i <= propiedades->count() && !modificado; ++i) {
        const bool comparado = trap.step([&] {
            const QString nombre = propiedades->text(i);
            if (!p_InstanciaA || !p_InstanciaB)
                throw vb::Error(vb::errObjectNotSet);
            modificado = distintos(p_InstanciaA->item(nombre), p_InstanciaB->item(nombre));
        });
        if (!comparado)
            modificado = true;
    }
    return modificado;
}

kv::Currency curValorMaximo(
    const kv::CollectionPtr& p_Declarado, bool p_booNuevoArrendamiento, const kv::CollectionPtr& p_Arrendamiento)
{
    vb::Trap trap(QStringLiteral("Valor Máximo"));
    kv::Currency importeOperacion;
    std::int32_t codOper = 0;
    trap.step([&] {
        importeOperacion = registro::curLeer(kDeclaradoSumas, QStringLiteral("IMPORTE_OPER"), p_Declarado);
        codOper = registro::lngLeer(kDeclaradoSumas, QStringLiteral("COD_OPER"), p_Declarado);
    });
    kv::Currency arrendamientos;
    trap.step([&] {
        arrendamientos = curImporte(primerValor(
            filas(QStringLiteral("SELECT SUM(IMPORTE_OPER) FROM ARRENDAMIENTO WHERE COD_OPER = ") + numero(codOper))));
    });
    if (!p_booNuevoArrendamiento)
        trap.step([&] {
            const std::int32_t codArren
                = registro::lngLeer(kArrendamientoSumas, QStringLiteral("COD_ARREN"), p_Arrendamiento);
            const kv::CollectionPtr rows
                = filas(QStringLiteral("SELECT IMPORTE_OPER FROM ARRENDAMIENTO WHERE COD_ARREN = ") + numero(codArren));
            arrendamientos -= curImporte(primerValor(rows));
        });
    kv::Currency resultado;
    trap.step([&] { resultado = importeOperacion - arrendamientos; });
    return resultado;
}

kv::Currency curTotalOperacion(const kv::CollectionPtr& p_Declarado, const kv::CollectionPtr& p_Declarante,
    std::int32_t p_lngCodOper, bool p_booSoloEstaOperacion, const TotalOperacionAnticipado* p_Anticipado)
{
    kv::Currency total;
    vb::Trap trap(QStringLiteral("Total Operacion"));
    trap.step([&] {
        const QString nif = registro::strLeer(kDeclaradoSumas, QStringLiteral("NIF"), p_Declarado);
        const QString codRep = registro::strLeer(kDeclaradoSumas, QStringLiteral("COD_REP"), p_Declarado);
        const QString clave = registro::strLeer(kDeclaradoSumas, QStringLiteral("CLAVE_OPER"), p_Declarado);
        const QString nifDec = registro::strLeer(kDeclaranteSumas, QStringLiteral("NIF"), p_Declarante);
        QString suma;
        if (p_Anticipado && p_Anticipado->booTomado && p_Anticipado->lngCodOper == p_lngCodOper
            && p_Anticipado->booSoloEstaOperacion == p_booSoloEstaOperacion && p_Anticipado->strNif == nif
            && p_Anticipado->strCodRep == codRep && p_Anticipado->strClave == clave
            && p_Anticipado->strNifDec == nifDec) {
            suma = p_Anticipado->strSuma;
        } else {
            dao::Parameters valores;
            QString sql = textoSql(kSelectTotal);
            agregarDondeTotal(sql, nifDec, nif, codRep, clave, p_lngCodOper, p_booSoloEstaOperacion, &valores);
            suma = primerValor(sql, valores);
        }
        if (!suma.isEmpty())
            total = fcc::curCurrencyBAS_MEM(suma, 6);
    });
    return total;
}

kv::CollectionPtr ColCodOperClaveTOperacion(const kv::CollectionPtr& p_Declarado, const kv::CollectionPtr& p_Declarante,
    std::int32_t p_lngCodOper, bool p_booSoloEstaOperacion)
{
    kv::CollectionPtr resultado;
    vb::Trap trap(QStringLiteral("ColCodOperClaveTOperacion"));
    trap.step([&] {
        const QString nif = registro::strLeer(kDeclaradoSumas, QStringLiteral("NIF"), p_Declarado);
        const QString codRep = registro::strLeer(kDeclaradoSumas, QStringLiteral("COD_REP"), p_Declarado);
        const QString clave = registro::strLeer(kDeclaradoSumas, QStringLiteral("CLAVE_OPER"), p_Declarado);
        const QString tipo = registro::strLeer(kDeclaradoSumas, QStringLiteral("TIPO_OPER"), p_Declarado);
        const QString nifDec = registro::strLeer(kDeclaranteSumas, QStringLiteral("NIF"), p_Declarante);
        QString sql = textoSql(QLatin1String("SELECT COD_OPER FROM DECLARADO"));
        agregarDonde(sql,
            { { QStringLiteral("NIF_DEC"), nifDec }, { QStringLiteral("NIF"), nif },
                { QStringLiteral("CLAVE_OPER"), clave }, { QStringLiteral("TIPO_OPER"), tipo },
                { QStringLiteral("COD_REP"), codRep } });
        if (p_lngCodOper != 0)
            agregarCondicionOperacion(sql, p_lngCodOper, p_booSoloEstaOperacion);
        auto rows = kv::Collection::create();
        if (kun::booConsultaBaseDatos(almacen().Dtb(), *rows, sql, 125))
            resultado = rows;
    });
    return resultado;
}

bool booExisteClaveOperacion(const kv::CollectionPtr& p_Declarado, const kv::CollectionPtr& p_Declarante,
    std::int32_t p_lngCodOper, bool p_booSoloEstaOperacion, std::int32_t& p_lngNumero, bool p_booAlta,
    TotalOperacionAnticipado* p_Anticipado)
{
    bool existe = false;
    vb::Trap trap(QStringLiteral("Existe clave Operacion"));
    QString sql;
    dao::Parameters valores;
    // With the total asked for: the count and the total in one statement.
    QString sqlConTotal;
    dao::Parameters valoresConTotal;
    if (p_Anticipado)
        *p_Anticipado = TotalOperacionAnticipado();
    trap.step([&] {
        const QString nifLeido = registro::strLeer(kDeclaradoSumas, QStringLiteral("NIF"), p_Declarado);
        QString nif = nifLeido;
        if (vb::Trim(nif).isEmpty())
            nif = registro::strLeer(kDeclaradoSumas, QStringLiteral("NIF_INTERNO"), p_Declarado);
        const QString nifRep = registro::strLeer(kDeclaradoSumas, QStringLiteral("NIF_REP"), p_Declarado);
        const QString codRep = registro::strLeer(kDeclaradoSumas, QStringLiteral("COD_REP"), p_Declarado);
        const QString clave = registro::strLeer(kDeclaradoSumas, QStringLiteral("CLAVE_OPER"), p_Declarado);
        const QString tipo = registro::strLeer(kDeclaradoSumas, QStringLiteral("TIPO_OPER"), p_Declarado);
        const QString nifDec = registro::strLeer(kDeclaranteSumas, QStringLiteral("NIF"), p_Declarante);
        valores.reserve(11);
        sql = textoSql(QLatin1String("SELECT COUNT(*) FROM DECLARADO"));
        agregarDonde(sql,
            { { QStringLiteral("NIF_DEC"), nifDec }, { QStringLiteral("NIF"), nif },
                { QStringLiteral("NIF_REP"), nifRep }, { QStringLiteral("CLAVE_OPER"), clave },
                { QStringLiteral("TIPO_OPER"), tipo }, { QStringLiteral("COD_REP"), codRep } },
            &valores);
        // A new record still holds the default number 1: it is not yet one of the stored rows.
        const bool sinCondicion = p_lngCodOper == 0 || (p_lngCodOper == 1 && p_booAlta);
        if (!sinCondicion)
            agregarCondicionOperacion(sql, p_lngCodOper, p_booSoloEstaOperacion, &valores);
        if (p_Anticipado) {
            TotalOperacionAnticipado& a = *p_Anticipado;
            a.strNifDec = nifDec;
            a.strNif = nifLeido;
            a.strCodRep = codRep;
            a.strClave = clave;
            a.lngCodOper = p_lngCodOper;
            a.booSoloEstaOperacion = p_booSoloEstaOperacion;
            valoresConTotal = valores;
            sqlConTotal = textoSql(QLatin1String("SELECT ("));
            sqlConTotal += sql;
            sqlConTotal += QLatin1String("), (");
            sqlConTotal += kSelectTotal;
            agregarDondeTotal(
                sqlConTotal, nifDec, nifLeido, codRep, clave, p_lngCodOper, p_booSoloEstaOperacion, &valoresConTotal);
            sqlConTotal += QLatin1Char(')');
        }
    });
    p_lngNumero = 0;
    trap.step([&] {
        QString cuenta;
        if (!sqlConTotal.isEmpty() && booDosValores(sqlConTotal, valoresConTotal, cuenta, p_Anticipado->strSuma))
            p_Anticipado->booTomado = true;
        else
            cuenta = primerValor(sql, valores);
        if (cuenta.isEmpty())
            return;
        const std::int32_t n = vb::CLng(curTexto(cuenta).toDouble());
        if (n != 0) {
            existe = true;
            p_lngNumero = n;
        }
    });
    return existe;
}

bool booTieneDeclarados(const QString& p_strNifDec)
{
    bool tiene = false;
    vb::Trap trap(QStringLiteral("Tiene Declarados"));
    trap.step([&] {
        tiene = filas(QStringLiteral("SELECT NIF FROM DECLARADO WHERE NIF_DEC = ") + texto(p_strNifDec))->count() > 0;
    });
    return tiene;
}

bool booTieneArrendamientos(std::int32_t p_lngCodOper)
{
    bool tiene = false;
    vb::Trap trap(QStringLiteral("Tiene Arrendamientos"));
    trap.step([&] {
        tiene = filas(QStringLiteral("SELECT COD_ARREN FROM ARRENDAMIENTO WHERE COD_OPER = ") + numero(p_lngCodOper))
                    ->count()
            > 0;
    });
    return tiene;
}

std::int32_t lngNumeroDeclarantes()
{
    std::int32_t n = 0;
    vb::Trap trap(QStringLiteral("Numero de Declarantes"));
    trap.step([&] {
        n = vb::CLng(curTexto(primerValor(filas(QStringLiteral("SELECT COUNT(NIF) FROM DECLARANTE")))).toDouble());
    });
    return n;
}

} // namespace tercio
