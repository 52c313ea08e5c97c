/*
 * Runs a program as a child process and prepares content folders for such runs. Run puts the input
 * in a file, forks, points the child's standard streams at files in a fresh temporary folder, and
 * reads these back once the child has ended. A timed stop relies on /proc: ChildNamed finds the
 * program beneath a wrapper, and Catches tells when it can take SIGTERM. The content builders
 * leave their folders in place for the caller to remove.
 */
#include "app/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace MirouTest {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Reads until nothing more comes instead of asking for the size, since files in /proc report a
// size of 0. A file that can't be opened gives an empty text, which is how a process that has just
// ended looks to the callers.
std::string Slurp(const std::filesystem::path& file) {
  std::string text;
  if (FILE* f = std::fopen(file.c_str(), "rb")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
  }
  return text;
}

// The process that runs `name` as a child of `parent`, or 0 while there is none.
pid_t ChildNamed(pid_t parent, const std::string& name) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string stat = Slurp(entry.path() / "stat");
    // The name stands in parentheses and may itself contain spaces or parentheses, hence the
    // search for the last one. In "42 (mirou) S 17", close + 2 skips to "S 17", which yields the
    // state and the parent 17.
    const auto open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 2));
    char state;
    pid_t ppid = 0;
    rest >> state >> ppid;
    if (ppid == parent && stat.substr(open + 1, close - open - 1) == name)
      return std::stoi(entry.path().filename().string());
  }
  return 0;
}

// Whether the process has a handler of its own for `signal` yet. A signal sent before the
// program has set its handlers up ends it at once, which says nothing about how it stops.
bool Catches(pid_t process, int signal) {
  // SigCgt is a hexadecimal mask in which signal n has bit n - 1: SIGTERM is 15, so a mask of 4000
  // shifted right by 14 gives 1. A process that is gone has no such line and counts as not
  // catching.
  std::istringstream status(
      Slurp(std::filesystem::path("/proc") / std::to_string(process) / "status"));
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigCgt:", 0) == 0)
      return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

}  // namespace

std::vector<std::string> ProgramResult::OutLines() const { return Lines(out); }
std::vector<std::string> ProgramResult::ErrLines() const { return Lines(err); }

std::filesystem::path BinFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// The source path should be absolute, because a symbolic link with a relative target is resolved
// from the folder the link is in.
std::filesystem::path ContentWithBuildList(const std::filesystem::path& source,
                                           const std::vector<std::string>& scenes,
                                           const std::string& tag) {
  namespace fs = std::filesystem;
  const fs::path root =
      fs::temp_directory_path() / ("mirou-content-" + tag + "-" + std::to_string(::getpid()));
  // Clears what an earlier call with the same tag left; links are removed as links, so the source
  // content stays untouched.
  fs::remove_all(root);
  fs::create_directories(root / "scenes");
  for (const auto& entry : fs::directory_iterator(source))
    if (entry.path().filename() != "scenes")
      fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(source / "scenes"))
    if (entry.path().filename() != "build.json")
      fs::create_symlink(entry.path(), root / "scenes" / entry.path().filename());
  std::string list = "{\"scenes\": [";
  // Scenes A and B become ["A", "B"], and no scenes become an empty list.
  for (std::size_t i = 0; i < scenes.size(); ++i) list += (i ? ", \"" : "\"") + scenes[i] + "\"";
  std::ofstream(root / "scenes" / "build.json") << list << "]}\n";
  return root;
}

std::filesystem::path ContentWithFiles(const std::filesystem::path& source,
                                       const std::filesystem::path& root,
                                       const std::map<std::string, std::string>& files) {
  namespace fs = std::filesystem;
  const fs::path content = root / "content";
  fs::create_directories(content);
  // Each folder on the way to a written file is real; everything beside it is a link.
  std::function<void(const fs::path&)> mirror = [&](const fs::path& relative) {
    for (const auto& entry : fs::directory_iterator(source / relative)) {
      const fs::path inner = relative / entry.path().filename();
      bool onTheWay = false;
      // For data/game/booster.json, both "data" and "data/game" are on the way. The added slash
      // keeps a sibling such as "data/gamepad" from matching merely because its name begins alike.
      for (const auto& [file, bytes] : files)
        onTheWay |=
            file == inner.generic_string() || file.starts_with(inner.generic_string() + "/");
      if (!onTheWay) {
        // A file that is to be replaced gets no link, since writing through one would change the
        // source itself.
        fs::create_symlink(entry.path(), content / inner);
      } else if (entry.is_directory() && !files.contains(inner.generic_string())) {
        fs::create_directory(content / inner);
        mirror(inner);
      }
    }
  };
  mirror({});
  for (const auto& [file, bytes] : files) {
    // Also makes folders that the source doesn't have, for files that are new to it.
    fs::create_directories((content / file).parent_path());
    std::ofstream(content / file, std::ios::binary) << bytes;
  }
  return content;
}

ProgramResult Run(const ProgramRun& run) {
  // Files rather than pipes: the child may write more than a pipe holds before we read.
  char pattern[] = "/tmp/mirou-program-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
  const std::filesystem::path folder = pattern;
  const auto in = folder / "in", out = folder / "out", err = folder / "err";
  if (FILE* f = std::fopen(in.c_str(), "wb")) {
    std::fwrite(run.input.data(), 1, run.input.size(), f);
    std::fclose(f);
  }

  std::vector<std::string> words;
  if (!run.wrapper.empty()) words.push_back(run.wrapper);
  // An absolute program path replaces the bin folder in this join, so an installed program can be
  // run as well.
  words.push_back((BinFolder() / run.program).string());
  words.insert(words.end(), run.arguments.begin(), run.arguments.end());

  const pid_t child = fork();
  if (child == 0) {
    for (const auto& [name, value] : run.environment) {
      if (value.empty())
        unsetenv(name.c_str());
      else
        setenv(name.c_str(), value.c_str(), 1);
    }
    dup2(open(in.c_str(), O_RDONLY), 0);
    dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
    dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only if execvp fails. _exit skips the exit handlers and stream buffers copied from
    // the test process, and 127 is the shell's status for a command not found.
    _exit(127);
  }
  if (run.whileRunning) run.whileRunning(err);
  if (run.terminateAfter > 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(run.terminateAfter));
    pid_t target = child;
    if (!run.wrapper.empty()) {
      // The wrapper's own server must outlive the program, or it loses its display first.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      // Linux cuts a process name to 15 characters, so the name looked for is cut likewise.
      while ((target = ChildNamed(child, run.program.substr(0, 15))) == 0 &&
             std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // A slow start (a loaded machine, the sanitizers) must not turn the stop into a kill.
    const auto ready = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (target > 0 && !Catches(target, SIGTERM) && std::chrono::steady_clock::now() < ready)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // A target of 0 means that no child was found; kill with 0 would signal the test's own process
    // group.
    if (target > 0) kill(target, SIGTERM);
  }
  int raw = 0;
  waitpid(child, &raw, 0);
  ProgramResult result;
  // A child ended by SIGKILL, signal 9, reports 137.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  result.out = Slurp(out);
  result.err = Slurp(err);
  std::filesystem::remove_all(folder);
  return result;
}

}  // namespace MirouTest
