// Runs the built `vexa` program as a child process for the end-to-end tests, in a fresh
// temporary folder that also serves as its settings root.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vexa::testing {

// What a run printed and how it ended.
struct TProgramRun {
  int ExitStatus = -1;  // the exit status; -1 when the program did not exit normally
  std::string Out;
  std::string Err;
};

// Runs `program` with `arguments`, reading both of its outputs to the end. Standard
// error is a pipe, or with `errOnTerminal` a pseudo-terminal (whose line discipline
// turns "\n" into "\r\n"). Standard input is a pipe that `input` is written into, or
// without one /dev/null.
TProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       bool errOnTerminal = false, const std::optional<std::string>& input = std::nullopt);

// A temporary folder for one test: files written there are run on by `Vexa`.
class TVexaFolder {
 public:
  TVexaFolder();
  ~TVexaFolder();
  TVexaFolder(const TVexaFolder&) = delete;
  TVexaFolder& operator=(const TVexaFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The path of `name` in the folder, as text for the command line.
  std::string File(const std::string& name) const;
  // Writes `contents` to `name` in the folder and returns its path.
  std::string Write(const std::string& name, const std::string& contents) const;
  // The contents of a file; empty when it cannot be read.
  static std::string Read(const std::filesystem::path& file);

  // Runs build/bin/vexa with the settings root in the folder ("--root <folder>/root")
  // followed by `arguments`.
  TProgramRun Vexa(const std::vector<std::string>& arguments, bool errOnTerminal = false) const;
  // The same with `input` piped into its standard input.
  TProgramRun VexaReading(const std::string& input, const std::vector<std::string>& arguments) const;
  // The settings root the runs use.
  std::filesystem::path Root() const { return path_ / "root"; }

 private:
  std::filesystem::path path_;
};

}  // namespace vexa::testing
