// Fill and stroke of paths and compound paths.
//
// A path that is a member of a compound path has no style of its own: it shows its
// compound path's style, and a style write on it changes the compound path (which is
// where the change is recorded), as the drawing host does.
#pragma once

#include <memory>

#include "host/document/Color.h"
#include "host/document/Item.h"

namespace vexa::document {

// Fill and stroke; by default filled white, stroked black, 1 pt wide (where items built
// by readers and tests start).
struct TStyle {
  bool filled = true;
  TColor fillColor = TColor::RGB(255, 255, 255);
  bool stroked = true;
  TColor strokeColor = TColor::RGB(0, 0, 0);
  double strokeWidth = 1;  // points
  friend bool operator==(const TStyle&, const TStyle&) = default;
};

// The style the host gives the paths and compound paths it makes (Add, Rectangle,
// Ellipse): no fill, stroked black, 1 pt wide. They are cut lines; a fill would hide the
// artwork under them.
TStyle NewPathStyle();

class TStyledItem : public TItem {
 public:
  // The style the item shows (its compound path's for a member path).
  const TStyle& Style() const;
  // Sets the style the item shows without recording a change (for readers). Raises
  // EHostError for a negative or non-finite stroke width.
  void SetStyle(const TStyle& style);

  // The host's style members; writes record a change when the style differs after them.
  bool Filled() override;
  void SetFilled(bool filled) override;
  bool Stroked() override;
  void SetStroked(bool stroked) override;
  // A new colour object holding the colour.
  std::shared_ptr<Illustrator_TLB::IColor> FillColor() override;
  // Takes the value of a colour of this host (THostColor, CoRGBColor); raises EHostError
  // for any other object.
  void SetFillColor(const std::shared_ptr<Illustrator_TLB::IColor>& color) override;
  std::shared_ptr<Illustrator_TLB::IColor> StrokeColor() override;
  void SetStrokeColor(const std::shared_ptr<Illustrator_TLB::IColor>& color) override;
  double StrokeWidth() override;
  // Raises EHostError for a negative or non-finite width.
  void SetStrokeWidth(double width) override;

 protected:
  explicit TStyledItem(std::int32_t kind);

 private:
  // The item whose style this one shows: its compound path, or itself.
  TStyledItem& StyleOwner();
  const TStyledItem& StyleOwner() const;
  // Checks the item, lets `change` edit a copy of the shown style and records it; when
  // `change` raises, the style stays as it was.
  template <typename Change>
  void ChangeStyle(std::string_view member, Change change);

  // Shared with every item read with the same style (a drawing has few), and replaced
  // whole on a change.
  std::shared_ptr<const TStyle> style_;
};

}  // namespace vexa::document
