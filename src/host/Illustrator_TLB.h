// The drawing host's automation interface as typed objects.
//
// Every host object is reached through a reference-counted handle (std::shared_ptr), so a
// caller may keep an object from one call to the next. Lengths and coordinates are in
// points, y growing upward.
//
// One error channel: any member may raise EHostError. A member that an object does not
// have raises it as a late-bound call on the real host would; its message names the
// member and the object's kind ("PathPoints: GroupItem has no such member"). Every member
// of these interfaces has a default that does exactly that, so a host implementation
// overrides what its objects have, and a test fake overrides only what it needs.
//
// Collections count their items from 1 (`Item(1)` is the first); an index out of range
// raises EHostError.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::Illustrator_TLB {

// A failed host call; what() names the member and says why.
class EHostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A two-element array of the host: a point (x, y) or a position (left, top).
struct TPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle as the host passes it: left, top, right, bottom (top >= bottom).
struct TRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

// Values of PageItemType.
inline constexpr std::int32_t aiCompoundPathItem = 1;
inline constexpr std::int32_t aiGraphItem = 2;
inline constexpr std::int32_t aiGroupItem = 3;
inline constexpr std::int32_t aiMeshItem = 4;
inline constexpr std::int32_t aiPathItem = 5;
inline constexpr std::int32_t aiPlacedItem = 6;
inline constexpr std::int32_t aiPluginItem = 7;
inline constexpr std::int32_t aiRasterItem = 8;
inline constexpr std::int32_t aiSymbolItem = 9;
inline constexpr std::int32_t aiTextFrame = 10;
inline constexpr std::int32_t aiLegacyTextItem = 11;
inline constexpr std::int32_t aiNonNativeItem = 12;

// Values of PointType.
inline constexpr std::int32_t aiSmooth = 1;
inline constexpr std::int32_t aiCorner = 2;

// Raises EHostError "<member>: <typeName> has no such member".
[[noreturn]] void RaiseNoMember(std::string_view typeName, std::string_view member);

class IApplication;
class IDocument;
class IArtboards;
class IArtboard;
class ILayer;
class IPathItems;
class ICompoundPathItems;
class IPageItems;
class IPageItem;
class IPathPoints;
class IPathPoint;
class IColor;

// The root of every host object; what an object created by class identifier is.
class IHostObject {
 public:
  virtual ~IHostObject();
  // The object's kind as the host names it ("PathItem", "RGBColor", ...).
  virtual std::string Typename() = 0;
  // Whether `other` stands for the same object of the host: two handles to one host
  // object may be different objects here (over COM, one per call that returned it).
  virtual bool IsSameObject(const IHostObject& other) const;
};

class IApplication : public IHostObject {
 public:
  std::string Typename() override;
  // ('aiAD') The open document, or an empty handle when none is open.
  virtual std::shared_ptr<IDocument> ActiveDocument();
  // ('REFR') Updates the view.
  virtual void Redraw();
};

class IDocument : public IHostObject {
 public:
  std::string Typename() override;
  // ('sele') The selected items in selection order; empty if none.
  virtual std::vector<std::shared_ptr<IPageItem>> Selection();
  // ('aiFS') The document's file path.
  virtual std::string aiFS();
  // ('dIm1')
  virtual std::shared_ptr<IArtboards> Artboards();
  // ('xxPO') A two-element array the caller may use as a container.
  virtual TPoint xxPO();
  // ('aiCL') The layer new items go into.
  virtual std::shared_ptr<ILayer> ActiveLayer();
};

class IArtboards : public IHostObject {
 public:
  std::string Typename() override;
  virtual std::int32_t Count();
  // The artboard number `index`, counted from 1.
  virtual std::shared_ptr<IArtboard> Item(std::int32_t index);
  // ('gEo2') The active artboard, counted from 0.
  virtual std::int32_t GetActiveArtboardIndex();
};

class IArtboard : public IHostObject {
 public:
  std::string Typename() override;
  // ('bAl1')
  virtual TRect ArtboardRect();
};

class ILayer : public IHostObject {
 public:
  std::string Typename() override;
  // ('caPA') The layer's paths.
  virtual std::shared_ptr<IPathItems> PathItems();
  // ('caCP') The layer's compound paths.
  virtual std::shared_ptr<ICompoundPathItems> CompoundPathItems();
};

// The paths of a layer or the member paths of a compound path. New paths go on top.
class IPathItems : public IHostObject {
 public:
  std::string Typename() override;
  virtual std::int32_t Count();
  virtual std::shared_ptr<IPageItem> Item(std::int32_t index);
  // ('caPc') A new path without anchors.
  virtual std::shared_ptr<IPageItem> Add();
  // ('scRC') A new closed path of four corners.
  virtual std::shared_ptr<IPageItem> Rectangle(double top, double left, double width, double height,
                                               bool reversed);
  // A new closed path of four arcs inside the box.
  virtual std::shared_ptr<IPageItem> Ellipse(double top, double left, double width, double height,
                                             bool reversed);
};

class ICompoundPathItems : public IHostObject {
 public:
  std::string Typename() override;
  virtual std::int32_t Count();
  virtual std::shared_ptr<IPageItem> Item(std::int32_t index);
  // ('caCc') A new compound path without members.
  virtual std::shared_ptr<IPageItem> Add();
};

// The members of a group, bottom first.
class IPageItems : public IHostObject {
 public:
  std::string Typename() override;
  virtual std::int32_t Count();
  virtual std::shared_ptr<IPageItem> Item(std::int32_t index);
};

// An item of a document, of any page item type. Which members an item has depends on its
// type; the others raise EHostError.
class IPageItem : public IHostObject {
 public:
  std::string Typename() override;
  virtual std::int32_t PageItemType();

  // Groups: their members.
  virtual std::shared_ptr<IPageItems> PageItems();
  // Compound paths: their member paths.
  virtual std::shared_ptr<IPathItems> PathItems();

  // Paths.
  virtual std::shared_ptr<IPathPoints> PathPoints();
  virtual double Length();
  virtual bool Closed();
  virtual bool Evenodd();
  // Replaces the anchors by corner points at `points`, direction points on the anchors.
  virtual void SetEntirePath(const std::vector<TPoint>& points);

  // Paths and compound paths (a member path shows and takes its compound path's style).
  virtual bool Filled();
  virtual void SetFilled(bool filled);
  virtual bool Stroked();
  virtual void SetStroked(bool stroked);
  virtual std::shared_ptr<IColor> FillColor();
  virtual void SetFillColor(const std::shared_ptr<IColor>& color);
  virtual std::shared_ptr<IColor> StrokeColor();
  virtual void SetStrokeColor(const std::shared_ptr<IColor>& color);
  virtual double StrokeWidth();
  virtual void SetStrokeWidth(double width);

  // Every item: its bounds as the top-left corner (left, top) and the size.
  virtual TPoint Position();
  virtual void SetPosition(TPoint position);
  virtual double Width();
  virtual void SetWidth(double width);
  virtual double Height();
  virtual void SetHeight(double height);
  // Place among the items of the same layer or group, counted from 1 at the bottom.
  virtual std::int32_t ZOrderPosition();
  // A copy of the item on top of `targetLayer`.
  virtual std::shared_ptr<IPageItem> Duplicate(const std::shared_ptr<ILayer>& targetLayer);
  // Removes the item from its document; every member of it raises afterwards.
  virtual void Delete();
};

class IPathPoints : public IHostObject {
 public:
  std::string Typename() override;
  virtual std::int32_t Count();
  virtual std::shared_ptr<IPathPoint> Item(std::int32_t index);
};

class IPathPoint : public IHostObject {
 public:
  std::string Typename() override;
  virtual TPoint Anchor();
  // The control point of the segment that arrives at this anchor.
  virtual TPoint LeftDirection();
  // The control point of the segment that leaves this anchor.
  virtual TPoint RightDirection();
  // aiSmooth or aiCorner.
  virtual std::int32_t PointType();
};

// A colour value of one kind. CMYK colours have Cyan, Magenta, Yellow and Black in
// percent; RGB colours have Red, Green and Blue from 0 to 255; the other kinds (gray,
// spot, gradient, pattern, none) have none of these.
class IColor : public IHostObject {
 public:
  std::string Typename() override;
  virtual double Cyan();
  virtual double Magenta();
  virtual double Yellow();
  virtual double Black();
  // ('RED ', 'GREN', 'BLUE')
  virtual double Red();
  virtual double Green();
  virtual double Blue();
  virtual void SetRed(double red);
  virtual void SetGreen(double green);
  virtual void SetBlue(double blue);
};

// The host application object, created by the application class identifier of this
// build. Raises EHostError when the class cannot be created or the object it gives is
// no application.
std::shared_ptr<IApplication> CoApplication();
// A new RGB colour, created by the RGB colour class identifier of this build. Raises
// EHostError like CoApplication.
std::shared_ptr<IColor> CoRGBColor();

}  // namespace vexa::Illustrator_TLB
