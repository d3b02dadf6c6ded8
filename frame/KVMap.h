#pragma once
// A module map: a numbered, named list of nodes that the shell shows as a menu, a navigation grid or a page
// list. Users get copies; nobody keeps references into a map manager.

#include <functional>
#include <string>
#include <vector>

#include "frame/Node.h"
#include "platform/core/WinTypes.h"

namespace pugi {
class xml_node;
}

// What reading maps from the application XML tells the rest of the program.
struct MapLoadHooks {
  // A description of a link or map name (the configuration's link texts).
  std::function<void(const std::string& link, const std::string& desc)> setText;
  // A page number of the second set of the page-number table.
  std::function<void(int number, const std::string& link, const std::string& desc)> setPageNumber;
};

class CKVMap {
 public:
  int id = 0;
  int columns = 2;
  std::string name;

  int GetSize() const { return static_cast<int>(m_nodes.size()); }
  // A copy of node i; std::invalid_argument outside the map.
  CNode GetNode(int i) const;
  const std::vector<CNode>& Nodes() const { return m_nodes; }
  void Add(const CNode& node) { m_nodes.push_back(node); }
  void RemoveAll() { m_nodes.clear(); }

  // Reads one "Map" element: "ID", "Name" and "Col" required (else FALSE); "Node" children need "Name" and
  // "Url"; "Desc", "Code" and "AccFlag" as the hooks and the node want them.
  BOOL Load(const pugi::xml_node& element, const MapLoadHooks& hooks);

 private:
  std::vector<CNode> m_nodes;
};
