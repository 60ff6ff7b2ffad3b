/*
 * Starts a program as a child process, feeds its standard input, collects both outputs and returns
 * them with the exit status. A temporary folder supplies the files and the settings root, and is
 * deleted with its object. Its two run methods put the root option first and hand over to
 * `RunProgram`, which connects the pipes, spawns the child, closes the child's ends, exchanges the
 * data and only then waits. That order matters: an end left open, or a wait before the reading,
 * could block the test forever.
 */
#include "VexaProgram.h"

#include <fcntl.h>
#include <stdlib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <stdexcept>

// POSIX leaves this declaration to the program. Passing it on gives the child the test's
// environment.
extern char** environ;

namespace vexa::testing {

namespace {

// The two ends of a pipe, or of a pseudo-terminal (Read the master, Write the slave).
struct TPipe {
  // A value of -1 marks a closed end, so closing twice does nothing and `poll` skips it.
  int Read = -1;
  int Write = -1;
  // Both kinds are opened close-on-exec, so a child gets only the copies made for its standard
  // streams. Otherwise a second child started at the same moment by another thread could inherit
  // an end and hold back the end of file.
  explicit TPipe(bool terminal = false) {
    if (terminal) {
      Read = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
      // The slave can be opened only after the master has been granted and unlocked.
      if (Read < 0 || ::grantpt(Read) != 0 || ::unlockpt(Read) != 0) throw std::runtime_error("no pseudo-terminal");
      Write = ::open(::ptsname(Read), O_RDWR | O_NOCTTY | O_CLOEXEC);
      if (Write < 0) throw std::runtime_error("cannot open the pseudo-terminal");
      return;
    }
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    Read = ends[0];
    Write = ends[1];
  }
  ~TPipe() {
    CloseRead();
    CloseWrite();
  }
  void CloseRead() {
    if (Read >= 0) ::close(Read);
    Read = -1;
  }
  void CloseWrite() {
    if (Write >= 0) ::close(Write);
    Write = -1;
  }
};

// Writes `input` into the child's standard input and reads both of its outputs until
// both are at their end (a terminal's master reports EIO once the child is gone), all in
// one loop, so that no pipe fills up while another waits.
void Exchange(TPipe* in, std::string_view input, TPipe& out, TPipe& err, std::string& outText, std::string& errText) {
  std::array<char, 4096> buffer;
  std::size_t written = 0;
  if (in && input.empty()) in->CloseWrite();
  while (out.Read >= 0 || err.Read >= 0 || (in && in->Write >= 0)) {
    // `poll` ignores negative descriptors and reports no events for them, so a closed end drops
    // out while the others go on.
    std::array<pollfd, 3> fds{{{out.Read, POLLIN, 0}, {err.Read, POLLIN, 0}, {in ? in->Write : -1, POLLOUT, 0}}};
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll failed");
    }
    for (std::size_t i = 0; i < 2; ++i) {
      // A hang-up counts as an event too. Reading then still returns what is buffered, and the end
      // is closed only when a read gives 0 or an error other than an interruption.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      TPipe& pipe = i == 0 ? out : err;
      const ssize_t got = ::read(pipe.Read, buffer.data(), buffer.size());
      if (got > 0) {
        (i == 0 ? outText : errText).append(buffer.data(), static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        pipe.CloseRead();
      }
    }
    if (fds[2].fd >= 0 && fds[2].revents != 0) {
      // The pipe may take only part of the text; `written` remembers where the next turn goes on.
      const ssize_t put = ::write(in->Write, input.data() + written, input.size() - written);
      if (put > 0) written += static_cast<std::size_t>(put);
      // A child that stops reading (EPIPE) gets no more.
      if ((put < 0 && errno != EINTR && errno != EAGAIN) || written == input.size()) in->CloseWrite();
    }
  }
}

}  // namespace

// Ignoring SIGPIPE applies to the whole test process and lasts after the return; the child
// inherits it.
TProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       bool errOnTerminal, const std::optional<std::string>& input) {
  // A child that exits before reading all of its input must not end the test.
  ::signal(SIGPIPE, SIG_IGN);
  TPipe out;
  TPipe err(errOnTerminal);
  std::optional<TPipe> in;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input) {
    in.emplace();
    // Written a piece at a time between reads, never waiting for room in the pipe.
    ::fcntl(in->Write, F_SETFL, ::fcntl(in->Write, F_GETFL) | O_NONBLOCK);
    posix_spawn_file_actions_adddup2(&actions, in->Read, STDIN_FILENO);
  } else {
    // Without input the child reads end of file at once and cannot wait on the test's terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, out.Write, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.Write, STDERR_FILENO);

  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // `argv` points into the strings of `words`, so it is filled only once `words` has stopped
  // growing, and `words` must outlive the spawn.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, words[0].c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + program.string());
  // While the test held its own copies of these write ends, the outputs would never reach their
  // end and `Exchange` would not return.
  out.CloseWrite();
  err.CloseWrite();
  // With the test's copy closed, writing to a child that has gone fails with EPIPE.
  if (in) in->CloseRead();

  TProgramRun run;
  // Reading comes before waiting, because a child blocked on a full pipe would never exit.
  Exchange(in ? &*in : nullptr, input.value_or(""), out, err, run.Out, run.Err);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  // A child that calls exit(1) gives 1; one ended by a signal gives -1.
  run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TVexaFolder::TVexaFolder() {
  // `mkdtemp` replaces the X's in this string, so the path is taken from it only afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "vexa-cli-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TVexaFolder::~TVexaFolder() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TVexaFolder::File(const std::string& name) const { return (path_ / name).string(); }

std::string TVexaFolder::Write(const std::string& name, const std::string& contents) const {
  const std::filesystem::path file = path_ / name;
  // Missing parent folders are created here but not by `File`, which lets a test name a path whose
  // folder does not exist.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << contents;
  return file.string();
}

std::string TVexaFolder::Read(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream contents;
  contents << stream.rdbuf();
  return contents.str();
}

TProgramRun TVexaFolder::Vexa(const std::vector<std::string>& arguments, bool errOnTerminal) const {
  // For a grid run the child gets "--root <folder>/root grid ...".
  std::vector<std::string> all{"--root", Root().string()};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return RunProgram(VEXA_PROGRAM, all, errOnTerminal);
}

TProgramRun TVexaFolder::VexaReading(const std::string& input, const std::vector<std::string>& arguments) const {
  std::vector<std::string> all{"--root", Root().string()};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return RunProgram(VEXA_PROGRAM, all, false, input);
}

}  // namespace vexa::testing
