#pragma once
// CKvtContainerFace: the answers both trade view containers give their views alike: what their tabs hold, and
// what lies outside the container: its main frame and the frame's trade layout document, the active trade service, the user's data
// folder, the location requests posted to the frame, and the services not offered yet.

#include <string>
#include <vector>

#include "ext/ui/KvtViewInterface.h"

class CKvtViewTabs;
class CMainFrame;
class CWnd;

class CKvtContainerFace : public CKvtViewInterface {
 public:
  // The main frame a window lives in: the window itself, or the frame of the child frame it sits in; null when
  // none.
  static CMainFrame* FrameOf(CWnd* wnd);

  // What the container's tabs answer.
  CKvtMainTab* GetMainTab() override;
  TradeViewLocation GetViewLocation(int kind) override;
  HWND GetActiveViewWnd() override;
  bool AddCacheItem(CKvtCacheItem* item) override;
  std::vector<CKvtCacheItem*> FindCacheItems(const std::string& name) override;
  CKvtCacheItem* FindCacheItem(const std::string& name, int key1, int key2) override;
  std::string GetTabCaption(int tab) override;
  CViewBase* GetView(int tab) override;

  BOOL PostLocationRequest(WPARAM wParam, LPARAM lParam) override;
  BOOL IsTradeWorkspace() override;
  std::string GetUserDataPath() override;
  CWnd* GetOwnerMainFrame(CWnd* wnd) override;
  CFrameMgr* GetFrameMgr() override { return nullptr; }
  CBucketOrderMgr* GetBucketOrderMgr() override { return nullptr; }
  CKvtAppProp* GetTradeAppProp(CWnd* wnd) override;
  std::string GetActiveTSID(CWnd* wnd) override;
  std::string GetSourceName(const std::string& tsid, int listId, int sourceCode) override;
  BOOL SearchSymbol(CWnd* edit, CWnd* owner, const std::string& text, std::string* symbolId,
                    std::string* description) override;
  void RunMenuHandler(int value, const std::string& parameter, const std::string& handlerClass) override;
  BOOL BuildEncryptedTimePwd(std::string* block, const std::string& tsid) override;
  void SignalTradeServer(const std::string& tsid, int action) override;
  std::string GetMainUID() override { return std::string(); }

 protected:
  // The container's own window and its tabs.
  virtual CWnd* ContainerWnd() = 0;
  virtual CKvtViewTabs& Tabs() = 0;
  CMainFrame* OwnerFrame() { return FrameOf(ContainerWnd()); }
  // The frame's trade layout document (null without one) and its trade service (empty without one).
  CKvtAppProp* LayoutDocument() { return GetTradeAppProp(ContainerWnd()); }
  std::string ActiveTSID() { return GetActiveTSID(ContainerWnd()); }
};
