// TProgressBar: shows how far a piece of work has come, Position within Min..Max.
#pragma once

#include "platform/widgets/WinControl.h"

namespace vexa::widgets {

class TProgressBar : public TWinControl {
  VEXA_CLASS(TProgressBar, TWinControl)

 public:
  // 150 x 16 pixels, range 0..100, position 0.
  explicit TProgressBar(TComponent* owner);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  // A minimum above the maximum raises the maximum to it (and the other way round); the
  // position is clamped into the new range.
  void SetMin(int min);
  void SetMax(int max);
  // Clamped to Min..Max.
  void SetPosition(int position);
  // How far the position is through the range, 0..100, rounded down; 0 for an empty range.
  int Percent() const;

 private:
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
};

}  // namespace vexa::widgets
