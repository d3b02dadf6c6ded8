#pragma once
// The bid/ask sheet's first page: the market whose statistics the pane shows (the sub-groups of the market
// statistics groups), whether the chart and the table show, the chart's type, line width and rotation, the
// records' frequency, the table's columns and data mode, the orders at the day's limits and the summed-series
// filter. Parts, tabs, type, rotation, frequency and market go into the sheet's copy when clicked; the rest
// when the sheet applies, after the page's checks.

#include <array>
#include <string>
#include <vector>

#include "controls/LineWidthComboBox.h"
#include "modes/BidAskSheetConstants.h"
#include "modes/ModePropertyPage.h"
#include "platform/ui/KVSpinBox.h"

class CBidAskModeData;

class CModePP_BidAsk_1 : public CModePropertyPage {
 public:
  CModePP_BidAsk_1();

  void LoadData() override;
  // FALSE after its message for no part shown (43504), the filter on with no digit (43533), no column (43524)
  // or a rotation period out of range.
  BOOL SaveData() override;
  BOOL OnApply() override { return SaveData(); }

  // The symbols of each listed sub-group joined by commas, parallel to the market box's items.
  const std::vector<std::string>& GetEntrySymbols() const { return m_entrySymbols; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override {}
  void OnPaint(CDC& dc) override;

 private:
  CBidAskModeData* Data() const;
  void FillGroups();
  // What the chart and table switches enable.
  void EnableParts();
  void RebuildDataType();

  std::vector<std::string> m_entrySymbols;
  int m_cycleTime = 5;
  int m_checkedColumns = 0;
  std::array<int, kBidAskColumnBoxes> m_columns{};
  int m_dataMode = 1;
  int m_upDownLimit = 1;
  int m_dataType = 0;
  std::array<int, kBidAskDataTypeBoxes> m_dataTypeStates{};
  CKVSpinBox m_spinCycle;
  CKvLineWidthComboBox m_lineWidth;
};
