#include "frame/PagePackage.h"

#include <filesystem>
#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>
#include <utility>

#include <pugixml.hpp>

#include "config/Config.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/ssfile/PackageEntries.h"
#include "ext/ssfile/SSFile.h"
#include "platform/core/FileSystem.h"
#include "platform/core/FolderBounds.h"
#include "platform/core/StrFormat.h"
#include "util/PageURL.h"

namespace {

// The keys of a page item.
constexpr char kExt[] = "FileExt";
constexpr char kLinkName[] = "DalFileName";
constexpr char kName[] = "FileName";
constexpr char kText[] = "FileText";
// The name of an item that has none.
constexpr char kUnnamed[] = "UnNamed";
// The marks of the link kinds in a link text, the scheme prefixes cut off in the package and the page and link
// file extensions.
constexpr char kRcFileMark[] = "[VESKA.RCFILE]";
constexpr char kHtmlServerMark[] = "[VESKA.HTMLSERVER]";
constexpr char kWebMark[] = "http";
constexpr char kModuleMark[] = "module";
constexpr char kPagePrefix[] = "page://";
constexpr char kWebPrefix[] = "http://";
constexpr char kLinkExtension[] = ".kvl";
constexpr char kPageExtension[] = ".kvp";
// The root of a link file and the version its reader wants.
constexpr char kLinkRoot[] = "Link";
// How many counters a clashing name tries before it gives up.
constexpr int kUniqueNameTries = 100;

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

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

std::string CutPrefix(const std::string& text, const std::string& prefix) {
  return StartsWithNoCase(text, prefix) ? text.substr(prefix.size()) : text;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The kind of a link text as it was read from a link file (export) or from the package (import, where a web
// link carries the server's macro instead of "http").
PageLinkKind KindOf(const std::string& text, bool stored) {
  if (text.find(kRcFileMark) != std::string::npos) return PageLinkKind::kResourceFile;
  if (text.find(stored ? kHtmlServerMark : kWebMark) != std::string::npos) return PageLinkKind::kWeb;
  if (text.find(kModuleMark) != std::string::npos) return PageLinkKind::kModule;
  return PageLinkKind::kPage;
}

// The path under folder a stored name gives, or empty (and a line in the log) when it would lead outside.
std::string PlaceInside(const std::string& folder, const std::string& stored, const std::string& what) {
  const std::string name = PortableName(stored);
  const std::string wanted = (std::filesystem::path(folder) / name).string();
  if (IsSafeItemName(name) && IsPathInsideFolder(wanted, folder)) return wanted;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPagePackage %s: the name \"%s\" leads outside %s", what.c_str(),
            stored.c_str(), folder.c_str());
  return {};
}

}  // namespace

CPagePackage::CPagePackage(PagePackagePlaces places) : places_(std::move(places)) {}

std::string CPagePackage::StoredName(const std::string& file, const std::string& folder) const {
  const std::filesystem::path relative = std::filesystem::path(file).lexically_relative(folder);
  // A file outside the folder keeps only its file name: a package never carries a full path.
  if (folder.empty() || relative.empty() || *relative.begin() == "..")
    return std::filesystem::path(file).filename().string();
  return relative.generic_string();
}

PagePackageResult CPagePackage::ExportPages(const std::string& packagePath, const std::vector<std::string>& pages,
                                            std::string* detail) const {
  if (packagePath.empty() || pages.empty()) return PagePackageResult::kFailed;
  std::unique_ptr<CSSFile> package;
  if (ssFileOpen(packagePath, kSSFilePackageStorage, 0, kSSFileModeCreateWrite, package) < 0)
    return Fail(PagePackageResult::kFailed, detail, packagePath);
  WritePackageInt(kPackageHead, kPackageCount, static_cast<std::int32_t>(pages.size()), package.get());
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    const bool isLink = pages[i].find(kLinkExtension) != std::string::npos;
    std::string page = pages[i];
    std::string linkName;
    std::string name;
    std::string content;
    bool portableLink = false;
    if (isLink) {
      std::string link;
      if (!places_.readLink || !places_.readLink(pages[i], link))
        return Fail(PagePackageResult::kPageUnreadable, detail, pages[i]);
      linkName = StoredName(pages[i], places_.favoriteFolder);
      const PageLinkKind kind = KindOf(link, false);
      if (kind == PageLinkKind::kWeb) {
        if (!places_.htmlServer.empty()) ReplaceAll(link, places_.htmlServer, kHtmlServerMark);
        name = CutPrefix(link, kWebPrefix);
      } else if (kind == PageLinkKind::kModule) {
        name = link;
      } else {
        name = CutPrefix(link, kPagePrefix);
      }
      portableLink = kind != PageLinkKind::kPage;
      if (!portableLink) {
        page = std::filesystem::path(name).is_absolute() ? name : (std::filesystem::path(places_.pageFolder) / name).string();
      }
    }
    if (!portableLink) {
      if (!ReadFileContent(page, &content) || FolderExists(page))
        return Fail(PagePackageResult::kPageUnreadable, detail, page);
      name = StoredName(page, places_.pageFolder);
    }
    const bool written = WritePackageInt(kPackageContent, PackageItemKey(kExt, i), isLink ? 1 : 0, package.get()) &&
                         WritePackageString(kPackageContent, PackageItemKey(kLinkName, i), linkName, package.get()) &&
                         WritePackageString(kPackageContent, PackageItemKey(kName, i), name, package.get()) &&
                         WritePackageString(kPackageContent, PackageItemKey(kText, i), content, package.get());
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
  const int count = ReadPackageInt(kPackageHead, kPackageCount, 0, package.get());
  for (int i = 0; i < count; ++i) {
    const std::string stored = ReadPackageString(kPackageContent, PackageItemKey(kName, i), kUnnamed, package.get());
    // Only a link file's item carries a link kind: a plain page whose name holds "module" is still a page.
    const bool fromLink = ReadPackageInt(kPackageContent, PackageItemKey(kExt, i), 0, package.get()) == 1;
    const PageLinkKind kind = fromLink ? KindOf(stored, true) : PageLinkKind::kPage;
    std::string text = stored;
    if (kind == PageLinkKind::kPage) {
      const std::string wanted = PlaceInside(targetFolder, stored, packagePath);
      if (wanted.empty()) return Fail(PagePackageResult::kNameRefused, detail, stored);
      CreateFolderTree(std::filesystem::path(wanted).parent_path().string());
      text = MakeUniqueFileName(wanted);
      if (text.empty()) return Fail(PagePackageResult::kFailed, detail, wanted);
      std::string content;
      long length = 0;
      ReadPackageBinary(kPackageContent, PackageItemKey(kText, i), content, length, package.get());
      if (length < 0) return Fail(PagePackageResult::kEntryUnreadable, detail, packagePath);
      if (!WriteFileAtomic(text, content)) return Fail(PagePackageResult::kFailed, detail, text);
    }
    if (fromLink) {
      const std::string linkName = ReadPackageString(kPackageContent, PackageItemKey(kLinkName, i), "", package.get());
      if (!linkName.empty() && PlaceInside(places_.favoriteFolder, linkName, packagePath).empty())
        return Fail(PagePackageResult::kNameRefused, detail, linkName);
      if (!WriteLinkFile(text, linkName, kind)) return Fail(PagePackageResult::kFailed, detail, linkName);
    }
  }
  return PagePackageResult::kDone;
}

bool CPagePackage::CollectPageFiles(const std::string& folder, std::vector<std::string>& files, int what) const {
  std::error_code error;
  std::vector<std::filesystem::path> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) entries.push_back(entry.path());
  std::sort(entries.begin(), entries.end());
  const bool inFavorites = !places_.favoriteFolder.empty() && (IsPathInsideFolder(folder, places_.favoriteFolder) ||
                                                               std::filesystem::equivalent(folder, places_.favoriteFolder, error));
  const std::string extension = inFavorites ? kLinkExtension : kPageExtension;
  bool added = false;
  if (what & kCollectFiles) {
    for (const auto& entry : entries) {
      if (FolderExists(entry.string()) || !StartsWithNoCase(entry.extension().string(), extension) ||
          entry.extension().string().size() != extension.size())
        continue;
      files.push_back(entry.string());
      added = true;
    }
  }
  if (what & kCollectSubFolders) {
    // A linked folder is not followed: a link back to a parent would never end.
    for (const auto& entry : entries)
      if (!std::filesystem::is_symlink(entry, error) && FolderExists(entry.string()) && CollectPageFiles(entry.string(), files, kCollectFiles | kCollectSubFolders))
        added = true;
  }
  return added;
}

void CPagePackage::ExpandPageFolders(std::vector<std::string>& entries) const {
  std::vector<std::string> folders;
  std::erase_if(entries, [&folders](const std::string& entry) {
    if (!FolderExists(entry)) return false;
    folders.push_back(entry);
    return true;
  });
  for (const std::string& folder : folders) CollectPageFiles(folder, entries, kCollectFiles | kCollectSubFolders);
}

bool CPagePackage::WriteLinkFile(const std::string& text, const std::string& name, PageLinkKind kind) const {
  std::string fileName = name;
  if (fileName.empty()) {
    fileName = std::filesystem::path(text).filename().string();
    ReplaceAll(fileName, kPageExtension, kLinkExtension);
  }
  const std::string wanted = PlaceInside(places_.favoriteFolder, fileName, "link file");
  if (wanted.empty()) return false;
  std::string link;
  switch (kind) {
    case PageLinkKind::kPage:
    case PageLinkKind::kResourceFile: link = kPagePrefix + text; break;
    case PageLinkKind::kWeb: link = kWebPrefix + text; break;
    case PageLinkKind::kModule: link = text; break;
  }
  CPageURL url;
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(kLinkRoot);
  if (!url.Parse(link) || !url.Save(root)) return false;
  CreateFolderTree(std::filesystem::path(wanted).parent_path().string());
  const std::string path = MakeUniqueFileName(wanted);
  if (path.empty()) return false;
  std::ostringstream body;
  document.save(body, "", pugi::format_raw | pugi::format_no_declaration);
  return WriteFileAtomic(path, CConfig::GetXmlDeclaration() + body.str());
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
