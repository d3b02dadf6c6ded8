#include "services/TradeSafeSettingDlg.h"

#include <cstdlib>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"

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
constexpr UINT IDS_SAFE_RUN_ASK = 36044;
// A flag word's bit that sends the market's orders without the library's confirmation.
constexpr int kNoConfirmBit = 0x400;
constexpr int kSafeResetPadding = 10;
constexpr const char* kSafeShortcutCaptions[] = {"(&S)", "(&T)"};

void LimitControls(CDialogTemplate& tpl, UINT label) {
  tpl.CheckBox(IDC_TRADE_SAFE_CHECK, LoadString(label), CRect(12, 14, 260, 36));
  tpl.Edit(IDC_TRADE_SAFE_LIMIT, CRect(264, 12, 340, 36));
}

}  // namespace

// --- the pages' base ---

CTradePriceSetting* CTradeSafeTab::Setting() const {
  auto* sheet = dynamic_cast<CTradeSafeSettingDlg*>(GetSheet());
  return sheet != nullptr ? sheet->GetSetting() : nullptr;
}

void CTradeSafeTab::EnableLimit() {
  if (CWnd* edit = GetDlgItem(IDC_TRADE_SAFE_LIMIT))
    edit->EnableWindow(IsDlgButtonChecked(IDC_TRADE_SAFE_CHECK) == BST_CHECKED ? TRUE : FALSE);
}

BOOL CTradeSafeTab::ReadLimit(int max, UINT tooLow, UINT tooHigh, int* limit) {
  if (IsDlgButtonChecked(IDC_TRADE_SAFE_CHECK) != BST_CHECKED) return TRUE;
  const int value = std::atoi(GetDlgItemText(IDC_TRADE_SAFE_LIMIT).c_str());
  if (value <= 0 || value > max) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(value <= 0 ? tooLow : tooHigh), MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(IDC_TRADE_SAFE_LIMIT));
    return FALSE;
  }
  *limit = value;
  return TRUE;
}

// --- the securities page ---

void CTradeSafeStockTab::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_SAFE_STOCK_PAGE)).Size(kSafePageWidth, kSafePageHeight);
  LimitControls(tpl, IDS_SAFE_STOCK_LIMIT);
}

void CTradeSafeStockTab::LoadFromSetting() {
  const CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return;
  CheckDlgButton(IDC_TRADE_SAFE_CHECK,
                 (setting->safe.stockChecks & CTradeSafeSetting::kStockLotLimit) != 0 ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_TRADE_SAFE_LIMIT, StrFormat("%d", setting->safe.stockLimit1));
  EnableLimit();
}

BOOL CTradeSafeStockTab::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_TRADE_SAFE_CHECK && HIWORD(wParam) == BN_CLICKED) {
    EnableLimit();
    return TRUE;
  }
  return CTradeSafeTab::OnCommand(wParam, lParam);
}

BOOL CTradeSafeStockTab::OnApply() {
  CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return FALSE;
  int limit = setting->safe.stockLimit1;
  if (!ReadLimit(kMaxLots, IDS_SAFE_STOCK_TOO_LOW, IDS_SAFE_STOCK_TOO_HIGH, &limit)) return FALSE;
  const bool on = IsDlgButtonChecked(IDC_TRADE_SAFE_CHECK) == BST_CHECKED;
  setting->safe.stockChecks = on ? setting->safe.stockChecks | CTradeSafeSetting::kStockLotLimit
                                 : setting->safe.stockChecks & ~CTradeSafeSetting::kStockLotLimit;
  setting->safe.stockLimit1 = limit;
  return TRUE;
}

// --- the futures page ---

void CTradeSafeFuturesTab::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_SAFE_FUTURES_PAGE)).Size(kSafePageWidth, kSafePageHeight);
  LimitControls(tpl, IDS_SAFE_FUTURES_LIMIT);
}

void CTradeSafeFuturesTab::LoadFromSetting() {
  const CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return;
  CheckDlgButton(IDC_TRADE_SAFE_CHECK,
                 (setting->safe.futuresChecks & CTradeSafeSetting::kFuturesLotLimit) != 0 ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_TRADE_SAFE_LIMIT, StrFormat("%d", setting->safe.futuresLimit));
  EnableLimit();
}

BOOL CTradeSafeFuturesTab::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_TRADE_SAFE_CHECK && HIWORD(wParam) == BN_CLICKED) {
    EnableLimit();
    return TRUE;
  }
  return CTradeSafeTab::OnCommand(wParam, lParam);
}

BOOL CTradeSafeFuturesTab::OnApply() {
  CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return FALSE;
  int limit = setting->safe.futuresLimit;
  if (!ReadLimit(kMaxLots, IDS_SAFE_FUTURES_TOO_LOW, IDS_SAFE_FUTURES_TOO_HIGH, &limit)) return FALSE;
  const bool on = IsDlgButtonChecked(IDC_TRADE_SAFE_CHECK) == BST_CHECKED;
  setting->safe.futuresChecks = on ? setting->safe.futuresChecks | CTradeSafeSetting::kFuturesLotLimit
                                   : setting->safe.futuresChecks & ~CTradeSafeSetting::kFuturesLotLimit;
  setting->safe.futuresLimit = limit;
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
    : CPropertySheet(caption, parent, firstPage) {
  if (mask == 0 || (mask & kTradeSafeStockPage) != 0) AddPage(&stock_);
  if (mask == 0 || (mask & kTradeSafeFuturesPage) != 0) AddPage(&futures_);
  if (mask == 0 || (mask & kTradeSafeSharedPage) != 0) AddPage(&shared_);
}

BOOL CTradeSafeSettingDlg::OnInitDialog() {
  CPropertySheet::OnInitDialog();
  // No Apply: the limits change only with OK.
  RemoveApplyAndHelp();
  for (size_t i = 0; i < shortcuts_.size(); ++i) {
    DlgItemTemplate shortcut;
    shortcut.kind = DlgItemTemplate::Kind::Button;
    shortcut.id = IDC_TRADE_SAFE_SHORTCUT_FIRST + static_cast<int>(i);
    shortcut.text = kSafeShortcutCaptions[i];
    shortcuts_[i].CreateFromTemplate(shortcut, this);
  }
  if (GetTabControl().GetSafeHwnd() == nullptr) return TRUE;
  const CRect tab = TradeSheetChildRect(this, &GetTabControl());
  const std::string caption = LoadString(IDS_TRADE_SAFE_RESET);
  CDC measure;
  const CSize text = measure.GetTextExtent(caption);
  DlgItemTemplate reset;
  reset.kind = DlgItemTemplate::Kind::Button;
  reset.id = IDC_TRADE_SAFE_RESET;
  reset.text = caption;
  reset.rect = CRect(tab.right - text.cx - kSafeResetPadding, tab.top, tab.right, tab.top + text.cy + kSafeResetPadding);
  if (!reset_.CreateFromTemplate(reset, this))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSafeSettingDlg the reset button was not made");
  return TRUE;
}

void CTradeSafeSettingDlg::Reset() {
  const std::string ask =
      StrFormat(LoadString(IDS_SAFE_RUN_ASK).c_str(), LoadString(IDS_TRADE_SAFE_RESET).c_str());
  if (kvShowMessageStr(GetSafeHwnd(), ask, MB_YESNO | MB_ICONEXCLAMATION) == IDNO) return;
  if (setting_ != nullptr) setting_->safe.Reset();
  for (CTradeSafeTab* page : {static_cast<CTradeSafeTab*>(&stock_), static_cast<CTradeSafeTab*>(&futures_),
                              static_cast<CTradeSafeTab*>(&shared_)})
    if (page->IsCreated()) page->LoadFromSetting();
}

BOOL CTradeSafeSettingDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && (id == IDC_TRADE_SAFE_SHORTCUT_FIRST || id == IDC_TRADE_SAFE_SHORTCUT_FIRST + 1)) {
    SetActivePage(id - IDC_TRADE_SAFE_SHORTCUT_FIRST);
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && id == IDC_TRADE_SAFE_RESET) {
    Reset();
    return TRUE;
  }
  return CPropertySheet::OnCommand(wParam, lParam);
}

BOOL CTradeSafeSettingDlg::EditTradeSafeSetting(CWnd* parent) {
  CDealMgr* deal = DealMgr();
  if (deal == nullptr) return FALSE;
  CTradePriceSetting copy = *deal->GetTradeSetting();
  // The active service's markets choose the pages; the shared page always.
  const int service = CDealMgr::GetSupportMask(deal->GetActServiceTSID());
  int mask = kTradeSafeSharedPage;
  if ((service & HV_SERVICE_SECURITIES) != 0) mask |= kTradeSafeStockPage;
  if ((service & (HV_SERVICE_FUTURES | HV_SERVICE_OPTIONS)) != 0) mask |= kTradeSafeFuturesPage;
  CTradeSafeSettingDlg sheet(LoadString(IDS_TRADE_SAFE_TITLE), parent, mask, 0);
  sheet.SetSetting(&copy);
  if (kvDoModal(&sheet) != IDOK) return FALSE;
  deal->SetTradeSetting(copy);
  deal->SaveTradeSetting();
  return TRUE;
}
