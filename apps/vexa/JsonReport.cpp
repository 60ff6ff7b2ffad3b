/*
 * Turns the record of a finished run into the text printed for --json. The value is built from the
 * inside out, controls first, then the windows that hold them, then the whole object, and no state
 * is kept between calls.
 */
#include "JsonReport.h"

#include <nlohmann/json.hpp>

namespace vexa::cli {

namespace {

// An ordered object keeps the keys in the order a reader expects them.
using json = nlohmann::ordered_json;

// An empty text stays "" and only an absent one becomes null, so a reader can tell the two apart.
json OrNull(const std::optional<std::string>& text) { return text ? json(*text) : json(nullptr); }

json ControlJson(const TControlDescription& control) {
  return {
      {"name", control.Name},
      {"class", control.Class},
      {"key", control.Key},
      {"text", control.Text},
      {"enabled", control.Enabled},
      {"visible", control.Visible},
      {"in_dump", control.InDump},
      {"hint", control.Hint},
      {"value", OrNull(control.Value)},
      {"items", control.Items},
      {"rows", control.Rows},
  };
}

json WindowJson(const TShownWindow& shown) {
  // Starting from an array rather than a default json value makes a window without controls give
  // [] and not null.
  json controls = json::array();
  for (const TControlDescription& control : shown.Window.Controls) controls.push_back(ControlJson(control));
  return {
      {"when", shown.When},
      {"class", shown.Window.Class},
      {"caption", shown.Window.Caption},
      {"controls", std::move(controls)},
  };
}

}  // namespace

std::string ToJson(const TRunRecord& record) {
  json windows = json::array();
  for (const TShownWindow& shown : record.Windows) windows.push_back(WindowJson(shown));
  const json object = {
      {"command", record.Command},
      {"number", record.Number},
      {"messages", record.Messages},
      {"clipboard", record.Clipboard},
      {"windows", std::move(windows)},
      {"document", {{"changed", record.Changed}, {"written", OrNull(record.Written)}}},
      {"error", OrNull(record.Error)},
  };
  // The replace handler matters: with the default strict one, dump throws on text that is not
  // UTF-8.
  return object.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace vexa::cli
