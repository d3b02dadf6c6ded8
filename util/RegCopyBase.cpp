/*
 * Flattens a registry tree into one target key and offers the single-value writes and the tree
 * deletion beside it. Copy checks that roots and paths are set and that the target is empty, then
 * CopyTree walks down the source and hands the values of its leaf keys to the virtual WriteString
 * and WriteDword, which by default end in WriteRegValue. SetKeys has to run before Copy, because
 * the roots start as null and Copy then returns FALSE.
 */
#include "util/RegCopyBase.h"

#include <cstring>
#include <vector>

#include "util/Registry.h"
#include "util/UtilConstants.h"

namespace {

BOOL WriteRegValue(HKEY root, const std::string& path, const std::string& name, DWORD type, const BYTE* data,
                   DWORD size) {
  CRegistry key(root, path, KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE, TRUE, REG_OPTION_NON_VOLATILE);
  return key.IsOpen() && key.SetValue(name, data, size, type);
}

}  // namespace

BOOL WriteRegString(HKEY root, const std::string& path, const std::string& name, const std::string& text) {
  // The size counts the terminating zero, so "abc" is stored as 4 bytes; CopyTree takes that byte
  // off again when it reads.
  return WriteRegValue(root, path, name, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>(text.size() + 1));
}

BOOL WriteRegDword(HKEY root, const std::string& path, const std::string& name, DWORD value) {
  return WriteRegValue(root, path, name, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
}

BOOL DeleteRegTree(HKEY root, const std::string& path) {
  // An empty path would open the root itself, so it is refused before any key is opened.
  if (root == nullptr || path.empty()) return FALSE;
  CRegistry key(root, path, KEY_WRITE | KEY_ENUMERATE_SUB_KEYS);
  return key.DeleteKey(TRUE) && key.LastError() == ERROR_SUCCESS;
}

void CRegCopyBase::SetKeys(HKEY sourceRoot, const std::string& sourcePath, HKEY targetRoot,
                           const std::string& targetPath, const std::string& excludedSubKey) {
  sourceRoot_ = sourceRoot;
  sourcePath_ = sourcePath;
  targetRoot_ = targetRoot;
  targetPath_ = targetPath;
  excluded_ = excludedSubKey;
}

BOOL CRegCopyBase::WriteString(const std::string& name, const std::string& text) {
  return WriteRegString(targetRoot_, targetPath_, name, text);
}

BOOL CRegCopyBase::WriteDword(const std::string& name, DWORD value) {
  return WriteRegDword(targetRoot_, targetPath_, name, value);
}

BOOL CRegCopyBase::HasSubKey(HKEY root, const std::string& path) {
  CRegistry key(root, path, KEY_ALL_ACCESS);
  char name[kRegNameMax + 1];
  DWORD length = sizeof(name);
  return key.EnumKey(0, name, &length);
}

BOOL CRegCopyBase::HasValue(HKEY root, const std::string& path) {
  CRegistry key(root, path, KEY_ALL_ACCESS);
  char name[kRegNameMax + 1];
  DWORD length = sizeof(name);
  return key.EnumValue(0, name, &length, nullptr, nullptr, nullptr);
}

BOOL CRegCopyBase::HasContent(HKEY root, const std::string& path) {
  return HasSubKey(root, path) || HasValue(root, path);
}

BOOL CRegCopyBase::Copy(BOOL deleteSource) {
  if (sourceRoot_ == nullptr || targetRoot_ == nullptr || sourcePath_.empty() || targetPath_.empty()) return FALSE;
  // This return comes before the deletion, so a filled target also keeps the source tree, even
  // with deleteSource.
  if (HasContent(targetRoot_, targetPath_)) return TRUE;  // an existing target is never overwritten
  CopyTree(sourcePath_);
  if (deleteSource) DeleteRegTree(sourceRoot_, sourcePath_);
  return TRUE;
}

void CRegCopyBase::CopyTree(const std::string& path) {
  CRegistry key(sourceRoot_, path, KEY_ALL_ACCESS);
  if (!key.IsOpen()) return;
  // The names are read in full before the first descent. The excluded name is in the list too, so
  // a key whose only sub-key is excluded is no leaf and gives no values.
  std::vector<std::string> subKeys;
  for (DWORD i = 0;; ++i) {
    char name[kRegNameMax + 1];
    DWORD length = sizeof(name);
    if (!key.EnumKey(i, name, &length)) break;
    subKeys.emplace_back(name, length);
  }
  for (const std::string& subKey : subKeys)
    if (subKey != excluded_) CopyTree(path + "\\" + subKey);
  // Only the leaves of the tree give values.
  if (!subKeys.empty()) return;
  std::vector<BYTE> data(kRegTextMax);  // a longer text cannot be read and is skipped
  for (DWORD i = 0;; ++i) {
    char name[kRegNameMax + 1];
    DWORD nameLength = sizeof(name);
    DWORD type = REG_NONE;
    DWORD size = static_cast<DWORD>(data.size());
    if (!key.EnumValue(i, name, &nameLength, &type, data.data(), &size)) {
      if (key.LastError() == ERROR_MORE_DATA) continue;  // too long to read: skipped
      break;
    }
    const std::string valueName(name, nameLength);
    // The test for a size above 0 keeps size - 1 from wrapping round; types other than REG_SZ and
    // REG_DWORD are passed over.
    if (type == REG_SZ && size > 0) {
      WriteString(valueName, std::string(reinterpret_cast<const char*>(data.data()), size - 1));
    } else if (type == REG_DWORD && size == sizeof(DWORD)) {
      DWORD value = 0;
      std::memcpy(&value, data.data(), sizeof(value));
      WriteDword(valueName, value);
    }
  }
}
