#pragma once
// The look of the main frames' command bars: menus in the program's menu font (the text face at 9 points of the
// screen's vertical resolution) and pop-ups filled in the window colour inside a one-pixel frame of the button
// shadow colour, with a gripper strip of the button face under the pictures. The tool bars' own controls keep
// the platform's plain drawing.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Menu.h"

class CFont;

class CKVTheme {
 public:
  static constexpr int kMenuFontPoints = 9;
  static constexpr int kPointsPerInch = 72;
  // The pop-ups' gripper: as wide as a 16-pixel picture with 4 pixels either side.
  static constexpr int kPopupGripperWidth = 24;

  // Makes the font the menu font of the face (the text face, string 36021): 9 points at the screen's vertical
  // resolution, every other field 0. 1; 0 without a font.
  static int SetMenuFont(CFont* font, const std::string& face);
  // The look the program's menus take with the face.
  static MenuLook MenuLookOf(const std::string& face);
  // Gives the program's menus that look from now on.
  static void Install(const std::string& face);
};
