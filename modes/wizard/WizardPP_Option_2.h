#pragma once
// CWizardPP_Option_2: the option chain wizard's display step: the chain's kind, layout, strike order and field
// kind, the quote and arbitrage columns, automatic paging with its period and the fonts. The values reach the
// wizard's copy when the step is checked; the period only while paging is on.

#include <string>

#include "controls/FontSizeCombo.h"
#include "modes/wizard/WizardOptionSteps.h"
#include "platform/ui/KVSpinBox.h"

class CWizardPP_Option_2 : public CWizardStepPage {
 public:
  CWizardPP_Option_2();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnPageValidated() override;

 private:
  void ApplyLayoutRule();

  int m_type = 0;
  int m_showType = 0;
  int m_priceSortType = 0;
  int m_fieldType = 0;
  int m_showQuote = 0;
  int m_showArbitrage = 0;
  int m_cycleMode = 0;
  int m_cycleSec = 3;
  int m_fontSize = 0;
  std::string m_textFace;
  std::string m_digitFace;
  CKVSpinBox m_spinCycle;
  CFontSizeCombo m_fontSizeBox;
};
