// The shared command table through a plug-in DLL, as a drawing host runs it: the host
// program initialises COM, keeps the library loaded across the rows, gives the fake
// drawing host (FakeHost.cpp, registered here) each row's drawing, and calls
// Vexa_Starter on its main thread while its user, a second thread, acts on the modal
// windows; then the user acts on the floating windows while the main thread pumps the
// messages, and the row's figures are read from the Win32 controls and from the fake
// host's document over COM.
//   DllCommandTable <FakeHost.exe> <library>
// Says "host passed" and ends with status 0 when every row gives its figures; otherwise
// names each difference and ends with status 1.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "entry/HostCommandRows.h"
#include "host/HostClassIds.h"
#include "host/com/Dispatch.h"
#include "host/com/Variant.h"
#include "platform/win32/Win32User.h"
#include "windows/RunProgram.h"

namespace {

using namespace vexa;
using namespace vexa::testing;
namespace user = vexa::win32::testing;
using TVexaStarter = void(__stdcall*)(std::int32_t, std::int32_t);

// How long a modal window the row's actions are done with may take to go.
constexpr int kClosingMs = 3000;
HWND hostMainWindow = nullptr;  // read by the window enumeration's callback

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "DllCommandTable: %s\n", what.c_str());
  std::exit(2);
}

// Runs `commandLine` to its end; anything but status 0 ends this host.
void RunOrFail(const std::string& commandLine) {
  std::optional<DWORD> status = vexa::testing::RunAndWait(commandLine);
  if (!status) Fail("cannot run " + commandLine);
  if (*status != 0) Fail(commandLine + " ended with " + std::to_string(*status));
}

// What went wrong in a row, from either thread.
class TDifferences {
 public:
  void Add(const std::string& difference) {
    std::lock_guard lock(mutex_);
    all_.push_back(difference);
  }
  std::vector<std::string> All() {
    std::lock_guard lock(mutex_);
    return all_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> all_;
};

// Runs `work` on a second thread while this one dispatches its messages, as the host's
// message loop does while its user acts on the library's windows.
void PumpWhile(const std::function<void()>& work) {
  std::atomic<bool> done{false};
  std::thread thread([&] {
    work();
    done = true;
  });
  while (!done) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  thread.join();
}

// Does `action` on the window `form`, as the user; throws when its control is missing.
void Act(HWND form, const std::string& action) {
  const THostAction parsed = ParseHostAction(action);
  HWND control = user::FindControl(form, parsed.control);
  if (control == nullptr) throw std::runtime_error("no control " + parsed.control + " for " + action);
  if (parsed.verb == "click") {
    user::Click(control);
  } else if (parsed.verb == "type") {
    user::TypeText(control, parsed.value);
  } else if (parsed.verb == "select") {
    user::ChooseItem(control, std::stoi(parsed.value));
  } else {
    throw std::runtime_error("unknown action " + parsed.verb);
  }
}

// What the window `form` shows where the expectation looks (the messages go to the
// window's thread).
std::string WindowTextCheck(HWND form, const TWindowTextExpectation& expectation) {
  if (expectation.kind == "caption") return WindowTextDifference(expectation, user::TextOf(form));
  HWND control = user::FindControl(form, expectation.control);
  if (control == nullptr) return "no control " + expectation.control;
  return WindowTextDifference(expectation, user::TextOf(control));
}

// The host's user during the command: does the row's modal actions, each on the modal
// window of its class once it waits; then closes, by its title bar, any modal window
// the actions leave open, which fails the row (the command would never return).
class TModalUser {
 public:
  TModalUser(const std::vector<std::string>& actions, TDifferences& differences)
      : actions_(actions), differences_(differences), thread_([this] { Run(); }) {}
  // Once the command has returned.
  void Finish() {
    commandDone_ = true;
    thread_.join();
  }

 private:
  void Run() {
    for (const std::string& action : actions_) {
      THostAction parsed;
      try {
        parsed = ParseHostAction(action);
      } catch (const std::exception& e) {
        differences_.Add(e.what());
        break;
      }
      HWND form = user::WaitForWindowOfClass(parsed.formClass, true);
      if (form == nullptr) {
        differences_.Add("no modal window " + parsed.formClass + " for " + action);
        break;
      }
      if (parsed.verb == kExpect) {
        const std::string difference = WindowTextCheck(form, *ParseWindowTextExpectation(parsed.value));
        if (!difference.empty()) differences_.Add(action + ": " + difference);
        continue;
      }
      try {
        Act(form, action);
      } catch (const std::exception& e) {
        differences_.Add(e.what());
      }
    }
    while (!commandDone_) {
      HWND left = user::WaitForModalWindow(50);
      if (left == nullptr) continue;
      // The window the last action closed may still be going.
      for (int waited = 0; waited < kClosingMs && !commandDone_ && IsWindow(left) && user::IsModal(left); waited += 20) {
        Sleep(20);
      }
      if (commandDone_ || !IsWindow(left) || !user::IsModal(left)) continue;
      differences_.Add("a modal window " + user::ClassOf(left) + " was left open");
      PostMessageW(left, WM_CLOSE, 0, 0);
    }
  }

  const std::vector<std::string>& actions_;
  TDifferences& differences_;
  std::atomic<bool> commandDone_{false};
  std::thread thread_;
};

class TTableHost {
 public:
  TTableHost(std::string fakeHost, std::string library) : fakeHost_(std::move(fakeHost)), library_(std::move(library)) {
    RunOrFail("\"" + fakeHost_ + "\" /regserver");
    CLSID clsid{};
    CLSIDFromString(com::WideFromUtf8(Illustrator_TLB::CLASS_Application_CS6).c_str(), &clsid);
    IDispatch* application = nullptr;
    HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                  reinterpret_cast<void**>(&application));
    if (FAILED(hr)) Fail("cannot start the fake host: " + std::to_string(hr));
    application_ = com::TDispatch::Adopt(application);
    module_ = LoadLibraryA(library_.c_str());
    if (module_ == nullptr) Fail("cannot load " + library_ + ": error " + std::to_string(GetLastError()));
    starter_ = reinterpret_cast<TVexaStarter>(reinterpret_cast<void*>(GetProcAddress(module_, "Vexa_Starter")));
    if (starter_ == nullptr) Fail("no Vexa_Starter");
    InstallLibrary();
    ShowMainWindow();
  }
  ~TTableHost() {
    if (!installed_.empty()) DeleteFileA(installed_.c_str());
    if (mainWindow_ != nullptr) DestroyWindow(mainWindow_);
    if (module_ != nullptr && !FreeLibrary(module_)) Fail("FreeLibrary failed");
    if (GetModuleHandleA(library_.c_str()) != nullptr) Fail("the library stays loaded after FreeLibrary");
    application_ = {};
    RunOrFail("\"" + fakeHost_ + "\" /unregserver");
  }

  std::vector<std::string> Run(const THostCommandRow& row) {
    TDifferences differences;
    try {
      application_.CallByName("OpenDrawing", "Application", {com::FromString(row.drawing)});
      TModalUser modalUser(row.modalActions, differences);
      starter_(row.command, 0);
      modalUser.Finish();
      for (const std::string& action : row.floatingActions) {
        if (!DoFloatingAction(action, differences)) break;
      }
      EnumWindows(NoteWindowNotOwnedByTheHost, reinterpret_cast<LPARAM>(&differences));
      for (const std::string& expectation : row.expectations) {
        std::string difference = Check(expectation);
        if (!difference.empty()) differences.Add(expectation + ": " + difference);
      }
    } catch (const std::exception& e) {
      differences.Add(std::string("the command failed: ") + e.what());
    }
    CloseFloatingWindows();
    return differences.All();
  }

 private:
  // Does one action after the command: on the drawing, through the fake host on this
  // thread (its COM apartment); on a window, as the user on a second thread while this
  // one pumps the messages. False when the row cannot go on.
  bool DoFloatingAction(const std::string& action, TDifferences& differences) {
    const THostAction parsed = ParseHostAction(action);
    if (parsed.verb == kSelectItems) {
      application_.CallByName("SelectItems", "Application", {com::FromString(parsed.value)});
      return true;
    }
    bool acted = false;
    PumpWhile([&] {
      HWND form = user::WaitForWindowOfClass(parsed.formClass, false);
      if (form == nullptr) {
        differences.Add("no window for " + action);
        return;
      }
      try {
        Act(form, action);
        acted = true;
      } catch (const std::exception& e) {
        differences.Add(e.what());
      }
    });
    return acted;
  }

  std::string Check(const std::string& expectation) const {
    if (const std::optional<TWindowTextExpectation> text = ParseWindowTextExpectation(expectation)) {
      HWND form = user::WaitForWindowOfClass(text->formClass, false, 0);
      if (form == nullptr) return "no window " + text->formClass;
      return WindowTextCheck(form, *text);
    }
    std::istringstream in(expectation);
    std::string kind;
    in >> kind;
    if (kind == "row") return CheckListRow(in);
    if (expectation == "no window") {
      std::string open;
      EnumWindows(NoteFormShown, reinterpret_cast<LPARAM>(&open));
      return open.empty() ? "" : open + " is open";
    }
    if (kind == "unchanged") {
      return com::ToString(application_.CallByName("DrawingChanges", "Application").Get(), "DrawingChanges");
    }
    com::TDispatch document = com::ToDispatch(application_.GetByName("ActiveDocument", "Application").Get(), "ActiveDocument");
    if (!document) return "no document";
    if (kind == "items") {
      int expected = 0;
      in >> expected;
      com::TDispatch layer = com::ToDispatch(document.GetByName("ActiveLayer", "Document").Get(), "ActiveLayer");
      int count = 0;
      for (const char* items : {"PathItems", "CompoundPathItems"}) {
        com::TDispatch collection = com::ToDispatch(layer.GetByName(items, "Layer").Get(), items);
        count += com::ToInt(collection.GetByName("Count", items).Get(), "Count");
      }
      if (count != expected) return std::to_string(count) + " items, not " + std::to_string(expected);
      return "";
    }
    if (kind == "size" || kind == "position") {
      std::size_t index = 0;
      double first = 0, second = 0;
      in >> index >> first >> second;
      std::vector<com::TDispatch> selection =
          com::ToDispatchList(document.GetByName("Selection", "Document").Get(), "Selection");
      if (index < 1 || index > selection.size()) return "no selected item " + std::to_string(index);
      const com::TDispatch& item = selection[index - 1];
      Illustrator_TLB::TPoint shown =
          kind == "size" ? Illustrator_TLB::TPoint{com::ToDouble(item.GetByName("Width", "PathItem").Get(), "Width"),
                                                   com::ToDouble(item.GetByName("Height", "PathItem").Get(), "Height")}
                         : com::ToPoint(item.GetByName("Position", "PathItem").Get(), "Position");
      return FigureDifference(kind, index, first, second, shown.x, shown.y);
    }
    return "unknown expectation " + kind;
  }

  // "row <Form> <ListView> <n> <cells>", read from the list view (this thread's window:
  // the messages go straight to it).
  static std::string CheckListRow(std::istringstream& in) {
    std::string formClass, controlName;
    int index = 0;
    in >> formClass >> controlName >> index;
    const std::string expected = RestOfLine(in);
    HWND form = user::WaitForWindowOfClass(formClass, false, 0);
    if (form == nullptr) return "no window " + formClass;
    HWND control = user::FindControl(form, controlName);
    if (control == nullptr) return "no control " + controlName;
    if (index < 1 || index > user::RowCount(control)) return "no row " + std::to_string(index);
    std::string shown = user::CellText(control, index - 1, 0);
    for (int column = 1; column < user::ColumnCount(control); ++column) {
      shown += "|" + user::CellText(control, index - 1, column);
    }
    if (shown != expected) return "row " + std::to_string(index) + " shows \"" + shown + "\", not \"" + expected + "\"";
    return "";
  }

  // Names, in `open` (a std::string), the first visible window of this process that
  // shows one of the library's forms.
  static BOOL CALLBACK NoteFormShown(HWND window, LPARAM open) {
    if (IsOurForm(window)) {
      *reinterpret_cast<std::string*>(open) = user::ClassOf(window);
      return FALSE;
    }
    return TRUE;
  }

  static bool IsOurForm(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId() && IsWindowVisible(window) && !user::ClassOf(window).empty();
  }

  // The library where the plug-in is installed, where the about window reads its version
  // ("c:\Vexa\" and its file name).
  void InstallLibrary() {
    CreateDirectoryA("c:\\Vexa", nullptr);
    const std::string installed = "c:\\Vexa\\" + library_.substr(library_.find_last_of("\\/") + 1);
    if (!CopyFileA(library_.c_str(), installed.c_str(), FALSE)) Fail("cannot install the library as " + installed);
    installed_ = installed;
  }

  // The host's main window, active as it is when the user picks a command from its menu:
  // the library's windows are owned by it, so they stay above it.
  void ShowMainWindow() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"VexaTestHostMainWindow";
    RegisterClassW(&windowClass);
    mainWindow_ = CreateWindowExW(0, windowClass.lpszClassName, L"Drawing host", WS_OVERLAPPEDWINDOW, 0, 0, 800,
                                  600, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (mainWindow_ == nullptr) Fail("cannot make the host's main window");
    ShowWindow(mainWindow_, SW_SHOW);
    SetActiveWindow(mainWindow_);
    hostMainWindow = mainWindow_;
  }

  static BOOL CALLBACK NoteWindowNotOwnedByTheHost(HWND window, LPARAM differences) {
    if (IsOurForm(window) && GetWindow(window, GW_OWNER) != hostMainWindow) {
      reinterpret_cast<TDifferences*>(differences)->Add(user::ClassOf(window) + " is not owned by the host's main window");
    }
    return TRUE;
  }

  // The user closes the windows a row left open by their title bars, as the document
  // host's suite ends each row with no window.
  static void CloseFloatingWindows() {
    PumpWhile([] { EnumWindows(CloseIfShowingAForm, 0); });
  }

  static BOOL CALLBACK CloseIfShowingAForm(HWND window, LPARAM) {
    if (IsOurForm(window)) user::Close(window);
    return TRUE;
  }

  std::string fakeHost_;
  std::string library_;
  com::TDispatch application_;
  HMODULE module_ = nullptr;
  TVexaStarter starter_ = nullptr;
  HWND mainWindow_ = nullptr;
  std::string installed_;
};

// `name` beside the current folder, as a full Windows path.
std::string FullPath(const std::string& name) {
  char full[MAX_PATH];
  DWORD length = GetFullPathNameA(name.c_str(), MAX_PATH, full, nullptr);
  if (length == 0 || length >= MAX_PATH) Fail("no full path for " + name);
  return std::string(full, length);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) Fail("usage: DllCommandTable <FakeHost.exe> <library>");
  // The drawing host initialises COM on its thread before it loads the plug-in.
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) Fail("CoInitializeEx failed");
  bool failed = false;
  {
    TTableHost host(FullPath(argv[1]), argv[2]);
    std::vector<THostCommandRow> rows = ReadHostCommandRows();
    if (rows.empty()) Fail("the command table has no rows");
    for (const THostCommandRow& row : rows) {
      std::vector<std::string> differences = host.Run(row);
      for (const std::string& difference : differences) std::printf("%s: %s\n", row.name.c_str(), difference.c_str());
      std::printf("%s %s\n", differences.empty() ? "passed" : "FAILED", row.name.c_str());
      std::fflush(stdout);
      if (!differences.empty()) failed = true;
    }
  }
  CoUninitialize();
  if (failed) return 1;
  std::printf("host passed\n");
  std::fflush(stdout);
  return 0;
}
