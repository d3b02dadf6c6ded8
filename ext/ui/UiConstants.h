#pragma once
// Class names and child ids of the user-interface library's windows.

#include "platform/core/WinTypes.h"

inline constexpr const char* kHtmlMessageWndClass = "HtmlMessageWnd";
// The browser view inside an HTML message window.
constexpr UINT kHtmlMessageViewId = 1;
