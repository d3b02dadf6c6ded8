#pragma once
// CWizardPP_Tick_4: the tick wizard's volume step: the indicator switch and the volume sub-chart (shown or
// not, lots or amount, its own window, the largest minute's volume). Switching the volume off and on again
// brings back the choices it had.

#include "modes/wizard/WizardTickSteps.h"

constexpr UINT IDD_WIZARD_TICK_4 = 253;
constexpr int IDC_WIZARD_TICK_VOLUME = 1198;
constexpr int IDC_WIZARD_TICK_VOLUME_SEPARATE = 1199;
constexpr int IDC_WIZARD_TICK_SHOW_IND = 1200;
constexpr int IDC_WIZARD_TICK_MAX_MINUTE_VOL = 1201;
constexpr int IDC_WIZARD_TICK_VOLUME_LOTS = 1189;
constexpr int IDC_WIZARD_TICK_VOLUME_AMOUNT = 1190;

class CWizardPP_Tick_4 : public CWizardStepPage {
 public:
  CWizardPP_Tick_4();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  // The step has nothing to check.
  BOOL SaveData() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;
  // The page's picture: the separator under the indicator switch and the line beside the step list.
  virtual void DrawPage(CDC& dc);

 private:
  void EnableVolumeChoices(bool enable);
  void RememberChoices();

  int m_showInd = 0;
  int m_loadedVolume = 0;
  bool m_volumeShown = false;
  bool m_maxMinuteVol = false;
  int m_volumeScale = 1;
  bool m_volumeSeparate = false;
};
