/*
 * Keeps named byte entries in one SQLite table, where a row is found by storage name and entry
 * name together. ssFileOpen either builds an empty database in memory for writing or opens an
 * existing file read-only, and hands the connection to a CSSFile, which owns it. Entries are made
 * by Create and then filled by Write. For a writable package nothing reaches the disk until Close
 * turns the database into bytes and writes the file. After Close the connection is null and the
 * entry methods fail.
 */
#include "ext/ssfile/SSFile.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/core/FileSystem.h"

namespace {

constexpr char kCreateTable[] =
    "CREATE TABLE IF NOT EXISTS Entry(Storage TEXT NOT NULL, Name BLOB NOT NULL, Value BLOB NOT NULL, "
    "PRIMARY KEY(Storage, Name))";
// Preparing this is the whole test: it fails when the file is no database or lacks the table or
// one of these columns. It is never stepped.
constexpr char kCheckTable[] = "SELECT Storage, Name, Value FROM Entry LIMIT 0";

// One prepared statement, finalised on every path out.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    // A failed prepare leaves the statement null, which makes the binds and Step below fail in
    // turn, so callers can chain them and test once.
    if (db != nullptr && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return stmt_ != nullptr; }
  // Binds the storage name and the entry name as parameters 1 and 2.
  bool BindKey(const std::string& storage, const std::string& key) {
    // The entry name is bound as a blob wherever it is used. SQLite never treats a text and a blob
    // as equal, so binding it as text in one place would miss rows stored from another.
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the strings need not outlive the call.
    return ok() &&
           sqlite3_bind_text(stmt_, 1, storage.data(), static_cast<int>(storage.size()), SQLITE_TRANSIENT) ==
               SQLITE_OK &&
           sqlite3_bind_blob(stmt_, 2, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK;
  }
  bool BindBytes(int index, const void* data, std::size_t length) {
    // A zero-length blob must still be a blob, never NULL, so an empty entry exists.
    static const char kNothing = 0;
    return ok() && sqlite3_bind_blob64(stmt_, index, length ? data : &kNothing, length, SQLITE_TRANSIENT) == SQLITE_OK;
  }
  // The error code matches neither SQLITE_ROW nor SQLITE_DONE, the two results callers test for.
  int Step() { return ok() ? sqlite3_step(stmt_) : SQLITE_ERROR; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

bool Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace

CSSFile::CSSFile(sqlite3* db, std::string storage, bool writable, std::string path)
    : db_(db), storage_(std::move(storage)), writable_(writable), path_(std::move(path)) {}

// After Close the pointer is null, and sqlite3_close does nothing with null.
CSSFile::~CSSFile() { sqlite3_close(db_); }

bool CSSFile::Exists(const std::string& key) const {
  SSEntryInfo info;
  return Info(key, info);
}

bool CSSFile::Create(const std::string& key) {
  if (!writable_ || db_ == nullptr) return false;
  Statement insert(db_, "INSERT OR IGNORE INTO Entry(Storage, Name, Value) VALUES(?1, ?2, ?3)");
  // The step ends in SQLITE_DONE both when a row was added and when it was already there; in the
  // second case its bytes are kept.
  return insert.BindKey(storage_, key) && insert.BindBytes(3, nullptr, 0) && insert.Step() == SQLITE_DONE;
}

bool CSSFile::Info(const std::string& key, SSEntryInfo& info) const {
  Statement query(db_, "SELECT length(Value) FROM Entry WHERE Storage = ?1 AND Name = ?2");
  if (!query.BindKey(storage_, key) || query.Step() != SQLITE_ROW) return false;
  // For a blob, length() counts bytes; for a text it would count characters. The writers here bind
  // values as blobs.
  info.size = static_cast<std::size_t>(sqlite3_column_int64(query.get(), 0));
  return true;
}

bool CSSFile::Read(const std::string& key, void* buffer, std::size_t length) const {
  Statement query(db_, "SELECT Value FROM Entry WHERE Storage = ?1 AND Name = ?2");
  if (!query.BindKey(storage_, key) || query.Step() != SQLITE_ROW) return false;
  const auto size = static_cast<std::size_t>(sqlite3_column_bytes(query.get(), 0));
  // A longer entry is accepted and gives its first bytes: asking for 4 of 10 succeeds, asking for
  // 12 of 10 fails.
  if (size < length) return false;
  // SQLite returns a null pointer for an empty blob, so a zero-length read has to succeed before
  // the null check below.
  if (length == 0) return true;
  const void* bytes = sqlite3_column_blob(query.get(), 0);
  if (bytes == nullptr || buffer == nullptr) return false;
  std::memcpy(buffer, bytes, length);
  return true;
}

bool CSSFile::Write(const std::string& key, const void* data, std::size_t length) {
  if (!writable_ || db_ == nullptr || (data == nullptr && length != 0)) return false;
  Statement update(db_, "UPDATE Entry SET Value = ?3 WHERE Storage = ?1 AND Name = ?2");
  // An UPDATE that matches no row also ends in SQLITE_DONE, so the change count is what reveals a
  // missing entry.
  return update.BindKey(storage_, key) && update.BindBytes(3, data, length) && update.Step() == SQLITE_DONE &&
         sqlite3_changes(db_) == 1;
}

bool CSSFile::Close() {
  if (db_ == nullptr) return false;
  bool saved = true;
  if (writable_) {
    sqlite3_int64 size = 0;
    // The image is a separate allocation made by SQLite and must go back through sqlite3_free,
    // which accepts null after a failure.
    unsigned char* image = sqlite3_serialize(db_, "main", &size, 0);
    saved = image != nullptr &&
            WriteFileAtomic(path_, std::string(reinterpret_cast<const char*>(image), static_cast<std::size_t>(size)));
    sqlite3_free(image);
  }
  // The connection ends even when saving failed, so Close cannot be retried: a second call returns
  // false.
  sqlite3_close(db_);
  db_ = nullptr;
  return saved;
}

int ssFileOpen(const std::string& path, const std::string& storage, int /*option*/, int mode,
               std::unique_ptr<CSSFile>& package) {
  package.reset();
  // The package was emptied first, so a caller's earlier package is destroyed even when the
  // arguments are refused.
  if (path.empty() || (mode != kSSFileModeCreateWrite && mode != kSSFileModeRead)) return kSSFileBadArgument;
  const bool writing = mode == kSSFileModeCreateWrite;
  sqlite3* db = nullptr;
  if (writing) {
    // The target's folder must take the file at Close: find out now rather than after the whole export.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!IsFolderWritable(folder.empty() ? "." : folder)) return kSSFileCannotOpen;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        !Execute(db, kCreateTable)) {
      // SQLite can hand out a connection even when opening fails, so it is closed on this path
      // too.
      sqlite3_close(db);
      return kSSFileCannotOpen;
    }
  } else {
    if (!PathExists(path) || FolderExists(path)) return kSSFileCannotOpen;
    // SQLite does not read the file's content yet, so a file of another kind can pass here and is
    // caught by the table check.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      sqlite3_close(db);
      return kSSFileCannotOpen;
    }
    Statement check(db, kCheckTable);
    if (!check.ok()) {
      // Closing is possible here because the failed check holds no statement; an unfinalised one
      // would make sqlite3_close refuse.
      sqlite3_close(db);
      return kSSFileNotAPackage;
    }
  }
  package.reset(new CSSFile(db, storage, writing, path));
  return kSSFileOk;
}
