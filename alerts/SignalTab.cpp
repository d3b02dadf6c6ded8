#include "alerts/SignalTab.h"

#include "alerts/SignalConstants.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"

void CSignalTab::RebuildTabs(int sourceCount) {
  RemoveAllTabs();
  InsertTab(0, LoadString(signalpane::IDS_SIGNAL_ALL_SOURCES));
  if (sourceCount > 1)
    for (int k = 1; k <= sourceCount; ++k) InsertTab(k, StrFormat("  %d  ", k));
  RecalcLayout();
  SetCurSel(0);
}

std::string CSignalTab::GetMenuText(int index) const {
  std::string text;
  if (m_tabText && m_tabText(index, text)) return text;
  return CRoraraTabCtrl::GetMenuText(index);
}

std::string CSignalTab::GetTabTip(int index) const {
  std::string text;
  return m_tabText && m_tabText(index, text) ? text : std::string();
}
