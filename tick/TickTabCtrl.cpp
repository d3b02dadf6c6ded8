/*
 * Keeps a tab strip in step with the pane's list of kinds and the subchart stored in its mode
 * data. Rebuild settles which kind to show, remakes the tabs and then selects one; SyncSelection
 * only moves the selection. Both return FALSE without mode data.
 */
#include "tick/TickTabCtrl.h"

#include "ext/base/RcFile.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "platform/ui/DC.h"

namespace {
// The tab count a strip without a pane reports.
constexpr int kTickTabCountWithoutPane = 19;
}  // namespace

CTickModeData* CTickTabCtrl::GetModeData() const { return m_pane != nullptr ? m_pane->GetTickModeData() : nullptr; }

int CTickTabCtrl::GetTabCount() const {
  return m_pane != nullptr ? m_pane->GetAvailableKindCount() : kTickTabCountWithoutPane;
}

int CTickTabCtrl::GetKindAtTab(int index) const {
  return m_pane != nullptr ? m_pane->GetAvailableKind(index) : index;
}

int CTickTabCtrl::FindKindTab(int kind) const { return m_pane != nullptr ? m_pane->FindKindTab(kind) : kind; }

int CTickTabCtrl::GetDefaultKind() const {
  CTickModeData* data = GetModeData();
  // Mode data is reached only through the pane, so non-null data also means m_pane is set.
  return data != nullptr ? m_pane->GetDefaultKind(data->GetLayout()) : kTickKindTimeSales;
}

void CTickTabCtrl::ShowKind(int kind) {
  if (m_pane != nullptr) m_pane->ShowKindInPlace(kind);
}

void CTickTabCtrl::SelectKindTab(int& kind) {
  if (FindKindTab(kind) < 0) {
    // Written back through the reference so that Rebuild goes on to select the replacement kind.
    kind = GetDefaultKind();
    ShowKind(kind);
  } else if (kind != m_currentKind) {
    ShowKind(kind);
  }
}

BOOL CTickTabCtrl::SelectTab(int /*layout*/, int kind) {
  int tab = FindKindTab(kind);
  if (tab < 0) {
    tab = 0;
    kind = GetKindAtTab(0);
  }
  // Stored before the tab check: a lone kind has no tabs, so tab 0 fails 0 >= 0 and returns FALSE,
  // yet the kind is remembered.
  m_currentKind = kind;
  if (tab >= GetItemCount()) return FALSE;
  SetCurSel(tab);
  return TRUE;
}

void CTickTabCtrl::RebuildTabs(int /*layout*/) {
  RemoveAllTabs();
  const int count = GetTabCount();
  if (count > 1) {
    for (int i = 0; i < count; ++i)
      InsertTab(i, LoadString(kTickKindNameBase + static_cast<UINT>(GetKindAtTab(i))));
  }
  RecalcLayout();
}

BOOL CTickTabCtrl::Rebuild() {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return FALSE;
  const int layout = data->GetLayout();
  int kind = data->GetSubchart();
  SelectKindTab(kind);
  RebuildTabs(layout);
  // Must follow RebuildTabs, as SelectTab checks the tab against the current item count.
  SelectTab(layout, kind);
  Invalidate();
  return TRUE;
}

BOOL CTickTabCtrl::SyncSelection() {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return FALSE;
  return SelectTab(data->GetLayout(), data->GetSubchart());
}
