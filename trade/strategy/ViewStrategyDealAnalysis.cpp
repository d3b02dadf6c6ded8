// The deal view's analysis: the summary, the index's K-line chart and the analysis under the legs, and the ticked
// legs handed to them.
#include <algorithm>
#include <vector>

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
  if (!m_panes.CreateDialogs(this)) {
    DestroyAnalysisPanes();
    return FALSE;
  }
  m_panes.Join(this, strategy_deal::kDealLog, "CViewStrategyDeal: the K-line chart cannot be made");
  // Legs read with the layout before the window was made.
  SyncAnalysis();
  return TRUE;
}

void CViewStrategyDeal::DestroyAnalysisPanes() {
  m_dock.Destroy();
  m_panes.Destroy();
}

CRect CViewStrategyDeal::LayOutAnalysis(const CRect& area) {
  if (!m_panes.Summary() || !m_panes.HasAnalysisWindow()) return area;
  const int summaryHeight = m_panes.SummaryHeight();
  CRect client;
  GetClientRect(&client);
  ExcludeFooter(&client);
  const int band = CStrategyPaneDock::BandHeight(client.Height() * kPanesShareNum / kPanesShareDen, area.Height(),
                                                 summaryHeight, kMinLegsHeight);
  if (band <= 0 && !m_dock.IsArranged()) return area;
  // The analysis docked at the bottom, the summary left of it at its own height and the index's K-line chart
  // below the summary, never dragged lower than the band gave it or a usable chart.
  const int half = client.Width() / 2;
  const int chart = std::max(1, band - summaryHeight);
  const std::vector<CStrategyPaneDock::Part> plan = {
      {kDealAnalysisPane, dockBottom, 0, half, band, 0, 0},
      {kDealSummaryPane, dockLeft, kDealAnalysisPane, half, summaryHeight, summaryHeight, 0},
      {kDealChartPane, dockBottom, kDealSummaryPane, half, chart, 0, std::min(chart, CStrategyPaneDock::kMinChartHeight)}};
  m_dock.Arrange(this, plan, CSize(client.Width(), band));
  return m_dock.Layout(area);
}

CWnd* CViewStrategyDeal::PartOfPane(int id) const {
  switch (id) {
    case kDealSummaryPane: return m_panes.Summary();
    case kDealAnalysisPane: return m_panes.Analysis();
    case kDealChartPane: return m_panes.KChart();
    default: return nullptr;
  }
}

void CViewStrategyDeal::SyncAnalysis() {
  if (!m_panes.HasAnalysisWindow()) return;
  std::vector<COrder*> ticked;
  for (int row = 0; row < GetLegCount(); ++row)
    if (CStrategyLegRec* leg = GetLeg(row); leg != nullptr && leg->IsTicked()) ticked.push_back(leg->GetOrder());
  m_panes.Analysis()->SyncOrders(ticked);
}
