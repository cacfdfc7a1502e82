// The lines of the common-format data file, shared by the print engine that writes them and the
// classes that complete, rewrite and wrap the file: three blanks before page and box tags, six
// before each element of a box, and list bookmarks in the first column. Lines end with CR LF.
#pragma once

#include <QString>

namespace giix::fc {

inline const QString kSangriaRegistro = QStringLiteral("   ");
inline const QString kSangriaElemento = QStringLiteral("      ");
// A list's bookmark line is this marker followed by the list id.
inline const QString kMarcaLista = QStringLiteral(">>>LIST-BOOKMARK<<<");

inline QString strInicioPagina(const QString& numero)
{
    return kSangriaRegistro + QStringLiteral("<PAGINA NUM='") + numero + QStringLiteral("'>");
}
inline QString strFinPagina() { return kSangriaRegistro + QStringLiteral("</PAGINA>"); }
inline QString strInicioPartida() { return kSangriaRegistro + QStringLiteral("<PARTIDA>"); }
inline QString strFinPartida() { return kSangriaRegistro + QStringLiteral("</PARTIDA>"); }
// One element of a box: "      <NAME>" + text + "</NAME>"; the text goes in as given.
inline QString strElementoPartida(const QString& nombre, const QString& texto)
{
    return kSangriaElemento + QLatin1Char('<') + nombre + QLatin1Char('>') + texto + QStringLiteral("</") + nombre +
           QLatin1Char('>');
}
inline QString strMarcaLista(const QString& lista) { return kMarcaLista + lista; }

} // namespace giix::fc
