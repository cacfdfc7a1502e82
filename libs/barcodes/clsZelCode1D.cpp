// The one-dimensional labels of a filing.
#include "clsZelCode1D.h"

#include "F_BARCODE.h"
#include "clsConvAnagr.h"
#include "clsMD5.h"

#include "KUN_FIC.h"
#include "KUN_FINI.h"
#include "KUN_STR.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <cmath>

namespace gdll {

namespace {

// Turns the data of one filing into three fixed-width records and draws each as a bitmap in the
// folder that kun::strDirectorioWindows gives. The constructor fills the format table, which
// everything later reads: records are built by walking a format's fields in the order they were
// added, and bitmap names and widths come from the same entries. booGenerarEtiquetas runs the
// whole chain: receipt code, check digit, value map, records, bitmaps, and last the hand-over of
// results. Work is done in vb::Trap steps, and the state of the trap decides whether a method
// gives its result or an empty one.
const QString kIniEtiquetas = QStringLiteral("ZELCODE1D.INI");
const QString kIniPrueba = QStringLiteral("ZELBARCODE.INI");
const QString kPrefijoBmp = QStringLiteral("ZELBMPRBC_");

QString numero(double v)
{
    return vb::CStr(v);
}

} // namespace

QString clsZelCode1D::strRutaIniEtiquetas()
{
    return kun::strComponerRuta(kun::strDirectorioWindows(), kIniEtiquetas);
}

QString clsZelCode1D::strRutaIniPrueba()
{
    // In place of the root of the system drive: the private system folder.
    return kun::strComponerRuta(kun::strDirectorioSystem(), kIniPrueba);
}

clsZelCode1D::clsZelCode1D(std::int16_t appRevision)
    : m_revision(appRevision)
    , m_azar(QRandomGenerator::securelySeeded())
{
    // No exception leaves the constructor. An object whose formats did not load still exists, and
    // its lookups then end in error 5.
    try {
        // The path must be set before CargarFormatos, because AgregarCampo consults this INI for
        // each field it adds.
        m_strIniEtiquetas = strRutaIniEtiquetas();
        CargarFormatos();
    } catch (...) {
    }
}

// ---- Formats ---------------------------------------------------------------------------------

void clsZelCode1D::CargarFormatos()
{
    vb::Trap trap(QStringLiteral("CargarFormatos"));
    trap.step([&] {
        // A format has to be added before its fields, since AgregarCampo looks it up by name. The
        // order of the calls below is the order of the fields in the record; the widths here add
        // up to 5+5+1+3+1+8+1 = 24 characters.
        AgregarFormato(QStringLiteral("F02"), QStringLiteral("A"), 4100, 600, 6400);
        AgregarCampo("F02", "CABECERA", 5, 10, 33, "90017", true);
        // This value has a second use: booGenerarEtiquetas adds it to the receipt number before
        // taking the check digit, so changing it changes both the record and the digit.
        AgregarCampo("F02", "EMISOR", 5, 10, 33, "75024", true);
        AgregarCampo("F02", "COMPLEMENTO", 1, 10, 33, "0", true);
        AgregarCampo("F02", "MODELO", 3, 10, 33, "", false);
        // Also read by booGenerarEtiquetas as the fourth character of the receipt number. MODELO,
        // ORIGEN, JUSTIFICANTE8 and DC take 3+1+8+1 = 13 positions, the same parts that are joined
        // there into JUSTIFICANTE13.
        AgregarCampo("F02", "ORIGEN", 1, 10, 33, "3", true);
        AgregarCampo("F02", "JUSTIFICANTE8", 8, 10, 33, "", false);
        AgregarCampo("F02", "DC", 1, 10, 33, "", false);

        // Record width: 5+5+9+4 = 23 characters.
        AgregarFormato(QStringLiteral("F01"), QStringLiteral("B"), 4900, 600, 7800);
        AgregarCampo("F01", "CABECERA", 5, 10, 33, "90016", true);
        AgregarCampo("F01", "EMISOR", 5, 10, 33, "75024", true);
        AgregarCampo("F01", "NIF", 9, 11, 31, "0", false);
        AgregarCampo("F01", "ANAGRAMA", 4, 11, 31, "", false);

        // Record width: 2+3+5+13+12+3+2+9+2+4 = 55 characters.
        AgregarFormato(QStringLiteral("F03"), QStringLiteral("C"), 7700, 800, 14000);
        AgregarCampo("F03", "IDENTIFICADOR", 2, 11, 33, "90", true);
        AgregarCampo("F03", "FORMATO", 3, 11, 33, "539", true);
        AgregarCampo("F03", "EMISOR", 5, 11, 33, "75024", true);
        AgregarCampo("F03", "JUSTIFICANTE13", 13, 10, 33, "", false);
        AgregarCampo("F03", "IMPORTE", 12, 10, 33, "", false);
        AgregarCampo("F03", "MODELO", 3, 10, 33, "", false);
        AgregarCampo("F03", "EJERCICIO2", 2, 10, 33, "", false);
        AgregarCampo("F03", "NIF", 9, 11, 31, "", false);
        AgregarCampo("F03", "PERIODO", 2, 10, 31, "", false);
        AgregarCampo("F03", "ANAGRAMA", 4, 11, 31, "", false);
    });
}

void clsZelCode1D::AgregarFormato(const QString& nombre, const QString& letra, std::int32_t ancho, std::int32_t alto,
                                  std::int32_t anchoOcx)
{
    vb::Trap trap(QStringLiteral("AgregarFormato"));
    trap.step([&] {
        // Names are compared without regard to case, and a repeated one throws before the append,
        // so the first definition stays as it was.
        if (formato(nombre))
            throw vb::Error(vb::errDuplicateKey);
        m_formatos.append(Formato{nombre, letra, ancho, alto, anchoOcx, {}});
    });
}

void clsZelCode1D::AgregarCampo(const QString& nombreFormato, const QString& nombre, std::int32_t longitud,
                                std::int16_t alineacion, std::int16_t tipo, QString valor, bool constante)
{
    vb::Trap trap(QStringLiteral("AgregarCampo"));
    trap.step([&] {
        // The label INI, when present, overrides the stored value of any field.
        if (kun::booExisteFichero(m_strIniEtiquetas))
            valor = kun::strLeerINI(kv::Variant(m_strIniEtiquetas), nombreFormato, nombre, valor);
        // Iterates by reference so that the append reaches the stored format. A name that matches
        // no format adds nothing and raises no error.
        for (Formato& f : m_formatos) {
            if (f.NOMBRE.compare(nombreFormato, Qt::CaseInsensitive) != 0)
                continue;
            // A repeated field would count its width twice in the record, while strValorDefecto
            // would still find only the first one.
            for (const Campo& c : std::as_const(f.CAMPOS))
                if (c.NOMBRE.compare(nombre, Qt::CaseInsensitive) == 0)
                    throw vb::Error(vb::errDuplicateKey);
            // In Campo the constant flag comes before the value, the reverse of this method's
            // parameters.
            f.CAMPOS.append(Campo{nombre, longitud, alineacion, tipo, constante, valor});
        }
    });
}

// The pointer refers to an element of m_formatos and holds only while that list is unchanged. Null
// means an unknown name, which callers turn into error 5.
const clsZelCode1D::Formato* clsZelCode1D::formato(const QString& nombre) const
{
    for (const Formato& f : m_formatos)
        if (f.NOMBRE.compare(nombre, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QString clsZelCode1D::strValorDefecto(const QString& nombreFormato, const QString& campo) const
{
    QString r;
    vb::Trap trap(QStringLiteral("strValorDefecto"));
    trap.step([&] {
        const Formato* f = formato(nombreFormato);
        if (!f)
            throw vb::Error(5);
        for (const Campo& c : f->CAMPOS) {
            if (c.NOMBRE.compare(campo, Qt::CaseInsensitive) == 0) {
                r = c.VALOR_DEFECTO;
                // Leaves only the lambda, with the value in r; the throw below is reached when no
                // field matched.
                return;
            }
        }
        throw vb::Error(5);
    });
    return trap.ok() ? r : QString();
}

QString clsZelCode1D::strValorEtiqueta(const QString& campo, const QMap<QString, QString>& valores) const
{
    // Keys are matched exactly, case included, unlike the names of formats and fields. A missing
    // key shows a box and yields an empty text, with which the record goes on being built.
    const auto it = valores.constFind(campo);
    if (it != valores.constEnd())
        return it.value();
    platform::MsgBox(QStringLiteral("No se encuentra el valor del campo '") + campo + QStringLiteral("'"),
                     platform::vbInformation);
    return {};
}

QString clsZelCode1D::strGenerarRegistro(const QString& nombreFormato, const QMap<QString, QString>& valores) const
{
    QString registro;
    qint64 total = 0;
    vb::Trap trap(QStringLiteral("strGenerarRegistro"));
    trap.step([&] {
        const Formato* f = formato(nombreFormato);
        if (!f)
            throw vb::Error(5);
        for (const Campo& c : f->CAMPOS) {
            total += c.LONGITUD;
            // A constant field ignores the value map altogether. For the others the stored default
            // plays no part here: their text must come from the map.
            const QString texto = c.VALOR_CONSTANTE ? c.VALOR_DEFECTO : strValorEtiqueta(c.NOMBRE, valores);
            registro += kun::strJustificar(texto, c.TIPO, c.ALINEACION, c.LONGITUD);
        }
    });
    if (!trap.ok())
        return {};
    // Fields have no separators and are told apart by position alone, so a record whose length
    // differs from the sum of its widths is rejected. An F02 record, for instance, must have
    // exactly 24 characters.
    if (registro.size() != total) {
        platform::MsgBox(QStringLiteral("La longitud del registro generado '") + registro
                             + QStringLiteral("' es incorrecta."),
                         platform::vbInformation);
        return {};
    }
    return registro;
}

// ---- Receipt code and check digit --------------------------------------------------------------

std::int32_t clsZelCode1D::lngAleatorio(std::int32_t menor, std::int32_t mayor)
{
    // generateDouble gives a value from 0 up to but not including 1, so the +1 makes mayor
    // reachable and floor cannot go past it. With 0 and 99999999, a draw of 0.5 gives 50000000.
    // The span is computed in double because it could overflow 32 bits.
    return static_cast<std::int32_t>(
        std::floor(m_azar.generateDouble() * (static_cast<double>(mayor) - menor + 1) + menor));
}

QString clsZelCode1D::strGenerarClaveMD5(const QString& nif, const QString& fecha, const QString& hora, std::int32_t length)
{
    QString r;
    vb::Trap trap(QStringLiteral("strGenerarClaveMD5"));
    trap.step([&] {
        const std::int32_t n = lngAleatorio(0, 99999999);
        // The number is padded to eight digits, 42 becoming 00000042, so the random part has a
        // fixed width in the digested text.
        const QString texto = nif + fecha + hora + QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
        const QString digest = vb::Trim(vb::UCase(giix::clsMD5().DigestStrToHexStr(texto)));
        // Walks back from the end, skipping the letters, and prepends so that the digits keep
        // their order: an ending of 7A3F9B12 with length 4 gives 3912. A digest with fewer digits
        // than asked for gives a shorter text.
        for (qsizetype i = digest.size() - 1; i >= 0 && r.size() < length; --i)
            if (digest[i] >= QLatin1Char('0') && digest[i] <= QLatin1Char('9'))
                r.prepend(digest[i]);
    });
    return trap.ok() ? r : QString();
}

// Works in double because the twelve-digit receipt base does not fit in 32 bits, while a double
// still holds it exactly. For 20 and 7 the quotient is 2.857, its whole part 2, and the result 20
// - 14 = 6.
std::int32_t clsZelCode1D::lngResto(double valor, double divisor)
{
    std::int32_t r = 0;
    vb::Trap trap(QStringLiteral("lngResto"));
    trap.step([&] {
        if (divisor == 0)
            throw vb::Error(vb::errDivisionByZero);
        const double q = std::fabs(valor / divisor);
        double k = std::floor(q);
        while (k > q)
            k -= 1;
        r = k == q ? 0 : vb::CLng(valor - divisor * k);
    });
    return trap.ok() ? r : 0;
}

QString clsZelCode1D::strCodigoNombre(bool personaFisica, const QString& nombre)
{
    QString anagrama;
    // An exception while building the code does not stop the labels: whatever text there is gets
    // justified with the same type, alignment and width as the ANAGRAMA fields.
    try {
        if (personaFisica)
            clsConvAnagr().booGenerarAnagrama(nombre, anagrama);
    } catch (...) {
    }
    return kun::strJustificar(anagrama, 31, 11, 4);
}

// ---- Bitmaps -----------------------------------------------------------------------------------

QString clsZelCode1D::rutaEtiqueta(const QString& nombreFormato, const QString& clave) const
{
    // Throws rather than returning an empty path, so callers need a trap step or a catch around
    // it. For F02 and code 12345678 the name is ZELBMPRBC_A_4100_600_12345678.BMP.
    const Formato* f = formato(nombreFormato);
    if (!f)
        throw vb::Error(5);
    return kun::strComponerRuta(kun::strDirectorioWindows(),
                                kPrefijoBmp + f->CODIGO_BMP + QLatin1Char('_') + QString::number(f->ANCHO_BMP)
                                    + QLatin1Char('_') + QString::number(f->ALTO_BMP) + QLatin1Char('_') + clave
                                    + QStringLiteral(".BMP"));
}

bool clsZelCode1D::booObtenerBMP(const QString& nombreFormato, const QString& clave, const QString& registro,
                                 QString& ruta)
{
    vb::Trap trap(QStringLiteral("booObtenerBMP"));
    QString destino;
    trap.step([&] {
        destino = rutaEtiqueta(nombreFormato, clave);
        // Clears a file left under the same name before the new one is drawn.
        kun::booEliminarFichero(destino);
    });
    if (trap.ok()) {
        trap.step([&] {
            F_BARCODE host;
            // formato cannot be null here: rutaEtiqueta has already thrown for an unknown name,
            // and this step runs only if that one succeeded.
            const bool ok = host.booObtenerCodigoBarras(registro, destino, formato(nombreFormato)->ANCHO_OCX);
            host.Cerrar();
            if (ok) {
                ruta = destino;
            } else {
                // A refused drawing raises no exception, so the trap is marked by hand to make the
                // method return false. ruta keeps its previous content in that case.
                trap.fail();
                kun::booEliminarFichero(destino);
            }
        });
    }
    return trap.ok();
}

bool clsZelCode1D::booObtenerBMP_EAN128(const QString& p_strRegistro, QString& p_strArchivo,
                                        std::int32_t p_lngAnchoImpresion, std::int32_t p_lngAltoImpresion,
                                        std::int32_t p_lngAnchoOCX)
{
    vb::Trap trap(QStringLiteral("booObtenerBMP_EAN128"));
    QString ruta;
    trap.step([&] {
        // The print sizes serve only to form the name; the width that reaches the drawing is
        // p_lngAnchoOCX. The letter D keeps these files apart from the labels, which use A, B and
        // C.
        ruta = kun::strComponerRuta(kun::strDirectorioWindows(),
                                    kPrefijoBmp + QStringLiteral("D_") + QString::number(p_lngAnchoImpresion)
                                        + QLatin1Char('_') + QString::number(p_lngAltoImpresion) + QLatin1Char('_')
                                        + reloj().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".BMP"));
        kun::booEliminarFichero(ruta);
    });
    if (trap.ok()) {
        trap.step([&] {
            F_BARCODE host;
            if (host.booObtenerCodigoBarras(p_strRegistro, ruta, p_lngAnchoOCX)) {
                p_strArchivo = ruta;
            } else {
                trap.fail();
                kun::booEliminarFichero(ruta);
            }
            host.Cerrar();
        });
    }
    return trap.ok();
}

// ---- The three labels ----------------------------------------------------------------------------

bool clsZelCode1D::booGenerarEtiquetas(const QString& p_strModelo, const QString& p_strNif, bool p_booPF,
                                       const QString& p_strNombre, std::int32_t p_lngEjDevengo,
                                       const QString& p_strPeriodo, kv::Currency p_curResultado,
                                       QString& p_strIdentificativo_REG, QString& p_strIdentificativo_BMP,
                                       QString& p_strJustificante_REG, QString& p_strJustificante_BMP,
                                       QString& p_strDatosContables_REG, QString& p_strDatosContables_BMP)
{
    // Emptied before any work, so that a failed run cannot leave values from an earlier call in
    // the caller's variables.
    p_strIdentificativo_REG.clear();
    p_strIdentificativo_BMP.clear();
    p_strJustificante_REG.clear();
    p_strJustificante_BMP.clear();
    p_strDatosContables_REG.clear();
    p_strDatosContables_BMP.clear();

    vb::Trap trap(QStringLiteral("booGenerarEtiquetas"));
    QString regF01, regF02, regF03, bmpF01, bmpF02, bmpF03, justificante13;
    QStringList rutas; // every bitmap the run may have made
    QString clave;

    trap.step([&] {
        // The clock is read once, so date and time belong to the same instant even around
        // midnight.
        const QDateTime ahora = reloj();
        const QString hora = ahora.toString(QStringLiteral("HHmmss"));
        const QString fecha = ahora.toString(QStringLiteral("yyyyMMdd"));
        // Going through Val reduces the text to its number, so 036 and 36 give the same three
        // positions.
        const QString modelo = kun::strJustificar(numero(vb::Val(p_strModelo)), 33, 10, 3);
        const QString anagrama = strCodigoNombre(p_booPF, p_strNombre);
        clave = strGenerarClaveMD5(p_strNif, fecha, hora, 8);

        // Only a test build lets the test INI fix the receipt code: a release ignores it, so
        // receipt numbers cannot be set from outside.
        if (m_revision > 0 && kun::booExisteFichero(strRutaIniPrueba())) {
            const kv::Variant ini(strRutaIniPrueba());
            const QString activo = vb::UCase(vb::Trim(kun::strLeerINI(ini, QStringLiteral("TEST"), QStringLiteral("ENABLED"), QStringLiteral("N"))));
            const QString valor = vb::UCase(vb::Trim(kun::strLeerINI(ini, QStringLiteral("TEST"), QStringLiteral("VALUE"), QStringLiteral("N"))));
            // A missing VALUE reads as N and fails the length test. Eight characters are required
            // because the code fills JUSTIFICANTE8 and keeps the receipt base at twelve.
            if (activo == QLatin1String("Y") && valor.size() == 8)
                clave = valor;
        }

        // Three characters of model, one of origin and eight of code. With model 100, origin 3 and
        // code 12345678 the base is 100312345678; adding issuer 75024 gives 100312420702, which
        // leaves 4 when divided by 7, so the receipt number is 1003123456784. The issuer counts in
        // the sum but does not appear in the number.
        const QString base = modelo + strValorDefecto(QStringLiteral("F02"), QStringLiteral("ORIGEN")) + clave;
        const std::int32_t resto =
            lngResto(vb::Val(base) + vb::Val(strValorDefecto(QStringLiteral("F02"), QStringLiteral("EMISOR"))), 7);
        QString dc;
        if (resto >= 1 && resto <= 6) {
            dc = QString::number(resto);
        } else if (resto == 0) {
            // An exact division is written as 7, so the valid digits run from 1 to 7 and 0 is left
            // for the error case.
            dc = QStringLiteral("7");
        } else {
            platform::MsgBox(QStringLiteral("Error al calcular el dígito de control"), platform::vbInformation);
            dc = QStringLiteral("0");
        }
        justificante13 = base + dc;

        const QString ejercicio = vb::Right(QString::number(p_lngEjDevengo), 2);
        // Whole cents: the leading digits of the amount times 100 (none for a negative amount).
        const QString centimos = vb::CStr(p_curResultado * kv::Currency::fromUnits(100));
        QString importe;
        for (QChar ch : centimos) {
            // Stops at the decimal separator, whichever character it is: 12.3456 becomes 1234.56
            // and then 1234, cut and not rounded.
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                break;
            importe += ch;
        }

        // Holds every field that the three formats do not mark as constant, under the exact field
        // name. A new non-constant field in CargarFormatos needs its entry here too.
        const QMap<QString, QString> valores = {
            {QStringLiteral("MODELO"), modelo},           {QStringLiteral("PERIODO"), p_strPeriodo},
            {QStringLiteral("NIF"), p_strNif},            {QStringLiteral("ANAGRAMA"), anagrama},
            {QStringLiteral("EJERCICIO2"), ejercicio},    {QStringLiteral("IMPORTE"), importe},
            {QStringLiteral("JUSTIFICANTE8"), clave},     {QStringLiteral("JUSTIFICANTE13"), justificante13},
            {QStringLiteral("DC"), dc},
        };
        regF01 = strGenerarRegistro(QStringLiteral("F01"), valores);
        regF02 = strGenerarRegistro(QStringLiteral("F02"), valores);
        regF03 = strGenerarRegistro(QStringLiteral("F03"), valores);
    });

    // Each bitmap is attempted even when an earlier one failed.
    const struct {
        QString formato;
        const QString* registro;
        QString* bmp;
    } etiquetas[] = {{QStringLiteral("F01"), &regF01, &bmpF01},
                     {QStringLiteral("F02"), &regF02, &bmpF02},
                     {QStringLiteral("F03"), &regF03, &bmpF03}};
    for (const auto& e : etiquetas) {
        try {
            // The path is noted before drawing, so the clean-up below covers this file whatever
            // happens to it. An unknown format is ignored here because booObtenerBMP meets the
            // same error and returns false.
            rutas << rutaEtiqueta(e.formato, clave);
        } catch (const vb::Error&) {
        }
        if (!booObtenerBMP(e.formato, clave, *e.registro, *e.bmp))
            trap.fail();
    }

    // The labels stand or fall together: one failure in the records or the bitmaps also removes
    // the files that were drawn well.
    if (trap.failed()) {
        for (const QString& r : std::as_const(rutas))
            kun::booEliminarFichero(r);
        return false;
    }
    p_strIdentificativo_REG = regF01;
    p_strIdentificativo_BMP = bmpF01;
    // The caller gets the 13-character number here, not the F02 record, which is used only to draw
    // its bitmap.
    p_strJustificante_REG = justificante13;
    p_strJustificante_BMP = bmpF02;
    p_strDatosContables_REG = regF03;
    p_strDatosContables_BMP = bmpF03;
    return true;
}

} // namespace gdll
