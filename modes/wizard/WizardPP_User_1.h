#pragma once
// CWizardPP_User_1: the mode wizard's only step of a new own web page pane (mode 13): the page's address and
// whether the pane shows scroll bars. The address is read from its edit at Finish, so whatever was typed is kept,
// even an empty text. Being the first and the last step, it offers Back and Finish.

#include <string>

#include "modes/wizard/WizardStepPage.h"

constexpr UINT IDD_WIZARD_USER_1 = 288;

class CWizardPP_User_1 : public CWizardStepPage {
 public:
  CWizardPP_User_1();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  // The step has nothing to check.
  BOOL SaveData() override { return TRUE; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  std::string m_address;
  int m_showScroll = 1;
};
