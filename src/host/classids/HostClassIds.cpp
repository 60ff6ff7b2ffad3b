/*
 * Fixes at compile time the one set of class identifiers that this build uses; with both version
 * macros defined CS5 wins, being tested first.
 */
#include "host/HostClassIds.h"

namespace vexa::Illustrator_TLB {

const THostClassIds& HostClassIds() {
#if defined(VEXA_HOST_CS5)
  static constexpr THostClassIds ids{"CS5", CLASS_Application_CS5, CLASS_RGBColor_CS5};
#elif defined(VEXA_HOST_CS6)
  static constexpr THostClassIds ids{"CS6", CLASS_Application_CS6, CLASS_RGBColor_CS6};
#else
#error "Define VEXA_HOST_CS6 or VEXA_HOST_CS5 to choose the host version"
#endif
  return ids;
}

}  // namespace vexa::Illustrator_TLB
