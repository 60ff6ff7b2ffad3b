// A window as data: every control an action can name, with what the window dump shows
// of it and what `--set` would take, for `--controls` and `--json`.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vexa::widgets {
class TForm;
}

namespace vexa::cli {

struct TControlDescription {
  std::string Name;
  std::string Class;
  // The key of its name in the language and hint files; empty for a menu item, which
  // is translated by its menu's key.
  std::string Key;
  // The text of its dump line (a list view's header), or for a kind the dump leaves out
  // its caption; on one line as in the dump.
  std::string Text;
  bool Enabled = true;  // it and every control around it are enabled
  bool Visible = true;  // it and every control around it are visible
  bool InDump = false;  // the dump prints it: visible and of a kind that gives lines
  std::string Hint;     // on one line
  std::optional<std::string> Value;  // what --set takes to keep it as it is
  // A list's item texts as the dump shows them; a combo box's items (the dump shows
  // only its text).
  std::vector<std::string> Items;
  std::vector<std::vector<std::string>> Rows;  // a list view's cells
};

struct TWindowDescription {
  std::string Class;
  std::string Caption;
  // The named controls in the dump's order, hidden ones included, then the named items
  // of the window's menus, each menu's tree in order.
  std::vector<TControlDescription> Controls;
};

TWindowDescription DescribeWindow(const widgets::TForm& window);

}  // namespace vexa::cli
