// The layout of a backup copy: fitting of fields, member paths, writing the head and member lines
// in front of the compressed data and the digest trailer behind it, reading and checking them
// back and walking the members' data.
#include "CopiaSeguridadComun.h"
#include "clsGestorCopiaSeguridad.h"

#include "KUN_FIC.h"
#include "ResumenSha256.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <unistd.h>

namespace gcs {

namespace {

constexpr int kAnchoLongitud = 10;
constexpr int kLineaCabecera = 118;
constexpr int kLineaMiembro = 63;
constexpr int kMaxMiembros = 32767;
// A text line is never longer than this; anything longer is not a copy.
constexpr qint64 kMaxLinea = 1024;

const QString kCrLf = QStringLiteral("\r\n");

// The digest trailer, after the last member's data, where a reader of the layout never looks
// (members are found by the head length and their sizes alone):
//   "SHA256 " + member count (6) + CR LF
//   per member, in member-line order: SHA-256 of its compressed bytes (64 hex digits), a blank,
//     SHA-256 of its expanded content (64), CR LF
//   SHA-256 of the text part, head length included (64), CR LF
const QByteArray kMarcaResumen = QByteArrayLiteral("SHA256 ");
constexpr qint64 kLineaMarca = 7 + 6 + 2;
constexpr qint64 kLineaResumenMiembro = 64 + 1 + 64 + 2;
constexpr qint64 kLineaResumenTexto = 64 + 2;

qint64 tamanoTrailer(qint64 miembros) { return kLineaMarca + kLineaResumenMiembro * miembros + kLineaResumenTexto; }

// A 64-digit hex field as the 32 bytes it stands for; empty when it is not one.
QByteArray resumen(const QByteArray& hex)
{
    if (hex.size() != 64)
        return {};
    for (const char c : hex)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return {};
    return QByteArray::fromHex(hex);
}

QByteArray resumenTexto(QFile& f, qint64 bytes)
{
    gdll::ResumenSha256 resumen;
    f.seek(0);
    resumen.agregar(f.read(bytes));
    return resumen.resultado();
}

// One text line of the copy without its line end; error 62 past the end of the file.
QString leerLinea(QFile& f)
{
    if (f.atEnd())
        throw vb::Error(vb::errInputPastEnd);
    QByteArray linea = f.readLine(kMaxLinea);
    if (linea.endsWith('\n'))
        linea.chop(1);
    if (linea.endsWith('\r'))
        linea.chop(1);
    return cp1252::decode(linea);
}

// A size field: plain decimal digits followed by blanks.
qint64 tamano(const QString& campo)
{
    const QString t = vb::Trim(campo);
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok || n < 0)
        throw vb::Error(vb::errBadFileMode, QStringLiteral("Tamaño de miembro incorrecto en la copia de seguridad: '")
                                                + t + QStringLiteral("'."));
    return n;
}

// A member whose name could lead outside the folder it is restored into.
bool nombreInseguro(const QString& subRuta, const QString& nombre)
{
    for (const QString& parte : { subRuta, nombre }) {
        if (parte.contains(QStringLiteral("..")) || parte.contains(QLatin1Char(':')) || parte.contains(QChar(0))
            || parte.startsWith(QLatin1Char('/')))
            return true;
    }
    return nombre.isEmpty() || nombre.contains(QLatin1Char('\\')) || nombre.contains(QLatin1Char('/'));
}

} // namespace

void clsGestorCopiaSeguridad::AvisarCopiaDanada() const
{
    Avisar(QStringLiteral("La copia de seguridad está dañada: su contenido no coincide con el resumen de "
                          "comprobación que guarda. No se recuperarán los datos."),
        QStringLiteral("Segurtasun-kopia kaltetuta dago: bere edukia ez dator bat gordetzen duen "
                       "egiaztapen-laburpenarekin. Ez dira datuak berreskuratuko."));
}

QString clsGestorCopiaSeguridad::strAjustarCampo(const QString& p_strValor, int p_intAncho)
{
    const QString v = vb::Trim(p_strValor);
    return v.size() >= p_intAncho ? v.left(p_intAncho) : v + QString(p_intAncho - v.size(), QLatin1Char(' '));
}

QString clsGestorCopiaSeguridad::strComponerRutaCopia(const QString& p_strCarpeta, const QString& p_strNombre)
{
    QString carpeta = kun::strRutaLocal(vb::Trim(p_strCarpeta));
    QString nombre = kun::strRutaLocal(vb::Trim(p_strNombre));
    if (!carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    if (nombre.startsWith(QLatin1Char('/')))
        nombre.remove(0, 1);
    return carpeta + nombre;
}

bool clsGestorCopiaSeguridad::booRellenarCabeceras(
    const QString& p_strSubRuta, const QString& p_strNombre, qint64 p_lngComp, qint64 p_lngOrig)
{
    vb::Trap trap(QStringLiteral("Rellenar cabeceras"));
    trap.step([&] {
        if (p_lngComp < 0 || p_lngOrig < 0)
            throw vb::Error(vb::errFileNotFound);
        m_colCabeceras.push_back({ p_strSubRuta, p_strNombre, p_lngComp, p_lngOrig, {}, {} });
    });
    return trap.ok();
}

bool clsGestorCopiaSeguridad::booCrearFichero(const QString& p_strDatos, const QString& p_strCopia)
{
    if (vb::Trim(p_strCopia).isEmpty())
        return false;
    QFile copia(kun::strRutaLocal(p_strCopia));
    vb::Trap trap(QStringLiteral("Crear fichero"));
    trap.step([&] {
        const QDateTime ahora = gfnAhora()();
        QString texto = QString(kAnchoLongitud, QLatin1Char(' ')) + strAjustarCampo(strClave, 40)
                        + strAjustarCampo(ahora.toString(QStringLiteral("dd/MM/yyyy")), 12)
                        + strAjustarCampo(ahora.toString(QStringLiteral("HH:mm:ss")), 10)
                        + strAjustarCampo(QStringLiteral("Comentario"), 40)
                        + strAjustarCampo(QString::number(m_colFicheros.size()), 6) + kCrLf;
        for (const Miembro& m : m_colCabeceras)
            texto += strAjustarCampo(m.strSubRuta, 30) + strAjustarCampo(m.strNombre, 15)
                     + strAjustarCampo(QString::number(m.lngTamComp), 9)
                     + strAjustarCampo(QString::number(m.lngTamOrig), 9) + kCrLf;
        QByteArray bytes = cp1252::encode(texto);
        // The head length goes in front once the text part is complete.
        const QByteArray longitud = cp1252::encode(strAjustarCampo(QString::number(bytes.size()), kAnchoLongitud));
        bytes.replace(0, kAnchoLongitud, longitud);
        if (!copia.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw vb::Error(vb::errPathFileAccess, copia.errorString());
        if (copia.write(bytes) != bytes.size())
            throw vb::Error(vb::errDiskFull);
        m_lngLongitudTexto = bytes.size();
    });
    if (trap.failed())
        return false;
    vb::Trap concatenar(QStringLiteral("Concatenar Ficheros"));
    concatenar.step([&] {
        detalle::AnexarFichero(copia, p_strDatos);
        // A copy without members stays the bare head the layout describes.
        const bool conResumen = !m_colCabeceras.empty() && std::all_of(m_colCabeceras.begin(), m_colCabeceras.end(),
            [](const Miembro& m) { return m.bytResumenComp.size() == 32 && m.bytResumenOrig.size() == 32; });
        if (conResumen) {
            QFile leida(kun::strRutaLocal(p_strCopia));
            if (!leida.open(QIODevice::ReadOnly))
                throw vb::Error(vb::errPathFileAccess, leida.errorString());
            QByteArray trailer = kMarcaResumen
                                 + cp1252::encode(strAjustarCampo(QString::number(m_colCabeceras.size()), 6)) + "\r\n";
            for (const Miembro& m : m_colCabeceras)
                trailer += m.bytResumenComp.toHex() + ' ' + m.bytResumenOrig.toHex() + "\r\n";
            trailer += resumenTexto(leida, m_lngLongitudTexto).toHex() + "\r\n";
            if (!copia.seek(copia.size()) || copia.write(trailer) != trailer.size())
                throw vb::Error(vb::errDiskFull);
        }
        if (!copia.flush() || ::fsync(copia.handle()) != 0)
            throw vb::Error(vb::errDiskFull);
        copia.close();
    });
    return concatenar.ok();
}

bool clsGestorCopiaSeguridad::booRecuperarCabeceras(const QString& p_strCopia)
{
    m_colCabeceras.clear();
    bool claveDistinta = false;
    bool nombreFuera = false;
    bool danada = false;
    vb::Trap trap(QStringLiteral("Recuperar cabeceras"));
    trap.step([&] {
        QFile f(kun::strRutaLocal(p_strCopia));
        if (!f.open(QIODevice::ReadOnly))
            throw vb::Error(vb::errFileNotFound, f.errorString());
        const QString cabecera = leerLinea(f);
        const QString clave = vb::UCase(vb::Trim(vb::Mid(cabecera, 11, 40)));
        if (clave != vb::UCase(strClave)) {
            claveDistinta = true;
            return;
        }
        if (cabecera.size() < kLineaCabecera)
            throw vb::Error(vb::errInputPastEnd);
        const int n = vb::CInt(vb::Val(cabecera.right(6)));
        if (n < 0 || n > kMaxMiembros)
            throw vb::Error(vb::errOverflow);
        qint64 datos = 0;
        std::vector<Miembro> miembros;
        for (int i = 0; i < n; ++i) {
            const QString linea = leerLinea(f);
            if (linea.size() < kLineaMiembro)
                throw vb::Error(vb::errInputPastEnd);
            Miembro m { linea.left(30), vb::Mid(linea, 31, 15), tamano(vb::Mid(linea, 46, 9)), 0, {}, {} };
            m.lngTamOrig = tamano(linea.right(9));
            if (nombreInseguro(vb::Trim(m.strSubRuta), vb::Trim(m.strNombre))) {
                nombreFuera = true;
                return;
            }
            datos += m.lngTamComp;
            miembros.push_back(std::move(m));
        }
        // The head length and the members' sizes must fit the file: nothing is read past it.
        f.seek(0);
        const qint64 inicio = tamano(cp1252::decode(f.read(kAnchoLongitud)));
        if (inicio < f.pos() || inicio + datos > f.size())
            throw vb::Error(vb::errInputPastEnd,
                QStringLiteral("La copia de seguridad está incompleta o dañada: '") + p_strCopia + QStringLiteral("'."));
        // Anything after the members is the digest trailer, whole, or the copy is damaged.
        const qint64 resto = f.size() - inicio - datos;
        if (resto != 0) {
            danada = true;
            if (resto != tamanoTrailer(n) || !f.seek(inicio + datos))
                return;
            const QByteArray trailer = f.read(resto);
            const QByteArray marca = kMarcaResumen + cp1252::encode(strAjustarCampo(QString::number(n), 6)) + "\r\n";
            if (!trailer.startsWith(marca) || !trailer.endsWith("\r\n"))
                return;
            for (int i = 0; i < n; ++i) {
                const QByteArray linea = trailer.mid(kLineaMarca + kLineaResumenMiembro * i, kLineaResumenMiembro);
                miembros[i].bytResumenComp = resumen(linea.left(64));
                miembros[i].bytResumenOrig = resumen(linea.mid(65, 64));
                if (linea.at(64) != ' ' || !linea.endsWith("\r\n") || miembros[i].bytResumenComp.isEmpty()
                    || miembros[i].bytResumenOrig.isEmpty())
                    return;
            }
            const QByteArray texto = resumen(trailer.mid(resto - kLineaResumenTexto, 64));
            if (texto.isEmpty() || texto != resumenTexto(f, inicio))
                return;
            danada = false;
        }
        m_colCabeceras = std::move(miembros);
    });
    if (claveDistinta) {
        if (vb::UCase(vb::Trim(strIdioma)) == QLatin1String("C"))
            platform::MsgBox(QStringLiteral("La clave no coincide con la de esta copia de seguridad (") + strClave
                                 + QStringLiteral(")"),
                platform::vbInformation, QStringLiteral("Restaurar copia de seguridad"));
        else
            platform::MsgBox(QStringLiteral("(") + strClave
                                 + QStringLiteral(")tan agertzen den gakoa ez dator bat sartutakoarekin"),
                platform::vbInformation, QStringLiteral("Segurtasun kopia berreskuratu"));
    }
    if (danada)
        AvisarCopiaDanada();
    if (claveDistinta || nombreFuera || danada || trap.failed()) {
        m_colCabeceras.clear();
        return false;
    }
    return true;
}

bool clsGestorCopiaSeguridad::booRecorrerMiembros(const QString& p_strCopia, const TratarMiembro& p_tratar)
{
    bool ok = true;
    vb::Trap trap(QStringLiteral("Recomponer ficheros"));
    trap.step([&] {
        QFile f(kun::strRutaLocal(p_strCopia));
        if (!f.open(QIODevice::ReadOnly))
            throw vb::Error(vb::errFileNotFound, f.errorString());
        const qint64 inicio = tamano(cp1252::decode(f.read(kAnchoLongitud)));
        if (!f.seek(inicio))
            throw vb::Error(vb::errInputPastEnd);
        for (const Miembro& m : m_colCabeceras) {
            const QString t1 = detalle::strTemporal(m_strCarpetaRun);
            bool tratado = false;
            try {
                gdll::ResumenSha256 resumen;
                detalle::CopiarTramo(f, m.lngTamComp, t1, &resumen);
                // A member whose bytes are not those the copy's digest was made of is never expanded.
                if (!m.bytResumenComp.isEmpty() && resumen.resultado() != m.bytResumenComp) {
                    kun::booEliminarFichero(t1);
                    AvisarCopiaDanada();
                    ok = false;
                    return;
                }
                tratado = p_tratar(m, t1);
            } catch (...) {
                kun::booEliminarFichero(t1);
                throw;
            }
            kun::booEliminarFichero(t1);
            if (!tratado) {
                ok = false;
                return;
            }
        }
    });
    return ok && trap.ok();
}

} // namespace gcs
