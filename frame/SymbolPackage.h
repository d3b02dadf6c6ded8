#pragma once
// The symbol-list package (.ksl) of the main frame's symbol-list export and import: the user's chosen lists,
// each in the list form of its id (name and rows), written into one package file and added as the user's own
// lists of another installation.

#include <string>
#include <vector>

class CStockMgrUtil;

class CSymbolPackage {
 public:
  // The stock manager whose list manager the lists are read from and to which imported lists are added.
  explicit CSymbolPackage(CStockMgrUtil* stockMgr);

  // Writes the user lists of these ids, in order, into folder/name. False for an empty name or list, without
  // a list manager, for an id that names no user list, or when the package cannot be written (an old package
  // at the path then stays as it was).
  bool ExportSymbolLists(const std::string& folder, const std::string& name, const std::vector<std::string>& ids) const;
  // Adds every list of the package as a user list (a list the user already has keeps its rows) and saves the
  // lists. An empty entry is skipped; an entry that is no list form refuses the whole package before any list
  // is added. False for a path that is no package.
  bool ImportSymbolLists(const std::string& path) const;

 private:
  CStockMgrUtil* stockMgr_;
};
