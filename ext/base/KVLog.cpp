#include "ext/base/KVLog.h"

#include <fcntl.h>
#include <pthread.h>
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
#include "platform/core/CrashHandler.h"
#include "platform/core/FileSystem.h"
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

// Moves on at each KVLogInit: the program may have set its zone since a thread last converted a second, so
// what the threads keep of earlier seconds is converted again.
std::atomic<unsigned> g_zoneGeneration{0};

// The broken-down local time of the last second a thread asked for: a burst of lines in one second converts
// the clock once.
const std::tm& LocalTimeOf(std::time_t t) {
  thread_local std::time_t second = -1;
  thread_local unsigned generation = 0;
  thread_local std::tm tm{};
  const unsigned current = g_zoneGeneration.load(std::memory_order_relaxed);
  if (t != second || generation != current) {
    localtime_r(&t, &tm);
    second = t;
    generation = current;
  }
  return tm;
}

int DayNumber(std::time_t t) {
  const std::tm& tm = LocalTimeOf(t);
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

// Counts forks in the child, so a forked child's thread asks its own id again.
std::atomic<unsigned> g_forks{0};

// The thread's id as a line head shows it ("[id] "), asked of the kernel once per thread rather than per line.
const std::string& ThreadTag() {
  static std::once_flag watchForks;
  std::call_once(watchForks, [] { ::pthread_atfork(nullptr, nullptr, [] { g_forks.fetch_add(1); }); });
  thread_local unsigned forks = ~0u;
  thread_local std::string tag;
  if (forks != g_forks.load(std::memory_order_relaxed)) {
    forks = g_forks.load(std::memory_order_relaxed);
    tag = StrFormat("[%ld] ", static_cast<long>(::syscall(SYS_gettid)));
  }
  return tag;
}

// The date ("YYYY-MM-DD ") and the time to the second ("HH:MM:SS.") of the last second a thread wrote a line in:
// a burst of lines formats the clock once a second.
struct SecondTexts {
  std::time_t second = -1;
  unsigned generation = 0;
  std::string date, time;
};

const SecondTexts& TextsOf(std::time_t t) {
  thread_local SecondTexts texts;
  const unsigned current = g_zoneGeneration.load(std::memory_order_relaxed);
  if (t != texts.second || texts.generation != current) {
    texts.generation = current;
    const std::tm& tm = LocalTimeOf(t);
    texts.date = StrFormat("%04d-%02d-%02d ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    texts.time = StrFormat("%02d:%02d:%02d.", tm.tm_hour, tm.tm_min, tm.tm_sec);
    texts.second = t;
  }
  return texts;
}

std::string LineHead(int options, DWORD level) {
  std::string head;
  head.reserve(48);
  if (options & (KVLOG_OPT_DATE | KVLOG_OPT_TIME)) {
    auto now = std::chrono::system_clock::now();
    std::time_t t = g_timeSource.load() != nullptr ? Now() : std::chrono::system_clock::to_time_t(now);
    int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    const SecondTexts& texts = TextsOf(t);
    if (options & KVLOG_OPT_DATE) head += texts.date;
    if (options & KVLOG_OPT_TIME) {
      head += texts.time;
      const char digits[] = {static_cast<char>('0' + ms / 100), static_cast<char>('0' + ms / 10 % 10),
                             static_cast<char>('0' + ms % 10), ' '};
      head.append(digits, sizeof digits);
    }
  }
  if (options & KVLOG_OPT_THREAD) head += ThreadTag();
  if (options & KVLOG_OPT_LEVEL) {
    head += LevelTag(level);
    head += ' ';
  }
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

// Batches open on this thread (CKVLogLineBatch), and the logs holding lines of them.
thread_local int t_batchDepth = 0;
thread_local std::vector<std::shared_ptr<CKVLog::Sink>> t_heldSinks;

// Logs holding lines not yet written, for the crash handler: it may wait for no lock and
// allocate nothing, so it reads this fixed table. A log that finds no free slot writes at once instead.
constexpr int kCrashSlots = 64;
std::atomic<CKVLog::Sink*> g_crashSlots[kCrashSlots];

void WriteHeldLinesAtCrash();

void InstallCrashWrite() {
  static std::once_flag once;
  std::call_once(once, [] { SetCrashWriteHook(WriteHeldLinesAtCrash); });
}

}  // namespace

struct CKVLog::Sink : std::enable_shared_from_this<CKVLog::Sink> {
  std::string folder, name, prefix;
  bool daily = true;
  bool nameInFile = false;

  std::mutex mutex;
  int fd = -1;
  int day = 0;
  bool encrypted = false;
  std::string openPath;
  std::string head;     // the encrypted file's head, bound into each record
  std::string pending;  // lines not yet written: held by a batch, or lines not flushed one by one
  std::time_t checkedSecond = -1;  // the second the open file was last found to be today's
  int crashSlot = -1;              // where the crash handler finds this log while it holds lines

  ~Sink() { Close(); }

  void Close() {
    WritePending();
    if (fd >= 0) ::close(fd);
    fd = -1;
    openPath.clear();
    checkedSecond = -1;
  }

  // Caller holds the mutex.
  void WritePending() {
    if (fd >= 0 && !pending.empty()) WriteAll(fd, pending);
    pending.clear();
    if (crashSlot >= 0) g_crashSlots[crashSlot].store(nullptr);
    crashSlot = -1;
  }

  // Caller holds the mutex. False when the crash handler could not find the held lines (every slot taken).
  bool ShowToCrashHandler() {
    if (crashSlot >= 0) return true;
    InstallCrashWrite();
    for (int i = 0; i < kCrashSlots; ++i) {
      CKVLog::Sink* expected = nullptr;
      if (g_crashSlots[i].compare_exchange_strong(expected, this)) {
        crashSlot = i;
        return true;
      }
    }
    return false;
  }

  std::string PathFor(int dayNumber, bool enc) const {
    std::string base = prefix;
    if (nameInFile) base += "_" + name;
    if (daily) base += StrFormat("_%08d", dayNumber);
    return folder + "/" + base + (enc ? ".elog" : ".log");
  }

  // Opens (or keeps) today's file for the current settings. Caller holds the mutex.
  bool Ensure(const Settings& settings) {
    const std::time_t now = Now();
    bool enc = settings.encrypt;
    // Within the second the open file was last found to be today's, it still is.
    if (fd >= 0 && now == checkedSecond && enc == encrypted) return true;
    int today = DayNumber(now);
    std::string path = PathFor(today, enc);
    if (fd >= 0 && path == openPath) {
      checkedSecond = now;
      return true;
    }
    Close();
    if (g_failOpen.load()) return false;
    fd = OpenOwnerOnlyAppend(path);
    if (fd < 0) return false;
    openPath = path;
    day = today;
    encrypted = enc;
    checkedSecond = now;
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
  // kernel keeps what was written even when the process dies. Lines a batch holds go out before any later
  // line of another thread, so the file keeps the order they were written in. Caller holds the mutex.
  void Put(const Settings& settings, const std::string& record) {
    const bool held = settings.flush && t_batchDepth > 0;
    if (settings.flush && !held) {
      if (pending.empty()) {
        WriteAll(fd, record);
      } else {
        pending += record;
        WritePending();
      }
      return;
    }
    pending += record;
    if (pending.size() >= kPendingLimit || !ShowToCrashHandler()) {
      WritePending();
      return;
    }
    if (held) Hold();
  }

  void Hold() {
    for (const auto& sink : t_heldSinks)
      if (sink.get() == this) return;
    t_heldSinks.push_back(shared_from_this());
  }
};

namespace {

// Runs inside the crash handler: writes the lines every log still holds. A log whose lock is taken (the
// crashing thread was writing to it, or another thread is) is passed over rather than waited for.
void WriteHeldLinesAtCrash() {
  for (auto& slot : g_crashSlots) {
    CKVLog::Sink* sink = slot.load();
    if (sink == nullptr || !sink->mutex.try_lock()) continue;
    // WriteAll only calls write(2): safe in the handler.
    if (sink->fd >= 0 && !sink->pending.empty()) WriteAll(sink->fd, sink->pending);
    sink->pending.clear();
    sink->mutex.unlock();
  }
}

void WriteHeldLines() {
  std::vector<std::shared_ptr<CKVLog::Sink>> held;
  held.swap(t_heldSinks);
  for (const auto& sink : held) {
    std::lock_guard lock(sink->mutex);
    sink->WritePending();
  }
}

}  // namespace

CKVLogLineBatch::CKVLogLineBatch() { ++t_batchDepth; }

CKVLogLineBatch::~CKVLogLineBatch() {
  if (--t_batchDepth == 0) WriteHeldLines();
}

void CKVLogLineBatch::Flush() { WriteHeldLines(); }

BOOL KVLogInit(const std::string& folder, int options, DWORD levelMask, BOOL encrypt, BOOL flushEachLine,
               int periodDays, const std::string& keyFolder) {
  if (!MakeFolder(folder)) {
    WriteDefault(KVLOG_FAILURE, "KVLogInit: log folder cannot be used: " + folder);
    return FALSE;
  }
  PurgeOldFiles(folder, periodDays);
  g_zoneGeneration.fetch_add(1, std::memory_order_relaxed);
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

std::string CKVLog::GetFilePath() const { return GetFilePathOf(Now()); }

std::string CKVLog::GetFilePathOf(std::time_t t) const {
  std::shared_ptr<Sink> sink = m_sink.load();
  if (sink == nullptr) return std::string();
  return sink->PathFor(DayNumber(t), CurrentSettings().encrypt);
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
