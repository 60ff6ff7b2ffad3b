/*
 * Drives the replace tool window the way a user does: AI_Replace opens it, one button stores the
 * selected object as the master in RPLOS, and another replaces the current selection with copies
 * of that master. RPLOS outlives the window, while ReplaceFm points at the open window and
 * FormShown tells whether one is open. The cases open the window before pressing a button, and
 * they manage the selection with care because AddRectangle selects what it adds unless told
 * otherwise.
 */
#include "tools/arrange/ReplaceForm.h"

#include "platform/widgets/Panels.h"
#include "platform/widgets/Screen.h"
#include "tools/arrange/ArrangeTestSupport.h"

#include <algorithm>

namespace vexa::ReplaceForm {
namespace {

using namespace widgets;
using ReplaceProgressForm::RPLOS;

class ReplaceWindowTest : public testing::ArrangeTest {
 protected:
  // Makes `item` the whole selection.
  void SelectOnly(const std::shared_ptr<document::TItem>& item) {
    document_->ClearSelection();
    document_->Select(item);
  }
  // Looks the button up by component name in the global ReplaceFm, so a window must be open before
  // this is called.
  void Press(const char* button) { Click(Find<TSpeedButton>(*ReplaceFm, button)); }
};

TEST_F(ReplaceWindowTest, TheWindowIsDesignedWithItsTwoButtons) {
  TReplaceFm window(nullptr);
  EXPECT_EQ(window.Caption(), "Vexa");
  EXPECT_EQ(window.BorderStyle(), bsSingle);
  EXPECT_EQ(window.FormStyle(), fsStayOnTop);
  EXPECT_EQ(window.Position(), poScreenCenter);
  EXPECT_TRUE(window.KeyPreview());
  EXPECT_EQ(window.ExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
  EXPECT_EQ(window.ClientWidth(), 214);
  EXPECT_EQ(window.ClientHeight(), 143 + 1);
  EXPECT_EQ(window.GroupBox1->Caption(), "Options");
  for (TSpeedButton* button : {window.SpeedButton2, window.SpeedButton3}) {
    EXPECT_EQ(button->Parent(), window.GroupBox1);
    EXPECT_EQ(button->Width(), 180);
    EXPECT_EQ(button->Height(), 30);
  }
  EXPECT_EQ(window.SpeedButton2->Caption(), "Set Master-shape");
  EXPECT_EQ(window.SpeedButton3->Caption(), "Replace with Master-Shape");
  EXPECT_EQ(window.ApplyButton->Caption(), "Close");
  // Window coordinates grow downwards, so the Close button must start at or below the bottom edge
  // of the group box.
  EXPECT_GE(window.ApplyButton->Top(), window.GroupBox1->Top() + window.GroupBox1->Height());
}

TEST_F(ReplaceWindowTest, SetTheMasterThenReplaceTheSelectedObjects) {
  auto master = AddRectangle({200, 200, 10, 10});
  AI_Replace();
  ASSERT_NE(ReplaceFm, nullptr);
  Press("SpeedButton2");
  EXPECT_EQ(RPLOS, master);

  // Adding the master also selected it. Once that is cleared, the selection holds just the three
  // rectangles added next.
  document_->ClearSelection();
  auto a = AddRectangle({0, 100, 20, 10});
  auto b = AddRectangle({50, 100, 30, 40});
  auto c = AddRectangle({100, 50, 5, 5});
  Press("SpeedButton3");
  EXPECT_TRUE(a->IsRemoved());
  EXPECT_TRUE(b->IsRemoved());
  EXPECT_TRUE(c->IsRemoved());
  const auto items = ItemsOf(*layer_);
  ASSERT_EQ(items.size(), 4u);
  // Document y grows upwards, so a box has its centre at left + width / 2 and top - height / 2.
  // The first object, 20 x 10 at (0, 100), is centred on (10, 95), and a 10 x 10 copy centred
  // there has its top-left corner at (5, 100).
  EXPECT_BOX_MM(*items[1], 10 - 5, 95 + 5, 10, 10);
  EXPECT_BOX_MM(*items[2], 65 - 5, 80 + 5, 10, 10);
  EXPECT_BOX_MM(*items[3], 102.5 - 5, 47.5 + 5, 10, 10);
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(ReplaceFm->Visible());  // the tool window stays open for the next selection
}

TEST_F(ReplaceWindowTest, TheMasterNeedsExactlyOneSelectedObject) {
  auto master = AddRectangle({200, 200, 10, 10});
  AI_Replace();
  Press("SpeedButton2");
  ASSERT_EQ(RPLOS, master);

  AddRectangle({0, 100, 20, 10});
  // The answer is prepared before the click because the message appears while the click is being
  // handled.
  AnswerMessage();
  Press("SpeedButton2");  // two selected
  document_->ClearSelection();
  AnswerMessage();
  Press("SpeedButton2");  // none selected
  EXPECT_EQ(messages_, (std::vector<std::string>(2, "Select ONE shape!")));
  EXPECT_EQ(RPLOS, master);  // the previous master stays
}

TEST_F(ReplaceWindowTest, ReplacingNeedsASelectionAndAUsableMaster) {
  auto master = AddRectangle({200, 200, 10, 10}, false);
  auto a = AddRectangle({0, 100, 20, 10}, false);
  AI_Replace();
  AnswerMessage();
  // There is neither a selection nor a master here, and the message about the selection wins, so
  // that check comes first.
  Press("SpeedButton3");  // nothing selected

  document_->Select(a);
  AnswerMessage();
  Press("SpeedButton3");  // no master yet

  SelectOnly(master);
  Press("SpeedButton2");
  // A master that was set and then removed is refused with the same message as one that was not
  // set at all.
  master->Delete();  // the user deletes the master in the host
  SelectOnly(a);
  AnswerMessage();
  Press("SpeedButton3");

  EXPECT_EQ(messages_, (std::vector<std::string>{"Select objects!", "Set master-shape!", "Set master-shape!"}));
  EXPECT_FALSE(a->IsRemoved());
  EXPECT_EQ(ItemsOf(*layer_), (std::vector<std::shared_ptr<document::TItem>>{a}));
  // The refusals come before any work: no item is touched and the busy window does not appear.
  EXPECT_TRUE(document_->ChangedItems().empty());
  const std::vector<std::string> shown = ShownClasses();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "TReplaceProgressFm"), 0);
}

TEST_F(ReplaceWindowTest, TheMessagesComeFromTheCaptionTable) {
  root_.Write("ini/LangR5.ini", "[ProgressCaptions32]\n012=Выберите ОДИН объект!\n023=Задайте образец!\n");
  TranslateForm::LoadCaptions();
  AddRectangle({0, 100, 20, 10});
  AddRectangle({50, 100, 20, 10});
  AI_Replace();
  AnswerMessage();
  Press("SpeedButton2");
  AnswerMessage();
  Press("SpeedButton3");
  EXPECT_EQ(messages_, (std::vector<std::string>{"Выберите ОДИН объект!", "Задайте образец!"}));
}

TEST_F(ReplaceWindowTest, TheMasterIsKeptAcrossClosingAndReopening) {
  auto master = AddRectangle({200, 200, 10, 10});
  AI_Replace();
  Press("SpeedButton2");
  Click(*ReplaceFm->ApplyButton);
  EXPECT_FALSE(FormShown);
  // Closing clears FormShown at once, but ReplaceFm is expected to be null after the pending
  // messages have been processed.
  Application().ProcessMessages();
  EXPECT_EQ(ReplaceFm, nullptr);

  auto a = AddRectangle({0, 100, 20, 10}, false);
  SelectOnly(a);
  AI_Replace();
  ASSERT_NE(ReplaceFm, nullptr);
  Press("SpeedButton3");
  EXPECT_TRUE(a->IsRemoved());
  // The two items are the master and the copy that took the place of the removed rectangle.
  EXPECT_EQ(ItemsOf(*layer_).size(), 2u);
}

TEST_F(ReplaceWindowTest, OnlyOneWindowOpensAtATimeAndEscapeClosesIt) {
  AI_Replace();
  TReplaceFm* first = ReplaceFm;
  AI_Replace();
  EXPECT_EQ(ReplaceFm, first);
  EXPECT_EQ(Screen().FormCount(), 1);
  PressKey(*first, 27);
  EXPECT_FALSE(FormShown);
  Application().ProcessMessages();
  EXPECT_EQ(Screen().FormCount(), 0);
  FormShown = true;
  // A leftover true value is planted first to show that Initialization clears the flag.
  Initialization();
  EXPECT_FALSE(FormShown);
}

TEST_F(ReplaceWindowTest, TheWindowIsTranslated) {
  root_.Write("ini/LangR5.ini", "[TReplaceFm]\n" + TranslateForm::ConvertComponentName("SpeedButton2") +
                                    "=Задать образец\n" + TranslateForm::ConvertComponentName("GroupBox1") +
                                    "=Параметры\n");
  AI_Replace();
  EXPECT_EQ(ReplaceFm->SpeedButton2->Caption(), "Задать образец");
  EXPECT_EQ(ReplaceFm->GroupBox1->Caption(), "Параметры");
}

}  // namespace
}  // namespace vexa::ReplaceForm
