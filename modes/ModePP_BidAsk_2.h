#pragma once
// The bid/ask sheet's second page: the charts the pane offers as tabs, in order, each ticked when it is one
// of the selected ones, the title switch and the fonts. The charts and faces go into the copy when the sheet
// applies; the title and the size when clicked.

#include <memory>
#include <string>
#include <vector>

#include "controls/FontSizeCombo.h"
#include "modes/ModeMoveButtons.h"
#include "modes/ModePropertyPage.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ListBox.h"

class CBidAskModeData;

class CModePP_BidAsk_2 : public CModePropertyPage {
 public:
  CModePP_BidAsk_2();
  ~CModePP_BidAsk_2() override;

  void LoadData() override;
  // Always TRUE: no chart at all is allowed.
  BOOL SaveData() override;
  BOOL OnApply() override { return SaveData(); }

  CListBox& GetOffered() { return m_offered; }
  CCheckListBox& GetChosen() { return m_chosen; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}
  void OnPaint(CDC& dc) override;

 private:
  CBidAskModeData* Data() const;
  bool IsChosen(const std::string& text) const;
  void FillOffered();
  void UpdateAddRemove();
  void UpdateMoveButtons();
  void OnAdd();
  void OnRemove();
  void OnMove(int step);

  CListBox m_offered;
  CCheckListBox m_chosen;
  CFontSizeCombo m_fontSize;
  CModeMoveButtons m_move;
};
