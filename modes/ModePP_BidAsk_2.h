#pragma once
// The bid/ask sheet's second page: the charts the pane offers as tabs, in order, each ticked when it is one
// of the selected ones, the title switch and the fonts. The charts and faces go into the copy when the sheet
// applies; the title and the size when clicked.

#include <memory>
#include <string>
#include <vector>

#include "controls/FontSizeCombo.h"
#include "modes/BidAskChartLists.h"
#include "modes/ModePropertyPage.h"

class CBidAskModeData;

class CModePP_BidAsk_2 : public CModePropertyPage {
 public:
  CModePP_BidAsk_2();
  ~CModePP_BidAsk_2() override;

  void LoadData() override;
  // Always TRUE: no chart at all is allowed.
  BOOL SaveData() override;
  BOOL OnApply() override { return SaveData(); }

  CListBox& GetOffered() { return m_charts.Offered(); }
  CCheckListBox& GetChosen() { return m_charts.Chosen(); }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}
  void OnPaint(CDC& dc) override;

 private:
  CBidAskModeData* Data() const;

  CBidAskChartLists m_charts;
  CFontSizeCombo m_fontSize;
};
