#pragma once
// The quote sheet's alert page: the alerts the table watches and marks on its rows, picked from the alert groups
// (group type 21, and 102 for a user with its feature code), put in order and checked; the market conditions of
// Taiwan, Hong Kong and Shanghai with their thresholds; and the message-field switch. The alerts and the
// conditions reach the copy when the sheet applies; the switch at once.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ext/ui/DeltaSpinBox.h"
#include "modes/CheckBox.h"
#include "modes/ModeChooserPair.h"
#include "modes/ModePropertyPage.h"
#include "modes/QuoteAlertChoices.h"
#include "modes/MyListBox.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"

class CQuoteModeData;

class CModePP_Quote_3 : public CModePropertyPage {
 public:
  CModePP_Quote_3();
  ~CModePP_Quote_3() override;

  void LoadData() override;
  // The chosen alerts, the checked ones and the three conditions into the copy; FALSE (after the range message)
  // for a threshold out of range on a checked market.
  BOOL SaveData() override;
  BOOL OnApply() override { return SaveData(); }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override {}
  void OnDestroy() override;

 private:
  CQuoteModeData* Data() const;
  void LoadGroups();
  void FillSubGroups();
  // The selected sub-group's alerts not chosen yet, those of mark 0 first, then 1, then 2.
  void FillAvailable();
  void FillChosen();
  void LoadConditions();
  void ShowSpin(int market);
  void OnAdd();
  void OnRemove();
  const QuoteAlertGroup* SelectedGroup() const;

  CModeChooserPair m_pair;
  CMyListBox m_available;
  CCheckBox m_chosen;
  CImageList m_buttonImages;
  CKVIconButton m_btnUp;
  CKVIconButton m_btnDown;
  std::array<CDeltaSpinBox, 3> m_spins;
  std::array<int, 3> m_values{};
  std::vector<QuoteAlertGroup> m_groups;
};
