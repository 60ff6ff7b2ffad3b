/*
 * Builds and shows the modal about window and supplies the version text in it. The constructor
 * only lays out the controls; FormCreate fills them with the logo, the deployment's texts and the
 * version of the installed library file. AI_eConf drives the whole run, translating the window
 * before it is shown. The version lookup does not fail outwardly: a file without a version yields
 * -1 numbers, which then appear in the label.
 */
#include "tools/about/VexaConfig.h"

#include "dialogs/VexaDialogs.h"
#include "platform/files/Files.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "tools/about/Deployment.h"
#include "tools/about/ElfVersionNote.h"
#include "tools/about/LibraryFile.h"
#include "ui/ControlRows.h"
#include "ui/TranslateForm.h"

#include <array>
#include <optional>
#include <vector>

namespace vexa::VexaConfig {

TConfFm* ConfFm = nullptr;

namespace {

// A simple logo: the product's initial bars on a white field with a frame.
void DrawLogo(widgets::TBitmap& picture) {
  // The same 400 x 150 as the Image1 control, so the picture fills it exactly.
  picture.SetSize(400, 150);
  widgets::TCanvas& canvas = picture.Canvas();
  canvas.Brush.Color = widgets::clWhite;
  canvas.Pen.Color = widgets::clNavy;
  canvas.Rectangle(0, 0, 400, 150);
  canvas.Brush.Color = widgets::RGB(0, 102, 204);
  for (int bar = 0; bar < 5; ++bar) canvas.FillRect({40 + bar * 64, 40 + bar * 10, 80 + bar * 64, 110 - bar * 10});
}

// The buttons' row.
constexpr int kButtonTop = 441;

}  // namespace

TConfFm::TConfFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 411, 472);
  SetBorderIcons({widgets::biSystemMenu});

  Image1 = widgets::Place<widgets::TImage>(this, this, "Image1", 6, 6, 400, 150);
  Image1->SetVisible(false);  // shown once the logo is drawn

  Label1 = new widgets::TLabel(this);
  Label1->SetName("Label1");
  Label1->SetParent(this);
  // Fixed size with word wrap: a long product line breaks inside the 399-pixel width instead of
  // widening the label.
  Label1->SetAutoSize(false);
  Label1->SetBounds(6, 161, 399, 73);
  Label1->SetAlignment(widgets::taCenter);
  Label1->SetWordWrap(true);

  eaRegLB = widgets::Place<widgets::TListBox>(this, this, "eaRegLB", 6, 355, 399, 79);

  HelpButton = ControlRows::AddButton(*this, "HelpButton", "Help", 6, kButtonTop, 75);
  HelpButton->OnClick = widgets::BindEvent(this, &TConfFm::HelpButtonClick);
  // "Check updates" has no action in this library: the button is kept for the layout
  // users know, and clicking it does nothing.
  UpdatesButton = ControlRows::AddButton(*this, "UpdatesButton", "Check updates", 87, kButtonTop, 150);
  Button1 = ControlRows::AddButton(*this, "Button1", "OK", 330, kButtonTop, 75);
  Button1->SetModalResult(widgets::mrOk);
  // Created last but first in the tab order.
  Button1->SetTabOrder(0);

  DesignDone();
}

void TConfFm::FormCreate(widgets::TObject* Sender) {
  TToolWindowBase::FormCreate(Sender);
  DrawLogo(Image1->Picture());
  Image1->SetVisible(true);

  // GetFileVersion overwrites all four numbers; only its joined text is used here.
  std::int32_t major = 0, minor = 0, release = 0, build = 0;
  const std::string version = GetFileVersion(InstalledLibraryFile(), major, minor, release, build);
  Label1->SetCaption(ProductLine() + "\r\r" + "version: " + version);

  // The contact lines separate label and value by tabs, which this width turns into columns.
  eaRegLB->SetTabWidth(80);
  for (const std::string& line : ContactLines()) eaRegLB->Items().Add(line);
}

void TConfFm::HelpButtonClick(widgets::TObject*) { VexaDialogs::ShowMessage(HelpAddress()); }

void AI_eConf() {
  const widgets::TCommandWindow<TConfFm> shown(ConfFm);
  TranslateForm::LanguageObject(&*shown);
  shown->ShowModal();
}

std::string GetFileVersion(const std::string& sFilename, std::int32_t& nValue1, std::int32_t& nValue2,
                           std::int32_t& nValue3, std::int32_t& nValue4) {
  std::array<std::int32_t, 4> values{-1, -1, -1, -1};
  if (const std::optional<TFileVersion> found = ReadFileVersion(files::Resolve(sFilename))) {
    // The cast keeps the value: both version readers deliver numbers of at most 65535, so a real
    // version cannot be mistaken for the -1 that means none.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::int32_t>((*found)[i]);
  }
  nValue1 = values[0];
  nValue2 = values[1];
  nValue3 = values[2];
  nValue4 = values[3];
  return std::to_string(nValue1) + "." + std::to_string(nValue2) + "." + std::to_string(nValue3) + "." +
         std::to_string(nValue4);
}

}  // namespace vexa::VexaConfig
