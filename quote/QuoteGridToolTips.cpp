// The quote grid's tool tips: a header column names its field (and the sort direction of the column clicked
// last when it is the sort column); a hovered code, name or related-name cell sums its symbol up in ten lines.

#include <string>

#include "config/SysParam.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/ToolTip.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuoteGridOwner.h"
#include "util/TitleList.h"

namespace {

bool IsSummaryField(int field) {
  return field == kFieldSymbolID || field == kFieldName || field == kFieldUnderlying;
}

// The value of the summary's line of the market-state field 5; empty when the line is left out.
std::string MarketStateText(const std::string& value) {
  if (value.empty()) return std::string();
  switch (value[0]) {
    case '2':
      return LoadString(IDS_QUOTE_TIP_STATE_2);
    case '3':
      return LoadString(IDS_QUOTE_TIP_STATE_3);
    case '4':
    case '5':
      return LoadString(IDS_QUOTE_TIP_STATE_4);
    case '6':
      // A simulated quote is named only where the system shows such quotes.
      return g_pSysParam != nullptr && g_pSysParam->GetShowSimQuote() ? LoadString(IDS_QUOTE_TIP_STATE_6)
                                                                      : std::string();
    case '7':
      return LoadString(IDS_QUOTE_TIP_STATE_7);
    default:
      return std::string();
  }
}

}  // namespace

void CQuoteGrid::CreateToolTip() {
  if (m_pToolTip || GetSafeHwnd() == nullptr) return;
  auto tip = std::make_unique<CToolTipCtrl>();
  if (!tip->Create(this)) return;
  tip->SetHitTest([this](CPoint point, CRect* rect) { return OnToolHitTest(point, rect); });
  tip->SetNeedTextHandler([this](UINT id, CPoint point) { return GetToolTipText(id, point); });
  m_pToolTip = std::move(tip);
}

int CQuoteGrid::OnToolHitTest(CPoint point, CRect* rect) {
  // A market tag wins over its cell.
  if (const int tag = GetMarketTagTool(point, rect); tag >= 0) return tag;
  int row = -1, column = -1;
  CRect cell;
  if (HitTest(point.x, point.y, &row, &column, &cell)) {
    const QuoteRow* data = RowAt(row);
    if (data == nullptr || !data->IsSymbol() || !IsSummaryField(GetColumnField(column))) return -1;
    if (rect != nullptr) *rect = cell;
    return kQuoteTipCellFirst + row;
  }
  int header = -1;
  if (HitTestHeaderColumn(point.x, point.y, &header, &cell) && header >= 0 && header < kQuoteTipCellFirst) {
    if (rect != nullptr) *rect = cell;
    return header;
  }
  return -1;
}

std::string CQuoteGrid::GetToolTipText(UINT id, CPoint point) {
  if (m_owner == nullptr) return std::string();
  if (static_cast<int>(id) < kQuoteTipCellFirst) {
    const int column = static_cast<int>(id);
    const int field = GetColumnField(column);
    CTitleList* titles = m_owner->GetQuoteTitleList();
    std::string title;
    if (field == kQuoteFieldTipChart)
      title = LoadString(IDS_QUOTE_TIP_CHART);
    else if (titles != nullptr && column < titles->GetCount())
      titles->GetFieldText(m_nFieldRow, column, title);
    if (column == GetPressedColumn() && field == m_owner->GetQuoteSortField() && m_nSortDir != 0)
      title += " " + LoadString(m_nSortDir == 1 ? IDS_QUOTE_TIP_DESCENDING : IDS_QUOTE_TIP_ASCENDING);
    return title;
  }
  if (static_cast<int>(id) >= kQuoteTipCellFirst + m_nValidRows) return GetMarketTagTip(point);
  // The summary only for the row's hovered link cell, and only with a valid quote.
  const int row = static_cast<int>(id) - kQuoteTipCellFirst;
  const QuoteRow* data = RowAt(row);
  if (data == nullptr || row != m_nHoverRow || m_nHoverCol < 0) return std::string();
  // Over the symbol's alert mark the symbol-alert manager's own tip speaks.
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  std::string marked;
  if (alerts != nullptr && GetSafeHwnd() != nullptr && alerts->HitTest(GetSafeHwnd(), point, &marked) &&
      marked == data->name && alerts->HasAlerts(marked))
    return std::string();
  CStockKey* key = m_owner->GetEntryStockKey(data->entry);
  if (key == nullptr || !key->IsQuoteValid()) return std::string();
  std::string tip;
  for (size_t i = 0; i < std::size(kQuoteTipFields); ++i) {
    const int field = kQuoteTipFields[i];
    std::string value;
    key->GetFieldString(field, value, 0);
    if (field == kFieldStatus) {
      value = MarketStateText(value);
      if (value.empty()) continue;
    } else if ((value.empty() || value == "--") && field != kFieldChange && field != kFieldChangeRatio) {
      value = "--";
    }
    tip += LoadString(IDS_QUOTE_TIP_LABEL_FIRST + static_cast<UINT>(i)) + " ： " + value + "\r\n";
  }
  return tip;
}
