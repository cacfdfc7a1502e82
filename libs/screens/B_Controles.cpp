// Procedures on single controls: lookup, captions, initialisation and screen texts.
#include "B_Controles.h"

#include "Controles.h"
#include "clsFormato.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QComboBox>
#include <QMetaProperty>
#include <QWidget>

namespace roza {

namespace {

// Reads and writes single controls of a window by kind, a text such as "COMBO" or "CHECK" that
// selects the property holding the value. Property access goes through AsignarPropiedad and
// LeerPropiedad, mostly inside a vb::Trap step, so that an error raised by one control ends that
// step and not the caller. A caller first gets its control from booAsignarControl and then passes
// the pointer with its kind to the other procedures. strRecuperarValorControl and
// AsignarValorControl are the two directions of the same exchange: "S"/"N" for checks and options,
// the ItemData code for combos.
bool esNumerico(const QString& texto)
{
    QString t = vb::Trim(texto);
    if (t.isEmpty())
        return false;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

QString noTratable(const QString& tipo)
{
    return QStringLiteral("Tipo de control no tratable: '") + tipo + QLatin1Char('\'');
}

bool esTipoTexto(const QString& k)
{
    return k == QLatin1String("TEXTBOX") || k == QLatin1String("CUSTOM_TEXTBOX") || k == QLatin1String("CUSTOM_SINO");
}

// Error 438 also covers a null control, since qobject_cast gives null for it. The callers run this
// inside a Trap step, so the throw ends the read or write there.
QComboBox* combo(QObject* c)
{
    auto* cb = qobject_cast<QComboBox*>(c);
    if (!cb)
        throw vb::Error(438);
    return cb;
}

// An entry without data counts as code 0, the same as one that stores 0. An index of -1 would give
// 0 too, so a caller that must tell "nothing selected" apart has to test the index first.
std::int32_t itemData(const QComboBox* cb, int i)
{
    const QVariant d = cb->itemData(i, Qt::UserRole);
    return d.isValid() ? static_cast<std::int32_t>(d.toLongLong()) : 0;
}

} // namespace

// p_Control is assigned on success alone; after a false result it still holds what the caller had
// in it.
bool booAsignarControl(QWidget* p_Form, const QString& p_strNombre, int p_intIndice, const QString& p_strTipo,
                       QObject*& p_Control)
{
    QObject* found = nullptr;
    vb::Trap t(QStringLiteral("Asignar control"));
    t.step([&] {
        if (p_strTipo == QLatin1String("FORM")) {
            if (!p_Form)
                throw vb::Error(vb::errObjectNotSet);
            found = p_Form;
        } else {
            // Every negative index is passed on as -1, the value for a control looked up by name
            // alone: -5 and -1 ask for the same control, while 0 is a real index.
            found = ObtenerControl(p_Form, p_strNombre, p_intIndice < 0 ? -1 : p_intIndice);
        }
    });
    if (t.failed() || !found)
        return false;
    p_Control = found;
    return true;
}

void AsignarDescripcion(QObject* p_Control, const QString& p_strTipo, const QString& p_strTexto)
{
    // The kind is trimmed and upper-cased before comparing, so " label " is taken as LABEL. The
    // message for an unknown kind quotes it as it was received.
    const QString k = vb::UCase(vb::Trim(p_strTipo));
    if (esTipoTexto(k) || k == QLatin1String("COMBO"))
        return;
    static const QStringList conTitulo = {QStringLiteral("LABEL"), QStringLiteral("CHECK"), QStringLiteral("OPTION"),
                                          QStringLiteral("FORM"),  QStringLiteral("BOTON"), QStringLiteral("FRAME"),
                                          QStringLiteral("MENU")};
    if (conTitulo.contains(k)) {
        vb::Trap t(QStringLiteral("Control: Asignar Descripción"));
        t.step([&] { AsignarPropiedad(p_Control, QStringLiteral("Caption"), p_strTexto); });
        return;
    }
    platform::MsgBox(QStringLiteral("No se encuentra el tipo de control '") + p_strTipo + QStringLiteral("' del control '")
                         + strNombreControl(p_Control) + QLatin1Char('\''),
                     platform::vbInformation, QStringLiteral("Asignar Descripcion"));
}

int intCodigoAlineacion(const QString& p_strAlineacion)
{
    const QString a = vb::UCase(vb::Trim(p_strAlineacion));
    if (a == QLatin1String("DER"))
        return 1;
    if (a == QLatin1String("CEN"))
        return 2;
    return 0;
}

// Here the kind is compared as it comes, without trimming or changing case: "textbox" matches
// neither text kind and would get the tooltip alone. CUSTOM_TEXTBOX takes the full set of typing
// rules under its own property names, TEXTBOX just its length and alignment, and the remaining
// kinds only a tooltip.
void InicializarControl(QObject* p_Control, const QString& p_strTipo, const QString& p_strAlineacion,
                        const clsFormato& f, const QString& p_strToolTip)
{
    vb::Trap t(QStringLiteral("Inicializar Control"));
    const auto poner = [&](const char* propiedad, const kv::Variant& valor) {
        // Each property has its own step, so that one the control refuses does not keep the
        // following ones from being set.
        t.step([&] { AsignarPropiedad(p_Control, QString::fromLatin1(propiedad), valor); });
    };
    const bool propio = p_strTipo == QLatin1String("CUSTOM_TEXTBOX");
    const bool texto = p_strTipo == QLatin1String("TEXTBOX");
    if (texto)
        poner("MaxLength", f.lngLongitud);
    else if (propio)
        poner("lngMaxLength", f.lngLongitud);
    const std::int32_t alineacion = intCodigoAlineacion(p_strAlineacion);
    if (propio) {
        poner("strFormato", f.strFormatoGenerico);
        poner("booSigno", f.booSigno);
        poner("booMayusculas", f.booMayusculas);
        poner("lngDecimales", f.lngDecimales);
        poner("lngNumeroMaximoDigitos", f.lngNumeroMaximoDigitos);
    }
    if (propio || p_strTipo == QLatin1String("CUSTOM_SINO"))
        poner("strToolTipText", p_strToolTip);
    else
        poner("ToolTipText", p_strToolTip);
    if (propio)
        poner("intAlineacion", alineacion);
    else if (texto)
        poner("Alignment", alineacion);
    if (propio) {
        poner("booCualquierCaracter", f.booCualquierCaracter);
        poner("booAlfabeticos", f.booAlfabeticos);
        poner("booDigitos", f.booDigitos);
        poner("booEspacios", f.booEspacios);
        poner("strOtrosCaracteres", f.strOtrosCaracteres);
        poner("strProhibidos", f.strProhibidos);
    }
}

// A read that fails, or a kind not listed here, gives "", which a caller cannot tell from an empty
// text box or a combo without selection.
QString strRecuperarValorControl(QObject* p_Control, const QString& p_strTipo)
{
    const QString k = vb::UCase(vb::Trim(p_strTipo));
    QString valor;
    vb::Trap t(QStringLiteral("Control: Recuperar valor"));
    t.step([&] {
        if (k == QLatin1String("COMBO")) {
            const QComboBox* cb = combo(p_Control);
            // The index is tested before the data is read because itemData would turn "nothing
            // selected" into code 0, a value that an entry may really have.
            valor = cb->currentIndex() < 0 ? QString() : QString::number(itemData(cb, cb->currentIndex()));
        } else if (esTipoTexto(k)) {
            valor = vb::Trim(vb::CStr(LeerPropiedad(p_Control, QStringLiteral("Text"))));
        } else if (k == QLatin1String("CHECK")) {
            // The check's Value is a number and just 1 counts as marked; any other, such as 2,
            // reads as "N". The option's Value below is read as a boolean.
            valor = LeerPropiedad(p_Control, QStringLiteral("Value")).toLong() == 1 ? QStringLiteral("S")
                                                                                   : QStringLiteral("N");
        } else if (k == QLatin1String("OPTION")) {
            valor = LeerPropiedad(p_Control, QStringLiteral("Value")).toBool() ? QStringLiteral("S")
                                                                              : QStringLiteral("N");
        } else if (k == QLatin1String("LABEL")) {
            valor = vb::Trim(vb::CStr(LeerPropiedad(p_Control, QStringLiteral("Caption"))));
        } else {
            platform::MsgBox(noTratable(p_strTipo), platform::vbInformation, QStringLiteral("Recuperar Valor"));
        }
    });
    return valor;
}

// The text is what strRecuperarValorControl gives for the same kind, so a value read from a
// control can be written back to it.
void AsignarValorControl(QObject* p_Control, const QString& p_strTipo, const QString& p_strTexto)
{
    const QString k = vb::UCase(vb::Trim(p_strTipo));
    vb::Trap t(QStringLiteral("Control: Asignar Valor"));
    t.step([&] {
        if (k == QLatin1String("COMBO")) {
            QComboBox* cb = combo(p_Control);
            // Text that is empty or not a number leaves the selection as it was, and so does a
            // code that no entry has. Nothing here clears a combo.
            if (!esNumerico(p_strTexto))
                return;
            // ItemData holds 32-bit codes: the comparison reads the text as one.
            const std::int32_t codigo = vb::CLng(vb::Val(p_strTexto));
            // The first entry with the code wins when several share it. With entries holding 5, 7
            // and 7, the text "7" selects index 1; the text "0" can select an entry that has no
            // data, as itemData reads it as 0.
            for (int i = 0; i < cb->count(); ++i)
                if (itemData(cb, i) == codigo) {
                    cb->setCurrentIndex(i);
                    return;
                }
        } else if (esTipoTexto(k)) {
            AsignarPropiedad(p_Control, QStringLiteral("Text"), p_strTexto);
        } else if (k == QLatin1String("CHECK")) {
            // Check and option treat other texts in opposite ways: a check is marked by "S" alone,
            // while an option is turned on by anything but "N". An empty text therefore clears a
            // check and sets an option.
            AsignarPropiedad(p_Control, QStringLiteral("Value"),
                             vb::UCase(vb::Trim(p_strTexto)) == QLatin1String("S") ? 1 : 0);
        } else if (k == QLatin1String("OPTION")) {
            AsignarPropiedad(p_Control, QStringLiteral("Value"), vb::UCase(vb::Trim(p_strTexto)) != QLatin1String("N"));
        } else if (k == QLatin1String("LABEL")) {
            AsignarPropiedad(p_Control, QStringLiteral("Caption"), p_strTexto);
        } else {
            platform::MsgBox(noTratable(p_strTipo), platform::vbInformation, QStringLiteral("Asignar Valor"));
        }
    });
}

void AsignarIdioma(QWidget* p_Form, const QString& p_strIdioma)
{
    if (!p_Form)
        return;
    // findChildren goes down through all levels but leaves out the window itself. The register may
    // hold controls that are not among the window's descendants, so they are added, each once.
    QList<QObject*> controles = p_Form->findChildren<QObject*>();
    if (const RegistroControles* r = RegistroControles::buscar(p_Form))
        for (QObject* c : r->controles())
            if (!controles.contains(c))
                controles.append(c);
    for (QObject* c : controles) {
        // Controls without the property give -1 and are passed over; the property is found by
        // name, so no control class has to be known here.
        const int i = c->metaObject()->indexOfProperty("strIdioma");
        if (i >= 0)
            c->metaObject()->property(i).write(c, p_strIdioma);
    }
}

} // namespace roza
