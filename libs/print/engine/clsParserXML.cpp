/*
 * Reads the field list of an XRP file into a collection keyed by field name, without a general XML
 * parser. colObtenerDatosXRP feeds the file character by character into a growing token and moves
 * through three states: before the list, inside it and after it. Each complete field text goes to
 * AgregarCampoXRP, which takes it apart and adds one entry. Both methods report to the caller's
 * errores collection; a bad field is logged and left out, while a file error gives up the whole
 * result.
 */
#include "clsParserXML.h"

#include "B_FUN_IMAGEN.h"
#include "basic/KUN_STR.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>

namespace giix {

namespace {

const QString kFields = QStringLiteral("<FIELDS>");
const QString kFinFields = QStringLiteral("</FIELDS>");
const QString kFinField = QStringLiteral("</FIELD>");
// Left without ">" because attributes may follow the element name.
const QString kField = QStringLiteral("<FIELD");
const QString kValue = QStringLiteral("<VALUE>");
const QString kFinValue = QStringLiteral("</VALUE>");

// The block size does not affect the result: the token lives across blocks, and cp1252 uses one
// byte per character, so no character is split.
constexpr qint64 kBloque = 1000;

} // namespace

// True only when the first occurrence of the mark is also the end of the text. For "A</FIELD>" the
// mark is found at 1 and 9 - 8 is 1, so it matches; a text that already held the mark earlier
// would not.
bool clsParserXML::booTerminaCon(const QString& texto, const QString& final)
{
    // The endsWith test first keeps the scan linear: the full search runs only on a match.
    if (final.isEmpty() || !texto.endsWith(final, Qt::CaseInsensitive))
        return false;
    return vb::UCase(texto).indexOf(vb::UCase(final)) == texto.size() - final.size();
}

// Null means the file could not be read. A file without a field list gives an empty collection,
// and one that ends before the closing mark gives the fields completed so far, with no error.
kv::CollectionPtr clsParserXML::colObtenerDatosXRP(const QString& ficheroXRP, kv::CollectionPtr& errores)
{
    auto campos = kv::Collection::create();
    try {
        QFile f(ficheroXRP);
        if (!f.exists())
            throw vb::Error(vb::errFileNotFound);
        if (!f.open(QIODevice::ReadOnly))
            throw vb::Error(vb::errPathFileAccess);
        const qint64 longitud = f.size();
        int estado = 1;
        QString token;
        auto leerBloque = [&](qint64 n) {
            const QByteArray bytes = f.read(n);
            // A short read is an error, so a file that shrinks while being read does not pass for
            // a complete one.
            if (bytes.size() != n)
                throw vb::Error(vb::errInputPastEnd);
            if (estado == 3)
                return; // after the list: read and ignored
            for (const QChar c : cp1252::decode(bytes)) {
                if (estado == 3)
                    break;
                const ushort u = c.unicode();
                // NUL, tab and line breaks are dropped inside values as well, so a value spread
                // over two lines, A then B, becomes "AB".
                if (u == 0 || u == 9 || u == 10 || u == 13)
                    continue; // the token is unchanged, and was already tested as it stands
                token.append(c);
                if (u != '>')
                    continue; // every boundary ends with '>'
                switch (estado) {
                case 1:
                    if (booTerminaCon(token, kFields)) {
                        estado = 2;
                        token.clear();
                    }
                    break;
                case 2:
                    if (booTerminaCon(token, kFinFields)) {
                        estado = 3;
                        token.clear();
                    } else if (booTerminaCon(token, kFinField)) {
                        AgregarCampoXRP(token, campos, errores);
                        token.clear();
                    }
                    break;
                default:
                    break;
                }
            }
        };
        // A file of 2500 bytes is read as two blocks of 1000 and a last one of 500.
        for (qint64 i = 0; i < longitud / kBloque; ++i)
            leerBloque(kBloque);
        if (longitud % kBloque)
            leerBloque(longitud % kBloque);
    } catch (...) {
        AgregarErrorLog(vb::toError(std::current_exception()).description(), QStringLiteral("colObtenerDatosXRP"),
                        errores, true);
        return nullptr;
    }
    return campos;
}

// For NAME="a" and the value it's, the entry has NOMBRE A and VALOR it#s. Names and attributes are
// upper-cased, while the value keeps its case.
void clsParserXML::AgregarCampoXRP(const QString& textoCampo, const kv::CollectionPtr& campos,
                                   kv::CollectionPtr& errores)
{
    const QString tag = QStringLiteral("AgregarCampoXRP");
    QString nombre;
    QString valor;
    auto propiedades = kv::Collection::create();
    try {
        const QString elemento = vb::Trim(kun::strExtraerTextoDelimitado(textoCampo, kField, kFinField));
        valor = kun::strExtraerTextoDelimitado(elemento, kValue, kFinValue);
        const QString atributos = vb::Trim(kun::strExtraerTextoDelimitado(textoCampo, kField, QStringLiteral(">")));
        for (const QString& pieza : kun::lstDescomponerCadena(atributos, QStringLiteral(" "), 0, true)) {
            if (pieza.isEmpty() || !pieza.contains(QLatin1Char('=')))
                continue;
            const QStringList partes = kun::lstDescomponerCadena(pieza, QStringLiteral("="), 0, true);
            if (partes.size() != 2)
                continue;
            const QString n = kun::strQuitarComillas(vb::Trim(vb::UCase(partes.at(0))));
            const QString val = kun::strQuitarComillas(vb::Trim(vb::UCase(partes.at(1))));
            auto atributo = kv::Collection::create();
            atributo->add(n, QStringLiteral("NOMBRE"));
            atributo->add(val, QStringLiteral("VALOR"));
            // An attribute repeated in one field throws here, and the catch below then drops the
            // whole field.
            propiedades->add(atributo, n);
            if (n == QLatin1String("NAME"))
                nombre = val;
        }
    } catch (...) {
        AgregarErrorLog(vb::toError(std::current_exception()).description(), tag, errores, true);
        return;
    }
    // A field without a NAME has no key to be stored under and is skipped without a log entry.
    if (nombre.isEmpty())
        return;
    auto entrada = kv::Collection::create();
    entrada->add(nombre, QStringLiteral("NOMBRE"));
    valor.replace(QLatin1Char('"'), QLatin1Char('#'));
    valor.replace(QLatin1Char('\''), QLatin1Char('#'));
    entrada->add(valor, QStringLiteral("VALOR"));
    entrada->add(propiedades, QStringLiteral("PROPIEDADES"));
    try {
        // The first field of a name wins. A repeated one is logged twice, as the raw error and as
        // a message with its name.
        campos->add(entrada, nombre);
    } catch (...) {
        AgregarErrorLog(vb::toError(std::current_exception()).description(), tag, errores, true);
        const QString msg = QStringLiteral("Campo duplicado en el XML: '") + nombre + QStringLiteral("' (se ignora).");
        AgregarErrorLog(msg, tag, errores, false);
        if (booModoPruebas())
            platform::MsgBox(msg, platform::vbInformation, QStringLiteral("Versión en desarrollo"));
    }
}

} // namespace giix
