// What the frame manager does with the commands of its own menus and of the tray menu: each command's rule
// decides first, then the command runs under the modal marker where it may open a library dialog.
#include <string>

#include "app/AppConstants.h"
#include "app/AppUpdates.h"
#include "app/AppLogs.h"
#include "app/AppWindows.h"
#include "app/CommLog.h"
#include "app/FrameCommands.h"
#include "app/FrameMgr.h"
#include "app/KvcLogin.h"
#include "app/KvcMgr.h"
#include "app/ProgramFacts.h"
#include "app/ShellConstants.h"
#include "app/TrayMenu.h"
#include "app/TrayNotices.h"
#include "config/UserSettings.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsProxy.h"
#include "frame/FrameConstants.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Monitors.h"
#include "services/MgrAlert.h"
#include "services/MgrHV2.h"
#include "services/MgrKvs.h"
#include "app/AddOnPlugins.h"

FrameCommandState CFrameMgr::GetCommandState() const {
  FrameCommandState state;
  state.serviceConnected = IsServiceConnected() != FALSE;
  state.tradeEdition = program_.IsTradeEdition();
  state.autoLoginMode = GetUserSettings().GetAutoLoginMode();
  // The notice settings dialog is the frame manager's.
  state.windows.actReportSettings = true;
  state.windows.messageBoard = msgBoard_ != nullptr;
  state.windows.commStatus = commStatusDlg_ != nullptr;
  state.windows.userInfo = userInfoDlg_ != nullptr;
  state.windows.logWatcher = logWatcherDlg_ != nullptr;
  state.windows.logSending = CanSendLogs() != FALSE;
  // An application entry's help opens its help file, or else asks for the program's help.
  state.windows.appMenuHelp = true;
  state.windows.helpBook = PathExists(GetHelpBookPath());
  // An installed application's entry runs only a program of the installation.
  state.appMenuEntryAvailable = [this](int entry) {
    std::string path, reason;
    return ResolveAppEntry(entry, &path, &reason) != FALSE;
  };
  // Trade server k is connected while its state is not 0. The application menu (and so its entries) comes with
  // its own window set-up; until then no entry is available. None of the windows of state.windows is built yet:
  // their commands stay greyed.
  // A trade edition changes the trade password through the bridge, the other edition the login service's.
  state.windows.passwordDialog = true;
  // The identity list needs a login that allows further identities.
  state.windows.accountSetup = CanOpenAccountSetup();
  state.windows.futuresPassword = !FuturesPasswordPage().empty();
  state.tradeServerConnected = [&services = services_](int server) {
    const CTradeSvcKvc2* trade = services.GetMgrHV2()->GetServer(server);
    return trade != nullptr && trade->GetConnState() != 0;
  };
  return state;
}

BOOL CFrameMgr::IsCommandEnabled(UINT id) const {
  return GetFrameCommandRule(id, GetCommandState()) == FrameCommandRule::kDisabled ? FALSE : TRUE;
}

BOOL CFrameMgr::PreTranslateMessage(MSG* msg) {
  if (services_.GetMgrAlert()->FilterMessage(msg)) return TRUE;
  if (addOnPlugins_ != nullptr && addOnPlugins_->PreTranslate(msg) != 0) return TRUE;
  return CWnd::PreTranslateMessage(msg);
}

BOOL CFrameMgr::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam);
  // A command its rule disables does not run, whichever way it arrived: among them those whose window the frame
  // manager lacks (the notice and network settings, the status, user and log windows, the password
  // change, the alerts, a help book the installation lacks, the account set-up, the futures password and the log
  // sending).
  if (GetFrameCommandRule(id, GetCommandState()) == FrameCommandRule::kDisabled) {
    MainLog()(kLogInfo).Write("CFrameMgr command %u is disabled now", id);
    return TRUE;
  }
  switch (id) {
    case ID_CMD_QUICK_TRADE:
      OpenQuickTradeWindow(this);
      return TRUE;
    case ID_CMD_CONNECT:
    case ID_CMD_DISCONNECT:
      if (id == ID_CMD_DISCONNECT && reloginAfterLogout_ == 1)
        RunReloginAfterLogout();
      else
        RunSwitchConnectionCommand();
      return TRUE;
    case ID_CMD_ACCOUNT_SETUP:
      MarkModalCommand();
      OpenAccountSetup();
      ClearModalMark();
      return TRUE;
    case ID_CMD_MULTI_ACCOUNT:
    case ID_CMD_MAINT_ACCOUNT:
      MarkModalCommand();
      RunMultiAccount(nullptr);
      ClearModalMark();
      return TRUE;
    case ID_CMD_FUTURES_PASSWORD:
      // A web address only: OpenExternalLink refuses anything else and logs it.
      OpenExternalLink(FuturesPasswordPage());
      return TRUE;
    case ID_CMD_LOGIN_OTHER_ACCOUNT:
    case ID_CMD_LOGIN_OTHER_FUTURES:
      if (CMgrHV2* bridge = services_.GetMgrHV2()) {
        MarkModalCommand();
        bridge->LoginOtherAccount(id == ID_CMD_LOGIN_OTHER_ACCOUNT ? CMgrHV2::OtherAccountForm::Securities
                                                                   : CMgrHV2::OtherAccountForm::Futures);
        ClearModalMark();
      }
      return TRUE;
    case ID_CMD_EXIT:
      RunExitCommand();
      return TRUE;
    case ID_CMD_MESSAGE_BOARD:
      ShowMsgBoard();
      return TRUE;
    case ID_CMD_COMM_STATUS:
      ShowCommStatus();
      return TRUE;
    case ID_CMD_USER_INFO:
      ShowUserInfo();
      return TRUE;
    case ID_CMD_LOG_WATCHER:
      ShowLogWatcher();
      return TRUE;
    case ID_CMD_LOG_SENDING:
      SendLogs();
      return TRUE;
    case ID_CMD_HELP:
      OpenHelpBook();
      return TRUE;
    case ID_CMD_SHOW_POPUP:
      ToggleShowPopup();
      return TRUE;
    case ID_CMD_SYMBOL_LIST:
      RunMarkedForward(kCmdSymbolListEditor);
      return TRUE;
    case ID_CMD_TITLE_LIST:
      RunMarkedForward(kCmdTitleListEditor);
      return TRUE;
    case ID_CMD_FORWARD_25178:
      RunMarkedForward(ID_CMD_FORWARD_25178);
      return TRUE;
    case kCmdSystemParamsChanged:
      BroadcastToMainFrames(WM_COMMAND, kCmdSystemParamsChanged, 0, FALSE);
      return TRUE;
    case ID_CMD_COMM_LOG_0:
      ShowCommLogWindow(kCommLogKind0);
      return TRUE;
    case ID_CMD_COMM_LOG_1:
      ShowCommLogWindow(kCommLogKind1);
      return TRUE;
    case ID_CMD_REFRESH:
      ShowRefreshDialog(nullptr);
      return TRUE;
    case ID_CMD_HISTORY_SCHEDULE:
      ShowHistorySchedule();
      return TRUE;
    case ID_CMD_ACT_REPORT_SETTINGS:
      RunActReportSettings();
      return TRUE;
    case ID_CMD_CHANGE_PASSWORD:
      RunPasswordCommand();
      return TRUE;
    default:
      if (id >= ID_CMD_IDLE_FIRST && id <= ID_CMD_IDLE_LAST) return TRUE;
      if (id >= ID_CMD_APP_RUN_FIRST && id <= ID_CMD_APP_RUN_LAST) {
        RunAppEntry(static_cast<int>(id - ID_CMD_APP_RUN_FIRST));
        return TRUE;
      }
      if (id >= ID_CMD_APP_HELP_FIRST && id <= ID_CMD_APP_HELP_LAST) {
        RunAppEntryHelp(static_cast<int>(id - ID_CMD_APP_HELP_FIRST));
        return TRUE;
      }
      if (id >= ID_CMD_TRADE_CONNECT_FIRST && id <= ID_CMD_TRADE_DISCONNECT_LAST) {
        RunTradeServerCommand(id);
        return TRUE;
      }
      return CWnd::OnCommand(wParam, lParam);
  }
}

void CFrameMgr::LogNotAvailable(const char* what, UINT id) const {
  MainLog()(kLogInfo).Write("CFrameMgr %u: %s not available", id, what);
}

void CFrameMgr::RunTradeServerCommand(UINT id) {
  const bool connect = id <= ID_CMD_TRADE_CONNECT_LAST;
  const int server = static_cast<int>(id - (connect ? ID_CMD_TRADE_CONNECT_FIRST : ID_CMD_TRADE_DISCONNECT_FIRST));
  CMgrHV2* bridge = services_.GetMgrHV2();
  // The command's rule already checked the server's state; the connect and disconnect dialogs run under the
  // marker so that the close and tray handlers leave them alone.
  MarkModalCommand();
  bridge->Connect(server, connect ? TRUE : FALSE, FALSE);
  ClearModalMark();
}

void CFrameMgr::RunPasswordCommand() {
  CMgrHV2* bridge = services_.GetMgrHV2();
  CMgrKvs* login = services_.GetMgrKvs();
  const bool trade = program_.IsTradeEdition();
  if (trade ? bridge == nullptr : login == nullptr) {
    LogNotAvailable("password change", ID_CMD_CHANGE_PASSWORD);
    return;
  }
  // The dialog runs under the marker so that the close and tray handlers leave it alone.
  MarkModalCommand();
  if (!(trade ? bridge->RunPasswordDialog(0, nullptr) : login->EditPassword(FALSE)))
    MainLog()(kLogInfo).Write("CFrameMgr password change: another dialog is open");
  ClearModalMark();
}

void CFrameMgr::RunMarkedForward(UINT forwardId) {
  // The main frame's handler may open library dialogs: the close and tray handlers see the marker.
  MarkModalCommand();
  if (!ForwardToMainFrame(WM_COMMAND, forwardId, 0))
    MainLog()(kLogInfo).Write("CFrameMgr command %u: no main frame took it", forwardId);
  ClearModalMark();
}

void CFrameMgr::ToggleShowPopup() {
  CUserSettings& settings = GetUserSettings();
  settings.SetShowPopup(settings.GetShowPopup() ? FALSE : TRUE);
  CRegConfig user;
  if (!user.Open(REGCONFIG_ROOT_USER) ||
      !user.SaveDword(kRegSectionSettings, kRegShowPopup, settings.GetShowPopup() ? 1 : 0))
    MainLog()(kLogFailure).Write("CFrameMgr cannot write %s\\%s", kRegSectionSettings, kRegShowPopup);
}

int CFrameMgr::ShowTopMessage(const std::string& text, CWnd* owner, UINT type) {
  return ShowMessageStr(owner != nullptr ? owner : this, text, type | MB_TOPMOST);
}

void CFrameMgr::RunExitCommand() {
  if (program_.GetInstallerImage().empty()) {
    UINT question = KVSApCount("") <= 1 && mainFrames_.empty() ? IDS_EXIT_ASK : IDS_EXIT_ASK_OTHERS;
    if (ShowTopMessage(LoadString(question), nullptr, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDNO) return;
  }
  CloseAllMainFrames();
}

LRESULT CFrameMgr::OnTrayNotify(UINT mouseMessage) {
  if (mouseMessage == WM_LBUTTONDBLCLK) return 1;
  if (mouseMessage != WM_LBUTTONUP && mouseMessage != WM_RBUTTONUP) return 0;
  if (modalMark_ != ModalMark::None) {
    // A dialog of the modal runner comes forward instead of the menu; a marked command shows nothing.
    if (CWnd* dialog = GetModalDialog()) dialog->SetForegroundWindow();
    return 1;
  }
  // The program is on its way out while it waits for the other users of the login service.
  if (services_.GetMgrKvs()->GetExitWaitFlag() != 0) return 1;
  for (CMainFrame* frame : mainFrames_) {
    if (frame->GetSafeHwnd() != nullptr && !frame->IsWindowEnabled()) return 1;
  }
  // No mini mode in this program: the tray menu follows.
  if (trayNotices_ != nullptr && trayNotices_->TradeIcon().IsAnimating()) {
    trayNotices_->NotifyTradeIcon(false, kTradeTrayBlinkMs, std::string(), -1);
    return 1;
  }
  PostMessage(WM_SHOW_POPUP_LIST);
  return 1;
}

LRESULT CFrameMgr::OnShowPopupList() {
  ++popupListRequests_;
  if (trayMenu_ == nullptr) {
    // A trade edition's menu offers the connect and disconnect of each trade server.
    CTrayMenu::ServerMenuBuilder servers;
    if (program_.IsTradeEdition()) servers = [this](CMenu* into) { return services_.GetMgrHV2()->BuildServerMenu(into); };
    // The installed applications that may run come in the pop-up the frame manager makes for a bar's 1900.
    CTrayMenu::ControlMaker controls = [this](BarControlRecord* record) {
      return SendMessage(WM_BAR_CREATE_CONTROL, 0, reinterpret_cast<LPARAM>(record)) != 0 ? TRUE : FALSE;
    };
    trayMenu_ = std::make_unique<CTrayMenu>(CTrayMenu::StringSource{}, std::move(servers), std::move(controls));
  }
  if (trayMenu_->GetPopup() == nullptr) {
    MainLog()(kLogFailure).Write("CFrameMgr tray menu cannot be built");
    return 0;
  }
  // The menu's pop-up is about to open, as the command bars tell their site.
  SendMessage(WM_BAR_INIT_POPUP, 0, reinterpret_cast<LPARAM>(trayMenu_->GetPopup()));
  trayMenu_->UpdateStates(GetCommandState(), GetUserSettings().GetShowPopup() != FALSE);
  // Without the icon's rectangle the menu opens at the mouse; without a mouse position at the bottom right of
  // the main screen, where the notification area usually is.
  CPoint cursor(0, 0);
  if (!GetCursorPos(&cursor)) {
    std::vector<CRect> screens = EnumDisplayMonitorRects();
    if (!screens.empty()) cursor = CPoint(screens.front().right - 1, screens.front().bottom - 1);
  }
  CPoint at = trayNotices_ != nullptr ? trayNotices_->TrayMenuPosition(cursor) : cursor;
  SetForegroundWindow();
  trayMenu_->Track(at.x, at.y, this);
  // Lets the menu close properly when the user clicks elsewhere.
  PostMessage(WM_NULL);
  return 0;
}

void CFrameMgr::RunSwitchConnectionCommand() {
  // The switch may open library dialogs (the login dialog): the close and tray handlers see the marker.
  MainLog()(kLogInfo).Write("CFrameMgr connection switch (connected %d)", IsServiceConnected());
  MarkModalCommand();
  SwitchConnection(kSwitchModeUser);
  ClearModalMark();
}
