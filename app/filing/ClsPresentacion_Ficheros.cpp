// The files of a filing run: data file records, the copies left in the program folder, the
// proposed online filing file, run totals and the filing stamp.
#include "ClsPresentacion.h"

#include "KUN_FIC.h"
#include "RegistroComun.h"
#include "clsGesPresentacion.h"

#include "DaoDatabase.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/LargeWrites.h"

#include <QDateTime>
#include <QFile>

#include <cstdint>
#include <sys/mman.h>

namespace tercio {

namespace {

constexpr QFileDevice::Permissions kSoloPropietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

void ClsPresentacion::LineasRegistro::agregar(const QString& p_strRegistro)
{
    const qsizetype inicio = bytes.size();
    const qsizetype lineas = longitudes.size();
    try {
        // One byte per character, laid out at the end of the buffer.
        bytes.resize(inicio + p_strRegistro.size() + 2);
        char* fin = cp1252::encodeTo(p_strRegistro, bytes.data() + inicio);
        *fin++ = '\r';
        *fin = '\n';
        longitudes.append(bytes.size() - inicio);
    } catch (...) {
        bytes.truncate(inicio);
        longitudes.resize(lineas);
        throw;
    }
}

void ClsPresentacion::LineasRegistro::reservar(qsizetype p_bytes, qsizetype p_lineas)
{
    bytes.reserve(bytes.size() + p_bytes);
    longitudes.reserve(longitudes.size() + p_lineas);
    // Every page of the buffer is written once: in huge pages (when the system gives them on
    // request) that is one fault per 2 MB instead of one per 4 KB. Only the whole huge pages
    // inside the buffer are asked for; a refusal changes nothing.
    constexpr std::uintptr_t kGrande = std::uintptr_t(2) << 20;
    if (bytes.capacity() < qsizetype(4 * kGrande))
        return;
    const auto inicio = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t desde = (inicio + kGrande - 1) & ~(kGrande - 1);
    const std::uintptr_t hasta = (inicio + static_cast<std::uintptr_t>(bytes.capacity())) & ~(kGrande - 1);
    if (hasta > desde)
        ::madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_HUGEPAGE);
}

bool ClsPresentacion::booGuardarRegistros(kv::Collection& p_colRegistros, const QString& p_strFichero, bool p_booSobrescribir)
{
    LineasRegistro lineas;
    return booGuardarRegistros(lineas, p_colRegistros, p_strFichero, p_booSobrescribir);
}

bool ClsPresentacion::booGuardarRegistros(
    LineasRegistro& p_Lineas, kv::Collection& p_colRegistros, const QString& p_strFichero, bool p_booSobrescribir)
{
    PiezaRegistros pieza { p_Lineas, p_colRegistros };
    return booGuardarRegistros(std::span<PiezaRegistros>(&pieza, 1), p_strFichero, p_booSobrescribir);
}

bool ClsPresentacion::booGuardarRegistros(
    std::span<PiezaRegistros> p_Piezas, const QString& p_strFichero, bool p_booSobrescribir)
{
    vb::Trap t(QStringLiteral("Guardar Registros"));
    t.step([&] {
        // Each piece's whole text is laid out once.
        for (PiezaRegistros& pieza : p_Piezas) {
            qsizetype total = 0;
            for (const kv::Variant& v : pieza.registros)
                total += v.toString().size() + 2;
            pieza.lineas.reservar(total, pieza.registros.count());
            for (const kv::Variant& v : pieza.registros)
                pieza.lineas.agregar(v.toString());
        }
    });
    QFile fichero(p_strFichero);
    const bool existia = fichero.exists();
    const bool abierto = t.ok() && t.step([&] {
        const QIODevice::OpenMode modo = p_booSobrescribir ? QIODevice::ReadWrite : QIODevice::Append;
        if (!fichero.open(modo))
            throw vb::Error(vb::errFileNotFound, fichero.errorString());
    });
    if (abierto) {
        if (!existia)
            fichero.setPermissions(kSoloPropietario);
        t.step([&] {
            if (p_booSobrescribir) {
                // The new lines replace the first lines byte for byte: each must keep its length,
                // or every later line would be damaged.
                for (const PiezaRegistros& pieza : p_Piezas)
                    for (const qsizetype longitud : pieza.lineas.longitudes) {
                        const QByteArray previa = fichero.readLine();
                        if (previa.size() != longitud || !previa.endsWith("\r\n"))
                            throw vb::Error(vb::errIo,
                                QStringLiteral("Los registros nuevos no ocupan lo mismo que los que sustituyen en ")
                                    + p_strFichero);
                    }
                if (!fichero.seek(0))
                    throw vb::Error(vb::errIo, fichero.errorString());
            }
            for (const PiezaRegistros& pieza : p_Piezas)
                if (!platform::writeInPieces(pieza.lineas.bytes.constData(), pieza.lineas.bytes.size(),
                        [&](const char* bytes, qsizetype n, qsizetype) { return fichero.write(bytes, n) == n; }))
                    throw vb::Error(vb::errIo, fichero.errorString());
            if (!fichero.flush())
                throw vb::Error(vb::errIo, fichero.errorString());
        });
        fichero.close();
    }
    for (PiezaRegistros& pieza : p_Piezas) {
        pieza.registros.clear();
        pieza.lineas = LineasRegistro();
    }
    return t.ok();
}

void ClsPresentacion::CopiarFicheroResultado(const QString& p_strOrigen, const QString& p_strDestino)
{
    // The run's file itself becomes the copy (renamed, or copied and removed across file
    // systems). The copies hold tax data: owner-only, like the run's own files.
    QFile::remove(p_strDestino);
    if (QFile::rename(p_strOrigen, p_strDestino))
        QFile::setPermissions(p_strDestino, kSoloPropietario);
    else
        QFile::remove(p_strOrigen);
}

QString ClsPresentacion::strCalcularNombreFicheroInternet(std::int32_t p_lngEjercicio, const QString& p_strPeriodo,
    std::int32_t p_lngNumDeclaraciones, const QString& p_strModelo, QString& p_strNif)
{
    vb::Trap t(QStringLiteral("Nombre de Fichero Internet"));
    QString resultado;
    t.step([&] {
        if (p_strPeriodo.isEmpty())
            return;
        // Up to two digits, then the periodicity letter.
        QString digitos;
        for (int i = 0; i + 1 < p_strPeriodo.size(); ++i) {
            const QChar c = p_strPeriodo.at(i);
            if (!c.isDigit() || c.unicode() > '9' || digitos.size() == 2)
                return;
            digitos += c;
        }
        const QString periodicidad = p_strPeriodo.right(1);
        const std::int16_t periodo = digitos.isEmpty() ? 0 : static_cast<std::int16_t>(digitos.toInt());
        p_strNif = vb::Trim(p_strNif);
        const QString modelo = vb::Trim(p_strModelo);
        if (p_lngEjercicio < 0 || modelo.isEmpty())
            return;
        gpre::clsGesPresentacion gestor;
        gestor.strIdioma = strIdioma;
        resultado = gestor.strNombreFicheroInternet(static_cast<std::int16_t>(p_lngEjercicio), periodicidad, periodo,
            p_lngNumDeclaraciones, p_strNif, modelo, kun::strComponerRuta(carpetaDatos(), QStringLiteral("OrvaNet")));
    });
    return resultado;
}

void ClsPresentacion::AcumularTotales(const gobj::Instancia& p_Registro, const QString& p_strObjeto,
    const QString& p_strPropiedad, kv::Currency& p_curTotal)
{
    vb::Trap t(QStringLiteral("Acumular Totales"));
    t.step([&] { p_curTotal += registro::Lecturas().curLeer(p_strObjeto, p_strPropiedad, p_Registro); });
}

bool ClsPresentacion::booActualizarTabla(const kv::Collection& p_Fila, const QString& p_strTipo)
{
    vb::Trap t(QStringLiteral("Actualizar Tabla"));
    t.step([&] {
        const QString nif = p_Fila.text(QStringLiteral("NIF"));
        const QDateTime ahora = QDateTime::currentDateTime();
        const dao::Parameters valores { { {}, kv::Variant(ahora.date().toString(QStringLiteral("dd/MM/yyyy"))) },
            { {}, kv::Variant(ahora.time().toString(QStringLiteral("HH:mm:ss"))) }, { {}, kv::Variant(p_strTipo) },
            { {}, kv::Variant(nif) } };
        // A filer that is gone matches no row and is not reported; a failing write is (the trap
        // shows the storage error) and fails the stamp.
        gobjBDEscritura->Dtb()->execute(
            QStringLiteral("UPDATE DECLARANTE SET FECHA = ?, HORA = ?, DESTINO = ? WHERE NIF = ?"), valores);
    });
    return t.ok();
}

QString ClsPresentacion::carpetaDatos() const
{
    return strCarpetaDatos.isEmpty() ? platform::folder(platform::Folder::Data) : strCarpetaDatos;
}

QString ClsPresentacion::strModuloPorDefecto(const QString& p_strCarpetaPrograma)
{
    return kun::strComponerRuta(kun::strComponerRuta(p_strCarpetaPrograma, QStringLiteral("MODIMP")),
        QStringLiteral("kvm34710"));
}

} // namespace tercio
