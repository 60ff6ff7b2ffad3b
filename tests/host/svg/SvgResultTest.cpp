/*
 * Passes one XmlResult per listed status through FromXml and checks that kind, message and line
 * survive and that the result converts to true for Ok alone.
 */
#include "host/svg/SvgResult.h"

#include <gtest/gtest.h>

namespace vexa::svg {
namespace {

TEST(SvgResult, TheXmlLayersResultKeepsItsKindMessageAndLine) {
  const struct {
    XmlResult xml;
    SvgStatus status;
  } cases[] = {
      {{XmlStatus::Ok, ""}, SvgStatus::Ok},
      {{XmlStatus::FileUnreadable, "cannot open the file"}, SvgStatus::FileUnreadable},
      {{XmlStatus::Malformed, "line 3: Document is empty", 3}, SvgStatus::Malformed},
  };
  for (const auto& c : cases) {
    const SvgResult result = FromXml(c.xml);
    EXPECT_EQ(result.status, c.status) << c.xml.message;
    EXPECT_EQ(result.message, c.xml.message);
    // Two cases give no line, so XmlResult's default has to come through too.
    EXPECT_EQ(result.line, c.xml.line);
    EXPECT_EQ(static_cast<bool>(result), c.status == SvgStatus::Ok);
  }
}

}  // namespace
}  // namespace vexa::svg
