#pragma once
// The signal sheet's first page: the pane's layout (grid or marquee) with the marquee's speed, the rotation
// through the tabs and its period, the tabs, the order and choice of the grid's optional columns, the fonts and
// the signal database switch. Rotation, tabs and the switch go into the copy when clicked, the rest when the
// sheet applies.

#include "controls/FontSizeCombo.h"
#include "modes/ModeMoveButtons.h"
#include "modes/ModePropertyPage.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/KVSpinBox.h"

#include <memory>

class CSignalModeData;

class CModePP_Signal_1 : public CModePropertyPage {
 public:
  CModePP_Signal_1();
  ~CModePP_Signal_1() override;

  void LoadData() override;
  // FALSE after message 43529 with no optional column ticked, or for a period out of range.
  BOOL SaveData() override;
  BOOL OnApply() override { return SaveData(); }

  CCheckListBox& GetColumns() { return m_columns; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override {}

 private:
  CSignalModeData* Data() const;
  // The grid's controls with layout 1, the speed with layout 2.
  void EnableLayout();
  void UpdateMoveButtons();

  int m_cycleTime = 5;
  CCheckListBox m_columns;
  CKVSpinBox m_spinCycle;
  CFontSizeCombo m_fontSize;
  CModeMoveButtons m_move;
};
