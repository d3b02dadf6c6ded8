#include "services/TradeSafeSettingDlg.h"

#include <cstdlib>
#include <iterator>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DialogTemplate.h"

namespace {

constexpr int kSafePageWidth = 420;
constexpr int kSafePageHeight = 150;
constexpr UINT IDS_SAFE_STOCK_PAGE = 62658;
constexpr UINT IDS_SAFE_FUTURES_PAGE = 37925;
constexpr UINT IDS_SAFE_SHARED_PAGE = 37926;
constexpr UINT IDS_SAFE_STOCK_LIMIT = 37927;
constexpr UINT IDS_SAFE_FUTURES_LIMIT = 37928;
constexpr UINT IDS_SAFE_NO_CONFIRM = 37929;
constexpr UINT IDS_SAFE_STOCK_TOO_HIGH = 62703;
constexpr UINT IDS_SAFE_FUTURES_TOO_HIGH = 62705;
constexpr UINT IDS_SAFE_STOCK_TOO_LOW = 62706;
constexpr UINT IDS_SAFE_FUTURES_TOO_LOW = 62708;
// A flag word's bit that sends the market's orders without the library's confirmation.
constexpr int kNoConfirmBit = 0x400;
constexpr const char* kSafeShortcutCaptions[] = {"(&S)", "(&T)"};

}  // namespace

// --- the lot-limit pages ---

const TradeSafeLimit CTradeSafeLimitTab::kStock = {
    IDD_TRADE_SAFE_STOCK,           IDS_SAFE_STOCK_PAGE, IDS_SAFE_STOCK_LIMIT,   &CTradeSafeSetting::stockChecks,
    CTradeSafeSetting::kStockLotLimit, &CTradeSafeSetting::stockLimit1, 499, IDS_SAFE_STOCK_TOO_LOW,
    IDS_SAFE_STOCK_TOO_HIGH};
const TradeSafeLimit CTradeSafeLimitTab::kFutures = {
    IDD_TRADE_SAFE_FUTURES,            IDS_SAFE_FUTURES_PAGE, IDS_SAFE_FUTURES_LIMIT, &CTradeSafeSetting::futuresChecks,
    CTradeSafeSetting::kFuturesLotLimit, &CTradeSafeSetting::futuresLimit, 100, IDS_SAFE_FUTURES_TOO_LOW,
    IDS_SAFE_FUTURES_TOO_HIGH};

void CTradeSafeLimitTab::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(limit_.caption)).Size(kSafePageWidth, kSafePageHeight);
  tpl.CheckBox(IDC_TRADE_SAFE_CHECK, LoadString(limit_.label), CRect(12, 14, 260, 36));
  tpl.Edit(IDC_TRADE_SAFE_LIMIT, CRect(264, 12, 340, 36));
}

void CTradeSafeLimitTab::EnableLimit() {
  if (CWnd* edit = GetDlgItem(IDC_TRADE_SAFE_LIMIT))
    edit->EnableWindow(IsDlgButtonChecked(IDC_TRADE_SAFE_CHECK) == BST_CHECKED ? TRUE : FALSE);
}

void CTradeSafeLimitTab::LoadFromSetting() {
  const CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return;
  CheckDlgButton(IDC_TRADE_SAFE_CHECK, (setting->safe.*limit_.checks & limit_.bit) != 0 ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_TRADE_SAFE_LIMIT, StrFormat("%d", setting->safe.*limit_.limit));
  EnableLimit();
}

BOOL CTradeSafeLimitTab::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_TRADE_SAFE_CHECK && HIWORD(wParam) == BN_CLICKED) {
    EnableLimit();
    return TRUE;
  }
  return CTradeSheetPage::OnCommand(wParam, lParam);
}

BOOL CTradeSafeLimitTab::OnApply() {
  CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return FALSE;
  const bool on = IsDlgButtonChecked(IDC_TRADE_SAFE_CHECK) == BST_CHECKED;
  int& checks = setting->safe.*limit_.checks;
  if (!on) {
    checks &= ~limit_.bit;
    return TRUE;
  }
  const int value = std::atoi(GetDlgItemText(IDC_TRADE_SAFE_LIMIT).c_str());
  if (value <= 0 || value > limit_.maxLots) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(value <= 0 ? limit_.tooLow : limit_.tooHigh), MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(IDC_TRADE_SAFE_LIMIT));
    return FALSE;
  }
  checks |= limit_.bit;
  setting->safe.*limit_.limit = value;
  return TRUE;
}

// --- the shared page ---

void CTradeSafeSharedTab::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_SAFE_SHARED_PAGE)).Size(kSafePageWidth, kSafePageHeight);
  tpl.CheckBox(IDC_TRADE_SAFE_CHECK, LoadString(IDS_SAFE_NO_CONFIRM), CRect(12, 14, 400, 36));
}

void CTradeSafeSharedTab::LoadFromSetting() {
  const CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return;
  bool skips = false;
  for (int word : setting->confirm) skips = skips || (word & CTradePriceSetting::kConfirmSkipBits) != 0;
  CheckDlgButton(IDC_TRADE_SAFE_CHECK, skips ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CTradeSafeSharedTab::OnApply() {
  CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return FALSE;
  const bool on = IsDlgButtonChecked(IDC_TRADE_SAFE_CHECK) == BST_CHECKED;
  for (int& word : setting->confirm) word = on ? word | kNoConfirmBit : word & ~kNoConfirmBit;
  return TRUE;
}

// --- the sheet ---

CTradeSafeSettingDlg::CTradeSafeSettingDlg(const std::string& caption, CWnd* parent, int mask, UINT firstPage)
    : CTradeSheet(caption, parent, firstPage) {
  if (mask == 0 || (mask & kTradeSafeStockPage) != 0) AddPage(&stock_);
  if (mask == 0 || (mask & kTradeSafeFuturesPage) != 0) AddPage(&futures_);
  if (mask == 0 || (mask & kTradeSafeSharedPage) != 0) AddPage(&shared_);
}

BOOL CTradeSafeSettingDlg::OnInitDialog() {
  CPropertySheet::OnInitDialog();
  // No Apply: the limits change only with OK.
  RemoveApplyAndHelp();
  MakeShortcuts({std::begin(kSafeShortcutCaptions), std::end(kSafeShortcutCaptions)});
  MakeCornerButton(LoadString(IDS_TRADE_SAFE_RESET));
  return TRUE;
}

CPropertyPage* CTradeSafeSettingDlg::ShortcutPage(int index) {
  CPropertyPage* pages[] = {&stock_, &futures_};
  return index >= 0 && index < 2 ? pages[index] : nullptr;
}

BOOL CTradeSafeSettingDlg::EditTradeSafeSetting(CWnd* parent) {
  CDealMgr* deal = DealMgr();
  if (deal == nullptr) return FALSE;
  // The active service's markets choose the pages; the shared page always.
  const int service = CDealMgr::GetSupportMask(deal->GetActServiceTSID());
  int mask = kTradeSafeSharedPage;
  if ((service & HV_SERVICE_SECURITIES) != 0) mask |= kTradeSafeStockPage;
  if ((service & (HV_SERVICE_FUTURES | HV_SERVICE_OPTIONS)) != 0) mask |= kTradeSafeFuturesPage;
  CTradeSafeSettingDlg sheet(LoadString(IDS_TRADE_SAFE_TITLE), parent, mask, 0);
  return EditCopy(deal, sheet);
}
