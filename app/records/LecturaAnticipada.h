// LecturaAnticipada: the next filer's rows read on a worker thread, through a read-only connection
// of its own, while the run works on the current filer.
#pragma once

#include "DaoDatabase.h"

#include <QString>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace tercio {

class LecturaAnticipada {
public:
    // The statements of one read, and their rows, in the same order.
    using Sentencias = std::array<QString, 2>;
    using Filas = std::array<dao::PackedRowsPtr, 2>;

    // Reads ahead of the reads of p_principal, the run's connection.
    explicit LecturaAnticipada(dao::DatabasePtr p_principal);
    // Waits for a read under way.
    ~LecturaAnticipada();
    LecturaAnticipada(const LecturaAnticipada&) = delete;
    LecturaAnticipada& operator=(const LecturaAnticipada&) = delete;

    // Starts reading the statements' rows, in place of any read not taken, when the run's
    // connection holds its read phase's lock (no one can write the file until that ends) and
    // nothing of its own can stand for the tables read. Failures only leave nothing to take.
    void Lanzar(const Sentencias& p_sentencias);
    // The rows of the statements when they were read ahead, without error, all the while the
    // run's connection held the lock it held when the read started (so that they are the rows it
    // would read now); false otherwise, for the caller to read them itself. Either way nothing is
    // held after.
    bool booTomar(const Sentencias& p_sentencias, Filas& p_filas);

private:
    enum class Estado { Libre, Leyendo, Leida };
    void Trabajar();
    // Whether p_principal reads the same file now as when the read started.
    bool booMismoBloqueo() const;

    dao::DatabasePtr m_principal;
    // The worker's connection: opened on first use, used by the worker only after.
    dao::DatabasePtr m_lectura;
    bool m_sinLectura = false; // it could not be opened: nothing is read ahead
    std::thread m_hilo;
    std::mutex m_mutex;
    std::condition_variable m_cambio;
    Estado m_estado = Estado::Libre;
    bool m_parar = false;
    Sentencias m_sentencias;
    Filas m_filas;
    bool m_leidas = false;
    // The run's connection's read lock when the read started.
    quint64 m_bloqueo = 0;
};

} // namespace tercio
