// The quote pane's side of its cues and alert texts: cues set as quotes arrive, the alert column brought up to
// date from the checked alert ids, and the three expiry timers.
#include <algorithm>

#include "config/ColorSet.h"
#include "data/StockList.h"
#include "ext/marketdata/HQAlertTicks.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneHost.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneCues.h"
#include "quote/QuotePaneWnd.h"

void CQuotePaneWnd::LoadAlertAttrs() {
  // The directions of the data service's alert symbols colour the alert column's texts.
  std::vector<AlertAttr> attrs;
  for (const HQAlertSymbol& symbol : HQGetAlertSymbols(0)) attrs.push_back({symbol.id, symbol.direction});
  m_cues->SetAlertAttrs(std::move(attrs));
}

void CQuotePaneWnd::FillKBarStates(BOOL visibleOnly) {
  m_cues->ClearKBarStates();
  if (m_pList == nullptr || !IsFieldShown(kQuoteFieldKBar, FALSE)) return;
  ForEachSymbolRow(visibleOnly, [this](const QuoteRow& row) {
    if (CStockKey* key = GetEntryStockKey(row.entry)) m_cues->UpdateKBarState(row.entry, key);
  });
}

void CQuotePaneWnd::StartCueTimers() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return;
  if (data->GetBkCue()) SetTimer(kQuoteTimerBkCue, kQuoteCueTimerMs);
  if (data->GetSignalCue()) SetTimer(kQuoteTimerSignalCue, kQuoteCueTimerMs);
  SetTimer(kQuoteTimerAlert, kQuoteAlertIntervalMs);
}

BOOL CQuotePaneWnd::OnCueTimer(UINT_PTR id) {
  if (id != kQuoteTimerBkCue && id != kQuoteTimerSignalCue && id != kQuoteTimerAlert) return FALSE;
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return TRUE;
  m_cues->SetHasColorSet(GetWndColorSet(this) != nullptr);
  // Only the cells whose marks expired are painted again.
  if (id == kQuoteTimerBkCue)
    for (int entry : m_cues->ExpireBkCues(true))
      RefreshLineFields([entry](const QuoteRow& row) { return row.entry == entry; },
                        {kFieldName, kQuoteFieldNameAlt4, kFieldSpecialTitle, kQuoteFieldNameAlt2,
                         kQuoteFieldNameAlt3, kFieldSymbolID});
  if (id == kQuoteTimerSignalCue)
    for (int entry : m_cues->ExpireSignalCues(true))
      RefreshLineFields([entry](const QuoteRow& row) { return row.entry == entry; }, {kFieldLast});
  if (id == kQuoteTimerAlert) {
    if (!data->GetShowMessageField()) {
      m_cues->ClearAlertTexts();
    } else {
      for (const std::string& symbol : m_cues->ExpireAlertTexts())
        RefreshLineFields([&symbol](const QuoteRow& row) { return row.name == symbol; }, {kQuoteFieldAlert});
    }
  }
  return TRUE;
}

void CQuotePaneWnd::RefreshLineFields(const std::function<bool(const QuoteRow&)>& match,
                                      std::initializer_list<int> fields) {
  for (size_t g = 0; g < m_grids.size(); ++g) {
    CQuoteGrid& grid = *m_grids[g];
    const int lines = std::min(grid.GetShownRowCount(), grid.GetRowCount());
    for (int line = 0; line < lines; ++line) {
      const QuoteRow* row = grid.GetLineRow(line);
      if (row == nullptr || !row->IsSymbol() || !match(*row)) continue;
      for (int field : fields) RefreshFieldCells(static_cast<int>(g), line, field);
    }
  }
}

void CQuotePaneWnd::ApplyRowCues(int entry, CStockKey* key, int previousPrice) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || key == nullptr) return;
  m_cues->SetHasColorSet(GetWndColorSet(this) != nullptr);
  // The background cue marks a row whose last price traded anew.
  const bool ticked = key->GetField(kFieldLast) != previousPrice;
  m_cues->ApplyQuoteCues(entry, key, data->GetBkCue() != 0, data->GetSignalCue() != 0, ticked);
}

std::vector<AlertRow> CQuotePaneWnd::ShownAlertRows() {
  std::vector<AlertRow> rows;
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || m_pList == nullptr) return rows;
  const int start = data->GetScreenStart();
  const int end = std::min(static_cast<int>(m_rows.size()), start + GetRowsPerGrid());
  for (int r = std::max(0, start); r < end; ++r) {
    const QuoteRow& row = m_rows[static_cast<size_t>(r)];
    if (row.IsSymbol()) rows.push_back({row.entry, row.name, GetEntryStockKey(row.entry)});
  }
  return rows;
}

void CQuotePaneWnd::UpdateAlertColumn() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return;
  if (!data->GetShowMessageField() || m_pList == nullptr) {
    m_cues->ClearAlertTexts();
    if (m_nAlertListId != 0)
      m_mainPool->UpdateQuoteListWithData(m_nAlertListId, std::string(), kQuoteListKind, kQuoteListFlag);
    return;
  }
  // The checked alert ids are subscribed like the rows, so that the service announces their new ticks.
  std::string joined;
  for (const std::string& alertId : data->GetCheckedAlertIDs()) joined += (joined.empty() ? "" : ",") + alertId;
  if (m_nAlertListId == 0)
    m_nAlertListId = m_mainPool->AddQuoteListWithData(joined, kQuoteListKind, kQuoteListFlag, kQuoteListRequest);
  else if (joined != m_mainPool->GetQuoteListText(m_nAlertListId))
    m_mainPool->UpdateQuoteListWithData(m_nAlertListId, joined, kQuoteListKind, kQuoteListFlag);
  const std::vector<AlertRow> rows = ShownAlertRows();
  for (const std::string& alertId : data->GetCheckedAlertIDs()) {
    auto& key = m_alertKeys[alertId];
    if (!key) {
      key = std::make_unique<CStockKey>();
      if (!key->Setup(alertId, 0, nullptr, std::string(), 0, 0)) {
        key.reset();
        continue;
      }
    }
    m_cues->UpdateAlertTexts(rows, key.get(), alertId, data->GetAlertCondition());
  }
}

BOOL CQuotePaneWnd::GetAlertText(int entry, std::string& text, COLORREF& colour) {
  std::string symbol;
  if (m_pList == nullptr || !m_pList->GetSymbolID(entry, symbol, FALSE)) return FALSE;
  const AlertText* alert = m_cues->GetAlertText(symbol);
  if (alert == nullptr) return FALSE;
  text = alert->text;
  if (CColorSet* colours = GetWndColorSet(this)) colour = colours->GetColor(alert->colorIndex);
  return TRUE;
}
