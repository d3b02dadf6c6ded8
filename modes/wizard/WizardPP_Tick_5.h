#pragma once
// CWizardPP_Tick_5: the tick wizard's last step: the sub-windows the tick window rotates through, in their
// order, and which of them are on. Kinds are added from the offered ones, removed back to their place among
// them, and moved up and down with their check.

#include <memory>
#include <vector>

#include "modes/wizard/WizardTickSteps.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ToolTip.h"

constexpr UINT IDD_WIZARD_TICK_5 = 254;
constexpr int IDC_WIZARD_TICK_ADD = 1101;
constexpr int IDC_WIZARD_TICK_REMOVE = 1102;
constexpr int IDC_WIZARD_TICK_UP = 1103;
constexpr int IDC_WIZARD_TICK_DOWN = 1104;
constexpr int IDC_WIZARD_TICK_OFFERED = 1225;
constexpr int IDC_WIZARD_TICK_ROTATION = 1226;

class CWizardPP_Tick_5 : public CWizardStepPage {
 public:
  CWizardPP_Tick_5();
  ~CWizardPP_Tick_5() override;

  void ReadModeData(CModeData*) override {}
  void WriteModeData(CModeData* data) override;
  BOOL SaveData() override { return TRUE; }
  // The offered kinds, in the list's order, and the rotation's kinds and checks.
  std::vector<int> GetOffered() const;
  std::vector<int> GetRotation() const;
  std::vector<int> GetChecked() const;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void FillAvailable();
  void RemoveChosenFromAvailable();
  void UpdateButtons(int index);
  // After Add and Remove: Add only while something is offered, Remove only while something is chosen.
  void ClosingUpdate();
  bool InRotation(const std::string& text) const;
  void OnAdd();
  void OnRemove();
  void OnMove(int step);

  CListBox m_offered;
  CCheckListBox m_rotation;
  CKVIconButton m_up;
  CKVIconButton m_down;
  CImageList m_buttonImages;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
};
