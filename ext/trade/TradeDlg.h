#pragma once
// CTradeDlg: the order-entry bar's active trade dialog, the form the user types an order into (account, side,
// symbol, price type and price, quantity, condition) and sends. The form's state lives in its CDealHelper; the
// dialog shows it, reads the fields back when the user sends, checks the order and lets its bar hand it to the
// bar's owner, then shows the answer. A symbol typed or put into the form shows its name and quote under the
// fields, and an empty limit price takes the symbol's last price.

#include <string>

#include "ext/trade/DealHelper.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class CTradeBar;
class CTradeBarLayout;

class CTradeDlg : public CDialog {
 public:
  CTradeDlg(CTradeBar* bar, const CTradeBarLayout* layout);
  ~CTradeDlg() override;

  // Creates the form as a child of the bar.
  BOOL CreateDlg(CWnd* parent);

  CDealHelper* GetDealHelper() { return &m_helper; }

  // ---- what the hosts hand the dialog ----
  void SetViewData(DWORD data) { m_viewData = data; }
  DWORD GetViewData() const { return m_viewData; }
  // The active account's credit type (0: cash); reserved is unused.
  void SetCreditType(int creditType, int reserved);
  int GetCreditType() const { return m_creditType; }
  void SetMode(int mode) { m_mode = mode; }
  int GetMode() const { return m_mode; }
  // Puts an order into the form (set-order): the fields show it, the account entered stays when it names none.
  // option 1 keeps the price entered when the order has none. FALSE without an order.
  BOOL SetOrder(const COrder* order, int mode, int option);
  // The order as the form holds it.
  const COrder* GetCurrentOrder() const { return &m_helper.GetOrder(); }

  // As the user's click on send: the fields are read, the order checked and handed to the bar's owner; the
  // answer shows in the form. Returns the owner's result (0 when the order did not go).
  LRESULT SendEnteredOrder();
  // Completes an order of another sender from the form's entry: the account, the service, the market, the
  // symbol, the quantity, the condition, open/close and the trade and order types; the order's side, price type
  // and price stay its own. FALSE, the order untouched, while dealing is off or the form has no account, no
  // symbol or no whole quantity.
  BOOL CompleteOrder(COrder* order);
  // The text the form shows as the answer to the last send.
  std::string GetAnswerText() const;

  // The market caption and the choices of a deal type (the bar changed its market).
  void ShowMarket(int dealType);
  // The quote line as the form shows it: the symbol's name and prices; empty without a symbol.
  std::string GetQuoteText() const;
  // The symbol whose quote the form follows (it holds the symbol's key in the trade library's pool meanwhile).
  const std::string& GetQuoteSymbol() const { return m_quoteSymbol; }
  // Reads the quote of the symbol the form follows again and shows it (what the form's timer does each second).
  void RefreshQuote();

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Enter in a field sends, as the send button; Esc leaves the form as it is.
  void OnOK() override;
  void OnCancel() override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;

 private:
  void ShowState();
  void ReadFields();
  // A code typed that names a symbol of another market the service trades (its own market part, or a code the
  // form's market does not know) moves the form to that market, its accounts offered; the code stays as typed.
  void FollowTypedMarket();
  // Follows the symbol: its key is held in the pool (the previous one given back), its quote shown, and the
  // price box filled once when empty.
  void FollowSymbol(const std::string& symbol);
  void ReleaseQuoteSymbol();
  void ShowAnswer(const std::string& text);

  CTradeBar* m_bar;
  const CTradeBarLayout* m_layout;
  CDealHelper m_helper;
  DWORD m_viewData = 0;
  int m_creditType = 0;
  int m_mode = 0;
  bool m_showing = false;
  int m_shownMarket = -1;  // the market whose caption the form shows
  std::string m_quoteSymbol;
  bool m_quoteHeld = false;   // the pool holds the key of m_quoteSymbol for the form
  std::string m_filledPrice;  // the price text the form took from the quote, while the box holds it
};
