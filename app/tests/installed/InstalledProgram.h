#pragma once
// The demo installation as a new user gets it and the program started from it as scripts/demo.sh starts it:
// a private copy of the build's ready-to-run tree, a home, runtime, configuration and data folder of its own,
// the display of the test's desktop and Qt left to pick its platform there.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/installed/ChildProcess.h"
#include "app/tests/installed/XDesktop.h"
#include "platform/core/WinTypes.h"

class InstalledProgram {
 public:
  // Copies the build's demo installation to root/install and makes the user's folders under root.
  bool Prepare(const std::filesystem::path& root);
  const std::filesystem::path& Folder() const { return m_install; }

  bool Start(const XDesktop& desktop, const std::vector<std::string>& args = {});
  int Pid() const { return m_process.Pid(); }
  bool Running() { return m_process.Running(); }
  // SIGTERM as a session's end sends it; the exit code, or -1 when it has not ended within `limit`.
  int Stop(std::chrono::milliseconds limit);
  void Kill() { m_process.Kill(); }

  // The main logs of the copy (Log/Kv_YYYYMMDD.log), oldest first, and the last lines of the newest.
  std::vector<std::filesystem::path> MainLogs() const;
  std::string LogTail(int lines) const;
  // How many lines of the main logs hold `text`.
  int MainLogLinesWith(const std::string& text) const;
  // Those lines themselves, one per line of the text.
  std::string MainLogLinesText(const std::string& text) const;
  // What the program wrote to its standard output and error.
  std::filesystem::path OutputFile() const { return m_root / "program-output.log"; }

  // A colour of the installation's colour set (scheme 0), read from the colour set's own file.
  COLORREF SchemeColour(int index) const;

 private:
  std::filesystem::path m_root;
  std::filesystem::path m_install;
  ChildProcess m_process;
};
