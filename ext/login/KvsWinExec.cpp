#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/login/KvsProxy.h"

extern char** environ;

BOOL KVSWinExec(const std::string& appId, const std::string& program, const std::vector<std::string>& args) {
  if (program.empty()) return FALSE;
  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = -1;
  // posix_spawn, not posix_spawnp: the program is the path given, never one found on PATH.
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "KVSWinExec %s cannot start (error %d)", appId.c_str(), error);
    return FALSE;
  }
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return TRUE;
}
