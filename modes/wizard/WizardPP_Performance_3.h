#pragma once
// CWizardPP_Performance_3: the last step of a new performance pane (mode 16): its fonts, line width, grid, title
// line and whether prices are hidden.

#include <string>

#include "controls/FontSizeCombo.h"
#include "controls/LineWidthComboBox.h"
#include "modes/wizard/WizardPP_Performance_1.h"

class CWizardPP_Performance_3 : public CWizardStepPage {
 public:
  CWizardPP_Performance_3();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  BOOL SaveData() override { return TRUE; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  int m_fontSize = 16;
  std::string m_textFace;
  std::string m_digitFace;
  int m_lineWidth = 2;
  int m_drawGrid = 1;
  int m_drawTitle = 1;
  int m_hidePrice = 0;
  CFontSizeCombo m_sizeCombo;
  CKvLineWidthComboBox m_lineWidthCombo;
};
