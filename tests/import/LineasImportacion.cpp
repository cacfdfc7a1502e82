// Input files and a manager set up as the program sets it up.
#include "LineasImportacion.h"

#include "core/cp1252.h"

namespace importtest {

// Ends every line with fin after encoding it by itself. An empty list gives an empty array.
QByteArray fichero(const QStringList& lineas, const QByteArray& fin)
{
    QByteArray bytes;
    for (const QString& l : lineas)
        bytes += cp1252::encode(l) + fin;
    return bytes;
}

std::unique_ptr<gimp::clsGesImportacion> gestorPrograma(
    const QString& idioma, const QString& ini, const QString& carpeta)
{
    auto g = std::make_unique<gimp::clsGesImportacion>();
    g->strIdioma = idioma;
    g->strModelo = QStringLiteral("347");
    g->StrFicheroINI = ini;
    g->strCarpetaTrabajo = carpeta;
    // Each loading step that fails ends in a null pointer, so callers check the result before
    // using it.
    if (!g->booInicializar(bdLectura()))
        return nullptr;
    // Only "E" selects the Basque description; any other language code gets the Spanish one.
    if (!g->booAgregarFormato(QStringLiteral("GZT2001"), bdLectura(), QStringLiteral("MI_FORMATO_ENTRADA"),
            idioma == QLatin1String("E") ? QStringLiteral("Urteko aitorpena") : QStringLiteral("Declaración anual"),
            false))
        return nullptr;
    return g;
}

} // namespace importtest
