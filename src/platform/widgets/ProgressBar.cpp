/*
 * Keeps the minimum, maximum and position consistent and derives a percentage from them.
 */
#include "platform/widgets/ProgressBar.h"

#include <algorithm>

#include "platform/widgets/Changes.h"

namespace vexa::widgets {

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 150, 16); }

void TProgressBar::SetMin(int min) {
  min_ = min;
  // Raised before SetPosition runs, because std::clamp needs a lower bound no greater than the
  // upper.
  max_ = std::max(max_, min_);
  SetPosition(position_);
}

void TProgressBar::SetMax(int max) {
  max_ = max;
  min_ = std::min(min_, max_);
  SetPosition(position_);
}

void TProgressBar::SetPosition(int position) {
  position_ = std::clamp(position, min_, max_);
  NotifyChange(*this, {TChange::Position});
}

int TProgressBar::Percent() const {
  if (max_ == min_) return 0;
  // Widened before subtracting so that extreme ranges cannot overflow int. Position 2 in 0..3
  // gives 200 / 3, so 66.
  const long long done = static_cast<long long>(position_) - min_;
  const long long range = static_cast<long long>(max_) - min_;
  return static_cast<int>(done * 100 / range);
}

}  // namespace vexa::widgets
