#include "app/FrameMiniMode.h"
#include "data/StockMgr.h"
#include "config/SysParam.h"
#include "config/Config.h"

#include "app/AddOnPlugins.h"
#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/ProgramFacts.h"
#include "app/ShellConstants.h"
#include "app/TrayNotices.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/StockMgr2.h"
#include "ext/ui/MiniModeWnd.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "app/AppLogs.h"
#include "services/MgrHq.h"
#include "services/ServiceConstants.h"
#include "trade/notices/ActPopupControl.h"
#include "trade/notices/WinActReportDlg.h"

static_assert(WM_HOTKEY_PRESSED == CKeyboardHook::kHotkeyPressedMessage,
              "the frame manager takes the keys in the message the keyboard hook reports them with");

CFrameMiniMode::CFrameMiniMode(CFrameMgr& frameMgr, IProgramFacts& program, CKvcMgr& services)
    : frameMgr_(frameMgr), program_(program), services_(services) {}

CFrameMiniMode::~CFrameMiniMode() { Stop(); }

void CFrameMiniMode::LoadHotkeys() {
  CFrameHotkeys& keys = frameMgr_.GetHotkeys();
  const UINT old0 = keys.GetHotkey(0);
  const UINT old1 = keys.GetHotkey(1);
  keys.Load(keys.GetPath());
  hook_.SetTarget(frameMgr_.GetSafeHwnd());
  hook_.RemoveKey(old0);
  hook_.RemoveKey(old1);
  hook_.AddKey(keys.GetHotkey(0));
  hook_.AddKey(keys.GetHotkey(1));
  hook_.Start();
}

void CFrameMiniMode::Stop() {
  hook_.Stop();
  if (window_ != nullptr && window_->GetSafeHwnd() != nullptr) window_->DestroyWindow();
  window_.reset();
}

void CFrameMiniMode::OnHotkeyPressed(UINT vk) {
  const CFrameHotkeys& keys = frameMgr_.GetHotkeys();
  int next = state_;
  if (vk == keys.GetHotkey(0)) {
    // The mini key is no way out of the hidden state: only the hide key brings back what was there.
    if (state_ == kNormal) next = kMini;
    else if (state_ == kMini) next = kNormal;
    else return;
  } else if (vk == keys.GetHotkey(1)) {
    next = state_ == kHidden ? previous_ : kHidden;
  } else {
    return;
  }
  SetState(next);
}

void CFrameMiniMode::SetState(int state) {
  if (state != kNormal && state != kMini && state != kHidden) return;
  previous_ = state_;
  state_ = state;
  MainLog()(kLogInfo).Write("CFrameMiniMode::SetState %d to %d", previous_, state_);
  // The order and fill pop-ups keep quiet while the frames are away.
  frameMgr_.SetMiniModeState(state_);
  RunSwitch();
}

BOOL CFrameMiniMode::SetHotkey(int index, UINT vk) {
  CFrameHotkeys& keys = frameMgr_.GetHotkeys();
  const UINT old = keys.GetHotkey(index);
  const BOOL changed = keys.SetHotkey(index, vk);
  if (!changed) return FALSE;
  hook_.RemoveKey(old);
  hook_.AddKey(vk);
  if (state_ != kNormal) {
    menusNeedKeys_ = true;
  } else {
    ShowKeysOnMenus();
  }
  return TRUE;
}

HWND CFrameMiniMode::GetMiniWindow() const { return window_ != nullptr ? window_->GetSafeHwnd() : nullptr; }

void CFrameMiniMode::RunSwitch() {
  // Without the data service there is nothing to come back to: the state is kept, nothing shown or hidden.
  const int conn = services_.GetMgrHq()->GetConnState();
  if (conn != kConnLoggedIn && conn != kConnConnected) {
    MainLog()(kLogInfo).Write("CFrameMiniMode::RunSwitch state %d kept without the data service (%d)", state_, conn);
    return;
  }
  CTrayNotices* tray = frameMgr_.GetTrayNotices();
  CAddOnPlugins* plugins = frameMgr_.GetAddOnPlugins();
  CWinActReportDlg* reports = frameMgr_.GetActReportList();
  const auto hideReports = [reports] {
    if (reports != nullptr && reports->GetSafeHwnd() != nullptr) reports->ShowWindow(SW_HIDE);
  };
  if (state_ == kMini && previous_ == kNormal) {
    HidePopups();
    hiddenPlugins_ = plugins != nullptr ? plugins->HideAll() : std::vector<std::string>();
    ShowMainFrames(false);
    ShowMiniWindow(true);
    hideReports();
  } else if (state_ == kMini && previous_ == kHidden) {
    if (tray != nullptr) tray->ShowIcons();
    ShowMiniWindow(true);
  } else if (state_ == kHidden && previous_ == kNormal) {
    HidePopups();
    ShowMainFrames(false);
    if (tray != nullptr) tray->HideIcons();
    hideReports();
  } else if (state_ == kHidden && previous_ == kMini) {
    if (tray != nullptr) tray->HideIcons();
    ShowMiniWindow(false);
  } else if (state_ == kNormal && previous_ == kHidden) {
    if (tray != nullptr) tray->ShowIcons();
    ShowMainFrames(true);
  } else if (state_ == kNormal && previous_ == kMini) {
    ShowMiniWindow(false);
    ShowMainFrames(true);
    if (plugins != nullptr) plugins->ShowAgain(hiddenPlugins_);
    hiddenPlugins_.clear();
    // The trade library queries its windows' data again, which went stale while they were hidden.
    if (CStockMgr2* stockMgr = StockMgr(); stockMgr != nullptr && stockMgr->GetSafeHwnd() != nullptr)
      ::SendMessage(stockMgr->GetSafeHwnd(), WM_TRADE_REQUERY, 0, 0);
  }
  if (state_ == kNormal && menusNeedKeys_) ShowKeysOnMenus();
}

void CFrameMiniMode::ShowMainFrames(bool show) {
  for (int i = 0; i < frameMgr_.GetMainFrameCount(); ++i) {
    CMainFrame* frame = frameMgr_.GetMainFrame(i);
    if (frame != nullptr && frame->GetSafeHwnd() != nullptr) frame->ShowWindow(show ? SW_SHOW : SW_HIDE);
  }
}

bool CFrameMiniMode::ShowMiniWindow(bool show) {
  if (!show) {
    const bool existed = window_ != nullptr;
    if (existed && window_->GetSafeHwnd() != nullptr) {
      if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(window_->GetSafeHwnd());
      window_->DestroyWindow();
    }
    window_.reset();
    return existed;
  }
  if (window_ == nullptr) {
    // The mini window stands for the first main frame; without one there is nothing to stand for.
    CMainFrame* first = frameMgr_.GetMainFrame(0);
    if (first == nullptr) return false;
    const HWND frameMgrWindow = frameMgr_.GetSafeHwnd();
    std::unique_ptr<CMiniModeWnd> window = CMiniModeWnd::mCreateMiniZR(
        MiniParameter(*first, mInitParameter::kCreate),
        [frameMgrWindow] { ::PostMessage(frameMgrWindow, WM_MINIMODE_NORMAL, 0, 0); });
    if (window == nullptr) return false;
    // The window hears the stock manager's notices, as the frames it stands for do.
    if (g_pStockMgr != nullptr) g_pStockMgr->AddNotifyWnd(window->GetSafeHwnd());
    window_ = std::move(window);
  }
  window_->ShowWindow(SW_SHOW);
  return true;
}

mInitParameter CFrameMiniMode::MiniParameter(CMainFrame& owner, int kind) const {
  mInitParameter parameter;
  parameter.frameMgr = frameMgr_.GetSafeHwnd();
  parameter.owner = owner.GetSafeHwnd();
  if (kind == mInitParameter::kCreate) parameter.miniModePath = CConfig::GetMiniModePath();
  parameter.editionCode = program_.GetEditionCode();
  parameter.title = LoadString(IDS_SHELL_APP_TITLE);
  parameter.stockMgr = g_pStockMgr;
  parameter.symbolLists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  parameter.kind = kind;
  if (g_pSysParam != nullptr) parameter.showSimQuote = g_pSysParam->GetShowSimQuote();
  return parameter;
}

void CFrameMiniMode::RebindMiniWindow(const CMainFrame& closing) {
  if (window_ == nullptr || window_->GetSafeHwnd() == nullptr) return;
  // The closing frame's window may be gone already: an owner that is no window any more is the closing one.
  const HWND owner = window_->GetOwnerHwnd();
  if (owner != closing.GetSafeHwnd() && ::IsWindow(owner)) return;
  for (int i = 0; i < frameMgr_.GetMainFrameCount(); ++i) {
    CMainFrame* frame = frameMgr_.GetMainFrame(i);
    if (frame == nullptr || frame == &closing || frame->GetSafeHwnd() == nullptr) continue;
    window_->Reinit(MiniParameter(*frame, mInitParameter::kReinit));
    return;
  }
}

void CFrameMiniMode::HidePopups() {
  for (const auto& popup : frameMgr_.GetActPopups())
    if (popup != nullptr && popup->GetSafeHwnd() != nullptr) popup->ShowWindow(SW_HIDE);
  for (const auto& popup : frameMgr_.GetTextPopups())
    if (popup != nullptr && popup->GetSafeHwnd() != nullptr) popup->ShowWindow(SW_HIDE);
}

void CFrameMiniMode::ShowKeysOnMenus() {
  const CFrameHotkeys& keys = frameMgr_.GetHotkeys();
  for (int i = 0; i < frameMgr_.GetMainFrameCount(); ++i) {
    CMainFrame* frame = frameMgr_.GetMainFrame(i);
    if (frame == nullptr || frame->GetSafeHwnd() == nullptr) continue;
    frame->SetMenuBarHotKeyShortcut(kCmdDisplayMode1, keys.GetHotkey(0));
    frame->SetMenuBarHotKeyShortcut(kCmdDisplayMode2, keys.GetHotkey(1));
  }
  menusNeedKeys_ = false;
}
