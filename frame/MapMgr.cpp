/*
 * Builds and holds the list of menu maps, each a titled set of nodes that link to pages or to
 * other maps. The list is filled from one of three sources: the Map elements of an XML document, a
 * folder tree with one map per folder, or a list of news providers. Each of these calls RemoveAll
 * before it adds maps, so a build replaces the earlier content instead of extending it. Readers
 * then look maps up by id, and GetMap can also join the news map of a second manager with this
 * one's general map.
 */
#include "frame/MapMgr.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <strings.h>

#include <pugixml.hpp>

#include "frame/ModuleLink.h"

namespace fs = std::filesystem;

namespace {
// The first "Module" child of an element named `key`, in document order (what "//key/Module" selects). The key
// comes from the login service, so it is matched as a name, never built into an XPath query.
pugi::xml_node FindModuleUnder(const pugi::xml_node& root, const std::string& key) {
  pugi::xml_node found;
  struct Walker : pugi::xml_tree_walker {
    const std::string* key;
    pugi::xml_node* found;
    bool for_each(pugi::xml_node& node) override {
      // An empty key matches the first Module element anywhere in the tree; otherwise a matching
      // element without a Module child is passed over and the search goes on.
      if (node.type() == pugi::node_element && (key->empty() || *key == node.name())) {
        pugi::xml_node module = key->empty() ? (std::strcmp(node.name(), "Module") == 0 ? node : pugi::xml_node())
                                             : node.child("Module");
        if (module) {
          *found = module;
          return false;
        }
      }
      return true;
    }
  } walker;
  walker.key = &key;
  walker.found = &found;
  // traverse() is not a const member, hence the cast; the walker only reads the nodes.
  const_cast<pugi::xml_node&>(root).traverse(walker);
  return found;
}

// The name must be longer than the extension, so a file called just ".xml" does not match ".xml",
// and an empty extension matches nothing.
bool HasExtension(const std::string& name, const std::string& ext) {
  return !ext.empty() && name.size() > ext.size() &&
         strcasecmp(name.c_str() + name.size() - ext.size(), ext.c_str()) == 0;
}
}  // namespace

const CKVMap& CMapMgr::GetAt(int i) const {
  if (i < 0 || i >= GetSize()) throw std::invalid_argument("CMapMgr::GetAt index outside the manager");
  return m_maps[static_cast<size_t>(i)];
}

// A map whose Load fails is skipped and the rest are still read.
void CMapMgr::LoadMaps(const pugi::xml_node& parent, const MapLoadHooks& hooks) {
  for (pugi::xml_node child = parent.child("Map"); child; child = child.next_sibling("Map")) {
    CKVMap map;
    if (map.Load(child, hooks)) m_maps.push_back(map);
  }
}

BOOL CMapMgr::Load(const pugi::xml_document& doc, const std::string& fullMenuKey, const MapLoadHooks& hooks) {
  RemoveAll();
  pugi::xml_node module;
  if (!fullMenuKey.empty()) module = FindModuleUnder(doc, fullMenuKey);
  // Without a key, or when the key finds nothing, the document's first Module is used.
  if (!module) module = FindModuleUnder(doc, std::string());
  if (!module) return FALSE;
  LoadMaps(module, hooks);
  return TRUE;
}

// Numbers the folders depth first: with firstId 100, a root holding A (which holds A1) and B gives
// root 100, A 101, A1 102, B 103. A failed node only turns the result to FALSE; the build carries
// on.
BOOL CMapMgr::BuildFolder(const std::string& folder, const std::string& title, int id, int* nextId,
                          const std::string& pageExt, const MapLoadHooks& hooks) {
  BOOL allSet = TRUE;
  const size_t index = m_maps.size();
  CKVMap map;
  map.id = id;
  map.name = title;
  map.columns = 2;
  m_maps.push_back(map);
  if (hooks.setText) hooks.setText(FormatModuleLink(id), title);
  *nextId = id + 1;

  std::vector<fs::path> folders;
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::error_code typeEc;
    if (entry.is_directory(typeEc))
      folders.push_back(entry.path());
    else if (HasExtension(entry.path().filename().string(), pageExt))
      files.push_back(entry.path());
  }
  // Directory order is the file system's; the menu shows names in order.
  std::sort(folders.begin(), folders.end());
  std::sort(files.begin(), files.end());

  std::vector<CNode> nodes;
  for (const auto& sub : folders) {
    const std::string subTitle = sub.filename().string();
    CNode node;
    // The link must take *nextId before the recursion, which gives that same id to the subfolder's
    // map and then advances the counter.
    if (!node.SetModule(subTitle, *nextId)) allSet = FALSE;
    nodes.push_back(node);
    if (!BuildFolder(sub.string(), subTitle, *nextId, nextId, pageExt, hooks)) allSet = FALSE;
  }
  for (const auto& file : files) {
    CNode node;
    if (!node.Set(file.stem().string(), file.string())) allSet = FALSE;
    nodes.push_back(node);
  }
  // The recursion appends to m_maps and may move its elements, so the map is reached by index only
  // now.
  CKVMap& stored = m_maps[index];
  for (const auto& node : nodes) stored.Add(node);
  return allSet;
}

BOOL CMapMgr::BuildFolderMaps(const std::string& rootFolder, int firstId, const std::string& rootCaption,
                              const std::string& pageExt, const MapLoadHooks& hooks) {
  m_text = rootCaption;
  RemoveAll();
  if (rootFolder.empty()) return FALSE;
  fs::path root(rootFolder);
  std::string title = root.filename().string();
  // A path ending in a slash has an empty filename: "/a/pages/" takes "pages" from its parent
  // path.
  if (title.empty()) title = root.parent_path().filename().string();
  int nextId = firstId;
  const BOOL result = BuildFolder(rootFolder, title, firstId, &nextId, pageExt, hooks);
  if (!m_maps.empty()) {
    // The root's map was pushed before its subfolders', so it is at the front.
    m_maps.front().name = rootCaption;
    if (hooks.setText) hooks.setText(FormatModuleLink(m_maps.front().id), rootCaption);
  }
  return result;
}

BOOL CMapMgr::BuildNewsMap(int id, const std::string& linkTemplate,
                           const std::vector<std::pair<std::string, std::string>>& providers,
                           const std::string& mapName, const std::string& allName) {
  m_text = linkTemplate;
  RemoveAll();
  CKVMap map;
  map.id = id;
  map.name = mapName;
  map.columns = 2;
  CNode all;
  all.name = allName;
  all.link = FillLinkTemplate(linkTemplate, std::string());
  map.Add(all);
  // A single provider would only repeat the "all" entry, so it gets no node of its own; two
  // providers give three nodes.
  if (providers.size() != 1) {
    for (const auto& [providerId, providerName] : providers) {
      CNode node;
      node.name = providerName;
      node.link = FillLinkTemplate(linkTemplate, providerId);
      map.Add(node);
    }
  }
  m_maps.push_back(map);
  return TRUE;
}

// The first map with the id wins; index is left untouched when none is found.
BOOL CMapMgr::FindMap(int id, int* index) const {
  for (size_t i = 0; i < m_maps.size(); ++i) {
    if (m_maps[i].id == id) {
      if (index != nullptr) *index = static_cast<int>(i);
      return TRUE;
    }
  }
  return FALSE;
}

// The result is a copy, and out stays unchanged on FALSE. The merged id succeeds even when neither
// source map exists, giving an empty map; news nodes come before the general ones.
BOOL CMapMgr::GetMap(int id, CKVMap& out, const CMapMgr* newsMgr) const {
  if (id == kMapMerged) {
    CKVMap merged;
    merged.id = 0;
    merged.columns = 2;
    int index = 0;
    if (newsMgr != nullptr && newsMgr->FindMap(kMapNews, &index))
      for (const auto& node : newsMgr->GetAt(index).Nodes()) merged.Add(node);
    if (FindMap(kMapGeneral, &index)) {
      for (const auto& node : m_maps[static_cast<size_t>(index)].Nodes()) merged.Add(node);
      merged.name = m_maps[static_cast<size_t>(index)].name;
    }
    out = merged;
    return TRUE;
  }
  int index = 0;
  if (!FindMap(id, &index)) return FALSE;
  out = m_maps[static_cast<size_t>(index)];
  return TRUE;
}
