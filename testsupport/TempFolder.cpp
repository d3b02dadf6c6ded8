#include "testsupport/TempFolder.h"

#include <fcntl.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A test process that dies (a crash, an abort, the test runner's kill at its time-out) runs no destructor, and
// each end-to-end test's folder holds a whole copy of the installation: the folders would pile up in the
// temporary folder. So each test process hands its folders to a small shell of its own that outlives it: the shell
// reads "+folder" and "-folder" lines (made, removed or kept) from a socket and, once the socket closes because
// every holder of its other end has ended, removes what is still listed. The folders reach it as data only.
// The shell leaves its parent at once (a process tree the runner kills at a time-out would take it along) and
// ignores the terminal's interrupt as well.
constexpr const char* kGuardScript =
    "( trap '' INT HUP TERM\n"
    "  kept=''\n"
    "  while IFS= read -r line; do\n"
    "    case $line in\n"
    "      +/*) kept=\"$kept${line#+}\n\" ;;\n"
    "      -/*) kept=$(printf '%s' \"$kept\" | grep -vxF -e \"${line#-}\")\n"
    "           if [ -n \"$kept\" ]; then kept=\"$kept\n\"; fi ;;\n"
    "    esac\n"
    "  done\n"
    "  printf '%s' \"$kept\" | while IFS= read -r folder; do\n"
    "    if [ -d \"$folder\" ]; then chmod -R u+rwx -- \"$folder\" 2>/dev/null; rm -rf -- \"$folder\"; fi\n"
    "  done ) <&3 3<&- >/dev/null 2>&1 &\n";

class FolderGuard {
 public:
  void Tell(char mark, const std::string& path) {
    std::lock_guard<std::mutex> hold(lock_);
    // A forked child (a death test) hands its folders to a shell of its own: its parent's lives as long as the
    // parent does.
    if (owner_ != ::getpid()) Start();
    if (socket_ < 0) return;
    const std::string line = std::string(1, mark) + path + "\n";
    size_t done = 0;
    while (done < line.size()) {
      const ssize_t n = ::send(socket_, line.data() + done, line.size() - done, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        std::fprintf(stderr, "TempFolder: cannot hand %s to the clean-up shell: %s\n", path.c_str(),
                     std::strerror(errno));
        return;
      }
      done += static_cast<size_t>(n);
    }
  }

 private:
  void Start() {
    owner_ = ::getpid();
    socket_ = -1;  // an inherited one belongs to the parent's shell
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
      std::fprintf(stderr, "TempFolder: no socket for the clean-up shell: %s\n", std::strerror(errno));
      return;
    }
    if (ends[1] == 3) {  // duplicated onto itself it would keep its close-on-exec mark and be lost
      const int moved = ::fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
      ::close(ends[1]);
      ends[1] = moved;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 3);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    char sh[] = "/bin/sh";
    char dashC[] = "-c";
    std::string script = kGuardScript;
    char* argv[] = {sh, dashC, script.data(), nullptr};
    pid_t shell = 0;
    const int failed = ::posix_spawn(&shell, sh, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (failed != 0) {
      std::fprintf(stderr, "TempFolder: cannot start the clean-up shell: %s\n", std::strerror(failed));
      ::close(ends[0]);
      return;
    }
    // The first shell only puts the clean-up in the background and ends.
    int status = 0;
    while (::waitpid(shell, &status, 0) < 0 && errno == EINTR) {
    }
    socket_ = ends[0];
  }

  std::mutex lock_;
  pid_t owner_ = 0;
  int socket_ = -1;
};

FolderGuard& Guard() {
  static FolderGuard* guard = new FolderGuard;  // never destroyed: folders of static objects end after it
  return *guard;
}

}  // namespace

TempFolder::TempFolder(std::string_view prefix) {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  if (ec) {
    std::fprintf(stderr, "TempFolder: no temporary folder: %s\n", ec.message().c_str());
    std::abort();
  }
  std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::fprintf(stderr, "TempFolder: cannot make %s: %s\n", pattern.c_str(), std::strerror(errno));
    std::abort();
  }
  path_ = pattern;
  Guard().Tell('+', path_);
}

void TempFolder::Keep() {
  keep_ = true;
  Guard().Tell('-', path_);
}

TempFolder::~TempFolder() {
  if (keep_) {
    std::fprintf(stderr, "TempFolder: kept %s\n", path_.c_str());
    return;
  }
  std::error_code ec;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::error_code ignored;
    if (it->is_directory(ignored) && !it->is_symlink(ignored))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(path_, ec);
  if (ec) {
    std::fprintf(stderr, "TempFolder: cannot remove %s: %s\n", path_.c_str(), ec.message().c_str());
    return;  // the clean-up shell tries again when the process ends
  }
  Guard().Tell('-', path_);
}

std::string TempFolder::Write(const std::string& name, const std::string& content) const {
  const std::string full = *this / name;
  WriteWholeFile(full, content);
  return full;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteWholeFile(const std::string& path, const std::string& content) {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  out.close();
  if (!out) {
    std::fprintf(stderr, "WriteWholeFile: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}
