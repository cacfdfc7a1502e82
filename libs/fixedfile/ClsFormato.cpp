// ClsFormato: loading, placement, field access, building, reading, identifying and verifying
// lines of one record type.
#include "ClsFormato.h"
#include "ClsFormatoItems.h"

#include "clsInformeErrores.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gfic {

namespace {

// Holds one record type as an ordered collection of fields and tables, and builds, reads,
// identifies and verifies its lines by going through them in that order. Items are added first and
// then placed by booAgregar_LngIni_Campos, before values are cut from a record by position. The
// methods used per record go through elementos(), a typed list kept until the collection's
// revision changes, and fall back to the collection itself when an item is neither a field nor a
// table. Templates and answers derived from the fields are also kept, and are checked against the
// collection's revision and the count of definition changes.
constexpr auto kBoxInfoFormato = platform::vbInformation;

using formato_items::comoCampo;
using formato_items::comoTabla;
using formato_items::esCampo;

} // namespace

void ClsFormato::setStrNombre(const QString& nombre)
{
    m_nombre = vb::UCase(vb::Trim(nombre));
}

// Positions start at 1. An item that is not an ItemFormato raises a type mismatch instead of
// giving null, so the calls to it stand inside a step or a try.
std::shared_ptr<ItemFormato> ClsFormato::item(int posicion) const
{
    auto i = m_campos.item(posicion).toObjectAs<ItemFormato>();
    if (!i)
        throw vb::Error(vb::errTypeMismatch);
    return i;
}

// Saves the casts and shared-pointer copies of going through the collection for each record. The
// pointer returned is to a member that is cleared and refilled after a change, so do not keep it
// across one. Null sends the callers to their item-by-item loop.
const std::vector<ClsFormato::Elemento>* ClsFormato::elementos() const
{
    if (m_revisionElementos != m_campos.revision()) {
        m_revisionElementos = m_campos.revision();
        m_elementos.clear();
        m_elementosValidos = true;
        for (int i = 1; i <= m_campos.count() && m_elementosValidos; ++i) {
            const auto it = m_campos.item(i).toObjectAs<ItemFormato>();
            Elemento e;
            if (it && esCampo(it))
                e.campo = std::dynamic_pointer_cast<ClsCampo>(it);
            else if (it)
                e.tabla = std::dynamic_pointer_cast<clsTabla>(it);
            // One item of another kind makes the whole list unusable and ends the loop. In the
            // slower loops, the error for that item is then raised in its own turn.
            m_elementosValidos = e.campo || e.tabla;
            m_elementos.push_back(std::move(e));
        }
    }
    return m_elementosValidos ? &m_elementos : nullptr;
}

// The row is loaded before the field is added because the field's own name is its key. With
// siguiente the field goes in front of that item, otherwise at the end. Positions are not updated
// here, so booAgregar_LngIni_Campos has to run after the last addition.
bool ClsFormato::booAgregarCampo(const kv::Collection& fila, const QString& formato, const QString& tablaBD,
                                 const QString& siguiente)
{
    auto campo = std::make_shared<ClsCampo>();
    if (!campo->booAsignarPropiedades(fila, formato, tablaBD))
        return false;
    vb::Trap trap(QStringLiteral("Agregar Campo"));
    trap.step([&] {
        if (siguiente.isEmpty())
            m_campos.add(campo, campo->strNombreCampo());
        else
            m_campos.addBefore(campo, siguiente, campo->strNombreCampo());
    });
    return trap.ok();
}

void ClsFormato::AgregarTabla(const clsTablaPtr& tabla)
{
    // The name is the table's key, so a null table or one without a name is passed over without a
    // message.
    if (!tabla || tabla->strNombre().isEmpty())
        return;
    vb::Trap trap(QStringLiteral("Agregar Tabla"));
    trap.step([&] { m_campos.add(tabla, tabla->strNombre()); });
}

// Needs the table to be in the format already. restantes is written last and keeps its earlier
// value if the table is not found or the field cannot be added.
void ClsFormato::AgregarCampoTabla(const QString& tabla, const kv::Collection& fila, const QString& formato,
                                   const QString& tablaBD, long& restantes)
{
    vb::Trap trap(QStringLiteral("Agregar Tabla_Campo "));
    trap.step([&] {
        auto t = comoTabla(m_campos.item(tabla).toObjectAs<ItemFormato>());
        t->AgregarCampo(fila, formato, tablaBD, false);
        restantes = t->intCamposEsperados;
    });
}

// Passes one running position, starting at 1, through the items in order: real lengths of 5, 3 and
// 4 give starts at 1, 6 and 9.
bool ClsFormato::booAgregar_LngIni_Campos()
{
    vb::Trap trap(QStringLiteral("Longitud Inicial Campo"));
    long posicion = 1;
    for (int i = 1; i <= m_campos.count(); ++i) {
        bool ok = false;
        trap.step([&] {
            auto it = item(i);
            ok = esCampo(it) ? comoCampo(it)->booAgregar_LngIni_Campos(false, posicion, 0)
                             : comoTabla(it)->booAgregar_LngIni_Campos(posicion);
        });
        // Later positions depend on this one, so the first failure ends the placement and the
        // items behind it are not placed again.
        if (!ok)
            return false;
    }
    return true;
}

// Adds the real lengths of fields and tables. An item that raises an error counts as 0 and the sum
// goes on, so the result may be short without any sign of it. The total is what completo compares
// a built line with.
long ClsFormato::lnglongitud() const
{
    long total = 0;
    if (const auto* lista = elementos()) {
        for (const Elemento& e : *lista) {
            try {
                total += e.campo ? e.campo->lngLongRealCampo() : e.tabla->lngLongRealTabla();
            } catch (...) {
            }
        }
        return total;
    }
    for (int i = 1; i <= m_campos.count(); ++i) {
        try {
            auto it = item(i);
            total += esCampo(it) ? comoCampo(it)->lngLongRealCampo() : comoTabla(it)->lngLongRealTabla();
        } catch (...) {
        }
    }
    return total;
}

// Asks a field for intLongCampo, not for the real length that lnglongitud adds. A name that is not
// found gives 0.
long ClsFormato::lngLongitudCampo(const QString& tabla, const QString& campo) const
{
    vb::Trap trap(QStringLiteral("Longitud Campo"));
    long n = 0;
    trap.step([&] {
        if (tabla.isEmpty())
            n = comoCampo(m_campos.item(campo).toObjectAs<ItemFormato>())->intLongCampo();
        else
            n = comoTabla(m_campos.item(tabla).toObjectAs<ItemFormato>())->lngLongitudCampo(campo);
    });
    return n;
}

// Gives 0 when the field is not found, the same answer as for a field whose counter is 0.
long ClsFormato::lngContadorCampo(const QString& campo) const
{
    vb::Trap trap(QStringLiteral("Contador Campo"));
    long n = 0;
    trap.step([&] { n = comoCampo(m_campos.item(campo).toObjectAs<ItemFormato>())->lngContador(); });
    return n;
}

long ClsFormato::lngNumFilasTabla(const QString& tabla) const
{
    if (tabla.isEmpty()) {
        platform::MsgBox(QStringLiteral("Nombre de Tabla vácio"), kBoxInfoFormato, QStringLiteral("Número de Filas Tabla"));
        return 0;
    }
    vb::Trap trap(QStringLiteral("Número filas Tabla"));
    long n = 0;
    trap.step([&] { n = comoTabla(m_campos.item(tabla).toObjectAs<ItemFormato>())->lngFilas(); });
    return n;
}

bool ClsFormato::booTieneTabla() const
{
    vb::Trap trap(QStringLiteral("booTieneTabla"));
    bool tiene = false;
    trap.step([&] {
        // What is not a field counts as a table, and the search stops at the first one. An error
        // on the way leaves the answer at false.
        for (int i = 1; i <= m_campos.count() && !tiene; ++i)
            tiene = !esCampo(item(i));
    });
    return tiene;
}

// Looks in the format when the table name is blank, otherwise in that table. Errors of the lookup
// are turned into null, so a missing table and a missing field end in the same single box, and
// callers have only null to test.
ClsCampoPtr ClsFormato::booIdentificarCampo(const QString& campo, const QString& tabla) const
{
    ClsCampoPtr encontrado;
    try {
        if (vb::Trim(tabla).isEmpty())
            encontrado = comoCampo(m_campos.item(campo).toObjectAs<ItemFormato>());
        else
            encontrado = comoTabla(m_campos.item(tabla).toObjectAs<ItemFormato>())->Item(campo);
    } catch (...) {
        encontrado.reset();
    }
    if (!encontrado)
        platform::MsgBox(QStringLiteral("El Nombre del Campo ") + campo + QStringLiteral(" no existe en el Formato ") + m_nombre,
                         kBoxInfoFormato, QStringLiteral("Identificar Campo"));
    return encontrado;
}

QString ClsFormato::strExtraerCampo(const QString& registro, const QString& campo, const QString& tabla, int fila) const
{
    if (campo.isEmpty()) {
        platform::MsgBox(QStringLiteral("Nombre de Campo vacío"), kBoxInfoFormato, QStringLiteral("Extraer Campo"));
        return {};
    }
    const ClsCampoPtr c = booIdentificarCampo(campo, tabla);
    if (!c)
        return {};
    // Without a table the row is ignored and the other overload does the work, with its check of
    // the record's length. A field of a table is cut directly, with no such check here.
    if (vb::Trim(tabla).isEmpty())
        return strExtraerCampo(registro, *c);
    vb::Trap trap(QStringLiteral("Extraer Campo"));
    QString texto;
    trap.step([&] { texto = c->strExtraerValor(registro, fila); });
    return trap.ok() ? texto : QString();
}

QString ClsFormato::strExtraerCampo(const QString& registro, const ClsCampo& campo) const
{
    vb::Trap trap(QStringLiteral("Extraer Campo"));
    QString texto;
    trap.step([&] {
        // A record too short for the field gives an empty text instead of a cut: with a final
        // position of 20, a record of 19 characters is still read and one of 18 is not.
        if (registro.size() >= campo.lngPosicionFinal(0) - 1)
            texto = campo.strExtraerValor(registro, 0);
    });
    return trap.ok() ? texto : QString();
}

// Returns a plain pointer that owns nothing: it is good while the format keeps the field. It is
// null, after a box, when the name is unknown.
const ClsCampo* ClsFormato::campoConcurrente(const QString& nombre) const
{
    return booIdentificarCampo(nombre, QString()).get();
}

bool ClsFormato::BooAsignarValor(QString& registro, const QString& valor, const QString& campo, const QString& tabla,
                                 int fila, bool mostrarMensaje, QString& mensaje) const
{
    // Cleared before the first return, so a message left by an earlier call is not taken for one
    // of this call.
    mensaje.clear();
    if (campo.isEmpty()) {
        platform::MsgBox(QStringLiteral("Nombre de Campo vacío"), kBoxInfoFormato, QStringLiteral("Asignar Valor"));
        return false;
    }
    const ClsCampoPtr c = booIdentificarCampo(campo, tabla);
    if (!c)
        return false;
    vb::Trap trap(QStringLiteral("Asignar Valor"));
    bool ok = false;
    trap.step([&] {
        // A field outside a table is written at row 0, whatever row the caller gave.
        ok = c->BooAsignarValor(registro, valor, vb::Trim(tabla).isEmpty() ? 0 : fila, mostrarMensaje, mensaje);
    });
    return ok && trap.ok();
}

// The same collection goes in twice: as a source for "MAC" fields and tables, and as it is for
// "COL" and "MAO" fields.
QString ClsFormato::strConstruirRegistro(kv::Collection& valores, const QString& modo)
{
    return construir(valores, FuenteColeccion(valores), modoDe(modo));
}

// The comparison is exact, so "mac" gives Otro. With Otro the fields add nothing to the line,
// while the tables still do.
ClsFormato::Modo ClsFormato::modoDe(const QString& modo)
{
    if (modo == QLatin1String("MAC"))
        return Modo::MAC;
    if (modo == QLatin1String("COL"))
        return Modo::COL;
    if (modo == QLatin1String("VAC"))
        return Modo::VAC;
    if (modo == QLatin1String("MAO"))
        return Modo::MAO;
    return Modo::Otro;
}

// Joins the items' texts in order into one line, and gives an empty text if any step failed, so a
// partial line does not get out. m_rechazos starts empty and gathers what the items of this build
// put in it. Tables take their text from the source in every mode.
QString ClsFormato::construir(kv::Collection& valores, const FuenteValores& fuente, Modo modo)
{
    m_rechazos.clear();
    vb::Trap trap(QStringLiteral("Construir Registro"));
    QString registro;
    const bool mac = modo == Modo::MAC;
    const bool col = modo == Modo::COL;
    const bool vac = modo == Modo::VAC;
    const bool mao = modo == Modo::MAO;
    // One field's text, or a table's, appended to the line.
    const auto anadirCampo = [&](const ClsCampo& c, int p) {
        if (mac)
            c.AnadirValorFichero_PorContador(fuente, &m_rechazos, registro);
        else if (col)
            registro += c.strValorFichero_Col(valores, p, &m_rechazos);
        else if (vac)
            registro += c.strValorFichero_ValDefect(&m_rechazos);
        else if (mao)
            registro += c.strValorFichero_PorObjetoyPropiedad(valores, &m_rechazos);
    };
    if (const auto* lista = elementos()) {
        // The last line's memory is used again if the caller has let go of its copy, which
        // isDetached shows, and at least 512 characters fit in it. If the caller still holds the
        // line, a new buffer is made and that line is left alone.
        if (m_lineaAnterior.isDetached() && m_lineaAnterior.capacity() >= 512) {
            registro.swap(m_lineaAnterior);
            registro.resize(0);
        } else {
            registro.reserve(512);
        }
        // Drops the member's share of the old line. In the other branch, the swap has already
        // moved the buffer to registro.
        m_lineaAnterior = QString();
        int p = 0;
        for (const Elemento& e : *lista) {
            ++p;
            trap.step([&] {
                if (e.campo)
                    anadirCampo(*e.campo, p);
                else
                    registro += e.tabla->strValorFichero(fuente, &m_rechazos);
            });
        }
        // A failed build leaves m_lineaAnterior empty, so the next one reserves a new buffer.
        if (!trap.ok())
            return QString();
        m_lineaAnterior = registro;
        return registro;
    }
    const int total = m_campos.count();
    for (int p = 1; p <= total; ++p) {
        trap.step([&] {
            auto it = item(p);
            if (esCampo(it))
                anadirCampo(*comoCampo(it), p);
            else
                registro += comoTabla(it)->strValorFichero(fuente, &m_rechazos);
        });
    }
    return trap.ok() ? registro : QString();
}

QString ClsFormato::strConstruirRegistroCompleto(kv::Collection& valores, const QString& modo, QString& error)
{
    error.clear();
    return completo(strConstruirRegistro(valores, modo), error);
}

QString ClsFormato::strConstruirRegistroCompleto(const FuenteValores& valores, QString& error)
{
    error.clear();
    // An empty collection is enough, because in MAC mode fields and tables read from the source
    // alone.
    kv::Collection sinColeccion;
    return completo(construir(sinColeccion, valores, Modo::MAC), error);
}

// Accepts a line when its size is the format's length. A failed build arrives as an empty line:
// for a format of 120 it gives the error with lengths 0 and 120. On success the error stays as the
// caller cleared it.
QString ClsFormato::completo(const QString& linea, QString& error) const
{
    const long esperada = lnglongitud();
    if (linea.size() == esperada)
        return linea;
    error = QStringLiteral("El registro del tipo '") + m_nombre + QStringLiteral("' tiene longitud ")
            + QString::number(linea.size()) + QStringLiteral(" y su formato ") + QString::number(esperada) + QStringLiteral(".");
    return {};
}

const ClsFormato::PlantillaMAC* ClsFormato::plantillaMAC(const std::vector<Elemento>& lista) const
{
    // Kept while the items are the same and each field with a counter still gives the same key
    // text (a key is made again when its counter changes). A field whose default could show a box
    // is split field by field, which asks for every default.
    bool vigente = m_plantillaMAC && m_revisionPlantilla == m_campos.revision();
    // No field anywhere changed since the copy was last found as it is.
    const std::uint64_t cambios = ClsCampo::cambiosDefiniciones();
    if (vigente && m_cambiosPlantilla == cambios)
        return m_plantillaMAC.get();
    std::size_t k = 0;
    for (const Elemento& e : lista) {
        if (!e.campo)
            continue;
        if (!e.campo->booDefectoSinCaja())
            return nullptr;
        // When the template is already known to be stale, the loop goes on only to ask the
        // remaining fields about their defaults. This test also keeps the next lines from using a
        // template that does not exist.
        if (!vigente || e.campo->lngContador() == 0)
            continue;
        const auto& campos = m_plantillaMAC->campos.campos;
        // The keys are compared by the address of their characters, not by content. That is quick,
        // and a key made again counts as a change even if it reads the same.
        vigente = k < campos.size() && campos[k].campo == e.campo.get()
            && campos[k].clave.constData() == e.campo->strClaveContador().constData();
        ++k;
    }
    // The count catches a field that has left the end of the list: if the last of three fields now
    // has counter 0, the loop matches two and k stays at 2.
    if (vigente && k == m_plantillaMAC->campos.campos.size()) {
        m_cambiosPlantilla = cambios;
        return m_plantillaMAC.get();
    }
    m_revisionPlantilla = m_campos.revision();
    static std::uint64_t s_series = 0;
    auto p = std::make_unique<PlantillaMAC>();
    // A new number for each template built, counted across the formats, so two templates can be
    // told apart even if one takes the other's place in memory.
    p->campos.serie = ++s_series;
    try {
        for (const Elemento& e : lista) {
            if (!e.campo || e.campo->lngContador() == 0)
                continue;
            const QString& clave = e.campo->strClaveContador();
            // The map and the list of fields grow together, so position n of the map belongs to
            // field n-1 of the list. booCargar_Maestro fills values by position and depends on
            // that.
            p->mapa.add(QString(), clave);
            p->campos.campos.push_back({e.campo.get(), clave});
        }
    } catch (...) {
        // Keys that repeat: the split adds field by field and reports the one refused.
        m_plantillaMAC.reset();
        return nullptr;
    }
    m_plantillaMAC = std::move(p);
    m_cambiosPlantilla = cambios;
    return m_plantillaMAC.get();
}

// Null means that no template can be used, and the caller has to go field by field. The pointer
// belongs to the format and lasts until the template is made again or dropped.
const ClsFormato::CamposMAC* ClsFormato::camposMAC() const
{
    const auto* lista = elementos();
    const PlantillaMAC* p = lista ? plantillaMAC(*lista) : nullptr;
    return p ? &p->campos : nullptr;
}

// Cuts the record into the master, field by field; tables take part with "MAO" alone. The first
// failure returns false and leaves in the master the values already loaded.
bool ClsFormato::booCargar_Maestro(const QString& registro, kv::Collection& maestro, const QString& tipoMaestro) const
{
    vb::Trap trap(QStringLiteral("Cargar Maestro"));
    const bool mao = tipoMaestro == QLatin1String("MAO");
    if (const auto* lista = elementos()) {
        // One value per field with a counter goes into a "MAC" master: room made for them at once.
        if (tipoMaestro == QLatin1String("MAC")) {
            // An empty master takes the kept keys in one copy, then each field's text in its
            // place: the items, keys and values that adding them one by one gives.
            if (maestro.isEmpty()) {
                if (const PlantillaMAC* p = plantillaMAC(*lista)) {
                    maestro.copyFrom(p->mapa);
                    int posicion = 0;
                    // The positions match because the map has exactly the fields of this list, in
                    // the same order.
                    for (const CampoMAC& c : p->campos.campos)
                        maestro.set(++posicion, c.campo->strExtraerValor(registro, 0));
                    return true;
                }
            }
            int conContador = 0;
            // Fields with counter 0 and tables are left out of the room reserved.
            for (const Elemento& e : *lista)
                conContador += e.campo && e.campo->lngContador() != 0 ? 1 : 0;
            maestro.reserve(maestro.count() + conContador);
        }
        for (const Elemento& e : *lista) {
            bool ok = true;
            const bool paso = trap.step([&] {
                if (e.campo)
                    ok = e.campo->booCargar_Maestro(registro, 0, maestro, tipoMaestro);
                else if (mao)
                    ok = e.tabla->booCargar_Maestro(registro, maestro, tipoMaestro);
            });
            if (!paso || !ok)
                return false;
        }
        return true;
    }
    for (int i = 1; i <= m_campos.count(); ++i) {
        bool ok = true;
        const bool paso = trap.step([&] {
            auto it = item(i);
            if (esCampo(it))
                ok = comoCampo(it)->booCargar_Maestro(registro, 0, maestro, tipoMaestro);
            else if (tipoMaestro == QLatin1String("MAO"))
                ok = comoTabla(it)->booCargar_Maestro(registro, maestro, tipoMaestro);
        });
        if (!paso || !ok)
            return false;
    }
    return true;
}

// Empties the list first, then adds the values of fields and tables in order. It goes on after a
// failure and returns false at the end, so the list can lack values and its positions then no
// longer match the items.
bool ClsFormato::booObtenerValorCampoTabla(const QString& registro, kv::Collection& valores) const
{
    vb::Trap trap(QStringLiteral("Llenar_Campo_Tabla "));
    bool ok = true;
    trap.step([&] {
        while (valores.count() > 0)
            valores.remove(1);
    });
    for (int i = 1; i <= m_campos.count(); ++i)
        trap.step([&] {
            auto it = item(i);
            const bool r = esCampo(it) ? comoCampo(it)->booLlenarColeccion(registro, 0, valores)
                                       : comoTabla(it)->booObtenerValorCampo(registro, valores);
            if (!r)
                ok = false;
        });
    return ok && trap.ok();
}

// Adds to what the list already holds, unlike booObtenerValorCampoTabla, so the caller has to pass
// an empty one to get this record alone. Items after a failed one are still added.
bool ClsFormato::booFTO_CamposValoresCOL(const QString& registro, kv::Collection& valores) const
{
    vb::Trap trap(QStringLiteral("FTO_Campos ValoresCOL "));
    bool ok = true;
    for (int i = 1; i <= m_campos.count(); ++i)
        trap.step([&] {
            auto it = item(i);
            const bool r = esCampo(it) ? comoCampo(it)->booFTO_CamposValoresCOL(registro, 0, valores)
                                       : comoTabla(it)->booFTO_CamposValoresCOL(registro, valores);
            if (!r)
                ok = false;
        });
    return ok && trap.ok();
}

// The record is of this type when every field marked as defining it recognises its part. Tables
// and other fields are not asked, so a format without a defining field matches any record; the
// first mismatch settles the answer.
bool ClsFormato::booIdentificarRegistro(const QString& registro) const
{
    vb::Trap trap(QStringLiteral("Identificar Registro"));
    bool coincide = true;
    if (const auto* lista = elementos()) {
        trap.step([&] {
            for (const Elemento& e : *lista) {
                if (!coincide)
                    break;
                if (!e.campo || !e.campo->booDefineTipo())
                    continue;
                if (!e.campo->booIdentifica(registro))
                    coincide = false;
            }
        });
        return coincide && trap.ok();
    }
    trap.step([&] {
        for (int i = 1; i <= m_campos.count() && coincide; ++i) {
            auto it = item(i);
            if (!esCampo(it))
                continue;
            auto c = comoCampo(it);
            if (!c->booDefineTipo())
                continue;
            if (!c->booIdentifica(registro))
                coincide = false;
        }
    });
    return coincide && trap.ok();
}

// Goes through the whole format even after a failure, so errores gathers the faults of the
// complete record. validarNumeros reaches the fields outside tables; tables are called without it.
bool ClsFormato::booVerificarRegistro(const QString& registro, kv::Collection& errores, clsInformeErrores* informe,
                                      bool validarNumeros) const
{
    vb::Trap trap(QStringLiteral("Verificar Registro"));
    bool ok = true;
    if (const auto* lista = elementos()) {
        for (const Elemento& e : *lista)
            trap.step([&] {
                const bool r = e.campo ? e.campo->booVerificarRegistro(registro, 0, errores, informe, validarNumeros)
                                       : e.tabla->booVerificarRegistro(registro, 0, errores, informe);
                if (!r)
                    ok = false;
            });
        return ok && trap.ok();
    }
    for (int i = 1; i <= m_campos.count(); ++i)
        trap.step([&] {
            auto it = item(i);
            const bool r = esCampo(it) ? comoCampo(it)->booVerificarRegistro(registro, 0, errores, informe, validarNumeros)
                                       : comoTabla(it)->booVerificarRegistro(registro, 0, errores, informe);
            if (!r)
                ok = false;
        });
    return ok && trap.ok();
}

// Tells whether the format is made of fields with catalogue types alone. A table or an unknown
// type, which is told in a box during verification, makes the answer false, and so does an item
// that is neither field nor table.
bool ClsFormato::booVerificacionSinCajas() const
{
    const auto* lista = elementos();
    if (!lista)
        return false;
    // The answer is kept while the items are the same and no field anywhere changed.
    const std::uint64_t cambios = ClsCampo::cambiosDefiniciones();
    // Both numbers are needed: the revision shows items added or removed, and the count of changes
    // shows a field whose definition changed while it stayed in its place.
    if (m_sinCajas.revision == m_campos.revision() && m_sinCajas.cambios == cambios)
        return m_sinCajas.respuesta;
    bool sinCajas = true;
    QLatin1String formateo, prefijo, sufijo;
    for (const Elemento& e : *lista)
        if (!e.campo || !e.campo->booTipoCatalogo(formateo, prefijo, sufijo)) {
            sinCajas = false;
            break;
        }
    m_sinCajas = { m_campos.revision(), cambios, sinCajas };
    return sinCajas;
}

void ClsFormato::EliminarErroresTipo(const QString&, kv::Collection&) const
{
}

} // namespace gfic
