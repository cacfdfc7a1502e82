// The printer list: installed printers plus the PDF pseudo-printer.
#include "Impresoras.h"

#include "PrinterObject.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace kvw {

namespace {

// These three functions hold the module's state in static locals handed out by reference, so each
// value is built on its first use and stays shared by the whole process.
QString& carpetaElegida()
{
    static QString carpeta;
    return carpeta;
}

QString& ultimoFichero()
{
    static QString fichero;
    return fichero;
}

// An empty function stands for the system clock, so it has to be tested before it is called.
std::function<QDateTime()>& relojElegido()
{
    static std::function<QDateTime()> reloj;
    return reloj;
}

// The PDF folder, made when missing: the printouts hold tax data, so a folder made here is the
// owner's only.
QString carpetaPdfHecha()
{
    // Only a folder made here gets owner-only permissions; one that already exists keeps those it
    // has. The path is returned even when the folder could not be made.
    const QString carpeta = strCarpetaPdf();
    if (!QFileInfo::exists(carpeta) && QDir().mkpath(carpeta))
        QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return carpeta;
}

} // namespace

QString strImpresoraPdf()
{
    return QStringLiteral("PDF");
}

bool booEsImpresoraPdf(const QString& nombre)
{
    // Both names are trimmed and upper-cased, so " pdf " matches "PDF".
    return vb::UCase(vb::Trim(nombre)) == vb::UCase(strImpresoraPdf());
}

QStringList ImpresorasDisponibles()
{
    QStringList lista = PrinterObject::installedPrinters();
    lista.append(strImpresoraPdf());
    return lista;
}

QString strImpresoraPredeterminada()
{
    const QString nombre = PrinterObject::defaultPrinter();
    return nombre.isEmpty() ? strImpresoraPdf() : nombre;
}

bool booLlenarListaImpresoras(QComboBox& lista, const QString& elegida)
{
    lista.clear();
    const QString buscada = vb::UCase(vb::Trim(elegida));
    // The pseudo-printer comes last in the list, so if an installed printer's name differs from it
    // only in case or blanks, the later match, "PDF", stays selected.
    for (const QString& nombre : ImpresorasDisponibles()) {
        lista.addItem(nombre);
        if (vb::UCase(vb::Trim(nombre)) == buscada)
            lista.setCurrentIndex(lista.count() - 1);
    }
    return lista.count() > 0;
}

QString strImpresoraActual(const PrinterObject& impresora)
{
    const QString nombre = impresora.DeviceName();
    return nombre.isEmpty() ? strImpresoraPdf() : nombre;
}

QString strCarpetaPdf()
{
    // A folder set by setCarpetaPdf wins over the environment variable, and that over the data
    // folder. Setting an empty folder goes back to the other two.
    if (!carpetaElegida().isEmpty())
        return carpetaElegida();
    const QString entorno = qEnvironmentVariable("TERCIO_PDF_DIR");
    if (!entorno.isEmpty())
        return entorno;
    return platform::folder(platform::Folder::Data) + QStringLiteral("/PDF");
}

void setCarpetaPdf(const QString& carpeta)
{
    carpetaElegida() = carpeta;
}

void setRelojPdf(std::function<QDateTime()> reloj)
{
    relojElegido() = std::move(reloj);
}

QString strUltimoFicheroPdf()
{
    return ultimoFichero();
}

QString strPdfParcial(const QString& destino)
{
    // For process 812, "/d/a.pdf" gives "/d/.a.pdf.812.part". Staying in the same folder lets
    // booPublicarPdf finish with a plain rename, and the process number keeps two programs from
    // writing the same partial file.
    const QFileInfo f(destino);
    return f.absolutePath() + QStringLiteral("/.") + f.fileName() + QLatin1Char('.')
        + QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".part");
}

bool booPublicarPdf(const QString& parcial, const QString& destino, bool completo)
{
    const QByteArray p = QFile::encodeName(parcial);
    // The permissions are narrowed before the rename, so the PDF is never seen under its final
    // name with wider ones. When the PDF is incomplete or either call fails, control falls through
    // to the removal.
    if (completo && ::chmod(p.constData(), 0600) == 0
        && ::rename(p.constData(), QFile::encodeName(destino).constData()) == 0)
        return true;
    ::unlink(p.constData());
    return false;
}

QString strPdfParcialAnticipado()
{
    // The name is fixed within a process, so it serves one PDF begun early at a time.
    return strPdfParcial(carpetaPdfHecha() + QStringLiteral("/anticipado.pdf"));
}

QString strNuevoFicheroPdf()
{
    const QString carpeta = carpetaPdfHecha();
    // A new file per job: the time it was asked for and, when taken, a running number.
    const QString base = carpeta + QStringLiteral("/impresion-")
        + (relojElegido() ? relojElegido()() : QDateTime::currentDateTime()).toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString fichero = base + QStringLiteral(".pdf");
    // The last name given out is refused even if no file exists yet, since its job may not have
    // written it. A taken "x.pdf" is followed by "x-2.pdf", then "x-3.pdf".
    for (int n = 2; QFileInfo::exists(fichero) || fichero == ultimoFichero(); ++n)
        fichero = base + QLatin1Char('-') + QString::number(n) + QStringLiteral(".pdf");
    ultimoFichero() = fichero;
    return fichero;
}

bool booAvisarPdfImpreso(const QString& fichero, const QString& idioma)
{
    if (fichero.isEmpty() || !QFileInfo::exists(fichero))
        return false;
    // Any language other than "E" gives the Spanish text.
    const QString lengua = idioma.isEmpty() ? platform::messageBoxLanguage() : idioma.trimmed().toUpper();
    const bool euskera = lengua == QLatin1String("E");
    platform::MsgBox((euskera ? QStringLiteral("PDF fitxategi honetan inprimatu da:\n")
                              : QStringLiteral("Se ha impreso en el fichero PDF:\n"))
                         + fichero,
                     platform::vbInformation, QString());
    return true;
}

bool booSeleccionarImpresora(PrinterObject& impresora, const QString& nombre)
{
    // The name must be spelled exactly as in the list here; booEsImpresoraPdf is the tolerant
    // comparison.
    if (nombre == strImpresoraPdf()) {
        impresora.setImpresoraPdf();
        return true;
    }
    return impresora.setDeviceName(nombre);
}

QString strTextoImprimir(bool p_booEuskera)
{
    return p_booEuskera ? QStringLiteral("Inprimatu") : QStringLiteral("Imprimir");
}

} // namespace kvw
