#pragma once
// CWizardPP_BidAsk_3: the bid/ask wizard's chart step: which charts the pane offers as tabs, in which order, and
// which of them are ticked, chosen with the settings sheet's chart lists. The charts reach the wizard's copy
// when the step is checked.

#include <vector>

#include "modes/BidAskChartLists.h"
#include "modes/wizard/WizardBidAskSteps.h"

class CWizardPP_BidAsk_3 : public CWizardStepPage {
 public:
  CWizardPP_BidAsk_3();
  ~CWizardPP_BidAsk_3() override;

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;

  CListBox& GetOffered() { return m_charts.Offered(); }
  CCheckListBox& GetChosen() { return m_charts.Chosen(); }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPageValidated() override;

 private:
  std::vector<UINT> m_chartIDs;
  std::vector<UINT> m_selectChartIDs;
  CBidAskChartLists m_charts;
};
