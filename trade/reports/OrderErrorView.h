#pragma once
// The trade views' error view of an order: the broker's code and text of why an order was not accepted, shown
// in a modal message of the owner window.

#include <string>

#include "ext/trade/Order.h"
#include "platform/core/WinTypes.h"

// The error view's kind that shows an order's error.
constexpr int kOrderErrorViewOrder = 1;

// Shows the order's error (kind kOrderErrorViewOrder; other kinds show nothing) for the service; the
// message box's answer, 0 when nothing was shown.
int riRarovOravOpenErrMsg(int kind, const std::string& tsid, const COrder& order, HWND owner);
