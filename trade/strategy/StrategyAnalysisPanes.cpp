/*
 * Builds, links and takes down three windows that live and go together. CreateDialogs must run
 * before Join, which uses both dialogs without checking them. Destroy tests each object and its
 * window handle separately, so it can follow a creation that stopped halfway or run twice.
 */
#include "trade/strategy/StrategyAnalysisPanes.h"

#include "ext/base/KVLog.h"
#include "trade/strategy/StrategyAnalysis.h"
#include "trade/strategy/StrategyKChart.h"
#include "trade/strategy/StrategySummary.h"

CStrategyAnalysisPanes::CStrategyAnalysisPanes() = default;
CStrategyAnalysisPanes::~CStrategyAnalysisPanes() = default;

BOOL CStrategyAnalysisPanes::CreateDialogs(CWnd* view) {
  m_summary = std::make_unique<CStrategySummary>(view);
  m_analysis = std::make_unique<CStrategyAnalysis>(view);
  // When the summary fails, && skips creating the analysis window, although both objects already
  // exist.
  return m_summary->Create(IDD_STRATEGY_SUMMARY, view) && m_analysis->Create(IDD_STRATEGY_ANALYSIS, view);
}

void CStrategyAnalysisPanes::Join(CWnd* view, const char* log, const char* chartFailure) {
  m_analysis->SetSummary(m_summary.get());
  m_summary->SetAnalysisWnd(m_analysis.get());
  // Read here, before a view docks the summary and may resize it, because MadeHeightOf measures
  // the window as it currently stands.
  m_summaryHeight = MadeHeightOf(*m_summary);
  m_summary->ShowWindow(SW_SHOW);
  m_analysis->ShowWindow(SW_SHOW);
  m_kchart = std::make_unique<CStrategyKChart>();
  if (!m_kchart->CreateChart(view, CRect())) {
    KVLogLine(log, KVLOG_FAILURE, "%s", chartFailure);
    m_kchart.reset();
  }
}

void CStrategyAnalysisPanes::Destroy() {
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

bool CStrategyAnalysisPanes::HasAnalysisWindow() const {
  return m_analysis && m_analysis->GetSafeHwnd() != nullptr;
}
