// The last pages: the pages each page workspace showed when the program last closed, offered once after the
// frame is made (command 6013) and reopened as the user chose (command 6014).
#include <algorithm>
#include <string>
#include <vector>

#include "config/Config.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/base/SingleDBChecker.h"
#include "frame/FrameSettings.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/FrameLoginServices.h"
#include "frame/SetWSDocDlg.h"

namespace {
// The default page link: the page scheme with an empty target (a new page set).
constexpr const char* kLastPagesDefaultLink = "page://";
constexpr const char* kUserMacro = "[VESKA.USER]";

// The search goes on behind the text just put in, so a replacement that itself contains the
// searched text is not replaced again and the loop ends. The searched text must not be empty.
std::string ReplaceEvery(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}
}  // namespace

std::string CMainFrame::WithUserFolder(const std::string& link, const std::string& userFolder) {
  // Links saved by another user setting name the shared user folder: the current user's folder goes after it.
  // Both separators are taken, as links keep the form they were saved in.
  std::string out = link;
  for (const char sep : {'\\', '/'}) {
    const std::string user = std::string(1, sep) + "User";
    const std::string mine = user + (userFolder.empty() ? std::string() : std::string(1, sep) + userFolder);
    // A link that already names this user's folder is left alone for this separator; otherwise a
    // second pass would nest the folder inside itself.
    if (out.find(mine) != std::string::npos) continue;
    const std::string marker = "\x01";
    // Both spellings are first turned into a one-character marker and the folder is put in last,
    // so the "User" inside the inserted text is not matched by a later replacement.
    out = ReplaceEvery(out, user, marker);
    out = ReplaceEvery(out, std::string(1, sep) + kUserMacro, marker);
    out = ReplaceEvery(out, marker, mine);
  }
  return out;
}

// The list is flat: title, link, title, link. A workspace without a saved link adds nothing, and a
// link without a title gets the untitled caption. FALSE means that no link was saved at all.
BOOL CMainFrame::ReadLastUrls(std::vector<std::string>& list) const {
  list.clear();
  const std::string userFolder = CConfig::GetUserID(FALSE);
  for (int i = 0; i < kLastUrlWorkspaces; ++i) {
    std::string title;
    std::string link;
    settings_.LoadLastUrl(i, title, link);
    if (title.empty()) title = LoadText(IDS_UNTITLED);
    link = WithUserFolder(link, userFolder);
    if (link.empty()) continue;
    list.push_back(title);
    list.push_back(link);
  }
  return list.empty() ? FALSE : TRUE;
}

void CMainFrame::OfferLastPages() {
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  const bool initDone = loginServices.appInitDone && loginServices.appInitDone();
  if (!initDone || g_pSysParam == nullptr || !g_pSysParam->GetUseLastPage() || lastPagesBusy_) return;
  if (!IsWindowEnabled()) {
    // A modal dialog is up: asked again every second until the frame is enabled.
    if (!lastPagesRetrying_) SetTimer(kLastPagesRetryTimer, kLastPagesRetryMs);
    lastPagesRetrying_ = true;
    return;
  }
  if (lastPagesRetrying_) KillTimer(kLastPagesRetryTimer);
  lastPagesRetrying_ = false;
  // Set before the links are read and not cleared here, so the offer is not repeated even when
  // there was nothing to offer.
  lastPagesBusy_ = true;
  std::vector<std::string> list;
  if (!ReadLastUrls(list)) return;
  lastPagesDlg_ = std::make_unique<CSetWSDocDlg>();
  lastPagesDlg_->SetPairs(list);
  // The frame stays disabled until ReopenLastPages enables it again; only a dialog that fails to
  // open is undone here.
  EnableWindow(FALSE);
  if (g_pSysParam->GetLastPage()) {
    if (!lastPagesDlg_->Open(this)) {
      EnableWindow(TRUE);
      lastPagesDlg_.reset();
      return;
    }
    // ReopenLastPages gives this reference back. It is taken after the dialog has opened, so the
    // failure path above has nothing to release.
    CSingleDBChecker::AddRef();
    return;
  }
  lastPagesDlg_->FillResult();
  // Posted rather than sent: the reference below is taken before ReopenLastPages runs and releases
  // it.
  PostMessage(WM_COMMAND, kCmdReopenWorkspaceDocs, 0);
  CSingleDBChecker::AddRef();
}

void CMainFrame::ReopenLastPages() {
  EnableWindow(TRUE);
  CSingleDBChecker::Release();
  ShowWindow(SW_SHOW);
  SetForegroundWindow();
  if (!lastPagesDlg_) return;
  const std::vector<std::string> result = lastPagesDlg_->GetResult();
  if (!result.empty()) {
    for (size_t i = 0; i < result.size(); ++i) rememberedPages_[static_cast<int>(i)] = result[i];
    // Only workspace 0 opens its page now; the other keeps it until it is first shown.
    const int now = std::min(static_cast<int>(rememberedPages_.size()), 1);
    for (int key = 0; key < now; ++key) {
      SwitchWorkspace(key, FALSE, FALSE);
      const std::string text = rememberedPages_[key];
      // The string was copied first because the erase destroys it. With the entry gone, workspace
      // 0 no longer counts as having a page waiting.
      rememberedPages_.erase(key);
      const size_t semicolon = text.find(';');
      const std::string link = semicolon == std::string::npos ? std::string() : text.substr(semicolon + 1);
      if (!link.empty() && OpenPageDocument(link, 0)) continue;
      if (!OpenPageDocument(kLastPagesDefaultLink, 0)) break;
    }
    SwitchWorkspace(0, FALSE, FALSE);
    Invalidate();
    RecalcLayout();
    BroadcastActiveListID();
  }
  lastPagesDlg_.reset();
  PostMessage(WM_TRADEBAR_STATE, kTradeBarHelp, 0);
}

// --- Optional workspaces ---

BOOL CMainFrame::ShowWorkspaceTab(BOOL show, int kind) {
  if (!statusBar_) return FALSE;
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  const int orderReturn = loginServices.orderReturnAccountType ? loginServices.orderReturnAccountType() : 0;
  if (kind == kWorkspaceKindOrderReturn) return orderReturn != 0 ? statusBar_->ShowOrderReturnTab(show) : FALSE;
  if (kind >= kWorkspaceKindServiceFirst && kind <= kWorkspaceKindServiceLast) {
    // Service tabs and the order-return tab exclude each other by account type. Showing a service
    // tab also needs a connection; hiding one does not, so it can still be taken away after the
    // connection is lost.
    if (orderReturn != 0 || (show && !IsServiceConnected())) return FALSE;
    return statusBar_->ShowServiceTab(kind, show);
  }
  return FALSE;
}

// Page workspaces and the trade workspace are available in any state. The order-return one needs a
// fitting account type, a stock manager and a completed login, all at once.
BOOL CMainFrame::IsWorkspaceAvailable(int key) const {
  if ((key >= 0 && key < kPageWorkspaceCount) || key == kTradeWorkspaceKey) return TRUE;
  if (key != kOrderReturnWorkspaceKey) return FALSE;
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  const int orderReturn = loginServices.orderReturnAccountType ? loginServices.orderReturnAccountType() : 0;
  const bool loggedIn = loginServices.loginState && loginServices.loginState() == kLoginStateLoggedIn;
  return orderReturn != 0 && g_pStockMgr != nullptr && loggedIn ? TRUE : FALSE;
}

BOOL CMainFrame::OpenURLInWorkspace(int key, const std::string& link, int flags) {
  const int previous = curWorkspace_;
  if (!SwitchWorkspace(key, FALSE, TRUE)) return FALSE;
  bool opened = !link.empty() && OpenPageDocument(link, flags);
  if (!opened) opened = OpenPageDocument(kLastPagesDefaultLink, 0);
  // The way back leads to the workspace that was current before, or to workspace 0 if that one is
  // not a page workspace or there is no status bar to ask.
  const int back = statusBar_ && statusBar_->GetTabKind(previous) == kWorkspaceKindPage ? previous : 0;
  SwitchWorkspace(back, TRUE, TRUE);
  return opened ? TRUE : FALSE;
}
