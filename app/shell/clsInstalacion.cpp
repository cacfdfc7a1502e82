// Installation file copying from the program INI's copy lists.
#include "clsInstalacion.h"

#include "B_Utilidades_Comun.h"
#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tercio {

namespace {

const QString kAppPath = QStringLiteral("($APPPATH)");

// A whole number as the runtime converts a text to a 16-bit integer: a text that is not a number
// is error 13.
qint16 intEntero(const QString& texto)
{
    bool ok = false;
    const double valor = vb::Trim(texto).toDouble(&ok);
    if (!ok)
        throw vb::Error(vb::errTypeMismatch);
    return vb::CInt(valor);
}

} // namespace

clsInstalacion::clsInstalacion()
    : m_strCarpetaInstalacion(platform::folder(platform::Folder::Program))
{
    // strResolverFichero uses these pairs to expand a path and booDestinoPermitido uses the same
    // folders as limits, so a macro added here also opens its folder to copies.
    m_colMacros = { { kAppPath, platform::folder(platform::Folder::Data) },
        { QStringLiteral("($SYSPATH)"), kun::strDirectorioSystem() },
        { QStringLiteral("($WINPATH)"), kun::strDirectorioWindows() } };
}

QString clsInstalacion::strResolverFichero(QString& p_strFichero)
{
    QString resultado;
    vb::Trap trap(QStringLiteral("Resolver Fichero"));
    trap.step([&] {
        p_strFichero = vb::Trim(kun::strRutaLocal(p_strFichero));
        resultado = p_strFichero;
        for (const auto& macro : m_colMacros) {
            if (p_strFichero.startsWith(macro.first, Qt::CaseInsensitive)) {
                // The argument keeps only the remainder, which booCompletarInstalacion needs to
                // look in another folder. "($apppath)\Datos\a.txt" leaves "/Datos/a.txt" here, and
                // the result is that remainder under the program folder.
                p_strFichero = vb::Trim(p_strFichero.mid(macro.first.size()));
                resultado = kun::strComponerRuta(macro.second, p_strFichero);
                break;
            }
        }
    });
    return resultado;
}

bool clsInstalacion::booDestinoPermitido(const QString& p_strRuta) const
{
    if (!QDir::isAbsolutePath(p_strRuta))
        return false;
    // Resolves ".." before the comparison: "/prog/../otra/a.txt" becomes "/otra/a.txt" and no
    // longer matches "/prog".
    const QString ruta = QDir::cleanPath(p_strRuta);
    for (const auto& macro : m_colMacros) {
        const QString carpeta = QDir::cleanPath(macro.second);
        // The added slash keeps "/prog2/a.txt" from matching "/prog"; the folder itself does not
        // match either.
        if (ruta.startsWith(carpeta + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool clsInstalacion::booCompletarInstalacion(const QString& p_strRutaFicConfiguracion, const QString& p_strNombFicConfiguracion)
{
    vb::Trap trap(QStringLiteral("Completar Instalación"));
    auto leer = [&](const QString& seccion, const QString& clave, const QString& defecto) {
        return kun::strLeerINIRuta(p_strRutaFicConfiguracion, p_strNombFicConfiguracion, seccion, clave, defecto);
    };
    qint16 listas = 0;
    trap.step([&] {
        // The count defaults to "0", so an INI without the key copies nothing; after a read error
        // listas also stays 0 and the loop is skipped.
        listas = intEntero(leer(QStringLiteral("Configuracion"), QStringLiteral("ArchivosInstalacion"), QStringLiteral("0")));
    });
    for (int i = 1; i <= listas; ++i) {
        const QString seccion = QStringLiteral("ArchivosInstalacion%1").arg(i);
        trap.step([&] {
            QString valor = leer(seccion, QStringLiteral("NombreOrigen"), QString());
            // Tested before strResolverFichero, which takes the macro off valor.
            const bool delPrograma = vb::Trim(valor).startsWith(kAppPath, Qt::CaseInsensitive);
            QString origen = strResolverFichero(valor);
            // The program's own files ship in the install folder until a copy is made.
            if (delPrograma && !kun::booExisteFichero(origen))
                origen = kun::strComponerRuta(m_strCarpetaInstalacion, valor);
            for (int j = 1; j <= 99; ++j) {
                QString destino = leer(seccion, QStringLiteral("NombreDestino%1").arg(j), QString());
                // The first empty destination ends the list: with numbers 1, 2 and 4 present, 4 is
                // never read.
                if (vb::Trim(destino).isEmpty())
                    break;
                const QString ruta = strResolverFichero(destino);
                // An existing destination is kept, so repeated runs do not overwrite files already
                // in use.
                if (!booDestinoPermitido(ruta) || kun::booExisteFichero(ruta) || !QFileInfo(origen).isFile())
                    continue;
                // QFile::copy creates no folders, so the destination's folder must exist. Its
                // result is ignored and does not change the return value.
                QFile::copy(origen, ruta);
            }
        });
    }
    return trap.ok();
}

} // namespace tercio
