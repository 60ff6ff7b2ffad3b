/*
 * Applies the setup that windows share, through the form's own setters. MakeToolWindow builds on
 * the client height already set, 300 becoming 301, so each further call would add another pixel.
 */
#include "platform/widgets/Design.h"

#include "platform/widgets/Form.h"

namespace vexa::widgets {

void DesignWindow(TForm& window, std::string_view caption, int clientWidth, int clientHeight) {
  window.SetCaption(caption);
  window.SetBorderStyle(bsSingle);
  window.SetPosition(poScreenCenter);
  window.SetFormStyle(fsStayOnTop);
  window.SetClientWidth(clientWidth);
  window.SetClientHeight(clientHeight);
}

void MakeToolWindow(TForm& window) {
  window.SetExStyle(window.ExStyle() | WS_EX_TOOLWINDOW);
  window.SetClientHeight(window.ClientHeight() + 1);
  window.SetKeyPreview(true);
}

void CloseOnEscape(TForm& window, char16_t key) {
  if (key == 27) window.Close();
}

}  // namespace vexa::widgets
