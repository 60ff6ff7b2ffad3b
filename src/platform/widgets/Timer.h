// TTimer: fires OnTimer every Interval milliseconds of the application's clock while it is
// enabled. As on the platform a new timer is enabled with an interval of 1000 ms; a timer
// is (re)started from the current time whenever it is enabled or its interval changes.
#pragma once

#include "platform/widgets/Component.h"

namespace vexa::widgets {

class TTimer : public TComponent {
  VEXA_CLASS(TTimer, TComponent)

 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  // An interval of 0 or less stops the timer until a positive one is set.
  void SetInterval(int milliseconds);

  // Fires OnTimer (the application calls it when the timer is due); the handler may
  // stop, restart or destroy the timer.
  void Timer();

  TNotifyEvent OnTimer;

 private:
  void Restart();

  bool enabled_ = true;
  int interval_ = 1000;
};

}  // namespace vexa::widgets
