// Installs the query windows as the main window's query menu opens them.
#pragma once

namespace tercio {

void InstalarConsultas();

} // namespace tercio
