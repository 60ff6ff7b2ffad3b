#include "collector/ObjectColor.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <typeinfo>

#include "host/document/Color.h"

namespace vexa::CollectorForm {

namespace {

using Illustrator_TLB::EHostError;
using Illustrator_TLB::IColor;
using Illustrator_TLB::IPageItem;

// The brightest a channel may be.
constexpr double kChannelCap = 200;

std::int32_t Channel(double value) {
  if (!(value > 0)) return 0;
  return static_cast<std::int32_t>(std::trunc(std::min(value, kChannelCap)));
}

TColor FromChannels(double red, double green, double blue) {
  return Channel(red) + Channel(green) * 256 + Channel(blue) * 65536;
}

IColor& Checked(const std::shared_ptr<IColor>& color) {
  if (!color) throw EHostError("Color: no colour object");
  return *color;
}

// CMYK in percent, black mixed into each ink, then inverted to light.
TColor FromCMYK(double cyan, double magenta, double yellow, double black) {
  const double c = cyan / 100;
  const double m = magenta / 100;
  const double y = yellow / 100;
  const double k = black / 100;
  const double cc = k + (1 - k) * c;
  const double mm = k + (1 - k) * m;
  const double yy = k + (1 - k) * y;
  return FromChannels((1 - cc) * 255, (1 - mm) * 255, (1 - yy) * 255);
}

TColor FromCMYK(IColor& color) {
  const double cyan = color.Cyan();
  const double magenta = color.Magenta();
  const double yellow = color.Yellow();
  const double black = color.Black();
  return FromCMYK(cyan, magenta, yellow, black);
}

TColor FromRGB(IColor& color) {
  const double red = color.Red();
  const double green = color.Green();
  const double blue = color.Blue();
  return FromChannels(red, green, blue);
}

enum class TSide { Fill, Stroke };
enum class TModel { CMYK, RGB };

// The reading of one of our own host's colours, told from its kind without raising: a
// collection probes every path, and most paths are of the other model. Only the class
// itself: a class made from it may answer its members otherwise.
std::optional<TColor> FromOwnColor(const document::TColor& value, TModel model) {
  if (model == TModel::CMYK) {
    if (value.kind != document::TColorKind::CMYK) return std::nullopt;
    return FromCMYK(value.cyan, value.magenta, value.yellow, value.black);
  }
  if (value.kind != document::TColorKind::RGB) return std::nullopt;
  return FromChannels(value.red, value.green, value.blue);
}

// One guarded attempt; nothing when the item does not paint that side or any read fails.
std::optional<TColor> Attempt(IPageItem& item, TSide side, TModel model) {
  try {
    const bool paints = side == TSide::Fill ? item.Filled() : item.Stroked();
    if (!paints) return std::nullopt;
    std::shared_ptr<IColor> color = side == TSide::Fill ? item.FillColor() : item.StrokeColor();
    if (color && typeid(*color) == typeid(document::THostColor)) {
      return FromOwnColor(static_cast<const document::THostColor&>(*color).Value(), model);
    }
    return model == TModel::CMYK ? FromCMYK(Checked(color)) : FromRGB(Checked(color));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

TColor GetObjcetColo(IPageItem& item) {
  for (TSide side : {TSide::Fill, TSide::Stroke}) {
    for (TModel model : {TModel::CMYK, TModel::RGB}) {
      if (std::optional<TColor> color = Attempt(item, side, model)) return *color;
    }
  }
  return 0;
}

}  // namespace vexa::CollectorForm
