#pragma once
// CWizardPP_BidAsk_4: the bid/ask wizard's last step: the font size, the text and digit faces and the title
// line. The values reach the wizard's copy when the step is checked.

#include <string>

#include "controls/FontSizeCombo.h"
#include "modes/wizard/WizardBidAskSteps.h"

class CWizardPP_BidAsk_4 : public CWizardStepPage {
 public:
  CWizardPP_BidAsk_4();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPageValidated() override;

 private:
  int m_fontSize = 15;
  std::string m_textFace;
  std::string m_digitFace;
  int m_showTitle = 0;
  CFontSizeCombo m_fontSizeBox;
};
