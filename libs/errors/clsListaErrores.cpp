// clsListaErrores: adding errors with their checks and limits, counts and properties by position.
#include "clsListaErrores.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gerr {

namespace {

QString normalLista(const QString& s)
{
    return vb::UCase(vb::Trim(s));
}

// Texts normalised only when they hold more than blanks.
void normalSiNoVacio(QString& s)
{
    // A text of blanks is left exactly as it came, so an early refusal in booAgregarError does not
    // change it; objCrearRegError later turns it into "".
    if (!vb::Trim(s).isEmpty())
        s = normalLista(s);
}

} // namespace

clsListaErrores::clsListaErrores() = default;

RegErrorPtr clsListaErrores::registro(int position) const
{
    // setColErrores can leave the list without a collection. Both throws rely on the callers to
    // catch them: the counting and property methods do so themselves.
    if (!m_colErrores)
        throw vb::Error(vb::errObjectNotSet);
    auto reg = m_colErrores->item(position).toObjectAs<clsRegError>();
    if (!reg)
        throw vb::Error(vb::errTypeMismatch);
    return reg;
}

DefErrorPtr clsListaErrores::definicion(const clsGestorErrores& gestor, const clsRegError& error) const
{
    // A miss shows the manager's box first and then becomes an exception, so callers can use the
    // result without a null test.
    auto def = gestor.objDefError(error.lngCodigo);
    if (!def)
        throw vb::Error(vb::errObjectNotSet);
    return def;
}

// ---- Adding -------------------------------------------------------------------------------------

bool clsListaErrores::booExisteError(std::int32_t codigo)
{
    bool found = false;
    vb::Trap trap(QStringLiteral("Existe Error"), platform::vbInformation);
    // The lookup itself shows the box for an undefined code, which is why booAgregarError returns
    // false without a message of its own. A list that has not been given a manager creates its
    // empty one here and finds nothing.
    trap.step([&] { found = objGestorErrores()->objDefError(codigo) != nullptr; });
    return trap.ok() && found;
}

bool clsListaErrores::booExisteObjeto(QString& objeto)
{
    bool found = false;
    vb::Trap trap(QStringLiteral("Existe Objeto"), platform::vbInformation);
    trap.step([&] {
        objeto = normalLista(objeto);
        found = objGestorErrores()->objDefObjeto(objeto) != nullptr;
    });
    return trap.ok() && found;
}

bool clsListaErrores::booExisteCampo(QString& objeto, QString& campo)
{
    bool found = false;
    vb::Trap trap(QStringLiteral("Existe Campo"), platform::vbInformation);
    trap.step([&] {
        objeto = normalLista(objeto);
        campo = normalLista(campo);
        // This looks up the object as well, so a false result can mean that either the object or
        // the field is undefined.
        found = objGestorErrores()->objDefCampo(objeto, campo) != nullptr;
    });
    return trap.ok() && found;
}

CampoRegErrorPtr clsListaErrores::objCrearCampoRegError(QString& nombre, std::int32_t ndx, QString& valor)
{
    CampoRegErrorPtr campo;
    vb::Trap trap(QStringLiteral("Crear Objeto CampoRegError"), platform::vbInformation);
    trap.step([&] {
        // The names are references into the caller's arguments, so the normalised texts travel
        // back as well as into the new field.
        nombre = normalLista(nombre);
        valor = normalLista(valor);
        campo = std::make_shared<clsCampoRegError>();
        campo->strNombre = nombre;
        campo->lngNdx = ndx;
        campo->strValor = valor;
    });
    return trap.ok() ? campo : nullptr;
}

RegErrorPtr clsListaErrores::objCrearRegError(ArgumentosError& a)
{
    const QString title = QStringLiteral("Crear Objeto RegError");
    vb::Trap trap(title, platform::vbInformation);
    RegErrorPtr reg;
    trap.step([&] {
        // All six texts are normalised without the blank test used in booAgregarError, so a value
        // of three blanks is stored as "". Because this changes the caller's struct, it happens
        // only after the definitions have been checked.
        for (QString* s : {&a.strObjeto, &a.strTextoComplementario, &a.strCampo, &a.strValorCampo,
                           &a.strCampoAdicional, &a.strValorCampoAdicional})
            *s = normalLista(*s);
        reg = std::make_shared<clsRegError>();
        reg->lngCodigo = a.lngCodigo;
        reg->strObjeto = a.strObjeto;
        reg->lngObjetoNdx = a.lngObjetoNdx;
        reg->strTextoComplementario = a.strTextoComplementario;
        // The record refers to the same collection the caller passed, so later changes to it show
        // in the record. When none was passed it gets an empty one, so readers do not meet a null.
        reg->colValoresAdicionales = a.colValoresAdicionales ? a.colValoresAdicionales : kv::Collection::create();
        reg->objCampo = objCrearCampoRegError(a.strCampo, a.lngNdxCampo, a.strValorCampo);
        if (!reg->objCampo) {
            platform::MsgBox(QStringLiteral("Error en la creación del campo"), platform::vbInformation, title);
            trap.fail();
            return;
        }
        // The second field is optional: with a blank name no object is created for it, and its
        // position and value are ignored.
        if (!vb::Trim(a.strCampoAdicional).isEmpty()) {
            reg->objCampoAdicional
                = objCrearCampoRegError(a.strCampoAdicional, a.lngNdxCampoAdicional, a.strValorCampoAdicional);
            if (!reg->objCampoAdicional) {
                platform::MsgBox(QStringLiteral("Error en la creación del campo adicional"), platform::vbInformation,
                                 title);
                trap.fail();
            }
        }
    });
    return trap.ok() ? reg : nullptr;
}

bool clsListaErrores::booAgregarError(ArgumentosError& a)
{
    const QString title = QStringLiteral("Agregar Error");
    vb::Trap trap(title, platform::vbInformation);
    // Normalising comes before the checks, so the names that are verified are the ones stored in
    // the record.
    a.strObjeto = normalLista(a.strObjeto);
    a.strCampo = normalLista(a.strCampo);
    normalSiNoVacio(a.strCampoAdicional);
    normalSiNoVacio(a.strValorCampo);
    normalSiNoVacio(a.strValorCampoAdicional);
    normalSiNoVacio(a.strTextoComplementario);

    // The || stops at the first miss: an undefined code shows one box and the object is not looked
    // up.
    if (!booExisteError(a.lngCodigo) || !booExisteObjeto(a.strObjeto))
        return false;
    bool generico = false;
    // generico starts as false, so if the test itself fails the field still has to pass the
    // definition check.
    trap.quiet([&] { generico = clsGestorErrores::booCampoGenerico(a.strCampo); });
    // A generic field skips only its own check. The object must still be defined, and so must an
    // additional field when one is named.
    if (!generico && !booExisteCampo(a.strObjeto, a.strCampo))
        return false;
    if (!vb::Trim(a.strCampoAdicional).isEmpty() && !booExisteCampo(a.strObjeto, a.strCampoAdicional))
        return false;

    const RegErrorPtr reg = objCrearRegError(a);
    if (!reg) {
        platform::MsgBox(QStringLiteral("Error en la creación del Registro de Error"), platform::vbInformation, title);
        return false;
    }
    trap.step([&] {
        // The severity comes from the definition in the list's own manager, not from the
        // arguments.
        const auto def = definicion(*objGestorErrores(), *reg);
        bool agregar = true;
        // The limit is compared with the running counter, before adding. With a maximum of 2, the
        // third AVISO finds 2 >= 2, sets the flag and is left out, while the call still returns
        // true; with a maximum of 0 the test is skipped and AVISO errors are kept without limit.
        if (def->booEsAviso(*objGestorErrores()) && m_lngNumMax_Avisos > 0 && m_lngAvisos >= m_lngNumMax_Avisos) {
            m_booDemasiadosAvisos = true;
            agregar = false;
        }
        // GRAVE errors have a counter and limit of their own, so a full quota of AVISO errors does
        // not keep them out. MENSAJE errors have no limit.
        if (def->booEsGrave(*objGestorErrores()) && m_lngNumMax_Errores > 0 && m_lngGraves >= m_lngNumMax_Errores) {
            m_booDemasiadosGraves = true;
            agregar = false;
        }
        // Leaving here keeps refused errors out of the counters too, so these count what was
        // accepted.
        if (!agregar)
            return;
        // These counters feed the _Rapida getters, which answer without walking the list or
        // consulting definitions.
        if (def->booEsAviso(*objGestorErrores()))
            ++m_lngAvisos;
        else if (def->booEsGrave(*objGestorErrores()))
            ++m_lngGraves;
        else if (def->booEsMensaje(*objGestorErrores()))
            ++m_lngMensajes;
        if (!m_colErrores)
            throw vb::Error(vb::errObjectNotSet);
        m_colErrores->add(reg);
    });
    return trap.ok();
}

bool clsListaErrores::booAgregarError(std::int32_t p_lngCodigo, const QString& p_strObjeto, std::int32_t p_lngObjetoNdx,
                                      const QString& p_strCampo, const QString& p_strCampoAdicional,
                                      std::int32_t p_lngNdxCampo, std::int32_t p_lngNdxCampoAdicional,
                                      const QString& p_strValorCampo, const QString& p_strValorCampoAdicional,
                                      const QString& p_strTextoComplementario,
                                      const kv::CollectionPtr& p_colValoresAdicionales)
{
    // The values must follow the member order of ArgumentosError; swapping two of the same type
    // would still compile. The struct holds copies, so the normalising done by the other overload
    // does not reach this caller's texts.
    ArgumentosError a{p_lngCodigo,          p_strObjeto,    p_lngObjetoNdx,           p_strCampo,
                      p_strCampoAdicional,  p_lngNdxCampo,  p_lngNdxCampoAdicional,   p_strValorCampo,
                      p_strValorCampoAdicional, p_strTextoComplementario, p_colValoresAdicionales};
    return booAgregarError(a);
}

// ---- Counts and properties ----------------------------------------------------------------------

std::int32_t clsListaErrores::lngNumRegistrosTipo(const GestorErroresPtr& gestor, const QString& tipo)
{
    std::int32_t count = 0;
    try {
        if (!m_colErrores)
            return 0;
        // Both sides are normalised, so case and outer blanks do not matter here, unlike in
        // booEsTipoError.
        const QString wanted = normalLista(tipo);
        for (int i = 1; i <= m_colErrores->count(); ++i) {
            const auto reg = registro(i);
            // A code that the given manager does not define throws and ends the count: with five
            // errors and the third undefined, only the first two are examined.
            if (normalLista(definicion(*gestor, *reg)->strTipo()) == wanted)
                ++count;
        }
    } catch (const std::exception&) {
        // Counting ignores errors: the errors counted so far stand.
    }
    return count;
}

std::int32_t clsListaErrores::lngNumErroresGraves(const GestorErroresPtr& p_objGesErr)
{
    // Severity is judged by the manager passed in, so the count can differ from
    // lng_NumErroresGraves_Rapida, which reflects the list's own manager at the time of adding.
    return lngNumRegistrosTipo(p_objGesErr, strCodigoGRAVE());
}

std::int32_t clsListaErrores::lngNumAvisos(const GestorErroresPtr& p_objGesErr)
{
    return lngNumRegistrosTipo(p_objGesErr, strCodigoAVISO());
}

std::int32_t clsListaErrores::lngNumMensajes(const GestorErroresPtr& p_objGesErr)
{
    return lngNumRegistrosTipo(p_objGesErr, strCodigoMENSAJE());
}

void clsListaErrores::ObtenerPartesError(const GestorErroresPtr& p_objGestorErrores, std::int32_t p_lngError,
                                         const QString& p_strIdioma, QString& p_strDescripcionCampo,
                                         QString& p_strDescripcionError, QString& p_strTipo)
{
    // Cleared first, so a position out of range or a missing manager leaves three empty texts
    // rather than values from an earlier call.
    p_strDescripcionCampo.clear();
    p_strDescripcionError.clear();
    p_strTipo.clear();
    try {
        // Positions run from 1 to lngNumErrores(), which is 0 without a collection, so an empty
        // list rejects every position before registro is reached.
        if (p_lngError >= 1 && p_lngError <= lngNumErrores() && p_objGestorErrores)
            registro(p_lngError)->ObtenerPartesError(*p_objGestorErrores, p_strIdioma, p_strDescripcionCampo,
                                                     p_strDescripcionError, p_strTipo);
    } catch (const std::exception&) {
    }
}

PropiedadesErrorPtr clsListaErrores::objPropiedadesRegistro(std::int32_t p_lngRegistro, const GestorErroresPtr& p_objGE,
                                                            const QString& p_strIdioma)
{
    try {
        // An invalid position, a missing manager and an error while reading all give null, so the
        // caller needs one test and no exception handling.
        if (p_lngRegistro < 1 || p_lngRegistro > lngNumErrores() || !p_objGE)
            return nullptr;
        return registro(p_lngRegistro)->objPropiedades(*p_objGE, p_strIdioma);
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace gerr
