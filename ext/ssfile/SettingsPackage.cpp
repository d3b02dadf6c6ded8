#include "ext/ssfile/SettingsPackage.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "ext/ssfile/PackageEntries.h"
#include "ext/ssfile/SSFile.h"
#include "platform/core/FileSystem.h"
#include "platform/core/FolderBounds.h"
#include "platform/core/Registry.h"

namespace {

// The storage name of a settings package; a page or symbol-list package opened as one shows no entries.
constexpr char kSettingsStorage[] = "Settings";
// The two parts of the package: the files with their names relative to the user folder ("/" between folders),
// and the registry values with their sub-key relative to the user's key ("\" between keys, empty for the key
// itself).
constexpr char kFileHead[] = "FileHead";
constexpr char kRegHead[] = "RegHead";
constexpr char kFileName[] = "FileName";
constexpr char kFileText[] = "FileText";
constexpr char kRegKey[] = "RegKey";
constexpr char kRegName[] = "RegName";
constexpr char kRegType[] = "RegType";
constexpr char kRegData[] = "RegData";
constexpr char kKeySeparator = '\\';

struct FileItem {
  std::string name;
  std::string content;
};

struct ValueItem {
  std::string key;
  std::string name;
  RegValue value;
};

// The first bytes of every SQLite database and the names of its companion files.
constexpr char kSqliteHeader[] = "SQLite format 3";
constexpr const char* kSqliteCompanions[] = {"-wal", "-shm", "-journal"};

// A database of the user folder is open while the program runs: it is no settings file to copy, and replacing
// it under its open connection would break it.
bool IsDatabaseFile(const std::filesystem::path& path, const std::string& content) {
  const std::string name = path.filename().string();
  for (const char* suffix : kSqliteCompanions) {
    const std::string tail(suffix);
    if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) return true;
  }
  return content.compare(0, sizeof kSqliteHeader, std::string(kSqliteHeader, sizeof kSqliteHeader)) == 0;
}

std::string JoinKey(const std::string& key, const std::string& sub) { return sub.empty() ? key : key + kKeySeparator + sub; }

void CollectValues(const CRegistryStore& store, const std::string& root, const std::string& sub,
                   std::vector<ValueItem>& out) {
  const std::string key = JoinKey(root, sub);
  for (const std::string& name : store.ValueNames(key).value_or(std::vector<std::string>{})) {
    if (std::optional<RegValue> value = store.GetValue(key, name)) out.push_back({sub, name, *value});
  }
  for (const std::string& child : store.SubKeyNames(key).value_or(std::vector<std::string>{}))
    CollectValues(store, root, sub.empty() ? child : sub + kKeySeparator + child, out);
}

// A stored file name may only name a file below the user folder.
bool IsSafeFileName(const std::string& name) {
  const std::filesystem::path path(name);
  if (name.empty() || path.has_root_path() || name.find('\\') != std::string::npos || name.find(':') != std::string::npos)
    return false;
  for (const auto& part : path)
    if (part == ".." || part == "." || part.empty()) return false;
  return path.has_filename();
}

// A stored sub-key may only name a key below the user's key: no empty part, no "..", no root.
bool IsSafeSubKey(const std::string& sub) {
  if (sub.empty()) return true;
  size_t start = 0;
  for (;;) {
    const size_t end = sub.find(kKeySeparator, start);
    const std::string part = sub.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

bool ReadEntry(const CSSFile* package, const char* key, int index, std::string& out) {
  const std::string name = PackageItemKey(key, index);
  if (!package->Exists(kPackageContent + name)) return false;
  long length = 0;
  out.clear();
  ReadPackageBinary(kPackageContent, name, out, length, package);
  return length >= 0;
}

}  // namespace

SettingsPackageResult ExportSettingsPackage(const std::string& path, const SettingsPackagePlaces& places) {
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  if (path.empty() || places.userFolder.empty() || !FolderExists(places.userFolder)) return SettingsPackageResult::kFailed;
  std::vector<FileItem> files;
  std::error_code error;
  const std::filesystem::path root(places.userFolder);
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_symlink(error) || !it->is_regular_file(error)) continue;
    FileItem item{it->path().lexically_relative(root).generic_string(), {}};
    if (!ReadFileContent(it->path().string(), &item.content)) return SettingsPackageResult::kFailed;
    if (IsDatabaseFile(it->path(), item.content)) continue;
    files.push_back(std::move(item));
  }
  if (error) return SettingsPackageResult::kFailed;
  std::sort(files.begin(), files.end(), [](const FileItem& a, const FileItem& b) { return a.name < b.name; });
  std::vector<ValueItem> values;
  if (store != nullptr && !places.registryKey.empty()) CollectValues(*store, places.registryKey, "", values);

  std::unique_ptr<CSSFile> package;
  if (ssFileOpen(path, kSettingsStorage, 0, kSSFileModeCreateWrite, package) < 0) return SettingsPackageResult::kFailed;
  bool written = WritePackageInt(kFileHead, kPackageCount, static_cast<std::int32_t>(files.size()), package.get()) &&
                 WritePackageInt(kRegHead, kPackageCount, static_cast<std::int32_t>(values.size()), package.get());
  for (int i = 0; written && i < static_cast<int>(files.size()); ++i) {
    written = WritePackageString(kPackageContent, PackageItemKey(kFileName, i), files[i].name, package.get()) &&
              WritePackageString(kPackageContent, PackageItemKey(kFileText, i), files[i].content, package.get());
  }
  for (int i = 0; written && i < static_cast<int>(values.size()); ++i) {
    written = WritePackageString(kPackageContent, PackageItemKey(kRegKey, i), values[i].key, package.get()) &&
              WritePackageString(kPackageContent, PackageItemKey(kRegName, i), values[i].name, package.get()) &&
              WritePackageInt(kPackageContent, PackageItemKey(kRegType, i), static_cast<std::int32_t>(values[i].value.type),
                              package.get()) &&
              WritePackageString(kPackageContent, PackageItemKey(kRegData, i), values[i].value.data, package.get());
  }
  return written && package->Close() ? SettingsPackageResult::kDone : SettingsPackageResult::kFailed;
}

SettingsPackageResult ImportSettingsPackage(const std::string& path, const SettingsPackagePlaces& places) {
  if (path.empty() || places.userFolder.empty()) return SettingsPackageResult::kFailed;
  std::unique_ptr<CSSFile> package;
  if (ssFileOpen(path, kSettingsStorage, 0, kSSFileModeRead, package) < 0) return SettingsPackageResult::kFailed;
  // A settings package always has both counts; a page package or a store of something else has neither.
  if (!package->Exists(std::string(kFileHead) + kPackageCount) || !package->Exists(std::string(kRegHead) + kPackageCount))
    return SettingsPackageResult::kDamaged;
  const int fileCount = ReadPackageInt(kFileHead, kPackageCount, -1, package.get());
  const int valueCount = ReadPackageInt(kRegHead, kPackageCount, -1, package.get());
  if (fileCount < 0 || valueCount < 0) return SettingsPackageResult::kDamaged;

  // Everything is read and checked first, so a damaged or hostile package changes nothing. A database in the
  // package is refused like a name outside the folder: it would replace an open one.
  std::vector<FileItem> files;
  for (int i = 0; i < fileCount; ++i) {
    FileItem item;
    if (!ReadEntry(package.get(), kFileName, i, item.name) || !ReadEntry(package.get(), kFileText, i, item.content))
      return SettingsPackageResult::kDamaged;
    const std::string target = (std::filesystem::path(places.userFolder) / item.name).string();
    if (!IsSafeFileName(item.name) || !IsPathInsideFolder(target, places.userFolder) ||
        IsDatabaseFile(target, item.content))
      return SettingsPackageResult::kNameRefused;
    files.push_back(std::move(item));
  }
  std::vector<ValueItem> values;
  for (int i = 0; i < valueCount; ++i) {
    ValueItem item;
    std::string type;
    if (!ReadEntry(package.get(), kRegKey, i, item.key) || !ReadEntry(package.get(), kRegName, i, item.name) ||
        !ReadEntry(package.get(), kRegType, i, type) || type.size() != kPackageIntSize ||
        !ReadEntry(package.get(), kRegData, i, item.value.data))
      return SettingsPackageResult::kDamaged;
    item.value.type = static_cast<DWORD>(ReadPackageInt(kPackageContent, PackageItemKey(kRegType, i), 0, package.get()));
    if (!IsSafeSubKey(item.key)) return SettingsPackageResult::kNameRefused;
    values.push_back(std::move(item));
  }
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  if (!values.empty() && (store == nullptr || places.registryKey.empty())) return SettingsPackageResult::kFailed;

  for (const FileItem& item : files) {
    const std::filesystem::path target = std::filesystem::path(places.userFolder) / item.name;
    CreateFolderTree(target.parent_path().string());
    if (!WriteFileAtomic(target.string(), item.content)) return SettingsPackageResult::kFailed;
  }
  if (!values.empty()) {
    CRegistrySaveBatch batch;
    for (const ValueItem& item : values) {
      const std::string key = JoinKey(places.registryKey, item.key);
      if (!store->CreateKey(key) || !store->SetValue(key, item.name, item.value)) return SettingsPackageResult::kFailed;
    }
  }
  return SettingsPackageResult::kDone;
}
