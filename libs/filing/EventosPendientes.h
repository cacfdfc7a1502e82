// Letting pending window messages run during long work on the user-interface thread, at most
// every few tens of milliseconds however often the work steps, so a fast loop is not slowed down
// by painting while windows stay fresh and clicks (Cancel) still arrive.
#pragma once

namespace gpre {

// Runs pending events when the last run is at least the interval ago (or when forced).
void DejarCorrerMensajes(bool forzar = false);

} // namespace gpre
