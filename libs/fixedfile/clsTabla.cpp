// clsTabla: a repeated block of fields; rows follow one another, the fields of a row abut.
#include "clsTabla.h"

#include "GeneralFicheros.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gfic {

namespace {
constexpr auto kBoxInfoTabla = platform::vbInformation;
}

void clsTabla::setStrNombre(const QString& nombre)
{
    m_nombre = vb::Trim(vb::UCase(nombre));
}

ClsCampoPtr clsTabla::campo(int posicion) const
{
    auto c = m_campos.item(posicion).toObjectAs<ClsCampo>();
    if (!c)
        throw vb::Error(vb::errTypeMismatch);
    return c;
}

ClsCampoPtr clsTabla::Item(const QString& nombre) const
{
    auto c = m_campos.item(nombre).toObjectAs<ClsCampo>();
    if (!c)
        throw vb::Error(vb::errTypeMismatch);
    return c;
}

long clsTabla::lngLongitudFila() const
{
    long total = 0;
    try {
        for (int i = 1; i <= m_campos.count(); ++i)
            total += campo(i)->lngLongRealCampo();
    } catch (...) {
    }
    return total;
}

long clsTabla::lngLongRealTabla() const
{
    return lngLongitudFila() * m_filas;
}

long clsTabla::lngLongitudCampo(const QString& nombre) const
{
    vb::Trap trap(QStringLiteral("Longitud Campo"));
    long n = 0;
    trap.step([&] { n = Item(nombre)->intLongCampo(); });
    return n;
}

void clsTabla::AsignarPropiedades(const kv::Collection& fila)
{
    vb::Trap trap(QStringLiteral("Asignar Propiedades"));
    m_filas = 0;
    trap.step([&] {
        double n = 0;
        if (booTextoNumerico(textoValor(fila.item(QStringLiteral("TIPO_DATO"))), n))
            m_filas = vb::CLng(n);
    });
    trap.step([&] { setStrNombre(textoValor(fila.item(QStringLiteral("NOMBRE")))); });
    trap.step([&] { intCamposEsperados = vb::CLng(vb::Val(textoValor(fila.item(QStringLiteral("LONGITUD"))))); });
}

void clsTabla::AgregarCampo(const kv::Collection& filaCampo, const QString& formato, const QString& tablaBD, bool)
{
    if (intCamposEsperados <= 0) {
        platform::MsgBox(QStringLiteral("La tabla '") + m_nombre + QStringLiteral("' ya tiene los campos que necesita."),
                         kBoxInfoTabla, QStringLiteral("Gestor Ficheros"));
        return;
    }
    auto nuevo = std::make_shared<ClsCampo>();
    if (nuevo->booAsignarPropiedades(filaCampo, formato, tablaBD)) {
        vb::Trap trap(QStringLiteral("Agregar Campo"));
        trap.step([&] { m_campos.add(nuevo, nuevo->strNombreCampo()); });
    }
    --intCamposEsperados;
}

bool clsTabla::booAgregar_LngIni_Campos(long& posicion)
{
    vb::Trap trap(QStringLiteral("Longitud Inicial Campo"));
    const long largo = lngLongitudFila();
    for (int i = 1; i <= m_campos.count(); ++i) {
        if (!campo(i)->booAgregar_LngIni_Campos(true, posicion, largo))
            return false;
    }
    long inicio = 0;
    bool ok = trap.step([&] {
        if (m_campos.isEmpty())
            throw vb::Error(vb::errSubscript);
    });
    ok = trap.step([&] {
        inicio = campo(1)->lngPosicionInicial(1);
    }) && ok;
    if (ok)
        posicion = inicio + largo * m_filas;
    return true;
}

QString clsTabla::strValorFichero(kv::Collection& valores, const QString& /*modo*/, Rechazos* rechazos) const
{
    return strValorFichero(FuenteColeccion(valores), rechazos);
}

QString clsTabla::strValorFichero(const FuenteValores& valores, Rechazos* rechazos) const
{
    vb::Trap trap(QStringLiteral("Fichero Datos"));
    kv::CollectionPtr filas;
    if (!trap.step([&] {
            // A missing name fails as the collection's own lookup does.
            const kv::Variant* v = valores.valor(m_nombre);
            if (!v)
                throw vb::Error(vb::errInvalidCall);
            filas = v->toObjectAs<kv::Collection>();
            if (!filas)
                throw vb::Error(vb::errTypeMismatch);
        })) {
        platform::MsgBox(QStringLiteral("No se encuentra la Tabla '") + m_nombre + QStringLiteral("' en el objeto '")
                             + m_nombre + QStringLiteral("'."),
                         kBoxInfoTabla, QStringLiteral("Valor Fichero"));
        return {};
    }
    QString texto;
    for (long n = 1; n <= m_filas; ++n) {
        kv::CollectionPtr fila;
        trap.step([&] {
            fila = n <= filas->count() ? filas->collection(static_cast<int>(n)) : kv::Collection::create();
            if (!fila)
                throw vb::Error(vb::errTypeMismatch);
        });
        if (!fila)
            fila = kv::Collection::create();
        for (int i = 1; i <= m_campos.count(); ++i)
            trap.step([&] { texto += campo(i)->strValorFichero_PorNombre(*fila, rechazos, static_cast<int>(n)); });
    }
    return texto;
}

bool clsTabla::booObtenerValorCampo(const QString& registro, kv::Collection& valores) const
{
    vb::Trap trap(QStringLiteral("Valor Campo"));
    bool ok = true;
    for (long n = 1; n <= m_filas; ++n) {
        auto fila = kv::Collection::create();
        for (int i = 1; i <= m_campos.count(); ++i)
            trap.step([&] {
                if (!campo(i)->booLlenarColeccion(registro, static_cast<int>(n), *fila))
                    ok = false;
            });
        if (!fila->isEmpty())
            valores.add(fila);
    }
    return ok && trap.ok();
}

bool clsTabla::booFTO_CamposValoresCOL(const QString& registro, kv::Collection& valores) const
{
    vb::Trap trap(QStringLiteral("FTO CampoValoresCOL"));
    bool ok = true;
    for (long n = 1; n <= m_filas; ++n)
        for (int i = 1; i <= m_campos.count(); ++i)
            trap.step([&] {
                if (!campo(i)->booFTO_CamposValoresCOL(registro, static_cast<int>(n), valores))
                    ok = false;
            });
    return ok && trap.ok();
}

bool clsTabla::booCargar_Maestro(const QString& registro, kv::Collection& maestro, const QString& tipoMaestro) const
{
    vb::Trap trap(QStringLiteral("Carga Maestro"));
    bool ok = true;
    for (long n = 1; n <= m_filas; ++n) {
        auto fila = kv::Collection::create();
        for (int i = 1; i <= m_campos.count(); ++i) {
            bool campoOk = false;
            trap.step([&] { campoOk = campo(i)->booCargar_Maestro(registro, static_cast<int>(n), *fila, tipoMaestro); });
            if (!campoOk) {
                ok = false;
                break;
            }
        }
        if (!fila->isEmpty())
            trap.step([&] { maestro.add(fila); });
    }
    return ok && trap.ok();
}

bool clsTabla::booLstbox_Maestro(kv::Collection& maestro, kv::Collection& lineas, QString& ultimoObjeto) const
{
    vb::Trap trap(QStringLiteral("Listbox_Maestro"));
    bool ok = true;
    for (long n = 1; n <= m_filas; ++n) {
        for (int i = 1; i <= m_campos.count(); ++i) {
            bool campoOk = false;
            trap.step([&] { campoOk = campo(i)->booLstbox_Maestro(maestro, lineas, ultimoObjeto); });
            if (!campoOk) {
                ok = false;
                break;
            }
        }
    }
    return ok && trap.ok();
}

bool clsTabla::booVerificarRegistro(const QString& registro, long /*fila*/, kv::Collection& errores,
                                    clsInformeErrores* informe) const
{
    vb::Trap trap(QStringLiteral("Verificar Registro"));
    bool ok = true;
    for (long n = 1; n <= m_filas; ++n)
        for (int i = 1; i <= m_campos.count(); ++i)
            trap.step([&] {
                if (!campo(i)->booVerificarRegistro(registro, n, errores, informe, true))
                    ok = false;
            });
    return ok && trap.ok();
}

void clsTabla::ObtenerInforme(kv::Collection& lineas, int& numero) const
{
    vb::Trap trap(QStringLiteral("Obtener Informe"));
    for (long n = 1; n <= m_filas; ++n)
        for (int i = 1; i <= m_campos.count(); ++i) {
            ++numero;
            trap.step([&] { campo(i)->ObtenerInforme(static_cast<int>(n), lineas, numero); });
        }
}

void clsTabla::ObtenerDatosTabla(kv::Collection& filas, int& numero, const QString& formato) const
{
    vb::Trap trap(QStringLiteral("Obtener Informe"));
    for (long n = 1; n <= m_filas; ++n)
        for (int i = 1; i <= m_campos.count(); ++i) {
            ++numero;
            trap.step([&] {
                auto fila = kv::Collection::create();
                fila->add(formato);
                campo(i)->ObtenerDatosCampo(numero, static_cast<int>(n), *fila);
                filas.add(fila);
            });
        }
}

bool clsTabla::booFicheroFormato(const QString& formato, const QString& separador, kv::Collection& lineas) const
{
    for (int i = 1; i <= m_campos.count(); ++i)
        if (!campo(i)->booFicheroFormato(formato + separador + m_nombre, separador, lineas))
            return false;
    return true;
}

} // namespace gfic
