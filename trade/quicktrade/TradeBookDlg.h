#pragma once
// CTradeBookDlg: the frame manager's floating trade book: its trade book window (child 9988) fills the body
// below the caption; it builds the book when shown while the book is not built for the current login, and relays
// the trade login changes the frame manager hands it. It stays above the other windows until its pin (or the
// system menu's item) lets it go, and minimising only hides it: the status bar's button brings it back.

#include <memory>
#include <string>

#include "ext/ui/CaptionPinDlg.h"
#include "trade/buckets/OrderFolderDlg.h"

class CTradeBookWnd;

// wParam 1 enables the trade book window, anything else disables it: the trade windows' one enable message.
constexpr UINT WM_TRADE_WINDOW_ENABLE = WM_BUCKET_ENABLE;

// The trade login state no login change has been relayed as yet: the first change always reaches the book.
constexpr int kTradeBookLoginUnknown = -1;

class CTradeBookDlg : public CCaptionPinDlg {
 public:
  explicit CTradeBookDlg(CWnd* parent = nullptr);
  ~CTradeBookDlg() override;
  // A trade login or logout relayed by the frame manager; a state equal to the last one relayed is not passed on
  // again (the book would drop and rebuild its views for nothing).
  void NotifyTradeLogin(BOOL loggedIn, const std::string& tsid);
  BOOL IsTradeLoggedIn() const { return m_loginState == TRUE ? TRUE : FALSE; }
  int GetLoginState() const { return m_loginState; }
  // How many login changes reached the book window.
  int GetLoginRelayCount() const { return m_loginRelays; }
  CTradeBookWnd* GetBookWnd() const { return m_book.get(); }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override { ShowWindow(SW_HIDE); }
  void OnClose() override { ShowWindow(SW_HIDE); }
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void PlaceBook();

  std::unique_ptr<CTradeBookWnd> m_book;
  int m_loginState = kTradeBookLoginUnknown;
  int m_loginRelays = 0;
};
