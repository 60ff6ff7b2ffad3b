// The host link: the one cached connection to the host application, the state check that
// every tool starts with, and the conversion between the host's points and millimetres.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>

#include "host/Illustrator_TLB.h"

namespace vexa::IllustratorTLB {

// Millimetres per point (25.4 / 72, written by its bits so that it is exactly the
// constant the system has always used; 25.4 / 72 computed in doubles is one bit lower).
// Multiply host values by it when reading, divide when writing.
inline constexpr double PSP = std::bit_cast<double>(std::uint64_t{0x3FD693E93E93E93F});

// A host value in points as millimetres (times PSP), snapped when within rounding noise
// of a short decimal (ShortDecimal.h): a 200 mm line drawn in a millimetre document
// comes back as 200, not 199.99999999999997. Values that are not finite pass through.
double PointsToMm(double points);

// What CreateAI found.
struct cAI {
  bool aiCreated = false;        // the host application object is available
  bool DocumentCreated = false;  // the host reports an active document
  bool ShapeSelected = false;    // ShapeCount > 0
  std::uint32_t ShapeCount = 0;  // number of selected items
};

// The cached host application object; empty until the first successful CreateAI.
extern std::shared_ptr<Illustrator_TLB::IApplication> ai;
// Set by the first successful connection and never reset while the library is loaded.
extern bool aiIsCreated;

// Connects to the host on first use (retrying on every call until it succeeds) and
// reports the host, document and selection state afresh. Never raises: a failed
// connection gives aiCreated false; a host error while asking for the active document
// counts as no document; a failed selection read counts as nothing selected.
cAI CreateAI();

// The unit's step when the library loads: no connection yet.
void Initialization();
// The unit's step when the library unloads: releases the host application object.
void Finalization();

}  // namespace vexa::IllustratorTLB
