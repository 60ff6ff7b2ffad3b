/*
 * Builds the shared parts of the generator dialogs: caption, field and list rows, and the button
 * pair. The row functions take their positions from one TOptionBox, so a window sets its column
 * layout once and varies the top and name from row to row. Row controls are placed with the window
 * and its box, the buttons with the window itself.
 */
#include "tools/generate/OptionRows.h"

#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Label.h"

namespace vexa::OptionRows {

using widgets::Place;

widgets::TLabel* AddCaption(const TOptionBox& rows, std::string_view name, std::string_view caption, int top) {
  auto* label = Place<widgets::TLabel>(rows.window, rows.box, name, 12, top + 3, rows.captionWidth, 13);
  label->SetCaption(caption);
  return label;
}

VexaNumericEdit::TVexaNumericEdit* AddField(const TOptionBox& rows, std::string_view name, int top,
                                            const VexaNumericEdit::TVexaNumericEditDesign& design) {
  auto* edit = Place<VexaNumericEdit::TVexaNumericEdit>(rows.window, rows.box, name, rows.fieldLeft, top,
                                                        rows.fieldWidth, 21);
  VexaNumericEdit::ApplyDesign(*edit, design);
  return edit;
}

widgets::TComboBox* AddList(const TOptionBox& rows, std::string_view name, int top,
                            std::initializer_list<const char*> items) {
  auto* list = Place<widgets::TComboBox>(rows.window, rows.box, name, rows.fieldLeft, top, rows.fieldWidth, 21);
  list->SetStyle(widgets::csDropDownList);
  for (const char* item : items) list->Items().Add(item);
  // Chosen after the loop, since index 0 needs an item to refer to.
  list->SetItemIndex(0);
  return list;
}

void AddOkCancel(widgets::TForm& window, int left, int top, widgets::TButton*& ok, widgets::TButton*& cancel) {
  ok = Place<widgets::TButton>(&window, &window, "Button2", left, top, 75, 25);
  ok->SetCaption("OK");
  ok->SetModalResult(widgets::mrOk);
  // The offset of 81 is the OK button's width of 75 plus a gap of 6, so at left 103 Cancel starts
  // at 184.
  cancel = Place<widgets::TButton>(&window, &window, "Button1", left + 81, top, 75, 25);
  cancel->SetCaption("Cancel");
  cancel->SetModalResult(widgets::mrCancel);
}

}  // namespace vexa::OptionRows
