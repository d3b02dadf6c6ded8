// The track view's panes: the detail pane around the strategies' report, and under it the summary and the
// analysis of the checked strategies' legs.
#include <algorithm>
#include <vector>

#include "ext/trade/Order.h"
#include "platform/ui/WindowPlacement.h"
#include "ext/base/KVLog.h"
#include "trade/strategy/StrategyAnalysis.h"
#include "trade/strategy/StrategyKChart.h"
#include "trade/strategy/StrategySummary.h"
#include "trade/strategy/StrategyTrackDetail.h"
#include "trade/strategy/StrategyTrackTotal.h"
#include "controls/ControlCreate.h"
#include "ext/base/RcFile.h"
#include "trade/strategy/TrackStrategyRec.h"
#include "trade/strategy/ViewStrategyTrack.h"

namespace {

// The strategies and the positions take two fifths of the view's height, the lower row the rest.
constexpr int kLowerShareNum = 3;
constexpr int kShareDen = 5;
// The strategies' and positions' row keeps at least this much where the view can give it.
constexpr int kMinUpperHeight = 120;
// The query button and the account box in the total pane's caption row.
constexpr int kCaptionGap = 10;
constexpr int kQueryButtonWidth = 80;
constexpr int kAccountBoxWidth = 200;
constexpr int kAccountBoxDrop = 140;

}  // namespace

BOOL CViewStrategyTrack::CreateTrackPanes() {
  m_detail = std::make_unique<CStrategyTrackDetail>();
  m_total = std::make_unique<CStrategyTrackTotal>();
  if (!m_detail->CreatePane(this, CRect()) || !m_total->CreatePane(this, CRect()) || !m_panes.CreateDialogs(this) ||
      !CreateDlgControl(m_queryButton, this, kTrackQueryCmd, LoadString(kStrTrackQueryButton),
                        CRect(0, 0, kQueryButtonWidth, 24), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON) ||
      !CreateDlgControl(m_accountCombo, this, kAccountComboId, std::string(),
                        CRect(0, 0, kAccountBoxWidth, kAccountBoxDrop), WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST)) {
    DestroyTrackPanes();
    return FALSE;
  }
  m_panes.Join(this, KVLOG_MAIN, "CViewStrategyTrack: the K-line chart cannot be made");
  return TRUE;
}

void CViewStrategyTrack::DestroyTrackPanes() {
  m_dock.Destroy();
  m_panes.Destroy();
  if (m_detail) {
    if (m_detail->GetSafeHwnd() != nullptr) m_detail->DestroyWindow();
    m_detail.reset();
  }
  if (m_total) {
    if (m_total->GetSafeHwnd() != nullptr) m_total->DestroyWindow();
    m_total.reset();
  }
}

void CViewStrategyTrack::LayOutTrackPanes(const CRect& area) {
  CKvtReportCtrl* report = GetReport();
  if (!m_detail || m_detail->GetSafeHwnd() == nullptr || !m_panes.Summary() || !m_panes.Analysis()) {
    if (report->GetSafeHwnd() != nullptr) report->MoveWindow(area);
    return;
  }
  if (area.IsRectEmpty() && !m_dock.IsArranged()) return;
  // Two columns filling the view: the strategies, the summary at its own height and the index's K-line chart on
  // the left; the positions comparison and the analysis on the right.
  const int w = area.Width() / 2;
  const int h = area.Height();
  const int summaryHeight = m_panes.SummaryHeight();
  const int lower = CStrategyPaneDock::BandHeight(h * kLowerShareNum / kShareDen, h, summaryHeight, kMinUpperHeight);
  const int chart = std::max(1, lower - summaryHeight);
  const std::vector<CStrategyPaneDock::Part> plan = {
      {static_cast<int>(kTrackTotalPaneId), dockBottom, 0, w, h - lower, 0, 0},
      {static_cast<int>(IDD_STRATEGY_ANALYSIS), dockBottom, static_cast<int>(kTrackTotalPaneId), w, lower, 0, 0},
      {static_cast<int>(kTrackDetailPaneId), dockLeft, static_cast<int>(kTrackTotalPaneId), w, h - lower, 0, 0},
      {static_cast<int>(IDD_STRATEGY_SUMMARY), dockLeft, static_cast<int>(IDD_STRATEGY_ANALYSIS), w, summaryHeight,
       summaryHeight, 0},
      {static_cast<int>(CStrategyKChart::kWindowId), dockBottom, static_cast<int>(IDD_STRATEGY_SUMMARY), w, chart, 0,
       std::min(chart, CStrategyPaneDock::kMinChartHeight)}};
  const BOOL arranged = m_dock.Arrange(this, plan, area.Size());
  // The first layout gives the panes their parts, each raised above its pane.
  m_dock.Layout(area);
  if (arranged) {
    // The report lies inside the detail pane's middle row, the query button and the account box in the total
    // pane's caption row: over the parts.
    for (CWnd* over : {static_cast<CWnd*>(report), static_cast<CWnd*>(&m_queryButton), static_cast<CWnd*>(&m_accountCombo)})
      if (over->GetSafeHwnd() != nullptr) RaiseChildWindow(over->GetSafeHwnd());
  }
  const CDockingPane* detailPane = m_dock.FindPane(static_cast<int>(kTrackDetailPaneId));
  const CDockingPane* totalPane = m_dock.FindPane(static_cast<int>(kTrackTotalPaneId));
  if (detailPane == nullptr || totalPane == nullptr) return;
  const CRect detail = detailPane->GetContentRect();
  const CRect total = totalPane->GetContentRect();
  if (m_total && m_total->GetSafeHwnd() != nullptr) {
    CRect caption = m_total->GetCaptionRect();
    caption.OffsetRect(total.left, total.top);
    const int x = caption.left + m_total->GetCaptionWidth() + kCaptionGap;
    m_queryButton.MoveWindow(x, caption.top, kQueryButtonWidth, caption.Height());
    m_accountCombo.MoveWindow(x + kQueryButtonWidth + kCaptionGap, caption.top, kAccountBoxWidth, caption.Height());
  }
  CRect inner = m_detail->AreasFor(CRect(0, 0, detail.Width(), detail.Height())).report;
  inner.OffsetRect(detail.left, detail.top);
  if (report->GetSafeHwnd() != nullptr) {
    report->MoveWindow(inner);
    report->ShowWindow(inner.IsRectEmpty() ? SW_HIDE : SW_SHOW);
  }
}

CWnd* CViewStrategyTrack::PartOfPane(int id) const {
  // The panes carry their parts' own numbers: the two windows, the two dialogs' templates and the chart's id.
  switch (id) {
    case static_cast<int>(kTrackDetailPaneId): return m_detail.get();
    case static_cast<int>(kTrackTotalPaneId): return m_total.get();
    case static_cast<int>(IDD_STRATEGY_SUMMARY): return m_panes.Summary();
    case static_cast<int>(IDD_STRATEGY_ANALYSIS): return m_panes.Analysis();
    case static_cast<int>(CStrategyKChart::kWindowId): return m_panes.KChart();
    default: return nullptr;
  }
}

void CViewStrategyTrack::Repopulate() {
  if (GetReport()->GetSafeHwnd() != nullptr) GetReport()->Populate();
  FollowRows();
}

void CViewStrategyTrack::FollowRows() {
  if (m_panes.HasAnalysisWindow()) {
    std::vector<COrder*> legs;
    for (int row = 0; row < GetRowCount(); ++row) {
      CTrackStrategyRec* record = GetRow(row);
      if (record == nullptr || !record->IsTicked()) continue;
      for (int i = 0; i < static_cast<int>(record->Legs().size()); ++i) legs.push_back(record->LegAt(i));
    }
    m_panes.Analysis()->SyncOrders(legs);
  }
  if (m_detail) m_detail->SetTotal(GetTotalProfitLoss());
}
