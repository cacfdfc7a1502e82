/*
 * Spaces out event processing and progress updates on one shared clock, which setRelojMs can
 * replace. DejarCorrerMensajes runs pending events, and those events also fire the timer with
 * which EntregaDiferida delivers a value it held back. Both note the time after their work, so the
 * interval runs from its end.
 */
#include "EventosPendientes.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace gpre {

namespace {

std::function<qint64()>& relojElegido()
{
    // A static inside the function is built on first use, whatever the order in which other
    // statics start.
    static std::function<qint64()> reloj;
    return reloj;
}

} // namespace

qint64 lngRelojMs()
{
    if (relojElegido())
        return relojElegido()();
    static const QElapsedTimer desde = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return desde.elapsed();
}

void setRelojMs(std::function<qint64()> reloj)
{
    relojElegido() = std::move(reloj);
}

void DejarCorrerMensajes(bool forzar)
{
    constexpr qint64 kIntervaloMs = 50;
    // Minus one means no run yet, so the first call goes straight through.
    static qint64 ultima = -1;
    const qint64 ahora = lngRelojMs();
    // A clock set back (another given, or given back) counts as the interval ended.
    if (!forzar && ultima >= 0 && ahora >= ultima && ahora - ultima < kIntervaloMs)
        return;
    QCoreApplication::processEvents();
    ultima = lngRelojMs();
}

namespace {
constexpr qint64 kIntervaloBarraMs = 50;
}

EntregaDiferida::EntregaDiferida(std::function<void()> entregar) : m_entregar(std::move(entregar))
{
    m_pendiente.setSingleShot(true);
    m_pendiente.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_pendiente, &QTimer::timeout, &m_pendiente, [this] { ahora(); });
}

void EntregaDiferida::paso(bool ultimo)
{
    const qint64 ahoraMs = lngRelojMs();
    const bool pausa = m_ultimoPaso >= 0 && ahoraMs - m_ultimoPaso >= kIntervaloBarraMs;
    m_ultimoPaso = ahoraMs;
    if (ultimo || pausa || m_ultimaEntrega < 0 || ahoraMs - m_ultimaEntrega >= kIntervaloBarraMs) {
        ahora();
        return;
    }
    // With the last delivery at 1000 and a step at 1020, the timer waits 50 - 20 = 30 ms. Further
    // steps leave a running timer alone, so a steady stream cannot postpone the delivery.
    if (!m_pendiente.isActive())
        m_pendiente.start(static_cast<int>(kIntervaloBarraMs - (ahoraMs - m_ultimaEntrega)));
}

void EntregaDiferida::ahora()
{
    m_pendiente.stop();
    m_entregar();
    m_ultimaEntrega = lngRelojMs();
}

} // namespace gpre
