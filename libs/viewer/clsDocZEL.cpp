/*
 * Builds a document from print-record lines and saves it as a sealed, encoded and zipped file.
 * Each accepted line is kept twice: verbatim in m_registros, which is what a save writes out, and
 * interpreted into colPropiedades and colPaginas, which the rest of the program reads. booGuardar
 * chains the stages through temporary files: the record lines, the container made by clsFicIMP,
 * its Base64 form and the zip. The variables in colVariablesInternet affect both sides, since they
 * decide the draft texts while pages arrive and are written into the container.
 */
#include "clsDocZEL.h"

#include "B_FUN_IMAGEN.h"
#include "KUN_FIC.h"
#include "PantallaImpresion.h"
#include "RegistroImpresion.h"
#include "RegistrosImpresion.h"
#include "clsB64.h"
#include "clsFicIMP.h"
#include "clsGesDocZEL.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>

#include <cstdio>

namespace giix {

namespace {
const QString kPropiedades = QStringLiteral("PROPIEDADES");
const QString kCampos = QStringLiteral("CAMPOS");
} // namespace

clsDocZEL::clsDocZEL() : colPaginas(kv::Collection::create()), colVariablesInternet(kv::Collection::create()) {}

// Lines must arrive in document order, because a field line is attached to the page that came
// last. colVariablesInternet has to be filled beforehand: whether a page gets the draft texts is
// decided when its PAG line arrives and is not looked at again.
bool clsDocZEL::booAgregarRegistroImpresion(const QString& linea)
{
    bool ok = true;
    vb::Trap trap(QStringLiteral("booAgregarRegistroImpresion"));
    trap.step([&] {
        QString tipo;
        QString contenido;
        if (!booDescomponerRegistroImpresion(linea, tipo, contenido)) {
            ok = false;
            return;
        }
        // Stored before the type is examined, so a line of a type not handled below still counts
        // in lngNumRegsRIM and is saved unchanged.
        m_registros.append(linea);
        if (tipo == QStringLiteral("DOC")) {
            if (auto p = colObtenerValoresRegistro(contenido))
                colPropiedades = p;
        } else if (tipo == QStringLiteral("PAG")) {
            auto pagina = colNuevaPagina();
            // The new page's own properties are dropped first so that the parsed ones can take the
            // key. If the content cannot be parsed the page is still added, without PROPIEDADES;
            // colPreimpresosWMF tests for that.
            pagina->remove(kPropiedades);
            if (auto p = colObtenerValoresRegistro(contenido)) {
                // The form is reduced to its file name in the parsed page only; the raw line in
                // m_registros keeps what it had.
                strPropiedadObjeto(p, QStringLiteral("PREIMPRESO_WMF"),
                                   vb::Trim(kun::strExtraerNombreFichero(strPropiedadObjeto(p, QStringLiteral("PREIMPRESO_WMF")))));
                pagina->add(p, kPropiedades);
                // The two draft fields go into the page in memory and not into m_registros, so a
                // saved draft does not carry them as records.
                if (strVariableInternet(QStringLiteral("BORRADOR")) == QStringLiteral("S")) {
                    const QString texto = strTextoCopiaNoValida();
                    AgregarCampo(pagina->collection(kCampos), QStringLiteral("TXT"), 10, 10, texto);
                    AgregarCampo(pagina->collection(kCampos), QStringLiteral("MBO"), 3000, 14400, texto);
                }
            }
            colPaginas->add(pagina);
        } else if (tipo == QStringLiteral("CAM")) {
            // A field that comes before any page has nowhere to go; its line stays in m_registros
            // and the call still succeeds.
            if (colPaginas->isEmpty())
                return;
            if (auto p = colObtenerValoresRegistro(contenido))
                colPaginas->collection(colPaginas->count())->collection(kCampos)->add(p);
        }
    });
    return ok && trap.ok();
}

// Starts from the standard field properties of colPropiedadesCAM and overrides four of them, so
// the added field has the same shape as one read from a CAM line. Positions are stored as text.
void clsDocZEL::AgregarCampo(const kv::CollectionPtr& campos, const QString& tipo, qint32 px, qint32 py,
                             const QString& valor)
{
    vb::Trap trap(QStringLiteral("AgregarCampo"));
    trap.step([&] {
        auto cam = colPropiedadesCAM();
        strPropiedadObjeto(cam, QStringLiteral("TIPO"), tipo);
        strPropiedadObjeto(cam, QStringLiteral("PX"), QString::number(px));
        strPropiedadObjeto(cam, QStringLiteral("PY"), QString::number(py));
        strPropiedadObjeto(cam, QStringLiteral("VALOR"), valor);
        campos->add(cam);
    });
}

QString clsDocZEL::strTextoCopiaNoValida() const
{
    if (vb::UCase(vb::Trim(strVariableInternet(QStringLiteral("BORRADOR")))) != QStringLiteral("S"))
        return {};
    // IDIOMA "E" selects the Basque text; any other value, or none, gives the Spanish one.
    if (strVariableInternet(QStringLiteral("IDIOMA")) == QStringLiteral("E"))
        return QStringLiteral("Paperan Aurkezteko Kopia Baliogaea");
    return QStringLiteral("Copia no válida para presentación en papel");
}

bool clsDocZEL::booGenerarFicheroRIM(QString& p_strFichero, kv::CollectionPtr& p_colInforme)
{
    const QString tag = QStringLiteral("booGenerarFicheroRIM");
    bool ok = true;
    vb::Trap trap(tag);
    trap.quiet([&] {
        // The generated name is stored in the caller's variable before the file is opened, so
        // booGuardar can delete the file even when writing it fails.
        if (p_strFichero.isEmpty())
            p_strFichero = kun::strNombreFicheroTemporal(QStringLiteral("ZEL"));
        QFile f(p_strFichero);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw vb::Error(vb::errPathFileAccess);
        QByteArray bytes;
        // One line per record, which is the number lngNumRegsRIM gives; the container header
        // stores that number and clsFicIMP compares it with the lines it finds when loading.
        for (const QString& r : m_registros)
            bytes += cp1252::encode(r) + QByteArrayLiteral("\r\n");
        if (f.write(bytes) != bytes.size())
            throw vb::Error(vb::errIo);
    });
    if (trap.failed()) {
        AgregarErrorLog(trap.lastDescription(), tag, p_colInforme, true);
        ok = false;
    }
    return ok;
}

kv::CollectionPtr clsDocZEL::colPreimpresosWMF(const QString& p_strBiblioteca) const
{
    auto lista = kv::Collection::create();
    bool error = false;
    vb::Trap trap(QStringLiteral("colPreimpresosWMF"));
    trap.step([&] {
        // All pages are visited even after a failure, so the user hears of every missing form in
        // one run; the list is withheld at the end.
        for (const kv::Variant& v : *colPaginas) {
            const auto pagina = v.toObjectAs<kv::Collection>();
            const auto props = pagina->contains(kPropiedades) ? pagina->collection(kPropiedades) : kv::CollectionPtr();
            const QString codigo = props && props->contains(QStringLiteral("COD_PAGINA"))
                                       ? vb::UCase(vb::Trim(props->collection(QStringLiteral("COD_PAGINA"))->text(QStringLiteral("VALOR"))))
                                       : QString();
            // Pages that share a code need one image: codes "P1", "p1 " and "P2" give two entries.
            // The container also refuses repeated codes, so this must stay ahead of the add.
            if (lista->contains(codigo))
                continue;
            QString encontrado;
            if (props && booObtenerPreimpreso(colPropiedades, pagina, p_strBiblioteca, encontrado, true)) {
                auto e = kv::Collection::create();
                e->add(encontrado, QStringLiteral("FICHERO"));
                e->add(codigo, QStringLiteral("CODIGO"));
                lista->add(e, codigo);
            } else {
                platform::MsgBox(QStringLiteral("No se pudo recuperar el preimpreso de la página '") + codigo
                                     + QStringLiteral("'."),
                                 platform::vbInformation);
                error = true;
            }
        }
    });
    if (error || trap.failed())
        return {};
    return lista;
}

QString clsDocZEL::strVariableInternet(const QString& p_strNombre) const
{
    const QString nombre = vb::UCase(vb::Trim(p_strNombre));
    QString valor;
    if (colVariablesInternet && colVariablesInternet->contains(nombre)) {
        const auto v = colVariablesInternet->collection(nombre);
        if (v && v->contains(QStringLiteral("VALOR")))
            valor = vb::CStr(v->item(QStringLiteral("VALOR")));
    }
    if (nombre == QStringLiteral("VERSION") && valor.isEmpty())
        valor = QStringLiteral("V0100");
    return valor;
}

QString clsDocZEL::strPropiedadDOC(const QString& nombre) const
{
    if (!colPropiedades || !colPropiedades->contains(nombre))
        return {};
    return vb::UCase(vb::Trim(strPropiedadObjeto(colPropiedades, nombre)));
}

QString clsDocZEL::strCodigoDocumento() const
{
    return strPropiedadDOC(QStringLiteral("CODIGO_APLICACION"));
}

QString clsDocZEL::strVersionDocumento() const
{
    return strPropiedadDOC(QStringLiteral("VERSION_APLICACION"));
}

// The file names are declared outside the trap so that the clean-up at the end sees them however
// the steps finish. Every early return sets strMotivoError for the user, while the details go to
// the log, which is written on success and failure alike.
bool clsDocZEL::booGuardar(const QString& p_strFichero, clsGesDocZEL& p_objGesDoc)
{
    const QString tag = QStringLiteral("booGuardar");
    kv::CollectionPtr log = kv::Collection::create();
    bool ok = true;
    QString contenedor;
    QString rim;
    QString b64File;
    QString parcial;
    strMotivoError.clear();
    vb::Trap trap(tag);
    trap.quiet([&] {
        contenedor = kun::strNombreFicheroTemporal(QStringLiteral("ZE3"));
        if (!booGenerarFicheroRIM(rim, log)) {
            strMotivoError = QStringLiteral("No se pudieron preparar los registros del documento.");
            ok = false;
            return;
        }
        const auto formas = colPreimpresosWMF(p_objGesDoc.strBiblioteca);
        if (!formas) {
            AgregarErrorLog(QStringLiteral("Error al obtener los preimpresos"), tag, log, false);
            strMotivoError = QStringLiteral("No se pudieron obtener los preimpresos del documento.");
            ok = false;
            return;
        }
        {
            clsFicIMP imp;
            if (!imp.booCargarFormato(p_objGesDoc.objDTB, log, QStringLiteral("FORMATO_ZEL"))
                || !imp.booGenerarFichero(rim, lngNumRegsRIM(), formas, colVariablesInternet, contenedor, log)) {
                strMotivoError = QStringLiteral("No se pudo generar el contenido del documento.");
                ok = false;
                return;
            }
        }
        b64File = kun::strNombreFicheroTemporal(QStringLiteral("ZE4"));
        AgregarInformacionLog(QStringLiteral("Codificación Base 64"), tag, log);
        gxml::clsB64 b64;
        if (!b64.booInicializarModoKorvel()) {
            AgregarErrorLog(QStringLiteral("Error al inicializar"), tag, log, false);
            strMotivoError = QStringLiteral("No se pudo codificar el documento.");
            ok = false;
            return;
        }
        if (!b64.booCodificarFichero(contenedor, b64File, true)) {
            AgregarErrorLog(QStringLiteral("Error al codificar B64"), tag, log, false);
            strMotivoError = QStringLiteral("No se pudo codificar el documento.");
            ok = false;
            return;
        }
        AgregarInformacionLog(QStringLiteral("Compresion"), tag, log);
        // Zipped beside the target and renamed over it, so a failed save leaves an existing
        // document as it was.
        parcial = p_strFichero + QStringLiteral(".parcial");
        // Clears what an interrupted save may have left under this name before the zip is created
        // there.
        kun::booEliminarFichero(parcial);
        auto parametros = kv::Collection::create();
        parametros->add(b64File, QStringLiteral("FICHERO"));
        parametros->add(parcial, QStringLiteral("FIC_ZIP"));
        // The order of the conditions matters: without a services object, or when zipping fails,
        // the rename is not attempted and the target is not touched.
        if (!p_objGesDoc.objInterfaz
            || !p_objGesDoc.objInterfaz->booEjecutarServicio(QStringLiteral("ZIP"), QStringLiteral("COMPRIMIR"),
                                                             parametros, log)
            || std::rename(QFile::encodeName(parcial).constData(), QFile::encodeName(p_strFichero).constData()) != 0) {
            AgregarErrorLog(QStringLiteral("Error al comprimir"), tag, log, false);
            strMotivoError = QStringLiteral("No se pudo escribir el archivo.");
            ok = false;
            return;
        }
        // After the rename the partial name no longer exists, and the empty string tells the
        // clean-up to skip it.
        parcial.clear();
    });
    if (trap.failed()) {
        AgregarErrorLog(trap.lastDescription(), tag, log, false);
        strMotivoError = trap.lastDescription();
        ok = false;
    }
    // Names still empty belong to stages that were not reached. The temporary files are removed
    // after a successful save too, as the target already holds their content.
    for (const QString& f : {rim, contenedor, b64File, parcial})
        if (!f.isEmpty())
            kun::booEliminarFichero(f);
    GrabarFicheroLog(log, QStringLiteral("ZEL-SAVE"));
    return ok;
}

} // namespace giix
