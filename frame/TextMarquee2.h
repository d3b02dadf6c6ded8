#pragma once
// The status bar's timed message: a hidden child of the bar that holds the message text and where it lies in
// the message pane, and whose 10-second timer ends the message. It tells the bar with WM_STATUSBAR_TIMEDMSG
// (wParam 0 when shown, 1 when the time is up).

#include <string>

#include "platform/ui/Wnd.h"

class CTextMarquee2 : public CWnd {
 public:
  BOOL Create(CWnd* bar);
  // Keeps the text and its left and right x, starts the timer and tells the bar.
  void Show(const std::string& text, int left, int right);
  // Stops the timer; the text stays until the next Show.
  void Hide();
  BOOL IsActive() const { return m_active ? TRUE : FALSE; }
  const std::string& GetText() const { return m_text; }
  int GetLeft() const { return m_left; }
  int GetRight() const { return m_right; }

 protected:
  void OnTimer(UINT_PTR id) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;

 private:
  std::string m_text;
  int m_left = 0;
  int m_right = 0;
  bool m_active = false;
};
