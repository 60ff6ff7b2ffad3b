#include "platform/widgets/Timer.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Changes.h"

namespace vexa::widgets {

TTimer::TTimer(TComponent* owner) : TComponent(owner) { Restart(); }

TTimer::~TTimer() { Application().DisarmTimer(*this); }

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void TTimer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  Restart();
}

void TTimer::Timer() {
  // A copy runs, so that the handler may destroy the timer (and with it OnTimer).
  const TNotifyEvent handler = OnTimer;
  if (handler) handler(this);
}

void TTimer::Restart() {
  Application().DisarmTimer(*this);
  if (enabled_ && interval_ > 0) Application().ArmTimer(*this);
  NotifyChange(*this, {TChange::Timer});
}

}  // namespace vexa::widgets
