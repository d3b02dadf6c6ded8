#pragma once
// What the symbol input needs of its main frame: the active view and pane, the status bar's workspace tab,
// the page-number table, the page and link openers, the stock manager's symbol look-up, the search dialog,
// the login state and the frame's commands. CMainFrame implements it; each call is one step the frame owns.

#include <string>
#include <vector>

#include "pages/PageNoList.h"
#include "platform/core/WinTypes.h"

class ISymbolInputHost {
 public:
  virtual ~ISymbolInputHost() = default;

  virtual bool HasActiveView() = 0;
  // Whether the top-level frame of the active view is a main frame.
  virtual bool IsInMainFrame() = 0;
  virtual bool IsLoggedIn() = 0;
  // The application's order-return account type (0 none).
  virtual int GetOrderReturnAccountType() = 0;
  // Kind of the status bar's current workspace tab; -1 without a status bar.
  virtual int GetCurrentTabKind() = 0;
  virtual int GetCurrentWorkspace() = 0;
  // The page-number table: address of a number (FALSE when none or empty). The default reads the program's
  // table (CPageNoList); a frame overrides it only to answer from somewhere else.
  virtual bool LookupPageNumber(int number, std::string& address) {
    std::string name;
    return CPageNoList::Get(number, address, name) && !address.empty();
  }
  virtual void SendCommand(UINT id) = 0;
  virtual bool OpenPageDocument(const std::string& address, int errorFlags) = 0;
  virtual std::string ExpandUrlMacros(const std::string& address) = 0;
  // Adds the active document's current symbol to a page address (";PG," and the symbol where it applies).
  virtual std::string AddActiveSymbolToAddress(const std::string& address) = 0;
  virtual bool OpenPageURL(const std::string& address, int mode) = 0;
  // The stock manager's symbol look-up (table kind 1): the symbol id of a typed text.
  virtual bool LookUpSymbol(const std::string& text, std::string& id) = 0;
  // The single-dialog guard and the symbol search dialog (search mode 0 or 1) with the exchange order; FALSE
  // when the guard refuses or the user cancels.
  virtual bool RunSearchDialog(const std::string& text, int mode, const std::vector<UINT>& exchangeOrder,
                               std::string& id) = 0;
  // Comma-separated exchange ids of the login service's user information item (6 or 0).
  virtual std::string GetLoginExchangeIds(int item) = 0;
  virtual void ShowInSymbolBox(const std::string& id) = 0;
  virtual void AddRecentSymbol(const std::string& id) = 0;
  // A page number typed into the symbol box opened its page: the box lists it again.
  virtual void AddTypedPageNumber(const std::string& number) = 0;
  // FALSE when the active pane of the active page shows a quote table.
  virtual bool ActivePaneTakesSymbol() = 0;
  // The active view's keyboard-command operation.
  virtual bool ViewHandlesKeyboardCommand(const std::string& text) = 0;
  // The frame's keyboard map: the workspace number of a two-character command.
  virtual bool MapKeyboardCommand(const std::string& text, int& number) = 0;
  // A page window may open a page configured for the symbol.
  virtual bool OpenLinkedPage(const std::string& symbol) = 0;
  virtual bool ViewAcceptsSymbol() = 0;
  // WM_PANE_SYMBOL to the view window; its answer (-1: not taken).
  virtual LRESULT SendPaneSymbol(const std::string& symbol) = 0;
  // Beep at 500 Hz for 600 ms (MessageBeep when that fails).
  virtual void Beep() = 0;
  virtual void BroadcastSymbol(const std::string& id, int flags) = 0;
  // Appends the active pane's list to a symbol of that list; FALSE leaves it.
  virtual bool QualifySymbolWithList(std::string& id) = 0;
  // The page the menu configuration gives for the symbol's type (kind 1 first, 0 second).
  virtual std::string GetDefaultSymbolPage(const std::string& symbol, int kind) = 0;
  // Expands the macros of an address for the link text ([VESKA.SYMBOL] ...).
  virtual std::string ExpandSymbolMacros(const std::string& address, const std::string& linkText) = 0;
  virtual void OpenLinkInWorkspace(const std::string& address) = 0;
  // Question 47090 (Yes and No); TRUE for Yes.
  virtual bool AskUseDefaultPage() = 0;
  // Message 35042 with string 47094 (kind 1) or 47095 (kind 0) and the last error text.
  virtual void ShowPageOpenFailed(int kind) = 0;
  // Saves the system parameters after a custom page was emptied.
  virtual void SaveSettings() = 0;
};
