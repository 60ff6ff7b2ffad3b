// Reading back what `vexa` wrote, for the end-to-end tests of the tools: the written SVG
// is loaded in-process and its items are looked at in millimetres on the page (origin at
// the page's bottom-left corner, y growing upward), as the tools see them.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/svg/SvgFile.h"

namespace vexa::testing {

// How close a tool's millimetres must come through the writer and the reader.
inline constexpr double kExactMm = 1e-6;

struct TMmPoint {
  double X = 0;
  double Y = 0;
};

// A box in millimetres on the page (Top above Bottom).
struct TMmBox {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
  double Width() const { return Right - Left; }
  double Height() const { return Top - Bottom; }
  double CentreX() const { return (Left + Right) / 2; }
  double CentreY() const { return (Top + Bottom) / 2; }
};

// One path of the document: its anchors in millimetres and whether it is closed.
struct TMmPath {
  std::vector<TMmPoint> Anchors;
  bool Closed = false;
  std::string Id;  // the element id ("" when it has none)
};

// The box around a path's anchors (empty for a path without any).
TMmBox AnchorBox(const TMmPath& path);

// A written drawing, loaded; the test fails (ADD_FAILURE) when it cannot be read.
class TDrawing {
 public:
  explicit TDrawing(const std::string& file);
  ~TDrawing();
  bool Loaded() const { return file_ != nullptr; }

  // The bounds of the item with the element id `id`; a failure and an empty box when
  // there is no such item or it has no geometry.
  TMmBox BoundsOf(const std::string& id) const;
  // Every path in the document in stacking order (layers bottom first), compound
  // paths' members included.
  std::vector<TMmPath> Paths() const;
  // The paths whose element id is not one of `known`: the ones a tool added.
  std::vector<TMmPath> PathsOtherThan(const std::vector<std::string>& known) const;
  // The number of top-level items of all layers.
  std::size_t TopLevelCount() const;
  // The page's size in millimetres (the first artboard).
  TMmBox Page() const;

 private:
  std::unique_ptr<svg::TSvgFile> file_;
};

}  // namespace vexa::testing
