#pragma once
// CWizardPP_BidAsk_1: the bid/ask wizard's first step: the market whose statistics the pane shows, whether the
// orders at the day's limits count, and the summed series. The market reaches the wizard's copy when the step
// is saved, the rest when it is checked.

#include <array>
#include <string>
#include <vector>

#include "modes/BidAskSheetConstants.h"
#include "modes/wizard/WizardBidAskSteps.h"

class CBidAskModeData;

class CWizardPP_BidAsk_1 : public CWizardStepPage {
 public:
  CWizardPP_BidAsk_1();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;

  const std::vector<std::string>& GetEntrySymbols() const { return m_entrySymbols; }
  int GetDataType() const { return m_dataType; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Leaving the step: the summed series on without a kind is refused with 43533.
  void DoDataExchange(CDataExchange* dx) override;
  void OnPageValidated() override;

 private:
  CBidAskModeData* Copy() const;
  void EnableKinds(BOOL enable);

  std::string m_symbol;
  std::vector<std::string> m_entrySymbols;
  int m_upDownLimit = 1;
  int m_dataType = 0;
  std::array<int, kBidAskDataTypeBoxes> m_bidAskSet{};
};
