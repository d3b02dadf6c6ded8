#pragma once
// The user's system parameters (SysParam.xml of the user data folder). So far the default font faces that the
// start-up hands to the font manager.

#include <string>

#include "platform/core/WinTypes.h"

class CSysParam {
 public:
  // Loads SysParam.xml of the folder; a missing or unreadable file leaves the defaults. FALSE in that case.
  static BOOL Load(const std::string& folder);
  static void GetDefaultFontFaces(std::string& textFace, std::string& digitFace);
};
