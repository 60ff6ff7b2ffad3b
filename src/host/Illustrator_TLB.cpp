/*
 * Supplies the raising default bodies of the host interfaces and creates the application and RGB
 * colour objects. A default builds its error from the object's own Typename and the member's name,
 * so a host class that overrides Typename is named correctly even in members it leaves out.
 * Creation goes from this build's class identifier through ClassRegistry to a checked cast, so a
 * factory for that identifier must be registered before CoApplication or CoRGBColor can succeed.
 */
#include "host/Illustrator_TLB.h"

#include "host/ClassRegistry.h"
#include "host/HostClassIds.h"

namespace vexa::Illustrator_TLB {

// Because it is declared noreturn, the defaults below that have a return type can end without a
// return statement; if it could return, they would run off their end, which is undefined
// behaviour.
void RaiseNoMember(std::string_view typeName, std::string_view member) {
  throw EHostError(std::string(member) + ": " + std::string(typeName) + " has no such member");
}

IHostObject::~IHostObject() = default;

// Compares addresses, which is enough only where one C++ object stands for one host object. A host
// that wraps an item anew on each call must override this, or two handles to one item count as
// different.
bool IHostObject::IsSameObject(const IHostObject& other) const { return this == &other; }

// The defaults below stand for members an object does not have.

std::string IApplication::Typename() { return "Application"; }
// Raises instead of returning an empty handle, which would mean that no document is open. CreateAI
// reports both cases as no document.
std::shared_ptr<IDocument> IApplication::ActiveDocument() {
  RaiseNoMember(Typename(), "ActiveDocument");
}
void IApplication::Redraw() { RaiseNoMember(Typename(), "Redraw"); }

std::string IDocument::Typename() { return "Document"; }
std::vector<std::shared_ptr<IPageItem>> IDocument::Selection() {
  RaiseNoMember(Typename(), "Selection");
}
std::string IDocument::aiFS() { RaiseNoMember(Typename(), "aiFS"); }
std::shared_ptr<IArtboards> IDocument::Artboards() { RaiseNoMember(Typename(), "Artboards"); }
TPoint IDocument::xxPO() { RaiseNoMember(Typename(), "xxPO"); }
std::shared_ptr<ILayer> IDocument::ActiveLayer() { RaiseNoMember(Typename(), "ActiveLayer"); }

std::string IArtboards::Typename() { return "Artboards"; }
std::int32_t IArtboards::Count() { RaiseNoMember(Typename(), "Count"); }
std::shared_ptr<IArtboard> IArtboards::Item(std::int32_t) { RaiseNoMember(Typename(), "Item"); }
// An override counts from 0 while Item counts from 1, so the active artboard is Item(index + 1):
// index 0 stands for Item(1).
std::int32_t IArtboards::GetActiveArtboardIndex() {
  RaiseNoMember(Typename(), "GetActiveArtboardIndex");
}

std::string IArtboard::Typename() { return "Artboard"; }
TRect IArtboard::ArtboardRect() { RaiseNoMember(Typename(), "ArtboardRect"); }

std::string ILayer::Typename() { return "Layer"; }
std::shared_ptr<IPathItems> ILayer::PathItems() { RaiseNoMember(Typename(), "PathItems"); }
std::shared_ptr<ICompoundPathItems> ILayer::CompoundPathItems() {
  RaiseNoMember(Typename(), "CompoundPathItems");
}

std::string IPathItems::Typename() { return "PathItems"; }
std::int32_t IPathItems::Count() { RaiseNoMember(Typename(), "Count"); }
std::shared_ptr<IPageItem> IPathItems::Item(std::int32_t) { RaiseNoMember(Typename(), "Item"); }
std::shared_ptr<IPageItem> IPathItems::Add() { RaiseNoMember(Typename(), "Add"); }
// The order is top, left, width, height, not x before y: a box 30 wide and 20 high with its
// top-left corner at x 10, y 50 is Rectangle(50, 10, 30, 20, false).
std::shared_ptr<IPageItem> IPathItems::Rectangle(double, double, double, double, bool) {
  RaiseNoMember(Typename(), "Rectangle");
}
std::shared_ptr<IPageItem> IPathItems::Ellipse(double, double, double, double, bool) {
  RaiseNoMember(Typename(), "Ellipse");
}

std::string ICompoundPathItems::Typename() { return "CompoundPathItems"; }
std::int32_t ICompoundPathItems::Count() { RaiseNoMember(Typename(), "Count"); }
std::shared_ptr<IPageItem> ICompoundPathItems::Item(std::int32_t) {
  RaiseNoMember(Typename(), "Item");
}
std::shared_ptr<IPageItem> ICompoundPathItems::Add() { RaiseNoMember(Typename(), "Add"); }

std::string IPageItems::Typename() { return "PageItems"; }
std::int32_t IPageItems::Count() { RaiseNoMember(Typename(), "Count"); }
std::shared_ptr<IPageItem> IPageItems::Item(std::int32_t) { RaiseNoMember(Typename(), "Item"); }

// One interface serves items of every type, so an implementation that keeps this default is called
// "PageItem" in errors whether it is a group or a path.
std::string IPageItem::Typename() { return "PageItem"; }
std::int32_t IPageItem::PageItemType() { RaiseNoMember(Typename(), "PageItemType"); }
std::shared_ptr<IPageItems> IPageItem::PageItems() { RaiseNoMember(Typename(), "PageItems"); }
std::shared_ptr<IPathItems> IPageItem::PathItems() { RaiseNoMember(Typename(), "PathItems"); }
std::shared_ptr<IPathPoints> IPageItem::PathPoints() { RaiseNoMember(Typename(), "PathPoints"); }
double IPageItem::Length() { RaiseNoMember(Typename(), "Length"); }
bool IPageItem::Closed() { RaiseNoMember(Typename(), "Closed"); }
bool IPageItem::Evenodd() { RaiseNoMember(Typename(), "Evenodd"); }
void IPageItem::SetEntirePath(const std::vector<TPoint>&) {
  RaiseNoMember(Typename(), "SetEntirePath");
}
bool IPageItem::Filled() { RaiseNoMember(Typename(), "Filled"); }
// The property setters pass the name without "Set", so reading and writing a missing property give
// the same text, "Filled: PageItem has no such member". SetEntirePath has no matching getter and
// keeps its full name.
void IPageItem::SetFilled(bool) { RaiseNoMember(Typename(), "Filled"); }
bool IPageItem::Stroked() { RaiseNoMember(Typename(), "Stroked"); }
void IPageItem::SetStroked(bool) { RaiseNoMember(Typename(), "Stroked"); }
std::shared_ptr<IColor> IPageItem::FillColor() { RaiseNoMember(Typename(), "FillColor"); }
void IPageItem::SetFillColor(const std::shared_ptr<IColor>&) {
  RaiseNoMember(Typename(), "FillColor");
}
std::shared_ptr<IColor> IPageItem::StrokeColor() { RaiseNoMember(Typename(), "StrokeColor"); }
void IPageItem::SetStrokeColor(const std::shared_ptr<IColor>&) {
  RaiseNoMember(Typename(), "StrokeColor");
}
double IPageItem::StrokeWidth() { RaiseNoMember(Typename(), "StrokeWidth"); }
void IPageItem::SetStrokeWidth(double) { RaiseNoMember(Typename(), "StrokeWidth"); }
// With y growing upward, the bottom edge is y minus Height: an item at (10, 50) with height 20
// ends at y 30.
TPoint IPageItem::Position() { RaiseNoMember(Typename(), "Position"); }
void IPageItem::SetPosition(TPoint) { RaiseNoMember(Typename(), "Position"); }
double IPageItem::Width() { RaiseNoMember(Typename(), "Width"); }
void IPageItem::SetWidth(double) { RaiseNoMember(Typename(), "Width"); }
double IPageItem::Height() { RaiseNoMember(Typename(), "Height"); }
void IPageItem::SetHeight(double) { RaiseNoMember(Typename(), "Height"); }
std::int32_t IPageItem::ZOrderPosition() { RaiseNoMember(Typename(), "ZOrderPosition"); }
std::shared_ptr<IPageItem> IPageItem::Duplicate(const std::shared_ptr<ILayer>&) {
  RaiseNoMember(Typename(), "Duplicate");
}
void IPageItem::Delete() { RaiseNoMember(Typename(), "Delete"); }

std::string IPathPoints::Typename() { return "PathPoints"; }
std::int32_t IPathPoints::Count() { RaiseNoMember(Typename(), "Count"); }
std::shared_ptr<IPathPoint> IPathPoints::Item(std::int32_t) { RaiseNoMember(Typename(), "Item"); }

std::string IPathPoint::Typename() { return "PathPoint"; }
TPoint IPathPoint::Anchor() { RaiseNoMember(Typename(), "Anchor"); }
TPoint IPathPoint::LeftDirection() { RaiseNoMember(Typename(), "LeftDirection"); }
TPoint IPathPoint::RightDirection() { RaiseNoMember(Typename(), "RightDirection"); }
std::int32_t IPathPoint::PointType() { RaiseNoMember(Typename(), "PointType"); }

std::string IColor::Typename() { return "Color"; }
// Reading a channel of another colour kind raises rather than giving 0, which would pass for a
// real channel value.
double IColor::Cyan() { RaiseNoMember(Typename(), "Cyan"); }
double IColor::Magenta() { RaiseNoMember(Typename(), "Magenta"); }
double IColor::Yellow() { RaiseNoMember(Typename(), "Yellow"); }
double IColor::Black() { RaiseNoMember(Typename(), "Black"); }
double IColor::Red() { RaiseNoMember(Typename(), "Red"); }
double IColor::Green() { RaiseNoMember(Typename(), "Green"); }
double IColor::Blue() { RaiseNoMember(Typename(), "Blue"); }
void IColor::SetRed(double) { RaiseNoMember(Typename(), "Red"); }
void IColor::SetGreen(double) { RaiseNoMember(Typename(), "Green"); }
void IColor::SetBlue(double) { RaiseNoMember(Typename(), "Blue"); }

namespace {

// Creates an object of `classId` and asks it for interface T, as creating a COM object
// with a given interface does.
template <typename T>
std::shared_ptr<T> CreateAs(std::string_view classId, std::string_view interfaceId) {
  // Create throws for an unknown class and for an empty result, so a null after the cast below can
  // only mean an object of the wrong type.
  std::shared_ptr<IHostObject> object = ClassRegistry::Create(classId);
  auto typed = std::dynamic_pointer_cast<T>(object);
  if (!typed) {
    // interfaceId serves only this message; the test itself is the cast to T, so a caller must
    // pass the identifier that belongs to its T.
    throw EHostError("Create " + std::string(classId) + ": the object does not support " +
                     std::string(interfaceId));
  }
  return typed;
}

}  // namespace

// Asks the registry again on each call; keeping the one connection is up to CreateAI.
std::shared_ptr<IApplication> CoApplication() {
  return CreateAs<IApplication>(HostClassIds().Application, IID_Application);
}

// The cast proves only that the object is an IColor; whether it has the RGB channels shows when
// one is used.
std::shared_ptr<IColor> CoRGBColor() {
  return CreateAs<IColor>(HostClassIds().RGBColor, IID_RGBColor);
}

}  // namespace vexa::Illustrator_TLB
