#pragma once
// The pages a play list can take, as the page chooser shows them: a tree of branches (folders, menu entries
// with children) and leaves (a page's name and address), filled from a page folder or from an entry of the main
// menu, without the pages the list already holds. Branches left without leaves are dropped.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"

class CBaseXMLInfo;

struct PlayPageNode {
  std::string name;
  std::string address;  // leaves only
  bool leaf = false;
  std::vector<PlayPageNode> children;
};

class CPlayPageTree {
 public:
  // The lists of a symbol-list group: (identifier, name) pairs, in the group's order.
  using GroupLists = std::function<std::vector<std::pair<std::string, std::string>>(const std::string& group)>;

  void Clear() { m_roots.clear(); }
  // Every file of the folder and its sub-folders whose extension is exactly "kvp" or "kvl" (a leaf named by
  // the file title, its address the full path); sub-folders are branches.
  void FillFromFolder(const std::string& folder);
  // The children of a menu entry: entries with children are branches, leaves need a Text and a Url and are
  // named by their Desc; an entry of the symbol-group kind gives one leaf per list of its group.
  void FillFromMenu(const CBaseXMLInfo& entry, const GroupLists& groupLists);
  // Leaves whose address is one of these go, with the branches they leave empty.
  void RemoveAddresses(const std::vector<std::string>& addresses);

  const std::vector<PlayPageNode>& GetRoots() const { return m_roots; }
  // The leaves in tree order (depth first).
  std::vector<const PlayPageNode*> GetLeaves() const;

  // The address of a symbol-group list: the entry's Url with its one "%s" replaced by the list id text
  // ("2,<group>,<list id>"); a "%" anywhere else stays as it is.
  static std::string GroupListAddress(const std::string& url, const std::string& group, const std::string& listId);

 private:
  std::vector<PlayPageNode> m_roots;
};
