// Reading the records of a print-record file.
#include "RegistroImpresion.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace giix {

void AgregarPropiedad(kv::Collection& p_colPropiedades, const QString& p_strNombre, const QString& p_strDescripcion,
                      const QString& p_strValor)
{
    vb::Trap t(QStringLiteral("AgregarPropiedad"));
    t.step([&] {
        auto propiedad = kv::Collection::create();
        propiedad->add(p_strNombre, QStringLiteral("PROPIEDAD"));
        propiedad->add(p_strDescripcion, QStringLiteral("DESCRIPCION_PROPIEDAD"));
        propiedad->add(p_strValor, QStringLiteral("VALOR"));
        p_colPropiedades.add(propiedad, vb::Trim(vb::UCase(p_strNombre)));
    });
}

bool booDescomponerRegistroImpresion(const QString& p_strLinea, QString& p_strTipo, QString& p_strContenido)
{
    p_strTipo.clear();
    p_strContenido.clear();
    const qsizetype dosPuntos = p_strLinea.indexOf(QLatin1Char(':'));
    if (dosPuntos < 1)
        return false;
    p_strTipo = vb::Trim(vb::UCase(p_strLinea.left(dosPuntos)));
    p_strContenido = p_strLinea.mid(dosPuntos + 1);
    return true;
}

kv::CollectionPtr colObtenerValoresRegistro(const QString& p_strContenido)
{
    kv::CollectionPtr lista;
    vb::Trap t(QStringLiteral("colObtenerValoresRegistro"));
    t.step([&] {
        auto propiedades = kv::Collection::create();
        QString nombre, valor;
        bool enValor = false;
        for (const QChar c : p_strContenido) {
            const bool comilla = c == QLatin1Char('\'') || c == QLatin1Char('"');
            if (!enValor) {
                if (c == QLatin1Char('='))
                    nombre = vb::Trim(vb::UCase(nombre));
                else if (comilla)
                    enValor = true;
                else
                    nombre += c;
            } else if (comilla) {
                AgregarPropiedad(*propiedades, nombre, nombre, valor);
                nombre.clear();
                valor.clear();
                enValor = false;
            } else {
                valor += c;
            }
        }
        lista = propiedades;
    });
    return t.ok() ? lista : nullptr;
}

QString strPropiedadObjeto(const kv::CollectionPtr& p_colPropiedades, const QString& p_strNombre)
{
    const QString clave = vb::Trim(vb::UCase(p_strNombre));
    try {
        if (p_colPropiedades && p_colPropiedades->contains(clave))
            return vb::CStr(p_colPropiedades->collection(clave)->item(QStringLiteral("VALOR")));
    } catch (const vb::Error&) {
        return {};
    }
    platform::MsgBox(QStringLiteral("No se encontró la propiedad '") + p_strNombre + QStringLiteral("'."),
                     platform::vbInformation);
    return {};
}

} // namespace giix
