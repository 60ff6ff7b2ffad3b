/*
 * Measures the area enclosed by the selected paths and lists the net, outer and inner sums in a
 * table. AI_eScale reads the stored unit, opens the window, has the collector gather the shapes
 * and divide their curves, and then AreaSums adds up polygon areas from clD. The order matters:
 * SignedArea joins nodes with straight edges, so curves must be divided before it runs. Rows are
 * written once, as text in the unit read at the start, and the window is shown last.
 */
#include "tools/measure/ScaleForm.h"

#include "collector/CollectorForm.h"
#include "dialogs/VexaDialogs.h"
#include "platform/ini/IniFile.h"
#include "platform/locale/Numbers.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Design.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListView.h"
#include "tools/window/FloatingWindow.h"
#include "tools/window/ToolSettings.h"
#include "ui/ControlRows.h"
#include "ui/ConvertUnits.h"
#include "ui/MessageIndex.h"
#include "ui/TranslateForm.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace vexa::ScaleForm {

std::string INIConfigFile = "c:\\Vexa\\ini\\AI\\Scale\\Config.ini";
TScaleFm* ScaleFm = nullptr;

namespace {

const char* const kSection = "Units";
const char* const kUnitKey = "esUnits";
// The unit of a run without a stored one: vinyl is priced by the square metre.
constexpr std::int32_t kFirstRunUnit = ConvertUnits::UnitMeter;
// Digits kept of an area.
constexpr std::int32_t kAreaDecimals = 4;
// The caption group of the table's rows.
constexpr std::size_t kCaptionGroup = 3;

// The signed area of the polyline through the nodes, closed back to its first node
// (trapezoid sum); no nodes give 0.
double SignedArea(const CollectorForm::TSbpData& subpath) {
  const auto& nodes = subpath.Node;
  const std::size_t n = nodes.size();
  if (n == 0) return 0;
  double sum = 0;
  // Each node is made once: an edge starts where the last one ended.
  const CollectorForm::TNodeData first = nodes[0];
  CollectorForm::TNodeData from = first;
  for (std::size_t k = 0; k < n; ++k) {
    // The last edge leads back to the first node; with a single node it has no length and adds 0.
    const CollectorForm::TNodeData to = (k + 1 == n) ? first : nodes[k + 1];
    // For the rectangle (0,0), (4,0), (4,3), (0,3) the edges add 0, -12, 0 and 0; the opposite
    // direction gives +12, hence the absolute value in AreaSums.
    sum += (from.X + to.X) * 0.5 * (from.Y - to.Y);
    from = to;
  }
  return sum;
}

// The stored unit, when the file holds one that reads as an integer.
std::optional<std::int32_t> StoredUnit() {
  const ini::TIniFile file(INIConfigFile);
  return locale::TryStrToInt(file.ReadString(kSection, kUnitKey, ""));
}

// An area in square millimetres in the unit `unit`, as the table shows it. Codes other
// than 1, 2 and 3 leave square millimetres.
std::string AreaText(double squareMillimetres, std::int32_t unit) {
  // The range is tested before narrowing to 8 bits; a bare cast would turn 257 into 1, a valid
  // unit.
  const std::uint8_t way = (unit >= 0 && unit <= ConvertUnits::UnitDecemetr) ? static_cast<std::uint8_t>(unit) : 0;
  return locale::FloatToStr(ConvertUnits::MM2to(squareMillimetres, way, kAreaDecimals));
}

void AddRow(widgets::TListView& table, const std::string& caption, const std::optional<std::string>& value) {
  widgets::TListItem* row = table.Items().Add();
  row->SetCaption(caption);
  // A row without a value gets no second column entry, which serves for spacers and for a caption
  // standing alone.
  if (value) row->SubItems().Add(*value);
}

}  // namespace

TScaleFm::TScaleFm(widgets::TComponent* owner) : TToolWindow(owner) {
  widgets::DesignWindow(*this, "Vexa", 250, 240);
  SetBorderIcons({widgets::biSystemMenu});

  ListView1 = new widgets::TListView(this);
  ListView1->SetName("ListView1");
  ListView1->SetParent(this);
  ListView1->SetAlign(widgets::alTop);
  ListView1->SetBounds(0, 0, 250, 154);
  ListView1->SetViewStyle(widgets::vsReport);
  // The first column shows a row's caption, the second its sub-item, the area text.
  for (int width : {150, 90}) ListView1->Columns().Add()->SetWidth(width);
  ListView1->SetReadOnly(true);
  ListView1->SetRowSelect(true);
  ListView1->SetColumnClick(false);

  Label1 = widgets::Place<widgets::TLabel>(this, this, "Label1", 10, 166, 65, 13);
  Label1->SetCaption("Units");

  // The item order has to match the unit codes, as AI_eScale uses kFirstRunUnit as an item index
  // and the stored value as a unit.
  esUnits = ControlRows::AddList(this, this, "esUnits", 10, 182, 140, {"mm", "M", "inch", "Decimeter"});

  Button1 = ControlRows::AddButton(*this, "Button1", "OK", 165, 207, 75);

  esUnits->OnChange = widgets::BindEvent(this, &TScaleFm::esUnitsChange);
  Button1->OnClick = widgets::BindEvent(this, &TScaleFm::Button1Click);
  DesignDone();
}

void TScaleFm::FormCreate(widgets::TObject* Sender) {
  TToolWindowBase::FormCreate(Sender);
  TranslateForm::LanguageObject(this);
}

void TScaleFm::FormClose(widgets::TObject* Sender, widgets::TCloseAction& Action) {
  Hide();
  TToolWindowBase::FormClose(Sender, Action);
}

void TScaleFm::Button1Click(widgets::TObject*) {
  if (ToolSettings::SavedOrReported(esUnits, {INIConfigFile, kSection})) Close();
}

void TScaleFm::esUnitsChange(widgets::TObject*) {
  ConvertUnits::ConvertObjectUnitsToChoice(this, *esUnits, 0);
}

TAreaSums AreaSums() {
  TAreaSums sums;
  for (const CollectorForm::TOneShapeData& shape : CollectorForm::clD.Shape) {
    for (const CollectorForm::TSbpData& subpath : shape.Sbp) {
      if (!subpath.IsCurve) continue;
      // The absolute value drops the drawing direction, so IsOutside alone decides where an area
      // goes: an outline of 100 with a hole of 30 ends as Outer 100 and Inner 30.
      const double area = std::fabs(SignedArea(subpath));
      (subpath.IsOutside ? sums.Outer : sums.Inner) += area;
    }
  }
  return sums;
}

void AI_eScale() {
  // Read separately from RestoreSettings so that an absent unit can be told from a stored 0, which
  // means mm.
  const std::optional<std::int32_t> stored = StoredUnit();
  const std::int32_t unit = stored.value_or(kFirstRunUnit);

  // Dropped unshown when there is nothing to show.
  FloatingWindow::TFloatingWindow<TScaleFm> opened(ScaleFm);
  TScaleFm* const window = ScaleFm;
  ToolSettings::RestoreSettings(window, {INIConfigFile, kSection});
  // Placed after the restore, so that the default is not overwritten by it.
  if (!stored) window->esUnits->SetItemIndex(kFirstRunUnit);

  CollectorForm::CollectShapeDataSetParameters(false, false, true, false);
  CollectorForm::CollectShapeData(1);
  CollectorForm::CollectShapeDataDivBezier(CollectorForm::kDivLevel, CollectorForm::kDivTolerance);

  const CollectorForm::TShapeData& shapes = CollectorForm::clD;
  if (shapes.NotCurves > 0) {
    VexaDialogs::ShowMessage(TranslateForm::ErrorStrAI[MessageIndex::kLostObjects] + std::to_string(shapes.NotCurves));
  }
  if (shapes.count == 0) return;

  const TAreaSums sums = AreaSums();
  const auto caption = [](std::size_t entry) { return TranslateForm::ProcCaption(kCaptionGroup, entry); };
  widgets::TListView& table = *window->ListView1;
  // Net area: with Outer 100 and Inner 30 this row shows the equivalent of 70 square millimetres.
  AddRow(table, caption(0), AreaText(sums.Outer - sums.Inner, unit));
  AddRow(table, "", std::nullopt);
  AddRow(table, caption(1), AreaText(sums.Outer, unit));
  AddRow(table, caption(2), AreaText(sums.Inner, unit));
  AddRow(table, "", std::nullopt);
  AddRow(table, caption(3), std::nullopt);
  opened.Show();
}

}  // namespace vexa::ScaleForm
