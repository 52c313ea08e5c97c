#pragma once
// Runs one of the built programs as a child process, for tests of the programs themselves: the
// input is written to the child's standard input, and its output, error lines and exit status
// come back.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace MirouTest {

struct ProgramResult {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out;
  std::string err;
  std::vector<std::string> OutLines() const;
  std::vector<std::string> ErrLines() const;
};

struct ProgramRun {
  std::string program{};  // a file name in the build's bin folder
  std::vector<std::string> arguments{};
  std::string input{};
  // Variables to set; an empty value removes the variable.
  std::map<std::string, std::string> environment{};
  // Sends SIGTERM to the program (not to its wrapper) after this many seconds; 0 lets it end
  // by itself.
  double terminateAfter = 0;
  // Called once the program has started, with the program still running and the file that its
  // error output (the log) grows in; terminateAfter counts from its return.
  std::function<void(const std::filesystem::path& err)> whileRunning{};
  std::string wrapper{};  // a program that runs ours, as xvfb-run
};

ProgramResult Run(const ProgramRun& run);

// The folder the test programs and the programs under test are built into.
std::filesystem::path BinFolder();

// A content folder of links to `source` with its own build list, in a new folder named after
// `tag`, for a run that starts in another scene than the game's.
std::filesystem::path ContentWithBuildList(const std::filesystem::path& source,
                                           const std::vector<std::string>& scenes,
                                           const std::string& tag);

// A content folder at root/content of links to `source`, except for the given files (content
// paths to their bytes), which are written there instead.
std::filesystem::path ContentWithFiles(const std::filesystem::path& source,
                                       const std::filesystem::path& root,
                                       const std::map<std::string, std::string>& files);

}  // namespace MirouTest
