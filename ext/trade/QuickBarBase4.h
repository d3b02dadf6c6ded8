#pragma once
// CQuickBarBase4: an order bar of the quick-trade window, one per market (securities, futures, options), over
// the trade library's order-entry bar. It holds the entry the user makes (account, symbol, quantity,
// condition, open/close) and completes every order the window sends from it; the window gives it the quantity
// presets, the traded symbol, the last entry and the keys typed on the ladder. It tells its host (the quick-trade
// tool bar) of a symbol chosen in it with WM_QTBAR_NOTIFY. QTBarCtxHelper describes the bars a tool bar makes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ext/trade/TradeRecords.h"

#include "ext/trade/TradeBar.h"
#include "platform/core/MessageBase.h"

// To the host: wParam 0 a symbol was chosen (lParam non-zero: the traded symbol is to be cleared), 1 the entry
// changed, 2 the account changed.
constexpr UINT WM_QTBAR_NOTIFY = WM_USER + 760;
// To the host: the side bar is to be shown or hidden.
constexpr UINT WM_QTBAR_SIDEBAR = WM_USER + 761;
// To the host: the keys go to the ladder again.
constexpr UINT WM_QTBAR_ACTIVATE = WM_USER + 762;

// The bars' ids: securities in simulated and in real trading, futures, options.
constexpr int kQTBarStockSim = 30339;
constexpr int kQTBarStock = 30340;
constexpr int kQTBarFutures = 30341;
constexpr int kQTBarOptions = 30342;

class CQuickBarBase4 : public CTradeBar {
 public:
  explicit CQuickBarBase4(int dealKind);

  // Creates the bar's window under the parent for the active trade service, hidden. FALSE when it cannot.
  BOOL CtxCreate(int id, CWnd* parent);
  int GetBarId() const { return m_barId; }

  // Completes the order from the entry (CTradeDlg::CompleteOrder); FALSE without an account, symbol or quantity.
  BOOL FillOrder(COrder* order);
  // The account chosen; FALSE when none is.
  BOOL GetAccount(std::string* accountId) const;
  // The chosen account's record as the active trade service lists it; FALSE when none is chosen or the service
  // does not list it.
  BOOL GetAccount(AccInfo* account) const;
  // The symbol entered; empty when none.
  std::string GetSymbol() const;
  // Puts the traded symbol into the entry.
  void SetSymbol(const std::string& symbol);
  // The quantity presets; the entry takes the first while it has none.
  void SetVolArray(const std::vector<unsigned>& presets);
  const std::vector<unsigned>& GetVolArray() const { return m_presets; }
  // The window's side bar, font size and MIT use: the bar sizes itself to the host's width.
  void ChangeFontAndShowHide(int sideBar, int fontSize, int mitInUse);
  // The width the bar asks of the dialog: the form's width, so that every field shows.
  int GetShowReportWidth(int fontSize, int mitInUse) const;
  // The last entry: quantity, open/close, condition, trade type and order type (the presets stay where the
  // entry has nothing to give).
  void GetLastEntry(int* vol, int* offset, int* cond, int* tradeType, int* orderType) const;
  void SetLastEntry(int vol, int offset, int cond, int tradeType, int orderType);
  // A digit typed on the ladder: the n-th quantity preset (1 to 9; 0 the tenth) becomes the entry's quantity.
  // FALSE for a preset the list does not have.
  BOOL SendDigit(int number);
  // A trade kind typed on the ladder (the trade type of the entry).
  BOOL SendTradeKind(int number);
  // The entry's quantity becomes the given one (a holding picked on the side bar); FALSE for none.
  BOOL SendQuantity(int quantity);
  // A trade login (state non-zero) or logout: the bar takes the service's accounts again.
  void OnTradeLogin(const std::string& tsid, int state);
  // The entry emptied (a trade logout), the market and account kept.
  void ResetBar();

  void OnSymbolFollowed(const std::string& symbol) override;

 private:
  int m_dealKind;
  int m_barId = 0;
  std::vector<unsigned> m_presets;
  bool m_settingSymbol = false;
};

// One bar a quick-trade tool bar may make: its id, its market and how it is made; the window once made.
struct QTBarCtx4 {
  int id = 0;
  int dealKind = 0;
  std::function<std::unique_ptr<CQuickBarBase4>()> make;
  std::unique_ptr<CQuickBarBase4> window;
};

class QTBarCtxHelper {
 public:
  // The description of the bar of that market and id; null for an id the library has no bar for.
  static std::unique_ptr<QTBarCtx4> GetQTBarCtx4(int dealKind, int id);
};
