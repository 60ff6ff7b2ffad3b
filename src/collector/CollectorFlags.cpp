/*
 * Holds the next collection's settings as globals: all flags off and source 0, not kLiveSelection,
 * until callers set them.
 */
#include "collector/CollectorFlags.h"

namespace vexa::CollectorForm {

bool clcSilent = false;
bool clcLength = false;
bool clcBezier = false;
bool clcArea = false;
std::int32_t clcFromWhat = 0;

void CollectShapeDataSetParameters(bool parSilent, bool parLength, bool parBezier, bool parArea) {
  clcSilent = parSilent;
  clcLength = parLength;
  clcBezier = parBezier;
  clcArea = parArea;
}

}  // namespace vexa::CollectorForm
