#pragma once
// Links the main frames' trade panes to the trade view of their trade workspace: the panes ask the frame's group
// window (which the trade library registers with its frame) whether it exists, to switch groups, to hear of trade
// logins, and to run trade-window commands; after orders were sent they keep the login service's automatic-trade
// flag as the user's setting.

struct MainFrameServices;

// The login service's user information item that holds the automatic-trade flag (decimal text).
constexpr int kUserInfoAutoTrade = 18;

void LinkTradeView(MainFrameServices& services);
