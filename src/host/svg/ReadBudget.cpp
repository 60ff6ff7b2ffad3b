/*
 * Keeps two separate tallies: document items and anchors count up and set a lasting flag once past
 * their limit, while content read for bounds draws down allowances.
 */
#include "host/svg/ReadBudget.h"

namespace vexa::svg {

bool ReadBudget::TakeItem() {
  if (++items_ <= kMaxItems) return true;
  exceeded_ = true;
  return false;
}

bool ReadBudget::TakeAnchors(std::size_t anchors, bool record) {
  if (record) {
    anchors_ += anchors;
    if (anchors_ <= kMaxAnchors) return true;
    exceeded_ = true;
    return false;
  }
  if (anchors > useAnchors_) {
    // One oversized request empties both allowances, so every later TakeUseElement is refused as
    // well.
    ++useRefusals_;
    useAnchors_ = 0;
    useElements_ = 0;
    return false;
  }
  useAnchors_ -= anchors;
  return true;
}

bool ReadBudget::TakeUseElement() {
  if (useElements_ == 0) {
    ++useRefusals_;
    return false;
  }
  --useElements_;
  return true;
}

std::string ReadBudget::ExceededMessage() const {
  return anchors_ > kMaxAnchors ? "the drawing holds more than " + std::to_string(kMaxAnchors) + " anchor points"
                                : "the drawing holds more than " + std::to_string(kMaxItems) + " objects";
}

}  // namespace vexa::svg
