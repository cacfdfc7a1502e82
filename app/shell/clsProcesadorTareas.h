// clsProcesadorTareas: the pending-tasks file PROG_TASKS.TXT of the writable program folder.
// Each CR LF line "KEYWORD|argument" is a clean-up task left for the next start (files and
// folders to delete, empty installation folders in the temporary folder); the tasks that fail
// stay in the file and are tried again at the next start.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <QStringList>

namespace tercio {

class clsProcesadorTareas {
public:
    // Works on the writable program folder's task file (the folder of the argument when given).
    explicit clsProcesadorTareas(const QString& p_strCarpetaPrograma = QString());

    // Runs every task of the file; the file then keeps the failed ones or is deleted. Errors are
    // shown (title "PA_ProcesarTareasPendientes"); the caller never fails.
    void PA_ProcesarTareasPendientes();
    // Appends "DELETE_EMPTY_FOLDER|<this program's folder>" to another program folder's task file.
    // Failures are ignored.
    void ACTZEL_RegistrarBorradoCarpetaEjecucion(const QString& p_strCarpetaPrograma);
    // The names of the sub-folders of a folder named "WZSE*.TMP" (the collection emptied first).
    // False after an error (box "Funciones generales de colecciones:Obtener lista carpetas").
    bool booOLC_WZSE(const QString& p_strCarpeta, kv::Collection& p_Lista);

    // Full path of the task file.
    QString strFicheroTareas() const;
    // Whether a task may delete the path: an absolute path strictly inside the writable program
    // folder, the system folder or the temporary folder, never one of those folders themselves,
    // "/" or the home folder, and reached through no symbolic link.
    bool booRutaPermitida(const QString& p_strRuta) const;

private:
    bool booProcesarTarea(const QString& p_strLinea);
    bool booEliminarFichero(const QString& p_strFichero);
    bool booCarpetaAlcanzable(const QString& p_strRuta) const;
    bool booEliminarCarpetaVacia(const QString& p_strCarpeta);
    bool booEliminarCarpetaSimple(const QString& p_strCarpeta);
    void ProcesarCarpetasWZSE();

    QString m_strCarpetaPrograma;
};

} // namespace tercio
