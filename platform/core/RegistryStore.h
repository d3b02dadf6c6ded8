#pragma once
// One registry root (HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE) kept in a file: keys as backslash paths compared
// without case, typed values. Saving writes a temporary file, flushes it and renames it, under a file lock,
// after reloading the file and applying only this store's own changes, so several processes may write the
// same root without losing each other's updates and a crash never leaves half a file behind.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;
constexpr DWORD REG_QWORD = 11;

// A value as stored: its type and its bytes (text without a terminating NUL, a DWORD as 4 little-endian bytes).
struct RegValue {
  DWORD type = REG_NONE;
  std::string data;

  static RegValue Text(const std::string& text) { return RegValue{REG_SZ, text}; }
  static RegValue Dword(DWORD value);
  static RegValue Binary(const std::string& bytes) { return RegValue{REG_BINARY, bytes}; }
  // The DWORD of a REG_DWORD value (nothing for another type).
  std::optional<DWORD> AsDword() const;
  bool operator==(const RegValue&) const = default;
};

class CRegistryStore {
 public:
  // Bounds of a key path; a path beyond them is refused (and a key beyond them in a file skipped), with a line
  // to the log hook. A key name is at most as long as Windows allows; the depth is far beyond what the program
  // nests and the whole path no longer than any Windows can name. They keep the cost of one key bounded: the
  // file spells every key's whole path, so a chain of keys costs the square of its depth.
  static constexpr size_t kMaxKeyNameLength = 255;    // characters of one key name
  static constexpr size_t kMaxKeyDepth = 512;         // key names in one path
  static constexpr size_t kMaxKeyPathLength = 32767;  // characters of a whole path

  // Receives a line about a registry file that could not be read or written (the log is above this layer).
  using LogHook = std::function<void(const std::string& line)>;
  static void SetLogHook(LogHook hook);
  // Passes a line to the hook (nothing when none is set).
  static void Log(const std::string& line);

  // An empty file path keeps the store in memory only.
  explicit CRegistryStore(std::string file);
  CRegistryStore(const CRegistryStore&) = delete;
  CRegistryStore& operator=(const CRegistryStore&) = delete;

  const std::string& File() const { return file_; }

  // Reads the file, dropping unsaved changes. A missing file is an empty registry (true); a truncated or
  // corrupt one loads as empty, logs why through the hook and returns false.
  bool Load();
  // Takes the file lock, reloads the file, applies this store's unsaved changes to it, writes it atomically
  // and keeps the merged result. False (changes kept for a later save) when the file cannot be written.
  bool Save();
  // Reloads when another process has replaced the file since this store last read or wrote it; unsaved
  // changes of this store are applied again on top.
  void Refresh();
  // When on, every change is saved at once.
  void SetAutoSave(bool on) { autoSave_ = on; }
  bool AutoSave() const { return autoSave_; }
  bool HasUnsavedChanges() const;
  // While saves are held, neither a change nor Save writes the file (Save answers true: the changes wait);
  // ReleaseSaves ends the hold with one save when one was asked for or saving at once left changes waiting, and
  // answers as that save (true when none was due). CRegistrySaveBatch holds both roots this way.
  void HoldSaves();
  bool ReleaseSaves();
  bool SavesHeld() const;

  bool KeyExists(const std::string& path) const;
  // Creates the key and every missing key above it; true when it existed already or was created.
  bool CreateKey(const std::string& path, bool* created = nullptr);
  // Deletes a key that has no sub-keys, as RegDeleteKey does; false when it has some or does not exist.
  bool DeleteKey(const std::string& path);
  // Deletes the key with all its sub-keys and values; false when it does not exist.
  bool DeleteTree(const std::string& path);

  // Sets a value (the key is created when missing); an empty name is the key's default value.
  bool SetValue(const std::string& path, const std::string& name, const RegValue& value);
  std::optional<RegValue> GetValue(const std::string& path, const std::string& name) const;
  bool DeleteValue(const std::string& path, const std::string& name);
  // Value names in the order they were first set; nothing when the key does not exist.
  std::optional<std::vector<std::string>> ValueNames(const std::string& path) const;
  // Names of the direct sub-keys, sorted without case; nothing when the key does not exist.
  std::optional<std::vector<std::string>> SubKeyNames(const std::string& path) const;

 private:
  struct Value {
    std::string name;  // as first spelled
    RegValue value;
  };
  struct Key {
    std::string path;  // as first spelled
    std::map<std::uint64_t, Value> values;       // in the order first set
    std::map<std::string, std::uint64_t> order;  // folded value name to its place in values
    std::uint64_t nextOrder = 0;
  };
  using Tree = std::map<std::string, Key, std::less<>>;  // by folded path
  struct Change {
    enum Kind { kCreateKey, kDeleteTree, kSetValue, kDeleteValue } kind;
    std::string path;
    std::string name;
    RegValue value;
  };
  struct FileStamp {
    long long mtimeNs = -1;
    long long size = -1;
    unsigned long long inode = 0;
    bool operator==(const FileStamp&) const = default;
  };

  // The path without empty key names, or nothing (and a line to the log hook when `why` is given) when it is
  // beyond the bounds.
  static std::optional<std::string> CheckedPath(const std::string& path, const char* why);
  static void Apply(Tree& tree, const Change& change);
  static std::string Serialize(const Tree& tree);
  // skipped: keys of the file beyond the bounds, left out.
  static bool Parse(const std::string& content, Tree* tree, std::string* reason, size_t* skipped);
  bool ReadFile(Tree* tree, bool* corrupt);
  FileStamp Stamp() const;
  const Key* FindKey(const std::string& path) const;
  bool HasSubKeys(const std::string& folded) const;
  void Record(Change change);
  bool SaveLocked();

  std::string file_;
  mutable std::recursive_mutex mutex_;
  Tree tree_;
  std::vector<Change> pending_;
  FileStamp stamp_;
  std::atomic<bool> autoSave_{false};
  bool held_ = false;       // under mutex_
  bool saveAsked_ = false;  // Save was called while held
};
