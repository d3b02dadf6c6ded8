#include "ext/base/SysCommand.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

bool CSysCommand::Run(const std::vector<std::string>& argv, std::string& out) {
  out.clear();
  if (argv.empty() || argv[0].empty()) return false;
  std::vector<std::string> words = argv;
  std::vector<char*> args;
  for (std::string& word : words) args.push_back(word.data());
  args.push_back(nullptr);

  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    out = "cannot make a pipe: " + std::string(std::strerror(errno));
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = -1;
  int error = 0;
  {
    // Spawning under the lock: a Cancel either comes first (nothing starts) or finds the child to end.
    std::lock_guard<std::mutex> lock(mutex_);
    error = cancelled_ ? ECANCELED : posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    if (error == 0) child_ = pid;
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (error != 0) {
    ::close(pipeFds[0]);
    if (error != ECANCELED) out = "cannot start " + argv[0] + ": " + std::strerror(error);
    return false;
  }

  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    const size_t room = kMaxOutput - std::min(kMaxOutput, out.size());
    out.append(buffer, std::min(room, static_cast<size_t>(got)));
  }
  ::close(pipeFds[0]);
  // The child stays a zombie (its id reserved) until reaped: the id is forgotten first, so Cancel never signals
  // a process that took the id over.
  siginfo_t info{};
  while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  bool cancelled = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    child_ = -1;
    cancelled = cancelled_;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (cancelled) {
    out.clear();
    return false;
  }
  return true;
}

void CSysCommand::Cancel() {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = true;
  if (child_ > 0) ::kill(child_, SIGKILL);
}

bool CSysCommand::IsCancelled() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return cancelled_;
}
