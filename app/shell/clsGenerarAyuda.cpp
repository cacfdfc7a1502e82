/*
 * Rebuilds the tree of help pages from a flat set of numbered data files, guided by a text list.
 * DistribuirAyuda decides by the mark file whether there is work, booRecuperarFicheros turns the
 * list into entries, and RecomponerFicheros copies one data file per entry. The entries pass
 * between the last two through m_colEntradas, where an entry's position is also the number of its
 * data file. The mark is written last, so a list that could not be read is tried again on the next
 * call.
 */
#include "clsGenerarAyuda.h"

#include "KUN_FIC.h"
#include "KUN_STR.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>

namespace tercio {

namespace {

// A sub-path or file name from the list may only name places below "_html": no absolute part,
// no "..", no drive.
bool booParteSegura(const QString& p_strParte, bool p_booVaciaPermitida)
{
    const QString p = kun::strRutaLocal(p_strParte);
    // An empty sub-path puts the page directly in "_html", while a file name may not be empty.
    if (p.isEmpty())
        return p_booVaciaPermitida;
    if (p.startsWith(QLatin1Char('/')) || p.contains(QLatin1Char(':')))
        return false;
    // Whole components are compared: "a/../b" is refused, but "a..b" is an ordinary name.
    for (const QString& parte : p.split(QLatin1Char('/')))
        if (parte == QLatin1String(".."))
            return false;
    return true;
}

} // namespace

clsGenerarAyuda::clsGenerarAyuda(const QString& p_strCarpetaOrigen, const QString& p_strCarpetaDestino)
    : m_strOrigen(kun::strComponerRuta(
        p_strCarpetaOrigen.isEmpty() ? platform::folder(platform::Folder::Program) : p_strCarpetaOrigen,
        QStringLiteral("_html")))
    , m_strDestino(kun::strComponerRuta(
          p_strCarpetaDestino.isEmpty() ? platform::folder(platform::Folder::Data) : p_strCarpetaDestino,
          QStringLiteral("_html")))
{
}

void clsGenerarAyuda::DistribuirAyuda(bool p_booBorrar)
{
    vb::Trap t(QStringLiteral("Distribuir Ayuda"));
    QString lista, marca, carpeta;
    t.step([&] {
        lista = kun::strComponerRuta(m_strOrigen, QStringLiteral("ayuda.txt"));
        marca = kun::strComponerRuta(m_strDestino, QStringLiteral("ayudalog.txt"));
        carpeta = kun::strComponerRuta(m_strDestino, QStringLiteral("Ayuda"));
    });
    t.step([&] {
        // The mark goes before the pages, so a run cut short here leaves no mark and the next one
        // distributes again. Only the "Ayuda" folder is cleared; pages the list puts elsewhere
        // under "_html" stay.
        if (p_booBorrar && kun::booExisteFichero(marca)) {
            (void)kun::booEliminarFichero(marca);
            kun::EliminarCarpeta(carpeta);
        }
    });
    // Only the presence of the mark counts, not its content: a changed list has no effect until
    // p_booBorrar is set.
    if (kun::booExisteFichero(marca))
        return;
    t.step([&] {
        (void)kun::booCrearRuta(m_strDestino);
        kun::CrearCarpeta(carpeta);
        (void)booRecuperarFicheros(lista, marca);
    });
}

bool clsGenerarAyuda::booRecuperarFicheros(const QString& p_strLista, const QString& p_strMarca)
{
    vb::Trap t(QStringLiteral("booRecuperarFicheros"));
    // Without this a second call would append to the old entries and shift the data file numbers.
    m_colEntradas->clear();
    t.step([&] {
        QFile f(p_strLista);
        if (!f.open(QIODevice::ReadOnly))
            throw vb::Error(53, QStringLiteral("No se encuentra el fichero ") + p_strLista);
        QStringList lineas = cp1252::decode(f.readAll()).split(QStringLiteral("\n"));
        // A final line break leaves an empty last item, which would fail below for lack of a
        // separator. An empty line in the middle does raise that error.
        if (!lineas.isEmpty() && lineas.last().isEmpty())
            lineas.removeLast();
        for (QString linea : lineas) {
            if (linea.endsWith(QLatin1Char('\r')))
                linea.chop(1);
            // The first bar separates: "Ayuda\img|logo.gif" gives sub-path "Ayuda\img" and name
            // "logo.gif".
            const int barra = linea.indexOf(QLatin1Char('|'));
            if (barra < 0)
                throw vb::Error(5, QStringLiteral("Línea sin separador '|' en la lista de ayuda: '") + linea
                        + QStringLiteral("'"));
            auto entrada = kv::Collection::create();
            entrada->add(kv::Variant(vb::Trim(linea.left(barra))), QStringLiteral("SUBRUTA"));
            entrada->add(kv::Variant(vb::Trim(linea.mid(barra + 1))), QStringLiteral("NOMBRE_FICHERO"));
            m_colEntradas->add(kv::Variant(entrada), QStringLiteral("K_") + QString::number(m_colEntradas->count() + 1));
        }
    });
    // Also runs after a read error, with the entries gathered before the bad line; the mark is
    // then not written.
    RecomponerFicheros();
    if (t.failed())
        return false;
    return kun::booCopiarFichero(p_strLista, p_strMarca);
}

void clsGenerarAyuda::RecomponerFicheros()
{
    for (int i = m_colEntradas->count(); i >= 1; --i) {
        // A new trap for each entry, so a page that fails does not stop the others.
        vb::Trap t(QStringLiteral("RecomponerFicheros"));
        t.step([&] {
            const kv::CollectionPtr entrada = m_colEntradas->collection(i);
            const QString subruta = entrada->text(QStringLiteral("SUBRUTA"));
            const QString nombre = entrada->text(QStringLiteral("NOMBRE_FICHERO"));
            // The name may hold no separator, as only the folder built from the sub-path is
            // created.
            if (!booParteSegura(subruta, true) || !booParteSegura(nombre, false) || nombre.contains(QLatin1Char('/')))
                throw vb::Error(52, QStringLiteral("Ruta de ayuda no permitida: '") + subruta + QStringLiteral("' '")
                        + nombre + QStringLiteral("'"));
            const QString carpeta = kun::strComponerRuta(m_strDestino, kun::strRutaLocal(subruta));
            kun::CrearCarpeta(carpeta);
            // The data file is found by position alone: a line inserted in the list moves every
            // later page to the next number.
            const QString datos = kun::strComponerRuta(m_strOrigen,
                QStringLiteral("Ayuda") + kun::strJustificar(QString::number(i), 33, 10, 3) + QStringLiteral(".dat"));
            (void)kun::booCopiarFichero(datos, kun::strComponerRuta(carpeta, nombre));
        });
    }
}

} // namespace tercio
