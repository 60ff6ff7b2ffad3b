// Writes the typeset job as an SVG file of paths, for timing the whole `vexa` program on
// real type (bench/table.sh):
//   typeset_svg ANCHORS items|group > lettering.svg
// The job's glyphs are written in order, its forty lines repeated further down the page,
// until the file holds at least ANCHORS anchors (0: the job once, as it is); `items` makes each glyph a top-level
// path, `group` puts all of them in one group. The paths are named p1, p2, ... for tools
// that measure the paths they are given by name.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "TypesetJob.h"
#include "host/document/Document.h"
#include "host/document/Layer.h"
#include "host/document/PathItem.h"

namespace {

using vexa::document::TAnchor;
using vexa::document::TItem;
using vexa::document::TPathItem;

// Shortest text that reads back as the same double.
void Number(std::string& out, double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.append(text, result.ptr);
}

void Point(std::string& out, vexa::document::TPoint p, double dy) {
  Number(out, p.x);
  out += ',';
  Number(out, -(p.y + dy));  // the host's y grows upwards, SVG's downwards
  out += ' ';
}

// One contour as path data; returns its anchor count.
std::int64_t Contour(std::string& out, const TPathItem& path, double dy) {
  const auto& anchors = path.Anchors();
  if (anchors.empty()) return 0;
  out += 'M';
  Point(out, anchors[0].anchor, dy);
  for (std::size_t i = 0; i < path.SegmentCount(); ++i) {
    const TAnchor& from = anchors[i];
    const TAnchor& to = anchors[(i + 1) % anchors.size()];
    out += 'C';
    Point(out, from.rightDirection, dy);
    Point(out, to.leftDirection, dy);
    Point(out, to.anchor, dy);
  }
  if (path.IsClosed()) out += 'Z';
  return static_cast<std::int64_t>(anchors.size());
}

// Every contour of a path or compound path; returns the anchor count.
std::int64_t PathData(std::string& out, const TItem& item, double dy) {
  if (const auto* path = dynamic_cast<const TPathItem*>(&item)) return Contour(out, *path, dy);
  std::int64_t anchors = 0;
  if (const vexa::document::TMembers* members = const_cast<TItem&>(item).Members()) {
    for (const auto& member : members->Items()) anchors += PathData(out, *member, dy);
  }
  return anchors;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view layout = argc == 3 ? argv[2] : "";
  if (layout != "items" && layout != "group") {
    std::cerr << "usage: typeset_svg ANCHORS items|group   (ANCHORS 0: the job once)\n";
    return 2;
  }
  const std::int64_t wanted = std::strtoll(argv[1], nullptr, 10);
  const auto job = vexa::bench::TypesetJob(vexa::bench::TTypesetLayout::ItemPerGlyph);
  const auto& glyphs = job->Layers().at(0)->Items().Items();
  // The job's lines fill 20,000 points of page; each repeat goes below the last.
  constexpr double kRepeatDrop = 20000;

  std::string out;
  std::int64_t anchors = 0;
  int repeats = 0;
  long long paths = 0;
  auto full = [&] { return wanted > 0 ? anchors >= wanted : repeats > 0; };
  while (!full()) {
    for (const auto& glyph : glyphs) {
      if (wanted > 0 && full()) break;
      std::string data;
      anchors += PathData(data, *glyph, repeats * kRepeatDrop);
      out += "<path id=\"p" + std::to_string(++paths) + "\" d=\"";
      out += data;
      out += "\"/>\n";
    }
    ++repeats;
  }
  const std::string height = std::to_string(static_cast<long long>(repeats * kRepeatDrop));
  std::cout << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"12000pt\" height=\"" << height
            << "pt\" viewBox=\"0 0 12000 " << height << "\">\n";
  if (layout == "group") std::cout << "<g>\n";
  std::cout << out;
  if (layout == "group") std::cout << "</g>\n";
  std::cout << "</svg>\n";
  std::cerr << anchors << " anchors\n";
  return 0;
}
