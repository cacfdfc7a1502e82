// The backup manager's save: compression of the listed files, writing of the copy beside its
// target, the check that every member expands to its source, and the rename into place.
#include "clsGestorCopiaSeguridad.h"

#include "CopiaSeguridadComun.h"
#include "DaoDatabase.h"
#include "KUN_FIC.h"
#include "ResumenSha256.h"
#include "clsCompresorPkware.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFileInfo>

#include <memory>

namespace gcs {

namespace {

const QString kZel = QStringLiteral("ZEL");

// A missing file gives -1, which keeps it apart from an existing empty file, whose size is 0.
qint64 tamanoFichero(const QString& ruta)
{
    const QFileInfo fi(kun::strRutaLocal(ruta));
    return fi.exists() ? fi.size() : -1;
}

} // namespace

// Returns a reference to one function-local static, so a function assigned through it replaces the
// clock for every later call.
std::function<QDateTime()>& gfnAhora()
{
    static std::function<QDateTime()> f = [] { return QDateTime::currentDateTime(); };
    return f;
}

clsGestorCopiaSeguridad::clsGestorCopiaSeguridad()
    : objConversorBD(std::make_shared<ClsConversionBD>())
{
}

clsGestorCopiaSeguridad::~clsGestorCopiaSeguridad() = default;

// The file is only listed here; it is first opened when booSalvar compresses the list, so it must
// exist by then and not yet at this call.
bool clsGestorCopiaSeguridad::booAgregarFichero(const QString& p_strSubRuta, const QString& p_strArchivo)
{
    vb::Trap trap(QStringLiteral("Agregar fichero"));
    trap.step([&] { m_colFicheros.push_back({ p_strSubRuta, p_strArchivo }); });
    return trap.ok();
}

// Appends the members to p_strDatos in list order and records in p_colOrigenes the path really
// compressed for each one, snapshot or source. The check after writing pairs members and origins
// by position, so both must keep the same order. Snapshots are handed back through
// p_colInstantaneas because that check still needs them; booSalvar deletes them.
bool clsGestorCopiaSeguridad::booComprimirFicheros(
    const QString& p_strDatos, QStringList& p_colOrigenes, QStringList& p_colInstantaneas)
{
    const gdll::clsCompresorPkware compresor;
    QFile datos(kun::strRutaLocal(p_strDatos));
    if (!datos.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    for (const Fichero& f : m_colFicheros) {
        QString origen = strComponerRutaCopia(strCarpetaTrabajo, strComponerRutaCopia(f.strSubRuta, f.strNombre));
        // A database is copied first through the engine, so the copy holds exactly its rows even
        // when a journal was left beside it; the check compares against that snapshot.
        if (detalle::booEsBaseDatos(origen)) {
            bool copiada = false;
            vb::Trap trap(QStringLiteral("Salvar fichero"));
            trap.step([&] {
                const QString instantanea = detalle::strTemporal(m_strCarpetaRun);
                // Listed before the copy is attempted, so booSalvar also removes a half-written
                // snapshot when copyDatabase throws.
                p_colInstantaneas.append(instantanea);
                kun::booEliminarFichero(instantanea);
                dao::copyDatabase(origen, instantanea);
                // From here compression, size, digest and the later comparison all use the
                // snapshot, so a change to the live database during the save cannot make them
                // disagree.
                origen = instantanea;
                copiada = true;
            });
            if (!copiada)
                return false;
        }
        p_colOrigenes.append(origen);
        QString t;
        vb::Trap trap(QStringLiteral("Salvar fichero"));
        trap.step([&] { t = detalle::strTemporal(m_strCarpetaRun); });
        if (trap.failed())
            return false;
        if (!compresor.bPKWCompress(origen, t)) {
            kun::booEliminarFichero(t);
            platform::MsgBox(strIdioma == QLatin1String("C") ? QStringLiteral("No se ha podido comprimir el fichero")
                                                             : QStringLiteral("Fitxategia ezin izan da konprimatu"),
                platform::vbInformation, kZel);
            return false;
        }
        // Compressed size goes first, original second: a 1000-byte file packed into 400 bytes
        // passes 400, 1000. The digest step below fills the last entry of m_colCabeceras, so it
        // runs only when this call succeeded.
        bool ok = booRellenarCabeceras(f.strSubRuta, f.strNombre, tamanoFichero(t), tamanoFichero(origen));
        if (ok) {
            // The digests the copy's trailer carries, of the bytes written and of what they expand to.
            vb::Trap resumir(QStringLiteral("Salvar fichero"));
            resumir.step([&] {
                m_colCabeceras.back().bytResumenComp = gdll::ResumenSha256::deFichero(t);
                m_colCabeceras.back().bytResumenOrig = gdll::ResumenSha256::deFichero(origen);
            });
            // A SHA-256 digest is 32 bytes long; any other length, such as an empty result, fails
            // the save.
            ok = m_colCabeceras.back().bytResumenComp.size() == 32 && m_colCabeceras.back().bytResumenOrig.size() == 32;
        }
        if (ok) {
            vb::Trap anexar(QStringLiteral("Agregar fichero binario"));
            anexar.step([&] { detalle::AnexarFichero(datos, t); });
            ok = anexar.ok();
        }
        // Deleted before the result is tested, so success and failure both clean up and compressed
        // members do not pile up on disk.
        kun::booEliminarFichero(t);
        if (!ok)
            return false;
    }
    // booCrearFichero is given this file by path, so buffered bytes must reach it first; a write
    // error that shows only now makes the save fail.
    return datos.flush();
}

bool clsGestorCopiaSeguridad::booSalvar(QString& p_strFichero, bool& p_booCancelado)
{
    // Entries are appended during compression, so those of an earlier save or read must go first.
    m_colCabeceras.clear();
    p_booCancelado = false;
    bool ok = true;
    QString t0;
    // Declared outside the trapped step so the cleanup at the end can reach it; non-null there
    // means the unfinished copy was not renamed.
    std::unique_ptr<detalle::TemporalJunto> nueva;
    QStringList origenes;
    QStringList instantaneas;
    LimpiarRestos(strCarpetaTrabajo);
    // Every temporary file of this save lives in a folder of its own, gone on every way out.
    detalle::CarpetaPrivada run(kun::strDirectorioTemporal(), QLatin1String(detalle::kCarpetaTemporal));
    m_strCarpetaRun = run.strRuta();
    vb::Trap trap(QStringLiteral("Salvar fichero"));
    trap.step([&] {
        if (m_strCarpetaRun.isEmpty())
            throw vb::Error(vb::errPathFileAccess, QStringLiteral("No se pudo crear un fichero temporal."));
        t0 = detalle::strTemporal(m_strCarpetaRun);
        PeticionFichero peticion;
        peticion.booGuardar = true;
        peticion.strIdioma = strIdioma;
        peticion.strPathDefecto = strCarpetaSeleccionArchivos;
        peticion.strArchivoDefecto = QStringLiteral("Copia Seguridad ") + strModelo + QLatin1Char(' ')
                                     + QString::number(intEjercicio);
        QString elegido;
        const ElegirFichero& elegir = gfnElegirFichero();
        // An unset chooser counts as a cancel. ok is still true at this point, so the method
        // returns true with p_booCancelado set.
        if (!elegir || !elegir(peticion, elegido)) {
            p_booCancelado = true;
            return;
        }
        // Set before the overwrite question, so a user who answers No leaves the chosen path in
        // p_strFichero together with p_booCancelado.
        p_strFichero = elegido;
        if (kun::booExisteFichero(p_strFichero)) {
            const bool vasco = vb::UCase(vb::Trim(strIdioma)) == QLatin1String("E");
            if (platform::MsgBox(vasco ? QStringLiteral("Fitxategi hau badago. Gainean idatzi nahi duzu?")
                                       : QStringLiteral("El Fichero ya existe ¿Desea sobreescribirlo?"),
                    platform::vbYesNo + platform::vbQuestion, QStringLiteral("Orvalko Kontseilua"))
                == platform::vbNo)
                p_booCancelado = true;
        }
        if (p_booCancelado)
            return;

        detalle::RelojOcupado reloj;
        ok = booComprimirFicheros(t0, origenes, instantaneas);
        // The copy is written beside its target and takes its place only once it is checked.
        if (ok) {
            vb::Trap crear(QStringLiteral("Crear fichero"));
            crear.step([&] { nueva = std::make_unique<detalle::TemporalJunto>(p_strFichero); });
            ok = crear.ok() && booCrearFichero(t0, nueva->strRuta());
            // Only a failure to create or write the copy clears the name; a failed check or rename
            // further down leaves the chosen path in place.
            if (!ok)
                p_strFichero.clear();
        }
        if (ok)
            ok = booComprobarCopiaSeguridad(nueva->strRuta(), origenes);
        if (ok) {
            vb::Trap renombrar(QStringLiteral("Crear fichero"));
            renombrar.step([&] { detalle::RenombrarSobre(nueva->strRuta(), p_strFichero); });
            ok = renombrar.ok();
            // After the rename the temporary name no longer stands for an unfinished copy, so the
            // cleanup below must skip it.
            if (ok)
                nueva.reset();
        }
    });
    // The cleanup stands outside the trapped step, so it also runs after a cancel or an error.
    // Snapshots go only now, since the check compares against them.
    if (nueva)
        kun::booEliminarFichero(nueva->strRuta());
    for (const QString& i : instantaneas)
        dao::removeDatabaseFile(i);
    if (!t0.isEmpty())
        kun::booEliminarFichero(t0);
    m_strCarpetaRun.clear();
    // Both tests are needed: an error thrown before compression, such as a run folder that could
    // not be created, leaves ok at its initial true and shows only in the trap.
    return ok && trap.ok();
}

// Reads the head and member lines back from the written copy, then expands each member and
// compares it with the file it was compressed from. It needs m_strCarpetaRun set and the snapshots
// still on disk.
bool clsGestorCopiaSeguridad::booComprobarCopiaSeguridad(const QString& p_strCopia, const QStringList& p_colOrigenes)
{
    if (!booRecuperarCabeceras(p_strCopia))
        return false;
    std::size_t i = 0;
    return booRecorrerMiembros(p_strCopia, [&](const Miembro& m, const QString& t1) {
        // The counter moves once per member, before anything can fail; value() gives an empty path
        // for an index past the list instead of reading out of bounds.
        const QString origen = p_colOrigenes.value(static_cast<int>(i++));
        QString t2;
        bool igual = false;
        vb::Trap trap(QStringLiteral("Comprobar archivo"));
        trap.step([&] {
            t2 = detalle::strTemporal(m_strCarpetaRun);
            // Never past the member's declared size (the source's).
            if (!gdll::clsCompresorPkware().bPKWExtract(t1, t2, m.lngTamOrig))
                return;
            QString resultado, detalle;
            igual = kun::booCompararFicheros(t2, origen, resultado, detalle);
        });
        if (!t2.isEmpty())
            kun::booEliminarFichero(t2);
        return igual && trap.ok();
    });
}

} // namespace gcs
