#include "services/TradeSettingDlg.h"

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "ext/base/KvMessage.h"

namespace {

// The pages' Alt keys, by page.
constexpr const char* kTradeSheetShortcutCaptions[CTradeSettingDlg::kPageCount] = {"(&K)", "(&T)", "(&Q)",
                                                                         "(&S)", "(&C)", "(&D)"};
// The room round the Restore caption.
constexpr int kTradeSheetRestorePadding = 10;

}  // namespace

CTradeSettingDlg::CTradeSettingDlg(const std::string& caption, CWnd* parent, int mask, UINT firstPage)
    : CPropertySheet(caption, parent, firstPage) {
  CTradeSettingTabBase* pages[kPageCount] = {&price_, &barPrice_, &pane_, &after_, &sync_, &other_};
  for (int i = 0; i < kPageCount; ++i) {
    present_[i] = (mask & (1 << i)) != 0 ? 1 : 0;
    if (present_[i] != 0) AddPage(pages[i]);
  }
}

CTradeSettingTabBase* CTradeSettingDlg::GetSettingPage(int index) {
  CTradeSettingTabBase* pages[kPageCount] = {&price_, &barPrice_, &pane_, &after_, &sync_, &other_};
  return index >= 0 && index < kPageCount ? pages[index] : nullptr;
}

BOOL CTradeSettingDlg::OnInitDialog() {
  CPropertySheet::OnInitDialog();
  // No Apply: the settings change only with OK.
  RemoveApplyAndHelp();
  CWnd* ok = GetDlgItem(IDOK);
  CWnd* cancel = GetDlgItem(IDCANCEL);
  if (GetTabControl().GetSafeHwnd() == nullptr) return TRUE;
  CRect tab = TradeSheetChildRect(this, &GetTabControl());
  // Buttons of no size whose only use is their Alt key.
  for (int i = 0; i < kPageCount; ++i) {
    DlgItemTemplate shortcut;
    shortcut.kind = DlgItemTemplate::Kind::Button;
    shortcut.id = IDC_TRADE_SETTING_SHORTCUT_FIRST + i;
    shortcut.text = kTradeSheetShortcutCaptions[i];
    shortcuts_[static_cast<size_t>(i)].CreateFromTemplate(shortcut, this);
  }
  restoreCaption_ = LoadString(IDS_TRADE_SETTING_RESTORE);
  CDC measure;
  const CSize text = measure.GetTextExtent(restoreCaption_);
  const int w = text.cx + kTradeSheetRestorePadding, h = text.cy + kTradeSheetRestorePadding;
  DlgItemTemplate restore;
  restore.kind = DlgItemTemplate::Kind::Button;
  restore.id = IDC_TRADE_SETTING_RESTORE;
  restore.text = restoreCaption_;
  restore.rect = CRect(tab.right - w, tab.top, tab.right, tab.top + h);
  if (!restore_.CreateFromTemplate(restore, this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSettingDlg the Restore button was not made");
    return TRUE;
  }
  // The tabs as tall as the button beside them: the tab control, the page, OK, Cancel and the sheet grow.
  CRect item;
  if (!GetTabControl().GetItemRect(0, &item)) return TRUE;
  const int d = h - item.Height();
  if (d < 1) return TRUE;
  GetTabControl().SetItemSize(CSize(item.Width(), h));
  tab.bottom += d;
  GetTabControl().MoveWindow(tab);
  if (CPropertyPage* first = GetPage(0); first != nullptr && first->GetSafeHwnd() != nullptr) {
    CRect page = TradeSheetChildRect(this, first);
    page.OffsetRect(0, d);
    first->MoveWindow(page);
  }
  for (CWnd* button : {ok, cancel}) {
    if (button == nullptr) continue;
    CRect rect = TradeSheetChildRect(this, button);
    rect.OffsetRect(0, d);
    button->MoveWindow(rect);
  }
  CRect sheet;
  GetWindowRect(&sheet);
  sheet.bottom += d;
  MoveWindow(sheet);
  CenterWindow();
  return TRUE;
}

void CTradeSettingDlg::SelectShortcutPage(int index) {
  if (!IsPagePresent(index)) return;
  int shown = 0;
  for (int i = 0; i <= index; ++i) shown += present_[i];
  SetActivePage(shown - 1);
}

void CTradeSettingDlg::Restore() {
  const std::string ask = StrFormat(LoadString(IDS_TRADE_SETTING_RUN_ASK).c_str(),
                                    LoadString(IDS_TRADE_SETTING_RESTORE_NAME).c_str());
  if (kvShowMessageStr(GetSafeHwnd(), ask, MB_YESNO | MB_ICONEXCLAMATION) == IDNO) return;
  if (setting_ != nullptr) {
    // The safety limits are the safety sheet's: the preferences' defaults leave them.
    const CTradeSafeSetting kept = setting_->safe;
    setting_->Init();
    setting_->safe = kept;
  }
  for (int i = 0; i < kPageCount; ++i) {
    CTradeSettingTabBase* page = GetSettingPage(i);
    if (IsPagePresent(i) && page->IsCreated()) page->LoadFromSetting();
  }
}

BOOL CTradeSettingDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && id >= IDC_TRADE_SETTING_SHORTCUT_FIRST &&
      id < IDC_TRADE_SETTING_SHORTCUT_FIRST + kPageCount) {
    SelectShortcutPage(id - IDC_TRADE_SETTING_SHORTCUT_FIRST);
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && id == IDC_TRADE_SETTING_RESTORE) {
    Restore();
    return TRUE;
  }
  return CPropertySheet::OnCommand(wParam, lParam);
}

BOOL CTradeSettingDlg::EditTradeSetting(CWnd* parent) {
  CDealMgr* deal = DealMgr();
  if (deal == nullptr) return FALSE;
  CTradePriceSetting copy = *deal->GetTradeSetting();
  CTradeSettingDlg sheet(LoadString(IDS_TRADE_SETTING_TITLE), parent, kTradeSettingFrameMask, 0);
  sheet.SetSetting(&copy);
  if (kvDoModal(&sheet) != IDOK) return FALSE;
  deal->SetTradeSetting(copy);
  deal->SaveTradeSetting();
  return TRUE;
}
