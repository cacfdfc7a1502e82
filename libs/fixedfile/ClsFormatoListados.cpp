// ClsFormato: descriptions of a format (table flag, grid, master listing, summary, report,
// definition rows, format-file description) and editing of its item list.
#include "ClsFormato.h"
#include "ClsFormatoItems.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gfic {

namespace {

// Describes a format's items in several shapes and edits the item list. Apart from the table flag,
// the listings walk m_campos from position 1 and pass each item, as the field or table it is, to
// its own method, which adds to the caller's collection. The summary drops errors silently; the
// others run each item in a trap step, so an error shows a box and leaves the loop in control.
// Nothing is rolled back: lines added before a failure stay with the caller.
constexpr auto kBoxInfoFormatoListados = platform::vbInformation;
// Key shared by inserting and deleting the empty field; both must use the same text or the field
// could not be found again.
const QString kVacio = QStringLiteral("CPO_KKK");

using formato_items::comoCampo;
using formato_items::comoTabla;
using formato_items::esCampo;

// The heading of a format's listings: its title line between two rules.
void agregarCabecera(kv::Collection& lineas, const QString& regla, const QString& cabecera)
{
    lineas.add(regla);
    lineas.add(cabecera);
    lineas.add(regla);
}

} // namespace

bool ClsFormato::booExiste_Si_No_Tabla(kv::Collection& lista) const
{
    // An empty format gives false without a box and leaves lista untouched.
    if (m_campos.isEmpty())
        return false;
    vb::Trap trap(QStringLiteral("Formato-Tabla"));
    trap.step([&] {
        // The entry holds the format's name under itself and, under "TAB", either "TAB" or an
        // empty text, so the key is present in both cases.
        auto entrada = kv::Collection::create();
        entrada->add(m_nombre, m_nombre);
        if (booTieneTabla())
            entrada->add(QStringLiteral("TAB"), QStringLiteral("TAB"));
        else
            entrada->add(QString(), QStringLiteral("TAB"));
        lista.add(entrada, m_nombre);
    });
    return trap.ok();
}

bool ClsFormato::booGridCampos(kv::Collection& lista) const
{
    vb::Trap trap(QStringLiteral("Grid Campos"));
    for (int i = 1; i <= m_campos.count(); ++i)
        trap.step([&] {
            auto it = item(i);
            if (esCampo(it)) {
                comoCampo(it)->PropiedadesGrid(lista);
            } else {
                // A table is refused with a box and makes the result false, but the loop
                // continues, so fields after it still reach the grid.
                platform::MsgBox(QStringLiteral("Esta intentando cargar una Tabla en un Grid Campos"), kBoxInfoFormatoListados,
                                 QStringLiteral("Carga de Campos"));
                trap.fail();
            }
        });
    return trap.ok();
}

bool ClsFormato::booLstbox_Maestro_For(kv::Collection& maestro, kv::Collection& lineas) const
{
    vb::Trap trap(QStringLiteral("Listbox Maestro"));
    bool ok = true;
    trap.step([&] {
        // Positions start at 1, so removing the first line until none is left empties the list
        // before the heading goes in.
        while (lineas.count() > 0)
            lineas.remove(1);
        agregarCabecera(lineas, regla(), cabecera());
    });
    // Lives outside the loop because every item receives it, which lets one item's call see what
    // an earlier one left there.
    QString ultimoObjeto;
    for (int i = 1; i <= m_campos.count(); ++i)
        trap.step([&] {
            auto it = item(i);
            const bool r = esCampo(it) ? comoCampo(it)->booLstbox_Maestro(maestro, lineas, ultimoObjeto)
                                       : comoTabla(it)->booLstbox_Maestro(maestro, lineas, ultimoObjeto);
            // An item can report failure without raising an error, so ok is kept beside the trap's
            // own state and both decide the result.
            if (!r)
                ok = false;
        });
    return ok && trap.ok();
}

void ClsFormato::ObtenerResumen(kv::Collection& lista) const
{
    try {
        agregarCabecera(lista, regla(), cabecera());
    } catch (...) {
    }
    for (int i = 1; i <= m_campos.count(); ++i) {
        // One try per item: a field that raises loses only its own line. Tables add nothing here.
        try {
            auto it = item(i);
            if (esCampo(it))
                lista.add(QStringLiteral("    ") + comoCampo(it)->strResumenPropiedades());
        } catch (...) {
        }
    }
}

void ClsFormato::ObtenerInforme(kv::Collection& lineas) const
{
    try {
        agregarCabecera(lineas, regla(), cabecera());
    } catch (...) {
    }
    vb::Trap trap(QStringLiteral("Obtener Informe"));
    int numero = 0;
    for (int i = 1; i <= m_campos.count(); ++i)
        trap.step([&] {
            auto it = item(i);
            if (esCampo(it)) {
                // Counted before the call, so the first field gets 1; a table receives the number
                // of the last field before it.
                ++numero;
                comoCampo(it)->ObtenerInforme(0, lineas, numero);
            } else {
                comoTabla(it)->ObtenerInforme(lineas, numero);
            }
        });
    // The closing lines have their own try and are added even when items failed; the blank line
    // goes in before the length is computed.
    try {
        lineas.add(QString());
        lineas.add(QStringLiteral("    Formato: ") + m_nombre + QStringLiteral("  tiene longitud de Registro ")
                   + QString::number(lnglongitud()));
    } catch (...) {
    }
}

void ClsFormato::ObtenerDatosFormato(kv::Collection& filas) const
{
    vb::Trap trap(QStringLiteral("Obtener Informe"));
    int numero = 0;
    for (int i = 1; i <= m_campos.count(); ++i)
        trap.step([&] {
            auto it = item(i);
            if (esCampo(it)) {
                auto fila = kv::Collection::create();
                fila->add(m_nombre);
                // The field completes a row that already starts with the format's name. If it
                // raises, the row is not added and the increment below is skipped. Numbering
                // starts at 0 here, unlike the report's 1.
                comoCampo(it)->ObtenerDatosCampo(numero, 0, *fila);
                filas.add(fila);
                ++numero;
            } else {
                comoTabla(it)->ObtenerDatosTabla(filas, numero, m_nombre);
            }
        });
}

void ClsFormato::AgregarCampoVacio(const QString& siguiente)
{
    try {
        // The fixed key allows one empty field at a time; a second insertion raises and ends in
        // the box.
        m_campos.addBefore(std::make_shared<ClsCampo>(), siguiente, kVacio);
    } catch (...) {
        platform::MsgBox(QStringLiteral("No puede insertar dos Campos vacíos a la vez"), kBoxInfoFormatoListados,
                         QStringLiteral("Agregar Vacío"));
    }
    ++m_camposVacios;
}

bool ClsFormato::booBorrarCampo(const QString& nombre)
{
    // An empty name means the empty field only once one has been counted; otherwise the empty text
    // itself is looked up.
    const QString clave = (nombre.isEmpty() && m_camposVacios > 0) ? kVacio : nombre;
    if (!m_campos.contains(clave)) {
        platform::MsgBox(QStringLiteral("No existe ' ") + clave + QStringLiteral("' en la Colección de Formato"), kBoxInfoFormatoListados,
                         QStringLiteral("Error del Campo"));
        return false;
    }
    m_campos.remove(clave);
    return true;
}

bool ClsFormato::booFicheroFormato(const QString& separador, kv::Collection& lineas) const
{
    vb::Trap trap(QStringLiteral("Fichero Formato"));
    trap.step([&] { lineas.add(QStringLiteral(" ")); });
    for (int i = 1; i <= m_campos.count(); ++i) {
        // Starts false so that a step that raises counts as a failure; the first failing item ends
        // the description.
        bool ok = false;
        trap.step([&] { ok = item(i)->booFicheroFormato(m_nombre, separador, lineas); });
        if (!ok)
            return false;
    }
    return trap.ok();
}

} // namespace gfic
