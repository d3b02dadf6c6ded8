#pragma once
// The page package (.kvo) of the main frame's page export and import: the user's page files, each under its
// path relative to the user's page folder, written into one package file and read back into another user's
// page folder, where a name already taken gets a counter "(1)", "(2)" ... before its extension.

#include <string>
#include <vector>

// What an export or import came to; the frame turns the two unreadable cases into their messages.
enum class PagePackageResult {
  kDone,
  kFailed,          // bad arguments, or the package or a page file could not be made
  kPageUnreadable,  // export: a page file cannot be read (its path in the detail)
  kEntryUnreadable, // import: an item's content cannot be read from the package
  kNameRefused,     // import: an item's name leads outside the target folder (its name as stored in the detail)
};

class CPagePackage {
 public:
  // pageFolder: the user's page folder, whose prefix the exported names lose.
  explicit CPagePackage(std::string pageFolder);

  // Writes the page files in order into the package at packagePath; an empty list writes nothing. On failure
  // no package is left (an old one at the path stays as it was).
  PagePackageResult ExportPages(const std::string& packagePath, const std::vector<std::string>& pages,
                                std::string* detail = nullptr) const;
  // Reads every item of the package into targetFolder (sub-folders made as the names say). Items before a
  // failing one stay imported.
  PagePackageResult ImportPages(const std::string& packagePath, const std::string& targetFolder,
                                std::string* detail = nullptr) const;

  // A path no file has yet: path itself, else with the counter before the file name's first "." (or at its end)
  // counted up from 1; empty when the last counter tried is still taken, so nothing is written over.
  static std::string MakeUniqueFileName(const std::string& path);

 private:
  // The name a page file is stored under: relative to the page folder, with "/" between folders.
  std::string StoredName(const std::string& page) const;

  std::string pageFolder_;
};
