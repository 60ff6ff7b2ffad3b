/*
 * Writes a byte count without rounding, in the largest unit that divides it: 67108864 gives "64
 * MiB", 1536 gives "1536 bytes".
 */
#include "host/svg/XmlLimits.h"

namespace vexa::svg {

std::string ByteSizeText(std::uintmax_t bytes) {
  struct Unit {
    int shift;
    const char* name;
  };
  constexpr Unit kUnits[] = {{30, "GiB"}, {20, "MiB"}};
  for (const Unit& unit : kUnits) {
    const std::uintmax_t size = std::uintmax_t{1} << unit.shift;
    // Zero divides evenly by any unit, so it is ruled out here and reads "0 bytes".
    if (bytes != 0 && bytes % size == 0) return std::to_string(bytes / size) + " " + unit.name;
  }
  return std::to_string(bytes) + " bytes";
}

}  // namespace vexa::svg
