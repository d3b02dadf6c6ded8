#pragma once
// CF10QuickWatchWnd: the tick pane's company profile (kind 27). The profile is a web page with a control of its
// own, so the window makes its profile view only when the pane first shows it, by run-time class (the web
// views lie beside the tick pane, which never links them), and hands it the pane's symbol, list and fonts.
//
// ITickProfileView is what the window asks of the profile view it made.

#include <string>

#include "tick/TickChildWnd.h"

class CDC;

class ITickProfileView {
 public:
  virtual ~ITickProfileView() = default;
  // Shows the pane's symbol (again): its page when the pane shows the window, else only the style notice.
  virtual void LoadPaneProfile() = 0;
  // The pane's font size and faces changed.
  virtual void ApplyPaneFonts() = 0;
  virtual void DrawProfile(CDC* dc, int scale) = 0;
  // The pane took the window away: the page gives up the keyboard focus and takes none.
  virtual void ReleaseProfileFocus() = 0;
};

class CF10QuickWatchWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CF10QuickWatchWnd, CTickChildWnd)
  CF10QuickWatchWnd() = default;

  // The run-time class of the profile view the window makes.
  static constexpr const char* kProfileViewClass = "CTickF10ProfileView";
  static constexpr UINT kProfileViewId = 1;

  // Available when the program offers the profile view.
  BOOL IsAvailable() override;
  void OnSymbolChanged() override;
  void OnSettingsChanged() override;
  void OnActivateChild(int flag) override;
  void DrawBackground(CDC* dc, int scale) override;
  // The pane's colours changed: the profile view takes them when it next runs its messages.
  void OnPaneRefresh() override;
  // The profile view loads its page again, posted as the pane's reload.
  void RedrawNow() override;

  // The profile view, once made; null before the pane first showed the window.
  CWnd* GetProfileWnd() const { return m_profile; }

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  // A scroll bar's code goes on to the profile view.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Makes the profile view once; FALSE when the program offers none.
  BOOL EnsureProfileView();
  ITickProfileView* Profile() const { return dynamic_cast<ITickProfileView*>(m_profile); }

  CWnd* m_profile = nullptr;  // a child: destroyed with the window, which deletes it
};
