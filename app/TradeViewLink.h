#pragma once
// Links the main frames' trade panes to the trade view of their trade workspace: the panes ask the frame's group
// window (which the trade library registers with its frame) whether it exists, to switch groups, to hear of trade
// logins, and to run trade-window commands.

struct MainFrameServices;

void LinkTradeView(MainFrameServices& services);
