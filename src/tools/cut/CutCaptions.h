// The cut tool's texts in the caption table, where a language file translates them
// (section "ProgressCaptions40", keys "000" on).
#pragma once

#include <cstddef>
#include <string>

namespace vexa::CutCaptions {

enum TCutCaption : std::size_t {
  kCutFile = 0,
  kPaths = 1,
  kCutLength = 2,
  kPenUpTravel = 3,
  kEstimatedTime = 4,
  kMinutes = 5,
  kSeconds = 6,
  kNotWritten = 7,  // then ": ", the file's name, ": " and the reason
};

std::string CutCaption(TCutCaption entry);

}  // namespace vexa::CutCaptions
