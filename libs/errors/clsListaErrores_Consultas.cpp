// clsListaErrores: the first error of a severity, presence tests, listings and GestionMensaje.
#include "clsListaErrores.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"


namespace gerr {

namespace {

// Order given to a pseudo-field, after every real field.
constexpr std::int32_t kOrdenCampoGenerico = 99999999;

// The message text of the first record of a severity, or the empty text when there is none, no
// manager, or anything fails on the way.
template <class Hay, class Primero>
QString strMensajePrimero(Hay hay, Primero primero, const GestorErroresPtr& gestor, const QString& idioma)
{
    // Covers the presence test, the search and the composing of the text. Whatever throws a
    // std::exception in between ends as the empty text, so the caller cannot tell a failure from a
    // list without that severity.
    try {
        // The test has to come before the search: objPrimerError searches with informar set, so on
        // a list without grave errors the search itself would bring up the "No se pudo encontrar"
        // box.
        if (!hay())
            return {};
        const auto reg = primero();
        QString campo;
        // The record was chosen with the list's own manager, while the text comes from the manager
        // passed in. A null record or a null manager gives the empty text. The field name that
        // strMsgBox hands back in campo is dropped here.
        return reg && gestor ? reg->strMsgBox(*gestor, idioma, campo) : QString();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

// ---- First error of a severity ------------------------------------------------------------------

QString clsListaErrores::strPrimerObjetoErroneo(const QString& tipo)
{
    // Kept outside the step so that it outlives the lambda. It may hold a candidate when a later
    // record fails, which is why the return looks at trap.ok() first.
    QString objeto;
    vb::Trap trap(QStringLiteral("Primer Objeto Erróneo"), platform::vbInformation);
    trap.step([&] {
        std::int32_t mejor = 0;
        // Tells "no candidate yet" apart from a candidate of order 0, so no order value has to be
        // reserved as a starting mark.
        bool hay = false;
        // Records are numbered from 1 up to and including lngNumErrores().
        for (int i = 1; i <= lngNumErrores(); ++i) {
            const auto reg = registro(i);
            // The severity is not stored in the record; it comes from the error's definition in
            // the manager.
            if (definicion(*objGestorErrores(), *reg)->strTipo() != tipo)
                continue;
            // The look-up works on a copy, and the answer below is taken from the record itself,
            // so the result is the name as registered.
            QString nombre = reg->strObjeto;
            const auto def = objGestorErrores()->objDefObjeto(nombre);
            // An object without a definition has no order to compare. The throw ends the whole
            // search, not just this record, and the method answers with the empty text even if an
            // earlier record had qualified.
            if (!def)
                throw vb::Error(vb::errObjectNotSet);
            // The comparison is strict, so between equal orders the record registered first wins.
            // With orders 30, 10, 10 the first is taken, the second replaces it and the third
            // leaves it alone.
            if (!hay || def->lngOrden < mejor) {
                hay = true;
                mejor = def->lngOrden;
                objeto = reg->strObjeto;
            }
        }
    });
    return trap.ok() ? objeto : QString();
}

// Same search for the lowest order as for objects, narrowed to the records of one object. An empty
// answer can mean no matching record, a chosen record without a field name, or a failure.
QString clsListaErrores::strPrimerCampoErroneo(const QString& objeto, const QString& tipo)
{
    QString campo;
    vb::Trap trap(QStringLiteral("Primer Objeto Erróneo"), platform::vbInformation);
    trap.step([&] {
        std::int32_t mejor = 0;
        bool hay = false;
        for (int i = 1; i <= lngNumErrores(); ++i) {
            const auto reg = registro(i);
            // The object is compared first, so the error definition is looked up just for the
            // records of this object. Names are compared exactly, letter case included.
            if (reg->strObjeto != objeto || definicion(*objGestorErrores(), *reg)->strTipo() != tipo)
                continue;
            const QString nombre = reg->objCampo ? reg->objCampo->strNombre : QString();
            // Pseudo-fields keep this order and skip the look-up, as they are not searched for
            // among the field definitions. If the first record is on a pseudo-field and the second
            // on a field of order 20, the first is taken with 99999999 and then loses to the 20.
            std::int32_t orden = kOrdenCampoGenerico;
            if (!clsGestorErrores::booCampoGenerico(nombre)) {
                QString o = objeto;
                QString c = nombre;
                const auto def = objGestorErrores()->objDefCampo(o, c);
                // A real field that the manager does not define stops the search, and the method
                // returns the empty text.
                if (!def)
                    throw vb::Error(vb::errObjectNotSet);
                orden = def->lngOrden;
            }
            if (!hay || orden < mejor) {
                hay = true;
                mejor = orden;
                campo = nombre;
            }
        }
    });
    return trap.ok() ? campo : QString();
}

// Narrows down in three stages: the object of lowest order with an error of this severity, then
// that object's field of lowest order, then the error of lowest order on that pair. With errors on
// object A (order 2) and on fields y (5) and z (3) of object B (order 1), the answer is a record
// of B and z, wherever it stands in the list. Null when nothing matches or a step fails.
RegErrorPtr clsListaErrores::objPrimerObjeto(const QString& tipo, bool informar)
{
    RegErrorPtr primero;
    vb::Trap trap(QStringLiteral("objPrimerObjeto: ") + tipo, platform::vbInformation);
    trap.step([&] {
        const QString objeto = strPrimerObjetoErroneo(tipo);
        const QString campo = strPrimerCampoErroneo(objeto, tipo);
        std::int32_t mejor = 0;
        for (int i = 1; i <= lngNumErrores(); ++i) {
            const auto reg = registro(i);
            const QString nombre = reg->objCampo ? reg->objCampo->strNombre : QString();
            // A record without objCampo counts as having an empty name, as in
            // strPrimerCampoErroneo, so it can match an empty campo.
            if (reg->strObjeto != objeto || nombre != campo)
                continue;
            const auto def = definicion(*objGestorErrores(), *reg);
            // Tested again because the same object and field may also carry errors of other
            // severities, which must not win on their order.
            if (def->strTipo() != tipo)
                continue;
            // The null pointer doubles as the "nothing yet" mark; equal orders again leave the
            // earlier record in place.
            if (!primero || def->lngOrden() < mejor) {
                primero = reg;
                mejor = def->lngOrden();
            }
        }
        if (!primero && informar)
            platform::MsgBox(QStringLiteral("No se pudo encontrar ningún registro del tipo '") + tipo
                                 + QStringLiteral("' en la lista de errores."),
                             platform::vbInformation);
    });
    return trap.ok() ? primero : nullptr;
}

// Searches without the box, so a list without warnings gives a silent null. The searches for
// errors and messages below do tell the user.
RegErrorPtr clsListaErrores::objPrimerAviso()
{
    return objPrimerObjeto(strCodigoAVISO(), false);
}

RegErrorPtr clsListaErrores::objPrimerError()
{
    return objPrimerObjeto(strCodigoGRAVE(), true);
}

RegErrorPtr clsListaErrores::objPrimerMensaje()
{
    return objPrimerObjeto(strCodigoMENSAJE(), true);
}

// The test and the search are passed as lambdas so that they run inside the helper's try block,
// and the search just when the test says yes.
QString clsListaErrores::strMensajePrimerError(const GestorErroresPtr& p_objGesErrores, const QString& p_strIdioma)
{
    return strMensajePrimero([this] { return booHayErroresGraves(); }, [this] { return objPrimerError(); },
                             p_objGesErrores, p_strIdioma);
}

QString clsListaErrores::strMensajePrimerAviso(const GestorErroresPtr& p_objGesErrores, const QString& p_strIdioma)
{
    return strMensajePrimero([this] { return booHayAvisos(); }, [this] { return objPrimerAviso(); }, p_objGesErrores,
                             p_strIdioma);
}

// ---- Presence tests and listings ----------------------------------------------------------------

bool clsListaErrores::booHayRegistros(const QString& p_strTipo)
{
    bool hay = false;
    vb::Trap trap(QStringLiteral("booHayRegistros"), platform::vbInformation);
    trap.step([&] {
        // Stops at the first record of the type. A failure reads as False, the same as finding
        // none.
        for (int i = 1; i <= lngNumErrores() && !hay; ++i)
            hay = objGestorErrores()->booEsTipoError(*registro(i), p_strTipo);
    });
    return trap.ok() && hay;
}

// Composes the texts in list order with the manager passed in, not the list's own. No matching
// record gives an empty collection, a failure gives null; callers have to keep the two apart.
kv::CollectionPtr clsListaErrores::colErroresEnTexto(const GestorErroresPtr& gestor, const QString& idioma,
                                                     const QString& tipo)
{
    auto textos = kv::Collection::create();
    vb::Trap trap(QStringLiteral("colErroresEnTexto"), platform::vbInformation);
    trap.step([&] {
        // Checked ahead of the loop, so a null manager counts as a failure even when the list is
        // empty.
        if (!gestor)
            throw vb::Error(vb::errObjectNotSet);
        for (int i = 1; i <= lngNumErrores(); ++i) {
            const auto reg = registro(i);
            if (definicion(*gestor, *reg)->strTipo() != tipo)
                continue;
            QString campo;
            textos->add(reg->strMsgBox(*gestor, idioma, campo));
        }
    });
    // A failure halfway discards the texts gathered so far; a partial listing is not returned.
    return trap.ok() ? textos : nullptr;
}

kv::CollectionPtr clsListaErrores::colListadoErrores(const GestorErroresPtr& p_objGesErrores, const QString& p_strIdioma)
{
    return colErroresEnTexto(p_objGesErrores, p_strIdioma, strCodigoGRAVE());
}

kv::CollectionPtr clsListaErrores::colListadoAvisos(const GestorErroresPtr& p_objGesErrores, const QString& p_strIdioma)
{
    return colErroresEnTexto(p_objGesErrores, p_strIdioma, strCodigoAVISO());
}

// Lists the records of whatever severity, one keyed collection per record, so that a caller can
// show the parts separately or the whole message on one line.
kv::CollectionPtr clsListaErrores::colListadoGenerico(const GestorErroresPtr& p_objGesErrores, const QString& p_strIdioma)
{
    auto listado = kv::Collection::create();
    vb::Trap trap(QStringLiteral("colListadoGenerico"), platform::vbInformation);
    trap.step([&] {
        if (!p_objGesErrores)
            throw vb::Error(vb::errObjectNotSet);
        for (int i = 1; i <= lngNumErrores(); ++i) {
            const auto reg = registro(i);
            QString desCampo, desError, tipo, campo;
            reg->ObtenerPartesError(*p_objGesErrores, p_strIdioma, desCampo, desError, tipo);
            QString completo = reg->strMsgBox(*p_objGesErrores, p_strIdioma, campo);
            // strMsgBox separates field and error with a carriage return. Here line feeds become
            // full stops and carriage returns become spaces, so "Campo: X", CR, "Y" turns into
            // "Campo: X Y".
            completo.replace(QLatin1Char('\n'), QLatin1Char('.'));
            completo.replace(QLatin1Char('\r'), QLatin1Char(' '));
            // Turns the three stored severities into the codes this class uses. A value that
            // already is one of those codes passes unchanged, and anything else is blanked, so
            // TIPO holds a known code or nothing.
            if (tipo == QLatin1String("GRV"))
                tipo = strCodigoGRAVE();
            else if (tipo == QLatin1String("AVI"))
                tipo = strCodigoAVISO();
            else if (tipo == QLatin1String("MSG"))
                tipo = strCodigoMENSAJE();
            else if (tipo != strCodigoAVISO() && tipo != strCodigoGRAVE() && tipo != strCodigoMENSAJE())
                tipo.clear();
            auto item = kv::Collection::create();
            item->add(tipo, QStringLiteral("TIPO"));
            item->add(completo, QStringLiteral("MENSAJE_COMPLETO"));
            item->add(desCampo, QStringLiteral("DES_CAMPO"));
            item->add(desError, QStringLiteral("DES_ERROR"));
            listado->add(item);
        }
    });
    return trap.ok() ? listado : nullptr;
}

// ---- The dialog ---------------------------------------------------------------------------------

void clsListaErrores::GestionMensaje(const QString& p_strIdioma, const QString& p_strTitulo, bool& p_booHayErrorGrave,
                                     bool& p_booContinuar, bool& p_booEnfocar, QString& p_strObjeto,
                                     QString& p_strPropiedad)
{
    vb::Trap trap(QStringLiteral("GestionMensaje"), platform::vbInformation);
    const QString pregunta
        = p_strIdioma == QLatin1String("E") ? QStringLiteral("Jarraitu nahi duzu?") : QStringLiteral("¿Desea continuar?");
    // The outputs are set before the step, so they have defined values even if it fails at once:
    // no grave error, go on, no focus.
    p_booHayErrorGrave = false;
    p_booContinuar = true;
    p_booEnfocar = false;
    p_strObjeto.clear();
    p_strPropiedad.clear();
    trap.step([&] {
        // Grave errors take precedence: while there is one, the warnings are not shown and the
        // question is not asked.
        if (booHayErroresGraves()) {
            // Both flags are set before the record is searched for, so the caller is stopped even
            // when no record comes back to be shown.
            p_booHayErrorGrave = true;
            p_booContinuar = false;
            const auto reg = objPrimerError();
            // Leaves the lambda with the object and the property still empty; no message box is
            // shown from here.
            if (!reg)
                return;
            p_strObjeto = reg->strObjeto;
            // Fills p_strPropiedad when the error is on a real field, so the focus test has to
            // come after this call. An error on a pseudo-field leaves it empty and asks for no
            // focus.
            const QString text = reg->strMsgBox(*objGestorErrores(), p_strIdioma, p_strPropiedad);
            if (!p_strPropiedad.isEmpty())
                p_booEnfocar = true;
            platform::MsgBox(text, platform::vbExclamation | platform::vbOKOnly, p_strTitulo);
        } else if (booHayAvisos()) {
            const auto reg = objPrimerAviso();
            if (!reg)
                return;
            p_strObjeto = reg->strObjeto;
            const QString text = reg->strMsgBox(*objGestorErrores(), p_strIdioma, p_strPropiedad)
                + QStringLiteral("\r\n\r\n") + pregunta;
            // The answer No is what stops the caller; Yes leaves p_booContinuar as it was set at
            // the start.
            if (platform::MsgBox(text, platform::vbQuestion | platform::vbYesNo, p_strTitulo) == platform::vbNo)
                p_booContinuar = false;
            // For a warning the focus moves just when the user chose to stop, so that the field
            // can be corrected. The object and property names are filled in either way.
            if (!p_booContinuar && !p_strPropiedad.isEmpty())
                p_booEnfocar = true;
        }
    });
}

} // namespace gerr
