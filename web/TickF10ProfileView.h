#pragma once
// CTickF10ProfileView: the company profile inside a tick pane (its kind 27): the profile view without the quote
// strip, on the pane's shown symbol and list and in the pane's fonts, that loads its page only while the pane
// shows it.

#include <string>

#include "tick/F10QuickWatchWnd.h"
#include "web/F10ProfileView.h"

class CTickPaneWnd;

class CTickF10ProfileView : public CF10ProfileView, public ITickProfileView {
  DECLARE_DYNCREATE(CTickF10ProfileView, CF10ProfileView)
  CTickF10ProfileView() = default;

  // ---- ITickProfileView ----
  // Shown again, the page takes the focus again.
  void LoadPaneProfile() override;
  void ApplyPaneFonts() override { CF10ProfileView::ApplyPaneFonts(); }
  void DrawProfile(CDC* dc, int scale) override { DrawToDC(dc, scale); }
  void ReleaseProfileFocus() override;

  // Backspace, Space and Up pressed in the page are the tick pane's keys (tab steps, layout); every other key
  // stays with the page.
  BOOL PreTranslateMessage(MSG* msg) override;
  static BOOL IsPaneKey(UINT key);

  // The tick pane the view shows the profile of; null outside one.
  CTickPaneWnd* GetTickPane() const;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  BOOL GetPaneTarget(std::string* symbol, std::string* list) const override;
  BOOL IsPaneShown() const override;
  BOOL GetPaneFonts(CFontSize& fonts) const override;
  CWnd* GetFocusOwner() const override;
  // A scroll bar's code scrolls the page; the page taking the focus makes the tick pane's frame the page's
  // active one.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
