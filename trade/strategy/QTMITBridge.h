#pragma once
// The market-if-touched engine's side of the quick-trade windows' hooks (trade/quicktrade/QTMITHooks.h): start-up
// registers them once, so a click on the ladder's MIT columns makes a task and the windows read the engine's rows.

void RegisterQuickTradeMIT();
