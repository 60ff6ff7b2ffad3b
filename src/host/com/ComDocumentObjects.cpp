// Adapters of the application, its documents, artboards, layers and colours.
#include <cstdint>
#include <utility>

#include "host/com/ComObjects.h"
#include "host/com/ComWrap.h"

namespace vexa::com {

using namespace Illustrator_TLB;

namespace {

class TComArtboard : public IArtboard, public TComObject {
 public:
  explicit TComArtboard(TDispatch object) : TComObject(std::move(object), "Artboard") {}
  TRect ArtboardRect() override {
    // The four characters pack into the identifier with the first one highest: b, A, l, 1 are 62,
    // 41, 6C, 31 in hex, giving 0x62416C31. No name lookup is made for such a member.
    return ToRect(Dispatch().GetProperty(DispIdOf("bAl1"), "ArtboardRect").Get(), "ArtboardRect");
  }
};

class TComArtboards : public IArtboards, public TComObject {
 public:
  explicit TComArtboards(TDispatch object) : TComObject(std::move(object), "Artboards") {}
  std::int32_t Count() override { return ToInt(Get("Count").Get(), "Count"); }
  // The index goes to the host unchanged and unchecked, so one the host rejects comes back as an
  // EHostError. A successful answer that holds no object gives null.
  std::shared_ptr<IArtboard> Item(std::int32_t index) override {
    // The collection's default member.
    return WrapAs<TComArtboard>(Dispatch().GetProperty(DISPID_VALUE, "Item", {FromInt(index)}), "Item");
  }
  std::int32_t GetActiveArtboardIndex() override {
    return ToInt(Dispatch().Call(DispIdOf("gEo2"), "GetActiveArtboardIndex").Get(), "GetActiveArtboardIndex");
  }
};

// The collection adapters are local to another source file, so a layer builds them through the
// Wrap functions and not through WrapAs.
class TComLayer : public ILayer, public TComObject {
 public:
  explicit TComLayer(TDispatch object) : TComObject(std::move(object), "Layer") {}
  std::shared_ptr<IPathItems> PathItems() override {
    return WrapPathItems(Dispatch().GetProperty(DispIdOf("caPA"), "PathItems"), "PathItems");
  }
  std::shared_ptr<ICompoundPathItems> CompoundPathItems() override {
    return WrapCompoundPathItems(Dispatch().GetProperty(DispIdOf("caCP"), "CompoundPathItems"),
                                 "CompoundPathItems");
  }
};

class TComDocument : public IDocument, public TComObject {
 public:
  explicit TComDocument(TDispatch object) : TComObject(std::move(object), "Document") {}
  // Each reference is moved out of the temporary list into its adapter, so no extra AddRef is
  // made. WrapPageItem turns an empty reference into null, and that null is still pushed: the
  // vector keeps the length and order of the list.
  std::vector<std::shared_ptr<IPageItem>> Selection() override {
    std::vector<std::shared_ptr<IPageItem>> items;
    for (TDispatch& item : ToDispatchList(Dispatch().GetProperty(DispIdOf("sele"), "Selection").Get(), "Selection")) {
      items.push_back(WrapPageItem(std::move(item)));
    }
    return items;
  }
  std::string aiFS() override { return ToString(Dispatch().GetProperty(DispIdOf("aiFS"), "aiFS").Get(), "aiFS"); }
  std::shared_ptr<IArtboards> Artboards() override {
    return WrapAs<TComArtboards>(Dispatch().GetProperty(DispIdOf("dIm1"), "Artboards"), "Artboards");
  }
  TPoint xxPO() override { return ToPoint(Dispatch().GetProperty(DispIdOf("xxPO"), "xxPO").Get(), "xxPO"); }
  std::shared_ptr<ILayer> ActiveLayer() override {
    return WrapLayer(Dispatch().GetProperty(DispIdOf("aiCL"), "ActiveLayer"), "ActiveLayer");
  }
};

// The root of the object tree. Each object reached from here holds a dispatch reference of its
// own, so a document or layer adapter may outlive the adapter that it came from.
class TComApplication : public IApplication, public TComObject {
 public:
  explicit TComApplication(TDispatch object) : TComObject(std::move(object), "Application") {}
  // Callers have two outcomes to handle besides a document: null when the host answers without an
  // object, and EHostError when the call itself fails.
  std::shared_ptr<IDocument> ActiveDocument() override {
    return WrapAs<TComDocument>(Dispatch().GetProperty(DispIdOf("aiAD"), "ActiveDocument"), "ActiveDocument");
  }
  // The result is dropped, but a failed call still raises.
  void Redraw() override { Dispatch().Call(DispIdOf("REFR"), "Redraw"); }
};

// One adapter serves colours of differing kinds. The CMYK channels are looked up by name, so a
// colour object without such a member raises the no-such-member error; the RGB channels go out by
// code without that lookup.
class TComColor : public IColor, public TComObject {
 public:
  explicit TComColor(TDispatch object) : TComObject(std::move(object), "Color") {}
  std::string Typename() override { return ToString(Get("Typename").Get(), "Typename"); }
  double Cyan() override { return ToDouble(Get("Cyan").Get(), "Cyan"); }
  double Magenta() override { return ToDouble(Get("Magenta").Get(), "Magenta"); }
  double Yellow() override { return ToDouble(Get("Yellow").Get(), "Yellow"); }
  double Black() override { return ToDouble(Get("Black").Get(), "Black"); }
  // The trailing space is part of the code: DispIdOf takes exactly four characters and a
  // terminator, so a three-letter literal does not compile. "RED " packs to 0x52454420.
  double Red() override { return Channel(DispIdOf("RED "), "Red"); }
  double Green() override { return Channel(DispIdOf("GREN"), "Green"); }
  double Blue() override { return Channel(DispIdOf("BLUE"), "Blue"); }
  // Writes to the host object behind this adapter. Nothing is cached, so a later Red() asks the
  // host again.
  void SetRed(double red) override { Dispatch().PutProperty(DispIdOf("RED "), "Red", FromDouble(red)); }
  void SetGreen(double green) override { Dispatch().PutProperty(DispIdOf("GREN"), "Green", FromDouble(green)); }
  void SetBlue(double blue) override { Dispatch().PutProperty(DispIdOf("BLUE"), "Blue", FromDouble(blue)); }

 private:
  // The identifier alone selects the channel; the member text serves only to name the call in
  // errors.
  double Channel(DISPID id, std::string_view member) {
    return ToDouble(Dispatch().GetProperty(id, member).Get(), member);
  }
};

}  // namespace

std::shared_ptr<ILayer> WrapLayer(const TVariant& result, std::string_view member) {
  return WrapAs<TComLayer>(result, member);
}

std::shared_ptr<IColor> WrapColor(const TVariant& result, std::string_view member) {
  return WrapAs<TComColor>(result, member);
}

// Unlike WrapAs this makes no check for an empty reference: the adapter would be built, and its
// calls would then raise with E_POINTER. CreateObject raises before it could pass one.
std::shared_ptr<IApplication> MakeComApplication(TDispatch object) {
  return std::make_shared<TComApplication>(std::move(object));
}

std::shared_ptr<IColor> MakeComColor(TDispatch object) { return std::make_shared<TComColor>(std::move(object)); }

}  // namespace vexa::com
