// clsImportador: the storing of imported records in the write database, inside the run's one
// transaction.
#include "clsImportador.h"

#include "DaoDatabase.h"
#include "PropiedadesLeidas.h"
#include "RegistroComun.h"
#include "SumasDeclaracion.h"
#include "TERCIO_MAIN.h"
#include "clsArrendamiento.h"
#include "clsDeclarado.h"
#include "clsDeclarante.h"
#include "clsGestorMarImpPA.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace tercio {

namespace {

// Owned texts, which the rules' binding knows again by their buffers (see PropiedadesLeidas.h).
const QString& kDeclaranteImportar = propiedades::kObjDeclarante;
const QString& kDeclaradoImportar = propiedades::kObjDeclarado;
const QString kArrendamientoImportar = QStringLiteral("ARRENDAMIENTO");
const QString kDeclaradosImportar = QStringLiteral("DECLARADOS");
const QString kArrendamientosImportar = QStringLiteral("ARRENDAMIENTOS");

dao::DatabasePtr escrituraAbierta()
{
    if (!gobjBDEscritura || !gobjBDEscritura->Dtb())
        throw vb::Error(vb::errObjectNotSet);
    return gobjBDEscritura->Dtb();
}

// A record that could not be stored: the run fails, so that it is undone as a whole.
[[noreturn]] void falloGrabacion(const QString& p_strQue)
{
    throw vb::Error(vb::errPathFileAccess, QStringLiteral("No se ha podido grabar ") + p_strQue + QLatin1Char('.'));
}

// The grouping rule of validation: key "B", operation type "A", this year or none.
bool booAgrupado(const registro::Lecturas& leer, const kv::CollectionPtr& p_Declarado)
{
    const std::int32_t devengo = leer.lngLeer(kDeclaradoImportar, propiedades::kEjDevengo, p_Declarado);
    return vb::UCase(leer.strLeer(kDeclaradoImportar, propiedades::kClaveOper, p_Declarado)) == QLatin1String("B")
        && vb::UCase(leer.strLeer(kDeclaradoImportar, propiedades::kTipoOper, p_Declarado)) == QLatin1String("A")
        && (devengo == 2010 || devengo == 0);
}

} // namespace

void clsImportador::AntesDeImportar()
{
    // One transaction for the whole run: the record classes' own ones become savepoints of it.
    m_booTransaccion = false;
    m_corrida.reset();
    m_numeracion.reset();
    m_colDeclaranteActual.reset();
    const dao::DatabasePtr db = escrituraAbierta();
    if (!db->inTransaction()) {
        db->beginImmediate();
        m_booTransaccion = true;
        m_numeracion = std::make_shared<registro::NumeracionSeguida>();
        m_corrida = std::make_shared<registro::TransaccionDeCorrida>();
    }
}

kv::CollectionPtr clsImportador::declaradosValidados()
{
    DeclaradosHallados& h = m_declaradosHallados;
    if (h.declarados && h.validados == m_colDeclarantesValidados
        && h.revisionValidados == m_colDeclarantesValidados->revision() && h.nif == m_strNifDeclaranteActual
        && h.revisionDeclarante == h.declarante->revision())
        return h.declarados;
    h = DeclaradosHallados();
    const kv::CollectionPtr declarante = objObtenerObjeto(*m_colDeclarantesValidados, m_strNifDeclaranteActual);
    if (!declarante)
        return nullptr;
    kv::CollectionPtr declarados = objObtenerObjeto(*declarante, kDeclaradosImportar);
    if (declarados)
        h = DeclaradosHallados { m_colDeclarantesValidados, m_colDeclarantesValidados->revision(),
            m_strNifDeclaranteActual, declarante, declarante->revision(), declarados };
    return declarados;
}

kv::Collection& clsImportador::datosDeclarado(const kv::CollectionPtr& declarado)
{
    kv::Collection& datos = m_datosDeclarado;
    if (datos.revision() == m_revisionDatosDeclarado && datos.count() == 2) {
        datos.set(1, declarado);
        datos.set(2, m_colDeclaranteActual);
    } else {
        datos.clear();
        datos.add(declarado, kDeclaradoImportar);
        datos.add(m_colDeclaranteActual, kDeclaranteImportar);
    }
    m_revisionDatosDeclarado = datos.revision();
    return datos;
}

void clsImportador::DespuesDeImportar(bool p_booCorrecto)
{
    m_colDeclaranteActual.reset();
    m_declaradosHallados = DeclaradosHallados();
    m_datosDeclarado.clear();
    m_revisionDatosDeclarado = m_datosDeclarado.revision();
    m_colNifDeclarante.reset();
    m_corrida.reset();
    m_numeracion.reset();
    if (!m_booTransaccion)
        return;
    m_booTransaccion = false;
    const dao::DatabasePtr db = escrituraAbierta();
    if (!db->inTransaction())
        return;
    if (p_booCorrecto) {
        try {
            db->commit();
        } catch (...) {
            // A commit that fails leaves nothing half done.
            try {
                db->rollback();
            } catch (...) {
            }
            throw;
        }
    } else {
        db->rollback();
    }
}

bool clsImportador::booImportar(const gimp::clsRegistroImp& p_Registro, const QString& p_strObjeto,
    const gimp::clsRegistroImp& p_colDatosSiguiente, QString& p_strEntidadSiguiente, bool& p_boolSiguienteTratado,
    bool& p_booReemplazar, bool& p_booImportable, kv::CollectionPtr& p_colErrores)
{
    Q_UNUSED(p_colDatosSiguiente);
    Q_UNUSED(p_strEntidadSiguiente);
    Q_UNUSED(p_boolSiguienteTratado);
    Q_UNUSED(p_booImportable);
    EmpaquetarDeclarados();
    const QString objeto = vb::UCase(vb::Trim(p_strObjeto));
    if (objeto == kArrendamientoImportar)
        return true; // stored with its grouped declared party
    // A party line is found by what validation appended to its map: its line is not split again.
    if (objeto == kDeclaradoImportar)
        return booImportarDeclarado(p_Registro, p_booReemplazar, *p_colErrores);
    const kv::CollectionPtr p_Datos = p_Registro.coleccion();
    if (objeto == kDeclaranteImportar)
        return booImportarDeclarante(*p_Datos, *p_colErrores);
    platform::MsgBox(QStringLiteral("Objeto no reconocido"), platform::vbOKOnly);
    return true;
}

bool clsImportador::booImportarDeclarante(const kv::Collection& p_Datos, kv::Collection& p_colErrores)
{
    vb::Trap t(QStringLiteral("Importar Datos "));
    kv::CollectionPtr declarante;
    QString nif;
    t.step([&] {
        if (m_colDeclaradosImportados->count() > 0)
            m_colDeclaradosImportados = kv::Collection::create();
        m_colDeclaranteActual.reset();
        const kv::CollectionPtr mac = p_Datos.collection(kDeclaranteImportar);
        if (!mac)
            throw vb::Error(vb::errObjectNotSet);
        nif = vb::Trim(vb::CStr(varObtenerValor(*mac, kDeclaranteImportar, QStringLiteral("NIF"), true)));
        m_strNifDeclaranteActual = nif;
        declarante = objObtenerObjeto(*m_colDeclarantesValidados, nif);
    });
    if (declarante) {
        // Storing failures end the run (raised past the trap, so the manager undoes it).
        const QString nifDeclarante = vb::Trim(registro::strLeer(kDeclaranteImportar, QStringLiteral("NIF"), declarante));
        if (booExisteDeclarante(nifDeclarante)) {
            p_colErrores.add(strObtenerMensaje(QStringLiteral("PAN"), 9, strIdioma) + QStringLiteral(" (")
                + nifDeclarante + QLatin1Char(')'));
        } else {
            auto datos = kv::Collection::create();
            datos->add(declarante, kDeclaranteImportar);
            bool importacion = false;
            if (!clsDeclarante().booMEM_BAS(datos, true, strIdioma, importacion))
                falloGrabacion(QStringLiteral("el declarante ") + nifDeclarante);
        }
        if (!gimp::clsGestorMarImpPA().booMarcar(nifDeclarante, escrituraAbierta()))
            falloGrabacion(QStringLiteral("la marca de importación de ") + nifDeclarante);
    }
    m_booDeclaradosBorrados = false;
    return t.ok();
}

bool clsImportador::booImportarDeclarado(
    const gimp::clsRegistroImp& p_Registro, bool p_booReemplazar, kv::Collection& p_colErrores)
{
    vb::Trap t(QStringLiteral("Importar Datos "));
    // The party's and filer's reads through the rules' binding: the same answers and boxes.
    const registro::Lecturas leer;
    kv::CollectionPtr declarado;
    QString clave;
    t.step([&] {
        // The key validation gave the party's instance (the errors of reading it from the map).
        kv::Variant valor;
        if (!p_Registro.booAnadido(kDeclaradoImportar, kClaveDeclaradoValidado, valor)) {
            if (!p_Registro.contains(kDeclaradoImportar))
                throw vb::Error(vb::errInvalidCall);
            if (!p_Registro.mac(kDeclaradoImportar))
                throw vb::Error(vb::errObjectNotSet);
            throw vb::Error(vb::errInvalidCall);
        }
        clave = vb::Trim(vb::CStr(valor));
        if (const kv::CollectionPtr declarados = declaradosValidados()) {
            declarado = objObtenerObjeto(*declarados, clave);
            NotarDeclaradoEnUso(declarados, clave, declarado);
        }
    });
    if (!declarado) {
        // Nothing validated under the key: reported, never stored from an empty record.
        t.step([&] {
            const kv::CollectionPtr mac = p_Registro.coleccion()->collection(kDeclaradoImportar);
            QString nif = mac ? vb::Trim(vb::CStr(
                              varObtenerValor(*mac, QStringLiteral("REG_DECLARADO"), QStringLiteral("NIF_DDO"), true)))
                              : QString();
            p_colErrores.add(
                strObtenerMensaje(QStringLiteral("IMP"), 2, strIdioma) + QStringLiteral(" (") + nif + QLatin1Char(')'));
        });
        return false;
    }
    const bool agrupado = booAgrupado(leer, declarado);
    if (agrupado && m_colDeclaradosImportados->contains(clave))
        return false; // a later line of a party already stored
    if (!agrupado)
        ++m_lngContadorImportacion;

    // The filer as stored, read once per filer.
    if (!m_colDeclaranteActual) {
        auto declarante = kv::Collection::create();
        gobjGestorObjetos->booCrearObjeto(kDeclaranteImportar, declarante);
        if (!clsDeclarante().booBAS_MEM(declarante, m_strNifDeclaranteActual))
            falloGrabacion(QStringLiteral("el declarado: no se encuentra su declarante ") + m_strNifDeclaranteActual);
        m_colDeclaranteActual = declarante;
    }
    if (m_colNifDeclarante != m_colDeclaranteActual || m_strNifDeclarante.isEmpty()) {
        m_strNifDeclarante = vb::Trim(leer.strLeer(kDeclaranteImportar, propiedades::kNif, m_colDeclaranteActual));
        m_colNifDeclarante = m_colDeclaranteActual;
    }
    const QString nifDeclarante = m_strNifDeclarante;

    // Replacing: the filer's parties stored before go once, with their rentals (the schema
    // cascades), just before its first imported party.
    if (p_booReemplazar && !m_booDeclaradosBorrados) {
        if (booTieneDeclarados(nifDeclarante)) {
            try {
                escrituraAbierta()->execute(QStringLiteral("DELETE FROM DECLARADO WHERE NIF_DEC = :NIF"),
                    { { QStringLiteral("NIF"), nifDeclarante } });
            } catch (const vb::Error&) {
                falloGrabacion(QStringLiteral("la sustitución de los declarados de ") + nifDeclarante);
            }
        }
        m_booDeclaradosBorrados = true;
    }

    kv::Collection& datos = datosDeclarado(declarado);
    clsDeclarado grabacion;
    if (!grabacion.booMEM_BAS(datos, true, strIdioma, false, false))
        falloGrabacion(QStringLiteral("el declarado ")
            + vb::Trim(leer.strLeer(kDeclaradoImportar, propiedades::kNif, declarado)));

    t.step([&] {
        // What the save read last of its tax id and code answers as a read now would.
        const QString nif = vb::Trim(!grabacion.strNifGuardado().isEmpty()
                ? grabacion.strNifGuardado()
                : leer.strLeer(kDeclaradoImportar, propiedades::kNif, declarado));
        const QString codRep = vb::Trim(!grabacion.strCodRepGuardado().isEmpty()
                ? grabacion.strCodRepGuardado()
                : leer.strLeer(kDeclaradoImportar, propiedades::kCodRep, declarado));
        const std::int32_t codOper = leer.lngLeer(kDeclaradoImportar, propiedades::kCodOper, declarado);
        // Only the key is looked at (a later line of the party is not stored again).
        if (!nif.isEmpty() && !codRep.isEmpty() && codOper > 0 && !m_colDeclaradosImportados->contains(clave))
            m_colDeclaradosImportados->add(true, clave);
    });

    // A grouped party's rentals, gathered by validation, in file order.
    if (agrupado && booExistenArrendamientos(declarado)) {
        const kv::CollectionPtr arrendamientos = objObtenerObjeto(*declarado, kArrendamientosImportar);
        for (int i = 1; arrendamientos && i <= arrendamientos->count(); ++i) {
            kv::Collection fila;
            fila.add(arrendamientos->collection(i), kArrendamientoImportar);
            fila.add(m_colDeclaranteActual, kDeclaranteImportar);
            fila.add(declarado, kDeclaradoImportar);
            if (!clsArrendamiento().booMEM_BAS(fila, true, strIdioma, false))
                falloGrabacion(QStringLiteral("un arrendamiento del declarado ")
                    + vb::Trim(leer.strLeer(kDeclaradoImportar, propiedades::kNif, declarado)));
        }
    }
    return t.ok();
}

} // namespace tercio
