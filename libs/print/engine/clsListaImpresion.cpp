// clsListaImpresion: loading a list and its fields, checking and printing list data.
#include "clsListaImpresion.h"

#include "B_FUN_IMAGEN.h"
#include "ClsProcesadorImpresion.h"
#include "GIIX.h"
#include "clsCampoImpresion.h"
#include "clsPaginaImpresion.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "DaoLiterals.h"
#include "KUN_BAS.h"

namespace giix {

namespace {

const QString kCRLFLista = QStringLiteral("\r\n");

// Reads one column of a definition row as text. The loading code calls it inside booPaso steps,
// whose false result marks the load as failed.
QString columna(const kv::CollectionPtr& fila, const char* nombre)
{
    return vb::CStr(fila->item(QString::fromLatin1(nombre)));
}

// The item as a collection; nothing when it is missing or not a collection.
kv::CollectionPtr subColeccion(const kv::CollectionPtr& c, const QString& clave)
{
    // A null parent gives nothing, so lookups can be nested, as in a sub-list and then its DATOS,
    // without testing the step between.
    if (!c || !c->contains(clave))
        return {};
    const kv::Variant& v = c->item(clave);
    return v.isObject() ? v.toObjectAs<kv::Collection>() : kv::CollectionPtr();
}

// Positions count from 1. Anything outside 1 to count gives nothing, as does an item that is not
// an object.
kv::CollectionPtr subColeccion(const kv::CollectionPtr& c, int posicion)
{
    if (!c || posicion < 1 || posicion > c->count())
        return {};
    const kv::Variant& v = c->item(posicion);
    return v.isObject() ? v.toObjectAs<kv::Collection>() : kv::CollectionPtr();
}

} // namespace

bool clsListaImpresion::booListaConAnexoPersonalizado() const
{
    return strTextoDefinicion(strID_Pagina) != strTextoDefinicion(strID_PaginaAnexo);
}

kv::CollectionPtr clsListaImpresion::colCampos() const
{
    // The caller gets null after the message and must be ready for it. This happens until
    // booCargar has got as far as loading the fields; the methods below read m_campos directly and
    // give their own messages.
    if (!m_campos)
        MsgBoxGIIX(QStringLiteral("No se ha cargado la colección de campos de la lista '") + strID_Lista
                   + QStringLiteral("' de la página '") + strID_Pagina + QStringLiteral("'."));
    return m_campos;
}

static qint32 lngIncremento(const QString& orientacion, qint32 salto, bool horizontal)
{
    // Orientation C moves along X and any other along Y. With a salto of 20, C gives X 20 and Y 0,
    // while F gives X 0 and Y 20.
    const bool columnas = strTextoDefinicion(orientacion) == QLatin1String("C");
    return columnas == horizontal ? salto : 0;
}

qint32 clsListaImpresion::lngIncrementoX() const
{
    return lngIncremento(strOrientacion, lngSalto, true);
}

qint32 clsListaImpresion::lngIncrementoY() const
{
    return lngIncremento(strOrientacion, lngSalto, false);
}

bool clsListaImpresion::booCargar(const clsPaginaImpresion& pagina, const kv::CollectionPtr& p, const dao::DatabasePtr& dtb,
                                  const QString& tablaCampos)
{
    bool ok = true;
    const QString titulo = QStringLiteral("booCargar");
    // Each group of properties is its own step: a failed one clears ok, but the following steps
    // still run, so the remaining properties are filled in as far as possible.
    auto paso = [&](const std::function<void()>& cuerpo) {
        if (!booPaso(titulo, cuerpo))
            ok = false;
    };
    // The fields of an earlier load go first, so a load that fails before booCargarCampos cannot
    // leave them in use.
    m_campos.reset();
    paso([&] {
        strID_Documento = pagina.strDocumento;
        strID_Pagina = pagina.strCodigo;
    });
    paso([&] {
        strID_Lista = strTextoDefinicion(columna(p, "ID_LISTA"));
        strID_PaginaDefinicion = strTextoDefinicion(columna(p, "ID_PAGINA"));
        lngContador = lngNumeroDefinicion(columna(p, "CONTADOR"));
        lngLineas = lngNumeroDefinicion(columna(p, "NUM_LINEAS"));
        lngSalto = lngNumeroDefinicion(columna(p, "SALTO"));
    });
    paso([&] {
        // Any value but C is stored as F, so later code has just two orientations to tell apart.
        strOrientacion = strTextoDefinicion(columna(p, "ORIENTACION")) == QLatin1String("C") ? QStringLiteral("C")
                                                                                             : QStringLiteral("F");
    });
    paso([&] {
        strID_PaginaAnexo = strTextoDefinicion(columna(p, "ID_PAGINA_ADICIONAL"));
        // A null annex page, or one equal to the page itself, is stored as empty. The comparison
        // needs strID_Pagina, which the first step sets.
        if (booValorNulo(strID_PaginaAnexo) || strID_PaginaAnexo == strID_Pagina)
            strID_PaginaAnexo.clear();
    });
    paso([&] {
        lngAdi_Px = lngNumeroDefinicion(columna(p, "ADI_PX"));
        lngAdi_Py = lngNumeroDefinicion(columna(p, "ADI_PY"));
        lngAdi_NumLineas = lngNumeroDefinicion(columna(p, "ADI_NUM_LINEAS"));
    });
    // An external list takes its length from the ADI_ columns: with NUM_LINEAS 5 and
    // ADI_NUM_LINEAS 30 it has 30 lines. This has to come after both values are read, or
    // NUM_LINEAS would overwrite it.
    if (booExterna())
        lngLineas = lngAdi_NumLineas;
    paso([&] {
        lngSublista_Numero = lngNumeroDefinicion(columna(p, "SUBL_NUMERO"));
        // The type is set to SIMPLE before the two remaining reads, so if either of them fails the
        // list is still treated as a simple one.
        strSublista_Tipo = QStringLiteral("SIMPLE");
        lngSublista_Salto = lngNumeroDefinicion(columna(p, "SUBL_SALTO"));
        strSublista_Tipo = strTextoDefinicion(columna(p, "SUBL_TIPO"));
    });
    // An external list has no detail sub-lists and falls back to SIMPLE. An unknown type is
    // reported without failing the load; booImprimir then lays it out as a simple list, but gives
    // no capacity notice.
    if (strSublista_Tipo == QLatin1String("DETALLE")) {
        if (booExterna())
            strSublista_Tipo = QStringLiteral("SIMPLE");
    } else if (strSublista_Tipo != QLatin1String("SIMPLE")) {
        MsgBoxGIIX(QStringLiteral("Error al cargar el subtipo de lista: '") + strSublista_Tipo + QStringLiteral("'."),
                   platform::vbOKOnly);
    }
    paso([&] { strCampoLibre = strTextoDefinicion(columna(p, "CAMPO_LIBRE")); });
    // The field queries are built from the ids, counter and orientation read above, so they run
    // only when all the steps succeeded.
    if (ok && !booCargarCampos(dtb, tablaCampos))
        ok = false;
    return ok;
}

bool clsListaImpresion::booCargarCampos(const dao::DatabasePtr& dtb, const QString& tablaCampos)
{
    bool ok = true;
    const QString titulo = QStringLiteral("booCargarCampos");
    const QString sinCampos = QStringLiteral("La tabla '") + strID_Lista + QStringLiteral("' de la página '")
        + strID_PaginaDefinicion + QStringLiteral("' no tiene campos asociados.");
    // The collection exists, though empty, even if the loading below fails.
    // booImprimirElementoLista tells the two states apart: null means never loaded, empty means no
    // usable fields.
    m_campos = kv::Collection::create();
    // Failure reaches ok in two ways: an early return inside the step clears it after its own
    // message, and a false result from booPaso clears it at the end.
    booPaso(titulo, [&] {
        const QString tabla = dao::bracketName(tablaCampos);
        if (booNuevaVersion()) {
            // The inner join leaves out fields whose CONTADORPARTIDA has no row in the box master.
            // Fields are sorted across the direction of advance, by PY for orientation C and by PX
            // otherwise, and that order becomes their position in m_campos, which matters when
            // values are matched by position.
            const QString sql = QStringLiteral("SELECT ") + tabla + QStringLiteral(".*, PM.PARTIDA AS PARTIDA_NUMERO, "
                                                                                    "PM.TIPO AS PARTIDA_TIPO FROM ")
                + tabla + QStringLiteral(" INNER JOIN [PARTIDAS MAESTRO] AS PM ON ") + tabla
                + QStringLiteral(".CONTADORPARTIDA = PM.CONTADOR WHERE ") + tabla + QStringLiteral(".LST_ID = ")
                + dao::quoteText(strID_Lista) + QStringLiteral(" AND ") + tabla + QStringLiteral(".ID_DOCUMENTO = ")
                + dao::quoteText(strID_Documento) + QStringLiteral(" AND ") + tabla + QStringLiteral(".ID_PAGINA = ")
                + dao::quoteText(strID_PaginaDefinicion) + QStringLiteral(" ORDER BY ") + tabla
                + (strOrientacion == QLatin1String("C") ? QStringLiteral(".PY") : QStringLiteral(".PX"));
            const kv::CollectionPtr filas = kun::colConsultaDAO(dtb, sql);
            if (!filas) {
                MsgBoxGIIX(sinCampos);
                ok = false;
                return;
            }
            for (const kv::Variant& v : *filas) {
                const auto fila = v.toObjectAs<kv::Collection>();
                // An external list keeps just its DETALLE fields; the others, totals included, are
                // passed over.
                if (booExterna() && strTextoDefinicion(columna(fila, "LST_TIPO")) != QLatin1String("DETALLE"))
                    continue;
                auto campo = std::make_shared<clsCampoImpresion>();
                // A field that refuses its row is left out without failing the load, so positions
                // in m_campos count accepted fields, not rows.
                if (campo->AsignarPropiedades(fila, false))
                    m_campos->add(campo);
            }
            // Moves the whole line so that its first field lands on lngAdi_Px, lngAdi_Py and the
            // others keep their distance from it. With fields at (100, 200) and (150, 200) and a
            // target of (40, 300), dx is -60 and dy is 100, giving (40, 300) and (90, 300).
            if (booExterna() && m_campos->count() > 0) {
                const auto primero = m_campos->item(1).toObjectAs<clsCampoImpresion>();
                // Both offsets are worked out before the loop because the loop also moves the
                // first field; reading its position again afterwards would give zero offsets.
                const qint32 dx = lngAdi_Px - primero->lngPx;
                const qint32 dy = lngAdi_Py - primero->lngPy;
                for (const kv::Variant& v : *m_campos) {
                    const auto campo = v.toObjectAs<clsCampoImpresion>();
                    campo->lngPx += dx;
                    campo->lngPy += dy;
                }
            }
        } else {
            // Without LST_ID to select by, the list is found through its guide field: the one on
            // this page with TABLA 'S' whose CONTADORPARTIDA equals the list's CONTADOR. The
            // fields of the line are then those sharing its PY.
            const QString condicion = QStringLiteral(" WHERE ID_DOCUMENTO = ") + dao::quoteText(strID_Documento)
                + QStringLiteral(" AND ID_PAGINA = ") + dao::quoteText(strID_Pagina)
                + QStringLiteral(" AND TABLA = 'S'");
            const kv::CollectionPtr guia = kun::colConsultaDAO(
                dtb, QStringLiteral("SELECT PY FROM ") + tabla + condicion + QStringLiteral(" AND CONTADORPARTIDA = ")
                         + QString::number(lngContador));
            const QString prefijo = QStringLiteral("La tabla '") + strID_Lista + QStringLiteral("' de la página '")
                + strID_PaginaDefinicion + QStringLiteral("': ");
            if (!guia || guia->count() == 0) {
                MsgBoxGIIX(prefijo + QStringLiteral("No se pudo recuperar el campo guía."));
                ok = false;
                return;
            }
            // Several guide fields could have different PY values, so none is chosen and the load
            // fails.
            if (guia->count() > 1) {
                MsgBoxGIIX(prefijo + QStringLiteral("Hay varios campos tipo tabla con el mismo contador: ")
                           + QString::number(lngContador));
                ok = false;
                return;
            }
            // If the guide field has PY 500, the query below picks the page's TABLA 'S' fields at
            // PY 500, the guide itself among them.
            const qint32 py = lngNumeroDefinicion(columna(guia->collection(1), "PY"));
            // The box number and type come from the box master, as for the new kind, so the
            // fields' set-up finds every column it reads.
            const QString sql = QStringLiteral("SELECT ") + tabla + QStringLiteral(".*, PM.PARTIDA AS PARTIDA_NUMERO, "
                                                                                    "PM.TIPO AS PARTIDA_TIPO FROM ")
                + tabla + QStringLiteral(" LEFT JOIN [PARTIDAS MAESTRO] AS PM ON ") + tabla
                + QStringLiteral(".CONTADORPARTIDA = PM.CONTADOR") + condicion + QStringLiteral(" AND ") + tabla
                + QStringLiteral(".PY = ") + QString::number(py) + QStringLiteral(" ORDER BY ") + tabla
                + QStringLiteral(".PX");
            // The left join keeps fields that have no row in the box master. Their order by PX
            // fixes the position used to match values when printing without counters.
            const kv::CollectionPtr filas = kun::colConsultaDAO(dtb, sql);
            if (!filas) {
                MsgBoxGIIX(QStringLiteral("No se pudo recuperar los campos de la tabla '") + strID_Lista
                           + QStringLiteral("' de la página '") + strID_PaginaDefinicion + QStringLiteral("'."));
                ok = false;
                return;
            }
            for (const kv::Variant& v : *filas) {
                auto campo = std::make_shared<clsCampoImpresion>();
                if (campo->AsignarPropiedades(v.toObjectAs<kv::Collection>(), false))
                    m_campos->add(campo);
            }
        }
    }) || (ok = false);
    // Testing ok first avoids a second message when the query has already been reported. What
    // remains is the case where rows came back but no field was accepted.
    if (ok && m_campos->count() == 0) {
        MsgBoxGIIX(sinCampos);
        ok = false;
    }
    return ok;
}

// Checks the shape booImprimir depends on. A DETALLE list needs a collection of sub-lists, each
// with DATOS and TOTALES; any other type needs the two directly in datos. Once this has passed,
// booImprimir can use the collections without null tests. Null data gives false with no message.
bool clsListaImpresion::booComprobarParametros(const kv::CollectionPtr& datos)
{
    const QString lista = QStringLiteral("para imprimir la Lista '") + strID_Lista + QStringLiteral("' de la página '")
        + strID_Pagina + QStringLiteral("'.");
    try {
        if (!datos)
            return false;
        if (strSublista_Tipo == QLatin1String("DETALLE")) {
            // Sub-lists beyond those that fit are checked as well. An empty collection passes, and
            // booImprimir then prints nothing and returns true.
            for (int n = 1; n <= datos->count(); ++n) {
                const auto sub = subColeccion(datos, n);
                for (const char* item : {"DATOS", "TOTALES"}) {
                    if (!subColeccion(sub, QString::fromLatin1(item))) {
                        MsgBoxGIIX(QStringLiteral("No se pasó la colección '") + QString::fromLatin1(item)
                                   + QStringLiteral("' en la sublista '") + QString::number(n) + QStringLiteral("'")
                                   + lista);
                        return false;
                    }
                }
            }
            return true;
        }
        for (const char* item : {"DATOS", "TOTALES"}) {
            if (!subColeccion(datos, QString::fromLatin1(item))) {
                MsgBoxGIIX(QStringLiteral("No se pasó la colección '") + QString::fromLatin1(item) + QStringLiteral("' ")
                           + lista);
                return false;
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool clsListaImpresion::booImprimir(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos, bool porContador)
{
    if (!booComprobarParametros(datos))
        return false;
    bool ok = true;
    const bool detalle = strSublista_Tipo == QLatin1String("DETALLE");
    // Builds the notice shared by simple lists, sub-lists and their elements. It only informs:
    // what gets printed is limited by the loops further down, and ok stays as it is.
    auto aviso = [&](const QString& tamano, qint32 capacidad, const QString& solicitados, qint32 numero,
                     const QString& cola) {
        MsgBoxGIIX(QStringLiteral("Página: ") + strID_Pagina + kCRLFLista + QStringLiteral("Lista: ") + strID_Lista + kCRLFLista
                   + tamano + QString::number(capacidad) + kCRLFLista + solicitados + QString::number(numero) + kCRLFLista
                   + QStringLiteral("Aviso: ") + cola);
    };
    const QString tamElementos = QStringLiteral("Tamaño (núm.elementos): ");
    const QString pedidos = QStringLiteral("Elementos solicitados para imprimir: ");
    booPaso(QStringLiteral("booImprimir"), [&] {
        if (strSublista_Tipo == QLatin1String("SIMPLE")) {
            const qint32 n = subColeccion(datos, QStringLiteral("DATOS"))->count();
            if (n > lngCapacidad())
                aviso(tamElementos, lngCapacidad(), pedidos, n,
                      QStringLiteral("Solo se imprimirán los ") + QString::number(lngCapacidad())
                          + QStringLiteral(" primeros elementos."));
        } else if (detalle) {
            // Sub-lists and elements that do not fit are reported as for a simple list, not
            // dropped silently.
            if (datos->count() > lngSublista_Numero + 1)
                aviso(QStringLiteral("Tamaño (núm.sublistas): "), lngSublista_Numero + 1,
                      QStringLiteral("Sublistas solicitadas para imprimir: "), datos->count(),
                      QStringLiteral("Solo se imprimirán las ") + QString::number(lngSublista_Numero + 1)
                          + QStringLiteral(" primeras sublistas."));
            // lngSublista_Numero counts the sub-lists after the first, so 0 means one and 2 means
            // three. Those that will not be printed get no notice about their elements.
            for (int s = 1; s <= datos->count() && s <= lngSublista_Numero + 1; ++s) {
                const qint32 n = subColeccion(subColeccion(datos, s), QStringLiteral("DATOS"))->count();
                if (n > lngLineas)
                    aviso(tamElementos, lngLineas, pedidos, n,
                          QStringLiteral("Sublista ") + QString::number(s) + QStringLiteral(": Solo se imprimirán los ")
                              + QString::number(lngLineas) + QStringLiteral(" primeros elementos."));
            }
        }
    }) || (ok = false);
    for (qint32 s = 0; s <= lngSublista_Numero; ++s) {
        kv::CollectionPtr elementos;
        kv::CollectionPtr totales;
        if (detalle) {
            // s counts from 0 while the collection counts from 1, hence s + 1. Running out of
            // sub-lists ends the printing without an error.
            if (datos->count() < s + 1)
                break;
            const auto sub = subColeccion(datos, s + 1);
            elementos = subColeccion(sub, QStringLiteral("DATOS"));
            totales = subColeccion(sub, QStringLiteral("TOTALES"));
        } else {
            elementos = subColeccion(datos, QStringLiteral("DATOS"));
            totales = subColeccion(datos, QStringLiteral("TOTALES"));
        }
        bool alguno = false;
        for (qint32 e = 1; e <= lngLineas; ++e) {
            // A simple list flows on from one sub-list to the next: with lngLineas 10, element 3
            // of the second sub-list (s = 1) is item 13. In a DETALLE list each sub-list has its
            // own DATOS, so counting starts again at 1.
            const qint32 n = detalle ? e : s * lngLineas + e;
            if (n > elementos->count())
                break;
            alguno = true;
            // An element that fails clears ok, but the rest of the list is still printed.
            if (!booImprimirElementoLista(pi, subColeccion(elementos, n), s, e, porContador,
                                          QStringLiteral("DETALLE")))
                ok = false;
        }
        // Totals go out as element 0, and only for a sub-list that had at least one element to
        // print. In a simple list the same TOTALES collection serves each sub-list reached.
        if (alguno && !booImprimirElementoLista(pi, totales, s, 0, porContador, QStringLiteral("TOTAL")))
            ok = false;
    }
    return ok;
}

bool clsListaImpresion::booImprimirElementoLista(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos,
                                                 qint32 subLista, qint32 numElemento, bool porContador,
                                                 const QString& tipoElemento)
{
    // Prepared once because the messages below share it; numElemento is 0 when the totals are
    // being printed.
    const QString contexto = QStringLiteral("Documento: ") + strID_Documento + kCRLFLista + QStringLiteral("Página: ")
        + strID_Pagina + kCRLFLista + QStringLiteral("Lista: ") + strID_Lista + kCRLFLista + QStringLiteral("Fila/Columna: ")
        + QString::number(numElemento);
    if (!datos) {
        MsgBoxGIIX(QStringLiteral("La colección de datos de impresión es nula.") + kCRLFLista + contexto);
        return false;
    }
    if (!m_campos) {
        MsgBoxGIIX(QStringLiteral("La colección de campos de la lista es nula.") + kCRLFLista + contexto);
        return false;
    }
    if (m_campos->count() == 0) {
        MsgBoxGIIX(QStringLiteral("La colección de campos de la lista está vacía.") + kCRLFLista + contexto);
        return false;
    }
    const QString titulo = QStringLiteral("booImprimirElementoLista");
    for (int i = 1; i <= m_campos->count(); ++i) {
        const auto campo = m_campos->item(i).toObjectAs<clsCampoImpresion>();
        // The fields of both kinds share one collection, and i keeps counting over those skipped
        // here. When values go by position they must therefore line up with the whole field list:
        // with three DETALLE fields followed by one TOTAL field, the total is read from item 4 of
        // its data.
        if (campo->strLST_Tipo != tipoElemento)
            continue;
        QString valor;
        if (porContador) {
            // Here the values are keyed by the counter of their field. A missing key stops this
            // element with false, and fields printed before it stay printed.
            const bool hallado = booPaso(titulo, [&] { valor = vb::CStr(datos->item(kv::key(campo->lngContador))); });
            if (!hallado) {
                MsgBoxGIIX(QStringLiteral("No se encontró el valor impresión de ...") + kCRLFLista + contexto + kCRLFLista
                           + QStringLiteral("Contador: ") + QString::number(campo->lngContador));
                return false;
            }
        } else if (i <= datos->count()) {
            if (!booPaso(titulo, [&] { valor = vb::CStr(datos->item(i)); }))
                return false;
        }
        campo->ImprimirCampoListaImpresion(pi, *this, subLista, numElemento, valor, false, {});
    }
    return true;
}

} // namespace giix
