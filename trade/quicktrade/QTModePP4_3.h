#pragma once
// CQTModePP4_3: the colours page of the quick-trade settings: the ladder's 14 colour items with their background
// and text colours in a colour list, and the font size. A chosen colour goes into the page's item at once and into
// the settings on OK; the default button puts the starting colours into the settings copy at once.

#include <map>
#include <vector>

#include "config/ColorChoiceList.h"
#include "config/FieldColorItem.h"
#include "platform/ui/PropertySheet.h"
#include "trade/quicktrade/QTModeData4.h"
#include "trade/quicktrade/SelectFieldColorListCtrl4.h"

class CQTModePP4_3 : public CPropertyPage {
 public:
  CQTModePP4_3();

  // Stores the font size and every item's colours into the settings (an item the colour set lacks is not added).
  virtual BOOL SaveData();
  // The default button: font size 1 and the starting colour items, into the settings copy at once.
  virtual void SetDefaultSetting();
  virtual void LoadData();

  // What the colour list asks of its page: the starting colour of a row's item and the column's own choices.
  COLORREF GetItemDefaultColor(int row, int column) const;
  BOOL GetColumnChoices(int column, int* count, const COLORREF** colors) const;
  // The page's item of a row (null outside the list).
  const FieldColorItem* GetRowItem(int row) const;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override { SaveData(); }

 private:
  CQTModeData4* Data() const;
  void RebuildList();
  void SizeColumns();

  CSelectFieldColorListCtrl4 m_list;
  int m_fontSize = 1;
  std::vector<FieldColorItem> m_items;
  std::map<int, int> m_itemIndex;  // item number -> index into m_items
  std::vector<int> m_shown;        // the items of the list's rows, in item-number order
  // Choices of the background and the text column; empty: the colour set's colours.
  ColorChoiceList m_choices[2];
};
