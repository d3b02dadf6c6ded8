#pragma once
// CWizardPP_Sector_1: the first step of a new sector pane (mode 9): which sector group, and which sector of it,
// from the quote library's sector table. A group without sectors (a national index) is written into the wizard's
// copy at once, so the next step switches off what does not apply to it.

#include <string>

#include "modes/SectorGroupTable.h"
#include "modes/wizard/WizardStepPage.h"

constexpr UINT IDD_WIZARD_SECTOR_1 = 275;
constexpr UINT IDD_WIZARD_SECTOR_2 = 276;
constexpr UINT IDD_WIZARD_SECTOR_3 = 277;
constexpr int IDC_WIZARD_SECTOR_GROUP = 1276;
constexpr int IDC_WIZARD_SECTOR_SUB = 1275;

// The sector mode's three steps.
CWizardStepPage::StepTexts SectorWizardStepTexts();

class CWizardPP_Sector_1 : public CWizardStepPage {
 public:
  CWizardPP_Sector_1();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  BOOL SaveData() override { return TRUE; }
  bool IsNationalIndex() const { return m_national; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  const CSectorGroupTable::Group* CurrentGroup() const;
  void OnGroupChosen(int index);
  void FillSectors();

  CSectorGroupTable m_groups;
  int m_group = -1;
  std::string m_groupId;
  std::string m_groupIdx;
  std::string m_groupSubIdx;
  bool m_national = false;
};
