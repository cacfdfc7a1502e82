// clsGestorAyuda: opens a help page by name and language from the folder of the help pages. An
// "HTML" or "HTM" page opens in the library's own browser window, modal; any other page in the
// program the desktop associates with its type.
#pragma once

#include <QString>
#include <QVariant>

class QWidget;

namespace gayu {

class clsGestorAyuda {
public:
    // The folder of the help pages.
    QString strRuta;
    // The window the browser window opens over (the active window when none).
    QWidget* objPropietaria = nullptr;

    // The page file: folder + name + "_" + language + "." + extension; the address adds "#" and
    // the bookmark. Failures are shown in boxes titled "Gestor Ayuda"; the result is always empty.
    QVariant Ayuda(const QString& p_strRuta, const QString& p_strNombre, const QString& p_strIdioma,
                   const QString& p_strMarcador = {}, const QString& p_strExtenFichero = QStringLiteral("HTML"));
    // Ayuda with strRuta as the folder; errors are ignored.
    void MostrarAyuda(const QString& p_strNombre, const QString& p_strIdioma, const QString& p_strMarcador = {},
                      const QString& p_strExtenFichero = QStringLiteral("HTML"));

    static QString strFicheroPagina(const QString& p_strRuta, const QString& p_strNombre, const QString& p_strIdioma,
                                    const QString& p_strExtenFichero);

private:
    // Opens a file (with parameters for a program) through the desktop.
    long lngAbrirConShell(const QString& p_strFichero, const QString& p_strParametros);
};

} // namespace gayu
