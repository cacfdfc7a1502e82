// The import manager: lists, formats, entities, settings and the wizard's opening.
#include "clsGesImportacion.h"

#include "F_AVANCE.h"
#include "F_IMPORTAR.h"
#include "KUN_BAS.h"
#include "KUN_FIC.h"
#include "KUN_FINI.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

namespace gimp {

namespace {

// List and format names are stored under this key and entity names compared through it, so "
// Paises" and "PAISES " both meet as "PAISES".
QString clave(const QString& nombre) { return vb::Trim(vb::UCase(nombre)); }

// The flags open it shared and read-only; whoever calls this closes the database.
dao::DatabasePtr abrirLectura(const QString& ruta) { return dao::Database::open(ruta, false, true); }

} // namespace

// Gives the factory itself by reference, so a host can assign another one before MostrarVentana
// uses it.
std::function<std::unique_ptr<IVentanaImportacion>()>& fabricaVentanaImportacion()
{
    // Made on the first call and kept for the whole run: an assigned factory stays in force for
    // every manager.
    static std::function<std::unique_ptr<IVentanaImportacion>()> fabrica
        = [] { return std::unique_ptr<IVentanaImportacion>(new F_IMPORTAR); };
    return fabrica;
}

clsGesImportacion::clsGesImportacion()
    : StrFicheroINI(
        kun::strComponerRuta(platform::folder(platform::Folder::Data), QStringLiteral("Gestor Importaciones.INI")))
    , strCarpetaTrabajo(platform::folder(platform::Folder::Data))
{
}

void MostrarAvanceDescarga(gpre::F_AVANCE& p_avance, forms::clsGesMSG* p_objMensajes)
{
    // Without messages the window keeps the title and Cancel text it already has.
    if (p_objMensajes) {
        p_avance.setStrTitulo(p_objMensajes->strMensaje(QStringLiteral("M_DESCARGA")));
        p_avance.setStrCancelar(p_objMensajes->strMensaje(QStringLiteral("M_CANCELAR")));
    }
    // The bar swings between 1 and 100 by itself, since a release has no measurable progress.
    p_avance.lngMinimo = 1;
    p_avance.lngMaximo = 100;
    p_avance.lngIncremento = 1;
    p_avance.booAutoIncremento = true;
    p_avance.booAutoReverse = true;
    p_avance.Mostrar();
}

// Lets go of the members in a chosen order while the progress window is up. Nothing may leave the
// destructor as an exception, because that would end the program; hence the catch of everything.
clsGesImportacion::~clsGesImportacion()
{
    try {
        QCoreApplication::processEvents();
        // A progress window while everything is let go, titled from the manager's own messages.
        gpre::F_AVANCE avance;
        // Has to come before objGestorMensajes is reset below, as the window's texts are read from
        // it.
        MostrarAvanceDescarga(avance, objGestorMensajes.get());
        colFormatosImportacion.reset();
        colEntidades.reset();
        objGestorMensajes.reset();
        colListas.reset();
        objArbolErrores.reset();
        objAppImportacion.reset();
        m_frmImportar.reset();
        avance.Descargar(true);
    } catch (...) {
        // Releasing never fails the host.
    }
}

// Relies on the collection refusing a key in use: after "Paises", adding " PAISES" fails and the
// first list stays.
bool clsGesImportacion::booAgregarListaCOL(const kv::CollectionPtr& p_Lista, const QString& p_strNombre)
{
    vb::Trap t(QStringLiteral("Agregar Lista COL"));
    t.step([&] { colListas->add(p_Lista, clave(p_strNombre)); });
    if (t.failed())
        platform::MsgBox(QStringLiteral("Error al agregar la lista '") + p_strNombre + QLatin1Char('\''));
    return t.ok();
}

bool clsGesImportacion::booAgregarListaSQL(const QString& p_strSQL, const QString& p_strBD, const QString& p_strNombre)
{
    vb::Trap t(QStringLiteral("Agregar Lista SQL"));
    dao::DatabasePtr db;
    if (!t.step([&] { db = abrirLectura(p_strBD); }))
        return false;
    // Starts true and stays so when the query fails; only a list that could not be added makes it
    // false.
    bool ok = true;
    t.step([&] {
        auto filas = kv::Collection::create();
        // A failing query is reported by the query routine; the list is then left out.
        if (kun::booConsultaBaseDatos(db, *filas, p_strSQL))
            ok = booAgregarListaCOL(filas, p_strNombre);
    });
    // Outside the step, so the database is closed even after an error in the query or the adding.
    db->close();
    return t.ok() && ok;
}

// Reads strNombre, strIdioma and strModelo, so the host sets them before this call. Messages come
// first, and the entities are loaded only when that went well.
bool clsGesImportacion::booInicializar(const QString& p_strBDL)
{
    vb::Trap t(QStringLiteral("Inicializar"));
    dao::DatabasePtr db;
    if (!t.step([&] { db = abrirLectura(p_strBDL); }))
        return false;
    t.step([&] {
        // With the default strNombre this is "IMPORTACION_MENSAJES".
        objGestorMensajes->strTabla = strNombre + QStringLiteral("_MENSAJES");
        objGestorMensajes->strIdioma = strIdioma;
        // booCargar reports by its result, so a false is turned into a failure of the trap here.
        if (!objGestorMensajes->booCargar(db))
            t.fail();
    });
    if (t.ok() && !booCargarEntidades(db))
        t.fail();
    db->close();
    t.step([&] { objArbolErrores->setStrModelo(strModelo); });
    return t.ok();
}

// Works in two passes: every row becomes an entity first, and the links are made afterwards,
// because an entity may name as associated one that comes later in ORDEN. Entities are added to
// those already held, so loading the same rows twice meets names in use.
bool clsGesImportacion::booCargarEntidades(const dao::DatabasePtr& p_Dtb)
{
    vb::Trap t(QStringLiteral("Cargar Entidades"));
    kv::Collection filas;
    const bool leidas
        = kun::booConsultaBaseDatos(p_Dtb, filas, QStringLiteral("SELECT * FROM IMPORTACION_ENTIDADES ORDER BY ORDEN"));
    if (leidas) {
        for (const kv::Variant& v : filas) {
            auto entidad = std::make_shared<clsEntidad>();
            // Set before booCargar, which picks the language's columns by it.
            entidad->strIdioma = strIdioma;
            bool cargada = false;
            t.step([&] {
                cargada = entidad->booCargar(*v.toObjectAs<kv::Collection>());
                if (cargada)
                    colEntidades->add(entidad, entidad->strNombre);
            });
            // Two ways to fail: a column that could not be read (cargada false) or a name already
            // in use (the trap). Loading stops at the first bad row, and the entities before it
            // stay in the collection.
            if (!cargada || t.failed()) {
                platform::MsgBox(
                    QStringLiteral("Error al cargar la entidad '") + entidad->strNombre + QLatin1Char('\''));
                t.fail();
                break;
            }
        }
    }
    // Turns the association round: if A names B as associated, B gets A among its dependants. A
    // name that matches no entity raises an error, which the trap records.
    for (const kv::Variant& v : *colEntidades) {
        const auto entidad = v.toObjectAs<clsEntidad>();
        for (const kv::Variant& n : *entidad->colEntidadesAsociadas) {
            t.step([&] {
                const QString nombre = vb::CStr(n);
                const auto asociada = colEntidades->item(nombre).toObjectAs<clsEntidad>();
                asociada->colEntidadesDependientes->add(entidad->strNombre, entidad->strNombre);
            });
        }
    }
    return t.ok();
}

bool clsGesImportacion::booAgregarFormato(const QString& p_strNombre, const QString& p_strBDL,
    const QString& p_strTablaFormato, const QString& p_strDescripcion, bool p_booEditable,
    const QString& p_strAvisoFormato)
{
    vb::Trap t(QStringLiteral("Agregar Formato"));
    auto formato = std::make_shared<clsFtoImportacion>();
    dao::DatabasePtr db;
    if (t.step([&] { db = abrirLectura(p_strBDL); })) {
        // False means that the engine itself refused the table. An error raised during the load
        // leaves it true and so reaches the error message below instead of the quiet return.
        bool cargado = true;
        t.step([&] { cargado = formato->objGesFicheros->booFormatos_Cargar(db, p_strTablaFormato); });
        if (!cargado) {
            // The file engine has told the user; the format is simply not registered.
            db->close();
            return true;
        }
        t.step([&] {
            formato->strNombre = clave(p_strNombre);
            formato->strFichero = p_strTablaFormato;
            formato->strDescripcion = p_strDescripcion;
            formato->booEditable = p_booEditable;
            formato->strNotaAviso = p_strAvisoFormato;
            // A second format whose name gives the same key is refused here and reported below.
            colFormatosImportacion->add(formato, formato->strNombre);
        });
    }
    if (t.failed())
        platform::MsgBox(QStringLiteral("Error al agregar el formato '") + p_strDescripcion + QStringLiteral("' - ")
            + p_strNombre + QStringLiteral(".->") + p_strTablaFormato);
    // Null when the opening failed.
    if (db)
        db->close();
    return t.ok();
}

// Blocks the host until the wizard closes. The wizard gets a reference to this manager, which must
// therefore live until then.
void clsGesImportacion::MostrarVentana()
{
    vb::Trap t(QStringLiteral("MostrarVentana"));
    t.step([&] {
        // An emptied factory is reported as an unset object rather than called.
        if (!fabricaVentanaImportacion())
            throw vb::Error(vb::errObjectNotSet);
        // Held in the member, not in a local, so that PreguntaSiNo can reach the open wizard
        // meanwhile.
        m_frmImportar = fabricaVentanaImportacion()();
        m_frmImportar->Mostrar(strIdioma, *this);
        // The wizard is modeless: wait for it, letting events run between short sleeps.
        while (m_frmImportar->booActivo()) {
            // Handles pending events for up to 100 ms; the 20 ms sleep after it keeps the wait
            // from occupying a processor.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
            QThread::msleep(20);
        }
    });
    // Outside the step, so the wizard is released after an error too, and PreguntaSiNo answers 0
    // from then on.
    m_frmImportar.reset();
}

QString clsGesImportacion::strParametroIni(const QString& p_strNombre) const
{
    try {
        return kun::strLeerINI(StrFicheroINI, QStringLiteral("Importacion"), p_strNombre, QString());
    } catch (...) {
        return {};
    }
}

void clsGesImportacion::setStrParametroIni(const QString& p_strNombre, const QString& p_strValor)
{
    try {
        (void)kun::EscribirINI(StrFicheroINI, QStringLiteral("Importacion"), p_strNombre, p_strValor);
    } catch (...) {
        // A setting that cannot be written is passed over.
    }
}

// Entities are keyed by their name as loaded, so a search without regard to case or blanks has to
// walk the collection and normalise both sides.
std::int32_t clsGesImportacion::lngNumeroEntidad(const QString& p_strNombre)
{
    std::int32_t posicion = 0;
    vb::Trap t(QStringLiteral("Numero de Entidad"));
    t.step([&] {
        const QString buscado = clave(p_strNombre);
        for (int i = 1; i <= colEntidades->count(); ++i)
            if (clave(colEntidades->item(i).toObjectAs<clsEntidad>()->strNombre) == buscado) {
                posicion = i;
                // Leaves the step only; the first match wins. An error leaves the position at 0,
                // the same as no match.
                return;
            }
    });
    return posicion;
}

// 0 stands for no answer: no wizard is open, or asking raised an error.
int clsGesImportacion::PreguntaSiNo(const QString& p_strMensaje)
{
    try {
        return m_frmImportar ? m_frmImportar->MensajeSiNo(p_strMensaje) : 0;
    } catch (...) {
        return 0;
    }
}

} // namespace gimp
