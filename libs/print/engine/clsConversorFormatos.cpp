/*
 * Turns the values of an XRP data file into print records and wraps those records in XML.
 * booGenerarXML_RIM checks its five input files, has booXRP_to_RIM collect the records in memory
 * and passes them to booGenerarFicRIM_XML. booXRP_to_RIM loads the definitions in dependency
 * order, emits one DOC record, then for each page a PAG record followed by its CAM records. Each
 * field value comes from booObtenerValorXRP, which goes from counter to format row to XRP field
 * name. A shared ok flag stops output after the first failure, while messages gather in an error
 * list created on demand.
 */
#include "clsConversorFormatos.h"

#include "B_FUN_IMAGEN.h"
#include "F_PROCESADOR_DOC.h"
#include "GIIX.h"
#include "RegistrosImpresion.h"
#include "basic/KUN_COL.h"
#include "basic/KUN_FIC.h"
#include "clsCampoImpresion.h"
#include "clsParserXML.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"

#include <QFile>

namespace giix {

namespace {

const QString kTagConversion = QStringLiteral("booXRP_to_RIM");

// A counter written as a whole number; an empty or non-numeric text is a type mismatch.
qint32 lngContadorEntero(const QString& texto)
{
    bool ok = false;
    const double v = vb::Trim(texto).toDouble(&ok);
    if (!ok)
        throw vb::Error(vb::errTypeMismatch);
    return vb::CLng(v);
}

QString strColumna(const kv::CollectionPtr& fila, const QString& columna)
{
    return vb::CStr(fila->item(columna));
}

void AgregarLinea(kv::CollectionPtr& lista, const QString& linea)
{
    // The pointer is a reference to the caller's list, so a report that was null on entry exists
    // once the first message has been added.
    if (!lista)
        lista = kv::Collection::create();
    lista->add(linea);
}

} // namespace

bool clsConversorFormatos::booGenerarXML_RIM(const QString& ficXRP, const QString& carpeta,
                                             const QString& ficResultado, const QString& codigoAplicacion,
                                             const QString& versionAplicacion, const QString& modelo,
                                             const QString& idioma, kv::CollectionPtr& informe,
                                             bool& faltaAlgunDato)
{
    // Reset before the file check, so an early return never leaves the flag of a previous run.
    faltaAlgunDato = false;
    bool ok = true;
    try {
        // The order matters: the entries are passed by index to booXRP_to_RIM as XRP, DOCS, PAGS,
        // CPOS and FXML.
        const QString ficheros[] = {ficXRP, kun::strComponerRuta(carpeta, QStringLiteral("DOCS.TXT")),
                                    kun::strComponerRuta(carpeta, QStringLiteral("PAGS.TXT")),
                                    kun::strComponerRuta(carpeta, QStringLiteral("CPOS.TXT")),
                                    kun::strComponerRuta(carpeta, QStringLiteral("FXML.TXT"))};
        // The loop does not stop at the first absent file, so the report names every one of them
        // in a single run.
        for (const QString& f : ficheros) {
            if (!kun::booExisteFichero(f)) {
                AgregarLinea(informe, QStringLiteral("No se encuentra: ") + f);
                ok = false;
            }
        }
        if (!ok)
            return false;
        // A non-null collection makes booXRP_to_RIM append its lines here instead of opening a
        // file, so ficRIM stays empty.
        auto registros = kv::Collection::create();
        QString ficRIM;
        ok = booXRP_to_RIM(ficheros[0], ficheros[1], ficheros[2], ficheros[3], ficheros[4], ficRIM,
                           codigoAplicacion, versionAplicacion, modelo, idioma, true, registros, informe,
                           faltaAlgunDato);
        // The result file is opened only after a complete conversion; a failed one leaves any
        // earlier result file untouched.
        if (ok)
            ok = booGenerarFicRIM_XML(ficResultado, registros, informe);
    } catch (...) {
        AgregarErrorLog(strErrorActual(), QStringLiteral("booGenerarXML_RIM"), informe, true);
        ok = false;
    }
    return ok;
}

bool clsConversorFormatos::booXRP_to_RIM(const QString& ficXRP, const QString& ficDOCS, const QString& ficPAGS,
                                         const QString& ficCPOS, const QString& ficFXML, QString& ficRIM,
                                         const QString& codigoAplicacion, const QString& versionAplicacion,
                                         const QString& modelo, const QString& idioma, bool online,
                                         const kv::CollectionPtr& regsRIM, kv::CollectionPtr& errores,
                                         bool& errorFaltaAlgunDato)
{
    bool ok = true;
    // Runs a step while nothing has failed; a runtime error is logged and fails the conversion.
    auto paso = [&](const std::function<void()>& cuerpo) {
        // Skipping everything after a failure is what lets a later step dereference docs, pags,
        // cpos or fxml without testing them for null.
        if (!ok)
            return;
        try {
            cuerpo();
        } catch (...) {
            AgregarErrorLog(strErrorActual(), kTagConversion, errores, true);
            ok = false;
        }
    };
    auto fallo = [&](const QString& mensaje) {
        AgregarErrorLog(mensaje, kTagConversion, errores, false);
        ok = false;
    };
    // The loader's own messages go straight into the error list, which may not exist yet.
    auto cargar = [&](const QString& ruta, const QString& grupo, const QString& clave, bool claveNumerica,
                      const QString& filtro, const QString& valorFiltro) {
        // The loader receives a raw pointer and so could not create the list for the caller; it
        // has to exist before the call.
        if (!errores)
            errores = kv::Collection::create();
        auto c = kun::colCargarFicheroGenerico(ruta, QStringLiteral(";"), grupo, true, clave, claveNumerica, filtro,
                                               valorFiltro, errores.get());
        if (!c)
            fallo(QStringLiteral("Error al cargar ") + ruta);
        return c;
    };

    // Exactly "E" selects the FIC_EUS and DES_EUS columns; any other text, "e" and "" included,
    // selects FIC_CAS and DES_CAS.
    const QString sufijo = idioma == QLatin1String("E") ? QStringLiteral("EUS") : QStringLiteral("CAS");
    errorFaltaAlgunDato = false;
    // Normalised once because the same code filters the documents, the pages and the fields.
    const QString codigoModelo = vb::UCase(vb::Trim(modelo));

    kv::CollectionPtr camposXRP, docs, pags, cpos, fxml;
    QString registroAsociado;
    paso([&] {
        clsParserXML parser;
        camposXRP = parser.colObtenerDatosXRP(ficXRP, errores);
        if (!camposXRP)
            ok = false;
    });
    paso([&] {
        docs = cargar(ficDOCS, {}, {}, false, QStringLiteral("ID_DOCUMENTO"), codigoModelo);
        // ok is tested first because cargar returns null after a failed load. A model code
        // matching no row, or two rows, ends the conversion here.
        if (ok && docs->count() != 1)
            fallo(QStringLiteral("Error en la carga del fichero de documentos: Se cargaron ") +
                  QString::number(docs->count()) + QStringLiteral(" documentos."));
    });
    // Must run before the FXML load, whose filter is this record type.
    paso([&] { registroAsociado = vb::UCase(vb::Trim(strColumna(docs->collection(1), QStringLiteral("RP_ASOCIADO")))); });
    paso([&] { pags = cargar(ficPAGS, {}, {}, false, QStringLiteral("ID_DOCUMENTO"), codigoModelo); });
    // Grouped by page, so each entry of cpos is the list of field rows of one page, fetched below
    // by page code.
    paso([&] { cpos = cargar(ficCPOS, QStringLiteral("ID_PAGINA"), {}, false, QStringLiteral("ID_DOCUMENTO"), codigoModelo); });
    paso([&] {
        // Grouping and filtering use the same column, so count() is the number of record types
        // found, not of rows: 1 when the type exists, 0 when it does not. Within the group the
        // rows are keyed by numeric counter, as booObtenerValorXRP looks them up.
        fxml = cargar(ficFXML, QStringLiteral("TIPO_REG"), QStringLiteral("CONTADOR"), true, QStringLiteral("TIPO_REG"),
                      registroAsociado);
        if (ok && fxml->count() != 1)
            fallo(QStringLiteral("Error en la carga del fichero de formato XML: Se cargaron ") +
                  QString::number(fxml->count()) + QStringLiteral(" formatos XML."));
    });

    CanalImpresion canal;
    paso([&] {
        // With a collection given, canal stays null and booGenerarRegistro is handed the
        // collection as its destination.
        if (regsRIM)
            return;
        // ficRIM is a reference, so the caller learns the temporary name through it.
        if (ficRIM.isEmpty())
            ficRIM = kun::strNombreFicheroTemporal(QStringLiteral("ZEL"));
        canal = std::make_shared<QFile>(ficRIM);
        if (!canal->open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw vb::Error(vb::errPathFileAccess, canal->errorString());
    });
    paso([&] {
        auto doc = colPropiedadesDOC();
        // Read once, so that FECHA and HORA belong to the same instant even when the run crosses
        // midnight.
        const QDateTime momento = ahora ? ahora() : QDateTime::currentDateTime();
        strPropiedadObjeto(doc, QStringLiteral("CODIGO_APLICACION"), codigoAplicacion);
        strPropiedadObjeto(doc, QStringLiteral("VERSION_APLICACION"), versionAplicacion);
        strPropiedadObjeto(doc, QStringLiteral("VERSION_LIBRERIA"),
                           QStringLiteral("%1.%2.%3").arg(kLibreriaMajor).arg(kLibreriaMinor).arg(TERCIO_REVISION));
        strPropiedadObjeto(doc, QStringLiteral("FECHA"), momento.toString(QStringLiteral("yyyy/MM/dd")));
        strPropiedadObjeto(doc, QStringLiteral("HORA"), momento.toString(QStringLiteral("HH:mm:ss")));
        if (!booGenerarRegistro(canal, QStringLiteral("DOC"), doc, regsRIM))
            ok = false;
    });

    // The guard covers the direct uses of fxml and pags below, which are null if their load failed
    // or was skipped.
    if (ok) {
        // After a failure the pages are still walked so that every missing value is reported, but
        // nothing more is written.
        const kv::CollectionPtr grupoFXML = fxml->collection(1);
        for (int n = 1; n <= pags->count(); ++n) {
            if (!online && n > 1)
                continue;
            const kv::CollectionPtr pagina = pags->collection(n);
            // The page's fields as compact CAM values: PX, PY, VALOR and TIPO set, the rest empty.
            std::vector<ValoresCAM> camposPagina;
            // Stays null when the page has no group in cpos. The field loop is then skipped, and
            // since ok is already false no PAG record is written either.
            kv::CollectionPtr filas;
            try {
                const QString codigo = strColumna(pagina, QStringLiteral("ID_PAGINA"));
                // The page code is trimmed and upper-cased before the key is built, so " p1 "
                // looks for the group of "P1".
                const QString clave = kv::key(vb::UCase(vb::Trim(codigo)));
                if (cpos->contains(clave))
                    filas = cpos->collection(clave);
                else
                    fallo(QStringLiteral("No se pudo recuperar los campos de la página '") + codigo +
                          QStringLiteral("'."));
            } catch (...) {
                AgregarErrorLog(strErrorActual(), kTagConversion, errores, true);
                ok = false;
            }
            if (filas) {
                for (const kv::Variant& v : *filas) {
                    const kv::CollectionPtr fila = v.toObjectAs<kv::Collection>();
                    // One try per row: a row that throws is logged and fails the conversion, but
                    // the remaining rows are still examined.
                    try {
                        ValoresCAM cam;
                        cam[kCamPX] = strColumna(fila, QStringLiteral("PX"));
                        cam[kCamPY] = strColumna(fila, QStringLiteral("PY"));
                        cam[kCamTipo] = strColumna(fila, QStringLiteral("TIPO"));
                        const QString contadorTexto = strColumna(fila, QStringLiteral("CONTADORPARTIDA"));
                        qint32 contador = 0;
                        // A counter that is not a number counts both as a missing value and as a
                        // failure, because the rethrow reaches the outer catch, which clears ok. A
                        // value merely not found sets the flag alone.
                        try {
                            contador = lngContadorEntero(contadorTexto);
                        } catch (...) {
                            errorFaltaAlgunDato = true;
                            throw;
                        }
                        QString valor;
                        if (!booObtenerValorXRP(contador, grupoFXML, camposXRP, idioma, valor, errores))
                            errorFaltaAlgunDato = true;
                        // Properties are needed only to fit a value, so a row without one skips
                        // the setup and is dropped further down.
                        if (!valor.isEmpty()) {
                            clsCampoImpresion campo;
                            campo.AsignarPropiedades(fila, true);
                            // Compares the text as written with the number the field took from the
                            // row. "12" equals "12" and is fitted directly; "012" differs from
                            // "12", so the value goes into a collection under the key of its own
                            // text and strValor does the lookup, giving "" when it cannot read it.
                            if (vb::Trim(contadorTexto) == QString::number(campo.lngContador)) {
                                // The value is fitted as strValor would after finding it under its key.
                                valor = campo.strAjustarValorImpresion(valor, nullptr);
                            } else {
                                auto datos = kv::Collection::create();
                                datos->add(valor, kv::key(vb::Trim(contadorTexto)));
                                valor = campo.strValor(datos, nullptr);
                            }
                        }
                        cam[kCamValor] = valor;
                        // Blank values produce no CAM record, and so are not counted in
                        // NUM_CAMPOS.
                        if (!vb::Trim(valor).isEmpty())
                            camposPagina.push_back(std::move(cam));
                    } catch (...) {
                        AgregarErrorLog(strErrorActual(), kTagConversion, errores, true);
                        ok = false;
                    }
                }
            }
            // Comes after the field loop because PAG precedes its CAM records yet carries their
            // number: three rows with one blank value give NUM_CAMPOS 2.
            paso([&] {
                auto pag = colPropiedadesPAG();
                const QString imagen = strColumna(pagina, QStringLiteral("FIC_") + sufijo);
                strPropiedadObjeto(pag, QStringLiteral("COD_PAGINA"), vb::Trim(kun::strExtraerNombreSinExtension(imagen)));
                strPropiedadObjeto(pag, QStringLiteral("PREIMPRESO_WMF"), vb::Trim(kun::strExtraerNombreFichero(imagen)));
                strPropiedadObjeto(pag, QStringLiteral("DESCRIPCION"), strColumna(pagina, QStringLiteral("DES_") + sufijo));
                strPropiedadObjeto(pag, QStringLiteral("NUM_CAMPOS"), QString::number(camposPagina.size()));
                strPropiedadObjeto(pag, QStringLiteral("NUM_HOJA"), strColumna(pagina, QStringLiteral("NUM_HOJA")));
                strPropiedadObjeto(pag, QStringLiteral("ORIENTACION"), strColumna(pagina, QStringLiteral("ORIENTACION")));
                if (!booGenerarRegistro(canal, QStringLiteral("PAG"), pag, regsRIM))
                    ok = false;
            });
            paso([&] {
                // Records keep the order of the definition rows; the first one that cannot be
                // written ends the page.
                for (const ValoresCAM& cam : camposPagina) {
                    if (!booGenerarRegistro(canal, cam, regsRIM)) {
                        ok = false;
                        return;
                    }
                }
            });
        }
    }
    // Runs after failures too, so a failed conversion to a file leaves the records written up to
    // then. Closing a file that never opened does nothing.
    if (canal)
        canal->close();
    return ok;
}

// Resolves a counter in two hops: the FXML row gives the name in NOMBRE_ORVANET, and that name
// gives the XRP field holding VALOR. A bilingual row adds a language suffix: name "NOM" becomes
// "NOM_E" for language "E" and "NOM_C" for an empty one. A field that exists with an empty VALOR
// still returns true.
bool clsConversorFormatos::booObtenerValorXRP(qint32 contador, const kv::CollectionPtr& fxml,
                                              const kv::CollectionPtr& camposXRP, const QString& idioma,
                                              QString& valor, kv::CollectionPtr& errores)
{
    valor.clear();
    QString nombre;
    bool encontrado = false;
    try {
        const QString clave = kv::key(contador);
        // One lookup each for the row and the field (find, rather than contains then item).
        if (const kv::Variant* f = fxml ? fxml->find(clave) : nullptr) {
            const kv::CollectionPtr fila = f->toObjectAs<kv::Collection>();
            nombre = strColumna(fila, QStringLiteral("NOMBRE_ORVANET"));
            if (vb::UCase(vb::Trim(strColumna(fila, QStringLiteral("BILING")))) == QLatin1String("S"))
                nombre += QStringLiteral("_") + (idioma.isEmpty() ? QStringLiteral("C") : idioma);
            if (const kv::Variant* campo = camposXRP->find(nombre)) {
                valor = campo->toObjectAs<kv::Collection>()->text(QStringLiteral("VALOR"));
                encontrado = true;
            }
        }
    } catch (...) {
        // An error on the way, such as an absent column, is treated as not found and ends in the
        // same message, with no partial value returned.
        valor.clear();
        encontrado = false;
    }
    if (encontrado)
        return true;
    QString msg = QStringLiteral("Campo de impresión no encontrado. Código Númerico del campo: ") +
                  QString::number(contador) + QStringLiteral(".");
    // The name is filled only once the format row was read, so its presence in the message tells a
    // field absent from the XRP data from a counter absent from the format.
    if (!nombre.isEmpty())
        msg += QStringLiteral(" Código XML: '") + nombre + QStringLiteral("'.");
    AgregarErrorLog(msg, QStringLiteral("booObtenerValorXRP"), errores, false);
    if (!booOmitirMsgCampoNoEncontrado)
        MsgBoxGIIX(msg);
    return false;
}

// Writes the records in collection order, numbered from 1 in ORDEN. False means the file could not
// be opened or is incomplete.
bool clsConversorFormatos::booGenerarFicRIM_XML(const QString& ficRIM_XML, const kv::CollectionPtr& registros,
                                                kv::CollectionPtr& errores)
{
    QFile f(ficRIM_XML);
    auto escribir = [&](const QString& linea) {
        // Each line is encoded as Windows-1252 and ended with CR LF; a short write is raised as an
        // error so that the blocks below can report it.
        const QByteArray bytes = cp1252::encode(linea) + "\r\n";
        if (f.write(bytes) != bytes.size())
            throw vb::Error(vb::errIo, f.errorString());
    };
    // Meant to be called from inside a catch block, since its text describes the exception being
    // handled.
    auto error = [&] {
        AgregarLinea(errores, QStringLiteral("Error de ejecución: booGenerarFicRIM_XML: ") + strErrorActual());
    };
    try {
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw vb::Error(vb::errPathFileAccess, f.errorString());
    } catch (...) {
        error();
        return false;
    }
    bool ok = true;
    try {
        escribir(QStringLiteral("<IMPRESOS>"));
        escribir(QStringLiteral("<REG NAME='1'>"));
        int n = 0;
        for (const kv::Variant& r : *registros)
            escribir(QStringLiteral("<SUBREG ORDEN='") + QString::number(++n) + QStringLiteral("'>") + r.toString() +
                     QStringLiteral("</SUBREG>"));
    } catch (...) {
        error();
        ok = false;
    }
    // A separate block, so the closing tags are attempted even when a record failed. The second
    // error is logged only if the first block succeeded, which keeps it to one message per file.
    try {
        escribir(QStringLiteral("</REG>"));
        escribir(QStringLiteral("</IMPRESOS>"));
    } catch (...) {
        if (ok)
            error();
        ok = false;
    }
    f.close();
    return ok;
}

} // namespace giix
