// clsImpresion and the print of the attached documents.
#include "clsImpresion.h"

#include "F_IMPRESORA.h"
#include "clsGestorMensajes.h"
#include "clsgestorObjetos.h"

#include "ClsProcesadorImpresion.h"
#include "Impresoras.h"
#include "FuncionesBasicas_HOST.h"
#include "clsCampoImpresion.h"
#include "clsListaImpresion.h"
#include "clsPaginaImpresion.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace anx {

namespace {
// Prints an attached document: booImprimirDocumento reads and checks it, asks for place, date,
// printer and copies, and builds the values to print. It then makes two passes over the page
// definitions. The first prints the normal pages and files the lines that do not fit under their
// annex page; the second prints the annex pages that received lines. Both passes share the
// collection of annex lines, so their order matters. The finished file is sent to the printer once
// for each copy.
clsImpresion::PedirOpciones& pedir()
{
    // One hook for the whole program, created on first use. While it is empty,
    // booRecuperarDatosImpresion shows its own dialog.
    static clsImpresion::PedirOpciones p;
    return p;
}

// A definition that cannot be printed as it stands: said once, printing goes on.
void ErrorDefinicion(const QString& p_strTexto)
{
    platform::MsgBox(QStringLiteral("Definición de impresión incorrecta: ") + p_strTexto, platform::vbInformation,
                     QStringLiteral("Imprimir página normal"));
}

// The signature field of each document object.
QString campoFirma(const QString& objeto)
{
    if (objeto == QLatin1String("CONTESTACION"))
        return QStringLiteral("CONT_FIRMA_FEC");
    if (objeto == QLatin1String("RECTIFICACION"))
        return QStringLiteral("RECT_FIRMA_FEC");
    // Any object name other than the two above gets this field; the name itself is not checked.
    return QStringLiteral("RECU_FIRMA_FEC");
}
} // namespace

// Replaces the hook for every clsImpresion, not just one. An empty function brings the dialog
// back.
void clsImpresion::setPedirOpciones(PedirOpciones p_pedir)
{
    pedir() = std::move(p_pedir);
}

// Divides rounding up: 25 lines at 10 a sheet give 3, and 20 give 2. Zero or negative input gives
// 0, which also keeps the division away from a zero divisor. The result must fit in 16 bits.
std::int16_t clsImpresion::CalcularNumeroHojas(std::int32_t p_intLineas, std::int32_t p_intLineasHoja)
{
    if (p_intLineas < 1 || p_intLineasHoja < 1)
        return 0;
    return static_cast<std::int16_t>(p_intLineas / p_intLineasHoja + (p_intLineas % p_intLineasHoja > 0 ? 1 : 0));
}

// Cuts at a line end if one falls within the length, otherwise after the last blank, otherwise in
// mid-word. With length 10, "Una prueba larga" gives "Una ", "prueba " and "larga"; the blank
// stays at the end of the line it closes. Lines are added to whatever the destination already
// holds.
void clsImpresion::TextoAColeccion(kv::Collection& p_colDestino, const QString& p_strTexto, std::int32_t p_lngLongitud)
{
    vb::Trap t(QStringLiteral("Texto a colección"));
    // The line is taken by value because the conversion needs a text it can work on. Cutting is
    // done before it, so lengths are measured on the unconverted text.
    const auto anadir = [&](QString linea) {
        t.step([&] {
            (void)fbas::booConvertirCadenaHOST(linea);
            p_colDestino.add(linea);
        });
    };
    if (p_lngLongitud < 1) {
        // Nothing to cut at: the text goes as one line.
        anadir(p_strTexto);
        return;
    }
    const int L = p_lngLongitud;
    // A line typed in the program's windows ends in LF alone: every line end counts as CR LF.
    QString resto = p_strTexto;
    // CR LF must be reduced before the lone CR; the other way round, each CR LF would become two
    // line ends.
    resto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    resto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The closing CR lets the last line be found by the same test as the others.
    if (!resto.endsWith(QLatin1Char('\r')))
        resto += QLatin1Char('\r');
    // Stops once only blanks are left, so a blank text yields no lines at all.
    while (!vb::Trim(resto).isEmpty()) {
        const QString candidata = resto.left(L);
        const int cr = static_cast<int>(candidata.indexOf(QLatin1Char('\r')));
        if (cr >= 0) {
            anadir(resto.left(cr));
            // Skips CR and LF together. After the closing CR, which has no LF, the start lies past
            // the end and mid gives an empty text, ending the loop.
            resto = resto.mid(cr + 2);
            continue;
        }
        const int blanco = static_cast<int>(candidata.lastIndexOf(QLatin1Char(' ')));
        if (blanco >= 0) {
            // Taking the blank along removes at least one character each time, so the loop
            // advances even when the blank comes first.
            anadir(resto.left(blanco + 1));
            resto = resto.mid(blanco + 1);
        } else {
            // A word longer than the line is cut at the length: with 4, "abcdefg" gives "abcd" and
            // then "efg".
            anadir(candidata);
            resto = resto.size() > L ? resto.mid(L) : QString();
        }
    }
}

// Prints the page with the lines that fit. Those that do not are left in p_colListadosAnexos,
// which the caller hands to each normal page in turn and reads only after the last.
void clsImpresion::ImprimirPaginaNormal(giix::ClsProcesadorImpresion& p_objProcImp, giix::clsPaginaImpresion& p_objPagina,
                                        const kv::CollectionPtr& p_colMAC, const QString& p_strTitulo,
                                        const kv::CollectionPtr& p_colListadosAnexos)
{
    const kv::CollectionPtr datosListas = colDatosListas(p_objPagina, p_colMAC, p_colListadosAnexos);
    vb::Trap t(QStringLiteral("Imprimir página normal"));
    t.step([&] { p_objProcImp.ImprimirPagina(p_colMAC, p_objPagina.strCodigo, p_strTitulo, false, datosListas); });
}

// Returns, by list name, a pair: DATOS with the lines for this page and TOTALES with the number of
// annex sheets. If a detail wraps into 25 lines on a page list of 10, 10 go to DATOS and 15 to the
// annex; at 8 lines a sheet the totals show 2. The annex lines do not come back in the result but
// through p_colListadosAnexos.
kv::CollectionPtr clsImpresion::colDatosListas(giix::clsPaginaImpresion& p_objPagina, const kv::CollectionPtr& p_colMAC,
                                               const kv::CollectionPtr& p_colListadosAnexos)
{
    vb::Trap t(QStringLiteral("Imprimir página normal"));
    const auto datosListas = kv::Collection::create();
    const kv::CollectionPtr listas = p_objPagina.colListas();
    // A page may come without a collection of lists; the loop then does not run and the result is
    // empty.
    for (int n = 1; listas && n <= listas->count(); ++n) {
        t.step([&] {
            const auto lista = listas->item(n).toObjectAs<giix::clsListaImpresion>();
            const auto lineasPagina = kv::Collection::create();
            const auto lineasAnexo = kv::Collection::create();
            const auto totales = kv::Collection::create();
            const auto datosLista = kv::Collection::create();
            // The working values belong to this list alone.
            QString claveDetalle, textoDetalle, claveTotal1, claveTotal2;
            std::int32_t longitud = 0;
            bool conTotales = false;
            bool conDetalle = false;
            std::int16_t hojas = 0;
            for (const kv::Variant& v : *lista->colCampos()) {
                const auto campo = v.toObjectAs<giix::clsCampoImpresion>();
                // The counter of the field gives its key, and the values in p_colMAC are looked up
                // under that same key.
                const QString clave = QStringLiteral("K_") + QString::number(campo->lngContador);
                if (campo->strLST_Tipo == QLatin1String("DETALLE")) {
                    claveDetalle = clave;
                    longitud = campo->lngLongitud;
                    conDetalle = true;
                    t.step([&] { textoDetalle = p_colMAC->text(claveDetalle); });
                } else {
                    // Any field that is not a detail counts as a total. Two keys are kept, and
                    // both receive the same number of sheets.
                    conTotales = true;
                    (claveTotal1.isEmpty() ? claveTotal1 : claveTotal2) = clave;
                }
            }
            // A blank detail yields no lines, yet the list is still filed below with empty DATOS.
            if (!vb::Trim(textoDetalle).isEmpty()) {
                // The message does not stop the list: TextoAColeccion takes a length below 1 as no
                // cutting and gives one line.
                if (longitud < 1)
                    ErrorDefinicion(QStringLiteral("la lista '") + lista->strID_Lista
                                    + QStringLiteral("' tiene un detalle sin longitud."));
                kv::Collection lineas;
                TextoAColeccion(lineas, textoDetalle, longitud);
                int numero = 0;
                for (const kv::Variant& l : lineas) {
                    ++numero;
                    auto linea = kv::Collection::create();
                    // Each line becomes a small collection of its own, with the text under the key
                    // of the detail field.
                    linea->add(l, claveDetalle);
                    (numero <= lista->lngLineas ? lineasPagina : lineasAnexo)->add(linea);
                }
                if (conTotales) {
                    if (lineasAnexo->count() > 0 && lista->lngAdi_NumLineas < 1)
                        ErrorDefinicion(QStringLiteral("la lista '") + lista->strID_Lista
                                        + QStringLiteral("' no tiene líneas por hoja de anexo."));
                    // Counts the sheets for this list's own lines, not for those of other lists
                    // that share the annex page. Without lines left over, or without a sheet
                    // length, it gives 0.
                    hojas = CalcularNumeroHojas(lineasAnexo->count(), lista->lngAdi_NumLineas);
                }
            }
            Q_UNUSED(conDetalle);
            if (lineasAnexo->count() > 0) {
                // Gathered by annex page and list: lists naming one annex page share its entry.
                const QString pagina = lista->strID_PaginaAnexo;
                kv::CollectionPtr entrada;
                if (const kv::Variant* e = p_colListadosAnexos->find(pagina)) {
                    entrada = e->toObjectAs<kv::Collection>();
                } else {
                    entrada = kv::Collection::create();
                    p_colListadosAnexos->add(entrada, pagina);
                }
                // The same list may already have left lines for this annex page, for instance from
                // an earlier page; the new ones go behind them, keeping print order.
                if (const kv::Variant* previas = entrada->find(lista->strID_Lista)) {
                    const auto destino = previas->toObjectAs<kv::Collection>();
                    for (const kv::Variant& l : *lineasAnexo)
                        destino->add(l);
                } else {
                    entrada->add(lineasAnexo, lista->strID_Lista);
                }
            }
            if (conTotales) {
                // No annex sheets prints as a blank, not as 0.
                const kv::Variant total = hojas == 0 ? kv::Variant(QString()) : kv::Variant(QString::number(hojas));
                totales->add(total, claveTotal1);
                if (!vb::Trim(claveTotal2).isEmpty())
                    totales->add(total, claveTotal2);
            }
            datosLista->add(totales, QStringLiteral("TOTALES"));
            datosLista->add(lineasPagina, QStringLiteral("DATOS"));
            datosListas->add(datosLista, lista->strID_Lista);
        });
    }
    return datosListas;
}

// All the lines go under the name of the annex page's first list, whichever lists they came from,
// so the page definition needs at least one list. TOTALES is present but empty, keeping the same
// shape as in colDatosListas.
void clsImpresion::ImprimirPaginaAnexo(giix::ClsProcesadorImpresion& p_objProcImp, giix::clsPaginaImpresion& p_objPagAnexo,
                                       const kv::CollectionPtr& p_colMAC, const kv::CollectionPtr& p_colDetalles)
{
    vb::Trap t(QStringLiteral("Imprimir Página Anexo"));
    t.step([&] {
        const auto datosLista = kv::Collection::create();
        datosLista->add(p_colDetalles, QStringLiteral("DATOS"));
        datosLista->add(kv::Collection::create(), QStringLiteral("TOTALES"));
        const auto datosListas = kv::Collection::create();
        const auto primera = p_objPagAnexo.colListas()->item(1).toObjectAs<giix::clsListaImpresion>();
        datosListas->add(datosLista, primera->strID_Lista);
        bool impresa = false;
        (void)p_objProcImp.booImprimirPagina_y_Anexos(p_objPagAnexo.strCodigo, p_colMAC, datosListas, false, &impresa);
    });
}

// The results are written only after acceptance; on cancel the caller's values stay untouched.
bool clsImpresion::booRecuperarDatosImpresion(const ContextoPtr& p_ctx, const QString& p_strIdioma, QString& p_strLoc,
                                              QString& p_strFecha, QString& p_strImpresora, std::int16_t& p_intCop)
{
    bool aceptado = false;
    vb::Trap t(QStringLiteral("Recuperar Datos impresión"));
    t.step([&] {
        QString loc, fecha, impresora, copias;
        // A hook, when set, answers in place of the dialog and hands over the same four texts.
        if (pedir()) {
            aceptado = pedir()(p_ctx, p_strIdioma, loc, fecha, impresora, copias);
        } else {
            F_IMPRESORA dialogo(p_ctx);
            dialogo.strIdioma = p_strIdioma;
            dialogo.booAdministracion = false;
            dialogo.exec();
            aceptado = dialogo.booAceptarPulsado;
            if (aceptado) {
                loc = dialogo.strValorParametro(QStringLiteral("LOC"));
                fecha = dialogo.strValorParametro(QStringLiteral("FEC"));
                impresora = dialogo.strValorParametro(QStringLiteral("IMP"));
                copias = dialogo.strValorParametro(QStringLiteral("INT"));
            }
        }
        if (!aceptado)
            return;
        p_strLoc = loc;
        p_strFecha = fecha;
        p_strImpresora = impresora;
        bool entero = false;
        const int n = vb::Trim(copias).toInt(&entero);
        // The copies must be a whole number that fits in 16 bits: "2" passes, "2.5" and "40000"
        // raise a type mismatch. By then the other three results are already set and p_intCop
        // still holds the caller's value.
        if (!entero || n < -32768 || n > 32767)
            throw vb::Error(vb::errTypeMismatch, vb::errorDescription(vb::errTypeMismatch));
        p_intCop = static_cast<std::int16_t>(n);
    });
    return aceptado;
}

// Returns true only when every copy was printed. Leaving at any step before that, by cancelling or
// by failed validation, gives false.
bool booImprimirDocumento(IDocumentoAnexo& p_objDocumento, const QString& p_strIdioma, const QString& p_strTitulo)
{
    bool impreso = false;
    vb::Trap t(QStringLiteral("Imprimir"));
    t.step([&] {
        const ContextoPtr ctx = p_objDocumento.contexto();
        const QString objeto = p_objDocumento.strObjeto();
        // The whole stored document, complete, or nothing is printed.
        const auto datos = kv::Collection::create();
        if (!p_objDocumento.booBAS_MEM(datos)) {
            platform::MsgBox(ctx->gobjGestorMensajes->strMensaje(QStringLiteral("PAN"), 27, p_strIdioma),
                             platform::vbInformation, p_strTitulo);
            return;
        }
        // Calculated values are filled in before validation, so the check sees the document with
        // them in place.
        p_objDocumento.ObtenerValoresCalculados(datos, p_strIdioma);
        const kv::CollectionPtr instancia = datos->collection(objeto);
        QString campo;
        if (!p_objDocumento.booValidar(instancia, p_strIdioma, campo, QString()))
            return;
        clsImpresion impresion;
        QString loc, fecha, impresora;
        // Starting from 0 matters: if the copies cannot be read, it stays 0 and nothing is
        // printed.
        std::int16_t copias = 0;
        if (!impresion.booRecuperarDatosImpresion(ctx, p_strIdioma, loc, fecha, impresora, copias))
            return;
        // Place and date are joined with a blank into the signature field. This comes before
        // booObtenerMAC_IMP, which builds the print values from this same instance.
        ctx->gobjGestorObjetos->AsignarValor(objeto, campoFirma(objeto), loc + QLatin1Char(' ') + fecha, instancia);
        const auto mac = kv::Collection::create();
        ctx->gobjGestorObjetos->booObtenerMAC_IMP(instancia, objeto, mac, false, QStringLiteral("C"));
        // With no copies to print, it leaves before a print job is opened.
        if (copias <= 0)
            return;
        giix::ClsProcesadorImpresion& motor = *ctx->gobjProcesadorImpresion;
        const giix::ProcesadorPtr trabajo =
            motor.objProcesadorImpresion_ModoFichero(QString(), QString(), true, QString(), {});
        if (!trabajo)
            return;
        // The file the "PDF" printer writes is named to the user, as every printout of the program does.
        const QString pdfAntes = kvw::strUltimoFicheroPdf();
        const auto anexos = kv::Collection::create();
        const kv::CollectionPtr paginas = trabajo->colPaginas();
        // Normal pages go first, wherever the annexes stand in the definition, since any of them
        // may still add lines to an annex.
        for (const kv::Variant& v : *paginas) {
            const auto pagina = v.toObjectAs<giix::clsPaginaImpresion>();
            if (!pagina->booEsAnexo())
                impresion.ImprimirPaginaNormal(*trabajo, *pagina, mac, p_strTitulo, anexos);
        }
        for (const kv::Variant& v : *paginas) {
            const auto pagina = v.toObjectAs<giix::clsPaginaImpresion>();
            // An annex page that received no lines has no entry and is not printed.
            const kv::Variant* entrada = pagina->booEsAnexo() ? anexos->find(pagina->strCodigo) : nullptr;
            if (!entrada)
                continue;
            // Every list's lines filed for this annex page, in filing order.
            const auto lineas = kv::Collection::create();
            for (const kv::Variant& l : *entrada->toObjectAs<kv::Collection>())
                for (const kv::Variant& linea : *l.toObjectAs<kv::Collection>())
                    lineas->add(linea);
            impresion.ImprimirPaginaAnexo(*trabajo, *pagina, mac, lineas);
        }
        // The document is finished before its file is sent to the printer, and the job is closed
        // only after the last copy.
        trabajo->FinalizarDocumento();
        const QString fichero = trabajo->strFicheroDOC();
        bool ok = true;
        // The print call stands before the && so that it runs for every copy: if the second of
        // three fails, the third is still sent, and ok stays false.
        for (int copia = 0; copia < copias; ++copia)
            ok = motor.booImprimir_DocFichero(fichero, impresora, false) && ok;
        motor.FinImpresionDocFichero();
        trabajo->Cerrar_DOC();
        // A copy that did not print is reported, not passed over.
        if (!ok)
            platform::MsgBox(ctx->gobjGestorMensajes->strMensaje(QStringLiteral("PAN"), 28, p_strIdioma),
                             platform::vbInformation, p_strTitulo);
        const QString pdf = kvw::strUltimoFicheroPdf();
        // The notice needs a file name that differs from the one noted before printing; an
        // unchanged name is taken as no new file.
        if (ok && kvw::booEsImpresoraPdf(impresora) && pdf != pdfAntes)
            (void)kvw::booAvisarPdfImpreso(pdf, p_strIdioma);
        impreso = ok;
    });
    return impreso;
}

} // namespace anx
