#pragma once
// A save cut short for real, as a crash or a kill leaves one: a child process saves through WriteFileAtomic
// under a file-size limit whose signal ends it part of the way through writing its temporary, so the temporary
// stays behind with the dead writer's id in its name. Its last write can be put back in time, as a leftover
// found at a later start was last written some time before.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>

#include "platform/core/FileSystem.h"

// Sets a file's last write (and read) `ageSeconds` back.
inline bool AgeFile(const std::string& path, long ageSeconds) {
  const std::time_t then = std::time(nullptr) - ageSeconds;
  const timespec times[2] = {{then, 0}, {then, 0}};
  return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

// The temporary that a save of path, ended after `written` bytes, left beside it; empty when the save did not
// end as planned or left no temporary. Its last write is set `ageSeconds` back.
inline std::string InterruptedSave(const std::string& path, size_t written, long ageSeconds) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  const std::string prefix = file.filename().string() + ".tmp-";
  auto temporaries = [&] {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec))
      if (entry.path().filename().string().rfind(prefix, 0) == 0) names.insert(entry.path().string());
    return names;
  };
  const std::set<std::string> before = temporaries();
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const rlimit limit{static_cast<rlim_t>(written), static_cast<rlim_t>(written)};
    setrlimit(RLIMIT_FSIZE, &limit);
    WriteFileAtomic(path, std::string(written * 2 + 1, 'x'));
    _exit(0);  // not reached: the write past the limit ends the process
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFSIGNALED(status) || WTERMSIG(status) != SIGXFSZ)
    return std::string();
  std::string left;
  for (const std::string& name : temporaries())
    if (!before.count(name)) left = name;
  return !left.empty() && AgeFile(left, ageSeconds) ? left : std::string();
}
