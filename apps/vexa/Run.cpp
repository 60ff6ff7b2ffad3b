#include "Run.h"

#include "CommandLineOnly.h"
#include "CommandLineUser.h"
#include "Console.h"
#include "Options.h"
#include "Progress.h"
#include "RunError.h"
#include "Selection.h"
#include "JsonReport.h"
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
#include <iostream>
#include <memory>
#include <sstream>

namespace vexa::cli {

namespace {

// What became of the document.
struct TRunOutcome {
  bool Changed = false;
  std::optional<std::string> Written;  // the file, or "-" for standard output
};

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
  TWindowPrinter printer(console, {options.Show, options.Controls});
  user.WatchWindows(printer);
  if (options.Controls) user.LeaveUnansweredWindows();
  widgets::TUserAgentScope agent(user);
  try {
    std::optional<std::string> escaped;
    if (options.CommandLineOnly.empty()) {
      Vexa_Starter(options.Command, 0);
      escaped = VexaStarter::TakeEscapedError();
    } else {
      try {
        CommandLineOnlyTool(options.CommandLineOnly)->Procedure();
      } catch (const std::exception& e) {
        escaped = e.what();
      }
    }
    if (user.Failure()) throw *user.Failure();
    if (escaped) {
      console.Error("the command failed: " + *escaped);
      return kExitFailure;
    }
    printer.LookForOpenedWindows();
    widgets::Application().ProcessMessages();
    user.RunRemainingActions();
    printer.PrintAndCloseOpenWindows();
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

std::unique_ptr<svg::TSvgFile> LoadDocument(const TOptions& options, TConsole& console) {
  svg::SvgResult loaded;
  if (!options.ReadsStandardInput()) {
    // Without -o or --in-place the document is never written (WriteDocument), so its
    // text need not be kept.
    const svg::SvgUse use = options.Output || options.InPlace ? svg::SvgUse::ReadAndSave : svg::SvgUse::ReadOnly;
    std::unique_ptr<svg::TSvgFile> file = svg::TSvgFile::Load(options.Document, loaded, use);
    if (!file) console.Error("cannot read " + options.Document + ": " + loaded.message);
    return file;
  }
  std::ostringstream text;
  text << std::cin.rdbuf();
  if (std::cin.bad()) {
    console.Error("cannot read standard input");
    return nullptr;
  }
  // Like a drawing that was never saved, it has no file name.
  std::unique_ptr<svg::TSvgFile> file = svg::TSvgFile::LoadFromText(text.str(), "", loaded);
  if (!file) console.Error("cannot read standard input: " + loaded.message);
  return file;
}

// Opens the document and says what the reader left out of it.
std::unique_ptr<svg::TSvgFile> OpenDocument(const TOptions& options, TConsole& console) {
  std::unique_ptr<svg::TSvgFile> file = LoadDocument(options, console);
  if (file && !file->ReadWarning().empty()) {
    const std::string name = options.ReadsStandardInput() ? "standard input" : options.Document;
    console.Error(name + ": " + file->ReadWarning());
  }
  return file;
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

int Save(const svg::TSvgFile& file, const std::string& path, TConsole& console) {
  const svg::SvgResult saved = file.Save(path);
  if (saved) return kExitOk;
  console.Error("cannot write " + path + ": " + saved.message);
  return kExitFailure;
}

int WriteToStandardOutput(const svg::TSvgFile& file, TConsole& console) {
  const std::string text = file.SaveToText();
  std::ostream& out = console.StandardOutput();
  if (!text.empty()) out << text << std::flush;
  if (text.empty() || !out) {
    console.Error("cannot write the document to standard output");
    return kExitFailure;
  }
  return kExitOk;
}

// Where the document goes after a run that went well: -o, --in-place, standard output
// for one that came from standard input; a changed file without either is refused, so
// that no one's drawing is overwritten unasked.
int WriteDocument(const TOptions& options, const svg::TSvgFile& file, TConsole& console, TRunOutcome& outcome) {
  outcome.Changed = HasChanges(*file.Document());
  if (options.Controls) return kExitOk;
  std::optional<std::string> target = options.Output;
  if (!target && outcome.Changed) {
    if (options.InPlace) {
      target = options.Document;
    } else if (options.ReadsStandardInput()) {
      target = std::string(kStandardStream);
    } else {
      console.Error(CommandNameOf(options) + " changed the document; give -o FILE to write it, or --in-place "
                    "to save over " + options.Document);
      return kExitUsage;
    }
  }
  if (!target) return kExitOk;
  const bool toStandardOutput = *target == kStandardStream;
  const int status = toStandardOutput ? WriteToStandardOutput(file, console) : Save(file, *target, console);
  if (status == kExitOk) outcome.Written = *target;
  return status;
}

// The document of the last run, kept until the process ends (or the next run in it):
// freeing a drawing item by item takes a quarter of a quick command's time, and the
// system takes the memory back at once. Held through a pointer that is never freed, it
// stays reachable, which a leak checker does not count as a leak.
svg::TSvgFile* KeepUntilExit(std::unique_ptr<svg::TSvgFile> file) {
  static auto* const kept = new std::unique_ptr<svg::TSvgFile>();
  *kept = std::move(file);
  return kept->get();
}

// Opens the document, runs the command and writes the document.
int RunOnDocument(const TOptions& options, TConsole& console, TRunOutcome& outcome) {
  svg::TSvgFile* const file = KeepUntilExit(OpenDocument(options, console));
  if (!file) return kExitFailure;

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
  if (const int written = WriteDocument(options, *file, console, outcome); written != kExitOk) return written;
  return UnwrittenFilesStatus(console);
}

}  // namespace

int Run(const TOptions& options, TConsole& console) {
  if (options.Root) files::SetSettingsRoot(*options.Root);
  if (options.DecimalSeparator) locale::SetDecimalSeparator(*options.DecimalSeparator);

  // The printed windows keep out of a document on standard output; whether one read
  // from standard input goes there is known at the end only.
  if (options.WritesStandardOutput()) {
    console.ResultsToStandardError();
  } else if (options.ReadsStandardInput() && !options.Output && !options.Controls) {
    console.HoldResults();
  }
  if (options.Json) {
    TRunRecord record;
    record.Command = CommandNameOf(options);
    record.Number = options.Command;
    console.GatherForJson(std::move(record));
  }

  TRunOutcome outcome;
  const int status = RunOnDocument(options, console, outcome);

  if (TRunRecord* record = console.JsonRecord()) {
    record->Changed = outcome.Changed;
    record->Written = outcome.Written;
    console.Out() << ToJson(*record);
  }
  console.ReleaseResults(outcome.Written == kStandardStream);
  console.Out().flush();
  return status;
}

}  // namespace vexa::cli
