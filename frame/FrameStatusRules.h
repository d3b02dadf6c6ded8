#pragma once
// What the frame shows in its status bar for the login and data connections and the server clock, and how the
// login-state notification reads: pure rules the frame window applies.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// The two indicators a login state sets: the login indicator (1 on, 2 off, 0 untouched) and the market-data
// indicator (4 connected, 5 disconnected, 6 connecting, 0 off; -1 untouched).
struct IndicatorStates {
  int login = 0;
  int data = -1;
};
IndicatorStates IndicatorsForLoginState(int state);

// The login-state text of a notification, "%d %s": the state and the server text (may be empty). FALSE when
// the text does not start with a number.
BOOL ParseLoginStateText(const std::string& text, int* state, std::string* server);

// The clock pane's text: " HH:MM:SS " in local time; 0 means now.
std::string ClockPaneText(long long serverTime);

// The tip of the clock indicator: the pattern (a resource text) filled with the time and its day of week,
// month, day, hour and minute (local time), cut to at most maxChars characters without splitting one.
std::string ClockTipText(const std::string& pattern, long long serverTime, size_t maxChars);

// The ids of a relogin's pending symbols, split at ","; empty parts dropped.
std::vector<std::string> SplitReloginSymbols(const std::string& ids);
