/*
 * Sets forty lines of text in installed typefaces and returns them as a document of closed paths.
 * The typefaces are opened first; then each character's outline is read in font units, turned into
 * anchors by FreeType's callbacks, scaled to points and placed at a pen that moves along the
 * baseline. The finished glyphs go straight into the layer or into one group. A typeface that does
 * not open or a glyph that does not load ends the build with ETypefaceMissing, so no partial job
 * is returned.
 */
#include "TypesetJob.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/Illustrator_TLB.h"
#include "host/document/CompoundPathItem.h"
#include "host/document/Document.h"
#include "host/document/GroupItem.h"
#include "host/document/Layer.h"
#include "host/document/PathItem.h"

namespace vexa::bench {

namespace {

using document::TAnchor;
using Illustrator_TLB::TPoint;

constexpr std::array kTypefaces = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf",
};

// Letter heights of shop fronts, vans and window signs: 12 to 150 mm capitals.
constexpr std::array kSizesInPoints = {48.0, 72.0, 110.0, 160.0, 240.0, 340.0, 500.0};

// Keep these ASCII: TypesetJob looks up one glyph per byte, so a two-byte UTF-8 letter would come
// out as two unrelated glyphs.
constexpr std::array<std::string_view, 10> kLines = {
    "Harbour Street Bakery & Coffee House - Open Daily 7am till 6pm",
    "Fresh Bread, Pastries, Wedding Cakes and Catering for Every Occasion",
    "QUALITY SIGNS * VEHICLE GRAPHICS * SHOP FRONTS * WINDOW LETTERING",
    "The quick brown fox jumps over the lazy dog; 0123456789 @ $ % ?",
    "Sphinx of black quartz, judge my vow! Pack my box with five dozen jugs.",
    "Call (0123) 456 789 or visit www.example.org for a free quotation",
    "Gemeinde Bergheim - Rathaus, Buergerbuero und Standesamt im 2. Stock",
    "Plumbing, Heating & Gas Engineers - 24 Hour Emergency Call-Out Service",
    "Bespoke Joinery: Kitchens, Staircases, Sash Windows & Oak Framed Doors",
    "NO PARKING - ACCESS REQUIRED AT ALL TIMES - VEHICLES WILL BE CLAMPED",
};

constexpr int kLineCount = 40;

// The contours of one glyph being read, in points.
class TOutlineReader {
 public:
  TOutlineReader(double scale, TPoint origin) : scale_(scale), origin_(origin) {}

  std::vector<std::vector<TAnchor>> Read(const FT_Outline& outline) {
    FT_Outline_Funcs funcs{};
    // FreeType hands back the reader as `self`, the last argument of the decompose call, and stops
    // at a nonzero return, hence the handlers' 0.
    funcs.move_to = [](const FT_Vector* to, void* self) { return Reader(self).MoveTo(*to); };
    funcs.line_to = [](const FT_Vector* to, void* self) { return Reader(self).LineTo(*to); };
    funcs.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* self) {
      return Reader(self).ConicTo(*control, *to);
    };
    funcs.cubic_to = [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* self) {
      return Reader(self).CubicTo(*c1, *c2, *to);
    };
    if (FT_Outline_Decompose(const_cast<FT_Outline*>(&outline), &funcs, this) != 0) {
      throw ETypefaceMissing("FreeType could not read a glyph's outline");
    }
    // No callback marks the end of a contour: MoveTo closes the one before it, and the last is
    // closed here.
    CloseContour();
    return std::move(contours_);
  }

 private:
  static TOutlineReader& Reader(void* self) { return *static_cast<TOutlineReader*>(self); }

  TPoint At(const FT_Vector& v) const {
    return {origin_.x + static_cast<double>(v.x) * scale_, origin_.y + static_cast<double>(v.y) * scale_};
  }

  int MoveTo(const FT_Vector& to) {
    CloseContour();
    contour_.push_back(document::CornerAnchor(At(to)));
    return 0;
  }
  int LineTo(const FT_Vector& to) {
    contour_.push_back(document::CornerAnchor(At(to)));
    return 0;
  }
  // A quadratic segment is the cubic with its controls two thirds of the way to the
  // quadratic's control.
  int ConicTo(const FT_Vector& control, const FT_Vector& to) {
    // The segment starts at the last anchor read, so a MoveTo must have come first. From (0, 0) by
    // control (30, 60) to (60, 0), the cubic's controls are (20, 40) and (40, 40).
    const TPoint from = contour_.back().anchor, c = At(control), end = At(to);
    return CubicTo({from.x + 2.0 / 3 * (c.x - from.x), from.y + 2.0 / 3 * (c.y - from.y)},
                   {end.x + 2.0 / 3 * (c.x - end.x), end.y + 2.0 / 3 * (c.y - end.y)}, end);
  }
  int CubicTo(const FT_Vector& c1, const FT_Vector& c2, const FT_Vector& to) { return CubicTo(At(c1), At(c2), At(to)); }
  int CubicTo(TPoint c1, TPoint c2, TPoint to) {
    // A segment's first control belongs to the anchor it leaves, its second to the anchor it
    // reaches.
    contour_.back().rightDirection = c1;
    TAnchor anchor = document::CornerAnchor(to);
    anchor.leftDirection = c2;
    contour_.push_back(anchor);
    return 0;
  }

  // FreeType ends every contour on its first point; the host's closed path does not
  // repeat it, so the last anchor's incoming control moves to the first.
  void CloseContour() {
    // Exact comparison works because both ends are the same font coordinates put through the same
    // arithmetic. The size check keeps a lone point from matching itself.
    if (contour_.size() > 1 && contour_.back().anchor == contour_.front().anchor) {
      contour_.front().leftDirection = contour_.back().leftDirection;
      contour_.pop_back();
    }
    // Done after the merge, since only then does the first anchor have its incoming control.
    for (TAnchor& a : contour_) {
      if (a.leftDirection != a.anchor && a.rightDirection != a.anchor) a.pointType = Illustrator_TLB::aiSmooth;
    }
    // Contours of a single point are dropped. The clear is needed because a moved-from vector has
    // no specified contents.
    if (contour_.size() > 1) contours_.push_back(std::move(contour_));
    contour_.clear();
  }

  double scale_;
  TPoint origin_;
  std::vector<TAnchor> contour_;
  std::vector<std::vector<TAnchor>> contours_;
};

class TFreeType {
 public:
  TFreeType() {
    if (FT_Init_FreeType(&library_) != 0) throw ETypefaceMissing("FreeType did not start");
  }
  ~TFreeType() {
    // Faces go before the library, which would otherwise free them itself and leave these pointers
    // dangling.
    for (FT_Face face : faces_) FT_Done_Face(face);
    FT_Done_FreeType(library_);
  }
  TFreeType(const TFreeType&) = delete;
  TFreeType& operator=(const TFreeType&) = delete;

  FT_Face Open(const char* file) {
    FT_Face face = nullptr;
    if (FT_New_Face(library_, file, 0, &face) != 0) {
      throw ETypefaceMissing(std::string("typeface not found: ") + file +
                             " (Debian packages fonts-dejavu-core and fonts-liberation)");
    }
    // Recorded only once open, so a later failure still releases the faces opened before it.
    faces_.push_back(face);
    return face;
  }

 private:
  FT_Library library_ = nullptr;
  std::vector<FT_Face> faces_;
};

// One glyph's item: a path, or a compound path when it has several contours.
std::shared_ptr<document::TItem> GlyphItem(std::vector<std::vector<TAnchor>> contours) {
  if (contours.size() == 1) return document::NewPath(std::move(contours[0]), true);
  auto compound = std::make_shared<document::TCompoundPathItem>();
  for (std::vector<TAnchor>& contour : contours) compound->Append(document::NewPath(std::move(contour), true));
  return compound;
}

}  // namespace

std::shared_ptr<document::TDocument> TypesetJob(TTypesetLayout layout) {
  TFreeType freeType;
  std::vector<FT_Face> faces;
  for (const char* file : kTypefaces) faces.push_back(freeType.Open(file));

  auto job = std::make_shared<document::TDocument>("c:\\jobs\\typeset.ai");
  job->AddArtboard({0, 0, 12000, -20000});
  const std::shared_ptr<document::TLayer> layer = job->AddLayer("Lettering");
  std::shared_ptr<document::TGroupItem> group;
  if (layout == TTypesetLayout::OneGroup) group = std::make_shared<document::TGroupItem>();

  // With no line above it, the first baseline is only 1.05 * 48 = 50.4 points down; the second
  // drops by 0.3 * 48 + 1.05 * 72 = 90 more, to -140.4.
  double baseline = 0, previousSize = 0;
  for (int line = 0; line < kLineCount; ++line) {
    FT_Face face = faces[static_cast<std::size_t>(line) % faces.size()];
    const double size = kSizesInPoints[static_cast<std::size_t>(line) % kSizesInPoints.size()];
    // Points per font unit: 48 points over 2048 units per em give 0.0234. It fits because
    // FT_LOAD_NO_SCALE leaves outline and advance in font units.
    const double scale = size / face->units_per_EM;
    // Clear of the line above's descenders.
    baseline -= 0.3 * previousSize + 1.05 * size;
    previousSize = size;
    double pen = 0;
    for (char c : kLines[static_cast<std::size_t>(line) % kLines.size()]) {
      // A character the typeface lacks gives index 0, whose placeholder glyph is then drawn like a
      // letter.
      const FT_UInt index = FT_Get_Char_Index(face, static_cast<unsigned char>(c));
      if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) {
        throw ETypefaceMissing("FreeType could not load a glyph");
      }
      // Read before the next load, which reuses the face's glyph slot.
      std::vector<std::vector<TAnchor>> contours =
          TOutlineReader(scale, {pen, baseline}).Read(face->glyph->outline);
      // The pen moves before the empty check, so that a space still takes its width.
      pen += static_cast<double>(face->glyph->metrics.horiAdvance) * scale;
      if (contours.empty()) continue;  // a space
      std::shared_ptr<document::TItem> item = GlyphItem(std::move(contours));
      if (group) {
        group->Append(item);
      } else {
        layer->Append(item);
        job->Select(item);
      }
    }
  }
  // The group is selected once as a whole; its glyphs are not selected one by one.
  if (group) {
    layer->Append(group);
    job->Select(group);
  }
  return job;
}

}  // namespace vexa::bench
