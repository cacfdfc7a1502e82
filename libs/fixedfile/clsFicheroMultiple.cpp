// clsFicheroMultiple: the multi-file container.
#include "clsFicheroMultiple.h"

#include "B_FICHEROS_ESPECIALES.h"
#include "ClsCampo.h"

#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace gfic {

namespace {

// Packs files one behind the other into a container and keeps an index of them in memory. Each
// member is stored as nine digits, a space, a cp1252 header text, CR LF and then its raw bytes;
// the digits count the header text plus its CR LF. Opening, creating or adding ends in
// booCargarIndice, which walks the container from header to header and rebuilds m_indice from
// nothing. The item getters and the extraction read that index and m_nombre, so a container must
// be open before them. Positions count from 1, while file seeks count from 0.
constexpr auto kBoxInfoFicheroMultiple = platform::vbInformation;
// Shared by the code that writes the index entry and the getter that reads it, so that both use
// the same key.
const QString kTamano = QStringLiteral("TAMAÑO");

[[noreturn]] void fallo(const QString& descripcion)
{
    throw vb::Error(vb::errBadFileName, descripcion);
}

// The file-name part of a member's name: after the last "\" or "/", trimmed.
QString ultimoComponente(const QString& nombre)
{
    // Without a separator both searches give -1, so the cut starts at 0 and keeps the whole name.
    // In "a/b\c.txt" the last separator is at 3 and "c.txt" remains; a name ending in a separator
    // gives "".
    const int corte = static_cast<int>(qMax(nombre.lastIndexOf(QLatin1Char('\\')), nombre.lastIndexOf(QLatin1Char('/'))));
    return vb::Trim(nombre.mid(corte + 1));
}

} // namespace

// Adds one entry per member until the position passes the end of the container. On failure the
// entries read so far stay in m_indice; booAbrir clears them.
bool clsFicheroMultiple::booCargarIndice()
{
    m_indice = kv::Collection::create();
    QFile f(m_nombre);
    if (!f.open(QIODevice::ReadOnly)) {
        platform::MsgBox(vb::errorDescription(vb::errFileNotFound), kBoxInfoFicheroMultiple, QStringLiteral("Cargar"));
        return false;
    }
    const qint64 largo = f.size();
    // An empty file is a valid container without members, which is what booCrear relies on when it
    // opens the file it has just made.
    if (largo == 0)
        return true;
    // The ten leading bytes and a CR LF already take 12 bytes, so a file this short has no room
    // for header text. It is refused without a box.
    if (largo <= 12)
        return false;
    vb::Trap trap(QStringLiteral("Cargar"));
    trap.step([&] {
        qint64 posicion = 1;
        while (posicion <= largo) {
            const QString lugar = QString::number(posicion);
            // The ten bytes at posicion must end inside the file: with posicion 95 and a length of
            // 100, byte 104 would be needed and the load fails.
            if (posicion + 10 - 1 > largo)
                fallo(QStringLiteral("Cabecera incompleta en la posición ") + lugar + QStringLiteral(" del contenedor."));
            f.seek(posicion - 1);
            const QByteArray inicio = f.read(10);
            const double h = vb::Val(QString::fromLatin1(inicio.left(9)));
            if (!(h >= 2)) // NaN included
                fallo(QStringLiteral("Cabecera no válida en la posición ") + lugar + QStringLiteral(" del contenedor."));
            // A length such as "1E30" is checked against the container before it becomes an integer.
            if (h > static_cast<double>(largo - (posicion + 10 - 1)))
                fallo(QStringLiteral("Cabecera incompleta en la posición ") + lugar + QStringLiteral(" del contenedor."));
            const qint64 largoCabecera = static_cast<qint64>(h);
            const QByteArray cabecera = f.read(largoCabecera);
            // Position, from 1, of the member's first data byte. With posicion 1 and a header
            // length of 32, the prefix fills bytes 1 to 10, the header 11 to 42, and the data
            // starts at 43.
            const qint64 datos = posicion + 10 + largoCabecera;
            kv::Collection valores;
            // The last two bytes are the line end and are left out of the decoded text. The header
            // length is at least 2 here, so the cut never goes negative.
            if (!booDescomponerCabecera(cp1252::decode(cabecera.left(cabecera.size() - 2)), valores))
                fallo(QStringLiteral("Cabecera no válida en la posición ") + lugar + QStringLiteral(" del contenedor."));
            const QString texto = [&](int i) { return i <= valores.count() ? valores.text(i) : QString(); }(1);
            const double tamano = vb::Val(texto);
            // The upper limit is the largest 32-bit signed integer, since the size is stored in
            // the index as one.
            if (!(tamano >= 0 && tamano <= 2147483647.0))
                fallo(QStringLiteral("Tamaño de fichero no válido en la posición ") + lugar + QStringLiteral(" del contenedor."));
            const qint64 siguiente = datos + static_cast<qint64>(tamano);
            // siguiente - 1 is the member's last byte and may be equal to the file length. Data
            // starting at 43 with a size of 100 gives siguiente 143, so a container of 142 bytes
            // is accepted and the loop then ends.
            if (siguiente - 1 > largo)
                fallo(QStringLiteral("El fichero de la posición ") + lugar
                      + QStringLiteral(" sobrepasa el final del contenedor."));
            if (siguiente <= posicion)
                fallo(QStringLiteral("Cabecera no válida en la posición ") + lugar + QStringLiteral(" del contenedor."));
            auto entrada = kv::Collection::create();
            entrada->add(valores.count() >= 2 ? valores.text(2) : QString(), QStringLiteral("NOMBRE"));
            entrada->add(valores.count() >= 3 ? valores.text(3) : QString(), QStringLiteral("DESCRIPCION"));
            entrada->add(static_cast<std::int32_t>(tamano), kTamano);
            entrada->add(static_cast<std::int32_t>(datos), QStringLiteral("POSICION"));
            m_indice->add(entrada);
            posicion = siguiente;
        }
    });
    f.close();
    return trap.ok();
}

// The former container is closed first, so a failed opening leaves none open.
bool clsFicheroMultiple::booAbrir(const QString& contenedor)
{
    Cerrar();
    m_nombre = contenedor;
    bool ok = false;
    vb::Trap trap(QStringLiteral("Abrir"));
    trap.step([&] { ok = booCargarIndice(); });
    if (!ok || trap.failed()) {
        // A load that stopped halfway can leave some members in the index, so name and index are
        // both reset.
        m_nombre.clear();
        m_indice = kv::Collection::create();
        return false;
    }
    return true;
}

bool clsFicheroMultiple::booCrear(const QString& contenedor)
{
    vb::Trap trap(QStringLiteral("Crear"));
    const bool creado = trap.step([&] {
        QFile f(contenedor);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw vb::Error(vb::errPathFileAccess);
        f.close();
    });
    return creado && booAbrir(contenedor);
}

void clsFicheroMultiple::Cerrar()
{
    m_nombre.clear();
    m_indice = kv::Collection::create();
}

bool clsFicheroMultiple::booAgregarFichero(const QString& fichero, const QString& descripcion)
{
    vb::Trap trap(QStringLiteral("Agregar Archivo: '") + fichero + QStringLiteral("'."));
    const QString ruta = vb::Trim(fichero);
    QFile origen(ruta);
    QFile contenedor(m_nombre);
    // Stays -1 until the container has been opened, which tells the clean-up below whether there
    // is anything to cut back.
    qint64 largoAnterior = -1;
    const bool escrito = trap.step([&] {
        // The source must be readable before the container is touched.
        if (!origen.open(QIODevice::ReadOnly))
            throw vb::Error(vb::errFileNotFound);
        // The size is fixed once for both header and copy. If the source grows meanwhile, the
        // extra bytes are not copied; if it shrinks, the copy fails on an empty read.
        const qint64 tamano = origen.size();
        kv::Collection valores;
        valores.add(QString::number(tamano));
        valores.add(ultimoComponente(ruta));
        valores.add(descripcion);
        const QString cabecera = strComponerCabecera(valores);
        if (m_nombre.isEmpty() || !contenedor.open(QIODevice::ReadWrite))
            throw vb::Error(vb::errPathFileAccess);
        largoAnterior = contenedor.size();
        // ReadWrite keeps the existing content but starts at offset 0, so without this seek the
        // first member would be overwritten.
        contenedor.seek(largoAnterior);
        const QByteArray textoCabecera = cp1252::encode(cabecera);
        // Counts encoded bytes plus the CR LF: a text of 45 bytes gives "000000047". The loader
        // reads exactly nine digits and a space, so the width must not change.
        const QByteArray h = QByteArray::number(textoCabecera.size() + 2).rightJustified(9, '0');
        if (contenedor.write(h + ' ' + textoCabecera + "\r\n") < 0)
            throw vb::Error(vb::errIo);
        qint64 copiados = 0;
        while (copiados < tamano) {
            // Copies in blocks of at most 5000 bytes: a file of 12000 goes as 5000, 5000 and 2000.
            const QByteArray bloque = origen.read(qMin<qint64>(5000, tamano - copiados));
            if (bloque.isEmpty() || contenedor.write(bloque) != bloque.size())
                throw vb::Error(vb::errIo);
            copiados += bloque.size();
        }
    });
    if (!escrito && largoAnterior >= 0) {
        // Cut the container back, so a failed addition leaves it as it was.
        contenedor.resize(largoAnterior);
    }
    origen.close();
    // Closing writes out the buffered bytes, which must be in the file before booCargarIndice
    // opens it again by name.
    contenedor.close();
    if (!escrito)
        return false;
    return booCargarIndice() && trap.ok();
}

bool clsFicheroMultiple::booExtraerFichero(long& numero, QString& carpeta, QString& nuevoNombre)
{
    vb::Trap trap{QString()};
    carpeta = vb::Trim(carpeta);
    if (carpeta.isEmpty())
        carpeta = QFileInfo(m_nombre).absolutePath() + QLatin1Char('/');
    // 0 gives the range 1 to the member count, which is empty for a container without members and
    // then succeeds. Any other number gives a range of one. The loop stops at the first failure,
    // and members already extracted stay in the folder.
    const long desde = numero == 0 ? 1 : numero;
    const long hasta = numero == 0 ? lngItemNumero() : numero;
    for (long i = desde; i <= hasta && trap.ok(); ++i) {
        trap.step([&] {
            QString nombre = strItemNombre(i);
            // A replacement name counts only for a single member; with all members it would make
            // each one overwrite the last.
            if (numero > 0 && !nuevoNombre.isEmpty())
                nombre = nuevoNombre;
            nombre = ultimoComponente(nombre);
            if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String(".."))
                fallo(QStringLiteral("Nombre de fichero no válido en el contenedor: '") + strItemNombre(i)
                      + QStringLiteral("'."));
            const QString destino = QDir(carpeta).filePath(nombre);
            // The member is written into a new hidden file of the folder and then takes its name,
            // which replaces whatever was there (a link included) without writing through it.
            QFile salida;
            // NewOnly fails if the name is taken, so another random name is tried, up to 100
            // times.
            for (int intento = 0; intento < 100 && !salida.isOpen(); ++intento) {
                salida.setFileName(QDir(carpeta).filePath(
                    QStringLiteral(".%1.%2.tmp").arg(nombre).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
                salida.open(QIODevice::WriteOnly | QIODevice::NewOnly);
            }
            if (!salida.isOpen())
                throw vb::Error(vb::errPathFileAccess);
            // Removes the temporary file when an exception leaves the step before the rename. It
            // is declared after salida and so destroyed before it, which keeps the reference
            // valid.
            struct Temporal {
                QFile& f;
                bool hecho = false;
                ~Temporal()
                {
                    if (!hecho)
                        f.remove();
                }
            } temporal{salida};
            QFile entrada(m_nombre);
            if (!entrada.open(QIODevice::ReadOnly))
                throw vb::Error(vb::errFileNotFound);
            const qint64 posicion = lngItemPosicion(i);
            const qint64 tamano = lngItemTamano(i);
            // An index number without an entry gives position 0 and is stopped here. Stored
            // positions count from 1, hence the -1.
            if (posicion < 1 || !entrada.seek(posicion - 1))
                throw vb::Error(vb::errInputPastEnd);
            qint64 copiados = 0;
            while (copiados < tamano) {
                const QByteArray bloque = entrada.read(qMin<qint64>(10000, tamano - copiados));
                if (bloque.isEmpty())
                    throw vb::Error(vb::errInputPastEnd);
                if (salida.write(bloque) != bloque.size())
                    throw vb::Error(vb::errIo);
                copiados += bloque.size();
            }
            // Brings a write error, such as a full disk, to light before the existing target is
            // replaced.
            if (!salida.flush())
                throw vb::Error(vb::errIo);
            salida.close();
            // QFile::rename would refuse an existing target. The temporary file lies in the same
            // folder, so no move between file systems is needed.
            if (::rename(QFile::encodeName(salida.fileName()).constData(), QFile::encodeName(destino).constData()) != 0)
                throw vb::Error(vb::errPathFileAccess);
            temporal.hecho = true;
        });
    }
    return trap.ok();
}

// Turns any failed lookup, such as a number out of range, into an empty value, so the getters
// answer "" or 0 instead of throwing.
kv::Variant clsFicheroMultiple::valorIndice(long i, const QString& clave) const
{
    try {
        return m_indice->collection(static_cast<int>(i))->item(clave);
    } catch (...) {
        return {};
    }
}

QString clsFicheroMultiple::strItemNombre(long i) const
{
    const kv::Variant v = valorIndice(i, QStringLiteral("NOMBRE"));
    return v.isString() ? v.toString() : QString();
}

QString clsFicheroMultiple::strItemDescripcion(long i) const
{
    const kv::Variant v = valorIndice(i, QStringLiteral("DESCRIPCION"));
    return v.isString() ? v.toString() : QString();
}

long clsFicheroMultiple::lngItemPosicion(long i) const
{
    const kv::Variant v = valorIndice(i, QStringLiteral("POSICION"));
    return v.isEmpty() ? 0 : v.toLong();
}

// 0 can mean an empty member or no such member; lngItemPosicion tells them apart, as a real member
// never starts at 0.
long clsFicheroMultiple::lngItemTamano(long i) const
{
    const kv::Variant v = valorIndice(i, kTamano);
    return v.isEmpty() ? 0 : v.toLong();
}

} // namespace gfic
