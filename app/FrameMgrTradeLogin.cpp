// What the frame manager does when a trade account logs in or out, for the trade windows it holds once per
// program, and the trade-bar state and order-report settings other parts hand it.
#include <string>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/FrameMgr.h"
#include "app/ZRAppImp.h"
#include "config/UserSettings.h"
#include "ext/base/RegConfig.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "trade/notices/ActReportConstants.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/notices/WinActReportDlg.h"
#include "trade/strategy/MITHost.h"
#include "trade/quicktrade/QuickTradeDlg4.h"

namespace {

constexpr int kTradeLoginKindLoggedIn = 2;
constexpr int kTradeLoginKindLoggedOut = 0;
constexpr std::size_t kActReportSettingsLength = 2;

// One character read as a number, as the login service sends it: a digit's value, anything else 0.
int DigitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

}  // namespace

int CFrameMgr::OnTradeLoginChanged(int kind, const std::string& text) {
  if (kind != kTradeLoginKindLoggedIn && kind != kTradeLoginKindLoggedOut) return kind - kTradeLoginKindLoggedIn;
  const bool login = kind == kTradeLoginKindLoggedIn;
  MainLog()(kLogInfo).Write("CFrameMgr::OnTradeLoginChanged(%d, %s)", kind, text.c_str());
  // The return-report list shows the cards of the account that logged out: they go with it.
  if (!login && actReportList_ != nullptr && actReportList_->GetSafeHwnd() != nullptr) {
    actReportList_->ShowWindow(SW_HIDE);
    actReportList_->ResetData(TRUE);
    actReportList_->RefreshList();
  }
  // The trade windows above the frames hide and follow the new login.
  TradeWindowsLoginChanged(login ? TRUE : FALSE, text);
  // The prepared orders are kept in their file at the logout, not only at the close: the next login reads them.
  if (!login && bucketOrderMgr_ != nullptr && !bucketOrderMgr_->GetFilePath().empty() &&
      !bucketOrderMgr_->Save(std::string()))
    MainLog()(kLogFailure).Write("CFrameMgr::OnTradeLoginChanged() the order buckets were not saved");
  for (std::unique_ptr<CQuickTradeDlg4>& window : quickTradeWnds_) {
    if (window == nullptr || window->GetSafeHwnd() == nullptr) continue;
    window->ShowWindow(SW_HIDE);
    window->OnTradeLoginChanged(text, login ? TRUE : FALSE);
  }
  // A market-if-touched task would send its order for an account no longer logged in: the tasks end with it.
  if (!login && zrApp_ != nullptr) {
    if (IMITHost* mit = zrApp_->GetMITHost()) mit->RemoveAllTasks();
  }
  // The slots are the logged-in user's: read at the login, kept at the logout.
  if (login) {
    ReloadQuickTradeSlots();
  } else {
    SaveQuickTradeSettings();
  }
  if (!login) quickTradeFirstUse_ = 1;
  CQuickTradeDlg4::ResetRiskWarning(login ? 1 : 0);
  return quickTradeFirstUse_;
}

void CFrameMgr::SetTradeBarState(int state) {
  if (state == GetTradeBarState()) return;
  tradeBarState_ = state;
  // The frames keep the state their settings key is named by; each takes the new one before it restores.
  for (CMainFrame* frame : mainFrames_) frame->SetTradeBarState(state);
  BroadcastToMainFrames(WM_TRADEBAR_STATE, kTradeBarLayout, 0, FALSE);
}

void CFrameMgr::ApplyActReportSettings(const std::string& text) {
  if (text.size() != kActReportSettingsLength) return;
  const int autoShow = DigitValue(text[0]);
  const int sound = DigitValue(text[1]);
  CUserSettings& settings = GetUserSettings();
  settings.SetLoginInfoInt(kLoginInfoActReportAuto, autoShow);
  settings.SetLoginInfoInt(kLoginInfoActReportSound, sound);
  CRegConfig user;
  if (!user.Open(REGCONFIG_ROOT_USER) ||
      !user.SaveDword(kActReportRegSection, kRegActReportAuto, static_cast<DWORD>(autoShow)) ||
      !user.SaveDword(kActReportRegSection, kRegActReportSound, static_cast<DWORD>(sound)))
    MainLog()(kLogFailure).Write("CFrameMgr::ApplyActReportSettings() the settings were not written");
}
