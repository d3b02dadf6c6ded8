#pragma once
// CKvtViewInterface: what a trade view asks of the container that holds it (the frame's trade view, a view-set
// window, the trade book, the bucket window). The view library calls the operations by position, so their order
// is fixed: never insert one in the middle. A location names one tab of one trade group: (group id, view index),
// (-1, -1) for none.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CBucketOrderMgr;
class CFrameMgr;
class CKvtAppProp;
class CKvtCacheItem;
class CKvtMainTab;
class COrder;
class CTradeBar;
class CViewBase;
class CWnd;

// The six locations a trade group names, by kind.
enum TradeViewLocationKind {
  kLocationQueryView = 0,
  kLocationMatchView = 1,
  kLocationOrderBucket = 2,
  kLocationOrderView = 3,
  kLocationTrackView = 4,
  kLocationPreOrderView = 5,
  kLocationKinds = 6
};

// The group's attribute that holds a location of the kind; null for a kind outside 0-5.
inline const char* TradeViewLocationAttribute(int kind) {
  static constexpr const char* kNames[kLocationKinds] = {"QueryView",  "MatchView", "OrderBucket",
                                                         "OrderView",  "TrackView", "PreOrderView"};
  return kind >= 0 && kind < kLocationKinds ? kNames[kind] : nullptr;
}

struct TradeViewLocation {
  int groupId = -1;
  int viewIndex = -1;
  bool IsNone() const { return groupId == -1 || viewIndex == -1; }
};

// Trade groups: ids 500-512 in the layout, index = id - 500 in the program, index 13 = none.
constexpr int kTradeGroupIdBase = 500;
constexpr int kTradeGroupNone = 13;

class CKvtViewInterface {
 public:
  virtual ~CKvtViewInterface() = default;

  virtual CTradeBar* GetTradeBar() = 0;                                            // 1
  virtual CKvtMainTab* GetMainTab() = 0;                                           // 2
  virtual TradeViewLocation GetViewLocation(int kind) = 0;                         // 3: (-1, -1) for another kind
  virtual HWND GetActiveViewWnd() = 0;                                             // 4: null when none
  virtual bool AddCacheItem(CKvtCacheItem* item) = 0;                              // 5
  virtual std::vector<CKvtCacheItem*> FindCacheItems(const std::string& name) = 0;  // 6
  virtual CKvtCacheItem* FindCacheItem(const std::string& name, int key1, int key2) = 0;  // 7
  virtual std::string GetTabCaption(int tab) = 0;                                  // 8: empty out of range
  virtual CViewBase* GetView(int tab) = 0;                                         // 9: null unless a trade view
  virtual int GetGroupIndex() = 0;                                                 // 10: kTradeGroupNone for none
  virtual BOOL ShowQueryView(int dealKind) = 0;                                    // 11
  virtual BOOL PostLocationRequest(WPARAM wParam, LPARAM lParam) = 0;              // 12
  virtual BOOL IsTradeWorkspace() = 0;                                             // 13
  // 14: the container takes the orders over and hands them to the next view it activates (or drops them).
  virtual void SetPendingOrders(std::vector<std::unique_ptr<COrder>> orders) = 0;
  virtual int IsOpeningLocation() = 0;                                             // 15
  virtual std::string GetUserDataPath() = 0;                                       // 16
  virtual CWnd* GetOwnerMainFrame(CWnd* wnd) = 0;                                  // 17
  virtual CFrameMgr* GetFrameMgr() = 0;                                            // 18
  virtual CBucketOrderMgr* GetBucketOrderMgr() = 0;                                // 19
  virtual CKvtAppProp* GetTradeAppProp(CWnd* wnd) = 0;                             // 20
  virtual std::string GetActiveTSID(CWnd* wnd) = 0;                                // 21: empty when none
  virtual std::string GetSourceName(const std::string& tsid, int listId, int sourceCode) = 0;  // 22
  virtual BOOL SearchSymbol(CWnd* edit, CWnd* owner, const std::string& text, std::string* symbolId,
                            std::string* description) = 0;                         // 23
  virtual void RunMenuHandler(int value, const std::string& parameter, const std::string& handlerClass) = 0;  // 24
  // 25: the signed-in block of the service's account for a broker page; FALSE when it cannot be made.
  virtual BOOL BuildEncryptedTimePwd(std::string* block, const std::string& tsid) = 0;
  virtual void SignalTradeServer(const std::string& tsid, int action) = 0;         // 26
  virtual BOOL SendToLocatedView(int kind, LPARAM lParam) = 0;                     // 27
  // 28: shows a group's view (and inner tab); the order, when given, goes to the trade bar and is dropped.
  virtual void ShorEvoruGroup(int groupIndex, int viewIndex, int subTab, std::unique_ptr<COrder> order) = 0;
  virtual std::string GetMainUID() = 0;                                            // 29
};
