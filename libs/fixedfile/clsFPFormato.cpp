// clsFPFormato: a record type of a user-defined layout.
#include "clsFPFormato.h"

#include "ClsCampo.h"
#include "GeneralFicheros.h"
#include "KUN_FINI.h"

#include "core/Error.h"
#include "core/vb.h"

namespace gfic {

clsFPCampoPtr clsFPFormato::campo(int posicion) const
{
    auto c = colCampos->item(posicion).toObjectAs<clsFPCampo>();
    if (!c)
        throw vb::Error(vb::errTypeMismatch);
    return c;
}

QString clsFPFormato::strClaveFormatoINI() const
{
    return QStringLiteral("Formato") + QStringLiteral("%1").arg(lngNumero, 2, 10, QLatin1Char('0'));
}

bool clsFPFormato::booGuardar(const QString& fichero, long numero)
{
    vb::Trap trap(QStringLiteral("Guardar Formato Personalizado"));
    lngNumero = numero;
    const QString s = strClaveFormatoINI();
    bool ok = true;
    auto escribir = [&](const char* clave, const QString& valor) {
        trap.step([&] {
            if (!kun::EscribirINI(fichero, s, QString::fromLatin1(clave), valor))
                ok = false;
        });
    };
    escribir("NOMBRE", strNombre);
    escribir("DES_CAS", strDescripcionCAS);
    escribir("DES_EUS", strDescripcionEUS);
    escribir("NUM_CAMPOS", QString::number(colCampos->count()));
    for (int m = 1; m <= colCampos->count(); ++m)
        trap.step([&] {
            if (!campo(m)->booGuardar(fichero, s, m))
                ok = false;
        });
    return ok && trap.ok();
}

bool clsFPFormato::booGuardarCampo(const QString& fichero, const clsFPCampo& c) const
{
    vb::Trap trap(QStringLiteral("Guardar Campo"));
    bool ok = false;
    trap.step([&] { ok = c.booGuardar(fichero, strClaveFormatoINI(), c.lngNumero); });
    return ok && trap.ok();
}

bool clsFPFormato::booCargar(const QString& fichero, long numero)
{
    vb::Trap trap(QStringLiteral("Cargar Formato Personalizado"));
    lngNumero = numero;
    const QString s = strClaveFormatoINI();
    colCampos = kv::Collection::create();
    auto leer = [&](const char* clave, const QString& defecto) {
        return kun::strLeerINI(kv::Variant(fichero), s, QString::fromLatin1(clave), defecto);
    };
    long campos = 0;
    trap.step([&] { strNombre = leer("NOMBRE", QString()); });
    trap.step([&] { strDescripcionCAS = leer("DES_CAS", QString()); });
    trap.step([&] { strDescripcionEUS = leer("DES_EUS", QStringLiteral("@")); });
    trap.step([&] {
        double v = 0;
        if (!booTextoNumerico(leer("NUM_CAMPOS", QStringLiteral("0")), v))
            throw vb::Error(vb::errTypeMismatch);
        campos = vb::CLng(v);
    });
    for (long m = 1; m <= campos; ++m) {
        auto c = std::make_shared<clsFPCampo>();
        if (c->booCargar(fichero, s, m))
            trap.step([&] { colCampos->add(c, c->strNombre); });
        else
            trap.fail();
    }
    GenerarDatosCalculados();
    return trap.ok();
}

void clsFPFormato::ObtenerValores(const QString& registro, kv::Collection& valores, bool recuperarNoImportables,
                                  bool recuperarConNombre) const
{
    vb::Trap trap(QStringLiteral("Obtener Valores"));
    trap.step([&] {
        while (valores.count() > 0)
            valores.remove(1);
    });
    for (int i = 1; i <= colCampos->count(); ++i)
        trap.step([&] {
            const auto c = campo(i);
            const QString v = (c->booImportable || recuperarNoImportables) ? c->strExtraerValor(registro) : QString();
            if (recuperarConNombre)
                valores.add(v, c->strNombre);
            else if (c->lngContador > 0)
                valores.add(v, kv::key(static_cast<long long>(c->lngContador)));
        });
}

bool clsFPFormato::booIdentificarRegistro(const QString& registro) const
{
    vb::Trap trap(QStringLiteral("Identificar Registro"));
    bool coincide = false;
    trap.step([&] {
        if (m_camposClave->isEmpty())
            return;
        coincide = true;
        for (int i = 1; i <= m_camposClave->count() && coincide; ++i) {
            const auto c = m_camposClave->item(i).toObjectAs<clsFPCampo>();
            if (c->strValorClave(c->strExtraerValor(registro)) != c->strValorClave(c->strValorDefecto))
                coincide = false;
        }
    });
    return coincide && trap.ok();
}

void clsFPFormato::GenerarDatosCalculados()
{
    vb::Trap trap(QStringLiteral("Crear Indice Campos Clave"));
    m_longitud = 0;
    m_camposClave = kv::Collection::create();
    for (int m = 1; m <= colCampos->count(); ++m)
        trap.step([&] {
            const auto c = campo(m);
            c->lngNumero = m;
            if (c->lngPosicionFinal() > m_longitud)
                m_longitud = c->lngPosicionFinal();
            if (c->booClave)
                m_camposClave->add(c, c->strNombre);
        });
}

bool clsFPFormato::booValidar(kv::Collection& datos, kv::Collection& errores, bool validarNoImportables,
                              bool validarObligatorios, bool porContador) const
{
    vb::Trap trap(QStringLiteral("Validar Registro Tipo '") + strNombre + QStringLiteral("'."));
    bool ok = true;
    for (int i = 1; i <= colCampos->count(); ++i)
        trap.step([&] {
            const auto c = campo(i);
            if (!c->booImportable && !validarNoImportables)
                return;
            if (porContador && c->lngContador <= 0)
                return;
            const QString clave = porContador ? kv::key(static_cast<long long>(c->lngContador)) : c->strNombre;
            const QString valor = textoValor(datos.item(clave));
            bool obligatorio = false;
            bool tipo = false;
            if (c->booValidar(valor, obligatorio, tipo))
                return;
            ok = false;
            if (validarObligatorios && obligatorio)
                errores.add(QStringLiteral("Campo obligatorio vacío: '") + c->strNombre + QStringLiteral("'."));
            if (tipo)
                errores.add(QStringLiteral("El campo '") + c->strNombre
                            + QStringLiteral("' es númerico, pero tiene contenido alfanumérico: '") + valor
                            + QStringLiteral("'."));
        });
    return ok && trap.ok();
}

void clsFPFormato::ObtenerDatosFormato(kv::Collection& datos) const
{
    vb::Trap trap(QStringLiteral("Obtener datos Formato"));
    for (int i = 1; i <= colCampos->count(); ++i)
        trap.step([&] {
            auto fila = kv::Collection::create();
            fila->add(strNombre);
            fila->add(static_cast<std::int32_t>(i));
            campo(i)->ObtenerDatosCampo(*fila);
            datos.add(fila);
        });
}

} // namespace gfic
