/*
 * Exercises the price dialog directly, without a report behind it. The fixture writes two small
 * price files into a temporary settings root and fills both combo boxes with item names; picking a
 * name puts that item's price, scaled to the current unit, into the matching numeric edit. The
 * last test runs the same dialog modally through a scripted agent.
 */
#include <gtest/gtest.h>

#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/ScriptedAgent.h"
#include "support/TempSettingsRoot.h"
#include "tools/cost/CostEditForm.h"
#include "ui/TranslateForm.h"
#include "ui/UiTestSupport.h"
#include "ui/VexaNumericEdit.h"

namespace vexa::CostEditForm {
namespace {

using namespace widgets;

class LinePriceDialog : public ::testing::Test {
 protected:
  LinePriceDialog() {
    TranslateForm::LoadCaptions();
    root.Write("ini/AI/Cost/Sheet.ini", "[Banner]\nCost=0.012\n[No price]\n");
    root.Write("ini/AI/Cost/Cut.ini", "[Plotter]\nCost=0.005\n");
    for (const char* name : {"Banner", "No price"}) dialog.ComboBox1->Items().Add(name);
    dialog.ComboBox2->Items().Add("Plotter");
  }

  testing::TempSettingsRoot root;
  testing::DecimalSeparatorScope point{'.'};
  TCostEditFm dialog{nullptr};
};

TEST_F(LinePriceDialog, IsDesignedAsAToolWindow) {
  EXPECT_EQ(dialog.Caption(), "Vexa");
  EXPECT_EQ(dialog.ExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
  EXPECT_EQ(dialog.FormStyle(), fsStayOnTop);
  EXPECT_EQ(dialog.Button1->Caption(), "OK");
  EXPECT_EQ(dialog.Button1->ModalResult(), mrOk);
  EXPECT_EQ(dialog.ComboBox1->Style(), csDropDown);  // typing allowed
  EXPECT_EQ(dialog.VexaNumericEdit1->Value(), 100);
  EXPECT_EQ(dialog.VexaNumericEdit1->Koef(), 1);
  EXPECT_FALSE(dialog.VexaNumericEdit1->EnableConvert());
}

TEST_F(LinePriceDialog, PickingAnItemShowsItsPricePerUnit) {
  dialog.Units = 1;
  SelectItem(*dialog.ComboBox1, 0);
  EXPECT_DOUBLE_EQ(dialog.VexaNumericEdit1->Value(), 12);
  SelectItem(*dialog.ComboBox2, 0);
  EXPECT_DOUBLE_EQ(dialog.VexaNumericEdit2->Value(), 5);
  // The item is picked again after the unit change: 0.012 per millimetre is 0.012 * 1000 = 12 in
  // unit 1 and 0.012 * 25.4 = 0.3048 in unit 2.
  dialog.Units = 2;
  SelectItem(*dialog.ComboBox1, 0);
  EXPECT_DOUBLE_EQ(dialog.VexaNumericEdit1->Value(), 0.3048);
}

TEST_F(LinePriceDialog, AnItemWithoutCostIsPricedAtOneHundredPerMillimetre) {
  // Without a Cost key the dialog falls back to 100 per millimetre, hence 100 * 1000 = 100000.
  // LoadPrices reads the same gap as 0, so the two fallbacks differ.
  dialog.Units = 1;
  SelectItem(*dialog.ComboBox1, 1);
  EXPECT_EQ(dialog.VexaNumericEdit1->Value(), 100000);
  EXPECT_EQ(dialog.VexaNumericEdit1->Text(), "100000.00");
}

TEST_F(LinePriceDialog, EscapeCancelsAndOkConfirms) {
  TScriptedAgent agent;
  agent.SetUnstickPolicy([](TForm&) { return false; });
  TUserAgentScope scope(agent);
  // The step has to be queued before ShowModal, which returns only once the dialog has closed.
  agent.Then("TCostEditFm", [](TForm& window) { PressKey(window, 27); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  agent.Then("TCostEditFm", [](TForm& window) { Click(Find<TButton>(window, "Button1")); });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
}

}  // namespace
}  // namespace vexa::CostEditForm
