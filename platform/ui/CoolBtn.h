#pragma once
// CCoolBtn: an icon button with a drop-down arrow (the view-style button of the page dialogs). It owns a
// pop-up menu, empty at first, that its owner fills and shows below it; the 12-pixel strip at its right edge
// is the arrow's.

#include <string>

#include "platform/ui/IconButton.h"
#include "platform/ui/Menu.h"

class CCoolBtn : public CKVIconButton {
  DECLARE_DYNCREATE(CCoolBtn, CKVIconButton)
  CCoolBtn();
  ~CCoolBtn() override;

  static constexpr int kArrowStripWidth = 12;
  // The arrow's tip lies this far left of the right edge, at mid-height.
  static constexpr int kArrowTipInset = 6;

  // The pop-up menu's items, as the Windows menu functions do them.
  BOOL AddMenuItem(UINT id, const std::string& text, UINT flags = MF_STRING);
  BOOL EnableMenuItem(UINT id, BOOL enable);
  BOOL CheckMenuItem(UINT id, BOOL check);
  BOOL RemoveMenuItem(UINT id);
  CMenu& GetMenu() { return m_menu; }
  // Whether a point of the client area lies on the arrow strip.
  BOOL HitMenuBtn(CPoint point) const;
  // Shows the menu below the button's left edge and returns the chosen command (0 for none).
  UINT TrackMenu();

 protected:
  void DrawButton(CDC& dc, const CRect& client) override;
  void OnSetFocus(CWnd* oldWnd) override;
  void OnMouseMove(UINT flags, CPoint point) override;

 private:
  CMenu m_menu;
};
