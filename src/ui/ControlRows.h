// Building the designed controls of the tool windows: rows of a caption on the left and
// its field or list on the right, buttons, and the designs of the numeric fields.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "ui/VexaNumericEdit.h"

namespace vexa::widgets {
class TButton;
class TComboBox;
class TComponent;
class TForm;
class TLabel;
class TWinControl;
}  // namespace vexa::widgets

namespace vexa::ControlRows {

// Where a box's rows go: the window that owns them, the box they stand in, the captions'
// left edge and width, the fields' left edge and width, and how much lower a caption
// stands than its field so that it lines up with the field's text.
struct TRows {
  widgets::TForm* window;
  widgets::TWinControl* box;
  int captionLeft;
  int captionWidth;
  int fieldLeft;
  int fieldWidth;
  int captionDrop;
};

// A caption (13 high) for the row whose field is at `top`.
widgets::TLabel* AddCaption(const TRows& rows, std::string_view name, std::string_view caption, int top);

// A numeric field (21 high) of the given design in the row at `top`.
VexaNumericEdit::TVexaNumericEdit* AddField(const TRows& rows, std::string_view name, int top,
                                            const VexaNumericEdit::TVexaNumericEditDesign& design);

// A drop-down list (21 high) of `items` in the row at `top`, the first item chosen.
widgets::TComboBox* AddList(const TRows& rows, std::string_view name, int top,
                            std::initializer_list<const char*> items);

// A drop-down list of `items` anywhere, the first item chosen.
widgets::TComboBox* AddList(widgets::TComponent* window, widgets::TWinControl* parent, std::string_view name,
                            int left, int top, int width, std::initializer_list<const char*> items);

// A button 25 high on the window itself.
widgets::TButton* AddButton(widgets::TForm& window, std::string_view name, std::string_view caption, int left,
                            int top, int width);

// The OK button (`okName`, closing with mrOk) at left, top and the Cancel button
// (`cancelName`, mrCancel) 81 pixels to its right, both 75 x 25.
void AddOkCancel(widgets::TForm& window, int left, int top, std::string_view okName, std::string_view cancelName,
                 widgets::TButton*& ok, widgets::TButton*& cancel);

// A length in millimetres shown with `decimal` digits in the window's unit, from
// minValue to maxValue (both 0: no limits), starting at `value`.
VexaNumericEdit::TVexaNumericEditDesign LengthDesign(std::uint8_t decimal, double minValue, double maxValue,
                                                     double value);
// A whole number from minValue to maxValue, starting at `value`.
VexaNumericEdit::TVexaNumericEditDesign CountDesign(double minValue, double maxValue, double value);
// A price: a real number with 2 digits, no limits, never converted, starting at `value`.
VexaNumericEdit::TVexaNumericEditDesign PriceDesign(double value);

}  // namespace vexa::ControlRows
