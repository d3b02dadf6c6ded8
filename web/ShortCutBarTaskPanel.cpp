/*
 * Gives the task panel tool tips for its groups and their items. The hit test records what lies
 * under the pointer in three members, and TipText reads them when the tip asks for its text, so
 * the text is only right after a hit test.
 */
#include "web/ShortCutBarTaskPanel.h"

#include "ext/base/KVLog.h"

namespace {
// The one tool id of the panel's tips: the item is the one the hit test found.
constexpr int kPanelTipTool = 1;
}  // namespace

BOOL CShortCutBarTaskPanel::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  if (!CTaskPanel::Create(style, rect, parent, id)) return FALSE;
  if (!m_tips.Create(this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CShortCutBarTaskPanel: no tool tips for the lists");
    return TRUE;
  }
  m_tips.SetHitTest([this](CPoint point, CRect* toolRect) {
    const CTaskPanelItem* item = HitTest(point);
    // An item without a tip counts as no hit; the three members then keep what the last hit left.
    if (item == nullptr || item->GetTooltip().empty()) return -1;
    m_tipIsGroup = item->IsGroup();
    m_tipItemId = item->GetID();
    const auto* link = dynamic_cast<const CTaskPanelGroupItem*>(item);
    // Item 5 of group 2 is kept as group 2 and item 5; a group with the id 5 sets m_tipIsGroup
    // instead, and TipText looks for group 5.
    m_tipGroup = link != nullptr && link->GetParentGroup() != nullptr ? link->GetParentGroup()->GetID() : 0;
    if (toolRect != nullptr) GetItemRect(item, toolRect);
    return kPanelTipTool;
  });
  m_tips.SetNeedTextHandler([this](UINT, CPoint) { return TipText(); });
  return TRUE;
}

std::string CShortCutBarTaskPanel::TipText() const {
  const CTaskPanelGroup* group = FindGroup(m_tipIsGroup ? m_tipItemId : m_tipGroup);
  if (group == nullptr) return std::string();
  if (m_tipIsGroup) return group->GetTooltip();
  const CTaskPanelGroupItem* item = group->FindItem(m_tipItemId);
  return item != nullptr ? item->GetTooltip() : std::string();
}

LRESULT CShortCutBarTaskPanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The tips end before the base class handles the message.
  if (message == WM_DESTROY) m_tips.Destroy();
  return CTaskPanel::WindowProc(message, wParam, lParam);
}
