/*
 * Holds the run's parameters: definitions from a database table and the values found for them in
 * an INI file. booCargarConfiguracion must run first to fill m_definiciones;
 * booCargar_FicParametros then walks them to fill m_valores, which booValidarParametros checks and
 * the accessors read. Defaults can be replaced between those two loads, since the second one
 * consults them. ZEL stands apart: it is read from the file at each request and is refused as a
 * definition.
 */
#include "clsGestorParametros.h"

#include "FuncionesBasicas.h"
#include "KUN_BAS.h"
#include "KUN_COL.h"
#include "PrinterObject.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QRegularExpression>

namespace pm {

namespace {

const QString kTituloEstablecer = QStringLiteral("Establecer valor Parámetro");
const QString kSeccion = QStringLiteral("Parametros");

QString campoParametro(const kv::Collection& fila, const char* nombre)
{
    // A column the row does not have reads as "", so callers treat absent and empty alike.
    const QString clave = QLatin1String(nombre);
    return fila.contains(clave) ? vb::CStr(fila.item(clave)) : QString();
}

// A number with blanks around it and an optional sign.
bool esNumero(const QString& t)
{
    // Accepts "12.", ".5", "1e3" and "- 7"; refuses "1,5" and the empty string, which is why
    // booValidarParametros tests for emptiness before calling it.
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?\\s*(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    return re.match(t).hasMatch();
}

} // namespace

// The printer lookup is stored as a function and not run here, so constructing the object does not
// touch the print system.
clsGestorParametros::clsGestorParametros()
    : m_impresoraPredeterminada([] { return kvw::PrinterObject::defaultPrinter(); })
{
}

void clsGestorParametros::sustituirDefecto(const QString& valor, const QString& nombre)
{
    vb::Trap trap(kTituloEstablecer);
    trap.step([&] {
        // The definition row itself is changed, so the new default takes effect at the next load
        // of values; values already loaded stay as they are.
        const kv::CollectionPtr def = m_definiciones->collection(nombre);
        if (!def)
            throw vb::Error(vb::errInvalidCall);
        kun::SustituirElementoConClave(def.get(), QStringLiteral("VALOR_DEFECTO"), valor);
    });
}

void clsGestorParametros::FicheroDatosDefecto(const QString& p_strValor, const QString& p_strNomClave)
{
    sustituirDefecto(p_strValor, p_strNomClave);
}

void clsGestorParametros::FicheroLOGDefecto(const QString& p_strValor, const QString& p_strNomClave)
{
    sustituirDefecto(p_strValor, p_strNomClave);
}

bool clsGestorParametros::BooZel() const
{
    if (vb::Trim(strFicheroParametros).isEmpty())
        platform::MsgBox(QStringLiteral("No se puede recupera Zel antes de cargar el fichero de parámetros"));
    // A failure while reading gives false, the same as an entry that is missing or is not "S".
    try {
        const QString v = eg41::FuncionesBasicas::INI_strLeerString(strFicheroParametros, kSeccion,
                                                                     QStringLiteral("ZEL"), QStringLiteral("N"));
        return vb::UCase(vb::Trim(v)) == QLatin1String("S");
    } catch (...) {
        return false;
    }
}

QString clsGestorParametros::strParametro(const QString& p_strNombre) const
{
    // ZEL is answered before the collection is consulted, because booCargarConfiguracion keeps
    // that name out of the definitions from which values are loaded.
    if (vb::UCase(vb::Trim(p_strNombre)) == QLatin1String("ZEL"))
        return BooZel() ? QStringLiteral("S") : QStringLiteral("N");
    vb::Trap trap(QStringLiteral("strParametro"));
    QString v;
    trap.step([&] { v = vb::CStr(m_valores->item(p_strNombre)); });
    return v;
}

void clsGestorParametros::setStrParametro(const QString& p_strNombre, const QString& p_strValor)
{
    vb::Trap trap(kTituloEstablecer);
    // The old entry has to go before the add, because the collection holds a key once.
    trap.step([&] { m_valores->remove(p_strNombre); });
    trap.step([&] { m_valores->add(p_strValor, p_strNombre); });
}

long clsGestorParametros::lngParametro(const QString& p_strNombre) const
{
    const QString t = strParametro(p_strNombre);
    vb::Trap trap(QStringLiteral("lngParametro"));
    long n = 0;
    trap.step([&] {
        // Val alone would read "12abc" as 12, so the whole text is checked first. Text that is not
        // a number, the empty string included, raises a type mismatch and the result stays 0.
        if (!esNumero(t))
            throw vb::Error(vb::errTypeMismatch);
        n = vb::CLng(vb::Val(t));
    });
    return n;
}

QString clsGestorParametros::strParametroCont(int p_intContador) const
{
    vb::Trap trap(QStringLiteral("strParametro"));
    QString v;
    trap.step([&] {
        for (const kv::Variant& d : *m_definiciones) {
            const kv::CollectionPtr def = d.toObjectAs<kv::Collection>();
            // The sequence is compared as a number, so "01" matches 1. The first match ends the
            // search, and with no match the result is "".
            if (vb::Val(campoParametro(*def, "SECUENCIA")) == p_intContador) {
                v = vb::CStr(m_valores->item(campoParametro(*def, "NOMBRE")));
                return;
            }
        }
    });
    return v;
}

bool clsGestorParametros::booCargarConfiguracion(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla)
{
    // The old definitions are dropped before the query, so a failed query leaves an empty list,
    // not the previous one.
    m_definiciones = kv::Collection::create();
    // The sort order carries through: values are loaded and validated in the order of SECUENCIA,
    // which also decides which error is reported first.
    const kv::CollectionPtr filas = kun::colConsultaDAO(
        p_Dtb, QStringLiteral("SELECT * FROM [") + p_strTabla + QStringLiteral("] ORDER BY [SECUENCIA]"));
    if (!filas) {
        platform::MsgBox(QStringLiteral("Error al cargar la lista de parámetros."));
        return false;
    }
    bool ok = true;
    vb::Trap trap(QStringLiteral("Cargar Configuración"));
    for (const kv::Variant& v : *filas) {
        trap.step([&] {
            const kv::CollectionPtr fila = v.toObjectAs<kv::Collection>();
            const QString nombre = campoParametro(*fila, "NOMBRE");
            // The row is left out and the result becomes false, but the remaining rows are still
            // loaded.
            if (vb::UCase(vb::Trim(nombre)) == QLatin1String("ZEL")) {
                platform::MsgBox(QStringLiteral("No se puede utilizar ZEL como parametro"));
                ok = false;
                return;
            }
            m_definiciones->add(fila, nombre);
        });
    }
    return ok && trap.ok();
}

bool clsGestorParametros::booCargar_FicParametros(const QString& p_strFichero, bool& p_booAceptado, bool p_booValDef)
{
    vb::Trap trap(QStringLiteral("Cargar Parámetros"));
    p_booAceptado = true;
    // Earlier values are discarded at once, so they are gone even when the user then cancels the
    // editor.
    m_valores = kv::Collection::create();

    QString fichero = p_strFichero;
    if (fichero.isEmpty()) {
        trap.step([&] {
            // With no editor, or one that cannot be built, the file name stays empty and the
            // method returns false while p_booAceptado is still true. That lets the caller tell
            // this case from a user who did not accept.
            std::unique_ptr<IEditorParametros> editor = m_fabricaEditor ? m_fabricaEditor() : nullptr;
            if (!editor || !editor->booConstruir(p_booValDef, m_definiciones))
                return;
            editor->Mostrar();
            p_booAceptado = editor->booAceptado();
            fichero = editor->strFicheroINI();
        });
    }
    if (fichero.isEmpty())
        return false;

    // Stored before the values are read; BooZel depends on this path from here on.
    strFicheroParametros = fichero;
    for (const kv::Variant& d : *m_definiciones) {
        trap.step([&] {
            const kv::CollectionPtr def = d.toObjectAs<kv::Collection>();
            QString defecto = campoParametro(*def, "VALOR_DEFECTO");
            const auto leer = [&](const QString& porDefecto) {
                return eg41::FuncionesBasicas::INI_strLeerString(fichero, campoParametro(*def, "SECCION_INI"),
                                                                 campoParametro(*def, "ENTRADA_INI"), porDefecto);
            };
            QString valor;
            if (vb::UCase(vb::Trim(defecto)) == QLatin1String("$(PRINTER)")) {
                // The system's default printer is asked for (which loads the print system and asks
                // its server) only when the file gives no printer.
                valor = leer(QString());
                if (valor.isEmpty()) {
                    // defecto is overwritten with the printer's name, so the fallback below cannot
                    // store the literal "$(PRINTER)" as a value. It may still end up empty when
                    // there is no default printer.
                    defecto = m_impresoraPredeterminada ? m_impresoraPredeterminada() : QString();
                    valor = leer(defecto);
                }
            } else {
                valor = leer(defecto);
            }
            // Covers an entry that comes back empty despite the default passed to the read.
            if (valor.isEmpty())
                valor = defecto;
            m_valores->add(valor, campoParametro(*def, "NOMBRE"));
        });
    }
    return trap.ok();
}

bool clsGestorParametros::booValidarParametros(QString& p_strError) const
{
    p_strError.clear();
    for (const kv::Variant& d : *m_definiciones) {
        QString mensaje;
        QString entrada, seccion;
        // The try block is inside the loop so that a definition that cannot be read is passed over
        // and checking goes on with the next.
        try {
            const kv::CollectionPtr def = d.toObjectAs<kv::Collection>();
            const QString nombre = campoParametro(*def, "NOMBRE");
            const QString valor = m_valores->contains(nombre) ? vb::CStr(m_valores->item(nombre)) : QString();
            const bool obligatorio = campoParametro(*def, "OBLIGATORIO") == QLatin1String("S");
            const QString tipo = vb::UCase(vb::Trim(campoParametro(*def, "TIPO_DATO")));
            entrada = campoParametro(*def, "ENTRADA_INI");
            seccion = campoParametro(*def, "SECCION_INI");
            if (tipo == QLatin1String("NUM")) {
                // An empty optional number passes, and so does an optional "-3". "abc" gets the
                // first message whether or not it is mandatory; a mandatory "", "0" or "-3" gets
                // the second, because Val must be above 0.
                if (!valor.isEmpty() && !esNumero(valor))
                    mensaje = QStringLiteral("Error en Fichero de Parámetros. No hay un dato numérico en la entrada '");
                else if (obligatorio && !(vb::Val(valor) > 0))
                    mensaje = QStringLiteral(
                        "Error en Fichero de Parámetros. Se espera un valor numérico mayor que 0 en la entrada '");
            } else if (tipo == QLatin1String("TXT")) {
                if (obligatorio && valor.isEmpty())
                    mensaje = QStringLiteral("Error en Fichero de Parámetros. Se espera un valor en la entrada '");
            }
        } catch (...) {
            continue;
        }
        // The first problem found ends the check, so p_strError describes a single entry; it stays
        // empty when the result is true.
        if (!mensaje.isEmpty()) {
            p_strError = mensaje + entrada + QStringLiteral("' de la sección '") + seccion + QLatin1Char('\'');
            return false;
        }
    }
    return true;
}

} // namespace pm
