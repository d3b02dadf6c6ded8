#include "frame/PagePackage.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/ssfile/PackageEntries.h"
#include "ext/ssfile/SSFile.h"
#include "platform/core/FileSystem.h"
#include "platform/core/FolderBounds.h"
#include "platform/core/StrFormat.h"

namespace {

// The package's sections and keys; an item's key is "<key>_<index>", the index counted from 0.
constexpr char kHead[] = "FileHead";
constexpr char kCount[] = "FileCount";
constexpr char kContent[] = "FileContent";
constexpr char kExt[] = "FileExt";
constexpr char kLinkName[] = "DalFileName";
constexpr char kName[] = "FileName";
constexpr char kText[] = "FileText";
// The name of an item that has none.
constexpr char kUnnamed[] = "UnNamed";
// How many counters a clashing name tries before it gives up.
constexpr int kUniqueNameTries = 100;

std::string ItemKey(const char* key, int index) { return StrFormat("%s_%d", key, index); }

PagePackageResult Fail(PagePackageResult result, std::string* detail, const std::string& what) {
  if (detail != nullptr) *detail = what;
  return result;
}

// Packages made on Windows name folders with "\"; an item's name is then taken apart the same way as ours.
std::string PortableName(std::string name) {
  for (char& c : name)
    if (c == '\\') c = '/';
  return name;
}

// A stored name may only name a file below the target folder: no root, no drive, no "..", nothing empty.
bool IsSafeItemName(const std::string& name) {
  const std::filesystem::path path(name);
  if (name.empty() || path.has_root_path() || name.find(':') != std::string::npos) return false;
  for (const auto& part : path)
    if (part == ".." || part == ".") return false;
  return path.has_filename();
}

}  // namespace

CPagePackage::CPagePackage(std::string pageFolder) : pageFolder_(std::move(pageFolder)) {}

std::string CPagePackage::StoredName(const std::string& page) const {
  const std::filesystem::path relative = std::filesystem::path(page).lexically_relative(pageFolder_);
  // A page outside the page folder keeps only its file name: a package never carries a full path.
  if (pageFolder_.empty() || relative.empty() || *relative.begin() == "..")
    return std::filesystem::path(page).filename().string();
  return relative.generic_string();
}

PagePackageResult CPagePackage::ExportPages(const std::string& packagePath, const std::vector<std::string>& pages,
                                            std::string* detail) const {
  if (packagePath.empty() || pages.empty()) return PagePackageResult::kFailed;
  std::unique_ptr<CSSFile> package;
  if (ssFileOpen(packagePath, kSSFilePackageStorage, 0, kSSFileModeCreateWrite, package) < 0)
    return Fail(PagePackageResult::kFailed, detail, packagePath);
  WritePackageInt(kHead, kCount, static_cast<std::int32_t>(pages.size()), package.get());
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    std::string content;
    if (!ReadFileContent(pages[i], &content) || FolderExists(pages[i]))
      return Fail(PagePackageResult::kPageUnreadable, detail, pages[i]);
    const bool written = WritePackageInt(kContent, ItemKey(kExt, i), 0, package.get()) &&
                         WritePackageString(kContent, ItemKey(kLinkName, i), "", package.get()) &&
                         WritePackageString(kContent, ItemKey(kName, i), StoredName(pages[i]), package.get()) &&
                         WritePackageString(kContent, ItemKey(kText, i), content, package.get());
    if (!written) return Fail(PagePackageResult::kFailed, detail, packagePath);
  }
  return package->Close() ? PagePackageResult::kDone : Fail(PagePackageResult::kFailed, detail, packagePath);
}

PagePackageResult CPagePackage::ImportPages(const std::string& packagePath, const std::string& targetFolder,
                                            std::string* detail) const {
  if (packagePath.empty() || targetFolder.empty()) return PagePackageResult::kFailed;
  std::unique_ptr<CSSFile> package;
  if (ssFileOpen(packagePath, kSSFilePackageStorage, 0, kSSFileModeRead, package) < 0)
    return Fail(PagePackageResult::kFailed, detail, packagePath);
  const int count = ReadPackageInt(kHead, kCount, 0, package.get());
  for (int i = 0; i < count; ++i) {
    const std::string stored = ReadPackageString(kContent, ItemKey(kName, i), kUnnamed, package.get());
    const std::string name = PortableName(stored);
    const std::string wanted = (std::filesystem::path(targetFolder) / name).string();
    if (!IsSafeItemName(name) || !IsPathInsideFolder(wanted, targetFolder)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPagePackage::ImportPages %s: item %d named \"%s\" leads outside %s",
                packagePath.c_str(), i, stored.c_str(), targetFolder.c_str());
      return Fail(PagePackageResult::kNameRefused, detail, stored);
    }
    CreateFolderTree(std::filesystem::path(wanted).parent_path().string());
    const std::string path = MakeUniqueFileName(wanted);
    if (path.empty()) return Fail(PagePackageResult::kFailed, detail, wanted);
    std::string content;
    long length = 0;
    ReadPackageBinary(kContent, ItemKey(kText, i), content, length, package.get());
    if (length < 0) return Fail(PagePackageResult::kEntryUnreadable, detail, packagePath);
    if (!WriteFileAtomic(path, content)) return Fail(PagePackageResult::kFailed, detail, path);
  }
  return PagePackageResult::kDone;
}

std::string CPagePackage::MakeUniqueFileName(const std::string& path) {
  if (!PathExists(path)) return path;
  const std::filesystem::path original(path);
  const std::string file = original.filename().string();
  const std::size_t dot = file.find('.');
  const std::string stem = file.substr(0, dot);
  const std::string rest = dot == std::string::npos ? "" : file.substr(dot);
  for (int i = 1; i <= kUniqueNameTries; ++i) {
    const std::string candidate = (original.parent_path() / StrFormat("%s(%d)%s", stem.c_str(), i, rest.c_str())).string();
    if (!PathExists(candidate)) return candidate;
  }
  return {};
}
