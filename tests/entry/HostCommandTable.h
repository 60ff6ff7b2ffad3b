// The table of commands run against a drawing host, shared by the suites of every host:
// the document host in process, and the fake drawing host over COM in the Windows build.
// Each row names a command, the drawing it runs on (DrawingText.h statements), what the
// user does, and what must show afterwards, read back through the host interface and the
// windows. A row runs the same on every host.
//
// HostCommands.txt holds the rows, one block each:
//   row <name>
//   command <MNo>
//   <drawing statements>            file, artboard, layer, path, compound
//   modal <action>                  done on the modal window of the action's class
//                                   while it waits
//   then <action>                   done on a floating window after the command returns
//   expect text <Form> <Control> <text>       a control's text
//   expect row <Form> <ListView> <n> <text>   row n (from 1) of a list view, its cells
//                                             joined by '|'
//   expect items <count>                      page items in the active layer
//   expect size <n> <width> <height>          selected item n (from 1), in points
//   expect position <n> <left> <top>          the same item's top left corner
//   end
// Actions: click <Form> <Control>, type <Form> <Control> <text> and select <Form>
// <ComboBox> <index>, Form being the window's class name. Coordinates are points; texts run to the end of the line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "entry/HostCommandRows.h"

namespace vexa::testing {

// Runs `row`: `openDrawing` gives the host its drawing, then the command runs with the
// actions played as the user; returns what differs from the expectations (empty when
// the row passes). The host connection stays for the next row.
std::vector<std::string> RunHostCommandRow(const THostCommandRow& row,
                                           const std::function<void(const std::string&)>& openDrawing);

}  // namespace vexa::testing
