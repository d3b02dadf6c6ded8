#pragma once
// CDlg_AvgVol_Condition: the signal filter's average-volume thresholds per market, whole numbers from 1.

#include "modes/SignalThresholdDlg.h"

class CDlg_AvgVol_Condition : public CSignalThresholdDlg {
 public:
  CDlg_AvgVol_Condition();

 protected:
  std::unique_ptr<CKVSpinBox> MakeSpin() const override;
};
