#pragma once
// CWizardPP_TS_2: the time-and-sales wizard's last step: which fields the list shows, in which order and which
// of them are ticked (the monitor's alert fields too when the first step chose the monitor), and the symbol's
// code and name columns. The order and ticks reach the wizard's copy whenever the step is left.

#include <string>
#include <vector>

#include "modes/ModeMoveButtons.h"
#include "modes/wizard/WizardTSSteps.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ListBox.h"

class ZIVModeData;

class CWizardPP_TS_2 : public CWizardStepPage {
 public:
  CWizardPP_TS_2();
  ~CWizardPP_TS_2() override;

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  // FALSE after message 43521 with both symbol columns off.
  BOOL SaveData() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;

  CListBox& GetOffered() { return m_offered; }
  CCheckListBox& GetChosen() { return m_chosen; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPageValidated() override;

 private:
  ZIVModeData* Copy() const;
  bool AlertFields() const;
  // Both lists from the copy's fields of the current view.
  void FillLists();
  // The chosen order and ticks into the copy.
  void StoreFields();
  void UpdateButtons();
  void OnAdd();
  void OnRemove();

  int m_showSymbolID = 1;
  int m_showSymbolName = 1;
  int m_nameField = 0;
  CListBox m_offered;
  CCheckListBox m_chosen;
  CModeMoveButtons m_move;
};
