#pragma once
// Quick commands of a pane frame on its active pane's settings, without the pane's full settings sheet: the
// Column of a quote or time-and-sales pane (9661-9665), the quote pane's column set (7104), a section of the
// K-chart settings (7105, 7106), the option (7107) and signal (7108) settings. Each works on a copy of the
// pane's current settings that the pane then takes over.
//
// The K-chart, option and signal sheets belong to the panes' own areas above pages/: each area hands its sheet
// down at start-up with SetQuickSettingsSheet. A mode without a sheet makes its command do nothing.

#include <functional>
#include <memory>

#include "platform/core/WinTypes.h"

class CModeData;
class CModeSettingsSheet;
class CPaneFrame;
class CWnd;

// Makes a mode's sheet on the pane frame over a copy of the pane's settings, prepared for the section (the
// K-chart sheet's section 0 or 1; 0 for the others) and opening on its first page. It may answer null when it
// opens nothing for these settings (the signal sheet while its ShowDB is off).
using QuickSettingsSheetFactory =
    std::function<std::unique_ptr<CModeSettingsSheet>(CWnd* frame, std::unique_ptr<CModeData> copy, int section)>;

// Installs the sheet of a pane mode (an empty function removes it); returns the one before.
QuickSettingsSheetFactory SetQuickSettingsSheet(int mode, QuickSettingsSheetFactory factory);

// TRUE for the commands above (7103 to 7109 and 9661 to 9665): the frame has no more to do with them, whether
// or not they changed anything. FALSE for any other command.
BOOL RunModeQuickCommand(CPaneFrame& frame, UINT command);
