// Helpers shared by the field-conversion sources (not part of the public interface).
#pragma once

#include <QString>
#include <cstdint>

namespace fcc::detail {

// Decimals outside 0..4 count as the nearest end.
int clampDecimals(int decimals);
// A Long passed where a 16-bit number is expected; beyond its range is overflow (error 6).
std::int16_t toInt16(std::int32_t value);
// "Variable de tipo no tratable '<what>'" in a box with the information icon and no title.
void showUntreatable(const QString& what);

} // namespace fcc::detail
