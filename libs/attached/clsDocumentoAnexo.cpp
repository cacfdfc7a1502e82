// The frame of the three document record classes.
#include "clsDocumentoAnexo.h"

#include "PRINCIPAL.h"
#include "VentanaProvisional.h"
#include "clsGestorConexSQL.h"
#include "clsGestorMensajes.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsValidaciones.h"
#include "clsgestorObjetos.h"

#include "DaoDatabase.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QHash>
#include <optional>

namespace anx {

namespace {
QHash<QString, CrearVentanaPrincipal>& ventanas()
{
    static QHash<QString, CrearVentanaPrincipal> v;
    return v;
}
} // namespace

void setCrearVentanaPrincipal(const QString& p_strCodigo, CrearVentanaPrincipal p_crear)
{
    if (p_crear)
        ventanas().insert(p_strCodigo, std::move(p_crear));
    else
        ventanas().remove(p_strCodigo);
}

clsDocumentoAnexo::clsDocumentoAnexo(ConstantesDocumento p_constantes) : m_k(std::move(p_constantes)) {}

clsDocumentoAnexo::~clsDocumentoAnexo()
{
    if (m_ctx)
        m_ctx->Liberar();
}

void clsDocumentoAnexo::setLngSecuencia(std::int32_t p_valor)
{
    m_lngSecuencia = p_valor;
    m_booNumeroFijado = p_valor > 0;
}

void clsDocumentoAnexo::AsignarCampo(bool p_booRepre, const QString& p_strClave, const QString& p_strValor,
                                     const QString& p_strTitulo)
{
    vb::Trap t(p_strTitulo);
    t.step([&] {
        vb::Trap campo(QStringLiteral("AsignarCampo"));
        campo.step([&] { (p_booRepre ? m_colRepresentante : m_colContribuyente)->add(p_strValor, p_strClave); });
        (p_booRepre ? m_booDatosRepresentante : m_booDatosContribuyente) = true;
    });
}

bool clsDocumentoAnexo::booSiguienteNumero(std::int32_t& p_lngNumero)
{
    kv::Collection filas;
    if (!m_ctx->gobjInterfazBD->booRecuperarDatosSQL(QStringLiteral("SELECT MAX(SECUENCIA) FROM ") + m_k.strTabla, filas))
        return false;
    if (filas.count() == 0)
        return false;
    const QString maximo = filas.collection(1)->text(1);
    p_lngNumero = maximo.isEmpty() ? 1 : vb::CLng(vb::Val(maximo)) + 1;
    return true;
}

bool clsDocumentoAnexo::CalcularSecuencia()
{
    bool ok = false;
    vb::Trap t(QStringLiteral("Calcular secuencia"));
    t.step([&] {
        m_lngSecuencia = 0;
        m_booNumeroFijado = false;
        std::int32_t numero = 0;
        ok = booSiguienteNumero(numero);
        if (ok)
            m_lngSecuencia = numero;
    });
    return ok && t.ok();
}

void clsDocumentoAnexo::Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas)
{
    vb::Trap t(m_k.strTituloMostrar);
    t.step([&] {
        if (!booInicializarLibreria(p_booPruebas, m_k.strCodigo, p_strIdioma, *this))
            return;
        if (!CalcularSecuencia()) {
            platform::MsgBox(QStringLiteral("No se ha podido obtener el número del documento."),
                             platform::vbOKOnly | platform::vbInformation, QStringLiteral("Calcular secuencia"));
            FinalizarLibreria(*this);
            return;
        }
        std::unique_ptr<IVentanaPrincipal> ventana;
        const auto crear = ventanas().value(m_k.strCodigo);
        ventana = crear ? crear(m_k.strCodigo) : std::make_unique<VentanaProvisional>();
        if (m_booDatosContribuyente)
            CompletarDatosPersona(*m_colContribuyente);
        if (m_booDatosRepresentante)
            CompletarDatosPersona(*m_colRepresentante);
        AntesDeMostrar(p_strModelo);
        t.step([&] {
            ventana->Inicializar(*this, m_colContribuyente, m_colRepresentante, p_strIdioma.left(1), p_strModelo);
            ventana->MostrarModal();
        });
        ventana.reset();
        FinalizarLibreria(*this);
    });
}

bool clsDocumentoAnexo::booNuevo(const kv::CollectionPtr& p_colDatos)
{
    vb::Trap t(m_k.strTituloNuevo);
    t.step([&] {
        p_colDatos->clear();
        m_ctx->gobjGestorObjetos->booCrearObjeto(m_k.strObjeto, p_colDatos);
    });
    return t.ok();
}

bool clsDocumentoAnexo::booMEM_BAS(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma,
                                   const QString& p_strConexion, bool p_booAlta, bool p_booPersona)
{
    bool resultado = false;
    vb::Trap t(m_k.strTituloMEM_BAS);
    t.step([&] {
        gbd::clsInterfazAlmacDAO36& bd = *m_ctx->gobjInterfazBD;
        gobj::clsgestorObjetos& objetos = *m_ctx->gobjGestorObjetos;
        const kv::CollectionPtr instancia = p_colDatos->collection(m_k.strObjeto);
        // A new document's first row takes its number now, under a write lock on the database.
        const bool numerar = p_booAlta && !p_booPersona && !m_booNumeroFijado;
        // A caller that stores several rows at once holds its own transaction already.
        std::optional<dao::Transaction> transaccion;
        if (numerar && !bd.Dtb()->inTransaction())
            transaccion.emplace(*bd.Dtb());
        for (int intento = 0; intento < 2; ++intento) {
            std::int32_t numero = m_lngSecuencia;
            if (numerar && !booSiguienteNumero(numero))
                return;
            objetos.AsignarValor(m_k.strObjeto, m_k.strCampoSecuencia, numero, instancia);
            kv::Collection sentencias;
            const bool generado = p_booAlta
                                      ? m_ctx->gobjGestorSQL->booGenerarINSERT(p_strConexion, *p_colDatos, objetos, sentencias)
                                      : m_ctx->gobjGestorSQL->booGenerarUPDATE(p_strConexion, *p_colDatos, objetos, sentencias);
            if (!generado)
                return;
            if (bd.booEjecutarSQL(sentencias.text(1), true, false)) {
                if (transaccion)
                    transaccion->commit();
                if (numerar) {
                    m_lngSecuencia = numero;
                    m_booNumeroFijado = true;
                }
                resultado = true;
                break;
            }
            if (!bd.booClaveDuplicada())
                return;
            if (p_booPersona) {
                resultado = true;
                break;
            }
            if (numerar && intento == 0)
                continue;
            platform::MsgBox(m_ctx->gobjGestorMensajes->strMensaje(QStringLiteral("CLS"), 1, p_strIdioma),
                             platform::vbOKOnly | platform::vbInformation, QStringLiteral("ZEL"));
            return;
        }
        if (resultado && p_booPersona)
            m_booPrimeraVez = false;
    });
    return resultado && t.ok();
}

bool clsDocumentoAnexo::booBAS_MEM(const kv::CollectionPtr& p_colDatos)
{
    bool resultado = false;
    vb::Trap t(m_k.strTituloBAS_MEM);
    t.step([&] {
        const auto instancia = kv::Collection::create();
        booNuevo(instancia);
        p_colDatos->add(instancia, m_k.strObjeto);
        m_ctx->gobjGestorObjetos->AsignarValor(m_k.strObjeto, m_k.strCampoSecuencia, m_lngSecuencia, instancia);
        const int n = static_cast<int>(m_k.colConexiones.size());
        for (int i = 0; i < n; ++i) {
            // The person rows are read only for the tax ids the document holds.
            if (i == n - 2 && vb::Trim(strTexto(instancia, m_k.strNifContribuyente)).isEmpty()) {
                resultado = true;
                return;
            }
            if (i == n - 1 && vb::Trim(strTexto(instancia, m_k.strNifRepresentante)).isEmpty()) {
                resultado = true;
                return;
            }
            if (!booRecuperarDatosConexion(*m_ctx, m_k.colConexiones[i], p_colDatos))
                return;
        }
        resultado = true;
    });
    return resultado && t.ok();
}

bool clsDocumentoAnexo::booValidarDocumento(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma,
                                            QString& p_strCampo, const QString& p_strForm,
                                            bool p_booObligatoriosSiempre, bool p_booRecurso)
{
    bool valido = false;
    vb::Trap t(m_k.strTituloValidar);
    t.step([&] {
        const QString o = m_k.strObjeto;
        clsValidaciones v(*m_ctx->gobjGestorObjetos);
        kv::Collection errores;
        bool respuesta = false;
        bool fallo = false;
        QString campo;
        // Screen names compare exactly.
        const bool personas = p_strForm == m_k.strPantallaPersonas;
        const bool todo = p_strForm.isEmpty();
        const auto error = [&] {
            p_strCampo = MostrarErrores(errores, p_strIdioma, false, respuesta);
            fallo = true;
        };
        if (personas) {
            if (!v.booCampoObligatorio(o, m_k.strNifContribuyente, p_colDatos, errores)) {
                error();
                p_strCampo = m_k.strNifContribuyente;
            } else if (!v.booNIF_Correcto(o, campo, p_colDatos, errores, true)) {
                error();
            }
        }
        if (!fallo || p_booObligatoriosSiempre) {
            const bool obligatorios = v.booCamposObligatorios(o, campo, p_strForm, p_colDatos, errores);
            if (!fallo && !obligatorios)
                error();
        }
        if (personas && !fallo && !v.booNIF_Correcto(o, campo, p_colDatos, errores, false))
            error();
        if (personas && !fallo && !v.booDatosRepresentanteCorrectos(o, campo, p_colDatos, errores))
            error();
        if (p_booRecurso) {
            if (personas && !fallo && !v.booDatosBancarios_Correctos(o, campo, p_colDatos, errores))
                error();
            if ((todo || p_strForm == QLatin1String("F_IDENTIFICACION")) && !fallo
                && !v.booActoRecurrido(campo, p_colDatos, errores)) {
                // The entry names no field; the window is handed the first act's mark to focus.
                error();
                p_strCampo = campo;
            }
            if ((todo || p_strForm == QLatin1String("F_SOL_SUSPENSION")) && !fallo
                && !v.booGarantia(campo, p_colDatos, errores))
                error();
        }
        if (todo && !fallo && !v.booAlegDocRellenas(o, campo, p_colDatos, errores)) {
            // A warning: Yes lets the document pass; the field is not handed back.
            MostrarErrores(errores, p_strIdioma, true, respuesta);
            fallo = !respuesta;
        }
        valido = !fallo;
    });
    return valido && t.ok();
}

QString clsDocumentoAnexo::MostrarErrores(const kv::Collection& p_colErrores, const QString& p_strIdioma,
                                          bool p_booPregunta, bool& p_booRespuesta)
{
    QString campo;
    const QString titulo = m_ctx->gobjGestorMensajes->strMensaje(QStringLiteral("CLS"), m_k.lngTituloErrores, p_strIdioma);
    MostrarError(*m_ctx, p_colErrores, m_k.strObjeto, p_strIdioma, titulo, campo, p_booPregunta, p_booRespuesta);
    return campo;
}

QString clsDocumentoAnexo::strTexto(const kv::CollectionPtr& p_instancia, const QString& p_strPropiedad)
{
    kv::Variant v{QString()};
    m_ctx->gobjGestorObjetos->RecuperarValor(m_k.strObjeto, p_strPropiedad, v, p_instancia);
    return v.toString();
}

void clsDocumentoAnexo::AsignarTexto(const kv::CollectionPtr& p_instancia, const QString& p_strPropiedad,
                                     const QString& p_strValor)
{
    m_ctx->gobjGestorObjetos->AsignarValor(m_k.strObjeto, p_strPropiedad, p_strValor, p_instancia);
}

} // namespace anx
