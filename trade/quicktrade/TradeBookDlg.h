#pragma once
// CTradeBookDlg: the frame manager's floating trade book: its trade book window (child 9988) fills the body
// below the caption; it builds the book when shown while the book is not built for the current login, and relays
// the trade login changes the frame manager hands it.

#include <memory>
#include <string>

#include "ext/ui/OwnerDrawCaptionDlg.h"

class CTradeBookWnd;

class CTradeBookDlg : public COwnerDrawCaptionDlg {
 public:
  explicit CTradeBookDlg(CWnd* parent = nullptr);
  ~CTradeBookDlg() override;
  // A trade login or logout relayed by the frame manager.
  void NotifyTradeLogin(BOOL loggedIn, const std::string& tsid);
  BOOL IsTradeLoggedIn() const { return m_loggedIn ? TRUE : FALSE; }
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
  bool m_loggedIn = false;
};
