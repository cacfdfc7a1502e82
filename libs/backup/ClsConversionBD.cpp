// The data-transfer register: table list, design versions and the table-by-table transfer.
#include "ClsConversionBD.h"

#include "CopiaSeguridadComun.h"
#include "DaoDatabase.h"
#include "DaoLiterals.h"
#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace gcs {

namespace {

const QString kTabla = QStringLiteral("TABLA");
const QString kDatos = QStringLiteral("DATOS");

// The value of a MAX() column as a 32-bit number; Null (an empty table) is error 94.
std::int32_t lngNumero(const kv::Variant& valor)
{
    if (valor.isNull() || valor.isEmpty())
        throw vb::Error(94);
    if (valor.type() == kv::VarType::String)
        return vb::CLng(vb::Val(valor.toString()));
    return vb::CLng(valor.toDouble());
}

// The destination takes the origin's whole content: through the engine's backup API when both
// are databases (one transaction, so an interrupted copy leaves the old content), otherwise as a
// file copy renamed into place (whose failure shows the copy box).
bool booReemplazarBD(const QString& origen, const QString& destino)
{
    QFile o(kun::strRutaLocal(origen));
    QFile d(kun::strRutaLocal(destino));
    const QByteArray firma = QByteArrayLiteral("SQLite format 3\0");
    const bool bases = o.open(QIODevice::ReadOnly) && o.read(16) == firma && d.open(QIODevice::ReadOnly)
                       && d.read(16) == firma;
    o.close();
    d.close();
    if (!bases)
        return kun::booReemplazarFichero(origen, destino);
    vb::Trap trap(QStringLiteral("Transpasar Datos"));
    trap.step([&] { dao::Database::open(destino, true, false)->restoreFrom(origen); });
    return trap.ok();
}

bool mismoFichero(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    return ca.isEmpty() || cb.isEmpty() ? a == b : ca == cb;
}

} // namespace

ClsConversionBD::ClsConversionBD()
    : m_colTablas(kv::Collection::create())
{
}

bool ClsConversionBD::booAgregarTabla(const QString& p_strTabla, bool p_booTraspasarDatos)
{
    vb::Trap trap(QStringLiteral("booAgregarTabla"));
    const QString nombre = vb::UCase(vb::Trim(p_strTabla));
    m_booTransferirTodas = false;
    trap.step([&] {
        auto entrada = kv::Collection::create();
        entrada->add(nombre, kTabla);
        entrada->add(p_booTraspasarDatos, kDatos);
        m_colTablas->add(kv::Variant(entrada), nombre);
    });
    if (trap.failed()) {
        platform::MsgBox(QStringLiteral("Nombre de Tabla repetido '") + nombre + QStringLiteral("'."), platform::vbOKOnly);
        return false;
    }
    return true;
}

QStringList ClsConversionBD::tablas() const
{
    QStringList out;
    for (int i = 1; i <= m_colTablas->count(); ++i)
        out.append(m_colTablas->collection(i)->text(kTabla));
    return out;
}

bool ClsConversionBD::booTraspasaDatos(const QString& p_strTabla) const
{
    const QString nombre = vb::UCase(vb::Trim(p_strTabla));
    return m_colTablas->contains(nombre) && m_colTablas->collection(nombre)->item(kDatos).toBool();
}

std::int32_t ClsConversionBD::lngVersionBD(const QString& p_strBD)
{
    std::int32_t version = 0;
    return booLeerVersion(p_strBD, version) ? version : 0;
}

bool ClsConversionBD::booLeerVersion(const QString& p_strBD, std::int32_t& p_lngVersion)
{
    p_lngVersion = 0;
    const QString titulo = QStringLiteral("Nueva Versión");
    if (!kun::booExisteFichero(p_strBD)) {
        platform::MsgBox(QStringLiteral("No se encuentra la base de datos cuya versión desea consultar.\r\n\r\n"
                                        "Base de datos: ")
                             + p_strBD,
            platform::vbInformation, titulo);
        return false;
    }
    vb::Trap trap(titulo);
    trap.step([&] { p_lngVersion = lngVersionDe(*abrirParaLeer(p_strBD)); });
    if (trap.failed())
        p_lngVersion = 0;
    return trap.ok();
}

dao::DatabasePtr ClsConversionBD::abrirParaLeer(const QString& p_strBD)
{
    // A write killed half-way leaves a hot journal that only a writable connection can roll
    // back: a read-only one fails on it. A file that cannot be written is read read-only.
    const QFileInfo info(kun::strRutaLocal(p_strBD));
    const bool escribible = info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
    return dao::Database::open(p_strBD, false, !escribible);
}

std::int32_t ClsConversionBD::lngVersionDe(dao::Database& p_db)
{
    const dao::RecordsetPtr rs = p_db.openRecordset(QStringLiteral("SELECT MAX(NUMERO) FROM T_VERSION"));
    if (rs->recordCount() != 1)
        throw dao::engineError(dao::errNoCurrentRecord);
    return lngNumero(rs->value(0));
}

bool ClsConversionBD::booTranspasarDatos(const QString& p_strBD_Origen, const QString& p_strBD_Destino)
{
    bool fallo = false;
    if (p_strBD_Origen.isEmpty()) {
        platform::MsgBox(QStringLiteral("Debe establecer el parametro 'strBD_Origen'."), platform::vbInformation, QString());
        fallo = true;
    }
    if (p_strBD_Destino.isEmpty()) {
        platform::MsgBox(QStringLiteral("Debe establecer el parametro 'strBD_Destino'."), platform::vbInformation, QString());
        fallo = true;
    }
    if (fallo)
        return false;

    vb::Trap trap(QStringLiteral("Transpasar Datos"));
    // A version that cannot be read (its box shown) stops the transfer: taken as 0, two unreadable
    // files would look alike and one would replace the other.
    std::int32_t versionOrigen = 0;
    std::int32_t versionDestino = 0;
    if (!booLeerVersion(p_strBD_Origen, versionOrigen) || !booLeerVersion(p_strBD_Destino, versionDestino))
        return false;
    if (versionOrigen == versionDestino)
        return booReemplazarBD(p_strBD_Origen, p_strBD_Destino);

    QString origen = p_strBD_Origen;
    QString intermedia;
    bool terminada = false;
    bool error = false;
    if (m_objConversor) {
        trap.step([&] {
            QString bd1 = p_strBD_Origen;
            QString bd2 = p_strBD_Destino;
            const bool resultado = m_objConversor->booTraspasarDatos(*this, bd1, bd2, intermedia, error);
            if (resultado && intermedia.isEmpty())
                terminada = true;
            else if (resultado)
                origen = intermedia;
        });
        if (error)
            trap.fail();
    }

    // The temporary copy lives in a folder of this transfer alone, held while it runs: one that
    // was killed halfway leaves it to the next start's sweep.
    std::unique_ptr<detalle::CarpetaPrivada> carpeta;
    QString temporal;
    if (!terminada && trap.ok()) {
        if (!booComprobarTablas(p_strBD_Destino))
            trap.fail();
        if (trap.ok()) {
            trap.step([&] {
                carpeta = std::make_unique<detalle::CarpetaPrivada>(
                    kun::strDirectorioTemporal(), QLatin1String(detalle::kCarpetaTemporal));
                if (carpeta->strRuta().isEmpty())
                    throw vb::Error(vb::errPathFileAccess, QStringLiteral("No se pudo crear un fichero temporal."));
                temporal = detalle::strTemporal(carpeta->strRuta());
            });
            if (trap.ok() && !kun::booCopiarFichero(p_strBD_Destino, temporal))
                trap.fail();
            if (trap.ok() && detalle::gfnPuntoDeControl())
                detalle::gfnPuntoDeControl()("temporal-transferencia");
        }
        if (trap.ok() && !booCopiarRegistrosTablas(origen, temporal))
            trap.fail();
        if (trap.ok() && !kun::booReemplazarFichero(temporal, p_strBD_Destino))
            trap.fail();
    }
    if (!temporal.isEmpty())
        dao::removeDatabaseFile(temporal);
    // The hook may name the caller's own origin: that file is never deleted.
    if (!intermedia.isEmpty() && !mismoFichero(intermedia, p_strBD_Origen))
        dao::removeDatabaseFile(intermedia);
    return trap.ok();
}

bool ClsConversionBD::booComprobarTablas(const QString& p_strBD)
{
    if (!kun::booExisteFichero(p_strBD)) {
        platform::MsgBox(QStringLiteral("No se encuentra el archivo '") + p_strBD + QStringLiteral("'."),
            platform::vbInformation);
        return false;
    }
    vb::Trap trap(QStringLiteral("booComprobarTablas"));
    int cuenta = 0;
    bool faltaTabla = false;
    trap.step([&] {
        const dao::DatabasePtr db = abrirParaLeer(p_strBD);
        if (m_booTransferirTodas)
            return;
        // The engine's own tables (sqlite_*) and the layer's private ones are not listed.
        for (const QString& t : db->tableNames()) {
            const QString nombre = vb::UCase(vb::Trim(t));
            if (nombre.startsWith(QStringLiteral("MSYS")))
                continue;
            ++cuenta;
            if (!m_colTablas->contains(nombre)) {
                platform::MsgBox(
                    QStringLiteral("No se encuentra la tabla '") + nombre + QStringLiteral("'."), platform::vbInformation);
                faltaTabla = true;
                return;
            }
        }
    });
    if (trap.failed() || faltaTabla)
        return false;
    if (!m_booTransferirTodas && cuenta != m_colTablas->count()) {
        platform::MsgBox(QStringLiteral("El número de tablas de la BD %1 es diferente al de tablas consignadas %2.")
                             .arg(cuenta)
                             .arg(m_colTablas->count()),
            platform::vbInformation);
        return false;
    }
    return true;
}

bool ClsConversionBD::booCopiarRegistrosTablas(const QString& p_strOrigen, const QString& p_strTemporal)
{
    vb::Trap trap(QStringLiteral("Copia Registro de Tablas"));
    // The rows are read from the origin attached to the temporary copy: the origin is only read.
    trap.step([&] {
        const dao::DatabasePtr db = dao::Database::open(p_strTemporal, false, false);
        // Tables are emptied and filled in registration order, parents before children: the
        // relationships would refuse the first delete, and the origin's rows already keep them.
        db->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        for (int i = 1; i <= m_colTablas->count(); ++i) {
            const kv::CollectionPtr entrada = m_colTablas->collection(i);
            if (entrada->item(kDatos).toBool())
                db->execute(QStringLiteral("DELETE FROM ") + dao::bracketName(entrada->text(kTabla)));
        }
        for (int i = 1; i <= m_colTablas->count(); ++i) {
            const kv::CollectionPtr entrada = m_colTablas->collection(i);
            if (!entrada->item(kDatos).toBool())
                continue;
            const QString tabla = dao::bracketName(entrada->text(kTabla));
            db->execute(QStringLiteral("INSERT INTO %1 SELECT * FROM %1 IN %2").arg(tabla, dao::quoteText(p_strOrigen)));
        }
    });
    return trap.ok();
}

} // namespace gcs
