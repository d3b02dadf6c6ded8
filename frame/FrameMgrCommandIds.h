#pragma once
// The frame manager's commands (its tray menu; the main frames route the same ids there and grey them by its
// rules). They are defined here, below the application, so the frame and the frame manager share one definition.

#include "platform/core/WinTypes.h"

constexpr UINT ID_CMD_APP_HELP_FIRST = 1800;  // 1800-1809: help of application menu entry n - 1800
constexpr UINT ID_CMD_APP_HELP_LAST = 1809;
constexpr UINT ID_CMD_APP_RUN_FIRST = 1900;  // 1900-1909: run application menu entry n - 1900
constexpr UINT ID_CMD_APP_RUN_LAST = 1909;
constexpr UINT ID_CMD_SHOW_POPUP = 1910;
constexpr UINT ID_CMD_ACT_REPORT_SETTINGS = 1911;
constexpr UINT ID_CMD_NETWORK_SETTINGS = 1912;
constexpr UINT ID_CMD_IDLE_FIRST = 1913;  // 1913-1919: no action, no update rule
constexpr UINT ID_CMD_IDLE_LAST = 1919;
constexpr UINT ID_CMD_COMM_STATUS = 1920;
constexpr UINT ID_CMD_USER_INFO = 1921;
constexpr UINT ID_CMD_MESSAGE_BOARD = 1922;
constexpr UINT ID_CMD_LOG_WATCHER = 1923;
constexpr UINT ID_CMD_COMM_LOG_0 = 1924;
constexpr UINT ID_CMD_COMM_LOG_1 = 1925;
constexpr UINT ID_CMD_ROUTED_1926 = 1926;
constexpr UINT ID_CMD_CHANGE_PASSWORD = 1927;
constexpr UINT ID_CMD_SYMBOL_LIST = 1928;
constexpr UINT ID_CMD_TITLE_LIST = 1929;
constexpr UINT ID_CMD_SETUP_ALERT = 1930;
constexpr UINT ID_CMD_ALERT_HISTORY = 1931;
constexpr UINT ID_CMD_ALERT_HISTORY_ALT = 1445;
constexpr UINT ID_CMD_REFRESH = 1932;
constexpr UINT ID_CMD_HISTORY_SCHEDULE = 1933;
constexpr UINT ID_CMD_HELP = 1934;
constexpr UINT ID_CMD_ACCOUNT_SETUP = 1935;
constexpr UINT ID_CMD_FUTURES_PASSWORD = 1936;
constexpr UINT ID_CMD_ROUTED_FIRST = 1937;  // 1937-1939: enabled while connected
constexpr UINT ID_CMD_MAINT_ACCOUNT = 1937;  // the identity manager, as the trade library's maintenance asks it
constexpr UINT ID_CMD_ROUTED_LAST = 1939;
constexpr UINT ID_CMD_CONNECT = 1940;     // connect, while the service is not connected
constexpr UINT ID_CMD_DISCONNECT = 1941;  // the same switch, while connected
constexpr UINT ID_CMD_EXIT = 1942;
// Where a trade edition's per-server connect and disconnect pop-ups go in the frame manager's menu.
constexpr UINT ID_CMD_TRADE_SERVERS_PLACE = 1943;
constexpr UINT ID_CMD_TRADE_CONNECT_FIRST = 1950;  // 1950-1974: connect trade server n - 1950
constexpr UINT ID_CMD_TRADE_CONNECT_LAST = 1974;
constexpr UINT ID_CMD_TRADE_DISCONNECT_FIRST = 1975;  // 1975-1999: disconnect trade server n - 1975
constexpr UINT ID_CMD_TRADE_DISCONNECT_LAST = 1999;
// The frame manager's broadcast to the main frames after the system parameters changed: reload the accelerators.
constexpr UINT kCmdSystemParamsChanged = 9253;
constexpr UINT ID_CMD_LOG_SENDING = 12002;
constexpr UINT ID_CMD_FORWARD_25178 = 25178;
// The identity manager of the main frames' trade menu.
constexpr UINT ID_CMD_MULTI_ACCOUNT = 11075;
// Logging in with another account of the active trade service: a securities account (also the trade views'
// request -15) and the futures account of the user's login.
constexpr UINT ID_CMD_LOGIN_OTHER_ACCOUNT = 6422;
constexpr UINT ID_CMD_LOGIN_OTHER_FUTURES = 11069;
// A frame's request for a quick-trade window.
constexpr UINT ID_CMD_QUICK_TRADE = 26101;
