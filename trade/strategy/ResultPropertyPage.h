#pragma once
// The detailed strategy wizard's last page: the direction, case and numbers chosen so far, the contract series
// and the volatility view; the case and its numbers give the direction class, and the proposal table the
// strategy, which becomes the template's pack. Finish is offered only while there is one with legs.

#include "trade/strategy/StrategyWizard.h"

constexpr UINT IDD_STRATEGY_RESULT = 26013;
constexpr int IDC_RESULT_CASE_NAME = 1157;
constexpr int IDC_RESULT_CASE_PICTURE = 1152;
constexpr int IDC_RESULT_FIRST_SUMMARY = 1153;  // 1153 and 1154
constexpr int IDC_RESULT_PROPOSAL_NAME = 1155;
constexpr int IDC_RESULT_PROPOSAL_PICTURE = 1156;
constexpr int IDC_RESULT_FIRST_VOL = 1181;
constexpr UINT IDS_RESULT_SERIES_LABEL = 63685;
constexpr UINT IDS_RESULT_PROPOSAL_LABEL = 63695;
constexpr UINT IDS_RESULT_FIRST_SUMMARY = 63651;  // 63651 to 63655, by parameter kind

class C3VResultPropertyPage : public CStrategyWizardPage {
 public:
  C3VResultPropertyPage(StrategyWizardData* data, CRuleBase* rule);
  ~C3VResultPropertyPage() override;

  int GetSeries() const;
  int GetVolView() const;

  BOOL OnSetActive() override;
  LRESULT OnWizardBack() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void ShowSummary();
  void Compute();

  StrategyWizardData* m_data;
  CStrategyPicture m_direction;
  CStrategyPicture m_case;
  CStrategyPicture m_proposal;
  CStrategyPicture m_refresh;
};
