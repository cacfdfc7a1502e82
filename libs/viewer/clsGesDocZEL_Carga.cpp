// Loading official document files: unzip, Base64, then the container or the XML form of the print
// records; documents built from the records and their page forms put into the print library.
#include "B_DOCZEL.h"
#include "B_FUN_IMAGEN.h"
#include "KUN_FIC.h"
#include "PantallaImpresion.h"
#include "RegistrosImpresion.h"
#include "clsB64.h"
#include "clsDocZEL.h"
#include "clsFTP.h"
#include "clsFicIMP.h"
#include "clsGesDocZEL.h"
#include "ZipServices.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace giix {

namespace {

// Compares two files byte by byte. A file that cannot be opened counts as different, which makes
// the caller replace the library's form instead of keeping it. Two empty files are equal.
bool booMismoContenido(const QString& a, const QString& b)
{
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    // The sizes are already known to be equal, so testing the end of one file is enough. Files of
    // 150000 bytes are compared in blocks of 65536, 65536 and 18928 bytes.
    while (!fa.atEnd()) {
        if (fa.read(65536) != fb.read(65536))
            return false;
    }
    return true;
}

} // namespace

// The empty result is a refusal that both callers test: the container loader logs it and goes on
// to the next page, while booLocalizarPreimpresos throws and gives up the document.
QString strRutaPreimpresoBiblioteca(const QString& biblioteca, const kv::CollectionPtr& doc,
                                    const kv::CollectionPtr& pagina)
{
    // Splitting at both kinds of slash makes a backslash inside a code or form name count as a
    // separator. "C/1/F" gives three parts and is accepted; "C/1/X\F" gives four and is refused.
    const QStringList partes = strSubRutaFicheroImagen(doc, pagina).split(QRegularExpression(QStringLiteral("[/\\\\]")));
    if (partes.size() != 3 || biblioteca.trimmed().isEmpty())
        return {};
    for (const QString& p : partes)
        if (!booNombreSimple(p))
            return {};
    return kun::strComponerRuta(biblioteca, partes.join(QLatin1Char('/')));
}

// Only the start of the line is compared, so attributes after the name do not matter: "  <impresos
// a='1'>" gives "IMPRESOS". A closing "</IMPRESOS>" gives "" because a slash follows its "<".
QString strTipoSeccionPrincipal(const QString& linea)
{
    const QString t = vb::UCase(vb::Trim(linea));
    for (const QString& seccion : {QStringLiteral("R0"), QStringLiteral("IMPRESOS")})
        if (t.startsWith(QLatin1Char('<') + seccion))
            return seccion;
    return {};
}

// Searching for the last "<" lets the value itself contain that character, as values are written
// without escaping. "<S>A<B</S>" leaves "A<B</S>" after the first ">", whose last "<" is at index
// 3, so the result is "A<B". "<S>A</S>" has it at index 1 and gives "".
QString DescomponerCampoHTML(const QString& linea)
{
    const qsizetype abre = linea.indexOf(QLatin1Char('>'));
    if (abre < 0)
        return {};
    const QString resto = linea.mid(abre + 1);
    const qsizetype cierra = resto.lastIndexOf(QLatin1Char('<'));
    // The last "<" must stand at the third character of the rest or later.
    if (cierra < 2)
        return {};
    return resto.left(cierra);
}

// Runs unzip into ze1, decode into ze2, then one of the two loaders on ze2. Each stage needs the
// file of the one before, so a failure returns from the lambda at once. Deleting the temporary
// files and writing the log stand after the trap, so they follow success, failure and trapped
// errors alike.
bool clsGesDocZEL::booCargar(const QString& p_strArchivo, kv::CollectionPtr& p_colDocumentos)
{
    const QString tag = QStringLiteral("booCargar");
    kv::CollectionPtr log = kv::Collection::create();
    // A new collection is made instead of emptying the old one, so any other holder of the old
    // collection keeps its documents.
    p_colDocumentos = kv::Collection::create();
    strMotivoError.clear();
    bool ok = true;
    QString ze1;
    QString ze2;
    vb::Trap trap(tag);
    trap.quiet([&] {
        ze1 = kun::strNombreFicheroTemporal(QStringLiteral("ZE1"));
        ze2 = kun::strNombreFicheroTemporal(QStringLiteral("ZE2"));
        AgregarInformacionLog(QStringLiteral("Descompresión ") + ze1, tag, log);
        if (!booDescomprimir(p_strArchivo, ze1, log)) {
            // The zip service leaves its reason in the log under this key; without it
            // strMotivoError stays empty and the caller only gets false.
            if (log && log->contains(ZipServices::kMotivo))
                strMotivoError = log->item(ZipServices::kMotivo).toString();
            ok = false;
            return;
        }
        AgregarInformacionLog(QStringLiteral("Decodificación B64"), tag, log);
        gxml::clsB64 b64;
        if (!b64.booInicializarModoKorvel()) {
            AgregarErrorLog(QStringLiteral("Error de inicialización"), tag, log, false);
            ok = false;
            return;
        }
        if (!b64.booDecodificarFichero(ze1, ze2)) {
            AgregarErrorLog(QStringLiteral("Error de decodificación"), tag, log, false);
            ok = false;
            return;
        }
        bool cargado = false;
        // The extension is taken from the file the caller named, since the temporary files do not
        // carry it. Case and outer blanks are ignored, and anything other than ZEX, even no
        // extension, goes to the container loader.
        if (vb::UCase(vb::Trim(kun::strExtraerExtension(p_strArchivo))) == QStringLiteral("ZEX")) {
            AgregarInformacionLog(QStringLiteral("Carga ZEX"), tag, log);
            cargado = booCargarDeFicheroXML(ze2, p_colDocumentos, log);
        } else {
            AgregarInformacionLog(QStringLiteral("Carga ZEL"), tag, log);
            cargado = booCargarDeFicheroZEL(ze2, p_colDocumentos, log);
        }
        if (!cargado) {
            AgregarErrorLog(QStringLiteral("Error al cargar"), tag, log, false);
            ok = false;
        }
    });
    if (trap.failed()) {
        AgregarErrorLog(trap.lastDescription(), tag, log, true);
        ok = false;
    }
    // A name is still empty when the trap caught an error before that name was made; there is
    // nothing to delete then.
    for (const QString& f : {ze1, ze2})
        if (!f.isEmpty())
            kun::booEliminarFichero(f);
    GrabarFicheroLog(log, QStringLiteral("ZEL-LOAD"));
    return ok;
}

// Loads the record format from the database, reads the container with it, builds the document from
// the records, and last looks for page forms the library still lacks. The order matters: forms
// carried by the container are copied first, so only those still missing are asked for by FTP.
bool clsGesDocZEL::booCargarDeFicheroZEL(const QString& fichero, const kv::CollectionPtr& documentos,
                                         kv::CollectionPtr& log)
{
    const QString tag = QStringLiteral("booCargarDeFicheroZEL");
    bool ok = true;
    vb::Trap trap(tag, platform::vbInformation);
    trap.step([&] {
        clsFicIMP lector;
        if (!lector.booCargarFormato(objDTB, log, QStringLiteral("FORMATO_ZEL"))) {
            AgregarErrorLog(QStringLiteral("Error al cargar el formato."), tag, log, false);
            ok = false;
            return;
        }
        // An "XML:RP" container's records were converted here; nothing outlasts the load to be
        // saved again, so the flag is not acted on.
        bool guardar = false;
        if (!lector.booCargar(fichero, this, guardar, log)) {
            AgregarErrorLog(QStringLiteral("Error al cargar ") + fichero, tag, log, false);
            ok = false;
            return;
        }
        if (!booCargarDeColeccionZEL(lector.colRegsRIM, documentos, lector.colArchivosWMF, lector.colVariables, log))
            ok = false;
        // Runs even when the previous step failed, because a document whose forms could not all be
        // copied is already in the collection. The reader's own FTP object is passed on, and the
        // callee falls back to objFTP when it is null.
        for (const kv::Variant& v : *documentos)
            if (!booLocalizarPreimpresos(*v.toObjectAs<clsDocZEL>(), lector.objFTP, log))
                ok = false;
    });
    // An error caught by the trap does not change ok, so the trap's state has to be part of the
    // result.
    return ok && trap.ok();
}

// Builds one document from all the records and copies the container's forms into the print
// library. formas is keyed by page code, each entry holding the path of its extracted file under
// ARCHIVO. A null registros gives a document without records, and a null formas skips the copying.
bool clsGesDocZEL::booCargarDeColeccionZEL(const kv::CollectionPtr& registros, const kv::CollectionPtr& documentos,
                                           const kv::CollectionPtr& formas, const kv::CollectionPtr& variables,
                                           kv::CollectionPtr& log)
{
    const QString tag = QStringLiteral("booCargarDeColeccionZEL");
    bool ok = true;
    vb::Trap trap(tag);
    trap.quiet([&] {
        auto doc = std::make_shared<clsDocZEL>();
        if (variables)
            doc->colVariablesInternet = variables;
        if (registros)
            for (const kv::Variant& v : *registros)
                if (!doc->booAgregarRegistroImpresion(v.toString())) {
                    AgregarErrorLog(QStringLiteral("Error al cargar el RIM ") + v.toString(), tag, log, false);
                    ok = false;
                }
        if (!ok)
            return;
        // Added before the forms are copied, so the caller keeps the document even when a form
        // fails and the method answers false.
        documentos->add(kv::ObjectPtr(doc));
        if (!formas)
            return;
        bool fallo = false;
        for (const kv::Variant& v : *doc->colPaginas) {
            const auto pagina = v.toObjectAs<kv::Collection>();
            const QString codigo = vb::UCase(vb::Trim(strPropiedadPagina(pagina, QStringLiteral("COD_PAGINA"))));
            const QString destino = strRutaPreimpresoBiblioteca(strBiblioteca, doc->colPropiedades, pagina);
            // A form absent from the container is logged without making the load fail:
            // booLocalizarPreimpresos runs afterwards and requests it by FTP if the library does
            // not have it.
            if (!formas->contains(codigo)) {
                AgregarErrorLog(QStringLiteral("El archivo no contiene el preimpreso de la página '") + codigo
                                    + QStringLiteral("'."),
                                tag, log, false);
                continue;
            }
            const QString origen = formas->collection(codigo)->text(QStringLiteral("ARCHIVO"));
            if (destino.isEmpty()) {
                // A code, version or form name that is no plain name builds no path.
                AgregarErrorLog(QStringLiteral("No se pudo cargar el archivo '")
                                    + strSubRutaFicheroImagen(doc->colPropiedades, pagina) + QStringLiteral("'."),
                                tag, log, false);
                fallo = true;
                continue;
            }
            // A form already in the library is kept only when it is the same file.
            if (kun::booExisteFichero(destino) && booMismoContenido(destino, origen))
                continue;
            const QString carpeta = kun::strExtraerRuta(destino, true);
            // After a first failure, including a refused name above, no further form is copied;
            // later pages that would need one only get their log entry.
            if (!fallo && !kun::booExisteCarpeta(carpeta) && !kun::booCrearRuta(carpeta))
                fallo = true;
            if (!fallo && !kun::booReemplazarFichero(origen, destino))
                fallo = true;
            if (fallo)
                AgregarErrorLog(QStringLiteral("No se pudo cargar el archivo '") + destino + QStringLiteral("'."), tag,
                                log, false);
        }
        if (fallo)
            ok = false;
    });
    if (trap.failed()) {
        AgregarErrorLog(trap.lastDescription(), tag, log, false);
        ok = false;
    }
    return ok;
}

// Reads the file line by line, keeping the current main section as its state. Within IMPRESOS a
// line opening with "<REG" starts a document and each "<SUBREG" line adds its value as a record to
// the latest one, so one REG with three SUBREG lines gives one document fed three records. Page
// forms are sought only once all lines are read.
bool clsGesDocZEL::booCargarDeFicheroXML(const QString& fichero, const kv::CollectionPtr& documentos,
                                         kv::CollectionPtr& log)
{
    const QString tag = QStringLiteral("booCargarDeFicheroXML");
    bool ok = true;
    vb::Trap trap(tag, platform::vbInformation);
    trap.step([&] {
        QFile f(fichero);
        if (!kun::booExisteFichero(fichero) || !f.open(QIODevice::ReadOnly)) {
            platform::MsgBox(QStringLiteral("No se encuentra el archivo '") + fichero + QStringLiteral("'."),
                             platform::vbInformation);
            ok = false;
            return;
        }
        QString seccion;
        while (!f.atEnd()) {
            QByteArray bytes = f.readLine();
            // Only line ends are removed; blanks at the end of the line are kept.
            while (bytes.endsWith('\n') || bytes.endsWith('\r'))
                bytes.chop(1);
            const QString linea = cp1252::decode(bytes);
            const QString abre = strTipoSeccionPrincipal(linea);
            // A section lasts until the next opening line, as closing tags are not recognised.
            // Lines before the first section, or under R0, are skipped.
            if (!abre.isEmpty()) {
                seccion = abre;
                continue;
            }
            if (seccion != QStringLiteral("IMPRESOS"))
                continue;
            // The trimmed, upper-cased copy serves only to recognise the tag; the value is taken
            // from the untouched line, so its case and blanks survive.
            const QString t = vb::UCase(vb::Trim(linea));
            if (t.startsWith(QStringLiteral("<REG")))
                documentos->add(kv::ObjectPtr(std::make_shared<clsDocZEL>()));
            else if (t.startsWith(QStringLiteral("<SUBREG")) && documentos->count() > 0)
                documentos->item(documentos->count()).toObjectAs<clsDocZEL>()->booAgregarRegistroImpresion(
                    DescomponerCampoHTML(linea));
        }
        for (const kv::Variant& v : *documentos)
            if (!booLocalizarPreimpresos(*v.toObjectAs<clsDocZEL>(), objFTP, log))
                ok = false;
    });
    return ok && trap.ok();
}

// Queues the document's missing page forms together with its library file, fetches them in one
// transfer, and then has the library package processed. Errors thrown inside, such as having no
// FTP object at all, are logged and turn into false.
bool clsGesDocZEL::booLocalizarPreimpresos(clsDocZEL& documento, const std::shared_ptr<clsFTP>& ftp,
                                           kv::CollectionPtr& log)
{
    const QString tag = QStringLiteral("booLocalizarPreimpresos");
    bool ok = true;
    vb::Trap trap(tag);
    trap.quiet([&] {
        const std::shared_ptr<clsFTP> f = ftp ? ftp : objFTP;
        if (!f)
            throw vb::Error(vb::errObjectNotSet);
        f->NuevaTransferencia();
        const QString codigo = documento.strCodigoDocumento();
        const QString version = documento.strVersionDocumento();
        for (const kv::Variant& v : *documento.colPaginas) {
            const auto pagina = v.toObjectAs<kv::Collection>();
            const QString destino = strRutaPreimpresoBiblioteca(strBiblioteca, documento.colPropiedades, pagina);
            // Thrown while files are still being queued, so one unusable form name means nothing
            // is fetched for this document.
            if (destino.isEmpty())
                throw vb::Error(vb::errBadFileName, QStringLiteral("Nombre de preimpreso no válido: '")
                                                        + strSubRutaFicheroImagen(documento.colPropiedades, pagina)
                                                        + QStringLiteral("'"));
            if (!kun::booExisteFichero(destino)) {
                const QString subRuta = strSubRutaFicheroImagen(documento.colPropiedades, pagina);
                // The remote folder is the form's sub-path without its last part, with
                // backslashes: "C/1/F" gives "C\1". The local folder is the one the form will have
                // in the library.
                f->AgregarArchivo(kun::strExtraerNombreFichero(destino),
                                  subRuta.section(QLatin1Char('/'), 0, -2).replace(QLatin1Char('/'), QLatin1Char('\\')),
                                  kun::strExtraerRuta(destino, true), false);
            }
            // Queued for every page whether or not its form is present, so a document with at
            // least one page asks for its library file even when no form is missing.
            f->AgregarArchivo(strNombreLibreria(codigo, version), strSubCarpetaFTPLibreria(codigo),
                              strCarpetaLibreria(strBiblioteca, codigo), true);
        }
        if (f->lngNumArchivos() >= 1) {
            bool realizado = false;
            // The library package is handled only if the fetch succeeded, and it is told through
            // realizado what the fetch reported.
            if (!f->booRecuperarArchivos(false, realizado, codigo, log)
                || !booGestionarComprimidoBiblioteca(realizado, strBiblioteca, codigo, version, log, *this))
                ok = false;
        }
    });
    if (trap.failed()) {
        AgregarErrorLog(trap.lastDescription(), tag, log, false);
        ok = false;
    }
    return ok;
}

} // namespace giix
