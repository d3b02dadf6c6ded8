#pragma once
// The leveled log library: one log folder, several named logs each writing a file per day, a line written only
// when its level is in the level mask. Lines are written whole and flushed at once, so a crash loses at most the
// line being written. With encryption on, each line is sealed (AES-256-GCM) with the installation's own key and
// only KVLogReadFile (and the kvlogread tool) can read the file back.

#include <atomic>
#include <cstdarg>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "platform/core/WinTypes.h"

// Opens the library. folder: the log folder (created when missing); options: KVLOG_OPT_* fields of a line's
// head (the program passes 15, all of them); levelMask: the levels written; encrypt: seal every line;
// flushEachLine: write each line through to the file at once; periodDays: log files of days older than that
// are deleted now (0 or less keeps everything); keyFolder: where the key file lives (empty: the configuration
// folder). FALSE when the folder cannot be made or encryption was asked for and no key can be had (nothing is
// then written in the clear: lines go nowhere but the standard error's failure lines).
BOOL KVLogInit(const std::string& folder, int options, DWORD levelMask, BOOL encrypt, BOOL flushEachLine,
               int periodDays, const std::string& keyFolder = std::string());
// Closes every log file; later lines go to the defaults again (failures and notices to the standard error).
void KVLogFini();
// While set, opening a log folder fails as an unwritable folder does (KVLogInit and CKVLog::storage give FALSE).
void KVLogSetFailure(BOOL fail);
// From now on every line of every log writes the text in its shown form: a user id that names a folder stays
// out of the logs in the clear, whatever path a line names. Nothing for an empty text or a shown form that
// holds the text.
void KVLogHideText(const std::string& text, const std::string& shown);
// The clock the library dates lines and files by (null: the system clock); lets a test cross midnight.
void KVLogSetTimeSource(std::time_t (*now)());

class CKVLog {
 public:
  CKVLog() = default;
  CKVLog(const CKVLog&) = delete;
  CKVLog& operator=(const CKVLog&) = delete;

  // Binds the log to its files: folder/<prefix>[_<name>]_YYYYMMDD.log (".elog" when encrypted). dailyFile FALSE
  // writes one undated file instead; nameInFile adds the log's name so logs sharing a prefix stay apart. Named
  // logs are found by name (KVLogLine) once bound. FALSE when the folder cannot be made.
  BOOL storage(const std::string& folder, const std::string& name, const std::string& prefix, BOOL dailyFile,
               BOOL nameInFile);

  // Chooses the level of the next Write made on this thread: log(KVLOG_INFO).Write("...").
  CKVLog& operator()(DWORD level);
  // Writes one line at the chosen level (information when none was chosen).
  void Write(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void WriteV(DWORD level, const char* format, va_list args) __attribute__((format(printf, 3, 0)));
  // Writes a text as it stands (no formatting).
  void WriteText(DWORD level, const std::string& text);
  // TRUE when a line of that level would be written.
  BOOL IsEnabled(DWORD level) const;
  // The file today's lines go to (empty when not bound).
  std::string GetFilePath() const;
  // The file the lines of the local day holding `t` go to (empty when not bound).
  std::string GetFilePathOf(std::time_t t) const;

  struct Sink;

 private:
  std::atomic<std::shared_ptr<Sink>> m_sink;  // rebound by storage() while other threads may write
};

// While it lives, the lines its thread writes to a log that flushes each line are held and go out together in
// one write: when the batch ends, at Flush, when 8 KB are held, when another thread writes a line to the same
// log (its line after them), or from the crash handler. A thread that writes many lines in a burst (a pass over
// a thousand tasks) pays one write for the burst instead of one per line. Each file keeps the lines in the order
// they were written. Batches nest; the outermost one writes.
class CKVLogLineBatch {
 public:
  CKVLogLineBatch();
  ~CKVLogLineBatch();
  CKVLogLineBatch(const CKVLogLineBatch&) = delete;
  CKVLogLineBatch& operator=(const CKVLogLineBatch&) = delete;
  // Writes the lines held so far, before the thread lets anything else know of the work they tell of.
  void Flush();
};

// Writes one line to the named log when it is bound, else to the defaults.
void KVLogLine(const std::string& logName, DWORD level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Reads a log file back, plain or encrypted (the key file is looked for in keyFolder, empty: the configuration
// folder). Each written line is one entry. FALSE with a reason when the file cannot be read, the key is missing
// or is not the one the file was written with, or a record fails its check; a file cut short by a crash gives
// the lines before the cut and TRUE, with the cut noted in `error`.
BOOL KVLogReadFile(const std::string& path, const std::string& keyFolder, std::vector<std::string>& lines,
                   std::string& error);
