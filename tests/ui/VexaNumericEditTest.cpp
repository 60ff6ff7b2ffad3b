/*
 * Checks a numeric field that keeps its value as a double apart from the text it shows. Typed text
 * is divided by the coefficient and clamped to the limits to give the value; setting a value,
 * coefficient or unit renders the other way, value times coefficient. The tests run once with a
 * point and once with a comma as separator, and Local turns the point in expected texts into the
 * current one. Exceptions inside the field do not reach the caller but end up in the debug log,
 * which the tests read from the temporary root.
 */
#include "ui/VexaNumericEdit.h"

#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "support/TempSettingsRoot.h"
#include "ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexa::VexaNumericEdit {
namespace {

using testing::Local;
using testing::LoggedMessages;

// A window with one numeric field on it, so that the field can be typed into and left;
// run once per decimal separator.
class NumericEdit : public ::testing::TestWithParam<char> {
 protected:
  NumericEdit() : separator(GetParam()) {
    edit = new TVexaNumericEdit(&form);
    edit->SetName("VexaNumericEdit1");
    edit->SetParent(&form);
    // Records the text at the moment of each notification, so tests can check the number of
    // changes as well as what the window saw.
    edit->OnChange = [this](widgets::TObject*) { changes.push_back(edit->Text()); };
  }

  // A floating-point field with limits and digits, as the tools configure theirs.
  void MakeFloat(double minValue, double maxValue, std::uint8_t decimals = 2) {
    // These setters only store their settings. A test has to call SetValue or SetKoef afterwards
    // to see them in the text.
    edit->SetValueType(vtFloat);
    edit->SetDecimal(decimals);
    edit->SetMinValue(minValue);
    edit->SetMaxValue(maxValue);
  }
  // Typing replaces the text already shown: with "6" in the field, Type("5") is parsed as 5 and
  // not as 65.
  void Type(const std::string& text) { widgets::TypeText(*edit, Local(text)); }
  void LeaveField() { widgets::LeaveFocus(*edit); }
  std::vector<std::string> Logged() const { return LoggedMessages(root); }

  testing::TempSettingsRoot root;
  // Declared between root and form on purpose: members are built in this order and destroyed in
  // reverse, so the separator is in force for the whole life of the form and its field.
  testing::DecimalSeparatorScope separator;
  widgets::TForm form{nullptr};
  // The form is passed as its owner, so the fixture does not delete it.
  TVexaNumericEdit* edit;
  std::vector<std::string> changes;
};

// The suffix is spelled out because GoogleTest allows no punctuation in the names of parameterized
// tests.
INSTANTIATE_TEST_SUITE_P(Separators, NumericEdit, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

TEST_P(NumericEdit, NewControlHasThePublishedInitialValues) {
  EXPECT_EQ(edit->ClassName(), "TVexaNumericEdit");
  EXPECT_EQ(edit->ClassParentName(), "TEdit");
  EXPECT_EQ(edit->Decimal(), 2);
  EXPECT_EQ(edit->ValueType(), vtInteger);
  EXPECT_EQ(edit->ConvertTo(), ctMM);
  EXPECT_EQ(edit->MinValue(), 0);
  EXPECT_EQ(edit->MaxValue(), 0);
  EXPECT_EQ(edit->Value(), 0);
  EXPECT_FALSE(edit->EnableConvert());
  EXPECT_EQ(edit->MinKoef(), 0.001);
  EXPECT_EQ(edit->MaxKoef(), 1000.0);
  EXPECT_EQ(edit->Koef(), 1.0);
  EXPECT_EQ(edit->Text(), "0");
  EXPECT_EQ(edit->Width(), 120);
  EXPECT_EQ(edit->Height(), 20);
  EXPECT_TRUE(Logged().empty());
}

TEST_P(NumericEdit, EqualLimitsDoNotLimit) {
  // Both limits start at 0, and equal limits mean no limit, so a negative and a large value pass
  // unchanged.
  for (double value : {-5.0, 1000000.0}) {
    edit->SetValue(value);
    EXPECT_EQ(edit->Value(), value);
  }
  EXPECT_EQ(edit->Text(), "1000000");
}

TEST_P(NumericEdit, CheckValueClampsToTheLimits) {
  edit->SetMinValue(1);
  edit->SetMaxValue(100);
  EXPECT_EQ(edit->CheckValue(0.5), 1);
  EXPECT_EQ(edit->CheckValue(150), 100);
  EXPECT_EQ(edit->CheckValue(42), 42);
  // NaN compares false with both limits, so two plain comparisons would let it through. The
  // minimum is required instead.
  EXPECT_EQ(edit->CheckValue(std::nan("")), 1);
  edit->SetMinKoef(0.5);
  edit->SetMaxKoef(2);
  // The coefficient has its own pair of limits, separate from those of the value.
  EXPECT_EQ(edit->CheckKValue(0.1), 0.5);
  EXPECT_EQ(edit->CheckKValue(3), 2);
}

TEST_P(NumericEdit, SetValueClampsAndRenders) {
  MakeFloat(1, 100);
  edit->SetValue(150);
  EXPECT_EQ(edit->Value(), 100);
  EXPECT_EQ(edit->Text(), Local("100.00"));
  // The limits are stored only: the value is not clamped again.
  edit->SetMaxValue(50);
  EXPECT_EQ(edit->Value(), 100);
}

TEST_P(NumericEdit, TypedNumbersAreClampedAndRewrittenOnlyBeyondTheLimits) {
  struct Case {
    double minValue, maxValue, koef;
    std::uint8_t decimals;
    const char* typed;
    double value;           // right after typing
    const char* shown;      // right after typing
    const char* shownLeft;  // after the focus left
  } cases[] = {
      {1, 100, 1, 2, "150", 100, "100.00", "100.00"},
      {1, 100, 1, 2, "0", 1, "0", "1.00"},   // below a positive minimum: left as typed
      {10, 100, 1, 2, "15", 15, "15", "15.00"},  // "1" can still grow into 15
      {1, 100, 1, 2, "-5", 1, "1.00", "1.00"},  // negative under a positive minimum
      // The field shows a minus already, which a typed minus cannot replace: the user
      // deletes the text (backspace) first.
      {-100, -10, 1, 2, "\b-150", -100, "-100.00", "-100.00"},
      {-100, -10, 1, 2, "\b-5", -10, "-5", "-10.00"},
      {-100, -10, 1, 2, "5", -10, "-10.00", "-10.00"},  // positive over a negative maximum
      {0, 40000, 0.001, 3, "50", 40000, "40.000", "40.000"},  // metres, never millimetres
      {0, 40000, 0.001, 3, "1.5", 1500, "1.5", "1.500"},
      {0, 0, 1, 2, "12.5", 12.5, "12.5", "12.50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    MakeFloat(c.minValue, c.maxValue, c.decimals);
    edit->SetKoef(c.koef);
    // Puts every case on the same footing, with the minimum as the value before typing starts.
    edit->SetValue(c.minValue);
    // In the first case "1" and "15" are within 1 to 100 and stay as typed, and "150" is cut to
    // 100 and rewritten at once. With the coefficient 0.001, "50" means 50 / 0.001 = 50000, which
    // is cut to 40000 and shown as 40.000.
    Type(c.typed);
    EXPECT_EQ(edit->Value(), c.value);
    EXPECT_EQ(edit->Text(), Local(c.shown));
    // Leaving renders the value with its full digits, which is where a text left as typed catches
    // up: "0" with the value 1 becomes "1.00".
    LeaveField();
    EXPECT_EQ(edit->Value(), c.value);
    EXPECT_EQ(edit->Text(), Local(c.shownLeft));
  }
  EXPECT_TRUE(Logged().empty());
}

TEST_P(NumericEdit, EachTypedCharacterNotifiesTheWindowOnce) {
  MakeFloat(1, 100);
  changes.clear();
  Type("150");
  // "150" was rewritten to 100.00 while its last character was handled: still one change.
  EXPECT_EQ(changes, (std::vector<std::string>{"1", "15", Local("100.00")}));
}

TEST_P(NumericEdit, RenderingByTheFieldNotifiesTheWindowButIsNotParsed) {
  MakeFloat(0, 0);
  changes.clear();
  edit->SetValue(12.345);
  EXPECT_EQ(changes, (std::vector<std::string>{Local("12.35")}));
  EXPECT_EQ(edit->Value(), 12.345);  // not read back from the shown "12.35"
}

TEST_P(NumericEdit, FocusLossKeepsOnlyTheShownDigits) {
  MakeFloat(0, 0);
  edit->SetValue(1.23456);
  EXPECT_EQ(edit->Text(), Local("1.23"));
  widgets::Focus(*edit);
  changes.clear();
  LeaveField();
  // Leaving a floating-point field reads the shown text back, so the digits beyond the second are
  // lost from the value.
  EXPECT_EQ(edit->Value(), 1.23);
  EXPECT_EQ(changes, (std::vector<std::string>{Local("1.23")}));  // called directly, once
  // An integer field is re-rendered only.
  edit->SetValueType(vtInteger);
  edit->SetValue(2.5);
  widgets::Focus(*edit);
  LeaveField();
  EXPECT_EQ(edit->Text(), "2");
  // In an integer field the value keeps its fraction although the text shows 2.
  EXPECT_EQ(edit->Value(), 2.5);
}

TEST_P(NumericEdit, IntegerFieldsRoundTiesToEven) {
  struct Case {
    double value;
    const char* shown;
  } cases[] = {{2.5, "2"}, {3.5, "4"}, {-2.5, "-2"}, {0.5, "0"}, {1.4999, "1"}, {-7.6, "-8"}, {1e15, "1000000000000000"}};
  // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The last case lies beyond 32
  // bits, which rendering has to handle although parsing typed text does not.
  for (const Case& c : cases) {
    edit->SetValue(c.value);
    EXPECT_EQ(edit->Text(), c.shown) << c.value;
  }
}

TEST_P(NumericEdit, IntegerFieldsParseTypedTextOverTheCoefficient) {
  Type("12");
  EXPECT_EQ(edit->Value(), 12);
  edit->SetKoef(0.5);  // shows 6 for the 12 it holds
  EXPECT_EQ(edit->Text(), "6");
  Type("5");
  EXPECT_EQ(edit->Value(), 10);
  Type("3");  // 3 / 0.5 = 6
  EXPECT_EQ(edit->Value(), 6);
  // From here the quotients are fractional. An integer field rounds the parsed value too, so it
  // stores 1 for 1.25 rather than the fraction.
  edit->SetKoef(4);
  Type("5");  // 5 / 4 = 1.25
  EXPECT_EQ(edit->Value(), 1);
  Type("6");  // 6 / 4 = 1.5, tie to even
  EXPECT_EQ(edit->Value(), 2);
}

TEST_P(NumericEdit, FloatFieldsShowFixedDigitsTimesTheCoefficient) {
  MakeFloat(0, 0);
  edit->SetValue(100);
  EXPECT_EQ(edit->Text(), Local("100.00"));
  edit->SetKoef(0.001);
  // 100 * 0.001 is 0.1, shown with the two fixed digits. The coefficient changes the text and
  // leaves the value alone.
  EXPECT_EQ(edit->Text(), Local("0.10"));
  EXPECT_EQ(edit->Value(), 100);
}

TEST_P(NumericEdit, DigitsAndValueTypeAreStoredWithoutRendering) {
  MakeFloat(0, 0);
  edit->SetValue(1.5);
  edit->SetDecimal(3);
  edit->SetValueType(vtInteger);
  EXPECT_EQ(edit->Text(), Local("1.50"));
  edit->SetValueType(vtFloat);
  // Setting the same value again is enough to bring the text up to date, so SetValue must not
  // return early when the value is unchanged.
  edit->SetValue(1.5);
  EXPECT_EQ(edit->Text(), Local("1.500"));
}

TEST_P(NumericEdit, SetKoefClampsTheCoefficientAndRendersTheCheckedValue) {
  edit->SetValue(50);
  edit->SetKoef(5000);
  // The default limits of the coefficient, 0.001 and 1000, apply here.
  EXPECT_EQ(edit->Koef(), 1000);
  edit->SetKoef(0.0001);
  EXPECT_EQ(edit->Koef(), 0.001);
  // Limits set after the value: the text shows the clamped number, the value stays.
  edit->SetMinValue(0);
  edit->SetMaxValue(10);
  // Rendering passes the stored 50 through the limits and shows 10, but the clamped number is not
  // written back.
  edit->SetKoef(1);
  EXPECT_EQ(edit->Text(), "10");
  EXPECT_EQ(edit->Value(), 50);
}

TEST_P(NumericEdit, SetConvertTypeWorksOnlyWithEnableConvert) {
  MakeFloat(0, 0, 3);
  edit->SetValue(1000);
  edit->SetConvertType(ctM);
  // With conversion disabled the call changes neither unit, coefficient nor text.
  EXPECT_EQ(edit->ConvertTo(), ctMM);  // not even stored
  EXPECT_EQ(edit->Koef(), 1);
  EXPECT_EQ(edit->Text(), Local("1000.000"));

  edit->SetEnableConvert(true);
  struct Case {
    TVexaConvertType unit;
    double koef;
    const char* shown;
  } cases[] = {
      {ctM, 0.001, "1.000"},
      {ctYard, 0.001, "1.000"},  // keeps the coefficient it has
      {ctInch, 0.03937007874015748, "39.370"},
      {ctM2, 0.03937007874015748, "39.370"},
      {ctMM2, 1, "1000.000"},
      {ctM, 0.001, "1.000"},
      {ctMM, 1, "1000.000"},
  };
  // The rows depend on their order. ctYard and ctM2 set no coefficient and inherit the one from
  // the row before, so moving them would change the expected numbers. For ctInch, 1000 * 0.03937
  // shows as 39.370.
  for (const Case& c : cases) {
    edit->SetConvertType(c.unit);
    EXPECT_EQ(edit->ConvertTo(), c.unit);
    EXPECT_EQ(edit->Koef(), c.koef) << int{c.unit};
    EXPECT_EQ(edit->Text(), Local(c.shown)) << int{c.unit};
  }
  EXPECT_EQ(edit->Value(), 1000);
}

TEST_P(NumericEdit, IsNumTextAcceptsOneLeadingMinusAndOneSeparator) {
  // The check looks at characters alone. "." and "-." pass for a floating-point field without a
  // digit, and "12345678901" passes for an integer field although it is too large to convert; such
  // texts fail later, at conversion.
  struct Case {
    const char* text;
    bool integer, floating;
  } cases[] = {
      {"", false, false},     {"-", false, false},    {"5", true, true},       {"-5", true, true},
      {"5-", false, false},   {"--5", false, false},  {"1-2", false, false},   {"1.5", false, true},
      {".", false, true},     {"-.", false, true},    {"5.", false, true},     {"1.2.3", false, false},
      {"a", false, false},    {" 5", false, false},   {"1e5", false, false},   {"+5", false, false},
      {"12345678901", true, true},
  };
  for (const Case& c : cases) {
    const std::string text = Local(c.text);
    edit->SetValueType(vtInteger);
    EXPECT_EQ(edit->IsNumText(text), c.integer) << text;
    edit->SetValueType(vtFloat);
    EXPECT_EQ(edit->IsNumText(text), c.floating) << text;
  }
  // The other separator is no separator.
  EXPECT_FALSE(edit->IsNumText(GetParam() == '.' ? "1,5" : "1.5"));
}

TEST_P(NumericEdit, IsValidCharFiltersTypedCharacters) {
  // The cast through unsigned char keeps a character above 127 from turning into a large value by
  // sign extension.
  const char16_t sep = static_cast<unsigned char>(locale::DecimalSeparator());
  const char16_t otherSep = sep == '.' ? u',' : u'.';
  // The key is a full 16-bit unit. The case sep + 256 has the separator's low byte and must still
  // be refused, which fails if the key is narrowed to a char before comparing.
  struct Case {
    TVexaValueType type;
    const char* text;
    bool wholeSelected, readOnly;
    char16_t key;
    bool valid;
  } cases[] = {
      {vtFloat, "12", false, false, u'5', true},
      {vtFloat, "12", false, false, u'a', false},
      {vtFloat, "12", false, false, sep, true},
      {vtFloat, "12", false, false, otherSep, false},
      {vtFloat, "12", false, false, u' ', false},
      {vtFloat, "12", false, false, 13, false},  // carriage return
      {vtFloat, "12", false, false, 8, true},    // backspace
      {vtFloat, "12", false, false, 22, true},   // paste
      {vtFloat, "12", false, false, u'\u0663', false},  // a digit of another script
      {vtFloat, "12", false, false, static_cast<char16_t>(sep + 256), false},
      {vtFloat, "1.5", false, false, sep, false},  // a second separator ...
      {vtFloat, "1.5", true, false, sep, true},    // ... only over a wholly selected text
      {vtFloat, "-1", false, false, u'-', false},  // a second minus never
      {vtFloat, "-1", true, false, u'-', false},
      {vtFloat, "1", false, false, u'-', true},
      {vtInteger, "12", false, false, sep, false},
      {vtInteger, "12", false, false, u'7', true},
      {vtInteger, "12", false, false, u'-', true},
      {vtFloat, "12", false, true, u'5', false},  // read-only
      {vtFloat, "12", false, true, 8, false},
      {vtFloat, "12", false, true, 3, true},  // copy
  };
  for (const Case& c : cases) {
    edit->SetValueType(c.type);
    edit->SetReadOnly(c.readOnly);
    edit->SetText(Local(c.text));
    // A selection of the whole text would be replaced by the key, which is why a second separator
    // is then accepted. A second minus is refused even so.
    if (c.wholeSelected) edit->SelectAll();
    EXPECT_EQ(edit->IsValidChar(c.key), c.valid) << c.text << " key " << int{c.key};
  }
}

TEST_P(NumericEdit, RejectedCharactersNeverReachTheText) {
  MakeFloat(0, 0);
  std::vector<char16_t> seenByWindow;
  // The key arrives by reference after the field has filtered it, so a refused character appears
  // here as 0.
  edit->OnKeyPress = [&](widgets::TObject*, char16_t& key) { seenByWindow.push_back(key); };
  Type("1.2.3");
  EXPECT_EQ(edit->Text(), Local("1.23"));
  // Index 3 is the second separator of "1.2.3".
  EXPECT_EQ(seenByWindow[3], 0);  // the window's key handler sees the null character
  Type("-1-");
  EXPECT_EQ(edit->Text(), "-1");
  Type("1a2");
  EXPECT_EQ(edit->Text(), "12");
  edit->SetValueType(vtInteger);
  Type("1.5");
  // The refused separator is dropped and typing goes on, so the result is 15 and not 1.
  EXPECT_EQ(edit->Text(), "15");
}

TEST_P(NumericEdit, ATypedTextThatIsNoNumberKeepsTheValue) {
  MakeFloat(0, 0);
  Type("7");
  // The minus gets through the key filter because the text has none yet, but "1-" and "1-2" are no
  // numbers, so parsing stops at the value 1.
  Type("1-2");
  EXPECT_EQ(edit->Text(), "1-2");
  EXPECT_EQ(edit->Value(), 1);  // from the "1" typed first
  // Pasting bypasses the key filter, so letters can reach the text this way.
  widgets::PasteText(*edit, "abc");
  EXPECT_EQ(edit->Text(), "abc");
  EXPECT_EQ(edit->Value(), 1);
  LeaveField();
  EXPECT_EQ(edit->Text(), Local("1.00"));
  // These texts are turned down before any conversion is tried, so there is no exception to log.
  EXPECT_TRUE(Logged().empty());
}

TEST_P(NumericEdit, ATextThatLooksNumericButDoesNotConvertIsLoggedAndKeepsTheValue) {
  struct Case {
    TVexaValueType type;
    const char* text;
  } cases[] = {
      {vtFloat, "."},
      {vtFloat, "-."},
      {vtInteger, "99999999999"},
      {vtInteger, "-2147483649"},
  };
  for (const Case& c : cases) {
    // The integer texts exceed the 32-bit range, the negative one by exactly 1. The floating-point
    // texts pass the character check but contain no digit.
    edit->SetValueType(c.type);
    edit->SetValue(7);
    changes.clear();
    widgets::PasteText(*edit, Local(c.text));
    EXPECT_EQ(edit->Value(), 7) << c.text;
    EXPECT_EQ(changes, (std::vector<std::string>{Local(c.text)})) << "the window is still told";
  }
  // The log grows across the loop, so it holds one message for each case.
  EXPECT_EQ(Logged(), std::vector<std::string>(std::size(cases), "Crash TVexaNumericEdit.Change  in  TVexaNumericEdit"));
  // The field carries on: the next number parses.
  widgets::PasteText(*edit, "42");
  EXPECT_EQ(edit->Value(), 42);
}

TEST_P(NumericEdit, AnIntegerFieldThatCannotRenderItsValueLogsTheSetter) {
  edit->SetValue(1e300);
  // The value is stored before rendering fails, so it stays while the text remains at the initial
  // "0".
  EXPECT_EQ(edit->Value(), 1e300);
  EXPECT_EQ(edit->Text(), "0");
  EXPECT_EQ(Logged(), (std::vector<std::string>{"Crash TVexaNumericEdit.SetValue  in  TVexaNumericEdit"}));
}

TEST_P(NumericEdit, AFailingWindowHandlerIsLoggedAndTheFlagsAreCleared) {
  edit->OnChange = [](widgets::TObject*) { throw std::runtime_error("handler"); };
  edit->SetValue(5);
  // The exception from the window's handler ends in the log under the name of the setter and does
  // not leave SetValue.
  EXPECT_EQ(Logged(), (std::vector<std::string>{"Crash TVexaNumericEdit.SetValue  in  TVexaNumericEdit"}));
  edit->OnChange = nullptr;
  Type("8");  // parsed again: the field's own writing flag did not stay set
  EXPECT_EQ(edit->Value(), 8);
}

TEST_P(NumericEdit, WithoutTheVexaFolderNothingIsLoggedAndNothingFails) {
  root.RemoveRoot();
  // An overflowing number takes the path that logs. With the folder gone the message is dropped,
  // and logging must not create the folder again.
  widgets::PasteText(*edit, "99999999999");
  EXPECT_EQ(edit->Value(), 0);
  EXPECT_FALSE(std::filesystem::exists(root.Root()));
}

TEST_P(NumericEdit, ADesignIsAppliedInThePublishedOrder) {
  TVexaNumericEditDesign design;
  // Written with a comma under both separators, so under the point it could not remain as the
  // final text.
  design.Text = "100,00";
  design.ValueType = vtFloat;
  design.Decimal = 2;
  design.ConvertTo = ctM;  // arrives before EnableConvert: no effect
  design.MinValue = 1;
  design.MaxValue = 1000;
  design.Value = 100;
  design.EnableConvert = true;
  // If EnableConvert were applied before ConvertTo, the unit ctM would take effect, the
  // coefficient would become 0.001 and the text would read 0.10 instead of 100.00.
  ApplyDesign(*edit, design);
  EXPECT_EQ(edit->ConvertTo(), ctMM);
  EXPECT_EQ(edit->Koef(), 1);
  EXPECT_EQ(edit->Value(), 100);
  EXPECT_EQ(edit->Text(), Local("100.00"));  // the designed text is replaced
  EXPECT_TRUE(edit->EnableConvert());
}

}  // namespace
}  // namespace vexa::VexaNumericEdit
