#pragma once
// CQuickTradeWnd4: the click-to-trade window of a quick-trade dialog: the order-entry tool bar across the top and
// the price ladder under it. Its children never send an order: they call it, and it completes each order from the
// tool bar's visible order bar, turns a futures or options market order for the day into one that is filled or
// cancelled at once, stamps its trading date and hands it to the trade library.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ext/trade/TSOrderMatchGet.h"
#include "platform/ui/Wnd.h"
#include "trade/quicktrade/QTMITUpdate.h"
#include "trade/quicktrade/QTModeData4.h"
#include "trade/quicktrade/QTOrderBook.h"
#include "trade/quicktrade/QuickTradeInterface4.h"

class COrder;
class CQTBarInterface4;
class ITSObject;
class ITSRequest;
class ITSResult;
struct AccInfo;
struct HVP_TFX_QUERYOI_RECORD;
template <class Record>
class ITSResultRecords;
using ITSResultTFXQueryOI = ITSResultRecords<HVP_TFX_QUERYOI_RECORD>;
struct HVP_ACCOUNT_INFO;
struct HVP_NOTIFY;
class CQTPriceWnd4;
class CQuickBarWnd4;
class CQTStockInfo4;
class IMITHost;
class IZRQTHelper;

class CQuickTradeWnd4 : public CWnd, public CQuickTradeInterface4 {
 public:
  static constexpr int kWndId = 6631;
  // The settings dialog's command.
  static constexpr UINT kCmdSettings = 1101;
  // The quote is read again this often while a symbol is traded (the relayed quotes come too).
  static constexpr UINT kRefreshMs = 1000;

  CQuickTradeWnd4();
  ~CQuickTradeWnd4() override;

  BOOL Create(CWnd* parent);
  // The first binding of the dialog's settings and MIT host, and later changes of the settings.
  void SetOwner(const CQTModeData4& settings, IMITHost* mit);
  // The frame manager's window: it hears of changed settings and is the trade library's main window.
  void SetNotifyWindow(HWND notify) { m_notify = notify; }
  void ApplySettings(const CQTModeData4& settings);
  // A trade login (state non-zero) or logout.
  void OnTradeLogin(const std::string& tsid, int state);
  // The tool bar's height for the font size: 75, 70 or 65.
  static int ToolBarHeight(const CQTModeData4* settings);
  // The last order entry kept in the settings (the dialog closes).
  void SaveLastEntry();
  virtual int ClearSymbol(int flag);

  // Sends new orders, each completed from the visible order bar first; what the trade library's send returns,
  // 0 when an order cannot be completed (nothing is sent then).
  int DoTrade(std::vector<COrder*>& orders, int authorisation);

  // ---- CQuickTradeInterface4 ----
  int CancelSide(char side) override;
  int CancelAtPrice(double price, char side) override;
  int PlaceOrders(char side, int priceType, const std::vector<double>& prices) override;
  int PlaceOrder(char side, int priceType, double price) override;
  int OnEntryChanged(int ignored) override;
  CQTModeData4* GetSettings() override { return &m_settings; }
  int SetSettings(const CQTModeData4* settings, int notify) override;
  int GetOwnerValue() override { return 0; }
  int SetSymbol(const std::string& symbol, int marketKind, int clear) override;
  int HideFinishedOrders() override;
  int ReloadAll() override;
  int ReloadPositions() override;
  int ToggleSideBar(int ignored, CWnd* orderBar) override;
  int SendDigit(int number) override;
  int ActivateKeys() override;
  int SendTradeKind(int number) override;
  int SendQuantity(int quantity) override;
  int FocusLadder(int flag) override;
  int OnHotKey(unsigned key) override;
  int DoTradeMIT(char side, int priceType, double touchPrice, double referencePrice,
                 const CQTModeData4* settings) override;
  int CancelMIT(const std::vector<std::string>& taskIds) override;
  int GetTSSymbolLists(std::string* lists) override;
  int GetSymbolIDList(const std::string& listName, std::vector<std::string>* ids) override;

  // ---- market-if-touched orders ----
  // The quick-trade helper whose account flags say which accounts may place market-if-touched orders.
  void SetMITAccounts(IZRQTHelper* helper) { m_mitAccounts = helper; }
  // Asks the MIT host for the tasks of the active account and the traded symbol (they come back as a full list);
  // 0 while MIT is not in use or without host, account or symbol.
  int RegisterMITAccount();
  // The touch price sets the order off from below (1) or from above (2) the reference price.
  static int TouchDirection(double touchPrice, double referencePrice);
  // The order's price type and condition for the MIT price steps (-1: market) of its deal kind.
  static void PrepareMITOrder(COrder* order, int steps, bool simulated);

  CQTPriceWnd4* GetLadder() const { return m_ladder.get(); }
  CQuickBarWnd4* GetToolBar() const { return m_toolBar.get(); }
  // The stock-information box (null when it could not be made).
  CQTStockInfo4* GetStockInfo() const { return m_stockInfo.get(); }
  // The side bar of the traded market (stocks 0, else futures and options) and a bar by market.
  CQTBarInterface4* GetActiveBar() const { return m_activeBar; }
  CQTBarInterface4* GetSideBar(int marketKind) const { return m_bars[marketKind == 0 ? 0 : 1].get(); }
  // The share of the width a shown side bar takes: less when market-if-touched columns widen the ladder.
  double SideBarRatio() const;
  // The settings want the side bar and the active bar has a window to show.
  bool HasSideBarShown() const;
  const std::string& GetSymbol() const { return m_symbol; }
  int GetMarketKind() const { return m_marketKind; }
  // The result of the last send, as the trade library gave it.
  int GetLastSendResult() const { return m_lastSend; }

  // ---- the working orders and positions of the traded symbol ----
  // The request tags: the day's stock and futures orders, open interest, stock holdings.
  static constexpr int kTagStockOrders = 0;
  static constexpr int kTagFutOptOrders = 1;
  static constexpr int kTagOpenInterest = 2;
  static constexpr int kTagHoldings = 3;
  // Timers: the order and the position query's time-out, and the one-shot starts of both queries.
  static constexpr UINT_PTR kTimerOrderTimeout = 1;
  static constexpr UINT_PTR kTimerPositionTimeout = 2;
  static constexpr UINT_PTR kTimerQueryOrders = 3;
  static constexpr UINT_PTR kTimerQueryPositions = 4;
  static constexpr UINT kQueryTimeoutMs = 60000;
  // Tests shorten the time-out; 0 restores it.
  static void SetQueryTimeoutForTest(UINT ms);
  const CQTOrderBook& GetOrderBook() const { return m_book; }
  const std::vector<std::unique_ptr<COrder>>& GetPositions() const { return m_positions; }
  // Whether a query of the group (0 orders, 1 positions) is waiting for its answer.
  bool IsQueryPending(int group) const { return m_request[group] != nullptr; }
  // Whether orders that notices named are still being read (their answer not yet taken).
  bool IsOrderRefreshPending() const { return m_refreshAsks > 0; }
  // How many full order queries were started, and how many single orders were read (for a look from outside).
  int GetOrderQueryCount() const { return m_orderQueries; }
  int GetOrderReadCount() const { return m_orderReads; }
  // How many position reads were started, queries and the open interest read at once alike.
  int GetPositionReadCount() const { return m_positionReads; }
  // How many order results were taken, and how many queries ran out of time (for a look from outside).
  int GetOrderResultCount() const { return m_orderResults; }
  int GetTimeoutCount() const { return m_timeouts; }
  BOOL QueryOrders();
  BOOL QueryPositions();
  // Reads the open interest of the traded symbol again, its answer taken when it comes; one asked while a
  // position query runs follows that query's end. FALSE when the query cannot start.
  BOOL RefreshFutOptPositions();
 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnTimer(UINT_PTR id) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Layout();
  // The stock-information box shows the order a click would send (securities only).
  void RefreshOrderPreview();
  void UpdateCaption();
  // The settings dialog (command 1101) over a copy of the settings; OK takes the copy and tells the frame manager.
  void OnBtFuncSet();
  void ReleaseKey();
  // Makes the bar of the market kind the active one; the other is hidden, the active shown when SideBar is on.
  void SelectSideBar(int marketKind);
  // The active bar forgets the positions and is given an empty order list.
  void ClearActiveBar();
  void BindSideBars();
  // Both queries again, through their one-shot timers.
  void Requery();
  void ClearOrdersAndPositions();
  BOOL GetActiveAccount(AccInfo* account) const;
  // The account record of a request for the active account; FALSE when it cannot be made.
  BOOL BuildAccount(ITSObject* service, const AccInfo& account, HVP_ACCOUNT_INFO* out) const;
  BOOL StartQuery(int tag);
  void CancelQuery(int group);
  LRESULT OnRequestDone(int tag);
  LRESULT OnResult(int tag);
  void TakeOrders(int tag, ITSResult* result);
  void TakePositions(int tag, ITSResult* result);
  void FileOrderList(std::vector<std::unique_ptr<COrder>> orders);
  void GiveBarPositions();
  // Replaces the positions by the rows (released here) and hands them to the bar.
  void TakeOpenInterest(ITSResultTFXQueryOI* rows, const AccInfo& account);
  // An order or fill notice: what the account filter makes of it.
  LRESULT OnTradeNotify(int type, const HVP_NOTIFY* notice);
  // The reads a notice asks for, with the active service and the account's request record: the orders it names
  // are asked of the order refresh, whose answer comes to the window (WM_TRADE_ORDER_REFRESHED).
  void QueryMulti(const HVP_NOTIFY& notice, bool stock, ITSObject* service, const HVP_ACCOUNT_INFO& record);
  void QueryOne(const HVP_NOTIFY& notice, bool stock, ITSObject* service, const HVP_ACCOUNT_INFO& record);
  // The answer of the order refresh: each order it read is filed, each it could not read logged.
  LRESULT OnOrdersRefreshed(std::unique_ptr<TSOrderRefreshAnswer> answer);
  // After the reads of notices: a failure re-queries the whole list, a futures fill or failure the positions.
  void AfterReads(bool stock, bool matched, bool failed);
  // A position query ended (answered or out of time): the refresh asked while it ran starts now.
  void AfterPositionQuery(bool failed);
  // Whether the ladder files the order: one of the traded symbol with a number (of a stock, a regular one).
  bool FilesOrder(const COrder& order, bool stock) const;
  // Files one refreshed order; one filed at another price or side leaves that row first. FALSE when it cannot
  // be read. *matched: it has a filled quantity.
  BOOL UpdateOne(std::unique_ptr<COrder> order, bool stock, bool* matched);
  // The orders go to the broker as cancels; the flag words saved when they were collected come back when the
  // send fails.
  int DoCancel(const std::vector<COrder*>& orders);
  bool IsSimulated() const;
  // The engine's task news for this window's account and symbol go to the ladder (codes 0 to a reset, 1 and 5
  // to a removal, 2 to an add); the list is freed here whatever becomes of it.
  LRESULT OnMITOrderUpdate(int code, std::unique_ptr<QTMITUpdates> updates);

  // The trade service's id and the account's texts every imported order carries.
  void StampOrder(COrder* order, const AccInfo& account) const;

  std::unique_ptr<CQTPriceWnd4> m_ladder;
  std::unique_ptr<CQuickBarWnd4> m_toolBar;
  std::unique_ptr<CQTStockInfo4> m_stockInfo;
  // [0] the stock bar, [1] the futures and options bar.
  std::unique_ptr<CQTBarInterface4> m_bars[2];
  CQTBarInterface4* m_activeBar = nullptr;
  IMITHost* m_mit = nullptr;
  IZRQTHelper* m_mitAccounts = nullptr;
  std::string m_symbol;
  std::string m_heldKey;
  int m_marketKind = 1;
  CQTModeData4 m_settings;
  int m_lastSend = 0;
  HWND m_notify = nullptr;
  bool m_settingsOpen = false;
  CQTOrderBook m_book;
  std::vector<std::unique_ptr<COrder>> m_positions;
  // [0] the pending order query, [1] the pending position query (one reference each).
  ITSRequest* m_request[2] = {nullptr, nullptr};
  int m_orderQueryFlag = 1;
  int m_positionQueryFlag = 1;
  bool m_watermarkArmed = false;
  std::int64_t m_watermark = 0;
  int m_orderQueries = 0;
  int m_orderReads = 0;
  int m_positionReads = 0;
  int m_orderResults = 0;
  int m_timeouts = 0;
  // The request serial of the last full order query whose answer was taken: a refresh whose queries went before
  // it shows an older state than the ladder.
  int m_takenOrderSerial = 0;
  // Orders asked of the refresh whose answer has not come yet.
  int m_refreshAsks = 0;
  // The ids a fill notice named, kept for the lines logged when its order cannot be read.
  struct FillAsk {
    HVP_ORDER_KEY key{};
    std::string id1;
    std::string id2;
    std::string orderNo;
  };
  std::vector<FillAsk> m_fillAsks;
  // The open interest is to be read again once the position query under way ended.
  bool m_positionsAgain = false;
  // The position query under way is a fill's refresh of the open interest: its failure shows the warning.
  bool m_positionRefresh = false;
  // Last: it stops before the rest of the window goes.
  CTSOrderRefresh m_refresh;
};
