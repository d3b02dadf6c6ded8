#pragma once
// CWizardPP_Quote_3: the quote table wizard's display step: the font size with the text and digit faces, the
// title line, the table's own cycling with its period, and the background cue. A face the font manager does not
// list gives way to the default face, which is what Finish writes.

#include <string>

#include "controls/FontSizeCombo.h"
#include "modes/wizard/WizardQuoteSteps.h"
#include "platform/ui/KVSpinBox.h"

constexpr int IDC_WIZARD_QUOTE_TEXT_FACE = 1275;
constexpr int IDC_WIZARD_QUOTE_DIGIT_FACE = 1276;
constexpr int IDC_WIZARD_QUOTE_FONT_SIZE = 1278;
constexpr int IDC_WIZARD_QUOTE_SHOW_TITLE = 1199;
constexpr int IDC_WIZARD_QUOTE_CYCLE = 1202;
constexpr int IDC_WIZARD_QUOTE_BK_CUE = 1207;
constexpr int IDC_WIZARD_QUOTE_CYCLE_TIME = 1122;

class CWizardPP_Quote_3 : public CWizardStepPage {
 public:
  CWizardPP_Quote_3();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  const std::string& GetTextFace() const { return m_textFace; }
  const std::string& GetDigitFace() const { return m_digitFace; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}

 private:
  int m_fontSize = 0;
  std::string m_textFace;
  std::string m_digitFace;
  int m_showTitle = 1;
  int m_cycleMode = 0;
  int m_cycleTime = 3;
  int m_bkCue = 0;
  CFontSizeCombo m_fontSizes;
  CKVSpinBox m_cycle;
};
