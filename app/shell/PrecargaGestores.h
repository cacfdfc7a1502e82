// The managers loaded from the read database, loaded ahead on a second thread while the start-up
// steps that follow the automatic backup run (files to copy, help pages, start window, pending
// tasks, update check, user slot). The start-up takes them at the read database's step only when the whole loading went
// through without one box and the database file is still the one that was read; otherwise they
// are dropped, and every step loads in the open as it always did, so that what the user sees of a
// failure (its boxes, their order) is unchanged.
#pragma once

#include "TERCIO_MAIN.h"

#include <QString>

#include <optional>
#include <thread>

namespace tercio {

class PrecargaGestores {
public:
    // What the start-up's steps 12, 15, 17, 18, 19, 21 and 23 would load, in their order.
    struct Gestores {
        std::shared_ptr<gbd::clsInterfazAlmacDAO36> bdLectura;
        std::shared_ptr<gmen::clsGestorMensajes> mensajes;
        std::shared_ptr<gobj::clsgestorObjetos> objetos;
        kv::CollectionPtr listas;
        gerr::GestorErroresPtr errores;
        std::shared_ptr<gsql::clsGestorConexSQL> sql;
        std::shared_ptr<gfic::clsProcesadorFicheros> ficheros;
    };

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
    void cargar();

    QString m_strBDLectura;
    Gestores m_gestores;
    bool m_booCargados = false;
    QByteArray m_identidad;
    std::thread m_hilo;
};

} // namespace tercio
