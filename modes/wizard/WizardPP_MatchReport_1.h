#pragma once
// CWizardPP_MatchReport_1: the first step of a new fills pane (mode 14): how it shows its rows (grid or marquee,
// the marquee's speed), the fonts, the title strip and which kinds of rows.

#include <string>
#include <vector>

#include "controls/FontSizeCombo.h"
#include "modes/wizard/WizardStepPage.h"

constexpr UINT IDD_WIZARD_MATCHREPORT_1 = 289;
constexpr UINT IDD_WIZARD_MATCHREPORT_2 = 290;

// The two steps of the fills mode.
CWizardStepPage::StepTexts MatchReportWizardStepTexts();

class CWizardPP_MatchReport_1 : public CWizardStepPage {
 public:
  CWizardPP_MatchReport_1();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  BOOL SaveData() override { return TRUE; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;

 private:
  void ShowView(int type);

  int m_showType = 0;
  int m_speed = 2;
  int m_fontSize = 0;
  std::string m_textFace;
  std::string m_digitFace;
  int m_showTitle = 1;
  std::vector<UINT> m_types{1, 2};
  CFontSizeCombo m_sizeCombo;
};
