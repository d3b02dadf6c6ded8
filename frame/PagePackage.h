#pragma once
// The page package (.kvo) of the main frame's page export and import: the user's page files, each under its
// path relative to the user's page folder, and link files with their links made portable, written into one
// package file and read back into another user's folders, where a name already taken gets a counter "(1)",
// "(2)" ... before its extension.

#include <functional>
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

// Where the package's pages and link files lie on this machine and how a link file is read.
struct PagePackagePlaces {
  // The user's page folder, whose prefix the exported page names lose.
  std::string pageFolder;
  // The user's favourite folder: link files (.kvl) are stored relative to it and imported into it.
  std::string favoriteFolder;
  // The HTML server of the login: a web link on it is stored with the server's macro, so it leads to the
  // importing machine's server.
  std::string htmlServer;
  // A link file's link text (CkvApp::ResolvePageFile); false when it cannot be read. Without it link files
  // cannot be exported.
  std::function<bool(const std::string& linkFile, std::string& link)> readLink;
};

// The kinds of link a link file holds, as the package stores them.
enum class PageLinkKind { kPage = 0, kResourceFile = 1, kWeb = 2, kModule = 3 };

class CPagePackage {
 public:
  explicit CPagePackage(PagePackagePlaces places);

  // Writes the page files in order into the package at packagePath; an empty list writes nothing. On failure
  // no package is left (an old one at the path stays as it was).
  PagePackageResult ExportPages(const std::string& packagePath, const std::vector<std::string>& pages,
                                std::string* detail = nullptr) const;
  // Reads every item of the package into targetFolder (sub-folders made as the names say). Items before a
  // failing one stay imported.
  PagePackageResult ImportPages(const std::string& packagePath, const std::string& targetFolder,
                                std::string* detail = nullptr) const;

  // Bits of CollectPageFiles' what: the folder's own page files, and those of its sub-folders.
  static constexpr int kCollectFiles = 1;
  static constexpr int kCollectSubFolders = 2;
  // Adds the full paths of the folder's "*.kvp" files ("*.kvl" in a folder inside the favourite folder), in
  // name order, then those of its sub-folders as what says. True when any file was added.
  bool CollectPageFiles(const std::string& folder, std::vector<std::string>& files, int what) const;
  // Each entry naming a folder leaves the list, and the page files of that folder and its sub-folders go to its
  // end.
  void ExpandPageFolders(std::vector<std::string>& entries) const;

  // Writes a link file into the favourite folder under name (made from the page's file name when empty): the
  // link rebuilt from its stored text and kind. False when the name leads outside the folder or nothing can be
  // written.
  bool WriteLinkFile(const std::string& text, const std::string& name, PageLinkKind kind) const;

  // A path no file has yet: path itself, else with the counter before the file name's first "." (or at its end)
  // counted up from 1; empty when the last counter tried is still taken, so nothing is written over.
  static std::string MakeUniqueFileName(const std::string& path);

 private:
  // The name a page file is stored under: relative to the page folder, with "/" between folders.
  std::string StoredName(const std::string& file, const std::string& folder) const;

  PagePackagePlaces places_;
};
