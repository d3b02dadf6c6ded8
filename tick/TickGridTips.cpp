// The tick grid's row tips: over a symbol cell, nine lines of the row's fields; over an alert mark the symbol-
// alert manager shows its own tip instead.
#include <string>

#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "data/SymbolUtil.h"
#include "controls/StockValueFormat.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/ToolTip.h"
#include "tick/TickGrid.h"

void CTickGrid::CreateTips() {
  m_tips = std::make_unique<CToolTipCtrl>();
  if (!m_tips->Create(this)) {
    m_tips.reset();
    return;
  }
  m_tips->SetHitTest([this](CPoint point, CRect* rect) { return TipHitTest(point, rect); });
  m_tips->SetNeedTextHandler([this](UINT id, CPoint point) {
    // Symbol names may hold '&', which must show as it stands.
    CToolTipCtrl* thread = GetThreadToolTip();
    thread->SetMaxTipWidth(kTickTipMaxWidth);
    thread->ModifyStyle(0, TTS_NOPREFIX);
    m_tips->SetMaxTipWidth(kTickTipWindowMaxWidth);
    std::string text;
    GetRowTipText(static_cast<int>(id - kTickGridTipIdBase), point, text);
    return text;
  });
}

int CTickGrid::TipHitTest(CPoint point, CRect* rect) {
  int row = -1, column = -1;
  CRect cell;
  if (!HitTest(point.x, point.y, &row, &column, &cell) || !IsLinkField(GetColumnField(column)) ||
      m_firstRow + row >= static_cast<int>(m_rowKeys.size()))
    return -1;
  if (rect != nullptr) *rect = cell;
  return static_cast<int>(kTickGridTipIdBase) + row;
}

BOOL CTickGrid::GetRowTipText(int screenRow, CPoint point, std::string& text) {
  text.clear();
  const int display = m_firstRow + screenRow;
  if (display < 0 || display >= static_cast<int>(m_rowKeys.size())) return FALSE;
  const int item = GetRowItem(display);
  CStockKey* key = RowKey(item);
  if (key == nullptr || !key->IsQuoteValid()) return FALSE;
  if (ShowsAlertMarks()) {
    // Over the symbol's own alert mark the manager tips its alerts.
    IZRSymbolAlertMgr* manager = GetIZRSymbolAlertMgr();
    std::string marked;
    if (manager != nullptr && GetSafeHwnd() != nullptr && manager->HitTest(GetSafeHwnd(), point, &marked) &&
        marked == key->GetSymbolID())
      return FALSE;
  }
  std::string symbol;
  GetListSymbol(symbol, m_rowKeys, item, TRUE);
  for (size_t line = 0; line < std::size(kTickGridTipFields); ++line) {
    const int field = kTickGridTipFields[line];
    std::string value;
    if (field == kFieldSymbolID) {
      value = key->GetSymbolID();
    } else if (field == kFieldName) {
      value = GetSymbolDisplayName(symbol, std::string(), FALSE, FALSE);
    } else {
      key->GetFieldString(field, value, 0);
      // A change or a change ratio the key lacks stays blank; other fields show "--".
      if (value.empty() && field != kFieldChange && field != kFieldChangeRatio) value = "--";
    }
    text += StrFormat("%s ： %s\r\n", LoadString(kTickGridTipLabelBase + static_cast<UINT>(line)).c_str(), value.c_str());
  }
  return TRUE;
}
