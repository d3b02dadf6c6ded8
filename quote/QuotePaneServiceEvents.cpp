// The quote pane's reactions to the login service, the reload request, the buffer's calculation-done message,
// suspending and resuming, and the whole-list fetch that runs before a sort.

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "data/DataConstants.h"
#include "data/ProgressDlg.h"
#include "data/StockList.h"
#include "data/StockTable.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/QuoteModeData.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneCues.h"
#include "quote/QuotePaneRelated.h"
#include "quote/QuotePaneWnd.h"
#include "quote/QuoteRowOrder.h"

namespace {

// Shared by every quote pane, so that only one fetch shows its dialog at a time.
int g_quoteProgressState = kQuoteProgressHidden;
int g_quoteBackDone = 0;

std::int32_t ReadInt32(LPARAM payload, int offset) {
  std::int32_t value = 0;
  std::memcpy(&value, reinterpret_cast<const char*>(payload) + offset, sizeof(value));
  return value;
}

// The record's text: up to its end or the first NUL.
std::string ReadKvsText(LPARAM payload) {
  const char* text = reinterpret_cast<const char*>(payload) + kQuoteKvsTextOffset;
  return std::string(text, strnlen(text, kQuoteKvsRecordSize - kQuoteKvsTextOffset));
}

}  // namespace

int CQuotePaneWnd::GetProgressState() { return g_quoteProgressState; }

void CQuotePaneWnd::ActivateData(BOOL active) {
  CPaneWnd::ActivateData(active);
  if (active)
    ResumeData();
  else
    SuspendData();
}

void CQuotePaneWnd::SuspendData() {
  m_bSuspended = TRUE;
  if (GetSafeHwnd() != nullptr) KillTimer(kQuoteTimerAutoSortWatch);
  StopAutoSort();
  // The quote list stays, empty, so that resuming replaces it in place.
  if (m_nQuoteListId != 0) m_mainPool->UpdateQuoteListWithData(m_nQuoteListId, std::string(), kQuoteListKind, kQuoteListFlag);
}

void CQuotePaneWnd::ResumeData() {
  m_bSuspended = FALSE;
  if (GetSafeHwnd() != nullptr) SetTimer(kQuoteTimerAutoSortWatch, kQuoteAutoSortWatchMs);
  CQuoteModeData* data = GetQuoteModeData();
  if (data != nullptr) SubscribeVisibleRows(data->GetScreenStart(), !m_bListReloaded);
  m_bListReloaded = FALSE;
}

LRESULT CQuotePaneWnd::OnPaneReload() {
  CQuoteModeData* data = GetQuoteModeData();
  if (!IsReady() || data == nullptr || m_pList == nullptr) return 0;
  if (m_pQuoteData) m_pQuoteData->ResetRows();
  m_cues->ClearCues();
  m_cues->ClearKBarStates();
  for (auto& grid : m_grids)
    if (grid->GetSafeHwnd() != nullptr) grid->Invalidate(FALSE);
  UpdateWindow();
  // The shown rows' quotes are fetched again; the subscription itself does not change.
  std::string text;
  const int start = data->GetScreenStart();
  const int end = std::min(start + GetRowsPerGrid(), static_cast<int>(m_rows.size()));
  for (int r = std::max(0, start); r < end; ++r) {
    const QuoteRow& row = m_rows[static_cast<size_t>(r)];
    std::string id;
    if (!row.IsSymbol() || !m_pList->GetSymbolID(row.entry, id, FALSE) || id.empty()) continue;
    text += (text.empty() ? "" : ",") + id;
  }
  if (data->GetShowMessageField())
    for (const std::string& alertId : data->GetCheckedAlertIDs()) text += (text.empty() ? "" : ",") + alertId;
  m_mainPool->UpdateStocksData(kQuoteListKind, text);
  m_bListReloaded = TRUE;
  return 0;
}

LRESULT CQuotePaneWnd::OnCalcDone() {
  for (auto& grid : m_grids) {
    if (grid->GetSafeHwnd() == nullptr) continue;
    const int lines = std::min(grid->GetShownRowCount(), grid->GetRowCount());
    for (int line = 0; line < lines; ++line)
      if (grid->GetLineRow(line) != nullptr) grid->InvalidateRow(line, TRUE);
  }
  return 1;
}

LRESULT CQuotePaneWnd::OnKvsNotify(int type, LPARAM payload) {
  CQuoteModeData* data = GetQuoteModeData();
  if (!IsReady() || payload == 0 || data == nullptr) return 0;
  if (type == kQuoteKvsLoginState) {
    const std::int32_t state = ReadInt32(payload, 0);
    if (state == kQuoteLoginTradingOn)
      SetTradingState(TRUE);
    else if (state == kQuoteLoginTradingOff)
      SetTradingState(FALSE);
    return 0;
  }
  auto invalidateGrids = [this] {
    for (auto& grid : m_grids)
      if (grid->GetSafeHwnd() != nullptr) grid->Invalidate(FALSE);
  };
  auto reloadList = [this, data] {
    m_nFieldRow = 0;
    m_nSortField = -1;
    const CListID* before = data->GetListID(1);
    const std::string beforeText = before != nullptr ? before->ToString() : std::string();
    ReloadList(FALSE, FALSE, TRUE);
    FillKindCombo();
    FillListCombo();
    const CListID* after = data->GetListID(1);
    if (after != nullptr && after->ToString() != beforeText) SetModified(1, TRUE, FALSE);
  };
  if (type == kQuoteKvsGroups || type == kQuoteKvsGroupsAll) {
    if (type == kQuoteKvsGroups && ReadInt32(payload, kQuoteKvsGroupsFlagOffset) == 0) return 0;
    const CListID* id = data->GetListID(1);
    if (id != nullptr && id->GetType() == kListTrade && m_pList != nullptr) reloadList();
    return 0;
  }
  if (type != kQuoteKvsUpdate) return 0;
  const std::int32_t kind = ReadInt32(payload, kQuoteKvsKindOffset);
  switch (kind) {
    case kQuoteKvsKindLists:
    case kQuoteKvsKindLists2:
      if (m_pList != nullptr) OnListsChanged(ReadKvsText(payload), reloadList);
      break;
    case kQuoteKvsKindColumnSets:
      ApplyColumnSet(FALSE);
      break;
    case kQuoteKvsKindWidths:
      if (std::atoi(ReadKvsText(payload).c_str()) != 0) {
        SetTimer(kQuoteTimerWidths, kQuoteWidthsMs);
        m_bWidthTimer = TRUE;
        StartDataTimers();
        m_bWidthsDirty = TRUE;
      } else {
        KillTimer(kQuoteTimerWidths);
        m_bWidthTimer = FALSE;
      }
      break;
    case kQuoteKvsKindAutoSort: {
      // Each grid marks its header while the automatic sort is due.
      const BOOL due = IsAutoSortDue();
      for (auto& grid : m_grids) grid->SetAutoSortMark(due != FALSE);
      invalidateGrids();
      StopAutoSort();
      SetTimer(kQuoteTimerAutoSortWatch, kQuoteAutoSortWatchMs);
      break;
    }
    case kQuoteKvsKindRecompute:
      RecomputeVisibleRows();
      RepaintVisibleRows();
      invalidateGrids();
      break;
    case kQuoteKvsKindRepaint:
    case kQuoteKvsKindRepaint2:
      invalidateGrids();
      break;
    default:
      break;
  }
  return 0;
}

void CQuotePaneWnd::OnListsChanged(const std::string& text, const std::function<void()>& reload) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return;
  if (!data->GetSelectedGroups().empty()) FillKindCombo();
  const CListID* id = data->GetListID(1);
  if (id != nullptr && id->GetType() == kListUser && (text == kQuoteKvsListCountChange || text == kQuoteKvsListNameChange))
    FillListCombo();
  // A list that reports itself unchanged keeps its rows.
  if (m_pList->IsUpToDate()) return;
  m_bListReloaded = TRUE;
  reload();
  // The main frame's list choosers learn the list when the kind combo could not offer every selected group.
  const CListID* now = data->GetListID(1);
  if (now != nullptr && m_kindEntries.size() < data->GetSelectedGroups().size()) PassListIDToFrame(PM_QUOTE, now);
}

BOOL CQuotePaneWnd::StartBackFetch() {
  g_quoteProgressState = kQuoteProgressHidden;
  g_quoteBackDone = 0;
  m_nBackRequest = 0;
  if (m_pList == nullptr) return FALSE;
  // Every whole-list sort has the data service fetch every item first, the underlyings too when computed
  // columns rank by them; the sort waits for the fetch to finish.
  std::string items = m_pList->JoinSymbolIDs(nullptr);
  if (m_related->computedCols && !m_related->relatedIDs.empty())
    items += (items.empty() ? "" : ",") + m_related->relatedIDs;
  return HQBackProcAllItems(items, &m_nBackRequest) && m_nBackRequest != 0;
}

void CQuotePaneWnd::OnBackProcStatus(LPARAM payload) {
  if (payload == 0) return;
  std::int32_t fields[kQuoteBackProcFields] = {};
  std::memcpy(fields, reinterpret_cast<const void*>(payload), sizeof(fields));
  const int total = fields[0];
  const int done = fields[1];
  const int request = fields[2];
  const int finished = fields[3];
  if (request == 0 || request != m_nBackRequest) return;
  if (total < kQuoteBackProcDialogTotal) {
    if (finished != 0) g_quoteBackDone = 1;
  } else if (m_pProgressDlg) {
    if (finished != 0 && g_quoteProgressState == kQuoteProgressShown) {
      m_pProgressDlg->CloseOK(1);
      g_quoteBackDone = 1;
    } else {
      if (g_quoteProgressState == kQuoteProgressHidden && finished == 0 && m_pProgressDlg->GetSafeHwnd() == nullptr) {
        g_quoteProgressState = kQuoteProgressShown;
        // The notifications that follow arrive while the dialog runs; the sort waits for the outermost handler.
        m_pProgressDlg->m_total = total;
        m_pProgressDlg->DoModal();
      } else if (m_pProgressDlg->GetSafeHwnd() != nullptr) {
        m_pProgressDlg->m_total = total;
        m_pProgressDlg->SetProgress(done);
      }
    }
  } else if (finished != 0) {
    g_quoteBackDone = 1;
  }
  if (g_quoteBackDone == 0) return;
  if (m_pProgressDlg && m_pProgressDlg->GetSafeHwnd() != nullptr) return;  // an inner handler; the outer one sorts
  FinishBackSort();
}

void CQuotePaneWnd::FinishBackSort() {
  g_quoteBackDone = 0;
  m_nBackRequest = 0;
  SortRows(m_nSortField);
  for (auto& grid : m_grids)
    if (grid->GetSafeHwnd() != nullptr) grid->Invalidate(FALSE);
}

LRESULT CQuotePaneWnd::OnBufferNotify(WPARAM code) {
  g_quoteProgressState = kQuoteProgressHidden;
  if (code == kProgressCancelled) {
    g_quoteProgressState = kQuoteProgressShown;
    // The sort step that started the fetch is undone, on screen and in the settings.
    m_nSortDir = m_nSortDir - 1 < 0 ? 2 : m_nSortDir - 1;
    m_nSortField = m_nPrevSortField;
    if (CQuoteModeData* data = GetQuoteModeData()) data->SetSort(m_nSortField, m_nSortDir);
    for (auto& grid : m_grids) grid->SetSortDir(m_nSortDir);
    HQBackProcAbort(m_nBackRequest);
    m_nBackRequest = 0;
    for (auto& grid : m_grids)
      if (grid->GetSafeHwnd() != nullptr) grid->Invalidate(FALSE);
  } else if (code == kProgressCompleted) {
    g_quoteBackDone = 1;
  }
  return 0;
}
