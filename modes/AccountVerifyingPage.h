#pragma once
// CAccountVerifyingPage: a settings or wizard page that lists the user's accounts through a CAccountVerifier. The
// verifier sees the page's commands, messages and keys before the page does (its edit, its buttons, the answer of
// the check), whichever page class the page is built on.

#include "platform/ui/Messages.h"
#include "trade/matchreport/AccountVerifier.h"

template <class Page>
class CAccountVerifyingPage : public Page {
 public:
  using Page::Page;

  virtual CAccountVerifier& GetVerifier() = 0;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (GetVerifier().OnCommand(LOWORD(wParam))) return TRUE;
    return Page::OnCommand(wParam, lParam);
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (GetVerifier().OnMessage(message, wParam, lParam)) return 0;
    return Page::WindowProc(message, wParam, lParam);
  }
  BOOL PreTranslateMessage(MSG* msg) override {
    if (GetVerifier().PreTranslate(msg)) return TRUE;
    return Page::PreTranslateMessage(msg);
  }
};
