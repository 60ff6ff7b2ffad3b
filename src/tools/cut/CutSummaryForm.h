// What a written cut file makes the cutter do, in a small floating table: the file, the
// number of paths, the cut length, the pen-up travel and the estimated time.
#pragma once

#include <string>

#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TButton;
class TListView;
}  // namespace vexa::widgets
namespace vexa::HpglWriter {
struct TCutSummary;
}

namespace vexa::CutSummaryForm {

// Caption "Vexa", client 300 x 190, single border with only the close box, centred, on
// top, key preview; translated when created. Escape or "OK" closes it.
class TCutSummaryFm : public ToolWindow::TFloatingToolWindow<TCutSummaryFm> {
  VEXA_CLASS(TCutSummaryFm, TForm)

 public:
  explicit TCutSummaryFm(widgets::TComponent* owner);

  void FormCreate(widgets::TObject* Sender);
  void FormClose(widgets::TObject* Sender, widgets::TCloseAction& Action);
  void Button1Click(widgets::TObject* Sender);

  widgets::TListView* ListView1;  // caption, value
  widgets::TButton* Button1;      // OK
};

// The window while it is open; null otherwise.
extern TCutSummaryFm* CutSummaryFm;

// The rows of the table: caption and value, lengths in metres, the time in minutes and
// seconds.
std::vector<std::pair<std::string, std::string>> SummaryRows(const std::string& fileName,
                                                             const HpglWriter::TCutSummary& summary);

// Opens a new summary window over the host and leaves it to the message loop.
void ShowSummary(const std::string& fileName, const HpglWriter::TCutSummary& summary);

}  // namespace vexa::CutSummaryForm
