// A minimal host process for the plug-in library, as a host module uses it: loads the
// library, runs commands through Vexa_Starter, and ends in the way its first argument
// names.
//   LibraryHost <library> exit|dlclose|reload [MNo ...]
//   exit     exits with the library still loaded, as most hosts end;
//   dlclose  unloads the library, checks that it is gone, and returns;
//   reload   unloads it, loads it again, runs the commands once more and exits.
// Ends with status 0; a fault in the library's load or unload step ends it by a signal
// or a sanitizer report instead.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using TVexaStarter = void (*)(int, int);

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "LibraryHost: %s\n", what.c_str());
  std::exit(2);
}

void* Load(const char* path) {
  void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) Fail(std::string("cannot load: ") + dlerror());
  return library;
}

void RunCommands(void* library, const std::vector<int>& commands) {
  auto* starter = reinterpret_cast<TVexaStarter>(dlsym(library, "Vexa_Starter"));
  if (starter == nullptr) Fail("no Vexa_Starter");
  for (int command : commands) starter(command, 0);
}

void Unload(void* library, const char* path) {
  if (dlclose(library) != 0) Fail(std::string("dlclose failed: ") + dlerror());
  // Only a library that is really gone has run its unload step.
  if (void* still = dlopen(path, RTLD_NOW | RTLD_NOLOAD)) {
    dlclose(still);
    Fail("the library stays loaded after dlclose");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) Fail("usage: LibraryHost <library> exit|dlclose|reload [MNo ...]");
  const char* path = argv[1];
  const std::string ending = argv[2];
  std::vector<int> commands;
  for (int i = 3; i < argc; ++i) commands.push_back(std::atoi(argv[i]));

  void* library = Load(path);
  RunCommands(library, commands);
  if (ending == "exit") std::exit(0);
  if (ending == "dlclose") {
    Unload(library, path);
    return 0;
  }
  if (ending == "reload") {
    Unload(library, path);
    RunCommands(Load(path), commands);
    std::exit(0);
  }
  Fail("unknown ending " + ending);
}
