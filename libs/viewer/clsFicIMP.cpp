/*
 * Writes and reads the container that holds a document's print records, form images and variables.
 * A container is a run of header lines, whose layouts come from a database table, followed by raw
 * data found only through the lengths in those lines. booGenerarFichero writes the kind "WMF+RIM"
 * and seals it with clsZelMD5; booCargar checks the mark, reads the first line and follows one of
 * two paths, extracting stored records or converting XML data with a print library fetched by FTP.
 * booCargarFormato must succeed before either direction, because m_formato drives the writing and
 * recognising of every header line. Results stay in the object's collections, and the extracted
 * image files are deleted with the object.
 */
#include "clsFicIMP.h"

#include "B_FUN_IMAGEN.h"
#include "KUN_BAS.h"
#include "KUN_FIC.h"
#include "PantallaImpresion.h"
#include "KUN_FOR_FIC.h"
#include "clsZelMD5.h"
#include "B_DOCZEL.h"
#include "clsConversorFormatos.h"
#include "clsFTP.h"
#include "clsGesDocZEL.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace giix {

namespace {

const QString kNombre = QStringLiteral("NOMBRE");
const QString kValor = QStringLiteral("VALOR");
const QString kArchivo = QStringLiteral("ARCHIVO");
// Bytes the mark takes at the end of a sealed container. The lengths in a "WMF+RIM" header may not
// reach into them.
constexpr qint64 kLongitudMarca = 35;

// Variables that only make sense in the containers the administration's server hands out: never
// written into a container that this program seals.
bool booVariableReservada(const QString& nombre)
{
    // Names are compared trimmed and upper-cased, so " Password" is held back as well.
    // booGenerarFichero filters before it counts, which keeps the count in the header equal to the
    // lines written.
    const QString n = nombre.trimmed().toUpper();
    return n == QStringLiteral("URL") || n == QStringLiteral("USUARIO") || n == QStringLiteral("PASSWORD");
}

// The number given by the leading digits of a header field (0 when none; -1 when too large).
qint64 lngNumero(const QString& texto)
{
    // "0120" gives 120, "35 KB" gives 35, and both "" and "-5" give 0, since the reading stops at
    // the first character that is not a digit. The largest accepted number is 2147483647; one more
    // gives -1, which the loaders treat as an invalid header. Testing inside the loop keeps n from
    // overflowing however many digits follow.
    const QString t = texto.trimmed();
    qint64 n = 0;
    for (QChar c : t) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
        if (n > 0x7fffffff)
            return -1;
    }
    return n;
}

// A null collection and a missing key both give an empty string, so callers cannot tell an absent
// value from a blank one.
QString texto(const kv::CollectionPtr& c, const QString& clave)
{
    return c && c->contains(clave) ? vb::CStr(c->item(clave)) : QString();
}

} // namespace

// Reads header lines of a container by bytes, so the position of the first data byte is exact.
class clsFicIMP::Lector {
public:
    explicit Lector(const QString& ruta) : m_f(ruta) {}
    bool booAbrir() { return m_f.open(QIODevice::ReadOnly); }
    bool booAbierto() const { return m_f.isOpen(); }
    void Cerrar() { m_f.close(); }
    bool booFin() { return m_f.atEnd(); }
    qint64 lngTamano() const { return m_f.size(); }
    // 1-based position of the next byte.
    qint64 lngPosicion() const { return m_pos + 1; }
    // One line without its CR LF; a line longer than any header record ends the reading.
    bool booLeerLinea(QString& linea)
    {
        // The cap keeps a damaged file without line ends from being read whole into memory as one
        // line.
        QByteArray bytes = m_f.readLine(kMaxLinea);
        if (bytes.isEmpty())
            return false;
        // Counted before the line end is removed, because CR and LF take up room in the file too;
        // counting the decoded text would put every later extraction off.
        m_pos += bytes.size();
        // No line end and more bytes to come means that the cap cut the line. A last line without
        // a line end is accepted.
        if (!bytes.endsWith('\n') && !m_f.atEnd())
            return false;
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        linea = cp1252::decode(bytes);
        return true;
    }

private:
    static constexpr qint64 kMaxLinea = 4096;
    QFile m_f;
    qint64 m_pos = 0;
};

clsFicIMP::clsFicIMP() = default;

// The extracted images belong to this object, so whoever uses the paths in colArchivosWMF must do
// so, or copy the files, before it is destroyed or loads another container.
clsFicIMP::~clsFicIMP()
{
    LiberarArchivos();
}

void clsFicIMP::LiberarArchivos()
{
    if (colArchivosWMF) {
        for (const kv::Variant& v : *colArchivosWMF) {
            const auto e = v.toObjectAs<kv::Collection>();
            // Only entries whose image was extracted have the file key; a load that stopped
            // halfway leaves entries with header values alone.
            if (e && e->contains(kArchivo))
                kun::booEliminarFichero(e->text(kArchivo));
        }
        colArchivosWMF->clear();
    }
}

// Builds m_formato from the rows of the table, one row per field. Consecutive rows with the same
// REGISTRO make up one record type, so the statement's ordering is essential: with unsorted rows a
// type would be started more than once. An empty table is not an error here and leaves a format
// without records.
bool clsFicIMP::booCargarFormato(const dao::DatabasePtr& db, kv::CollectionPtr& log, const QString& p_strTabla)
{
    const QString tag = QStringLiteral("booCargarFormato");
    bool ok = true;
    vb::Trap trap(tag);
    trap.quiet([&] {
        m_formato = colNuevoFormato(QStringLiteral("ZEL"));
        // The table name goes into the statement: only a plain identifier is accepted.
        static const QRegularExpression nombreTabla(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        if (!nombreTabla.match(p_strTabla).hasMatch()) {
            AgregarErrorLog(QStringLiteral("Nombre de tabla no válido: '") + p_strTabla + QStringLiteral("'."), tag, log,
                            false);
            ok = false;
            return;
        }
        const auto filas = kun::colConsultaDAO(db, QStringLiteral("SELECT * FROM [") + p_strTabla
                                                       + QStringLiteral("] ORDER BY REGISTRO,ORDEN"));
        if (!filas) {
            ok = false;
            return;
        }
        QString anterior;
        // Needed for the first row: an empty record name equals the empty initial value of
        // anterior, and without this flag no record would be started for it.
        bool primero = true;
        kv::CollectionPtr registro;
        for (const kv::Variant& v : *filas) {
            const auto fila = v.toObjectAs<kv::Collection>();
            const QString nombre = texto(fila, QStringLiteral("REGISTRO"));
            if (primero || nombre != anterior) {
                // The record is put into the format at its first row, and the same pointer is then
                // passed to colNuevoCampo for that row and the ones that follow.
                registro = colNuevoRegistro(nombre);
                if (!booAgregarRegistro(m_formato, registro)) {
                    ok = false;
                    return;
                }
                anterior = nombre;
                primero = false;
            }
            colNuevoCampo(texto(fila, QStringLiteral("CAMPO")), texto(fila, QStringLiteral("TIPO")),
                          std::int32_t(vb::Val(texto(fila, QStringLiteral("LONGITUD")))),
                          texto(fila, QStringLiteral("VAL_DEFECTO")),
                          texto(fila, QStringLiteral("DEFINE_REG")).trimmed().toUpper() == QStringLiteral("S"), registro);
        }
        // Runs once after the last row, when all the fields of every record are known.
        ObtenerValoresCalculados(m_formato);
    });
    if (trap.failed()) {
        AgregarErrorLog(trap.lastDescription(), tag, log, false);
        ok = false;
    }
    return ok;
}

// Builds one header record, checks that every value fits its field and writes it with CR LF.
bool clsFicIMP::booEscribirRegistro(QFile& f, const QString& nombre, const kv::CollectionPtr& valores,
                                    kv::CollectionPtr& log)
{
    const QString tag = QStringLiteral("booGenerarFichero");
    const auto registro = m_formato ? colObtenerRegistro(m_formato, nombre) : kv::CollectionPtr();
    const auto campos = registro ? colCamposRegistro(registro) : kv::CollectionPtr();
    if (!campos) {
        AgregarErrorLog(QStringLiteral("No existe el formato del registro '") + nombre + QStringLiteral("'."), tag, log,
                        false);
        return false;
    }
    for (const kv::Variant& v : *campos) {
        const auto campo = v.toObjectAs<kv::Collection>();
        // A field that defines the record type gets its content from the format and not from
        // valores, so there is no value to check.
        if (campo->item(forfic::CPO_DEFINE_TIPO).toBool())
            continue;
        const QString cpo = campo->text(forfic::CPO_NOM);
        const qint32 ancho = campo->item(forfic::CPO_LON).toLong();
        const QString valor = texto(valores, cpo).trimmed();
        const bool numerico = campo->text(forfic::CPO_TIP) == QStringLiteral("NUM");
        // A value cut to its width would give a container that reads back wrong.
        bool cabe = cp1252::representable(valor) && (ancho <= 0 || valor.size() <= ancho);
        // A numeric field must have a value made of digits alone. A key left out of valores
        // therefore passes in a text field but stops the record in a numeric one.
        if (numerico)
            cabe = cabe && !valor.isEmpty() && std::all_of(valor.begin(), valor.end(), [](QChar c) { return c.isDigit(); });
        if (!cabe) {
            AgregarErrorLog(QStringLiteral("El valor '") + valor + QStringLiteral("' no cabe en el campo ") + cpo
                                + QStringLiteral(" del registro '") + nombre + QStringLiteral("'."),
                            tag, log, false);
            return false;
        }
    }
    const QString linea = strGenerarRegistro(registro, valores);
    AgregarInformacionLog(QStringLiteral("Grabar: '") + linea + QStringLiteral("'."), tag, log);
    const QByteArray bytes = cp1252::encode(linea) + QByteArrayLiteral("\r\n");
    // A short write, for instance on a full disk, counts as failure; the caller then discards the
    // partial file.
    if (f.write(bytes) != bytes.size()) {
        AgregarErrorLog(QStringLiteral("Error al escribir el registro '") + nombre + QStringLiteral("'."), tag, log, false);
        return false;
    }
    return true;
}

// The layout is fixed: a DEF line, a CF1 line with the counts, one CAW line per image, one VR:
// line per variable, the image bytes, the record bytes and last the mark. An empty p_strResultado
// receives a temporary name, which the caller then has to delete. The result appears under its
// final name only when every step has succeeded.
bool clsFicIMP::booGenerarFichero(const QString& p_strRIM, qint32 p_lngNumRIM, const kv::CollectionPtr& p_colWMF,
                                  const kv::CollectionPtr& p_colVariablesInternet, QString& p_strResultado,
                                  kv::CollectionPtr& log)
{
    const QString tag = QStringLiteral("booGenerarFichero");
    bool ok = true;
    QString parcial;
    vb::Trap trap(tag);
    trap.quiet([&] {
        AgregarInformacionLog(QStringLiteral("Generación de fichero"), tag, log);
        if (!kun::booExisteFichero(p_strRIM)) {
            AgregarErrorLog(QStringLiteral("No se encuentra el archivo RIM '") + p_strRIM + QStringLiteral("'."), tag, log,
                            false);
            ok = false;
            return;
        }
        // This size goes into the CF1 line, while the bytes are appended much later, so the record
        // file must not change in between.
        const qint64 longRIM = QFileInfo(p_strRIM).size();
        AgregarInformacionLog(QStringLiteral("Tamaño fichero RIM: ") + QString::number(longRIM), tag, log);
        if (p_strResultado.isEmpty()) {
            p_strResultado = kun::strNombreFicheroTemporal(QStringLiteral("ZEL"));
            AgregarInformacionLog(QStringLiteral("Fichero resultado temporal: ") + p_strResultado, tag, log);
        }

        // Images: codes must be distinct, or the container could not be loaded.
        QList<std::pair<QString, QString>> imagenes;
        QStringList codigos;
        if (p_colWMF) {
            for (const kv::Variant& v : *p_colWMF) {
                const auto item = v.toObjectAs<kv::Collection>();
                const QString codigo = texto(item, QStringLiteral("CODIGO"));
                // Compared trimmed and upper-cased, so "p1 " and "P1" count as the same code. The
                // loader keys the images by code and stops at a duplicate.
                const QString clave = codigo.trimmed().toUpper();
                if (codigos.contains(clave)) {
                    AgregarErrorLog(QStringLiteral("Código de imagen repetido: '") + codigo + QStringLiteral("'."), tag,
                                    log, false);
                    ok = false;
                    return;
                }
                codigos.append(clave);
                imagenes.append({codigo, texto(item, QStringLiteral("FICHERO"))});
            }
        }
        // Built before any header line is written, because CF1 states the number of variables and
        // comes ahead of them.
        QStringList variables;
        if (p_colVariablesInternet) {
            for (const kv::Variant& v : *p_colVariablesInternet) {
                const auto item = v.toObjectAs<kv::Collection>();
                const QString nombre = texto(item, kNombre).trimmed();
                if (booVariableReservada(nombre))
                    continue;
                variables.append(nombre + QStringLiteral("=") + texto(item, kValor).trimmed());
            }
        }

        // Written beside the result and renamed over it at the end.
        parcial = p_strResultado + QStringLiteral(".parcial");
        kun::booEliminarFichero(parcial);
        {
            QFile f(parcial);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                AgregarErrorLog(QStringLiteral("No se pudo crear '") + parcial + QStringLiteral("'."), tag, log, false);
                ok = false;
                return;
            }
            auto valores = kv::Collection::create();
            valores->add(QStringLiteral("IMP"), QStringLiteral("TIPO"));
            valores->add(QStringLiteral("WMF+RIM"), QStringLiteral("SUBTIPO"));
            // A failed header line does not leave the block at once: ok stops the remaining
            // writes, the file is closed, and the return after the block leads to the clean-up.
            ok = booEscribirRegistro(f, QStringLiteral("DEF"), valores, log);
            valores = kv::Collection::create();
            valores->add(QString::number(imagenes.size()), QStringLiteral("NUM_WMF"));
            valores->add(QString::number(longRIM), QStringLiteral("LONG_RIM"));
            valores->add(QString::number(p_lngNumRIM), QStringLiteral("NUM_RIM"));
            valores->add(QString::number(variables.size()), QStringLiteral("NUM_VARS"));
            ok = ok && booEscribirRegistro(f, QStringLiteral("CF1"), valores, log);
            for (const auto& [codigo, fichero] : imagenes) {
                if (!ok)
                    break;
                if (!kun::booExisteFichero(fichero)) {
                    AgregarErrorLog(QStringLiteral("No se encuentra '") + fichero + QStringLiteral("'."), tag, log, false);
                    ok = false;
                    break;
                }
                // The line stores code and length but no position. The loader works out positions
                // by adding up the lengths, so these lines and the image bytes must follow the
                // same order; both loops go through imagenes.
                valores = kv::Collection::create();
                valores->add(codigo, QStringLiteral("COD_WMF"));
                valores->add(QString::number(QFileInfo(fichero).size()), QStringLiteral("LON_WMF"));
                ok = booEscribirRegistro(f, QStringLiteral("CAW"), valores, log);
            }
            for (const QString& variable : variables) {
                if (!ok)
                    break;
                valores = kv::Collection::create();
                valores->add(variable, QStringLiteral("VARIABLE"));
                ok = booEscribirRegistro(f, QStringLiteral("VR:"), valores, log);
            }
            // Closing flushes the buffered header to disk. The images are appended by file name
            // afterwards, so bytes still waiting in this QFile would be missing or end up in the
            // wrong place.
            f.close();
        }
        if (!ok)
            return;
        for (const auto& item : imagenes) {
            AgregarInformacionLog(QStringLiteral("Agregamos fichero WMF: '") + item.second + QStringLiteral("'."), tag, log);
            if (!kun::booAgregarFichero(parcial, item.second)) {
                AgregarErrorLog(QStringLiteral("Error al agregar fichero."), tag, log, false);
                ok = false;
                return;
            }
        }
        AgregarInformacionLog(QStringLiteral("Agregamos fichero RIM: '") + p_strRIM + QStringLiteral("'."), tag, log);
        // The records follow the last image, which is where the loader arrives after stepping over
        // all the image lengths.
        if (!kun::booAgregarFichero(parcial, p_strRIM)) {
            AgregarErrorLog(QStringLiteral("Error al agregar fichero."), tag, log, false);
            ok = false;
            return;
        }
        AgregarInformacionLog(QStringLiteral("Agregamos HASH."), tag, log);
        clsZelMD5 md5;
        md5.booUtilizarTemporal = false;
        // The mark is added last, once all content is in place. The loader takes it to be the
        // final bytes of the file, so nothing may be appended after this step.
        if (!md5.booCodificarFichero(parcial)) {
            AgregarErrorLog(QStringLiteral("Error al agregar el HASH."), tag, log, false);
            ok = false;
            return;
        }
        // The partial file lies in the result's own folder, so the rename stays within one file
        // system and no copying is needed.
        if (std::rename(QFile::encodeName(parcial).constData(), QFile::encodeName(p_strResultado).constData()) != 0) {
            AgregarErrorLog(QStringLiteral("No se pudo escribir '") + p_strResultado + QStringLiteral("'."), tag, log,
                            false);
            ok = false;
            return;
        }
        // Emptying the name marks the partial file as delivered. On every other way out the name
        // is still set, and the file is deleted after the trap.
        parcial.clear();
        AgregarInformacionLog(QStringLiteral("Fichero generado correctamente."), tag, log);
    });
    if (trap.failed()) {
        AgregarErrorLog(trap.lastDescription(), tag, log, true);
        ok = false;
    }
    if (!parcial.isEmpty())
        kun::booEliminarFichero(parcial);
    return ok;
}

// Header lines come in a fixed order, so the caller names the type it expects, and any other type
// is an error even when the format knows it. campos is null after every failure. Each call uses up
// one line, so a failed one cannot be repeated with another type.
bool clsFicIMP::booCargarRegistro(Lector& lector, const QString& nombre, kv::CollectionPtr& campos,
                                  kv::CollectionPtr& log)
{
    const QString tag = QStringLiteral("booCargarRegistro");
    campos.reset();
    AgregarInformacionLog(QStringLiteral("Tipo de registro esperado: '") + nombre + QStringLiteral("'."), tag, log);
    QString linea;
    if (lector.booFin() || !lector.booLeerLinea(linea)) {
        AgregarErrorLog(QStringLiteral("Fin de fichero no esperado"), tag, log, false);
        return false;
    }
    // A password variable's value never reaches the log, not even as part of its record.
    static const QRegularExpression clave(QStringLiteral("(PASSWORD\\s*=).*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Masks a copy, because linea itself is still needed to get the values: "VR:PASSWORD=abc" is
    // logged as "VR:PASSWORD=********".
    QString visible = linea;
    visible.replace(clave, QStringLiteral("\\1********"));
    AgregarInformacionLog(QStringLiteral("Registro='") + visible + QStringLiteral("'."), tag, log);
    QString encontrado;
    if (!m_formato || !booIdentificarRegistro(m_formato, linea, encontrado)) {
        AgregarErrorLog(QStringLiteral("No se pudo identificar el registro."), tag, log, false);
        return false;
    }
    if (encontrado != nombre) {
        AgregarErrorLog(QStringLiteral("El tipo de registro: '") + encontrado + QStringLiteral("' no es el esperado."), tag,
                        log, false);
        return false;
    }
    const auto registro = colObtenerRegistro(m_formato, nombre);
    campos = registro ? colValoresRegistro(linea, registro) : kv::CollectionPtr();
    if (!campos) {
        AgregarErrorLog(QStringLiteral("No se pudo recuperar los valores del registro."), tag, log, false);
        return false;
    }
    return true;
}

// Starts from a clean state, so the object can be used again, but the images of the previous load
// are deleted from disk. colRegsRIM is a new collection on every call and may hold some records
// after a failure, so the return value decides whether its content counts. p_booGuardar becomes
// true when an "XML:RP" container is recognised, before its conversion, and stays true if that
// fails.
bool clsFicIMP::booCargar(const QString& p_strFichero, clsGesDocZEL* p_objGesDoc, bool& p_booGuardar,
                          kv::CollectionPtr& log)
{
    const QString tag = QStringLiteral("booCargar");
    bool ok = true;
    p_booGuardar = false;
    LiberarArchivos();
    colArchivosWMF.reset();
    colVariables.reset();
    objFTP.reset();
    m_marcaCorrecta = false;
    AgregarInformacionLog(QStringLiteral("Carga del fichero ") + p_strFichero, tag, log);
    colRegsRIM = kv::Collection::create();
    vb::Trap trap(tag);
    trap.quiet([&] {
        if (!kun::booExisteFichero(p_strFichero)) {
            AgregarErrorLog(QStringLiteral("No se encuentra '") + p_strFichero + QStringLiteral("'."), tag, log, false);
            ok = false;
            return;
        }
        clsZelMD5 md5;
        // A wrong mark does not end the load yet, since the consequence depends on the container
        // type found below. The result is kept in m_marcaCorrecta for booCargarFichero_Formato2.
        const bool marcaOK = md5.booDecodificarFichero(p_strFichero);
        m_marcaCorrecta = marcaOK;
        const QString errorMarca = md5.strError();
        if (marcaOK)
            AgregarInformacionLog(QStringLiteral("MD5 comprobado correctamente."), tag, log);
        else
            AgregarErrorLog(QStringLiteral("Error MD5: ") + errorMarca, tag, log, false);

        Lector lector(p_strFichero);
        if (!lector.booAbrir()) {
            AgregarErrorLog(QStringLiteral("No se pudo abrir '") + p_strFichero + QStringLiteral("'."), tag, log, false);
            ok = false;
            return;
        }
        AgregarInformacionLog(QStringLiteral("Fichero abierto"), tag, log);
        kv::CollectionPtr def;
        if (!booCargarRegistro(lector, QStringLiteral("DEF"), def, log)) {
            ok = false;
            return;
        }
        // TIPO has to match exactly as the format returns it, while SUBTIPO is trimmed and
        // upper-cased first.
        const QString tipo = def->text(QStringLiteral("TIPO"));
        const QString subtipo = def->text(QStringLiteral("SUBTIPO")).trimmed().toUpper();
        AgregarInformacionLog(QStringLiteral("Tipo de fichero: ") + tipo, tag, log);
        AgregarInformacionLog(QStringLiteral("Subtipo de fichero: ") + subtipo, tag, log);
        if (tipo == QStringLiteral("IMP") && subtipo == QStringLiteral("WMF+RIM")) {
            colArchivosWMF = kv::Collection::create();
            // This type must have a correct mark: the header lengths are not even read without
            // one. An "XML:RP" container goes on loading, but the FTP data it carries is then
            // ignored.
            if (!marcaOK) {
                AgregarErrorLog(QStringLiteral("Error de comprobación MD5: ") + errorMarca, tag, log, false);
                ok = false;
            } else if (!booCargarFichero_Formato1(p_strFichero, lector, log)) {
                AgregarErrorLog(QStringLiteral("Error al cargar Fichero Formato1"), tag, log, false);
                ok = false;
            }
        } else if (tipo == QStringLiteral("XML") && subtipo == QStringLiteral("XML:RP")) {
            p_booGuardar = true;
            if (!booCargarFichero_Formato2(p_strFichero, lector, p_objGesDoc, log)) {
                AgregarErrorLog(QStringLiteral("Error al cargar Fichero Formato2"), tag, log, false);
                ok = false;
            }
        } else {
            AgregarErrorLog(QStringLiteral("Tipo de fichero no tratable."), tag, log, false);
            ok = false;
        }
    });
    if (trap.failed()) {
        AgregarErrorLog(trap.lastDescription(), tag, log, false);
        ok = false;
    }
    if (ok)
        AgregarInformacionLog(QStringLiteral("Carga realizada"), tag, log);
    return ok;
}

// Works in two passes. The first reads all the header lines through lector, adding up the lengths;
// the second cuts the data out of the file by position. Nothing is extracted until the whole
// header has been checked against the file size. Images extracted before a failure stay listed in
// colArchivosWMF and are deleted by LiberarArchivos.
bool clsFicIMP::booCargarFichero_Formato1(const QString& fichero, Lector& lector, kv::CollectionPtr& log)
{
    const QString tag = QStringLiteral("booCargarFichero_Formato1");
    bool ok = true;
    QString rim;
    vb::Trap trap(tag);
    trap.quiet([&] {
        kv::CollectionPtr cf1;
        if (!booCargarRegistro(lector, QStringLiteral("CF1"), cf1, log)) {
            ok = false;
            return;
        }
        const qint64 longRIM = lngNumero(cf1->text(QStringLiteral("LONG_RIM")));
        const qint64 numWMF = lngNumero(cf1->text(QStringLiteral("NUM_WMF")));
        const qint64 numRIM = lngNumero(cf1->text(QStringLiteral("NUM_RIM")));
        const qint64 numVars = lngNumero(cf1->text(QStringLiteral("NUM_VARS")));
        AgregarInformacionLog(QStringLiteral("Contenido del fichero:"), tag, log);
        AgregarInformacionLog(QStringLiteral("- Longitud RIM = ") + QString::number(longRIM), tag, log);
        AgregarInformacionLog(QStringLiteral("- Número   WMF   = ") + QString::number(numWMF), tag, log);
        AgregarInformacionLog(QStringLiteral("- Número   RIM   = ") + QString::number(numRIM), tag, log);
        AgregarInformacionLog(QStringLiteral("- Número   VAR   = ") + QString::number(numVars), tag, log);
        // A negative value is how lngNumero reports a number that is too large; the later casts of
        // these numbers to 32 bits rely on this check.
        if (longRIM < 0 || numWMF < 0 || numRIM < 0 || numVars < 0) {
            AgregarErrorLog(QStringLiteral("Cabecera no válida."), tag, log, false);
            ok = false;
            return;
        }
        // Held in 64 bits: the number of images and each length stay below 2^31, so the sum cannot
        // overflow.
        qint64 total = longRIM;
        for (qint64 i = 1; i <= numWMF; ++i) {
            AgregarInformacionLog(QStringLiteral("Carga de la cabecera ") + QString::number(i), tag, log);
            kv::CollectionPtr caw;
            if (!booCargarRegistro(lector, QStringLiteral("CAW"), caw, log)) {
                ok = false;
                return;
            }
            const QString codigo = caw->text(QStringLiteral("COD_WMF"));
            // Tested beforehand so that a repeated code ends the load with a logged message and
            // does not depend on how add treats a key already present.
            if (colArchivosWMF->contains(codigo)) {
                AgregarErrorLog(QStringLiteral("[EJEC]:") + vb::errorDescription(vb::errDuplicateKey), tag, log, false);
                ok = false;
                return;
            }
            const qint64 lon = lngNumero(caw->text(QStringLiteral("LON_WMF")));
            if (lon < 0) {
                AgregarErrorLog(QStringLiteral("Cabecera no válida."), tag, log, false);
                ok = false;
                return;
            }
            total += lon;
            // The extraction loop walks this collection in the order of the header lines, and the
            // data bytes lie in that same order.
            colArchivosWMF->add(caw, codigo);
        }
        // The variable lines stand between the image headers and the data. They must be read here,
        // because the data starts where the last of them ends.
        if (!booCargarVariables(lector, qint32(numVars), log)) {
            AgregarErrorLog(QStringLiteral("Error añ cargar la variables"), tag, log, false);
            ok = false;
            return;
        }
        qint64 p = lector.lngPosicion();
        AgregarInformacionLog(QStringLiteral("Posición Inicial metafiles = ") + QString::number(p), tag, log);
        // Every length of the header must lie within the file, before its mark.
        if (p - 1 + total > lector.lngTamano() - kLongitudMarca) {
            AgregarErrorLog(QStringLiteral("Las longitudes de la cabecera exceden el tamaño del fichero."), tag, log,
                            false);
            lector.Cerrar();
            ok = false;
            return;
        }
        lector.Cerrar();
        for (const kv::Variant& v : *colArchivosWMF) {
            const auto e = v.toObjectAs<kv::Collection>();
            const qint64 lon = lngNumero(e->text(QStringLiteral("LON_WMF")));
            AgregarInformacionLog(QStringLiteral("Extracción del metafile."), tag, log);
            AgregarInformacionLog(QStringLiteral(" - Tamaño: ") + QString::number(lon), tag, log);
            AgregarInformacionLog(QStringLiteral(" - Código: ") + e->text(QStringLiteral("COD_WMF")).trimmed().toUpper(),
                                  tag, log);
            QString destino;
            bool aFichero = true;
            // With data from byte 201 and images of 500 and 300 bytes, the first is cut at 201 and
            // the second at 701, which leaves p at 1001 for the records.
            if (!booExtraerCadenadeFichero(fichero, std::int32_t(p), std::int32_t(lon), destino, aFichero)) {
                // The path has not been stored in the entry yet, so LiberarArchivos would not find
                // this file; it has to be deleted here.
                kun::booEliminarFichero(destino);
                AgregarErrorLog(QStringLiteral("Error al extraer el metafile."), tag, log, false);
                ok = false;
                return;
            }
            // From here on LiberarArchivos is responsible for the file. The entry keeps its header
            // values beside the path.
            e->add(destino, kArchivo);
            AgregarInformacionLog(QStringLiteral("Metafile extraido: ") + destino, tag, log);
            p += lon;
            AgregarInformacionLog(QStringLiteral("Posición del siguiente metafile ") + QString::number(p), tag, log);
        }
        bool aFichero = true;
        if (!booExtraerCadenadeFichero(fichero, std::int32_t(p), std::int32_t(longRIM), rim, aFichero)) {
            AgregarErrorLog(QStringLiteral("Error al extraer los registros RIM."), tag, log, false);
            ok = false;
            return;
        }
        AgregarInformacionLog(QStringLiteral("Carga de los registros RIM del fichero '") + rim + QStringLiteral("'."), tag,
                              log);
        QFile f(rim);
        qint64 leidos = 0;
        if (f.open(QIODevice::ReadOnly)) {
            while (!f.atEnd()) {
                QByteArray linea = f.readLine();
                while (linea.endsWith('\n') || linea.endsWith('\r'))
                    linea.chop(1);
                const QString t = cp1252::decode(linea);
                // Blank lines are neither stored nor counted, so an extra line end does not upset
                // the comparison with NUM_RIM.
                if (t.trimmed().isEmpty())
                    continue;
                colRegsRIM->add(t);
                ++leidos;
            }
            f.close();
        }
        // Also catches a record file that could not be opened: leidos is then 0 and differs from
        // any announced number above 0.
        if (leidos != numRIM) {
            AgregarErrorLog(QStringLiteral("El número de registros RIM cargados ") + QString::number(leidos)
                                + QStringLiteral(" no es el esperado."),
                            tag, log, false);
            ok = false;
        }
    });
    if (trap.failed()) {
        AgregarErrorLog(trap.lastDescription(), tag, log, true);
        ok = false;
    }
    // The records are in memory by now, so the extracted file is not needed after success either.
    // Its name is declared outside the trap so that early returns reach this line too.
    if (!rim.isEmpty())
        kun::booEliminarFichero(rim);
    if (ok)
        AgregarInformacionLog(QStringLiteral("Carga correcta."), tag, log);
    return ok;
}

// Reads the header and variables of an "XML:RP" container, extracts its XRP data and turns it
// into print records with the print library named by its variables.
bool clsFicIMP::booCargarFichero_Formato2(const QString& fichero, Lector& lector, clsGesDocZEL* gesDoc,
                                          kv::CollectionPtr& log)
{
    const QString tag = QStringLiteral("booCargarFichero_Formato2");
    bool ok = true;
    QString xrp;
    QString rim;
    vb::Trap trap(tag);
    trap.quiet([&] {
        kv::CollectionPtr cf2;
        if (!booCargarRegistro(lector, QStringLiteral("CF2"), cf2, log)) {
            ok = false;
            return;
        }
        const qint64 lonXML = lngNumero(cf2->text(QStringLiteral("LON_XML")));
        const qint64 numVars = lngNumero(cf2->text(QStringLiteral("NUM_VARS")));
        AgregarInformacionLog(QStringLiteral("Contenido del fichero:"), tag, log);
        AgregarInformacionLog(QStringLiteral("- Longitud XML     = ") + QString::number(lonXML), tag, log);
        AgregarInformacionLog(QStringLiteral("- Número Variables = ") + QString::number(numVars), tag, log);
        // The conditions run from left to right: the variables are read only with a valid count,
        // and they must be read before the data position is taken below.
        if (lonXML < 0 || numVars < 0 || !booCargarVariables(lector, qint32(numVars), log)) {
            ok = false;
            return;
        }
        const qint64 p = lector.lngPosicion();
        AgregarInformacionLog(QStringLiteral("Posición campos XML: ") + QString::number(p), tag, log);
        // The size is taken while the reader is still in use, and the file is closed before the
        // extraction opens it by name.
        const qint64 tamano = lector.lngTamano();
        lector.Cerrar();
        bool aFichero = true;
        // The data is checked against the whole file size. Unlike booCargarFichero_Formato1, no
        // room is set aside for a mark, as this type is also loaded without a valid one.
        if (p - 1 + lonXML > tamano
            || !booExtraerCadenadeFichero(fichero, std::int32_t(p), std::int32_t(lonXML), xrp, aFichero)) {
            AgregarErrorLog(QStringLiteral("Error al extraer los campos XML."), tag, log, false);
            ok = false;
            return;
        }
        // A server named by the file is used only when the file is sealed and the server is one the
        // settings allow; otherwise the program's own FTP object fetches.
        const QString url = strValorVariable(QStringLiteral("URL"));
        if (url.trimmed().isEmpty()) {
            AgregarInformacionLog(QStringLiteral("Se utilizan los datos FTP del programa."), tag, log);
            // The pointer is shared with the document manager, so the transfer set up later runs
            // on its own object. Without a manager it stays null, and booGenerarArchivoRIM reports
            // that.
            objFTP = gesDoc ? gesDoc->objFTP : nullptr;
        } else if (!m_marcaCorrecta || !booServidorFTPPermitido(url)) {
            AgregarInformacionLog(QStringLiteral("El fichero trae datos FTP que no se utilizan (sin marca válida o "
                                                 "servidor no permitido); se utilizan los datos FTP del programa."),
                                  tag, log);
            objFTP = gesDoc ? gesDoc->objFTP : nullptr;
        } else {
            AgregarInformacionLog(QStringLiteral("El fichero trae datos FTP."), tag, log);
            // A separate object, so the server and credentials named by the container do not
            // overwrite those of the program's own object. The timeout keeps the default of
            // clsFTP.
            objFTP = std::make_shared<clsFTP>();
            objFTP->strURL = url;
            objFTP->strUsuario = strValorVariable(QStringLiteral("USUARIO"));
            objFTP->strPassword = strValorVariable(QStringLiteral("PASSWORD"));
        }
        if (!booGenerarArchivoRIM(xrp, objFTP, strValorVariable(QStringLiteral("CODIGO")),
                                  strValorVariable(QStringLiteral("VERSION")), strValorVariable(QStringLiteral("MODELO")),
                                  strValorVariable(QStringLiteral("IDIOMA")), strValorVariable(QStringLiteral("ONLINE")),
                                  gesDoc ? gesDoc->strBiblioteca : QString(), rim, colRegsRIM, gesDoc, log)) {
            AgregarErrorLog(QStringLiteral("Error al generar registros RIM"), tag, log, false);
            ok = false;
            return;
        }
        AgregarInformacionLog(QStringLiteral("Se han generado ") + QString::number(colRegsRIM->count())
                                  + QStringLiteral(" registros RIM."),
                              tag, log);
    });
    if (trap.failed()) {
        AgregarErrorLog(trap.lastDescription(), tag, log, true);
        ok = false;
    }
    // Both files are intermediate: the records are in colRegsRIM, so the converted file and the
    // extracted XML data are removed whether the load succeeded or not.
    if (!rim.isEmpty())
        kun::booEliminarFichero(rim);
    if (!xrp.isEmpty())
        kun::booEliminarFichero(xrp);
    if (ok)
        AgregarInformacionLog(QStringLiteral("Carga correcta."), tag, log);
    return ok;
}

// First makes sure that the print library for this code and version is on the machine, then
// converts the XML data with its four definition files. The records go into p_colRegsRIM and into
// the file named by p_strArchivoRIM, which the caller deletes. Both an FTP object and a document
// manager are required, even when the library is already present.
bool clsFicIMP::booGenerarArchivoRIM(const QString& p_strFic_FXRP, const std::shared_ptr<clsFTP>& p_objFTP,
                                     const QString& p_strCodigo, const QString& p_strVersion, const QString& p_strModelo,
                                     const QString& p_strIdioma, const QString& p_strOnline,
                                     const QString& p_strBiblioteca, QString& p_strArchivoRIM,
                                     const kv::CollectionPtr& p_colRegsRIM, clsGesDocZEL* p_objGesDoc,
                                     kv::CollectionPtr& log)
{
    const QString tag = QStringLiteral("booGenerarArchivoRIM");
    bool ok = true;
    vb::Trap trap(tag);
    trap.quiet([&] {
        const bool online = p_strOnline.trimmed().toUpper() == QStringLiteral("S");
        // The code and version name folders of the library: plain names only, so every path
        // stays under the library root.
        const QString codigo = p_strCodigo.trimmed();
        const QString version = p_strVersion.trimmed();
        const QString carpeta = strCarpetaVersionLibreria(p_strBiblioteca, codigo, version);
        const QString docs = kun::strComponerRuta(carpeta, QStringLiteral("DOCS.TXT"));
        const QString pags = kun::strComponerRuta(carpeta, QStringLiteral("PAGS.TXT"));
        const QString cpos = kun::strComponerRuta(carpeta, QStringLiteral("CPOS.TXT"));
        const QString fxml = kun::strComponerRuta(carpeta, QStringLiteral("FXML.TXT"));
        bool recuperados = true;
        if (!p_objFTP) {
            AgregarErrorLog(QStringLiteral("El objeto FTP no está creado."), tag, log, false);
            recuperados = false;
        } else if (carpeta.isEmpty()) {
            // An empty folder is how strCarpetaVersionLibreria turns down a code or version.
            // Stopping here keeps the paths built above from an empty folder from being used.
            AgregarErrorLog(QStringLiteral("Código o versión de la biblioteca no válidos: '") + codigo
                                + QStringLiteral("' '") + version + QStringLiteral("'."),
                            tag, log, false);
            recuperados = false;
        } else {
            const QString remota = strSubCarpetaFTPLibreria(codigo) + QLatin1Char('\\') + version.toUpper();
            // The object may be the program's shared one and still hold the requests of an earlier
            // document, so it is emptied before the new files are added.
            p_objFTP->NuevaTransferencia();
            for (const QString& nombre : {QStringLiteral("DOCS.TXT"), QStringLiteral("PAGS.TXT"),
                                          QStringLiteral("CPOS.TXT"), QStringLiteral("FXML.TXT")})
                p_objFTP->AgregarArchivo(nombre, remota, carpeta, false);
            // The package goes in with the compressed flag, which gives it its own slot in clsFTP
            // and makes it the one file that can be replaced by a local copy when the transfer
            // fails.
            p_objFTP->AgregarArchivo(strNombreLibreria(codigo, version), strSubCarpetaFTPLibreria(codigo),
                                     strCarpetaLibreria(p_strBiblioteca, codigo), true);
            bool realizado = false;
            // The package is processed only after a successful retrieval, and realizado tells that
            // step whether a transfer took place. Any failure leads to the common message below,
            // and the conversion is not attempted.
            if (!p_objFTP->booRecuperarArchivos(false, realizado, codigo, log))
                recuperados = false;
            else if (!p_objGesDoc
                     || !booGestionarComprimidoBiblioteca(realizado, p_strBiblioteca, codigo, version, log,
                                                          *p_objGesDoc))
                recuperados = false;
        }
        if (!recuperados) {
            AgregarErrorLog(QStringLiteral("No se pudo recuperar los archivos de definición."), tag, log, false);
            ok = false;
            return;
        }
        // The definition files are looked up without regard to letter case: a package may name
        // them otherwise.
        const auto resolver = [&](const QString& ruta) {
            const QString hallada = strResolverSinMayusculas(carpeta, kun::strExtraerNombreFichero(ruta));
            return hallada.isEmpty() ? ruta : hallada;
        };
        clsConversorFormatos conversor;
        bool falta = false;
        if (!conversor.booXRP_to_RIM(p_strFic_FXRP, resolver(docs), resolver(pags), resolver(cpos), resolver(fxml), p_strArchivoRIM, codigo, version,
                                     p_strModelo, p_strIdioma, online, p_colRegsRIM, log, falta))
            ok = false;
    });
    if (trap.failed()) {
        AgregarErrorLog(trap.lastDescription(), tag, log, true);
        ok = false;
    }
    return ok;
}

bool clsFicIMP::booCargarVariables(Lector& lector, qint32 numero, kv::CollectionPtr& log)
{
    const QString tag = QStringLiteral("booCargarVariables");
    colVariables = kv::Collection::create();
    bool ok = true;
    // Stops at the first variable that fails, since the following lines could no longer be matched
    // with the announced count.
    for (qint32 i = 1; i <= numero && ok; ++i) {
        AgregarInformacionLog(QStringLiteral("Carga de la variable ") + QString::number(i) + QStringLiteral("."), tag, log);
        kv::CollectionPtr vr;
        ok = booCargarRegistro(lector, QStringLiteral("VR:"), vr, log)
             && booCargarVariable(vr->text(QStringLiteral("VARIABLE")), log, false);
    }
    // The defaults come after the file's own variables and skip names already present, so they
    // only fill gaps: a file with "ONLINE=N" keeps N. Added earlier, they would turn the file's
    // own values into duplicates and fail the load.
    booCargarVariable(QStringLiteral("VERSION=V0100"), log, true);
    booCargarVariable(QStringLiteral("ONLINE=S"), log, true);
    return ok;
}

// With sinErrores set, a name that already exists keeps its value and the call succeeds silently;
// without it the duplicate is logged and fails. colVariables must exist already, which
// booCargarVariables sees to.
bool clsFicIMP::booCargarVariable(const QString& textoVariable, kv::CollectionPtr& log, bool sinErrores)
{
    const QString tag = QStringLiteral("booCargarVariable");
    // Only the first "=" separates, so "CLAVE=a=b" gives the value "a=b". Text without "=", or
    // starting with it, is passed over without an error.
    const qsizetype igual = textoVariable.indexOf(QLatin1Char('='));
    if (igual <= 0)
        return true;
    const QString nombre = textoVariable.left(igual).trimmed().toUpper();
    QString valor = textoVariable.mid(igual + 1).trimmed();
    // An empty version is filled in here because the default added later by booCargarVariables
    // would find the name taken and leave it blank.
    if (nombre == QStringLiteral("VERSION") && valor.isEmpty())
        valor = QStringLiteral("V0100");
    if (colVariables->contains(nombre)) {
        if (!sinErrores)
            AgregarErrorLog(vb::errorDescription(vb::errDuplicateKey), tag, log, true);
        return sinErrores;
    }
    auto v = kv::Collection::create();
    v->add(nombre, kNombre);
    v->add(valor, kValor);
    colVariables->add(v, nombre);
    AgregarInformacionLog(QStringLiteral("- Nombre: ") + nombre, tag, log);
    // The value of PASSWORD is left out of the log, in line with the masking in booCargarRegistro.
    if (nombre != QStringLiteral("PASSWORD"))
        AgregarInformacionLog(QStringLiteral("- Valor: ") + valor, tag, log);
    return true;
}

// An unknown name gives an empty string, also before any variables were loaded. VERSION is the
// exception and falls back to "V0100", so the library folder can still be worked out.
QString clsFicIMP::strValorVariable(const QString& nombre) const
{
    const QString clave = nombre.trimmed().toUpper();
    QString valor;
    if (colVariables && colVariables->contains(clave))
        valor = texto(colVariables->collection(clave), kValor);
    if (clave == QStringLiteral("VERSION") && valor.isEmpty())
        valor = QStringLiteral("V0100");
    return valor;
}

} // namespace giix
