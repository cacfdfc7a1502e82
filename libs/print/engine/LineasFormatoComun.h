// The lines of the common-format data file, shared by the print engine that writes them and the
// classes that complete, rewrite and wrap the file: three blanks before page and box tags, six
// before each element of a box, and list bookmarks in the first column. Lines end with CR LF.
#pragma once

#include "core/Error.h"
#include "core/cp1252.h"

#include <QByteArray>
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

// The bytes of one line of the data file (single-byte code page) with its CR LF. A character the
// code page cannot hold is a write error, never a silent substitute.
inline QByteArray bytesLinea(const QString& linea)
{
    for (const QChar c : linea)
        if (cp1252::byteOf(c) < 0)
            throw vb::Error(vb::errIo, QStringLiteral("Carácter no representable en el fichero: '") + c
                                           + QStringLiteral("'"));
    return cp1252::encode(linea) + QByteArrayLiteral("\r\n");
}

// A line read back from the data file, without its line end.
inline QByteArray sinFinLinea(QByteArray linea)
{
    if (linea.endsWith('\n'))
        linea.chop(1);
    if (linea.endsWith('\r'))
        linea.chop(1);
    return linea;
}

} // namespace giix::fc
