#pragma once
// The program's tray icon: the platform tray icon with the animating flag the frame manager reads (a blinking
// trade icon means an unread order notice) and the icon's screen rectangle, next to which the tray menu opens.

#include "platform/ui/TrayIcon.h"

class CKvcTrayIcon : public CTrayIcon {
 public:
  void StartAnimation(UINT elapseMs) override;
  void StopAnimation() override;
  bool IsAnimating() const { return animating_; }

  // The icon's screen rectangle: TRUE when the desktop tells it. Without a desktop tray: FALSE and no rectangle.
  // With a tray that does not tell: FALSE and the 40 x 20 rectangle at the bottom right of the main screen.
  BOOL GetIconRect(CRect* out) const;

 private:
  bool animating_ = false;
};
