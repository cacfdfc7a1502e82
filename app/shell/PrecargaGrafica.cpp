#include "PrecargaGrafica.h"

#include <QFontDatabase>
#include <QImageReader>

#include <system_error>

namespace tercio {

PrecargaGrafica::PrecargaGrafica()
{
    try {
        m_hilo = std::thread([] {
            (void)QFontDatabase::families();
            (void)QImageReader::supportedImageFormats();
        });
    } catch (const std::system_error&) {
        // Without the thread the windows load them as they always did.
    }
}

PrecargaGrafica::~PrecargaGrafica()
{
    if (m_hilo.joinable())
        m_hilo.join();
}

} // namespace tercio
