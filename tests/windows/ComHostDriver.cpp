// A drawing host process for the plug-in DLLs over COM: it initialises COM as the host
// does, registers the fake drawing host (FakeHost.cpp) in the way the scenario needs,
// runs commands through Vexa_Starter and checks what the fake host was asked.
//   ComHostDriver <FakeHost.exe> <library> <scenario> [member]
//   connect    before registration the class is unknown and the library says so by its
//              own handling; after it the next command reaches the fake host's drawing;
//   fail-all   every member raises a host error: every command ends, none crashes;
//   fail M     so does member M alone;
//   exit-on M  the fake host exits when member M is called, in the middle of a command;
//              later commands meet a host that is gone.
// Each scenario then unloads the library and checks that it is gone. Says "host passed"
// and ends with status 0; anything else ends it otherwise.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "windows/RunProgram.h"

namespace {

using TVexaStarter = void(__stdcall*)(std::int32_t, std::int32_t);

// Every command of the plug-in's table.
const int kCommands[] = {2, 3, 4, 25, 26, 27, 38, 39, 41, 47, 50, 51, 52, 53};

// Two selected paths on one layer, in points: a 100 x 50 rectangle and a triangle.
const char kDrawing[] =
    "file C:\\drawings\\sign.ai\n"
    "artboard 0 842 595 0\n"
    "layer Layer 1\n"
    "path selected fill=255,0,0 : M 0,0 L 100,0 L 100,50 L 0,50 Z\n"
    "path selected stroke=0,0,255 : M 200,0 L 260,0 L 230,40 Z\n"
    "path : M 300,300 L 310,300\n";

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "ComHostDriver: %s\n", what.c_str());
  std::exit(2);
}

// `name` beside the current folder, as a full Windows path.
std::string FullPath(const std::string& name) {
  char full[MAX_PATH];
  DWORD length = GetFullPathNameA(name.c_str(), MAX_PATH, full, nullptr);
  if (length == 0 || length >= MAX_PATH) Fail("no full path for " + name);
  return std::string(full, length);
}

// Runs `commandLine` to its end; anything but status 0 ends this host.
void RunOrFail(const std::string& commandLine) {
  std::optional<DWORD> status = vexa::testing::RunAndWait(commandLine);
  if (!status) Fail("cannot run " + commandLine);
  if (*status != 0) Fail(commandLine + " ended with " + std::to_string(*status));
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool LogHas(const std::string& log, const std::string& member) {
  return ("\n" + log).find("\n" + member + "\n") != std::string::npos;
}

class TScenario {
 public:
  TScenario(std::string fakeHost, std::string library)
      : fakeHost_(std::move(fakeHost)), library_(std::move(library)),
        logPath_(FullPath("ComHostDriver." + std::to_string(GetCurrentProcessId()) + ".log")),
        drawingPath_(FullPath("ComHostDriver." + std::to_string(GetCurrentProcessId()) + ".drawing")) {
    std::ofstream(drawingPath_, std::ios::binary) << kDrawing;
    Unregister();
  }
  ~TScenario() {
    Unregister();
    DeleteFileA(logPath_.c_str());
    DeleteFileA(drawingPath_.c_str());
  }

  void Register(const std::string& options) {
    RunOrFail("\"" + fakeHost_ + "\" /regserver --drawing \"" + drawingPath_ + "\" --log \"" + logPath_ + "\" " + options);
  }
  void Unregister() { RunOrFail("\"" + fakeHost_ + "\" /unregserver"); }
  std::string Log() const { return ReadText(logPath_); }

  void Load() {
    module_ = LoadLibraryA(library_.c_str());
    if (module_ == nullptr) Fail("cannot load " + library_ + ": error " + std::to_string(GetLastError()));
    starter_ = reinterpret_cast<TVexaStarter>(reinterpret_cast<void*>(GetProcAddress(module_, "Vexa_Starter")));
    if (starter_ == nullptr) Fail("no Vexa_Starter");
  }
  void Run(int command) { starter_(command, 0); }
  void Unload() {
    if (!FreeLibrary(module_)) Fail("FreeLibrary failed");
    if (GetModuleHandleA(library_.c_str()) != nullptr) Fail("the library stays loaded after FreeLibrary");
    module_ = nullptr;
  }

 private:
  std::string fakeHost_;
  std::string library_;
  std::string logPath_;
  std::string drawingPath_;
  HMODULE module_ = nullptr;
  TVexaStarter starter_ = nullptr;
};

void Connect(TScenario& scenario) {
  scenario.Load();
  // Not registered: the command ends with its missing-selection handling, the host is
  // never started, and the next command tries to connect again.
  scenario.Run(2);
  if (!scenario.Log().empty()) Fail("the fake host answered before it was registered");
  scenario.Register("");
  scenario.Run(2);
  std::string log = scenario.Log();
  for (const char* member : {"ActiveDocument", "Selection", "PageItemType", "Length", "FillColor", "Position"}) {
    if (!LogHas(log, member)) Fail(std::string("the length command did not read ") + member + "; log:\n" + log);
  }
  scenario.Unload();
}

// The fake host raises a host error on `member` (registered with `options`): every
// command ends by its own handling, none crashes.
void FailOn(TScenario& scenario, const std::string& options, const std::string& member) {
  scenario.Register(options);
  scenario.Load();
  for (int command : kCommands) scenario.Run(command);
  if (!LogHas(scenario.Log(), member)) Fail("the commands never asked the fake host for " + member);
  scenario.Unload();
}

void ExitOn(TScenario& scenario, const std::string& member) {
  scenario.Register("--exit-on " + member);
  scenario.Load();
  scenario.Run(2);
  if (!LogHas(scenario.Log(), member)) Fail("the fake host was never asked for " + member);
  // The host is gone: the cached connection answers every call with an error.
  for (int command : kCommands) scenario.Run(command);
  scenario.Unload();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) Fail("usage: ComHostDriver <FakeHost.exe> <library> connect|fail-all|fail MEMBER|exit-on MEMBER");
  // The drawing host initialises COM on its thread before it loads the plug-in.
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) Fail("CoInitializeEx failed");
  const std::string scenarioName = argv[3];
  {
    TScenario scenario(FullPath(argv[1]), argv[2]);
    if (scenarioName == "connect") {
      Connect(scenario);
    } else if (scenarioName == "fail-all") {
      FailOn(scenario, "--fail-all", "ActiveDocument");
    } else if (scenarioName == "fail" && argc > 4) {
      FailOn(scenario, std::string("--fail ") + argv[4], argv[4]);
    } else if (scenarioName == "exit-on" && argc > 4) {
      ExitOn(scenario, argv[4]);
    } else {
      Fail("unknown scenario " + scenarioName);
    }
  }
  CoUninitialize();
  std::printf("host passed\n");
  std::fflush(stdout);
  return 0;
}
