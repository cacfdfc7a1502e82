// clsGestorAyuda: the help manager.
#include "clsGestorAyuda.h"

#include "Asociaciones.h"
#include "F_INTERNET.h"
#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/DesktopServices.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QUrl>

namespace gayu {

// Opens help pages by composing a path from folder, name, language and extension and handing it to
// a viewer. MostrarAyuda passes strRuta to Ayuda, which gets the path from strFicheroPagina and
// picks the route by extension. "HTML" and "HTM" go to a modal F_INTERNET window; other extensions
// go through the associated program's data to lngAbrirConShell, which turns its text arguments
// back into a URL for the desktop. Name "guia", language "ES" and extension "PDF" give a file
// ending in "guia_ES.PDF".
QString clsGestorAyuda::strFicheroPagina(const QString& p_strRuta, const QString& p_strNombre, const QString& p_strIdioma,
                                         const QString& p_strExtenFichero)
{
    return kun::strComponerRuta(p_strRuta, p_strNombre) + QLatin1Char('_') + p_strIdioma + QLatin1Char('.') + p_strExtenFichero;
}

QVariant clsGestorAyuda::Ayuda(const QString& p_strRuta, const QString& p_strNombre, const QString& p_strIdioma,
                               const QString& p_strMarcador, const QString& p_strExtenFichero)
{
    vb::Trap trap(QStringLiteral("Gestor Ayuda"));
    QString fichero;
    trap.step([&] { fichero = strFicheroPagina(p_strRuta, p_strNombre, p_strIdioma, p_strExtenFichero); });
    const QString direccion = fichero + QLatin1Char('#') + p_strMarcador;
    if (p_strExtenFichero == QLatin1String("HTML") || p_strExtenFichero == QLatin1String("HTM")) {
        trap.step([&] {
            F_INTERNET ventana(objPropietaria ? objPropietaria : QApplication::activeWindow());
            ventana.strIdioma = p_strIdioma;
            ventana.strURL = direccion;
            ventana.setWindowModality(Qt::ApplicationModal);
            ventana.exec();
        });
        return {};
    }
    ProgramaAsociado programa;
    trap.step([&] { programa = asociaciones().buscarPrograma(fichero); });
    // Codes up to 32 mean that no program was found, so the text for the code is shown and nothing
    // is opened. lngAbrirConShell follows the same scale with its 33 for success and 0 for
    // failure.
    if (programa.lngCodigo <= 32) {
        platform::MsgBox(strTextoResultado(programa.lngCodigo), platform::vbOKOnly);
        return {};
    }
    trap.step([&] {
        if (programa.booNavegador) {
            // Only a browser is given the bookmark. A blank one would leave a bare "#" at the end
            // of the address, so the plain file is opened instead.
            if (!vb::Trim(p_strMarcador).isEmpty())
                lngAbrirConShell(programa.strPrograma, direccion);
            else
                lngAbrirConShell(fichero, QString());
        } else {
            lngAbrirConShell(QStringLiteral("file:///") + fichero, QString());
        }
    });
    return {};
}

void clsGestorAyuda::MostrarAyuda(const QString& p_strNombre, const QString& p_strIdioma, const QString& p_strMarcador,
                                  const QString& p_strExtenFichero)
{
    try {
        (void)Ayuda(strRuta, p_strNombre, p_strIdioma, p_strMarcador, p_strExtenFichero);
    } catch (...) {
    }
}

long clsGestorAyuda::lngAbrirConShell(const QString& p_strFichero, const QString& p_strParametros)
{
    // The desktop opens files and addresses with their programs; the browser started with a page
    // and its bookmark becomes that page's address with the bookmark handed to the desktop.
    QUrl url;
    if (!p_strParametros.isEmpty()) {
        // Splits at the first "#": "/h/guia_ES.PDF#cap2" becomes the local file "/h/guia_ES.PDF"
        // with fragment "cap2". Passed whole to fromLocalFile, the "#" would count as part of the
        // file name.
        const qsizetype almohadilla = p_strParametros.indexOf(QLatin1Char('#'));
        url = QUrl::fromLocalFile(almohadilla < 0 ? p_strParametros : p_strParametros.left(almohadilla));
        if (almohadilla >= 0)
            url.setFragment(p_strParametros.mid(almohadilla + 1));
    } else if (p_strFichero.startsWith(QLatin1String("file:///"))) {
        // "file:///" followed by the page file's own path.
        url = QUrl::fromLocalFile(QFileInfo(p_strFichero.mid(8)).absoluteFilePath());
    } else {
        url = QUrl::fromLocalFile(p_strFichero);
    }
    return platform::desktopServices().openUrl(url) ? 33 : 0;
}

} // namespace gayu
