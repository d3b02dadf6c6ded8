#pragma once
// CTradeBar: the trade library's order-entry bar, hosted across the top of the order-entry views, in the main
// frame's trade view and in the trade panes. It holds one trade dialog (the form) for the market (deal type) it
// is on and hands every order the user sends to its owner as WM_TRADE_VIEW_COMMAND with code -1 and the order,
// so the owner decides how it is sent (the owner writes the broker's answer back into the order).

#include <memory>
#include <string>

#include "ext/trade/DealConstants.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Size.h"
#include "platform/ui/Wnd.h"

class CDealHelper;
class CDealMgr;
class COrder;
class CTradeBarLayout;
class CTradeDlg;
class CXTPPropExchangeXMLNode;

class CTradeBar : public CWnd {
 public:
  // The bar's own window id under its parent.
  static constexpr UINT kTradeBarWndId = 7600;

  // parent becomes the owner until SetOwner names another; dealType is the market the bar starts on.
  explicit CTradeBar(CWnd* parent = nullptr, int dealType = kDealTypeStock);
  ~CTradeBar() override;

  // ---- set-up, before TradeBarCreate ----
  // The deal manager and trade service the bar deals with. FALSE without a deal manager.
  BOOL SetupMarketInfo(CDealMgr* deal, const std::string& tsid);
  // The class that lays the form out (none: the library's own), and the service it is for.
  void SetLayoutHandler(std::unique_ptr<CTradeBarLayout> handler, const std::string& tsid);
  const CTradeBarLayout* GetLayoutHandler() const { return m_layout.get(); }
  // The service's business mask (HV_SERVICE_* bits) the bar may trade in.
  void SetSupportTrade(int mask) { m_supportMask = mask; }
  int GetSupportTrade() const { return m_supportMask; }
  // Who hosts the bar (kTradeBarOwner*).
  void SetOwnerKind(int kind) { m_ownerKind = kind; }
  int GetOwnerKind() const { return m_ownerKind; }
  // The form's quote line follows the market while a symbol stays in it, and an empty limit price takes the
  // last price. Quotes on: that price keeps following the last price until the user types one; off: it is
  // taken once.
  void EnableQuote(BOOL enable) { m_quote = enable != FALSE; }
  BOOL IsQuoteEnabled() const { return m_quote ? TRUE : FALSE; }
  void EnableIndicator(BOOL enable) { m_indicator = enable != FALSE; }
  BOOL IsIndicatorEnabled() const { return m_indicator ? TRUE : FALSE; }
  // The market the bar is on (a deal type); before the window exists, the one it starts on.
  void SetTrade(int dealType);
  int GetTrade() const { return m_dealType; }
  const std::string& GetTSID() const { return m_tsid; }

  // Creates the bar's window and its trade dialog as a child of parent, at the top-left corner in the
  // layout's size, shown. FALSE when either cannot be made.
  BOOL TradeBarCreate(CWnd* parent);
  // Moves the bar to another market. changed says the host switched to another group (the form starts
  // empty); TRUE when the bar is on that market afterwards.
  BOOL ChangeTrade(int dealType, BOOL changed);
  // Moves the bar to another market of a service (an empty id keeps the bar's).
  BOOL ChangeTrade(int dealType, const std::string& tsid);
  // A command to the bar (kTradeBarCmd*): kTradeBarCmdReset empties the form, keeping the market, the account
  // chosen and the dealing state. FALSE for another command or before the form exists.
  BOOL ChangeTrade(UINT command);
  // The size the bar needs: its minimum and its maximum.
  CSize GetMinMaxSize() const;
  // The width that shows every field of an order and the send button.
  int GetEntryWidth() const;

  // The window the bar hands its orders to: the one given, else its parent.
  void SetOwner(CWnd* owner) { m_owner = owner != nullptr ? owner->GetSafeHwnd() : nullptr; }
  HWND GetOwnerHwnd() const;

  // The active trade dialog and its helper; null before the window exists.
  CTradeDlg* GetActiveTradeDlgInterface();
  CDealHelper* GetActiveTradeDlgDealHelper();

  // Reads or writes the bar's settings (the market it is on) in the section it is given.
  void DoPropExchange(CXTPPropExchangeXMLNode* px);

  // Hands an order to the owner (WM_TRADE_VIEW_COMMAND, -1); the owner's result, 0 without an owner.
  LRESULT HandOrder(COrder* order);
  // The form follows another symbol (typed, or put into it); a bar that tells its host overrides it.
  virtual void OnSymbolFollowed(const std::string& symbol) { (void)symbol; }

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnDestroy() override;

 private:
  // The broker's layout, else the library's own.
  const CTradeBarLayout& Layout() const;

  std::unique_ptr<CTradeBarLayout> m_layout;
  std::unique_ptr<CTradeDlg> m_dlg;
  CDealMgr* m_deal = nullptr;
  std::string m_tsid;
  HWND m_owner = nullptr;
  int m_dealType;
  int m_supportMask = 0;
  int m_ownerKind = 0;
  bool m_quote = false;
  bool m_indicator = false;
};
