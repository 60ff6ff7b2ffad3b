// The one JSON object that `vexa --json` prints instead of the text results:
//
//   {"command": "cost", "number": 4, "messages": [...], "clipboard": [...],
//    "windows": [{"when": "opened" or "end", "class": ..., "caption": ...,
//                 "controls": [{"name": ..., "class": ..., "key": ..., "text": ..., "enabled": ...,
//                               "visible": ..., "in_dump": ..., "hint": ...,
//                               "value": TEXT or null, "items": [...], "rows": [[...], ...]}]}],
//    "document": {"changed": true or false, "written": PATH, "-" or null},
//    "error": TEXT or null}
//
// Texts are those of the text dump. Text that is not UTF-8 has its bad bytes replaced.
#pragma once

#include "WindowDescription.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexa::cli {

struct TShownWindow {
  std::string When;  // "opened" or "end"
  TWindowDescription Window;
};

struct TRunRecord {
  std::string Command;  // the command line's name of the command
  std::int32_t Number = 0;
  std::vector<std::string> Messages;
  std::vector<std::string> Clipboard;
  std::vector<TShownWindow> Windows;
  bool Changed = false;
  std::optional<std::string> Written;  // where the document was written
  std::optional<std::string> Error;    // the first error of the run
};

// The record as JSON text on one line, ending with a line break.
std::string ToJson(const TRunRecord& record);

}  // namespace vexa::cli
