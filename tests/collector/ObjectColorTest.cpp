// The display colour of a collected item: fill before stroke, CMYK before RGB, channels
// capped at 200, 0 when nothing can be read.
#include "collector/ObjectColor.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "host/document/Color.h"
#include "host/document/PathItem.h"

namespace vexa::CollectorForm {
namespace {

using namespace Illustrator_TLB;
using document::TColor;

// The unqualified TColor is the host document's colour, brought in by the using declaration above.
// The expected value is the packed integer that GetObjcetColo returns, so its type needs the
// qualified name.
struct TColorCase {
  std::string name;
  bool filled;
  TColor fill;
  bool stroked;
  TColor stroke;
  CollectorForm::TColor expected;
};

class ObjectColorTest : public ::testing::TestWithParam<TColorCase> {};

TEST_P(ObjectColorTest, ComesFromTheFirstAttemptThatCompletes) {
  const TColorCase& c = GetParam();
  // One anchor is enough, since only the style matters. The style takes fill flag, fill colour,
  // stroke flag and stroke colour in that order, and a colour can be set while its flag is off.
  auto path = document::NewPath({document::CornerAnchor({0, 0})}, false, {c.filled, c.fill, c.stroked, c.stroke, 1});
  EXPECT_EQ(GetObjcetColo(*path), c.expected);
}

// red + green * 256 + blue * 65536
constexpr CollectorForm::TColor Rgb(int red, int green, int blue) { return red + green * 256 + blue * 65536; }

INSTANTIATE_TEST_SUITE_P(
    Examples, ObjectColorTest,
    ::testing::Values(
        TColorCase{"WhiteCmykIsCappedToGrey", true, TColor::CMYK(0, 0, 0, 0), false, TColor::None(), 13158600},
        TColorCase{"RedRgb", true, TColor::RGB(255, 0, 0), true, TColor::RGB(0, 255, 0), 200},
        TColorCase{"SpotFillFallsToRgbStroke", true, TColor::Spot("PANTONE 485 C", 100), true,
                   TColor::RGB(0, 0, 255), 200 * 65536},
        TColorCase{"NoFillNoStroke", false, TColor::RGB(10, 20, 30), false, TColor::RGB(10, 20, 30), 0},
        TColorCase{"UnfilledTakesTheStroke", false, TColor::RGB(10, 20, 30), true, TColor::CMYK(100, 0, 0, 0),
                   Rgb(0, 200, 200)},
        TColorCase{"BlackIsMixedIntoEachInk", true, TColor::CMYK(0, 0, 0, 50), false, TColor::None(),
                   Rgb(127, 127, 127)},  // (1 - 0.5) * 255 = 127.5, truncated
        TColorCase{"CmykMixes", true, TColor::CMYK(20, 40, 60, 10), false, TColor::None(),
                   Rgb(183, 137, 91)},  // e.g. red (1 - (0.1 + 0.9 * 0.2)) * 255 = 183.6
        TColorCase{"RgbIsTruncated", true, TColor::RGB(10.9, 20.5, 30.99), false, TColor::None(),
                   Rgb(10, 20, 30)},
        TColorCase{"GrayFillWithoutStroke", true, TColor::Gray(50), false, TColor::None(), 0},
        TColorCase{"NoColourFillFallsToTheStroke", true, TColor::None(), true, TColor::RGB(1, 2, 3), Rgb(1, 2, 3)}),
    [](const ::testing::TestParamInfo<TColorCase>& info) { return info.param.name; });

// The style members of a path, each of which may fail, and colours with odd components.
class TStyleFake : public IPageItem {
 public:
  // Switches between two ways for the fill to fail: off, the item claims a fill but hands out a
  // null colour; on, reading the flag itself throws.
  bool failFilled = false;
  bool Filled() override {
    if (failFilled) throw EHostError("Filled: the server threw an exception");
    return true;
  }
  bool Stroked() override { return true; }
  std::shared_ptr<IColor> FillColor() override { return nullptr; }
  std::shared_ptr<IColor> StrokeColor() override {
    // Blue 100 lies below the cap of 200, so it arrives unchanged and can only have come from the
    // stroke.
    return std::make_shared<document::THostColor>(TColor::RGB(0, 0, 100));
  }
};

TEST(GetObjcetColo, AFailingOrEmptyFillReadFallsToTheStroke) {
  TStyleFake item;
  EXPECT_EQ(GetObjcetColo(item), Rgb(0, 0, 100));  // the fill gave no colour object
  item.failFilled = true;
  EXPECT_EQ(GetObjcetColo(item), Rgb(0, 0, 100));
}

TEST(GetObjcetColo, AnItemWithoutStyleMembersGivesZero) {
  // Overrides nothing, so every style read gets whatever the base interface does. The lookup has
  // to end in 0 and let no exception out, or the case fails.
  class TNoStyle : public IPageItem {};
  TNoStyle item;
  EXPECT_EQ(GetObjcetColo(item), 0);
}

TEST(GetObjcetColo, ChannelsOutsideTheRangeOfAnyHostColourAreClampedSafely) {
  // Only the RGB members are overridden, so the result has to come from the RGB attempt.
  // Converting a double outside the integer's range, or a NaN, is undefined in C++, so the limits
  // must be applied before the conversion. NaN also compares false with everything, so a plain
  // pair of range checks would let it through. Expected are 0 for the huge negative value, 0 for
  // NaN and 200 for the huge positive one.
  class TOddColor : public IColor {
   public:
    double Red() override { return -1e300; }
    double Green() override { return std::numeric_limits<double>::quiet_NaN(); }
    double Blue() override { return 1e300; }
  };
  class TOddItem : public IPageItem {
   public:
    bool Filled() override { return true; }
    std::shared_ptr<IColor> FillColor() override { return std::make_shared<TOddColor>(); }
  };
  TOddItem item;
  EXPECT_EQ(GetObjcetColo(item), Rgb(0, 0, 200));
}

TEST(GetObjcetColo, AColourClassMadeFromTheHostsIsReadThroughItsMembers) {
  // Our own colours are read from their value; a class made from them answers for itself.
  class TCmykAnswering : public document::THostColor {
   public:
    // The stored value differs from what the overrides answer, which tells the two routes apart:
    // reading the value would give Rgb(1, 2, 3). Through the members, no cyan leaves red at 255,
    // capped to 200, while full magenta and yellow take green and blue to 0.
    TCmykAnswering() : THostColor(TColor::RGB(1, 2, 3)) {}
    double Cyan() override { return 0; }
    double Magenta() override { return 100; }
    double Yellow() override { return 100; }
    double Black() override { return 0; }
  };
  class TItem : public IPageItem {
   public:
    bool Filled() override { return true; }
    std::shared_ptr<IColor> FillColor() override { return std::make_shared<TCmykAnswering>(); }
  };
  TItem item;
  EXPECT_EQ(GetObjcetColo(item), Rgb(200, 0, 0));
}

}  // namespace
}  // namespace vexa::CollectorForm
