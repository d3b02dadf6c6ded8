#pragma once
// Numbers and fixed names of the main frame: its resource, its extra window style, the key of its settings
// and the names of the values it keeps there.

#include "platform/core/WinTypes.h"

// The frame resource every main frame is loaded from.
constexpr UINT IDR_MAINFRAME = 2;
// Frame style bit: the document title goes into the caption.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

// The frame's settings live under the program's user key, in a sub-key of the frame number: "<n>" in
// trade-bar state 0, "<n>-Simple" in state 1.
inline constexpr const char* kFrameKeySimple = "Simple";
inline constexpr const char* kFrameSettingSection = "Setting";
// The frame's place, "left,top,right,bottom" in desktop coordinates: left and top are its frame's top-left
// corner, right and bottom add its client area's width and height.
inline constexpr const char* kFrameWindowRectValue = "WindowRect";
// The window class of every main frame.
inline constexpr const char* kMainFrameClass = "VESKAMainWnd";

// Size of a frame that has no saved place yet, and its offset from the monitor's corner per frame number.
// The error recorded when a main frame cannot be created (its colour schemes did not load).
constexpr DWORD kErrFrameCreate = 35001;

constexpr int kFrameDefaultWidth = 1024;
constexpr int kFrameDefaultHeight = 720;
constexpr int kFrameCascadeStep = 32;
// The frame manager's commands the frame draws with pictures: connect, disconnect and the
// history download schedule.
constexpr UINT kCmdManagerConnect = 1940;
constexpr UINT kCmdManagerDisconnect = 1941;
constexpr UINT kCmdManagerHistorySchedule = 1933;
// The frame manager's commands whose work is a window of its own (the tray menu offers them; the main frames
// route some of them there): help of the application menu's entries, the order and fill notice settings, the
// network settings, the communication status, the user information, the message board, the log watcher, the
// password change, the alert set-up and history (two ids), the help book, the trade account set-up and the log
// sending (the futures password is MainFrameIds.h's kCmdFrameMgrFuturesPassword).
constexpr UINT kCmdManagerAppHelpFirst = 1800;
constexpr UINT kCmdManagerAppHelpLast = 1809;
constexpr UINT kCmdManagerActReportSettings = 1911;
constexpr UINT kCmdManagerNetworkSettings = 1912;
constexpr UINT kCmdManagerCommStatus = 1920;
constexpr UINT kCmdManagerUserInfo = 1921;
constexpr UINT kCmdManagerMessageBoard = 1922;
constexpr UINT kCmdManagerLogWatcher = 1923;
constexpr UINT kCmdManagerChangePassword = 1927;
constexpr UINT kCmdManagerSetupAlert = 1930;
constexpr UINT kCmdManagerAlertHistory = 1931;
constexpr UINT kCmdManagerAlertHistoryAlt = 1445;
constexpr UINT kCmdManagerHelp = 1934;
constexpr UINT kCmdManagerAccountSetup = 1935;
constexpr UINT kCmdManagerLogSending = 12002;
