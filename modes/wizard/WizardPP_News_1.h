#pragma once
// CWizardPP_News_1: the first step of a new news pane (mode 11): how it shows its items (a list, a list with the
// story, or scrolling headlines at a speed), its title row and its font.

#include <string>

#include "controls/FontSizeCombo.h"
#include "modes/wizard/WizardStepPage.h"

constexpr UINT IDD_WIZARD_NEWS_1 = 284;
constexpr UINT IDD_WIZARD_NEWS_2 = 285;

// The news mode's two steps.
CWizardStepPage::StepTexts NewsWizardStepTexts();

class CWizardPP_News_1 : public CWizardStepPage {
 public:
  CWizardPP_News_1();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  BOOL SaveData() override { return TRUE; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  // The type from the radios as they stand (nothing changes with none checked); the speed only scrolls.
  void ReadType();

  int m_fontSize = 0;
  int m_speed = 2;
  int m_type = 1;
  int m_showDetail = 0;
  int m_showTitle = 1;
  std::string m_face;
  CFontSizeCombo m_sizeCombo;
};
