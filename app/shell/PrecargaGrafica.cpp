#include "PrecargaGrafica.h"

#include <QFontDatabase>
#include <QImageReader>

namespace tercio {

PrecargaGrafica::PrecargaGrafica()
    : m_hilo([] {
        (void)QFontDatabase::families();
        (void)QImageReader::supportedImageFormats();
    })
{
}

PrecargaGrafica::~PrecargaGrafica()
{
    if (m_hilo.joinable())
        m_hilo.join();
}

} // namespace tercio
