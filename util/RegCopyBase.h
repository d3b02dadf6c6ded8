#pragma once
// Carries the values of a registry tree into one key (settings of an older registry place moved to the
// current one), and the single-value helpers beside it: write a text or a number, delete a key with its tree.

#include <string>

#include "platform/core/Registry.h"
#include "platform/core/WinTypes.h"

class CRegCopyBase {
 public:
  CRegCopyBase() = default;
  virtual ~CRegCopyBase() = default;

  // The source tree, the one target key and the name of sub-keys (at any depth) left out of the copy.
  void SetKeys(HKEY sourceRoot, const std::string& sourcePath, HKEY targetRoot, const std::string& targetPath,
               const std::string& excludedSubKey);
  // Copies the values of the source tree into the target key unless the target holds anything already (TRUE
  // then, nothing copied); only keys without sub-keys give values, and every value lands in the one target
  // key. With deleteSource the source tree goes afterwards. FALSE when a root or a path is missing.
  virtual BOOL Copy(BOOL deleteSource);
  // Every copied value passes through these; the base class writes it into the target key.
  virtual BOOL WriteString(const std::string& name, const std::string& text);
  virtual BOOL WriteDword(const std::string& name, DWORD value);

  // The key opens and has a first sub-key, or a first value; HasContent: either.
  static BOOL HasSubKey(HKEY root, const std::string& path);
  static BOOL HasValue(HKEY root, const std::string& path);
  static BOOL HasContent(HKEY root, const std::string& path);

 private:
  void CopyTree(const std::string& path);

  std::string excluded_;
  HKEY sourceRoot_ = nullptr;
  std::string sourcePath_;
  HKEY targetRoot_ = nullptr;
  std::string targetPath_;
};

// Creates or opens the key and stores the text (with its terminating zero); FALSE when the key cannot be made.
BOOL WriteRegString(HKEY root, const std::string& path, const std::string& name, const std::string& text);
// The same with a 32-bit number.
BOOL WriteRegDword(HKEY root, const std::string& path, const std::string& name, DWORD value);
// Deletes the key below root with all its sub-keys, deepest first; stops and leaves the key when a sub-key
// cannot be deleted. Nothing without a root or with an empty path. TRUE when the key is gone.
BOOL DeleteRegTree(HKEY root, const std::string& path);
