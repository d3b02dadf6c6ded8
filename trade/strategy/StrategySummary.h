#pragma once
// The summary pane of the strategy deal and track views: a four-column list of the strategy's statistics and
// greeks, which the analysis pane fills, and the calculator's parameter, edited in a spin box from 0.5 to 20
// and applied with button 759, which has the analysis recompute.

#include <string>

#include "platform/ui/ListCtrl.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/NumSpinCtrl.h"
#include "platform/ui/ResizeDialog.h"

constexpr UINT IDD_STRATEGY_SUMMARY = 346;
constexpr int IDC_SUMMARY_LIST = 1225;
constexpr int IDC_SUMMARY_SPIN = 1245;
constexpr int IDC_SUMMARY_PARAM = 1121;
constexpr int IDC_SUMMARY_APPLY = 759;
// The message the summary posts its analysis to recompute (wParam kAnalysisRecalcKeepList).
constexpr UINT WM_ANALYSIS_RECALC = WM_USER + 432;
constexpr WPARAM kAnalysisRecalcKeepList = 0x10000;

constexpr int kSummaryRows = 10;
constexpr int kSummaryColumns = 4;

class CStrategySummary : public CResizeDialog {
 public:
  explicit CStrategySummary(CWnd* parent = nullptr);
  ~CStrategySummary() override;

  // The parameter in the spin box; 2 without the box.
  double GetParameter() const;
  void SetParameter(double value);
  void SetAnalysisWnd(CWnd* analysis) { m_analysis = analysis; }
  CWnd* GetAnalysisWnd() const { return m_analysis; }
  // The track view asks before it recomputes on a quote change: never.
  BOOL IsAutoRecalculate() const { return FALSE; }
  CListCtrl& GetList() { return m_list; }
  CNumEdit& GetParamEdit() { return m_edit; }
  // The parameter text as typed, put back inside the range: 0 or less is "0.5", more than 20 is "20"; other
  // texts stay as they are.
  static std::string LimitParameterText(const std::string& text);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void FitColumns();
  void OnParamChanged();
  void OnParamUpdated();

  CListCtrl m_list;
  CNumSpinCtrl m_spin;
  CNumEdit m_edit;
  std::string m_lastText;
  CWnd* m_analysis = nullptr;
  bool m_limiting = false;
};
