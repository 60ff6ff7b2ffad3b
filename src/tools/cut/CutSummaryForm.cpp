/*
 * Shows the results of a cut in a small window with a two-column list and an OK button.
 * ShowSummary opens the window, fills the list from SummaryRows and then shows it. SummaryRows
 * only builds caption and value pairs and touches no window, so the texts can be had without
 * opening one.
 */
#include "tools/cut/CutSummaryForm.h"

#include "platform/locale/Numbers.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/ListView.h"
#include "tools/cut/CutCaptions.h"
#include "tools/cut/HpglWriter.h"
#include "tools/window/FloatingWindow.h"
#include "ui/ControlRows.h"
#include "ui/TranslateForm.h"

#include <cmath>

namespace vexa::CutSummaryForm {

TCutSummaryFm* CutSummaryFm = nullptr;

namespace {

// Lengths arrive in millimetres: 2500 is formatted as 2.5 before the unit is added.
std::string Metres(double millimetres) { return locale::FloatToStrF(millimetres / 1000, 3) + " m"; }

}  // namespace

TCutSummaryFm::TCutSummaryFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 300, 190);
  SetBorderIcons({widgets::biSystemMenu});

  ListView1 = new widgets::TListView(this);
  ListView1->SetName("ListView1");
  ListView1->SetParent(this);
  ListView1->SetAlign(widgets::alTop);
  ListView1->SetBounds(0, 0, 300, 140);
  ListView1->SetViewStyle(widgets::vsReport);
  // One column for the caption and one for the value; together they take 296 of the list's 300
  // units. ShowSummary relies on there being two, as it puts the value in the first subitem.
  for (int width : {120, 176}) ListView1->Columns().Add()->SetWidth(width);
  ListView1->SetReadOnly(true);
  ListView1->SetRowSelect(true);
  ListView1->SetColumnClick(false);

  Button1 = ControlRows::AddButton(*this, "Button1", "OK", 215, 155, 75);
  Button1->OnClick = widgets::BindEvent(this, &TCutSummaryFm::Button1Click);
  DesignDone();
}

void TCutSummaryFm::FormCreate(widgets::TObject* Sender) {
  // The base class does its part first, then the window's texts are translated.
  TToolWindowBase::FormCreate(Sender);
  TranslateForm::LanguageObject(this);
}

void TCutSummaryFm::FormClose(widgets::TObject* Sender, widgets::TCloseAction& Action) {
  // The window is hidden before the base class handles the close.
  Hide();
  TToolWindowBase::FormClose(Sender, Action);
}

void TCutSummaryFm::Button1Click(widgets::TObject*) { Close(); }

std::vector<std::pair<std::string, std::string>> SummaryRows(const std::string& fileName,
                                                             const HpglWriter::TCutSummary& summary) {
  using namespace CutCaptions;
  // Rounded once, before the split into minutes and seconds: 119.7 becomes 120 and reads 2 minutes
  // 0 seconds, where rounding the parts separately could give 1 minute 60.
  const long long seconds = std::llround(summary.Seconds);
  return {
      {CutCaption(kCutFile), fileName},
      {CutCaption(kPaths), std::to_string(summary.Paths)},
      {CutCaption(kCutLength), Metres(summary.CutLength)},
      {CutCaption(kPenUpTravel), Metres(summary.Travel)},
      {CutCaption(kEstimatedTime), std::to_string(seconds / 60) + " " + CutCaption(kMinutes) + " " +
                                       std::to_string(seconds % 60) + " " + CutCaption(kSeconds)},
  };
}

void ShowSummary(const std::string& fileName, const HpglWriter::TCutSummary& summary) {
  // The holder is given the global CutSummaryFm, and the rows are added through it before Show, so
  // the list is already filled when the window appears.
  FloatingWindow::TFloatingWindow<TCutSummaryFm> opened(CutSummaryFm);
  for (const auto& [caption, value] : SummaryRows(fileName, summary)) {
    widgets::TListItem* row = opened->ListView1->Items().Add();
    row->SetCaption(caption);
    row->SubItems().Add(value);
  }
  opened.Show();
}

}  // namespace vexa::CutSummaryForm
