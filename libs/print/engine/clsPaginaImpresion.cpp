// clsPaginaImpresion: a page from its definition row, its marks, lists and fields.
#include "clsPaginaImpresion.h"

#include "B_Impresion.h"
#include "B_PRINTER.h"
#include "ClsProcesadorImpresion.h"
#include "KUN_FIC.h"
#include "GIIX.h"
#include "basic/KUN_STR.h"
#include "clsCampoImpresion.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "DaoLiterals.h"
#include "KUN_BAS.h"

namespace giix {

namespace {
const QString kCRLFPagina = QStringLiteral("\r\n");

// Runs inside the steps of AsignarPropiedades, so an error raised for a column fails that step's
// group of properties and no other.
QString columnaPagina(const kv::CollectionPtr& fila, const char* nombre)
{
    return vb::CStr(fila->item(QString::fromLatin1(nombre)));
}
} // namespace

// Anything other than H, an empty text included, counts as portrait, so the result is 1 or 2 and
// nothing else.
qint32 clsPaginaImpresion::lngOrientacion() const
{
    return strTextoDefinicion(strOrientacion) == QLatin1String("H") ? 2 : 1;
}

bool clsPaginaImpresion::booEsAnexo() const
{
    return strTextoDefinicion(strAnexo) == QLatin1String("A");
}

// Fills the page in small separate steps: a failed step clears ok but the following property steps
// still run, so one load can report several bad columns. Marks and lists are attempted only while
// ok holds, because both use strCodigo, set by the first step. On false the page may be partly
// filled and should not be printed.
bool clsPaginaImpresion::AsignarPropiedades(const dao::DatabasePtr& dtb, const clsDocumentoImpresion& documento,
                                            const kv::CollectionPtr& fila, const QString& tablaListas,
                                            const QString& tablaCampos)
{
    bool ok = true;
    const QString titulo = QStringLiteral("Asignar Propiedades");
    auto paso = [&](const std::function<void()>& cuerpo) {
        if (!booPaso(titulo, cuerpo))
            ok = false;
    };
    // Dropped before anything is read, so a load that fails early leaves no marks or lists of the
    // page held before.
    m_marcas.reset();
    m_listas.reset();
    strDocumento = documento.strCodigo;
    paso([&] {
        strCodigo = strTextoDefinicion(columnaPagina(fila, "ID_PAGINA"));
        strDescripcion = vb::Trim(columnaPagina(fila, "DESCRIPCION"));
        strFichero = strTextoDefinicion(columnaPagina(fila, "FICHERO"));
        strTag = strTextoDefinicion(columnaPagina(fila, "TAG"));
        strNumHoja = strTextoDefinicion(columnaPagina(fila, "NUM_HOJA"));
        strAnexo = strTextoDefinicion(columnaPagina(fila, "ANEXO"));
        strEspecial = strTextoDefinicion(columnaPagina(fila, "ESPECIAL"));
        strIdPagFtoComun = strTextoDefinicion(columnaPagina(fila, "ID_PAG_FTO_COMUN"));
    });
    paso([&] {
        // An empty common format id falls back to the sheet number: NUM_HOJA 3 with no
        // ID_PAG_FTO_COMUN gives 3. The result is also written back into fila, which is shared
        // with the caller, so the caller's row changes too.
        if (strIdPagFtoComun.isEmpty()) {
            strIdPagFtoComun = strNumHoja;
            const QString clave = QStringLiteral("ID_PAG_FTO_COMUN");
            if (fila->contains(clave))
                fila->remove(clave);
            // The old entry has to be removed first, because adding under a key that is already
            // there is an error.
            fila->add(strIdPagFtoComun, clave);
        }
    });
    paso([&] {
        // Both S and X mean vital; any other text, or none, means not vital.
        const QString v = strTextoDefinicion(columnaPagina(fila, "VITAL"));
        booVital = v == QLatin1String("S") || v == QLatin1String("X");
    });
    paso([&] {
        // Normalised to H or V here, so later readers of strOrientacion, the form in file mode
        // among them, never meet a third value.
        strOrientacion = strTextoDefinicion(columnaPagina(fila, "ORIENTACION")) == QLatin1String("H") ? QStringLiteral("H")
                                                                                               : QStringLiteral("V");
    });
    if (ok) {
        QString marcas;
        paso([&] { marcas = columnaPagina(fila, "MARCAS"); });
        if (ok && !booAsignarMarcas(marcas, documento))
            ok = false;
    }
    if (ok && !booCargarListas(dtb, documento, tablaListas, tablaCampos))
        ok = false;
    // Must become null, not an empty collection: colCampos loads only when this pointer is null
    // and would otherwise go on returning the earlier fields. It is reset after a failure as well.
    m_campos.reset();
    return ok;
}

// Adds an entry with MARCA and VALOR under the normalised name. A name that is already present
// makes the add throw, so the result is false and the first entry stays. The value is normalised
// too, unlike in the strMarca setter, which stores it as given.
bool clsPaginaImpresion::booAgregarMarca(const QString& nombre, const QString& valor)
{
    try {
        const QString n = strTextoDefinicion(nombre);
        if (!m_marcas)
            m_marcas = kv::Collection::create();
        auto entrada = kv::Collection::create();
        entrada->add(n, QStringLiteral("MARCA"));
        entrada->add(strTextoDefinicion(valor), QStringLiteral("VALOR"));
        m_marcas->add(entrada, n);
        return true;
    } catch (...) {
        return false;
    }
}

// Starts every registered mark with an empty value and then applies the page's own "name=value"
// pairs. With A and B registered and the text "a=1", the text becomes "A=1", A gets 1 and B stays
// empty. The first bad item ends the work with false; pairs applied before it remain.
bool clsPaginaImpresion::booAsignarMarcas(const QString& marcas, const clsDocumentoImpresion& documento)
{
    bool ok = true;
    booPaso(QStringLiteral("booAsignarMarcas"), [&] {
        const QString contexto = QStringLiteral("Documento: '") + documento.strCodigo + QStringLiteral("'.") + kCRLFPagina
            + QStringLiteral("Página: '") + strCodigo + QStringLiteral("'.") + kCRLFPagina;
        // Created even when there is no text to apply, so strMarca finds each registered mark on
        // the page and returns "" for the ones not set.
        m_marcas = kv::Collection::create();
        if (const auto registradas = documento.colMarcasRegistradas())
            for (const kv::Variant& nombre : *registradas)
                booAgregarMarca(vb::CStr(nombre), QString());
        // The whole list is normalised before it is split, so mark values are upper-cased along
        // with their names.
        const QString texto = strTextoDefinicion(marcas);
        if (texto.isEmpty())
            return;
        kv::Collection items;
        kun::DescomponerCadena(texto, QStringLiteral(","), &items, 0, true, false);
        for (const kv::Variant& v : items) {
            const QString item = vb::CStr(v);
            kv::Collection partes;
            kun::DescomponerCadena(item, QStringLiteral("="), &partes, 2, true, false);
            // An item must split into exactly a name and a value. The return below leaves only the
            // lambda, and the step then counts as done, so ok has to be cleared by hand first.
            if (partes.count() != 2) {
                MsgBoxGIIX(contexto + QStringLiteral("Error de sintaxis en la marca: '") + item + QStringLiteral("'."),
                           platform::vbOKOnly);
                ok = false;
                return;
            }
            if (!documento.booMarcaRegistrada(partes.text(1))) {
                MsgBoxGIIX(contexto + QStringLiteral("Marca no registrada: ") + item + QStringLiteral("'."),
                           platform::vbOKOnly);
                ok = false;
                return;
            }
            // The setter only replaces entries that exist, which is why the registered marks were
            // added beforehand.
            strMarca(partes.text(1), partes.text(2));
        }
    }) || (ok = false);
    return ok;
}

// An empty result can mean a mark without a value, a missing mark or a failed read; only the
// missing mark is announced with the box.
QString clsPaginaImpresion::strMarca(const QString& nombre) const
{
    const QString n = strTextoDefinicion(nombre);
    if (!m_marcas || !m_marcas->contains(n)) {
        MsgBoxGIIX(QStringLiteral("No se encuentra la marca '") + n + QStringLiteral("' en la página '") + strCodigo
                       + QStringLiteral("'."),
                   platform::vbOKOnly);
        return {};
    }
    try {
        return m_marcas->collection(n)->text(QStringLiteral("VALOR"));
    } catch (...) {
        return {};
    }
}

void clsPaginaImpresion::strMarca(const QString& nombre, const QString& valor)
{
    const QString n = strTextoDefinicion(nombre);
    if (!m_marcas || !m_marcas->contains(n)) {
        MsgBoxGIIX(QStringLiteral("No se encuentra la marca '") + n + QStringLiteral("' en la página '") + strCodigo
                       + QStringLiteral("'."),
                   platform::vbOKOnly);
        return;
    }
    try {
        m_marcas->collection(n)->set(QStringLiteral("VALOR"), valor);
    } catch (...) {
    }
}

// Reads the lists defined on this page plus the new-kind lists that name it as their additional
// page. A list of P1 with additional page P2 and CONTADOR 0 is loaded by both pages, on P2 as an
// external list; with CONTADOR 5 only P1 loads it.
bool clsPaginaImpresion::booCargarListas(const dao::DatabasePtr& dtb, const clsDocumentoImpresion& documento,
                                         const QString& tablaListas, const QString& tablaCampos)
{
    bool ok = true;
    booPaso(QStringLiteral("booCargarListas"), [&] {
        m_listas = kv::Collection::create();
        const QString tabla = dao::bracketName(tablaListas);
        const QString doc = dao::quoteText(documento.strCodigo);
        const QString pag = dao::quoteText(strCodigo);
        // UNION, unlike UNION ALL, drops identical rows, so a list whose page and additional page
        // are the same arrives once. Twice would repeat its key in m_listas and fail the load.
        const QString sql = QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE ID_DOCUMENTO = ") + doc
            + QStringLiteral(" AND ID_PAGINA = ") + pag + QStringLiteral(" UNION SELECT * FROM ") + tabla
            + QStringLiteral(" WHERE ID_DOCUMENTO = ") + doc + QStringLiteral(" AND ID_PAGINA_ADICIONAL = ") + pag
            + QStringLiteral(" AND (CONTADOR IS NULL OR CONTADOR = 0)");
        const kv::CollectionPtr filas = kun::colConsultaDAO(dtb, sql);
        // Only null is a failure. An empty result is a page without lists: m_listas stays empty
        // and the method returns true.
        if (!filas) {
            MsgBoxGIIX(QStringLiteral("Error al cargar la información de impresión de listas de la tabla '")
                       + tablaListas + QStringLiteral("'."));
            ok = false;
            return;
        }
        for (const kv::Variant& v : *filas) {
            auto lista = std::make_shared<clsListaImpresion>();
            // The first list that fails ends the loop. Lists added before it stay in m_listas, so
            // the return value, not the collection, tells whether the load is complete.
            if (!lista->booCargar(*this, v.toObjectAs<kv::Collection>(), dtb, tablaCampos)) {
                ok = false;
                return;
            }
            // Stored under the same kv::key form that objListaImpresion builds for its lookup; the
            // two must change together.
            m_listas->add(lista, kv::key(lista->strID_Lista));
        }
    }) || (ok = false);
    return ok;
}

// The fields table and database come from the processor of the first successful call. Later calls
// return the kept collection whatever processor they pass, until AsignarPropiedades resets it.
kv::CollectionPtr clsPaginaImpresion::colCampos(ClsProcesadorImpresion& pi)
{
    if (m_campos)
        return m_campos;
    m_campos = kv::Collection::create();
    bool ok = true;
    booPaso(QStringLiteral("colCampos"), [&] {
        const QString tabla = dao::bracketName(pi.strTablaImpresosCampos());
        // The inner join leaves out a field whose CONTADORPARTIDA has no match in the master
        // table, without any message.
        const QString sql = QStringLiteral("SELECT C.PX, C.PY, C.CONTADORPARTIDA, C.NUM, C.TIPO, C.ALINEACION, C.VITAL, "
                                           "C.TABLA, C.TAG, C.LST_ID, C.LST_VITAL, C.LST_TIPO, C.LST_FTO_COMUN, "
                                           "PM.PARTIDA AS PARTIDA_NUMERO, PM.TIPO AS PARTIDA_TIPO FROM ")
            + tabla + QStringLiteral(" AS C INNER JOIN [PARTIDAS MAESTRO] AS PM ON C.CONTADORPARTIDA = PM.CONTADOR "
                                     "WHERE C.ID_PAGINA = ")
            + dao::quoteText(strCodigo) + QStringLiteral(" ORDER BY C.PY, C.PX");
        const kv::CollectionPtr filas = kun::colConsultaDAO(pi.objDtbImpresos(), sql);
        if (!filas) {
            ok = false;
            return;
        }
        for (const kv::Variant& v : *filas) {
            auto campo = std::make_shared<clsCampoImpresion>();
            if (!campo->AsignarPropiedades(v.toObjectAs<kv::Collection>(), false)) {
                ok = false;
                return;
            }
            // Fields of new-kind lists are left out because clsListaImpresion holds and prints its
            // own; keeping them here would print them a second time as loose page fields.
            if (!campo->booListaNueva())
                m_campos->add(campo);
        }
    }) || (ok = false);
    // A partly filled collection must not survive, or the next call would take it for the complete
    // set.
    if (!ok)
        m_campos.reset();
    return m_campos;
}

ListaPtr clsPaginaImpresion::objListaImpresion(const QString& codigo) const
{
    // Declared outside the step so that it stays null when the lookup throws; the test after the
    // step then adds a message naming the list and the page.
    ListaPtr lista;
    booPaso(QStringLiteral("objListaImpresion"), [&] {
        if (!m_listas)
            throw vb::Error(vb::errObjectNotSet);
        lista = m_listas->item(kv::key(strTextoDefinicion(codigo))).toObjectAs<clsListaImpresion>();
    });
    if (!lista)
        MsgBoxGIIX(QStringLiteral("No se encuentra la lista de impresión '") + codigo
                   + QStringLiteral("' en la página '") + strCodigo + QStringLiteral("'."));
    return lista;
}

QString clsPaginaImpresion::strPropiedadesGrid() const
{
    const QChar tab = QLatin1Char('\t');
    return strCodigo + tab + strDescripcion + tab + strFichero + tab
        + (booVital ? QStringLiteral("S") : QStringLiteral("N")) + tab + strTag;
}

// n counts from 1, as the collection does, so 0 and count + 1 both give "". The call may load the
// fields if nothing has used them yet.
QString clsPaginaImpresion::strPropiedadesCampos(ClsProcesadorImpresion& pi, qint32 n)
{
    try {
        const auto campos = colCampos(pi);
        if (!campos || n < 1 || n > campos->count())
            return {};
        return campos->item(n).toObjectAs<clsCampoImpresion>()->strPropiedadesGrid();
    } catch (...) {
        return {};
    }
}

namespace {
// The data collection of a new-kind list under its id; nothing after the lookup's error box.
kv::CollectionPtr datosDeLista(const clsListaImpresion& lista, const kv::CollectionPtr& datosListas,
                               const QString& titulo)
{
    kv::CollectionPtr datos;
    booPaso(titulo, [&] {
        if (!datosListas)
            throw vb::Error(vb::errObjectNotSet);
        // The caller's data is keyed by the plain list id, not by the prefixed key used in
        // m_listas.
        datos = datosListas->collection(lista.strID_Lista);
    });
    return datos;
}
} // namespace

QString clsPaginaImpresion::strRutaPreimpreso(const ClsProcesadorImpresion& pi) const
{
    try {
        return kun::strComponerRuta(pi.strCarpetaWMF(), strFichero);
    } catch (...) {
        return {};
    }
}

// In printer mode the image is drawn at once, so callers run this before the fields to have the
// text land over it. In file mode the path and the page's identity go to the processor's form
// instead. In any other mode, or in file mode without a form, nothing happens.
void clsPaginaImpresion::ImprimirPreImpreso(ClsProcesadorImpresion& pi)
{
    booPaso(QStringLiteral("Imprimir Preimpreso"), [&] {
        const QString ruta = strRutaPreimpreso(pi);
        if (pi.lngModoImpresion() == ClsProcesadorImpresion::ModoImpresora) {
            bool fallo = false;
            Impresora_ImprimirPreimpreso(ruta, fallo);
            // The "not valid" mark of a development run is applied in printer mode only.
            if (pi.booDesarrollo())
                ImprimirMarcarEjemplarNoValido(pi, *pi.picMarcaNoValidoDesarrollo());
        } else if (pi.lngModoImpresion() == ClsProcesadorImpresion::ModoFichero && pi.frmProcesadorDOC()) {
            (void)pi.frmProcesadorDOC()->booCargarPreimpreso(ruta, strNumHoja, strDescripcion, strOrientacion,
                                                             strEspecial, strCodigo, strIdPagFtoComun);
        }
    });
}

// Stops at the first vital field whose computed value is more than blanks.
bool clsPaginaImpresion::booCampoVitalConValor(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos)
{
    const kv::CollectionPtr campos = colCampos(pi);
    // Throws instead of returning false, so that a failed field load makes the caller's step fail
    // and is not mistaken for a page with no vital values.
    if (!campos)
        throw vb::Error(vb::errObjectNotSet);
    for (const kv::Variant& v : *campos) {
        const auto campo = v.toObjectAs<clsCampoImpresion>();
        if (campo->booVital() && !vb::Trim(campo->strValor(datos, &pi)).isEmpty())
            return true;
    }
    return false;
}

// First decides inside a step whether the page is due, then prints it outside that step. The
// decision goes through all new-kind lists even once one has data, because a single list without
// its data collection cancels the page.
void clsPaginaImpresion::ImprimirPag(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos, bool imprimirSiempre,
                                     const kv::CollectionPtr& datosListas, bool* paginaImpresa)
{
    if (paginaImpresa)
        *paginaImpresa = false;
    const QString titulo = QStringLiteral("Imprimir Pagina");
    bool imprimir = false;
    const bool ok = booPaso(titulo, [&] {
        bool hayDatosLista = false;
        if (m_listas) {
            for (const kv::Variant& v : *m_listas) {
                const auto lista = v.toObjectAs<clsListaImpresion>();
                if (!lista->booNuevaVersion())
                    continue;
                const kv::CollectionPtr datosLista = datosDeLista(*lista, datosListas, titulo);
                if (!datosLista) {
                    MsgBoxGIIX(QStringLiteral("Página: ") + strCodigo + kCRLFPagina + QStringLiteral("Lista: ")
                               + lista->strID_Lista + kCRLFPagina + QStringLiteral("Error: ")
                               + QStringLiteral("No se encuentran los datos de impresión."));
                    // Leaves the lambda with imprimir still false, so the page is dropped even
                    // when it is vital or imprimirSiempre was asked for. The step itself counts as
                    // successful, which is why both ok and imprimir are tested afterwards.
                    return;
                }
                if (lista->strSublista_Tipo == QLatin1String("SIMPLE")) {
                    const QString k = QStringLiteral("DATOS");
                    // The contains test comes first because asking for an absent key is an error
                    // and would fail the whole step.
                    if (datosLista->contains(k) && datosLista->collection(k) && datosLista->collection(k)->count() > 0)
                        hayDatosLista = true;
                } else if (lista->strSublista_Tipo == QLatin1String("DETALLE") && datosLista->count() > 0) {
                    // Detail data holds one pair per sub-list, and only the first pair is looked
                    // at for this decision.
                    const auto primera = datosLista->collection(1);
                    const QString k = QStringLiteral("DATOS");
                    if (primera && primera->contains(k) && primera->collection(k) && primera->collection(k)->count() > 0)
                        hayDatosLista = true;
                }
            }
        }
        // The field test stands last because it may load the fields and compute their values; it
        // is skipped as soon as a cheaper reason holds.
        imprimir = imprimirSiempre || booVital || hayDatosLista || booCampoVitalConValor(pi, datos);
    });
    if (!ok || !imprimir)
        return;
    // Set before printing, so true means the page was due and started, not that each field and
    // list came out.
    if (paginaImpresa)
        *paginaImpresa = true;
    ImprimirContenidoPagina(pi, datos, datosListas);
}

// Each stage has its own step: a failure in the fields does not keep the lists from printing, but
// it does skip the fields after the failing one. Orientation is set before anything is drawn.
void clsPaginaImpresion::ImprimirContenidoPagina(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos,
                                                 const kv::CollectionPtr& datosListas)
{
    const QString titulo = QStringLiteral("Imprimir Página");
    booPaso(titulo, [&] { pi.EstablecerOrientacion(lngOrientacion()); });
    ImprimirPreImpreso(pi);
    booPaso(titulo, [&] {
        const kv::CollectionPtr campos = colCampos(pi);
        if (!campos)
            throw vb::Error(vb::errObjectNotSet);
        for (const kv::Variant& v : *campos)
            v.toObjectAs<clsCampoImpresion>()->ImprimirCampo(pi, datos);
    });
    booPaso(titulo, [&] {
        if (!m_listas)
            return;
        for (const kv::Variant& v : *m_listas) {
            const auto lista = v.toObjectAs<clsListaImpresion>();
            if (!lista->booNuevaVersion())
                continue;
            const kv::CollectionPtr datosLista = datosDeLista(*lista, datosListas, titulo);
            if (!datosLista) {
                MsgBoxGIIX(QStringLiteral("No se encuentran los datos de impresión de la lista '") + lista->strID_Lista
                           + QStringLiteral("' de la página '") + strCodigo + QStringLiteral("'."));
                // Skips just this list, whereas ImprimirPag refuses the whole page. Pages that
                // come through ImprimirPag have passed that check already, so this matters when
                // the method is called directly.
                continue;
            }
            (void)lista->booImprimir(pi, datosLista, true);
        }
    });
    // Outside the steps, so the page is ended even after one of them failed and the next page does
    // not print on top of it.
    NuevaPaginaModoSalida(pi);
}

// Qualifies by the vital flag or a vital field's value alone; the number of rows plays no part.
// When the page does not qualify, filas is left untouched, which matters to a caller that loops
// until the rows run out.
void clsPaginaImpresion::ImprimirListado(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos,
                                         const kv::CollectionPtr& filas, qint32 maximo, qint32 salto)
{
    bool califica = false;
    if (!booPaso(QStringLiteral("Imprimir listado"), [&] { califica = booVital || booCampoVitalConValor(pi, datos); }))
        return;
    if (califica)
        ImprimirContenidoListado(pi, datos, filas, maximo, salto);
}

// Fields split on booTabla: the others print once from datos, the table ones once per row.
// Orientation is not set here, so the caller has to set it beforehand.
void clsPaginaImpresion::ImprimirContenidoListado(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos,
                                                  const kv::CollectionPtr& filas, qint32 maximo, qint32 salto)
{
    const QString titulo = QStringLiteral("Imprimir Página Listado");
    ImprimirPreImpreso(pi);
    // Shared by both steps. It stays null if the load fails, and the rows are then neither printed
    // nor removed; if only a loose field fails, the rows still print.
    kv::CollectionPtr campos;
    booPaso(titulo, [&] {
        campos = colCampos(pi);
        if (!campos)
            throw vb::Error(vb::errObjectNotSet);
        for (const kv::Variant& v : *campos) {
            const auto campo = v.toObjectAs<clsCampoImpresion>();
            if (!campo->booTabla)
                campo->ImprimirCampo(pi, datos);
        }
    });
    booPaso(titulo, [&] {
        if (!campos || !filas)
            return;
        // Fixed before the loop because filas shrinks as it runs. With 25 rows and maximo 10,
        // successive calls print 10, 10 and 5 rows, and r starts again at 1 each time. A maximo of
        // 0 prints no rows.
        const qint32 n = qMin(maximo, static_cast<qint32>(filas->count()));
        for (qint32 r = 1; r <= n && filas->count() > 0; ++r) {
            const kv::CollectionPtr fila = filas->collection(1);
            for (const kv::Variant& v : *campos) {
                const auto campo = v.toObjectAs<clsCampoImpresion>();
                if (campo->booTabla)
                    campo->ImprimirCampoListado(pi, fila, r, salto);
            }
            // Removed only after its fields have printed, so a row that fails stays at the front
            // of the collection.
            filas->remove(1);
        }
    });
}

// Uses up the caller's collection; with null data only the pre-printed image comes out.
void clsPaginaImpresion::ImprimirAnexo(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos)
{
    ImprimirPreImpreso(pi);
    booPaso(QStringLiteral("Imprimir Anexo"), [&] {
        if (!datos)
            return;
        while (datos->count() > 0) {
            // A new field for each description, so no property carries over from one entry to the
            // next.
            clsCampoImpresion campo;
            campo.ImprimirAnexo(pi, datos->collection(1));
            // This removal is what ends the loop. An entry that throws is not removed and stays in
            // the collection with those behind it.
            datos->remove(1);
        }
    });
}

// An error in one field ends the test print quietly, without the box that the other print methods
// show.
void clsPaginaImpresion::ImprimirPaginaPrueba(ClsProcesadorImpresion& pi)
{
    try {
        ImprimirPreImpreso(pi);
        if (const kv::CollectionPtr campos = colCampos(pi))
            for (const kv::Variant& v : *campos)
                v.toObjectAs<clsCampoImpresion>()->ImprimirCampoPrueba(pi);
    } catch (...) {
    }
}

} // namespace giix
