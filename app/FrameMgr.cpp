#include "app/FrameMgr.h"

#include <memory>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/AppWindows.h"
#include "app/KvIni.h"
#include "app/KvcMgr.h"
#include "app/kvApp.h"
#include "data/StockMgr.h"
#include "ext/login/KvsProxy.h"
#include "platform/core/StrFormat.h"
#include "services/TickMeter.h"
#include "web/LinkCommand.h"

namespace {

std::string g_frameMgrClass = kFrameMgrClassPrefix;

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
CFrameMgr::~CFrameMgr() = default;

void CFrameMgr::SetEditionCode(const std::string& editionCode) {
  g_frameMgrClass = StrFormat("%s%s", kFrameMgrClassPrefix, editionCode.c_str());
}

std::string CFrameMgr::GetClassNameText() { return g_frameMgrClass; }

BOOL CFrameMgr::Init(int addOnFrames) {
  CTickMeter meter("CFrameMgr::Init");
  addOnFrames_ = addOnFrames;
  if (!CreateHidden(g_frameMgrClass)) return FALSE;
  if (!KvcMgr().InitPos(this)) return FALSE;
  return TRUE;
}

BOOL CFrameMgr::CreateMainFrames(int mode, CWnd* /*param*/) {
  if (GetSafeHwnd() == nullptr || closing_) return FALSE;
  // The main frames are not part of this build yet: the run goes on with the hidden frame manager alone.
  MainLog()(kLogNotice).Write("CFrameMgr::CreateMainFrames(%d) no main frame in this build", mode);
  return TRUE;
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
  if (CKvIni(theApp.GetIniPath()).SplashWanted()) KvcMgr().ShowSplash(TRUE);
  DestroyWindow();
}

void CFrameMgr::OnDestroy() {
  CTickMeter meter("CFrameMgr::OnDestroy");
  DestroyStockMgr();
  theApp.KvcTerm(this);
  CWnd::OnDestroy();
}
