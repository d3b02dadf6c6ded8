#pragma once
// CTradeBookBar: the trade book as a floating bar of the frame manager, made once at its start and hidden until
// shown: its trade book window (child 9988) fills the bar, sized with it, and it relays the trade login changes
// the frame manager hands it. It never docks: it lives in its own CKvDockFrame, 4/5 of the work area wide and 2/3
// of it high, first placed a tenth along and a quarter down the work area.

#include <memory>
#include <string>

#include "ext/ui/KvDockBarBase.h"

class CTradeBookWnd;

class CTradeBookBar : public CKvDockBarBase {
 public:
  // The frame manager's bar id and the bar's title.
  static constexpr UINT kBarId = 59433;
  static constexpr UINT kTitleId = 44303;

  CTradeBookBar();
  ~CTradeBookBar() override;

  // Makes the bar on the frame (the frame manager's window), its trade book window and its floating frame,
  // all hidden; FALSE, with one log line, at the first step that fails (the bar stays as far as it got).
  BOOL CreateFloating(CWnd* frame, UINT titleId, UINT barId);
  // A trade login or logout: passed on to the book only when the state differs from the last one passed on
  // (the book would drop and rebuild its views for nothing).
  void OnTradeLogin(BOOL loggedIn, const std::string& tsid);
  int GetLoginState() const { return m_loginState; }
  int GetLoginRelayCount() const { return m_loginRelays; }
  // Builds the book for the active trade service unless it is built already.
  void RefreshBook();
  // Shows the bar in its frame with the book built, or hides it.
  void ShowBook(BOOL show);
  BOOL IsCreated() const { return m_created ? TRUE : FALSE; }
  CTradeBookWnd* GetBookWnd() const { return m_book.get(); }

  // Closing the frame only hides the bar: the book stays for the next show.
  BOOL OnFrameClose() override { return TRUE; }

 protected:
  void LayoutControls(int cx, int cy) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;

 private:
  std::unique_ptr<CTradeBookWnd> m_book;
  bool m_created = false;
  // No state was passed on yet: the first change always reaches the book.
  int m_loginState = -1;
  int m_loginRelays = 0;
};
