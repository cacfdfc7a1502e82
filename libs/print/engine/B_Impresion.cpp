// Print helpers: fitting texts to a width.
#include "B_Impresion.h"

#include "B_PRINTER.h"
#include "ClsProcesadorImpresion.h"
#include "GIIX.h"
#include "PantallaImpresion.h"
#include "RegistrosImpresion.h"
#include "core/cp1252.h"

#include <QFileInfo>
#include <QFile>

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace giix {

// Fits texts to a width counted in characters and turns stored pages, or whole files of print
// records, into drawing calls on the process-wide printer. Alinear picks one of three fitting
// helpers by code. booImprimirDocumentoFichero readies the printer, reads the file record by
// record and hands printable pages to ImprimirPaginaMemorizada, which draws background, watermark
// and fields in that order. Failure travels in local flags named fallo. A page printed as its own
// document also selects the printer and ends the document; otherwise both are left to the caller.
QString strAlinearDerecha(const QString& texto, qint16 ancho)
{
    if (ancho < 0)
        return texto;
    const int l = static_cast<int>(texto.size());
    // At width 5 "abc" becomes two blanks and "abc"; at width 4 "123456" is cut to "3456".
    return l < ancho ? QString(ancho - l, QLatin1Char(' ')) + texto : texto.right(ancho);
}

QString strAlinearIzquierda(const QString& texto, qint16 ancho)
{
    if (ancho < 0)
        return texto;
    const int l = static_cast<int>(texto.size());
    return l < ancho ? texto + QString(ancho - l, QLatin1Char(' ')) : texto.left(ancho);
}

QString strCentrarTexto(const QString& texto, qint16 ancho)
{
    if (ancho < 0)
        return texto;
    const int l = static_cast<int>(texto.size());
    if (l >= ancho)
        return texto.left(ancho);
    const int falta = ancho - l;
    // CLng rounds halves to the even number, so the side of the odd blank varies: 3 missing blanks
    // give CLng(1.5) = 2 on the right and 1 on the left, 5 give CLng(2.5) = 2 on the right and 3
    // on the left.
    const int derecha = vb::CLng(falta / 2.0);
    return QString(falta - derecha, QLatin1Char(' ')) + texto + QString(derecha, QLatin1Char(' '));
}

QString Alinear(const QString& codigo, const QString& texto, qint32 ancho)
{
    vb::Trap t(QStringLiteral("Alinear"));
    QString r;
    t.step([&] {
        // The range is tested before the cast because a narrowed value could change sign: 40000
        // would become -25536, and the helpers would take that as a negative width and return the
        // text unfitted.
        if (ancho > 32767 || ancho < -32768)
            throw vb::Error(vb::errOverflow);
        const auto n = static_cast<qint16>(ancho);
        const QString c = vb::UCase(vb::Trim(codigo));
        if (c == QLatin1String("D"))
            r = strAlinearDerecha(texto, n);
        else if (c == QLatin1String("C"))
            r = strCentrarTexto(texto, n);
        else if (c == QLatin1String("I"))
            r = strAlinearIzquierda(texto, n);
    });
    return r;
}

void NuevaPaginaModoSalida(ClsProcesadorImpresion& pi)
{
    try {
        if (pi.lngModoImpresion() == ClsProcesadorImpresion::ModoFichero && pi.frmProcesadorDOC()) {
            pi.frmProcesadorDOC()->NuevaPagina();
        } else if (pi.lngModoImpresion() == ClsProcesadorImpresion::ModoImpresora) {
            // Impresora_NuevaPagina needs a flag to report into; its value is dropped here, so the
            // caller does not learn of a failed page break.
            bool fallo = false;
            Impresora_NuevaPagina(fallo);
        }
    } catch (...) {
    }
}

void ImprimirMarcarEjemplarNoValido(ClsProcesadorImpresion& pi, const ImagenImpresion& imagen)
{
    booPaso(QStringLiteral("ImprimirMarcarEjemplarNoValido"), [&] {
        Impresora_ImprimirPictureConTransparencia(imagen, 0, 0);
        // y takes the values 2000 and 7000; the next one, 12000, ends the loop.
        for (qint32 y = 2000; y <= 7000; y += 5000)
            Impresora_ImprimirPictureConTransparencia(imagen, 4000, y);
        Impresora_ImprimirValor(pi, 0, 0, QStringLiteral("TXT"), QStringLiteral("Ejemplar no válido para su presentación."));
    });
}

void ImprimirPaginaMemorizada(ClsProcesadorImpresion& pi, const kv::CollectionPtr& doc, const kv::CollectionPtr& pagina,
                              bool propioDocumento, bool noValido, const QString& impresora, const QString& carpeta,
                              const CarpetasPermitidas& permitidas)
{
    bool fallo = false;
    const QString titulo = QStringLiteral("ImprimirPaginaMemorizada");
    // Runs a step only while no earlier one has failed. A step fails either when booPaso returns
    // false or when its body sets fallo itself, as the image lookup below does.
    auto paso = [&](const std::function<void()>& cuerpo) {
        if (!fallo && !booPaso(titulo, cuerpo))
            fallo = true;
    };
    const QString nombre = impresora.isEmpty() ? pi.strImpresora() : impresora;
    QString imagen;
    paso([&] {
        // The background is looked up before the printer is touched, so a page whose image cannot
        // be found draws nothing and changes no printer setting.
        if (!booObtenerPreimpreso(doc, pagina, carpeta, imagen, false, permitidas)) {
            MsgBoxGIIX(QStringLiteral("No se pudo localizar el preimpreso de la página: ")
                       + strPropiedadPagina(pagina, QStringLiteral("COD_PAGINA")) + QStringLiteral("'."));
            fallo = true;
        }
    });
    if (fallo)
        return;
    paso([&] {
        if (propioDocumento && !booSeleccionarImpresora(nombre))
            fallo = true;
    });
    paso([&] {
        // "H" gives orientation 2; any other value, an empty one included, gives 1.
        const qint32 orientacion = strPropiedadPagina(pagina, QStringLiteral("ORIENTACION")) == QLatin1String("H") ? 2 : 1;
        // Inside a document already begun only the orientation changes, never the printer.
        if (propioDocumento) {
            if (!booInicializarImpresora(nombre, orientacion))
                fallo = true;
        } else {
            EstablecerOrientacion(orientacion);
        }
    });
    // The background goes first so that the watermark and the fields land on top of it. The
    // function reports through fallo, which stops the steps that follow.
    paso([&] { Impresora_ImprimirPreimpreso(imagen, fallo); });
    paso([&] {
        // The not-valid mark takes precedence: a development processor prints its own mark only
        // when noValido is off.
        if (noValido)
            ImprimirMarcarEjemplarNoValido(pi, *pi.picMarcaNoValido());
        else if (pi.booDesarrollo())
            ImprimirMarcarEjemplarNoValido(pi, *pi.picMarcaNoValidoDesarrollo());
    });
    paso([&] {
        for (const kv::Variant& v : *pagina->collection(QStringLiteral("CAMPOS"))) {
            const auto campo = v.toObjectAs<kv::Collection>();
            // The coordinates are stored as text: Val reads the leading number, with a point as
            // decimal sign, and CLng rounds it, so "120.5" gives 120 and an empty text gives 0.
            Impresora_ImprimirValor(pi, vb::CLng(vb::Val(strPropiedadObjeto(campo, QStringLiteral("PX")))),
                                    vb::CLng(vb::Val(strPropiedadObjeto(campo, QStringLiteral("PY")))),
                                    strPropiedadObjeto(campo, QStringLiteral("TIPO")),
                                    strPropiedadObjeto(campo, QStringLiteral("VALOR")), permitidas);
        }
    });
    paso([&] {
        // The notice is drawn here after the fields; ImprimirMarcarEjemplarNoValido has already
        // drawn one before them.
        if (noValido)
            Impresora_ImprimirValor(pi, 0, 0, QStringLiteral("TXT"), QStringLiteral("Ejemplar no válido para su presentación"));
    });
    if (propioDocumento && !fallo)
        Impresora_FinDocumento();
}

void ImprimirPaginaMemorizadaEnImpresora(ClsProcesadorImpresion& pi, const kv::CollectionPtr& doc,
                                         const kv::CollectionPtr& pagina, const QString& impresora, bool noValido,
                                         const QString& carpeta, const CarpetasPermitidas& permitidas)
{
    ImprimirPaginaMemorizada(pi, doc, pagina, true, noValido, impresora, carpeta, permitidas);
}

void ImprimirPaginaMemorizadaEnDocumento(ClsProcesadorImpresion& pi, const kv::CollectionPtr& doc,
                                         const kv::CollectionPtr& pagina, const CarpetasPermitidas& permitidas)
{
    // With propioDocumento false the printer name goes unused, so it is passed empty. noValido is
    // false too, yet a development processor still gets its mark.
    ImprimirPaginaMemorizada(pi, doc, pagina, false, false, QString(), QString(), permitidas);
}

bool booImprimirDocumentoFichero(ClsProcesadorImpresion& pi, const QString& fichero, const QString& impresora,
                                 bool finDocumento, const QString& identificativo, const kv::CollectionPtr& campoExtra)
{
    bool fallo = false;
    // The orientation set here is a starting value; each page sets its own before it is drawn.
    if (!booSeleccionarImpresora(impresora) || !booInicializarImpresora(impresora, pi.lngOrientacion()))
        return false;
    // The folders images may come from: the processor's image folder, its job folders and the
    // folder of the file (where its fields' images were copied).
    CarpetasPermitidas permitidas;
    if (!pi.strCarpetaWMF().isEmpty())
        permitidas.carpetas << pi.strCarpetaWMF();
    for (const kv::Variant& c : *pi.colCarpetasTemporales)
        permitidas.carpetas << c.toString();
    permitidas.carpetas << QFileInfo(fichero).absolutePath();
    booPaso(QStringLiteral("booImprimirDocumentoFichero"), [&] {
        QFile f(fichero);
        if (!f.open(QIODevice::ReadOnly))
            throw vb::Error(vb::errFileNotFound);
        kv::CollectionPtr doc;
        QString tipo;
        QString contenido;
        while (!fallo && !f.atEnd()) {
            // The start of the line is kept because a page is loaded from its own "PAG" record:
            // once the type is known, the file goes back here and colCargarPagina reads that
            // record again.
            const qint64 posicion = f.pos();
            QByteArray bytes = f.readLine();
            while (!bytes.isEmpty() && (bytes.endsWith('\n') || bytes.endsWith('\r')))
                bytes.chop(1);
            const QString linea = cp1252::decode(bytes);
            if (!booDescomponerRegistroImpresion(linea, tipo, contenido))
                continue;
            if (tipo == QLatin1String("DOC")) {
                // A file may hold one "DOC" record; a second one stops the reading.
                if (!doc) {
                    doc = colObtenerValoresRegistro(contenido);
                } else {
                    MsgBoxGIIX(QStringLiteral("El archivo contiene 2 registros de tipo '") + tipo + QStringLiteral(" '."));
                    fallo = true;
                }
            } else if (tipo == QLatin1String("PAG")) {
                f.seek(posicion);
                const kv::CollectionPtr pagina = colCargarPagina(f, identificativo, campoExtra);
                // A page that does not load is left out and reading goes on from where the file
                // then stands; fallo is not changed.
                if (!pagina) {
                    MsgBoxGIIX(QStringLiteral("Error al cargar la página '") + linea + QStringLiteral("'."));
                    continue;
                }
                // The comparison is trimmed but needs capitals. Skipping here also skips the page
                // break, so no blank sheet comes out.
                if (vb::Trim(strPropiedadPagina(pagina, QStringLiteral("ESPECIAL"))) == QLatin1String("NOIMPRIMIBLE"))
                    continue;
                ImprimirPaginaMemorizadaEnDocumento(pi, doc, pagina, permitidas);
                // The break follows each page sent to the printer, the last one included. It is
                // also what reports a failure to this loop, since the page function returns
                // nothing.
                Impresora_NuevaPagina(fallo);
            }
        }
    }) || (fallo = true);
    // The document is ended when asked even if reading failed, so that pages already drawn are not
    // left in an open document.
    if (finDocumento)
        Impresora_FinDocumento();
    return !fallo;
}

} // namespace giix
