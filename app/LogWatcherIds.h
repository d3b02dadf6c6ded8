#pragma once
// Numbers of the log watcher's window: its template, controls and strings.

#include "platform/core/WinTypes.h"

constexpr UINT IDD_LOG_WATCHER = 387;

// Controls.
constexpr int IDC_LOGW_FOLDER = 6689;
constexpr int IDC_LOGW_BROWSE = 6690;
constexpr int IDC_LOGW_OPEN = 6691;
constexpr int IDC_LOGW_LIST = 6692;
constexpr int IDC_LOGW_FILTERS = 6693;  // the label over the filter row
constexpr int IDC_LOGW_NAME = 6694;
constexpr int IDC_LOGW_LEVEL = 6695;
constexpr int IDC_LOGW_MAX_ROWS = 6696;
constexpr int IDC_LOGW_MAX_ROWS_LABEL = 651;
constexpr int IDC_LOGW_LEVEL_LABEL = 653;
constexpr int IDC_LOGW_NAME_LABEL = 654;

// The list's columns: log name, time, level and message.
constexpr int kLogWatchColumnName = 0;
constexpr int kLogWatchColumnTime = 1;
constexpr int kLogWatchColumnLevel = 2;
constexpr int kLogWatchColumnMessage = 3;
constexpr int kLogWatchColumnCount = 4;

// Strings: the columns' titles, the level box's texts in level order, the folder browser's title, the refused
// row count; the window's own texts.
constexpr UINT IDS_LOGW_COLUMN_FIRST = 37183;  // 37183 to 37186
constexpr UINT IDS_LOGW_LEVEL_FIRST = 37187;   // 37187 to 37190
constexpr UINT IDS_LOGW_BROWSE_TITLE = 37191;
constexpr UINT IDS_LOGW_BAD_MAX_ROWS = 37193;
// The folder shown is gone (the number the window's first text had is the certificate dialog's).
constexpr UINT IDS_LOGW_FOLDER_GONE = 61380;
constexpr UINT IDS_LOGW_CAPTION = 61381;
constexpr UINT IDS_LOGW_FOLDER_LABEL = 61382;
constexpr UINT IDS_LOGW_BROWSE = 61383;
constexpr UINT IDS_LOGW_OPEN = 61384;
constexpr UINT IDS_LOGW_FILTERS = 61385;
constexpr UINT IDS_LOGW_MAX_ROWS_LABEL = 61386;
constexpr UINT IDS_LOGW_LEVEL_LABEL = 61387;
constexpr UINT IDS_LOGW_NAME_LABEL = 61388;
constexpr UINT IDS_LOGW_CLOSE = 61389;
constexpr UINT IDS_LOGW_OPEN_FILTER = 61390;
