#pragma once
// Numbers of the data refresh dialogs: the refresh items' flags, the dialogs and their controls, the texts and
// the waits.

#include "platform/core/WinTypes.h"

// Refresh items and their flag bits.
constexpr int kRefreshSettings1 = 0x10000;
constexpr int kRefreshSettings2 = 0x20000;
constexpr int kRefreshSettings3 = 0x80000;
constexpr int kRefreshExchange = 0x400000;  // the low 16 bits carry the exchange code
constexpr int kRefreshGroups = 0x800000;
constexpr int kRefreshAllSettings = kRefreshSettings1 | kRefreshSettings2 | kRefreshSettings3;
inline constexpr const char* kRefreshGroupText = "5,10";
// wParam of WM_REFRESH_DONE for a progress step (lParam the flag).
constexpr WPARAM kRefreshProgress = 2;

// Dialogs and controls.
constexpr UINT IDD_REFRESH_PAGE = 382;
constexpr UINT IDD_REFRESH = 383;
constexpr UINT IDD_REFRESHING = 384;
constexpr UINT IDD_REFRESH_FIRST = 389;
constexpr int IDC_REFRESH_TABS = 6639;
constexpr int IDC_REFRESH_CHECK_ALL = 6674;
constexpr int IDC_REFRESH_ITEMS = 6675;
constexpr int IDC_REFRESH_RUN = 6677;
constexpr int IDC_REFRESHING_CLOSE = 6678;
constexpr int IDC_REFRESHING_CANCEL = 6679;
constexpr int IDC_REFRESHING_STATE = 6680;
constexpr int IDC_REFRESHING_RESULT = 6681;
constexpr int IDC_REFRESH_FIRST_TEXT = 1121;
constexpr int IDC_REFRESH_FIRST_BAR = 1152;

// Texts.
constexpr UINT IDS_REFRESH_SETTINGS3 = 37098;
constexpr UINT IDS_REFRESH_PAGE_SETTINGS = 37122;
constexpr UINT IDS_REFRESH_PAGE_EXCHANGES = 37123;
constexpr UINT IDS_REFRESH_PAGE_GROUPS = 37124;
constexpr UINT IDS_REFRESH_ENDED = 37125;
constexpr UINT IDS_REFRESH_NOTHING_CHECKED = 37126;
constexpr UINT IDS_REFRESH_SETTINGS1 = 37127;
constexpr UINT IDS_REFRESH_SETTINGS2 = 37128;
constexpr UINT IDS_REFRESH_NOTHING_DONE = 37130;
constexpr UINT IDS_REFRESH_FIRST_SETTINGS3 = 38983;
constexpr UINT IDS_REFRESH_CAPTION = 37150;
constexpr UINT IDS_REFRESH_RUN = 37151;
constexpr UINT IDS_REFRESH_FIRST_CAPTION = 37152;
constexpr UINT IDS_REFRESHING_CAPTION = 37153;
constexpr UINT IDS_REFRESH_CHECK_ALL = 37154;
constexpr UINT IDS_REFRESH_CLOSE = 37136;
constexpr UINT IDS_REFRESH_CANCEL = 37149;

// Timers of the first refresh: the start (once, at once) and the cancel button (once, after 15 s).
constexpr UINT_PTR kRefreshStartTimer = 1;
constexpr UINT kRefreshStartMs = 1;
constexpr UINT_PTR kRefreshCancelTimer = 2;
constexpr UINT kRefreshCancelShowMs = 15000;
// How long a cancelled user refresh is waited for before it is left to end on its own.
constexpr DWORD kUserRefreshStopWaitMs = 30000;
// Login-service init states told after the first refresh.
constexpr int kAppInitRefreshing = 1;
constexpr int kAppInitRefreshed = 2;
constexpr int kAppInitRefreshFailed = 3;
