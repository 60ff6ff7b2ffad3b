// Dump: a window's visible content as plain text, one line per visible named control,
// for tests and the command-line host (which prints "== ClassName "Caption"" above it).
//
// Format (stable). Controls are visited depth-first in parent/children order, all pages
// of a page control included; an invisible control is skipped with everything inside it;
// the window itself and unnamed controls give no line (their children still do). Each
// line is "Name: text" and ends with "\n", where text is, by kind of control:
//   label, button, bit button, speed button, tool button, group box, tab sheet: the caption
//   check box: "[x] Caption", "[ ] Caption" or, grayed, "[-] Caption"
//   radio button: "(o) Caption" or "( ) Caption"
//   edit (and kinds derived from it), combo box: the text
//   progress bar: how far it is through its range, "40%"
// Lists give one line per item instead, "Name[i]: text" with i counted from 0:
//   list box: the item; check list box: "[x] item" or "[ ] item"
//   tree view: the nodes in overall order, indented by two spaces per level
//   list view: in report style first a header line "Name: " + the column captions joined
//     by tabs, then per row "Name[i]: " + the caption and the sub-items of the following
//     columns joined by tabs (missing ones empty; sub-items beyond the columns are not
//     shown); in the other styles only the captions
// Panels, page controls, bevels, images, tool bars and other kinds give no line. Line
// breaks inside a text are written as "↵" so that every control stays on one line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::widgets {

class TControl;
class TForm;

std::string Dump(const TForm& form);

// What the dump shows of one control, whatever its name and visibility, for hosts that
// print it in another form: `Text` is its line's text (a list view's header in report
// style), `Items` the texts of a list's item lines, `Rows` a list view's cells. Every
// text is on one line as in the dump. Nullopt for a kind that gives no line.
struct TDumpedControl {
  std::optional<std::string> Text;
  std::vector<std::string> Items;
  std::vector<std::vector<std::string>> Rows;
};
std::optional<TDumpedControl> DumpedControl(const TControl& control);

// `text` on one line as the dump writes it, its line breaks as "↵".
std::string OnOneLine(std::string_view text);

}  // namespace vexa::widgets
