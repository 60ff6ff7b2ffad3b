// The walk over an SVG file's elements: which are drawn, what each inherits, and into
// which layer or group its item goes. Each kind of element is read by its own reader
// (ShapeReader, TextReader, UseReader, BoxReader, NestedViewport, LayerReader,
// ClipReader, SwitchReader).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/document/GroupItem.h"
#include "host/svg/ClipReader.h"
#include "host/svg/ElementIds.h"
#include "host/svg/ElementValues.h"
#include "host/svg/ReadBudget.h"
#include "host/svg/ReadFrame.h"
#include "host/svg/SvgReader.h"
#include "host/svg/UseReader.h"

namespace vexa::svg {

class SvgWalk {
 public:
  // `result.ids` must be indexed already; the walk records the elements it reads there,
  // as `records` says.
  SvgWalk(const XmlDocument& xml, SvgReadResult& result, ElementValues values, ElementRecords records);
  SvgWalk(const SvgWalk&) = delete;
  SvgWalk& operator=(const SvgWalk&) = delete;

  // Reads the elements `initial` names and everything inside them, depth first without
  // recursion, until the document is past its limits.
  void Walk(const Frame& initial);
  // Clips the items noted on the walk (ClipReader).
  void ReadClips() { clips_.ReadAll(); }

  const ReadBudget& Budget() const { return budget_; }
  // The layers the walk met, in document order.
  std::vector<std::unique_ptr<LayerBuild>>& Layers() { return layers_; }
  // The elements of the document that draw nothing for a refused number.
  std::size_t LeftOutForNumbers() const { return leftOutForNumbers_; }
  // Why each of the document's uses that is kept as a lost object shows nothing.
  const std::vector<UseProblem>& UseProblems() const { return useProblems_; }

 private:
  void Visit(const XmlElement& element, const Frame& parent, std::vector<Frame>& stack);
  bool Keep(const XmlElement& element, std::shared_ptr<document::TItem> item, ReadElement read,
            const Frame& parent, bool wholeSubtree);
  void CloseGroup();
  // What `parent` gives its children, shared with the siblings read before when it is
  // the same.
  std::shared_ptr<const ReadParent> SharedParent(const Frame& parent);
  std::shared_ptr<document::TItem> ItemOf(const XmlElement& element, const std::string& name, const Frame& parent,
                                          const Viewport& lengths, const ComputedStyle& style, const Transform& ctm,
                                          ReadElement& read, bool& badNumber);

  SvgReadResult& result_;
  ElementRecords records_;
  ElementValues values_;
  ElementsById elements_;
  ReadBudget budget_;
  UseReader uses_;
  ClipReader clips_;
  std::vector<std::unique_ptr<LayerBuild>> layers_;
  // The groups whose content is being read, innermost last; each joins its container
  // when its frame is done (CloseGroup).
  struct OpenGroup {
    XmlElement element;
    std::shared_ptr<document::TGroupItem> item;
    ReadElement read;
    Frame parent;
  };
  std::vector<OpenGroup> openGroups_;
  std::size_t leftOutForNumbers_ = 0;
  std::vector<UseProblem> useProblems_;
  std::shared_ptr<const ReadParent> lastParent_;
};

}  // namespace vexa::svg
