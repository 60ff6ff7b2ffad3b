#include "Run.h"

#include "CommandLineUser.h"
#include "Console.h"
#include "Options.h"
#include "Progress.h"
#include "RunError.h"
#include "Selection.h"
#include "WindowPrinting.h"
#include "entry/LibraryLifecycle.h"
#include "entry/VexaStarter.h"
#include "host/ClassRegistry.h"
#include "host/document/Application.h"
#include "host/document/Document.h"
#include "host/svg/SvgFile.h"
#include "platform/files/Files.h"
#include "platform/files/WriteFailures.h"
#include "platform/locale/Numbers.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Clipboard.h"

#include <exception>
#include <memory>

namespace vexa::cli {

namespace {

// The library loaded into our stand-in host for the length of one run: the document
// host answers the class ids, the library's load steps have run, the document is open,
// and the console hears about the clipboard and the message loop. Undone in reverse.
class TLibrarySession {
 public:
  TLibrarySession(const std::shared_ptr<document::TDocument>& document, TConsole& console)
      : application_(std::make_shared<document::TApplication>()) {
    document::RegisterHostClasses(application_);
    LibraryLifecycle::LibraryLoad();
    application_->Open(document);
    widgets::Clipboard().SetObserver([&console](const std::string& text) { console.Clipboard(text); });
    widgets::Application().SetOnProcessMessages([&console] { ShowProgressOfActiveWindow(console); });
  }
  ~TLibrarySession() {
    LibraryLifecycle::LibraryUnload();
    widgets::Application().SetOnProcessMessages(nullptr);
    widgets::Clipboard().SetObserver(nullptr);
    application_->Close();
    ClassRegistry::Clear();
  }
  TLibrarySession(const TLibrarySession&) = delete;
  TLibrarySession& operator=(const TLibrarySession&) = delete;

 private:
  std::shared_ptr<document::TApplication> application_;
};

bool HasChanges(const document::TDocument& document) {
  return !document.ChangedItems().empty() || !document.DeletedItems().empty();
}

// The command, the actions left after it and the closing of the windows; returns the
// exit status.
int RunCommand(const TOptions& options, std::vector<TAction> actions, const svg::TSvgFile& file,
               TConsole& console) {
  TCommandLineUser user(std::move(actions), options.SaveAs, &file, console);
  widgets::TUserAgentScope agent(user);
  try {
    Vexa_Starter(options.Command, 0);
    const std::optional<std::string> escaped = VexaStarter::TakeEscapedError();
    if (user.Failure()) throw *user.Failure();
    if (escaped) {
      console.Error("the command failed: " + *escaped);
      return kExitFailure;
    }
    widgets::Application().ProcessMessages();
    user.RunRemainingActions();
    PrintAndCloseOpenWindows(console);
    if (user.Failure()) throw *user.Failure();
  } catch (const ERunError& e) {
    console.Error(e.what());
    return e.ExitStatus;
  } catch (const std::exception& e) {
    // A tool may have turned the user's failure into an error of its own.
    if (const std::optional<ERunError>& failure = user.Failure()) {
      console.Error(failure->what());
      return failure->ExitStatus;
    }
    console.Error("the command failed: " + std::string(e.what()));
    return kExitFailure;
  }
  console.EndProgress();
  return kExitOk;
}

int Save(const svg::TSvgFile& file, const std::string& path, TConsole& console) {
  const svg::SvgResult saved = file.Save(path);
  if (saved) return kExitOk;
  console.Error("cannot write " + path + ": " + saved.message);
  return kExitFailure;
}

// A file that a tool meant to write (settings, a price list, a report) and could not:
// the tool has told the user in its window, and the run fails.
int UnwrittenFilesStatus(TConsole& console) {
  const std::vector<files::TUnwrittenFile> unwritten = files::UnwrittenFiles();
  for (const files::TUnwrittenFile& file : unwritten) {
    console.Error("not written: " + file.Path.string() + ": " + file.Reason);
  }
  return unwritten.empty() ? kExitOk : kExitFailure;
}

int SaveDocument(const TOptions& options, const svg::TSvgFile& file, TConsole& console) {
  if (options.Output) return Save(file, *options.Output, console);
  if (HasChanges(*file.Document())) return Save(file, options.Document, console);
  return kExitOk;
}

}  // namespace

int Run(const TOptions& options, TConsole& console) {
  if (options.Root) files::SetSettingsRoot(*options.Root);
  if (options.DecimalSeparator) locale::SetDecimalSeparator(*options.DecimalSeparator);

  svg::SvgResult loaded;
  const std::unique_ptr<svg::TSvgFile> file = svg::TSvgFile::Load(options.Document, loaded);
  if (!file) {
    console.Error("cannot read " + options.Document + ": " + loaded.message);
    return kExitFailure;
  }
  if (!file->ReadWarning().empty()) console.Error(options.Document + ": " + file->ReadWarning());

  // --select actions before every other action choose what the command works on.
  std::vector<TAction> actions = options.Actions;
  std::size_t leading = 0;
  while (leading < actions.size() && actions[leading].Kind == TActionKind::Select) ++leading;
  try {
    if (leading == 0) SelectItems(*file, "all");
    for (std::size_t i = 0; i < leading; ++i) SelectItems(*file, actions[i].Name);
  } catch (const ERunError& e) {
    console.Error(e.what());
    return e.ExitStatus;
  }
  actions.erase(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(leading));

  files::ClearUnwrittenFiles();
  TLibrarySession session(file->Document(), console);
  const int status = RunCommand(options, std::move(actions), *file, console);
  if (status != kExitOk) return status;  // nothing half done is saved
  if (const int saved = SaveDocument(options, *file, console); saved != kExitOk) return saved;
  return UnwrittenFilesStatus(console);
}

}  // namespace vexa::cli
