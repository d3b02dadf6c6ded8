#pragma once
// CMiniTradeBase: one trade pane of the mini trade windows, the order-entry bar of one deal kind inside a
// child window the tab control shows. Orders the user sends go to the pane's host (WM_TRADE_VIEW_COMMAND, -1),
// and a symbol the user switches to in the form goes there too (code -3), so the quote side can follow it.
// CCreateMiniDialog makes the panes; the hosts only tell them the trade service's state and hand them orders.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"

class COrder;
class CTradeBar;
class CTradeDlg;

// WM_TRADE_VIEW_COMMAND code from a pane to its host: the form follows another symbol (lParam a COrder* with
// the symbol, the sender's).
constexpr WPARAM kTradeViewCmdPaneSymbol = static_cast<WPARAM>(-3);
// The pane styles: the report style of the quick report pane's mini trade view, and the dialog's own.
constexpr int kMiniTradeStyleReport = 0;
constexpr int kMiniTradeStyleDialog = 1;

class CMiniTradeBase : public CWnd {
 public:
  explicit CMiniTradeBase(int dealKind);
  ~CMiniTradeBase() override;

  // The pane's window and its bar as children of parent, on the active trade service. FALSE when either cannot
  // be made.
  BOOL CreatePane(CWnd* parent);
  int GetDealKind() const { return m_dealKind; }
  // The window the pane's requests and orders go to (none: its parent).
  void SetHost(CWnd* host);
  HWND GetHostHwnd() const;
  // The window above the host that a report-style pane also tells (its quick report pane); none: nobody.
  void SetReportParent(CWnd* parent) { m_reportParent = parent != nullptr ? parent->GetSafeHwnd() : nullptr; }
  HWND GetReportParent() const { return m_reportParent; }

  // Puts the order into the form with the price-rule option (CTradeUtility::GetPriceRuleOpt); the caller keeps
  // the order. FALSE without an order or a form.
  BOOL LoadOrder(const COrder* order, int priceRuleOption);
  // The trade service the pane trades on and whether it is connected.
  void SetTradeService(const std::string& tsid, BOOL connected);
  // The dealing state the library's reset flag carries (kDealResetLoggedIn / kDealResetLoggedOut).
  void SetTradeState(int resetFlag, BOOL connected);
  // Reads the accounts and the form's state again.
  void RefreshPane(int what, int accounts, int quote);
  void SetStyle(int style) { m_style = style; }
  int GetStyle() const { return m_style; }
  // The pane becomes the one the user types into.
  void ActivatePane();
  // The symbol the form shows; empty for none.
  std::string GetCurrentStockId() const;
  BOOL IsConnected() const { return m_connected ? TRUE : FALSE; }
  const std::string& GetTSID() const { return m_tsid; }

  CTradeBar* GetTradeBar() const { return m_bar.get(); }
  CTradeDlg* GetTradeDlg() const;

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  friend class CMiniTradeBar;
  void OnFormSymbol(const std::string& symbol);

  int m_dealKind;
  int m_style = kMiniTradeStyleDialog;
  bool m_connected = false;
  std::string m_tsid;
  HWND m_host = nullptr;
  HWND m_reportParent = nullptr;
  std::unique_ptr<CTradeBar> m_bar;
};

class CCreateMiniDialog {
 public:
  // A trade pane of the deal kind made as a child of parent (hidden until its host shows it); flag 1 asks for
  // the mini trade windows' pane. Null when it cannot be made (logged).
  static CMiniTradeBase* CreateMiniDlg(CWnd* parent, int dealKind, int flag);
};
