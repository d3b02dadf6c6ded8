#pragma once
// CDlg_Price_Condition: the signal filter's price thresholds per market, in hundredths (1234 is 12.34), from
// 0.01 up; the arrows step by 0.05.

#include "modes/SignalThresholdDlg.h"

class CDlg_Price_Condition : public CSignalThresholdDlg {
 public:
  CDlg_Price_Condition();

 protected:
  std::unique_ptr<CKVSpinBox> MakeSpin() const override;
};
