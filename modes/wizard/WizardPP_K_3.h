#pragma once
// CWizardPP_K_3: the K-line wizard's moving-average step: for every frequency the eight lines over the main
// chart, each drawn or not, with its period, its calculation and the price it averages.

#include <array>

#include "modes/wizard/WizardKMainStep.h"
#include "platform/ui/KVSpinBox.h"

constexpr int IDC_WIZARD_K_MA_PERIOD_FIRST = 1121;
constexpr int IDC_WIZARD_K_MA_ON_FIRST = 1198;
constexpr int IDC_WIZARD_K_MA_CALC_FIRST = 1276;
constexpr int IDC_WIZARD_K_MA_BASIS_FIRST = 1284;

class CWizardPP_K_3 : public CWizardKMainStep {
 public:
  CWizardPP_K_3();
  // The period line i takes when its stored one lies outside 1 to 2160.
  static int DefaultPeriod(int line);

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void LoadRecord(KMainParamRecord& record, const CKChartMainParam& param) override;
  void SaveRecord(const KMainParamRecord& record, CKChartMainParam& param) override;
  void ShowRecord(const KMainParamRecord& record) override;
  void StoreControls(KMainParamRecord& record) override;

 private:
  std::array<CKVSpinBox, kKChartMALines> m_periods;
};
