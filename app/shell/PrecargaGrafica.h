// The font database, the start window's face and the image-format plugins, loaded and drawn on a
// thread of their own from the application object's creation on, while the start-up's first steps
// run: the start window's first text then finds the system's fonts read and its face drawn (or on
// its way: it shows it as soon as it is), and the main window's menu bar its icon's image readers
// loaded. Qt loads each once, under its own lock: a window that needs them first waits for
// the load under way instead of loading them again, and what it gets is what it would have loaded.
#pragma once

#include <thread>

namespace tercio {

class PrecargaGrafica {
public:
    // Starts the load; the application object must exist and outlive this object.
    PrecargaGrafica();
    // Waits for the load to end.
    ~PrecargaGrafica();
    PrecargaGrafica(const PrecargaGrafica&) = delete;
    PrecargaGrafica& operator=(const PrecargaGrafica&) = delete;

private:
    std::thread m_hilo;
};

} // namespace tercio
