/*
 * Collects the files a document needs, hands them to the F_FTP window for transfer and falls back
 * on a local copy of the package when that fails. A run goes from NuevaTransferencia through calls
 * to AgregarArchivo to booRecuperarArchivos; the error lines it leaves in m_errores can then be
 * written by GuardarInformeErrores. The separate function booServidorFTPPermitido checks a server
 * address against the client's settings.
 */
#include "clsFTP.h"

#include "B_FUN_IMAGEN.h"
#include "F_FTP.h"
#include "basic/KUN_FIC.h"
#include "basic/KUN_FINI.h"

#include <QFile>
#include <QRegularExpression>

namespace giix {

// Forgets the requests and errors of the previous run but keeps the server, user and timeout, so
// one object can serve several documents.
void clsFTP::NuevaTransferencia()
{
    m_lista.reset();
    m_paquete.reset();
    m_errores.clear();
}

// There is one slot for a compressed package: a second one replaces the first. The package is not
// part of the list that lngNumArchivos counts.
void clsFTP::AgregarArchivo(const QString& p_strNombreArchivo, const QString& p_strSubCarpetaFTP,
                            const QString& p_strCarpetaDestino, bool p_booFicheroComprimido)
{
    Registro r{p_strNombreArchivo, p_strSubCarpetaFTP, p_strCarpetaDestino};
    if (p_booFicheroComprimido) {
        m_paquete = r;
        return;
    }
    if (!m_lista)
        m_lista.emplace();
    m_lista->push_back(r);
}

int clsFTP::lngNumArchivos() const
{
    return m_lista ? static_cast<int>(m_lista->size()) : 0;
}

bool clsFTP::booRecuperarArchivos(bool /*p_booMostrarVentana*/, bool& p_booFTP_Realizado,
                                  const QString& p_strCodigoProgramaLocal, kv::CollectionPtr& p_colErrores)
{
    p_booFTP_Realizado = false;
    // The list of plain files decides whether there is work: without one the call succeeds at
    // once, the window is not opened and p_booFTP_Realizado stays false, even if a package was
    // requested.
    if (!m_lista || m_lista->empty())
        return true;
    F_FTP ventana;
    ventana.strURL = strURL;
    ventana.strUsuario = strUsuario;
    ventana.strPassword = strPassword;
    ventana.lngSegundosEspera = lngSegundosEspera;
    ventana.Mostrar();
    for (const Registro& r : *m_lista)
        ventana.AgregarArchivo(r.archivo, r.carpetaFTP, r.destino, false);
    if (m_paquete)
        ventana.AgregarArchivo(m_paquete->archivo, m_paquete->carpetaFTP, m_paquete->destino, true);
    bool ok = ventana.booTransferirArchivos(false, p_booFTP_Realizado);
    m_errores = ventana.colErrores();
    if (!ok) {
        auto lineas = kv::Collection::create();
        for (const QString& l : ventana.colErrores())
            lineas->add(l);
        AgregarErroresLog(QStringLiteral("FTP"), lineas, p_colErrores);
        // The local search covers the package alone. A true result after it means that the package
        // is in place, not that the plain files arrived, and the transfer errors have already gone
        // to p_colErrores.
        if (m_paquete && !p_strCodigoProgramaLocal.trimmed().isEmpty())
            ok = booLocalizarLibreriaEnProgramaAyuda(
                p_strCodigoProgramaLocal, kun::strComponerRuta(m_paquete->destino, m_paquete->archivo), p_colErrores);
    }
    ventana.Descargar();
    return ok;
}

void clsFTP::GuardarInformeErrores(const QString& p_strFichero)
{
    const QString fichero = p_strFichero.isEmpty()
                                ? kun::strComponerRuta(strCarpetaLog(), QStringLiteral("FTP_ERR.TXT"))
                                : p_strFichero;
    QFile f(fichero);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const QString& l : std::as_const(m_errores))
        f.write(l.toUtf8() + "\r\n");
}

bool clsFTP::booLocalizarLibreriaEnProgramaAyuda(const QString& p_strCodigo, const QString& p_strLibreria,
                                                 kv::CollectionPtr& /*p_colErrores*/)
{
    const QString codigo = p_strCodigo.trimmed().toUpper();
    QString libreria = p_strLibreria.trimmed();
    if (libreria.isEmpty())
        return false;
    libreria.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString nombre = kun::strExtraerNombreFichero(libreria);
    if (nombre.isEmpty())
        return false;
    const QString ini = kun::strFicheroIniCliente();

    // Folders are tried in this order: those derived from the print module's path, then the help
    // program's. In each one the package is expected in the subfolder ZEB, and a copy that fails
    // moves on to the next folder.
    QStringList candidatos;
    const QString modulo = kun::strLeerINI(ini, QStringLiteral("Módulos de impresión"), codigo, QString());
    if (!modulo.trimmed().isEmpty()) {
        const QString carpeta = kun::strExtraerRuta(modulo.trimmed(), true);
        candidatos << carpeta << kun::strExtraerRuta(carpeta, true);
    }
    const QString ayuda = kun::strLeerINI(ini, QStringLiteral("Programas de Ayuda"), codigo, QString());
    if (!ayuda.trimmed().isEmpty())
        candidatos << kun::strExtraerRuta(ayuda.trimmed(), true);

    for (const QString& c : std::as_const(candidatos)) {
        if (c.isEmpty())
            continue;
        const QString origen = kun::strComponerRuta(kun::strComponerRuta(c, QStringLiteral("ZEB")), nombre);
        if (kun::booExisteFichero(origen) && kun::booCopiarFichero(origen, libreria) &&
            kun::booExisteFichero(libreria))
            return true;
    }
    return false;
}

bool booServidorFTPPermitido(const QString& url)
{
    QString servidor = url.trimmed();
    const qsizetype barra = servidor.indexOf(QRegularExpression(QStringLiteral("[/\\\\]")));
    if (barra >= 0)
        servidor = servidor.left(barra);
    if (servidor.isEmpty() || servidor.contains(QLatin1Char('@')))
        return false;
    const QString host = servidor.section(QLatin1Char(':'), 0, 0);
    const QString lista = kun::strLeerINI(kun::strFicheroIniCliente(), QStringLiteral("FTP"),
                                          QStringLiteral("ServidoresPermitidos"), QString());
    for (const QString& entrada : lista.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
        const QString e = entrada.trimmed();
        if (e.isEmpty())
            continue;
        if (e.contains(QLatin1Char(':')) ? e.compare(servidor, Qt::CaseInsensitive) == 0
                                          : e.compare(host, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace giix
