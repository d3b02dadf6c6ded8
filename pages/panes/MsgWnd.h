#pragma once
// The line a pane frame lays over its panes when they have nothing to show (a warrant page's list without
// symbols): a child window filling the frame's working area with the frame's ground and one centred line.

#include <string>

#include "config/FontSize.h"
#include "platform/ui/Wnd.h"

class CDC;

// The control id of the window over a pane frame.
constexpr UINT IDC_PANEFRAME_MSG = 25218;

class CMsgWnd : public CWnd {
 public:
  // The object that placed the window (its pane frame).
  void SetOwner(CWnd* owner) { owner_ = owner; }
  CWnd* GetMsgOwner() const { return owner_; }
  // The line shown; it repaints.
  void SetText(const std::string& text);
  const std::string& GetText() const { return text_; }
  // Shows or hides the window and keeps what was asked.
  void ShowMsg(BOOL show);
  BOOL IsMsgShown() const { return shown_; }
  // Draws the window's ground and line into dc (painting and printing); nothing without a dc or outside a main
  // frame's colours.
  void DrawMsg(CDC* dc);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnPaint(CDC& dc) override;

 private:
  CWnd* owner_ = nullptr;
  std::string text_;
  BOOL shown_ = FALSE;
  CFontSize fontSize_;
};
