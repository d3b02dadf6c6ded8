#pragma once
// CWizardPP_TS_1: the time-and-sales wizard's first step: the view (match table or monitor), the watch list,
// table or marquee with the column count or the speed, the fonts, the header, title, up/down marks, the lock,
// and the monitor's sort and product filter. The view, sort and list reach the wizard's copy as they change;
// the rest at Finish.

#include <string>

#include "controls/FontSizeCombo.h"
#include "modes/wizard/WizardTSSteps.h"

class ZIVModeData;

class CWizardPP_TS_1 : public CWizardStepPage {
 public:
  CWizardPP_TS_1();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPageValidated() override;

 private:
  ZIVModeData* Copy() const;
  // Type 1 enables the table's controls, 2 the speed; any other value neither.
  void ShowType();
  void ShowUITypeControls(int uiType);
  void ShowListName();
  void ChooseList();

  int m_type = 1;
  int m_speed = 0;
  int m_column = 1;
  int m_fontSize = 16;
  std::string m_textFace;
  std::string m_digitFace;
  int m_showHeader = 1;
  int m_showUpDown = 1;
  int m_showTitle = 1;
  int m_lockSymbol = 0;
  int m_filterProd = 0;
  CFontSizeCombo m_fontSizeCombo;
};
