#include "frame/TradePaneManager.h"

#include <algorithm>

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

int CTradePaneManager::TrackPaneMenu(int /*x*/, int /*y*/, const std::string& /*title*/) const {
  // The menu lists the order and strategy panes; with none there is nothing to choose.
  return 0;
}
