#include "frame/TradePaneManager.h"

#include <algorithm>

#include "platform/ui/Menu.h"

int CTradePaneManager::CountPanes(int kind) const {
  if (kind == 0) return static_cast<int>(m_panes.size());
  return static_cast<int>(std::count_if(m_panes.begin(), m_panes.end(), [kind](const Pane& p) { return p.kind == kind; }));
}

std::string CTradePaneManager::GetCurrentPaneTitle() const {
  for (const Pane& pane : m_panes)
    if (pane.id == m_current) return pane.title;
  return std::string();
}

BOOL CTradePaneManager::SetCurrentPane(int id) {
  const bool held = std::any_of(m_panes.begin(), m_panes.end(), [id](const Pane& p) { return p.id == id; });
  if (!held) return FALSE;
  m_current = id;
  return TRUE;
}

int CTradePaneManager::TrackPaneMenu(int x, int y, const std::string& title) const {
  const std::vector<int> ids = GetMenuPaneIds();
  if (ids.empty()) return 0;
  CMenu menu;
  menu.CreatePopupMenu();
  if (!title.empty()) {
    menu.AppendMenu(MF_STRING | MF_GRAYED, 0, title);
    menu.AppendMenu(MF_SEPARATOR, 0, std::string());
  }
  for (int id : ids) {
    const Pane* pane = Find(id);
    menu.AppendMenu(MF_STRING | (id == m_current ? MF_CHECKED : 0), static_cast<UINT>(id), pane->title);
  }
  return static_cast<int>(menu.TrackPopupMenu(TPM_RETURNCMD, x, y, nullptr));
}

std::vector<int> CTradePaneManager::GetMenuPaneIds() const {
  std::vector<int> ids;
  for (const Pane& pane : m_panes)
    if (pane.kind == kKindOrder || pane.kind == kKindStrategy) ids.push_back(pane.id);
  return ids;
}

CTradePaneManager::Pane* CTradePaneManager::Find(int id) {
  for (Pane& pane : m_panes)
    if (pane.id == id) return &pane;
  return nullptr;
}

const CTradePaneManager::Pane* CTradePaneManager::Find(int id) const {
  for (const Pane& pane : m_panes)
    if (pane.id == id) return &pane;
  return nullptr;
}

BOOL CTradePaneManager::AddPane(int id, int kind, const std::string& title) {
  if (id == 0 || Find(id) != nullptr) return FALSE;
  m_panes.push_back({id, kind, title, false});
  if (m_current == 0 && (kind == kKindOrder || kind == kKindStrategy)) m_current = id;
  return TRUE;
}

BOOL CTradePaneManager::HasPane(int id) const { return Find(id) != nullptr ? TRUE : FALSE; }

BOOL CTradePaneManager::ShowPane(int id, BOOL show) {
  Pane* pane = Find(id);
  if (pane == nullptr) return FALSE;
  pane->shown = show != FALSE;
  return TRUE;
}

BOOL CTradePaneManager::IsTradePaneShown(int id) const {
  const Pane* pane = Find(id);
  return pane != nullptr && pane->shown ? TRUE : FALSE;
}
