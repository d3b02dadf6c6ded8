#pragma once
// What the next notice pop-up shows: the frame manager fills it and ShowNoticePopup builds the pop-up from it.
// The kinds: 0 a plain notice, 1 an update of the installed applications, 2 the login service's messages, 3 a
// service notice.

#include <string>

#include "platform/core/WinTypes.h"

struct NoticePopupSettings {
  // A notice stays this long (ms) until the first one that the user has to close sets it to 0.
  UINT showDelay = 15000;
  int kind = 0;
  // The text box's text.
  std::string text;
  // The link's text (kind 2: the message key, whose first comma-separated field is the message's sequence).
  std::string second;
  // Kind 1: the version offered; kind 2: the page to open.
  std::string third;
  // The link's item id.
  int linkId = 3069;
};
