/*
 * Finds last year's database and opens the window that copies its data into this year's.
 * RecuperarDatosEjercicioAnterior sets the names to look for in a clsObtenerBdAnterior and asks it
 * for a path. The search tries the program codes first and, if they give nothing, asks the user
 * until a file passes booEsBDAnterior or the window is cancelled. The path then goes to F_RD347,
 * and the caller is held until that window is no longer active.
 */
#include "clsObtenerBdAnterior.h"

#include "F_BUSCAR_BD.h"
#include "F_RD347.h"
#include "KUN_BAS.h"
#include "KUN_FIC.h"
#include "KUN_FINI.h"
#include "Mdi.h"
#include "TERCIO_MAIN.h"
#include "TERCIO_MAIN_Inicio.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>

namespace tercio {

QString clsObtenerBdAnterior::strRutaAplicacion(const QString& p_strCodigo)
{
    QString ruta;
    vb::Trap t(QStringLiteral("Ruta Aplicacion"));
    t.step([&] {
        const QString carpeta = kun::strCarpetaProgramaAyuda(p_strCodigo, StrFicheroINI);
        if (!vb::Trim(carpeta).isEmpty())
            ruta = kun::strComponerRuta(carpeta, strBaseDatosEscritura);
    });
    return ruta;
}

bool clsObtenerBdAnterior::booObtenerBdEjAnterior(QString& p_strBD)
{
    p_strBD.clear();
    QString encontrada;
    vb::Trap t(QStringLiteral("Fichero Mdb Anterior"));
    t.step([&] {
        while (!colCodigos.isEmpty()) {
            const QString ruta = strRutaAplicacion(colCodigos.takeFirst());
            if (ruta.isEmpty())
                continue;
            QString candidata = ruta;
            if (kun::booExisteFichero(candidata) && booEsBDAnterior(candidata))
                encontrada = candidata;
            // The first code that yields a path ends the search, whether or not its file was
            // accepted; later codes stay in colCodigos.
            break;
        }
    });
    // An error trapped in the search also arrives here with nothing found, so the user is asked in
    // that case too.
    if (vb::Trim(encontrada).isEmpty()) {
        if (!kun::booPreguntarRecuperarEjercicioAnterior())
            return false;
        QString propuesta = kun::strComponerRuta(strRutaInstalacionDefecto, strBaseDatosEscritura);
        for (;;) {
            F_BUSCAR_BD ventana;
            ventana.strAplicacion = strTituloAplicacion;
            ventana.strBDE = propuesta;
            gfnMostrarModal()(ventana);
            if (!ventana.booAceptado)
                break;
            // The rejected path becomes the next proposal, so the user can correct it instead of
            // starting again from the default folder.
            propuesta = ventana.strBDE;
            if (booEsBDAnterior(propuesta)) {
                encontrada = propuesta;
                break;
            }
            kun::AvisarBDEjercicioAnteriorIncorrecta();
        }
    }
    p_strBD = encontrada;
    return !vb::Trim(p_strBD).isEmpty();
}

bool RecuperarDatosEjercicioAnterior(const QString& p_strIdioma)
{
    // Stays true when no database is obtained, so the program goes on without last year's data;
    // only booFallo turns it false.
    bool seguir = true;
    vb::Trap t(QStringLiteral("Recuperar Datos Ejercicio Anterior"));
    t.step([&] {
        clsObtenerBdAnterior buscador;
        buscador.strBaseDatosEscritura = QStringLiteral("TERCIOW09.MDB");
        buscador.StrFicheroINI = QStringLiteral("TERCIO_2009.INI");
        buscador.strRutaInstalacionDefecto = QDir::homePath() + QStringLiteral("/ZEL/MOD_347/2009");
        buscador.strTituloAplicacion = QStringLiteral("Modelo 347");
        buscador.colCodigos.append(QStringLiteral("KV09"));
        QString anterior;
        if (!buscador.booObtenerBdEjAnterior(anterior))
            return;
        F_RD347 ventana;
        ventana.strIdioma = p_strIdioma;
        ventana.strBaseDatosAnterior = anterior;
        ventana.strBaseDestino = kun::strComponerRuta(gstrCarpetaTrabajo, kBDEscritura);
        ventana.Cargar();
        ventana.show();
        // show() returns at once and ventana is a local object, so the function must wait here.
        // Each turn runs an event loop for 100 ms, which keeps the window responding while
        // booActivo is checked.
        while (ventana.booActivo) {
            QEventLoop espera;
            QTimer::singleShot(100, &espera, &QEventLoop::quit);
            espera.exec();
        }
        seguir = !ventana.booFallo;
    });
    return seguir;
}

} // namespace tercio
