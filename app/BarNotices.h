#pragma once
// What the command bars hand the frame manager with their notifications: the control a bar asks it to make for
// a command id (WM_BAR_CREATE_CONTROL), and a control whose state a bar is updating (WM_BAR_CONTROL_UPDATE).

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/GalleryPopup.h"
#include "platform/ui/Menu.h"

// The bar's control for id: the frame manager fills popup (a pop-up of commands) or gallery, or leaves both
// empty for the bar's own control.
struct BarControlRecord {
  UINT id = 0;
  std::string caption;
  std::unique_ptr<CMenu> popup;
  std::unique_ptr<CGalleryPopup> gallery;
};

// The control of command id and its description, which the frame manager may change.
struct BarControlUpdate {
  UINT id = 0;
  std::string description;
};
