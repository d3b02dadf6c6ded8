#pragma once
// The quote sheet's general page: the symbol list the table shows and its groups, the column set with its
// fields' names, the fonts, the matrix of grids, page cycling and the table's display switches. Switches are
// written into the sheet's copy when clicked; the numbers, faces and the rest when the sheet applies.

#include <string>
#include <vector>

#include "controls/FontSizeCombo.h"
#include "modes/ModePropertyPage.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/KVSpinBox.h"

class CKVTitle;
class CQuoteModeData;

class CModePP_Quote_1 : public CModePropertyPage {
 public:
  CModePP_Quote_1();

  void LoadData() override;
  // The ranges checked (a refusal keeps the sheet open), then the numbers, faces and switches into the copy.
  BOOL SaveData() override;
  BOOL OnApply() override { return SaveData(); }

  // The field names of a column set joined by blanks, a line break where a line would pass `lineWidth` pixels
  // times the lines so far; the widths as `measure` gives them. The first name never starts a line.
  template <class Measure>
  static std::string JoinFieldNames(const std::vector<std::string>& names, int lineWidth, Measure&& measure);

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override {}
  void OnPaint(CDC& dc) override;

 private:
  CQuoteModeData* Data() const;
  // The column set shown when the copy's is unknown: the default set's id (the copy keeps its own).
  std::string ShownTitleListID() const;
  void FillTitleLists();
  void SelectTitleList(const std::string& id);
  void OnTitleListChanged();
  void RefreshFieldText();
  void ShowListName(int type, const std::string& name);
  void EnableSortRadios();
  void OnChooseList();
  void OnEditListGroups();
  void OnNewTitleList();
  void OnEditTitleList();

  int m_nCycleTime = 3;
  int m_nRows = 1;
  int m_nColumns = 1;
  CImageList m_buttonImages;
  CKVIconButton m_btnTitleNew;
  CKVIconButton m_btnTitleEdit;
  CKVSpinBox m_spinRows;
  CKVSpinBox m_spinColumns;
  CKVSpinBox m_spinCycle;
  CFontSizeCombo m_fontSize;
};

template <class Measure>
std::string CModePP_Quote_1::JoinFieldNames(const std::vector<std::string>& names, int lineWidth, Measure&& measure) {
  std::string text;
  int lines = 1;
  for (const std::string& name : names) {
    if (text.empty()) {
      text = name;
      continue;
    }
    if (measure(text) + measure(name) > lineWidth * lines) {
      text += "\r\n";
      ++lines;
    } else {
      text += " ";
    }
    text += name;
  }
  return text;
}
