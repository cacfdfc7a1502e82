// A whole data file encoded as PDF417 symbols behind a control record.
#include "clsPDF.h"

#include "clsCompresorPkware.h"
#include "clsFicTemporal.h"

#include "KUN_FIC.h"
#include "KUN_STR.h"
#include "ZelIni.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace gdll {

namespace {

// The marker fills characters 1 to 9 of the record and the tail characters 98 to 100; booExtraerRC
// looks for them at these positions.
const QString kMarcador = QStringLiteral("ZELKORVEL");
const QString kCola = QStringLiteral("ZEL");
constexpr int kLongitudRC = 100;
constexpr qint64 kBloqueCopia = 5000;
// Output selection of the encoder: 100 * 65536 + 1, BMP files.
constexpr std::int32_t kSalidaDIB = 6553601;

QString tamano(qint64 bytes)
{
    return vb::FormatNumber(static_cast<double>(bytes), QStringLiteral("###,###,###,##0"));
}

// Opens a file for writing readable by its owner alone (created when missing).
bool abrirPrivado(QFile& f, QIODevice::OpenMode modo)
{
    if (!f.open(modo))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

// Debug copies and the log live in the per-user client folder, private to the user.
QString rutaDepuracion(const QString& nombre)
{
    return kun::strComponerRuta(kun::strDirectorioWindows(), nombre);
}

// Copies a file into a private file; failures ignored.
void CopiarFicheroRC(const QString& origen, const QString& destino)
{
    QFile in(origen);
    QFile out(destino);
    // The source is opened first, so when it cannot be read the copy already at the destination is
    // not truncated.
    if (!in.open(QIODevice::ReadOnly) || !abrirPrivado(out, QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    while (!in.atEnd()) {
        const QByteArray b = in.read(1 << 16);
        // An empty block before the end means a read failure; leaving here also keeps the loop
        // from running forever.
        if (b.isEmpty() || out.write(b) != b.size())
            return;
    }
}

// Symbols that failed before getting a file name have an empty path, hence the test. The outcome
// of the removal is ignored, so deleting the same file twice does no harm.
void BorrarFichero(const QString& path)
{
    if (!path.isEmpty())
        QFile::remove(path);
}

} // namespace

// Each type is stored under itself as key for booTipoRCValido. A new type also needs its data
// length in strRegistroControl, which otherwise expects 0 characters and refuses to build the
// record.
clsPDF::clsPDF() : m_colTiposValidos(kv::Collection::create())
{
    m_colTiposValidos->add(kv::Variant(QStringLiteral("A0")), QStringLiteral("A0"));
    m_colTiposValidos->add(kv::Variant(QStringLiteral("A1")), QStringLiteral("A1"));
}

clsPDF::~clsPDF()
{
    // Tax data never stays behind: a generated run goes as Borrar says, an unfinished one
    // (and a compressed file no run used) goes whole.
    if (m_booGenerado) {
        Borrar();
    } else {
        // Here the bitmaps go whatever booBorrarBMPsCreados says; that flag only governs finished
        // runs.
        BorrarBloques();
        BorrarFichero(m_strNF_Comprimido);
    }
}

void clsPDF::setStrNF_Origen(const QString& p_strNF_Origen)
{
    vb::Trap trap(QStringLiteral("NF_ORIGEN"));
    trap.step([&] { m_strNF_Origen = vb::Trim(p_strNF_Origen); });
    // A blank path stops here: earlier outputs and the started state stay as they were.
    if (m_strNF_Origen.isEmpty())
        return;
    // Borrar must run before the new name is taken, since it deletes whatever m_strNF_Comprimido
    // names at that moment.
    trap.step([&] { Borrar(); });
    trap.step([&] { m_strNF_Comprimido = clsFicTemporal().strCrear(); });
    m_booIniciado = true;
}

// Symbols are numbered from 1 and the list from 0, so symbol 1 is entry 0.
kv::Variant clsPDF::strNF_Bloque(std::int16_t p_intInd) const
{
    if (p_intInd < 1 || p_intInd > m_intNum_Bloques || p_intInd > m_bloques.size())
        return {};
    return kv::Variant(m_bloques[p_intInd - 1]);
}

// Only forgets the run and deletes nothing, so files have to be removed before the call.
// m_intError is left alone because booGenerar calls this at the end of a failed run, whose code
// must stay readable.
void clsPDF::Reiniciar()
{
    m_intNum_Bloques = 0;
    m_bloques.clear();
    m_intContador = 0;
    m_booGenerado = false;
}

// Takes no account of booBorrarBMPsCreados; callers decide. The paths stay in the list until
// Reiniciar or Borrar drops them.
void clsPDF::BorrarBloques()
{
    for (const QString& b : std::as_const(m_bloques))
        BorrarFichero(b);
}

// With booBorrarBMPsCreados off, the bitmaps stay on disk but their paths are forgotten here, so a
// caller that wants to keep them must read strNF_Bloque first and delete the files itself.
void clsPDF::Borrar()
{
    if (m_booIniciado)
        BorrarFichero(m_strNF_Comprimido);
    if (booBorrarBMPsCreados) {
        BorrarBloques();
        for (QString& b : m_bloques)
            b.clear();
    }
    Reiniciar();
}

// Writes nothing until booGenerar has read the debug option. A log that cannot be opened is
// ignored and does not disturb the run.
void clsPDF::EscribirLog(const QString& linea) const
{
    if (!m_booLog)
        return;
    QFile f(rutaDepuracion(QStringLiteral("Zel.log")));
    if (abrirPrivado(f, QIODevice::WriteOnly | QIODevice::Append))
        f.write(cp1252::encode(linea + QStringLiteral("\r\n")));
}

// Puts the control record before the data in a temporary file, compresses that file, then has
// booCodificar turn the result into bitmaps. The clean-up at the end runs for failures inside the
// main step too, because a return there leaves only the lambda.
bool clsPDF::booGenerar(bool& p_booGenerarRC)
{
    Reiniciar();
    m_booCopia = false;
    vb::Trap trap(QStringLiteral("Generar PDF"));
    QString tipo = QStringLiteral("A1");
    trap.step([&] {
        const kun::zel::OpcionesPdf o = kun::zel::leerOpcionesPdf();
        m_booLog = o.debug;
        m_booCopia = o.copiaRC;
        tipo = o.tipoRC;
    });
    p_booGenerarRC = true;
    // Without a data file set through setStrNF_Origen there is nothing to encode; intError keeps
    // its earlier value.
    if (!m_booIniciado)
        return false;

    // Declared outside the step so that the clean-up can delete the file even when the step fails
    // halfway.
    QString conRC;
    trap.step([&] {
        const QDateTime ahora = QDateTime::currentDateTime();
        EscribirLog(QStringLiteral("Proceso de codificación iniciado a las ") + ahora.toString(QStringLiteral("HH:mm:ss"))
                    + QStringLiteral(" del día ") + ahora.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("."));
        EscribirLog(QString());
        EscribirLog(QStringLiteral("  Generación de registro de control (RC): Sí."));
        EscribirLog(QStringLiteral("  Tipo de RC: ") + tipo);

        // Data that cannot fit in the symbol limit however well they compress are refused before
        // anything reads them: the answer the whole encoding would give.
        if (booExcedeMaximo(QFileInfo(m_strNF_Origen).size())) {
            EscribirLog(QStringLiteral("  Error: Los datos no caben en ") + QString::number(m_intNum_Maximo_Bloques)
                        + QStringLiteral(" símbolos."));
            m_intError = errCorreccion;
            return;
        }
        // Stays empty unless the record was put before the data, and only a non-empty path is
        // compressed.
        QString aComprimir;
        const QString registro = strRegistroControl(tipo, m_strNF_Origen);
        if (registro.isEmpty()) {
            EscribirLog(QStringLiteral("  Generación del RC: Error"));
        } else {
            EscribirLog(QStringLiteral("  Generación del RC: Ok"));
            conRC = kun::strNombreFicheroTemporal(QStringLiteral("PDF"));
            if (booAgregarRC(m_strNF_Origen, registro, conRC)) {
                const qint64 original = QFileInfo(m_strNF_Origen).size();
                const qint64 nuevo = QFileInfo(conRC).size();
                EscribirLog(QStringLiteral("  RC agregado correctamente."));
                EscribirLog(QStringLiteral("    Tamaño del fichero original:   ") + tamano(original) + QStringLiteral(" bytes."));
                EscribirLog(QStringLiteral("    Tamaño del fichero nuevo:      ") + tamano(nuevo) + QStringLiteral(" bytes."));
                // booAgregarRC has just required this difference to be the 100 bytes of the
                // record.
                EscribirLog(QStringLiteral("    Diferencia:                    ") + tamano(nuevo - original)
                            + QStringLiteral(" bytes."));
                aComprimir = conRC;
            } else {
                // The data never leave without their record.
                EscribirLog(QStringLiteral("  Error: No se pudo agregar el RC al principio del fichero origen."));
                m_intError = errRegistroControl;
                return;
            }
        }

        // A run after an earlier one takes a fresh private name for the compressed file.
        if (!aComprimir.isEmpty() && !QFileInfo::exists(m_strNF_Comprimido))
            m_strNF_Comprimido = clsFicTemporal().strCrear();
        clsCompresorPkware compresor;
        if (!aComprimir.isEmpty() && compresor.bPKWCompress(aComprimir, m_strNF_Comprimido)) {
            EscribirLog(QStringLiteral("  Fichero comprimido correctamente."));
            EscribirLog(QStringLiteral("    Tamaño del fichero comprimido: ") + tamano(QFileInfo(m_strNF_Comprimido).size())
                        + QStringLiteral(" bytes."));
            if (!SetupEncoder()) {
                EscribirLog(QStringLiteral("  Funcion SetupEncoder: Error"));
            } else {
                EscribirLog(QStringLiteral("  Funcion SetupEncoder: Ok"));
                if (booCodificar()) {
                    EscribirLog(QStringLiteral("  Funcion Codificación: Ok"));
                    m_booGenerado = true;
                } else {
                    EscribirLog(QStringLiteral("  Funcion Codificación: Error"));
                }
            }
            // The compressed file is only needed while encoding, so it goes after success and
            // failure alike. That is why a later run needs a new name.
            BorrarFichero(m_strNF_Comprimido);
        } else {
            EscribirLog(QStringLiteral("  Error: No se pudo comprimir correctamente el fichero."));
        }
    });
    // A run-time failure overrides whatever the step had reached, including a run already marked
    // as generated.
    if (trap.failed()) {
        m_intError = errEjecucion;
        m_booGenerado = false;
    }
    // This file holds the data uncompressed, so it is removed whatever the outcome.
    if (!conRC.isEmpty())
        kun::booEliminarFichero(conRC);
    // The bitmaps are deleted before Reiniciar empties the list that names them.
    if (!m_booGenerado) {
        // Nothing of a failed run stays on disk.
        BorrarBloques();
        BorrarFichero(m_strNF_Comprimido);
        Reiniciar();
    }
    m_intContador = 0;
    EscribirLog(QString());
    return m_booGenerado;
}

// Shared by the real encoder and the one booExcedeMaximo uses for its estimate, so both work with
// the same symbol capacity. A reply of 0 is a refusal, and the first one decides the code.
// intFormato is read at this point, so changing it after the run has no effect on the symbols
// made.
std::int16_t clsPDF::intConfigurar(PdfEnc32& encoder) const
{
    if (encoder.PDFSetDimType(0) == 0)
        return errDimension;
    if (encoder.PDFSetRowCol(intFormato, 0) == 0)
        return errFilasColumnas;
    if (encoder.PDFSetECCPercent(10) == 0)
        return errCorreccion;
    return 0;
}

bool clsPDF::SetupEncoder()
{
    if (const std::int16_t error = intConfigurar(m_enc); error != 0) {
        m_intError = error;
        return false;
    }
    return true;
}

// The division rounds down, which keeps the result a lower bound: 1,000,000 bytes give 22,000,000
// / 4144 = 5308. Zero or negative sizes give 0.
qint64 clsPDF::lngComprimidoMinimo(qint64 p_lngBytes)
{
    // In the imploded stream a literal is a flag bit and a code of 4 bits or more for one byte, a
    // copy of two bytes at least 8 bits; the cheapest per byte is the longest copy, 518 bytes for
    // a flag bit, a 7-bit length code with its 8 extra bits and a distance of at least 2 code bits
    // and 4 low bits (6 with the 4096-byte dictionary): 22 bits. Stream head and end code only add.
    return p_lngBytes <= 0 ? 0 : p_lngBytes * 22 / (518 * 8);
}

// Works on an encoder of its own, so asking does not disturb m_enc. The comparison is strict: data
// needing exactly the maximum number of symbols are accepted. For 9,900 bytes of data the record
// makes 10,000, and the estimate starts from 53 compressed bytes.
bool clsPDF::booExcedeMaximo(qint64 p_lngBytesOrigen) const
{
    // The control record goes before the data; the encoder's count can only grow from the count
    // the capacity of a symbol gives, which grows with the compressed size.
    PdfEnc32 encoder;
    // Refused settings do not mean too much data. Answering False lets booGenerar go on to
    // SetupEncoder, which reports the proper code.
    if (intConfigurar(encoder) != 0)
        return false;
    encoder.MPDFEnable();
    return encoder.bloquesMinimos(lngComprimidoMinimo(p_lngBytesOrigen + kLongitudRC)) > m_intNum_Maximo_Bloques;
}

// Encodes twice: a first pass only counts the symbols, a second writes one bitmap for each. m_enc
// must already have been set up by SetupEncoder. The paths collected in m_bloques are left for
// booGenerar to delete when the result is False.
bool clsPDF::booCodificar()
{
    if (!m_booIniciado)
        return false;
    bool resultado = false;
    PdfRegistro entrada;
    PdfRegistro salida;
    vb::Trap trap(QString{});
    trap.quiet([&] {
        m_enc.MPDFEnable();
        m_enc.MPDFBlockCount(-1);
        if (m_strNF_Comprimido.isEmpty()) {
            m_intError = errSinComprimido;
            return;
        }
        // The trial run only adds symbols to what the capacity gives: data over the limit even at
        // full capacity are refused before any symbol is encoded.
        if (m_enc.bloquesMinimos(QFileInfo(m_strNF_Comprimido).size()) > m_intNum_Maximo_Bloques) {
            m_intError = errCorreccion;
            return;
        }
        // Trial run: how many symbols the data need.
        m_enc.MakeFilenameObject(entrada, 1, m_strNF_Comprimido);
        std::int16_t estado = m_enc.PDFEncode(entrada, 0);
        const auto n = static_cast<std::int16_t>(m_enc.MPDFQueryBlockCount());
        // The count is known now, so the trial is dropped and the input object is made again below
        // for the pass that writes.
        m_enc.PDFAbort(entrada);
        if (estado < 0) {
            m_intError = errFilasColumnas;
            return;
        }
        if (n > m_intNum_Maximo_Bloques) {
            m_intError = errCorreccion;
            return;
        }

        estado = m_enc.MakeFilenameObject(entrada, 1, m_strNF_Comprimido);
        bool simboloFallido = false;
        if (m_enc.PDFOutputAsDIBFile(kSalidaDIB, 0) == 1) {
            for (std::int16_t i = 1; i <= n; ++i) {
                // The list grows by one entry before each symbol is encoded, so after a failure it
                // names the files made so far. An entry still empty is skipped when the files are
                // deleted.
                m_intNum_Bloques = i;
                m_bloques.resize(i);
                m_bloques[i - 1].clear();
                estado = m_enc.PDFEncode(entrada, 0);
                if (estado <= 0)
                    break;
                // The path is recorded before the image is written, so a half-written bitmap is
                // deleted too.
                m_bloques[i - 1] = clsFicTemporal().strCrear();
                std::int32_t valor = 0;
                // Every symbol must be written, not only the last one.
                if (m_bloques[i - 1].isEmpty() || m_enc.MakeFilenameObject(salida, 2, m_bloques[i - 1]) != 1
                    || m_enc.PDFMakeImage(salida, valor) != 0) {
                    simboloFallido = true;
                    break;
                }
                // With three symbols this is reached as True only at i = 3, after symbols 1 and 2
                // were written; a break earlier leaves the result False.
                if (i == n)
                    resultado = true;
            }
        }
        // A failed symbol wins over a result already set.
        if (estado < 0 || simboloFallido) {
            m_intError = errFilasColumnas;
            resultado = false;
        }
    });
    if (trap.failed()) {
        m_intError = errEjecucion;
        resultado = false;
    }
    // Both objects are released here on every way out of the step, early returns included.
    m_enc.PDFAbort(salida);
    m_enc.PDFAbort(entrada);
    return resultado;
}

// Pads to nine digits: 1234 gives "000001234". A longer number is not cut, so 1,000,000,000 gives
// ten digits and strConstruirRegistro then rejects the record for its length.
QString clsPDF::strCampoNumericoControl(qint64 n)
{
    QString r;
    vb::Trap trap(QStringLiteral("Obtener Campo Numerico de Control"));
    trap.step([&] { r = QString::number(qAbs(n)).rightJustified(9, QLatin1Char('0')); });
    return r;
}

// The counters are set, not added to, so a caller reading in blocks has to sum them. Only
// unaccented ASCII vowels count, and of the white space only the blank: "Ana 12" gives 2 vowels, 2
// digits and 1 blank.
void clsPDF::lngVocales(const QByteArray& linea, qint64& vocales, qint64& digitos, qint64& blancos)
{
    vocales = digitos = blancos = 0;
    for (const char c : linea) {
        switch (c) {
        case 'A': case 'E': case 'I': case 'O': case 'U':
        case 'a': case 'e': case 'i': case 'o': case 'u':
            ++vocales;
            break;
        case ' ':
            ++blancos;
            break;
        default:
            if (c >= '0' && c <= '9')
                ++digitos;
        }
    }
}

// Joins the fields in list order and fills with blanks up to the tail. A type A1 record is 9 + 38
// + 50 blanks + 3 = 100 characters, a type A0 record 9 + 11 + 77 blanks + 3. An empty result means
// a length was wrong, after a box.
QString clsPDF::strConstruirRegistro(QStringList campos, int longitudDatos)
{
    QString registro;
    vb::Trap trap(QStringLiteral("strConstruirRegistro"));
    trap.step([&] {
        QString datos;
        while (!campos.isEmpty())
            datos += campos.takeFirst();
        if (datos.size() != longitudDatos) {
            platform::MsgBox(QStringLiteral("Error de longitud en el área de datos al generar el registro de control."),
                             platform::vbInformation);
            return;
        }
        const int blancos = kLongitudRC - static_cast<int>(kMarcador.size() + kCola.size()) - longitudDatos;
        const QString r = kMarcador + datos + (blancos > 0 ? vb::Space(blancos) : QString()) + kCola;
        // Catches data too long for the record: beyond 88 characters no blanks are left to give up
        // and the total passes 100.
        if (r.size() != kLongitudRC) {
            platform::MsgBox(QStringLiteral("Error al crear el registro de control del código de barras."),
                             platform::vbInformation);
            return;
        }
        registro = r;
    });
    return registro;
}

// Used both to write a record and, in booExtraerRC, to check one. A change in what is counted or
// in the field order would therefore make records written earlier fail the check.
QString clsPDF::strRegistroControl(const QString& p_strTipo, const QString& p_strFichero)
{
    if (!kun::booExisteFichero(p_strFichero)) {
        platform::MsgBox(QStringLiteral("No se encuentra el archivo '") + p_strFichero + QStringLiteral("'."),
                         platform::vbInformation, QStringLiteral("strRegistroControl"));
        return {};
    }
    QString registro;
    vb::Trap trap(QStringLiteral("strRegistroControl"));
    trap.step([&] {
        QStringList campos{p_strTipo, strCampoNumericoControl(QFileInfo(kun::strRutaLocal(p_strFichero)).size())};
        int longitud = 0;
        if (p_strTipo == QLatin1String("A0")) {
            // Two characters of type and nine of file size.
            longitud = 11;
        } else if (p_strTipo == QLatin1String("A1")) {
            // Two characters of type and four fields of nine: size, vowels, digits and blanks.
            longitud = 38;
            // Line ends (CR, LF) count as nothing, so the counts run over the bytes as they come.
            QFile f(kun::strRutaLocal(p_strFichero));
            if (!f.open(QIODevice::ReadOnly))
                throw vb::Error(vb::errFileNotFound);
            qint64 vocales = 0, digitos = 0, blancos = 0;
            while (!f.atEnd()) {
                // Fresh counters for each block, as lngVocales overwrites them. The counts go byte
                // by byte, so it does not matter where a block is cut.
                qint64 v = 0, d = 0, b = 0;
                lngVocales(f.read(1 << 16), v, d, b);
                vocales += v;
                digitos += d;
                blancos += b;
            }
            campos << strCampoNumericoControl(vocales) << strCampoNumericoControl(digitos)
                   << strCampoNumericoControl(blancos);
        }
        registro = strConstruirRegistro(campos, longitud);
    });
    // Every failure above ends here with an empty record, so this box can follow a more specific
    // one.
    if (registro.size() != kLongitudRC) {
        platform::MsgBox(QStringLiteral("No se pudo generar el registro de control del PDF"), platform::vbInformation);
        return {};
    }
    return registro;
}

bool clsPDF::booAgregarRC(const QString& datos, const QString& registro, const QString& destino)
{
    bool ok = true;
    vb::Trap trap(QStringLiteral("booAgregarRC"));
    trap.step([&] {
        // A wrong length is only logged at this point; the size comparison below is what makes the
        // call fail.
        if (registro.size() != kLongitudRC)
            EscribirLog(QStringLiteral("Error: La longitud del registro RC no es correcto."));
        QFile in(kun::strRutaLocal(datos));
        QFile out(kun::strRutaLocal(destino));
        if (destino.isEmpty() || !in.open(QIODevice::ReadOnly)
            || !abrirPrivado(out, QIODevice::WriteOnly | QIODevice::Truncate))
            throw vb::Error(vb::errFileNotFound);
        // This code page takes one byte per character, so 100 characters fill 100 bytes, as the
        // size comparison and the fixed positions in booExtraerRC expect.
        const QByteArray rc = cp1252::encode(registro);
        if (out.write(rc) != rc.size())
            throw vb::Error(vb::errIo);
        while (!in.atEnd()) {
            const QByteArray b = in.read(kBloqueCopia);
            if (b.isEmpty() || out.write(b) != b.size())
                throw vb::Error(vb::errIo);
        }
        // Closing flushes buffered output; before that the size on disk could still be short and
        // the comparison would fail.
        in.close();
        out.close();
        if (QFileInfo(in.fileName()).size() + kLongitudRC != QFileInfo(out.fileName()).size()) {
            EscribirLog(QStringLiteral("  Error: La longitud del fichero PDF codificado no es la esperada."));
            ok = false;
        }
        // The copies are made even after a size mismatch, so a failed run can be examined as well.
        if (m_booCopia) {
            CopiarFicheroRC(in.fileName(), rutaDepuracion(QStringLiteral("ZELPDF_SIN_RC.TXT")));
            CopiarFicheroRC(out.fileName(), rutaDepuracion(QStringLiteral("ZELPDF_CON_RC.TXT")));
        }
    });
    return ok && trap.ok();
}

bool clsPDF::booTipoRCValido(const QString& tipo) const
{
    return m_colTiposValidos->contains(tipo);
}

// Splits off the first 100 bytes, reads type and length from them, and rebuilds the record from
// the remaining data for comparison. The temporary file is not deleted here, not even on failure,
// so it is the caller's to remove.
bool clsPDF::booExtraerRC(const QString& p_strFicheroConRC, QString& p_strFicheroSinRC, QString& p_strCodigoError)
{
    p_strCodigoError.clear();
    p_strFicheroSinRC.clear();
    if (!kun::booExisteFichero(p_strFicheroConRC)) {
        platform::MsgBox(QStringLiteral("No se encontró el fichero para extraer el RC: '") + p_strFicheroConRC
                             + QStringLiteral("'."),
                         platform::vbInformation);
        p_strCodigoError = QStringLiteral("-");
        return false;
    }
    bool ok = false;
    vb::Trap trap(QStringLiteral("booExtraerRC"));
    trap.step([&] {
        p_strFicheroSinRC = kun::strNombreFicheroTemporal(QStringLiteral("LPDF"));
        const qint64 n = QFileInfo(kun::strRutaLocal(p_strFicheroConRC)).size();
        // Files under 100 bytes cannot hold a record: 99 bytes give 0 and are copied whole, 100
        // bytes give 100.
        const int longitudCabecera = n > kLongitudRC - 1 ? kLongitudRC : 0;
        QString cabecera;
        if (!kun::booExtraerCadenaFichero(p_strFicheroConRC, p_strFicheroSinRC, longitudCabecera, cabecera)) {
            p_strCodigoError = QStringLiteral("C");
            return;
        }
        if (n == 0) {
            ok = true;
            return;
        }
        // Without marker and tail the first 100 bytes are data, so the file is extracted again
        // with no header to put them back in the output.
        if (vb::Mid(cabecera, 1, 9) != kMarcador || vb::Mid(cabecera, 98, 3) != kCola) {
            QString nada;
            ok = kun::booExtraerCadenaFichero(p_strFicheroConRC, p_strFicheroSinRC, 0, nada);
            if (!ok)
                p_strCodigoError = QStringLiteral("C");
            return;
        }
        const QString tipo = vb::Mid(cabecera, 10, 2);
        const QString longitud = vb::Mid(cabecera, 12, 9);
        // The type is checked before strRegistroControl is asked to rebuild with it, and the
        // digits before the conversion to a number.
        if (!booTipoRCValido(tipo) || !kun::booTodoDigitos(longitud)) {
            p_strCodigoError = QStringLiteral("F");
            return;
        }
        // The rebuilt record would also differ on a wrong length; testing it first gives that case
        // its own code and saves counting the whole file.
        if (longitud.toLongLong() != QFileInfo(kun::strRutaLocal(p_strFicheroSinRC)).size()) {
            p_strCodigoError = QStringLiteral("L");
            return;
        }
        // Compares all 100 characters, filler blanks included. For type A0 this confirms only the
        // size, as the record holds no counts.
        if (strRegistroControl(tipo, p_strFicheroSinRC) == cabecera)
            ok = true;
        else
            p_strCodigoError = QStringLiteral("V");
    });
    if (trap.failed()) {
        p_strCodigoError = QStringLiteral("-");
        ok = false;
    }
    return ok;
}

} // namespace gdll
