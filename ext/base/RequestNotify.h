#pragma once
// How a started request tells its caller that it completed: a message posted to a window (the message, or the
// request library's own completion message when 0, with the tag as lParam), an event set, or both. The
// request tracker hands out one of these for every request it is to wait for.

#include "platform/core/WinTypes.h"

class CEvent;

struct RequestNotifyParam {
  HWND hWnd = nullptr;
  UINT message = 0;
  LPARAM tag = 0;
  CEvent* event = nullptr;
};
