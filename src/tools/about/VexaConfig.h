// The about window (commands 50 to 53): the logo, the product line with the library's
// version, the maker's contact lines, and the help address on demand.
#pragma once

#include <cstdint>
#include <string>

#include "tools/window/ToolWindow.h"

namespace vexa::widgets {
class TButton;
class TImage;
class TLabel;
class TListBox;
}  // namespace vexa::widgets

namespace vexa::VexaConfig {

// Caption "Vexa" (translatable, section "TConfFm"), client 411 x 472, single border with
// only the close box, centred, on top, Tahoma 8, key preview. Escape closes it.
class TConfFm : public ToolWindow::TModalToolWindow<TConfFm> {
  VEXA_CLASS(TConfFm, TForm)

 public:
  explicit TConfFm(widgets::TComponent* owner);

  // Tool-window style, the logo, the version line in Label1 and the contact lines.
  void FormCreate(widgets::TObject* Sender);
  // Shows the help address in the message dialog; nothing is opened in a browser.
  void HelpButtonClick(widgets::TObject* Sender);

  widgets::TImage* Image1;
  widgets::TLabel* Label1;
  widgets::TListBox* eaRegLB;
  widgets::TButton* HelpButton;
  widgets::TButton* UpdatesButton;
  widgets::TButton* Button1;
};

// The about window while it is shown; null otherwise.
extern TConfFm* ConfFm;

// Creates the about window, translates it, shows it modally and frees it.
void AI_eConf();

// The version of the file sFilename (written the system's way, "c:\Vexa\..."): the four
// numbers major, minor, release and build through the out-parameters and joined by "."
// as the result. A file without a version (or none at all) gives -1 for each number and
// "-1.-1.-1.-1".
std::string GetFileVersion(const std::string& sFilename, std::int32_t& nValue1, std::int32_t& nValue2,
                           std::int32_t& nValue3, std::int32_t& nValue4);

}  // namespace vexa::VexaConfig
