// clsGestor_XML: the online-filing envelope of an XML filing file.
#include "clsGestor_XML.h"

#include "KUN_FIC.h"
#include "clsCompresorZip.h"
#include "clsZelMD5.h"
#include "core/Error.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace gxml {

bool clsGestor_XML::booCrearFicNet(const QString& p_strFic, const QString& p_strFicNet, bool p_booComprimir)
{
    // The keyed mark of the unchanged filing file, taken on a temporary copy.
    QString marca;
    {
        giix::clsZelMD5 md5;
        md5.booUtilizarTemporal = true;
        const bool marcado = md5.booCodificarFichero(p_strFic);
        if (marcado)
            marca = md5.strMD5();
        else
            platform::MsgBox(QStringLiteral("Error al generar el MD5"), platform::vbCritical,
                             QStringLiteral("Generar fichero"));
        md5.DestruirFicheroTemporal();
        if (!marcado)
            return false;
    }

    vb::Trap t(QStringLiteral("Crear fichero"));
    // The envelope is built in a private folder (0700) under its own name, which the zip keeps
    // as the member's name; the folder goes when the run ends.
    QTemporaryDir carpeta(platform::folder(platform::Folder::Temp) + QStringLiteral("/ZELNET-XXXXXX"));
    QString envio;
    t.step([&] {
        if (!carpeta.isValid())
            throw vb::Error(vb::errPathFileAccess, carpeta.errorString());
        envio = carpeta.path() + QLatin1Char('/') + kun::strExtraerNombreSinExtension(p_strFicNet)
                + QLatin1Char('_') + kun::strExtraerExtension(p_strFicNet) + QStringLiteral(".tmp");
    });
    if (envio.isEmpty())
        return false;

    QFile fichero;
    AbrirFichero(envio, fichero);
    EscribirLinea(fichero, lineas::apertura(QStringLiteral("ENVIO")), true);
    EscribirSeccion(QStringLiteral("RC"), fichero, nullptr, nullptr, true, marca, 1);
    CerrarFichero(fichero);

    if (ConcatenarFicheros(envio, p_strFic)) {
        AbrirFichero(envio, fichero);
        EscribirLinea(fichero, QString(), true);
        EscribirLinea(fichero, lineas::cierre(QStringLiteral("ENVIO")), true);
        CerrarFichero(fichero);
    } else {
        t.fail();
    }

    CopiarFichero(envio, strZELNET);
    if (p_booComprimir) {
        gdll::clsCompresorZip zip;
        zip.intNivelCompresion = intNivelCompresion;
        zip.AddFile(envio);
        if (!zip.booComprimir(p_strFicNet)) {
            platform::MsgBox(QStringLiteral("Error al comprimir fichero"), platform::vbInformation,
                             QStringLiteral("Crear Fichero"));
            t.fail();
        }
    } else {
        CopiarFichero(envio, p_strFicNet);
    }
    kun::booEliminarFichero(envio);

    t.step([&] {
        const QFileInfo salida(p_strFicNet);
        if (!salida.isFile())
            throw vb::Error(vb::errFileNotFound);
        if (salida.size() > lngMaxTamano) {
            strCodigoError = QStringLiteral("E2");
            kun::booEliminarFichero(p_strFicNet);
            t.fail();
        }
    });
    return t.ok();
}

} // namespace gxml
