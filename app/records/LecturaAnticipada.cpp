// The next filer's rows read ahead on a worker thread.
#include "LecturaAnticipada.h"

#include <sqlite3.h>

namespace tercio {

// Runs one pair of queries at a time on a worker thread and hands the rows over only if they still
// match what the run's connection would read. Lanzar posts the statements, Trabajar reads them,
// and booTomar waits for the result and empties the slot. The mutex guards the state, which goes
// from Libre to Leyendo to Leida and back.
LecturaAnticipada::LecturaAnticipada(dao::DatabasePtr p_principal)
    : m_principal(std::move(p_principal))
{
}

LecturaAnticipada::~LecturaAnticipada()
{
    {
        // Set under the mutex so that the worker cannot miss the notification between testing the
        // flag and going to sleep.
        const std::lock_guard<std::mutex> cerrojo(m_mutex);
        m_parar = true;
    }
    m_cambio.notify_all();
    if (m_hilo.joinable())
        m_hilo.join();
}

// The count of lock ends tells a lock held throughout from one released and taken again.
bool LecturaAnticipada::booMismoBloqueo() const
{
    return m_principal && m_principal->readLockHeld() && m_principal->readLockEnds() == m_bloqueo;
}

void LecturaAnticipada::Lanzar(const Sentencias& p_sentencias)
{
    if (m_sinLectura || !m_principal || !m_principal->isOpen())
        return;
    std::unique_lock<std::mutex> cerrojo(m_mutex);
    // One read at a time on the worker's connection; rows not taken are dropped.
    m_cambio.wait(cerrojo, [&] { return m_estado != Estado::Leyendo; });
    m_estado = Estado::Libre;
    m_filas = {};
    m_leidas = false;
    if (!m_principal->readLockHeld())
        return;
    try {
        // A temporary table of the run's connection would stand for the stored one in its reads.
        const dao::BoundValue temporales
            = m_principal->firstValuePrepared(QStringLiteral("SELECT count(*) FROM temp.sqlite_master"));
        if (temporales.kind != dao::BoundValue::Kind::Integer || temporales.integer != 0)
            return;
        if (!m_lectura) {
            dao::OpenOptions opciones;
            opciones.readOnly = true;
            m_lectura = dao::Database::open(m_principal->path(), opciones);
            // A lock it cannot have at once is a read it leaves to the run's connection.
            sqlite3_busy_timeout(m_lectura->handle(), 0);
        }
        if (!m_hilo.joinable())
            m_hilo = std::thread([this] { Trabajar(); });
    } catch (...) {
        // An exception before the worker's connection exists turns reading ahead off for good; a
        // later one only skips this read.
        m_sinLectura = !m_lectura;
        return;
    }
    m_sentencias = p_sentencias;
    m_bloqueo = m_principal->readLockEnds();
    m_estado = Estado::Leyendo;
    cerrojo.unlock();
    m_cambio.notify_all();
}

bool LecturaAnticipada::booTomar(const Sentencias& p_sentencias, Filas& p_filas)
{
    std::unique_lock<std::mutex> cerrojo(m_mutex);
    if (m_estado == Estado::Libre)
        return false;
    m_cambio.wait(cerrojo, [&] { return m_estado != Estado::Leyendo; });
    // Rows of other statements or of an earlier lock are dropped below, never handed over.
    const bool valen = m_leidas && m_sentencias == p_sentencias && booMismoBloqueo();
    if (valen)
        p_filas = std::move(m_filas);
    m_filas = {};
    m_leidas = false;
    m_estado = Estado::Libre;
    return valen;
}

void LecturaAnticipada::Trabajar()
{
    std::unique_lock<std::mutex> cerrojo(m_mutex);
    for (;;) {
        m_cambio.wait(cerrojo, [&] { return m_parar || m_estado == Estado::Leyendo; });
        if (m_parar)
            return;
        const Sentencias sentencias = m_sentencias;
        // The read runs without the mutex; while the state is Leyendo, Lanzar waits and leaves
        // m_lectura alone.
        cerrojo.unlock();
        Filas filas;
        bool leidas = false;
        try {
            for (std::size_t i = 0; i < sentencias.size(); ++i)
                filas[i] = m_lectura->openPacked(sentencias[i]);
            leidas = true;
        } catch (...) {
            // Rows are kept for both statements or for neither, and no exception may leave the
            // thread, which would end the program.
            filas = {};
        }
        cerrojo.lock();
        m_filas = std::move(filas);
        m_leidas = leidas;
        // Set after a failed read too, or those waiting for Leyendo to end would never wake.
        m_estado = Estado::Leida;
        m_cambio.notify_all();
    }
}

} // namespace tercio
