// LibraryHost.cpp's twin for Windows: loads the plug-in DLL as the drawing host's module
// does, runs commands through Vexa_Starter with the standard calling convention, and
// ends in the way its second argument names.
//   WindowsLibraryHost <library> exit|unload|reload [MNo ...]
//   exit    exits with the library still loaded, as most hosts end;
//   unload  unloads the library, checks that it is gone, and returns;
//   reload  unloads it, loads it again, runs the commands once more and exits.
// Says "host passed" and ends with status 0; a fault in the library's load, calls or
// unload step ends it otherwise. The host's user, on a thread of its own, closes each
// modal window of the library by its title bar as it shows; floating windows stay open.
#include "platform/win32/LoadedLibrary.h"
#include "platform/win32/Win32User.h"

#include <atomic>
#include <thread>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using vexa::win32::TLoadedLibrary;
using TVexaStarter = void(__stdcall*)(std::int32_t, std::int32_t);

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "WindowsLibraryHost: %s\n", what.c_str());
  std::exit(2);
}

void Passed() {
  std::printf("host passed\n");
  std::fflush(stdout);
}

// Closes the modal windows of the library while it lives.
class TModalCloser {
 public:
  TModalCloser() : thread_([this] { Run(); }) {}
  ~TModalCloser() { Stop(); }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

 private:
  void Run() {
    while (!stop_) {
      EnumWindows(CloseIfModal, 0);
      Sleep(20);
    }
  }

  static BOOL CALLBACK CloseIfModal(HWND window, LPARAM) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(window) && vexa::win32::testing::IsModal(window)) {
      PostMessageW(window, WM_CLOSE, 0, 0);
    }
    return TRUE;
  }

  std::atomic<bool> stop_{false};
  std::thread thread_;
};

void RunCommands(const TLoadedLibrary& library, const std::vector<int>& commands) {
  if (!library.Loaded()) Fail("cannot load the library: error " + std::to_string(library.Error()));
  auto* starter = reinterpret_cast<TVexaStarter>(library.Export("Vexa_Starter"));
  if (starter == nullptr) Fail("no Vexa_Starter");
  // A decorated or second name would be a sign of the wrong calling convention or of
  // exports leaking out of the library.
  if (library.Export("Vexa_Starter@8") != nullptr || library.Export("_Vexa_Starter@8") != nullptr) {
    Fail("a decorated Vexa_Starter");
  }
  for (int command : commands) starter(command, command * 7);
}

void Unload(TLoadedLibrary& library, const std::string& path) {
  if (!library.Unload()) Fail("FreeLibrary failed: error " + std::to_string(library.Error()));
  // Only a library that is really gone has run its unload step.
  if (TLoadedLibrary::IsLoaded(path)) Fail("the library stays loaded after FreeLibrary");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) Fail("usage: WindowsLibraryHost <library> exit|unload|reload [MNo ...]");
  const std::string path = argv[1];
  const std::string ending = argv[2];
  std::vector<int> commands;
  for (int i = 3; i < argc; ++i) commands.push_back(std::atoi(argv[i]));

  TModalCloser user;
  TLoadedLibrary library(path);
  RunCommands(library, commands);
  if (ending == "exit") {
    user.Stop();
    Passed();
    std::exit(0);
  }
  if (ending == "unload") {
    Unload(library, path);
    user.Stop();
    Passed();
    return 0;
  }
  if (ending == "reload") {
    Unload(library, path);
    TLoadedLibrary again(path);
    RunCommands(again, commands);
    user.Stop();
    Passed();
    std::exit(0);
  }
  Fail("unknown ending " + ending);
}
