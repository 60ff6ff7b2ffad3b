/*
 * Renders a window description as indented text, one block per control in the order the
 * description holds them. It only formats: the texts are written as they come, and empty ones get
 * no line.
 */
#include "ControlListing.h"

#include "WindowDescription.h"

namespace vexa::cli {

namespace {

void AddDetail(std::string& out, const std::string& label, const std::string& text) {
  out += "  " + label + ": " + text + "\n";
}

std::string Joined(const std::vector<std::string>& cells) {
  std::string row;
  // Empty cells keep their tab, so the cells "a", "" and "c" give "a", two tabs and "c", and
  // columns stay countable.
  for (std::size_t i = 0; i < cells.size(); ++i) row += (i > 0 ? "\t" : "") + cells[i];
  return row;
}

}  // namespace

std::string ListControls(const TWindowDescription& window) {
  std::string out = "== " + window.Class + " \"" + window.Caption + "\"\n";
  for (const TControlDescription& control : window.Controls) {
    out += control.Name + ": " + control.Class + (control.Enabled ? ", enabled" : ", disabled") +
           (control.Visible ? ", visible" : ", hidden") + "\n";
    if (!control.Key.empty()) AddDetail(out, "key", control.Key);
    if (!control.Text.empty()) AddDetail(out, "text", control.Text);
    // Tested for presence, not emptiness: an empty edit still gets a value line, which sets it
    // apart from a control --set does not take.
    if (control.Value) AddDetail(out, "value", *control.Value);
    if (!control.Hint.empty()) AddDetail(out, "hint", control.Hint);
    for (std::size_t i = 0; i < control.Items.size(); ++i) {
      AddDetail(out, "item " + std::to_string(i), control.Items[i]);
    }
    for (std::size_t i = 0; i < control.Rows.size(); ++i) {
      AddDetail(out, "row " + std::to_string(i), Joined(control.Rows[i]));
    }
  }
  return out;
}

}  // namespace vexa::cli
