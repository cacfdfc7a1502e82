/*
 * Turns a file of data lines into a complete XML document with header sections, replacing the file
 * under its own name. The constructor builds a description of the two header sections in
 * colSecciones, each with an ordered collection of fields. booGenerarFichero later walks that
 * description, gets each value from a literal, the clock or colValoresObjetoPropiedad, and places
 * the data lines between the headers and the closing elements. The caller therefore has to set
 * colValoresObjetoPropiedad before generating. One missing value makes the whole run fail and
 * leaves the file as it was.
 */
#include "clsGeneradorFtoComun.h"

#include "GIIX.h"
#include "basic/KUN_XML.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>
#include <QSaveFile>

namespace giix {

namespace {

// Shared by the whole process and read while a generator is being constructed. A later
// EstablecerAdministracion or EstablecerModelo affects only generators created after it, since
// existing ones keep the text already stored in their field definitions.
QString g_administracion = QStringLiteral("B");
QString g_modelo = QStringLiteral("200");

QString strInicio(const QString& n) { return QLatin1Char('<') + n + QLatin1Char('>'); }
QString strFin(const QString& n) { return QStringLiteral("</") + n + QLatin1Char('>'); }
QString strVacio(const QString& n) { return QLatin1Char('<') + n + QStringLiteral("/>"); }

// The file's declared encoding: one byte per character, iso-8859-1. A character it cannot hold
// is a failure, never a silent substitute.
QByteArray latin1(const QString& linea)
{
    // Checked by hand because toLatin1 would quietly replace such characters. The data lines are
    // decoded from cp1252, which has characters above 0xFF: the euro sign is U+20AC and stops the
    // generation here.
    for (const QChar c : linea)
        if (c.unicode() > 0xFF)
            throw vb::Error(vb::errInvalidCall,
                            QStringLiteral("Carácter no representable en iso-8859-1: '") + c + QStringLiteral("'"));
    return linea.toLatin1();
}

} // namespace

QString clsGeneradorFtoComun::strAdministracionPorDefecto() { return g_administracion; }
void clsGeneradorFtoComun::EstablecerAdministracion(const QString& letra) { g_administracion = letra; }
QString clsGeneradorFtoComun::strModeloPorDefecto() { return g_modelo; }
void clsGeneradorFtoComun::EstablecerModelo(const QString& modelo) { g_modelo = modelo; }

clsGeneradorFtoComun::clsGeneradorFtoComun()
{
    booDefinirFormato();
}

void clsGeneradorFtoComun::ConversionOrvalia_Comun(qint32 numParOrvalia, qint32 numSecOrvalia, qint32& numParComun,
                                                   qint32& numSecComun, QString& tipoComun,
                                                   QString& valorErrorConversion) const
{
    objConversorPartidas.ConversionOrvalia_Comun(numParOrvalia, numSecOrvalia, numParComun, numSecComun, tipoComun,
                                                 valorErrorConversion);
}

void clsGeneradorFtoComun::ConversionComun_Orvalia(qint32 numParComun, qint32 numSecComun, qint32& numParOrvalia,
                                                   qint32& numSecOrvalia, QString& tipoOrvalia) const
{
    // The converter also reports whether the box can be generated; that result stays local, and
    // callers of this wrapper receive only the numbers and the type.
    bool generable = true;
    objConversorPartidas.ConversionComun_Orvalia(numParComun, numSecComun, numParOrvalia, numSecOrvalia, tipoOrvalia,
                                                 generable);
}

bool clsGeneradorFtoComun::booDefinirFormato()
{
    try {
        // The number in tipo tells booGenerarCampo how to read fuente: 1 is an OBJECT:PROPERTY
        // reference, 2 is literal text and 3 is a code resolved from the clock. A literal given
        // type 1 by mistake would fail as a badly formed reference when the file is generated.
        struct Campo {
            const char* nombre;
            const char* descripcion;
            qint32 tipo;
            QString fuente;
        };
        const QString e = QStringLiteral("E_CABECERA");
        if (!booAgregarSeccion(e, QStringLiteral("Registro de cabecera del envío")))
            return false;
        const Campo envio[] = {
            {"ADMON", "Admistración", 2, g_administracion},
            {"EJERCICIO", "Ejercicio de la declaración", 1, QStringLiteral("CABECERA:EJERCICIO")},
            {"MODELO", "Modelo de la declaración", 2, g_modelo},
            {"PERIODO", "Periodo de la declaración", 2, QStringLiteral("0")},
            {"FCREAC", "Fecha de generación del archivo", 3, QStringLiteral("CV_FECHA")},
            {"HCREAC", "Hora de generación del archivo", 3, QStringLiteral("CV_HORA")},
            {"VERSION_PROGRAMA", "Versión del programa", 2, QStringLiteral("V0100")},
            {"VERSION_IMPRESO", "Versión del impreso", 2, QStringLiteral("V0100")},
            {"CONTROL", "Código de control", 2, QStringLiteral("NO_HASH")},
        };
        for (const Campo& c : envio)
            if (!booAgregarCampo(e, QString::fromUtf8(c.nombre), QString::fromUtf8(c.descripcion), c.tipo, c.fuente))
                return false;
        const QString d = QStringLiteral("D_CABECERA");
        if (!booAgregarSeccion(d, QStringLiteral("Registro de cabecera de la declaración")))
            return false;
        // Each pair is the element name and the reference that supplies its value. They are all
        // added as type 1, so the collection given to booCrear needs both a CABECERA and an XML
        // object with every property named here, even where the value is empty.
        static const char* const declaracion[][2] = {
            {"NIFD", "CABECERA:NIF_ENT"},
            {"NOMD", "CABECERA:NOMBRE_ENT"},
            {"NIFR", "CABECERA:NIF_CON"},
            {"NOMR", "CABECERA:NOMBRE_CON"},
            {"TELEFONOR", "CABECERA:TELEFONO_CON"},
            {"EMAIL", "CABECERA:EMAIL"},
            {"FECHADESDE", "CABECERA:FECHA_INI"},
            {"FECHAHASTA", "CABECERA:FECHA_FIN"},
            {"IDIOMAD", "CABECERA:IDIOMA"},
            {"COMPLEMENTARIA", "CABECERA:DEC_COMP"},
            {"MARCAPOSITIVA", "CABECERA:RES_POS"},
            {"MARCADEVOLVER", "CABECERA:RES_DEV"},
            {"MARCANEGATIVA", "CABECERA:RES_NEG"},
            {"MARCARENUNCIA", "CABECERA:RENUNCIA_DEV"},
            {"IMPORTEPOSITIVA", "CABECERA:IMPORTE_RES_POS"},
            {"IMPORTEDEVOLVER", "CABECERA:IMPORTE_RES_DEV"},
            {"RESULTADO", "XML:RDO"},
            {"IMPORTETOTAL", "XML:IMPORTETOTAL"},
            {"FORMA_PAGO", "XML:FP"},
            {"CODENTIDAD", "CABECERA:BANCO"},
            {"SUCURSAL", "CABECERA:SUCURSAL"},
            {"DC", "CABECERA:DIG_CONT"},
            {"CUENTA", "CABECERA:NUM_CTA"},
            {"NOMRL1", "CABECERA:NOMBRE_REP_1"},
            {"NIFRL1", "CABECERA:NIF_REP_1"},
            {"FECHARL1", "CABECERA:FECHA_REP_1"},
            {"NOTARIARL1", "CABECERA:NOTARIA_REP_1"},
            {"NOMRL2", "CABECERA:NOMBRE_REP_2"},
            {"NIFRL2", "CABECERA:NIF_REP_2"},
            {"FECHARL2", "CABECERA:FECHA_REP_2"},
            {"NOTARIARL2", "CABECERA:NOTARIA_REP_2"},
            {"NOMRL3", "CABECERA:NOMBRE_REP_3"},
            {"NIFRL3", "CABECERA:NIF_REP_3"},
            {"FECHARL3", "CABECERA:FECHA_REP_3"},
            {"NOTARIARL3", "CABECERA:NOTARIA_REP_3"},
        };
        for (const auto& c : declaracion)
            if (!booAgregarCampo(d, QLatin1String(c[0]), QString(), 1, QLatin1String(c[1])))
                return false;
        // These have no source: an empty literal of type 2 yields an empty element such as
        // <NOMRL4/>, without a lookup that could fail.
        for (const char* c : {"NOMRL4", "NIFRL4", "FECHARL4", "NOTARIARL4"})
            if (!booAgregarCampo(d, QLatin1String(c), QString(), 2, QString()))
                return false;
    } catch (...) {
        MostrarErrorActual(QStringLiteral("booDefinirFormato"));
        return false;
    }
    return true;
}

// Stores a section as a small collection of name, description and an initially empty field list.
// The key is the trimmed upper-case name, the same form objObtenerSeccion searches for, so callers
// may vary case and outer blanks. A section must be added before its fields.
bool clsGeneradorFtoComun::booAgregarSeccion(const QString& nombre, const QString& descripcion)
{
    try {
        const QString n = vb::UCase(vb::Trim(nombre));
        if (!colSecciones)
            colSecciones = kv::Collection::create();
        auto seccion = kv::Collection::create();
        seccion->add(n, QStringLiteral("SEC_NOMBRE"));
        seccion->add(vb::Trim(descripcion), QStringLiteral("SEC_DESCRIPCION"));
        seccion->add(kv::Collection::create(), QStringLiteral("SEC_CAMPOS"));
        colSecciones->add(seccion, n);
    } catch (...) {
        MostrarErrorActual(QString());
        return false;
    }
    return true;
}

bool clsGeneradorFtoComun::booAgregarCampo(const QString& seccion, const QString& campo, const QString& descripcion,
                                           qint32 tipo, const QString& definicion)
{
    try {
        const QString n = vb::UCase(vb::Trim(campo));
        const kv::CollectionPtr s = objObtenerSeccion(seccion);
        if (!s)
            return false;
        // This is the list held by the section itself, so the add below extends the stored format.
        // The order of the adds becomes the order of the elements in the file.
        const kv::CollectionPtr campos = s->collection(QStringLiteral("SEC_CAMPOS"));
        if (!campos)
            return false;
        auto registro = kv::Collection::create();
        registro->add(n, QStringLiteral("CAM_NOMBRE"));
        registro->add(vb::Trim(descripcion), QStringLiteral("CAM_DESCRIPCION"));
        registro->add(tipo, QStringLiteral("CAM_TIPO_VALOR"));
        registro->add(definicion, QStringLiteral("CAM_DEF_VALOR"));
        campos->add(registro, n);
    } catch (...) {
        MostrarErrorActual(QStringLiteral("booAgregarCampo"));
        return false;
    }
    return true;
}

// Shows its own box for an unknown name and returns null, so callers only test the pointer and
// return false without reporting again.
kv::CollectionPtr clsGeneradorFtoComun::objObtenerSeccion(const QString& nombre) const
{
    const QString n = vb::UCase(vb::Trim(nombre));
    if (colSecciones && colSecciones->contains(n))
        return colSecciones->collection(n);
    MsgBoxGIIX(QStringLiteral("No se pudo recuperar la sección '") + n + QStringLiteral("'."));
    return nullptr;
}

QString clsGeneradorFtoComun::strSangria(int nivel)
{
    // Three blanks per level, so level 4 gives 12; a negative level counts as 0.
    return QString(qMax(0, nivel) * 3, QLatin1Char(' '));
}

// Appends a blank line, the start element, the fields one level deeper and the end element. After
// a failing field the end element is still added, but the false result makes booGenerarFichero
// discard the collected lines, so no partial section is written.
bool clsGeneradorFtoComun::booGenerarSeccion(const QString& nombre, QStringList& lineas, int nivel)
{
    bool ok = true;
    try {
        const kv::CollectionPtr s = objObtenerSeccion(nombre);
        if (!s)
            return false;
        const QString n = s->text(QStringLiteral("SEC_NOMBRE"));
        lineas << QString();
        lineas << strSangria(nivel) + strInicio(n);
        for (const kv::Variant& c : *s->collection(QStringLiteral("SEC_CAMPOS"))) {
            if (!booGenerarCampo(c.toObjectAs<kv::Collection>(), lineas, nivel)) {
                ok = false;
                break;
            }
        }
        lineas << strSangria(nivel) + strFin(n);
    } catch (...) {
        MostrarErrorActual(QStringLiteral("booGenerarSeccion"));
        return false;
    }
    return ok;
}

// Needs no entry in colSecciones, which is why E_PRIVADO and D_PRIVADO can be written although
// booDefinirFormato does not define them.
bool clsGeneradorFtoComun::booGenerarSeccionVacia(const QString& nombre, QStringList& lineas, int nivel)
{
    const QString n = vb::UCase(vb::Trim(nombre));
    lineas << QString() << strSangria(nivel) + strInicio(n) << strSangria(nivel) + strFin(n);
    return true;
}

// Gets the value according to the field's type and appends exactly one line, or none on failure.
// An unknown type is no failure: the value stays empty and the field becomes an empty element.
bool clsGeneradorFtoComun::booGenerarCampo(const kv::CollectionPtr& campo, QStringList& lineas, int nivel)
{
    try {
        QString valor;
        bool ok = true;
        const QString definicion = campo->text(QStringLiteral("CAM_DEF_VALOR"));
        switch (campo->item(QStringLiteral("CAM_TIPO_VALOR")).toLong()) {
        case 1:
            ok = booObtenerValorObjetoPropiedad(definicion, valor);
            break;
        case 2:
            valor = definicion;
            break;
        case 3:
            ok = booObtenerValorCodificado(definicion, valor);
            break;
        default:
            break;
        }
        if (!ok)
            return false;
        const QString n = campo->text(QStringLiteral("CAM_NOMBRE"));
        // Values are escaped once, so "&" or "<" in a name keeps the file well-formed.
        lineas << strSangria(nivel + 1) +
                      (valor.isEmpty() ? strVacio(n) : strInicio(n) + kun::strEscaparXML(valor) + strFin(n));
    } catch (...) {
        MostrarErrorActual(QStringLiteral("booGenerarCampo"));
        return false;
    }
    return true;
}

bool clsGeneradorFtoComun::booObtenerValorCodificado(const QString& codigo, QString& valor) const
{
    // If ahora is set it replaces the system clock, so a caller can fix the moment and get
    // repeatable output.
    const QDateTime momento = ahora ? ahora() : QDateTime::currentDateTime();
    if (codigo == QLatin1String("CV_FECHA")) {
        valor = momento.toString(QStringLiteral("yyyyMMdd"));
        return true;
    }
    if (codigo == QLatin1String("CV_HORA")) {
        valor = momento.toString(QStringLiteral("HHmmss"));
        return true;
    }
    valor.clear();
    MsgBoxGIIX(QStringLiteral("Número de valor codificado desconocido: '") + codigo + QStringLiteral("'."),
               platform::vbOKOnly);
    return false;
}

bool clsGeneradorFtoComun::booSepararObjetoPropiedad(const QString& referencia, QString& objeto, QString& propiedad)
{
    const QString r = vb::UCase(vb::Trim(referencia));
    objeto.clear();
    propiedad.clear();
    // One-based position of the first colon, 0 if there is none. For "CABECERA:EJERCICIO" p is 9,
    // the object is the 8 characters before it and the property is the rest. The test below
    // demands at least one character on each side: ":X" gives p 1 and "CABECERA:" gives p 9 with
    // size 9, and both are refused.
    const qsizetype p = r.indexOf(QLatin1Char(':')) + 1;
    if (p >= 2 && p <= r.size() - 1) {
        objeto = r.left(p - 1);
        propiedad = r.mid(p);
        return true;
    }
    MsgBoxGIIX(QStringLiteral("Objeto/Propiedad mal definido: '") + r + QStringLiteral("'."));
    return false;
}

bool clsGeneradorFtoComun::booObtenerValorObjetoPropiedad(const QString& referencia, QString& valor) const
{
    valor.clear();
    // An empty reference is valid and means an empty value, not an error.
    if (referencia.isEmpty())
        return true;
    QString objeto, propiedad;
    if (!booSepararObjetoPropiedad(referencia, objeto, propiedad))
        return false;
    kv::CollectionPtr obj;
    try {
        if (colValoresObjetoPropiedad && colValoresObjetoPropiedad->contains(objeto))
            obj = colValoresObjetoPropiedad->collection(objeto);
    } catch (...) {
    }
    // Reached for a null collection, a missing object and an entry that could not be read as a
    // collection, since the catch above leaves obj null. All three end in the same box.
    if (!obj) {
        MsgBoxGIIX(QStringLiteral("No se encuentra el objeto '") + objeto +
                   QStringLiteral("' en la colección Objeto/Propiedad."));
        return false;
    }
    try {
        // A property that exists but is empty succeeds and gives an empty element; only a missing
        // one, or one that cannot be turned into text, goes on to the box below.
        if (obj->contains(propiedad)) {
            valor = vb::CStr(obj->item(propiedad));
            return true;
        }
    } catch (...) {
    }
    MsgBoxGIIX(QStringLiteral("No se encuentra la propiedad '") + propiedad + QStringLiteral("' del objeto '") + objeto +
               QStringLiteral("' en la colección Objeto/Propiedad."));
    return false;
}

bool clsGeneradorFtoComun::booGenerarFichero(const QString& ficheroDatos)
{
    // The final file is written beside the data file and takes its place only when complete, so a
    // failed run leaves the data file exactly as it was.
    QSaveFile salida(ficheroDatos);
    // Without this, QSaveFile could fall back to writing straight into the target when it cannot
    // create its temporary file. The target is also the input that incorporar reads, so opening it
    // for writing would destroy the data.
    salida.setDirectWriteFallback(false);
    // Shared by all the lambdas below. Once it is false each of them returns at once, so the long
    // sequence of calls needs no checks in between and the first failure shows no chain of further
    // boxes.
    bool ok = true;
    auto escribir = [&](const QString& linea) {
        if (!ok)
            return;
        try {
            const QByteArray bytes = latin1(linea) + "\r\n";
            if (salida.write(bytes) != bytes.size())
                throw vb::Error(vb::errIo, salida.errorString());
        } catch (...) {
            platform::MsgBox(strErrorActual() + QStringLiteral("\r\n\r\n") + ficheroDatos, platform::vbInformation,
                             QStringLiteral("Escribir Registro"));
            ok = false;
        }
    };
    auto escribirLineas = [&](const QStringList& lineas) {
        for (const QString& l : lineas)
            escribir(l);
    };
    auto seccion = [&](const QString& nombre, int nivel, bool vacia) {
        if (!ok)
            return;
        // The section is collected in full before anything is written, so a failing field leaves
        // none of its lines in the output.
        QStringList lineas;
        if (vacia ? booGenerarSeccionVacia(nombre, lineas, nivel) : booGenerarSeccion(nombre, lineas, nivel))
            escribirLineas(lineas);
        else
            ok = false;
    };
    auto incorporar = [&](int nivel) {
        if (!ok)
            return;
        try {
            // Local to this lambda, so the data file is closed again before commit replaces it. On
            // Windows a file that is still open could block the replacement.
            QFile datos(ficheroDatos);
            if (!datos.exists())
                throw vb::Error(vb::errFileNotFound);
            if (!datos.open(QIODevice::ReadOnly))
                throw vb::Error(vb::errPathFileAccess, datos.errorString());
            QStringList lineas = cp1252::decode(datos.readAll()).split(QStringLiteral("\r\n"));
            // Text that ends in CR LF splits into one empty piece too many: "a", CR LF, "b", CR LF
            // gives "a", "b" and "". Keeping it would add a line made only of indentation. For an
            // empty file this removes the only piece, and no data line is written.
            if (!lineas.isEmpty() && lineas.last().isEmpty())
                lineas.removeLast();
            const QString sangria = strSangria(nivel);
            for (const QString& l : lineas) {
                escribir(sangria + l);
                if (!ok)
                    return;
            }
        } catch (...) {
            MostrarErrorActual(QStringLiteral("booIncorporarFichero"));
            ok = false;
        }
    };

    try {
        if (!salida.open(QIODevice::WriteOnly))
            throw vb::Error(vb::errPathFileAccess, salida.errorString());
        // From here the order of the calls is the layout of the document. The numbers are
        // indentation levels and must match the nesting: DECLAR at 2, its sections and D_DATOS at
        // 3, the data lines at 4.
        escribir(QStringLiteral("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"));
        escribir(QStringLiteral("<ENVIO>"));
        seccion(QStringLiteral("E_CABECERA"), 1, false);
        seccion(QStringLiteral("E_PRIVADO"), 1, true);
        escribir(QString());
        escribir(strSangria(2) + QStringLiteral("<DECLAR NAME='1'>"));
        seccion(QStringLiteral("D_CABECERA"), 3, false);
        seccion(QStringLiteral("D_PRIVADO"), 3, true);
        escribir(QString());
        escribir(strSangria(3) + QStringLiteral("<D_DATOS>"));
        incorporar(4);
        escribir(QString());
        escribir(strSangria(3) + QStringLiteral("</D_DATOS>"));
        escribir(QString());
        escribir(strSangria(2) + QStringLiteral("</DECLAR>"));
        escribir(QString());
        escribir(QStringLiteral("</ENVIO>"));
        // The data file is replaced only here, after every line was accepted. Commit also reports
        // write errors that showed up late, so its result has to be tested before the run counts
        // as a success.
        if (ok && !salida.commit())
            throw vb::Error(vb::errIo, salida.errorString());
    } catch (...) {
        MostrarErrorActual(QStringLiteral("booGenerarFichero"));
        ok = false;
    }
    // Discards the temporary output; the data file keeps the content that the previous pass left.
    if (!ok)
        salida.cancelWriting();
    return ok;
}

} // namespace giix
