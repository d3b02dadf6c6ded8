#pragma once
// The option sheet's second page: which columns the chain shows and in what order. The offered fields on the
// left, the chosen columns on the right ending in a blank entry where a column added with nothing else selected
// goes; the chosen order becomes "TitleID" when the sheet applies, and the grids then lay out their widths
// afresh.

#include <memory>
#include <string>
#include <vector>

#include "modes/ModePropertyPage.h"
#include "modes/OptionColumnLists.h"

class COptionModeData;

class CModePP_Option_2 : public CModePropertyPage {
 public:
  CModePP_Option_2();
  ~CModePP_Option_2() override;

  void LoadData() override;
  // FALSE with message 43524 when no column is chosen.
  BOOL SaveData() override;
  BOOL OnApply() override { return SaveData(); }

  CListBox& GetOffered() { return m_lists.Offered(); }
  CListBox& GetChosen() { return m_lists.Chosen(); }
  // The name the column-title library gives a field; empty when it has none.
  static std::string FieldName(UINT field);

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}

 private:
  COptionModeData* Data() const;
  std::vector<UINT> m_titleIds;
  COptionColumnLists m_lists;
};
