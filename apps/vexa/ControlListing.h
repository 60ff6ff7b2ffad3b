// The text of `vexa --controls`: a window's controls one by one, each with what an action
// needs to know of it.
//
//   == TGridFm "Vexa"
//   GW: TVexaNumericEdit, enabled, visible
//     key: 0006495
//     text: 50,00
//     value: 50
//     hint: Width of one cell
//   egUnits: TComboBox, enabled, visible
//     key: 0032891
//     text: mm
//     value: 0
//     item 0: mm
//     item 1: M
//
// The first line of a control gives its name, class, and "enabled" or "disabled",
// "visible" or "hidden"; then, where there is one, the key of its name in the language
// and hint files, its text (caption), the value --set
// takes to keep it as it is, its hint, its items ("item I: TEXT") and a list view's rows
// ("row I: " and the cells joined by tabs).
#pragma once

#include <string>

namespace vexa::cli {

struct TWindowDescription;

std::string ListControls(const TWindowDescription& window);

}  // namespace vexa::cli
