#include "modes/Dlg_Price_Condition.h"

#include "ext/ui/DeltaSpinBox.h"

namespace {
// The signal texts of the dialog's caption and of its rows' unit.
constexpr UINT kPriceCaptionText = 6;
constexpr UINT kPriceUnitText = 8;
constexpr int kPriceArrowStep = 5;
}  // namespace

CDlg_Price_Condition::CDlg_Price_Condition()
    : CSignalThresholdDlg(IDD_SIGNAL_PRICE_CONDITION, {kSignalPriceMin, kSignalPriceMax, kSignalPriceDecimals},
                          kPriceCaptionText, kPriceUnitText) {}

std::unique_ptr<CKVSpinBox> CDlg_Price_Condition::MakeSpin() const {
  auto spin = std::make_unique<CDeltaSpinBox>();
  spin->SetDelta(kPriceArrowStep);
  return spin;
}
