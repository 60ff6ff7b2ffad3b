// The reader of `use`: what it shows, read again at the use's x and y under its
// transform (a symbol fitted into the use's width and height), as a clone group.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/document/GroupItem.h"
#include "host/svg/ContentWalk.h"
#include "host/svg/ElementIds.h"
#include "host/svg/ElementValues.h"
#include "host/svg/ReadBudget.h"

namespace vexa::svg {

// Why a use shows nothing the reader can read.
enum class UseProblem {
  None,
  OtherFile,   // its reference is not to an element of this file
  NoTarget,    // no element has the id, or it has no reference
  Cycle,       // it refers to itself, to an element that contains it, or round again
  PastLimits,  // deeper than kMaxUseDepth, or past the file's budget for use content
};

struct UseRead {
  // The group of what the use shows, in document points; null with `problem` set.
  std::shared_ptr<document::TGroupItem> clone;
  UseProblem problem = UseProblem::None;
  // A box of no size at the use's position; empty when that is not finite.
  std::optional<document::TRect> position;
};

class UseReader {
 public:
  UseReader(ElementsById elements, ElementValues values, ReadBudget& budget, ContentWalk walk)
      : elements_(elements), values_(values), budget_(budget), walk_(std::move(walk)) {}

  // What `use`, drawn under `ctm` with `style` inherited, shows. The clone's items
  // have no elements of their own: changes to it are the use element's.
  UseRead Read(const XmlElement& use, const Viewport& viewport, const ComputedStyle& style, const Transform& ctm);

 private:
  UseProblem ProblemOf(const XmlElement& use, const XmlElement& target,
                       const std::optional<std::string>& reference) const;

  ElementsById elements_;
  ElementValues values_;
  ReadBudget& budget_;
  ContentWalk walk_;
  std::vector<ElementHandle> chain_;  // the targets of the uses being read, outermost first
};

// One line on the uses that show nothing the reader can read, by why; empty for none.
std::string UseProblemsWarning(const std::vector<UseProblem>& problems);

}  // namespace vexa::svg
