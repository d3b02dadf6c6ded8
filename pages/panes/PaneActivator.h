#pragma once
// CPaneActivator: held while a pane's context menu is handled: made with the pane, it makes the pane's frame the
// active one of its page (a pane outside a page is left alone), so the menu's commands reach the pane the user
// clicked.

class CPaneWnd;
class IPaneFrameSite;

class CPaneActivator {
 public:
  explicit CPaneActivator(CPaneWnd* pane);
  // The page view of the pane it activated; null when there was none.
  IPaneFrameSite* GetPageView() const { return m_pageView; }

 private:
  IPaneFrameSite* m_pageView = nullptr;
};
