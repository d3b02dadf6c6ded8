// The quote pane's warrant analysis views: made by run-time class name in show type 2 (the market panes register
// them at start-up), placed below the grids, and destroyed with the pane. Without a registered class the pane
// simply has no such view.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/MessageBox.h"
#include "platform/core/Object.h"
#include "platform/ui/Wnd.h"
#include "quote/QuoteConstants.h"
#include "quote/QuotePaneRelated.h"
#include "quote/QuotePaneWnd.h"
#include "quote/WarrantAnalysisInputs.h"
#include "quote/WarrantAnalysisViews.h"

namespace {

// A new object of a registered class that implements the view interface; null (nothing kept) otherwise.
template <typename View>
View* MakeView(const char* className, std::unique_ptr<CObject>& owner) {
  owner.reset(CRuntimeClass::CreateObject(className));
  auto* view = dynamic_cast<View*>(owner.get());
  if (view == nullptr) owner.reset();
  return view;
}

}  // namespace

void CQuotePaneWnd::CreateAnalysisViews() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || data->GetShowType() != CQuoteModeData::kShowTypeWarrant || m_chartView != nullptr) return;
  m_chartView = MakeView<IWarrantChartView>(kEffectChartClass, m_chartObject);
  if (m_chartView != nullptr && !m_chartView->CreateView(this, kQuoteAnalysisChartId)) {
    m_chartView = nullptr;
    m_chartObject.reset();
  }
  m_conditionView = MakeView<IWarrantConditionView>(kConditionSetClass, m_conditionObject);
  if (m_conditionView != nullptr && !m_conditionView->CreateView(this)) {
    m_conditionView = nullptr;
    m_conditionObject.reset();
  }
  CColorSet* colours = GetWndColorSet(this);
  if (m_conditionView != nullptr) {
    m_conditionView->SetBaseSymbol(data->GetBaseSymbol());
    if (colours != nullptr)
      m_conditionView->SetColors(colours->GetColor(kQuoteClrBackground), colours->GetColor(kQuoteClrHeaderText));
  }
  if (m_chartView != nullptr) {
    // The base has no bar of its own among its warrants; the chart's parts take the pane's colours.
    m_chartView->SetExcludedSymbols(data->GetBaseSymbol());
    m_chartView->SetChartType(data->GetWrtChartType());
    if (colours != nullptr) {
      std::vector<COLORREF> parts;
      for (int index : kQuoteAnalysisChartColours) parts.push_back(colours->GetColor(index));
      m_chartView->SetChartColors(parts);
      m_chartView->SetFrameColors(colours->GetColor(kQuoteClrBackground), colours->GetColor(kQuoteClrHeaderText));
    }
  }
  PlaceAnalysisViews();
}

BOOL CQuotePaneWnd::SetWarrantList(CQuoteModeData* data, BOOL warn) {
  if (data == nullptr || data->GetShowType() != CQuoteModeData::kShowTypeWarrant || m_conditionView == nullptr)
    return FALSE;
  const std::string base = data->GetBaseSymbol();
  m_conditionView->SetBaseSymbol(base);
  if (m_chartView != nullptr) m_chartView->SetExcludedSymbols(base);
  std::string market;
  std::string group;
  if (g_pStockMgr != nullptr && g_pStockMgr->LookUpSymbolGetString(kLookupExchangeCode, base, std::string(), market) &&
      EqualsNoCase(market, kQuoteWarrantMarket)) {
    // The base symbol's own record names its group; no live quote is needed for it.
    CStockKey key;
    std::string attr;
    // (A symbol that has not traded yet still binds its record's attributes: the result is not needed.)
    key.Setup(base, 0, nullptr, std::string(), 0, 0);
    if (key.GetExtendAttr(kExtAttrWarrantGroup, attr) != kMissingInt) group = CStockKey::ParseExtAttr(attr, "V1");
  }
  if (group.empty() || group == "--") {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQuotePaneWnd::SetWarrantList: %s has no warrants to analyse", base.c_str());
    data->SetListID(CListID(kListSymbols, std::string()));
    if (warn) ::MessageBoxA(GetSafeHwnd(), LoadString(IDS_QUOTE_NO_WARRANTS), LoadString(IDS_QUOTE_BOX_CAPTION), MB_OK);
    return TRUE;
  }
  std::replace(group.begin(), group.end(), '.', ',');
  data->SetListID(CListID(kListGroup, group));
  return TRUE;
}

BOOL CQuotePaneWnd::OnWarrantAnalyze(const std::string& text) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || data->GetShowType() != CQuoteModeData::kShowTypeWarrant) return FALSE;
  CWarrantAnalysisInputs::Change change = CWarrantAnalysisInputs::Change::None;
  if (!m_analysis->Apply(text, *data, change)) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CQuotePaneWnd::OnWarrantAnalyze: no analysis request (%s)", text.c_str());
    return FALSE;
  }
  if (change == CWarrantAnalysisInputs::Change::Reload) {
    SetWarrantList(data, TRUE);
    ReloadList(TRUE, FALSE, TRUE);
    RelayoutAndRepaint();
  } else if (change == CWarrantAnalysisInputs::Change::Recompute) {
    // The base's own volatility follows the panel's when that alone changed.
    if (m_analysis->IsVolatilityOnly() && m_analysis->GetVolatility() != kQuoteMissingDouble)
      m_related->volatilities[data->GetBaseSymbol()] = m_analysis->GetVolatility() * kQuotePercent;
    FillExpiryYears(TRUE);
    RecomputeVisibleRows();
    RepaintVisibleRows();
    CurvesForVisibleRows();
  }
  return TRUE;
}

void CQuotePaneWnd::PlaceAnalysisViews() {
  if (m_chartView == nullptr && m_conditionView == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const CRect grids = GridArea();
  const int top = grids.bottom;
  const int panelWidth = client.Width() / kConditionPanelShare;
  if (CWnd* panel = m_conditionView != nullptr ? m_conditionView->GetViewWnd() : nullptr) {
    panel->MoveWindow(client.left, top, panelWidth, client.bottom - top, TRUE);
    panel->ShowWindow(SW_SHOW);
  }
  if (CWnd* chart = m_chartView != nullptr ? m_chartView->GetViewWnd() : nullptr) {
    const int left = m_conditionView != nullptr ? client.left + panelWidth : client.left;
    chart->MoveWindow(left, top, client.right - left, client.bottom - top, TRUE);
    chart->ShowWindow(SW_SHOW);
  }
}

void CQuotePaneWnd::DestroyAnalysisViews() {
  CWnd* views[] = {m_chartView != nullptr ? m_chartView->GetViewWnd() : nullptr,
                   m_conditionView != nullptr ? m_conditionView->GetViewWnd() : nullptr};
  for (CWnd* wnd : views)
    if (wnd != nullptr && wnd->GetSafeHwnd() != nullptr) wnd->DestroyWindow();
  m_chartView = nullptr;
  m_conditionView = nullptr;
  m_chartObject.reset();
  m_conditionObject.reset();
}
