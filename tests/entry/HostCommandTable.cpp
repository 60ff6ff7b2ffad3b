/*
 * Runs one row of the command table inside the test process and returns what differed from its
 * expectations. The drawing is opened first, then the modal actions are queued on a scripted
 * agent, since a modal window holds up RunCommand until it is closed. The floating actions and the
 * expectations follow once the command has returned. Act plays a single action on a form, and
 * Check answers an expectation with an empty string or a description of the difference.
 */
#include "entry/HostCommandTable.h"

#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "entry/VexaStarter.h"
#include "host/IllustratorTLB.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/ScriptedAgent.h"
#include "platform/widgets/Screen.h"

namespace vexa::testing {

namespace {

// Plays `action` ("click Form Control" or "type Form Control text") on `form`.
void Act(widgets::TForm& form, const std::string& action) {
  // The names bind by position, so they depend on the field order of THostAction. The form class
  // is not used here, as the caller has already found the form.
  const auto [verb, formClass, control, value] = ParseHostAction(action);
  widgets::TComponent& found = widgets::FindOrFail(form, control);
  auto* target = dynamic_cast<widgets::TControl*>(&found);
  if (target == nullptr) throw std::runtime_error(control + " is no control");
  if (verb == "click") {
    widgets::Click(*target);
  } else if (verb == "select") {
    auto* list = dynamic_cast<widgets::TComboBox*>(target);
    if (list == nullptr) throw std::runtime_error(control + " is no combo box");
    widgets::SelectItem(*list, std::stoi(value));
  } else if (verb == "type") {
    auto* field = dynamic_cast<widgets::TWinControl*>(target);
    if (field == nullptr) throw std::runtime_error(control + " takes no text");
    widgets::TypeText(*field, value);
  } else {
    throw std::runtime_error("unknown action " + verb);
  }
}

// For an "expect" action this is the form named inside the expectation, so the check waits for its
// window like any other step.
std::string FormClassOf(const std::string& action) { return ParseHostAction(action).formClass; }

// Gives the first open form of that class in the screen's order, or null when there is none.
widgets::TForm* OpenForm(const std::string& className) {
  for (int i = 0; i < widgets::Screen().FormCount(); ++i) {
    widgets::TForm* form = widgets::Screen().Forms(i);
    if (form->ClassName() == className) return form;
  }
  return nullptr;
}

// What `form` shows where the expectation looks.
std::string WindowTextCheck(widgets::TForm& form, const TWindowTextExpectation& expectation) {
  if (expectation.kind == "caption") return WindowTextDifference(expectation, form.Caption());
  // The cast passes a null on, so a component that is missing and one that is no control end in
  // the same message.
  auto* shown = dynamic_cast<widgets::TControl*>(widgets::FindComponentDeep(form, expectation.control));
  if (shown == nullptr) return "no control " + expectation.control;
  return WindowTextDifference(expectation, shown->Text());
}

std::string Check(const std::string& expectation, const TDrawingHost& host) {
  if (const std::optional<TWindowTextExpectation> text = ParseWindowTextExpectation(expectation)) {
    widgets::TForm* form = OpenForm(text->formClass);
    if (form == nullptr) return "no window " + text->formClass;
    return WindowTextCheck(*form, *text);
  }
  std::istringstream in(expectation);
  std::string kind;
  in >> kind;
  // Compares the whole text, because `kind` holds just the first word, "no".
  if (expectation == "no window") {
    if (widgets::Screen().FormCount() > 0) return widgets::Screen().Forms(0)->ClassName() + " is open";
    return "";
  }
  // The host's own account of its changes serves as the difference, so it has to be empty for an
  // untouched drawing.
  if (kind == "unchanged") return host.changes();
  if (kind == "row") {
    std::string formClass, control;
    int index = 0;
    in >> formClass >> control >> index;
    std::string expected = RestOfLine(in);
    widgets::TForm* form = OpenForm(formClass);
    if (form == nullptr) return "no window " + formClass;
    auto* list = dynamic_cast<widgets::TListView*>(widgets::FindComponentDeep(*form, control));
    if (list == nullptr) return "no list view " + control;
    // Rows count from 1. A missing or unreadable number leaves index at 0, which is refused here
    // too.
    if (index < 1 || index > list->Items().Count()) return "no row " + std::to_string(index);
    const widgets::TListItem& item = *list->Items()[index - 1];
    std::string shown = item.Caption();
    // Joins the columns the way the table writes them: caption "A" with subitems "1" and "2" is
    // compared as "A|1|2".
    for (const std::string& value : item.SubItems().All()) shown += "|" + value;
    if (shown != expected) return "row " + std::to_string(index) + " shows \"" + shown + "\", not \"" + expected + "\"";
    return "";
  }
  // From here on the kinds look into the drawing; those above must also work when no document is
  // open.
  auto document = IllustratorTLB::ai ? IllustratorTLB::ai->ActiveDocument() : nullptr;
  if (!document) return "no document";
  if (kind == "items") {
    int expected = 0;
    in >> expected;
    auto layer = document->ActiveLayer();
    int count = layer->PathItems()->Count() + layer->CompoundPathItems()->Count();
    if (count != expected) return std::to_string(count) + " items, not " + std::to_string(expected);
    return "";
  }
  if (kind == "size" || kind == "position") {
    // Two numbers of selected item n: its width and height, or its top left corner.
    std::size_t index = 0;
    double first = 0, second = 0;
    in >> index >> first >> second;
    auto selection = document->Selection();
    // The index is unsigned, so 0 must be turned away before the subtraction below, which would
    // wrap around.
    if (index < 1 || index > selection.size()) return "no selected item " + std::to_string(index);
    auto& item = selection[index - 1];
    // Width and height travel as a point, so that both kinds share one comparison.
    Illustrator_TLB::TPoint shown =
        kind == "size" ? Illustrator_TLB::TPoint{item->Width(), item->Height()} : item->Position();
    return FigureDifference(kind, index, first, second, shown.x, shown.y);
  }
  return "unknown expectation " + kind;
}

}  // namespace

std::vector<std::string> RunHostCommandRow(const THostCommandRow& row, const TDrawingHost& host) {
  host.open(row.drawing);
  widgets::TScriptedAgent agent;
  // Only the row's actions act: a modal window they leave open fails the row.
  agent.SetUnstickPolicy([](widgets::TForm&) { return false; });
  std::vector<std::string> differences;
  for (const std::string& action : row.modalActions) {
    // Queued before the try block: a malformed "expect" action throws to the caller here, before
    // the command has started.
    agent.Then(FormClassOf(action), [action, &differences](widgets::TForm& form) {
      const THostAction parsed = ParseHostAction(action);
      if (parsed.verb != kExpect) {
        Act(form, action);
        return;
      }
      // The optional can be read without a test, because ParseHostAction throws for an expectation
      // that does not parse.
      const std::string difference = WindowTextCheck(form, *ParseWindowTextExpectation(parsed.value));
      if (!difference.empty()) differences.push_back(action + ": " + difference);
    });
  }
  try {
    // The agent acts for the user until this block is left, thus during the command and also
    // during the floating actions.
    widgets::TUserAgentScope scope(agent);
    VexaStarter::RunCommand(row.command);
    for (const std::string& action : row.floatingActions) {
      const THostAction parsed = ParseHostAction(action);
      // Selecting works on the host's drawing and names no form, so it must be handled before a
      // window is looked up.
      if (parsed.verb == kSelectItems) {
        host.select(parsed.value);
        continue;
      }
      widgets::TForm* form = OpenForm(parsed.formClass);
      // Ends the row: the remaining actions and expectations are skipped and the message becomes a
      // difference. An expectation that is not met is merely added to the list, and the next one
      // is still checked.
      if (form == nullptr) throw std::runtime_error("no window for " + action);
      Act(*form, action);
    }
    for (const std::string& expectation : row.expectations) {
      std::string difference = Check(expectation, host);
      if (!difference.empty()) differences.push_back(expectation + ": " + difference);
    }
  } catch (const std::exception& e) {
    differences.push_back(std::string("the command failed: ") + e.what());
  }
  // Reached after success and failure alike. A window left open would mislead the next row, whose
  // "no window" check and form lookups cover all open forms.
  widgets::DestroyAllForms();
  return differences;
}

void InstallBuiltLibrary(const std::filesystem::path& settingsRoot) {
  const std::filesystem::path built = VEXA_BUILT_LIBRARY;
  // Keeps the library's file name and replaces an existing copy, so repeated calls with the same
  // root succeed.
  std::filesystem::copy_file(built, settingsRoot / built.filename(), std::filesystem::copy_options::overwrite_existing);
}

}  // namespace vexa::testing
