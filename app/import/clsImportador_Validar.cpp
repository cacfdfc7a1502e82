// clsImportador: validation of the file's lines. Filers, declared parties and rentals are built
// from the lines, completed, gathered under their filer for storing, checked by the declaration
// rules into the import's error tree and marked.
#include "clsImportador.h"

#include "KUN_FOR.h"
#include "ListaErroresGERR.h"
#include "PropiedadesLeidas.h"
#include "RegistroComun.h"
#include "TERCIO_MAIN.h"
#include "clsDeclarado.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace tercio {

namespace {

const QString kDeclarados = QStringLiteral("DECLARADOS");
const QString kArrendamientos = QStringLiteral("ARRENDAMIENTOS");
const QString kInformativo = QStringLiteral("INFORMATIVO");
const QString kMarcaError = QStringLiteral("*");


kv::CollectionPtr nuevaInstancia(const QString& p_strObjeto)
{
    if (!gobjGestorObjetos)
        throw vb::Error(vb::errObjectNotSet);
    auto instancia = kv::Collection::create();
    gobjGestorObjetos->booCrearObjeto(p_strObjeto, instancia);
    return instancia;
}

// A working instance made again line after line in the same collection (its items then take the
// defaults in place), or in a new one while another holder still has the last.
kv::CollectionPtr instanciaDeTrabajo(kv::CollectionPtr& p_colTrabajo, const QString& p_strObjeto)
{
    if (!gobjGestorObjetos)
        throw vb::Error(vb::errObjectNotSet);
    if (!p_colTrabajo || p_colTrabajo.use_count() != 1)
        p_colTrabajo = kv::Collection::create();
    gobjGestorObjetos->booCrearObjeto(p_strObjeto, p_colTrabajo);
    return p_colTrabajo;
}

gerr::ListaErroresPtr nuevaLista()
{
    gerr::ListaErroresPtr lista = gobjGestorErrores ? gobjGestorErrores->objCrearListaErrores() : nullptr;
    if (!lista || !gobjGestorValidaciones)
        throw vb::Error(vb::errObjectNotSet);
    return lista;
}

gpre::clsArbolErrores& arbol(gimp::clsGesImportacion& p_Gestor)
{
    if (!p_Gestor.objArbolErrores)
        throw vb::Error(vb::errObjectNotSet);
    return *p_Gestor.objArbolErrores;
}

// The record map of an entity in the line's record collection (error 5 when absent).
kv::CollectionPtr mapa(const kv::Collection& p_Datos, const QString& p_strEntidad)
{
    kv::CollectionPtr m = p_Datos.collection(p_strEntidad);
    if (!m)
        throw vb::Error(vb::errObjectNotSet);
    return m;
}

// The same for a record of the line's data: error 5 when the data has no such entity, 91 when its
// record has no map.
kv::CollectionPtr mapa(const gimp::clsRegistroImp& p_Registro, const QString& p_strEntidad)
{
    if (!p_Registro.contains(p_strEntidad))
        throw vb::Error(vb::errInvalidCall);
    kv::CollectionPtr m = p_Registro.mac(p_strEntidad);
    if (!m)
        throw vb::Error(vb::errObjectNotSet);
    return m;
}

// What the full forms of the formatting are given for a record map they do not read.
const kv::Collection kSinMapa;

QString textoClave(const kv::Collection& p_colMAC, const QString& p_strClave)
{
    return vb::UCase(vb::Trim(vb::CStr(p_colMAC.item(p_strClave))));
}

// A filer map of exactly 3 values is a short form, compared with nothing.
bool booOtroDeclarante(
    const kv::Collection& p_MapaDeclarante, const kv::Collection& p_colMAC, const QString& p_strClave)
{
    return p_MapaDeclarante.count() != 3
        && textoClave(p_MapaDeclarante, QStringLiteral("K_103")) != textoClave(p_colMAC, p_strClave);
}

bool booCorrecciones(const kv::CollectionPtr& p_colModificaciones)
{
    return p_colModificaciones && p_colModificaciones->count() > 0;
}

} // namespace

QString clsImportador::motivo(std::int32_t p_n) const { return strObtenerMensaje(QStringLiteral("IMP"), p_n, strIdioma); }

QString clsImportador::grupo(std::int32_t p_n)
{
    for (const Rotulo& r : m_rotulos)
        if (r.numero == p_n && r.idioma == strIdioma)
            return r.texto;
    const QString texto = strObtenerMensaje(QStringLiteral("GRP"), p_n, strIdioma);
    // A caption not found (or a failure, told in its box) is asked for again next time.
    if (!texto.isEmpty())
        m_rotulos.push_back({ p_n, strIdioma, texto + QStringLiteral(": ") });
    return texto + QStringLiteral(": ");
}

const QString& clsImportador::claveDeclaranteDeMapa(const kv::CollectionPtr& p_mapaDeclarante)
{
    ClaveDeMapa& visto = m_claveDeMapa;
    if (visto.revision == p_mapaDeclarante->revision() && visto.mapa.lock() == p_mapaDeclarante)
        return visto.clave;
    // (A map without the key raises its error each time: nothing is kept then.)
    QString clave = textoClave(*p_mapaDeclarante, QStringLiteral("K_103"));
    visto = { p_mapaDeclarante, p_mapaDeclarante->revision(), std::move(clave) };
    return visto.clave;
}

// The filer a line belongs to: built from a short map (and kept among the validated filers), or
// the one validated under the tax id of its line; error 91 when there is none.
kv::CollectionPtr clsImportador::objDeclaranteDeLinea(const kv::CollectionPtr& p_mapaDeclarante)
{
    QString nifDeclarante;
    if (p_mapaDeclarante->count() == 3) {
        const kv::CollectionPtr corto = nuevaInstancia(propiedades::kObjDeclarante);
        (void)booDarFormatoDeclarante(*p_mapaDeclarante, corto, true, nullptr);
        nifDeclarante = vb::Trim(registro::strLeer(propiedades::kObjDeclarante, QStringLiteral("NIF"), corto));
        (void)booAgregarObjeto(*m_colDeclarantesValidados, false, nifDeclarante, corto);
    } else {
        const gobj::clsgestorObjetos* g = gobjGestorObjetos.get();
        NifDeMapa& visto = m_nifDeMapa;
        if (g && visto.gestor == g && visto.revision == p_mapaDeclarante->revision()
            && visto.mapa.lock() == p_mapaDeclarante && visto.estado.vigente(*g)) {
            nifDeclarante = visto.nif;
        } else {
            nifDeclarante
                = vb::CStr(varObtenerValor(*p_mapaDeclarante, propiedades::kObjDeclarante, QStringLiteral("NIF"), true));
            if (g)
                visto = { p_mapaDeclarante, p_mapaDeclarante->revision(), g,
                    g->estadoDefinicion(propiedades::kObjDeclarante), nifDeclarante };
        }
    }
    // The filers' collection unchanged holds the same filer under the same tax id.
    DeclaranteHallado& hallado = m_declaranteHallado;
    if (hallado.revision == m_colDeclarantesValidados->revision() && hallado.nif == nifDeclarante
        && hallado.validados.lock() == m_colDeclarantesValidados)
        if (kv::CollectionPtr declarante = hallado.declarante.lock())
            return declarante;
    kv::CollectionPtr declarante = objObtenerObjeto(*m_colDeclarantesValidados, nifDeclarante);
    if (!declarante)
        throw vb::Error(vb::errObjectNotSet);
    hallado = { m_colDeclarantesValidados, m_colDeclarantesValidados->revision(), nifDeclarante, declarante };
    return declarante;
}

bool clsImportador::booValidar(const gimp::clsRegistroImp& p_Registro, const QString& p_strObjeto,
    gimp::clsGesImportacion& p_objGestorImportacion, QString& p_strClave, QString& p_strClavePadre, bool& p_booRechazar,
    bool& p_booExiste, kv::CollectionPtr& p_colModificaciones)
{
    vb::Trap t(QStringLiteral("Validar Datos Importacion"));
    EmpaquetarDeclarados();
    bool booError = false;
    std::optional<bool> fin;
    const QString objeto = vb::UCase(vb::Trim(p_strObjeto));
    // A party line is read straight from its line while its layout allows (its map is made only
    // when its errors are marked); the others read every field of their maps.
    if (objeto == propiedades::kObjDeclarado) {
        fin = ValidarDeclarado(p_Registro, p_objGestorImportacion, p_strClave, p_strClavePadre, p_booRechazar,
            p_colModificaciones, t, booError);
        if (fin)
            return *fin;
        return !booError && t.ok();
    }
    // A rental line reads its records' maps one by one (its party's only when it must).
    if (objeto == propiedades::kObjArrendamiento) {
        fin = ValidarArrendamiento(p_Registro, p_objGestorImportacion, p_strClave, p_strClavePadre, p_booRechazar,
            p_colModificaciones, t, booError);
        if (fin)
            return *fin;
        return !booError && t.ok();
    }
    const kv::CollectionPtr p_Datos = p_Registro.coleccion();
    if (objeto == propiedades::kObjDeclarante) {
        fin = ValidarDeclarante(p_Registro, *p_Datos, p_objGestorImportacion, p_strClave, p_strClavePadre, p_booRechazar,
            p_booExiste, p_colModificaciones, t, booError);
    } else {
        platform::MsgBox(QStringLiteral("Objeto no reconocido"), platform::vbOKOnly);
        return true;
    }
    if (fin)
        return *fin;
    return !booError && t.ok();
}

// ---- Filer line ---------------------------------------------------------------------------------

std::optional<bool> clsImportador::ValidarDeclarante(const gimp::clsRegistroImp& p_Registro, const kv::Collection& p_Datos, gimp::clsGesImportacion& p_Gestor,
    const QString& p_strClave, const QString& p_strClavePadre, bool& p_booRechazar, bool& p_booExiste,
    const kv::CollectionPtr& p_colModificaciones, vb::Trap& p_t, bool& p_booError)
{
    kv::CollectionPtr declarante;
    kv::CollectionPtr otros;
    p_t.step([&] {
        const kv::CollectionPtr mac = mapa(p_Datos, propiedades::kObjDeclarante);
        declarante = nuevaInstancia(propiedades::kObjDeclarante);
        otros = nuevaInstancia(propiedades::kObjOtros);
        // The operations show their own failures; the line's result is its corrections' and rules'.
        (void)booObtenerObjetoDesdeMAC(*mac, declarante, propiedades::kObjDeclarante);
        (void)booObtenerObjetoDesdeMAC(*mac, otros, propiedades::kObjOtros);
        (void)booDarFormatoDeclarante(*mac, declarante, false, otros);
    });
    QString nif;
    QString nombre;
    p_t.step([&] {
        nif = vb::Trim(registro::strLeer(propiedades::kObjDeclarante, QStringLiteral("NIF"), declarante));
        nombre = vb::Trim(registro::strLeer(propiedades::kObjDeclarante, QStringLiteral("NOMBRE"), declarante));
    });
    if (nif.isEmpty() || vb::UCase(nif) == propiedades::kNifProvisional) {
        p_booRechazar = true;
        strMotivoRechazo = motivo(nif.isEmpty() ? 3 : 4);
    } else {
        p_t.step([&] { (void)booAgregarObjeto(*m_colDeclarantesValidados, false, nif, declarante); });
        p_t.step([&] {
            gpre::clsArbolErrores& a = arbol(p_Gestor);
            a.AgregarGrupo(grupo(2) + nombre, p_strClave, p_strClavePadre, true, kInformativo);
            a.AgregarGrupo(
                grupo(3), p_strClave + QStringLiteral("_DDO"), p_strClave, true, QStringLiteral("GRUPO"));
        });
        if (booCorrecciones(p_colModificaciones)) {
            p_booError = true;
            p_t.step([&] { arbol(p_Gestor).AgregarColeccionErrores(p_strClave, p_colModificaciones); });
        }
        clsGestorMarcas marcas;
        marcas.AgregarMarca(3, kMarcaError);
        marcas.AgregarMarca(20, kMarcaError);
        p_t.step([&] {
            const gerr::ListaErroresPtr lista = nuevaLista();
            gesval::ListaErroresGERR errores(lista);
            if (!gobjGestorValidaciones->booValidarDeclarante(declarante, strIdioma, intAppRevision, errores)) {
                p_booError = true;
                InformarErrores(propiedades::kObjDeclarante, declarante, p_Registro, *lista, marcas, p_Gestor, p_strClave);
            }
        });
        p_t.step([&] {
            if (booExisteDeclarante(nif))
                p_booExiste = true;
        });
        m_colClavesExtranjeros = kv::Collection::create();
    }
    if (p_booRechazar)
        booRechazarTodo = true;
    return std::nullopt;
}

// ---- Declared-party line ------------------------------------------------------------------------

std::optional<bool> clsImportador::ValidarDeclarado(const gimp::clsRegistroImp& p_Registro,
    gimp::clsGesImportacion& p_Gestor, const QString& p_strClave, const QString& p_strClavePadre, bool& p_booRechazar,
    const kv::CollectionPtr& p_colModificaciones, vb::Trap& p_t, bool& p_booError)
{
    // Reads through the rules' binding, which keeps where each property was found.
    const registro::Lecturas leer;
    // The party's values: from its line while its map is not made and its layout tells each
    // field's text without splitting, from its map otherwise.
    LineaLeida linea;
    kv::CollectionPtr mac;
    kv::CollectionPtr mapaDeclarante;
    kv::CollectionPtr reg;
    kv::CollectionPtr declarado;
    kv::CollectionPtr otros;
    // Of the representative's and the other data, this line and formatting read a few texts
    // only: taken from the line when they are known without making the instances.
    TextosDeLinea textos;
    p_t.step([&] {
        const gimp::clsDatoImp* dato = p_Registro.objDato(propiedades::kObjDeclarado);
        linea.campos = dato ? dato->camposSinPartir() : nullptr;
        if (linea.campos)
            linea.texto = dato->strLinea();
        else
            mac = mapa(p_Registro, propiedades::kObjDeclarado);
        mapaDeclarante = mapa(p_Registro, propiedades::kObjDeclarante);
        // The representative's and the other data are read during this line only.
        static const std::array<const QString*, 3> kTextosReg { &propiedades::kNifDdo, &propiedades::kNifRep,
            &propiedades::kNombre };
        static const std::array<const QString*, 2> kTextosOtros { &propiedades::kOperacionSeg,
            &propiedades::kArrenLocal };
        if (linea.campos) {
            if (std::array<QString, 3> t; booTextosDeLinea(linea, propiedades::kObjRegDeclarado, kTextosReg, t))
                textos.reg = std::move(t);
        }
        if (!textos.reg)
            reg = instanciaDeTrabajo(m_colRegDeclaradoTrabajo, propiedades::kObjRegDeclarado);
        declarado = nuevaInstancia(propiedades::kObjDeclarado);
        if (linea.campos) {
            if (std::array<QString, 2> t; booTextosDeLinea(linea, propiedades::kObjOtros, kTextosOtros, t))
                textos.otros = std::move(t);
        }
        if (!textos.otros)
            otros = instanciaDeTrabajo(m_colOtrosTrabajo, propiedades::kObjOtros);
        if (linea.campos) {
            if (!textos.reg)
                (void)booObtenerObjetoDeLinea(linea, reg, propiedades::kObjRegDeclarado);
            (void)booObtenerObjetoDeLinea(linea, declarado, propiedades::kObjDeclarado);
            if (!textos.otros)
                (void)booObtenerObjetoDeLinea(linea, otros, propiedades::kObjOtros);
        } else {
            (void)booObtenerObjetoDesdeMAC(*mac, reg, propiedades::kObjRegDeclarado);
            (void)booObtenerObjetoDesdeMAC(*mac, declarado, propiedades::kObjDeclarado);
            (void)booObtenerObjetoDesdeMAC(*mac, otros, propiedades::kObjOtros);
        }
    });
    if ((!mac && !linea.campos) || !mapaDeclarante)
        return false;

    // A party of another filer, or one whose representative has no tax id of its own.
    bool otro = false;
    p_t.step([&] {
        otro = mapaDeclarante->count() != 3
            && claveDeclaranteDeMapa(mapaDeclarante)
                != (mac ? textoClave(*mac, QStringLiteral("K_203")) : vb::UCase(vb::Trim(linea.valor(QStringLiteral("K_203"), &m_indiceNifDeclarante))));
    });
    bool representanteSinNif = false;
    if (!otro)
        p_t.step([&] {
            const QString nifRep
                = textos.reg ? (*textos.reg)[1] : leer.strLeer(propiedades::kObjRegDeclarado, propiedades::kNifRep, reg);
            representanteSinNif = vb::UCase(vb::Trim(nifRep)) == propiedades::kNifProvisional;
        });
    if (otro || representanteSinNif) {
        p_booRechazar = true;
        strMotivoRechazo = motivo(otro ? 5 : 6);
        return true;
    }

    bool representante = false;
    // The full form reads the instances only.
    p_t.step([&] {
        (void)booDarFormatoDeclarado(mac ? *mac : kSinMapa, declarado, representante, false, reg, otros, &textos);
    });
    QString nif;
    QString nombre;
    p_t.step([&] {
        nif = vb::Trim(leer.strLeer(propiedades::kObjDeclarado, propiedades::kNif, declarado));
        nombre = vb::Trim(leer.strLeer(propiedades::kObjDeclarado, propiedades::kNombre, declarado));
        // A represented party's name went to NOMBRE_REP.
        if (nombre.isEmpty() && representante)
            nombre = vb::Trim(leer.strLeer(propiedades::kObjDeclarado, propiedades::kNombreRep, declarado));
        if (nif.isEmpty())
            nif = vb::Trim(leer.strLeer(propiedades::kObjDeclarado, propiedades::kNifRep, declarado));
    });
    if (nif.isEmpty()) {
        p_booRechazar = true;
        strMotivoRechazo = motivo(7);
        return p_t.ok();
    }

    // The filer: built from a short map, or the one validated under the tax id of its line.
    kv::CollectionPtr declarante;
    p_t.step([&] {
        declarante = objDeclaranteDeLinea(mapaDeclarante);
        // Its parties' collection is added by its first party line (the key is never blank).
        if (!declarante->find(m_claveDeclarados))
            (void)booAgregarObjeto(*declarante, true, kDeclarados);
    });
    if (!declarante)
        return false;
    const kv::CollectionPtr declarados = objObtenerObjeto(*declarante, m_claveDeclarados);

    // Grouping: one instance per party with key "B", type "A" and this year (or none), amounts
    // added; any other operation stands alone under the next running number.
    QString clave;
    p_t.step([&] {
        const std::int32_t devengo = leer.lngLeer(propiedades::kObjDeclarado, propiedades::kEjDevengo, declarado);
        const bool agrupado
            = vb::UCase(leer.strLeer(propiedades::kObjDeclarado, propiedades::kClaveOper, declarado)) == QLatin1String("B")
            && vb::UCase(leer.strLeer(propiedades::kObjDeclarado, propiedades::kTipoOper, declarado)) == QLatin1String("A")
            && (devengo == 2010 || devengo == 0);
        if (agrupado) {
            clave = representante ? nif + QLatin1Char('_') + nombre : nif;
            if (const kv::CollectionPtr guardado = objObtenerObjeto(*declarados, clave)) {
                const kv::Currency suma = leer.curLeer(propiedades::kObjDeclarado, propiedades::kImporteOper, guardado)
                    + leer.curLeer(propiedades::kObjDeclarado, propiedades::kImporteOper, declarado);
                registro::Asignar(propiedades::kObjDeclarado, QStringLiteral("IMPORTE_OPER"), suma, guardado);
                declarado = guardado;
            } else {
                (void)booAgregarObjeto(*declarados, false, clave, declarado);
            }
        } else {
            ++m_lngContadorValidacion;
            clave = QString::number(m_lngContadorValidacion);
            (void)booAgregarObjeto(*declarados, false, clave, declarado);
        }
        NotarDeclaradoEnUso(declarados, clave, declarado);
        // Storing finds the instance by this key.
        p_Registro.Poner(propiedades::kObjDeclarado, kClaveDeclaradoValidado, clave);
    });

    // What the line's groups in the error tree need, should a rental of it need them later.
    p_t.step([&] {
        if (!p_strClave.isEmpty())
            m_lineaDeclarado = { p_strClave, nombre, p_strClavePadre, false };
    });

    if (booCorrecciones(p_colModificaciones)) {
        p_booError = true;
        p_t.step([&] {
            AsegurarGruposDeclarado(p_Gestor, p_strClave);
            arbol(p_Gestor).AgregarColeccionErrores(p_strClave, p_colModificaciones);
        });
    }

    // A foreign party's tax-id error is marked "*" the first time it is met under this filer. The
    // code marked is noted here and its one mark registered only when errors are reported (one
    // mark in an empty set is always taken).
    std::optional<std::int32_t> codigoMarcado;
    p_t.step([&] {
        const QString codigo = leer.strLeer(propiedades::kObjDeclarado, propiedades::kProvinciaPaisCod, declarado);
        if (vb::Trim(codigo) != QLatin1String("99ES") && vb::Left(codigo, 2) == QLatin1String("99")) {
            const QString extranjero = leer.strLeer(propiedades::kObjDeclarado, propiedades::kNif, declarado)
                + vb::Trim(leer.strLeer(propiedades::kObjDeclarado, propiedades::kCodRep, declarado));
            if (!m_colClavesExtranjeros->contains(extranjero)) {
                m_colClavesExtranjeros->add(extranjero, extranjero);
                codigoMarcado = 3;
            } else {
                codigoMarcado = 0;
            }
        } else {
            codigoMarcado = 0;
        }
    });

    p_t.step([&] {
        const gerr::ListaErroresPtr lista = nuevaLista();
        gesval::ListaErroresGERR errores(lista);
        if (!gobjGestorValidaciones->booValidarDeclarado(
                declarado, declarante, false, strIdioma, intAppRevision, errores, true)) {
            p_booError = true;
            clsGestorMarcas marcas;
            if (codigoMarcado)
                marcas.AgregarMarca(*codigoMarcado, kMarcaError);
            InformarErrores(propiedades::kObjDeclarado, declarado, p_Registro, *lista, marcas, p_Gestor, p_strClave);
        }
    });

    p_t.step([&] {
        if (representante
            && vb::UCase(vb::Trim(leer.strLeer(propiedades::kObjDeclarado, propiedades::kNif, declarado))) == propiedades::kNifProvisional)
            AsignarDatosRepresentante(declarado, QStringLiteral("1"), true, true);
    });
    return std::nullopt;
}

// ---- Rental line --------------------------------------------------------------------------------

std::optional<bool> clsImportador::ValidarArrendamiento(const gimp::clsRegistroImp& p_Registro,
    gimp::clsGesImportacion& p_Gestor, const QString& p_strClave, const QString& p_strClavePadre, bool& p_booRechazar,
    const kv::CollectionPtr& p_colModificaciones, vb::Trap& p_t, bool& p_booError)
{
    // Reads through the rules' binding, which keeps where each property was found.
    const registro::Lecturas leer;
    kv::CollectionPtr mac;
    kv::CollectionPtr mapaDeclarante;
    kv::CollectionPtr arrendamiento;
    p_t.step([&] {
        mac = mapa(p_Registro, propiedades::kObjArrendamiento);
        mapaDeclarante = mapa(p_Registro, propiedades::kObjDeclarante);
        arrendamiento = nuevaInstancia(propiedades::kObjArrendamiento);
        (void)booObtenerObjetoDesdeMAC(*mac, arrendamiento, propiedades::kObjArrendamiento);
    });
    if (!mac || !mapaDeclarante)
        return false;
    bool otro = false;
    p_t.step([&] { otro = booOtroDeclarante(*mapaDeclarante, *mac, QStringLiteral("K_903")); });
    if (otro) {
        p_booRechazar = true;
        strMotivoRechazo = motivo(8);
        return true;
    }
    p_t.step([&] { (void)booDarFormatoArrendamiento(*mac, arrendamiento); });

    kv::CollectionPtr declarante;
    p_t.step([&] {
        declarante = objDeclaranteDeLinea(mapaDeclarante);
    });
    if (!declarante)
        return false;

    // The declared party the rental belongs to, among the filer's grouped parties.
    kv::CollectionPtr declarado;
    p_t.step([&] {
        // Only a short map (5 values) is read; a party line just read tells its count unsplit.
        if (p_Registro.intElementosMac(propiedades::kObjDeclarado) == 5) {
            const kv::CollectionPtr mapaDeclarado = mapa(p_Registro, propiedades::kObjDeclarado);
            const kv::CollectionPtr corto = nuevaInstancia(propiedades::kObjDeclarado);
            bool representante = false;
            (void)booDarFormatoDeclarado(*mapaDeclarado, corto, representante, true, nullptr, nullptr);
            (void)booAgregarObjeto(*declarante, true, kDeclarados);
            QString clave = leer.strLeer(propiedades::kObjDeclarado, propiedades::kNif, corto);
            if (representante)
                clave += QLatin1Char('_') + leer.strLeer(propiedades::kObjDeclarado, propiedades::kNombre, corto);
            const kv::CollectionPtr declarados = objObtenerObjeto(*declarante, kDeclarados);
            (void)booAgregarObjeto(*declarados, false, clave, corto);
            declarado = objObtenerObjeto(*declarados, clave);
            NotarDeclaradoEnUso(declarados, clave, declarado);
            return;
        }
        QString nif = vb::CStr(varObtenerValor(*mac, propiedades::kObjRegDeclarado, QStringLiteral("NIF_DDO"), false));
        bool conNombre = vb::UCase(nif) == propiedades::kNifProvisional;
        if (nif.isEmpty()) {
            nif = vb::CStr(varObtenerValor(*mac, propiedades::kObjRegDeclarado, QStringLiteral("NIF_REP"), false));
            conNombre = vb::UCase(nif) != propiedades::kNifProvisional;
        }
        QString clave = nif;
        if (conNombre)
            clave += QLatin1Char('_')
                + strFormatearNombre(
                    vb::CStr(varObtenerValor(*mac, propiedades::kObjRegDeclarado, QStringLiteral("NOMBRE"), false)), nif);
        if (const kv::CollectionPtr declarados = objObtenerObjeto(*declarante, kDeclarados)) {
            declarado = objObtenerObjeto(*declarados, clave);
            NotarDeclaradoEnUso(declarados, clave, declarado);
        }
    });

    if (!declarado) {
        // Not imported: its party was not validated, or does not group its operations.
        if (p_t.ok())
            p_t.step([&] {
                AgregarGrupoArrendamiento(p_Gestor, p_strClave, p_strClavePadre,
                    leer.strLeer(propiedades::kObjArrendamiento, propiedades::kReferenciaCat, arrendamiento));
                auto error = kv::Collection::create();
                error->add(strObtenerMensaje(QStringLiteral("IMP"), 1, strIdioma));
                error->add(
                    gobjGestorObjetos->strDescripcion(propiedades::kObjArrendamiento, QStringLiteral("REFERENCIA_CAT"), strIdioma));
                error->add(leer.strLeer(propiedades::kObjArrendamiento, propiedades::kReferenciaCat, arrendamiento));
                auto errores = kv::Collection::create();
                errores->add(error);
                arbol(p_Gestor).AgregarColeccionErrores(p_strClave, errores);
                p_booError = true;
            });
        return std::nullopt;
    }

    bool grupoHecho = false;
    const auto hacerGrupo = [&] {
        if (grupoHecho)
            return;
        grupoHecho = true;
        AgregarGrupoArrendamiento(p_Gestor, p_strClave, p_strClavePadre,
            leer.strLeer(propiedades::kObjArrendamiento, propiedades::kReferenciaCat, arrendamiento));
    };
    p_t.step([&] {
        (void)booAgregarObjeto(*declarado, true, kArrendamientos);
        (void)booAgregarObjeto(*objObtenerObjeto(*declarado, kArrendamientos), false, QString(), arrendamiento);
    });
    if (booCorrecciones(p_colModificaciones)) {
        p_booError = true;
        p_t.step([&] {
            hacerGrupo();
            arbol(p_Gestor).AgregarColeccionErrores(p_strClave, p_colModificaciones);
        });
    }
    clsGestorMarcas marcas;
    marcas.AgregarMarca(0, kMarcaError);
    p_t.step([&] {
        const gerr::ListaErroresPtr lista = nuevaLista();
        gesval::ListaErroresGERR errores(lista);
        if (!gobjGestorValidaciones->booValidarArrendamiento(arrendamiento, declarado, strIdioma, errores)) {
            p_booError = true;
            hacerGrupo();
            InformarErrores(propiedades::kObjArrendamiento, arrendamiento, p_Registro, *lista, marcas, p_Gestor, p_strClave);
        }
    });
    return std::nullopt;
}

// ---- Groups, marks and errors -------------------------------------------------------------------

clsImportador::LineaDeclarado* clsImportador::lineaDeclarado(const QString& p_strClave)
{
    return !p_strClave.isEmpty() && m_lineaDeclarado.clave == p_strClave ? &m_lineaDeclarado : nullptr;
}

void clsImportador::AsegurarGruposDeclarado(gimp::clsGesImportacion& p_Gestor, const QString& p_strClave)
{
    LineaDeclarado* const linea = lineaDeclarado(p_strClave);
    if (!linea || linea->grupos)
        return;
    linea->grupos = true;
    const QString nombre = linea->nombre;
    const QString clavePadre = linea->clavePadre;
    gpre::clsArbolErrores& a = arbol(p_Gestor);
    a.AgregarGrupo(grupo(4) + nombre, p_strClave, clavePadre + QStringLiteral("_DDO"), true, kInformativo);
    a.AgregarGrupo(grupo(5), p_strClave + QStringLiteral("_ARREN"), p_strClave, true, kInformativo);
}

void clsImportador::AgregarGrupoArrendamiento(gimp::clsGesImportacion& p_Gestor, const QString& p_strClave,
    const QString& p_strClavePadre, const QString& p_strReferencia)
{
    // Under its declared party's groups, made now when that line had no reason to make them.
    AsegurarGruposDeclarado(p_Gestor, p_strClavePadre);
    const QString padre
        = lineaDeclarado(p_strClavePadre) ? p_strClavePadre + QStringLiteral("_ARREN") : QString();
    arbol(p_Gestor).AgregarGrupo(grupo(6) + p_strReferencia, p_strClave, padre, true, kInformativo);
}

void clsImportador::InformarErrores(const QString& p_strObjeto, const kv::CollectionPtr& p_Instancia,
    const gimp::clsRegistroImp& p_Datos, gerr::clsListaErrores& p_Lista, const clsGestorMarcas& p_Marcas,
    gimp::clsGesImportacion& p_Gestor, const QString& p_strClave)
{
    const kv::CollectionPtr& entradas = p_Lista.colErrores();
    if (entradas && entradas->count() > 0) {
        QString marca;
        for (const kv::Variant& v : *entradas) {
            const auto e = v.toObjectAs<gerr::clsRegError>();
            if (!e)
                continue;
            marca = p_Marcas.strObtenerMarca(e->lngCodigo);
            if (marca != kMarcaError)
                break;
        }
        (void)booActualizarMarcaError(p_strObjeto, p_Instancia, p_Datos, marca);
    }
    if (p_strObjeto == propiedades::kObjDeclarado)
        AsegurarGruposDeclarado(p_Gestor, p_strClave);
    auto coleccion = kv::Collection::create();
    if (booObtenerColeccion(p_Lista, strIdioma, *coleccion, nullptr, true))
        arbol(p_Gestor).AgregarColeccionErrores(p_strClave, coleccion);
}

bool clsImportador::booActualizarMarcaError(const QString& strObjeto, const kv::CollectionPtr& colInstancia,
    const gimp::clsRegistroImp& colDatos, const QString& strMarca)
{
    QString clave;
    if (strObjeto == propiedades::kObjDeclarante)
        clave = QStringLiteral("K_1031");
    else if (strObjeto == propiedades::kObjDeclarado)
        clave = QStringLiteral("K_1032");
    else if (strObjeto == propiedades::kObjArrendamiento)
        clave = QStringLiteral("K_1033");
    else
        return false;
    vb::Trap t(QStringLiteral("Actualizar Marca Error"));
    t.step([&] { registro::Asignar(strObjeto, QStringLiteral("MARCA"), strMarca, colInstancia); });
    t.step([&] { mapa(colDatos, strObjeto)->add(strMarca, clave); });
    return true;
}

} // namespace tercio
