// The managers loaded from the read database, loaded ahead on two more threads from the start-up's
// first step on, while the steps before the read database's run (language, installation, automatic
// backup, files to copy, help pages, start window, pending tasks, update check, user slot). The
// start-up takes them at the read database's step only when the whole loading went through without
// one box and the database file is still the one that was read (a step that replaced or changed
// it finds them dropped); otherwise they are dropped, and every step loads in the open as it always
// did, so that what the user sees of a failure (its boxes, their order) is unchanged. One thread
// loads over the read database's connection that the start-up keeps; the other over connections
// of its own.
#pragma once

#include "TERCIO_MAIN.h"
#include "clsGestorPantallas.h"

#include <QString>

#include <optional>
#include <thread>

namespace tercio {

class PrecargaGestores {
public:
    // What the start-up's steps 12, 15, 16, 17, 18, 19, 21 and 23 would load (the screen manager
    // loaded as a fresh one of step 7 would be).
    struct Gestores {
        std::shared_ptr<gbd::clsInterfazAlmacDAO36> bdLectura;
        std::shared_ptr<gmen::clsGestorMensajes> mensajes;
        std::shared_ptr<gobj::clsgestorObjetos> objetos;
        kv::CollectionPtr listas;
        gerr::GestorErroresPtr errores;
        std::shared_ptr<gsql::clsGestorConexSQL> sql;
        std::shared_ptr<gfic::clsProcesadorFicheros> ficheros;
        std::shared_ptr<roza::clsGestorPantallas> pantallas;
    };

    // Whether the screen manager loaded ahead stands for loading p_actual in the open: p_actual
    // holds nothing loaded yet and both read the same fields of the same tables in the same order.
    static bool booPantallasEquivalentes(const roza::clsGestorPantallas& p_actual,
                                         const roza::clsGestorPantallas& p_cargado);

    // Starts loading from the read database at that path.
    explicit PrecargaGestores(QString p_strBDLectura);
    // Waits for the loading to end and drops what was not taken.
    ~PrecargaGestores();
    PrecargaGestores(const PrecargaGestores&) = delete;
    PrecargaGestores& operator=(const PrecargaGestores&) = delete;

    // Waits for the loading to end; the managers when every load succeeded without a box and the
    // file was not replaced or changed since, else nothing. Gives them once.
    std::optional<Gestores> tomar();

private:
    // Over the connection kept: the read database, objects, lookup lists, SQL connections.
    void cargarLectura();
    // Over connections of its own: messages, errors, record formats, screens.
    void cargarResto();

    QString m_strBDLectura;
    Gestores m_gestores;
    bool m_booCargadosLectura = false;
    bool m_booCargadosResto = false;
    QByteArray m_identidad;
    std::thread m_hiloLectura;
    std::thread m_hiloResto;
};

} // namespace tercio
