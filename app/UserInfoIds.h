#pragma once
// Numbers of the user-information window and its pages: templates, controls and strings.

#include "platform/core/WinTypes.h"

// Templates.
constexpr UINT IDD_USER_INFO = 375;
constexpr UINT IDD_USER_AUTH = 376;
constexpr UINT IDD_USER_APPS = 378;

// Controls of the window.
constexpr int IDC_USER_NAME = 6638;
constexpr int IDC_USER_TABS = 6639;
// Controls of the authorisation page.
constexpr int IDC_USER_AUTH_LIST = 6640;
constexpr int IDC_USER_AUTH_MENU = 6641;
constexpr int IDC_USER_AUTH_INFO = 6642;
constexpr int IDC_USER_AUTH_TITLE = 6643;
// Controls of the installed-applications page.
constexpr int IDC_USER_APPS_LIST = 6659;
constexpr int IDC_USER_APPS_HISTORY = 6661;
constexpr int IDC_USER_APPS_UNUSED = 741;

// The authorisation page's lists: the exchanges and the news providers.
constexpr int kUserAuthExchanges = 0;
constexpr int kUserAuthNews = 1;
// The columns of the authorisation list: the check mark, the name, the start and end dates and the remark.
constexpr int kUserAuthColumnName = 1;
constexpr int kUserAuthColumnStart = 2;
constexpr int kUserAuthColumnEnd = 3;
constexpr int kUserAuthColumnRemark = 4;
constexpr int kUserAuthColumnCount = 5;
// The login information item the authorisation page shows under its list, and its size.
constexpr int kUserAuthInfoItem = 3;
constexpr int kUserAuthInfoSize = 1024;
// The exchange table with every exchange of the service.
constexpr int kUserAuthExchangeFlag = 1;

// Strings.
constexpr UINT IDS_USER_TAB_AUTH = 37095;
constexpr UINT IDS_USER_TAB_APPS = 37096;
constexpr UINT IDS_USER_AUTH_NEWS = 37099;
constexpr UINT IDS_USER_AUTH_COLUMN_CHECK = 37101;
constexpr UINT IDS_USER_AUTH_COLUMN_NAME = 37102;
constexpr UINT IDS_USER_AUTH_COLUMN_START = 37103;
constexpr UINT IDS_USER_AUTH_COLUMN_END = 37104;
constexpr UINT IDS_USER_AUTH_COLUMN_REMARK = 38966;
constexpr UINT IDS_USER_APPS_INSTALL_DATE = 37106;
constexpr UINT IDS_USER_INFO_CAPTION = 61230;
constexpr UINT IDS_USER_AUTH_EXCHANGES = 61231;
constexpr UINT IDS_USER_APPS_VERSION = 61232;
constexpr UINT IDS_USER_INFO_CLOSE = 61233;
constexpr UINT IDS_USER_AUTH_TITLE = 61234;  // %s: the list shown

// The version page: its template, controls and strings.
constexpr UINT IDD_USER_VERSION = 377;
constexpr int IDC_USER_VER_LIST_LABEL = 6644;
constexpr int IDC_USER_VER_CHECK = 6645;
constexpr int IDC_USER_VER_LIST = 6646;
constexpr int IDC_USER_VER_VERSION_LABEL = 6647;
constexpr int IDC_USER_VER_SOURCE = 6648;
constexpr int IDC_USER_VER_SOURCE_LABEL = 6649;
constexpr int IDC_USER_VER_VERSION = 6650;
constexpr int IDC_USER_VER_TIME = 6651;
constexpr int IDC_USER_VER_TIME_LABEL = 6652;
constexpr int IDC_USER_VER_PERCENT = 6653;
constexpr int IDC_USER_VER_COUNT = 6654;
constexpr int IDC_USER_VER_TOTAL = 6655;
constexpr int IDC_USER_VER_PROGRESS = 6656;
constexpr int IDC_USER_VER_DOWNLOAD = 6657;
constexpr int IDC_USER_VER_STOP = 6658;
// The version page's list: the application, its new version and language, the package's source.
constexpr int kUserVerColumnName = 0;
constexpr int kUserVerColumnVersion = 1;
constexpr int kUserVerColumnSource = 2;
constexpr int kUserVerColumnCount = 3;
// The version page's index among the window's pages, and the pending action that downloads or installs the
// selected package as the page opens.
constexpr int kUserVersionPage = 2;
constexpr int kUserVerActionNone = 0;
constexpr int kUserVerActionDownload = 1;
constexpr UINT IDS_USER_VER_FOUND = 37033;
constexpr UINT IDS_USER_VER_NOT_FOUND = 37034;
constexpr UINT IDS_USER_VER_ASK_INSTALL = 37035;
constexpr UINT IDS_USER_VER_NO_PATH = 37038;
constexpr UINT IDS_USER_VER_DOWNLOAD = 37040;
constexpr UINT IDS_USER_VER_INSTALL = 37041;
constexpr UINT IDS_USER_VER_FAILED = 37045;
constexpr UINT IDS_USER_VER_COLUMN_VERSION = 37107;
constexpr UINT IDS_USER_VER_COLUMN_SOURCE = 37108;
// The application column's title (the number its first text had is the splash's).
constexpr UINT IDS_USER_VER_COLUMN_NAME = 61395;
constexpr UINT IDS_USER_TAB_VERSION = 61396;
constexpr UINT IDS_USER_VER_LIST_LABEL = 61397;
constexpr UINT IDS_USER_VER_CHECK = 61398;
constexpr UINT IDS_USER_VER_STOP = 61399;
constexpr UINT IDS_USER_VER_VERSION_LABEL = 61400;
constexpr UINT IDS_USER_VER_SOURCE_LABEL = 61401;
constexpr UINT IDS_USER_VER_TIME_LABEL = 61402;
