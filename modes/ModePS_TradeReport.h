#pragma once
// CModePS_TradeReport: the settings sheet of the quick report pane (mode 15) over a copy of its
// CQuickReportModeData, with one page, CModePP_TradeReport_1: the Layout picked by a radio button and, for the
// lists and views that exist per account market, by the market rows the active trade service's accounts
// support; and the trade-bar sync type of the mini-trade layout.

#include <memory>

#include "modes/ModePropertySheet.h"
#include "modes/ModePropertyPage.h"

class CQuickReportModeData;

constexpr UINT IDD_MODE_TRADE_REPORT_1 = 330;

// The page's controls: the radios (1178 + a layout for a layout of its own), the market combos of the radios
// 1178 (orders), 1188 (working orders), 1179 (fills) and 1181 (holdings), the account views' combo and the
// sync type's combo.
constexpr int IDC_TRADE_REPORT_RADIO_ORDERS = 1178;
constexpr int IDC_TRADE_REPORT_RADIO_FILLS = 1179;
constexpr int IDC_TRADE_REPORT_RADIO_HOLDINGS = 1181;
constexpr int IDC_TRADE_REPORT_RADIO_POSITIONS = 1182;
constexpr int IDC_TRADE_REPORT_RADIO_MINI_TRADE = 1186;
constexpr int IDC_TRADE_REPORT_RADIO_EQUITY = 1187;
constexpr int IDC_TRADE_REPORT_RADIO_WORKING = 1188;
constexpr int IDC_TRADE_REPORT_RADIO_VIEWS = 1189;
constexpr int IDC_TRADE_REPORT_COMBO_ORDERS = 1275;
constexpr int IDC_TRADE_REPORT_COMBO_FILLS = 1276;
constexpr int IDC_TRADE_REPORT_COMBO_HOLDINGS = 1278;
constexpr int IDC_TRADE_REPORT_COMBO_SYNC = 1279;
constexpr int IDC_TRADE_REPORT_COMBO_WORKING = 1285;
constexpr int IDC_TRADE_REPORT_COMBO_VIEWS = 1286;
constexpr int IDC_TRADE_REPORT_PAGE_NOTE = 1151;

class CModePP_TradeReport_1 : public CModePropertyPage {
 public:
  CModePP_TradeReport_1();

  // The sheet's copy into the controls: the market rows, the views' and sync combos, the layout's radio.
  void LoadData() override;
  // The controls into the sheet's copy; always TRUE.
  BOOL SaveData() override;
  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;

  int GetEditedLayout() const { return m_layout; }
  int GetSyncType() const { return m_syncType; }
  // The radio that shows a layout.
  static int RadioOfLayout(int layout);

 protected:
  // The wizard's twin of the page: its template, the combo of the holdings radio, and whether the working
  // orders' combo takes the row of the orders' combo.
  CModePP_TradeReport_1(UINT templateId, int holdingsCombo, bool workingFollowsOrders);
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnApply() override { return SaveData(); }
  void OnOK() override {}
  // The settings the page edits: its sheet's copy.
  virtual CQuickReportModeData* Data() const;
  // The radios, their combos and the sync combo (the settings page also gives the sync combo its note).
  void BuildControls(CDialogTemplate& tpl, bool withNote);

 private:
  int ComboOfRadio(int radio) const;
  // Market combos shown only while system pages may be edited; the radios of markets the accounts do not
  // trade hidden, the others one below the other.
  void LayoutControls();
  void FillCombos();
  // Checks the layout's radio and enables only its combo.
  void SelectRadio();
  // The layout of the checked radio (its combo's row for a radio of market rows).
  void RecomputeLayout(int radio);

  int m_holdingsCombo = IDC_TRADE_REPORT_COMBO_HOLDINGS;
  bool m_workingFollowsOrders = false;
  int m_layout = 0;
  BOOL m_syncTradeBar = FALSE;
  int m_syncType = -1;
  int m_support = 0;
};

class CModePS_TradeReport : public CModePropertySheet {
 public:
  CModePS_TradeReport(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);
  CQuickReportModeData* GetQuickReportData() const;
  CModePP_TradeReport_1& GetPage1() { return m_page1; }

 private:
  CModePP_TradeReport_1 m_page1;
};
