// A small lettering job as a sign maker's selection holds it: the letters "O", "A" and
// "B" as compound paths, outer contour first and then the counters, in millimetres.
#pragma once

#include "collector/BezierFlattening.h"
#include "collector/ShapeData.h"
#include "collector/SubpathText.h"

namespace vexa::testing {

inline constexpr const char* kLetterOOuter =
    "M 26,16 C 26,22.075 21.075,27 15,27 C 8.925,27 4,22.075 4,16 C 4,9.925 8.925,5 15,5 C 21.075,5 26,9.925 26,16 Z";
inline constexpr const char* kLetterOCounter =
    "M 21,16 C 21,19.314 18.314,22 15,22 C 11.686,22 9,19.314 9,16 C 9,12.686 11.686,10 15,10 "
    "C 18.314,10 21,12.686 21,16 Z";
inline constexpr const char* kLetterAOuter = "M 30,5 L 36,5 L 38,10 L 46,10 L 48,5 L 54,5 L 45,28 L 39,28 Z";
inline constexpr const char* kLetterACounter = "M 40,14 L 44,14 L 42,21 Z";
inline constexpr const char* kLetterBOuter =
    "M 60,5 L 72,5 C 80,5 80,16 72,16 C 78,16 78,28 70,28 L 60,28 Z";
inline constexpr const char* kLetterBLowerCounter = "M 64,9 L 71,9 L 71,13 L 64,13 Z";
inline constexpr const char* kLetterBUpperCounter = "M 64,19 L 69,19 L 69,24 L 64,24 Z";

// clD holding "O", "A", "B" from left to right, flattened as the tools flatten.
inline void StoreLettering() {
  using CollectorForm::testing::ShapeFromTexts;
  CollectorForm::testing::StoreShapes({
      ShapeFromTexts({kLetterOOuter, kLetterOCounter}),
      ShapeFromTexts({kLetterAOuter, kLetterACounter}),
      ShapeFromTexts({kLetterBOuter, kLetterBLowerCounter, kLetterBUpperCounter}),
  });
  CollectorForm::CollectShapeDataDivBezier(5, 0.001);
}

}  // namespace vexa::testing
