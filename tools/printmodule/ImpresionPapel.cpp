/*
 * Prints the paper filing of form 347 from a checked data file in two passes. The first prepares
 * each filer in turn: its slice of the data file goes to a temporary file, is encoded into barcode
 * symbols and is turned into box values, list rows and labels, gathered in a Preparado. The second
 * starts after all filers have succeeded and sends their pages to the print engine, copy by copy.
 * Both passes poll for cancellation and share one progress bar, the first half for preparing and
 * the second for printing. Failures are noted through the report callbacks and come back as false.
 */
#include "ImpresionPapel.h"

#include "ClsCampo.h"
#include "ClsFormato.h"
#include "ClsProcesadorImpresion.h"
#include "Impresoras.h"
#include "ValorVisor.h"
#include "clsGestorMarImpMI.h"
#include "clsGestorProgreso.h"
#include "clsInspectorFicheros.h"
#include "clsCampoImpresion.h"
#include "clsListaImpresion.h"
#include "clsMarcasEspeciales.h"
#include "clsPDF.h"
#include "clsProcesadorFicheros.h"
#include "clsZelCode1D.h"

#include "core/cp1252.h"
#include "core/vb.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>

namespace kvm {

namespace {

// These ids are looked up in the print definitions, so they must match the page and list names
// held there.
const QString kDocumento = QStringLiteral("347");
const QString kPagina1 = QStringLiteral("347_1");
const QString kPaginaDeclarados = QStringLiteral("347_2");
const QString kPaginaInmuebles = QStringLiteral("347_3");
const QString kPaginaBarras = QStringLiteral("347_B");
const QString kListaDeclarados = QStringLiteral("LST_DDO");
const QString kListaInmuebles = QStringLiteral("LST_ARR");
// The module's own boxes.
constexpr int kEjemplar = 5001, kJustificante = 5002, kEtiquetaId = 5003, kEtiquetaJust = 5004, kMarcas = 5005,
              kHojaBarras = 5006, kSimbolo1 = 5011, kSimbolosHoja = 4;
// A bar module of a PDF417 symbol is drawn 15 twips wide; the encoder's bitmaps have 2 pixels to
// a module.
constexpr int kTwipsPorModulo = 15, kPixelesPorModulo = 2;

// Box 5001 becomes "K_5001". Record fields, the module's own boxes and the page definitions all
// meet through this key, so a value reaches a box only when both sides use the same counter.
QString clave(long contador)
{
    return QStringLiteral("K_") + QString::number(contador);
}

// A natural person's tax id starts with a digit or with K, L, M, X, Y or Z.
bool booPersonaFisica(const QString& nif)
{
    // Trimming and upper-casing come first, so " x12" counts as a natural person and "B12" does
    // not; an empty id gives false.
    const QString n = vb::UCase(vb::Trim(nif));
    return !n.isEmpty() && (n.at(0).isDigit() || QStringLiteral("KLMXYZ").contains(n.at(0)));
}

// Moves a file into a folder under a new name (copy and delete when a rename cannot).
bool mover(const QString& origen, const QString& destino)
{
    // Neither QFile::rename nor QFile::copy overwrites an existing file, so a leftover at the
    // destination would make both fail.
    QFile::remove(destino);
    if (QFile::rename(origen, destino))
        return true;
    const bool ok = QFile::copy(origen, destino);
    QFile::remove(origen);
    return ok;
}

} // namespace

// Everything one filer needs to print, made before anything prints.
struct ImpresionPapel::Preparado {
    long posicion = 0;
    QString nif;
    // One collection serves all pages and copies of the filer; the printing pass rewrites the copy
    // name, the symbol boxes and the sheet number in it between pages.
    kv::CollectionPtr valores = kv::Collection::create();
    // One row collection per record "2"; the next field holds the same for records "3". Rows keep
    // the order of the lines in the file.
    kv::CollectionPtr declarados = kv::Collection::create();
    kv::CollectionPtr inmuebles = kv::Collection::create();
    // Full paths in symbol order, which is the order the barcode sheets take them in. The files
    // must stay in the temporary folder until printing ends.
    QStringList simbolos; // bitmaps named by their drawing size
};

ImpresionPapel::ImpresionPapel(const ParametrosPapel& parametros, gfic::clsProcesadorFicheros& motor,
                               const gdll::clsGestorMarImpMI& marcas, pm::clsGestorProgreso& progreso,
                               InformePapel informe)
    : m_p(parametros), m_motor(motor), m_marcas(marcas), m_progreso(progreso), m_informe(std::move(informe))
{
}

// Gives the window a chance to deliver a pending cancel and then reads the flag. Event handlers
// run inside this call, so callers must be in a state that tolerates them. Each call that finds
// the flag set notes the cancellation again, so callers stop at the first true.
bool ImpresionPapel::booCancelado()
{
    QCoreApplication::processEvents();
    if (m_informe.alComprobar)
        m_informe.alComprobar(m_progreso);
    // Processed a second time so that whatever the callback has just triggered is seen before the
    // flag is read.
    QCoreApplication::processEvents();
    if (!m_progreso.booCancelado())
        return false;
    m_informe.anotar(QStringLiteral("GRV"), QStringLiteral("322"), {}, 0, {});
    return true;
}

// A null general text leaves the current heading as it is. The percentage is rounded down: the
// second of four filers shows 12 while being prepared (50 * 1 / 4 = 12.5) and 62 while being
// printed.
void ImpresionPapel::avance(double porcentaje, const QString& general, const QString& proceso)
{
    if (!general.isNull())
        m_progreso.strProcesoGeneral(general);
    m_progreso.strProcesoEnCurso(proceso);
    m_progreso.curProgreso(std::floor(porcentaje));
}

bool ImpresionPapel::booImprimir(const ComprobadorDatos& datos)
{
    // Page count and PDF path belong to one run, so a run that stops early does not report those
    // of the run before.
    m_paginas = 0;
    m_pdf.clear();
    const auto& declaraciones = datos.declaraciones();
    const long total = static_cast<long>(declaraciones.size());
    // Sized in advance, one slot per filer, and kept whole until printing ends, so memory grows
    // with the number of filers.
    std::vector<Preparado> preparados(declaraciones.size());
    bool bien = true;
    QElapsedTimer reloj;
    reloj.start();
    for (long i = 0; i < total; ++i) {
        const Declaracion& d = declaraciones[static_cast<size_t>(i)];
        avance(50.0 * i / total, m_informe.texto(QStringLiteral("352"), QStringLiteral("TXT"),
                                                  {QString::number(i + 1), QString::number(total), d.nif}),
               m_informe.texto(QStringLiteral("353"), QStringLiteral("TXT"), {}));
        if (booCancelado())
            return false;
        // The call stands to the left of && on purpose: the remaining filers are still prepared
        // after a failure, and one run reports the problems of them all.
        bien = booPreparar(datos, i + 1, d, preparados[static_cast<size_t>(i)]) && bien;
    }
    m_informe.registro(QStringLiteral("declaraciones preparadas en ") + QString::number(reloj.elapsed()) +
                       QStringLiteral(" ms"));
    // Any filer that could not be prepared stops the run before anything prints.
    if (!bien)
        return false;
    reloj.restart();
    const bool impreso = booImprimirTodo(preparados);
    m_informe.registro(QStringLiteral("impresión: ") + QString::number(m_paginas) + QStringLiteral(" páginas en ") +
                       QString::number(reloj.elapsed()) + QStringLiteral(" ms"));
    return impreso;
}

// Builds everything one filer prints, from cheapest refusal to last step: size check, slice file,
// symbols, box values, marks, labels. A false return has already been noted with the filer's
// position and tax id, so the caller adds no message.
bool ImpresionPapel::booPreparar(const ComprobadorDatos& datos, long posicion, const Declaracion& d, Preparado& p)
{
    p.posicion = posicion;
    p.nif = d.nif;

    // The filer's slice: its own lines as the data file holds them; an individual file whole.
    const bool entero = datos.lineasPresentador().isEmpty() && datos.declaraciones().size() == 1;
    // A slice that cannot fit in the symbol limit however well it compresses is refused before it
    // is built (a line takes one byte a character and its line end).
    {
        qint64 tamano = 0;
        if (entero) {
            tamano = QFileInfo(m_p.ficheroDatos).size();
        } else {
            // The 2 stands for the carriage return and line feed written after each line below, so
            // three lines of 500 characters count as 1506 bytes. The two places must change
            // together.
            for (const QString& l : d.lineas)
                tamano += l.size() + 2;
        }
        gdll::clsPDF limite;
        limite.setIntNum_Maximo_Bloques(static_cast<std::int16_t>(m_p.maximoSimbolos));
        if (limite.booExcedeMaximo(tamano)) {
            // Reported with the encoder's own code for too much data, so the user reads the same
            // message whether the filer is refused here or after encoding.
            falloSimbolos(gdll::clsPDF::errCorreccion, posicion, d);
            return false;
        }
    }
    const QString rodaja = m_p.carpetaTemporal + QStringLiteral("/DECLARACION_%1.TXT").arg(posicion);
    {
        QByteArray bytes;
        if (entero) {
            // A whole file is copied byte for byte, without decoding and re-encoding its lines.
            QFile f(m_p.ficheroDatos);
            if (f.open(QIODevice::ReadOnly))
                bytes = f.readAll();
        } else {
            for (const QString& l : d.lineas)
                bytes += cp1252::encode(l) + "\r\n";
        }
        QFile f(rodaja);
        // An empty slice counts as a failure too. The flush makes a write error, such as a full
        // disk, show up here and not when the encoder reads the file.
        if (bytes.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() ||
            !f.flush()) {
            m_informe.anotar(QStringLiteral("GRV"), QStringLiteral("325"), {rodaja}, posicion, d.nif);
            return false;
        }
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The symbols first: a filer over the symbol limit is refused before anything else is built.
    if (!booSimbolos(rodaja, posicion, d, p)) {
        QFile::remove(rodaja);
        return false;
    }

    // Values of the filer's records by box counter, as they show; its parties and rentals as list rows.
    std::map<QString, std::vector<std::pair<long, std::shared_ptr<gfic::ClsCampo>>>> camposPorFormato;
    // Records "2" and "3" each open a new list row; fields of any other record go into the filer's
    // common values, where a later line overwrites an earlier one with the same counter. The
    // fields of a format are looked up at its first line and reused, and those with counter 0 are
    // left out, having no box.
    for (const QString& linea : d.lineas) {
        const QString formato = m_motor.strFormato(linea);
        auto& campos = camposPorFormato[formato];
        if (campos.empty()) {
            const auto f = m_motor.colFormatos().item(formato).toObjectAs<gfic::ClsFormato>();
            for (const kv::Variant& v : f->colCampos())
                if (auto c = v.toObjectAs<gfic::ClsCampo>(); c && c->lngContador() != 0)
                    campos.emplace_back(c->lngContador(), c);
        }
        kv::CollectionPtr destino = p.valores;
        if (formato == QLatin1String("2") || formato == QLatin1String("3")) {
            destino = kv::Collection::create();
            (formato == QLatin1String("2") ? p.declarados : p.inmuebles)->add(destino);
        }
        for (const auto& [contador, campo] : campos) {
            const QString k = clave(contador);
            const QString valor = pm::strValorVisor(campo->strExtraerValor(linea, 0), campo->strTipoVisor());
            if (destino->contains(k))
                destino->set(k, valor);
            else
                destino->add(valor, k);
        }
    }

    // Special marks: the statistics letter, and "H" for a very large individual file.
    pm::clsInspectorFicheros inspector;
    // Reads the slice file, which is why the file is deleted only after this point.
    const bool marcaH = inspector.booCalculoGeneral_MarcaH(rodaja);
    const QString marcas =
        pm::clsMarcasEspeciales().strMarcaEstadistica(m_p.zel, m_p.tipoOrigen, m_marcas.booMarcado(d.nif)) +
        (marcaH ? QStringLiteral(" H") : QString());
    p.valores->add(marcas, clave(kMarcas));

    const bool etiquetas = booEtiquetas(posicion, d, p);
    // Removed whether or not the labels succeeded; the result was kept beforehand so that it can
    // be returned afterwards.
    QFile::remove(rodaja);
    return etiquetas;
}

// Encodes the slice and copies each resulting bitmap into the run's folder, adding the paths to
// the filer in order. It stops at the first symbol that cannot be read or copied.
bool ImpresionPapel::booSimbolos(const QString& rodaja, long posicion, const Declaracion& d, Preparado& p)
{
    gdll::clsPDF pdf;
    pdf.setStrNF_Origen(rodaja);
    pdf.setIntNum_Maximo_Bloques(static_cast<std::int16_t>(m_p.maximoSimbolos));
    if (!pdf.booGenerar()) {
        falloSimbolos(pdf.intError(), posicion, d);
        return false;
    }
    // Each symbol under a name that carries its drawing size in twips.
    for (std::int16_t i = 1; i <= pdf.intNum_Bloques(); ++i) {
        // The encoder numbers its blocks from 1.
        const QString origen = pdf.strNF_Bloque(i).toString();
        const QImage imagen(origen);
        if (imagen.isNull()) {
            m_informe.anotar(QStringLiteral("GRV"), QStringLiteral("317"), {QString::number(gdll::clsPDF::errEjecucion)},
                             posicion, d.nif);
            return false;
        }
        // Multiplying before dividing keeps odd widths accurate: 300 pixels give 2250 twips, and
        // 301 give 2257, where dividing first would give 2250 again.
        const int ancho = imagen.width() * kTwipsPorModulo / kPixelesPorModulo;
        const int alto = imagen.height() * kTwipsPorModulo / kPixelesPorModulo;
        // Position and symbol number after the size keep the names of different filers and symbols
        // apart, as equal sizes are to be expected.
        const QString destino = m_p.carpetaTemporal + QStringLiteral("/ZELBMPRBC_P_%1_%2_%3_%4.BMP")
                                                           .arg(ancho)
                                                           .arg(alto)
                                                           .arg(posicion)
                                                           .arg(i);
        QFile::remove(destino);
        if (!QFile::copy(origen, destino)) {
            m_informe.anotar(QStringLiteral("GRV"), QStringLiteral("325"), {destino}, posicion, d.nif);
            return false;
        }
        p.simbolos << destino;
    }
    return true;
}

// Tells too much data for the symbol limit, where the message names the limit, from any other
// encoder error, where it names the error number.
void ImpresionPapel::falloSimbolos(std::int16_t error, long posicion, const Declaracion& d)
{
    if (error == gdll::clsPDF::errCorreccion)
        m_informe.anotar(QStringLiteral("GRV"), QStringLiteral("318"), {QString::number(m_p.maximoSimbolos)}, posicion,
                         d.nif);
    else
        m_informe.anotar(QStringLiteral("GRV"), QStringLiteral("317"), {QString::number(error)}, posicion, d.nif);
}

// Makes the filer's label bitmaps and the receipt number text, then stores them under the module's
// own box counters. The values are added only once both bitmaps are in the run's folder.
bool ImpresionPapel::booEtiquetas(long posicion, const Declaracion& d, Preparado& p)
{
    gdll::clsZelCode1D etiquetas(static_cast<std::int16_t>(m_p.revision));
    QString idReg, idBmp, justReg, justBmp, contReg, contBmp;
    const bool ok = etiquetas.booGenerarEtiquetas(QStringLiteral("347"), d.nif, booPersonaFisica(d.nif), d.nombre, 2010,
                                                  QStringLiteral("0A"), kv::Currency(), idReg, idBmp, justReg, justBmp,
                                                  contReg, contBmp);
    // The accounting label is not printed: form 347 has nothing to pay.
    if (!contBmp.isEmpty())
        QFile::remove(contBmp);
    if (!ok) {
        m_informe.anotar(QStringLiteral("GRV"), QStringLiteral("319"), {}, posicion, d.nif);
        return false;
    }
    // The label bitmaps join the run's private folder, under names that keep their drawing size.
    const auto privado = [&](const QString& ruta) {
        // The filer's position goes in before the last underscore: for position 3, "A_B.BMP"
        // becomes "A_3_B.BMP". Without it, two filers whose labels had the same name would
        // overwrite each other.
        const QString nombre = QFileInfo(ruta).fileName();
        const int corte = static_cast<int>(nombre.lastIndexOf(QLatin1Char('_')));
        return m_p.carpetaTemporal + QLatin1Char('/') + nombre.left(corte) + QStringLiteral("_%1").arg(posicion) +
               nombre.mid(corte);
    };
    const QString id = privado(idBmp), just = privado(justBmp);
    if (!mover(idBmp, id) || !mover(justBmp, just)) {
        QFile::remove(idBmp);
        QFile::remove(justBmp);
        m_informe.anotar(QStringLiteral("GRV"), QStringLiteral("319"), {}, posicion, d.nif);
        return false;
    }
    p.valores->add(justReg, clave(kJustificante));
    p.valores->add(id, clave(kEtiquetaId));
    p.valores->add(just, clave(kEtiquetaJust));
    return true;
}

// Prints all filers as one document. It first completes the values against the page definitions,
// then prints the copies of each filer, and at the end closes the document and decides whether its
// PDF may stay.
bool ImpresionPapel::booImprimirTodo(std::vector<Preparado>& preparados)
{
    // For failures of the run as a whole, hence position 0 and no tax id. It returns false so that
    // callers can return it directly.
    const auto fallo = [&](const QString& motivo) {
        m_informe.anotar(QStringLiteral("GRV"), QStringLiteral("324"), {motivo}, 0, {});
        return false;
    };
    giix::ClsProcesadorImpresion pi;
    if (!pi.booIniciar(m_p.db, m_p.idioma, kDocumento, m_p.carpetaImagenes, QStringLiteral("KVM34710"), m_p.versionMayor,
                       m_p.versionMenor, m_p.revision))
        return fallo(QStringLiteral("definiciones de impresión"));

    // Every box a page reads is in the filer's values, empty at least; list rows likewise.
    QStringList clavesPagina, clavesDeclarados, clavesInmuebles;
    // The keys of all four pages go into one list because those pages read the same collection.
    // Repeated keys do no harm, as a key is added only when it is absent.
    for (const QString& pagina : {kPagina1, kPaginaDeclarados, kPaginaInmuebles, kPaginaBarras}) {
        if (const kv::CollectionPtr campos = pi.colCamposPagina(pagina))
            for (const kv::Variant& v : *campos)
                clavesPagina << clave(v.toObjectAs<giix::clsCampoImpresion>()->lngContador);
        if (const giix::PaginaPtr pagina_ = pi.objPagina(pagina))
            for (const kv::Variant& v : *pagina_->colListasImpresion()) {
                const auto lista = v.toObjectAs<giix::clsListaImpresion>();
                // Any list other than the one for parties is taken as the rentals list, so a new
                // list in the definitions would need a case of its own here.
                QStringList& destino =
                    lista->strID_Lista == kListaDeclarados ? clavesDeclarados : clavesInmuebles;
                if (const kv::CollectionPtr campos = lista->colCampos())
                    for (const kv::Variant& c : *campos)
                        destino << clave(c.toObjectAs<giix::clsCampoImpresion>()->lngContador);
            }
    }
    const auto completar = [](const kv::CollectionPtr& valores, const QStringList& claves) {
        // Values already present are left alone, so this has to run after the records have been
        // read and never replaces their data.
        for (const QString& k : claves)
            if (!valores->contains(k))
                valores->add(QString(), k);
    };
    for (Preparado& p : preparados) {
        completar(p.valores, clavesPagina);
        for (const kv::Variant& fila : *p.declarados)
            completar(fila.toObjectAs<kv::Collection>(), clavesDeclarados);
        for (const kv::Variant& fila : *p.inmuebles)
            completar(fila.toObjectAs<kv::Collection>(), clavesInmuebles);
    }

    // Symbols per barcode sheet: the sheet's mark BARRAS, within the four boxes it has.
    int porHoja = m_p.simbolosPorHoja;
    if (const giix::PaginaPtr hoja = pi.objPagina(kPaginaBarras)) {
        // A mark that is missing or not a number converts to 0 and falls outside the range, so the
        // setting from the parameters stays.
        const int marca = vb::Trim(hoja->strMarca(QStringLiteral("BARRAS"))).toInt();
        if (marca >= 1 && marca <= kSimbolosHoja)
            porHoja = marca;
    }
    // The setting itself may be out of range: 6 becomes 4 and 0 becomes 1. The lower bound also
    // protects the division by this number further down.
    porHoja = std::clamp(porHoja, 1, kSimbolosHoja);

    // Read before the print mode exists, so that a PDF made by this run can be told from one left
    // by an earlier run.
    const QString pdfAntes = kvw::strUltimoFicheroPdf();
    giix::ProcesadorPtr modo = pi.objProcesadorImpresion_ModoImpresion(m_p.impresora);
    if (!modo)
        return fallo(m_p.impresora);
    const auto listaSimple = [](const QString& id, const kv::CollectionPtr& filas) {
        // The engine is handed each list by its id, as a pair of collections: the rows under DATOS
        // and, empty here, the totals under TOTALES.
        auto datos = kv::Collection::create();
        datos->add(filas, QStringLiteral("DATOS"));
        datos->add(kv::Collection::create(), QStringLiteral("TOTALES"));
        auto listas = kv::Collection::create();
        listas->add(datos, id);
        return listas;
    };
    const QString ejemplarAdm = m_informe.texto(QStringLiteral("356"), QStringLiteral("TXT"), {});
    const QString ejemplarInt = m_informe.texto(QStringLiteral("357"), QStringLiteral("TXT"), {});
    const long total = static_cast<long>(preparados.size());
    bool bien = true;
    bool cancelado = false;
    // Each page goes through here. After a failure or a cancellation further calls do nothing, so
    // the loops below run on to their end without printing and need no checks of their own.
    const auto imprimir = [&](const QString& pagina, const kv::CollectionPtr& valores, const kv::CollectionPtr& listas,
                              bool siempre, long hojas) {
        if (!bien || cancelado)
            return;
        // Counted per call because the engine can show a message box and still return true; a
        // changed count turns that into a failure.
        const int cajas = m_informe.cajas ? m_informe.cajas() : 0;
        if (!modo->booImprimirPagina_y_Anexos(pagina, valores, listas, siempre))
            bien = false;
        // A box of the print engine (a missing value, image or list) is a failed print.
        if (m_informe.cajas && m_informe.cajas() != cajas)
            bien = false;
        // The count comes from the caller's estimate, not from the engine.
        m_paginas += hojas;
        if (booCancelado())
            cancelado = true;
    };
    for (long i = 0; i < total && bien && !cancelado; ++i) {
        Preparado& p = preparados[static_cast<size_t>(i)];
        avance(50 + 50.0 * i / total,
               m_informe.texto(QStringLiteral("352"), QStringLiteral("TXT"),
                               {QString::number(i + 1), QString::number(total), p.nif}),
               m_informe.texto(QStringLiteral("355"), QStringLiteral("TXT"), {}));
        // Rounds up: five symbols at two a sheet give (5 + 2 - 1) / 2 = 3 sheets.
        const long hojasBarras = (p.simbolos.size() + porHoja - 1) / porHoja;
        // One entry per copy, the administration's first. Each entry prints the filer's complete
        // set of pages before the next begins.
        QStringList ejemplares;
        for (long c = 0; c < m_p.copiasAdministracion; ++c)
            ejemplares << ejemplarAdm;
        for (long c = 0; c < m_p.copiasInteresado; ++c)
            ejemplares << ejemplarInt;
        for (const QString& ejemplar : std::as_const(ejemplares)) {
            // Changed in the shared values, so it must be set before the first page of the copy is
            // printed.
            p.valores->set(clave(kEjemplar), ejemplar);
            m_progreso.strProcesoEnCurso(ejemplar);
            imprimir(kPagina1, p.valores, kv::Collection::create(), false, 1);
            // Pages are reckoned at ten rows each: 23 parties make (23 + 9) / 10 = 3. The party
            // page is printed even without rows, hence the minimum of 1, whereas the rentals page
            // is left out when there are none.
            imprimir(kPaginaDeclarados, p.valores, listaSimple(kListaDeclarados, p.declarados), false,
                     std::max<long>(1, (p.declarados->count() + 9) / 10));
            if (p.inmuebles->count() > 0)
                imprimir(kPaginaInmuebles, p.valores, listaSimple(kListaInmuebles, p.inmuebles), false,
                         (p.inmuebles->count() + 9) / 10);
            for (long h = 0; h < hojasBarras; ++h) {
                // All four boxes are written on each sheet, the unused ones with an empty text;
                // otherwise they would still hold the symbols of the sheet before. With five
                // symbols at two a sheet, the third sheet has n = 4 in its first box, the last
                // symbol, and the other three stay empty.
                for (int s = 0; s < kSimbolosHoja; ++s) {
                    const long n = h * porHoja + s;
                    p.valores->set(clave(kSimbolo1 + s),
                                   s < porHoja && n < p.simbolos.size() ? p.simbolos.at(n) : QString());
                }
                p.valores->set(clave(kHojaBarras), QStringLiteral("%1/%2").arg(h + 1).arg(hojasBarras));
                imprimir(kPaginaBarras, p.valores, kv::Collection::create(), true, 1);
            }
        }
    }
    // Also reached after a failure or a cancellation, so the document is closed before its file is
    // looked up and, if need be, deleted.
    modo->FinalizarDocumento();
    pi.DestruirCarpetasTemporales();
    const QString pdf = kvw::strUltimoFicheroPdf();
    // An unchanged path means this run made no new PDF. Without that comparison, a failed run
    // could delete the file of an earlier one.
    if (kvw::booEsImpresoraPdf(m_p.impresora) && pdf != pdfAntes)
        m_pdf = pdf;
    if (!bien || cancelado) {
        // An unfinished or faulty print leaves no file that looks like a filing.
        if (!m_pdf.isEmpty())
            QFile::remove(m_pdf);
        m_pdf.clear();
        // A cancellation was already noted when it was detected, so it returns without a second
        // message.
        if (!cancelado)
            return fallo(QStringLiteral("el motor de impresión avisó de un error (véase el registro)"));
        return false;
    }
    // The null first text keeps the heading of the last filer and changes only the line below it.
    avance(100, QString(), m_informe.texto(QStringLiteral("360"), QStringLiteral("TXT"), {}));
    return true;
}

} // namespace kvm
