#include "modes/Dlg_AvgVol_Condition.h"

namespace {
// The signal texts of the dialog's caption and of its rows' unit.
constexpr UINT kAvgVolCaptionText = 7;
constexpr UINT kAvgVolUnitText = 9;
}  // namespace

CDlg_AvgVol_Condition::CDlg_AvgVol_Condition()
    : CSignalThresholdDlg(IDD_SIGNAL_AVGVOL_CONDITION, {kSignalAvgVolMin, kSignalAvgVolMax, 0}, kAvgVolCaptionText,
                          kAvgVolUnitText) {}

std::unique_ptr<CKVSpinBox> CDlg_AvgVol_Condition::MakeSpin() const { return std::make_unique<CKVSpinBox>(); }
