// The print-record file: property lists, writing and reading DOC, PAG and CAM records.
#include "RegistrosImpresion.h"

#include "clsFicFC_XML.h"
#include "GIIX.h"
#include "XMLPagina.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace giix {

namespace {

const QString kCampos = QStringLiteral("CAMPOS");
const QString kPropiedades = QStringLiteral("PROPIEDADES");

// Normal form for the LISTA_ values: " ab1 " becomes "AB1", so that later comparisons need not
// care about case or outer blanks. An empty text is returned untouched.
QString clave(const QString& nombre)
{
    return nombre.isEmpty() ? nombre : vb::Trim(vb::UCase(nombre));
}

struct Miembro {
    QString nombre;
    QString descripcion;
};
using Miembros = std::vector<Miembro>;

// Builds a property list with one item per member, keyed by the member's name and kept in the
// table's order. Values are matched by position; members beyond the end of valores get an empty
// string, which is how the blank DOC, PAG and CAM lists are made.
kv::CollectionPtr lista(const Miembros& miembros, const QStringList& valores = {})
{
    auto l = kv::Collection::create();
    for (std::size_t i = 0; i < miembros.size(); ++i)
        l->add(colItemPropiedad(
                   miembros[i].nombre, miembros[i].descripcion,
                   static_cast<qsizetype>(i) < valores.size() ? valores[static_cast<qsizetype>(i)] : QString()),
               miembros[i].nombre);
    return l;
}

const Miembros& miembrosDOC()
{
    static const Miembros m = {{QStringLiteral("CODIGO_APLICACION"), QStringLiteral("Código de la aplicación")},
                               {QStringLiteral("VERSION_APLICACION"), QStringLiteral("Versión de la aplicación")},
                               {QStringLiteral("VERSION_LIBRERIA"), QStringLiteral("Versión de la librería de impresión")},
                               {QStringLiteral("TIPO_EJEMPLAR"), QStringLiteral("Tipo ejemplar: (I)nt,(A)dmón,(B)orr")},
                               {QStringLiteral("REFERENCIA"), QStringLiteral("Referencia de la declaración")},
                               {QStringLiteral("FECHA"), QStringLiteral("Fecha de generación")},
                               {QStringLiteral("HORA"), QStringLiteral("Hora de generación")}};
    return m;
}

const Miembros& miembrosPAG()
{
    static const Miembros m = {{QStringLiteral("COD_PAGINA"), QStringLiteral("Código de la página")},
                               {QStringLiteral("PREIMPRESO_WMF"), QStringLiteral("Archivo WMF")},
                               {QStringLiteral("NUM_CAMPOS"), QStringLiteral("Número de campos impresos")},
                               {QStringLiteral("NUM_HOJA"), QStringLiteral("Número de Hoja")},
                               {QStringLiteral("DESCRIPCION"), QStringLiteral("Descripción")},
                               {QStringLiteral("GRUPO"), QStringLiteral("Grupo")},
                               {QStringLiteral("ID_CONTENIDO"), QStringLiteral("ID Contenido")},
                               {QStringLiteral("ORIENTACION"), QStringLiteral("Orientacion")},
                               {QStringLiteral("ESPECIAL"), QStringLiteral("Especial")},
                               {QStringLiteral("IDENTIFICATIVO"), QStringLiteral("Identificativo")},
                               {QStringLiteral("ID_PAG_FTO_COMUN"), QStringLiteral("Id.Pág formato común")}};
    return m;
}

// The order here is a contract: valoresCAM fills its array in this same order, and both
// colPropiedadesCAM and strRegistroCAM pair name and value by index. Moving or inserting a member
// here alone would put values under the wrong names.
const Miembros& miembrosCAM()
{
    static const Miembros m = {{QStringLiteral("PX"), QStringLiteral("Posición X")},
                               {QStringLiteral("PY"), QStringLiteral("Posición Y")},
                               {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                               {QStringLiteral("TIPO"), QStringLiteral("Tipo (TXT,BMP)")},
                               {QStringLiteral("PARTIDA_CONTADOR"), QStringLiteral("Partida_Contador")},
                               {QStringLiteral("PARTIDA_NUMERO"), QStringLiteral("Partida_Numero")},
                               {QStringLiteral("PARTIDA_SECUENCIA"), QStringLiteral("Partida_Secuencia")},
                               {QStringLiteral("PARTIDA_TIPO"), QStringLiteral("Partida_Tipo")},
                               {QStringLiteral("LISTA_MARCA"), QStringLiteral("Lista_Marca")},
                               {QStringLiteral("LISTA_ID"), QStringLiteral("Lista_ID")},
                               {QStringLiteral("LISTA_TIPO"), QStringLiteral("Lista_Tipo")},
                               {QStringLiteral("LISTA_FTO_COMUN"), QStringLiteral("Lista_fto_comun")}};
    return m;
}

// One line without its end (CR LF, LF or CR); false at the end of the file.
bool leerLinea(QFile& f, QString& linea)
{
    if (f.atEnd())
        return false;
    // A blank line comes back as an empty text with true, so false means only the end of the file.
    // Callers may therefore loop on the result without stopping at blank lines.
    QByteArray b = f.readLine();
    while (!b.isEmpty() && (b.endsWith('\n') || b.endsWith('\r')))
        b.chop(1);
    linea = cp1252::decode(b);
    return true;
}

} // namespace

kv::CollectionPtr colPropiedadesDOC()
{
    return lista(miembrosDOC());
}

kv::CollectionPtr colPropiedadesPAG()
{
    return lista(miembrosPAG());
}

kv::CollectionPtr colPropiedadesCAM()
{
    return lista(miembrosCAM());
}

// An empty page in the shape the rest of the code relies on: CAMPOS holds the field lists in print
// order, PROPIEDADES the page's own property list.
kv::CollectionPtr colNuevaPagina()
{
    auto p = kv::Collection::create();
    p->add(kv::Collection::create(), kCampos);
    p->add(colPropiedadesPAG(), kPropiedades);
    return p;
}

// Adds one field at the end of the page's CAMPOS. A page without CAMPOS is left as it is, and the
// result of booPaso is dropped, so the caller is not told when no field was added.
void AgregarCampo(const kv::CollectionPtr& pagina, qint32 x, qint32 y, const QString& valor, const QString& tipo,
                  const QString& contador, const QString& partidaNumero, qint32 secuencia, const QString& partidaTipo,
                  const QString& listaMarca, const QString& listaID, const QString& listaTipo,
                  const QString& listaFtoComun)
{
    booPaso(QStringLiteral("AgregarCampo"), [&] {
        auto c = colPropiedadesCAM(valoresCAM(x, y, valor, tipo, contador, partidaNumero, secuencia, partidaTipo,
                                              listaMarca, listaID, listaTipo, listaFtoComun));
        if (pagina->contains(kCampos))
            pagina->collection(kCampos)->add(c);
    });
}

// Turns a field into the array form used when no property list is needed. Numbers become plain
// decimal text and only the four LISTA_ values pass through clave; VALOR, TIPO and the PARTIDA_
// texts keep their case and blanks.
ValoresCAM valoresCAM(qint32 x, qint32 y, const QString& valor, const QString& tipo, const QString& contador,
                      const QString& partidaNumero, qint32 secuencia, const QString& partidaTipo,
                      const QString& listaMarca, const QString& listaID, const QString& listaTipo,
                      const QString& listaFtoComun)
{
    return {QString::number(x), QString::number(y), valor, tipo, contador, partidaNumero, QString::number(secuencia),
            partidaTipo, clave(listaMarca), clave(listaID), clave(listaTipo), clave(listaFtoComun)};
}

kv::CollectionPtr colPropiedadesCAM(const ValoresCAM& valores)
{
    return lista(miembrosCAM(), QStringList(valores.begin(), valores.end()));
}

namespace {
// Finds the page's property list for both strPropiedadPagina functions. A null page, a page
// without PROPIEDADES and an exception during the lookup all end in the same message and a null
// result, which the callers must test before use.
kv::CollectionPtr propiedadesDePagina(const kv::CollectionPtr& pagina)
{
    try {
        if (pagina && pagina->contains(kPropiedades))
            return pagina->collection(kPropiedades);
    } catch (...) {
    }
    MsgBoxGIIX(QStringLiteral("No se encontró la lista de propiedades de la página."));
    return {};
}
} // namespace

// An empty result has two meanings: the property is blank, or the page has no property list, in
// which case the user has already seen the message.
QString strPropiedadPagina(const kv::CollectionPtr& pagina, const QString& nombre)
{
    const auto l = propiedadesDePagina(pagina);
    return l ? strPropiedadObjeto(l, nombre) : QString();
}

// The value is set in the page's own list, so it is written with the PAG record when the page is
// saved. Without a list nothing is stored.
void strPropiedadPagina(const kv::CollectionPtr& pagina, const QString& nombre, const QString& valor)
{
    if (const auto l = propiedadesDePagina(pagina))
        strPropiedadObjeto(l, nombre, valor);
}

namespace {
// " NAME='value'" with apostrophes, double quotes, CR and LF in the value made blanks.
void agregarPropiedadRegistro(QString& linea, const QString& nombre, const QString& valor)
{
    linea += QLatin1Char(' ');
    linea += nombre;
    linea += QLatin1String("='");
    const qsizetype inicio = linea.size();
    linea += valor;
    // Blanked in the line itself, so a value without those characters is not copied.
    QChar* c = linea.data() + inicio;
    // The apostrophe closes a value and a line end closes the record, so either one inside the
    // value would break the reading back. Each is replaced by one blank, keeping the length:
    // O'HARA is written as 'O HARA', and the original character cannot be recovered. The pointer
    // stays good because nothing is appended to the line until the loop is over.
    for (qsizetype i = 0; i < valor.size(); ++i)
        if (c[i] == QLatin1Char('\'') || c[i] == QLatin1Char('"') || c[i] == QLatin1Char('\r') || c[i] == QLatin1Char('\n'))
            c[i] = QLatin1Char(' ');
    linea += QLatin1Char('\'');
}

// Appends a record line, cp1252 with CR LF, to the bytes to write.
void agregarLinea(QByteArray& bytes, const QString& linea)
{
    bytes += cp1252::encode(linea);
    bytes += "\r\n";
}

// Common exit for record bytes. A null or closed channel raises errBadFileName, and a write that
// takes fewer bytes than given raises errIo, so a full disk is not passed over in silence. Callers
// run it inside booPaso.
void escribirBytes(const CanalImpresion& canal, const QByteArray& bytes)
{
    if (!canal || !canal->isOpen())
        throw vb::Error(vb::errBadFileName);
    if (canal->write(bytes) != bytes.size())
        throw vb::Error(vb::errIo);
}

// Failure leaves by exception from escribirBytes; the returned value is true whenever the function
// returns.
bool booEscribirLinea(const CanalImpresion& canal, const QString& linea)
{
    QByteArray bytes;
    agregarLinea(bytes, linea);
    escribirBytes(canal, bytes);
    return true;
}
} // namespace

// Writes the properties in list order after the type and a colon, giving for instance PAG:
// COD_PAGINA='01' PREIMPRESO_WMF=''. Blank properties are written too. Each element of the list
// must itself be a collection holding the property's name and value under the two key constants.
QString strRegistro(const QString& tipo, const kv::CollectionPtr& l)
{
    QString linea = tipo + QLatin1Char(':');
    for (const kv::Variant& v : *l) {
        const auto i = v.toObjectAs<kv::Collection>();
        agregarPropiedadRegistro(linea, vb::CStr(i->item(kClavePropiedad)), vb::CStr(i->item(kClaveValorPropiedad)));
    }
    return linea;
}

// Makes a CAM line in the format of strRegistro straight from the array, sparing a collection for
// every property of every field on large documents.
QString strRegistroCAM(const ValoresCAM& valores)
{
    QString linea = QStringLiteral("CAM:");
    // Only a starting capacity to save reallocations; longer lines still grow as needed.
    linea.reserve(256);
    const Miembros& m = miembrosCAM();
    for (std::size_t i = 0; i < valores.size(); ++i)
        agregarPropiedadRegistro(linea, m[i].nombre, valores[i]);
    return linea;
}

// With a destination collection the line is added there and the channel is not touched, so it may
// be null; otherwise the line goes to the channel at once.
bool booGenerarRegistro(const CanalImpresion& canal, const QString& tipo, const kv::CollectionPtr& l,
                        const kv::CollectionPtr& destino)
{
    return booPaso(QStringLiteral("booGenerarRegistro"), [&] {
        const QString linea = strRegistro(tipo, l);
        if (destino) {
            destino->add(linea);
            return;
        }
        booEscribirLinea(canal, linea);
    });
}

bool booGenerarRegistro(const CanalImpresion& canal, const ValoresCAM& valores, const kv::CollectionPtr& destino)
{
    return booPaso(QStringLiteral("booGenerarRegistro"), [&] {
        const QString linea = strRegistroCAM(valores);
        if (destino) {
            destino->add(linea);
            return;
        }
        booEscribirLinea(canal, linea);
    });
}

// Starts a print-record file, emptying an existing one, and writes the DOC record as its first
// line. The channel variable is replaced before the opening is tried, so after a failure it holds
// a closed file, which escribirBytes refuses.
bool booIniciarFicheroDOC(CanalImpresion& canal, const QString& ruta, const kv::CollectionPtr& doc)
{
    bool ok = booPaso(QStringLiteral("booIniciarFicheroDOC"), [&] {
        canal = std::make_shared<QFile>(ruta);
        if (!canal->open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw vb::Error(vb::errPathFileAccess, canal->errorString());
    });
    return ok && booGenerarRegistro(canal, QStringLiteral("DOC"), doc);
}

namespace {
// Writes a page: NUM_CAMPOS, the PAG record, n CAM lines, then the XML page data when asked.
bool booEscribirPagina(const CanalImpresion& canal, const kv::CollectionPtr& propiedades, int n,
                       const std::function<QString(int)>& lineaCampo,
                       const std::function<kv::CollectionPtr(int)>& listaCampo, clsFicFC_XML* xml,
                       ClsProcesadorImpresion* pi)
{
    // The count must be set before the PAG record is written, since colCargarPagina compares it
    // with the CAM lines it reads and rejects the page on a difference. This changes the caller's
    // property list as well.
    strPropiedadObjeto(propiedades, QStringLiteral("NUM_CAMPOS"), QString::number(n));
    bool ok = booGenerarRegistro(canal, QStringLiteral("PAG"), propiedades);
    if (ok)
        ok = booPaso(QStringLiteral("booGenerarRegistro"), [&] {
            // The page's field lines go out in one write.
            QByteArray bytes;
            for (int i = 0; i < n; ++i)
                agregarLinea(bytes, lineaCampo(i));
            // A page without fields is valid and ends with its PAG record.
            if (n > 0)
                escribirBytes(canal, bytes);
        });
    // The XML lines are gathered first and written together, between an opening and a closing PAG
    // call, and a failed step stops the rest. By now the page is already in the print-record file,
    // so an XML failure returns false but does not take the page out.
    if (ok && xml) {
        auto lineas = kv::Collection::create();
        ok = booGenerarRegistroXML(pi, QStringLiteral("PAG"), lineas, propiedades, {}, false, *xml);
        // listaCampo is called only on this path, so the array form builds property lists only
        // when XML is wanted.
        for (int i = 0; ok && i < n; ++i)
            ok = booGenerarRegistroXML(pi, QStringLiteral("CAM"), lineas, propiedades, listaCampo(i), false, *xml);
        if (ok)
            ok = booGenerarRegistroXML(pi, QStringLiteral("PAG"), lineas, propiedades, {}, true, *xml);
        // With two lines or fewer nothing is written to the XML, and the result stays true.
        if (ok && lineas->count() > 2)
            ok = xml->booEscribirColeccion(lineas);
    }
    return ok;
}
} // namespace

// Saves a page held as collections. Two kinds of failure meet in ok: booEscribirPagina returning
// false, and booPaso itself returning false, which the trailing assignment turns into the same
// result.
bool booAgregarPagina(const CanalImpresion& canal, const kv::CollectionPtr& pagina, clsFicFC_XML* xml,
                      ClsProcesadorImpresion* pi)
{
    bool ok = true;
    booPaso(QStringLiteral("booAgregarPagina"), [&] {
        const kv::CollectionPtr campos = pagina->collection(kCampos);
        const kv::CollectionPtr propiedades = pagina->collection(kPropiedades);
        ok = booEscribirPagina(
            canal, propiedades, campos->count(),
            [&](int i) { return strRegistro(QStringLiteral("CAM"), campos->collection(i + 1)); },
            [&](int i) { return campos->collection(i + 1); }, xml, pi);
    }) || (ok = false);
    return ok;
}

// Same saving for fields held as arrays. The property list is passed alone, without a page around
// it, and receives NUM_CAMPOS just as in the other form.
bool booAgregarPagina(const CanalImpresion& canal, const kv::CollectionPtr& propiedades,
                      const std::vector<ValoresCAM>& campos, clsFicFC_XML* xml, ClsProcesadorImpresion* pi)
{
    bool ok = true;
    booPaso(QStringLiteral("booAgregarPagina"), [&] {
        ok = booEscribirPagina(
            canal, propiedades, static_cast<int>(campos.size()),
            [&](int i) { return strRegistroCAM(campos[static_cast<std::size_t>(i)]); },
            [&](int i) { return colPropiedadesCAM(campos[static_cast<std::size_t>(i)]); }, xml, pi);
    }) || (ok = false);
    return ok;
}

namespace {
// True when the line's type, blanks around it ignored, is PAG or DOC in any case.
bool booTipoIndexado(const QByteArray& b)
{
    // Works on raw bytes so that the many CAM lines are rejected without being decoded or split
    // into properties.
    qsizetype i = 0;
    while (i < b.size() && b.at(i) == ' ')
        ++i;
    // Three letters and the colon are the least a record can have; this also keeps the three reads
    // below inside the line.
    if (b.size() - i < 4)
        return false;
    // Clearing bit 0x20 makes an ASCII letter upper case: 'p' is 0x70 and becomes 0x50, 'P'.
    char t[3] = {static_cast<char>(b.at(i) & ~0x20), static_cast<char>(b.at(i + 1) & ~0x20),
                 static_cast<char>(b.at(i + 2) & ~0x20)};
    const bool pag = t[0] == 'P' && t[1] == 'A' && t[2] == 'G';
    const bool doc = t[0] == 'D' && t[1] == 'O' && t[2] == 'C';
    if (!pag && !doc)
        return false;
    i += 3;
    while (i < b.size() && b.at(i) == ' ')
        ++i;
    // The colon must follow the type, so "pag :" is accepted while "PAGE:" is not.
    return i < b.size() && b.at(i) == ':';
}
} // namespace

// Scans the whole file and returns the property lists of the printable pages, in file order, each
// with its position in SEEK for colCargarPagina_PorIndice. The DOC record goes out through doc,
// which is cleared first; if there are several, the last one stays. The result is null when the
// pass fails, so null and an empty index mean different things.
kv::CollectionPtr colCargarIndicePaginas(const QString& ruta, kv::CollectionPtr& doc)
{
    doc.reset();
    auto indice = kv::Collection::create();
    const bool ok = booPaso(QStringLiteral("colCargarIndicePaginas"), [&] {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly))
            throw vb::Error(vb::errFileNotFound);
        bool fallo = false;
        QString linea;
        QString tipo;
        QString contenido;
        while (true) {
            // Byte position of the line counted from 1, taken before reading moves it on. After a
            // 60-byte DOC line, line end included, the PAG record gets SEEK 61, and the loader
            // goes to offset 60.
            const qint64 posicion = f.pos() + 1;
            if (f.atEnd())
                break;
            // Only PAG and DOC records matter here: other lines are passed over unread.
            const QByteArray bytes = f.readLine();
            if (!booTipoIndexado(bytes))
                continue;
            QByteArray sinFin = bytes;
            while (!sinFin.isEmpty() && (sinFin.endsWith('\n') || sinFin.endsWith('\r')))
                sinFin.chop(1);
            linea = cp1252::decode(sinFin);
            if (!booDescomponerRegistroImpresion(linea, tipo, contenido))
                continue;
            if (tipo == QLatin1String("PAG")) {
                const auto props = colObtenerValoresRegistro(contenido);
                if (!props) {
                    MsgBoxGIIX(QStringLiteral("Error al cargar '") + linea + QStringLiteral("'."));
                    continue;
                }
                AgregarPropiedad(props, QStringLiteral("SEEK"), QString(), QString::number(posicion));
                if (!props->contains(QStringLiteral("ESPECIAL"))) {
                    // A PAG record without ESPECIAL is still indexed, but the index fails.
                    indice->add(props);
                    // The failure is raised only after the loop, so a DOC record further down is
                    // still read into doc although no index is returned.
                    fallo = true;
                    continue;
                }
                // Pages marked NOIMPRIMIBLE stay in the file but are left out of the index, so
                // index positions need not match the page order in the file.
                if (vb::CStr(props->collection(QStringLiteral("ESPECIAL"))->item(kClaveValorPropiedad))
                    != QLatin1String("NOIMPRIMIBLE"))
                    indice->add(props);
            } else if (tipo == QLatin1String("DOC")) {
                doc = colObtenerValoresRegistro(contenido);
            }
        }
        if (fallo)
            throw vb::Error(vb::errInvalidCall);
    });
    return ok ? indice : kv::CollectionPtr();
}

// Reads one page from the channel's current position and leaves the channel at the next PAG
// record, so repeated calls walk through the file page by page. When identificativo is given and
// matches the page's own, campoExtra is inserted after the page's first field. Returns null if no
// PAG record is found or the field count is wrong.
kv::CollectionPtr colCargarPagina(QFile& canal, const QString& identificativo, const kv::CollectionPtr& campoExtra)
{
    kv::CollectionPtr pagina;
    booPaso(QStringLiteral("colCargarPagina"), [&] {
        auto p = colNuevaPagina();
        // The blank list is taken out so that the one read from the file can be added under the
        // same key.
        p->remove(kPropiedades);
        const kv::CollectionPtr campos = p->collection(kCampos);
        bool leida = false;
        bool extraPendiente = false;
        bool extraPuesto = false;
        QString linea;
        QString tipo;
        QString contenido;
        while (true) {
            const qint64 posicion = canal.pos();
            if (!leerLinea(canal, linea))
                break;
            if (!booDescomponerRegistroImpresion(linea, tipo, contenido))
                continue;
            // DOC and other record types are passed over. A CAM record whose properties cannot be
            // read is skipped too, and then shows up in the count check at the end.
            if (tipo != QLatin1String("PAG") && tipo != QLatin1String("CAM"))
                continue;
            const auto props = colObtenerValoresRegistro(contenido);
            if (!props)
                continue;
            if (tipo == QLatin1String("PAG")) {
                if (leida) {
                    // A second PAG record belongs to the next page: going back to its start lets
                    // the next call read it.
                    canal.seek(posicion);
                    break;
                }
                p->add(props, kPropiedades);
                leida = true;
                if (!identificativo.isEmpty() && props->contains(QStringLiteral("IDENTIFICATIVO"))
                    && vb::CStr(props->collection(QStringLiteral("IDENTIFICATIVO"))->item(kClaveValorPropiedad))
                           == identificativo)
                    extraPendiente = true;
            } else {
                campos->add(props);
                // Done once per page, after its first CAM record. A matching page without fields
                // gets no extra one, and extraPuesto stays false so that the count still agrees.
                if (extraPendiente) {
                    campos->add(campoExtra);
                    extraPendiente = false;
                    extraPuesto = true;
                }
            }
        }
        if (!leida)
            throw vb::Error(vb::errInvalidCall, QStringLiteral("No se encontró el registro PAG de la página."));
        // The extra field is not in NUM_CAMPOS and is counted apart: with NUM_CAMPOS='3' and an
        // extra field, 4 are expected and the list holds first, extra, second and third. Text that
        // is not a number counts as 0.
        const qint64 esperados = static_cast<qint64>(vb::CLng(vb::Val(strPropiedadObjeto(
                                     p->collection(kPropiedades), QStringLiteral("NUM_CAMPOS")))))
            + (extraPuesto ? 1 : 0);
        // A cut or damaged page is reported and not returned in part; pagina is assigned only
        // after this check.
        if (esperados != campos->count()) {
            MsgBoxGIIX(QStringLiteral("Error al cargar la página, se esperaba cargar ") + QString::number(esperados)
                       + QStringLiteral(", pero se cargaron ") + QString::number(campos->count())
                       + QStringLiteral("."));
            return;
        }
        pagina = p;
    });
    return pagina;
}

// Loads the page an index entry points to. The entry must come from this same file as it stands,
// because SEEK is a byte position and any change in an earlier line's length would shift it.
kv::CollectionPtr colCargarPagina_PorIndice(const QString& ruta, const kv::CollectionPtr& entrada)
{
    kv::CollectionPtr pagina;
    booPaso(QStringLiteral("colCargarPagina_PorIndice"), [&] {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly))
            throw vb::Error(vb::errFileNotFound);
        // A position past the file (or past any integer) is refused before it becomes one.
        const double posicion = vb::Val(strPropiedadObjeto(entrada, QStringLiteral("SEEK")));
        // In a file of 500 bytes, positions 1 to 500 are accepted. An empty SEEK gives 0 and is
        // refused.
        if (!(posicion >= 1 && posicion <= static_cast<double>(f.size())))
            throw vb::Error(vb::errBadFileMode);
        const qint64 seek = static_cast<qint64>(posicion);
        if (!f.seek(seek - 1))
            throw vb::Error(vb::errBadFileMode);
        pagina = colCargarPagina(f);
    });
    return pagina;
}

// Appends the pages of one print-record file to another. Existing bytes of the destination do not
// move, so SEEK positions already taken from it remain valid. A failure midway leaves the lines
// written so far in the destination.
bool booAgregarFicImpresion(const QString& origen, const QString& destino)
{
    return booPaso(QStringLiteral("booAgregarFicImpresion"), [&] {
        QFile in(origen);
        if (!in.open(QIODevice::ReadOnly))
            throw vb::Error(vb::errFileNotFound);
        QFile out(destino);
        if (!out.open(QIODevice::Append))
            throw vb::Error(vb::errPathFileAccess, out.errorString());
        QString linea;
        QString tipo;
        QString contenido;
        while (leerLinea(in, linea)) {
            // The origin's DOC record is dropped, so the appended pages come under the
            // destination's own; lines that cannot be split into type and content are dropped as
            // well.
            if (!booDescomponerRegistroImpresion(linea, tipo, contenido) || tipo == QLatin1String("DOC"))
                continue;
            // leerLinea removed the line end, so each record is written with CR LF whatever ending
            // the origin had.
            const QByteArray bytes = cp1252::encode(linea) + "\r\n";
            if (out.write(bytes) != bytes.size())
                throw vb::Error(vb::errIo);
        }
    });
}

} // namespace giix
