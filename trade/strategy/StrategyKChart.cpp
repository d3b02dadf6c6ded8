/*
 * Ties the chart's pooled key and its notice registration to the life of its window. OnCreate
 * registers the window and then takes the key; OnDestroy undoes both, guided by m_registered and
 * m_holdsKey. Data notices arrive in WindowProc and go straight to OnDataNotify.
 */
#include "trade/strategy/StrategyKChart.h"

#include <algorithm>

#include "ext/base/KVLog.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/trade/StockMgr2.h"

namespace {

constexpr const char* kChartLog = "Trade";

}  // namespace

void CStrategyKChartModeData::Copy(const CModeData& source) {
  CTickModeData::Copy(source);
  // Settings of another class carry no chart style, so the present one stays.
  if (const auto* chart = dynamic_cast<const CStrategyKChartModeData*>(&source)) m_chartStyle = chart->m_chartStyle;
}

CStrategyKChart::CStrategyKChart() = default;

CStrategyKChart::~CStrategyKChart() {
  // The window must go while this class is still whole: once its destructor has finished, virtual
  // calls no longer reach this OnDestroy. ReleaseKey then finds nothing left to do.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  ReleaseKey();
}

BOOL CStrategyKChart::CreateChart(CWnd* parent, const CRect& rect) {
  return CreateEx(0, "StrategyKChart", std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent,
                  kWindowId);
}

CStockKey* CStrategyKChart::GetStockKey() const {
  // Without a held reference the answer is null, even if the pool has the key for someone else.
  CStockMgr2* stocks = m_holdsKey ? StockMgr() : nullptr;
  return stocks != nullptr ? stocks->GetPoolStockKey(kSymbol) : nullptr;
}

int CStrategyKChart::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickKWnd::OnCreate(createStruct) == -1) return -1;
  CStockMgr2* stocks = StockMgr();
  if (stocks == nullptr) {
    KVLogLine(kChartLog, KVLOG_FAILURE, "CStrategyKChart: no stock manager");
    // Returning -1 makes window creation fail, so CreateChart returns FALSE.
    return -1;
  }
  stocks->AddNotifyWnd(GetSafeHwnd());
  m_registered = true;
  // A symbol the quote store does not know yet gives no key and holds no reference: the chart stays empty.
  m_holdsKey = stocks->AddPoolStockKey(kSymbol, 0) != nullptr;
  if (!m_holdsKey) KVLogLine(kChartLog, KVLOG_NOTICE, "CStrategyKChart: %s is not known yet", kSymbol);
  OnSymbolChanged();
  return 0;
}

void CStrategyKChart::OnDestroy() {
  if (m_registered) {
    if (CStockMgr2* stocks = StockMgr()) stocks->RemoveNotifyWnd(GetSafeHwnd());
    m_registered = false;
  }
  ReleaseKey();
  CTickKWnd::OnDestroy();
}

void CStrategyKChart::ReleaseKey() {
  if (!m_holdsKey) return;
  // Cleared before the key is given back, so OnDestroy and the destructor together release one
  // reference, not two.
  m_holdsKey = false;
  if (CStockMgr2* stocks = StockMgr()) stocks->DelPoolStockKey(kSymbol);
}

void CStrategyKChart::OnLButtonDblClk(UINT, CPoint) {
  // No inspector or drawing tool opens on the chart.
}

LRESULT CStrategyKChart::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HQ_DATA_NOTIFY) {
    OnDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam), 1);
    return 0;
  }
  return CTickKWnd::WindowProc(message, wParam, lParam);
}

int MadeHeightOf(const CWnd& dialog) {
  if (dialog.GetSafeHwnd() == nullptr) return 0;
  CRect rect;
  dialog.GetWindowRect(&rect);
  return rect.Height();
}
