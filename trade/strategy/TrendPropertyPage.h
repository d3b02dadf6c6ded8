#pragma once
// The detailed strategy wizard's first page: the direction the user expects of the market, one of five, each with
// its picture. Direction 2 (a range) has a single case and no numbers, so it goes straight to the result page.

#include "trade/strategy/StrategyWizard.h"

constexpr UINT IDD_STRATEGY_TREND = 26011;
constexpr UINT IDS_WIZARD_CAPTION = 63687;
constexpr UINT IDS_TREND_LABEL = 63693;
// The direction with a single case, which needs no numbers.
constexpr int kRangeDirection = 2;

class CTrendPropertyPage : public CStrategyWizardPage {
 public:
  explicit CTrendPropertyPage(StrategyWizardData* data);
  ~CTrendPropertyPage() override;

  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  LRESULT OnWizardNext() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  StrategyWizardData* m_data;
  CStrategyPicture m_pictures[5];
};
