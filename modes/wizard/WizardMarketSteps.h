#pragma once
// What the mode wizard's steps of the market panes share: the bar and market-breadth steps' places in the step
// list, and the font step these modes and the sector mode end with (font size, text and digit faces, title).

#include <string>

#include "controls/FontSizeCombo.h"
#include "modes/wizard/WizardStepPage.h"

constexpr UINT IDD_WIZARD_BAR_1 = 255;
constexpr UINT IDD_WIZARD_BAR_2 = 256;
constexpr UINT IDD_WIZARD_ADV_1 = 257;
constexpr UINT IDD_WIZARD_ADV_2 = 258;
constexpr int IDC_WIZARD_FONT_SIZE = 1276;
constexpr int IDC_WIZARD_TEXT_FACE = 1275;
constexpr int IDC_WIZARD_DIGIT_FACE = 1277;
constexpr int IDC_WIZARD_SHOW_TITLE = 1199;

// The two steps of the bar mode (2) and of the market-breadth mode (3).
CWizardStepPage::StepTexts BarWizardStepTexts();
CWizardStepPage::StepTexts AdvWizardStepTexts();

// The last step of both: the fonts and the title switch of the mode's copy.
class CWizardFontStep : public CWizardStepPage {
 public:
  // `step` is the font step's number; `titleBox` the id of its title switch.
  CWizardFontStep(UINT templateId, int mode, StepTexts steps, int showTitle, int fontSize, int step = 2,
                  int titleBox = IDC_WIZARD_SHOW_TITLE);

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  BOOL SaveData() override { return TRUE; }

 protected:
  // The mode's own title switch.
  virtual bool ReadShowTitle(CModeData* data, int& showTitle) const = 0;
  virtual void WriteShowTitle(CModeData* data, int showTitle) const = 0;
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  int m_titleBox;
  int m_showTitle;
  int m_fontSize;
  std::string m_textFace;
  std::string m_digitFace;
  CFontSizeCombo m_sizeCombo;
};
