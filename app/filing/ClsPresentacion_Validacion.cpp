// Validation of the records of a filing: the rule's findings mark the record, fill the error
// tree and stop the filing.
#include "ClsPresentacion.h"

#include "CargaDeclarante.h"
#include "ListaErroresGERR.h"
#include "RegistroComun.h"
#include "SumasDeclaracion.h"
#include "clsGesPresentacion.h"
#include "clsGestorMarcas.h"

#include "core/Error.h"
#include "core/vb.h"

namespace tercio {

namespace {

const QString kPresentadorValidacion = QStringLiteral("PRESENTADOR");
const QString kDeclaranteValidacion = QStringLiteral("DECLARANTE");
const QString kDeclaradoValidacion = QStringLiteral("DECLARADO");
const QString kArrendamientoValidacion = QStringLiteral("ARRENDAMIENTO");
const QString kPlaceholderNifValidacion = QStringLiteral("X0000000T");
const QString kInformativoValidacion = QStringLiteral("INFORMATIVO");
// A stored value that its output record cannot hold as it is.
constexpr std::int32_t kErrorValorNoAdmitido = 9110;

QString claveValidacion(std::int32_t grupo)
{
    return QStringLiteral("K_") + QString::number(grupo);
}

gerr::ListaErroresPtr nuevaLista()
{
    gerr::ListaErroresPtr lista = gobjGestorErrores ? gobjGestorErrores->objCrearListaErrores() : nullptr;
    if (!lista)
        throw vb::Error(vb::errObjectNotSet);
    return lista;
}

// A foreign declared party: its country code begins with "99" and is not Spain's.
bool booExtranjero(const gobj::Instancia& declarado)
{
    const QString codigo = registro::strLeer(kDeclaradoValidacion, QStringLiteral("PROVINCIA_PAIS_COD"), declarado);
    return vb::Left(codigo, 2) == QLatin1String("99") && vb::Trim(codigo) != QLatin1String("99ES");
}

bool booErrorNif(const gerr::clsRegError& e, std::int32_t codigo)
{
    return e.lngCodigo == codigo && e.objCampo && e.objCampo->strNombre == QLatin1String("NIF");
}

} // namespace

bool ClsPresentacion::booMarcar(
    const QString& p_strObjeto, const gobj::Instancia& p_Registro, const gerr::clsListaErrores& p_Lista, bool p_booDeclarado)
{
    const kv::CollectionPtr& entradas = p_Lista.colErrores();
    if (!entradas || entradas->count() == 0)
        return true;
    clsGestorMarcas marcas;
    if (p_strObjeto == kDeclaranteValidacion) {
        const QString nif = vb::UCase(vb::Trim(registro::strLeer(kDeclaranteValidacion, QStringLiteral("NIF"), p_Registro)));
        marcas.AgregarMarca(nif == kPlaceholderNifValidacion ? 0 : 3, QStringLiteral("*"));
    } else if (p_strObjeto == kDeclaradoValidacion) {
        marcas.AgregarMarca(20, QStringLiteral("*"));
        marcas.AgregarMarca(booExtranjero(p_Registro) ? 0 : 3, QStringLiteral("*"));
    } else {
        marcas.AgregarMarca(0, QStringLiteral("*"));
    }
    // The first entry whose mark is not "*" decides; "*" only when every entry concerns the tax id.
    QString marca = QStringLiteral("*");
    for (const kv::Variant& v : *entradas) {
        const auto e = v.toObjectAs<gerr::clsRegError>();
        if (!e)
            continue;
        const QString m = p_booDeclarado && booErrorNif(*e, 1) ? QStringLiteral("*") : marcas.strObtenerMarca(e->lngCodigo);
        if (m != QLatin1String("*")) {
            marca = m;
            break;
        }
    }
    return booActualizarMarcaError(p_strObjeto, p_Registro, marca);
}

bool ClsPresentacion::booValidarRegistro(const QString& p_strTitulo, const QString& p_strObjeto,
    const std::function<bool(gesval::ListaErrores&)>& p_regla, const gobj::Instancia& p_Registro,
    gpre::clsGesPresentacion& p_Presentacion, std::int32_t p_lngGrupo, bool& p_booErrores,
    const std::function<void()>& p_agregarGrupo)
{
    vb::Trap t(p_strTitulo);
    gerr::ListaErroresPtr lista;
    bool pasa = true;
    t.step([&] {
        lista = nuevaLista();
        gesval::ListaErroresGERR errores(lista);
        pasa = p_regla(errores);
    });
    if (!lista || t.failed())
        return false;
    if (pasa)
        return true;
    // Once the rule has reported, the filing stops whatever happens below.
    p_booErrores = true;
    bool resultado = true;
    if (p_strObjeto == kDeclaranteValidacion || p_strObjeto == kDeclaradoValidacion
        || p_strObjeto == kArrendamientoValidacion)
        t.step([&] {
            if (!booMarcar(p_strObjeto, p_Registro, *lista, p_strObjeto == kDeclaradoValidacion))
                resultado = false;
        });
    if (p_agregarGrupo)
        t.step(p_agregarGrupo);
    auto coleccion = kv::Collection::create();
    t.step([&] {
        if (!booObtenerColeccion(*lista, strIdioma, *coleccion, nullptr, true)) {
            resultado = false;
            return;
        }
        p_Presentacion.objArbolErrores->AgregarColeccionErrores(claveValidacion(p_lngGrupo), coleccion);
    });
    return resultado && t.ok();
}

bool ClsPresentacion::booValoresNoAdmitidos(const registro::ValoresNoAdmitidos& p_Valores, const QString& p_strObjeto,
    const gobj::Instancia& p_Registro, gpre::clsGesPresentacion& p_Presentacion, std::int32_t p_lngGrupo,
    bool& p_booErrores, const std::function<void()>& p_agregarGrupo)
{
    if (p_Valores.isEmpty())
        return true;
    // Reported as a rule reports: no value is filed as another one.
    return booValidarRegistro(
        QStringLiteral("Valores No Admitidos"), p_strObjeto,
        [&](gesval::ListaErrores& l) {
            for (const registro::ValorNoAdmitido& v : p_Valores)
                (void)l.booAgregarError(kErrorValorNoAdmitido, v.objeto, v.propiedad, v.valor);
            return false;
        },
        p_Registro, p_Presentacion, p_lngGrupo, p_booErrores, p_agregarGrupo);
}

bool ClsPresentacion::booValidarRegistroPresentador(const gobj::Instancia& p_Presentador,
    gpre::clsGesPresentacion& p_Presentacion, std::int32_t p_lngGrupo, bool& p_booErrores)
{
    return booValidarRegistro(
        QStringLiteral("Validar Registro Presentador"), kPresentadorValidacion,
        [&](gesval::ListaErrores& l) { return gobjGestorValidaciones->booValidarPresentador(p_Presentador, strIdioma, l); },
        p_Presentador, p_Presentacion, p_lngGrupo, p_booErrores);
}

bool ClsPresentacion::booValidarRegistroDeclarante(const gobj::Instancia& p_Declarante,
    gpre::clsGesPresentacion& p_Presentacion, std::int32_t p_lngGrupo, bool& p_booErrores)
{
    return booValidarRegistro(
        QStringLiteral("Validar Registro Declarante"), kDeclaranteValidacion,
        [&](gesval::ListaErrores& l) {
            return gobjGestorValidaciones->booValidarDeclarante(p_Declarante, strIdioma, intAppRevision, l);
        },
        p_Declarante, p_Presentacion, p_lngGrupo, p_booErrores);
}

bool ClsPresentacion::booValidarTotalesPresentador(const gobj::Instancia& p_Otros,
    gpre::clsGesPresentacion& p_Presentacion, std::int32_t p_lngGrupo, bool& p_booErrores)
{
    return booValidarRegistro(
        QStringLiteral("Validar Totales Presentador"), QStringLiteral("OTROS"),
        [&](gesval::ListaErrores& l) {
            QString idioma = strIdioma;
            return gobjGestorValidaciones->booValidarTotalesPres(p_Otros, idioma, l);
        },
        p_Otros, p_Presentacion, p_lngGrupo, p_booErrores);
}

bool ClsPresentacion::booValidarTotalesDeclarante(const gobj::Instancia& p_Otros,
    gpre::clsGesPresentacion& p_Presentacion, std::int32_t p_lngGrupo, bool p_booExisteArren, bool& p_booErrores)
{
    return booValidarRegistro(
        QStringLiteral("Validar Totales Declarante"), QStringLiteral("OTROS"),
        [&](gesval::ListaErrores& l) {
            QString idioma = strIdioma;
            bool arrendamientos = p_booExisteArren;
            return gobjGestorValidaciones->booValidarTotalesDec(p_Otros, idioma, arrendamientos, l);
        },
        p_Otros, p_Presentacion, p_lngGrupo, p_booErrores);
}

bool ClsPresentacion::booValidarRegistroArrendamiento(const gobj::Instancia& p_Arrendamiento,
    const gobj::Instancia& p_Declarado, gpre::clsGesPresentacion& p_Presentacion, std::int32_t p_lngGrupo,
    std::int32_t p_lngGrupoArrendamientos, bool& p_booErrores)
{
    return booValidarRegistro(
        QStringLiteral("Validar Registro Arrendamiento"), kArrendamientoValidacion,
        [&](gesval::ListaErrores& l) {
            return gobjGestorValidaciones->booValidarArrendamiento(p_Arrendamiento, p_Declarado, strIdioma, l);
        },
        p_Arrendamiento, p_Presentacion, p_lngGrupo, p_booErrores,
        [&] {
            p_Presentacion.objArbolErrores->AgregarGrupo(strObtenerMensaje(QStringLiteral("GRP"), 6, strIdioma)
                    + QStringLiteral(": ")
                    + registro::strLeer(kArrendamientoValidacion, QStringLiteral("REFERENCIA_CAT"), p_Arrendamiento),
                claveValidacion(p_lngGrupo), claveValidacion(p_lngGrupoArrendamientos), true, kInformativoValidacion);
        });
}

bool ClsPresentacion::booValidarRegistroDeclarado(const gobj::Instancia& p_Declarado,
    const gobj::Instancia& p_Declarante, gpre::clsGesPresentacion& p_Presentacion, std::int32_t p_lngGrupo,
    std::int32_t p_lngGrupoDeclarados, bool& p_booErrorNif, bool& p_booErroresAgregados, const CargaDeclarante* p_Carga)
{
    vb::Trap t(QStringLiteral("Validar Registro Declarado"));
    p_booErroresAgregados = false;
    gerr::ListaErroresPtr lista;
    bool pasa = true;
    t.step([&] {
        if (!gobjGestorErrores)
            throw vb::Error(vb::errObjectNotSet);
        // Most parties pass: their error list is not made.
        gesval::ListaErroresDiferida errores([] { return gobjGestorErrores->objCrearListaErrores(); });
        bool existe = false;
        if (p_Carga) {
            existe = p_Carga->booExisteClaveOperacion(p_Declarado);
        } else {
            std::int32_t numero = 0;
            existe = booExisteClaveOperacion(p_Declarado, p_Declarante,
                registro::lngLeer(kDeclaradoValidacion, QStringLiteral("COD_OPER"), p_Declarado), false, numero, false);
        }
        pasa = gobjGestorValidaciones->booValidarDeclarado(
            p_Declarado, p_Declarante, existe, strIdioma, intAppRevision, errores, true);
        if (pasa)
            return;
        lista = errores.lista();
        if (!lista)
            throw vb::Error(vb::errObjectNotSet);
    });
    if (t.failed())
        return false;
    if (pasa)
        return true;

    bool resultado = true;
    t.step([&] {
        if (!booMarcar(kDeclaradoValidacion, p_Declarado, *lista, true))
            resultado = false;
    });
    t.step([&] {
        p_Presentacion.objArbolErrores->AgregarGrupo(strObtenerMensaje(QStringLiteral("GRP"), 4, strIdioma)
                + QStringLiteral(": ") + registro::strLeer(kDeclaradoValidacion, QStringLiteral("NOMBRE"), p_Declarado),
            claveValidacion(p_lngGrupo), claveValidacion(p_lngGrupoDeclarados), true, kInformativoValidacion);
    });
    // The first invalid tax id in list order is counted by the run instead of stopping it.
    gerr::RegErrorPtr errorNif;
    for (const kv::Variant& v : *lista->colErrores())
        if (const auto e = v.toObjectAs<gerr::clsRegError>(); e && booErrorNif(*e, 3)) {
            errorNif = e;
            break;
        }
    auto coleccion = kv::Collection::create();
    QList<gerr::RegErrorPtr> origenes;
    if (!booObtenerColeccion(*lista, strIdioma, *coleccion, &origenes, true))
        return false;
    t.step([&] {
        if (errorNif) {
            p_booErrorNif = true;
            const int posicion = static_cast<int>(origenes.indexOf(errorNif));
            if (posicion >= 0)
                coleccion->remove(posicion + 1);
        }
        if (coleccion->count() > 0) {
            p_Presentacion.objArbolErrores->AgregarColeccionErrores(claveValidacion(p_lngGrupo), coleccion);
            p_booErroresAgregados = true;
        }
    });
    return resultado && t.ok();
}

} // namespace tercio
