#pragma once
// The package store of the page and symbol-list packages: one file of named byte entries, kept as a SQLite
// database. A package opened to write is built in memory and saved whole at Close (through WriteFileAtomic), so
// a failed or abandoned export never leaves half a package nor loses the old one.

#include <cstddef>
#include <memory>
#include <string>

struct sqlite3;

// Modes of ssFileOpen: create (or replace) and write, or read an existing package.
constexpr int kSSFileModeCreateWrite = 50;
constexpr int kSSFileModeRead = 17;
// The storage name the page and symbol-list packages are opened under.
constexpr char kSSFilePackageStorage[] = "Test";
// Results of ssFileOpen; a negative one is a failure.
constexpr int kSSFileOk = 0;
constexpr int kSSFileBadArgument = -1;
constexpr int kSSFileCannotOpen = -2;
constexpr int kSSFileNotAPackage = -3;

// What the store tells of one entry; its first field is the size in bytes.
struct SSEntryInfo {
  std::size_t size = 0;
};

class CSSFile {
 public:
  ~CSSFile();
  CSSFile(const CSSFile&) = delete;
  CSSFile& operator=(const CSSFile&) = delete;

  bool IsWritable() const { return writable_; }
  bool Exists(const std::string& key) const;
  // Makes an empty entry; true when it exists afterwards (also when it existed before).
  bool Create(const std::string& key);
  bool Info(const std::string& key, SSEntryInfo& info) const;
  // Reads exactly length bytes of the entry; false when it is missing or shorter.
  bool Read(const std::string& key, void* buffer, std::size_t length) const;
  // Replaces the entry's bytes; false for a package opened to read or a missing entry.
  bool Write(const std::string& key, const void* data, std::size_t length);
  // Ends the package: a written one is committed and takes its name (false when that fails, and then the old
  // file at the path stays as it was). A package destroyed without Close is discarded.
  bool Close();

 private:
  friend int ssFileOpen(const std::string&, const std::string&, int, int, std::unique_ptr<CSSFile>&);
  CSSFile(sqlite3* db, std::string storage, bool writable, std::string path);

  sqlite3* db_;
  std::string storage_;
  bool writable_;
  std::string path_;
};

// Opens the package at path under the storage name (entries of other storage names in the same file stay
// unseen); option is unused. A package opened to read must exist and be a package. kSSFileOk and the package,
// or a negative result and no package.
int ssFileOpen(const std::string& path, const std::string& storage, int option, int mode,
               std::unique_ptr<CSSFile>& package);
