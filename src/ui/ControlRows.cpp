/*
 * Creates the controls of tool windows at fixed pixel positions, each through Place with its
 * owner, parent and name. The row helpers take their horizontal layout from one TRows, so rows
 * differ only in name, top and content. The design functions merely fill in a record, which takes
 * effect when AddField applies it to a new edit.
 */
#include "ui/ControlRows.h"

#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Label.h"

namespace vexa::ControlRows {

using widgets::Place;

namespace {

constexpr int kCaptionHeight = 13;
constexpr int kFieldHeight = 21;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// Measured from left edge to left edge: 81 less the button width of 75 leaves a gap of 6.
constexpr int kOkToCancel = 81;

}  // namespace

// With top 40 and captionDrop 4 the label starts at 44, while the row's field starts at 40.
widgets::TLabel* AddCaption(const TRows& rows, std::string_view name, std::string_view caption, int top) {
  auto* label = Place<widgets::TLabel>(rows.window, rows.box, name, rows.captionLeft, top + rows.captionDrop,
                                       rows.captionWidth, kCaptionHeight);
  label->SetCaption(caption);
  return label;
}

VexaNumericEdit::TVexaNumericEdit* AddField(const TRows& rows, std::string_view name, int top,
                                            const VexaNumericEdit::TVexaNumericEditDesign& design) {
  auto* edit = Place<VexaNumericEdit::TVexaNumericEdit>(rows.window, rows.box, name, rows.fieldLeft, top,
                                                        rows.fieldWidth, kFieldHeight);
  VexaNumericEdit::ApplyDesign(*edit, design);
  return edit;
}

widgets::TComboBox* AddList(const TRows& rows, std::string_view name, int top,
                            std::initializer_list<const char*> items) {
  return AddList(rows.window, rows.box, name, rows.fieldLeft, top, rows.fieldWidth, items);
}

widgets::TComboBox* AddList(widgets::TComponent* window, widgets::TWinControl* parent, std::string_view name,
                            int left, int top, int width, std::initializer_list<const char*> items) {
  auto* list = Place<widgets::TComboBox>(window, parent, name, left, top, width, kFieldHeight);
  list->SetStyle(widgets::csDropDownList);
  for (const char* item : items) list->Items().Add(item);
  // Must follow the filling, since index 0 needs an item to select.
  list->SetItemIndex(0);
  return list;
}

widgets::TButton* AddButton(widgets::TForm& window, std::string_view name, std::string_view caption, int left,
                            int top, int width) {
  // The window is both owner and parent here, whereas row controls have the window as owner and
  // the box as parent.
  auto* button = Place<widgets::TButton>(&window, &window, name, left, top, width, kButtonHeight);
  button->SetCaption(caption);
  return button;
}

void AddOkCancel(widgets::TForm& window, int left, int top, std::string_view okName, std::string_view cancelName,
                 widgets::TButton*& ok, widgets::TButton*& cancel) {
  ok = AddButton(window, okName, "OK", left, top, kButtonWidth);
  // ConfirmedAndSaved saves only when ShowModal returns this value.
  ok->SetModalResult(widgets::mrOk);
  cancel = AddButton(window, cancelName, "Cancel", left + kOkToCancel, top, kButtonWidth);
  cancel->SetModalResult(widgets::mrCancel);
}

VexaNumericEdit::TVexaNumericEditDesign LengthDesign(std::uint8_t decimal, double minValue, double maxValue,
                                                     double value) {
  VexaNumericEdit::TVexaNumericEditDesign design;
  design.Decimal = decimal;
  design.ValueType = VexaNumericEdit::vtFloat;
  design.MinValue = minValue;
  design.MaxValue = maxValue;
  design.Value = value;
  // ConvertObjectUnits skips fields without this switch. For the others it also replaces Decimal:
  // AddDims 1 gives 1 digit in millimetres, 3 in inches and 4 in metres.
  design.EnableConvert = true;
  return design;
}

VexaNumericEdit::TVexaNumericEditDesign CountDesign(double minValue, double maxValue, double value) {
  VexaNumericEdit::TVexaNumericEditDesign design;
  design.ValueType = VexaNumericEdit::vtInteger;
  design.MinValue = minValue;
  design.MaxValue = maxValue;
  design.Value = value;
  return design;
}

// Digits, limits and the conversion switch are left at the record's defaults, so changing those
// defaults changes every price field.
VexaNumericEdit::TVexaNumericEditDesign PriceDesign(double value) {
  VexaNumericEdit::TVexaNumericEditDesign design;
  design.ValueType = VexaNumericEdit::vtFloat;
  design.Value = value;
  return design;
}

}  // namespace vexa::ControlRows
