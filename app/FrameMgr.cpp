#include "app/FrameMgr.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/AppWindows.h"
#include "app/KvIni.h"
#include "app/KvcMgr.h"
#include "app/KvcLogin.h"
#include "app/ProcessInfo.h"
#include "app/ShellConstants.h"
#include "app/kvApp.h"
#include "config/Config.h"
#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsProxy.h"
#include "frame/FrameConstants.h"
#include "frame/MainFrame.h"
#include "frame/Monitor.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/ActiveWindow.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/LoginDialogMark.h"
#include "services/TickMeter.h"
#include "web/LinkCommand.h"

namespace {

std::string g_frameMgrClass = kFrameMgrClassPrefix;
CFrameMgr* g_liveFrameMgr = nullptr;

// Words of the broker's web-login program, with the code each is passed on with.
struct WebLoginWord {
  const char* word;
  WPARAM code;
};
constexpr WebLoginWord kWebLoginWords[] = {
    {"loginOvai", 1}, {"logoutOvai", 2}, {"reloadOvai", 3}, {"reloadOvai2", 4}, {"reloginOvai", 5},
};
constexpr WPARAM kWebLoginCodeLogin = 1;
constexpr WPARAM kWebLoginCodeLogout = 2;

std::vector<std::string> SplitKeepingEmpty(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace

CFrameMgr::CFrameMgr() = default;
CFrameMgr::~CFrameMgr() {
  // Frames must not call back into a frame manager that is gone.
  if (!mainFrames_.empty()) DestroyRemainingFrames();
  if (g_liveFrameMgr == this) g_liveFrameMgr = nullptr;
}

void CFrameMgr::SetEditionCode(const std::string& editionCode) {
  g_frameMgrClass = StrFormat("%s%s", kFrameMgrClassPrefix, editionCode.c_str());
}

std::string CFrameMgr::GetClassNameText() { return g_frameMgrClass; }

CFrameMgr* CFrameMgr::GetLive() { return g_liveFrameMgr; }

BOOL CFrameMgr::Init(int addOnFrames) {
  CTickMeter meter("CFrameMgr::Init");
  addOnFrames_ = addOnFrames;
  if (!CreateHidden(g_frameMgrClass)) return FALSE;
  g_liveFrameMgr = this;
  // Every service manager creates its hidden window under the frame manager.
  if (!KvcMgr().InitPos(this)) return FALSE;
  LinkLoginService();
  // The program's stock manager receives the relayed data notifications in its own child window.
  if (g_pStockMgr == nullptr) return FALSE;
  if (g_pStockMgr->GetSafeHwnd() == nullptr &&
      !g_pStockMgr->CreateHidden("VESKAStockMgr", std::string(), this, kStockMgrWindowId))
    return FALSE;
  CConfig::LoadDefaultPage();
  // The trade-bar state is the same after every start, whatever the registry kept.
  tradeBarState_ = kTradeBarStateAtStart;
  return TRUE;
}

void CFrameMgr::LinkLoginService() {
  // The login-service manager runs its dialogs through the modal runner and reports its state here.
  CMgrKvs::FrameLinks links;
  links.runModal = [this](CDialog& dialog) -> INT_PTR { return RunModal(&dialog); };
  links.isLoginDialogUp = [this] { return IsLoginDialogUp(FALSE); };
  links.connStateChanged = [this](int state) { OnConnStateChanged(state, ""); };
  KvcMgr().GetMgrKvs()->SetFrameLinks(std::move(links));
}

std::string CFrameMgr::GetFrameSettingsKey(int frameNumber) const {
  CRegConfig user;
  if (!user.Open(REGCONFIG_ROOT_USER)) return std::string();
  if (tradeBarState_ == 0) return StrFormat("%s\\%d", user.GetKeyPath().c_str(), frameNumber);
  return StrFormat("%s\\%d-%s", user.GetKeyPath().c_str(), frameNumber, kFrameKeySimple);
}

BOOL CFrameMgr::CreateMainFrames(int mode, CWnd* param) {
  if (GetSafeHwnd() == nullptr || closing_) return FALSE;
  int allowed = std::max(kMinAllowedFrames, CMonitor::GetMonitorCount() + addOnFrames_);
  int existing = GetMainFrameCount();
  if (existing >= kFrameLimitFactor * allowed) {
    _kvSetErrCode(kErrFrameLimit, 0, 0);
    std::string text = FormatResource(LoadString(IDS_FRAME_LIMIT),
                                      {StrFormat("%d", kFrameLimitFactor), LoadString(IDS_APP_TITLE)});
    MainLog()(kLogNotice).Write("CFrameMgr::CreateMainFrames refused: %d frames open", existing);
    kvShowMessageStr(GetSafeHwnd(), text, MB_OK);
    return FALSE;
  }

  int toCreate = 1;
  if (mode == 0) {
    toCreate = allowed - existing;
    if (startFrameCap_ != 0 && startFrameCap_ < toCreate) toCreate = startFrameCap_;
  }
  for (int i = 0; i < toCreate; ++i) {
    int number = GetFreeFrameNumber();
    auto* frame = new CMainFrame();
    frame->SetFrameNumber(number);
    frame->SetSettingsKey(GetFrameSettingsKey(number));
    frame->SetTitle(LoadString(IDS_APP_TITLE));
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
      MainLog()(kLogFailure).Write("CFrameMgr::CreateMainFrames frame %d not created", number);
      delete frame;
      return FALSE;
    }
    mainFrames_.push_back(frame);
    MainLog()(kLogInfo).Write("CFrameMgr::CreateMainFrames(%d) opened frame %d", mode, number);
    frame->SetDestroyedHandler([this](CMainFrame* gone) { OnMainFrameDestroyed(gone); });
    frame->RestoreFrame(mode, param);
    if (mode == 2) frame->SendMessage(WM_COMMAND, ID_FRAME_OPEN_CMD_MODE2, 0);
    if (mode == 3) frame->SendMessage(WM_COMMAND, ID_FRAME_OPEN_CMD_MODE3, 0);
  }

  CMainFrame* front = mode == 0 ? GetMainFrame(0) : GetMainFrame(GetMainFrameCount() - 1);
  if (front != nullptr) {
    if (front->IsIconic()) {
      front->ShowWindow(SW_SHOWMAXIMIZED);
      front->UpdateWindow();
    }
    front->SetForegroundWindow();
  }
  return TRUE;
}

CMainFrame* CFrameMgr::GetMainFrame(int n) const {
  if (n < 0 || n >= GetMainFrameCount()) return nullptr;
  return mainFrames_[static_cast<size_t>(n)];
}

CMainFrame* CFrameMgr::GetActiveMainFrame() const {
  for (CMainFrame* frame : mainFrames_) {
    if (frame->GetSafeHwnd() != nullptr && ::GetActiveWindow() == frame->GetSafeHwnd()) return frame;
  }
  for (CMainFrame* frame : mainFrames_) {
    if (frame->GetSafeHwnd() != nullptr) return frame;
  }
  return nullptr;
}

int CFrameMgr::GetFreeFrameNumber() const {
  for (int number = 1;; ++number) {
    bool taken = std::any_of(mainFrames_.begin(), mainFrames_.end(),
                             [number](const CMainFrame* f) { return f->GetFrameNumber() == number; });
    if (!taken) return number;
  }
}

BOOL CFrameMgr::OnMainFrameDestroyed(CMainFrame* frame) {
  auto it = std::find(mainFrames_.begin(), mainFrames_.end(), frame);
  if (it == mainFrames_.end()) return FALSE;
  mainFrames_.erase(it);
  if (mainFrames_.empty() && !closing_) FinishProgram();
  return TRUE;
}

void CFrameMgr::FinishProgram() {
  if (KVSApCount("") <= 1) {
    closing_ = true;
    SendMessage(WM_CLOSE);
    return;
  }
  if (exitRequested_) {
    // Other programs still use the login service: the login-service manager closes the frame manager once
    // they are gone.
    MainLog()(kLogNotice).Write("CFrameMgr::FinishProgram %d applications use the login service", KVSApCount(""));
  }
}

void CFrameMgr::DestroyRemainingFrames() {
  // A frame never outlives the frame manager: frames still open at its end go with it, without the last-frame
  // rule (the frame manager is already on its way out).
  closing_ = true;
  std::vector<CMainFrame*> frames;
  frames.swap(mainFrames_);
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    (*it)->SetDestroyedHandler({});
    (*it)->DestroyWindow();
  }
}

CWnd* CFrameMgr::ModalCommandMarker() { return reinterpret_cast<CWnd*>(static_cast<std::intptr_t>(-1)); }

void CFrameMgr::BringForModal() { SetForegroundWindow(); }

BOOL CFrameMgr::IsLoginDialogUp(BOOL bringToFront) {
  try {
    CWnd* marker = modalMarker_;
    if (marker == nullptr || marker == ModalCommandMarker()) return FALSE;
    // The marker only holds a dialog while the runner shows it; its window must still be the live one.
    HWND hwnd = marker->GetSafeHwnd();
    if (hwnd == nullptr || CWnd::FromHandle(hwnd) != marker) return FALSE;
    if (dynamic_cast<ILoginDialogMark*>(marker) == nullptr) return FALSE;
    if (bringToFront) marker->SetForegroundWindow();
    return TRUE;
  } catch (...) {
    return FALSE;
  }
}

std::string CFrameMgr::GetStateText(int state) {
  static constexpr UINT kStateTexts[kConnStateCount] = {IDS_CONN_STATE_0, IDS_CONN_STATE_1, IDS_CONN_STATE_2,
                                                         IDS_CONN_STATE_3, IDS_CONN_STATE_4, IDS_CONN_STATE_5};
  if (state < 0 || state >= kConnStateCount) return std::string();
  return LoadString(kStateTexts[state]);
}

std::string CFrameMgr::GetStateToolTip(int state) {
  return StrFormat("%s - %s", LoadString(IDS_APP_TITLE).c_str(), GetStateText(state).c_str());
}

void CFrameMgr::OnConnStateChanged(int state, const char* text) {
  if (state < 0 || state >= kConnStateCount) {
    MainLog()(kLogFailure).Write("CFrameMgr::OnConnStateChanged unknown state %d", state);
    return;
  }
  lastConnState_ = state;
  // States 0 and 2 go to both communication logs; 3 saves the user settings (the data service is up).
  std::string notice;
  if (state == 0 || state == 2) notice = GetStateText(state);
  if (state == 3) GetUserSettings().Exchange(FALSE);
  std::string toolTip = GetStateToolTip(state);
  for (const ConnStateListener& listener : connStateListeners_) listener(state, toolTip, notice);
  std::string callText = StrFormat("%d %s", state, text != nullptr ? text : "");
  KVSCall("", -1, kKvsCallConnState, callText.c_str());
}

BOOL CFrameMgr::IsCommandEnabled(UINT id) const {
  switch (id) {
    case ID_CMD_CONNECT:
      return !IsServiceConnected();
    case ID_CMD_DISCONNECT:
      return IsServiceConnected();
    default:
      return TRUE;
  }
}

BOOL CFrameMgr::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case ID_CMD_CONNECT:
    case ID_CMD_DISCONNECT:
      RunSwitchConnectionCommand();
      return TRUE;
    default:
      return CWnd::OnCommand(wParam, lParam);
  }
}

void CFrameMgr::RunSwitchConnectionCommand() {
  // The switch may open library dialogs (the login dialog): the close and tray handlers see the marker.
  SetModalMarker(ModalCommandMarker());
  SwitchConnection(kSwitchModeUser);
  SetModalMarker(nullptr);
}

LRESULT CFrameMgr::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SHELL_COMMAND:
      return OnShellCommand(wParam);
    case WM_OPEN_MAIN_FRAME:
      return OnOpenMainFrame();
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

BOOL CFrameMgr::OnCopyData(CWnd* /*from*/, COPYDATASTRUCT* data) {
  if (data == nullptr || data->lpData == nullptr) return FALSE;
  std::string text(static_cast<const char*>(data->lpData), data->cbData);

  std::vector<std::string> parts = SplitKeepingEmpty(text, ',');
  for (const WebLoginWord& w : kWebLoginWords) {
    if (parts[0] != w.word) continue;
    if (w.code == kWebLoginCodeLogin) KvcMgr().SetWebLoginText(text);
    if (w.code == kWebLoginCodeLogout) KvcMgr().SetWebLoginText(std::string());
    ShowMessageStr(this, w.word, 0);
    if (parts.size() < 2) return FALSE;
    std::string second = parts[1];
    SendMessage(WM_BROKER_WEB_LOGIN, w.code, reinterpret_cast<LPARAM>(&second));
    return FALSE;
  }

  if (text.compare(0, std::char_traits<char>::length(kShellCmdPrefix), kShellCmdPrefix) == 0) {
    // Handled after the copy-data call returns, so the second instance is not kept waiting.
    PostOwnedMessage(GetSafeHwnd(), WM_SHELL_COMMAND, std::make_unique<std::string>(text));
    return FALSE;
  }

  // Anything else is a symbol for the first main frame's symbol box; with no main frame nothing happens.
  MainLog()(kLogInfo).Write("CFrameMgr WM_COPYDATA symbol text without a main frame");
  return FALSE;
}

LRESULT CFrameMgr::OnShellCommand(WPARAM wParam) {
  if (wParam == 0) return 0;
  std::unique_ptr<std::string> text(reinterpret_cast<std::string*>(wParam));
  MainLog()(kLogInfo).Write("CFrameMgr shell command %s", text->c_str());
  std::string command = text->substr(std::char_traits<char>::length(kShellCmdPrefix));
  LinkRecord link;
  if (!ParseLinkCommand(command, link) || link.category != kLinkCategoryView) return 1;
  if (KVSIsLogin()) {
    OpenLinkInActiveFrame(&link);
  } else {
    StorePendingLink(link);
  }
  return 1;
}

void CFrameMgr::OpenLinkInActiveFrame(const LinkRecord* link) {
  if (link == nullptr) return;
  // Without a main frame the link waits in the store, to be opened by the first frame that shows pages.
  StorePendingLink(*link);
}

LRESULT CFrameMgr::OnOpenMainFrame() { return CreateMainFrames(1, nullptr) ? 1 : 0; }

void CFrameMgr::OnClose() {
  CTickMeter meter("CFrameMgr::OnClose");
  // A dialog of the modal runner ends as if cancelled, so its nested loop unwinds before the window goes.
  CWnd* marker = modalMarker_;
  if (marker != nullptr && marker != ModalCommandMarker() && ::IsWindow(marker->GetSafeHwnd()))
    marker->SendMessage(WM_COMMAND, IDCANCEL, 0);
  if (CKvIni(theApp.GetIniPath()).SplashWanted()) KvcMgr().ShowSplash(TRUE);
  if (IsServiceConnected()) Disconnect(kDisconnectAtClose);
  GetUserSettings().Exchange(FALSE);
  DestroyWindow();
}

void CFrameMgr::OnDestroy() {
  CTickMeter meter("CFrameMgr::OnDestroy");
  DestroyRemainingFrames();
  KillTimer(kTimerSystem);
  KillTimer(kTimerDaily);
  DestroyStockMgr();
  WriteSettingsAtDestroy();
  theApp.KvcTerm(this);
  if (g_liveFrameMgr == this) g_liveFrameMgr = nullptr;
  CWnd::OnDestroy();
}

void CFrameMgr::WriteSettingsAtDestroy() {
  CRegConfig user;
  if (!user.Open(REGCONFIG_ROOT_USER)) {
    MainLog()(kLogFailure).Write("CFrameMgr::OnDestroy user registry key not open");
    return;
  }
  user.SaveDword(kRegSectionSettings, kRegVerType, static_cast<DWORD>(tradeBarState_));
  char appType[kUserInfoAppTypeSize] = {};
  if (!KVSGetUserInfo(kUserInfoAppType, appType, sizeof appType, "")) {
    // Not knowing the type is no reason to change what the last run stored.
    MainLog()(kLogFailure).Write("CFrameMgr::OnDestroy KVSGetUserInfo(%d) fails, %s kept", kUserInfoAppType,
                                 kRegZRAPType);
    return;
  }
  std::string text(appType);
  std::string value = !text.empty() && !EqualsNoCase(text, kAppTypeECCenter) ? kZRAPTypeEC : "";
  user.SaveString(kRegSectionSettings, kRegZRAPType, value);
}
