/*
 * Reads and writes fill and stroke through constant style objects that several items may share.
 * Access goes through StyleOwner, which sends a compound path's member to its parent. The host's
 * setters go through ChangeStyle, which edits a copy and swaps it in, while SetStyle stores a
 * style directly and records nothing.
 */
#include "host/document/StyledItem.h"

#include "host/document/Errors.h"

namespace vexa::document {

TStyle NewPathStyle() {
  TStyle style;
  // Only the fill differs from the defaults of TStyle; the stroke stays black and 1 pt wide.
  style.filled = false;
  style.fillColor = TColor::None();
  return style;
}

namespace {

// The style of `style` held where the last item given a style holds it when they are
// equal: readers give long runs of items the same style.
std::shared_ptr<const TStyle> Shared(const TStyle& style) {
  // One style is remembered per thread, so no lock is needed. Styles given in the order A, A, B, A
  // make three objects, as B has pushed out the first A.
  thread_local std::shared_ptr<const TStyle> last;
  if (!last || *last != style) last = std::make_shared<const TStyle>(style);
  return last;
}

// The style items start with, apart from the last given: a reader makes each item before
// giving it its style.
const std::shared_ptr<const TStyle>& DefaultStyle() {
  static const auto style = std::make_shared<const TStyle>();
  return style;
}

}  // namespace

TStyledItem::TStyledItem(std::int32_t kind) : TItem(kind), style_(DefaultStyle()) {}

TStyledItem& TStyledItem::StyleOwner() {
  TItem* parent = ParentItem();
  if (Kind() == Illustrator_TLB::aiPathItem && parent != nullptr &&
      parent->Kind() == Illustrator_TLB::aiCompoundPathItem) {
    // The cast relies on each item of kind aiCompoundPathItem being a TStyledItem.
    return static_cast<TStyledItem&>(*parent);
  }
  return *this;
}

const TStyledItem& TStyledItem::StyleOwner() const {
  // Casting const away is harmless here because the other overload only looks up the owner and
  // changes nothing.
  return const_cast<TStyledItem*>(this)->StyleOwner();
}

const TStyle& TStyledItem::Style() const { return *StyleOwner().style_; }

void TStyledItem::SetStyle(const TStyle& style) {
  // Checked before the assignment, so a refused width leaves the old style in place.
  RequireSize("StrokeWidth", style.strokeWidth);
  StyleOwner().style_ = Shared(style);
}

template <typename Change>
void TStyledItem::ChangeStyle(std::string_view member, Change change) {
  CheckAlive(member);
  TStyledItem& owner = StyleOwner();
  TStyle style = *owner.style_;
  change(style);
  // Writing a value the style already has keeps the shared object and records no change.
  if (style != *owner.style_) {
    // The old object may be held by other items, so it is replaced rather than edited. The change
    // is recorded on the owner, which may be the parent.
    owner.style_ = std::make_shared<const TStyle>(std::move(style));
    owner.MutableChanges().styleChanged = true;
  }
}

bool TStyledItem::Filled() {
  CheckAlive("Filled");
  return Style().filled;
}

void TStyledItem::SetFilled(bool filled) {
  ChangeStyle("Filled", [&](TStyle& style) { style.filled = filled; });
}

bool TStyledItem::Stroked() {
  CheckAlive("Stroked");
  return Style().stroked;
}

void TStyledItem::SetStroked(bool stroked) {
  ChangeStyle("Stroked", [&](TStyle& style) { style.stroked = stroked; });
}

std::shared_ptr<Illustrator_TLB::IColor> TStyledItem::FillColor() {
  CheckAlive("FillColor");
  return std::make_shared<THostColor>(Style().fillColor);
}

void TStyledItem::SetFillColor(const std::shared_ptr<Illustrator_TLB::IColor>& color) {
  // ColorValue runs inside the change, after the item has been checked and before the new style is
  // stored, so a refused colour alters nothing.
  ChangeStyle("FillColor",
              [&](TStyle& style) { style.fillColor = ColorValue(color, "FillColor"); });
}

std::shared_ptr<Illustrator_TLB::IColor> TStyledItem::StrokeColor() {
  CheckAlive("StrokeColor");
  return std::make_shared<THostColor>(Style().strokeColor);
}

void TStyledItem::SetStrokeColor(const std::shared_ptr<Illustrator_TLB::IColor>& color) {
  ChangeStyle("StrokeColor",
              [&](TStyle& style) { style.strokeColor = ColorValue(color, "StrokeColor"); });
}

double TStyledItem::StrokeWidth() {
  CheckAlive("StrokeWidth");
  return Style().strokeWidth;
}

void TStyledItem::SetStrokeWidth(double width) {
  ChangeStyle("StrokeWidth", [&](TStyle& style) {
    // Checking inside the change lets a failed item check be raised ahead of a bad width.
    RequireSize("StrokeWidth", width);
    style.strokeWidth = width;
  });
}

}  // namespace vexa::document
