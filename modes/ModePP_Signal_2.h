#pragma once
// The signal sheet's alerts page: the alert kinds the pane lists, picked from the signal categories (the
// market's, and the broker's own where the login has that feature) and their sub-categories, in order, each
// ticked when it is active. The lists colour each alert by its market.

#include <memory>
#include <string>
#include <vector>

#include "modes/CheckBox.h"
#include "modes/ModeMoveButtons.h"
#include "modes/ModePropertyPage.h"
#include "modes/MyListBox.h"

class CSignalModeData;

// An alert definition as the lists show it: its market kind (the entry's mark), id, name and level 0 to 2.
struct SignalAlertRecord : ModeListRecord {
  std::string id;
  std::string name;
  int level = 0;
};

class CModePP_Signal_2 : public CModePropertyPage {
 public:
  CModePP_Signal_2();
  ~CModePP_Signal_2() override;

  void LoadData() override;
  // FALSE after message 43523 with no alert chosen, or 43509 with none ticked.
  BOOL SaveData() override;
  BOOL OnApply() override { return SaveData(); }

  CMyListBox& GetOffered() { return m_offered; }
  CCheckBox& GetChosen() { return m_chosen; }
  // The market kind a category's name tells (1, 7 or 8); -1 for none.
  static int MarketOfName(const std::string& name);

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;
  void OnOK() override {}

 private:
  struct Category {
    int groupType = 0;
    std::string name;
    int market = -1;
    std::vector<std::string> subGroups;
    std::vector<std::vector<std::string>> subSymbols;
    std::vector<std::unique_ptr<SignalAlertRecord>> definitions;
  };

  CSignalModeData* Data() const;
  void BuildCategories();
  void FillSubCategories();
  // The selected sub-category's alerts less the chosen ones, by level.
  void FillOffered();
  bool IsChosen(const std::string& id) const;
  std::string ChosenText(const SignalAlertRecord& record) const;
  void UpdateAddRemove();
  void UpdateMoveButtons();
  void OnAdd();
  void OnRemove();
  void OnMove(int step);

  std::vector<Category> m_categories;
  // Chosen alerts with no definition in any category, kept under their id so that applying does not drop them.
  std::vector<std::unique_ptr<SignalAlertRecord>> m_unlisted;
  CMyListBox m_offered;
  CCheckBox m_chosen;
  CModeMoveButtons m_move;
};
