#include "controls/ModeToolBar.h"

#include <cstddef>

// The buttons go in reverse order of their making, each with its menu and handler table, then the bar.
CModeToolBar::~CModeToolBar() = default;

CModeToolBar::Button* CModeToolBar::GetButton(int index) {
  if (index < 0 || index >= kModeToolBarButtonCount) return nullptr;
  return &m_buttons[static_cast<size_t>(index)];
}
