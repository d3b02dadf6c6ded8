#pragma once
// Numbers of the utility layer.

#include "ext/symbols/FieldNumbers.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Messages.h"

// The thread pool: its thread messages, the bounds of its waits, its default sizes and the slots it grows by.
constexpr UINT WM_POOL_INIT = WM_USER + 200;
constexpr UINT WM_POOL_RUN_TASK = WM_USER + 201;
constexpr WPARAM kPoolQuitCode = 1;
constexpr DWORD kPoolLockWaitMs = 120000;
constexpr DWORD kPoolQuitWaitMs = 60000;
constexpr int kPoolDefaultTableSize = 24;
constexpr int kPoolDefaultSlots = 1024;
constexpr int kPoolSlotGrowth = 64;

// The timer thread: the interval used for 0, and how long a stop waits for the thread.
constexpr DWORD kTimerDefaultIntervalMs = 100;
constexpr DWORD kTimerStopWaitMs = 1000;

// Trading sessions: the time value that means no time.
constexpr long long kNoSessionTime = -2147483648LL;

// Registry copies: the longest key or value name, the longest text value (bytes) and the longest sub-key name
// of a tree deletion.
constexpr DWORD kRegNameMax = 1024;
constexpr DWORD kRegTextMax = 65535;
constexpr DWORD kRegSubKeyNameMax = 260;

// Alert texts: the names of trigger kinds 0 and 1 (kind 0 is also the kind of a sensor alert whose "WS" is 0),
// the kind of any other sensor alert, and the sides of "BSType" 2 and 1.
constexpr UINT IDS_TRIGGER_KIND_STRATEGY = 64119;
constexpr UINT IDS_TRIGGER_KIND_PRICE = 64126;
constexpr UINT IDS_SENSOR_KIND_OTHER = 63007;
constexpr UINT IDS_ALERT_SIDE_SELL = 64131;
constexpr UINT IDS_ALERT_SIDE_BUY = 64132;
// How deep a pushed alert's JSON may nest.
constexpr int kSensorAlertMaxNesting = 16;

// The folder watcher's message to its window; wParam is the change filter that fired.
constexpr UINT WM_FOLDER_CHANGED = WM_USER + 421;
constexpr WPARAM kFolderChangedWrite = 24;    // last write and size
constexpr WPARAM kFolderChangedFileName = 1;  // a file created, deleted or renamed
constexpr WPARAM kFolderChangedDirName = 2;   // a folder created, deleted or renamed
// How long a stop waits for the watching thread.
constexpr DWORD kWatcherStopWaitMs = 1000;

// Messages appended by GetMacAddressList when no address can be listed.
constexpr UINT IDS_MAC_NO_ADAPTER_DATA = 62675;
constexpr UINT IDS_MAC_NOT_SUPPORTED = 62676;
constexpr UINT IDS_MAC_SECOND_READ_FAILED = 62677;
// The MAC address dialog: its template, the box of addresses, the refresh button, the timer that fills the box
// once the dialog shows, and its own texts.
constexpr UINT IDD_MAC_INFO = 25178;
constexpr int IDC_MAC_INFO_TEXT = 1121;
constexpr int IDC_MAC_INFO_REFRESH = 1101;
constexpr UINT_PTR kMacInfoFillTimer = 1;
constexpr UINT kMacInfoFillDelayMs = 100;
constexpr UINT IDS_MAC_INFO_CAPTION = 61392;
constexpr UINT IDS_MAC_INFO_REFRESH = 61393;
constexpr UINT IDS_MAC_INFO_CLOSE = 61394;

// Side of the square tiles BlitInTiles copies through.
constexpr int kBlitTileSize = 50;
// Longest link IsValidUrl accepts.
constexpr size_t kMaxUrlLength = 2047;
// Period over which GetCpuUsageText measures, in milliseconds.
constexpr int kCpuSampleMs = 100;

// The mouse buttons a header's click reports (NMHEADER::iButton).
constexpr int kHeaderLeftButton = 0;
constexpr int kHeaderRightButton = 1;

// The exception logger's report: the line of hyphens each report starts with, the file name's ending, the source
// the signal handler names, and the most frames a call stack lists (a damaged stack could go on for ever).
constexpr int kReportSeparatorLength = 72;
constexpr const char* kReportSuffix = ".rpt";
constexpr const char* kReportSource = "ExceptionLogger";
constexpr int kReportMaxFrames = 64;

// ---- Refresher ------------------------------------------------------------------------------------------------
// A refresher worker ended: wParam 1 when its work finished, 0 when it was stopped; lParam 0.
constexpr UINT WM_REFRESH_DONE = 0x0400 + 423;
constexpr WPARAM kRefreshFinished = 1;
constexpr WPARAM kRefreshStopped = 0;
// How long Stop waits for a worker to end before leaving it to end on its own.
constexpr DWORD kRefresherStopWaitMs = 15000;
