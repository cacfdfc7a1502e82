// Zip archives on libzip: flat entries under base names, traditional zip encryption.
#include "clsCompresorZip.h"

#include "DeflateBloques.h"
#include "KUN_FIC.h"
#include "ZelIni.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStorageInfo>
#include <QStringList>

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <tuple>
#include <vector>

namespace gdll {

namespace {

struct CerrarZip {
    void operator()(zip_t* za) const { zip_discard(za); }
};
using Zip = std::unique_ptr<zip_t, CerrarZip>;

struct CerrarEntrada {
    void operator()(zip_file_t* zf) const { zip_fclose(zf); }
};
using Entrada = std::unique_ptr<zip_file_t, CerrarEntrada>;

// An entry's data already deflated: the zip library copies the stream as it is and takes its sizes
// and CRC from here. The header says what its own deflate at that level would say.
struct Precomprimido {
    deflate_bloques::Comprimido datos;
    int nivel = 0;
    std::time_t fecha = std::time(nullptr);
    zip_uint64_t leido = 0;

    static zip_int64_t llamada(void* ud, void* data, zip_uint64_t len, zip_source_cmd_t cmd)
    {
        auto* p = static_cast<Precomprimido*>(ud);
        const auto total = static_cast<zip_uint64_t>(p->datos.datos.size());
        switch (cmd) {
        case ZIP_SOURCE_OPEN:
            p->leido = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            const zip_uint64_t n = std::min(len, total - p->leido);
            std::memcpy(data, p->datos.datos.constData() + p->leido, n);
            p->leido += n;
            return static_cast<zip_int64_t>(n);
        }
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            if (len < sizeof(zip_stat_t))
                return -1;
            auto* st = static_cast<zip_stat_t*>(data);
            st->valid |= ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD
                         | ZIP_STAT_ENCRYPTION_METHOD | ZIP_STAT_MTIME;
            st->size = p->datos.tamano;
            st->comp_size = total;
            st->crc = p->datos.crc;
            st->comp_method = ZIP_CM_DEFLATE;
            st->encryption_method = ZIP_EM_NONE;
            st->mtime = p->fecha;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
            if (len < sizeof(zip_file_attributes_t))
                return -1;
            auto* a = static_cast<zip_file_attributes_t*>(data);
            a->valid |= ZIP_FILE_ATTRIBUTES_VERSION_NEEDED | ZIP_FILE_ATTRIBUTES_GENERAL_PURPOSE_BIT_FLAGS;
            a->version_needed = 20;
            // Bits 1 and 2 of a deflated entry tell its level: fast, normal or maximum.
            a->general_purpose_bit_mask = 0x0006;
            a->general_purpose_bit_flags = p->nivel < 3 ? 0x0004 : p->nivel > 7 ? 0x0002 : 0;
            return sizeof(zip_file_attributes_t);
        }
        case ZIP_SOURCE_ERROR: {
            if (len < 2 * sizeof(int))
                return -1;
            auto* e = static_cast<int*>(data);
            e[0] = ZIP_ER_INTERNAL;
            e[1] = 0;
            return 2 * sizeof(int);
        }
        case ZIP_SOURCE_FREE:
            delete p;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_READABLE | ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_SUPPORTS)
                   | ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_GET_FILE_ATTRIBUTES);
        default:
            return -1;
        }
    }
};

// Writes an archive from a list of paths (the zip host of the original, without its window).
class Compresor {
public:
    QString strPassword;
    int intNivel = 0;
    QString strArchivoZip;
    // Entries from memory, after the files: name and pieces.
    QList<std::tuple<QString, QList<QByteArray>, deflate_bloques::Adelanto*>> datos;

    // The path trimmed (case kept: names are case-sensitive here); a blank path is dropped.
    void AddFile(const QString& path)
    {
        vb::Trap trap(QStringLiteral("AddFile"));
        trap.step([&] {
            const QString p = vb::Trim(path);
            if (!p.isEmpty())
                m_files.append(p);
        });
    }

    bool booComprimir()
    {
        bool ok = false;
        vb::Trap trap(QStringLiteral("Comprimir"));
        trap.step([&] { ok = escribir(); });
        return ok && trap.ok();
    }

private:
    bool escribir()
    {
        const QString archivo = kun::strRutaLocal(vb::Trim(strArchivoZip));
        if (archivo.isEmpty() || (m_files.isEmpty() && datos.isEmpty()))
            return false;
        for (const QString& f : m_files) {
            if (!QFileInfo(kun::strRutaLocal(f)).isFile())
                return false;
        }
        // A new archive is written, never added to an existing one.
        if (QFileInfo(archivo).isFile())
            QFile::remove(archivo);
        int error = 0;
        Zip za(zip_open(QFile::encodeName(archivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error));
        if (!za)
            return false;
        const QByteArray password = cp1252::encode(strPassword);
        // One entry from a source, with the level and the password asked for (a source already
        // deflated keeps its own).
        const auto entrada = [&](zip_source_t* src, const QString& nombre, bool yaComprimida = false) {
            if (!src)
                return false;
            const QByteArray name = nombre.toUtf8();
            const zip_int64_t index = zip_file_add(za.get(), name.constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
            if (index < 0) {
                zip_source_free(src);
                return false;
            }
            if (!yaComprimida && intNivel >= 1 && intNivel <= 9
                && zip_set_file_compression(za.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                            static_cast<zip_uint32_t>(intNivel))
                       != 0)
                return false;
            if (!password.isEmpty()
                && zip_file_set_encryption(za.get(), static_cast<zip_uint64_t>(index), ZIP_EM_TRAD_PKWARE,
                                           password.constData())
                       != 0)
                return false;
            return true;
        };
        for (const QString& f : m_files) {
            const QString local = kun::strRutaLocal(f);
            if (!entrada(zip_source_file(za.get(), QFile::encodeName(local).constData(), 0, 0),
                         kun::strExtraerNombreFichero(local)))
                return false;
        }
        // Entries from memory are read in place: the pieces stay in this object until the archive
        // is closed. A large one with a level asked for is deflated here first, in blocks on several
        // cores (the zip library encrypts it afterwards when a password is given); a small one is
        // left to the zip library as before, its bytes unchanged.
        for (const auto& [nombre, partes, adelanto] : datos) {
            qint64 tamano = 0;
            for (const QByteArray& p : partes)
                tamano += p.size();
            if (intNivel >= 1 && intNivel <= 9 && tamano >= deflate_bloques::kUmbral) {
                auto pre = std::make_unique<Precomprimido>();
                pre->nivel = intNivel;
                pre->datos = deflate_bloques::comprimir(partes, intNivel, deflate_bloques::kBloque,
                                                        deflate_bloques::hilosPara(tamano), adelanto);
                if (!pre->datos.ok)
                    return false;
                zip_source_t* src = zip_source_function(za.get(), &Precomprimido::llamada, pre.get());
                if (src)
                    pre.release(); // the source owns it now and frees it with itself
                if (!entrada(src, nombre, true))
                    return false;
                continue;
            }
            // Empty pieces are left out: the zip library reads past a run of them that ends the data.
            std::vector<zip_buffer_fragment_t> trozos;
            for (const QByteArray& p : partes)
                if (!p.isEmpty())
                    trozos.push_back({reinterpret_cast<zip_uint8_t*>(const_cast<char*>(p.constData())),
                                  static_cast<zip_uint64_t>(p.size())});
            if (!entrada(zip_source_buffer_fragment(za.get(), trozos.data(), trozos.size(), 0), nombre))
                return false;
        }
        // libzip writes a temporary file beside the archive and renames it on success.
        if (zip_close(za.get()) != 0)
            return false;
        za.release();
        return true;
    }

    QStringList m_files;
};

// Extracts a whole archive into one folder (the unzip host of the original, without its window).
class Descompresor {
public:
    QString strArchivoZip;
    QString strCarpetaDestino;
    QString strPassword;
    qint32 lngFiles = 0;
    qint64 lngLimite = 0; // bytes all entries together may expand to
    QString strError;     // why the last extraction failed, naming the archive

    bool booDescomprimir(QStringList& nombres)
    {
        bool ok = false;
        lngFiles = 0;
        strError.clear();
        nombres.clear();
        vb::Trap trap(QStringLiteral("Descomprimir"));
        trap.step([&] { ok = extraer(nombres); });
        return ok && trap.ok();
    }

private:
    struct Miembro {
        zip_uint64_t indice;
        QString nombre;
        qint64 tamano; // the expanded size the archive declares
    };

    // An entry name that may be written into the folder: its base name as it will be written
    // (the folder's paths are composed trimmed), or "" when the name would reach outside the
    // folder or is no file name at all (blank, "." or "..", once trimmed).
    static QString nombreSeguro(const QString& nombre)
    {
        if (nombre.isEmpty() || nombre.contains(QChar(0)))
            return {};
        const QString n = kun::strRutaLocal(nombre);
        if (n.startsWith(QLatin1Char('/')) || (n.size() >= 2 && n.at(1) == QLatin1Char(':')))
            return {};
        const QStringList pasos = n.split(QLatin1Char('/'));
        for (const QString& p : pasos) {
            if (p == QLatin1String(".."))
                return {};
        }
        const QString base = vb::Trim(pasos.last());
        if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
            return {};
        return base;
    }

    // True when a name in the archive's central directory holds a NUL byte, which libzip hides by
    // cutting the name there. An archive whose directory cannot be walked here is left to libzip.
    static bool nombreConNul(const QString& archivo)
    {
        QFile f(archivo);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const qint64 tam = f.size();
        const qint64 desde = qMax<qint64>(0, tam - (22 + 65535));
        f.seek(desde);
        const QByteArray cola = f.readAll();
        const qsizetype fin = cola.lastIndexOf(QByteArray("PK\x05\x06", 4));
        if (fin < 0 || cola.size() - fin < 22)
            return false;
        const auto u16 = [](const QByteArray& b, qsizetype at) {
            return static_cast<quint32>(static_cast<quint8>(b[at])) | static_cast<quint32>(static_cast<quint8>(b[at + 1])) << 8;
        };
        const auto u32 = [&](const QByteArray& b, qsizetype at) { return u16(b, at) | u16(b, at + 2) << 16; };
        const quint32 entradas = u16(cola, fin + 10);
        const quint32 tamDir = u32(cola, fin + 12);
        const quint32 inicio = u32(cola, fin + 16);
        if (inicio == 0xFFFFFFFFu || static_cast<qint64>(inicio) + tamDir > tam)
            return false;
        f.seek(inicio);
        const QByteArray dir = f.read(tamDir);
        qsizetype at = 0;
        for (quint32 i = 0; i < entradas && at + 46 <= dir.size(); ++i) {
            if (dir.mid(at, 4) != QByteArray("PK\x01\x02", 4))
                return false;
            const quint32 largo = u16(dir, at + 28);
            if (dir.mid(at + 46, largo).contains('\0'))
                return true;
            at += 46 + largo + u16(dir, at + 30) + u16(dir, at + 32);
        }
        return false;
    }

    static bool esEnlace(zip_t* za, zip_uint64_t i)
    {
        zip_uint8_t sistema = 0;
        zip_uint32_t atributos = 0;
        if (zip_file_get_external_attributes(za, i, 0, &sistema, &atributos) != 0)
            return true;
        return sistema == ZIP_OPSYS_UNIX && ((atributos >> 16) & S_IFMT) == S_IFLNK;
    }

    // The entries to write, in archive order; false when one refuses the archive. Folder entries
    // carry no data and are passed over.
    static bool listar(zip_t* za, zip_int64_t cuenta, QList<Miembro>& miembros)
    {
        for (zip_int64_t i = 0; i < cuenta; ++i) {
            const auto indice = static_cast<zip_uint64_t>(i);
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(za, indice, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !st.name)
                return false;
            const QString nombre = QString::fromUtf8(st.name);
            if (nombre.endsWith(QLatin1Char('/')) && (!(st.valid & ZIP_STAT_SIZE) || st.size == 0)) {
                if (nombreSeguro(nombre.chopped(1)).isEmpty())
                    return false;
                continue;
            }
            const QString base = nombreSeguro(nombre);
            if (base.isEmpty() || esEnlace(za, indice) || !(st.valid & ZIP_STAT_SIZE))
                return false;
            // An entry whose encryption cannot be undone here (a damaged directory can claim
            // any method) is refused before it is opened: given a password, libzip leaves what it
            // built for such an entry allocated when its opening fails.
            if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE
                && !zip_encryption_method_supported(st.encryption_method, 0))
                return false;
            // A declared size past what a qint64 holds is taken as the largest, which no bound allows.
            const qint64 tamano = st.size > static_cast<zip_uint64_t>(std::numeric_limits<qint64>::max())
                                      ? std::numeric_limits<qint64>::max()
                                      : static_cast<qint64>(st.size);
            miembros.append({indice, base, tamano});
        }
        return true;
    }

    // A random hidden name in the folder, for this extraction's own files.
    static QString nombreOculto(const QString& carpeta)
    {
        return kun::strComponerRuta(
            carpeta, QStringLiteral(".zip-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    }

    // A hidden name in the folder that nothing holds yet (no file, no link); "" when none is found.
    static QString nombreLibre(const QString& carpeta)
    {
        for (int intento = 0; intento < 100; ++intento) {
            const QString n = nombreOculto(carpeta);
            struct stat st = {};
            if (::lstat(QFile::encodeName(n).constData(), &st) != 0 && errno == ENOENT)
                return n;
        }
        return {};
    }

    // Writes one entry into a new hidden file of the folder and returns its path ("" on failure).
    // The entry may not expand past its declared size: reading stops at the first byte beyond it
    // and `excedido` is set.
    static QString volcar(zip_t* za, const Miembro& m, const QString& carpeta, bool& excedido)
    {
        excedido = false;
        Entrada zf(zip_fopen_index(za, m.indice, 0));
        if (!zf)
            return {};
        QFile salida;
        for (int intento = 0; intento < 100; ++intento) {
            salida.setFileName(nombreOculto(carpeta));
            if (salida.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                break;
        }
        if (!salida.isOpen())
            return {};
        char bloque[65536];
        bool ok = true;
        qint64 escritos = 0;
        for (;;) {
            const zip_int64_t n = zip_fread(zf.get(), bloque, sizeof bloque);
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0)
                break;
            if (n > m.tamano - escritos) {
                excedido = true;
                ok = false;
                break;
            }
            escritos += n;
            if (salida.write(bloque, n) != n) {
                ok = false;
                break;
            }
        }
        ok = ok && salida.flush();
        salida.close();
        if (!ok) {
            salida.remove();
            return {};
        }
        return salida.fileName();
    }

    bool extraer(QStringList& nombres)
    {
        const QString archivo = kun::strRutaLocal(strArchivoZip);
        const QString carpeta = kun::strRutaLocal(strCarpetaDestino);
        int error = 0;
        Zip za(archivo.isEmpty() ? nullptr : zip_open(QFile::encodeName(archivo).constData(), ZIP_RDONLY, &error));
        if (!za)
            return false;
        const zip_int64_t cuenta = zip_get_num_entries(za.get(), 0);
        if (cuenta < 0)
            return false;
        lngFiles = static_cast<qint32>(cuenta);
        QList<Miembro> miembros;
        if (nombreConNul(archivo) || !listar(za.get(), cuenta, miembros))
            return false;
        // Two entries that would land on one file (names equal but for letter case, or for their
        // folders) refuse the archive: neither may silently replace the other.
        QSet<QString> destinos;
        for (const Miembro& m : miembros) {
            const QString clave = m.nombre.toCaseFolded();
            if (destinos.contains(clave)) {
                strError = QStringLiteral("El archivo '%1' contiene más de un fichero con el nombre '%2'.")
                               .arg(strArchivoZip, m.nombre);
                return false;
            }
            destinos.insert(clave);
        }
        if (miembros.isEmpty())
            return true;
        if (carpeta.isEmpty() || !QDir().mkpath(carpeta))
            return false;
        if (!strPassword.isEmpty())
            zip_set_default_password(za.get(), cp1252::encode(strPassword).constData());

        // Nothing is written when the declared sizes together pass the bound or the free space of
        // the folder; each entry is then held to its declared size while it is written.
        qint64 total = 0;
        for (const Miembro& m : miembros)
            total = m.tamano > std::numeric_limits<qint64>::max() - total ? std::numeric_limits<qint64>::max()
                                                                          : total + m.tamano;
        const qint64 limite = lngLimite > 0 ? lngLimite : kun::zel::limiteDescompresion();
        if (total > limite) {
            strError = QStringLiteral("El archivo '%1' no se descomprime: su contenido ocupa más de %2 MB.")
                           .arg(strArchivoZip)
                           .arg((limite + 1024 * 1024 - 1) / (1024 * 1024));
            return false;
        }
        const QStorageInfo disco(carpeta);
        if (disco.isValid() && disco.bytesAvailable() >= 0 && total > disco.bytesAvailable()) {
            strError = QStringLiteral("El archivo '%1' no se descomprime: no hay espacio libre suficiente en '%2'.")
                           .arg(strArchivoZip, strCarpetaDestino);
            return false;
        }

        // Every entry is read whole into a hidden file first; the files take their names only
        // when all entries came out right, so a failure leaves the folder as it was.
        QStringList temporales;
        bool ok = true;
        for (const Miembro& m : miembros) {
            bool excedido = false;
            const QString t = volcar(za.get(), m, carpeta, excedido);
            if (t.isEmpty()) {
                if (excedido)
                    strError = QStringLiteral("El archivo '%1' está dañado: '%2' ocupa más de lo que declara.")
                                   .arg(strArchivoZip, m.nombre);
                ok = false;
                break;
            }
            temporales.append(t);
        }
        // A file already in the folder under an entry's name is moved aside first, so that a
        // failure half-way can put back every file the extraction replaced and remove every one
        // it added. A name that is one of this extraction's own hidden files is refused.
        QSet<QString> propios(temporales.begin(), temporales.end());
        QList<std::pair<QString, QString>> apartados; // (name in the folder, where it waits)
        QStringList colocados;
        for (int i = 0; ok && i < temporales.size(); ++i) {
            const QString destino = kun::strComponerRuta(carpeta, miembros[i].nombre);
            const QByteArray destinoC = QFile::encodeName(destino);
            struct stat st = {};
            if (propios.contains(destino)) {
                ok = false;
                break;
            }
            if (::lstat(destinoC.constData(), &st) == 0 && !S_ISDIR(st.st_mode)) {
                const QString aparte = nombreLibre(carpeta);
                if (aparte.isEmpty()
                    || ::rename(destinoC.constData(), QFile::encodeName(aparte).constData()) != 0) {
                    ok = false;
                    break;
                }
                propios.insert(aparte);
                apartados.append({destino, aparte});
            }
            if (::rename(QFile::encodeName(temporales[i]).constData(), destinoC.constData()) != 0) {
                ok = false;
                break;
            }
            temporales[i].clear();
            colocados.append(destino);
        }
        if (!ok) {
            for (const QString& c : colocados)
                QFile::remove(c);
            for (auto it = apartados.crbegin(); it != apartados.crend(); ++it)
                (void)::rename(QFile::encodeName(it->second).constData(), QFile::encodeName(it->first).constData());
        } else {
            for (const auto& [destino, aparte] : apartados)
                QFile::remove(aparte);
        }
        for (const QString& t : temporales) {
            if (!t.isEmpty())
                QFile::remove(t);
        }
        if (!ok)
            return false;
        for (const Miembro& m : miembros)
            nombres.append(m.nombre);
        return true;
    }
};

} // namespace

clsCompresorZip::clsCompresorZip() : m_colFiles(kv::Collection::create()) {}

void clsCompresorZip::AddFile(const QString& p_strFile)
{
    m_colFiles->add(kv::Variant(p_strFile));
}

void clsCompresorZip::AddDatos(const QString& p_strNombre, const QList<QByteArray>& p_partes,
                               deflate_bloques::Adelanto* p_adelanto)
{
    m_datos.append({p_strNombre, p_partes, p_adelanto});
}

bool clsCompresorZip::booComprimir(const QString& p_strFile)
{
    Compresor host;
    while (!m_colFiles->isEmpty()) {
        host.AddFile(m_colFiles->item(1).toString());
        m_colFiles->remove(1);
    }
    for (Datos& d : m_datos)
        host.datos.append({std::move(d.nombre), std::move(d.partes), d.adelanto});
    m_datos.clear();
    host.strPassword = strPassword;
    host.intNivel = intNivelCompresion;
    host.strArchivoZip = p_strFile;
    return host.booComprimir();
}

bool clsCompresorZip::booDescomprimir(const QString& p_strFileZip, const QString& p_strCarpetaDestino)
{
    m_colFiles = kv::Collection::create();
    m_strCarpetaDestino.clear();
    m_strError.clear();
    Descompresor host;
    host.strCarpetaDestino = p_strCarpetaDestino;
    host.strPassword = strPassword;
    host.strArchivoZip = p_strFileZip;
    host.lngLimite = lngLimiteDescompresion;
    QStringList nombres;
    if (!host.booDescomprimir(nombres)) {
        m_strError = host.strError;
        return false;
    }
    for (const QString& n : nombres)
        m_colFiles->add(kv::Variant(n));
    m_strCarpetaDestino = p_strCarpetaDestino;
    return true;
}

QString clsCompresorZip::strArchivo(qint32 p_lngNumArchivo) const
{
    if (p_lngNumArchivo < 1 || p_lngNumArchivo > m_colFiles->count())
        return {};
    return kun::strComponerRuta(m_strCarpetaDestino, m_colFiles->item(p_lngNumArchivo).toString());
}

} // namespace gdll
