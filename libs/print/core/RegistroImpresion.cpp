// Property lists of print records and the reading of one record line.
#include "RegistroImpresion.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace giix {

namespace {

QString clave(const QString& nombre)
{
    return vb::Trim(vb::UCase(nombre));
}

void propiedadAusente(const QString& nombre)
{
    platform::MsgBox(QStringLiteral("No se encontró la propiedad '") + nombre + QStringLiteral("'."),
                     platform::vbInformation, strTituloLibreria());
}

} // namespace

kv::CollectionPtr colItemPropiedad(const QString& nombre, const QString& descripcion, const QString& valor)
{
    auto i = kv::Collection::create();
    i->add(nombre, kClavePropiedad);
    i->add(descripcion, kClaveDescripcionPropiedad);
    i->add(valor, kClaveValorPropiedad);
    return i;
}

void AgregarPropiedad(const kv::CollectionPtr& l, const QString& nombre, const QString& descripcion,
                      const QString& valor)
{
    vb::Trap t(QStringLiteral("AgregarPropiedad"));
    t.step([&] { l->add(colItemPropiedad(nombre, descripcion, valor), clave(nombre)); });
}

QString strPropiedadObjeto(const kv::CollectionPtr& l, const QString& nombre)
{
    try {
        const QString k = clave(nombre);
        if (!l || !l->contains(k)) {
            propiedadAusente(nombre);
            return {};
        }
        return vb::CStr(l->collection(k)->item(kClaveValorPropiedad));
    } catch (...) {
        return {};
    }
}

void strPropiedadObjeto(const kv::CollectionPtr& l, const QString& nombre, const QString& valor)
{
    try {
        const QString k = clave(nombre);
        if (!l || !l->contains(k)) {
            propiedadAusente(nombre);
            return;
        }
        l->collection(k)->set(kClaveValorPropiedad, valor);
    } catch (...) {
    }
}

bool booDescomponerRegistroImpresion(const QString& linea, QString& tipo, QString& contenido)
{
    tipo.clear();
    contenido.clear();
    const qsizetype dosPuntos = linea.indexOf(QLatin1Char(':'));
    if (dosPuntos < 1)
        return false;
    tipo = vb::UCase(vb::Trim(linea.left(dosPuntos)));
    contenido = linea.mid(dosPuntos + 1);
    return true;
}

kv::CollectionPtr colObtenerValoresRegistro(const QString& contenido)
{
    kv::CollectionPtr l;
    vb::Trap t(QStringLiteral("colObtenerValoresRegistro"));
    t.step([&] {
        auto r = kv::Collection::create();
        QString nombre;
        const QChar* d = contenido.constData();
        const qsizetype n = contenido.size();
        const auto comilla = [](QChar c) { return c == QLatin1Char('\'') || c == QLatin1Char('"'); };
        qsizetype i = 0;
        while (i < n) {
            // Name: up to "=" (which normalises what was read so far) or the quote opening the value.
            qsizetype j = i;
            while (j < n && d[j] != QLatin1Char('=') && !comilla(d[j]))
                ++j;
            nombre.append(d + i, j - i);
            if (j == n)
                break;
            if (d[j] == QLatin1Char('=')) {
                nombre = clave(nombre);
                i = j + 1;
                continue;
            }
            // Value: up to either quote; a value left open is dropped.
            qsizetype k = j + 1;
            while (k < n && !comilla(d[k]))
                ++k;
            if (k == n)
                break;
            const QString valor(d + j + 1, k - j - 1);
            // A repeated name is reported by AgregarPropiedad and keeps its first value.
            const QString c = clave(nombre);
            if (r->contains(c))
                AgregarPropiedad(r, nombre, nombre, valor);
            else
                r->add(colItemPropiedad(nombre, nombre, valor), c);
            nombre.clear();
            i = k + 1;
        }
        l = r;
    });
    return l;
}

} // namespace giix
