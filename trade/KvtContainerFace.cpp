#include "trade/KvtContainerFace.h"

#include "config/Config.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/KvtAppProp.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/TradeWorkspaceIds.h"
#include "pages/modules/ChildFrame.h"
#include "trade/KvtViewTabs.h"
#include "platform/core/StrFormat.h"

namespace {
void LogNotOffered(const char* operation, const std::string& what) {
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvtViewInterface::%s() not available: %s", operation, what.c_str());
}
}  // namespace

CMainFrame* CKvtContainerFace::FrameOf(CWnd* wnd) {
  for (CWnd* at = wnd; at != nullptr; at = at->GetParent()) {
    if (auto* frame = dynamic_cast<CMainFrame*>(at)) return frame;
    if (auto* child = dynamic_cast<CChildFrame*>(at)) {
      if (auto* frame = dynamic_cast<CMainFrame*>(child->GetHost())) return frame;
    }
  }
  return nullptr;
}

CWnd* CKvtContainerFace::GetOwnerMainFrame(CWnd* wnd) { return FrameOf(wnd); }

CKvtMainTab* CKvtContainerFace::GetMainTab() { return &Tabs().Tab(); }
TradeViewLocation CKvtContainerFace::GetViewLocation(int kind) { return Tabs().GetLocation(kind); }
HWND CKvtContainerFace::GetActiveViewWnd() { return Tabs().GetActiveViewWnd(); }
bool CKvtContainerFace::AddCacheItem(CKvtCacheItem* item) { return Tabs().AddCacheItem(item); }
std::vector<CKvtCacheItem*> CKvtContainerFace::FindCacheItems(const std::string& name) {
  return Tabs().FindCacheItems(name);
}
CKvtCacheItem* CKvtContainerFace::FindCacheItem(const std::string& name, int key1, int key2) {
  return Tabs().FindCacheItem(name, key1, key2);
}
std::string CKvtContainerFace::GetTabCaption(int tab) { return Tabs().GetTabCaption(tab); }
CViewBase* CKvtContainerFace::GetView(int tab) { return Tabs().GetView(tab); }

BOOL CKvtContainerFace::PostLocationRequest(WPARAM wParam, LPARAM lParam) {
  CMainFrame* frame = OwnerFrame();
  return frame != nullptr ? frame->PostMessage(WM_TRADE_OPEN_ORDER, wParam, lParam) : FALSE;
}

BOOL CKvtContainerFace::IsTradeWorkspace() {
  CMainFrame* frame = OwnerFrame();
  if (frame == nullptr) return TRUE;
  return frame->GetTabKind(frame->GetCurWorkspace()) == kWorkspaceKindTrade ? TRUE : FALSE;
}

std::string CKvtContainerFace::GetUserDataPath() { return CConfig::GetUserDataPath(); }

CKvtAppProp* CKvtContainerFace::GetTradeAppProp(CWnd* wnd) {
  CMainFrame* frame = FrameOf(wnd);
  return frame != nullptr ? frame->GetTradeLayoutDocument() : nullptr;
}

std::string CKvtContainerFace::GetActiveTSID(CWnd* wnd) {
  CKvtAppProp* layout = GetTradeAppProp(wnd);
  return layout != nullptr ? layout->GetTSID() : std::string();
}

std::string CKvtContainerFace::GetSourceName(const std::string&, int, int) {
  // The trade services offer no report configuration yet, so no order source has a name.
  return std::string();
}

BOOL CKvtContainerFace::SearchSymbol(CWnd*, CWnd*, const std::string& text, std::string*, std::string*) {
  LogNotOffered("SearchSymbol", text);
  return FALSE;
}

void CKvtContainerFace::RunMenuHandler(int, const std::string&, const std::string& handlerClass) {
  LogNotOffered("RunMenuHandler", handlerClass);
}

BOOL CKvtContainerFace::BuildEncryptedTimePwd(std::string*, const std::string& tsid) {
  LogNotOffered("BuildEncryptedTimePwd", tsid);
  return FALSE;
}

void CKvtContainerFace::SignalTradeServer(const std::string& tsid, int action) {
  LogNotOffered("SignalTradeServer", StrFormat("%s %d", tsid.c_str(), action));
}
