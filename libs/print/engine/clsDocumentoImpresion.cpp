// clsDocumentoImpresion: a document from its definition row and its registered marks.
#include "clsDocumentoImpresion.h"

#include "GIIX.h"
#include "basic/KUN_STR.h"
#include "core/vb.h"

namespace giix {

bool clsDocumentoImpresion::booAsignarPopiedades(const kv::CollectionPtr& datos)
{
    bool ok = true;
    const QString titulo = QStringLiteral("booAsignarPopiedades");
    // Steps do not depend on each other: after one column fails the rest are still read, and ok
    // remembers the failure.
    auto paso = [&](const std::function<void()>& cuerpo) {
        if (!booPaso(titulo, cuerpo))
            ok = false;
    };
    paso([&] { strCodigo = vb::UCase(vb::Trim(vb::CStr(datos->item(QStringLiteral("ID_DOCUMENTO"))))); });
    paso([&] { strDescripcion = vb::Trim(vb::CStr(datos->item(QStringLiteral("DESCRIPCION")))); });
    // Renewed on every call, so marks of an earlier assignment never survive, even if MARCAS
    // cannot be read.
    m_marcas = kv::Collection::create();
    paso([&] {
        kun::DescomponerCadena(vb::UCase(vb::Trim(vb::CStr(datos->item(QStringLiteral("MARCAS"))))),
                               QStringLiteral(","), m_marcas.get(), 0, true, true);
    });
    return ok;
}

bool clsDocumentoImpresion::booMarcaRegistrada(const QString& marca) const
{
    const QString nombre = vb::UCase(vb::Trim(marca));
    // Stays empty when the lookup throws or no marks were assigned; it then equals only an empty
    // name, which is why that one counts as registered.
    QString hallado;
    try {
        if (m_marcas)
            hallado = vb::CStr(m_marcas->item(nombre));
    } catch (...) {
    }
    return hallado == nombre;
}

} // namespace giix
