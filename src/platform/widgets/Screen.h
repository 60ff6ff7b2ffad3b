// TScreen: the display the windows live on: its size, the work area (the desktop without
// the task bar), the mouse position, the list of existing windows in creation order and
// the active window. Headless defaults: 1920 x 1080, work area (0, 0, 1920, 1040).
#pragma once

#include <vector>

#include "platform/widgets/Types.h"

namespace vexa::widgets {

class TForm;

class TScreen {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height);
  TRect WorkAreaRect() const { return workArea_; }
  void SetWorkAreaRect(const TRect& rect) { workArea_ = rect; }
  TPoint CursorPos() const { return cursorPos_; }
  void SetCursorPos(const TPoint& point) { cursorPos_ = point; }

  // Every existing window, in creation order.
  int FormCount() const { return static_cast<int>(forms_.size()); }
  // Throws EListError when the index is out of range.
  TForm* Forms(int index) const;
  // The most recently activated window that is still visible, or null.
  TForm* ActiveForm() const;

 private:
  friend class TForm;
  void AddForm(TForm* form);
  void RemoveForm(TForm* form);
  void FormActivated(TForm* form);
  void FormHidden(TForm* form);

  int width_ = 1920;
  int height_ = 1080;
  TRect workArea_{0, 0, 1920, 1040};
  TPoint cursorPos_{};
  std::vector<TForm*> forms_;
  std::vector<TForm*> activation_;  // visible windows, the active one last
};

// The one screen.
TScreen& Screen();

}  // namespace vexa::widgets
