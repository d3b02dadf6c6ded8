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
#include "modes/ModeListRecord.h"
#include "modes/ModePropertyPage.h"
#include "modes/MyListBox.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"

class CQuoteModeData;

// An alert as the page lists it: its market, id and name, and the mark its entry is coloured by.
struct QuoteAlertRecord : ModeListRecord {
  int market = 0;
  std::string id;
  std::string name;
};

class CModePP_Quote_3 : public CModePropertyPage {
 public:
  CModePP_Quote_3();
  ~CModePP_Quote_3() override;

  void LoadData() override;
  // The chosen alerts, the checked ones and the three conditions into the copy; FALSE (after the range message)
  // for a threshold out of range on a checked market.
  BOOL SaveData() override;
  BOOL OnApply() override { return SaveData(); }

  // The market an alert group's display name names (strings 47343 to 47345): 1, 7, 8, or -1.
  static int MarketOfGroupName(const std::string& name);
  // The suffix of an alert's market in the chosen list (strings 47340 to 47342); empty for other markets.
  static std::string MarketSuffix(int market);

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override {}
  void OnDestroy() override;

 private:
  // One alert group of the group combo: its group type and name, its sub-groups' alert ids, its market's alerts.
  struct AlertGroup {
    int groupType = 0;
    std::string name;
    int market = -1;
    std::vector<std::string> subs;
    std::vector<std::vector<std::string>> subIds;
    std::vector<std::unique_ptr<QuoteAlertRecord>> records;
  };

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
  AlertGroup* SelectedGroup();

  CModeChooserPair m_pair;
  CMyListBox m_available;
  CCheckBox m_chosen;
  CImageList m_buttonImages;
  CKVIconButton m_btnUp;
  CKVIconButton m_btnDown;
  std::array<CDeltaSpinBox, 3> m_spins;
  std::array<int, 3> m_values{};
  std::vector<AlertGroup> m_groups;
  BOOL m_bTradeHongKong = FALSE;
};
