/*
 * Fills run records by hand, turns them into text with ToJson and parses that text back, so the
 * checks concern the JSON's content and not its key order. One record is nearly empty, the other
 * holds texts that are not valid UTF-8.
 */
#include "JsonReport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vexa::cli {
namespace {

using nlohmann::json;

TEST(JsonReport, AnEmptyRunHasEveryKeyWithNullsWhereNothingIsKnown) {
  TRunRecord record;
  record.Command = "about";
  record.Number = 51;
  const std::string text = ToJson(record);
  // The first newline is also the last character, so there is exactly one.
  EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line: " << text;
  EXPECT_EQ(json::parse(text), json::parse(R"({"command": "about", "number": 51, "messages": [], "clipboard": [],
      "windows": [], "document": {"changed": false, "written": null}, "error": null})"));
}

TEST(JsonReport, TextsThatAreNoUtf8StillGiveJson) {
  TRunRecord record;
  record.Messages = {"Lost object \xFF\xFE", "quote \" and tab \t"};
  TControlDescription control;
  control.Name = "Label1";
  // JSON text must be valid UTF-8, so the lone lead byte has to come back as one U+FFFD, while the
  // letters before it survive.
  control.Text = "caf\xC3";  // cut in the middle of a character
  control.Value = "1";
  record.Windows.push_back({"end", {"TFm", "Vexa", {control}}});
  const json parsed = json::parse(ToJson(record));
  EXPECT_EQ(parsed.at("messages")[0], "Lost object \uFFFD\uFFFD");
  EXPECT_EQ(parsed.at("messages")[1], "quote \" and tab \t");
  const json& label = parsed.at("windows")[0].at("controls")[0];
  EXPECT_EQ(label.at("text"), "caf\uFFFD");
  EXPECT_EQ(label.at("value"), "1");
  EXPECT_EQ(label.at("items"), json::array());
}

}  // namespace
}  // namespace vexa::cli
