#pragma once
// CWizardPP_Quote_1: the quote table wizard's first step: the symbol list the table shows (a list or a group,
// chosen in the symbol library's dialog; a user list can be edited there too) and the symbol and group locks.
// Everything waits in the step until Finish.

#include <string>

#include "modes/wizard/WizardQuoteSteps.h"

constexpr int IDC_WIZARD_QUOTE_LIST_CHOOSE = 1101;
constexpr int IDC_WIZARD_QUOTE_LIST_EDIT = 1102;
constexpr int IDC_WIZARD_QUOTE_LIST_NAME = 1121;
constexpr int IDC_WIZARD_QUOTE_LOCK_SYMBOL = 1198;
constexpr int IDC_WIZARD_QUOTE_LOCK_GROUP = 1199;

class CWizardPP_Quote_1 : public CWizardStepPage {
 public:
  CWizardPP_Quote_1();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  // The list's display name into the name edit: the default list's for a type without names and for a symbol
  // list the manager does not know; a group it does not know leaves the edit as it was.
  void ShowListName(int type, const std::string& name);
  int GetListType() const { return m_listType; }
  const std::string& GetListName() const { return m_listName; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}

 private:
  void OnChooseList();
  void OnEditList();

  int m_listType = 0;
  std::string m_listName;
  int m_lockSymbol = 0;
  bool m_lockGroup = false;
};
