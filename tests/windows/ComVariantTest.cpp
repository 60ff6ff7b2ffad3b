// The conversions between automation values and the host interface's values.
#include "host/com/Variant.h"

#include <gtest/gtest.h>
#include <oleauto.h>

#include <limits>

#include "host/com/Dispatch.h"
#include "windows/CountingDispatch.h"

namespace vexa::com {
namespace {

using Illustrator_TLB::EHostError;
using Illustrator_TLB::TPoint;
using Illustrator_TLB::TRect;

// A SAFEARRAY of `vt` elements holding `numbers`, as a server may return it.
TVariant TypedArray(VARTYPE vt, const std::vector<double>& numbers) {
  // The lower bound is 1, so two numbers sit at indices 1 and 2; a reader that takes the first
  // index to be 0 would miss the first and run past the start.
  SAFEARRAYBOUND bound{static_cast<ULONG>(numbers.size()), 1};
  SAFEARRAY* array = SafeArrayCreate(vt, 1, &bound);
  for (LONG i = 0; i < static_cast<LONG>(numbers.size()); ++i) {
    LONG index = i + 1;
    double r8 = numbers[static_cast<std::size_t>(i)];
    LONG i4 = static_cast<LONG>(r8);
    float r4 = static_cast<float>(r8);
    // SafeArrayPutElement copies from a pointer to a value of the array's own element type, so the
    // number is held in three forms and vt picks one. Any vt besides VT_R8 and VT_I4 is handed the
    // float, so callers must keep to those two and VT_R4.
    void* element = vt == VT_R8 ? static_cast<void*>(&r8) : vt == VT_I4 ? static_cast<void*>(&i4) : &r4;
    SafeArrayPutElement(array, &index, element);
  }
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_ARRAY | vt;
  value.parray = array;
  return TVariant::Adopt(value);
}

TEST(ComVariant, NumbersConvertBetweenTheAutomationKinds) {
  EXPECT_EQ(ToDouble(FromDouble(12.5).Get(), "Width"), 12.5);
  EXPECT_EQ(ToDouble(FromInt(-7).Get(), "Width"), -7.0);
  EXPECT_EQ(ToInt(FromDouble(3).Get(), "Count"), 3);
  // The lowest 32-bit integer must still pass the range check, which therefore has to include its
  // lower end.
  EXPECT_EQ(ToInt(FromInt(std::numeric_limits<std::int32_t>::min()).Get(), "Count"),
            std::numeric_limits<std::int32_t>::min());
  EXPECT_TRUE(ToBool(FromBool(true).Get(), "Closed"));
  EXPECT_FALSE(ToBool(FromBool(false).Get(), "Closed"));
  EXPECT_TRUE(ToBool(FromInt(1).Get(), "Closed"));
  EXPECT_FALSE(ToBool(FromInt(0).Get(), "Closed"));
  // VARIANT_TRUE is -1: what a server that reads VT_BOOL expects.
  EXPECT_EQ(FromBool(true).Get().boolVal, VARIANT_TRUE);
}

TEST(ComVariant, AValueOfTheWrongKindRaisesAHostErrorNamingTheMember) {
  // The inner catch checks the message and throws again; without that second throw EXPECT_THROW
  // would see no exception and fail.
  EXPECT_THROW(
      {
        try {
          ToDouble(FromString("wide").Get(), "Width");
        } catch (const EHostError& e) {
          // The 8 is VT_BSTR, the type a string value carries.
          EXPECT_STREQ(e.what(), "Width: the host gave no number (variant type 8)");
          throw;
        }
      },
      EHostError);
  // 1e20 is a number, but far above 2147483647, so it raises rather than being cut down to fit.
  EXPECT_THROW(ToInt(FromDouble(1e20).Get(), "Count"), EHostError);
  EXPECT_THROW(ToPoint(FromDouble(1).Get(), "Anchor"), EHostError);
  EXPECT_THROW(ToDispatch(FromInt(1).Get(), "FillColor"), EHostError);
  EXPECT_THROW(ToDispatchList(FromInt(1).Get(), "Selection"), EHostError);
}

TEST(ComVariant, StringsTravelAsUtf16AndComeBackAsUtf8) {
  // The literal is split after \x9F because a hex escape takes in all the hex digits that follow
  // it, and the letter e is one.
  const std::string text = "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC 1 \xF0\x9F\x98\x80";  // "Größe € 1 😀"
  TVariant value = FromString(text);
  ASSERT_EQ(value.Get().vt, VT_BSTR);
  // A BSTR carries its own length, so the text is taken by SysStringLen rather than up to a
  // terminator. With 16-bit wchar_t the last character is the surrogate pair D83D DE00.
  EXPECT_EQ(std::wstring(value.Get().bstrVal, SysStringLen(value.Get().bstrVal)),
            L"Gr\u00F6\u00DFe \u20AC 1 \U0001F600");
  EXPECT_EQ(ToString(value.Get(), "aiFS"), text);
  EXPECT_EQ(ToString(FromString("").Get(), "aiFS"), "");
  // Numbers read as text as automation formats them.
  EXPECT_EQ(ToString(FromInt(42).Get(), "aiFS"), "42");
}

TEST(ComVariant, PointsAndRectanglesAreArraysOfNumbersOfAnyNumericKind) {
  EXPECT_EQ(ToPoint(FromPoint({3.5, -4}).Get(), "Anchor"), (TPoint{3.5, -4}));
  EXPECT_EQ(ToRect(FromRect({0, 842, 595, 0}).Get(), "ArtboardRect"), (TRect{0, 842, 595, 0}));
  struct TCase {
    VARTYPE vt;
    std::vector<double> numbers;
  };
  // Each number is exact in its element type (0.5 and 4 as floats, 7 and -8 as integers), so the
  // points can be compared for equality without a tolerance.
  for (const TCase& c : {TCase{VT_R8, {1.25, 2.5}}, TCase{VT_I4, {7, -8}}, TCase{VT_R4, {0.5, 4}}}) {
    SCOPED_TRACE(c.vt);
    TPoint point = ToPoint(TypedArray(c.vt, c.numbers).Get(), "Position");
    EXPECT_EQ(point, (TPoint{c.numbers[0], c.numbers[1]}));
  }
}

TEST(ComVariant, AnArrayOfTheWrongLengthIsNoPoint) {
  try {
    ToPoint(FromNumbers({1, 2, 3}).Get(), "Anchor");
    FAIL() << "no error";
  } catch (const EHostError& e) {
    EXPECT_STREQ(e.what(), "Anchor: the host gave 3 numbers for a point");
  }
  EXPECT_THROW(ToRect(FromNumbers({1, 2}).Get(), "ArtboardRect"), EHostError);
  // An array with no numbers counts as a wrong length, not as a missing point.
  EXPECT_THROW(ToPoint(FromNumbers({}).Get(), "Anchor"), EHostError);
}

TEST(ComVariant, AValuePassedByReferenceIsReadThroughTheReference) {
  TVariant point = FromPoint({1, 2});
  VARIANT reference;
  VariantInit(&reference);
  // The outer value only points at the inner one and owns nothing: it needs no clearing, but the
  // inner value must live until the conversion has read it.
  reference.vt = VT_BYREF | VT_VARIANT;
  reference.pvarVal = const_cast<VARIANT*>(&point.Get());
  EXPECT_EQ(ToPoint(reference, "Position"), (TPoint{1, 2}));
  TVariant number = FromDouble(9);
  reference.pvarVal = const_cast<VARIANT*>(&number.Get());
  EXPECT_EQ(ToDouble(reference, "Width"), 9);
}

TEST(ComVariant, PointListsAreArraysOfPointArrays) {
  std::vector<TPoint> points{{0, 0}, {10, 0}, {10, 5.5}};
  EXPECT_EQ(ToPointList(FromPointList(points).Get(), "SetEntirePath"), points);
  EXPECT_TRUE(ToPointList(FromPointList({}).Get(), "SetEntirePath").empty());
}

TEST(ComVariant, ObjectListsHoldTheirOwnReferences) {
  testing::TCountingDispatch first;
  testing::TCountingDispatch second;
  {
    // The temporary TDispatch objects drop their references at the end of this statement, so the
    // count of 1 checked next is the list's own.
    TVariant list = FromDispatchList({TDispatch(&first), TDispatch(&second)});
    EXPECT_EQ(first.References(), 1);
    std::vector<TDispatch> objects = ToDispatchList(list.Get(), "Selection");
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].Get(), &first);
    EXPECT_EQ(objects[1].Get(), &second);
    // One reference belongs to the list and one to the vector; both are gone once the block
    // closes.
    EXPECT_EQ(first.References(), 2);
  }
  EXPECT_EQ(first.References(), 0);
  EXPECT_EQ(second.References(), 0);
}

TEST(ComVariant, NothingIsAnEmptyListOrAnEmptyObjectButANullElementRaises) {
  EXPECT_TRUE(ToDispatchList(TVariant().Get(), "Selection").empty());
  EXPECT_TRUE(ToDispatchList(FromDispatchList({}).Get(), "Selection").empty());
  EXPECT_FALSE(ToDispatch(TVariant().Get(), "ActiveDocument"));
  EXPECT_FALSE(ToDispatch(FromDispatch(TDispatch()).Get(), "ActiveDocument"));
  // A null inside a list is an error, although a null on its own converts to an empty object.
  EXPECT_THROW(ToDispatchList(FromDispatchList({TDispatch()}).Get(), "Selection"), EHostError);
}

TEST(ComVariant, AnUnknownObjectIsAskedForItsDispatchInterface) {
  testing::TCountingDispatch object;
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_UNKNOWN;
  value.punkVal = &object;
  {
    // The raw VARIANT never took a reference, so it must not be cleared. The count of 1 is what
    // the returned TDispatch holds, and it falls back to 0 with the block.
    TDispatch dispatch = ToDispatch(value, "FillColor");
    EXPECT_EQ(dispatch.Get(), &object);
    EXPECT_EQ(object.References(), 1);
  }
  EXPECT_EQ(object.References(), 0);
}

}  // namespace
}  // namespace vexa::com
