// The quote pane's warrant analysis views: made by run-time class name in show type 2 (the market panes register
// them at start-up), placed below the grids, and destroyed with the pane. Without a registered class the pane
// simply has no such view.
#include <memory>

#include "pages/model/QuoteModeData.h"
#include "platform/core/Object.h"
#include "platform/ui/Wnd.h"
#include "quote/QuoteConstants.h"
#include "quote/QuotePaneWnd.h"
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
  PlaceAnalysisViews();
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
