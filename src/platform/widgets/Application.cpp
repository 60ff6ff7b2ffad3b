#include "platform/widgets/Application.h"

#include <algorithm>
#include <limits>

#include "platform/widgets/Form.h"
#include "platform/widgets/Timer.h"
#include "platform/widgets/UserAgent.h"

namespace vexa::widgets {

namespace {

// The order in which armed timers fire: by due time, ties in arming order.
constexpr auto kFiresBefore = [](const auto& a, const auto& b) {
  return a.Due != b.Due ? a.Due < b.Due : a.Sequence < b.Sequence;
};

}  // namespace

void TApplication::ProcessMessages() {
  // Releases first, as posted messages come before timer messages.
  for (;;) {
    const auto found = std::find_if(pendingReleases_.begin(), pendingReleases_.end(),
                                    [](const TForm* form) { return !form->IsModal(); });
    if (found == pendingReleases_.end()) break;
    TForm* form = *found;
    pendingReleases_.erase(found);
    delete form;
  }

  // Each timer due now fires once; a handler may arm, disarm or destroy timers, so every
  // timer is looked up again before it fires.
  std::vector<TArmedTimer> due;
  for (const TArmedTimer& entry : timers_) {
    if (entry.Due <= now_) due.push_back(entry);
  }
  std::sort(due.begin(), due.end(), kFiresBefore);
  for (const TArmedTimer& candidate : due) {
    const auto entry = std::find_if(timers_.begin(), timers_.end(), [&](const TArmedTimer& e) {
      return e.Timer == candidate.Timer && e.Sequence == candidate.Sequence;
    });
    if (entry == timers_.end() || entry->Due > now_) continue;
    entry->Due = now_ + entry->Timer->Interval();
    entry->Timer->Timer();
  }

  if (onProcessMessages_) onProcessMessages_();
}

void TApplication::Advance(std::int64_t milliseconds) {
  const std::int64_t target = now_ + std::max<std::int64_t>(milliseconds, 0);
  while (TArmedTimer* entry = EarliestDue(target, false)) {
    now_ = std::max(now_, entry->Due);
    Fire(*entry);
  }
  now_ = std::max(now_, target);
}

bool TApplication::AdvanceToNextTimer() {
  TArmedTimer* entry = EarliestDue(std::numeric_limits<std::int64_t>::max(), true);
  if (!entry) return false;
  now_ = std::max(now_, entry->Due);
  Fire(*entry);
  return true;
}

bool TApplication::HasEnabledTimer() const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [](const TArmedTimer& entry) { return static_cast<bool>(entry.Timer->OnTimer); });
}

std::optional<std::int64_t> TApplication::NextTimerDue() const {
  std::optional<std::int64_t> due;
  for (const TArmedTimer& entry : timers_) {
    if (entry.Timer->OnTimer && (!due || entry.Due < *due)) due = entry.Due;
  }
  return due;
}

void TApplication::ArmTimer(TTimer& timer) {
  timers_.push_back({&timer, now_ + timer.Interval(), nextSequence_++});
}

void TApplication::DisarmTimer(TTimer& timer) {
  std::erase_if(timers_, [&](const TArmedTimer& entry) { return entry.Timer == &timer; });
}

void TApplication::PostRelease(TForm& form) {
  if (!IsReleasePending(form)) pendingReleases_.push_back(&form);
}

void TApplication::CancelRelease(TForm& form) {
  std::erase(pendingReleases_, &form);
}

bool TApplication::IsReleasePending(const TForm& form) const {
  return std::find(pendingReleases_.begin(), pendingReleases_.end(), &form) != pendingReleases_.end();
}

TApplication::TArmedTimer* TApplication::EarliestDue(std::int64_t limit, bool withHandlerOnly) {
  TArmedTimer* best = nullptr;
  for (TArmedTimer& entry : timers_) {
    if (entry.Due > limit) continue;
    if (withHandlerOnly && !entry.Timer->OnTimer) continue;
    if (!best || kFiresBefore(entry, *best)) best = &entry;
  }
  return best;
}

void TApplication::Fire(TArmedTimer& entry) {
  // Re-armed before the handler runs: the handler may stop, restart or destroy the timer,
  // which changes timers_ and so must not find a half-updated entry.
  TTimer* timer = entry.Timer;
  entry.Due += timer->Interval();
  timer->Timer();
}

TApplication& Application() {
  static TApplication application;
  return application;
}

TUserAgentScope::TUserAgentScope(TUserAgent& agent) : previous_(Application().UserAgent()) {
  Application().SetUserAgent(&agent);
}

TUserAgentScope::~TUserAgentScope() { Application().SetUserAgent(previous_); }

}  // namespace vexa::widgets
