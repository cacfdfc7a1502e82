// Start-up, shutdown and the shared routines of the attached-documents library.
#include "PRINCIPAL.h"

#include "ClsProcesadorImpresion.h"
#include "DefinicionesAnexos.h"
#include "RutasAnexos.h"
#include "clsGestorConexSQL.h"
#include "clsGestorMensajes.h"
#include "clsGestorPantallas.h"
#include "clsGestorPeriodos.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"

#include "Controles.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <cmath>

namespace anx {

namespace {
ElegirDocumento& elegir()
{
    static ElegirDocumento f;
    return f;
}
} // namespace

void setElegirDocumento(ElegirDocumento p_elegir)
{
    elegir() = std::move(p_elegir);
}

const ElegirDocumento& elegirDocumento()
{
    return elegir();
}

bool booInicializarLibreria(bool p_booPruebas, const QString& p_strDocumento, const QString& p_strIdioma,
                            IDocumentoAnexo& p_objDocumento)
{
    vb::Trap t(QStringLiteral("Inicializar"));
    // A previous context (a start-up without shutdown) is replaced.
    if (auto viejo = p_objDocumento.contexto())
        viejo->Liberar();
    p_objDocumento.setContexto(nullptr);

    auto ctx = std::make_shared<clsContextoAnexos>();
    bool fallo = false;
    const auto paso = [&](auto&& cuerpo) {
        if (fallo)
            return;
        bool ok = false;
        if (!t.step([&] { ok = cuerpo(); }) || !ok)
            fallo = true;
    };
    const QString rutaBD = strRutaBaseDatos();
    paso([&] {
        // The definitions are the running program's; the documents stay as stored.
        if (const QString envio = strRutaDefinicionesEnvio(); !envio.isEmpty())
            (void)booRenovarDefiniciones(rutaBD, envio);
        ctx->gobjInterfazBD = std::make_shared<gbd::clsInterfazAlmacDAO36>();
        return ctx->gobjInterfazBD->booConectar(rutaBD, false, false);
    });
    paso([&] {
        ctx->gobjGestorMensajes = std::make_shared<gmen::clsGestorMensajes>();
        return ctx->gobjGestorMensajes->booInicializar(rutaBD, QStringLiteral("CON"), QStringLiteral("CON"));
    });
    paso([&] {
        ctx->gobjGestorPantallas = std::make_shared<roza::clsGestorPantallas>();
        // The documents go to the tax office on paper: they keep what the user typed, accents,
        // apostrophes and brackets included.
        ctx->gobjGestorPantallas->setTextosHOST(false);
        return ctx->gobjGestorPantallas->booCargarGestorPantallas(*ctx->gobjInterfazBD);
    });
    paso([&] {
        ctx->gobjGestorObjetos = std::make_shared<gobj::clsgestorObjetos>();
        return ctx->gobjGestorObjetos->booCargarGestorObjetos(ctx->gobjInterfazBD->Dtb(), QStringLiteral("OBJETOS"));
    });
    paso([&] {
        ctx->gobjGestorSQL = std::make_shared<gsql::clsGestorConexSQL>();
        return ctx->gobjGestorSQL->booCargarConexiones(*ctx->gobjInterfazBD);
    });
    paso([&] {
        ctx->gobjProcesadorImpresion = std::make_shared<giix::ClsProcesadorImpresion>();
        return ctx->gobjProcesadorImpresion->booIniciar(ctx->gobjInterfazBD->Dtb(), p_strIdioma, p_strDocumento,
                                                         strCarpetaWMF(), QStringLiteral("ANX10"), kVersionMayor,
                                                         kVersionMenor, p_booPruebas ? 1 : 0);
    });

    bool resultado = false;
    t.step([&] {
        if (p_objDocumento.strBDProgramaAyuda().isEmpty()) {
            platform::MsgBox(QStringLiteral("Falta pasar el parámetro de la base de datos"), platform::vbOKOnly);
            fallo = true;
            return;
        }
        gbd::clsInterfazAlmacDAO36 ayuda;
        paso([&] { return ayuda.booConectar(p_objDocumento.strBDProgramaAyuda(), false, true); });
        paso([&] {
            p_objDocumento.objPeriodo().Inicializar(ayuda, *ctx->gobjInterfazBD, p_strIdioma);
            return true;
        });
        ayuda.CerrarBD();
        resultado = !fallo;
    });
    if (!resultado) {
        // Nothing of a failed start-up stays open.
        ctx->Liberar();
        return false;
    }
    p_objDocumento.setContexto(ctx);
    return true;
}

void FinalizarLibreria(IDocumentoAnexo& p_objDocumento)
{
    try {
        if (auto ctx = p_objDocumento.contexto())
            ctx->Liberar();
        p_objDocumento.setContexto(nullptr);
    } catch (...) {
    }
}

bool booRecuperarDatosConexion(clsContextoAnexos& p_ctx, const QString& p_strConexion,
                               const kv::CollectionPtr& p_colDatos)
{
    bool resultado = false;
    vb::Trap t(QStringLiteral("Recuperar datos conexion"));
    t.step([&] {
        kv::Collection sentencias;
        if (!p_ctx.gobjGestorSQL->booGenerarSELECT(p_strConexion, *p_colDatos, *p_ctx.gobjGestorObjetos, sentencias))
            return;
        kv::Collection filas;
        if (!p_ctx.gobjInterfazBD->booRecuperarDatosSQL(sentencias.text(1), filas))
            return;
        if (filas.count() == 0)
            return;
        p_ctx.gobjGestorSQL->booBAS_MEM(p_strConexion, *filas.collection(1), *p_colDatos, *p_ctx.gobjGestorObjetos);
        resultado = true;
    });
    return resultado && t.ok();
}

void MostrarError(clsContextoAnexos& p_ctx, const kv::Collection& p_colErrores, const QString& p_strObjeto,
                  const QString& p_strIdioma, const QString& p_strTitulo, QString& p_strCampo, bool p_booPregunta,
                  bool& p_booRespuesta)
{
    vb::Trap t(QStringLiteral("Mostrar Error"));
    t.step([&] {
        if (p_colErrores.count() == 0) {
            // A validation that failed on a trapped error has no entry: its box was shown already.
            p_strCampo.clear();
            return;
        }
        const kv::CollectionPtr entrada = p_colErrores.collection(1);
        QString texto = p_ctx.gobjGestorMensajes->strMensaje(entrada->text(QStringLiteral("TIP")),
                                                             entrada->item(QStringLiteral("COD")).toLong(), p_strIdioma);
        const QString campo = entrada->text(QStringLiteral("CMP1"));
        if (!campo.isEmpty())
            texto += QStringLiteral(":") + QLatin1Char('\n')
                     + p_ctx.gobjGestorObjetos->strDescripcion(p_strObjeto, campo, p_strIdioma);
        p_strCampo = campo;
        if (p_booPregunta) {
            if (platform::MsgBox(texto, platform::vbYesNo | platform::vbQuestion, p_strTitulo) == platform::vbYes)
                p_booRespuesta = true;
        } else {
            platform::MsgBox(texto, platform::vbOKOnly | platform::vbInformation, p_strTitulo);
        }
    });
}

const QStringList& clavesPersona()
{
    static const QStringList claves{
        QStringLiteral("NIF"), QStringLiteral("NOM"), QStringLiteral("VIA"), QStringLiteral("NUM"),
        QStringLiteral("PISO"), QStringLiteral("CPO"), QStringLiteral("MUN"), QStringLiteral("PRO"),
        QStringLiteral("TEL"), QStringLiteral("EMAIL"), QStringLiteral("ESC"), QStringLiteral("PTA")};
    return claves;
}

void CompletarDatosPersona(kv::Collection& p_colPersona)
{
    for (const QString& clave : clavesPersona()) {
        try {
            if (!p_colPersona.contains(clave))
                p_colPersona.add(QString(), clave);
        } catch (...) {
        }
    }
}

QString strDescripcionPeriodo(clsContextoAnexos& p_ctx, const QString& p_strPeriodo, const QString& p_strIdioma)
{
    QString resultado;
    vb::Trap t(QStringLiteral("Descripción período"));
    t.step([&] {
        const QString columna = p_strIdioma == QLatin1String("E") ? QStringLiteral("TXTEUS") : QStringLiteral("TXTCAS");
        // Only the leading number of the text goes into the statement.
        const double valor = std::trunc(vb::Val(p_strPeriodo));
        const qint64 orden = std::isfinite(valor) && std::fabs(valor) < 1e15 ? static_cast<qint64>(valor) : 0;
        kv::Collection filas;
        if (!p_ctx.gobjInterfazBD->booRecuperarDatosSQL(QStringLiteral("SELECT ") + columna
                                                            + QStringLiteral(" FROM LISTA_PERIODOS WHERE ORDEN = ")
                                                            + QString::number(orden),
                                                        filas))
            return;
        if (filas.count() > 0)
            resultado = filas.collection(1)->text(1);
    });
    return resultado;
}

void booRecuperarTexto(QString& p_strTexto, const QString& p_strObjeto, const QString& p_strPropiedad,
                       IDocumentoAnexo& p_objDocumento, bool& p_booNuevo)
{
    vb::Trap t(QStringLiteral("Guardar Texto"));
    const auto datos = kv::Collection::create();
    t.step([&] {
        if (p_objDocumento.booBAS_MEM(datos))
            p_booNuevo = false;
    });
    t.step([&] {
        kv::Variant valor{QString()};
        p_objDocumento.contexto()->gobjGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, valor,
                                                                     datos->collection(p_strObjeto));
        p_strTexto = valor.toString();
    });
}

void booGuardarTexto(const QString& p_strTexto, const QString& p_strConexion, const QString& p_strObjeto,
                     const QString& p_strPropiedad, IDocumentoAnexo& p_objDocumento, const QString& p_strIdioma,
                     bool& p_booNuevo)
{
    vb::Trap t(QStringLiteral("Guardar Texto"));
    t.step([&] {
        const auto datos = kv::Collection::create();
        const auto instancia = kv::Collection::create();
        p_objDocumento.booNuevo(instancia);
        datos->add(instancia, p_strObjeto);
        p_objDocumento.contexto()->gobjGestorObjetos->AsignarValor(p_strObjeto, p_strPropiedad, p_strTexto, instancia);
        if (p_objDocumento.booMEM_BAS(datos, p_strIdioma, p_strConexion, p_booNuevo, false))
            p_booNuevo = false;
    });
}

void booRecuperarDatosDocumento(const kv::Collection& p_colContribuyente, IVentanaDocumento& p_ventana,
                                IDocumentoAnexo& p_objDocumento, bool& p_booNuevo, const QString& p_strIdioma)
{
    vb::Trap t(QStringLiteral("Recuperar Datos"));
    t.step([&] {
        const QString nombre = p_ventana.strNombreVentana();
        const bool rectificacion = nombre == QLatin1String("F_RECTIF");
        const bool requerimiento = nombre == QLatin1String("F_REQUER");
        const bool recurso = nombre == QLatin1String("F_RECURSO");
        const QString nif = p_colContribuyente.count() > 0 && p_colContribuyente.contains(QStringLiteral("NIF"))
                                ? p_colContribuyente.text(QStringLiteral("NIF"))
                                : QString();
        std::int32_t elegido = 0;
        if (elegirDocumento())
            elegido = elegirDocumento()(p_objDocumento.contexto(), rectificacion, requerimiento, recurso, nif, p_ventana.strTitulo(), p_strIdioma);
        p_ventana.setLngSecuencia(elegido);
        if (elegido > 0) {
            p_objDocumento.setLngSecuencia(elegido);
            p_objDocumento.setBooPrimeraVez(false);
            p_booNuevo = false;
        }
    });
}

void MostrarValor(clsContextoAnexos& p_ctx, QWidget* p_Form, const QString& p_strPropiedad, const QString& p_strValor,
                  const QString& p_strInterfaz, const QString& p_strObjeto, bool p_booForzar, bool p_booForzar2)
{
    vb::Trap t(QStringLiteral("Mostrar Valor"));
    t.step([&] {
        QObject* control = nullptr;
        if (!p_ctx.gobjGestorPantallas->booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad,
                                                                    control)
            || !control)
            throw vb::Error(vb::errObjectNotSet, vb::errorDescription(vb::errObjectNotSet));
        const QString actual = roza::LeerPropiedad(control, QStringLiteral("Text")).toString();
        if (vb::Trim(actual).isEmpty() || p_booForzar || p_booForzar2)
            roza::AsignarPropiedad(control, QStringLiteral("Text"), p_strValor);
    });
}

} // namespace anx
