// Class identifiers of the host objects that the system creates. The two library builds
// differ in exactly these: each creates the objects of its own host version.
#pragma once

#include <string_view>

namespace vexa::Illustrator_TLB {

// Application and RGB colour classes of the two host versions.
inline constexpr std::string_view CLASS_Application_CS6 = "{63755935-C25A-42DF-87A1-51F144A0C216}";
inline constexpr std::string_view CLASS_Application_CS5 = "{8337F2E2-F91D-48C1-83DF-3AF9A9177474}";
inline constexpr std::string_view CLASS_RGBColor_CS6 = "{44F04A9F-744E-41BD-A20A-4A10904BF42A}";
inline constexpr std::string_view CLASS_RGBColor_CS5 = "{1A592F13-DDD2-4291-9E87-633D1D00EC46}";

// Interfaces the created objects answer to; the same in both versions.
inline constexpr std::string_view IID_Application = "{95CD20AA-AD72-11D3-B086-0010A4F5C335}";
inline constexpr std::string_view IID_RGBColor = "{95CD20B1-AD72-11D3-B086-0010A4F5C335}";

struct THostClassIds {
  std::string_view HostVersion;  // "CS6" or "CS5"
  std::string_view Application;
  std::string_view RGBColor;
};

// The class identifiers of the host version this build was made for.
const THostClassIds& HostClassIds();

}  // namespace vexa::Illustrator_TLB
