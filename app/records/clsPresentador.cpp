// The submitter record over the write database.
#include "clsPresentador.h"

#include "DaoLiterals.h"
#include "ListaErroresGERR.h"
#include "RegistroComun.h"
#include "core/vb.h"

namespace tercio {

namespace {
const QString kObjetoPresentador = QStringLiteral("PRESENTADOR");
const QString kConexionPresentador = QStringLiteral("DATOS_PRESENTADOR");
const QString kConexionPersonaPresentador = QStringLiteral("DATOS_PERSONA_PRESENTADOR");
} // namespace

using registro::Sentencia;

bool clsPresentador::booNUEVO(const gobj::Instancia& p_Datos)
{
    vb::Trap t(QStringLiteral("Nuevo Presentador"));
    t.step([&] { registro::Nuevo(kObjetoPresentador, p_Datos); });
    return t.ok();
}

bool clsPresentador::booBAS_MEM(const gobj::Instancia& p_Datos)
{
    vb::Trap t(QStringLiteral("(Presentador) BAS->MEM"));
    kv::Collection datos;
    t.step([&] {
        if (!booNUEVO(p_Datos))
            t.fail();
        datos.add(p_Datos, kObjetoPresentador);
        registro::Asignar(
            kObjetoPresentador, QStringLiteral("COD_PRESENTADOR"), kv::Variant(QStringLiteral("PRESENTADOR")), p_Datos);
    });
    // The person row's key comes from the submitter row just read.
    for (const QString& conexion : { kConexionPresentador, kConexionPersonaPresentador }) {
        if (t.failed())
            break;
        t.step([&] {
            if (!booRecuperarDatosConexion(conexion, datos, *gobjGestorSQL, *gobjGestorObjetos))
                t.fail();
        });
    }
    return t.ok();
}

bool clsPresentador::booMEM_BAS(const kv::CollectionPtr& p_Datos, bool p_booAlta, const QString& p_strIdioma)
{
    vb::Trap t(QStringLiteral("(Presentador) MEM->BAS"));
    // (1) person INSERT, (2) person UPDATE, (3) submitter INSERT, (4) submitter UPDATE,
    // (5) person DELETE: all generated first, whatever is done.
    kv::Collection sql;
    t.step([&] {
        // A record collection without the submitter is refused with one box, before the SQL
        // manager would report every property it misses.
        (void)registro::Instancia(*p_Datos, kObjetoPresentador);
        const bool generado = registro::booGenerar(Sentencia::Insert, kConexionPersonaPresentador, *p_Datos, sql)
            && registro::booGenerar(Sentencia::Update, kConexionPersonaPresentador, *p_Datos, sql)
            && registro::booGenerar(Sentencia::Insert, kConexionPresentador, *p_Datos, sql)
            && registro::booGenerar(Sentencia::Update, kConexionPresentador, *p_Datos, sql)
            && registro::booGenerar(Sentencia::Delete, kConexionPersonaPresentador, *p_Datos, sql);
        if (!generado || sql.count() != 5)
            t.fail();
    });
    if (t.failed())
        return false;
    const QString insPersona = sql.text(1), updPersona = sql.text(2), insPresentador = sql.text(3),
                  updPresentador = sql.text(4), delPersona = sql.text(5);

    registro::Escritura w(t);
    if (!p_booAlta) {
        // A new tax identifier without person row gets one, as adding does.
        if (w.booActualizarPersona(updPersona, insPersona))
            w.booActualizarRegistro(updPresentador, p_strIdioma);
        return w.ok();
    }
    if (w.booEjecutar(insPersona, true, false, true)) {
        if (w.booEjecutar(insPresentador, true, false, true))
            return w.ok();
        if (w.booClaveDuplicada()) {
            // A submitter row exists already: it takes the entered data.
            w.booEjecutar(updPresentador, true, true);
        } else {
            // Take the new person row away again; its outcome is not looked at.
            w.booEjecutar(delPersona, true, true, true);
            w.fallar();
        }
        return w.ok();
    }
    if (!w.booClaveDuplicada()) {
        w.fallar();
        return false;
    }
    // The person is stored already (as a filer or a declared party, for instance).
    if (w.booEjecutar(insPresentador, true, false, true)) {
        w.booEjecutar(updPersona, true, true);
    } else if (w.booClaveDuplicada()) {
        if (w.booEjecutar(updPresentador, true, true))
            w.booEjecutar(updPersona, true, true);
    } else {
        w.fallar();
    }
    return w.ok();
}

bool clsPresentador::booELIMINAR(const gobj::Instancia& p_Datos, const QString& /*p_strIdioma*/)
{
    vb::Trap t(QStringLiteral("(Presentador) ELIMINAR"));
    kv::Collection datos;
    kv::Collection sql;
    QString nif;
    t.step([&] {
        datos.add(p_Datos, kObjetoPresentador);
        nif = registro::strLeer(kObjetoPresentador, QStringLiteral("NIF"), p_Datos);
        if (!registro::booGenerar(Sentencia::Delete, kConexionPresentador, datos, sql)
            || !registro::booGenerar(Sentencia::Delete, kConexionPersonaPresentador, datos, sql) || sql.count() != 2)
            t.fail();
    });
    if (t.failed())
        return false;
    // The person row is shared by tax identifier with filers and declared parties: it goes only
    // when nobody else uses it, and only together with the submitter row.
    std::optional<registro::TransaccionEscritura> tx;
    t.step([&] { tx.emplace(); });
    registro::Escritura w(t);
    // A submitter that is not stored (any more) leaves nothing to delete.
    if (w.booEjecutar(sql.text(1), true, true) && w.lngFilas() > 0) {
        bool usada = true;
        t.step([&] {
            kv::Collection filas;
            const QString q = dao::quoteText(nif);
            if (!gobjBDEscritura->booRecuperarDatosSQL(
                    QStringLiteral("SELECT (SELECT COUNT(*) FROM DECLARANTE WHERE NIF = ") + q
                        + QStringLiteral(") + (SELECT COUNT(*) FROM DECLARADO WHERE NIF = ") + q + QStringLiteral(")"),
                    filas)) {
                t.fail();
                return;
            }
            usada = vb::Val(filas.collection(1)->text(1)) > 0;
        });
        if (!usada)
            w.booEjecutar(sql.text(2), true, true);
    }
    if (w.ok() && tx && !tx->booConfirmar())
        t.fail();
    return t.ok();
}

bool clsPresentador::booObtenerRegistros(const gobj::Instancia& p_Presentador, const gobj::Instancia& p_Otros,
    kv::Collection& p_Registros, registro::ValoresNoAdmitidos* p_NoAdmitidos)
{
    return registro::booObtenerRegistros({ { p_Presentador, kObjetoPresentador }, { p_Otros, QStringLiteral("OTROS") } }, {},
        { QStringLiteral("0"), QStringLiteral("6") }, p_Registros, QStringLiteral("(Presentador) ObtenerRegistros"),
        p_NoAdmitidos);
}

bool clsPresentador::booValidar(const kv::CollectionPtr& p_Datos, QString& p_strProp, const QString& p_strIdioma)
{
    vb::Trap t(QStringLiteral("(Presentador) Validar"));
    gerr::ListaErroresPtr lista;
    bool correcto = false;
    t.step([&] {
        lista = gobjGestorErrores->objCrearListaErrores();
        gesval::ListaErroresGERR errores(lista);
        correcto = gobjGestorValidaciones->booValidarPresentador(
            registro::Instancia(*p_Datos, kObjetoPresentador), p_strIdioma, errores);
    });
    return registro::booTerminarValidacion(correcto && t.ok(), lista, p_strIdioma, p_strProp);
}

void clsPresentador::Calcular(const gobj::Instancia& p_Datos)
{
    vb::Trap t(QStringLiteral("Calcular"));
    t.step([&] { registro::Asignar(kObjetoPresentador, QStringLiteral("EJERCICIO"), kv::Variant(std::int32_t(2010)), p_Datos); });
    t.step([&] {
        if (vb::UCase(registro::strLeer(kObjetoPresentador, QStringLiteral("TIPO_CONTACTO"), p_Datos)) == QLatin1String("P"))
            registro::Asignar(kObjetoPresentador, QStringLiteral("NOM_CONTACTO"),
                kv::Variant(registro::strLeer(kObjetoPresentador, QStringLiteral("NOMBRE"), p_Datos)), p_Datos);
    });
}

} // namespace tercio
