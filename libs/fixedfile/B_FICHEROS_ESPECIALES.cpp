// Header texts of multi-file containers.
#include "B_FICHEROS_ESPECIALES.h"

#include "ClsCampo.h"

#include "core/Error.h"
#include "core/vb.h"

namespace gfic {

QString strComponerCabecera(const kv::Collection& valores)
{
    vb::Trap trap(QStringLiteral("Componer Registro"));
    QString texto;
    trap.step([&] {
        for (const kv::Variant& v : valores) {
            if (!texto.isEmpty())
                texto += QLatin1Char(',');
            texto += QLatin1Char('{') + vb::Trim(textoValor(v)) + QLatin1Char('}');
        }
    });
    return trap.ok() ? texto : QString();
}

bool booDescomponerCabecera(const QString& texto, kv::Collection& valores)
{
    vb::Trap trap(QStringLiteral("Descomponer Registro"));
    trap.step([&] {
        while (valores.count() > 0)
            valores.remove(1);
        enum { EsperaLlave, EnValor, EsperaComa } estado = EsperaLlave;
        QString valor;
        for (QChar c : texto) {
            switch (estado) {
            case EsperaLlave:
                if (c == QLatin1Char('{')) {
                    valor.clear();
                    estado = EnValor;
                }
                break;
            case EnValor:
                if (c == QLatin1Char('}')) {
                    valores.add(vb::Trim(valor));
                    estado = EsperaComa;
                } else {
                    valor += c;
                }
                break;
            case EsperaComa:
                if (c == QLatin1Char(','))
                    estado = EsperaLlave;
                break;
            }
        }
    });
    return trap.ok();
}

} // namespace gfic
