/*
 * Starts other programs with fork and exec and collects their exit codes. Start and RunTool both
 * go through Spawn: the class keeps the child's pid for later polling, while RunTool holds its
 * child in local variables and reaps it before returning. Waits here poll in short steps against a
 * steady-clock deadline, so a hanging program cannot block them past their limit by more than
 * about a step.
 */
#include "app/tests/installed/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace {

constexpr int kHighestFd = 4096;
constexpr auto kPollStep = std::chrono::milliseconds(20);

// The pointers borrow from `texts`, which must outlive them unchanged; exec needs the closing
// null.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Forks and runs argv in the child with its standard output on outFd and its errors on errFd; -1 when fork
// fails. Only async-signal-safe calls happen between fork and exec.
pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> environment, const std::string& folder, int outFd,
            int errFd, int keepFd) {
  // Built before the fork because allocating memory in the child is not async-signal-safe.
  std::vector<char*> args = Pointers(argv);
  std::vector<char*> envp = Pointers(environment);
  const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The caller sees a failure in the child only as an exit code: 126 for the folder, 127 for
    // exec.
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
    ::dup2(devNull, 0);
    ::dup2(outFd, 1);
    ::dup2(errFd >= 0 ? errFd : devNull, 2);
    // dup2 left 0 to 2 without close-on-exec, so they survive exec. The loop merely skips keepFd,
    // so a keepFd marked close-on-exec would still close there; -1 matches none.
    for (int fd = 3; fd < kHighestFd; ++fd)
      if (fd != keepFd) ::close(fd);
    ::execvpe(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  if (devNull >= 0) ::close(devNull);
  return pid;
}

}  // namespace

ChildProcess::~ChildProcess() { Kill(); }

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                         const std::string& folder, const std::string& outputFile, int keepFd) {
  // One object tracks one child, so an earlier one is ended and reaped before its pid is
  // overwritten.
  Kill();
  const std::string target = outputFile.empty() ? "/dev/null" : outputFile;
  const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (out < 0) return false;
  m_pid = Spawn(argv, environment, folder, out, out, keepFd);
  ::close(out);
  m_ended = false;
  return m_pid > 0;
}

bool ChildProcess::Running() {
  if (m_pid <= 0 || m_ended) return false;
  // A successful waitpid reaps the child and frees its pid, so m_ended must stop later calls from
  // waiting on or signalling that number.
  if (::waitpid(m_pid, &m_status, WNOHANG) == m_pid) m_ended = true;
  return !m_ended;
}

int ChildProcess::Wait(std::chrono::milliseconds limit) {
  if (m_pid <= 0) return -1;
  const auto end = std::chrono::steady_clock::now() + limit;
  while (Running()) {
    // Running out of time leaves the child running. With a limit of 50 ms the checks fall at about
    // 0, 20, 40 and 60 ms, and the last gives up.
    if (std::chrono::steady_clock::now() >= end) return -1;
    std::this_thread::sleep_for(kPollStep);
  }
  return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}

int ChildProcess::Terminate(std::chrono::milliseconds limit) {
  // An already ended child gets no signal; Wait then returns its stored result at once.
  if (!Running()) return Wait(limit);
  ::kill(m_pid, SIGTERM);
  return Wait(limit);
}

void ChildProcess::Kill() {
  if (Running()) {
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, &m_status, 0);
    m_ended = true;
  }
}

ToolResult RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                   std::chrono::milliseconds limit) {
  ToolResult result;
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return result;
  // What a tool says on its error output is no part of its answer.
  const pid_t pid = Spawn(argv, environment, std::string(), pipeFds[1], -1, -1);
  ::close(pipeFds[1]);
  if (pid <= 0) {
    ::close(pipeFds[0]);
    return result;
  }
  const auto end = std::chrono::steady_clock::now() + limit;
  char buffer[4096];
  bool open = true;
  while (open && std::chrono::steady_clock::now() < end) {
    pollfd poller{pipeFds[0], POLLIN, 0};
    // A timeout or an interrupted poll goes back to the deadline check.
    if (::poll(&poller, 1, static_cast<int>(kPollStep.count())) <= 0) continue;
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    if (n > 0)
      result.output.append(buffer, static_cast<size_t>(n));
    else
      open = false;
  }
  ::close(pipeFds[0]);
  int status = 0;
  if (open) {
    // Still writing when the time was up: it hangs.
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return result;
  }
  // End of output is not the end of the process: a tool may close its output and run on, so the
  // same deadline covers this wait too.
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= end) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return result;
    }
    std::this_thread::sleep_for(kPollStep);
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& names,
                                            const std::vector<std::string>& extra) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    bool dropped = false;
    for (const std::string& n : names) dropped |= n == name;
    if (!dropped) environment.push_back(text);
  }
  // Nothing is replaced here: to override a variable, list its name in `names` as well, or both
  // entries are passed on.
  environment.insert(environment.end(), extra.begin(), extra.end());
  return environment;
}
