#pragma once
// Which pane modes the terminal offers: the trade pane never, the match-report pane only while the user is
// logged in to the trade servers. The trade login state comes from the trade side, handed down at start-up.

#include <functional>

#include "platform/core/WinTypes.h"

// States of the trade login in which the match-report pane is offered.
constexpr int kTradeLoginStateLoggedIn = 1;
constexpr int kTradeLoginStateLoggedInAgain = 2;

// The source of the trade login state (an empty function: never logged in).
void SetTradeLoginStateSource(std::function<int()> source);
int GetTradeLoginState();
// TRUE for a mode that is not offered: mode 17 always, mode 14 unless the trade login state is 1 or 2.
BOOL IsModeUnavailable(int mode);
