// What the generator windows' designs share: option rows of a caption on the left and its
// field or list on the right, each window with its own column widths, and the OK and
// Cancel buttons.
#pragma once

#include <initializer_list>
#include <string_view>

#include "ui/VexaNumericEdit.h"

namespace vexa::widgets {
class TButton;
class TComboBox;
class TForm;
class TLabel;
class TWinControl;
}  // namespace vexa::widgets

namespace vexa::OptionRows {

// Where a box's rows go: the window that owns them, the box they stand in, the width of
// the captions (from x 12) and the left edge and width of the fields.
struct TOptionBox {
  widgets::TForm* window;
  widgets::TWinControl* box;
  int captionWidth;
  int fieldLeft;
  int fieldWidth;
};

// A caption for the row at `top`, set 3 pixels lower to line up with the field's text.
widgets::TLabel* AddCaption(const TOptionBox& rows, std::string_view name, std::string_view caption, int top);

// A numeric field of the given design in the row at `top`.
VexaNumericEdit::TVexaNumericEdit* AddField(const TOptionBox& rows, std::string_view name, int top,
                                            const VexaNumericEdit::TVexaNumericEditDesign& design);

// A drop-down list of `items` in the row at `top`, the first item chosen.
widgets::TComboBox* AddList(const TOptionBox& rows, std::string_view name, int top,
                            std::initializer_list<const char*> items);

// The OK button ("Button2", closing with mrOk) at left, top and the Cancel button
// ("Button1", mrCancel) beside it, as every generator window has them.
void AddOkCancel(widgets::TForm& window, int left, int top, widgets::TButton*& ok, widgets::TButton*& cancel);

}  // namespace vexa::OptionRows
