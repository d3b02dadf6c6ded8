#pragma once
// The tick sheet's second page: chart style, price scale and percent, labels, line colour and width, the volume
// with its options (remembered while the volume is off), the price marks.

#include "controls/LineWidthComboBox.h"
#include "modes/ModePropertyPage.h"
#include "platform/ui/KVSpinBox.h"

class CTickModeData;

class CModePP_Tick_2 : public CModePropertyPage {
 public:
  CModePP_Tick_2();

  BOOL SaveData() override;
  void LoadData() override;
  BOOL OnSetActive() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override { SaveData(); }
  void OnPaint(CDC& dc) override;

 private:
  CTickModeData* Data() const;
  void EnableVolumeOptions(BOOL on);
  void LoadPriceDiff();

  int m_nPercent = 3;
  int m_nVolumeScale = 1;
  BOOL m_bVolumeSeparate = FALSE;
  BOOL m_bMaxMinuteVol = FALSE;
  CKVSpinBox m_spinPercent;
  CKvLineWidthComboBox m_lineWidth;
};
