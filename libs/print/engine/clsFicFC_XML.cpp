/*
 * Collects ready-made lines in a data file and, on closing, rewrites that same file until it is
 * the finished document. Control runs from booCrear through the booEscribir methods, which fill
 * the buffer and flush it, to booCerrar, which chains the list pass, the page pass and the final
 * generation and stops at the first failure. The flag m_abierto decides which calls are accepted,
 * and m_temporal whether the destructor removes the file. Failures end as a false result, mostly
 * with a message box, so callers need to check the returned bool.
 */
#include "clsFicFC_XML.h"

#include "KUN_FIC.h"
#include "GIIX.h"
#include "LineasFormatoComun.h"
#include "PasadaFicheroDatos.h"
#include "clsGenDatRein.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QDir>
#include <QFileInfo>

namespace giix {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The line without leading and trailing blanks.
QByteArray sinBlancos(const QByteArray& linea)
{
    qsizetype i = 0;
    qsizetype j = linea.size();
    while (i < j && linea.at(i) == ' ')
        ++i;
    while (j > i && linea.at(j - 1) == ' ')
        --j;
    return linea.mid(i, j - i);
}

} // namespace

clsFicFC_XML::clsFicFC_XML()
    : m_infoListas(std::make_shared<clsInfoListasXML>()), m_generador(std::make_shared<clsGeneradorFtoComun>())
{
}

// The two steps have separate try blocks so that a failed close still lets the temporary file go,
// and no exception leaves the destructor, which would end the program. Closing comes first because
// it still reads and rewrites the file that the second step deletes.
clsFicFC_XML::~clsFicFC_XML()
{
    try {
        booCerrar();
    } catch (...) {
    }
    try {
        if (m_temporal && kun::booExisteFichero(m_fichero))
            kun::booEliminarFichero(m_fichero);
    } catch (...) {
    }
}

bool clsFicFC_XML::booCrear(const QString& fichero, const kv::CollectionPtr& valoresObjetoPropiedad)
{
    // A second call must not touch m_fichero or m_canal, which still belong to the open file; the
    // document in progress stays usable.
    if (m_abierto) {
        platform::MsgBox(QStringLiteral("No puede utilizar este objeto sin cerrar previamente."), platform::vbInformation);
        return false;
    }
    m_abierto = false;
    m_temporal = false;
    try {
        if (fichero.isEmpty()) {
            m_fichero = kun::strNombreFicheroTemporal(QStringLiteral("GIIX"));
            if (m_fichero.isEmpty())
                throw vb::Error(vb::errBadFileName);
            m_temporal = true;
        } else {
            m_fichero = kun::strRutaLocal(fichero);
        }
        m_canal.setFileName(m_fichero);
        if (!m_canal.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw vb::Error(QFileInfo(m_fichero).dir().exists() ? vb::errPathFileAccess : vb::errPathNotFound);
        m_abierto = true;
        if (!m_generador)
            throw vb::Error(vb::errObjectNotSet);
        // The values are not read here but when booCerrar reaches the generator, so the collection
        // has to be complete by then.
        m_generador->colValoresObjetoPropiedad = valoresObjetoPropiedad;
        return true;
    } catch (...) {
        MostrarErrorActual(QStringLiteral("booCrear"));
        return false;
    }
}

bool clsFicFC_XML::booEscribirRegistro(const QString& registro)
{
    return booEscribirLinea(registro) && booVolcar(registro);
}

bool clsFicFC_XML::booVolcar(const QString& registro)
{
    if (m_canal.flush())
        return true;
    MostrarErrorEscritura(m_canal.errorString(), registro);
    return false;
}

void clsFicFC_XML::MostrarErrorEscritura(const QString& error, const QString& registro) const
{
    platform::MsgBox(QStringLiteral("Error de escritura en fichero.") + kCRLF + kCRLF + QStringLiteral("Fichero: '")
                         + m_fichero + QStringLiteral("'.") + kCRLF + kCRLF + QStringLiteral("Error:   '") + error
                         + QStringLiteral("'.") + kCRLF + kCRLF + QStringLiteral("Registro: '") + registro
                         + QStringLiteral("'."),
                     platform::vbInformation);
}

bool clsFicFC_XML::booEscribirLinea(const QString& registro)
{
    if (!m_abierto) {
        platform::MsgBox(QStringLiteral("No se puede escribir en el archivo ya que no está abierto."),
                         platform::vbInformation);
        return false;
    }
    try {
        const QByteArray bytes = fc::bytesLinea(registro);
        if (m_canal.write(bytes) != bytes.size())
            throw vb::Error(vb::errIo, m_canal.errorString());
        return true;
    } catch (...) {
        MostrarErrorEscritura(strErrorActual(), registro);
        return false;
    }
}

bool clsFicFC_XML::booEscribirColeccion(const kv::CollectionPtr& registros)
{
    if (!registros)
        return true;
    try {
        // Keeps the text of the latest line so that a failed flush can name it in its box; for an
        // empty collection that text is empty.
        QString ultimo;
        for (const kv::Variant& r : *registros) {
            ultimo = vb::CStr(r);
            if (!booEscribirLinea(ultimo))
                return false;
        }
        // One page at a time reaches the disk, so a failed write shows while the page is known.
        return booVolcar(ultimo);
    } catch (...) {
        MostrarErrorActual(QStringLiteral("booEscribirColeccion"));
        return false;
    }
}

bool clsFicFC_XML::booCerrar()
{
    if (!m_abierto)
        return true;
    // Lowered before any work, so a second call, such as the destructor's, returns at once.
    // Otherwise the passes would run again and the generator would wrap an already wrapped file.
    m_abierto = false;
    const bool escrito = m_canal.flush();
    // Read before close, which resets the error state of a QFile.
    const QString error = m_canal.errorString();
    m_canal.close();
    if (!escrito) {
        MostrarErrorEscritura(error, QString());
        return false;
    }
    bool ok = false;
    try {
        ok = m_infoListas && m_infoListas->booGenerarDatosListas(m_fichero, m_bd);
    } catch (...) {
        ok = false;
    }
    if (!ok)
        return false;
    try {
        ok = booEliminarSegundasPaginasTFI(m_fichero, 25);
    } catch (...) {
        ok = false;
    }
    if (!ok)
        return false;
    try {
        // Has to be the last pass: it takes the whole content of the file as data and puts the
        // header and the closing elements around it.
        ok = m_generador && m_generador->booGenerarFichero(m_fichero);
    } catch (...) {
        ok = false;
    }
    return ok;
}

bool clsFicFC_XML::booCopiar(const QString& destino)
{
    try {
        if (m_abierto) {
            platform::MsgBox(QStringLiteral("No se puede copiar el archivo ya que se encuentra abierto.") + kCRLF + kCRLF
                                 + QStringLiteral("Fichero: '") + m_fichero + QStringLiteral("'."),
                             platform::vbInformation);
            return false;
        }
        if (!kun::booExisteFichero(m_fichero)) {
            platform::MsgBox(QStringLiteral("No se encuentra el archivo '") + m_fichero + QLatin1Char('\''),
                             platform::vbInformation);
            return false;
        }
        return kun::booCopiarFichero(m_fichero, destino);
    } catch (...) {
        MostrarErrorActual(QStringLiteral("booCopiar"));
        return false;
    }
}

bool clsFicFC_XML::booEliminarSegundasPaginasTFI(const QString& fichero, qint32 pagina)
{
    bool error = false;
    // One generator serves the whole pass because it remembers which boxes the current page has
    // already received.
    auto generador = std::make_unique<clsGenDatRein>();
    // Page n is recognised written with two digits at least and in plain decimal.
    const QByteArray conCero = "NUM='" + QByteArray::number(pagina).rightJustified(2, '0') + '\'';
    // The quotes on both sides keep page 5 from matching NUM='15' or NUM='50'. For page 5 the two
    // forms are NUM='05' and NUM='5'; for page 25 they are equal.
    const QByteArray simple = "NUM='" + QByteArray::number(pagina) + '\'';
    try {
        PasadaFicheroDatos pasada(fichero);
        bool vista = false;
        bool saltando = false;
        bool enPartida = false;
        QStringList lineasPartida;
        QStringList generadas;
        QByteArray linea;
        while (pasada.booLeer(linea)) {
            const QByteArray t = sinBlancos(linea).toUpper();
            if (t.startsWith("<PAGINA") && (t.contains(conCero) || t.contains(simple))) {
                if (vista)
                    saltando = true;
                vista = true;
            }
            if (!saltando) {
                bool finPartida = false;
                if (t.startsWith("<PARTIDA>")) {
                    lineasPartida.clear();
                    enPartida = true;
                } else if (t.startsWith("</PARTIDA")) {
                    if (enPartida) {
                        enPartida = false;
                        finPartida = true;
                        generadas.clear();
                        generador->ControlDatosReinvesion(lineasPartida, generadas);
                    }
                    lineasPartida.clear();
                } else if (enPartida) {
                    lineasPartida << cp1252::decode(sinBlancos(linea));
                }
                // The line goes out with its own blanks and letter case; the trimmed upper-case
                // copy serves only for recognition. Generated boxes follow the closing line of the
                // box that caused them, so they wait until it is written.
                pasada.Escribir(linea + QByteArrayLiteral("\r\n"));
                if (finPartida)
                    for (const QString& g : std::as_const(generadas))
                        pasada.Escribir(fc::bytesLinea(g));
            }
            // Tested after the write, so the end line of a skipped copy is dropped with the rest
            // of it and copying resumes on the next line.
            if (t == "</PAGINA>") {
                saltando = false;
                generador->ClearRegistroPagina();
            }
        }
        pasada.Confirmar();
    } catch (...) {
        MostrarErrorActual(QStringLiteral("booEliminarSegundasPaginasTFI"));
        error = true;
    }
    return !error;
}

} // namespace giix
