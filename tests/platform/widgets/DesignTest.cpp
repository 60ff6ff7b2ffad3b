/*
 * Tests the helpers that place controls, style tool windows and close a window on Escape.
 */
#include "platform/widgets/Design.h"

#include "platform/widgets/Buttons.h"
#include "platform/widgets/Form.h"

#include <gtest/gtest.h>

namespace vexa::widgets {
namespace {

TEST(Design, PlaceNamesOwnsAndPlacesAControl) {
  TForm window(nullptr);
  auto* button = Place<TButton>(&window, &window, "Button1", 10, 20, 75, 25);
  EXPECT_EQ(window.FindComponent("Button1"), button);
  EXPECT_EQ(button->Parent(), &window);
  // Place takes a size, while the rectangle holds edges: 10 + 75 = 85 and 20 + 25 = 45.
  EXPECT_EQ(button->BoundsRect(), (TRect{10, 20, 85, 45}));
}

TEST(Design, ToolWindowsGetTheirStyleOnePixelMoreAndKeyPreview) {
  TForm window(nullptr);
  window.SetClientHeight(100);
  MakeToolWindow(window);
  EXPECT_NE(window.ExStyle() & WS_EX_TOOLWINDOW, 0);
  EXPECT_EQ(window.ClientHeight(), 101);
  EXPECT_TRUE(window.KeyPreview());
}

TEST(Design, OnlyEscapeClosesTheWindow) {
  TForm window(nullptr);
  window.Show();
  // Another key comes first to show that the window stays open until 27, the Escape character,
  // arrives.
  CloseOnEscape(window, u'a');
  EXPECT_TRUE(window.Visible());
  CloseOnEscape(window, 27);
  EXPECT_FALSE(window.Visible());
}

}  // namespace
}  // namespace vexa::widgets
