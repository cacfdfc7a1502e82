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
    if (!m_reloj.isValid())
        m_reloj.start();
    const qint64 ahoraMs = m_reloj.elapsed();
    const bool pausa = m_ultimoPaso >= 0 && ahoraMs - m_ultimoPaso >= kIntervaloBarraMs;
    m_ultimoPaso = ahoraMs;
    if (ultimo || pausa || m_ultimaEntrega < 0 || ahoraMs - m_ultimaEntrega >= kIntervaloBarraMs) {
        ahora();
        return;
    }
    if (!m_pendiente.isActive())
        m_pendiente.start(static_cast<int>(kIntervaloBarraMs - (ahoraMs - m_ultimaEntrega)));
}

void EntregaDiferida::ahora()
{
    m_pendiente.stop();
    m_entregar();
    if (!m_reloj.isValid())
        m_reloj.start();
    m_ultimaEntrega = m_reloj.elapsed();
}

} // namespace gpre
