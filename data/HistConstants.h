#pragma once
// Numbers and fixed texts of the history download scheduler and its dialogs.

#include "platform/core/WinTypes.h"

// ---- Scheduler ------------------------------------------------------------------------------------------------
// How often the checking thread looks at every group, and how long a stop waits for it.
constexpr DWORD kHistCheckPeriodMs = 5000;
constexpr DWORD kHistCheckerStopWaitMs = 5000;
// How long a stop waits for a download worker.
constexpr DWORD kHistUpdaterStopWaitMs = 15000;
// Passes over an object's items; an item that failed them all is left out.
constexpr int kHistExecPasses = 3;
// The forward search for a day that is neither a holiday nor a rest day gives up after this many days.
constexpr int kHistMaxSearchDays = 366;
constexpr long long kSecondsPerDay = 86400;
// Longest holiday list and longest other attribute texts read from the configuration.
constexpr size_t kHistHolidayTextMax = 2303;
constexpr size_t kHistAttrTextMax = 127;

// Registry sections of the user root.
inline constexpr const char* kRegHistPolicy = "HistPolicy";
inline constexpr const char* kRegHistSchTime = "HistSchTime";
inline constexpr const char* kRegHistLastDuty = "HistLastDuty";

// Group states.
constexpr int kHistStateRunning = 0;
constexpr int kHistStatePending = 1;
constexpr int kHistStateDone = 2;
constexpr int kHistStateManual = 3;
constexpr int kHistStateQueued = 4;

// Messages to the schedule window: progress (wParam the group; lParam 1 total set, 0 count grew) and the end of a
// run (WM_REFRESH_DONE: wParam 1 finished, 0 stopped; lParam the group). The window's own message carries a
// row refresh asked from another thread (wParam the mode, lParam the group).
constexpr UINT WM_HIST_PROGRESS = 0x0400 + 425;
constexpr UINT WM_HIST_REFRESH_GROUP = 0x0400 + 426;

// ---- Dialogs ----------------------------------------------------------------------------------------------------
constexpr UINT IDD_HIST_SCHEDULE = 379;
constexpr UINT IDD_HIST_TIME = 380;
constexpr UINT IDD_HIST_DEFAULT = 381;
constexpr int IDC_HIST_TASKPANEL = 6662;
constexpr int IDC_HIST_LIST = 6663;
constexpr int IDC_HIST_DEFAULT_BUTTON = 6664;
constexpr int IDC_HIST_GROUP_TEXT = 6665;
constexpr int IDC_HIST_DEFAULT_WINDOW_TEXT = 6666;
constexpr int IDC_HIST_WINDOW_TEXT = 6667;
constexpr int IDC_HIST_FROM = 6668;
constexpr int IDC_HIST_TO = 6669;
constexpr int IDC_HIST_GROUPS = 6670;
constexpr int IDC_HIST_CHECK_DEFAULT = 6671;
constexpr int IDC_HIST_CHECK_ALL = 6672;
constexpr int IDC_HIST_CHECK_NONE = 6673;
constexpr int IDC_HIST_ROW_PROGRESS_FIRST = 6800;
constexpr int IDC_HIST_ROW_BUTTON_FIRST = 6850;
// Task panel ids: an exchange's group is id * 40 + 10060, a type's item that plus the type.
constexpr UINT kHistPanelIdBase = 10060;
constexpr UINT kHistPanelIdStride = 40;
// The row menu and its commands.
constexpr UINT IDR_HIST_ROW_MENU = 1944;
constexpr UINT ID_HIST_START = 1945;
constexpr UINT ID_HIST_STOP = 1946;
constexpr UINT ID_HIST_AUTO = 1947;
constexpr UINT ID_HIST_MANUAL = 1948;
constexpr UINT ID_HIST_CHANGE_TIME = 1949;
// List columns.
constexpr int kHistColName = 0;
constexpr int kHistColWindow = 1;
constexpr int kHistColLastDuty = 2;
constexpr int kHistColNextStart = 3;
constexpr int kHistColState = 4;
constexpr int kHistColButton = 5;
constexpr int kHistColProgress = 6;
// Texts: column titles 37109 to 37115, state texts 37116 + state, refused times 37121.
constexpr UINT IDS_HIST_COLUMN_FIRST = 37109;
constexpr UINT IDS_HIST_STATE_FIRST = 37116;
constexpr UINT IDS_HIST_BAD_TIME = 37121;
// Our own texts of the three dialogs: the row menu's five entries (37131 to 37135), the buttons, the captions and
// the two window formats (each with two "%s", filled in by the program, never used as a format).
constexpr UINT IDS_HIST_MENU_FIRST = 37131;
constexpr UINT IDS_HIST_CLOSE = 37136;
constexpr UINT IDS_HIST_DEFAULT_BUTTON = 37137;
constexpr UINT IDS_HIST_SCHEDULE_CAPTION = 37140;
constexpr UINT IDS_HIST_TIME_CAPTION = 37141;
constexpr UINT IDS_HIST_DEFAULT_CAPTION = 37142;
constexpr UINT IDS_HIST_CURRENT_WINDOW = 37143;
constexpr UINT IDS_HIST_DEFAULT_WINDOW = 37144;
constexpr UINT IDS_HIST_CHECK_DEFAULT = 37145;
constexpr UINT IDS_HIST_CHECK_ALL = 37146;
constexpr UINT IDS_HIST_CHECK_NONE = 37147;
constexpr UINT IDS_HIST_OK = 37148;
constexpr UINT IDS_HIST_CANCEL = 37149;
// The pickers' picture format.
inline constexpr const char* kHistTimeFormat = "HH:mm";
