#pragma once
// CWizardPP_Option_1: the option chain wizard's first step: which option product the chain shows, picked along
// market, group and product as on the chain's settings sheet. The path reaches the wizard's copy as soon as it
// is complete; the product when the step is checked. The step follows the market data, so an option product
// table that arrives after the step was shown fills its boxes.

#include <string>

#include "modes/OptionProductPath.h"
#include "modes/wizard/WizardOptionSteps.h"

class COptionModeData;

class CWizardPP_Option_1 : public CWizardStepPage {
 public:
  CWizardPP_Option_1();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;

  const std::string& GetProductID() const { return m_productID; }
  const COptionProductPath& GetPath() const { return m_path; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPageValidated() override;

 private:
  COptionModeData* Copy() const;

  std::string m_productID;
  COptionProductPath m_path;
  bool m_registered = false;
};
