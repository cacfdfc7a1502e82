// clsFPFichero: a user-defined layout file.
#include "clsFPFichero.h"

#include "ClsFormato.h"
#include "GeneralFicheros.h"
#include "IniFile.h"
#include "KUN_FINI.h"
#include "clsProcesadorFicheros.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gfic {

namespace {
// Keeps a whole layout in memory, made of formats that hold fields, and moves it between an INI
// file, a file processor and fixed-width records. booCargar builds the collection from numbered
// sections, and booGuardar writes it back by position. Records are read by finding their format,
// extracting the values and checking them if asked, and are built by laying each field's output
// text over a blank line. GenerarDatosCalculados ties these together: it renews the numbers that
// section names are made from, as well as the lengths and key fields, so it has to follow a change
// in the formats or fields. m_fichero is set by a successful load and is where single fields are
// saved.
const QString kGeneral = QStringLiteral("General");
}

// Throws when the item is not a clsFPFormato, so the callers here run it inside a trap step and
// need no null check.
clsFPFormatoPtr clsFPFichero::formato(const QString& nombre) const
{
    auto f = colFormatos->item(nombre).toObjectAs<clsFPFormato>();
    if (!f)
        throw vb::Error(vb::errTypeMismatch);
    return f;
}

// Positions start at 1, as the loops over colFormatos do.
clsFPFormatoPtr clsFPFichero::formato(int posicion) const
{
    auto f = colFormatos->item(posicion).toObjectAs<clsFPFormato>();
    if (!f)
        throw vb::Error(vb::errTypeMismatch);
    return f;
}

bool clsFPFichero::booCargar(const QString& fichero)
{
    const QString titulo = QStringLiteral("Cargar Formato");
    vb::Trap trap(titulo);
    // The former formats are dropped before anything is read, so a failed load does not bring them
    // back. m_fichero, in contrast, changes only at the end of a successful load.
    colFormatos = kv::Collection::create();
    // The file is read and parsed once; every key below comes from this copy.
    const kun::IniSnapshot ini(fichero);
    auto leer = [&](const char* clave) { return kun::strLeerINI(ini, kGeneral, QString::fromLatin1(clave), QString()); };
    trap.step([&] { strDescripcionCAS = leer("DES_CAS"); });
    trap.step([&] { strDescripcionEUS = leer("DES_EUS"); });
    long total = 0;
    trap.step([&] {
        double v = 0;
        // NUM_FORMATOS has no default: a missing key gives an empty text, which is a conversion
        // error. A format without NUM_CAMPOS, by comparison, simply has no fields.
        if (!booTextoNumerico(leer("NUM_FORMATOS"), v))
            throw vb::Error(vb::errTypeMismatch);
        total = vb::CLng(v);
    });
    // A count beyond the sections of the file would load empty formats for ever.
    if (!seccionesFP::booCuentaCabe(ini, QStringLiteral("Formato"), total, kGeneral,
                                    QStringLiteral("NUM_FORMATOS"), titulo)) {
        trap.fail();
        total = 0;
    }
    for (long n = 1; n <= total; ++n) {
        // The count check does not look at the numbering. With NUM_FORMATOS 3 and sections
        // Formato01, Formato02 and Formato05 the count fits, but the loop stops here at Formato03.
        // Stopping at the first gap also limits the user to one message about missing formats.
        if (!seccionesFP::booSeccionPresente(ini, clsFPFormato::strClaveFormatoINI(n), titulo)) {
            trap.fail();
            break;
        }
        auto f = std::make_shared<clsFPFormato>();
        // A format that loads with errors is not added, but the following ones are still read. The
        // failure is kept in the trap and makes the whole load return false.
        if (f->booCargar(ini, n))
            trap.step([&] { colFormatos->add(f, f->strNombre); });
        else
            trap.fail();
    }
    if (trap.failed())
        return false;
    // Reached only when every format was added, so position and section number agree and the
    // renumbering keeps the numbers of the file.
    GenerarDatosCalculados();
    m_fichero = fichero;
    return true;
}

// Formats are written under their position in the collection, not under the number they were
// loaded with. m_fichero stays as it is, so booGuardarCampo goes on writing to the loaded file
// even after saving under another path.
bool clsFPFichero::booGuardar(const QString& fichero)
{
    vb::Trap trap(QStringLiteral("Guardar Formato"));
    bool ok = true;
    const int total = colFormatos->count();
    trap.step([&] {
        // The write stands before "&& ok" on purpose: the other way round, short-circuiting would
        // skip the remaining keys after a first failure.
        ok = kun::EscribirINI(fichero, kGeneral, QStringLiteral("DES_CAS"), strDescripcionCAS) && ok;
        ok = kun::EscribirINI(fichero, kGeneral, QStringLiteral("DES_EUS"), strDescripcionEUS) && ok;
        ok = kun::EscribirINI(fichero, kGeneral, QStringLiteral("NUM_FORMATOS"), QString::number(total)) && ok;
    });
    for (int i = 1; i <= total; ++i)
        trap.step([&] {
            if (!formato(i)->booGuardar(fichero, i))
                ok = false;
        });
    return ok && trap.ok();
}

bool clsFPFichero::booGuardarCampo(const QString& nombreFormato, const QString& nombreCampo)
{
    const QString titulo = QStringLiteral("Guadar Campo: '") + nombreCampo + QStringLiteral("' del Formato '")
                           + nombreFormato + QStringLiteral("'.");
    if (m_fichero.isEmpty()) {
        platform::MsgBox(QStringLiteral("No se puede guardar un campo sin haber cargado antes el fichero."),
                         platform::vbInformation, titulo);
        return false;
    }
    vb::Trap trap(titulo);
    bool ok = false;
    trap.step([&] {
        // The section name comes from lngNumero of the format and of the field, so both are
        // renewed from their positions first. The second format's seventh field goes to
        // Formato02_Campo07.
        GenerarDatosCalculados();
        const auto f = formato(nombreFormato);
        const auto c = f->colCampos->item(nombreCampo).toObjectAs<clsFPCampo>();
        if (!c)
            throw vb::Error(vb::errTypeMismatch);
        ok = c->booGuardar(m_fichero, f->strClaveFormatoINI(), c->lngNumero);
    });
    return ok && trap.ok();
}

bool clsFPFichero::booModificarCampo(const QString& nombreFormato, const clsFPCampoPtr& campo)
{
    vb::Trap trap(QStringLiteral("Modificar Campo"));
    clsFPFormatoPtr f;
    // The lookup reports an unknown name by throwing, so the result of the step decides whether
    // there is a format to work on.
    if (!trap.step([&] { f = formato(nombreFormato); })) {
        platform::MsgBox(QStringLiteral("No se pudo hallar el formato '") + nombreFormato + QStringLiteral("'."),
                         platform::vbOKOnly, QString());
        return false;
    }
    // The new object's own name selects the field it replaces, so this method cannot rename a
    // field.
    const QString nombre = campo->strNombre;
    if (!trap.step([&] {
            if (!f->colCampos->contains(nombre))
                throw vb::Error(5);
        })) {
        platform::MsgBox(QStringLiteral("No se pudo encontrar el campo '") + nombre + QStringLiteral("' del formato '")
                             + nombreFormato + QStringLiteral("'."),
                         platform::vbOKOnly, QString());
        return false;
    }
    // The old field still holds the name while the new one is inserted in front of it, so the new
    // one first gets a temporary key. Fields A, X, B become A, X_BORRAR, X, B; the old X is
    // removed, the new field is added again as X before X_BORRAR, and the temporary entry goes.
    // The place in the order, and with it the section number, stays the same.
    const QString borrar = nombre + QStringLiteral("_BORRAR");
    trap.step([&] {
        f->colCampos->addBefore(campo, nombre, borrar);
        f->colCampos->remove(nombre);
        f->colCampos->addBefore(campo, borrar, nombre);
        f->colCampos->remove(borrar);
    });
    // Needed before saving: it gives the new object its lngNumero, which names the section, and
    // puts it in the key field index in place of the old one.
    f->GenerarDatosCalculados();
    // Without a loaded file the change stays in memory and counts as done.
    if (!m_fichero.isEmpty()) {
        bool escrito = false;
        trap.step([&] { escrito = f->booGuardarCampo(m_fichero, *campo); });
        return escrito && trap.ok();
    }
    return trap.ok();
}

// Reads by counter instead of by name, and turns an exception that gets past the traps into false.
bool clsFPFichero::booFTO_MAC(const QString& registro, kv::Collection& valores, QString& nombre, bool validar,
                              bool recuperarNoImportables, kv::Collection* errores)
{
    try {
        return booRecuperarValoresRegistro(registro, valores, nombre, validar, recuperarNoImportables, errores, true);
    } catch (...) {
        return false;
    }
}

// nombre is both input and output. When it is empty the format is identified and its name
// returned; when it is filled, identification is skipped. A caller that reuses the variable must
// clear it before a record that may be of another format.
bool clsFPFichero::booRecuperarValoresRegistro(const QString& registro, kv::Collection& valores, QString& nombre,
                                               bool validar, bool recuperarNoImportables, kv::Collection* errores,
                                               bool porContador)
{
    vb::Trap trap(QStringLiteral("Validar Registro"));
    kv::Collection propios;
    // Without a list from the caller the messages go to a local one and are dropped; the result
    // still tells of the failure.
    kv::Collection& lista = errores ? *errores : propios;
    if (nombre.isEmpty()) {
        trap.step([&] {
            // The first format that matches wins, so the layout order decides when the key values
            // of two formats fit the same record.
            for (int i = 1; i <= colFormatos->count(); ++i) {
                const auto f = formato(i);
                if (f->booIdentificarRegistro(registro)) {
                    nombre = f->strNombre;
                    return;
                }
            }
        });
        if (nombre.isEmpty()) {
            lista.add(QStringLiteral("El registro no pertenece a ninguno de los formatos posibles"));
            return false;
        }
    }
    bool ok = true;
    trap.step([&] {
        const auto f = formato(nombre);
        f->ObtenerValores(registro, valores, recuperarNoImportables, !porContador);
        // The values are checked under the keys they were read with (by counter or by name).
        if (validar && !f->booValidar(valores, lista, false, true, porContador))
            ok = false;
    });
    return ok && trap.ok();
}

bool clsFPFichero::booImportarFormato(clsProcesadorFicheros& procesador, kv::Collection* formatos)
{
    vb::Trap trap(QStringLiteral("Importar Formato"));
    kv::Collection& catalogo = procesador.colFormatos();
    QList<kv::Variant> elegidos;
    if (formatos) {
        // Choices may be names or positions starting at 1, and are copied to one list so that a
        // single loop serves both cases.
        for (const kv::Variant& v : *formatos)
            elegidos << v;
    } else {
        for (int i = catalogo.count(); i >= 1; --i)
            elegidos << kv::Variant(static_cast<std::int32_t>(i));
    }
    for (const kv::Variant& eleccion : elegidos) {
        trap.step([&] {
            const kv::Variant& item = eleccion.isString() ? catalogo.item(eleccion.toString())
                                                          : catalogo.item(static_cast<int>(eleccion.toLong()));
            const auto origen = item.toObjectAs<ClsFormato>();
            if (!origen)
                throw vb::Error(vb::errTypeMismatch);
            if (origen->booTieneTabla()) {
                platform::MsgBox(QStringLiteral("No se puede importar el formato '") + origen->strNombre()
                                     + QStringLiteral("' ya que contiene tablas."),
                                 platform::vbOKOnly, QString());
                // Leaves the step for this format only. A format with tables is reported and
                // passed over, but does not make the import return false.
                return;
            }
            auto nuevo = std::make_shared<clsFPFormato>();
            nuevo->strNombre = origen->strNombre();
            const kv::Collection& items = origen->colCampos();
            for (int i = 1; i <= items.count(); ++i) {
                // A step of its own for each field: one that cannot be converted is left out and
                // makes the result false, while the remaining fields are still imported.
                trap.step([&] {
                    const auto c = items.item(i).toObjectAs<ClsCampo>();
                    if (!c)
                        throw vb::Error(vb::errTypeMismatch);
                    auto campo = std::make_shared<clsFPCampo>();
                    campo->strNombre = c->strNombreCampo();
                    campo->booClave = c->booDefineTipo();
                    campo->booObligatorio = c->booObligatorio();
                    campo->lnglongitud = c->lngLongRealCampo();
                    campo->lngPosicionInicial = c->lngPosicionInicial(0);
                    campo->strDescripcionCAS = c->strCampoDescripcion();
                    campo->strDescripcionEUS = QStringLiteral("@");
                    // Fields that define the record type are locked, since booIdentificarRegistro
                    // recognises the format by their default value.
                    campo->booModificable = !c->booDefineTipo();
                    campo->booImportable = c->booImportable();
                    // Stored as it comes, not in key form as after a load. Identification still
                    // works because it puts both sides through strValorClave.
                    campo->strValorDefecto = c->strCampoCiego();
                    campo->strTag.clear();
                    const QString tipo = c->strTipoCampo();
                    // Amounts in hundredths are written with digits only, as numbers.
                    if (tipo == QLatin1String("NUM") || tipo == QLatin1String("CENT") || tipo == QLatin1String("FTO_CENT")) {
                        campo->strTipo = QStringLiteral("NUM");
                    } else {
                        // The type must end up as NUM or TXT, the two that the field methods have
                        // rules for, so an unknown one is reported and taken as text.
                        if (tipo != QLatin1String("TXT"))
                            platform::MsgBox(QStringLiteral("Campo de tipo no convertible '") + tipo
                                                 + QStringLiteral("' , se asume TEXTO.\r\n Formato: ") + origen->strNombre()
                                                 + QStringLiteral("\r\n Campo: ") + c->strNombreCampo(),
                                             platform::vbOKOnly, QString());
                        campo->strTipo = QStringLiteral("TXT");
                    }
                    campo->lngContador = c->lngContador();
                    nuevo->colCampos->add(campo, campo->strNombre);
                });
            }
            // Comes after the last field is added, because the record length and the key field
            // index are built from the complete list.
            nuevo->GenerarDatosCalculados();
            colFormatos->add(nuevo, nuevo->strNombre);
        });
    }
    return trap.ok();
}

QString clsFPFichero::strGenerarRegistro(const QString& nombre, kv::Collection& valores)
{
    vb::Trap trap(QStringLiteral("Generar Registro"));
    QString registro;
    trap.step([&] {
        const auto f = formato(vb::Trim(nombre));
        // Starting from a blank line of full length leaves gaps between fields as blanks. Where
        // fields overlap, the later one in the order wins.
        registro = QString(static_cast<int>(f->lnglongitud()), QLatin1Char(' '));
        for (int i = 1; i <= f->colCampos->count(); ++i) {
            const auto c = f->campo(i);
            // A start outside the record stops the whole record and not just the field, as the
            // loop runs in a single step.
            if (c->lngPosicionInicial < 1 || c->lngPosicionInicial > registro.size())
                throw vb::Error(vb::errInvalidCall);
            const QString salida = c->strObtenerValorSalida(valores);
            const int inicio = static_cast<int>(c->lngPosicionInicial) - 1;
            // The text is limited by the field's length and by the room left in the record. The
            // same number of characters is taken out and put in, so the record keeps its length:
            // position 5 with "007" fills indexes 4 to 6.
            const int n = qMin(static_cast<int>(qMin<long>(salida.size(), c->lnglongitud)),
                               static_cast<int>(registro.size()) - inicio);
            registro.replace(inicio, n, salida.left(n));
        }
    });
    // A half-filled record is not handed out: after an error the caller gets an empty text.
    return trap.ok() ? registro : QString();
}

// Numbers the formats from 1 by position and lets each one renew its own data. A format that fails
// does not stop the next ones.
void clsFPFichero::GenerarDatosCalculados()
{
    vb::Trap trap(QStringLiteral("Crear Indice Formatos"));
    for (int i = 1; i <= colFormatos->count(); ++i)
        trap.step([&] {
            const auto f = formato(i);
            f->lngNumero = i;
            f->GenerarDatosCalculados();
        });
}

// Adds to datos without emptying it first. If the format is not found, the trap holds the error
// and no row is added.
void clsFPFichero::ObtenerDatosFormato(const QString& nombre, kv::Collection& datos) const
{
    vb::Trap trap(QStringLiteral("Obtener datos Formato"));
    trap.step([&] { formato(nombre)->ObtenerDatosFormato(datos); });
}

} // namespace gfic
