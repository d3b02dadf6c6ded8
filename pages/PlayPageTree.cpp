/*
 * Collects the pages a play list can take into a tree of nodes, either by walking folders or by
 * walking menu entries. Both walks are recursive: a branch is built on the side and attached only
 * when a leaf was found beneath it. Pruning works from the leaves upwards in the same spirit and
 * drops branches that lose their last leaf. Leaves are told apart by address, not by name.
 */
#include "pages/PlayPageTree.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "config/BaseXMLInfo.h"
#include "pages/PageListConstants.h"
#include "platform/core/StrFormat.h"

namespace {

// Fills the nodes from the folder; whether any leaf was found.
bool AddFolder(const std::filesystem::path& folder, std::vector<PlayPageNode>& nodes) {
  std::error_code ec;
  bool any = false;
  // The error code forms keep a missing or unreadable folder from throwing: the walk just stops,
  // and the nodes found so far stay. The order is the one the file system gives, which is not
  // sorted.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& path = it->path();
    const std::string name = path.filename().string();
    // A separate error code, so that failing to tell one entry's kind does not end the whole loop.
    std::error_code kind;
    if (it->is_directory(kind)) {
      PlayPageNode branch;
      branch.name = name;
      if (AddFolder(path, branch.children)) {
        nodes.push_back(std::move(branch));
        any = true;
      }
      continue;
    }
    const size_t dot = name.rfind('.');
    // Skips names without an extension and names such as ".kvp" that would leave an empty title.
    // The last dot counts, so "a.b.kvp" is shown as "a.b".
    if (dot == std::string::npos || dot == 0) continue;
    const std::string extension = name.substr(dot + 1);
    // The comparison is exact: "KVP" is not a page file here.
    if (extension != "kvp" && extension != "kvl") continue;
    PlayPageNode leaf;
    leaf.leaf = true;
    leaf.name = name.substr(0, dot);
    leaf.address = path.string();
    nodes.push_back(std::move(leaf));
    any = true;
  }
  return any;
}

bool AddMenu(const CBaseXMLInfo& entry, const CPlayPageTree::GroupLists& groupLists, std::vector<PlayPageNode>& nodes) {
  bool any = false;
  for (int i = 0; i < entry.GetChildCount(); ++i) {
    const CBaseXMLInfo* child = entry.GetChild(i);
    if (child == nullptr) continue;
    // Having children decides first: such an entry is a branch even if it has a Url of its own,
    // and that Url is not used.
    if (child->GetChildCount() > 0) {
      PlayPageNode branch;
      branch.name = child->GetText();
      if (AddMenu(*child, groupLists, branch.children)) {
        nodes.push_back(std::move(branch));
        any = true;
      }
      continue;
    }
    if (child->GetText().empty() || child->GetUrl().empty()) continue;
    if (child->GetExtType() == kMenuExtTypeSymbolGroup) {
      // Calling an empty std::function would throw, so without a source the symbol-group entries
      // are left out.
      if (!groupLists) continue;
      const std::string group = child->GetExtParam();
      // The returned vector is a temporary that the range loop keeps alive until it ends.
      for (const auto& [id, name] : groupLists(group)) {
        if (id.empty() || name.empty()) continue;
        PlayPageNode leaf;
        leaf.leaf = true;
        leaf.name = name;
        leaf.address = CPlayPageTree::GroupListAddress(child->GetUrl(), group, id);
        nodes.push_back(std::move(leaf));
        any = true;
      }
      continue;
    }
    PlayPageNode leaf;
    leaf.leaf = true;
    leaf.name = child->GetDesc();
    leaf.address = child->GetUrl();
    nodes.push_back(std::move(leaf));
    any = true;
  }
  return any;
}

// Drops the leaves whose address is listed and the branches left empty; whether any leaf is left.
bool Prune(std::vector<PlayPageNode>& nodes, const std::vector<std::string>& addresses) {
  nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
                             [&addresses](PlayPageNode& node) {
                               if (node.leaf)
                                 return std::find(addresses.begin(), addresses.end(), node.address) != addresses.end();
                               // The children are pruned first and the result decides about the
                               // branch: if its two leaves are both listed, the branch goes as
                               // well.
                               return !Prune(node.children, addresses);
                             }),
              nodes.end());
  return !nodes.empty();
}

void CollectLeaves(const std::vector<PlayPageNode>& nodes, std::vector<const PlayPageNode*>& out) {
  for (const PlayPageNode& node : nodes) {
    if (node.leaf)
      out.push_back(&node);
    else
      CollectLeaves(node.children, out);
  }
}

}  // namespace

void CPlayPageTree::FillFromFolder(const std::string& folder) {
  // Each fill replaces the tree; a folder without page files leaves it empty.
  m_roots.clear();
  AddFolder(folder, m_roots);
}

void CPlayPageTree::FillFromMenu(const CBaseXMLInfo& entry, const GroupLists& groupLists) {
  m_roots.clear();
  AddMenu(entry, groupLists, m_roots);
}

void CPlayPageTree::RemoveAddresses(const std::vector<std::string>& addresses) { Prune(m_roots, addresses); }

// The pointers lead into the tree itself, so they are good only until the next fill, Clear or
// RemoveAddresses.
std::vector<const PlayPageNode*> CPlayPageTree::GetLeaves() const {
  std::vector<const PlayPageNode*> leaves;
  CollectLeaves(m_roots, leaves);
  return leaves;
}

std::string CPlayPageTree::GroupListAddress(const std::string& url, const std::string& group, const std::string& listId) {
  const std::string idText = StrFormat("%d,%s,%s", kSymbolGroupListKind, group.c_str(), listId.c_str());
  std::string address = url;
  // A plain replacement rather than formatting, so that a "%20" in the address is left alone. With
  // kind 2, group "7" and list "abc", "x?id=%s" becomes "x?id=2,7,abc"; an address without "%s"
  // comes back unchanged.
  const size_t at = address.find("%s");
  if (at != std::string::npos) address.replace(at, 2, idText);
  return address;
}
