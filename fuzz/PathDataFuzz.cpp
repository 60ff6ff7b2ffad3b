// libFuzzer target for the SVG path-data parser: any bytes parse, within linear work,
// into finite points and at most one error, whose offset lies in the text and whose
// message is one non-empty line. What was read, written out again as absolute moveto,
// curveto and closepath commands with round-trip precision, reads back identically and
// without an error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "host/svg/PathData.h"

namespace {

using vexa::svg::ParsedPathData;
using vexa::svg::Point;

bool IsFinite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void AppendPoint(std::string& text, Point p) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, " %.17g,%.17g", p.x, p.y);
  text += buffer;
}

std::string Written(const ParsedPathData& parsed) {
  std::string text;
  for (const auto& subpath : parsed.subpaths) {
    text += "M";
    AppendPoint(text, subpath.start);
    for (const auto& segment : subpath.segments) {
      text += " C";
      AppendPoint(text, segment.c1);
      AppendPoint(text, segment.c2);
      AppendPoint(text, segment.p3);
    }
    if (subpath.closed) text += " Z";
    text += "\n";
  }
  return text;
}

bool SameSubpaths(const ParsedPathData& a, const ParsedPathData& b) {
  if (a.subpaths.size() != b.subpaths.size()) return false;
  for (std::size_t i = 0; i < a.subpaths.size(); ++i) {
    const auto& x = a.subpaths[i];
    const auto& y = b.subpaths[i];
    if (x.start.x != y.start.x || x.start.y != y.start.y || x.closed != y.closed || x.segments != y.segments) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ParsedPathData parsed = vexa::svg::ParsePathData(text);

  std::size_t segments = 0;
  for (const auto& subpath : parsed.subpaths) {
    if (subpath.segments.empty() || !IsFinite(subpath.start)) __builtin_trap();
    for (const auto& segment : subpath.segments) {
      if (!IsFinite(segment.c1) || !IsFinite(segment.c2) || !IsFinite(segment.p3)) __builtin_trap();
    }
    segments += subpath.segments.size();
  }
  // Every segment costs at least one character of the text, an arc at most four cubics.
  if (segments > 4 * size) __builtin_trap();
  if (parsed.error) {
    const std::string& message = parsed.error->message;
    if (parsed.error->offset > size || message.empty() || message.find('\n') != std::string::npos) __builtin_trap();
  }

  const ParsedPathData again = vexa::svg::ParsePathData(Written(parsed));
  if (again.error || !SameSubpaths(parsed, again)) __builtin_trap();
  return 0;
}
