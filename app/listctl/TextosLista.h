// The fixed texts of the list control and its search and sort windows: Spanish text n from 101
// to 123, its Basque text at n + 100.
#pragma once

#include <QString>

namespace listctl {

// The text of a number (101-123 Spanish, 201-223 Basque); "" for any other number.
QString strTextoLista(int numero);

} // namespace listctl
