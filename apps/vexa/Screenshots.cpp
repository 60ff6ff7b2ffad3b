/*
 * Takes the screenshot option out of the command line and runs a given function while the Qt face
 * saves its windows as pictures. The option is removed from argc and argv in place, so whatever
 * parses them next sees only the rest. Without Qt compiled in, the function is not called.
 */
#include "Screenshots.h"

#include "RunError.h"

#include <filesystem>
#include <ostream>
#include <string_view>

#ifdef VEXA_WITH_QT
#include "platform/qt/QtFace.h"
#endif

namespace vexa::cli {

std::optional<std::string> TakeScreenshotsOption(int& argc, char** argv) {
  constexpr std::string_view kOption = "--screenshots";
  std::optional<std::string> folder;
  // Arguments are moved down in place; kept never passes i, so none is overwritten before it is
  // read. For `vexa --screenshots d a`, a moves from index 3 to 1 and argc becomes 2.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // A final `--screenshots` with nothing after it stays in argv; of several folders the last
    // wins.
    if (argument == kOption && i + 1 < argc) {
      folder = argv[++i];
    } else if (argument.starts_with(std::string(kOption) + "=")) {
      folder = std::string(argument.substr(kOption.size() + 1));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  argv[argc] = nullptr;
  return folder;
}

bool MakeScreenshotFolder(const std::string& folder, std::ostream& err) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) return true;
  err << "vexa: cannot make " << folder << ": " << error.message() << std::endl;
  return false;
}

int RunWithScreenshots(const std::string& folder, int& argc, char** argv, const std::function<int()>& run,
                       std::ostream& err) {
#ifdef VEXA_WITH_QT
  if (!MakeScreenshotFolder(folder, err)) return kExitFailure;
  // Declared before the face, so it is destroyed after it; both live until run() has returned.
  const qt::TQtApplication application(argc, argv, true);
  // Captions measured in the design font, as a person sees them in `--gui`: the
  // headless metrics are narrower and would show labels cut short.
  qt::TQtFace face(true);
  face.SaveScreenshotsIn(folder);
  return run();
#else
  (void)folder;
  (void)argc;
  (void)argv;
  (void)run;
  err << "vexa: --screenshots needs a build with the Qt face (VEXA_QT)" << std::endl;
  return kExitFailure;
#endif
}

}  // namespace vexa::cli
