#pragma once
// CKvtContainerFace: the answers both trade view containers give their views alike: what their tabs hold, and
// what lies outside the container: its main frame and the frame's trade layout document, the active trade service, the user's data
// folder, the location requests posted to the frame, and the services not offered yet.

#include <functional>
#include <string>
#include <vector>

#include "ext/ui/KvtViewInterface.h"

class CKvtViewTabs;
class CTradeServiceInterface;
class CStrategyPackVector;
class COrder;
class IStrategyLegTaker;
class CMainFrame;

// What the containers reach of the program above the trade library, installed once at start-up. An empty
// function means the service is not there: the container answers none (no frame manager, the action not handed
// on, no main user id).
struct KvtContainerServices {
  // The frame manager, the hidden main window of the program; null before it exists.
  std::function<CFrameMgr*()> frameMgr;
  // Hands an action code to the worker of the trade server of the service (every server for an empty id);
  // FALSE when no server has that id.
  std::function<BOOL(const std::string& tsid, int action)> signalTradeServer;
  // The main user id of the active trade service's account list; empty without one.
  std::function<std::string()> mainUID;
  // The order bucket store of the run; null without one.
  std::function<CBucketOrderMgr*()> bucketOrderMgr;
  // The program's symbol pick for the views' own edit fields; null without one (nothing is resolved).
  std::function<CTradeServiceInterface*()> tradeService;
  // The frame manager's first main frame (the one a window outside every frame serves); null without one.
  std::function<CMainFrame*()> firstMainFrame;
  // Hands a trade-view command to the frame manager's order folder for the owner frame (null: the first), the
  // folder shown first when open is set; FALSE without a frame manager.
  std::function<BOOL(UINT message, WPARAM wParam, LPARAM lParam, CMainFrame* owner, BOOL open)> sendToOrderFolder;
  // Has every open strategy track view of the run reload the kept strategies.
  std::function<void()> reloadTrackViews;
};
class CWnd;

class CKvtContainerFace : public CKvtViewInterface {
 public:
  // The main frame a window lives in: the window itself, or the frame of the child frame it sits in; null when
  // none.
  static CMainFrame* FrameOf(CWnd* wnd);
  static void SetServices(KvtContainerServices services);
  static const KvtContainerServices& Services();

  // What the container's tabs answer.
  CKvtMainTab* GetMainTab() override;
  TradeViewLocation GetViewLocation(int kind) override;
  HWND GetActiveViewWnd() override;
  bool AddCacheItem(CKvtCacheItem* item) override;
  std::vector<CKvtCacheItem*> FindCacheItems(const std::string& name) override;
  CKvtCacheItem* FindCacheItem(const std::string& name, int key1, int key2) override;
  std::string GetTabCaption(int tab) override;
  CViewBase* GetView(int tab) override;
  // A list of strategy packs for the view of a tab (WM_TRADEVIEW_STRATEGY_PACKS): the tab is selected and the list
  // freed, also when the container has no tab control.
  void TakeStrategyPacks(int tab, CStrategyPackVector* packs);
  // A list of orders for the strategy deal view of a tab (WM_STRATEGY_ORDERS): the tab is selected, its view
  // takes the orders as one strategy, and the orders and the list are freed in every case.
  void TakeStrategyOrders(int tab, std::vector<COrder*>* orders);
  // The strategy messages a container takes (packs, orders, a changed store, a track view to show); TRUE when
  // the message was one of them. None of them goes on to the frame.
  BOOL HandleStrategyMessage(UINT message, WPARAM wParam, LPARAM lParam);

  BOOL PostLocationRequest(WPARAM wParam, LPARAM lParam) override;
  BOOL IsTradeWorkspace() override;
  std::string GetUserDataPath() override;
  CWnd* GetOwnerMainFrame(CWnd* wnd) override;
  CFrameMgr* GetFrameMgr() override;
  // The frame manager's order bucket store; null without one.
  CBucketOrderMgr* GetBucketOrderMgr() override;
  CKvtAppProp* GetTradeAppProp(CWnd* wnd) override;
  std::string GetActiveTSID(CWnd* wnd) override;
  std::string GetSourceName(const std::string& tsid, int listId, int sourceCode) override;
  BOOL SearchSymbol(CWnd* edit, CWnd* owner, const std::string& text, std::string* symbolId,
                    std::string* description) override;
  void RunMenuHandler(int value, const std::string& parameter, const std::string& handlerClass) override;
  BOOL BuildEncryptedTimePwd(std::string* block, const std::string& tsid) override;
  void SignalTradeServer(const std::string& tsid, int action) override;
  std::string GetMainUID() override;

 protected:
  // The container's own window and its tabs.
  virtual CWnd* ContainerWnd() = 0;
  virtual CKvtViewTabs& Tabs() = 0;
  // The selected tab's view is shown, made first when the tab has none yet.
  virtual void ActivateSelectedView() = 0;
  // A trade-view command one of the container's views sends up (WM_TRADE_VIEW_COMMAND): here handed on to the
  // container's main frame (0 without one); a container that takes some commands itself hands on the rest.
  virtual LRESULT OnTradeViewCommand(WPARAM code, LPARAM lParam);
  // The user's change of tab activates the view of the new tab; FALSE when the notification is another one.
  BOOL TakeTabChange(LPARAM notification);
  // Selects the tab and, when it could be selected, activates its view.
  void SelectTabAndActivate(int tab);
  // The messages the frame's trade view and a view-set window take alike: the view to activate, a trade-view
  // command and the strategy messages, each answered 0; FALSE (result untouched) for any other message.
  BOOL TakeContainerMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  CMainFrame* OwnerFrame() { return FrameOf(ContainerWnd()); }
  // The view of the tab, selected first, when it takes strategy legs; null otherwise.
  IStrategyLegTaker* ShowLegTaker(int tab);
  // Every open track view of the run reloads the kept strategies.
  void ReloadTrackViews();
  // The frame's trade layout document (null without one) and its trade service (empty without one).
  CKvtAppProp* LayoutDocument() { return GetTradeAppProp(ContainerWnd()); }
  std::string ActiveTSID() { return GetActiveTSID(ContainerWnd()); }
};
