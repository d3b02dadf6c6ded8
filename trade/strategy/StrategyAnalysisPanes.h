#pragma once
// CStrategyAnalysisPanes: the summary, the analysis and the index's K-line chart that the deal view and the track
// view both show beside their rows. Both views make them, join them and take them down in the same steps; each
// view docks them in its own layout.

#include <memory>

#include "platform/ui/Wnd.h"

class CStrategyAnalysis;
class CStrategyKChart;
class CStrategySummary;

class CStrategyAnalysisPanes {
 public:
  CStrategyAnalysisPanes();
  ~CStrategyAnalysisPanes();

  // The summary and the analysis made as dialogs of the view; FALSE when either cannot be made (the view then
  // takes down what was made with Destroy).
  BOOL CreateDialogs(CWnd* view);
  // The analysis and the summary told of each other and shown, the summary's height read and the chart made; the
  // view works without the chart when it cannot be made, and the log line (of the view's log) says so.
  void Join(CWnd* view, const char* log, const char* chartFailure);
  // The chart, the analysis and the summary taken down, each unhooked from the other first.
  void Destroy();

  CStrategySummary* Summary() const { return m_summary.get(); }
  CStrategyAnalysis* Analysis() const { return m_analysis.get(); }
  // Null when the chart could not be made.
  CStrategyKChart* KChart() const { return m_kchart.get(); }
  // The summary's own height, which both views dock it at; 0 before it is made.
  int SummaryHeight() const { return m_summaryHeight; }
  // Whether the analysis window stands (the views lay out and feed the analysis only then).
  bool HasAnalysisWindow() const;

 private:
  std::unique_ptr<CStrategySummary> m_summary;
  std::unique_ptr<CStrategyAnalysis> m_analysis;
  std::unique_ptr<CStrategyKChart> m_kchart;
  int m_summaryHeight = 0;
};
