#pragma once
// A system tool (ping, a route trace) run from an argument vector, never through a shell, with its standard
// output and error read as one text. Another thread may cancel the run: the running tool is ended at once and
// no further one starts, so a window that stops a network test never waits for the tool.

#include <sys/types.h>

#include <mutex>
#include <string>
#include <vector>

class CSysCommand {
 public:
  CSysCommand() = default;
  CSysCommand(const CSysCommand&) = delete;
  CSysCommand& operator=(const CSysCommand&) = delete;

  // Runs argv[0] (looked up on PATH) with the rest as its arguments and answers what it wrote, at most
  // kMaxOutput bytes. FALSE when argv is empty, the run was cancelled or the tool cannot start (out then holds
  // the reason, for the user to read in place of the tool's text).
  bool Run(const std::vector<std::string>& argv, std::string& out);
  // From any thread: ends the tool that runs now and refuses every later Run.
  void Cancel();
  bool IsCancelled() const;

  // More than this is a tool gone wrong; the rest is read and dropped so the tool never blocks on its pipe.
  static constexpr size_t kMaxOutput = 256 * 1024;

 private:
  mutable std::mutex mutex_;
  pid_t child_ = -1;
  bool cancelled_ = false;
};
