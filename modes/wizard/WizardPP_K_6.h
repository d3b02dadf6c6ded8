#pragma once
// CWizardPP_K_6: the K-line wizard's last step: the chart's font size and its text and digit faces. A face the
// font manager does not list gives way to the default face, which is what Finish writes.

#include <string>

#include "controls/FontSizeCombo.h"
#include "modes/wizard/WizardKSteps.h"

constexpr int IDC_WIZARD_K_FONT_SIZE = 1276;
constexpr int IDC_WIZARD_K_TEXT_FACE = 1275;
constexpr int IDC_WIZARD_K_DIGIT_FACE = 1277;

class CWizardPP_K_6 : public CWizardStepPage {
 public:
  CWizardPP_K_6();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  int GetFontSize() const { return m_fontSize; }
  const std::string& GetTextFace() const { return m_textFace; }
  const std::string& GetDigitFace() const { return m_digitFace; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  int m_fontSize = 15;
  std::string m_textFace;
  std::string m_digitFace;
  CFontSizeCombo m_fontSizes;
};
