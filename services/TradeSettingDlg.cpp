/*
 * Runs the preferences sheet over a copy of the deal manager's settings, which EditCopy commits
 * after OK. The constructor adds the pages the mask names, and OnInitDialog makes the Alt-key
 * buttons and the restore button, then stretches the layout to the button's height. A reset from
 * that button comes back here through ResetSetting, which works on the copy.
 */
#include "services/TradeSettingDlg.h"

#include <iterator>

#include "ext/base/RcFile.h"

namespace {

// The pages' Alt keys, by page.
constexpr const char* kTradeSheetShortcutCaptions[CTradeSettingDlg::kPageCount] = {"(&K)", "(&T)", "(&Q)",
                                                                         "(&S)", "(&C)", "(&D)"};

}  // namespace

CTradeSettingDlg::CTradeSettingDlg(const std::string& caption, CWnd* parent, int mask, UINT firstPage)
    : CTradeSheet(caption, parent, firstPage) {
  CTradeSettingTabBase* pages[kPageCount] = {&price_, &barPrice_, &pane_, &after_, &sync_, &other_};
  // Bit i of the mask stands for pages[i]: 61 is binary 111101, so bit 1 is clear and barPrice_
  // stays out while the other five are added.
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
  MakeShortcuts({std::begin(kTradeSheetShortcutCaptions), std::end(kTradeSheetShortcutCaptions)});
  restoreCaption_ = LoadString(IDS_TRADE_SETTING_RESTORE);
  const int h = MakeCornerButton(restoreCaption_);
  if (h == 0) return TRUE;
  // The tabs as tall as the button beside them: the tab control, the page, OK, Cancel and the sheet grow.
  CRect item;
  if (!GetTabControl().GetItemRect(0, &item)) return TRUE;
  // With a button 26 high and tabs 20 high, d is 6: the tab control gets 6 taller and the page and
  // buttons move down 6. Below 1 the tabs already reach the button's height and nothing moves.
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
  // The sheet's rectangle stays in screen coordinates, unlike the children's, which are converted
  // to the sheet's client area.
  sheet.bottom += d;
  MoveWindow(sheet);
  CenterWindow();
  return TRUE;
}

void CTradeSettingDlg::ResetSetting(CTradePriceSetting& setting) {
  // The safety limits are the safety sheet's: the preferences' defaults leave them.
  const CTradeSafeSetting kept = setting.safe;
  setting.Init();
  setting.safe = kept;
}

BOOL CTradeSettingDlg::EditTradeSetting(CWnd* parent) {
  CDealMgr* deal = DealMgr();
  if (deal == nullptr) return FALSE;
  CTradeSettingDlg sheet(LoadString(IDS_TRADE_SETTING_TITLE), parent, kTradeSettingFrameMask, 0);
  return EditCopy(deal, sheet);
}
