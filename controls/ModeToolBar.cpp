#include "controls/ModeToolBar.h"

#include <string>

CModeToolBar::~CModeToolBar() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CModeToolBar::CreateBar(CWnd* parent, UINT id) {
  if (parent == nullptr || parent->GetSafeHwnd() == nullptr || IsBarCreated()) return FALSE;
  return Create(std::string(), std::string(), WS_CHILD, CRect(), parent, id);
}
