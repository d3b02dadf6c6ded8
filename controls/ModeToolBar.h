#pragma once
// CModeToolBar: the mode tool bar every pane owns from its construction to its destruction: a bar of five
// drop-down buttons, each with its own pop-up menu, and a background colour. Nothing in the terminal makes the
// bar's window, so the bar is never shown, laid out or painted and its menus stay empty; the pane's question
// whether its mode tool bar has a window is answered no for every pane.

#include <array>

#include "controls/ControlsConstants.h"
#include "controls/DropDownButton.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/ControlBar.h"

class CModeToolBar : public CControlBar {
  DECLARE_DYNAMIC(CModeToolBar, CControlBar)
  using Button = CDropDownButton<void, CModeToolBar>;

  CModeToolBar() = default;
  ~CModeToolBar() override;

  // Whether the bar's window exists.
  BOOL IsBarCreated() const { return GetSafeHwnd() != nullptr ? TRUE : FALSE; }
  // The buttons 0 .. kModeToolBarButtonCount - 1 (null outside).
  Button* GetButton(int index);
  COLORREF GetBackColor() const { return m_crBack; }

 private:
  std::array<Button, kModeToolBarButtonCount> m_buttons;
  COLORREF m_crBack = 0;
};
