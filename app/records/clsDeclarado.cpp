// clsDeclarado: loading, deleting, output records and rentals of a declared party, and the
// internal identifier and representative routines of the main module.
#include "clsDeclarado.h"

#include "RegistroComun.h"
#include "clsDeclarado_Comun.h"

#include "core/Error.h"
#include "core/vb.h"

#include <array>

namespace tercio {

using namespace declarado;

namespace {

// A property of the party written through the untyped write, its key kept ready: the write's
// known-type branch stores it without the lookups by text; anything else goes to the untyped write
// as before, boxes included.
void asignarPreparado(
    const kv::Collection::Key& p_Propiedad, const kv::Variant& p_valor, const gobj::Instancia& p_Declarado)
{
    if (!gobjGestorObjetos->booAsignarSabido(kDeclarado, p_Propiedad, p_valor, p_Declarado))
        registro::Asignar(kDeclarado, p_Propiedad.text(), p_valor, p_Declarado);
}

} // namespace

bool clsDeclarado::booNUEVO(const gobj::Instancia& p_Datos)
{
    vb::Trap trap(QStringLiteral("Declarado NUEVO"));
    trap.step([&] { registro::Nuevo(kDeclarado, p_Datos); });
    return trap.ok();
}

bool clsDeclarado::booPrepararCarga(vb::Trap& p_trap, const gobj::Instancia& p_Declarado,
    const gobj::Instancia& p_Declarante, QString& p_strNif, QString& p_strCodRep, std::int32_t p_lngCodOper,
    kv::Collection& p_datos)
{
    p_trap.step([&] {
        p_strNif = vb::UCase(vb::Trim(p_strNif));
        p_strCodRep = vb::Trim(p_strCodRep);
    });
    if (!booNUEVO(p_Declarado))
        p_trap.fail();
    p_trap.step([&] {
        p_datos.add(p_Declarado, kDeclarado);
        p_datos.add(p_Declarante, kDeclarante);
    });
    // An empty key (a new party) loads nothing.
    if (p_strNif.isEmpty() || p_strCodRep < QLatin1String("0") || p_lngCodOper < 1)
        return false;
    p_trap.step([&] {
        // Keys per thread: a ready key remembers where it last found its item.
        thread_local const kv::Collection::Key nif(QStringLiteral("NIF"));
        thread_local const kv::Collection::Key codRep(QStringLiteral("COD_REP"));
        thread_local const kv::Collection::Key codOper(QStringLiteral("COD_OPER"));
        asignarPreparado(nif, p_strNif, p_Declarado);
        asignarPreparado(codRep, p_strCodRep, p_Declarado);
        asignarPreparado(codOper, p_lngCodOper, p_Declarado);
    });
    return p_trap.ok();
}

void clsDeclarado::MoverNifInterno(
    vb::Trap& p_trap, const gobj::Instancia& p_Declarado, const QString& p_strNif, bool p_booNifInterno)
{
    p_trap.step([&] {
        if (p_booNifInterno && booEsNifInterno(p_strNif)) {
            registro::Asignar(kDeclarado, QStringLiteral("NIF_INTERNO"), p_strNif, p_Declarado);
            registro::Asignar(kDeclarado, QStringLiteral("NIF"), QString(), p_Declarado);
        }
    });
}

bool clsDeclarado::booBAS_MEM(const gobj::Instancia& p_Declarado, const gobj::Instancia& p_Declarante, QString p_strNif,
    QString p_strCodRep, std::int32_t p_lngCodOper, bool p_booNifInterno)
{
    vb::Trap trap(QStringLiteral("(Declarado) BAS->MEM"));
    bool cargado = true;
    kv::Collection datos;
    if (!booPrepararCarga(trap, p_Declarado, p_Declarante, p_strNif, p_strCodRep, p_lngCodOper, datos))
        return trap.ok();
    trap.step([&] {
        cargado = booRecuperarDatosConexion(kConexionDeclarado, datos, *gobjGestorSQL, *gobjGestorObjetos)
            && booRecuperarDatosConexion(kConexionPersona, datos, *gobjGestorSQL, *gobjGestorObjetos);
    });
    MoverNifInterno(trap, p_Declarado, p_strNif, p_booNifInterno);
    return trap.ok() && cargado;
}

bool clsDeclarado::booFilas_MEM(const gobj::Instancia& p_Declarado, const gobj::Instancia& p_Declarante,
    QString p_strNif, QString p_strCodRep, std::int32_t p_lngCodOper, bool p_booNifInterno,
    gsql::FilaAlmacenada p_filaDeclarado, gsql::FilaAlmacenada p_filaPersona)
{
    vb::Trap trap(QStringLiteral("(Declarado) BAS->MEM"));
    kv::Collection datos;
    if (!booPrepararCarga(trap, p_Declarado, p_Declarante, p_strNif, p_strCodRep, p_lngCodOper, datos))
        return trap.ok();
    trap.step([&] {
        (void)gobjGestorSQL->booBAS_MEM(kConexionDeclarado, p_filaDeclarado, datos, *gobjGestorObjetos);
        (void)gobjGestorSQL->booBAS_MEM(kConexionPersona, p_filaPersona, datos, *gobjGestorObjetos);
    });
    MoverNifInterno(trap, p_Declarado, p_strNif, p_booNifInterno);
    return trap.ok();
}

bool clsDeclarado::booELIMINAR(
    const gobj::Instancia& p_Declarado, const gobj::Instancia& p_Declarante, const QString& p_strIdioma)
{
    Q_UNUSED(p_strIdioma);
    vb::Trap trap(QStringLiteral("(Declarado) ELIMINAR"));
    registro::Escritura escritura(trap);
    std::optional<registro::TransaccionEscritura> transaccion;
    kv::Collection datos;
    kv::Collection sql;
    std::int32_t codOper = 0;
    trap.step([&] {
        datos.add(p_Declarado, kDeclarado);
        datos.add(p_Declarante, kDeclarante);
        codOper = registro::lngLeer(kDeclarado, QStringLiteral("COD_OPER"), p_Declarado);
        if (!registro::booGenerar(registro::Sentencia::Delete, kConexionDeclarado, datos, sql))
            trap.fail();
    });
    if (trap.failed())
        return false;
    trap.step([&] { transaccion.emplace(); });
    // The operation's rentals go with it (an operation without rentals deletes none).
    if (trap.ok())
        trap.step([&] {
            if (!gobjBDEscritura->booEjecutarSQL(strBorrarArrendamientos(codOper), true, true))
                trap.fail();
        });
    escritura.booEjecutar(sql.text(1), true, true);
    if (trap.ok() && !transaccion->booConfirmar())
        trap.fail();
    return trap.ok();
}

namespace {

// The party's identification record: each property of REG_DECLARADO and the party's property
// whose text it takes, in the order they are read and assigned.
struct CampoIdentificacion {
    QString destino;
    QString origen;
};

const std::array<CampoIdentificacion, 3>& camposIdentificacion()
{
    static const std::array<CampoIdentificacion, 3> campos { {
        { QStringLiteral("NIF_DDO"), QStringLiteral("NIF") },
        { QStringLiteral("NIF_REP"), QStringLiteral("NIF_REP") },
        { QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE") },
    } };
    return campos;
}

// A REG_DECLARADO instance kept from one party's record to the next. Once one has been made fresh
// and filled where no step could show a box (the object made from kept defaults, every read and
// write of a known type that takes a text, every property present), the next party only needs
// its values moved in, as booCalcularRegDeclarado moves them into a fresh instance. It holds while
// the object manager and both objects' definitions are unchanged; otherwise, or when the party
// lacks a property (the read shows a box), the record is calculated as before.
class IdentificacionGuardada {
public:
    gobj::Instancia rellenar(const gobj::Instancia& p_Declarado)
    {
        const auto gestor = m_gestor.lock();
        if (!m_instancia || !p_Declarado || !gestor || gestor != gobjGestorObjetos || !m_declarado.vigente(*gestor)
            || !m_reg.vigente(*gestor))
            return nullptr;
        const auto& campos = camposIdentificacion();
        std::array<const kv::Variant*, 3> valores {};
        for (std::size_t i = 0; i < campos.size(); ++i)
            if (!(valores[i] = gobj::valorVisto(*p_Declarado, campos[i].origen, m_vistas[i])))
                return nullptr;
        // Each value moves in under its ready key, as moveToEnd would move it; a key gone from the
        // kept instance gives it up.
        try {
            for (std::size_t i = 0; i < campos.size(); ++i)
                if (!m_instancia->tryMoveToEnd(destinos()[i], registro::strTextoLeido(*valores[i]))) {
                    m_instancia.reset();
                    return nullptr;
                }
        } catch (...) {
            m_instancia.reset();
            return nullptr;
        }
        return m_instancia;
    }

    // Keeps an instance booCalcularRegDeclarado has just filled, when none of its steps can show a box.
    void adoptar(const gobj::Instancia& p_Reg)
    {
        m_instancia.reset();
        const auto& gestor = gobjGestorObjetos;
        if (!gestor || !p_Reg)
            return;
        const gobj::DefinicionPtr declarado = gestor->definicionSinError(kDeclarado);
        const gobj::DefinicionPtr reg = gestor->definicionSinError(kRegDeclarado);
        if (!declarado || !reg || !reg->booCreacionSinCajas())
            return;
        const kv::Variant texto { QString() };
        const auto tomaTexto = [&](const gobj::DefinicionPtr& d, const QString& prop) {
            const QString* tipo = d->tipoMemoriaSabido(prop);
            return tipo && gobj::booTipoAdmitido(*tipo, texto);
        };
        for (const CampoIdentificacion& c : camposIdentificacion())
            if (!tomaTexto(declarado, c.origen) || !tomaTexto(reg, c.destino) || !p_Reg->contains(c.destino))
                return;
        m_gestor = gestor;
        m_declarado = gestor->estadoDefinicion(kDeclarado);
        m_reg = gestor->estadoDefinicion(kRegDeclarado);
        m_instancia = p_Reg;
    }

private:
    // The REG_DECLARADO keys, made ready once.
    static const std::array<kv::Collection::Key, 3>& destinos()
    {
        static const std::array<kv::Collection::Key, 3> claves { kv::Collection::Key(camposIdentificacion()[0].destino),
            kv::Collection::Key(camposIdentificacion()[1].destino), kv::Collection::Key(camposIdentificacion()[2].destino) };
        return claves;
    }
    std::weak_ptr<gobj::clsgestorObjetos> m_gestor;
    gobj::EstadoDefinicion m_declarado;
    gobj::EstadoDefinicion m_reg;
    gobj::Instancia m_instancia;
    // Where each party property was last found: parties are loaded alike.
    std::array<gobj::PosicionVista, 3> m_vistas;
};

} // namespace

bool clsDeclarado::booCalcularRegDeclarado(const gobj::Instancia& p_Declarado, const gobj::Instancia& p_RegDeclarado)
{
    vb::Trap trap(QStringLiteral("Calcular Registros Declarado"));
    trap.step([&] {
        registro::Nuevo(kRegDeclarado, p_RegDeclarado);
        for (const CampoIdentificacion& c : camposIdentificacion())
            registro::Asignar(kRegDeclarado, c.destino, registro::strLeer(kDeclarado, c.origen, p_Declarado),
                p_RegDeclarado);
    });
    return trap.ok();
}

bool clsDeclarado::booObtenerRegistros(const gobj::Instancia& p_Declarante, const gobj::Instancia& p_Declarado,
    const gobj::Instancia& p_Otros, kv::Collection& p_Registros, registro::ValoresNoAdmitidos* p_NoAdmitidos)
{
    static IdentificacionGuardada guardada;
    gobj::Instancia reg = guardada.rellenar(p_Declarado);
    if (!reg) {
        reg = kv::Collection::create();
        if (!booCalcularRegDeclarado(p_Declarado, reg))
            return false;
        guardada.adoptar(reg);
    }
    static const QStringList importes { kDeclarado, kOtros };
    static const QStringList tipos { QStringLiteral("2") };
    return registro::booObtenerRegistros(
        { { p_Declarante, kDeclarante }, { p_Declarado, kDeclarado }, { p_Otros, kOtros }, { reg, kRegDeclarado } },
        importes, tipos, p_Registros, QStringLiteral("(Declarado) ObtenerRegistros"), p_NoAdmitidos);
}

bool clsDeclarado::booGenerarRegistro(const gobj::Instancia& p_Declarante, const gobj::Instancia& p_Declarado,
    const gobj::Instancia& p_Otros, const gobj::Instancia& p_RegDeclarado, kv::Collection& p_Registros,
    const QString& p_TipoReg)
{
    return registro::booObtenerRegistros({ { p_Declarante, kDeclarante }, { p_Declarado, kDeclarado },
                                             { p_Otros, kOtros }, { p_RegDeclarado, kRegDeclarado } },
        { kDeclarante, kDeclarado, kOtros }, { p_TipoReg }, p_Registros, QStringLiteral("Generar registro"));
}

void clsDeclarado::Calcular(
    const gobj::Instancia& p_Declarado, const gobj::Instancia& p_Declarante, const QString& p_strIdioma)
{
    Q_UNUSED(p_Declarante);
    Q_UNUSED(p_strIdioma);
    vb::Trap trap(QStringLiteral("Calcular"));
    trap.step([&] {
        const QString codigo = registro::strLeer(kDeclarado, QStringLiteral("PROVINCIA_PAIS_COD"), p_Declarado);
        if (vb::Left(codigo, 2) != QLatin1String("99"))
            registro::Asignar(kDeclarado, QStringLiteral("PROVINCIA_PAIS_COD"), vb::Left(codigo, 2), p_Declarado);
    });
}

bool clsDeclarado::booObtenerArrendamientos(std::int32_t p_lngCodOper, kv::Collection& p_Datos)
{
    vb::Trap trap(QStringLiteral("Obtener Arrendamientos"));
    trap.step([&] {
        kv::Collection filas;
        (void)gobjBDEscritura->booRecuperarDatosSQL(QStringLiteral("SELECT COD_ARREN FROM LST04 WHERE COD_OPER = ")
                + QString::number(p_lngCodOper) + QStringLiteral(" ORDER BY COD_ARREN"),
            filas, false);
        for (const kv::Variant& fila : filas)
            p_Datos.add(fila);
    });
    return trap.ok();
}

bool clsDeclarado::booBorrarArrendamientos(std::int32_t p_lngCodOper)
{
    vb::Trap trap(QStringLiteral("Borrar Arrendamientos"));
    trap.step([&] { (void)gobjBDEscritura->booEjecutarSQL(strBorrarArrendamientos(p_lngCodOper), true, false); });
    return trap.ok();
}

QString strObtenerNifInterno(std::int32_t p_lngCodOper)
{
    QString nif;
    vb::Trap trap(QStringLiteral("Obtener Nif Interno"));
    trap.step([&] {
        nif = QStringLiteral("~~")
            + vb::FormatNumber(static_cast<double>(p_lngCodOper), QStringLiteral("0000000"), false);
    });
    return nif;
}

bool booEsNifInterno(const QString& p_strNif)
{
    // Two tildes first: a text that is not blank, and nothing here can fail.
    return p_strNif.startsWith(QLatin1String("~~"));
}

void AsignarDatosRepresentante(
    const gobj::Instancia& p_colDeclarado, const QString& p_strCodRep, bool p_booRepresentado, bool p_booVaciarNif)
{
    try {
        registro::Asignar(kDeclarado, QStringLiteral("COD_REP"), p_strCodRep, p_colDeclarado);
        const QString origen = p_booRepresentado ? QStringLiteral("NIF") : QStringLiteral("NIF_REP");
        const QString destino = p_booRepresentado ? QStringLiteral("NIF_REP") : QStringLiteral("NIF");
        const QString valor = registro::strLeer(kDeclarado, origen, p_colDeclarado);
        if (booEsNifInterno(valor) || p_booVaciarNif) {
            registro::Asignar(kDeclarado, destino, p_booVaciarNif ? QString() : valor, p_colDeclarado);
            registro::Asignar(kDeclarado, origen, QString(), p_colDeclarado);
        }
    } catch (...) {
        // The routine ignores its failures.
    }
}

} // namespace tercio
