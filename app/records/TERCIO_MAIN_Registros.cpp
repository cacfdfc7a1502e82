// Output value collections (repeated positions, amounts without decimal point) and the
// completion of a text box from a lookup list.
#include "TERCIO_MAIN.h"

#include "KUN_STR.h"
#include "core/Error.h"
#include "core/vb.h"
#include "ctlTextBox.h"

#include <QHash>

namespace tercio {

namespace {

// One property of an object as the preparation routines see it: its tag (upper case, trimmed)
// and its output counter.
using PropiedadSalida = gobj::PropiedadEtiquetada;

// Walks the object's properties that have a tag and a positive counter. For each one whose
// counter has an entry in the collection, calls the body with the entry's value. A counter
// without entry is reported in the routine's box and the property is skipped: reusing another
// property's value would put wrong data into the record.
template <class Body>
void RecorrerPropiedades(
    vb::Trap& t, kv::Collection& mac, gobj::clsgestorObjetos& objetos, const QString& objeto, Body body)
{
    const auto valorDe = [&](const PropiedadSalida& p) {
        QString valor;
        if (t.step([&] { valor = vb::CStr(mac.item(p.clave.isEmpty() ? kv::key(p.contador) : p.clave)); }))
            body(p, valor);
    };
    // The definition's list, kept while it is unchanged, when reading it raises no error.
    if (const auto* etiquetadas = objetos.propiedadesEtiquetadas(objeto)) {
        for (const PropiedadSalida& p : *etiquetadas)
            valorDe(p);
        return;
    }
    // Otherwise property by property, each error in its box.
    auto lista = kv::Collection::create();
    t.step([&] { objetos.ObtenerListaPropiedades(objeto, lista); });
    while (lista->count() > 0) {
        PropiedadSalida p;
        p.nombre = vb::CStr(lista->item(1));
        lista->remove(1);
        if (!t.step([&] {
                p.tag = vb::Trim(vb::UCase(objetos.strTag(objeto, p.nombre)));
                if (!p.tag.isEmpty())
                    p.contador = objetos.lngContador(objeto, p.nombre);
            }))
            continue;
        if (p.tag.isEmpty() || p.contador <= 0)
            continue;
        valorDe(p);
    }
}

// The positions a tag names depend on its text alone: read once, when reading it went through
// to the end.
QHash<QString, PosicionesTag>& posicionesLeidas()
{
    static thread_local QHash<QString, PosicionesTag> leidas;
    return leidas;
}

} // namespace

bool booTagImporte(const QString& p_strTag)
{
    return p_strTag.contains(QStringLiteral("IMP"));
}

QString strImporteSinPuntos(const QString& p_strValor)
{
    // Most amounts of a record are whole: the text itself, shared.
    if (!p_strValor.contains(QLatin1Char('.')))
        return p_strValor;
    QString sinPuntos = p_strValor;
    sinPuntos.remove(QLatin1Char('.'));
    return sinPuntos;
}

const PosicionesTag* PosicionesLeidas(const QString& p_strTag)
{
    const auto leidas = posicionesLeidas().constFind(p_strTag);
    return leidas != posicionesLeidas().constEnd() ? &*leidas : nullptr;
}

void AgregarDatosDuplicados(
    kv::Collection& p_colMAC, gobj::clsgestorObjetos& p_objGestorObjetos, const QString& p_strObjeto)
{
    vb::Trap t(QStringLiteral("Agregar Datos Duplicados"));
    RecorrerPropiedades(
        t, p_colMAC, p_objGestorObjetos, p_strObjeto, [&](const PropiedadSalida& p, const QString& valor) {
            // A position already filled is reported and left as it is.
            const auto poner = [&](const QString& clave) { t.step([&] { p_colMAC.add(valor, clave); }); };
            if (const PosicionesTag* leidas = PosicionesLeidas(p.tag)) {
                for (const QString& clave : leidas->claves)
                    poner(clave);
                return;
            }
            kv::Collection partes;
            if (!t.step([&] { kun::DescomponerCadena(p.tag, QStringLiteral(","), &partes, 0, true, false); }))
                return;
            PosicionesTag posiciones;
            while (partes.count() > 0) {
                const QString parte = vb::CStr(partes.item(1));
                partes.remove(1);
                if (parte.size() < 2 || parte.at(0) != QLatin1Char('C'))
                    continue;
                posiciones.contadores.push_back(vb::CLng(vb::Val(parte.mid(1))));
                posiciones.claves.append(kv::key(posiciones.contadores.back()));
                poner(posiciones.claves.last());
            }
            if (posicionesLeidas().size() >= 1024)
                posicionesLeidas().clear();
            posicionesLeidas().insert(p.tag, posiciones);
        });
}

void ConvertirImportes(kv::Collection& p_colMAC, gobj::clsgestorObjetos& p_objGestorObjetos, const QString& p_strObjeto)
{
    vb::Trap t(QStringLiteral("Convertir Importes"));
    RecorrerPropiedades(
        t, p_colMAC, p_objGestorObjetos, p_strObjeto, [&](const PropiedadSalida& p, const QString& valor) {
            if (!booTagImporte(p.tag))
                return;
            t.step([&] {
                // Removed and added again under its key: the item goes to the end with the new text.
                p_colMAC.moveToEnd(p.clave.isEmpty() ? kv::key(p.contador) : p.clave, strImporteSinPuntos(valor));
            });
        });
}

bool booBuscarCampo(
    kvw::ctlTextBox& p_txtCampo, const QString& p_strLista, const QString& p_strIdioma, bool p_booCodigo)
{
    vb::Trap t(QStringLiteral("Buscar Campo"));
    t.step([&] {
        QString columna = QStringLiteral("CODIGO");
        if (!p_booCodigo) {
            if (p_strIdioma == QLatin1String("C"))
                columna = QStringLiteral("DES_CAS");
            else if (p_strIdioma == QLatin1String("E"))
                columna = QStringLiteral("DES_EUS");
        }
        const QString texto = vb::Trim(vb::UCase(p_txtCampo.Text()));
        p_txtCampo.setText(texto);
        if (texto.isEmpty())
            return;
        if (!gcolListas)
            throw vb::Error(vb::errObjectNotSet);
        const kv::CollectionPtr lista = gcolListas->collection(p_strLista);
        if (!lista)
            throw vb::Error(vb::errTypeMismatch);
        for (const kv::Variant& v : *lista) {
            const kv::CollectionPtr fila = v.toObjectAs<kv::Collection>();
            if (!fila)
                continue;
            const QString valor = vb::Trim(vb::CStr(fila->item(columna)));
            if (vb::UCase(valor.left(texto.size())) == texto) {
                p_txtCampo.setText(vb::UCase(valor));
                return;
            }
        }
    });
    return t.ok();
}

} // namespace tercio
