#pragma once
// The answer of a general-API request of the trade centre (CTradeCenter::QueryGenAPI), posted to the window
// that asked as WM_ORDER_STATE_NOTIFY with wParam kOrderStateGenAPI and the result in lParam. The receiver takes
// it with TakeGenAPIResult and then owns it; an answer no window took (the window went before its message came)
// is freed when the trade centre's channel stops.

#include <string>

#include "platform/core/WinTypes.h"

struct CGenAPIResult {
  int resultCode = 0;        // 0 the broker answered; else the failure's code
  int requestId = 0;         // what QueryGenAPI returned for the request
  std::string apiText;       // the request's "name#sub-command"
  std::string resultText;    // the answer document on success, the reason on failure
};

// The posted answer of a message's lParam, now the caller's; null for one already taken or freed.
CGenAPIResult* TakeGenAPIResult(LPARAM posted);
