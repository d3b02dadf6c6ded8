// The deal view's analysis: the summary, the index's K-line chart and the analysis under the legs, and the ticked
// legs handed to them.
#include <algorithm>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/trade/Order.h"
#include "trade/strategy/StrategyAnalysis.h"
#include "trade/strategy/StrategyKChart.h"
#include "trade/strategy/StrategyLegRec.h"
#include "trade/strategy/StrategySummary.h"
#include "trade/strategy/ViewStrategyDeal.h"
#include "trade/strategy/ViewStrategyDealShared.h"

namespace {

// The panes take three fifths of the view's height, but leave the legs at least this much where they can.
constexpr int kPanesShareNum = 3;
constexpr int kPanesShareDen = 5;
constexpr int kMinLegsHeight = 120;

}  // namespace

BOOL CViewStrategyDeal::CreateAnalysisPanes() {
  m_summary = std::make_unique<CStrategySummary>(this);
  m_analysis = std::make_unique<CStrategyAnalysis>(this);
  if (!m_summary->Create(IDD_STRATEGY_SUMMARY, this) || !m_analysis->Create(IDD_STRATEGY_ANALYSIS, this)) {
    DestroyAnalysisPanes();
    return FALSE;
  }
  m_analysis->SetSummary(m_summary.get());
  m_summary->SetAnalysisWnd(m_analysis.get());
  m_summaryHeight = MadeHeightOf(*m_summary);
  m_summary->ShowWindow(SW_SHOW);
  m_analysis->ShowWindow(SW_SHOW);
  // The view works without the chart when it cannot be made.
  m_kchart = std::make_unique<CStrategyKChart>();
  if (!m_kchart->CreateChart(this, CRect())) {
    KVLogLine(strategy_deal::kDealLog, KVLOG_FAILURE, "CViewStrategyDeal: the K-line chart cannot be made");
    m_kchart.reset();
  }
  // Legs read with the layout before the window was made.
  SyncAnalysis();
  return TRUE;
}

void CViewStrategyDeal::DestroyAnalysisPanes() {
  m_dock.Destroy();
  if (m_kchart) {
    if (m_kchart->GetSafeHwnd() != nullptr) m_kchart->DestroyWindow();
    m_kchart.reset();
  }
  if (m_analysis) {
    m_analysis->SetSummary(nullptr);
    if (m_analysis->GetSafeHwnd() != nullptr) m_analysis->DestroyWindow();
    m_analysis.reset();
  }
  if (m_summary) {
    m_summary->SetAnalysisWnd(nullptr);
    if (m_summary->GetSafeHwnd() != nullptr) m_summary->DestroyWindow();
    m_summary.reset();
  }
}

CRect CViewStrategyDeal::LayOutAnalysis(const CRect& area) {
  if (!m_analysis || !m_summary || m_analysis->GetSafeHwnd() == nullptr) return area;
  CRect client;
  GetClientRect(&client);
  ExcludeFooter(&client);
  const int band = CStrategyPaneDock::BandHeight(client.Height() * kPanesShareNum / kPanesShareDen, area.Height(),
                                                 m_summaryHeight, kMinLegsHeight);
  if (band <= 0 && !m_dock.IsArranged()) return area;
  // The analysis docked at the bottom, the summary left of it at its own height and the index's K-line chart
  // below the summary, never dragged lower than the band gave it or a usable chart.
  const int half = client.Width() / 2;
  const int chart = std::max(1, band - m_summaryHeight);
  const std::vector<CStrategyPaneDock::Part> plan = {
      {kDealAnalysisPane, dockBottom, 0, half, band, 0, 0},
      {kDealSummaryPane, dockLeft, kDealAnalysisPane, half, m_summaryHeight, m_summaryHeight, 0},
      {kDealChartPane, dockBottom, kDealSummaryPane, half, chart, 0, std::min(chart, CStrategyPaneDock::kMinChartHeight)}};
  m_dock.Arrange(this, plan, CSize(client.Width(), band));
  return m_dock.Layout(area);
}

CWnd* CViewStrategyDeal::PartOfPane(int id) const {
  switch (id) {
    case kDealSummaryPane: return m_summary.get();
    case kDealAnalysisPane: return m_analysis.get();
    case kDealChartPane: return m_kchart.get();
    default: return nullptr;
  }
}

void CViewStrategyDeal::SyncAnalysis() {
  if (!m_analysis || m_analysis->GetSafeHwnd() == nullptr) return;
  std::vector<COrder*> ticked;
  for (int row = 0; row < GetLegCount(); ++row)
    if (CStrategyLegRec* leg = GetLeg(row); leg != nullptr && leg->IsTicked()) ticked.push_back(leg->GetOrder());
  m_analysis->SyncOrders(ticked);
}
