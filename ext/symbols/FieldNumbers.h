#pragma once
// The quote and tick field numbers the libraries, panes and windows share: each is defined here once, by one name,
// so a field reads the same everywhere; an area's constants header keeps only the numbers of its own.

constexpr int kFieldLimitUp = 10;    // the day's highest allowed price
constexpr int kFieldLimitDown = 11;  // the day's lowest allowed price
constexpr int kTickFieldTime = 47;   // a tick's time, seconds of the day
constexpr int kFieldLast = 48;       // the last traded price (a tick's price)
