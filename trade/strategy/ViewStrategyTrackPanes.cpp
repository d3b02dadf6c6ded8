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

// The strategies take two fifths of the view's height, the summary and the analysis the rest, but the
// strategies keep at least this much.
constexpr int kDetailShareNum = 2;
constexpr int kDetailShareDen = 5;
constexpr int kMinDetailHeight = 140;
// The query button and the account box in the total pane's caption row.
constexpr int kCaptionGap = 10;
constexpr int kQueryButtonWidth = 80;
constexpr int kAccountBoxWidth = 200;
constexpr int kAccountBoxDrop = 140;

}  // namespace

BOOL CViewStrategyTrack::CreateTrackPanes() {
  m_detail = std::make_unique<CStrategyTrackDetail>();
  m_total = std::make_unique<CStrategyTrackTotal>();
  m_summary = std::make_unique<CStrategySummary>(this);
  m_analysis = std::make_unique<CStrategyAnalysis>(this);
  if (!m_detail->CreatePane(this, CRect()) || !m_total->CreatePane(this, CRect()) ||
      !m_summary->Create(IDD_STRATEGY_SUMMARY, this) || !m_analysis->Create(IDD_STRATEGY_ANALYSIS, this) ||
      !CreateDlgControl(m_queryButton, this, kTrackQueryCmd, LoadString(kStrTrackQueryButton),
                        CRect(0, 0, kQueryButtonWidth, 24), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON) ||
      !CreateDlgControl(m_accountCombo, this, kAccountComboId, std::string(),
                        CRect(0, 0, kAccountBoxWidth, kAccountBoxDrop), WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST)) {
    DestroyTrackPanes();
    return FALSE;
  }
  // The report lies inside the detail pane's middle row, the query button and the account box in the total
  // pane's caption row, over the panes.
  for (CWnd* over : {static_cast<CWnd*>(GetReport()), static_cast<CWnd*>(&m_queryButton), static_cast<CWnd*>(&m_accountCombo)})
    if (over->GetSafeHwnd() != nullptr) RaiseChildWindow(over->GetSafeHwnd());
  m_analysis->SetSummary(m_summary.get());
  m_summary->SetAnalysisWnd(m_analysis.get());
  m_summaryHeight = MadeHeightOf(*m_summary);
  m_summary->ShowWindow(SW_SHOW);
  m_analysis->ShowWindow(SW_SHOW);
  // The view works without the chart when it cannot be made.
  m_kchart = std::make_unique<CStrategyKChart>();
  if (!m_kchart->CreateChart(this, CRect())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CViewStrategyTrack: the K-line chart cannot be made");
    m_kchart.reset();
  }
  return TRUE;
}

void CViewStrategyTrack::DestroyTrackPanes() {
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
  if (!m_detail || m_detail->GetSafeHwnd() == nullptr) {
    if (report->GetSafeHwnd() != nullptr) report->MoveWindow(area);
    return;
  }
  CRect client;
  GetClientRect(&client);
  const int detailHeight = std::min(area.Height(), std::max(kMinDetailHeight, client.Height() * kDetailShareNum / kDetailShareDen));
  // The strategies on the left, the positions comparison on the right.
  const int half = area.Width() / 2;
  const CRect detail(area.left, area.top, m_total ? area.left + half : area.right, area.top + detailHeight);
  m_detail->MoveWindow(detail);
  if (m_total && m_total->GetSafeHwnd() != nullptr) {
    const CRect total(detail.right, area.top, area.right, detail.bottom);
    m_total->MoveWindow(total);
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
  const CRect band(area.left, detail.bottom, area.right, area.bottom);
  const bool room = band.Height() > 0 && m_summary && m_analysis;
  if (m_summary) m_summary->ShowWindow(room ? SW_SHOW : SW_HIDE);
  if (m_analysis) m_analysis->ShowWindow(room ? SW_SHOW : SW_HIDE);
  if (m_kchart && !room) m_kchart->ShowWindow(SW_HIDE);
  if (!room) return;
  // The summary above the index's K-line chart on the left, the analysis on the right.
  PlaceSummaryOverChart(*m_summary, m_summaryHeight, m_kchart.get(), CRect(band.left, band.top, band.left + half, band.bottom));
  m_analysis->MoveWindow(band.left + half, band.top, band.Width() - half, band.Height());
}

void CViewStrategyTrack::Repopulate() {
  if (GetReport()->GetSafeHwnd() != nullptr) GetReport()->Populate();
  FollowRows();
}

void CViewStrategyTrack::FollowRows() {
  if (m_analysis && m_analysis->GetSafeHwnd() != nullptr) {
    std::vector<COrder*> legs;
    for (int row = 0; row < GetRowCount(); ++row) {
      CTrackStrategyRec* record = GetRow(row);
      if (record == nullptr || !record->IsTicked()) continue;
      for (int i = 0; i < static_cast<int>(record->Legs().size()); ++i) legs.push_back(record->LegAt(i));
    }
    m_analysis->SyncOrders(legs);
  }
  if (m_detail) m_detail->SetTotal(GetTotalProfitLoss());
}
