// The quote pane taking over changed settings: the new settings replace the pane's, and what changed among the
// list settings (selected groups, the symbol lock, the list id), the column set, the matrix of grids, the header
// switch and the fonts is applied to the pane.

#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneFrame.h"
#include "platform/ui/DlgControls.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"

BOOL CQuotePaneWnd::ApplyListSettings(CQuoteModeData& old, BOOL& relayout) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return FALSE;
  // Group ids and selected groups compared as they stand; the kinds are not compared.
  if (old.GetGroupIDs() != data->GetGroupIDs() || old.GetSelectedGroups() != data->GetSelectedGroups()) {
    if (m_groupNames.empty()) LoadGroupNames();
    FillKindCombo();
    ReloadList(FALSE, FALSE, TRUE);
    relayout = TRUE;
  }
  const BOOL locked = data->IsSymbolLocked();
  if (old.IsSymbolLocked() != locked) {
    if (m_cbList) m_cbList->EnableWindow(!locked);
    if (m_cbGroup) m_cbGroup->EnableWindow(!locked);
  }
  const CListID* before = old.GetListID(1);
  CListID* now = data->GetListID(1);
  if (now == nullptr) return TRUE;
  if (before != nullptr && before->GetText() == now->GetText() && before->GetType() == now->GetType()) return TRUE;
  const CListID chosen = *now;
  data->SetListID(chosen);
  ReloadList(TRUE, TRUE, TRUE);
  CPaneData* pane = GetPaneData();
  if (pane == nullptr) return FALSE;
  // Panes linked to this one, the main frame's report windows and the page's synchronised frame follow.
  SendListIDChange(pane->GetSyncID(), &chosen);
  PassListIDToFrame(PM_QUOTE, &chosen);
  SyncActiveFrameTabs();
  return TRUE;
}

void CQuotePaneWnd::RebuildGrids() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return;
  for (auto& grid : m_grids) grid->RemoveAllColumns();
  CreateGrids();
  m_nSubscribedTop = -1;
  for (auto& grid : m_grids) grid->SetLayoutMode(data->GetGridAlign());
  PushListToGrids(TRUE);
}

BOOL CQuotePaneWnd::ApplyModeData(const CQuoteModeData& settings) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return FALSE;
  SetModified(2, TRUE, FALSE);
  CQuoteModeData old;
  old.Copy(*data);
  data->Copy(settings);
  BOOL relayout = FALSE;
  if (!ApplyListSettings(old, relayout)) return FALSE;
  if (old.GetTitleListID() != data->GetTitleListID() ||
      old.GetColumnWidths().size() != data->GetColumnWidths().size()) {
    ApplyColumnSet(TRUE);
    relayout = TRUE;
  }
  // A new matrix makes the grids again; the header switch and the fonts reach the grids there are.
  if (old.GetRow() != data->GetRow() || old.GetColumn() != data->GetColumn()) {
    RebuildGrids();
    relayout = TRUE;
  } else if (old.GetShowHeader() != data->GetShowHeader()) {
    for (auto& grid : m_grids) grid->ShowHeader(data->GetShowHeader());
    relayout = TRUE;
  }
  if (old.GetFontSize() != data->GetFontSize() || old.GetTextFontFace() != data->GetTextFontFace() ||
      old.GetDigitFontFace() != data->GetDigitFontFace()) {
    RefreshFonts();
    relayout = TRUE;
  }
  if (relayout || old.GetShowType() != data->GetShowType()) {
    const CRect area = GridArea();
    Relayout(area.Width(), area.Height(), TRUE);
  } else {
    // Nothing was laid out again: the same rows stay subscribed, with the shown rows' underlyings.
    ResubscribeForSettings();
  }
  for (auto& grid : m_grids) grid->Invalidate(FALSE);
  if (CPaneFrame* frame = GetPaneFrame()) frame->RefreshListID();
  return TRUE;
}
