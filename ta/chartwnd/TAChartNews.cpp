// The chart window's news area: the news window follows the chart's symbol and the day under its cursor.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ext/symbols/StockKey.h"
#include "config/FontRef.h"
#include "news/TANewsGrid.h"
#include "news/TANewsWnd.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"

namespace {

// A date the quote library gives for one it does not have.
constexpr int kNoDate = INT32_MIN;
constexpr int kNoAckDate = 19700101;

}  // namespace

void CTAChartWnd::UpdateNewsWindow(CStockKey* key, CKChartModeData* data, BOOL force) {
  if (key == nullptr || data == nullptr || m_newsWnd == nullptr) return;
  const std::string symbol = key->GetSymbolID();
  int endDate = key->GetEndDate();
  if (endDate == kNoDate || endDate <= 0) endDate = key->GetTradingDate();
  if (endDate == kNoDate || endDate <= 0) return;
  int current = std::max(endDate, m_newsNotifyDate);
  CToolMgr* mgr = GetToolMgr();
  const BOOL fromCursor = mgr != nullptr && mgr->GetCurToolType() == kToolTypeNone;
  int date = 0;
  m_taObj->GetCursorDate(key, m_lastVisible, current, date, fromCursor);
  int span = m_newsSpan;
  if (date == kNoAckDate || date == 0) {
    if (current <= 0) span = 0;
  } else {
    m_taObj->GetDaysFromCursorBar(date, CurrentFreq(), span);
  }
  if (current == 0) current = m_taObj->GetHistEndDate();
  if (date != m_newsDate || span != m_newsSpan || force) {
    // A day before the newest reads the symbol's own headlines; the newest day the store's, a span both.
    const int kind = date < current ? CTANewsGrid::kKindStock
                                    : (span < 2 ? CTANewsGrid::kKindGeneral : CTANewsGrid::kKindBoth);
    char text[16];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(date));
    m_newsWnd->SetQuery(symbol, text, span, kind);
    m_newsDate = date;
    m_newsSpan = span;
  }
  if (m_newsWnd->GetSafeHwnd() != nullptr) m_newsWnd->Invalidate(FALSE);
}

CFontRef CTAChartWnd::GetNewsTextFont() {
  CKChartModeData* data = GetKModeData();
  return data != nullptr ? data->GetFontRef(0) : CFontRef();
}

CStockKey* CTAChartWnd::GetChartStockKey() { return GetStockKey(); }

void CTAChartWnd::MoveNewsWindow(const CRect& rect) {
  if (m_newsWnd == nullptr || m_newsWnd->GetSafeHwnd() == nullptr) return;
  CRect place = rect;
  if (!place.IsRectEmpty() && !m_newsRect.IsRectEmpty()) place.DeflateRect(chartwnd::kNewsInset, chartwnd::kNewsInset);
  m_newsWnd->MoveWindow(place, TRUE);
  m_newsWnd->Invalidate(FALSE);
}
