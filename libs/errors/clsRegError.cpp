// clsRegError: display text, parts and properties of a registered error.
#include "clsRegError.h"

#include "clsGestorErrores.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gerr {

namespace {

// An exact comparison: "E" alone selects Basque, and any other value, "e" or the empty text
// included, gives Spanish.
bool euskera(const QString& idioma)
{
    return idioma == QLatin1String("E");
}

// Serves the object and field definitions, whose texts are data members. Error definitions offer
// them as methods and need descripcionError.
template <class Def>
QString descripcion(const Def& def, const QString& idioma)
{
    return euskera(idioma) ? def.strDesEus : def.strDesCas;
}

QString descripcionError(const clsDefError& def, const QString& idioma)
{
    return euskera(idioma) ? def.strDesEus() : def.strDesCas();
}

// Turns a missing definition into an error that the enclosing step catches. The reference lives no
// longer than the object behind the pointer, so with a temporary pointer it must be used within
// the same expression, as the callers here do.
template <class T>
const T& requerido(const std::shared_ptr<T>& p)
{
    if (!p)
        throw vb::Error(vb::errObjectNotSet);
    return *p;
}

} // namespace

QString clsRegError::strMsgBox(const clsGestorErrores& p_objGestorErrores, const QString& p_strIdioma,
                               QString& p_strCampo) const
{
    QString result;
    vb::Trap trap(QStringLiteral("strMsgBox"), platform::vbInformation);
    trap.step([&] {
        const bool eus = euskera(p_strIdioma);
        const QString etiquetaAviso = eus ? QStringLiteral("Oharra:") : QStringLiteral("Aviso:");
        const QString etiquetaCampo = eus ? QStringLiteral("Eremua:") : QStringLiteral("Campo:");
        const QString etiquetaError = eus ? QStringLiteral("Akatsa:") : QStringLiteral("Error:");

        // The error definition is required first: with an unknown code the whole text stays empty,
        // however much of the field could be described.
        QString desError = descripcionError(requerido(p_objGestorErrores.objDefError(lngCodigo)), p_strIdioma);

        QString nombreCampo;
        QString desCampo;
        if (objCampo) {
            nombreCampo = objCampo->strNombre;
            // Pseudo-fields and blank names have no definition to look up. In those cases
            // p_strCampo is not touched, so a caller that tests it afterwards must clear it
            // beforehand, as GestionMensaje does.
            if (!clsGestorErrores::booCampoGenerico(nombreCampo) && !vb::Trim(nombreCampo).isEmpty()) {
                QString objeto = strObjeto;
                QString campo = nombreCampo;
                desCampo = descripcion(requerido(p_objGestorErrores.objDefCampo(objeto, campo)), p_strIdioma);
                p_strCampo = nombreCampo;
            }
        }
        // A complement of blanks adds nothing. Otherwise "Valor incorrecto" with the complement
        // "Máximo 10" becomes "Valor incorrecto. Máximo 10".
        if (!vb::Trim(strTextoComplementario).isEmpty())
            desError += QStringLiteral(". ") + strTextoComplementario;
        if (!clsGestorErrores::booCampoGenerico(nombreCampo))
            desCampo = etiquetaCampo + QLatin1Char(' ') + desCampo;

        // Trimmed and upper-cased before it is compared with the pseudo-field names, so spaces and
        // letter case in the record do not change the label.
        const QString campo = vb::UCase(vb::Trim(nombreCampo));
        if (campo == clsGestorErrores::strCampoGenerico_Aviso())
            result = etiquetaAviso + QLatin1Char(' ') + desError;
        else if (campo == clsGestorErrores::strCampoGenerico_Error())
            result = etiquetaError + QLatin1Char(' ') + desError;
        else
            result = desCampo + QLatin1Char('\r') + desError;
    });
    return trap.ok() ? result : QString();
}

// Gathers the parts in three separate steps: a field that is not defined still leaves the severity
// and the error text filled, and an unknown error code still lets the field be described.
void clsRegError::ObtenerPartesError(const clsGestorErrores& p_objGestorErrores, const QString& p_strIdioma,
                                     QString& p_strDescripcionCampo, QString& p_strDescripcionError,
                                     QString& p_strTipo) const
{
    // Cleared first, so a part whose step fails comes back empty and not with the caller's earlier
    // value.
    p_strDescripcionCampo.clear();
    p_strDescripcionError.clear();
    p_strTipo.clear();
    vb::Trap trap(QStringLiteral("ObtenerPartesError"), platform::vbInformation);
    // Shared by the first two steps. If the look-up finds nothing, the second step fails as well
    // and the error text stays empty.
    DefErrorPtr def;
    trap.step([&] {
        def = p_objGestorErrores.objDefError(lngCodigo);
        p_strTipo = requerido(def).strTipo();
    });
    trap.step([&] {
        p_strDescripcionError = descripcionError(requerido(def), p_strIdioma);
        if (!vb::Trim(strTextoComplementario).isEmpty())
            p_strDescripcionError += QStringLiteral(". ") + strTextoComplementario;
    });
    trap.step([&] {
        if (objCampo && !clsGestorErrores::booCampoGenerico(objCampo->strNombre)
            && !vb::Trim(objCampo->strNombre).isEmpty()) {
            QString objeto = strObjeto;
            QString campo = objCampo->strNombre;
            p_strDescripcionCampo = descripcion(requerido(p_objGestorErrores.objDefCampo(objeto, campo)), p_strIdioma);
        }
    });
}

// Unlike strMsgBox, an object without a definition gives an empty description here and is not an
// error.
QString clsRegError::strObtenerDescripcionObjeto(const QString& objeto, const clsGestorErrores& ge, const QString& idioma)
{
    if (vb::Trim(objeto).isEmpty())
        return {};
    QString nombre = objeto;
    const auto def = ge.objDefObjeto(nombre);
    return def ? descripcion(*def, idioma) : QString();
}

QString clsRegError::strObtenerDescripcionCampo(const QString& objeto, const QString& campo, const clsGestorErrores& ge,
                                                const QString& idioma)
{
    if (vb::Trim(objeto).isEmpty() || vb::Trim(campo).isEmpty() || clsGestorErrores::booCampoGenerico(campo))
        return {};
    QString nombreObjeto = objeto;
    QString nombreCampo = campo;
    const auto def = ge.objDefCampo(nombreObjeto, nombreCampo);
    return def ? descripcion(*def, idioma) : QString();
}

// Builds a new record without composing a message. The failures of the guarded parts are swallowed
// here without a box.
PropiedadesErrorPtr clsRegError::objPropiedades(const clsGestorErrores& p_GE, const QString& p_strIdioma) const
{
    auto p = std::make_shared<clsPropiedadesError>();
    // Each property is filled on its own: one that cannot be found stays empty.
    const auto quiet = [](const auto& body) {
        try {
            body();
        } catch (const std::exception&) {
        }
    };
    quiet([&] {
        // The name and the index go in before the description, so they are kept if the look-up
        // throws. The field blocks below follow the same order.
        p->strObjeto_Nombre = strObjeto;
        p->strObjeto_Index = QString::number(lngObjetoNdx);
        p->strObjeto_Descripcion = strObtenerDescripcionObjeto(strObjeto, p_GE, p_strIdioma);
    });
    if (objCampo) {
        quiet([&] {
            p->strCampo_Nombre = objCampo->strNombre;
            p->strCampo_Index = QString::number(objCampo->lngNdx);
            p->strCampo_Valor = objCampo->strValor;
            p->strCampo_Descripcion = strObtenerDescripcionCampo(strObjeto, objCampo->strNombre, p_GE, p_strIdioma);
        });
    }
    if (objCampoAdicional) {
        quiet([&] {
            p->strCampoAdicional_Nombre = objCampoAdicional->strNombre;
            p->strCampoAdicional_Index = QString::number(objCampoAdicional->lngNdx);
            p->strCampoAdicional_Valor = objCampoAdicional->strValor;
            // The additional field is looked up under the same object as the main one.
            p->strCampoAdicional_Descripcion
                = strObtenerDescripcionCampo(strObjeto, objCampoAdicional->strNombre, p_GE, p_strIdioma);
        });
    }
    p->strError_Codigo = lngCodigo;
    quiet([&] {
        // An unknown code leaves the severity and description empty, while the number itself has
        // already been stored.
        if (const auto def = p_GE.objDefError(lngCodigo)) {
            p->strError_Tipo = def->strTipo();
            p->strError_Descripcion = descripcionError(*def, p_strIdioma);
        }
    });
    p->strTextoComplementario = strTextoComplementario;
    // Hands over the error's own pointer, so the record and the error refer to the same
    // collection.
    p->colValoresAdicionales = colValoresAdicionales;
    return p;
}

} // namespace gerr
