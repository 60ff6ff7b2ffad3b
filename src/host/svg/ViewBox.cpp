/*
 * Reads the two attributes that fit a drawing to its page and computes the resulting transform.
 * Both parsers run a Scanner across the whole text and return empty if anything is left over, so a
 * half-valid value never gets through. ViewBoxTransform then combines the parsed values: it picks
 * the scales, moves the view box's corner to the origin and shares out the free space by the
 * alignment's fractions.
 */
#include "host/svg/ViewBox.h"

#include <algorithm>
#include <array>

#include "host/svg/Scanner.h"

namespace vexa::svg {

namespace {

struct AlignName {
  std::string_view name;
  AspectAlign align;
};

// The order of entries is free, since ConsumeKeyword matches whole words. Case counts.
constexpr std::array<AlignName, 10> kAlignNames{{
    {"none", AspectAlign::None},
    {"xMinYMin", AspectAlign::XMinYMin},
    {"xMidYMin", AspectAlign::XMidYMin},
    {"xMaxYMin", AspectAlign::XMaxYMin},
    {"xMinYMid", AspectAlign::XMinYMid},
    {"xMidYMid", AspectAlign::XMidYMid},
    {"xMaxYMid", AspectAlign::XMaxYMid},
    {"xMinYMax", AspectAlign::XMinYMax},
    {"xMidYMax", AspectAlign::XMidYMax},
    {"xMaxYMax", AspectAlign::XMaxYMax},
}};

// Where the box sits in the free space along one axis: 0 at the start, 0.5 centred, 1 at
// the end.
double AlignFractionX(AspectAlign align) {
  switch (align) {
    case AspectAlign::XMidYMin:
    case AspectAlign::XMidYMid:
    case AspectAlign::XMidYMax:
      return 0.5;
    case AspectAlign::XMaxYMin:
    case AspectAlign::XMaxYMid:
    case AspectAlign::XMaxYMax:
      return 1;
    default:
      return 0;
  }
}

// The Y half of the name decides here; None and the YMin values give 0.
double AlignFractionY(AspectAlign align) {
  switch (align) {
    case AspectAlign::XMinYMid:
    case AspectAlign::XMidYMid:
    case AspectAlign::XMaxYMid:
      return 0.5;
    case AspectAlign::XMinYMax:
    case AspectAlign::XMidYMax:
    case AspectAlign::XMaxYMax:
      return 1;
    default:
      return 0;
  }
}

// A keyword that ends at a blank or at the end of the text.
bool ConsumeKeyword(Scanner& scanner, std::string_view keyword) {
  if (scanner.Rest().substr(0, keyword.size()) != keyword) return false;
  const std::string_view after = scanner.Rest().substr(keyword.size());
  // Without this test "meetx" would pass as "meet". The scanner moves only on a full match, so
  // callers can try one keyword after another at the same place.
  if (!after.empty() && !IsSvgWhitespace(after.front())) return false;
  scanner.Advance(keyword.size());
  return true;
}

}  // namespace

std::optional<ViewBox> ParseViewBox(std::string_view text) {
  Scanner scanner(text);
  std::array<double, 4> values{};
  scanner.SkipWhitespace();
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) scanner.SkipCommaWhitespace();
    const ScannedNumber number = scanner.Number();
    if (number.status != NumberStatus::Ok) return std::nullopt;
    values[i] = number.value;
  }
  scanner.SkipWhitespace();
  // A fifth number, as in "0 0 10 10 5", makes the whole value invalid.
  if (!scanner.AtEnd()) return std::nullopt;
  if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
  return ViewBox{values[0], values[1], values[2], values[3]};
}

std::optional<PreserveAspectRatio> ParsePreserveAspectRatio(std::string_view text) {
  Scanner scanner(text);
  scanner.SkipWhitespace();
  if (ConsumeKeyword(scanner, "defer")) scanner.SkipWhitespace();
  PreserveAspectRatio result;
  bool aligned = false;
  for (const AlignName& name : kAlignNames) {
    if (ConsumeKeyword(scanner, name.name)) {
      result.align = name.align;
      aligned = true;
      break;
    }
  }
  // The alignment is required: "slice" alone is an error, while a missing meet or slice leaves the
  // default, Meet.
  if (!aligned) return std::nullopt;
  scanner.SkipWhitespace();
  if (ConsumeKeyword(scanner, "meet")) {
    result.meetOrSlice = MeetOrSlice::Meet;
  } else if (ConsumeKeyword(scanner, "slice")) {
    result.meetOrSlice = MeetOrSlice::Slice;
  }
  scanner.SkipWhitespace();
  if (!scanner.AtEnd()) return std::nullopt;
  return result;
}

Transform ViewBoxTransform(const ViewBox& viewBox, const PreserveAspectRatio& aspect, double pageWidth,
                           double pageHeight) {
  // Written as a negated test so that a NaN size also gives the identity instead of reaching the
  // divisions.
  if (!(viewBox.width > 0 && viewBox.height > 0)) return {};
  double scaleX = pageWidth / viewBox.width;
  double scaleY = pageHeight / viewBox.height;
  if (aspect.align != AspectAlign::None) {
    const double uniform =
        aspect.meetOrSlice == MeetOrSlice::Meet ? std::min(scaleX, scaleY) : std::max(scaleX, scaleY);
    scaleX = uniform;
    scaleY = uniform;
  }
  // Uses the final scales, so it has to follow the choice of the uniform one.
  double translateX = -viewBox.x * scaleX;
  double translateY = -viewBox.y * scaleY;
  // A 100 by 50 box on a 200 by 200 page has scales 2 and 4. Meet takes 2, leaving 200 - 100 = 100
  // free in height, so YMid shifts by 50. Slice takes 4, making the free width 200 - 400 = -200,
  // so XMid shifts by -100 and the overflow is equal on both sides.
  translateX += (pageWidth - viewBox.width * scaleX) * AlignFractionX(aspect.align);
  translateY += (pageHeight - viewBox.height * scaleY) * AlignFractionY(aspect.align);
  return {scaleX, 0, 0, scaleY, translateX, translateY};
}

}  // namespace vexa::svg
