#pragma once
// The market panes' classes the program makes by name: registered once by the start-up.

void RegisterMarketPaneClasses();
