#pragma once
// A manager of module maps: the maps read from the application XML, the maps built from the user's favourite
// folder tree, or the news-provider map. The configuration holds one manager per kind of map.

#include <string>
#include <utility>
#include <vector>

#include "frame/KVMap.h"
#include "platform/core/WinTypes.h"

namespace pugi {
class xml_document;
class xml_node;
}

// Fixed map ids.
constexpr int kMapGeneral = 1000;
constexpr int kMapModulePages = 1104;
constexpr int kMapSales = 1500;
constexpr int kMapSalesNoPwdChange = 1505;
constexpr int kMapHomePages = 1700;
constexpr int kMapAppMenu = 1877;
constexpr int kMapFavoriteRoot = 2000;
constexpr int kMapNews = 5000;
constexpr int kMapMerged = 7000;

class CMapMgr {
 public:
  virtual ~CMapMgr() = default;

  // The module maps of the application XML: the "Module" element under the element named fullMenuKey when
  // that key is given and has one, else the first "Module" element. FALSE (and empty) when there is none.
  BOOL Load(const pugi::xml_document& doc, const std::string& fullMenuKey, const MapLoadHooks& hooks);
  // One map per folder of the tree below rootFolder, depth first from firstId; sub-folders become module-link
  // nodes, files ending in pageExt page nodes. The root map is named rootCaption (also kept as the text).
  BOOL BuildFolderMaps(const std::string& rootFolder, int firstId, const std::string& rootCaption,
                       const std::string& pageExt, const MapLoadHooks& hooks);
  // The news-provider map: "all" first (omitted when there is one provider, which then is the only node).
  BOOL BuildNewsMap(int id, const std::string& linkTemplate,
                    const std::vector<std::pair<std::string, std::string>>& providers, const std::string& mapName,
                    const std::string& allName);

  // Index of the first map with the id; FALSE when none.
  BOOL FindMap(int id, int* index) const;
  // A copy of the map; id 7000 merges the news map of newsMgr (when given) with map 1000 of this manager.
  BOOL GetMap(int id, CKVMap& out, const CMapMgr* newsMgr = nullptr) const;

  int GetSize() const { return static_cast<int>(m_maps.size()); }
  // std::invalid_argument outside the manager.
  const CKVMap& GetAt(int i) const;
  void Add(const CKVMap& map) { m_maps.push_back(map); }
  void RemoveAll() { m_maps.clear(); }
  const std::string& GetText() const { return m_text; }
  void SetText(const std::string& text) { m_text = text; }

 protected:
  void LoadMaps(const pugi::xml_node& parent, const MapLoadHooks& hooks);

 private:
  BOOL BuildFolder(const std::string& folder, const std::string& title, int id, int* nextId,
                   const std::string& pageExt, const MapLoadHooks& hooks);

  std::vector<CKVMap> m_maps;
  std::string m_text;
};
