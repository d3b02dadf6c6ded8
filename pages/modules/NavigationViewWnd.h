#pragma once
// CNavigationViewWnd: the module window of a navigation page (module 5): one module map of the menu
// configuration as a grid of named links. The document's parameter names the map, optionally its columns
// ("7,4") and a suffix appended to every opened address ("7;x"). A chosen link goes to the main frame's
// numbered function 50. Nodes the user's order-return class or user functions do not grant are left out.

#include <functional>
#include <string>
#include <vector>

#include "controls/NavigateGridWnd.h"
#include "pages/modules/LinkGridModuleWnd.h"
#include "pages/modules/NavigationMap.h"

class CCmdUI;

class CNavigationViewWnd : public CLinkGridModuleWnd {
  DECLARE_DYNCREATE(CNavigationViewWnd, CLinkGridModuleWnd)
  CNavigationViewWnd();

  struct Param {
    int mapId = 0;
    int columns = 0;  // 0: the map's own
    std::string suffix;
  };
  static Param ParseParam(const std::string& text);
  // The nodes a user of that order-return class sees; hasUIFunc decides the nodes that ask for a user function.
  static std::vector<NavigationNode> VisibleNodes(const std::vector<NavigationNode>& nodes, int orderReturnClass,
                                                  const std::function<bool(const std::string&)>& hasUIFunc);

  // Rebuilds the grid from the map (the grid is left as it is when it shows the same links). TRUE when it was
  // rebuilt.
  virtual BOOL Refresh();
  // Opens the link at the grid's index through function 50.
  void OpenLink(int index) override;
  CKVNavigateGridWnd& GetGrid() { return m_grid; }
  const std::string& GetSuffix() const { return m_suffix; }
  int GetColumns() const { return m_columns; }

  BOOL AcceptsSymbolEntry() override { return FALSE; }
  void PrintView(CDC* dc, int printRange, int orientation, CPrintInfo* info) override;
  void ReloadLinks() override { Refresh(); }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  CKVNavigateGridWnd m_grid;

 private:
  std::string m_suffix;
  int m_columns = 0;
};
