/*
 * Checks that byte counts are worded in the largest unit dividing them evenly.
 */
#include "host/svg/XmlLimits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <utility>

namespace vexa::svg {
namespace {

TEST(XmlLimits, SizesReadInTheLargestWholeUnit) {
  // 3 << 29 is 1.5 GiB, so it reads in MiB; 1024 stays in bytes, there being no KiB step.
  const std::pair<std::uintmax_t, std::string_view> cases[] = {
      {kXmlTextSizeLimit, "2 GiB"},
      {kMaxExpandedDocumentBytes, "64 MiB"},
      {kMaxExpandedValueBytes, "1 MiB"},
      {std::uintmax_t{3} << 29, "1536 MiB"},
      {(std::uintmax_t{1} << 20) + 1, "1048577 bytes"},
      {1024, "1024 bytes"},
      {0, "0 bytes"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(ByteSizeText(bytes), text) << bytes;
}

}  // namespace
}  // namespace vexa::svg
