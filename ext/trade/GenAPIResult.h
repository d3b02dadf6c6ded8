#pragma once
// The answer of a general-API request of the trade centre (CTradeCenter::QueryGenAPI), posted to the window
// that asked as WM_ORDER_STATE_NOTIFY with wParam kOrderStateGenAPI and the result in lParam. The receiver owns
// it and deletes it; an answer no window took is deleted by the trade centre.

#include <string>

struct CGenAPIResult {
  int resultCode = 0;        // 0 the broker answered; else the failure's code
  int requestId = 0;         // what QueryGenAPI returned for the request
  std::string apiText;       // the request's "name#sub-command"
  std::string resultText;    // the answer document on success, the reason on failure
};
