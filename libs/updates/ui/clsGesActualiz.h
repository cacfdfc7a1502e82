// clsGesActualiz: the public entry of the update chain: the update settings kept in the program
// INI ([Actualizacion]), the message catalog of the chain, the automatic search at start-up and
// the update wizard.
#pragma once

#include "clsGesMsgDll.h"

#include "F_ZEL_FTP.h"

#include <QDate>
#include <QString>
#include <memory>

namespace gdll {

class clsGesActualiz {
public:
    bool booAutomat = false; // the automatic search at start is on
    qint32 lngPeriodo = 0; // days between automatic searches (0: every start)
    QString strUltimaF; // date of the last search, "DD/MM/YYYY"
    QString strUltimaH; // time of the last search, "HH:MM:SS"

    // Reads the four [Actualizacion] values (absent: off, 0, now); a failing key is skipped.
    void CargarParametrosINI(const QString& p_strINI);
    // Writes the four values as they stand ("Automatica" as "S" or "N").
    void GuardarParametrosINI(const QString& p_strINI);

    // The update wizard, modal: gives back whether the program must end (an installer was
    // started) and whether a backup copy must be made first.
    void GestionarActualizaciones(bool p_booPruebas, const QString& p_strIdioma, const QString& p_strArchivoINI,
        qint32 p_lngAppMajor, qint32 p_lngAppMinor, qint32 p_lngAppRevision, const QString& p_strCarpetaTrabajo,
        bool& p_booTerminarAplicacion, bool& p_booLanzarCopiaSeguridad);
    // The automatic search at start-up when it is on and due, guarded by the CheckAuto marker;
    // gives back whether a newer version is published and the question to put to the user.
    void ComprobarActualizaciones(bool p_booPruebas, const QString& p_strIdioma, const QString& p_strArchivoINI,
        qint32 p_lngAppMajor, qint32 p_lngAppMinor, qint32 p_lngAppRevision, const QString& p_strCarpetaTrabajo,
        bool& p_booHayNuevaVersion, QString& p_strMensajeVersion);

    // Stores the GESACTS table in the catalog.
    static void CargarMensajes(clsGesMsgDll& p_objGesMsg);
    // True when a search is due: no readable last date, a period of 0 or less, or at least the
    // period's days between the last date and today (either way).
    bool booBusquedaPendiente(const QDate& p_hoy) const;

private:
    std::unique_ptr<F_ZEL_FTP> InicializarAsistente(bool p_booPruebas, const QString& p_strIdioma,
        const QString& p_strArchivoINI, qint32 p_lngAppMajor, qint32 p_lngAppMinor, qint32 p_lngAppRevision,
        const QString& p_strCarpetaTrabajo);

    std::shared_ptr<clsGesMsgDll> m_objGesMsg;
};

} // namespace gdll
