#include "ext/base/KVLog.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <regex>

#include "ext/base/KvcUtil.h"
#include "ext/base/LogCipher.h"
#include "platform/core/StrFormat.h"

namespace fs = std::filesystem;

namespace {

// Head of an encrypted log file: this magic, then the key's fingerprint. Records follow, each a 4-byte
// little-endian length and the sealed line; the head is bound into every record.
constexpr char kEncMagic[] = "KVLOGENC1\n";
constexpr size_t kEncMagicSize = sizeof kEncMagic - 1;
// A record longer than this is damage, not a line.
constexpr std::uint32_t kMaxRecord = 16u * 1024 * 1024;
// Bytes collected before a write when lines are not flushed one by one.
constexpr size_t kPendingLimit = 8192;

struct Settings {
  int options = KVLOG_OPT_ALL;
  DWORD mask = KVLOG_DEFAULT_MASK;
  bool encrypt = false;
  bool flush = true;
  bool initialised = false;
  std::shared_ptr<const CLogCipher> cipher;  // set when encrypting
};

std::mutex g_settingsMutex;
Settings g_settings;
std::atomic<bool> g_failOpen{false};
std::atomic<std::time_t (*)()> g_timeSource{nullptr};
thread_local DWORD t_nextLevel = 0;

std::mutex g_registryMutex;
std::map<std::string, std::shared_ptr<CKVLog::Sink>>& Registry() {
  static std::map<std::string, std::shared_ptr<CKVLog::Sink>> registry;
  return registry;
}

Settings CurrentSettings() {
  std::lock_guard lock(g_settingsMutex);
  return g_settings;
}

std::time_t Now() {
  auto source = g_timeSource.load();
  return source != nullptr ? source() : std::time(nullptr);
}

int DayNumber(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

const char* LevelTag(DWORD level) {
  switch (level) {
    case KVLOG_FAILURE: return "F";
    case KVLOG_NOTICE: return "N";
    case KVLOG_INFO: return "I";
    case KVLOG_DEBUG: return "D";
    case KVLOG_TRACE: return "T";
    default: return "?";
  }
}

std::string LineHead(int options, DWORD level) {
  std::string head;
  if (options & (KVLOG_OPT_DATE | KVLOG_OPT_TIME)) {
    auto now = std::chrono::system_clock::now();
    std::time_t t = g_timeSource.load() != nullptr ? Now() : std::chrono::system_clock::to_time_t(now);
    int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    if (options & KVLOG_OPT_DATE)
      head += StrFormat("%04d-%02d-%02d ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    if (options & KVLOG_OPT_TIME) head += StrFormat("%02d:%02d:%02d.%03d ", tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
  }
  if (options & KVLOG_OPT_THREAD) head += StrFormat("[%ld] ", static_cast<long>(::syscall(SYS_gettid)));
  if (options & KVLOG_OPT_LEVEL) head += StrFormat("%s ", LevelTag(level));
  return head;
}

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The texts no line may hold in the clear (KVLogHideText), each with the form written instead.
std::mutex g_hiddenMutex;
std::vector<std::pair<std::string, std::string>>& HiddenTexts() {
  static std::vector<std::pair<std::string, std::string>> texts;
  return texts;
}

std::string HideTexts(std::string line) {
  std::lock_guard lock(g_hiddenMutex);
  for (const auto& [text, shown] : HiddenTexts()) {
    for (std::size_t at = line.find(text); at != std::string::npos; at = line.find(text, at + shown.size()))
      line.replace(at, text.size(), shown);
  }
  return line;
}

// Lines written before the library opens, or to a log that is not bound, go to the standard error.
void WriteDefault(DWORD level, const std::string& text) {
  if ((level & KVLOG_DEFAULT_MASK) == 0) return;
  std::string line = HideTexts(LineHead(KVLOG_OPT_ALL, level) + text) + "\n";
  WriteAll(STDERR_FILENO, line);
}

std::string TrimLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

bool MakeFolder(const std::string& folder) {
  if (g_failOpen.load()) return false;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) return false;
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// Deletes this library's dated files (<anything>_YYYYMMDD.log or .elog) whose day lies more than periodDays
// before today. Other files of the folder are left alone.
void PurgeOldFiles(const std::string& folder, int periodDays) {
  if (periodDays <= 0) return;
  std::time_t cutoff = Now() - static_cast<std::time_t>(periodDays) * 24 * 3600;
  int cutoffDay = DayNumber(cutoff);
  static const std::regex kDated(R"(.*_(\d{8})\.e?log)");
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::string name = entry.path().filename().string();
    std::smatch match;
    if (!std::regex_match(name, match, kDated)) continue;
    if (std::stoi(match[1].str()) < cutoffDay) fs::remove(entry.path(), ec);
  }
}

}  // namespace

struct CKVLog::Sink {
  std::string folder, name, prefix;
  bool daily = true;
  bool nameInFile = false;

  std::mutex mutex;
  int fd = -1;
  int day = 0;
  bool encrypted = false;
  std::string openPath;
  std::string head;     // the encrypted file's head, bound into each record
  std::string pending;  // lines not yet written when lines are not flushed one by one

  ~Sink() { Close(); }

  void Close() {
    if (fd >= 0 && !pending.empty()) WriteAll(fd, pending);
    pending.clear();
    if (fd >= 0) ::close(fd);
    fd = -1;
    openPath.clear();
  }

  std::string PathFor(int dayNumber, bool enc) const {
    std::string base = prefix;
    if (nameInFile) base += "_" + name;
    if (daily) base += StrFormat("_%08d", dayNumber);
    return folder + "/" + base + (enc ? ".elog" : ".log");
  }

  // Opens (or keeps) today's file for the current settings. Caller holds the mutex.
  bool Ensure(const Settings& settings) {
    int today = DayNumber(Now());
    bool enc = settings.encrypt;
    std::string path = PathFor(today, enc);
    if (fd >= 0 && path == openPath) return true;
    Close();
    if (g_failOpen.load()) return false;
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    openPath = path;
    day = today;
    encrypted = enc;
    if (enc) {
      head = std::string(kEncMagic, kEncMagicSize) + settings.cipher->GetKeyId();
      off_t size = ::lseek(fd, 0, SEEK_END);
      if (size == 0 && !WriteAll(fd, head)) {
        Close();
        return false;
      }
    }
    return true;
  }

  void Write(const Settings& settings, const std::string& clearLine) {
    const std::string line = HideTexts(clearLine);
    std::lock_guard lock(mutex);
    if (settings.encrypt && settings.cipher == nullptr) return;  // never fall back to the clear
    if (!Ensure(settings)) {
      WriteDefault(KVLOG_FAILURE, "log file cannot be opened: " + PathFor(DayNumber(Now()), settings.encrypt));
      return;
    }
    if (encrypted) {
      std::string sealed = settings.cipher->Seal(line, head);
      if (sealed.empty()) return;
      auto size = static_cast<std::uint32_t>(sealed.size());
      std::string record;
      record.reserve(4 + sealed.size());
      for (int i = 0; i < 4; ++i) record += static_cast<char>((size >> (8 * i)) & 0xFF);
      record += sealed;
      Put(settings, record);
    } else {
      Put(settings, line + "\n");
    }
  }

  // Each record goes out in one write, so a crash never leaves half of an earlier line in the file; the
  // kernel keeps what was written even when the process dies.
  void Put(const Settings& settings, const std::string& record) {
    if (settings.flush) {
      WriteAll(fd, record);
      return;
    }
    pending += record;
    if (pending.size() >= kPendingLimit) {
      WriteAll(fd, pending);
      pending.clear();
    }
  }
};

BOOL KVLogInit(const std::string& folder, int options, DWORD levelMask, BOOL encrypt, BOOL flushEachLine,
               int periodDays, const std::string& keyFolder) {
  if (!MakeFolder(folder)) {
    WriteDefault(KVLOG_FAILURE, "KVLogInit: log folder cannot be used: " + folder);
    return FALSE;
  }
  PurgeOldFiles(folder, periodDays);
  Settings settings;
  settings.options = options;
  settings.mask = levelMask;
  settings.encrypt = encrypt != FALSE;
  settings.flush = flushEachLine != FALSE;
  settings.initialised = true;
  BOOL ok = TRUE;
  if (settings.encrypt) {
    auto cipher = std::make_shared<CLogCipher>();
    std::string error;
    std::string keys = keyFolder.empty() ? CKvcUtil::GetConfigFolder() : keyFolder;
    if (cipher->LoadKey(keys, TRUE, error)) {
      settings.cipher = cipher;
    } else {
      WriteDefault(KVLOG_FAILURE, "KVLogInit: " + error + "; log lines are dropped");
      ok = FALSE;
    }
  }
  {
    std::lock_guard lock(g_settingsMutex);
    g_settings = settings;
  }
  // Files opened under the earlier settings are reopened under the new ones at their next line.
  std::lock_guard lock(g_registryMutex);
  for (auto& [name, sink] : Registry()) {
    std::lock_guard sinkLock(sink->mutex);
    sink->Close();
  }
  return ok;
}

void KVLogFini() {
  {
    std::lock_guard lock(g_settingsMutex);
    g_settings = Settings();
  }
  std::lock_guard lock(g_registryMutex);
  for (auto& [name, sink] : Registry()) {
    std::lock_guard sinkLock(sink->mutex);
    sink->Close();
  }
  Registry().clear();
}

void KVLogSetFailure(BOOL fail) { g_failOpen.store(fail != FALSE); }

void KVLogSetTimeSource(std::time_t (*now)()) { g_timeSource.store(now); }

BOOL CKVLog::storage(const std::string& folder, const std::string& name, const std::string& prefix, BOOL dailyFile,
                     BOOL nameInFile) {
  if (!MakeFolder(folder)) {
    WriteDefault(KVLOG_FAILURE, "CKVLog: log folder cannot be used: " + folder);
    return FALSE;
  }
  auto sink = std::make_shared<Sink>();
  sink->folder = folder;
  sink->name = name;
  sink->prefix = prefix;
  sink->daily = dailyFile != FALSE;
  sink->nameInFile = nameInFile != FALSE;
  std::lock_guard lock(g_registryMutex);
  auto& registry = Registry();
  // Two objects bound to the same file share one writer, so their lines never interleave mid-line.
  for (auto& [otherName, other] : registry) {
    if (other->folder == sink->folder && other->prefix == sink->prefix && other->daily == sink->daily &&
        other->nameInFile == sink->nameInFile && (!sink->nameInFile || other->name == sink->name)) {
      sink = other;
      break;
    }
  }
  registry[name] = sink;
  m_sink.store(sink);
  return TRUE;
}

CKVLog& CKVLog::operator()(DWORD level) {
  t_nextLevel = level;
  return *this;
}

void CKVLog::Write(const char* format, ...) {
  DWORD level = t_nextLevel != 0 ? t_nextLevel : KVLOG_INFO;
  t_nextLevel = 0;
  va_list args;
  va_start(args, format);
  WriteV(level, format, args);
  va_end(args);
}

void CKVLog::WriteV(DWORD level, const char* format, va_list args) {
  if (!IsEnabled(level)) return;
  WriteText(level, StrFormatV(format, args));
}

void CKVLog::WriteText(DWORD level, const std::string& text) {
  Settings settings = CurrentSettings();
  std::shared_ptr<Sink> sink = m_sink.load();
  if (sink == nullptr || !settings.initialised) {
    WriteDefault(level, TrimLineEnd(text));
    return;
  }
  if ((level & settings.mask) == 0) return;
  sink->Write(settings, LineHead(settings.options, level) + TrimLineEnd(text));
}

BOOL CKVLog::IsEnabled(DWORD level) const {
  Settings settings = CurrentSettings();
  if (m_sink.load() == nullptr || !settings.initialised) return (level & KVLOG_DEFAULT_MASK) != 0;
  return (level & settings.mask) != 0;
}

std::string CKVLog::GetFilePath() const {
  std::shared_ptr<Sink> sink = m_sink.load();
  if (sink == nullptr) return std::string();
  return sink->PathFor(DayNumber(Now()), CurrentSettings().encrypt);
}

void KVLogHideText(const std::string& text, const std::string& shown) {
  // A shown form that holds the text would hide nothing.
  if (text.empty() || shown.find(text) != std::string::npos) return;
  std::lock_guard lock(g_hiddenMutex);
  for (const auto& hidden : HiddenTexts())
    if (hidden.first == text) return;
  HiddenTexts().emplace_back(text, shown);
}

void KVLogLine(const std::string& logName, DWORD level, const char* format, ...) {
  std::shared_ptr<CKVLog::Sink> sink;
  {
    std::lock_guard lock(g_registryMutex);
    auto it = Registry().find(logName);
    if (it != Registry().end()) sink = it->second;
  }
  Settings settings = CurrentSettings();
  va_list args;
  va_start(args, format);
  std::string text = StrFormatV(format, args);
  va_end(args);
  if (sink == nullptr || !settings.initialised) {
    WriteDefault(level, TrimLineEnd(text));
    return;
  }
  if ((level & settings.mask) == 0) return;
  sink->Write(settings, LineHead(settings.options, level) + TrimLineEnd(text));
}

BOOL KVLogReadFile(const std::string& path, const std::string& keyFolder, std::vector<std::string>& lines,
                   std::string& error) {
  lines.clear();
  error.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return FALSE;
  }
  std::string data;
  char buffer[65536];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) data.append(buffer, n);
  bool readError = std::ferror(file) != 0;
  std::fclose(file);
  if (readError) {
    error = "cannot read " + path;
    return FALSE;
  }
  // A file that stops inside the magic line is an encrypted one cut short, not a plain log of that text.
  const bool cutInMagic =
      !data.empty() && data.size() < kEncMagicSize && data.compare(0, data.size(), kEncMagic, data.size()) == 0;
  const bool encrypted = cutInMagic || data.compare(0, kEncMagicSize, kEncMagic) == 0;
  if (!encrypted) {
    size_t start = 0;
    while (start < data.size()) {
      size_t end = data.find('\n', start);
      if (end == std::string::npos) end = data.size();
      lines.push_back(data.substr(start, end - start));
      start = end + 1;
    }
    return TRUE;
  }
  size_t headSize = kEncMagicSize + CLogCipher::kKeyIdSize;
  if (data.size() < headSize) {
    error = "the log head is cut short";
    return FALSE;
  }
  CLogCipher cipher;
  if (!cipher.LoadKey(keyFolder.empty() ? CKvcUtil::GetConfigFolder() : keyFolder, FALSE, error)) return FALSE;
  std::string head = data.substr(0, headSize);
  if (head.compare(kEncMagicSize, CLogCipher::kKeyIdSize, cipher.GetKeyId()) != 0) {
    error = "the log was written with another key";
    return FALSE;
  }
  size_t pos = headSize;
  while (pos < data.size()) {
    if (data.size() - pos < 4) {
      error = "the last record is cut short";
      return TRUE;
    }
    std::uint32_t size = 0;
    for (int i = 0; i < 4; ++i) size |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[pos + i])) << (8 * i);
    pos += 4;
    if (size > kMaxRecord) {
      error = StrFormat("record %zu is damaged", lines.size() + 1);
      return FALSE;
    }
    if (data.size() - pos < size) {
      error = "the last record is cut short";
      return TRUE;
    }
    std::string plain;
    if (!cipher.Open(data.substr(pos, size), head, plain)) {
      error = StrFormat("record %zu fails its check", lines.size() + 1);
      return FALSE;
    }
    lines.push_back(std::move(plain));
    pos += size;
  }
  return TRUE;
}
