#pragma once
// Programs the installed-program tests start: the program under test, the X server, the window manager and the
// X tools, each a process of its own with the environment and folder it is given.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

struct ToolResult {
  int exitCode = -1;  // -1: it did not end in time or could not start
  std::string output;
};

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts argv[0] (looked up on PATH when it has no slash) in `folder` with exactly `environment`; its standard
  // output and error go to `outputFile` (appended), or to /dev/null when empty. keepFd stays open in the child.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
             const std::string& folder, const std::string& outputFile, int keepFd = -1);
  pid_t Pid() const { return m_pid; }
  bool Running();
  // Waits for the end; the exit code, or -1 on a signal or when it is still running after `limit`.
  int Wait(std::chrono::milliseconds limit);
  // SIGTERM, then the exit code within `limit` (-1 otherwise).
  int Terminate(std::chrono::milliseconds limit);
  // SIGKILL and reap; nothing when it already ended.
  void Kill();

 private:
  pid_t m_pid = -1;
  bool m_ended = false;
  int m_status = 0;
};

// Runs a tool to its end (at most `limit`) and returns its exit code and standard output.
ToolResult RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                   std::chrono::milliseconds limit = std::chrono::seconds(20));

// This process's environment without the entries whose names are listed, followed by `extra`.
std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& names,
                                            const std::vector<std::string>& extra);
