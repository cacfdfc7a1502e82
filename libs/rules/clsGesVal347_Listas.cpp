// Lookups of coded fields in the bilingual lists (rows keyed "K_" + code, or numbered).
#include "clsGesVal347.h"

#include "GesValUtil.h"

#include "core/vb.h"

#include <algorithm>
#include <optional>

namespace gesval {

using detail::fila;

namespace detail {

bool claveNumerada(const QString& clave, int numero)
{
    // The number's decimal digits, written backwards from the end (a minus sign first).
    char cifras[16];
    int n = 0;
    long long resto = numero < 0 ? -static_cast<long long>(numero) : numero;
    do {
        cifras[sizeof cifras - 1 - n++] = static_cast<char>('0' + resto % 10);
        resto /= 10;
    } while (resto > 0);
    if (numero < 0)
        cifras[sizeof cifras - 1 - n++] = '-';
    const char* const inicio = cifras + sizeof cifras - n;
    if (clave.size() != 2 + n || clave[0] != QLatin1Char('K') || clave[1] != QLatin1Char('_'))
        return false;
    for (int j = 0; j < n; ++j)
        if (clave[2 + j] != QLatin1Char(inicio[j]))
            return false;
    return true;
}

} // namespace detail

namespace {

const QString kCodigo = QStringLiteral("CODIGO");
const QString kDesCas = QStringLiteral("DES_CAS");

// Whether the list has a row under "K_" + the code trimmed and upper-cased with a Spanish
// description.
bool filaConDescripcion(const kv::CollectionPtr& lista, const QString& codigo)
{
    return !fila(lista, kv::key(vb::UCase(vb::Trim(codigo)))).text(kDesCas).isEmpty();
}

// Whether any row, by position, has the code (both trimmed and upper-cased). With a place to keep
// it, the answer is kept with the rows looked at, and taken again for the same code while the
// list and those rows are unchanged (each held, so that no address can be reused).
bool codigoEnLista(const kv::CollectionPtr& lista, const QString& codigo, CodigoVisto* visto = nullptr)
{
    if (!lista)
        throw vb::Error(vb::errObjectNotSet);
    if (visto && visto->lista == lista && visto->revision == lista->revision() && visto->codigo == codigo
        && std::all_of(visto->filas.begin(), visto->filas.end(),
                       [](const auto& f) { return f.first->revision() == f.second; })) {
        return visto->encontrado;
    }
    const QString buscado = vb::UCase(vb::Trim(codigo));
    std::vector<std::pair<kv::CollectionPtr, std::uint64_t>> filas;
    bool encontrado = false;
    for (int i = 1; i <= lista->count() && !encontrado; ++i) {
        const kv::CollectionPtr f = detail::filaCompartida(lista, i);
        encontrado = vb::UCase(vb::Trim(f->text(kCodigo))) == buscado;
        if (visto)
            filas.emplace_back(f, f->revision());
    }
    if (visto)
        *visto = CodigoVisto{lista, lista->revision(), std::move(filas), codigo, encontrado};
    return encontrado;
}

// Two codes of one kind (whole numbers or texts) and value, whose texts are therefore the same.
bool mismoCodigo(const kv::Variant& a, const kv::Variant& b)
{
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case kv::VarType::Integer:
    case kv::VarType::Long:
        return a.toLong() == b.toLong();
    case kv::VarType::String:
        return a.toString() == b.toString();
    default:
        return false;
    }
}

enum class Recorrido { PorClaveNumerada, PorPosicion };

// Name-to-code or code-to-name search shared by provinces, situations and countries. With a
// place to keep it, a search that ends without a run-time error is kept with the rows it looked
// at, and its answer taken again for the same question while the list and those rows are
// unchanged.
bool buscarCodigoODescripcion(const kv::CollectionPtr& lista, Recorrido recorrido, QString& nombre,
                              bool& encontrado, const QString& idioma, std::int32_t& codigo, bool porCodigo,
                              std::optional<clsGesVal347::BusquedaVista>* vista = nullptr)
{
    if (vista && *vista) {
        const clsGesVal347::BusquedaVista& v = **vista;
        if (lista && v.lista == lista && v.revision == lista->revision() && v.porCodigo == porCodigo
            && v.idioma == idioma && (porCodigo ? v.codigo == codigo : v.nombre == nombre)
            && std::all_of(v.filas.begin(), v.filas.end(),
                           [](const auto& f) { return f.first->revision() == f.second; })) {
            if (v.encontrado) {
                encontrado = true;
                if (porCodigo)
                    nombre = v.nombreHallado;
                else
                    codigo = v.codigoHallado;
            }
            return v.encontrado;
        }
    }
    std::optional<clsGesVal347::BusquedaVista> nueva;
    if (vista) {
        vista->reset();
        // Assigned, not emplace()d: clang takes a nested type with member initialisers for one
        // that cannot be default-constructed there.
        nueva = clsGesVal347::BusquedaVista {};
        nueva->porCodigo = porCodigo;
        nueva->idioma = idioma;
        if (porCodigo)
            nueva->codigo = codigo;
        else
            nueva->nombre = nombre;
    }
    vb::Trap trap(QString{});
    trap.quiet([&] {
        if (!lista)
            throw vb::Error(vb::errObjectNotSet);
        const QString columna = porCodigo ? kCodigo : detail::columnaComparada(idioma);
        if (columna.isEmpty())
            return; // no description column for this language: nothing can match
        const QString buscado = vb::UCase(vb::Trim(nombre));
        // The rows of a list hold their columns alike: a kept key finds the column where it stood
        // in the row before (checked, and looked up as by name when it is not there).
        const auto texto = [](const kv::Collection& f, const kv::Collection::Key& clave) -> const QString& {
            const kv::Variant* v = f.find(clave);
            if (!v)
                throw vb::Error(vb::errInvalidCall); // as reading a missing column by name
            return v->toString();
        };
        const int n = lista->count();
        if (nueva)
            nueva->filas.reserve(static_cast<std::size_t>(n));
        // By name, the language's column first, then the other language's: a name stored in
        // either language is the province's (or situation's, or country's).
        const QString otra = porCodigo ? QString() : detail::columnaOtroIdioma(idioma);
        const QString columnas[] = {columna, otra};
        for (int c = 0; c < 2 && !columnas[c].isEmpty(); ++c) {
            const kv::Collection::Key claveColumna(columnas[c]);
            const bool primera = c == 0;
            for (int i = 1; i <= n; ++i) {
                // Row "K_" + i: the item at position i when that is its very key (keys are unique),
                // looked up by the key otherwise.
                const kv::CollectionPtr filaVista
                    = recorrido == Recorrido::PorPosicion || detail::claveNumerada(lista->keyAt(i), i)
                    ? detail::filaCompartida(lista, i)
                    : detail::filaCompartida(lista, kv::key(i));
                const kv::Collection& f = *filaVista;
                if (nueva && primera)
                    nueva->filas.emplace_back(filaVista, filaVista->revision());
                const bool coincide = porCodigo ? detail::lngDeTexto(texto(f, claveColumna)) == codigo
                                                : texto(f, claveColumna) == buscado;
                if (!coincide)
                    continue;
                encontrado = true;
                if (porCodigo)
                    nombre = f.text(detail::columnaDevuelta(idioma));
                else
                    codigo = detail::lngDeTexto(f.text(kCodigo));
                return;
            }
        }
    });
    if (nueva && trap.ok()) {
        nueva->lista = lista;
        nueva->revision = lista->revision();
        nueva->encontrado = encontrado;
        nueva->nombreHallado = nombre;
        nueva->codigoHallado = codigo;
        *vista = std::move(nueva);
    }
    return encontrado && trap.ok();
}

} // namespace

bool clsGesVal347::booValidarSiglas(const kv::CollectionPtr& p_colSiglas, QString& p_strCod)
{
    vb::Trap trap(QString{});
    bool correcto = false;
    trap.quiet([&] { correcto = filaConDescripcion(p_colSiglas, p_strCod); });
    return correcto && trap.ok();
}

bool clsGesVal347::booValidarCodProvincia_Situacion_2(const kv::CollectionPtr& p_colProvincias,
                                                      const QString& p_strCod)
{
    vb::Trap trap(QString{});
    bool correcto = false;
    trap.quiet([&] { correcto = filaConDescripcion(p_colProvincias, p_strCod); });
    return correcto && trap.ok();
}

bool clsGesVal347::booValidarTipoVia(const kv::CollectionPtr& p_colSiglas, const QString& p_strCod,
                                     bool& p_booCorrecta, const QString& p_strIdioma, QString& p_strDesVia)
{
    vb::Trap trap(QString{});
    p_booCorrecta = false;
    p_strDesVia.clear();
    trap.quiet([&] {
        if (!p_colSiglas)
            throw vb::Error(vb::errObjectNotSet);
        const QString buscado = vb::Trim(p_strCod);
        for (int i = 1; i <= p_colSiglas->count(); ++i) {
            // Street types are filed under their order number written with three digits.
            kv::Collection& f = fila(p_colSiglas, QStringLiteral("K_%1").arg(i, 3, 10, QLatin1Char('0')));
            if (vb::Trim(f.text(kCodigo)) == buscado) {
                p_booCorrecta = true;
                p_strDesVia = f.text(detail::columnaDevuelta(p_strIdioma));
                return;
            }
        }
    });
    return p_booCorrecta && !p_strDesVia.isEmpty() && trap.ok();
}

bool clsGesVal347::booValidarTipoVia(const kv::CollectionPtr& p_colSiglas, const QString& p_strCod,
                                     bool& p_booCorrecta, const QString& p_strIdioma)
{
    QString descripcion;
    return booValidarTipoVia(p_colSiglas, p_strCod, p_booCorrecta, p_strIdioma, descripcion);
}

bool clsGesVal347::booValidarProvincia(const kv::CollectionPtr& p_colProvincias, QString& p_strProvincia,
                                       bool& p_booCorrecta, QString& p_strIdioma,
                                       std::int32_t& p_lngCodProvincia, bool p_booCodProvincia)
{
    p_booCorrecta = false;
    if (p_booCodProvincia)
        p_strProvincia.clear();
    else
        p_lngCodProvincia = 0;
    return buscarCodigoODescripcion(p_colProvincias, Recorrido::PorClaveNumerada, p_strProvincia,
                                    p_booCorrecta, p_strIdioma, p_lngCodProvincia, p_booCodProvincia,
                                    &m_provinciaVista);
}

bool clsGesVal347::booValidarSituacion(const kv::CollectionPtr& p_colSituacion, QString& p_strSituacion,
                                       bool& p_booCorrecta, QString& p_strIdioma,
                                       std::int32_t& p_lngCodSituacion, bool p_booCodSituacion)
{
    p_booCorrecta = false;
    return buscarCodigoODescripcion(p_colSituacion, Recorrido::PorClaveNumerada, p_strSituacion,
                                    p_booCorrecta, p_strIdioma, p_lngCodSituacion, p_booCodSituacion,
                                    &m_situacionVista);
}

bool clsGesVal347::booValidarPais(const kv::CollectionPtr& p_colPaises, QString& p_strPais, bool& p_booCorrecta,
                                  QString& p_strIdioma, std::int32_t& p_lngCodPais, bool p_booCodPais)
{
    p_booCorrecta = false;
    return buscarCodigoODescripcion(p_colPaises, Recorrido::PorPosicion, p_strPais, p_booCorrecta,
                                    p_strIdioma, p_lngCodPais, p_booCodPais, &m_paisVista);
}

bool clsGesVal347::booValidarProvinciaPais(const kv::CollectionPtr& p_colProvinciaPais, kv::Variant& p_varCodigo,
                                           QString& p_strDescripcion, QString& p_strIdioma,
                                           ListaErrores& p_objListaErrores)
{
    vb::Trap trap(QString{});
    bool encontrado = false;
    QString recortado;
    // The code's text, made when the lookup needs it or an error names it; the text of a whole
    // number cannot fail, any other is made first, as it always was.
    const bool entero = p_varCodigo.type() == kv::VarType::Long || p_varCodigo.type() == kv::VarType::Integer;
    std::optional<QString> codigoTexto;
    if (!entero)
        codigoTexto = vb::CStr(p_varCodigo);
    const auto codigo = [&]() -> const QString& {
        if (!codigoTexto)
            codigoTexto = vb::CStr(p_varCodigo);
        return *codigoTexto;
    };
    QString recortadoOtro;
    const auto encontrada = [&](const QString& texto, const QString& textoOtro) {
        // Cut to the length of the given description, so that its first letters are enough. The
        // name in the other language is as good: data entered in one language file in the other.
        if (!texto.isEmpty()) {
            recortado = texto.left(p_strDescripcion.size());
            encontrado = true;
        }
        if (!textoOtro.isEmpty()) {
            recortadoOtro = textoOtro.left(p_strDescripcion.size());
            encontrado = true;
        }
    };
    trap.quiet([&] {
        const QString columna = detail::columnaComparada(p_strIdioma);
        // Parties mostly share a few provinces: the description of the last lookup is taken again
        // while its list and row are unchanged and the code is the same value of the same kind.
        if (const auto& v = m_descripcionVista; v && v->lista == p_colProvinciaPais
            && v->revisionLista == p_colProvinciaPais->revision() && v->revisionFila == v->fila->revision()
            && mismoCodigo(v->codigo, p_varCodigo) && v->columna == columna) {
            encontrada(v->texto, v->textoOtroIdioma);
            return;
        }
        m_descripcionVista.reset();
        const kv::CollectionPtr f = detail::filaCompartida(p_colProvinciaPais, kv::key(codigo()));
        const QString texto = vb::Trim(f->text(columna));
        const QString otra = detail::columnaOtroIdioma(p_strIdioma);
        const QString textoOtro = otra.isEmpty() ? QString() : vb::Trim(f->text(otra));
        if (entero || p_varCodigo.isString())
            m_descripcionVista = DescripcionVista{p_colProvinciaPais, p_colProvinciaPais->revision(), f,
                                                  f->revision(), p_varCodigo, columna, texto, textoOtro};
        encontrada(texto, textoOtro);
    });
    const QString objeto = m_objDeclarado;
    bool errorAgregado = false;
    if (encontrado) {
        const QString dada = vb::Trim(p_strDescripcion);
        if (dada.isEmpty()) {
            p_objListaErrores.booAgregarError(1, objeto, QStringLiteral("PROVINCIA_PAIS"), p_strDescripcion);
            errorAgregado = true;
        } else if (!(!recortado.isEmpty() && detail::igualesEnMayusculas(recortado, dada))
                   && !(!recortadoOtro.isEmpty() && detail::igualesEnMayusculas(recortadoOtro, dada))) {
            p_objListaErrores.booAgregarError(7, objeto, QStringLiteral("PROVINCIA_PAIS"), p_strDescripcion);
            errorAgregado = true;
        }
    } else {
        p_objListaErrores.booAgregarError(7, objeto, QStringLiteral("PROVINCIA_PAIS_COD"), codigo());
        errorAgregado = true;
    }
    return encontrado && !errorAgregado;
}

bool clsGesVal347::booValidarClaveOperacion(const kv::CollectionPtr& p_colClaveOper, QString& p_strClaveOper)
{
    vb::Trap trap(QString{});
    bool correcto = false;
    // The kept answer is dropped first: a lookup that fails leaves none behind.
    CodigoVisto visto = std::move(m_claveOperacionVista);
    m_claveOperacionVista = CodigoVisto();
    trap.quiet([&] {
        correcto = codigoEnLista(p_colClaveOper, p_strClaveOper, &visto);
        m_claveOperacionVista = std::move(visto);
    });
    return correcto && trap.ok();
}

bool clsGesVal347::booValidarNifsEntidades(const kv::CollectionPtr& p_colNifsEntidades, QString& p_strNif)
{
    vb::Trap trap(QString{});
    bool correcto = false;
    trap.quiet([&] { correcto = codigoEnLista(p_colNifsEntidades, p_strNif); });
    return correcto && trap.ok();
}

bool clsGesVal347::booValidarCodigoPostal(const kv::CollectionPtr& lista, const QString& cp, bool& encontrado,
                                          std::int32_t& codProvincia)
{
    vb::Trap trap(QStringLiteral("Validar Codigo Postal"));
    encontrado = false;
    trap.step([&] {
        const std::int32_t prefijo = detail::lngDeTexto(cp.left(2));
        if (!lista)
            throw vb::Error(vb::errObjectNotSet);
        for (int i = 1; i <= lista->count(); ++i) {
            const std::int32_t codigo = detail::lngDeTexto(fila(lista, kv::key(i)).text(kCodigo));
            if (codigo == prefijo) {
                encontrado = true;
                codProvincia = codigo;
                return;
            }
        }
    });
    return trap.ok() && codProvincia != 0;
}

} // namespace gesval
