#include "platform/widgets/Design.h"

#include "platform/widgets/Form.h"

namespace vexa::widgets {

void MakeToolWindow(TForm& window) {
  window.SetExStyle(window.ExStyle() | WS_EX_TOOLWINDOW);
  window.SetClientHeight(window.ClientHeight() + 1);
  window.SetKeyPreview(true);
}

void CloseOnEscape(TForm& window, char16_t key) {
  if (key == 27) window.Close();
}

}  // namespace vexa::widgets
