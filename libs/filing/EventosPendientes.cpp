#include "EventosPendientes.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace gpre {

void DejarCorrerMensajes(bool forzar)
{
    constexpr qint64 kIntervaloMs = 50;
    static QElapsedTimer reloj;
    if (!forzar && reloj.isValid() && reloj.elapsed() < kIntervaloMs)
        return;
    QCoreApplication::processEvents();
    reloj.start();
}

} // namespace gpre
