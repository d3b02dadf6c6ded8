#pragma once
// The signal sheet's filter page: which signals the pane lets through, by price and by average volume per
// market (each set in its thresholds dialog), by exchange and by a watch list. The two thresholds switches
// clear their markets' flags at once when unchecked; the rest goes into the copy when the sheet applies.

#include "ext/symbols/ListID.h"
#include "modes/ModePropertyPage.h"
#include "modes/SignalExchangeList.h"

class CSignalModeData;

class CModePP_Signal_3 : public CModePropertyPage {
 public:
  CModePP_Signal_3();

  void LoadData() override;
  // FALSE after its message for a price (43527) or average-volume (43528) filter with no market set, or an
  // exchange filter with no exchange checked (43512).
  BOOL SaveData() override;
  BOOL OnApply() override { return SaveData(); }

  CCheckListBox& GetExchanges() { return m_exchanges.List(); }
  // The markets of the signal categories (bit 1 Taiwan, 2 Hong Kong, 4 mainland China).
  BYTE GetMarketMask() const { return m_mask; }
  // The signal categories' markets as the thresholds dialogs' mask.
  static BYTE SignalMarketMask();

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}

 private:
  CSignalModeData* Data() const;
  // The thresholds dialog of prices (true) or average volumes over the copy's six markets.
  void EditThresholds(bool price);
  void ChooseList();

  CListID m_listId;
  BOOL m_hasPrice = FALSE;
  BOOL m_hasAvgVol = FALSE;
  BYTE m_mask = 0;
  CSignalExchangeList m_exchanges;
};
