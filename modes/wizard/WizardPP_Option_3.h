#pragma once
// CWizardPP_Option_3: the option chain wizard's column step: which quote columns the chain shows and in which
// order, chosen as on the chain's settings sheet. The columns reach the wizard's copy when the step is checked.

#include <vector>

#include "modes/OptionColumnLists.h"
#include "modes/wizard/WizardOptionSteps.h"

class COptionModeData;

class CWizardPP_Option_3 : public CWizardStepPage {
 public:
  CWizardPP_Option_3();
  ~CWizardPP_Option_3() override;

  // The columns are read from the copy when the step gets its window (InitControls), not before.
  void ReadModeData(CModeData*) override {}
  void WriteModeData(CModeData* data) override;
  // FALSE after message 43524 while no column is chosen.
  BOOL SaveData() override;

  CListBox& GetOffered() { return m_lists.Offered(); }
  CListBox& GetChosen() { return m_lists.Chosen(); }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPageValidated() override;

 private:
  COptionModeData* Copy() const;

  COptionColumnLists m_lists;
};
