#include "PrecargaGrafica.h"

#include "F_INICIO.h"
#include "TERCIO_MAIN_Inicio.h"

#include <QFontDatabase>
#include <QImageReader>

#include <system_error>

namespace tercio {

PrecargaGrafica::PrecargaGrafica()
{
    // The start window's face is measured here, on the GUI thread, and drawn on the thread.
    const roza::F_INICIO::Fachada fachada
        = roza::F_INICIO::fachadaPara(roza::F_INICIO::kCaption, kAplicacionInicio, kEjercicio);
    roza::F_INICIO::AnunciarFachada(fachada);
    try {
        m_hilo = std::thread([fachada] {
            (void)QFontDatabase::families();
            (void)roza::F_INICIO::PrepararFachada(fachada);
            (void)QImageReader::supportedImageFormats();
        });
    } catch (const std::system_error&) {
        // Without the thread the windows load and draw them as they always did.
        roza::F_INICIO::RetirarFachada();
    }
}

PrecargaGrafica::~PrecargaGrafica()
{
    if (m_hilo.joinable())
        m_hilo.join();
}

} // namespace tercio
