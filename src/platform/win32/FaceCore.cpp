/*
 * Keeps real Win32 windows in step with a widget model and carries user input back into it. Model
 * changes enter through Changed, which builds, syncs or drops mirrors. Input runs through Deliver,
 * which settles the model afterwards and stores an exception in failure_ instead of letting it
 * cross a window procedure. RunUntilDone is the blocking message loop, and it throws the stored
 * exception again once the loop has ended. A hidden message-only window receives the model's timer
 * ticks and clipboard news. The free functions and the window procedure find the face through
 * currentFace, which is set for the face's lifetime.
 */
#include "platform/win32/FaceCore.h"

#include <commdlg.h>

#include <algorithm>
#include <climits>
#include <fstream>

#include "platform/text/Utf16.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/Errors.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/SaveDialog.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextMetrics.h"
#include "platform/win32/Mirror.h"
#include "platform/win32/MirrorKinds.h"

namespace vexa::win32 {

namespace {

TFaceCore* currentFace = nullptr;
const wchar_t kClockClass[] = L"VexaClock";
constexpr UINT_PTR kClockTimer = 1;
const wchar_t kModalProperty[] = L"VexaModal";

// With no forms at all this is false, so RunWhileWindowsShown returns at once instead of waiting
// for a message.
bool AnyWindowVisible() {
  for (int i = 0; i < widgets::Screen().FormCount(); ++i) {
    if (widgets::Screen().Forms(i)->Visible()) return true;
  }
  return false;
}

}  // namespace

HINSTANCE ThisModule() {
  HMODULE module = nullptr;
  // Looking the module up by an address inside it gives the DLL's handle when this code sits in a
  // DLL, where GetModuleHandle(nullptr) would give the host program's. The reference count is left
  // alone, so the handle needs no FreeLibrary.
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&ThisModule), &module);
  return module;
}

std::wstring Wide(std::string_view utf8) {
  const std::u16string units = text::Utf8ToUtf16(utf8);
  // wchar_t is 16 bits on Windows, so copying unit by unit keeps surrogate pairs intact.
  return std::wstring(units.begin(), units.end());
}

// A negative length means the text ends at its NUL; otherwise exactly that many units are taken,
// embedded NULs included. Null gives an empty string.
std::string Narrow(const wchar_t* utf16, int length) {
  if (!utf16) return {};
  const std::wstring_view view = length < 0 ? std::wstring_view(utf16) : std::wstring_view(utf16, length);
  return text::Utf16ToUtf8(std::u16string(view.begin(), view.end()));
}

TFaceCore* CurrentFace() { return currentFace; }

void Deliver(const std::function<void()>& action) {
  if (currentFace) {
    currentFace->Deliver(action);
  } else {
    action();
  }
}

// agent_ is declared before acting_, so it exists when the scope takes it and outlives the scope
// when the members are destroyed in reverse order.
TFaceCore::TFaceCore(HWND owner) : instance_(ThisModule()), owner_(owner), agent_(*this), acting_(agent_) {
  // Set before the first window is made, because window procedures already run while
  // CreateWindowExW is working.
  currentFace = this;
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES |
                                                      ICC_PROGRESS_CLASS | ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  // Wine starts its desktop with the first window a process makes; windows made before
  // it is up fail.
  GetDesktopWindow();
  RegisterFaceClasses();
  WNDCLASSEXW clock{};
  clock.cbSize = sizeof(clock);
  clock.lpfnWndProc = ClockProc;
  clock.hInstance = instance_;
  clock.lpszClassName = kClockClass;
  RegisterClassExW(&clock);
  // A child of HWND_MESSAGE is not shown and gets no broadcasts, yet timers and posted messages
  // reach it.
  clock_ = CreateWindowExW(0, kClockClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance_, nullptr);
  widgets::SetTextMetrics(&metrics_);
  widgets::Screen().SetSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  RECT work{};
  if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) {
    widgets::Screen().SetWorkAreaRect({work.left, work.top, work.right, work.bottom});
  }
  // Needs clock_ to exist: it becomes both the clipboard's owner when copying and the listener for
  // updates.
  ConnectClipboard();
  processObserver_ = widgets::Application().OnProcessMessages();
  // The hook captures this, so the destructor has to put the earlier one back. The earlier one
  // still runs, after the window messages.
  widgets::Application().SetOnProcessMessages([this, previous = processObserver_] {
    PumpMessages();
    if (previous) previous();
  });
  // Observing starts last, as a notification may build windows at once and needs the registered
  // classes and the clock.
  observing_ = std::make_unique<widgets::TChangeObserverScope>(*this);
  // Timers started before the face was observing sent it no notification, so the clock is armed
  // once by hand.
  RearmClock();
}

TFaceCore::~TFaceCore() {
  // Teardown order matters. Observing ends first, so dropping mirrors is not answered by new ones.
  // Windows go before their classes, since a class with living windows cannot be unregistered.
  // currentFace is cleared last, because destroying windows still sends messages that look for it.
  observing_.reset();
  widgets::Application().SetOnProcessMessages(processObserver_);
  widgets::Clipboard().SetObserver(clipboardObserver_);
  mirrors_.clear();
  if (clock_) DestroyWindow(clock_);
  UnregisterClassW(kClockClass, instance_);
  UnregisterFaceClasses();
  widgets::SetTextMetrics(nullptr);
  currentFace = nullptr;
}

void TFaceCore::ConnectClipboard() {
  // What the program copies goes on the system's clipboard too (and still to the observer
  // that was there); what other programs copy is what the program pastes.
  clipboardObserver_ = widgets::Clipboard().Observer();
  // Copied into a local so that the observer holds the handle by value and not the face itself.
  HWND clock = clock_;
  widgets::Clipboard().SetObserver([previous = clipboardObserver_, clock](const std::string& text) {
    const std::wstring wide = Wide(text);
    if (OpenClipboard(clock)) {
      // Emptying also makes the clock window the clipboard's owner, which SetClipboardData relies
      // on.
      EmptyClipboard();
      // The terminating NUL is counted: "ab" needs 3 units, 6 bytes.
      const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
      if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::copy_n(wide.c_str(), wide.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
        GlobalUnlock(memory);
        // Once SetClipboardData succeeds the memory belongs to the system; it is freed here just
        // when the call fails.
        if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
      }
      CloseClipboard();
    }
    if (previous) previous(text);
  });
  AddClipboardFormatListener(clock_);
}

LRESULT CALLBACK TFaceCore::ClockProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TFaceCore* face = currentFace;
  if (face && message == WM_TIMER && wParam == kClockTimer) {
    // Win32 timers repeat. Stopping this one first makes it a single shot, and Deliver arms it
    // again for whatever the model has due next.
    KillTimer(window, kClockTimer);
    face->ClockFired();
    return 0;
  }
  if (face && message == WM_CLIPBOARDUPDATE) {
    if (IsClipboardFormatAvailable(CF_UNICODETEXT) && OpenClipboard(window)) {
      std::string text;
      if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = Narrow(static_cast<const wchar_t*>(GlobalLock(data)));
        GlobalUnlock(data);
      }
      CloseClipboard();
      // The program's own copy comes back as an update too. Comparing the texts ends that echo:
      // after copying "abc" the clipboard reads "abc", which the model already has, and nothing is
      // received.
      if (text != widgets::Clipboard().AsText()) widgets::Clipboard().Receive(text);
    }
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

TMirror* TFaceCore::MirrorOf(const widgets::TComponent& component) const {
  const auto found = mirrors_.find(&component);
  return found == mirrors_.end() ? nullptr : found->second.get();
}

TMirror* TFaceCore::MirrorOf(HWND window) const {
  const auto found = byWindow_.find(window);
  return found == byWindow_.end() ? nullptr : found->second;
}

void TFaceCore::Changed(widgets::TComponent& component, const widgets::TChangeNote& note) {
  if (note.What == widgets::TChange::Destroyed) {
    // Waiting loops hold plain pointers to their forms. Marking them here lets Done stop before it
    // touches a destroyed form.
    for (TWait* wait : waits_) {
      if (wait->Form == &component) wait->Gone = true;
    }
    if (auto* control = dynamic_cast<widgets::TControl*>(&component); control && MirrorOf(component)) {
      Forget(*control);
    }
    // Does nothing if Forget has already removed the mirror. It is needed when the cast gives
    // null, as it does once destruction has passed the object's TControl part.
    mirrors_.erase(&component);
    return;
  }
  // Handled before the cast to TControl, so a timer that is no control still rearms the clock.
  if (note.What == widgets::TChange::Timer) {
    RearmClock();
    return;
  }
  auto* control = dynamic_cast<widgets::TControl*>(&component);
  if (!control) return;
  if (TMirror* mirror = MirrorOf(component)) {
    if (note.What != widgets::TChange::Parent) {
      mirror->Sync(note);
      return;
    }
    Forget(*control);  // moved to another parent: made again there
  }
  if (auto* form = dynamic_cast<widgets::TForm*>(control)) {
    // A form gets its windows when first shown. Hiding it later goes to Sync above, so the mirror
    // is kept and used again at the next show.
    if (note.What == widgets::TChange::Visible && form->Visible()) Build(*form, nullptr);
    return;
  }
  const widgets::TWinControl* parent = control->Parent();
  TMirror* parentMirror = parent ? MirrorOf(*parent) : nullptr;
  // A control under a parent without a mirror is left alone: when that parent is built, Build
  // reaches its children by recursion.
  if (parentMirror && parentMirror->ChildArea()) Build(*control, parentMirror->ChildArea());
}

void TFaceCore::Build(widgets::TControl& control, HWND parent) {
  std::unique_ptr<TMirror> made;
  Quietly([&] { made = MakeMirror(control, parent); });
  TMirror& mirror = *made;
  // Stored before the children are built. The reference stays valid while they add entries, since
  // a rehash moves the unique_ptr and not the mirror it points to.
  mirrors_[&control] = std::move(made);
  if (auto* win = dynamic_cast<widgets::TWinControl*>(&control)) {
    for (int i = 0; i < win->ControlCount(); ++i) Build(*win->Controls(i), mirror.ChildArea());
  }
  // Comes after the children, because a window's state may refer to them: a form's focus is looked
  // up through the mirror of its active control.
  mirror.SyncAll();
  LowerSiblingsUnder(control);
}

void TFaceCore::LowerSiblingsUnder(const widgets::TControl& control) {
  const widgets::TWinControl* parent = control.Parent();
  if (!parent) return;
  Quietly([&] {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      const TMirror* sibling = MirrorOf(*parent->Controls(i));
      if (sibling && sibling->LiesUnderSiblings()) {
        // Siblings are lowered in the parent's order, so the last one ends lowest: with A and then
        // B both lying under, B finishes beneath A.
        SetWindowPos(sibling->Window(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      }
    }
  });
}

void TFaceCore::Forget(const widgets::TControl& control) {
  if (auto* win = dynamic_cast<const widgets::TWinControl*>(&control)) {
    // Children go first, while the parent's window still exists; destroying a parent window takes
    // its child windows with it.
    for (int i = 0; i < win->ControlCount(); ++i) Forget(*win->Controls(i));
  }
  mirrors_.erase(&control);
}

void TFaceCore::Deliver(const std::function<void()>& action) {
  // After a failure further actions are dropped until RethrowFailure has cleared it, so the model
  // is not driven on from a broken state.
  if (failure_) return;
  try {
    try {
      action();
    } catch (const widgets::EDriverError&) {
      // Something no user could do in the model (a window out of step): nothing happens.
    }
    // The model's own pending work only: the loop that dispatched this action runs the
    // next message.
    settling_ = true;
    widgets::Application().ProcessMessages();
    settling_ = false;
  } catch (...) {
    settling_ = false;
    failure_ = std::current_exception();
  }
  // The action or the handlers it ran may have started, stopped or moved timers.
  RearmClock();
  // A message sent from another thread is handled inside GetMessage, which goes on
  // waiting: a posted one lets the waiting loops look again whether they are done.
  if (!waits_.empty()) PostMessageW(clock_, WM_NULL, 0, 0);
}

void TFaceCore::PumpMessages() {
  // A dispatched message can lead back here through ProcessMessages; the outer loop then takes the
  // rest of the queue.
  if (pumping_ || settling_) return;
  pumping_ = true;
  MSG message;
  while (!failure_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // PeekMessage has removed the quit, so it is posted again. Without the break this loop would
      // pick it up again without end.
      PostQuitMessage(static_cast<int>(message.wParam));  // for the loop that waits
      break;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  pumping_ = false;
}

void TFaceCore::WaitModal(widgets::TForm& form) { RunUntilDone(&form); }

void TFaceCore::RunWhileWindowsShown() { RunUntilDone(nullptr); }

void TFaceCore::RunUntilDone(widgets::TForm* form) {
  // Lives on this call's stack, so it must leave waits_ before the function returns or throws.
  // Nested modal windows each add their own.
  TWait wait{form};
  waits_.push_back(&wait);
  // A program driving the windows sees that the modal window waits for its user now,
  // its handlers of being shown done.
  const TMirror* shown = form ? MirrorOf(*form) : nullptr;
  const HWND modal = shown ? shown->Window() : nullptr;
  if (modal) SetPropW(modal, kModalProperty, reinterpret_cast<HANDLE>(1));
  RearmClock();
  bool quit = false;
  WPARAM quitCode = 0;
  // Tested before the first GetMessage, so a form closed by its own show handler does not block
  // waiting for input.
  while (!failure_ && !Done(wait)) {
    MSG message;
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // GetMessage reports an error as -1, which a plain truth test would take for a message.
    if (got == -1) break;
    if (got == 0) {
      // The host is ending: the modal window closes, and the host's loop hears the quit.
      quit = true;
      quitCode = message.wParam;
      if (form) Deliver([form] { form->SetModalResult(widgets::mrCancel); });
      break;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (modal && IsWindow(modal)) RemovePropW(modal, kModalProperty);
  std::erase(waits_, &wait);
  // Passes the quit outward one loop at a time. With modal B open above modal A, B's loop cancels
  // B and posts the quit again, A's loop does the same for A, and then the host's loop receives
  // it.
  if (quit) PostQuitMessage(static_cast<int>(quitCode));
  RethrowFailure();
}

bool TFaceCore::Done(const TWait& wait) const {
  if (!wait.Form) return !AnyWindowVisible();
  // Gone is tested first, since the form may not be read after its destruction. A form hidden
  // without a modal result also ends the wait.
  return wait.Gone || wait.Form->ModalResult() != widgets::mrNone || !wait.Form->Visible();
}

void TFaceCore::RearmClock() {
  if (!clock_) return;
  const std::optional<std::int64_t> due = widgets::Application().NextTimerDue();
  if (!due) {
    KillTimer(clock_, kClockTimer);
    return;
  }
  // Due at 5000 with the model at 4997 gives 3, raised to the system minimum of 10 ms; an overdue
  // timer gets the minimum too. The upper bound keeps the cast in range.
  const std::int64_t delay = std::clamp<std::int64_t>(*due - widgets::Application().Now(), USER_TIMER_MINIMUM, INT_MAX);
  // Setting the same timer id replaces the running timer, so rearming repeatedly leaves just one.
  SetTimer(clock_, kClockTimer, static_cast<UINT>(delay), nullptr);
}

void TFaceCore::ClockFired() {
  // The model's clock moves to the timer's due time, as real time has.
  Deliver([] {
    widgets::TApplication& application = widgets::Application();
    if (const std::optional<std::int64_t> due = application.NextTimerDue()) {
      // With the model at 1200 and a timer due at 1500 the clock advances by 300. An overdue timer
      // advances it by 0, as the clock does not run backwards.
      application.Advance(std::max<std::int64_t>(*due - application.Now(), 0));
    }
  });
}

void TFaceCore::RethrowFailure() {
  if (!failure_) return;
  std::exception_ptr failure = failure_;
  // Cleared before throwing. If this loop ran inside an outer Deliver, the exception unwinds into
  // that one, is stored again there and ends the next loop out.
  failure_ = nullptr;
  std::rethrow_exception(failure);
}

bool TFaceCore::SaveScreenshot(const widgets::TForm& form, const std::string& path) const {
  const TMirror* mirror = MirrorOf(form);
  if (!mirror || !IsWindow(mirror->Window())) return false;
  const HWND window = mirror->Window();
  // The window as on the screen, every control drawn: what is pending is done first.
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  for (MSG pending; PeekMessageW(&pending, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE);) DispatchMessageW(&pending);
  GdiFlush();
  RECT client{};
  GetClientRect(window, &client);
  const int width = client.right, height = client.bottom;
  if (width <= 0 || height <= 0) return false;
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom-up, as BMP files keep rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP picture = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ before = SelectObject(memory, picture);
  // What the screen shows of the client area (a window that draws itself into a bitmap,
  // WM_PRINT, leaves out the common controls here).
  BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  // GDI may still hold the copy in its batch; the bitmap's memory is read directly below, so the
  // batch is flushed first.
  GdiFlush();
  // BMP rows are padded to a multiple of 4 bytes: a width of 5 takes 15 bytes and is stored as 16,
  // a width of 4 stays at 12.
  const int stride = (width * 3 + 3) & ~3;
  const DWORD imageBytes = static_cast<DWORD>(stride) * static_cast<DWORD>(height);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  // At 24 bits there is no palette, so the pixels start right after the two headers, at 14 + 40 =
  // 54.
  file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  file.bfSize = file.bfOffBits + imageBytes;
  info.bmiHeader.biSizeImage = imageBytes;
  bool written = false;
  {
    // Written beside the target and then renamed, so a failed write leaves an earlier picture at
    // the path untouched.
    const std::string temporary = path + ".part";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof(info.bmiHeader));
    out.write(static_cast<const char*>(bits), imageBytes);
    // Closing writes out what is still buffered, so good() below covers that too, and the file is
    // no longer open when it is renamed.
    out.close();
    written = out.good() && MoveFileExW(Wide(temporary).c_str(), Wide(path).c_str(), MOVEFILE_REPLACE_EXISTING);
    if (!written) DeleteFileW(Wide(temporary).c_str());
  }
  // A bitmap cannot be deleted while it is selected into a device context, so the earlier one goes
  // back first.
  SelectObject(memory, before);
  DeleteObject(picture);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return written;
}

bool TWin32UserAgent::Act(widgets::TForm& modal) {
  // Without a real window no user can act: the model's own loop decides (its timers, or
  // the window is reported left open), rather than a wait that never ends.
  const TMirror* shown = face_.MirrorOf(modal);
  if (!shown || !IsWindow(shown->Window())) return false;
  face_.WaitModal(modal);
  return true;
}

std::optional<std::string> TWin32UserAgent::SaveFileName(const widgets::TSaveDialog& dialog) {
  // "Description|*.ext|..." as the system writes filters: NUL-separated, ending in two.
  std::wstring filter = Wide(dialog.Filter());
  // "Text|*.txt" becomes Text, NUL, *.txt, and the two NULs added next end the last entry and the
  // list.
  std::replace(filter.begin(), filter.end(), L'|', L'\0');
  filter.append(2, L'\0');
  std::wstring name = Wide(dialog.FileName());
  // The dialog reads the proposed name from this buffer and writes the chosen path over it. A
  // 12-character name gets 261 units; a name longer than MAX_PATH is kept whole.
  name.resize(std::max<std::size_t>(name.size(), MAX_PATH) + 1, L'\0');
  const std::wstring title = Wide(dialog.Title());
  OPENFILENAMEW asked{};
  asked.lStructSize = sizeof(asked);
  TMirror* active = nullptr;
  if (widgets::TForm* form = widgets::Screen().ActiveForm()) active = face_.MirrorOf(*form);
  asked.hwndOwner = active ? active->Window() : face_.Owner();
  asked.lpstrFilter = filter.c_str();
  asked.lpstrFile = name.data();
  asked.nMaxFile = static_cast<DWORD>(name.size());
  asked.lpstrTitle = title.empty() ? nullptr : title.c_str();
  asked.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
  // False stands for a cancelled dialog as well as a failed one; both give no name.
  if (!GetSaveFileNameW(&asked)) return std::nullopt;
  // Read through c_str so that the text ends at the first NUL and the buffer's padding is left
  // out.
  return Narrow(name.c_str());
}

}  // namespace vexa::win32
