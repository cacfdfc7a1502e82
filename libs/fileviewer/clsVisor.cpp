// clsVisor: the viewer's configuration, loading and record operations.
#include "clsVisor.h"

#include "F_PANTALLA_VISOR.h"
#include "KUN_FIC.h"
#include "KUN_FINI.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>

namespace visor {

namespace {
constexpr int kInfoVisor = platform::vbInformation;
} // namespace

QString clsVisor::strClaveArchivoPorDefecto()
{
    return QStringLiteral("Tramolen Vusa Perikota");
}

// The three helpers exist from construction, so their pointers can be used at once, but their
// contents are loaded by booInicializar.
clsVisor::clsVisor()
    : GesFicheros(std::make_shared<gfic::clsProcesadorFicheros>())
    , objGesTipos(std::make_shared<ClsGestorTipos>())
    , objGesMsg(std::make_shared<forms::clsGesMSG>())
{
}

clsVisor::~clsVisor() = default;

// One of the two masks is enough. Each failed test shows its box and leaves ok false, and the
// database file is looked for only once the masks have passed.
bool clsVisor::booComprobarConfiguracion()
{
    bool ok = false;
    vb::Trap trap(QString{});
    trap.step([&] {
        if (vb::Trim(strMascaraFicDisquete).isEmpty() && vb::Trim(strMascaraFicInternet).isEmpty()) {
            platform::MsgBox(QStringLiteral("Debe consignar al menos una de las máscaras."), kInfoVisor, QStringLiteral("ZEL"));
            return;
        }
        if (!kun::booExisteFichero(strBDL)) {
            platform::MsgBox(QStringLiteral("Falta (o no existe) la base de datos de lectura.'") + strBDL + QStringLiteral("'"),
                             kInfoVisor, QStringLiteral("ZEL"));
            return;
        }
        ok = true;
    });
    return ok && trap.ok();
}

// Runs as a chain: configuration test, opening the database, messages, formats, record types. Each
// stage needs ok from the one before, so the first failure skips the rest and nothing already
// loaded is undone.
bool clsVisor::booInicializar()
{
    if (!booComprobarConfiguracion())
        return false;
    vb::Trap trap(QString{});
    dao::DatabasePtr bd;
    bool ok = trap.step([&] { bd = dao::Database::open(strBDL, false, true); });
    if (ok) {
        objGesMsg->strIdioma = strIdioma;
        objGesMsg->strTabla = strNombre + QStringLiteral("_MENSAJES");
        objGesMsg->strCampoCodigo = QStringLiteral("TAG");
        ok = objGesMsg->booCargar(bd);
    }
    if (ok)
        ok = GesFicheros->booFormatos_Cargar(bd, strTablaFormatoEntrada);
    if (ok) {
        objGesTipos->strIdioma = strIdioma;
        objGesTipos->strNombre = strNombre;
        ok = objGesTipos->booCargar(bd);
    }
    // The local handle is given up on success and failure alike; later calls work from what the
    // helpers loaded.
    bd.reset();
    return ok;
}

// Blocks the caller in a local event loop, so it behaves like a modal call although the window is
// an ordinary one. Any exception is swallowed and the method simply returns.
void clsVisor::Mostrar()
{
    try {
        // The opener disables its windows meanwhile: the viewer is a window of its own, placed
        // over the opener.
        QWidget* propietaria = QApplication::activeWindow();
        // The window deletes itself on closing, and QPointer then turns null, which makes the test
        // after show() possible.
        QPointer<F_PANTALLA_VISOR> ventana = new F_PANTALLA_VISOR(this);
        ventana->setAttribute(Qt::WA_DeleteOnClose);
        if (propietaria)
            ventana->move(propietaria->geometry().center() - ventana->rect().center());
        QEventLoop espera;
        // Connected before show() so that a window that ends early cannot send its signal unheard.
        QObject::connect(ventana, &F_PANTALLA_VISOR::inactivo, &espera, &QEventLoop::quit);
        ventana->show();
        // If the window has already gone or become inactive during show(), the signal that ends
        // the loop has passed and exec() would wait forever.
        if (ventana && ventana->booActivo())
            espera.exec();
    } catch (...) {
    }
}

namespace {

// A forwarding call: the answer only when the call raised no error, else the box and the empty answer.
template <class T, class Llamada>
T reenviar(const QString& titulo, Llamada llamada)
{
    // The result is first kept in valor and handed on only if the trap is still ok, so callers see
    // false or "" after an error.
    vb::Trap trap(titulo);
    T valor{};
    trap.step([&] { valor = llamada(); });
    return trap.ok() ? valor : T{};
}

} // namespace

bool clsVisor::booFTO_CamposValoresCOL(const QString& p_strRegistro, kv::Collection& p_Col)
{
    return reenviar<bool>(QStringLiteral("Campo Valor COl"),
                          [&] { return GesFicheros->booFTO_CamposValoresCOL(p_strRegistro, p_Col, QString()); });
}

QString clsVisor::strObtenerCampoContenido(const QString& p_strTipo)
{
    return reenviar<QString>(QStringLiteral("Obtener Campo Contenido"),
                             [&] { return objGesTipos->strObtenerCampoContenido(p_strTipo); });
}

QString clsVisor::strObtenerDescripcion(const QString& p_strTipo)
{
    return reenviar<QString>(QStringLiteral("Obtener Descripcion"), [&] { return objGesTipos->strObtenerDescripcion(p_strTipo); });
}

QString clsVisor::strObtenerTipoPadre(const QString& p_strTipo)
{
    return reenviar<QString>(QStringLiteral("Obtener Tipo Padre"), [&] { return objGesTipos->strObtenerTipoPadre(p_strTipo); });
}

bool clsVisor::booExclusivoColectivas(const QString& p_strTipo)
{
    return reenviar<bool>(QStringLiteral("Exclusivo Colectivas"),
                          [&] { return objGesTipos->colTipos.item(p_strTipo).booExclusivoColectivas; });
}

// Tries the line as it stands first, then once more as the configured unknown format. An error in
// either attempt gives "".
QString clsVisor::strObtenerFormato(const QString& p_strReg)
{
    vb::Trap trap(QString{});
    QString respuesta;
    trap.step([&] {
        // Both attempts work on this copy, because its first character may be replaced below.
        QString copia = p_strReg;
        kv::Collection errores;
        QString formato;
        if (GesFicheros->booVerificarRegistro_Extendida(copia, errores, formato)) {
            // A line that verifies but whose format is not among the record types ends here with
            // ""; it is not tried as the unknown format.
            if (objGesTipos->colTipos.contains(formato))
                respuesta = formato;
            return;
        }
        // Without an unknown format there is no second attempt; this test also guarantees the
        // character that at(0) reads below.
        if (vb::Trim(strFormatoDesconocido).isEmpty())
            return;
        // The line is made to begin like the unknown format: with "9X" configured, "4ABC" is
        // verified as "9ABC". An empty line has no character to replace.
        if (!copia.isEmpty())
            copia[0] = strFormatoDesconocido.at(0);
        // The call gets its own variable with the format to try, so the configured name is not
        // what it is handed.
        QString desconocido = strFormatoDesconocido;
        kv::Collection errores2;
        if (GesFicheros->booVerificarRegistro_Extendida(copia, errores2, desconocido))
            respuesta = strFormatoDesconocido;
    });
    return trap.ok() ? respuesta : QString();
}

QString clsVisor::strObtenerValorCampo(const QString& p_strReg, const QString& p_strCampo)
{
    return reenviar<QString>(QString{}, [&] { return GesFicheros->strFTO_ExtraerCampo(p_strReg, p_strCampo, QString(), 0, QString()); });
}

QString clsVisor::strClaveArchivo() const
{
    // Without an INI path there is nothing to read; with one, the same default is passed along as
    // the fallback.
    if (strFicheroConfiguracion.isEmpty())
        return strClaveArchivoPorDefecto();
    return kun::strLeerINI(kv::Variant(strFicheroConfiguracion), QStringLiteral("Visor"), QStringLiteral("ClaveArchivo"),
                           strClaveArchivoPorDefecto());
}

} // namespace visor
