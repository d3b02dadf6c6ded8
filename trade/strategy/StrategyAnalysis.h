#pragma once
// The analysis pane of the strategy deal and track views: it keeps the analysis model of the ticked legs, has
// the option calculator compute the profit-or-loss and greek curves of every leg and of the whole strategy over
// a price range at the days chosen, shows them as the payoff graph (tab 0) or as a list of points (tab 1), and
// writes the statistics and greeks into the summary pane.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ResizeDialog.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "trade/strategy/AnaList.h"
#include "trade/strategy/AnalysisGraphic.h"
#include "trade/strategy/NumericalAnalysisListCtrl.h"

class COrder;
class CStrategySummary;

constexpr UINT IDD_STRATEGY_ANALYSIS = 347;
constexpr int IDC_ANALYSIS_SERIES = 680;
constexpr int IDC_ANALYSIS_CURVES = 681;
constexpr int IDC_ANALYSIS_DAYS = 719;
constexpr int IDC_ANALYSIS_DAYS_LABEL = 656;
constexpr int IDC_ANALYSIS_SLIDER = 6951;
constexpr int IDC_ANALYSIS_TAB = 6946;
constexpr int IDC_ANALYSIS_LIST = 7016;
constexpr int IDC_ANALYSIS_GRAPH = 7015;
constexpr UINT kStrAnalysisParamRange = 39000;

class CStrategyAnalysis : public CResizeDialog {
 public:
  explicit CStrategyAnalysis(CWnd* parent = nullptr);
  ~CStrategyAnalysis() override;

  BOOL DestroyWindow() override;

  // ---- what the views call ----
  BOOL AddOrder(COrder* order);
  BOOL RemoveOrder(COrder* order);
  BOOL RefreshOrder(COrder* order);
  BOOL UpdateOrderPrice(COrder* order);
  void RefreshSymbolPrices(const std::string& symbol);
  // Brings the model to the view's ticked legs in one go: legs no longer ticked leave, new ones come (as
  // AddOrder), a leg whose contract, side or quantity changed is read again (as RefreshOrder) and one whose
  // price alone changed takes it (as UpdateOrderPrice); the curves are computed once, when anything changed.
  // TRUE when it did.
  BOOL SyncOrders(const std::vector<COrder*>& ticked);
  // Computes the curves again; with refresh the summary and the shown tab follow, with rebuild the list is
  // filled anew.
  void Recalculate(bool refresh, bool rebuild);
  void SetSummary(CStrategySummary* summary);

  // ---- what tests and the views read ----
  CAnaList& Model() { return m_model; }
  CAnalysisGraphic& Graph() { return m_graph; }
  CNumericalAnalysisListCtrl& List() { return m_list; }
  CSliderCtrl& Slider() { return m_slider; }
  CTabCtrl& Tabs() { return m_tabs; }
  int GetDays() const { return m_days; }
  // The parameter the last calculation used, one for every analysis pane of the run.
  static double GetLastParameter();

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void FillSummary();
  void RefreshCurveList();
  void SetDaysRange(int days);
  void RefreshPointList(bool rebuild);
  void ApplyCurveSelection();
  void AfterLegsChanged();
  void ShowTab(bool rebuild);
  void EnableDays(BOOL enable);
  void OnSeriesChanged();
  void OnCurveChanged();
  void OnTabChanged();
  void OnDaysScrolled();
  void OnDaysEdited();
  void SetSummaryCell(int row, int column, const std::string& text);

  CAnaList m_model;
  CAnalysisGraphic m_graph;
  CNumericalAnalysisListCtrl m_list;
  CSliderCtrl m_slider;
  CTabCtrl m_tabs;
  CStrategySummary* m_summary = nullptr;
  int m_days = 0;
  bool m_holdsTarget = false;
  bool m_settingDays = false;
};
