#pragma once
// CKChartSub_Mediator: the sub-chart dialog's dispatcher, the indicator dialog's handlers with two differences:
// an indicator without parameters shows no text, and the four indicators without a built-in record take the
// values the loaded mode data gives a fresh sub chart of that indicator when the dialog has none of its own.

#include "ta/kchart/KChartDlg2_Mediator.h"

class CKChartSub_Mediator : public CKChartDlg2_Mediator {
 protected:
  void OnNoParam() override;
  bool LookupArgument(int id, CTAIndexArgument& out) override;
};
