#pragma once
// The settings classes of the pane modes the terminal builds (the K chart, the time-and-sales and intraday
// panes, the seam panes, news, the multi-chart, the user pane and the option chain): each takes its mode's row of the table of
// mode-data classes, so the panes' settings kept in page files are read by their own classes. Start-up calls it
// before any page is read; anything else that reads page files as the program does calls it too.

// FALSE when a class could not take its row.
bool RegisterModeDataClasses();
