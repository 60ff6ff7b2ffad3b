/*
 * Checks the run-time names that widget objects report: their own class name and that of their
 * parent class. ExpectNames compares both answers with an expected pair, and the tests call it for
 * stock widgets, for two form classes that declare themselves with VEXA_CLASS and for one edit
 * class that doesn't. The expected parents are part of the contract, so putting another class
 * between a widget and its parent makes a case here fail.
 */
#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

class TAlignFm : public TForm {
  VEXA_CLASS(TAlignFm, TForm)

 public:
  // DoCreate runs once, at this level. TWiderAlignFm gets it through this constructor and must not
  // call it again.
  explicit TAlignFm(TComponent* owner) : TForm(owner) { DoCreate(); }
};

class TWiderAlignFm : public TAlignFm {
  VEXA_CLASS(TWiderAlignFm, TAlignFm)

 public:
  explicit TWiderAlignFm(TComponent* owner) : TAlignFm(owner) {}
};

// Has no VEXA_CLASS line, so the name queries fall through to the TEdit answers: "TEdit" and
// "TCustomEdit".
class TUndeclaredEdit : public TEdit {
 public:
  using TEdit::TEdit;
};

struct ClassNames {
  std::string name;
  std::string parent;
};

void ExpectNames(const TObject& object, const ClassNames& expected) {
  EXPECT_EQ(object.ClassName(), expected.name);
  // The expected name is added to the message because a failure is reported at this line,
  // whichever widget was being checked.
  EXPECT_EQ(object.ClassParentName(), expected.parent) << expected.name;
}

TEST(ClassNames, EveryKindAnswersItsPlatformName) {
  TForm form(nullptr);
  ExpectNames(form, {"TForm", "TCustomForm"});
  // The widgets made with new belong to the form, which frees them when it goes out of scope. They
  // get no parent control, so the names must not depend on being placed in a window.
  ExpectNames(*new TPanel(&form), {"TPanel", "TCustomPanel"});
  ExpectNames(*new TGroupBox(&form), {"TGroupBox", "TCustomGroupBox"});
  ExpectNames(*new TPageControl(&form), {"TPageControl", "TCustomTabControl"});
  ExpectNames(*new TTabSheet(&form), {"TTabSheet", "TWinControl"});
  ExpectNames(*new TLabel(&form), {"TLabel", "TCustomLabel"});
  ExpectNames(*new TButton(&form), {"TButton", "TButtonControl"});
  ExpectNames(*new TBitBtn(&form), {"TBitBtn", "TButton"});
  ExpectNames(*new TSpeedButton(&form), {"TSpeedButton", "TGraphicControl"});
  ExpectNames(*new TEdit(&form), {"TEdit", "TCustomEdit"});
  ExpectNames(*new TComboBox(&form), {"TComboBox", "TCustomComboBox"});
  ExpectNames(*new TComboBoxEx(&form), {"TComboBoxEx", "TCustomComboBoxEx"});
  ExpectNames(*new TColorBox(&form), {"TColorBox", "TCustomColorBox"});
  ExpectNames(*new TCheckBox(&form), {"TCheckBox", "TCustomCheckBox"});
  ExpectNames(*new TRadioButton(&form), {"TRadioButton", "TButtonControl"});
  ExpectNames(*new TListView(&form), {"TListView", "TCustomListView"});
  ExpectNames(*new TListBox(&form), {"TListBox", "TCustomListBox"});
  ExpectNames(*new TCheckListBox(&form), {"TCheckListBox", "TCustomListBox"});
  ExpectNames(*new TTreeView(&form), {"TTreeView", "TCustomTreeView"});
  ExpectNames(*new TMainMenu(&form), {"TMainMenu", "TMenu"});
  ExpectNames(*new TPopupMenu(&form), {"TPopupMenu", "TMenu"});
  ExpectNames(*new TMenuItem(&form), {"TMenuItem", "TComponent"});
  ExpectNames(*new TToolBar(&form), {"TToolBar", "TToolWindow"});
  ExpectNames(*new TToolButton(&form), {"TToolButton", "TGraphicControl"});
  ExpectNames(*new TImage(&form), {"TImage", "TGraphicControl"});
  ExpectNames(*new TImageList(&form), {"TImageList", "TDragImageList"});
  ExpectNames(*new TProgressBar(&form), {"TProgressBar", "TWinControl"});
  ExpectNames(*new TTimer(&form), {"TTimer", "TComponent"});
  ExpectNames(*new TBevel(&form), {"TBevel", "TGraphicControl"});
  ExpectNames(*new TSaveDialog(&form), {"TSaveDialog", "TOpenDialog"});
}

TEST(ClassNames, DerivedWindowsAnswerTheirOwnAndTheirParentsName) {
  TAlignFm align(nullptr);
  ExpectNames(align, {"TAlignFm", "TForm"});
  TWiderAlignFm wider(nullptr);
  // The parent is the nearest declared class, TAlignFm, and not the TForm further up.
  ExpectNames(wider, {"TWiderAlignFm", "TAlignFm"});
}

TEST(ClassNames, AClassWithoutDeclarationAnswersItsParentsNames) {
  TUndeclaredEdit edit(nullptr);
  ExpectNames(edit, {"TEdit", "TCustomEdit"});
}

}  // namespace
}  // namespace vexa::widgets::testing
