/*
 * Turns a `use` element into a group holding a copy of what it refers to. Read places the use,
 * finds its target, lets ProblemOf refuse references that cannot be shown, then has walk_ fill the
 * clone from the target. While that walk runs, chain_ holds the target's handle, which is how a
 * nested Read detects loops and depth. UseProblemsWarning condenses the collected problems into
 * one line.
 */
#include "host/svg/UseReader.h"

#include <algorithm>
#include <array>

namespace vexa::svg {

// The order matters: a reference to another file also leaves `target` empty, so it has to be told
// apart before NoTarget is reported. A missing or empty reference ends as NoTarget.
UseProblem UseReader::ProblemOf(const XmlElement& use, const XmlElement& target,
                                const std::optional<std::string>& reference) const {
  if (reference && !reference->empty() && !reference->starts_with('#')) return UseProblem::OtherFile;
  if (!target) return UseProblem::NoTarget;
  // Catches loops through several uses: if g1 shows g2 and g2 uses g1, chain_ is [g1, g2] when g1
  // comes up again.
  if (std::find(chain_.begin(), chain_.end(), target.Handle()) != chain_.end()) return UseProblem::Cycle;
  // A use inside its own target would show itself.
  for (XmlElement up = use; up; up = up.Parent()) {
    if (up == target) return UseProblem::Cycle;
  }
  if (chain_.size() >= static_cast<std::size_t>(kMaxUseDepth)) return UseProblem::PastLimits;
  return UseProblem::None;
}

UseRead UseReader::Read(const XmlElement& use, const Viewport& viewport, const ComputedStyle& style,
                        const Transform& ctm) {
  const double x = values_.Length(use, "x", Axis::X, viewport);
  const double y = values_.Length(use, "y", Axis::Y, viewport);
  // x and y are in the use's own coordinates, so they apply before `ctm`: under a scale of 2, x =
  // 10 lands at 20.
  const Transform space = Multiply(ctm, Translation(x, y));
  UseRead read;
  read.position = MappedBox({0, 0, 0, 0}, space);
  // Here both `clone` and `problem` are unset, so a caller has to look at `position` too.
  if (!read.position) return read;

  const std::optional<std::string> reference = Href(use);
  const XmlElement target =
      reference && reference->starts_with('#') ? elements_.Find(reference->substr(1)) : XmlElement();
  read.problem = ProblemOf(use, target, reference);
  if (read.problem != UseProblem::None) return read;

  auto clone = std::make_shared<document::TGroupItem>();
  Frame frame;
  frame.next = target;
  frame.single = true;
  frame.useTarget = true;
  frame.space = space;
  frame.style = style;
  frame.viewport = viewport;
  if (values_.IsSvg(target, "symbol")) {
    // The symbol's viewport is the use's width and height (100% when not given).
    frame.viewport = {values_.Length(use, "width", Axis::X, viewport, viewport.width),
                      values_.Length(use, "height", Axis::Y, viewport, viewport.height)};
  }
  frame.target.group = clone.get();
  frame.record = false;
  frame.inClone = true;
  // Compared after the walk, so refusals from earlier uses don't count against this one.
  const std::size_t refusals = budget_.UseRefusals();
  chain_.push_back(target.Handle());
  walk_(frame);
  chain_.pop_back();
  // Part of what it shows would be a wrong clone.
  if (budget_.UseRefusals() != refusals) {
    read.problem = UseProblem::PastLimits;
    return read;
  }
  read.clone = std::move(clone);
  return read;
}

// Two NoTarget and one Cycle give "3 use elements are lost objects (a missing id: 2, a reference
// cycle: 1)".
std::string UseProblemsWarning(const std::vector<UseProblem>& problems) {
  if (problems.empty()) return {};
  struct Reason {
    UseProblem problem;
    const char* text;
  };
  constexpr std::array<Reason, 4> kReasons{{
      {UseProblem::OtherFile, "another file"},
      {UseProblem::NoTarget, "a missing id"},
      {UseProblem::Cycle, "a reference cycle"},
      {UseProblem::PastLimits, "past the limits on clones"},
  }};
  std::string why;
  for (const Reason& reason : kReasons) {
    const auto count = std::count(problems.begin(), problems.end(), reason.problem);
    if (count == 0) continue;
    if (!why.empty()) why += ", ";
    why += std::string(reason.text) + ": " + std::to_string(count);
  }
  return std::to_string(problems.size()) + (problems.size() == 1 ? " use element is a" : " use elements are") +
         " lost object" + (problems.size() == 1 ? "" : "s") + " (" + why + ")";
}

}  // namespace vexa::svg
