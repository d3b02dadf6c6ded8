#pragma once
// CQTPriceWnd4: the price ladder of a quick-trade window: a row per tick of the traded symbol with the best five
// bid and ask volumes beside the prices, and a footer that buys or sells at market or at a typed price. A click
// (a double click in double-click mode) on a buy or sell cell places a limit order at that row's price; the
// ladder never sends an order itself but asks its owner, the quick-trade window.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MessageBase.h"
#include "platform/ui/Wnd.h"
#include "trade/quicktrade/MITAuthDatas.h"
#include "trade/quicktrade/QTLadderRows.h"
#include "trade/quicktrade/QTMITUpdate.h"
#include "trade/quicktrade/QTModeData4.h"
#include "trade/quicktrade/QTOrderBook.h"

class CButton;
class COrder;
class CEdit;
class CQTKvtReportCtrl4;
class CQuickTradeInterface4;
class CStockKey;

// From the control to the ladder: a footer command (wParam its id), a refresh, an order at a price (wParam a
// heap record the ladder frees).
constexpr UINT WM_QTLADDER_COMMAND = WM_USER + 661;
constexpr UINT WM_QTLADDER_REFRESH = WM_USER + 662;
constexpr UINT WM_QTLADDER_PLACE_ORDER = WM_USER + 663;

// The user's working orders of one side at one price: ordered less cancelled, and filled (trading units for a
// stock).
struct QTPriceOrder {
  int quantity = 0;
  int filled = 0;
};

struct QTLadderOrderRequest {
  int side = 0;  // 0 buy, 1 sell
  double price = 0;
};

class CQTPriceWnd4 : public CWnd {
 public:
  static constexpr int kWndId = 6632;
  // The footer's commands.
  static constexpr UINT kCmdCancelBuys = 25100;
  static constexpr UINT kCmdBuyMarket = 25101;
  static constexpr UINT kCmdSellMarket = 25104;
  static constexpr UINT kCmdCancelSells = 25105;
  static constexpr UINT kCmdBuyAtEdit = 25106;
  static constexpr UINT kCmdSellAtEdit = 25107;
  static constexpr UINT kEditId = 25108;
  static constexpr UINT kCmdCentre = 25109;
  // Buy or sell at the best bid's or the best ask's price of the moment.
  static constexpr UINT kCmdBuyAtBid = 25110;
  static constexpr UINT kCmdBuyAtAsk = 25111;
  static constexpr UINT kCmdSellAtBid = 25112;
  static constexpr UINT kCmdSellAtAsk = 25113;
  // Cancel every buy or every sell market-if-touched order.
  static constexpr UINT kCmdCancelBuyMIT = 25115;
  static constexpr UINT kCmdCancelSellMIT = 25116;
  // The columns a click places orders from: own orders and volumes of each side, and the price.
  static constexpr int kBuyOrders = 3;
  static constexpr int kBidVolume = 4;
  static constexpr int kAskVolume = 6;
  static constexpr int kSellOrders = 7;
  // The cancel marks of each side's working orders.
  static constexpr int kBuyCancel = 2;
  static constexpr int kSellCancel = 8;
  // The market-if-touched quantities of each side and their cancel marks.
  static constexpr int kBuyMITCancel = 0;
  static constexpr int kBuyMIT = 1;
  static constexpr int kSellMIT = 9;
  static constexpr int kSellMITCancel = 10;
  // The actions of a market-if-touched update.
  static constexpr int kMITAdd = 0;
  static constexpr int kMITRemove = 1;
  static constexpr int kMITReset = 2;

  CQTPriceWnd4();
  ~CQTPriceWnd4() override;

  BOOL Create(CWnd* parent);
  void SetQuickTrade(CQuickTradeInterface4* owner) { m_owner = owner; }
  int SetSymbol(const std::string& symbol, int dealKind);
  int ClearSymbol(int flag);
  int ApplySettings(const CQTModeData4* settings);
  int Refresh();
  int CenterLastPrice();
  void FocusControl();
  void ToggleCenterMode();
  // The working orders the window found: the buy and sell aggregates are built again from them.
  int SetOrders(const std::vector<COrder*>* orders);
  // The orders of one side at one price changed: that price's aggregate is built again from the set (null:
  // none left) and its row redrawn. 0 for a side other than 'B' or 'S'.
  int UpdatePriceOrders(double price, char side, const QTOrderSet* orders);
  static constexpr int kColorItemCount = CQTModeData4::kColorItems;
  // The text or background colours (CQTModeData4::kColorText / kColorBackground) of the ladder's colour items by
  // item number from a settings colour set of exactly 14 triples (background, text, item), in any order; an item
  // the set lacks gets its default. FALSE (out untouched) for a set of another length.
  static BOOL ReadItemColors(const CQTModeData4& settings, int which, std::array<COLORREF, kColorItemCount>* out);
  // The background of a colour item: the settings' or, before any, the item's default.
  COLORREF ItemBack(int item) const;
  // The price cell's ground of a row: in keyboard mode the buy or sell cursor's item background on that cursor's
  // row; kNoGround elsewhere.
  COLORREF CursorGround(int row) const;
  // The text colour of a colour item (0 own buys ... 13 the totals' asks); the fallback while the settings give
  // no colour set, for an item's black (default) text, or for another item.
  COLORREF ItemText(int item, COLORREF fallback) const;
  // The aggregate at a price of a side; null when there is none.
  const QTPriceOrder* FindPriceOrder(double price, char side) const;

  // ---- market-if-touched orders ----
  // Asks the owner for a new market-if-touched order at the touch price, the last price (field 48) its
  // reference; 0 (nothing asked) without settings, quote or last price (then message 38892).
  int DoMITTrade(char side, int priceType, double touchPrice, const CQTModeData4* settings);
  // Asks the owner to cancel the side's orders at the price, or all of the side's; the ladder's own record
  // changes only when the engine reports the removals.
  int DoMITCancel(char side, double price);
  int DoMITCancelAll(char side);
  // Adds (action 0 or 2; the order is kept) or removes (1) one order by its task's GUID; 0 when refused, the
  // order then still the caller's.
  int UpdateMITOrder(IZROrder* order, const std::string& guid, int action);
  // A batch from the engine (action 2: the full list after a reset); 1 when every entry was taken. The entries
  // stay the caller's: the ladder keeps its own copies of their orders.
  int OnMITOrderUpdate(int action, const QTMITUpdates* entries);
  // The total quantity of a side's market-if-touched orders at a price and their GUIDs (for a look from outside).
  int GetMITTotal(double price, char side) const;
  std::vector<std::string> GetMITGuids(double price, char side) const;
  size_t GetMITOrderCount() const { return m_mitOrders.size(); }

  // A click that places orders shows its cell pressed, or with spread orders the spread's cells.
  void MarkClickPressed(int row, int column);
  // A row with a price that is not the totals row: a row clicks and marks may act on.
  bool RowHasPrice(int row) const;
  // What a click on a cell does: with the cancel flag a cancel, with the order flag an order at the row.
  void DoAction(int row, int column, bool cancel, bool order);
  // The footer's and keys' commands.
  void RunCommand(UINT id);
  // A key in keyboard mode (Esc, Home and Insert always go to the owner first); shift as held.
  void OnLadderKey(UINT key, bool shift);
  // The keyboard cursors' rows (-1 unset).
  int GetBuyCursor() const { return m_buyCursor; }
  int GetSellCursor() const { return m_sellCursor; }
  // An order at a typed or quoted price: asked again when the price is off the limits or the tick grid.
  void PlaceAtPrice(int side, double price);
  // A typed price: blanks around it, digits and one point; FALSE for anything else.
  static BOOL ParsePrice(const std::string& text, double* value);
  // Whether the price lies within the limits and on the tick grid (no limits: any price).
  BOOL IsValidPrice(double price) const;

  const CQTLadderRows& GetRows() const { return m_rows; }
  CQTKvtReportCtrl4* GetControl() const { return m_control.get(); }
  CEdit* GetPriceEdit() const { return m_edit.get(); }
  // A footer button by its command; null for another id.
  CButton* GetFooterButton(UINT id) const { return Button(id); }
  const std::string& GetSymbol() const { return m_symbol; }
  int GetDealKind() const { return m_dealKind; }
  // A row's price as the orders carry it: the integer price over the decimal base; a market row 999999999.
  double RowPrice(int row) const;
  // The row of a price (the first market row for the market price); -1 when none.
  int FindRow(double price) const;
  bool HasMarketRows() const;
  // The cell text the ladder shows (for a look from outside).
  std::string GetCellText(int row, int column) const;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  CStockKey* Key() const;
  void UpdateRecords();
  void FillRow(int row, const CStockKey& key);
  void FillTotals(const CStockKey& key);
  void FillOrderCells(int row, double price);
  void AddOrder(const COrder& order);
  // Cancels the side's orders at the price when the ladder shows any there.
  void CancelOrdersAt(double price, char side);
  // A row's integer price as the orders carry it, over the symbol's decimal base.
  static double PriceOf(int price, int base);
  void ClearMIT();
  void FillMITCells(int row, double price);
  // A side's total in the ladder's units (trading units for a stock).
  int MITUnits(int quantity) const;
  std::map<double, std::unique_ptr<CMITAuthDatas>>* MITSide(char side);
  const std::map<double, std::unique_ptr<CMITAuthDatas>>* MITSide(char side) const;
  QTMITOrderMap m_mitOrders;
  std::map<double, std::unique_ptr<CMITAuthDatas>> m_buyMIT;
  std::map<double, std::unique_ptr<CMITAuthDatas>> m_sellMIT;
  std::map<double, QTPriceOrder> m_buyOrders;
  std::map<double, QTPriceOrder> m_sellOrders;
  int m_keepFilled = 0;
  std::array<COLORREF, kColorItemCount> m_itemText{};
  std::array<COLORREF, kColorItemCount> m_itemBack{};
  bool m_itemsSet = false;
  // Rows whose cells wait for the next time they are drawn or read: a refresh fills the rows in view at once.
  std::vector<char> m_stale;
  void FillStaleRow(int row);
  void MarketCaptions();
  // Lays the footer's buttons and price box out under the control's columns.
  void LayoutFooter();
  // The price of a quote field (the best bid or ask) over the symbol's decimal base; FALSE without one.
  BOOL QuotedPrice(int field, double* price) const;
  static bool IsFooterCommand(UINT id);
  void SpreadOrder(char side, int row);
  std::unique_ptr<CButton> MakeButton(UINT id, UINT textId);
  CButton* Button(UINT id) const;

  std::unique_ptr<CQTKvtReportCtrl4> m_control;
  std::vector<std::unique_ptr<CButton>> m_buttons;
  std::unique_ptr<CEdit> m_edit;
  CQuickTradeInterface4* m_owner = nullptr;
  CQTLadderRows m_rows;
  std::string m_symbol;
  int m_dealKind = 99;
  int m_dblClk = 1;
  int m_rBtnDel = 0;
  int m_centre = 0;
  // The top row centre mode last put in view (-1 none): another top row is the user's scroll.
  int m_centredTop = -1;
  int m_spreadPt = 1;
  int m_spreadNum = 1;
  int m_spreadOrder = 0;
  int m_keyEnable = 0;
  // The enabled keys: the settings' key list as virtual-key codes to key numbers.
  std::vector<std::pair<UINT, int>> m_keys;
  int m_buyCursor = -1;
  int m_sellCursor = -1;

  bool KeyEnabled(int number) const;
  int FindKey(UINT key) const;
  void MoveCursors(int buyStep, int sellStep);
  void KeyOrder(char side, bool shift, int cursor);
};
