// The fixed texts of the list control and its search and sort windows: Spanish text n from 101
// to 122, its Basque text at n + 100.
#pragma once

#include <QString>

namespace listctl {

// The text of a number (101-122 Spanish, 201-222 Basque); "" for any other number.
QString strTextoLista(int numero);

} // namespace listctl
