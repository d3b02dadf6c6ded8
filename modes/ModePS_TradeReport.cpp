/*
 * Runs a settings page on which one layout number is picked with radio buttons and, for some of
 * them, a combo row. LoadData takes the layout and sync type from the sheet's copy into members,
 * fills the combos and checks the matching radio. From then on OnCommand keeps the members in step
 * with the user's choices, and SaveData writes them to the copy. kRadioRows drives the building,
 * placing, enabling and click handling alike. The account support has to be read first, because
 * both the placing and the filling test its bits.
 */
#include "modes/ModePS_TradeReport.h"

#include <iterator>

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModeSheetCopy.h"
#include "modes/ModeSheetHooks.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/QuickReportModeData.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

constexpr const char* kTradeReportSheetIdentity = "659AAB91-AB0B-497d-B938-2A5B0BB3CEC3";
// The page's texts, in the order of their strings from IDS_MODE_TRADE_REPORT_TEXT_FIRST.
enum TradeReportTextId : UINT {
  kTextTradeReportPage = 0,
  kTextTradeReportViews,
  kTextTradeReportSync,
};

std::string TradeReportText(TradeReportTextId text) { return LoadString(IDS_MODE_TRADE_REPORT_TEXT_FIRST + text); }

// The account-market rows: the support bit, the text and the layout of each market combo (-1: no row).
struct MarketRow {
  int support;
  UINT text;
  int orders, working, fills, holdings;
};
// FillCombos adds these rows in this order, with the layout number as item data. Orders and
// working orders both have a layout in every row, so equal indexes in their combos mean the same
// market; the wizard's copying of the selected index relies on that.
constexpr MarketRow kMarketRows[] = {
    {CQuickReportModeData::kSupportStock, 37497, QRL_STOCK_ORDERS, QRL_STOCK_WORKING_ORDERS, QRL_STOCK_FILLS,
     QRL_STOCK_HOLDINGS},
    {CQuickReportModeData::kSupportFutOpt, 37498, QRL_FUTOPT_ORDERS, QRL_FUTOPT_WORKING_ORDERS, QRL_FUTOPT_FILLS, -1},
    {CQuickReportModeData::kSupportOverseas, 37499, QRL_OVERSEAS_ORDERS, QRL_OVERSEAS_WORKING_ORDERS,
     QRL_OVERSEAS_FILLS, QRL_OVERSEAS_HOLDINGS},
};
// The account views' combo: their titles and layouts.
constexpr int kViewLayouts[] = {QRL_STOCK_UNREALIZED, QRL_STOCK_TRANSACTIONS, QRL_BANK_BALANCE, QRL_MONEY_BALANCE};
// The sync types' combo: texts 62963.. and their values.
constexpr UINT kSyncTextFirst = 62963;
// The position here is also the offset of the text: -1 is shown with 62963, 0 with 62964 and 2
// with 62966. A new value needs its string at the matching place.
constexpr int kSyncTypes[] = {-1, 0, 1, 2};

// The radios in their order on the page, and the combo each takes its layout from (0: none; the holdings
// combo stands for the page's own, see ComboOfRadio).
struct RadioRow {
  int radio;
  int combo;
  UINT text;
};
// The page order differs from the id order: working orders come second but have id 1188. Code
// therefore walks this table and does not count through ids. A text of 0 makes BuildControls use
// the page's own views text.
constexpr RadioRow kRadioRows[] = {
    {IDC_TRADE_REPORT_RADIO_ORDERS, IDC_TRADE_REPORT_COMBO_ORDERS, 51055},
    {IDC_TRADE_REPORT_RADIO_WORKING, IDC_TRADE_REPORT_COMBO_WORKING, 51071},
    {IDC_TRADE_REPORT_RADIO_FILLS, IDC_TRADE_REPORT_COMBO_FILLS, 51056},
    {IDC_TRADE_REPORT_RADIO_HOLDINGS, IDC_TRADE_REPORT_COMBO_HOLDINGS, 51069},
    {IDC_TRADE_REPORT_RADIO_POSITIONS, 0, 51059},
    {IDC_TRADE_REPORT_RADIO_MINI_TRADE, 0, 51062},
    {IDC_TRADE_REPORT_RADIO_EQUITY, 0, 51070},
    {IDC_TRADE_REPORT_RADIO_VIEWS, IDC_TRADE_REPORT_COMBO_VIEWS, 0},
};

// The page's geometry: radios at the left one below the other, their combos beside them.
constexpr int kRadioLeft = 12;
constexpr int kRadioRight = 180;
constexpr int kComboLeft = 190;
constexpr int kComboRight = 400;
constexpr int kPageRowTop = 12;
constexpr int kPageRowHeight = 22;
// Rows start 28 apart (22 high and a gap of 6), so the eight radios are built at tops 12 to 208
// and the sync combo at 236.
constexpr int kPageRowGap = 6;

// Selects the row whose item data is the value, else the first row.
void SelectData(CComboBox* combo, int value) {
  if (combo == nullptr) return;
  // An empty combo gets -1, which means no selection, so readers of GetCurSel have to test for a
  // negative index.
  int chosen = combo->GetCount() > 0 ? 0 : -1;
  for (int i = 0; i < combo->GetCount(); ++i)
    if (static_cast<int>(combo->GetItemData(i)) == value) chosen = i;
  combo->SetCurSel(chosen);
}

void AddRow(CComboBox* combo, const std::string& text, int value) {
  if (combo == nullptr) return;
  const int index = combo->AddString(text);
  // The value is stored as item data and cast back to int when read, so the sync value -1 survives
  // the trip.
  if (index >= 0) combo->SetItemData(index, static_cast<DWORD_PTR>(value));
}

}  // namespace

// ---- the page ------------------------------------------------------------------------------------------------

CModePP_TradeReport_1::CModePP_TradeReport_1() : CModePropertyPage(IDD_MODE_TRADE_REPORT_1) {}

CModePP_TradeReport_1::CModePP_TradeReport_1(UINT templateId, int holdingsCombo, bool workingFollowsOrders)
    : CModePropertyPage(templateId), m_holdingsCombo(holdingsCombo), m_workingFollowsOrders(workingFollowsOrders) {}

int CModePP_TradeReport_1::ComboOfRadio(int radio) const {
  // The table names the settings page's holdings combo and this lookup swaps in the page's own.
  // Use row.combo only to test for 0 or as a marker; the id of a control has to come from here.
  for (const RadioRow& row : kRadioRows)
    if (row.radio == radio) return row.combo == IDC_TRADE_REPORT_COMBO_HOLDINGS ? m_holdingsCombo : row.combo;
  return 0;
}

CQuickReportModeData* CModePP_TradeReport_1::Data() const {
  // Null when the page sits in another kind of sheet. ReadModeData and WriteModeData accept that,
  // since their own cast then gives null and they return without a change.
  auto* sheet = dynamic_cast<CModePS_TradeReport*>(GetSheet());
  return sheet != nullptr ? sheet->GetQuickReportData() : nullptr;
}

int CModePP_TradeReport_1::RadioOfLayout(int layout) {
  // A list that exists per market has one radio for several layouts, so those layouts are named
  // case by case.
  switch (layout) {
    case 0: case 2: case 9: case 11: case 14: case 15: return IDC_TRADE_REPORT_RADIO_ORDERS;
    case 1: case 10: case 12: case 16: case 17: case 18: return IDC_TRADE_REPORT_RADIO_FILLS;
    case 3: case 5: return IDC_TRADE_REPORT_RADIO_HOLDINGS;
    case 19: return IDC_TRADE_REPORT_RADIO_EQUITY;
    case 20: case 21: case 22: return IDC_TRADE_REPORT_RADIO_WORKING;
    case 23: case 24: case 25: case 26: return IDC_TRADE_REPORT_RADIO_VIEWS;
    // What is left follows the id rule: layout 4 gives 1178 + 4 = 1182, the positions radio, and 8
    // gives 1186, the mini-trade radio. RecomputeLayout subtracts the same base to go back.
    default: return IDC_TRADE_REPORT_RADIO_ORDERS + layout;
  }
}

void CModePP_TradeReport_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(TradeReportText(kTextTradeReportPage)).Size(424, 320);
  BuildControls(tpl, true);
}

void CModePP_TradeReport_1::BuildControls(CDialogTemplate& tpl, bool withNote) {
  int top = kPageRowTop;
  for (const RadioRow& row : kRadioRows) {
    const std::string text = row.text != 0 ? LoadString(row.text) : std::string(TradeReportText(kTextTradeReportViews));
    tpl.Button(row.radio, text, CRect(kRadioLeft, top, kRadioRight, top + kPageRowHeight), BS_AUTORADIOBUTTON);
    // On Windows a combo's rectangle includes its dropped list, hence the 120 added below the row.
    if (row.combo != 0) tpl.ComboBox(ComboOfRadio(row.radio), CRect(kComboLeft, top, kComboRight, top + kPageRowHeight + 120));
    top += kPageRowHeight + kPageRowGap;
  }
  if (withNote)
    tpl.Static(IDC_TRADE_REPORT_PAGE_NOTE, TradeReportText(kTextTradeReportSync),
               CRect(kRadioLeft, top + 4, kRadioRight, top + 4 + kPageRowHeight));
  tpl.ComboBox(IDC_TRADE_REPORT_COMBO_SYNC, CRect(kComboLeft, top, kComboRight, top + kPageRowHeight + 120));
}

BOOL CModePP_TradeReport_1::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  // Has to come before the next two calls: LayoutControls hides radios by these bits and
  // FillCombos chooses the market rows by them.
  m_support = GetQuickReportAccountSupport();
  LayoutControls();
  LoadData();
  return TRUE;
}

void CModePP_TradeReport_1::LayoutControls() {
  const bool editSystem = IsModeSheetEditSystemPage();
  // The views' combo is not in this list, so it does not depend on system page editing. Hidden
  // market combos are still filled, and RecomputeLayout still takes the layout from their selected
  // row.
  for (int combo : {IDC_TRADE_REPORT_COMBO_ORDERS, IDC_TRADE_REPORT_COMBO_WORKING, IDC_TRADE_REPORT_COMBO_FILLS,
                    m_holdingsCombo})
    if (CWnd* control = GetDlgItem(combo)) {
      control->ShowWindow(editSystem ? SW_SHOW : SW_HIDE);
      control->EnableWindow(editSystem ? TRUE : FALSE);
    }
  // Equity is hidden whatever the accounts support. Holdings and views need the stock bit and
  // positions the futures and options bit, while the other radios stay on the page for every
  // account.
  const auto hidden = [this](int radio) {
    if (radio == IDC_TRADE_REPORT_RADIO_EQUITY) return true;
    if (radio == IDC_TRADE_REPORT_RADIO_HOLDINGS || radio == IDC_TRADE_REPORT_RADIO_VIEWS)
      return (m_support & CQuickReportModeData::kSupportStock) == 0;
    if (radio == IDC_TRADE_REPORT_RADIO_POSITIONS) return (m_support & CQuickReportModeData::kSupportFutOpt) == 0;
    return false;
  };
  int top = kPageRowTop;
  // A hidden row does not advance top, so no hole is left. With stock support alone, positions and
  // equity drop out: holdings stands at 96, mini trade at 124, views at 152, and the sync combo
  // ends up at 180.
  for (const RadioRow& row : kRadioRows) {
    CWnd* radio = GetDlgItem(row.radio);
    CWnd* combo = row.combo != 0 ? GetDlgItem(ComboOfRadio(row.radio)) : nullptr;
    if (radio == nullptr) continue;
    if (hidden(row.radio)) {
      radio->ShowWindow(SW_HIDE);
      radio->EnableWindow(FALSE);
      if (combo != nullptr) {
        combo->ShowWindow(SW_HIDE);
        combo->EnableWindow(FALSE);
      }
      continue;
    }
    // The shown radios one below the other; a combo goes with its radio.
    radio->MoveWindow(CRect(kRadioLeft, top, kRadioRight, top + kPageRowHeight), TRUE);
    if (combo != nullptr) combo->MoveWindow(CRect(kComboLeft, top, kComboRight, top + kPageRowHeight + 120), TRUE);
    top += kPageRowHeight + kPageRowGap;
  }
  if (CWnd* note = GetDlgItem(IDC_TRADE_REPORT_PAGE_NOTE)) note->MoveWindow(CRect(kRadioLeft, top + 4, kRadioRight, top + 4 + kPageRowHeight), TRUE);
  if (CWnd* sync = GetDlgItem(IDC_TRADE_REPORT_COMBO_SYNC)) sync->MoveWindow(CRect(kComboLeft, top, kComboRight, top + kPageRowHeight + 120), TRUE);
}

void CModePP_TradeReport_1::ReadModeData(CModeData* data) {
  auto* quick = dynamic_cast<CQuickReportModeData*>(data);
  if (quick == nullptr) return;
  m_syncTradeBar = quick->GetSyncTradeBar();
  m_syncType = quick->GetEffectiveSyncType();
  m_layout = quick->GetLayout();
}

void CModePP_TradeReport_1::WriteModeData(CModeData* data) {
  auto* quick = dynamic_cast<CQuickReportModeData*>(data);
  if (quick == nullptr) return;
  // m_layout starts at 0, so the page must have been loaded before it is stored, or layout 0 would
  // replace the one in the data. The sheet's ValidatePages keeps to this by skipping pages that
  // are not initialised.
  quick->SetLayout(m_layout);
  // For another layout the sync type already in the data stays as it was, even if the member
  // differs.
  if (m_layout == QRL_MINI_TRADE) quick->SetSyncType(m_syncType);
}

void CModePP_TradeReport_1::FillCombos() {
  auto* orders = GetDlgItemAs<CComboBox>(IDC_TRADE_REPORT_COMBO_ORDERS);
  auto* working = GetDlgItemAs<CComboBox>(IDC_TRADE_REPORT_COMBO_WORKING);
  auto* fills = GetDlgItemAs<CComboBox>(IDC_TRADE_REPORT_COMBO_FILLS);
  auto* holdings = GetDlgItemAs<CComboBox>(m_holdingsCombo);
  for (CComboBox* combo : {orders, working, fills, holdings})
    if (combo != nullptr) combo->ResetContent();
  // The combos were emptied first because LoadData can run again on an open page, for instance
  // after the defaults were loaded; without that the rows would double.
  for (const MarketRow& row : kMarketRows) {
    if ((m_support & row.support) == 0) continue;
    const std::string text = LoadString(row.text);
    AddRow(orders, text, row.orders);
    AddRow(working, text, row.working);
    AddRow(fills, text, row.fills);
    if (row.holdings >= 0) AddRow(holdings, text, row.holdings);
  }
  // All four get the same layout, but at most the combo that lists it finds a match. The others
  // fall back to their first row, which is what a later click on their radio will choose.
  for (CComboBox* combo : {orders, working, fills, holdings}) SelectData(combo, m_layout);
  // The wizard's working orders stand on the orders' market row.
  if (m_workingFollowsOrders && orders != nullptr && working != nullptr) working->SetCurSel(orders->GetCurSel());
  if (auto* views = GetDlgItemAs<CComboBox>(IDC_TRADE_REPORT_COMBO_VIEWS)) {
    views->ResetContent();
    for (int layout : kViewLayouts) AddRow(views, LoadString(GetQuickReportLayoutTitle(layout)), layout);
    SelectData(views, m_layout);
  }
  if (auto* sync = GetDlgItemAs<CComboBox>(IDC_TRADE_REPORT_COMBO_SYNC)) {
    sync->ResetContent();
    for (std::size_t i = 0; i < std::size(kSyncTypes); ++i)
      AddRow(sync, LoadString(kSyncTextFirst + static_cast<UINT>(i)), kSyncTypes[i]);
    SelectData(sync, m_syncType);
  }
}

void CModePP_TradeReport_1::SelectRadio() {
  // All combos are disabled before one is enabled, so the combo of the previously chosen layout
  // does not stay active after a reload.
  for (const RadioRow& row : kRadioRows)
    if (CWnd* control = row.combo != 0 ? GetDlgItem(ComboOfRadio(row.radio)) : nullptr) control->EnableWindow(FALSE);
  const int radio = RadioOfLayout(m_layout);
  for (const RadioRow& row : kRadioRows) CheckDlgButton(row.radio, row.radio == radio ? BST_CHECKED : BST_UNCHECKED);
  if (CWnd* combo = GetDlgItem(ComboOfRadio(radio))) combo->EnableWindow(TRUE);
  if (CWnd* sync = GetDlgItem(IDC_TRADE_REPORT_COMBO_SYNC)) sync->EnableWindow(m_layout == QRL_MINI_TRADE ? TRUE : FALSE);
}

void CModePP_TradeReport_1::LoadData() {
  // The order matters: FillCombos and SelectRadio work from the members that ReadModeData sets
  // here.
  ReadModeData(Data());
  FillCombos();
  SelectRadio();
}

void CModePP_TradeReport_1::RecomputeLayout(int radio) {
  const int comboId = ComboOfRadio(radio);
  if (comboId != 0) {
    auto* combo = GetDlgItemAs<CComboBox>(comboId);
    // With no combo or no selected row the layout keeps its previous value.
    const int selection = combo != nullptr ? combo->GetCurSel() : -1;
    if (selection >= 0) m_layout = static_cast<int>(combo->GetItemData(selection));
  } else if (radio == IDC_TRADE_REPORT_RADIO_EQUITY) {
    // Subtracting ids would give 1187 - 1178 = 9 here, which RadioOfLayout counts as an orders
    // layout, so this radio names its layout outright.
    m_layout = QRL_FUTOPT_EQUITY;
  } else {
    m_layout = radio - IDC_TRADE_REPORT_RADIO_ORDERS;
  }
  // For a radio without a combo comboId is 0, which no control found here has, so every combo of
  // the table ends up disabled.
  for (const RadioRow& row : kRadioRows) {
    const int id = row.combo != 0 ? ComboOfRadio(row.radio) : 0;
    if (CWnd* control = id != 0 ? GetDlgItem(id) : nullptr) control->EnableWindow(id == comboId ? TRUE : FALSE);
  }
  if (CWnd* sync = GetDlgItem(IDC_TRADE_REPORT_COMBO_SYNC)) sync->EnableWindow(m_layout == QRL_MINI_TRADE ? TRUE : FALSE);
}

BOOL CModePP_TradeReport_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  for (const RadioRow& row : kRadioRows) {
    if (id == row.radio && code == BN_CLICKED) {
      // Every radio of the table is set, so exactly the clicked one is checked when a later combo
      // change looks for the checked radio.
      for (const RadioRow& other : kRadioRows) CheckDlgButton(other.radio, other.radio == id ? BST_CHECKED : BST_UNCHECKED);
      RecomputeLayout(id);
      return TRUE;
    }
    if (row.combo != 0 && id == ComboOfRadio(row.radio) && code == CBN_SELCHANGE) {
      // The layout is recomputed from the checked radio and not from the combo that sent the
      // message, so a combo of another radio cannot change the layout.
      for (const RadioRow& checked : kRadioRows)
        if (IsDlgButtonChecked(checked.radio) == BST_CHECKED) RecomputeLayout(checked.radio);
      return TRUE;
    }
  }
  if (id == IDC_TRADE_REPORT_COMBO_SYNC && code == CBN_SELCHANGE) {
    auto* sync = GetDlgItemAs<CComboBox>(IDC_TRADE_REPORT_COMBO_SYNC);
    const int selection = sync != nullptr ? sync->GetCurSel() : -1;
    // Kept in the member until SaveData; the sheet's copy is not touched yet.
    if (selection >= 0) m_syncType = static_cast<int>(sync->GetItemData(selection));
    return TRUE;
  }
  return CModePropertyPage::OnCommand(wParam, lParam);
}

BOOL CModePP_TradeReport_1::SaveData() {
  // No control is read here, since OnCommand has already put each choice into m_layout and
  // m_syncType.
  WriteModeData(Data());
  return TRUE;
}

// ---- the sheet -----------------------------------------------------------------------------------------------

CModePS_TradeReport::CModePS_TradeReport(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kTradeReportSheetIdentity, parent, PM_QUICKREPORT,
                         TakeModeDataCopy<CQuickReportModeData>(std::move(copy))) {
  AddPage(&m_page1);
}

CQuickReportModeData* CModePS_TradeReport::GetQuickReportData() const {
  return dynamic_cast<CQuickReportModeData*>(GetModeDataCopy());
}
