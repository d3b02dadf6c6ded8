#pragma once
// The frame's manager of docking trade panes: one trade pane per trade server of the trade bridge (ids 6600 +
// server index) and the report pane 6703. Exactly one trade pane is current: it decides the trade library's active
// service, the groups of the frame's trade view and where orders go. Panes dock only at the top or the bottom.
// What the manager needs of the program above the frame (the frame's trade view, the report window, the mini
// trade dialog, the settings store) comes through TradePaneHooks, which the frame fills from its services.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/TradePane.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/DockingPane.h"

class CMenu;
class COrder;
class CTradeDlg;
class CKvtAppProp;

// Pane ids and kinds, docking sides and the order commands of the trade panes.
constexpr int kTradePaneFirstId = 6600;
constexpr int kTradePaneLastId = 6619;
constexpr int kTradePaneTitleString = 37009;
constexpr UINT kTradePaneWebPageId = 11052;
constexpr UINT kTradePaneKBBarId = 11074;
constexpr int kTradePaneWebMinWidth = 100;
constexpr int kTradePaneWebMinHeight = 55;
// The height a web trade page's pane opens with: room for the broker's order form (the user may shrink it down
// to the minimum).
constexpr int kTradePaneWebStartHeight = 260;
constexpr int kTradePaneKBBarSize = 100;
constexpr int kTradePaneKBBarHeight = 110;
constexpr int kTradeReportPaneMaxWidth = 230;
constexpr int kTradeReportPaneMaxHeight = 115;
// The report pane's own caption: it lists the orders and fills, it is no order ticket.
constexpr UINT IDS_TRADE_REPORT_PANE_TITLE = 37174;
// A frame that never saved where its report pane was (its first start) shows the pane at its side: an order
// sent is seen at once.
constexpr int kTradeReportShownAtFirstStart = 1;
constexpr int kTradeGroupDocBase = 500;
constexpr int kTradeHomeGroupDoc = 508;
constexpr UINT kCmdTradeBuy = 6621;
constexpr UINT kCmdTradeSell = 6622;
constexpr UINT kCmdOpenGivenOrder = 7125;
constexpr UINT kCmdOpenOrderInPane = 7126;
constexpr int kTradeTypeNone = 999;
constexpr double kPriceMarket = 999999999.0;
constexpr int kOrderSourcePane = 1;
constexpr int kOrderSourceMiniTrade = 1002;
constexpr UINT IDS_ORDER_NO_TRADE_DATE = 37021;
// The trade popup's last item: this caption pattern with the trade panes' title.
constexpr UINT IDS_TRADE_MENU_PANE_ITEM = 37022;
// Open-order modes of the trade settings: the trade pane, the mini trade dialog, the frame's order window.
constexpr int kOpenOrderPane = 0;
constexpr int kOpenOrderMiniTrade = 1;
constexpr int kOpenOrderFrameWindow = 2;
// Codes of the trade-view command the frame passes on (WM_TRADE_VIEW_COMMAND).
constexpr int kTradeCmdSendOrder = -1;
constexpr int kTradeCmdState = -4;
constexpr int kTradeCmdEnableDeal = -5;
constexpr int kTradeCmdHidePane = -8;
constexpr int kTradeCmdSendOrders = -13;
constexpr int kTradeCmdOrderWindow = -22;

// Settings keys of the frame's registry section and the bar types LoadTradeBarProp takes.
constexpr const char* kOrderBarPropKey = "OrderBarProp";
constexpr const char* kReportBarPropKey = "ReportBarProp";
constexpr const char* kReportBarTradeModePropKey = "ReportBarTradeModeProp";
constexpr int kTradeBarPropOrder = 0;
constexpr int kTradeBarPropReport = 1;
constexpr int kTradeBarPropTradeMode = 2;

// What the manager asks of the frame and the program; every member may be empty (then that step is skipped).
struct TradePaneHooks {
  std::function<std::string(UINT id)> loadString;
  // The frame's registry values of a bar type (kTradeBarProp*): visible keeps its value when absent.
  std::function<void(int type, int* visible, int* direction)> loadBarProp;
  std::function<void(int type, int visible, int direction)> saveBarProp;
  // The frame's trade view: whether there is one, a group switch (WM_INITIALUPDATE, SwitchGroup, current group
  // index), and the login notice (logged in: NotifyTradeLogin then the views' states loaded; logged out: the states
  // stored first).
  std::function<bool()> hasTradeView;
  std::function<void(int groupIndex)> switchTradeGroup;
  std::function<void(const std::string& tsid, BOOL loggedIn, int flag)> notifyTradeLogin;
  // The report pane window for pane 6703 (template 339, the frame as parent); null when it cannot be made.
  std::function<std::shared_ptr<CTradeReportPaneFace>()> createReportPane;
  // An order for the mini trade dialog (mode 1); whether that dialog exists (the sending owner of tag 1002).
  std::function<void(const COrder& order)> showInMiniTrade;
  std::function<HWND()> miniTradeWindow;
  // The frame's window (owner of sent orders, receiver of the order window's copy) and its trade command.
  std::function<HWND()> frameWindow;
  std::function<void(const std::string& command)> execFrameTradeCommand;
  // The login service's user information item 18 (0 when unavailable), kept as the user's "AutoTrade" setting.
  std::function<int()> autoTradeInfo;
  std::function<void(int value)> saveAutoTrade;
  // The program folder, where the broker's external trade program must lie.
  std::function<std::string()> programFolder;
  // The trade menus' builder (empty: no trade menus).
  TradeMenuBuilders menuBuilders;
};

class CTradePaneManager : public CDockingPaneManager {
 public:
  // Dock sides as the kit numbers them; bottom is where put-away panes go back to.
  static constexpr int kDockTop = 2;
  static constexpr int kDockBottom = 3;
  // Pane kinds: 1 the order-entry bar, 2 the report pane, 3 the web trade page, 4 the keyboard trade bar.
  static constexpr int kKindOrder = 1;
  static constexpr int kKindReport = 2;
  static constexpr int kKindWebPage = 3;
  static constexpr int kKindKBBar = 4;
  // The trade report pane, which the second trade-pane button toggles.
  static constexpr int kReportPaneId = 6703;

  CTradePaneManager();
  ~CTradePaneManager() override;

  void SetHooks(TradePaneHooks hooks) { m_hooks = std::move(hooks); }
  const TradePaneHooks& GetHooks() const { return m_hooks; }

  // ---- the panes ----
  // Reads the frame's bar settings, installs the panes on the frame and creates pane 6600 + i for every trade
  // service of the trade library and the report pane. FALSE without a frame window or a deal manager.
  BOOL InstallPanes(CWnd* frame);
  // Saves the shown states and sides in the frame's settings and destroys every pane.
  void SavePaneStateAndDestroy();
  // Adds a pane of a kind for a trade service (hidden at first); the first trade pane becomes current. FALSE
  // before the manager is installed on a frame, for an id of 0 or one held already.
  BOOL AddPane(int id, int kind, const std::string& tsid);
  CTradePane* FindPane(int id) const;  // id below 0: the current pane
  CTradePane* FindPaneByTSID(const std::string& tsid) const;  // empty: the current pane; letter case ignored
  CTradePane* FindPaneByTradeBar(HWND bar) const;
  std::vector<CTradePane*> GetTradePanes() const;
  BOOL HasPane(int id) const { return FindPane(id) != nullptr ? TRUE : FALSE; }
  // Kind 0 counts all panes.
  int CountPanes(int kind) const;
  int GetPaneKind(const CTradePane* pane) const { return pane != nullptr ? pane->GetKind() : 0; }
  void SetPaneKind(CTradePane* pane, int kind);
  std::string GetCurrentPaneTSID() const;
  std::string GetPaneTSID(const CTradePane* pane) const { return pane != nullptr ? pane->GetTSID() : std::string(); }
  // The display name of the pane's trade service; empty when unknown.
  std::string GetServiceName(const CTradePane* pane) const;
  CKvtAppProp* GetLayoutDocument(const std::string& tsid) const;

  // The current pane's id (0 when none) and its service's display name (empty when none).
  int GetCurrentPaneId() const { return m_currentPaneId; }
  std::string GetCurrentPaneTitle() const;
  // Makes a pane current without activating it; FALSE for an id the manager does not hold.
  BOOL SetCurrentPane(int id);

  // ---- activation and login ----
  void ActivatePane(int id);
  // A trade service's account change reaches the panes: kSwitchAccountSet (the change is announced) makes the
  // service's pane current and shows it, its content built when missing; kSwitchAccountChanged (the change is
  // made) has the pane's order-entry bar, keyboard trade bar and the report pane take the service's accounts
  // and state again. refresh lays the frame out again. FALSE without a pane of the service or for another mode.
  static constexpr int kSwitchAccountSet = 0;
  static constexpr int kSwitchAccountChanged = 2;
  BOOL SwitchAccountPanes(const std::string& tsid, int mode, BOOL refresh);
  BOOL OnTradeLoginChange(const std::string& tsid, int state, int flag);
  BOOL EnsureLayoutDocument(const std::string& tsid);
  BOOL ApplyHomeLayout(const std::string& tsid);
  BOOL BuildPaneContent(CTradePane* pane, CWnd* parent, BOOL initial);
  BOOL ShowPaneContent(CTradePane* pane, int kind);
  // The report pane's window (template 339) attached to pane 6703 and told the current service's state.
  BOOL CreateReportPaneContent();

  // ---- placement and showing ----
  void DockTradePane(CTradePane* pane, int direction);  // -1: the pane's current side
  void DockPaneCommand(int direction, BOOL report);
  BOOL ShowPane(int id, BOOL show);
  BOOL IsPaneShown(const CTradePane* pane) const;
  // The report pane's thickness for a side: its width in a column (left, right), its height in a band (top,
  // bottom).
  int GetReportPaneSize(int side) const;
  BOOL IsTradePaneShown(int id) const { return IsPaneShown(FindPane(id)); }
  int GetTradePaneDirection() const { return m_tradeDirection; }
  int GetReportPaneDirection() const { return m_reportDirection; }
  BOOL IsReportTradeMode() const { return m_reportTradeMode != 0 ? TRUE : FALSE; }
  // Dock sides kept for the current pane and for pane 6703, and whether pane 6703 was shown when put away.
  int GetStoredDockSide(BOOL secondPane) const { return secondPane ? m_secondSide : m_currentSide; }
  void SetStoredDockSide(BOOL secondPane, int side) { (secondPane ? m_secondSide : m_currentSide) = side; }
  BOOL GetSecondPaneRemembered() const { return m_secondShown ? TRUE : FALSE; }
  void SetSecondPaneRemembered(BOOL shown) { m_secondShown = shown != FALSE; }
  // The trade-bar placement commands: with report FALSE the current trade pane is laid out again in a bar mode
  // (its docking side: 2 top, 3 bottom; others read as 3), with report TRUE the report pane 6703 on a side
  // (0-3). FALSE without that pane.
  BOOL PlaceTradeBar(int value, BOOL report);
  // The bar mode alone, for the next placement (2 top, others read as 3).
  void SetBarMode(int mode);
  int GetBarMode() const { return m_tradeDirection; }
  // Whether a drag of a trade pane over a docking sticker (1 left, 2 right, 4 top, 8 bottom, 16 centre) may
  // dock there, and at which side (2 or 3; -1 refused).
  static int StickerDockSide(int sticker);

  // The pop-up menu of the panes of kinds 1 and 3 at a point; the chosen pane's id, 0 when none.
  int TrackPaneMenu(int x, int y, const std::string& title) const;
  int PopupPaneMenu(int x, int y, const std::string& status) const;
  // The ids of the panes that menu lists, in order.
  std::vector<int> GetMenuPaneIds() const;
  // The configuration page of a pane's service, opened in the desktop browser (http and https only).
  BOOL OpenConfigPage(const CTradePane* pane) const;

  // ---- orders through the panes ----
  BOOL SetPriceOrderSymbol(int symbolType, int subType, const std::string& symbol, double price);
  BOOL IsMarketSupported(const std::string& symbol) const;
  static BOOL IsTradeField(int field);
  static UINT CommandForField(int field);
  void SetTradeTypeForField(int field);
  BOOL CanDropSymbol(int symbolType, const std::string& symbol, int field) const;
  int OpenOrderInTradeBar(UINT command, const COrder* order, int mode);
  BOOL BuildOrderForCommand(UINT command, COrder* order, int mode);
  BOOL PrepareOrderQuantity(UINT command, COrder* order, int mode);
  int SendOrders(std::vector<COrder*>* orders);
  int HandleTradeCommand(int code, LPARAM lParam);
  // On a pane: the "letter:tsid:text" command, to the broker's external trade program when the trade library
  // names one, else to the frame.
  void ExecTradeCommand(CTradePane* pane, const std::string& letter, const std::string& text);
  // On a pane: "F" with the order-entry bar's market (and the trade type of its form's order).
  void ExecStateCommand(CTradePane* pane);
  // On a pane: flag 1 moves its order-entry bar to market 520; other flags do nothing.
  void ResetTradeBar(CTradePane* pane, int flag);
  // The trade dialog of the current pane's bar moved to the order's market; null without one.
  CTradeDlg* GetTradeDlgForOrder(CTradePane* pane, const COrder& order);

  // ---- trade menus (TradePaneMenus.cpp) ----
  // The command-bar menus of the pane's service (null: the current pane) into controls, ids from 9780; the pane's
  // maps are rebuilt. FALSE, nothing changed, without a pane, a builder or a readable menu text.
  BOOL BuildCommandBarMenu(CTradePane* pane, std::vector<TradeMenuControl>* controls);
  // The classic menus of the current pane's service appended to a menu bar (Trade, Query, Book), or the trade
  // popup's entries appended to a menu; only the location map is rebuilt. FALSE as above.
  BOOL BuildClassicMenu(CMenu* bar);
  BOOL BuildPopupMenu(CMenu* menu);
  // The current pane's location of a menu id (MAKELONG(group id, view index)) and parameter of a footer.
  BOOL GetMenuLocation(UINT id, DWORD* value) const;
  BOOL GetFooterParam(int footer, std::string* param) const;
  // A "CMD" item of the current pane: its footer posted to the frame as a command. FALSE for another item.
  BOOL RunCmdItem(UINT id, const std::string& parameter);
  // A handler item of the current pane: its handler class made and run with the parameter and the pane's service.
  // FALSE for an id without a handler record or a record without a class.
  BOOL RunHandlerItem(UINT id, const std::string& parameter);
  // Forgets the pane's handler records (null: the current pane).
  void ClearMenuHandlers(CTradePane* pane);

  // The price-order symbol the user picked last.
  const std::string& GetOrderSymbol1() const { return m_symbol1; }
  const std::string& GetOrderSymbol2() const { return m_symbol2; }
  int GetOrderSymbolType() const { return m_symbolType; }
  int GetOrderSubType() const { return m_subType; }
  double GetOrderPrice() const { return m_price; }
  int GetOrderTradeType() const { return m_tradeType; }
  BOOL AddSymbolTradeItems(int symbolType, int subType, const std::string& symbol, class CMenu* menu);

 protected:
  std::unique_ptr<CDockingPane> OnCreatePane() override;

 private:
  BOOL HasTradeId(const std::string& symbol) const;
  std::string Text(UINT id) const;
  // The filtered menu text of the pane's service for a build (command bar: the overseas bit only with an account
  // for it); empty when there is none.
  std::string MenuXmlOf(const CTradePane* pane, BOOL commandBar) const;
  int OpenInPane(const COrder& order);
  int PutOrderInKBTradeBar(CTradePane* pane, const COrder& order);
  // Where a docked pane lies on its side (the frame's edge or next to the client area), by the sides of the
  // current trade pane and the report pane.
  void ApplyDockOrder();
  // A shown report pane asks the broker for the day's orders and fills again: while closed it dropped the
  // notices.
  void RequeryReportPane();

  TradePaneHooks m_hooks;
  // The price-order symbol: leg ids, symbol type and sub-type, price, trade type.
  std::string m_symbol1;
  std::string m_symbol2;
  int m_symbolType = 0;
  int m_subType = 0;
  double m_price = 0;
  int m_tradeType = kTradeTypeNone;
  int m_tradeDirection = kDockBottom;
  int m_reportDirection = kDockBottom;
  int m_reportTradeMode = 0;
  int m_currentPaneId = 0;
  bool m_tradeVisible = true;
  bool m_reportVisible = false;
  // The report pane's column width and band height (kept apart: a move to the other kind of side takes its own).
  int m_reportColumnSize = kTradeReportPaneMaxWidth;
  int m_reportBandSize = kTradeReportPaneMaxHeight;
  // What the status bar keeps while it has the panes put away.
  int m_currentSide = kDockBottom;
  int m_secondSide = kDockBottom;
  bool m_secondShown = false;
};
