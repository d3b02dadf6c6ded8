#pragma once
// The module windows that show a grid of links (the link page, the navigation page): the grid fills the window,
// takes the keys and reports the chosen link; the window registers with the stock manager for its group
// notices, keeps a font size of its own and reloads its links when it is made.

#include "config/FontSize.h"
#include "controls/LinkGridWnd.h"
#include "pages/modules/ChildViewWnd.h"

class CLinkGridModuleWnd : public CChildViewWnd {
  DECLARE_DYNCREATE(CLinkGridModuleWnd, CChildViewWnd)
  CLinkGridModuleWnd();

  // Fills the grid from what the window shows; called once the grid is made and on group notices.
  virtual void ReloadLinks() {}
  // Opens the link at the grid's index, which the grid reported chosen.
  virtual void OpenLink(int /*index*/) {}
  BOOL PreTranslateMessage(MSG* msg) override;
  // The window's font commands and the page commands a page of links has no use for are greyed. TRUE when ruled.
  BOOL UpdateCommand(CCmdUI& cmdUI) override;
  // A link grid takes the colours of its owner's colour set.
  static void ApplyGridColors(CWnd* owner, CKVLinkGridWnd& grid);

 protected:
  // The grid the subclass holds, made by OnCreate with this window class name.
  void SetLinkGrid(CKVLinkGridWnd* grid, const char* windowClass);
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The grid's choice opens its link.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  // The grid starts from the largest size and fits it down to its width.
  void ApplyFont();
  // The notices every page of links answers alike: a group notice reloads the links, a colour change gives the
  // grid the window's colours, a page reload or a sector notice is nothing to it. TRUE when the message was one
  // of them (answered 0).
  BOOL TakeLinkPageNotice(UINT message, WPARAM wParam);

  CFontSize m_fontSize;

 private:
  CKVLinkGridWnd* m_linkGrid = nullptr;
  const char* m_windowClass = "VkLinkGridWnd";
};
