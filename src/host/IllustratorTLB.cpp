/*
 * Holds the one handle to the host application and reports the host's state through it. CreateAI
 * connects, then asks for the document, then for the selection; where a step fails, the later
 * fields keep their false and zero defaults.
 */
#include "host/IllustratorTLB.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "platform/text/ShortDecimal.h"

namespace vexa::IllustratorTLB {

using Illustrator_TLB::IDocument;

std::shared_ptr<Illustrator_TLB::IApplication> ai;
bool aiIsCreated = false;

namespace {

// The active document, or an empty handle when there is none or the host cannot say.
std::shared_ptr<IDocument> ActiveDocumentOrNone() {
  // Finalization empties ai but leaves aiIsCreated alone, so the flag can be true while the handle
  // is empty.
  if (!ai) return nullptr;
  try {
    return ai->ActiveDocument();
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::uint32_t SelectionCount(IDocument& document) {
  try {
    // Capped before the cast, because a plain narrowing would wrap 4294967296 to 0 and read as
    // nothing selected.
    std::size_t count = document.Selection().size();
    return static_cast<std::uint32_t>(
        std::min<std::size_t>(count, std::numeric_limits<std::uint32_t>::max()));
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

double PointsToMm(double points) { return text::SnapToShortDecimal(points * PSP); }

cAI CreateAI() {
  if (!aiIsCreated) {
    try {
      ai = Illustrator_TLB::CoApplication();
      aiIsCreated = true;
    } catch (const std::exception&) {
      // Not connected yet: the next call tries again.
    }
  }
  cAI state;
  state.aiCreated = aiIsCreated;
  if (!state.aiCreated) return state;

  std::shared_ptr<IDocument> document = ActiveDocumentOrNone();
  state.DocumentCreated = document != nullptr;
  if (state.DocumentCreated) {
    state.ShapeCount = SelectionCount(*document);
    state.ShapeSelected = state.ShapeCount > 0;
  }
  return state;
}

void Initialization() { aiIsCreated = false; }

void Finalization() { ai.reset(); }

}  // namespace vexa::IllustratorTLB
