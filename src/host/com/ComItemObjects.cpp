// Adapters of page items, their collections and their path points. The members of these
// objects have no codes: all are late-bound by name.
#include <cstdint>
#include <utility>

#include "host/com/ComObjects.h"
#include "host/com/ComWrap.h"

namespace vexa::com {

using namespace Illustrator_TLB;

namespace {

// Count and Item (from 1), by name, of a collection whose items are page items.
class TComItemList : public TComObject {
 public:
  using TComObject::TComObject;
  std::int32_t ItemCount() const { return ToInt(Get("Count").Get(), "Count"); }
  // The index is not checked here, so the host decides what an index outside 1 to Count does. The
  // lookup of "Item" and the call itself are two separate requests to the host.
  std::shared_ptr<IPageItem> PageItemAt(std::int32_t index) const {
    return WrapPageItem(CallNamed("Item", {FromInt(index)}), "Item");
  }
};

// The interface supplies the virtual Count and Item, and TComItemList supplies the work under
// other names, so the overrides only forward. The other page item collections below follow the
// same pattern.
class TComPathItems : public IPathItems, public TComItemList {
 public:
  explicit TComPathItems(TDispatch object) : TComItemList(std::move(object), "PathItems") {}
  std::int32_t Count() override { return ItemCount(); }
  std::shared_ptr<IPageItem> Item(std::int32_t index) override { return PageItemAt(index); }
  std::shared_ptr<IPageItem> Add() override { return WrapPageItem(Dispatch().Call(DispIdOf("caPc"), "Add"), "Add"); }
  // Top comes before left. Rectangle(100, 20, 50, 30, false) means top 100, left 20, width 50,
  // height 30; swapping the first two still compiles, as both are doubles. The order here is the
  // natural one, and TDispatch reverses it for Automation.
  std::shared_ptr<IPageItem> Rectangle(double top, double left, double width, double height,
                                       bool reversed) override {
    return WrapPageItem(Dispatch().Call(DispIdOf("scRC"), "Rectangle",
                                        {FromDouble(top), FromDouble(left), FromDouble(width),
                                         FromDouble(height), FromBool(reversed)}),
                        "Rectangle");
  }
  // Takes its arguments in the same order as Rectangle, but is found by name, so a host object
  // without it raises the no-such-member error.
  std::shared_ptr<IPageItem> Ellipse(double top, double left, double width, double height,
                                     bool reversed) override {
    return WrapPageItem(CallNamed("Ellipse", {FromDouble(top), FromDouble(left), FromDouble(width),
                                              FromDouble(height), FromBool(reversed)}),
                        "Ellipse");
  }
};

class TComCompoundPathItems : public ICompoundPathItems, public TComItemList {
 public:
  explicit TComCompoundPathItems(TDispatch object) : TComItemList(std::move(object), "CompoundPathItems") {}
  std::int32_t Count() override { return ItemCount(); }
  std::shared_ptr<IPageItem> Item(std::int32_t index) override { return PageItemAt(index); }
  std::shared_ptr<IPageItem> Add() override { return WrapPageItem(Dispatch().Call(DispIdOf("caCc"), "Add"), "Add"); }
};

class TComPageItems : public IPageItems, public TComItemList {
 public:
  explicit TComPageItems(TDispatch object) : TComItemList(std::move(object), "PageItems") {}
  std::int32_t Count() override { return ItemCount(); }
  std::shared_ptr<IPageItem> Item(std::int32_t index) override { return PageItemAt(index); }
};

// Each getter is a fresh call to the host, so two reads of one point can differ if the path
// changed in between. Code that needs a consistent set of values should read each once and keep
// it.
class TComPathPoint : public IPathPoint, public TComObject {
 public:
  explicit TComPathPoint(TDispatch object) : TComObject(std::move(object), "PathPoint") {}
  TPoint Anchor() override { return ToPoint(Get("Anchor").Get(), "Anchor"); }
  TPoint LeftDirection() override { return ToPoint(Get("LeftDirection").Get(), "LeftDirection"); }
  TPoint RightDirection() override { return ToPoint(Get("RightDirection").Get(), "RightDirection"); }
  std::int32_t PointType() override { return ToInt(Get("PointType").Get(), "PointType"); }
};

// Does not build on TComItemList, because that base wraps its items as page items and these are
// path points.
class TComPathPoints : public IPathPoints, public TComObject {
 public:
  explicit TComPathPoints(TDispatch object) : TComObject(std::move(object), "PathPoints") {}
  std::int32_t Count() override { return ToInt(Get("Count").Get(), "Count"); }
  std::shared_ptr<IPathPoint> Item(std::int32_t index) override {
    return WrapAs<TComPathPoint>(CallNamed("Item", {FromInt(index)}), "Item");
  }
};

// One adapter stands for page items of differing kinds, with the members of all of them. A member
// that the object behind it lacks raises an error that names "PageItem", whatever the real kind,
// so callers need to know the kind before they use members special to it.
class TComPageItem : public IPageItem, public TComObject {
 public:
  explicit TComPageItem(TDispatch object) : TComObject(std::move(object), "PageItem") {}

  // Wrapping one host object twice gives two adapters, so comparing handles would not do; the COM
  // identities are compared instead. The cast goes sideways from the interface to the adapter
  // base, and an object with another implementation counts as different.
  bool IsSameObject(const IHostObject& other) const override {
    const auto* item = dynamic_cast<const TComObject*>(&other);
    return item != nullptr && SameObject(Dispatch(), item->Dispatch());
  }

  std::string Typename() override { return ToString(Get("Typename").Get(), "Typename"); }
  std::int32_t PageItemType() override { return ToInt(Get("PageItemType").Get(), "PageItemType"); }
  std::shared_ptr<IPageItems> PageItems() override { return WrapPageItems(Get("PageItems"), "PageItems"); }
  std::shared_ptr<IPathItems> PathItems() override { return WrapPathItems(Get("PathItems"), "PathItems"); }
  std::shared_ptr<IPathPoints> PathPoints() override { return WrapPathPoints(Get("PathPoints"), "PathPoints"); }
  double Length() override { return ToDouble(Get("Length").Get(), "Length"); }
  bool Closed() override { return ToBool(Get("Closed").Get(), "Closed"); }
  bool Evenodd() override { return ToBool(Get("Evenodd").Get(), "Evenodd"); }
  // The whole list travels as a single argument: for three points the host receives one argument
  // holding three points, not three arguments.
  void SetEntirePath(const std::vector<TPoint>& points) override {
    CallNamed("SetEntirePath", {FromPointList(points)});
  }

  bool Filled() override { return ToBool(Get("Filled").Get(), "Filled"); }
  void SetFilled(bool filled) override { Put("filled", FromBool(filled)); }
  bool Stroked() override { return ToBool(Get("Stroked").Get(), "Stroked"); }
  void SetStroked(bool stroked) override { Put("Stroked", FromBool(stroked)); }
  std::shared_ptr<IColor> FillColor() override { return WrapColor(Get("FillColor"), "FillColor"); }
  // The handle is resolved before anything is sent, so a colour that is not an adapter raises and
  // leaves the item unchanged. A null handle does not raise in DispatchOf; it is passed on as an
  // empty reference.
  void SetFillColor(const std::shared_ptr<IColor>& color) override {
    Put("FillColor", FromDispatch(DispatchOf(color, "FillColor")));
  }
  std::shared_ptr<IColor> StrokeColor() override { return WrapColor(Get("StrokeColor"), "StrokeColor"); }
  // Follows the same rules as SetFillColor for foreign and null handles.
  void SetStrokeColor(const std::shared_ptr<IColor>& color) override {
    Put("StrokeColor", FromDispatch(DispatchOf(color, "StrokeColor")));
  }
  double StrokeWidth() override { return ToDouble(Get("StrokeWidth").Get(), "StrokeWidth"); }
  void SetStrokeWidth(double width) override { Put("StrokeWidth", FromDouble(width)); }

  TPoint Position() override { return ToPoint(Get("Position").Get(), "Position"); }
  // Both coordinates go in one value, so the item moves in a single call.
  void SetPosition(TPoint position) override { Put("Position", FromPoint(position)); }
  double Width() override { return ToDouble(Get("Width").Get(), "Width"); }
  void SetWidth(double width) override { Put("Width", FromDouble(width)); }
  double Height() override { return ToDouble(Get("Height").Get(), "Height"); }
  void SetHeight(double height) override { Put("Height", FromDouble(height)); }
  std::int32_t ZOrderPosition() override { return ToInt(Get("ZOrderPosition").Get(), "ZOrderPosition"); }
  // The layer is always sent: a null handle still makes one argument, built from an empty
  // reference, and does not turn into a call without arguments. The new item comes back in an
  // adapter of its own.
  std::shared_ptr<IPageItem> Duplicate(const std::shared_ptr<ILayer>& targetLayer) override {
    return WrapPageItem(CallNamed("Duplicate", {FromDispatch(DispatchOf(targetLayer, "Duplicate"))}), "Duplicate");
  }
  // The adapter keeps its reference afterwards. The handle does not become null, and later calls
  // through it still go out to the host, so callers should drop it.
  void Delete() override { CallNamed("Delete"); }
};

}  // namespace

// Keeps the rule that an adapter made here never holds an empty reference; callers test the handle
// for null instead. The document's selection uses this overload directly, as its items are already
// references.
std::shared_ptr<IPageItem> WrapPageItem(TDispatch object) {
  if (!object) return nullptr;
  return std::make_shared<TComPageItem>(std::move(object));
}

std::shared_ptr<IPageItem> WrapPageItem(const TVariant& result, std::string_view member) {
  return WrapPageItem(ToDispatch(result.Get(), member));
}

// This function and those below it are how other source files get these adapters, since the
// classes are local to this one.
std::shared_ptr<IPathItems> WrapPathItems(const TVariant& result, std::string_view member) {
  return WrapAs<TComPathItems>(result, member);
}

std::shared_ptr<ICompoundPathItems> WrapCompoundPathItems(const TVariant& result, std::string_view member) {
  return WrapAs<TComCompoundPathItems>(result, member);
}

std::shared_ptr<IPageItems> WrapPageItems(const TVariant& result, std::string_view member) {
  return WrapAs<TComPageItems>(result, member);
}

std::shared_ptr<IPathPoints> WrapPathPoints(const TVariant& result, std::string_view member) {
  return WrapAs<TComPathPoints>(result, member);
}

}  // namespace vexa::com
