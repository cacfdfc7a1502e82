/*
 * Reads published version information from a local text file into the object's fields, checks it,
 * and serves the version texts and change reports from them. booCargarArchivoIAV has to run first:
 * it makes one pass over the lines, and the section it is in decides whether a line is a field or
 * report text. The checks come after that pass, so fields may already hold values from the file
 * when it returns false. The other methods just read what the load left behind.
 */
#include "clsActualizacion.h"

#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>
#include <limits>

namespace gdll {

namespace {

// Takes the number at the start of the text and ignores what follows; a value without a number
// gives 0.
qint32 numero(const QString& valor) { return vb::CLng(vb::Val(valor)); }

} // namespace

bool clsActualizacion::booCargarArchivoIAV(const QString& p_strArchivo)
{
    // Each load starts a new collection, so reports of an earlier file cannot mix with the new
    // ones or clash with their keys.
    m_colInformes = kv::Collection::create();
    if (!kun::booExisteFichero(p_strArchivo)) {
        platform::MsgBox(QStringLiteral("No se encuentra el archivo '") + p_strArchivo + QStringLiteral("'."),
            platform::vbInformation);
        return false;
    }
    try {
        QFile f(kun::strRutaLocal(vb::Trim(p_strArchivo)));
        if (!f.open(QIODevice::ReadOnly))
            throw vb::Error(vb::errFileNotFound, f.errorString());
        // A file ending in a line feed splits into one extra empty piece, which would otherwise
        // become a blank last line of the last report.
        QList<QByteArray> lineas = f.readAll().split('\n');
        if (!lineas.isEmpty() && lineas.last().isEmpty())
            lineas.removeLast();

        QString seccion;
        kv::CollectionPtr informe;
        for (QByteArray& bytes : lineas) {
            if (bytes.endsWith('\r'))
                bytes.chop(1);
            const QString linea = cp1252::decode(bytes);
            // Headers are tested before report text, so a report line wrapped in square brackets
            // ends the report.
            if (linea.startsWith(QLatin1Char('[')) && linea.endsWith(QLatin1Char(']'))) {
                seccion = vb::UCase(vb::Trim(linea));
                informe.reset();
                if (seccion.startsWith(QLatin1String("[INF/"))) {
                    informe = kv::Collection::create();
                    // The sixth character is the language letter: "[inf/e]" gives "e", stored
                    // under "E". The collection is shared by pointer, so lines added to informe
                    // afterwards land in the stored report.
                    m_colInformes->add(kv::Variant(informe), vb::UCase(vb::Trim(vb::Mid(linea, 6, 1))));
                }
                continue;
            }
            if (informe) {
                informe->add(kv::Variant(linea));
                continue;
            }
            if (seccion != QLatin1String("[CURRENT VERSION]"))
                continue;
            const int igual = vb::InStr(linea, QStringLiteral("="));
            // Positions count from 1. "SIZE=1234" gives 5: the key is the 4 characters before it
            // and the value starts at 6. No "=" gives 0 and an empty key gives 1; both are
            // skipped.
            if (igual <= 1)
                continue;
            const QString clave = vb::UCase(vb::Trim(vb::Left(linea, igual - 1)));
            const QString valor = vb::Mid(linea, igual + 1);
            if (clave == QLatin1String("CHECK"))
                strCheck = valor;
            else if (clave == QLatin1String("APPMAJOR"))
                lngAppMajor = numero(valor);
            else if (clave == QLatin1String("APPMINOR"))
                lngAppMinor = numero(valor);
            else if (clave == QLatin1String("APPREVISION"))
                lngAppRevision = numero(valor);
            else if (clave == QLatin1String("FILE"))
                strFile = vb::Trim(valor);
            else if (clave == QLatin1String("SIZE"))
                lngSize = numero(valor);
            else if (clave == QLatin1String("CONTROL"))
                strControl = valor;
            else if (clave == QLatin1String("DATE"))
                strDate = valor;
            else if (clave == QLatin1String("SIGNATURE"))
                strFirma = vb::Trim(valor);
        }
    } catch (...) {
        strMensajeError = QStringLiteral("Error de Ejecución: ") + vb::toError(std::current_exception()).description();
        return false;
    }

    if (strCheck != QLatin1String("2352")) {
        strMensajeError = QStringLiteral("Check incorrecto : '") + strCheck + QStringLiteral(" '.");
        return false;
    }
    if (m_colInformes->count() < 2) {
        strMensajeError = QStringLiteral("Número de informes incorrecto: '") + QString::number(m_colInformes->count())
            + QStringLiteral("'.");
        return false;
    }
    // The revision alone does not make a version: 0.0.7 is refused, 0.1.0 passes.
    if (lngAppMajor == 0 && lngAppMinor == 0) {
        strMensajeError = QStringLiteral("Versión incorrecta: ") + QString::number(lngAppMajor) + QLatin1Char('.')
            + QString::number(lngAppMinor) + QLatin1Char('.') + QString::number(lngAppRevision);
        return false;
    }
    if (strDate.isEmpty()) {
        strMensajeError = QStringLiteral("No se pudo recuperar el campo fecha.");
        return false;
    }
    return true;
}

kv::CollectionPtr clsActualizacion::colInforme(const QString& p_strIdioma) const
{
    if (const kv::Variant* v = m_colInformes->find(vb::UCase(vb::Trim(p_strIdioma))))
        return std::static_pointer_cast<kv::Collection>(v->toObject());
    // An unknown language retries once with "C"; "C" itself settles for the first report, which is
    // what ends the recursion.
    if (p_strIdioma == QLatin1String("C")) {
        if (m_colInformes->isEmpty())
            return nullptr;
        return std::static_pointer_cast<kv::Collection>(m_colInformes->item(1).toObject());
    }
    return colInforme(QStringLiteral("C"));
}

QString clsActualizacion::strDescripcionVersion_Numero() const
{
    QString s = QString::number(lngAppMajor) + QLatin1Char('.') + QString::number(lngAppMinor);
    if (lngAppRevision != 0)
        s += QLatin1Char('.') + QString::number(lngAppRevision);
    return s;
}

QString clsActualizacion::strDescripcionVersion() const
{
    return QStringLiteral("v") + strDescripcionVersion_Numero() + QLatin1Char(' ') + strDate;
}

qint32 clsActualizacion::lngVersionUnica() const { return lngVersionUnica(lngAppMajor, lngAppMinor, lngAppRevision); }

qint32 clsActualizacion::lngVersionUnica(qint32 major, qint32 minor, qint32 revision)
{
    // 2.5.13 gives 20000 + 500 + 13 = 20513, so numbers sort like versions while minor and
    // revision stay below 100. The sum is made in 64 bits because a large major would overflow 32
    // bits before the range test.
    const qint64 v = qint64(major) * 10000 + qint64(minor) * 100 + revision;
    if (v > std::numeric_limits<qint32>::max() || v < std::numeric_limits<qint32>::min())
        return 0;
    return static_cast<qint32>(v);
}

} // namespace gdll
