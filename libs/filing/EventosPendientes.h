// Letting pending window messages run during long work on the user-interface thread, at most
// every few tens of milliseconds however often the work steps, so a fast loop is not slowed down
// by painting while windows stay fresh and clicks (Cancel) still arrive.
#pragma once

#include <QTimer>

#include <functional>

namespace gpre {

// Runs pending events when the last run is at least the interval ago (or when forced).
void DejarCorrerMensajes(bool forzar = false);

// The clock of these intervals, in milliseconds, steady: the system's monotonic clock unless
// another is given (an empty function gives it back).
qint64 lngRelojMs();
void setRelojMs(std::function<qint64()> reloj);

// Hands a progress bar its value while steps come faster than it can repaint: at the first step,
// at a step that ends the work or follows a pause, and otherwise at most every 50 ms; a value
// held back is handed over once the interval ends, the next time pending events run, so the bar
// never stays behind while the caller waits.
class EntregaDiferida {
public:
    explicit EntregaDiferida(std::function<void()> entregar);
    // A step; `ultimo` when it ends the work.
    void paso(bool ultimo);
    // Hands the value over now.
    void ahora();

private:
    std::function<void()> m_entregar;
    qint64 m_ultimaEntrega = -1; // by lngRelojMs
    qint64 m_ultimoPaso = -1;
    QTimer m_pendiente;
};

} // namespace gpre
