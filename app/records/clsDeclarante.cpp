// The filer record over the write database.
#include "clsDeclarante.h"

#include "DaoLiterals.h"
#include "ListaErroresGERR.h"
#include "RegistroComun.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace tercio {

namespace {
const QString kObjetoDeclarante = QStringLiteral("DECLARANTE");
const QString kConexionDeclarante = QStringLiteral("DATOS_DECLARANTE");
const QString kConexionPersonaDeclarante = QStringLiteral("DATOS_PERSONA_DECLARANTE");
} // namespace

using registro::Sentencia;

bool clsDeclarante::booNUEVO(const gobj::Instancia& p_Datos)
{
    vb::Trap t(QStringLiteral("NUEVO Declarante"));
    t.step([&] { registro::Nuevo(kObjetoDeclarante, p_Datos); });
    return t.ok();
}

bool clsDeclarante::booBAS_MEM(const gobj::Instancia& p_Datos, const QString& p_strNif)
{
    vb::Trap t(QStringLiteral("(Declarante) BAS->MEM"));
    const QString nif = vb::Trim(vb::UCase(p_strNif));
    kv::Collection datos;
    t.step([&] {
        if (!booNUEVO(p_Datos))
            t.fail();
        datos.add(p_Datos, kObjetoDeclarante);
    });
    if (nif.isEmpty())
        return t.ok();
    t.step([&] { registro::Asignar(kObjetoDeclarante, QStringLiteral("NIF"), kv::Variant(nif), p_Datos); });
    for (const QString& conexion : { kConexionPersonaDeclarante, kConexionDeclarante }) {
        if (t.failed())
            break;
        t.step([&] {
            if (!booRecuperarDatosConexion(conexion, datos, *gobjGestorSQL, *gobjGestorObjetos))
                t.fail();
        });
    }
    // The declaration number that the filing prints is read on its own: it is not among the
    // connection's columns, because a window's save writes every column it maps and no window
    // edits the number.
    if (!t.failed())
        t.step([&] {
            kv::Collection filas;
            (void)gobjBDEscritura->booRecuperarDatosSQL(
                QStringLiteral("SELECT NUMERO FROM DECLARANTE WHERE NIF = ") + dao::quoteText(nif), filas);
            const std::int32_t numero
                = filas.count() > 0 ? static_cast<std::int32_t>(vb::Val(filas.collection(1)->text(1))) : 0;
            registro::Asignar(kObjetoDeclarante, QStringLiteral("NUMERO"), kv::Variant(numero), p_Datos);
        });
    return t.ok();
}

bool clsDeclarante::booMEM_BAS(
    const kv::CollectionPtr& p_Datos, bool p_booAlta, const QString& p_strIdioma, bool& p_booImportacion)
{
    vb::Trap t(QStringLiteral("(Declarante) MEM->BAS"));
    registro::Sentencias sql;
    const bool importando = p_booAlta && p_booImportacion;
    t.step([&] {
        (void)registro::Instancia(*p_Datos, kObjetoDeclarante);
        bool generado;
        if (!p_booAlta)
            generado = sql.booGenerar(Sentencia::Update, kConexionPersonaDeclarante, *p_Datos)
                && sql.booGenerar(Sentencia::Update, kConexionDeclarante, *p_Datos) && sql.count() == 2;
        else if (importando)
            generado = sql.booGenerar(Sentencia::Insert, kConexionDeclarante, *p_Datos) && sql.count() == 1;
        else
            generado = sql.booGenerar(Sentencia::Insert, kConexionPersonaDeclarante, *p_Datos)
                && sql.booGenerar(Sentencia::Insert, kConexionDeclarante, *p_Datos) && sql.count() == 2;
        if (!generado)
            t.fail();
    });
    if (t.failed())
        return false;

    registro::Escritura w(t);
    if (!p_booAlta) {
        // The filer is keyed by its person's tax identifier: a missing row of either means the
        // filer is no longer stored.
        if (w.booActualizarRegistro(sql, 1, p_strIdioma))
            w.booActualizarRegistro(sql, 2, p_strIdioma);
        return w.ok();
    }
    if (importando) {
        // A filer row that could not be inserted is a failure, and the storage's box says why.
        w.booEjecutar(sql, 1, true, true);
        return w.ok();
    }
    if (w.booEjecutar(sql, 1, true, false, true)) {
        if (!w.booEjecutar(sql, 2, true, true)) {
            // Take the new person row away again; its outcome is not looked at.
            kv::Collection borrar;
            vb::Trap tb(QStringLiteral("(Declarante) MEM->BAS"));
            tb.step([&] {
                if (registro::booGenerar(Sentencia::Delete, kConexionPersonaDeclarante, *p_Datos, borrar) && borrar.count() > 0)
                    (void)gobjBDEscritura->booEjecutarSQL(borrar.text(1), true, true);
            });
        }
        return w.ok();
    }
    if (!w.booClaveDuplicada()) {
        w.fallar();
        return false;
    }
    // The person is stored already (for instance as a declared party).
    if (w.booEjecutar(sql, 2, true, false, true)) {
        t.step([&] {
            if (!sql.booGenerar(Sentencia::Update, kConexionPersonaDeclarante, *p_Datos) || sql.count() != 3)
                t.fail();
        });
        if (t.ok())
            w.booEjecutar(sql, 3, true, true);
    } else if (w.booClaveDuplicada()) {
        platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 9, p_strIdioma), platform::vbInformation,
            strTituloAdministracion());
        w.fallar();
    } else {
        w.fallar();
    }
    return w.ok();
}

bool clsDeclarante::booELIMINAR(const gobj::Instancia& p_Datos, const QString& /*p_strIdioma*/)
{
    vb::Trap t(QStringLiteral("(Declarante) ELIMINAR"));
    kv::Collection datos;
    kv::Collection sql;
    QString nif;
    t.step([&] {
        datos.add(p_Datos, kObjetoDeclarante);
        nif = registro::strLeer(kObjetoDeclarante, QStringLiteral("NIF"), p_Datos);
        if (!registro::booGenerar(Sentencia::Delete, kConexionDeclarante, datos, sql) || sql.count() != 1)
            t.fail();
    });
    if (t.failed())
        return false;
    registro::Escritura w(t);
    // The relationships of the write database take the filer's declared parties and their
    // rentals with the filer row.
    if (!w.booEjecutar(sql.text(1), true, true))
        return false;
    vb::Trap tm(QStringLiteral("(Declarante) ELIMINAR"));
    tm.step([&] {
        if (!gobjGestorMarImp)
            throw vb::Error(vb::errObjectNotSet);
        (void)gobjGestorMarImp->booDesMarcar(nif, gobjBDEscritura->Dtb(), false);
    });
    return t.ok();
}

bool clsDeclarante::booObtenerRegistros(const gobj::Instancia& p_Declarante, const gobj::Instancia& p_Otros,
    kv::Collection& p_Registros, registro::ValoresNoAdmitidos* p_NoAdmitidos)
{
    return registro::booObtenerRegistros({ { p_Declarante, kObjetoDeclarante }, { p_Otros, QStringLiteral("OTROS") } },
        { QStringLiteral("OTROS") }, { QStringLiteral("1"), QStringLiteral("8") }, p_Registros,
        QStringLiteral("(Declarante) ObtenerRegistros"), p_NoAdmitidos);
}

bool clsDeclarante::booValidar(const kv::CollectionPtr& p_Datos, QString& p_strProp, const QString& p_strIdioma)
{
    vb::Trap t(QStringLiteral("(Declarante) Validar"));
    gerr::ListaErroresPtr lista;
    bool correcto = false;
    t.step([&] {
        lista = gobjGestorErrores->objCrearListaErrores();
        gesval::ListaErroresGERR errores(lista);
        correcto = gobjGestorValidaciones->booValidarDeclarante(
            registro::Instancia(*p_Datos, kObjetoDeclarante), p_strIdioma, intAppRevision, errores);
    });
    return registro::booTerminarValidacion(correcto && t.ok(), lista, p_strIdioma, p_strProp);
}

void clsDeclarante::Calcular(const gobj::Instancia& p_Presentador, const gobj::Instancia& p_Declarante)
{
    vb::Trap t(QStringLiteral("Calcular"));
    t.step([&] {
        const QString tipo = vb::UCase(registro::strLeer(kObjetoDeclarante, QStringLiteral("TIPO_CONTACTO"), p_Declarante));
        if (tipo == QLatin1String("P")) {
            for (const char* p : { "TEL_CONTACTO", "E_MAIL_CONTACTO", "NOM_CONTACTO" }) {
                const QString propiedad = QString::fromLatin1(p);
                registro::Asignar(kObjetoDeclarante, propiedad,
                    kv::Variant(registro::strLeer(QStringLiteral("PRESENTADOR"), propiedad, p_Presentador)),
                    p_Declarante);
            }
        } else if (tipo == QLatin1String("D")) {
            registro::Asignar(kObjetoDeclarante, QStringLiteral("NOM_CONTACTO"),
                kv::Variant(registro::strLeer(kObjetoDeclarante, QStringLiteral("NOMBRE"), p_Declarante)), p_Declarante);
        }
    });
}

bool clsDeclarante::booObtenerDeclarados(const QString& p_strNifRet, kv::Collection& p_Datos)
{
    vb::Trap t(QStringLiteral("Obtener Declarados"));
    t.step([&] {
        const QString sql = QStringLiteral("SELECT NIF, COD_REP, COD_OPER, NOMBRE FROM LST02")
            + QStringLiteral(" WHERE NIF_DEC = ") + dao::quoteText(p_strNifRet)
            + QStringLiteral(" ORDER BY NOMBRE, COD_REP, COD_OPER");
        (void)gobjBDEscritura->booRecuperarDatosSQL(sql, p_Datos);
    });
    return t.ok();
}

} // namespace tercio
