// The table of commands run against a drawing host, shared by the suites of every host:
// the document host in process, and the fake drawing host over COM in the Windows build.
// Each row names a command, the drawing it runs on (DrawingText.h statements), what the
// user does, and what must show afterwards, read back through the host interface and the
// windows. A row runs the same on every host.
//
// HostCommands.txt holds the rows, one block each:
//   row <name>
//   command <MNo> ...               the row runs once for each number
//   <drawing statements>            file, artboard, layer, path, compound
//   modal <action>                  done on the modal window of the action's class
//                                   while it waits (one it leaves open fails the row)
//   then <action>                   done after the command returns, on a floating
//                                   window or on the drawing
//   expect text <Form> <Control> <text>       a control's text
//   expect line <Form> <Control> <n> <text>   line n (from 1) of a control's text
//   expect caption <Form> <text>              a window's title
//   expect row <Form> <ListView> <n> <text>   row n (from 1) of a list view, its cells
//                                             joined by '|'
//   expect items <count>                      page items in the active layer
//   expect size <n> <width> <height>          selected item n (from 1), in points
//   expect position <n> <left> <top>          the same item's top left corner
//   expect no window                          none of ours is open
//   expect unchanged                          no item changed, added or deleted
//   end
// Actions: click <Form> <Control>, type <Form> <Control> <text> and select <Form>
// <ComboBox> <index>, Form being the window's class name; selectitems <n> ... selects
// the drawing's items at those positions (from 1, in the drawing's order; none when no
// number follows), through the host, as the user would in it. A modal action may also
// be "expect" and one of the window text expectations above, checked while the window
// waits. Coordinates are points; texts run to the end of the line, "${version}" in them
// standing for this build's version.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "entry/HostCommandRows.h"

namespace vexa::testing {

// The host's side of a row, reached on its model in process or over COM.
struct TDrawingHost {
  std::function<void(const std::string& drawingText)> open;
  // Positions as in "selectitems" ("1 3").
  std::function<void(const std::string& positions)> select;
  // "" when no item changed since the drawing was opened, else what did.
  std::function<std::string()> changes;
};

// Runs `row`: `host` opens its drawing, then the command runs with the actions played as
// the user; returns what differs from the expectations (empty when the row passes). The
// host connection stays for the next row.
std::vector<std::string> RunHostCommandRow(const THostCommandRow& row, const TDrawingHost& host);

// Puts the built library of this host version where the about window reads its version
// ("c:\Vexa\" + its file name, below `settingsRoot`), as the plug-in is installed.
void InstallBuiltLibrary(const std::filesystem::path& settingsRoot);

}  // namespace vexa::testing
