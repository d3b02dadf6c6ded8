#include "platform/core/FileSystem.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>

#include "platform/core/CodePage.h"
#include "platform/core/TextCompare.h"
#include "platform/core/WinError.h"

namespace {

// The one spelling on disk of each folder the program names in several cases.
const char* const kFolderSpellings[] = {"Log",      "User",   "Data",   "CommLog", "MsgRec",
                                        "Backup",   "Download", "Plugin", "System",  "Sound"};

std::mutex g_dataFolderMutex;
std::string g_dataFolderOverride;
std::string g_dataFolderChosen;
bool g_dataFolderDecided = false;

std::string ParentOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool SetErrnoError() {
  SetLastError(ErrnoToWin32(errno));
  return false;
}

// Matches from pattern position p and name position n; '?' takes one UTF-8 character.
bool MatchFrom(const std::string& pattern, size_t p, const std::string& name, size_t n) {
  while (p < pattern.size()) {
    char pc = pattern[p];
    if (pc == '*') {
      while (p < pattern.size() && pattern[p] == '*') ++p;
      if (p == pattern.size()) return true;
      for (size_t k = n; k <= name.size(); ++k)
        if (MatchFrom(pattern, p, name, k)) return true;
      return false;
    }
    if (n >= name.size()) return false;
    if (pc == '?') {
      n += std::max<size_t>(1, Utf8SequenceLength(static_cast<unsigned char>(name[n])));
      if (n > name.size()) return false;
      ++p;
      continue;
    }
    if (LowerAscii(pc) != LowerAscii(name[n])) return false;
    ++p;
    ++n;
  }
  return n == name.size();
}

FileStatus StatusFromStatx(const struct statx& stx) {
  FileStatus s;
  s.isFolder = S_ISDIR(stx.stx_mode);
  s.size = stx.stx_size;
  s.lastWriteTime = static_cast<std::time_t>(stx.stx_mtime.tv_sec);
  s.lastAccessTime = static_cast<std::time_t>(stx.stx_atime.tv_sec);
  s.hasBirthTime = (stx.stx_mask & STATX_BTIME) != 0;
  s.creationTime = s.hasBirthTime ? static_cast<std::time_t>(stx.stx_btime.tv_sec) : s.lastWriteTime;
  return s;
}

bool StatxPath(const std::string& path, FileStatus* out) {
  struct statx stx {};
  if (statx(AT_FDCWD, path.c_str(), AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS | STATX_BTIME, &stx) != 0)
    return SetErrnoError();
  *out = StatusFromStatx(stx);
  return true;
}

// The spelling of one path component under the folder resolved so far.
std::string SpellComponent(const std::string& folder, const std::string& component) {
  for (const char* fixed : kFolderSpellings)
    if (EqualNoCaseAscii(component, fixed)) return fixed;
  if (component.find_first_of("*?") != std::string::npos || component == "..") return component;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return component;
  std::vector<std::string> candidates;
  bool exact = false;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == component) exact = true;
    else if (EqualNoCaseAscii(name, component)) candidates.push_back(name);
  }
  closedir(dir);
  if (exact || candidates.empty()) return component;
  std::sort(candidates.begin(), candidates.end());
  return candidates.front();
}

}  // namespace

namespace {

std::mutex g_programFileMutex;
std::string g_programFileOverride;

}  // namespace

std::string GetProgramFile() {
  static const std::string file = [] {
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
  }();
  std::lock_guard<std::mutex> lock(g_programFileMutex);
  return g_programFileOverride.empty() ? file : g_programFileOverride;
}

void SetProgramFile(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(g_programFileMutex);
    g_programFileOverride = path;
  }
  // The writable folders are reckoned from the install folder: decided again at the next use. (Not under the
  // program file's lock: the data folder's decision takes that lock inside its own.)
  std::lock_guard<std::mutex> dataLock(g_dataFolderMutex);
  g_dataFolderDecided = false;
}

std::string GetInstallFolder() {
  const std::string file = GetProgramFile();
  return file.empty() ? std::string(".") : ParentOf(file);
}

std::string GetModulePathOf(const void* address) {
  Dl_info info{};
  if (address == nullptr || dladdr(address, &info) == 0 || info.dli_fname == nullptr) return std::string();
  char resolved[PATH_MAX];
  if (realpath(info.dli_fname, resolved) != nullptr) return resolved;
  // The main program may be reported by its invocation name; /proc knows its real path.
  if (std::strchr(info.dli_fname, '/') == nullptr) {
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) return std::string(buffer, static_cast<size_t>(n));
  }
  return info.dli_fname;
}

bool IsFolderWritable(const std::string& folder) {
  if (!FolderExists(folder)) return false;
  std::string probe = folder + "/.vkwrite-XXXXXX";
  int fd = mkstemp(probe.data());
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}

std::string ChooseDataFolder(const std::string& installFolder) {
  if (!installFolder.empty() && IsFolderWritable(installFolder)) return installFolder;
  std::string root;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') {
    root = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return std::string();
    root = std::string(home) + "/.local/share";
  }
  std::string folder = root + "/veskavelt";
  if (!CreateFolderTree(folder)) return std::string();
  return folder;
}

std::string GetDataFolder() {
  std::lock_guard<std::mutex> lock(g_dataFolderMutex);
  if (!g_dataFolderOverride.empty()) return g_dataFolderOverride;
  if (!g_dataFolderDecided) {
    g_dataFolderChosen = ChooseDataFolder(GetInstallFolder());
    g_dataFolderDecided = true;
  }
  return g_dataFolderChosen;
}

void SetDataFolder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(g_dataFolderMutex);
  g_dataFolderOverride = folder;
  while (g_dataFolderOverride.size() > 1 && g_dataFolderOverride.back() == '/') g_dataFolderOverride.pop_back();
}

std::string ResolveWinPath(const std::string& base, const std::string& winPath) {
  std::string result = base;
  while (result.size() > 1 && result.back() == '/') result.pop_back();
  size_t i = 0;
  while (i < winPath.size()) {
    size_t end = winPath.find_first_of("\\/", i);
    if (end == std::string::npos) end = winPath.size();
    std::string component = winPath.substr(i, end - i);
    i = end + 1;
    if (component.empty() || component == ".") continue;
    std::string spelled = SpellComponent(result.empty() ? std::string(".") : result, component);
    // An empty base gives a relative path, never one from the file-system root.
    if (!result.empty() && result != "/") result += '/';
    result += spelled;
  }
  if (!result.empty() && !winPath.empty() && (winPath.back() == '\\' || winPath.back() == '/') && result.back() != '/')
    result += '/';
  return result;
}

std::string ResolveAppPath(const std::string& winPath) { return ResolveWinPath(GetDataFolder(), winPath); }

bool PathExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

bool FolderExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateFolderTree(const std::string& path) {
  if (path.empty()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (FolderExists(path)) return true;
  SetLastError(ec ? ErrnoToWin32(ec.value()) : ERROR_ALREADY_EXISTS);
  return false;
}

bool RemoveFolder(const std::string& path) { return rmdir(path.c_str()) == 0 || SetErrnoError(); }

bool RemoveFolderTree(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  if (!ec && !PathExists(path)) return true;
  SetLastError(ec ? ErrnoToWin32(ec.value()) : ERROR_ACCESS_DENIED);
  return false;
}

bool RemoveFile(const std::string& path) {
  if (FolderExists(path)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  return unlink(path.c_str()) == 0 || SetErrnoError();
}

bool GetFileStatus(const std::string& path, FileStatus* out) { return StatxPath(path, out); }

bool MatchWildcard(const std::string& pattern, const std::string& name) {
  if (pattern.empty() || pattern == "*.*" || pattern == "*") return true;
  if (MatchFrom(pattern, 0, name, 0)) return true;
  // "name.*" also matches "name", as FindFirstFile does.
  if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
      name.find('.') == std::string::npos)
    return MatchFrom(pattern.substr(0, pattern.size() - 2), 0, name, 0);
  return false;
}

std::vector<FileFindData> FindFiles(const std::string& folder, const std::string& pattern) {
  std::vector<FileFindData> found;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) {
    SetErrnoError();
    return found;
  }
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == ".." || !MatchWildcard(pattern, name)) continue;
    FileFindData data;
    data.name = name;
    struct statx stx {};
    // Status relative to the open folder, so a long folder path is resolved once.
    if (statx(dirfd(dir), entry->d_name, AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS | STATX_BTIME, &stx) != 0)
      continue;  // vanished between listing and status
    data.status = StatusFromStatx(stx);
    found.push_back(std::move(data));
  }
  closedir(dir);
  std::sort(found.begin(), found.end(), [](const FileFindData& a, const FileFindData& b) { return a.name < b.name; });
  return found;
}

namespace {

bool FailWrite(int fd, const std::string& temp, int err) {
  if (fd >= 0) close(fd);
  unlink(temp.c_str());
  SetLastError(ErrnoToWin32(err));
  return false;
}

// Puts the finished temporary file in place: over the old file, or (replace false) only where none is.
bool PutInPlace(const std::string& temp, const std::string& path, bool replace) {
  if (replace) return rename(temp.c_str(), path.c_str()) == 0;
  if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: a hard link fails the same way when path exists.
  if (link(temp.c_str(), path.c_str()) != 0) return false;
  unlink(temp.c_str());
  return true;
}

constexpr char kTemporaryMark[] = ".tmp-";
constexpr char kTemporaryLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t kTemporaryLetterCount = 6;

// Creates a temporary file beside path under a name no other file has ("<path>.tmp-", the process id, "-" and
// six letters as mkstemp picks them); the system applies the umask to createMode.
int CreateTemporary(const std::string& path, mode_t createMode, std::string* temp) {
  std::random_device random;
  const std::string head = path + kTemporaryMark + std::to_string(getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temp = head;
    for (size_t i = 0; i < kTemporaryLetterCount; ++i)
      *temp += kTemporaryLetters[random() % (sizeof kTemporaryLetters - 1)];
    int fd = open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// mode: the permission bits to give the file; none: those of the replaced file, else ordinary ones (0666 less
// the umask, which the system applies: reading the umask would change it for a moment for every thread).
bool WriteAtomic(const std::string& path, const std::string& content, std::optional<mode_t> mode,
                 bool replace = true) {
  if (!mode) {
    struct stat old {};
    if (stat(path.c_str(), &old) == 0) mode = old.st_mode & 07777;
  }
  // With bits to set, the file is made its owner's only until they are, so nothing is readable before.
  std::string temp;
  int fd = CreateTemporary(path, mode ? 0600 : 0666, &temp);
  if (fd < 0) return SetErrnoError();
  const char* data = content.data();
  size_t left = content.size();
  while (left > 0) {
    ssize_t n = write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FailWrite(fd, temp, errno);
    if (n == 0) return FailWrite(fd, temp, ENOSPC);
    data += n;
    left -= static_cast<size_t>(n);
  }
  if ((mode && fchmod(fd, *mode) != 0) || fsync(fd) != 0) return FailWrite(fd, temp, errno);
  if (close(fd) != 0) return FailWrite(-1, temp, errno);
  if (!PutInPlace(temp, path, replace)) return FailWrite(-1, temp, errno);
  // Make the rename itself durable.
  int dirFd = open(ParentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return true;
}

// A temporary's name taken apart: the name of the file it was to become and its writer's process id.
struct TemporaryName {
  std::string target;
  pid_t writer = 0;
};

std::optional<TemporaryName> ParseTemporaryName(const std::string& name) {
  if (name.size() < kTemporaryLetterCount + 1) return std::nullopt;
  const size_t dash = name.size() - kTemporaryLetterCount - 1;
  if (name[dash] != '-') return std::nullopt;
  for (size_t i = dash + 1; i < name.size(); ++i)
    if (std::strchr(kTemporaryLetters, name[i]) == nullptr || name[i] == '\0') return std::nullopt;
  const size_t mark = name.rfind(kTemporaryMark, dash);
  if (mark == std::string::npos || mark == 0) return std::nullopt;
  const size_t digits = mark + sizeof kTemporaryMark - 1;
  // The id as the writer wrote it: decimal, no sign or leading zero, within what a process id can be.
  if (digits >= dash || dash - digits > 10 || name[digits] == '0') return std::nullopt;
  long long id = 0;
  for (size_t i = digits; i < dash; ++i) {
    if (name[i] < '0' || name[i] > '9') return std::nullopt;
    id = id * 10 + (name[i] - '0');
  }
  if (id > std::numeric_limits<pid_t>::max()) return std::nullopt;
  return TemporaryName{name.substr(0, mark), static_cast<pid_t>(id)};
}

bool ProcessRunning(pid_t pid) {
  if (pid == getpid()) return true;
  // EPERM: a process of another user has the id; it is running.
  return kill(pid, 0) == 0 || errno != ESRCH;
}

// One sweep for both callers: the regular files of folder (and, with below, of the folders under it) named as
// temporaries that the rule calls leftovers are removed.
template <typename Rule>
void SweepTemporaries(const std::string& folder, bool below, const Rule& isLeftover, std::vector<std::string>* removed,
                      std::vector<std::string>* failed) {
  namespace fs = std::filesystem;
  std::error_code ec;
  auto take = [&](const fs::directory_entry& entry) {
    std::error_code statusError;
    if (!entry.is_regular_file(statusError) || entry.is_symlink(statusError)) return;
    const std::string name = entry.path().filename().string();
    const std::optional<TemporaryName> parsed = ParseTemporaryName(name);
    if (!parsed) return;
    struct stat status {};
    if (lstat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    if (!isLeftover(*parsed, status)) return;
    const std::string path = entry.path().string();
    if (unlink(path.c_str()) == 0 || errno == ENOENT) {
      if (removed != nullptr) removed->push_back(path);
    } else if (failed != nullptr) {
      failed->push_back(path);
    }
  };
  if (below) {
    // Folders it may not read are passed over; the links are never followed, so the walk stays in folder.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec))
      take(*it);
  } else {
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) take(*it);
  }
}

}  // namespace

std::vector<std::string> RemoveAtomicLeftovers(const std::string& folder, std::vector<std::string>* failed) {
  std::vector<std::string> removed;
  const std::time_t now = std::time(nullptr);
  SweepTemporaries(
      folder, true,
      [now](const TemporaryName& name, const struct stat& status) {
        const std::time_t untouched = now - status.st_mtime;
        if (untouched >= kAtomicLeftoverStaleSeconds) return true;
        return untouched >= kAtomicLeftoverGraceSeconds && !ProcessRunning(name.writer);
      },
      &removed, failed);
  return removed;
}

int RemoveAtomicTemporariesOf(const std::string& path) {
  std::vector<std::string> removed;
  const std::string name = path.substr(path.find_last_of('/') + 1);
  SweepTemporaries(
      ParentOf(path), false,
      [&name](const TemporaryName& temporary, const struct stat&) { return temporary.target == name; }, &removed,
      nullptr);
  return static_cast<int>(removed.size());
}

bool WriteFileAtomic(const std::string& path, const std::string& content) {
  return WriteAtomic(path, content, std::nullopt);
}

bool WriteFileAtomic(const std::string& path, const std::string& content, unsigned mode) {
  return WriteAtomic(path, content, static_cast<mode_t>(mode & 07777));
}

bool CreateFileAtomic(const std::string& path, const std::string& content, unsigned mode) {
  return WriteAtomic(path, content, static_cast<mode_t>(mode & 07777), false);
}

bool CopyFileAtomic(const std::string& from, const std::string& to) {
  struct stat status {};
  if (stat(from.c_str(), &status) != 0) return SetErrnoError();
  std::string content;
  if (!ReadFileContent(from, &content)) return false;
  return WriteFileAtomic(to, content, static_cast<unsigned>(status.st_mode & 07777));
}

int OpenOwnerOnlyAppend(const std::string& path) {
  constexpr mode_t kOwnerOnly = 0600;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kOwnerOnly);
  if (fd < 0) return -1;
  // An older file keeps its bits on open: narrowed here, before anything more is written to it.
  if (::fchmod(fd, kOwnerOnly) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

bool ReadFileContent(const std::string& path, std::string* out) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return SetErrnoError();
  std::string content;
  char buffer[65536];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      close(fd);
      SetLastError(ErrnoToWin32(err));
      return false;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  *out = std::move(content);
  return true;
}
