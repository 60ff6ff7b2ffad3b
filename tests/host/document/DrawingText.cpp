/*
 * Builds a document from a small line-based text and offers two helpers for working with it.
 * DrawingFromText reads one statement per line, splits the lines for paths and compound paths into
 * style words and path texts, and appends each item to the current layer. Errors in a statement
 * surface as std::invalid_argument with the line number. SelectInDrawingOrder replaces the
 * selection by positions counted over the layers, and DrawingChanges sums up in one line what has
 * changed.
 */
#include "host/document/DrawingText.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/document/CompoundPathItem.h"
#include "host/document/Item.h"
#include "host/document/Layer.h"
#include "host/document/PathItem.h"
#include "host/document/PathText.h"

namespace vexa::testing {

namespace {

using document::TColor;
using document::TStyle;

// Declared as not returning so that functions such as PathOf can end in a call to it without
// returning a value.
[[noreturn]] void Fail(int lineNumber, const std::string& why) {
  throw std::invalid_argument("drawing line " + std::to_string(lineNumber) + ": " + why);
}

// The carriage return is stripped too, so text with Windows line ends reads the same. Text of
// nothing but blanks gives an empty string.
std::string Trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// "none" or "R,G,B"; `on` says whether the colour is used at all.
void ReadPaint(const std::string& value, bool& on, TColor& color, int lineNumber) {
  // The colour itself keeps its former value; only its use is switched off.
  if (value == "none") {
    on = false;
    return;
  }
  double rgb[3];
  char comma1 = 0;
  char comma2 = 0;
  std::istringstream in(value);
  // The stream is at its end only if nothing follows the third number, so "1,2,3" is accepted and
  // "1,2,3x" refused. Blanks inside a colour do not get this far, because the line was already
  // split into words at them.
  if (!(in >> rgb[0] >> comma1 >> rgb[1] >> comma2 >> rgb[2]) || comma1 != ',' || comma2 != ',' || !in.eof()) {
    Fail(lineNumber, "not a colour: " + value);
  }
  on = true;
  color = TColor::RGB(rgb[0], rgb[1], rgb[2]);
}

// What a line says about its item. Parts of the style that it does not mention keep the defaults
// of TStyle.
struct TItemLine {
  bool selected = false;
  TStyle style;
  std::vector<std::string> paths;
};

TItemLine ReadItemLine(const std::string& rest, int lineNumber) {
  std::size_t colon = rest.find(':');
  if (colon == std::string::npos) Fail(lineNumber, "no ':' before the path text");
  TItemLine item;
  std::istringstream words(rest.substr(0, colon));
  // Searching backwards from position 0 can match only at the start of the word, so these are
  // prefix tests; 5 and 7 are the lengths of "fill=" and "stroke=".
  for (std::string word; words >> word;) {
    if (word == "selected") {
      item.selected = true;
    } else if (word.rfind("fill=", 0) == 0) {
      ReadPaint(word.substr(5), item.style.filled, item.style.fillColor, lineNumber);
    } else if (word.rfind("stroke=", 0) == 0) {
      ReadPaint(word.substr(7), item.style.stroked, item.style.strokeColor, lineNumber);
    } else {
      Fail(lineNumber, "unknown word " + word);
    }
  }
  std::string paths = rest.substr(colon + 1);
  // The condition includes the end of the text so that an empty last piece is kept: "a|" has
  // length 2 and gives "a" and then, from start 2, "". The list therefore has at least one entry,
  // even if nothing follows the colon.
  for (std::size_t start = 0; start <= paths.size();) {
    std::size_t bar = paths.find('|', start);
    if (bar == std::string::npos) bar = paths.size();
    item.paths.push_back(Trimmed(std::string_view(paths).substr(start, bar - start)));
    start = bar + 1;
  }
  return item;
}

// Passes the path text on and adds the line number to the error if it cannot be read.
std::shared_ptr<document::TPathItem> PathOf(const std::string& text, int lineNumber) {
  try {
    return document::testing::PathFromText(text);
  } catch (const std::invalid_argument& e) {
    Fail(lineNumber, e.what());
  }
}

}  // namespace

std::shared_ptr<document::TDocument> DrawingFromText(std::string_view text) {
  auto drawing = std::make_shared<document::TDocument>();
  std::shared_ptr<document::TLayer> layer;
  std::istringstream lines{std::string(text)};
  int lineNumber = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counted before blank lines and comments are skipped, so the number in an error matches the
    // line in the text.
    ++lineNumber;
    line = Trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    // Without a space the whole line is the keyword and the rest is empty.
    std::size_t space = line.find(' ');
    std::string keyword = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : Trimmed(std::string_view(line).substr(space));
    if (keyword == "file") {
      drawing->SetFilePath(rest);
    } else if (keyword == "artboard") {
      std::istringstream in(rest);
      Illustrator_TLB::TRect rect;
      if (!(in >> rect.left >> rect.top >> rect.right >> rect.bottom)) Fail(lineNumber, "an artboard needs four numbers");
      drawing->AddArtboard(rect);
    } else if (keyword == "layer") {
      layer = drawing->AddLayer(rest);
    } else if (keyword == "path" || keyword == "compound") {
      // A default layer is made only if an item comes before any layer statement. Items go to the
      // layer named last.
      if (!layer) layer = drawing->AddLayer("Layer 1");
      TItemLine item = ReadItemLine(rest, lineNumber);
      std::shared_ptr<document::TStyledItem> added;
      if (keyword == "path") {
        if (item.paths.size() != 1) Fail(lineNumber, "a path has one path text");
        added = PathOf(item.paths[0], lineNumber);
      } else {
        auto compound = std::make_shared<document::TCompoundPathItem>();
        for (const std::string& path : item.paths) compound->Append(PathOf(path, lineNumber));
        added = compound;
      }
      // On a compound path this one call styles all its members, since they show the style of the
      // compound path.
      added->SetStyle(item.style);
      layer->Append(added);
      // This has to follow the Append above, because a document refuses to select an item it does
      // not contain.
      if (item.selected) drawing->Select(added);
    } else {
      Fail(lineNumber, "unknown statement " + keyword);
    }
  }
  return drawing;
}

// Positions start at 1 and run through the layers from the bottom up. Only items directly in a
// layer count, so a compound path is one position whatever it holds.
void SelectInDrawingOrder(document::TDocument& document, std::string_view positions) {
  std::vector<std::shared_ptr<document::TItem>> items;
  for (const auto& layer : document.Layers()) {
    for (const auto& item : layer->Items().Items()) items.push_back(item);
  }
  std::vector<std::shared_ptr<document::TItem>> chosen;
  std::istringstream in{std::string(positions)};
  for (std::string word; in >> word;) {
    std::size_t position = 0;
    std::size_t used = 0;
    try {
      position = std::stoul(word, &used);
    } catch (const std::logic_error&) {
      // Text without a number and numbers too large both end here. A word is never empty, so 0
      // cannot equal its length and the check below refuses it; "12x" fails there too, with 2 of 3
      // characters used.
      used = 0;
    }
    if (used != word.size() || position < 1 || position > items.size()) {
      throw std::invalid_argument("no item at position " + word + " of " + std::to_string(items.size()));
    }
    chosen.push_back(items[position - 1]);
  }
  // The old selection is dropped only after every position has been checked, so a wrong one leaves
  // it as it was. No positions at all clear the selection.
  document.ClearSelection();
  for (const auto& item : chosen) document.Select(item);
}

// Gives an empty string if nothing happened, otherwise a line such as "2 changed or added, 1
// deleted".
std::string DrawingChanges(const document::TDocument& document) {
  const std::size_t changed = document.ChangedItems().size();
  const std::size_t deleted = document.DeletedItems().size();
  if (changed == 0 && deleted == 0) return "";
  return std::to_string(changed) + " changed or added, " + std::to_string(deleted) + " deleted";
}

}  // namespace vexa::testing
