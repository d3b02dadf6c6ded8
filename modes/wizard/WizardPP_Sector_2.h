#pragma once
// CWizardPP_Sector_2: the second step of a new sector pane (mode 9): the table part (header, up/down marks,
// cycling, the eight field columns) and the chart part (kind, layout, tabs, rotation), index information and the
// scatter chart. For a national index (no sectors) what needs sectors is off. Finish is refused when neither part
// shows or no field column is chosen.

#include "modes/wizard/WizardPP_Sector_1.h"
#include "pages/model/SectorModeData.h"
#include "platform/ui/KVSpinBox.h"

class CWizardPP_Sector_2 : public CWizardStepPage {
 public:
  CWizardPP_Sector_2();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  // FALSE with message 43504 when neither part shows, 43522 without a field column, or after a range message.
  BOOL SaveData() override;
  BOOL OnSetActive() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void ApplyEnabling();
  void ReadNational();

  // The step's values, kept as the mode's own settings.
  CSectorModeData m_values;
  bool m_national = false;
  int m_cycleSec = 0;
  int m_chartCycle = 0;
  CKVSpinBox m_spinCycle;
  CKVSpinBox m_spinChart;
};
