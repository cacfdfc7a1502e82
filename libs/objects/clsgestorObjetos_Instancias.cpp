// clsgestorObjetos: object instances — creation with defaults, typed read and write, empty test,
// counter key, value list, dump file, copies and record collections.
#include "clsgestorObjetos.h"

#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

namespace gobj {

namespace {

// Ends the lines of the dump file and splits the two-sentence messages of booAgregarObjeto_Col.
const QString kCrLf = QStringLiteral("\r\n");

// The verb brings its own preposition: "recuperar" gives "Intenta recuperar la propiedad 'X'...",
// "asignar a" gives "Intenta asignar a la propiedad 'X'...".
QString mensajeTipoVariable(const QString& verbo, const QString& prop, const QString& objeto, const QString& tipo)
{
    return QStringLiteral("Intenta ") + verbo + QStringLiteral(" la propiedad '") + prop + QStringLiteral("' ")
        + QStringLiteral("del objeto '") + objeto + QStringLiteral("' ")
        + QStringLiteral("una variable que no es del tipo '") + tipo + QLatin1Char('\'');
}

// The comparison is exact, so "lng" or "LNG " is not known here. A caller that wants to accept
// those must trim and upper-case first, as booCopiarObjeto does.
bool esTipoConocido(const QString& tipo)
{
    return tipo == QLatin1String("LNG") || tipo == QLatin1String("CUR") || tipo == QLatin1String("BOO")
        || tipo == QLatin1String("STR");
}

// The empty value of a memory type, as a variable of that type starts.
kv::Variant valorVacio(const QString& tipo)
{
    // The C++ type matters as much as the value: recuperar compares the type of the variable it is
    // handed with the property's type before filling it, so a default of another type would be
    // refused.
    if (tipo == QLatin1String("LNG"))
        return std::int32_t(0);
    if (tipo == QLatin1String("CUR"))
        return kv::Currency();
    if (tipo == QLatin1String("BOO"))
        return false;
    // STR and every unknown code end here, so a caller has to ask esTipoConocido to tell the two
    // apart.
    return QString();
}

} // namespace

TipoMemoria tipoMemoria(const QString& codigo)
{
    // All known codes have three characters, so other lengths, the empty code included, are
    // settled without a comparison.
    if (codigo.size() != 3)
        return TipoMemoria::Otro;
    if (codigo == QLatin1String("CUR"))
        return TipoMemoria::CUR;
    if (codigo == QLatin1String("LNG"))
        return TipoMemoria::LNG;
    if (codigo == QLatin1String("BOO"))
        return TipoMemoria::BOO;
    if (codigo == QLatin1String("STR"))
        return TipoMemoria::STR;
    return TipoMemoria::Otro;
}

// Compares types strictly, with no conversion: the text "5" is refused for LNG although it reads
// as a number.
bool booTipoAdmitido(TipoMemoria tipo, const kv::Variant& valor)
{
    switch (tipo) {
    case TipoMemoria::CUR: return valor.type() == kv::VarType::Currency;
    case TipoMemoria::BOO: return valor.type() == kv::VarType::Boolean;
    case TipoMemoria::STR: return valor.type() == kv::VarType::String;
    case TipoMemoria::LNG: return valor.type() == kv::VarType::Long;
    case TipoMemoria::Otro: break;
    }
    // Reached for Otro alone: a code without a known type puts no restriction on the value.
    return true;
}

bool booTipoAdmitido(const QString& tipoMemoria, const kv::Variant& valor)
{
    // The gobj:: prefix is required, because the parameter tipoMemoria hides the function of the
    // same name.
    return booTipoAdmitido(gobj::tipoMemoria(tipoMemoria), valor);
}

// Zero counts as empty for CUR and LNG, and blank text for STR. The value is converted according
// to tipo, not checked against it.
bool booValorVacio(TipoMemoria tipo, const kv::Variant& valor)
{
    switch (tipo) {
    case TipoMemoria::CUR:
        return valor.toCurrency().isZero();
    case TipoMemoria::LNG:
        return valor.toLong() == 0;
    case TipoMemoria::STR:
        return vb::EsBlanco(valor.toString());
    // Neither a flag nor a value of unknown type is ever reported as empty, since false is a real
    // answer for a flag.
    case TipoMemoria::BOO:
    case TipoMemoria::Otro:
        break;
    }
    return false;
}

bool booValorVacio(const QString& tipoMemoria, const kv::Variant& valor)
{
    return booValorVacio(gobj::tipoMemoria(tipoMemoria), valor);
}

// ---- Typed read and write -----------------------------------------------------------------------

bool clsgestorObjetos::recuperar(const QString& p_strObjeto, const QString& p_strPropiedad, kv::Variant& p_valor,
                                 const Instancia& p_Objeto)
{
    // p_valor works both ways: its type on entry decides whether the read is allowed, and it is
    // overwritten only on success. The result is true only when a value was really delivered.
    const QString title = QStringLiteral("Recuperar Valor");
    vb::Trap trap(title, platform::vbInformation);
    bool done = false;
    trap.step([&] {
        const QString tipo = def(p_strObjeto).strTipoMemoria(p_strPropiedad);
        // The check looks at the caller's variable, not at the stored item. For a CUR property, a
        // variable that holds a Long gets the message and stays as it was.
        if (!booTipoAdmitido(tipo, p_valor)) {
            platform::MsgBox(mensajeTipoVariable(QStringLiteral("recuperar"), p_strPropiedad, p_strObjeto, tipo),
                             platform::vbInformation, title);
            return;
        }
        p_valor = coleccion(p_Objeto).item(p_strPropiedad);
        done = true;
    });
    return done;
}

// The result is false whether or not a value was read, so it carries no information. Code that
// must know the outcome calls recuperar, or prepares p_valor with a default that survives a failed
// read.
bool clsgestorObjetos::RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad, kv::Variant& p_valor,
                                      const Instancia& p_Objeto)
{
    recuperar(p_strObjeto, p_strPropiedad, p_valor, p_Objeto);
    return false;
}

// Shared body of both AsignarValor overloads. p_tipo is the type supplied by the caller, or null
// to have it found through the definition.
void clsgestorObjetos::asignar(const QString& p_strObjeto, const QString& p_strPropiedad,
                               const kv::Variant& p_valor, const Instancia& p_Objeto, const QString* p_tipo)
{
    const QString title = QStringLiteral("Asignar Valor");
    vb::Trap trap(title, platform::vbInformation);
    // Every check comes before the item is touched, so a refused value never costs the property.
    trap.step([&] {
        auto& instancia = coleccion(p_Objeto);
        // Without a type given, the one the definition answered last without an error is the one
        // it would answer now.
        const QString* sabido = p_tipo ? p_tipo : tipoSabido(p_strObjeto, p_strPropiedad);
        // A value of the known type goes straight to the move, which fails on a missing item as
        // the item's lookup would.
        if (sabido && booTipoAdmitido(*sabido, p_valor)) {
            instancia.moveToEnd(p_strPropiedad, p_valor);
            return;
        }
        // The item found is not used. The lookup is there so that a missing property raises before
        // the definition is asked and before a type message is shown.
        instancia.item(p_strPropiedad);
        // The definition is asked only when no type was at hand. A known type that arrives here
        // has already refused the value, so the next test refuses it again and shows the message.
        const QString tipo = sabido ? *sabido : def(p_strObjeto).strTipoMemoria(p_strPropiedad);
        if (!booTipoAdmitido(tipo, p_valor)) {
            platform::MsgBox(mensajeTipoVariable(QStringLiteral("asignar a"), p_strPropiedad, p_strObjeto, tipo),
                             platform::vbInformation, title);
            return;
        }
        // Only a value whose type had to be asked from the definition gets this far; the ones with
        // a known type were stored or refused above.
        instancia.moveToEnd(p_strPropiedad, p_valor);
    });
}

// Gives null when there is no definition at hand or it has no remembered type for the property.
// The pointer is not the caller's to free, and it is meant to be used at once rather than kept.
const QString* clsgestorObjetos::tipoSabido(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    clsDefinicionObjeto* d = definicionVista(p_strObjeto);
    return d ? d->tipoMemoriaSabido(p_strPropiedad) : nullptr;
}

// Quiet counterpart of asignar: it shows no message and sets up no trap. True means the value was
// stored; false means it was not, and the caller decides what to do next.
bool clsgestorObjetos::booAsignarSabido(const QString& p_strObjeto, const kv::Collection::Key& p_Propiedad,
    const kv::Variant& p_valor, const Instancia& p_Objeto)
{
    if (!p_Objeto)
        return false;
    const QString* sabido = tipoSabido(p_strObjeto, p_Propiedad.text());
    // The order of the tests matters: the pointer is checked before it is read, and the move comes
    // last, so a value of the wrong type leaves the instance untouched.
    return sabido && booTipoAdmitido(*sabido, p_valor) && p_Objeto->tryMoveToEnd(p_Propiedad, p_valor);
}

// Consults no definition: p_Tipo is taken on the caller's word. With TipoMemoria::Otro a value of
// any type goes in.
bool clsgestorObjetos::booAsignarConocido(const kv::Collection::Key& p_Propiedad, const kv::Variant& p_valor,
                                          const Instancia& p_Objeto, TipoMemoria p_Tipo)
{
    // The known-type branch of asignar, where nothing can raise: the item is looked up once.
    return p_Objeto && booTipoAdmitido(p_Tipo, p_valor) && p_Objeto->tryMoveToEnd(p_Propiedad, p_valor);
}

// Always returns false, stored or not. A caller that needs to know whether the write happened can
// use booAsignarSabido or booAsignarConocido.
bool clsgestorObjetos::AsignarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                    const kv::Variant& p_valor, const Instancia& p_Objeto)
{
    asignar(p_strObjeto, p_strPropiedad, p_valor, p_Objeto, nullptr);
    return false;
}

// The given type takes the place of the definition's, which is then not consulted for the check.
// Passing the address is fine because asignar uses it only during the call. The result is always
// false here too.
bool clsgestorObjetos::AsignarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                    const kv::Variant& p_valor, const Instancia& p_Objeto,
                                    const QString& p_strTipoMemoria)
{
    asignar(p_strObjeto, p_strPropiedad, p_valor, p_Objeto, &p_strTipoMemoria);
    return false;
}

// ---- Creation and tests -------------------------------------------------------------------------

bool clsgestorObjetos::booCrearObjeto(const QString& p_strObjeto, const Instancia& p_Objeto)
{
    bool result = false;
    vb::Trap trap(QStringLiteral("Crear Objeto"), platform::vbInformation);
    trap.step([&] {
        clsDefinicionObjeto& d = def(p_strObjeto);
        // A fresh instance gets room for every property at once.
        if (p_Objeto && p_Objeto->isEmpty() && d.Propiedades())
            p_Objeto->reserve(d.Propiedades()->count());
        // An error before or during this call leaves result false, and the return below also
        // requires a trap without failures.
        result = d.booCrearObjeto(p_Objeto);
    });
    return trap.ok() && result;
}

// Starts from the type's empty value, tries to replace it with the stored one and tests what it
// then holds. An unknown type is reported and answered with false.
bool clsgestorObjetos::booVacio(const QString& p_strObjeto, const QString& p_strPropiedad, const Instancia& p_Objeto)
{
    const QString title = QStringLiteral("Comprobar campo vacío");
    bool result = false;
    vb::Trap trap(title, platform::vbInformation);
    trap.step([&] {
        const QString tipo = strTipoMemoria(p_strObjeto, p_strPropiedad);
        // This default stays in place when the read delivers nothing. An LNG property that cannot
        // be read is therefore tested as 0 and counts as empty.
        kv::Variant valor = valorVacio(tipo);
        if (esTipoConocido(tipo)) {
            // A flag is never empty: its value is not read.
            if (tipo != QLatin1String("BOO"))
                RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_Objeto);
            result = booValorVacio(tipo, valor);
        } else {
            platform::MsgBox(QStringLiteral("La propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '")
                                 + p_strObjeto + QStringLiteral("' tiene un tipo desconocido '") + tipo
                                 + QLatin1Char('\''),
                             platform::vbInformation, QStringLiteral("Gestor de Objetos"));
            result = false;
        }
    });
    return trap.ok() && result;
}

// p_strKey is written only when the result is true; otherwise the caller's text stays as it was.
// The instance plays no part in the answer.
bool clsgestorObjetos::booContador(const QString& p_strObjeto, const QString& p_strPropiedad,
                                   const Instancia& /*p_Objeto*/, QString& p_strKey)
{
    bool result = false;
    vb::Trap trap(QStringLiteral("Campo con contador"), platform::vbInformation);
    trap.step([&] {
        const std::int32_t n = lngContador(p_strObjeto, p_strPropiedad);
        // Zero stands for no counter. A negative number would pass this test and be turned into a
        // key as well.
        if (n != 0) {
            p_strKey = kv::key(n);
            result = true;
        }
    });
    return trap.ok() && result;
}

// ---- Value list and dump ------------------------------------------------------------------------

kv::Variant clsgestorObjetos::ListaValores(const QString& p_strObjeto, const Instancia& p_Valores,
                                          const kv::CollectionPtr& p_Lista, const QString& p_strIdioma)
{
    vb::Trap trap(QStringLiteral("Lista Valores"), platform::vbInformation);
    trap.step([&] {
        auto& lista = coleccion(p_Lista);
        // The caller's collection is emptied in place rather than replaced, so others who hold the
        // same pointer see the new rows.
        while (lista.count() > 0)
            lista.remove(1);
        // The pointer keeps the definition at hand for the whole loop; the local name hides the
        // member function def inside this step.
        const auto def = definicion(p_strObjeto);
        const int rows = coleccion(def->Propiedades()).count();
        for (int i = 1; i <= rows; ++i) {
            // Properties are numbered from 1, and the cast limits the usable position to 32767.
            const QString prop = def->strPropiedad(static_cast<std::int16_t>(i));
            // Declared inside the loop so that a failed read leaves this row's text empty instead
            // of repeating the previous row's value.
            QString valor;
            // A property the instance lacks is reported and listed with an empty value.
            trap.step([&] { valor = strTextoValor(coleccion(p_Valores).item(prop)); });
            // Each row needs a collection of its own, since the list stores the pointer. Readers
            // find the three texts by the keys used below.
            auto item = kv::Collection::create();
            item->add(prop, QStringLiteral("PROPIEDAD"));
            item->add(def->strDescripcion(prop, p_strIdioma), QStringLiteral("DESCRIPCION"));
            item->add(valor, QStringLiteral("VALOR"));
            lista.add(item);
        }
    });
    // The returned Variant is always empty; the rows travel through p_Lista.
    return {};
}

void clsgestorObjetos::MostrarValoresObjeto(const QString& p_strRuta, const Instancia& p_Valores,
                                            const QString& p_strObjeto)
{
    QString folder = p_strRuta;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Removes one trailing slash so that the name below adds exactly one: "salida\" becomes
    // "salida/", then "salida", and the path is "salida/ZEL_X.TXT" for object X. A plain "/"
    // becomes empty and still gives "/ZEL_X.TXT".
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const QString path = folder + QStringLiteral("/ZEL_") + p_strObjeto + QStringLiteral(".TXT");

    // The file may hold tax data: created readable by its owner only.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // No message is shown when the file cannot be opened; the caller gets no sign of it, as the
    // method returns nothing.
    if (fd < 0)
        return;
    QFile file;
    // AutoCloseHandle hands the descriptor over to QFile, which closes it from then on. If this
    // open fails, QFile has not taken it, so it must be closed by hand or it would leak.
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return;
    }
    try {
        auto nombres = kv::Collection::create();
        definicion(p_strObjeto)->ObtenerListaPropiedades(nombres);
        // Names come from the definition, so the lines follow its order and not that of the
        // instance. A property missing from p_Valores raises and ends the dump there.
        for (const kv::Variant& nombre : *nombres) {
            const QString& name = nombre.toString();
            const QString line = name + QLatin1Char('=') + vb::CStr(coleccion(p_Valores).item(name)) + kCrLf;
            // The text is written in code page 1252, not UTF-8. A failed write stops the loop, as
            // later lines would not fit the file either.
            if (file.write(cp1252::encode(line)) < 0)
                break;
        }
    } catch (const std::exception&) {
        // The dump is a debugging aid: a line that cannot be built ends it without a message.
    }
    // Reached after a full dump, a failed write and a caught exception alike, so the lines built
    // before a problem remain in the file.
    file.close();
}

// ---- Copies and record collections --------------------------------------------------------------

bool clsgestorObjetos::booCopiarObjeto(const QString& p_strObjeto, const Instancia& p_ObjOrigen,
                                       const Instancia& p_objDestino)
{
    const QString title = QStringLiteral("Copiar Objeto");
    vb::Trap trap(title, platform::vbInformation);
    trap.step([&] {
        // The destination is cleared before the definition is looked up, so an unknown object
        // leaves it empty. Source and destination must be different collections, or this would
        // wipe the values to be copied.
        auto& destino = coleccion(p_objDestino);
        while (destino.count() > 0)
            destino.remove(1);
    });
    if (trap.failed())
        return false;

    DefinicionPtr def;
    if (!trap.step([&] { def = definicion(p_strObjeto); })) {
        platform::MsgBox(QStringLiteral("No se encuentra el objeto '") + p_strObjeto
                             + QStringLiteral("' en la lista de objetos."),
                         platform::vbOKOnly);
        return false;
    }
    // Creates every property with its default first, because AsignarValor only replaces a property
    // that already exists in the instance.
    booCrearObjeto(p_strObjeto, p_objDestino);

    auto nombres = kv::Collection::create();
    def->ObtenerListaPropiedades(nombres);
    // An error raised in one step ends the copy. A property of unknown type only leaves its step
    // early, so the loop goes on with the next one.
    for (int i = 1; i <= nombres->count() && trap.ok(); ++i) {
        trap.step([&] {
            const QString name = nombres->text(i);
            // Trimmed and upper-cased before the exact comparison, so a definition that says "
            // lng" is treated as LNG.
            const QString tipo = vb::UCase(vb::Trim(def->strTipoMemoria(name)));
            if (!esTipoConocido(tipo)) {
                platform::MsgBox(QStringLiteral("La propiedad '") + name + QStringLiteral("' del objeto '")
                                     + p_strObjeto + QStringLiteral("' tiene un tipo no tratable '") + tipo
                                     + QStringLiteral("'."),
                                 platform::vbInformation, title);
                return;
            }
            // Gives the variable the type that recuperar insists on; an empty Variant would be
            // refused for each known type.
            kv::Variant valor = valorVacio(tipo);
            // A value that cannot be read is reported by the read; the copy keeps the default.
            if (recuperar(p_strObjeto, name, valor, p_ObjOrigen))
                AsignarValor(p_strObjeto, name, valor, p_objDestino);
        });
    }
    // True means that no step raised. Properties skipped with a message, or left at their default
    // after a failed read, do not turn it false.
    return trap.ok();
}

bool clsgestorObjetos::booAgregarObjeto_Col(const QString& p_strObjeto, const kv::CollectionPtr& p_colObjetosOrigen,
                                            const kv::CollectionPtr& p_colObjetosDestino)
{
    const QString title = QStringLiteral("Agregar Objeto");
    vb::Trap trap(title, platform::vbInformation);
    Instancia origen;
    if (!trap.step([&] {
            origen = coleccion(p_colObjetosOrigen).collection(p_strObjeto);
            // Called for its check alone, so an unusable source is caught here and gets the
            // message below instead of failing later inside the copy.
            coleccion(origen);
        })) {
        platform::MsgBox(QStringLiteral("No se encuentra el objeto '") + p_strObjeto
                             + QStringLiteral("' en la colección origen de objetos.") + kCrLf
                             + QStringLiteral("Compruebe que lo ha insertado con la clave correspondiente: '")
                             + p_strObjeto + QLatin1Char('\''),
                         platform::vbInformation, title);
        return false;
    }
    // The copy is completed in a new collection and added only afterwards, so a failed copy never
    // leaves a partial object in the destination.
    auto copia = kv::Collection::create();
    if (!booCopiarObjeto(p_strObjeto, origen, copia))
        return false;
    // The copy is stored under the object's name, the same key used to find it in the source, so
    // one destination holds one copy of each object.
    if (!trap.step([&] { coleccion(p_colObjetosDestino).add(copia, p_strObjeto); })) {
        platform::MsgBox(QStringLiteral("No se puedo agregar el objeto '") + p_strObjeto
                             + QStringLiteral("' a la colección destino de objetos.") + kCrLf
                             + QStringLiteral("Compruebe que no le ha agregado antes."),
                         platform::vbInformation, title);
        return false;
    }
    return true;
}

bool clsgestorObjetos::booAgregarObjetos(const kv::CollectionPtr& p_colDestino)
{
    vb::Trap trap(QStringLiteral("Agregar Objetos"), platform::vbInformation);
    const int count = m_Objetos ? m_Objetos->count() : 0;
    // Thrown inside a step so that the trap records the failure. The count is 0 in this case, the
    // loop does not run, and the method returns false.
    if (!m_Objetos)
        trap.step([] { throw vb::Error(vb::errObjectNotSet); });
    for (int i = 1; i <= count; ++i) {
        // Each definition has its own step, so one that fails does not keep the others from being
        // added; the final result is still false.
        trap.step([&] {
            // An item that is not a definition gives a null pointer, which is turned into a type
            // mismatch before it can be dereferenced.
            const auto def = m_Objetos->item(i).toObjectAs<clsDefinicionObjeto>();
            if (!def)
                throw vb::Error(vb::errTypeMismatch);
            auto instancia = kv::Collection::create();
            if (def->booCrearObjeto(instancia)) {
                coleccion(p_colDestino).add(instancia, def->strObjeto());
            } else {
                platform::MsgBox(QStringLiteral("No se pudo crear la definición del objeto '") + def->strObjeto()
                                     + QStringLiteral("'."),
                                 platform::vbInformation);
                // A refusal by booCrearObjeto raises nothing, so the failure has to be recorded by
                // hand or the method would return true.
                trap.fail();
            }
        });
    }
    return trap.ok();
}

} // namespace gobj
