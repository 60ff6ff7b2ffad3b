/*
 * Keeps Qt widgets in step with the model and feeds user actions, clipboard text and timer ticks
 * back to it. Model changes enter through Changed, which builds, syncs or drops mirrors; user
 * actions enter through Deliver, which then processes messages, rearms the clock and ends waits
 * that are done. Modal and main waits share RunUntilDone, with nested event loops listed in
 * waits_. An exception inside an action is parked in failure_ until a waiting loop has returned
 * and can throw it.
 */
#include "platform/qt/FaceCore.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <climits>

#include "platform/qt/Mirrors.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/Errors.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextMetrics.h"

namespace vexa::qt {

namespace {

TFaceCore* currentFace = nullptr;

bool AnyWindowVisible() {
  for (int i = 0; i < widgets::Screen().FormCount(); ++i) {
    if (widgets::Screen().Forms(i)->Visible()) return true;
  }
  return false;
}

}  // namespace

TFaceCore* CurrentFace() { return currentFace; }

void Deliver(const std::function<void()>& action) {
  if (currentFace) {
    currentFace->Deliver(action);
  } else {
    action();
  }
}

TFaceCore::TFaceCore(bool measureWithDesignFont) : agent_(*this), acting_(agent_) {
  currentFace = this;
  clock_.setSingleShot(true);
  QObject::connect(&clock_, &QTimer::timeout, [this] { ClockFired(); });
  if (measureWithDesignFont) widgets::SetTextMetrics(&metrics_);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect all = screen->geometry();
    const QRect work = screen->availableGeometry();
    widgets::Screen().SetSize(all.width(), all.height());
    // QRect's right and bottom are the last pixels inside, so one is added to get the outer edge:
    // left 0 and width 1920 give right 1919 and an edge of 1920.
    widgets::Screen().SetWorkAreaRect({work.left(), work.top(), work.right() + 1, work.bottom() + 1});
  }
  ConnectClipboard();
  observing_ = std::make_unique<widgets::TChangeObserverScope>(*this);
  // Picks up timers that were already running before the face began to observe.
  RearmClock();
}

void TFaceCore::ConnectClipboard() {
  // What the program copies goes on the system's clipboard (and still to the observer
  // that was there); what other programs copy is what the program pastes.
  clipboardObserver_ = widgets::Clipboard().Observer();
  widgets::Clipboard().SetObserver([previous = clipboardObserver_](const std::string& text) {
    if (QClipboard* system = QGuiApplication::clipboard()) system->setText(QString::fromStdString(text));
    if (previous) previous(text);
  });
  if (QClipboard* system = QGuiApplication::clipboard()) {
    // The clock only stands for the face's lifetime here: the connection ends with it.
    QObject::connect(system, &QClipboard::dataChanged, &clock_, [system] {
      const std::string text = system->text().toStdString();
      // Text the program itself put on the system clipboard comes back through this signal; the
      // comparison stops that echo.
      if (text != widgets::Clipboard().AsText()) widgets::Clipboard().Receive(text);
    });
  }
}

TFaceCore::~TFaceCore() {
  // Observation ends first, so no change notification reaches the face while its mirrors are being
  // torn down.
  observing_.reset();
  widgets::Clipboard().SetObserver(clipboardObserver_);
  mirrors_.clear();
  // The mirrors leave their widgets to be deleted later, never inside the event that led
  // to it; the face ends outside of events, so they go now, while Qt still runs.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The model holds a plain pointer to metrics_, which is about to go.
  widgets::SetTextMetrics(nullptr);
  currentFace = nullptr;
}

TMirror* TFaceCore::MirrorOf(const widgets::TComponent& component) const {
  const auto found = mirrors_.find(&component);
  return found == mirrors_.end() ? nullptr : found->second.get();
}

void TFaceCore::Changed(widgets::TComponent& component, const widgets::TChangeNote& note) {
  if (note.What == widgets::TChange::Destroyed) {
    if (auto* form = dynamic_cast<widgets::TForm*>(&component); form && MirrorOf(*form)) RecordScreenshot(*form);
    for (TWait* wait : waits_) {
      // Done tests Gone before it touches the form, so a wait whose form has been destroyed never
      // reads it.
      if (wait->Form == &component) wait->Gone = true;
    }
    if (auto* control = dynamic_cast<widgets::TControl*>(&component); control && MirrorOf(component)) {
      Forget(*control);
    }
    mirrors_.erase(&component);
    EndFinishedWaits();
    return;
  }
  if (note.What == widgets::TChange::Timer) {
    RearmClock();
    return;
  }
  auto* control = dynamic_cast<widgets::TControl*>(&component);
  if (!control) return;
  if (TMirror* mirror = MirrorOf(component)) {
    if (note.What != widgets::TChange::Parent) {
      auto* form = dynamic_cast<widgets::TForm*>(control);
      const bool hiding = form && note.What == widgets::TChange::Visible && !form->Visible();
      if (hiding) RecordScreenshot(*form);  // as the user left it, before it goes
      mirror->Sync(note);
      if (form && note.What == widgets::TChange::Visible && form->Visible()) RecordScreenshot(*form);
      return;
    }
    // The code below then builds the control under its new parent, if that parent has a mirror
    // with a child area; otherwise it stays without one.
    Forget(*control);  // moved to another parent: made again there
  }
  if (auto* form = dynamic_cast<widgets::TForm*>(control)) {
    if (note.What == widgets::TChange::Visible && form->Visible()) {
      Build(*form, nullptr);
      RecordScreenshot(*form);
    }
    return;
  }
  const widgets::TWinControl* parent = control->Parent();
  TMirror* parentMirror = parent ? MirrorOf(*parent) : nullptr;
  // A control put on a window that has no mirrors yet is passed over here; Build reaches it when
  // the window is shown.
  if (parentMirror && parentMirror->ChildArea()) Build(*control, parentMirror->ChildArea());
}

// Works from the top down, since each child widget needs its parent's child area, and syncs a
// mirror after its children exist. The reference to the mirror stays good while the recursion adds
// entries, because the map holds pointers and a rehash moves just those.
void TFaceCore::Build(widgets::TControl& control, QWidget* parent) {
  std::unique_ptr<TMirror> made = MakeMirror(control, parent);
  TMirror& mirror = *made;
  mirrors_[&control] = std::move(made);
  if (auto* win = dynamic_cast<widgets::TWinControl*>(&control)) {
    for (int i = 0; i < win->ControlCount(); ++i) Build(*win->Controls(i), mirror.ChildArea());
  }
  mirror.SyncAll();
}

void TFaceCore::Forget(const widgets::TControl& control) {
  if (auto* win = dynamic_cast<const widgets::TWinControl*>(&control)) {
    // Children go before their parent, so no child mirror outlives the one it was built under.
    for (int i = 0; i < win->ControlCount(); ++i) Forget(*win->Controls(i));
  }
  mirrors_.erase(&control);
}

void TFaceCore::Deliver(const std::function<void()>& action) {
  // Once an action has failed, later ones are dropped until RethrowFailure clears the failure.
  if (failure_) return;
  try {
    try {
      action();
    } catch (const widgets::EDriverError&) {
      // Something no user could do in the model (a widget out of step): nothing happens.
    }
    widgets::Application().ProcessMessages();
  } catch (...) {
    failure_ = std::current_exception();
    // Every loop is told to quit, and the innermost returns first and throws. If its wait was
    // itself started by an action, the outer Deliver catches the exception and keeps it again, so
    // it travels outwards loop by loop.
    for (TWait* wait : waits_) wait->Loop->quit();
  }
  RearmClock();
  EndFinishedWaits();
}

void TFaceCore::WaitModal(widgets::TForm& form) { RunUntilDone(&form); }

void TFaceCore::RunWhileWindowsShown() { RunUntilDone(nullptr); }

void TFaceCore::RunUntilDone(widgets::TForm* form) {
  QEventLoop loop;
  TWait wait{form, &loop};
  waits_.push_back(&wait);
  RearmClock();
  // Quitting a loop that has not started has no effect, so a wait that is already done must be
  // noticed before exec, or it could hang.
  if (!failure_ && !Done(wait)) loop.exec();
  // The list points at a local variable, so the entry is removed before the failure is thrown.
  std::erase(waits_, &wait);
  RethrowFailure();
}

void TFaceCore::RearmClock() {
  const std::optional<std::int64_t> due = widgets::Application().NextTimerDue();
  if (!due) {
    clock_.stop();
    return;
  }
  // An overdue timer gives a delay of 0 and fires on the next pass of the event loop: due at 500
  // with the clock at 620 would otherwise be -120.
  const std::int64_t delay = std::clamp<std::int64_t>(*due - widgets::Application().Now(), 0, INT_MAX);
  clock_.start(static_cast<int>(delay));
}

void TFaceCore::ClockFired() {
  // The model's clock moves to the timer's due time, as real time has.
  Deliver([] {
    widgets::TApplication& application = widgets::Application();
    // The due time is asked for again, as the timer may have been changed or stopped since the
    // clock was armed. The clock is single-shot; the RearmClock call at the end of Deliver starts
    // it for the next timer.
    if (const std::optional<std::int64_t> due = application.NextTimerDue()) {
      application.Advance(std::max<std::int64_t>(*due - application.Now(), 0));
    }
  });
}

bool TFaceCore::Done(const TWait& wait) const {
  if (!wait.Form) return !AnyWindowVisible();
  return wait.Gone || wait.Form->ModalResult() != widgets::mrNone || !wait.Form->Visible();
}

void TFaceCore::EndFinishedWaits() {
  for (TWait* wait : waits_) {
    // An outer loop told to quit returns only after the loops nested inside it have ended.
    if (Done(*wait)) wait->Loop->quit();
  }
}

bool TFaceCore::SaveScreenshot(const widgets::TForm& form, const std::string& path) const {
  const TMirror* mirror = MirrorOf(form);
  if (!mirror || !mirror->Widget()) return false;
  return mirror->Widget()->grab().save(QString::fromStdString(path), "PNG");
}

void TFaceCore::RecordScreenshot(const widgets::TForm& form) {
  const TMirror* mirror = MirrorOf(form);
  if (screenshotFolder_.empty() || !mirror) return;
  // The file is named after the class, so a later shot of the same class replaces the earlier one.
  SaveScreenshot(form, screenshotFolder_ + "/" + mirror->ClassName() + ".png");
}

void TFaceCore::RethrowFailure() {
  if (!failure_) return;
  std::exception_ptr failure = failure_;
  // Cleared before throwing, so that Deliver accepts actions again.
  failure_ = nullptr;
  std::rethrow_exception(failure);
}

}  // namespace vexa::qt
