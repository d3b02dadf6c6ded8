// The main frame's page side: opening pages, layouts and links, the page-file commands and the questions the
// page document asks before it writes a file.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "controls/Layout.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/SingleDBChecker.h"
#include "frame/FrameMgrCommandIds.h"
#include "frame/FrameDialogs.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/FrameAddressServices.h"
#include "frame/FramePageServices.h"
#include "frame/FrameTradeServices.h"
#include "frame/PageFileCommandRule.h"
#include "frame/ZRPaneManager.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/NavMgr.h"
#include "pages/document/kvDoc.h"
#include "pages/modules/ChildFrame.h"
#include "pages/ListFileText.h"
#include "pages/model/MultiPageData.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "util/PageURL.h"

namespace fs = std::filesystem;

// --- Opening ---

bool CMainFrame::OpenPageDocument(const std::string& address, int flags) {
  _kvClearErr();
  // Stored addresses (page numbers, start pages, last pages) carry this installation's folders as macros.
  const std::string text = ExpandUrlMacros(address);
  CkvDoc* document = OpenDocument(text, flags);
  // The recent-file list keeps no entries yet, so a failed text has none to lose.
  if (document == nullptr && (flags & kOpenPageNoMessage) == 0) ShowErrorMessage(IDS_PAGE_OPEN_FAILED, text);
  // The alert inspector's lines belong to the symbols of the page that was shown.
  HideAlertInspector();
  return document != nullptr;
}

BOOL CMainFrame::ResolveDocumentLink(const std::string& text, std::string& link) const {
  if (text.empty()) return FALSE;
  if (IsURL(text)) {
    link = text;
    return TRUE;
  }
  std::string path;
  GetFullPagePath(path, text);
  const FramePageServices& pageServices = GetFramePageServices();
  // A program without the page-file resolver takes the path as the address.
  if (!pageServices.resolvePageFile) {
    link = path;
    return TRUE;
  }
  return pageServices.resolvePageFile(path, link) ? TRUE : FALSE;
}

CkvDoc* CMainFrame::OpenDocument(const std::string& text, int flags) { return OpenDocumentAt(text, -1, flags); }

CkvDoc* CMainFrame::OpenDocumentAt(const std::string& text, int workspaceKey, int flags) {
  std::string link;
  if (!ResolveDocumentLink(text, link)) return nullptr;
  if (paneManager_) paneManager_->ApplyPaneLayout(link);
  const int key = workspaceKey < 0 ? curWorkspace_ : workspaceKey;
  const FramePageServices& pageServices = GetFramePageServices();
  if (pageServices.pageOpening) pageServices.pageOpening(key, link);
  CToolMgr* tools = GetToolMgr();
  const int toolBefore = tools != nullptr ? tools->GetCurToolType() : kToolTypeNone;
  CkvDoc* document = workspaceKey < 0 || workspaceKey == curWorkspace_
                         ? pageTemplate_.OpenInCurrentWorkspace(link, flags)
                         : pageTemplate_.OpenInWorkspaceAndSwitch(link, workspaceKey, flags);
  OnUpdateFrameTitle();
  // The new page's first update put the tools down; the inspector the user had on comes back where it can.
  if (document != nullptr) ApplyToolState(toolBefore);
  return document;
}

void CMainFrame::FollowUserFolder(const std::string& oldFolder, const std::string& newFolder) {
  for (CChildFrame* child : workspaceChildren_) {
    CkvDoc* document = child->GetDocument();
    if (document == nullptr) continue;
    CNavMgr& history = document->GetNavMgr();
    const bool wasCurrent = history.IsCurrentRecord(document->GetPageURL().GetText()) != FALSE;
    // The pages the workspace showed before are the account's copies too when the user goes back to them.
    history.FollowFolder(oldFolder, newFolder);
    if (!document->IsPageDocument()) continue;
    const std::string moved = MoveIntoFolder(document->GetTarget(), oldFolder, newFolder);
    if (moved.empty()) continue;
    CPageURL url;
    url.Set(kSchemePage, moved, document->GetParam());
    std::error_code ec;
    const bool copied = fs::exists(moved, ec);
    // Opened as a hidden workspace opens: the page it leaves is not saved on the way. The copy takes the page's
    // place in the history, so a step back from it does not reach the shared folder's page.
    auto open = [&] {
      return pageTemplate_.OpenInWorkspaceHidden(url.GetText(), child->GetWorkspace(), kOpenNoRecent);
    };
    CkvDoc* shown = !copied ? nullptr : wasCurrent ? history.ReopenCurrent(open) : open();
    if (shown == nullptr) {
      if (copied)
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::FollowUserFolder %s not opened, named by it",
                  moved.c_str());
      document->SetPageURL(url);
      shown = document;
    }
    // The history's place of the page names the copy, so leaving the page keeps and records the copy, and
    // going back to it opens the copy.
    if (wasCurrent) shown->GetNavMgr().UpdateCurrent(*shown);
  }
  recentFiles_.FollowFolder(oldFolder, newFolder);
  OnUpdateFrameTitle();
}

BOOL CMainFrame::GetFullPagePath(std::string& path, const std::string& text) const {
  std::string copy = text.substr(0, std::min(text.size(), kMaxPagePathChars));
  if (!copy.empty() && copy.front() == '"') copy.erase(0, 1);
  const size_t quote = copy.rfind('"');
  if (quote != std::string::npos) copy.erase(quote);
  std::error_code ec;
  fs::path full = copy.empty() ? fs::path() : fs::absolute(copy, ec);
  if (ec) full = copy;
  // A shortcut on this system is a symbolic link: the page it points to is opened.
  if (!full.empty() && fs::is_symlink(full, ec)) {
    fs::path target = fs::read_symlink(full, ec);
    if (!ec) full = target.is_absolute() ? target : (full.parent_path() / target).lexically_normal();
  }
  path = full.string();
  return TRUE;
}

BOOL CMainFrame::OpenPageURLAt(const std::string& text, int workspaceKey, int flags) {
  if (!RunCommandLink(text) && !OpenExternalBrowserLink(text)) {
    _kvClearErr();
    const std::string expanded = ExpandUrlMacros(text);
    if (OpenDocumentAt(expanded, workspaceKey, flags) == nullptr && (flags & kOpenPageNoMessage) == 0)
      ShowErrorMessage(IDS_PAGE_OPEN_FAILED, expanded);
  }
  return TRUE;
}

bool CMainFrame::OpenPageURL(const std::string& address, int flags) {
  if (address.empty()) return false;
  if (RunCommandLink(address)) return true;
  if (OpenExternalBrowserLink(address)) return true;
  return OpenPageDocument(address, flags);
}

BOOL CMainFrame::OpenExternalBrowserLink(const std::string& text) {
  CPageURL url;
  if (!url.Parse(text)) return FALSE;
  const int kind = url.GetSchemeIndex();
  if (kind != kSchemeOHttp && kind != kSchemeOHttps) return FALSE;
  // The desktop's browser gets the address with the web scheme; one that cannot be opened is only logged.
  const std::string address = CPageURL::Format(kind, url.GetTarget(), url.GetQuery());
  const FrameAddressServices& addressServices = GetFrameAddressServices();
  if (!addressServices.openExternalLink || !addressServices.openExternalLink(address))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OpenExternalBrowserLink() not opened");
  return TRUE;
}

CkvDoc* CMainFrame::OpenLayout(const std::string& name, BOOL fromUser) {
  CLayout& global = CLayout::GetDefault();
  if (EqualsNoCase(name, kBlankLayoutName)) {
    // One empty page: a single area over the whole page.
    global.Clear();
    global.SetAreaSize(kBlankLayoutSize, kBlankLayoutSize);
  } else {
    CLayout layout;
    _kvClearErr();
    const BOOL loaded = fromUser ? CkvDoc::LoadLayoutFile(name, layout) : CkvDoc::LoadLayoutSystemFile(name, layout);
    if (!loaded) {
      ShowErrorMessage(IDS_PAGE_OPEN_FAILED, name);
      return nullptr;
    }
    global = layout;
  }
  if (GetFramePageServices().pageOpening) GetFramePageServices().pageOpening(curWorkspace_, CkvDoc::BlankPageAddress());
  CkvDoc* document = pageTemplate_.OpenInCurrentWorkspace(CkvDoc::BlankPageAddress(), 0);
  // The layout serves this one creation only.
  global.Clear();
  if (document == nullptr) {
    kvShowMessageStr(GetSafeHwnd(), LoadText(IDS_NO_DOCUMENT), MB_OK | MB_ICONERROR);
    return nullptr;
  }
  if (paneManager_) paneManager_->ApplyPaneLayout(document->GetPageURL().GetText());
  OnUpdateFrameTitle();
  return document;
}

void CMainFrame::ShowErrorMessage(UINT id, const std::string& argument) {
  const std::string reason = CutToCodePageBytes(_kvGetErrText(), CodePage::Big5, kErrorTextMaxBytes);
  kvShowMessageStr(GetSafeHwnd(), FormatResource(LoadText(id), {argument, reason}), MB_OK | MB_ICONERROR);
}

BOOL CMainFrame::GetActiveDocumentFile(std::string& path, std::string& title, std::string& error) const {
  error = "Unknown";
  CkvDoc* document = GetActiveDocument();
  if (document == nullptr) return FALSE;
  const CPageURL url = document->GetPageURL();
  const int kind = url.GetSchemeIndex();
  if (kind == kSchemeHttp || kind == kSchemeOHttp || kind == kSchemeOHttps || kind == kSchemeHttp2) {
    error = LoadText(IDS_NOT_A_FILE_DOCUMENT);
    return FALSE;
  }
  if (kind == kSchemePage && url.GetTarget().empty()) {
    path.clear();
    title.clear();
    error = LoadText(IDS_UNSAVED_PAGE);
    return FALSE;
  }
  path = url.GetTarget();
  if (path.empty()) {
    title.clear();
    return FALSE;
  }
  error.clear();
  title = document->GetTitle();
  return TRUE;
}

// --- The page dialogs ---

BOOL CMainFrame::CanRunPageFileCommand(UINT id) const {
  const FrameTradeServices& tradeServices = GetFrameTradeServices();
  std::optional<int> tabKind;
  if (statusBar_) tabKind = statusBar_->GetTabKind(curWorkspace_);
  std::optional<int> tradeBar;
  if (tradeServices.tradeBarState) tradeBar = tradeServices.tradeBarState();
  return ::CanRunPageFileCommand(id, tabKind, tradeBar);
}

BOOL CMainFrame::AskNewPageName(std::string& name, BOOL& fromSystem) {
  const FrameDialogs& dialogs = GetFrameDialogs();
  CSingleDBChecker guard;
  if (!dialogs.askNewPageName || !guard.Check(this)) return FALSE;
  fromSystem = FALSE;
  return dialogs.askNewPageName(this, name, fromSystem);
}

BOOL CMainFrame::AskOpenPageName(std::string& name) {
  const FrameDialogs& dialogs = GetFrameDialogs();
  CSingleDBChecker guard;
  if (!dialogs.askOpenPageName || !guard.Check(this)) return FALSE;
  return dialogs.askOpenPageName(this, name);
}

BOOL CMainFrame::AskPageSavePath(std::string& path, BOOL& saveAsSystem) {
  const FrameDialogs& dialogs = GetFrameDialogs();
  // Without the program's dialogs (a frame outside the program) nobody answers: the save counts as cancelled.
  if (!dialogs.askPageSaveName) return FALSE;
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  return dialogs.askPageSaveName(this, path, saveAsSystem);
}

BOOL CMainFrame::AskLayoutExportPath(std::string& path) {
  const FrameDialogs& dialogs = GetFrameDialogs();
  if (!dialogs.askLayoutSaveName) return FALSE;
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  return dialogs.askLayoutSaveName(this, path);
}

BOOL CMainFrame::OnPageCommand(UINT id) {
  switch (id) {
    case kCmdNewPage: {
      if (!CanRunPageFileCommand(id)) return TRUE;
      std::string name;
      BOOL fromSystem = FALSE;
      // The dialog's choice from the system's layouts loads with the system loader.
      if (AskNewPageName(name, fromSystem) && OpenLayout(name, fromSystem ? FALSE : TRUE) != nullptr)
        BroadcastActiveListID();
      return TRUE;
    }
    case kCmdOpenPage: {
      if (!CanRunPageFileCommand(id)) return TRUE;
      std::string name;
      if (AskOpenPageName(name) && OpenPageDocument(name, 0)) BroadcastActiveListID();
      return TRUE;
    }
    case kCmdCopyPageSet: {
      CkvDoc* active = GetActiveDocument();
      CMultiPageData* set = active != nullptr ? active->GetMultiPageData() : nullptr;
      if (set == nullptr) return TRUE;
      CkvDoc* copy = pageTemplate_.NewFromPageSet(*set);
      if (copy == nullptr) {
        kvShowMessageStr(GetSafeHwnd(), LoadText(IDS_NO_DOCUMENT), MB_OK | MB_ICONERROR);
        return TRUE;
      }
      // A copy of a system page set is the user's own.
      if (CMultiPageData* copied = copy->GetMultiPageData(); copied != nullptr && copied->GetSystem()) {
        copied->SetSystem(FALSE);
        copied->SetLock(FALSE);
      }
      return TRUE;
    }
    case kCmdSwitchService:
      ForwardToFrameManager(ID_CMD_DISCONNECT, 0);
      return TRUE;
    case kCmdFuturesPassword:
      ForwardToFrameManager(ID_CMD_FUTURES_PASSWORD, 0);
      return TRUE;
    case kCmdWebAddress1:
    case kCmdWebAddress2: {
      // A new window of the desktop's browser shows the address.
      const std::string address = LoadText(id == kCmdWebAddress1 ? IDS_WEB_ADDRESS1 : IDS_WEB_ADDRESS2);
      const FrameAddressServices& addressServices = GetFrameAddressServices();
      if (address.empty() || !addressServices.openExternalLink || !addressServices.openExternalLink(address))
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OnCommand(%u) address not opened", id);
      return TRUE;
    }
    case kCmdAbout:
    case kCmdAgreement: {
      const FrameDialogs& dialogs = GetFrameDialogs();
      const auto& show = id == kCmdAbout ? dialogs.showAbout : dialogs.showAgreement;
      if (show) show(this);
      return TRUE;
    }
    default:
      return FALSE;
  }
}
