// TApplication: the message loop and the clock of the window layer.
//
// The clock is virtual: Now() starts at 0 and moves only through Advance and
// AdvanceToNextTimer, so timers fire deterministically. ProcessMessages never moves it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vexa::widgets {

class TForm;
class TTimer;
class TUserAgent;

class TApplication {
 public:
  // Runs the pending work once: destroys the windows whose Release is due (a window that
  // is showing modally waits until its loop ends), fires once each enabled timer that is
  // due at the current time (re-armed an interval from now), then tells the observer.
  void ProcessMessages();
  // Called at the end of every ProcessMessages (the command-line host shows progress).
  // A face pumps its toolkit's messages there.
  void SetOnProcessMessages(std::function<void()> observer) { onProcessMessages_ = std::move(observer); }
  const std::function<void()>& OnProcessMessages() const { return onProcessMessages_; }

  // Milliseconds on the virtual clock.
  std::int64_t Now() const { return now_; }
  // Moves the clock forward, firing every timer that falls due on the way in the order of
  // its due time (ties in arming order); a repeating timer fires once per interval.
  // A negative or zero amount only fires what is already due.
  void Advance(std::int64_t milliseconds);
  // Moves the clock to the earliest due enabled timer that has a handler and fires it;
  // false when there is none.
  bool AdvanceToNextTimer();
  // Whether some enabled timer with a handler is waiting.
  bool HasEnabledTimer() const;
  // When the timer that AdvanceToNextTimer would fire is due, on the virtual clock (it
  // may lie in the past: due already); nullopt when there is none. A face sleeps until
  // then instead of polling; a Timer change notification says when to ask again.
  std::optional<std::int64_t> NextTimerDue() const;

  // The agent acting as the user on modal windows and save dialogs (not owned), or null.
  TUserAgent* UserAgent() const { return userAgent_; }
  void SetUserAgent(TUserAgent* agent) { userAgent_ = agent; }

 private:
  friend class TTimer;
  friend class TForm;
  struct TArmedTimer {
    TTimer* Timer;
    std::int64_t Due;
    std::uint64_t Sequence;
  };
  void ArmTimer(TTimer& timer);
  void DisarmTimer(TTimer& timer);
  void PostRelease(TForm& form);
  void CancelRelease(TForm& form);
  bool IsReleasePending(const TForm& form) const;
  // The armed timer due first (ties: armed first) with a due time at most `limit`.
  TArmedTimer* EarliestDue(std::int64_t limit, bool withHandlerOnly);
  void Fire(TArmedTimer& entry);

  std::int64_t now_ = 0;
  std::uint64_t nextSequence_ = 0;
  std::vector<TArmedTimer> timers_;
  std::vector<TForm*> pendingReleases_;
  TUserAgent* userAgent_ = nullptr;
  std::function<void()> onProcessMessages_;
};

// The one application.
TApplication& Application();

}  // namespace vexa::widgets
