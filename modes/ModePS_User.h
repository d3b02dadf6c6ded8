#pragma once
// CModePS_User: the settings sheet of the user page mode (pane mode 13): one page with the address of the web
// page or local HTML file the pane shows and whether it shows scroll bars, over a copy of its CUserPaneModeData.

#include <memory>
#include <string>

#include "modes/ModeApplyPage.h"
#include "modes/ModePropertySheet.h"

class CUserPaneModeData;

class CModePP_User_1 : public CModeApplyPage {
 public:
  CModePP_User_1();
  // The address into the edit and the scroll switch into its box.
  void LoadData() override;
  // The edit's text into LinkAddr as typed (no check); always TRUE.
  BOOL SaveData() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  CUserPaneModeData* Data() const;

  std::string m_strLinkAddr;
};

class CModePS_User : public CModePropertySheet {
 public:
  // A copy of another class (the kept settings of a page read before the class was known) is taken over.
  CModePS_User(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);
  CUserPaneModeData* GetUserData() const;

 private:
  CModePP_User_1 m_page1;
};
