// ClsProcesadorImpresion: creation, start, loading of the print definitions, lookups, settings.
#include "ClsProcesadorImpresion.h"

#include "B_FUN_IMAGEN.h"
#include "B_PRINTER.h"
#include "GIIX.h"
#include "basic/KUN_FIC.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "DaoLiterals.h"
#include "KUN_BAS.h"

namespace giix {

// Holds the loaded print definitions and starts print jobs from them. booIniciar reads documents,
// pages and messages from the database; later jobs run on copies that share those pages and
// messages but have their own output. A job start readies the printer or a file writer and then
// sets mode and output together through EstablecerSalida, which later decides where page ends and
// document ends go. The list of work folders is shared between a processor and its copies. Most
// public calls catch their errors and answer with false, none, 0 or an empty text, so a start must
// have succeeded before its result is used.
bool booNombreTablaValido(const QString& nombre)
{
    if (vb::Trim(nombre).isEmpty())
        return false;
    // Letters of any alphabet, digits, "_" and blanks pass, so a bracket or quote cannot close the
    // bracketed name early: "PAGINAS_2" is taken, "PAG]X" is not.
    for (const QChar c : nombre)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char(' ')))
            return false;
    return true;
}

ClsProcesadorImpresion::ClsProcesadorImpresion() = default;

bool ClsProcesadorImpresion::booModoGeneracionFicXML() const
{
    // Asked of the output only in file mode; before a job starts there is no output and the answer
    // is false.
    return m_modo == ModoFichero && m_salida && m_salida->booModoGeneracionFicXML();
}

QString ClsProcesadorImpresion::strVersionAplicacion() const
{
    // Two digits are a minimum width, not a cut: 3 and 7 give "V0307", 12 and 105 give "V12105".
    return QStringLiteral("V") + QStringLiteral("%1").arg(m_appMajor, 2, 10, QLatin1Char('0'))
        + QStringLiteral("%1").arg(m_appMinor, 2, 10, QLatin1Char('0'));
}

bool ClsProcesadorImpresion::booIniciar(const dao::DatabasePtr& dtb, const QString& idioma, const QString& documento,
                                        const QString& carpetaWMF, const QString& codigoAplicacion, qint32 appMajor,
                                        qint32 appMinor, qint32 appRevision, const QString& tablaDocumentos,
                                        const QString& tablaPaginas, const QString& tablaCampos,
                                        const QString& tablaListas, const QString& tablaMensajes)
{
    strGrupo.clear();
    strIDContenido.clear();
    // The closing nullptr means there is nothing to share, so definitions and messages are read
    // from the database.
    return booIniciarObjeto(QStringLiteral("booIniciar"), dtb, idioma, documento, carpetaWMF, codigoAplicacion,
                            appMajor, appMinor, appRevision, tablaDocumentos, tablaPaginas, tablaCampos, tablaListas,
                            tablaMensajes, nullptr);
}

bool ClsProcesadorImpresion::booIniciarCopia(const ClsProcesadorImpresion& o)
{
    // Pointers are handed over, not the contents: the copy works on the same page objects and
    // message manager, which spares it the queries.
    const Compartido c{o.m_paginas, o.m_paginasNormales, o.m_paginasAnexo, o.m_gesMensajes};
    return booIniciarObjeto(QStringLiteral("booIniciar"), o.m_dtb, o.m_idioma, o.m_documento, o.m_carpetaWMF,
                            o.m_codigoAplicacion, o.m_appMajor, o.m_appMinor, o.m_appRevision, o.m_tablaDocumentos,
                            o.m_tablaPaginas, o.m_tablaCampos, o.m_tablaListas, o.m_tablaMensajes, &c);
}

bool ClsProcesadorImpresion::booIniciarObjeto(const QString& titulo, const dao::DatabasePtr& dtb,
                                              const QString& idioma, const QString& documento,
                                              const QString& carpetaWMF, const QString& codigoAplicacion,
                                              qint32 appMajor, qint32 appMinor, qint32 appRevision,
                                              const QString& tablaDocumentos, const QString& tablaPaginas,
                                              const QString& tablaCampos, const QString& tablaListas,
                                              const QString& tablaMensajes, const Compartido* compartido)
{
    bool ok = true;
    auto paso = [&](const std::function<void()>& cuerpo) {
        if (!booPaso(titulo, cuerpo))
            ok = false;
    };
    // The output is dropped before anything is checked, so a start that fails leaves the processor
    // with no mode to print in.
    m_modo = ModoNinguno;
    m_salida.reset();
    strGrupo.clear();
    strIDContenido.clear();
    // Cleared so that the test further down loads the messages again, unless a shared manager is
    // put in its place.
    m_gesMensajes.reset();
    // Table names go into SQL in brackets: only plain names are taken.
    for (const QString& t : {tablaDocumentos, tablaPaginas, tablaCampos, tablaListas, tablaMensajes}) {
        if (!booNombreTablaValido(t)) {
            MsgBoxGIIX(QStringLiteral("Nombre de tabla no válido: '") + t + QStringLiteral("'."));
            return false;
        }
    }
    if (!compartido) {
        paso([&] {
            if (!booCargarDefinicionImpresos(dtb, idioma, documento, tablaDocumentos, tablaPaginas, tablaCampos,
                                             tablaListas)) {
                MsgBoxGIIX(QStringLiteral("Error en la carga de la definición de los impresos de '")
                           + (dtb ? dtb->path() : QString()) + QStringLiteral("'."));
                ok = false;
            }
        });
    } else {
        // The document list is not handed over; copies get along with the pages alone.
        m_paginas = compartido->paginas;
        m_paginasNormales = compartido->normales;
        m_paginasAnexo = compartido->anexo;
        m_gesMensajes = compartido->mensajes;
    }
    // Also covers a copy whose source had no message manager: it then loads one of its own.
    if (ok && !m_gesMensajes) {
        paso([&] {
            if (!booCargarMensajes(dtb, tablaMensajes, idioma)) {
                MsgBoxGIIX(QStringLiteral("No se pudo cargar el gestor de mensajes"));
                ok = false;
            }
        });
    }
    if (ok) {
        if (kun::booExisteCarpeta(carpetaWMF)) {
            m_carpetaWMF = carpetaWMF;
        } else {
            MsgBoxGIIX(QStringLiteral("No se encuentra la carpeta '") + carpetaWMF + QStringLiteral("'."));
            ok = false;
        }
    }
    // These values are stored only once every step has passed, because booIniciarCopia later
    // passes them on to copies as they stand.
    if (ok) {
        m_codigoAplicacion = vb::UCase(vb::Trim(codigoAplicacion));
        m_appMajor = appMajor;
        m_appMinor = appMinor;
        m_appRevision = appRevision;
        m_dtb = dtb;
        m_tablaDocumentos = tablaDocumentos;
        m_tablaPaginas = tablaPaginas;
        m_tablaCampos = tablaCampos;
        m_tablaListas = tablaListas;
        m_tablaMensajes = tablaMensajes;
        m_idioma = idioma;
        m_documento = documento;
    }
    return ok;
}

bool ClsProcesadorImpresion::booCargarMensajes(const dao::DatabasePtr& dtb, const QString& tabla, const QString& idioma)
{
    auto gestor = std::make_shared<forms::clsGesMSG>();
    gestor->strTabla = tabla;
    gestor->strIdioma = idioma;
    // Kept before loading, so the pointer alone does not prove that the messages were read; the
    // returned value does.
    m_gesMensajes = gestor;
    return gestor->booCargar(dtb);
}

bool ClsProcesadorImpresion::booCargarDefinicionImpresos(const dao::DatabasePtr& dtb, const QString& idioma,
                                                         const QString& documento, const QString& tablaDocumentos,
                                                         const QString& tablaPaginas, const QString& tablaCampos,
                                                         const QString& tablaListas)
{
    bool ok = true;
    const QString titulo = QStringLiteral("booCargarDefinicionImpresos");
    auto paso = [&](const std::function<void()>& cuerpo) {
        if (!booPaso(titulo, cuerpo))
            ok = false;
    };
    // New collections are created instead of emptying the old ones, since copies made earlier may
    // still hold those.
    m_documentos = kv::Collection::create();
    m_paginas = kv::Collection::create();
    m_paginasNormales = kv::Collection::create();
    m_paginasAnexo = kv::Collection::create();
    const QString lengua = vb::UCase(vb::Trim(idioma));
    // "E" and "EUS", in any case and with outer blanks, choose the _EUS columns; any other
    // language, an empty one included, gets the _CAS ones.
    const bool eus = lengua == QLatin1String("E") || lengua == QLatin1String("EUS");
    const QString colDes = eus ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS");
    const QString colFic = eus ? QStringLiteral("FIC_EUS") : QStringLiteral("FIC_CAS");
    const QString doc = vb::UCase(vb::Trim(documento));
    kv::CollectionPtr filas;
    paso([&] {
        // The language column is renamed to DESCRIPCION, so the code that reads the row need not
        // know which language was chosen.
        QString sql = QStringLiteral("SELECT ID_DOCUMENTO, ") + colDes + QStringLiteral(" AS DESCRIPCION, MARCAS FROM ")
            + dao::bracketName(tablaDocumentos);
        // An empty document code sets no filter and loads every document of the table.
        if (!doc.isEmpty())
            sql += QStringLiteral(" WHERE ID_DOCUMENTO = ") + dao::quoteText(doc);
        filas = kun::colConsultaDAO(dtb, sql);
        // No collection means the query failed. A collection without rows is accepted and ends in
        // a successful load with no pages.
        if (!filas)
            ok = false;
    });
    if (!ok)
        return false;
    for (const kv::Variant& v : *filas) {
        auto documentoImp = std::make_shared<clsDocumentoImpresion>();
        // Documents are keyed by their code. The add runs as a step so that an error in it fails
        // the load.
        if (documentoImp->booAsignarPopiedades(v.toObjectAs<kv::Collection>()))
            paso([&] { m_documentos->add(documentoImp, documentoImp->strCodigo); });
        else {
            MsgBoxGIIX(QStringLiteral("Error al cargar los documentos."));
            ok = false;
        }
    }
    if (!ok)
        return false;
    for (const kv::Variant& v : *m_documentos) {
        const auto d = v.toObjectAs<clsDocumentoImpresion>();
        kv::CollectionPtr paginas;
        paso([&] {
            // One query per document, sorted by ORDEN. Pages are added in that sequence, so the
            // number taken by strCodigoPagina follows it within a document.
            paginas = kun::colConsultaDAO(
                dtb, QStringLiteral("SELECT ID_DOCUMENTO, ID_PAGINA, MARCAS, NUM_HOJA, ID_PAG_FTO_COMUN, ") + colDes
                         + QStringLiteral(" AS DESCRIPCION, ") + colFic
                         + QStringLiteral(" AS FICHERO, ORIENTACION, ANEXO, ESPECIAL, VITAL, TAG FROM ")
                         + dao::bracketName(tablaPaginas) + QStringLiteral(" WHERE ID_DOCUMENTO = ")
                         + dao::quoteText(d->strCodigo) + QStringLiteral(" ORDER BY ORDEN"));
            if (!paginas)
                ok = false;
        });
        if (!ok)
            return false;
        while (ok && paginas->count() > 0) {
            const kv::CollectionPtr fila = paginas->collection(1);
            // Removed before any test so that the skip below still moves on to the next row; fila
            // keeps the row itself alive.
            paginas->remove(1);
            // A page whose identifier carries the "NULL:" marker is left out of all the
            // collections, without an error.
            if (booValorNulo(vb::CStr(fila->item(QStringLiteral("ID_PAGINA")))))
                continue;
            auto pagina = std::make_shared<clsPaginaImpresion>();
            if (!pagina->AsignarPropiedades(dtb, *d, fila, tablaListas, tablaCampos)) {
                ok = false;
                break;
            }
            paso([&] {
                // Each page goes into the full list and into just one of the other two, under the
                // same code, so the annex lookup agrees with the full list.
                m_paginas->add(pagina, pagina->strCodigo);
                if (pagina->booEsAnexo())
                    m_paginasAnexo->add(pagina, pagina->strCodigo);
                else
                    m_paginasNormales->add(pagina, pagina->strCodigo);
            });
        }
    }
    return ok;
}

void ClsProcesadorImpresion::strImpresora(const QString& v)
{
    m_impresora = vb::Trim(v);
}

void ClsProcesadorImpresion::lngOrientacion(qint32 v)
{
    // A wrong value shows a box and leaves the former orientation in place.
    if (v == 1 || v == 2)
        m_orientacion = v;
    else
        MsgBoxGIIX(QStringLiteral("Código de orientación de página incorrecto: ") + QString::number(v));
}

void ClsProcesadorImpresion::TipoLetra(const QString& v)
{
    m_tipoLetra = vb::Trim(v);
}

QString ClsProcesadorImpresion::strTipoLetra() const
{
    // A blank name is stored as empty and read back as COURIER, so callers always get a font name.
    return m_tipoLetra.isEmpty() ? QStringLiteral("COURIER") : m_tipoLetra;
}

namespace {
// The text as a number when the runtime's conversion takes it whole ("" is handled by callers).
bool booConvertirNumero(const QString& texto, double& valor)
{
    bool ok = false;
    const QString t = vb::Trim(texto);
    // The point is tried first as decimal sign and the Spanish form second: "10.5" and "10,5" both
    // give 10.5, "1.234,5" gives 1234.5, but "1.000" is taken by the first attempt and gives 1.
    valor = t.toDouble(&ok);
    if (!ok)
        valor = QLocale(QLocale::Spanish).toDouble(t, &ok);
    return ok;
}
} // namespace

void ClsProcesadorImpresion::TamanoLetra(const QString& v)
{
    if (v.isEmpty()) {
        m_tamanoLetra = 0;
        return;
    }
    double d = 0;
    // A text that is not a number leaves the former size; only an empty one sets it to 0.
    if (booConvertirNumero(v, d))
        m_tamanoLetra = d;
}

void ClsProcesadorImpresion::Copias(const QString& v)
{
    if (v.isEmpty()) {
        m_numCopias = 0;
        return;
    }
    double d = 0;
    // The range is tested before CLng so that a huge number is ignored instead of overflowing.
    // Halves go to the even number: "2,5" gives 2 copies and "3,5" gives 4.
    if (booConvertirNumero(v, d) && d >= -2147483648.0 && d <= 2147483647.0)
        m_numCopias = vb::CLng(d);
}

qint32 ClsProcesadorImpresion::lngNumPaginas() const
{
    return m_paginas ? m_paginas->count() : 0;
}

qint32 ClsProcesadorImpresion::lngNumCampos(const QString& codigo)
{
    try {
        // The code is looked up as given, without the trimming and upper-casing that objPagina
        // does.
        if (!m_paginas || !m_paginas->contains(codigo))
            return 0;
        // The page gets its fields through this processor, so the call is not const; a page
        // without a list counts as 0.
        const auto campos = m_paginas->item(codigo).toObjectAs<clsPaginaImpresion>()->colCampos(*this);
        return campos ? campos->count() : 0;
    } catch (...) {
        return 0;
    }
}

QString ClsProcesadorImpresion::strCodigoPagina(qint32 n) const
{
    try {
        // Pages are numbered from 1; a number outside the list gives an empty text without a box.
        if (!m_paginas || n < 1 || n > m_paginas->count())
            return {};
        return m_paginas->item(n).toObjectAs<clsPaginaImpresion>()->strCodigo;
    } catch (...) {
        return {};
    }
}

PaginaPtr ClsProcesadorImpresion::objPagina(const QString& codigo) const
{
    const QString clave = vb::UCase(vb::Trim(codigo));
    PaginaPtr p;
    try {
        if (m_paginas && m_paginas->contains(clave))
            p = m_paginas->item(clave).toObjectAs<clsPaginaImpresion>();
    } catch (...) {
    }
    // A missing page and an error during the lookup end the same way: one box with the code as the
    // caller wrote it, and none as the result.
    if (!p)
        MsgBoxGIIX(QStringLiteral("No se pudo recuperar la página '") + codigo + QStringLiteral("'."),
                   platform::vbOKOnly);
    return p;
}

kv::CollectionPtr ClsProcesadorImpresion::colCamposPagina(const QString& codigo)
{
    kv::CollectionPtr campos;
    booPaso(QStringLiteral("colCamposPagina"), [&] {
        const PaginaPtr p = objPagina(codigo);
        // objPagina has already shown its box, so nothing more is said here. The box below is for
        // a page that exists but gives no field list.
        if (!p)
            return;
        campos = p->colCampos(*this);
        if (!campos)
            MsgBoxGIIX(QStringLiteral("No se pudo recuperar la lista de campos de la página '") + codigo
                       + QStringLiteral("'."));
    });
    return campos;
}

bool ClsProcesadorImpresion::booEsPaginaAnexo(const QString& codigo) const
{
    try {
        return m_paginasAnexo && m_paginasAnexo->contains(vb::UCase(vb::Trim(codigo)));
    } catch (...) {
        return false;
    }
}

void ClsProcesadorImpresion::EstablecerSalida(qint32 modo, std::shared_ptr<ISalidaImpresion> salida)
{
    // Mode and output are set together because other methods choose by the mode and then use the
    // matching object.
    m_modo = modo;
    m_salida = std::move(salida);
}

namespace {
// Printer-mode output: values drawn on the process-wide printer with the processor's font.
class SalidaImpresora : public ISalidaImpresion {
public:
    explicit SalidaImpresora(ClsProcesadorImpresion& pi) : m_pi(pi) {}
    void ImprimirValor(qint32 x, qint32 y, const QString& tipo, const QString& valor) override
    {
        Impresora_ImprimirValor(m_pi, x, y, tipo, valor);
    }
    // Values in the file-page form are not taken in printer mode; the caller gets false and
    // nothing is drawn.
    bool booImprimirValor(const ValorPaginaFichero&) override { return false; }
    bool booModoGeneracionFicXML() const override { return false; }

private:
    // A plain reference on purpose of lifetime: the processor holds this output in m_salida, and a
    // shared pointer back would keep both alive for good.
    ClsProcesadorImpresion& m_pi;
};
} // namespace

ProcesadorPtr ClsProcesadorImpresion::objCopiaProcesadorImpresion()
{
    ProcesadorPtr copia;
    booPaso(QStringLiteral("objCopiaProcesadorImpresion"), [&] {
        auto nuevo = std::make_shared<ClsProcesadorImpresion>();
        // The copy takes over definitions, database and table names, but not printer, font, size,
        // copies or orientation; those start at their defaults and must be set on the copy.
        if (!nuevo->booIniciarCopia(*this))
            return;
        // The same list object is shared, so a work folder made by the copy can also be removed
        // through the processor it came from.
        nuevo->colCarpetasTemporales = colCarpetasTemporales;
        copia = nuevo;
    });
    return copia;
}

ProcesadorPtr ClsProcesadorImpresion::objProcesadorImpresion_ModoImpresion(const QString& impresora)
{
    ProcesadorPtr r;
    booPaso(QStringLiteral("objProcesadorImpresion_ModoImpresion"), [&] {
        ProcesadorPtr copia = objCopiaProcesadorImpresion();
        // The job starts on the copy, so this processor's own mode and output stay as they were,
        // and a copy that fails to start is dropped.
        if (copia && copia->booIniciarDOC_ModoImpresora(impresora))
            r = copia;
    });
    return r;
}

bool ClsProcesadorImpresion::booIniciarDOC_ModoImpresora(const QString& impresora)
{
    bool ok = false;
    booPaso(QStringLiteral("booIniciarDOC_ModoImpresora"), [&] {
        strGrupo.clear();
        strIDContenido.clear();
        m_impresora = vb::Trim(impresora);
        if (!booSeleccionarImpresora(m_impresora))
            return;
        if (!booInicializarImpresora(impresora, m_orientacion))
            return;
        // Set last, once the printer is ready, so a failed start does not leave the processor in
        // printer mode.
        EstablecerSalida(ModoImpresora, std::make_shared<SalidaImpresora>(*this));
        ok = true;
    });
    return ok;
}

ProcesadorPtr ClsProcesadorImpresion::objProcesadorImpresion_ModoFichero(const QString& tipoEjemplar,
                                                                         const QString& referencia, bool soloDatos,
                                                                         const QString& ficheroXML,
                                                                         const kv::CollectionPtr& valores)
{
    ProcesadorPtr r;
    booPaso(QStringLiteral("objProcesadorImpresion_ModoFichero"), [&] {
        ProcesadorPtr copia = objCopiaProcesadorImpresion();
        if (copia && copia->booIniciarDOC_ModoFichero(tipoEjemplar, referencia, soloDatos, ficheroXML, valores))
            r = copia;
    });
    return r;
}

bool ClsProcesadorImpresion::booIniciarDOC_ModoFichero(const QString& tipoEjemplar, const QString& referencia,
                                                       bool soloDatos, const QString& ficheroXML,
                                                       const kv::CollectionPtr& valores)
{
    bool ok = false;
    booPaso(QStringLiteral("booIniciarDOC_ModoFichero"), [&] {
        strGrupo.clear();
        strIDContenido.clear();
        const QString carpeta = strCrearCarpetaTrabajo();
        if (carpeta.isEmpty())
            return;
        // Recorded before the writer starts, so the folder is cleaned up later even if the start
        // below fails.
        colCarpetasTemporales->add(carpeta);
        auto escritor = std::make_shared<F_PROCESADOR_DOC>();
        m_procesadorDOC = escritor;
        if (!escritor->booIniciarDOC(carpeta, tipoEjemplar, referencia, soloDatos ? 1 : 2, *this, ficheroXML, valores))
            return;
        // The writer is held twice: as the output that takes the values, and in m_procesadorDOC
        // for page breaks, closing and the file name.
        EstablecerSalida(ModoFichero, escritor);
        ok = true;
    });
    return ok;
}

void ClsProcesadorImpresion::FinalizarDocumento()
{
    try {
        if (m_modo == ModoFichero && m_procesadorDOC)
            m_procesadorDOC->FinDocumento();
        else if (m_modo == ModoImpresora)
            Impresora_FinDocumento();
    } catch (...) {
    }
}

void ClsProcesadorImpresion::Cerrar_DOC()
{
    try {
        // The mode is not reset on closing, so it is the missing writer that turns a second call
        // into a no-op.
        if (m_modo != ModoFichero || !m_procesadorDOC)
            return;
        m_procesadorDOC->Cerrar();
        m_procesadorDOC.reset();
        m_salida.reset();
    } catch (...) {
    }
}

void ClsProcesadorImpresion::EstablecerOrientacion(qint32 orientacion)
{
    booPaso(QStringLiteral("Establecer Orientación"), [&] {
        if (m_modo == ModoImpresora)
            giix::EstablecerOrientacion(orientacion == -1 ? m_orientacion : orientacion);
    });
}

QString ClsProcesadorImpresion::strFicheroDOC() const
{
    try {
        // Empty before a file job starts and again after Cerrar_DOC, so the name must be fetched
        // before closing.
        return m_procesadorDOC ? m_procesadorDOC->strFicheroDOC() : QString();
    } catch (...) {
        return {};
    }
}

void ClsProcesadorImpresion::DestruirCarpetasTemporales()
{
    if (!colCarpetasTemporales)
        return;
    while (colCarpetasTemporales->count() > 0) {
        try {
            const QString carpeta = colCarpetasTemporales->text(1);
            // The folder is emptied first and then removed. An error in either call is swallowed
            // and the next folder is tried.
            kun::VaciarCarpeta(carpeta);
            kun::EliminarCarpeta(carpeta);
        } catch (...) {
        }
        // Outside the try so that a folder that could not be deleted also leaves the list;
        // otherwise the loop would never end. Copies sharing the list see it emptied too.
        colCarpetasTemporales->remove(1);
    }
}

} // namespace giix
