#pragma once
// Numbers of the communication-status window and the server-group change it opens: templates, controls,
// timer, strings and the system-status codes whose texts it shows.

#include "platform/core/WinTypes.h"

// Templates.
constexpr UINT IDD_COMM_STATUS = 374;
constexpr UINT IDD_CHANGE_SERVER_GROUP = 26206;
constexpr UINT IDD_CHANGE_SERVER_GROUP_MSG = 26207;

// Controls of the status window.
constexpr int IDC_COMM_STATE_TIME = 7030;
constexpr int IDC_COMM_STATE_TEXT = 7031;
constexpr int IDC_COMM_FRAME_TIME = 7032;
constexpr int IDC_COMM_COUNTER_1 = 7033;  // the frame summary's second output
constexpr int IDC_COMM_COUNTER_2 = 7034;  // its first
constexpr int IDC_COMM_COUNTER_3 = 7035;  // its third
constexpr int IDC_COMM_LOCAL_IP = 7036;
constexpr int IDC_COMM_RESULT = 7037;
constexpr int IDC_COMM_TEST_HOST = 7039;
constexpr int IDC_COMM_TEST = 7040;
constexpr int IDC_COMM_LOGIN_SERVER = 7041;
constexpr int IDC_COMM_HQS_FIRST = 7042;  // 7042 to 7045: the data servers' texts
constexpr int IDC_COMM_HQS_LAST = 7045;
constexpr int IDC_COMM_LOGIN_ITEM = 7046;
constexpr int IDC_COMM_SERVER_STATE = 7047;
constexpr int IDC_COMM_CHANGE_GROUP = 26205;
// Controls of the group change and its message window.
constexpr int IDC_GROUP_COMBO = 1275;
constexpr int IDC_GROUP_CURRENT = 1151;

// The status window's counters refresh twice a second while it is shown.
constexpr UINT kCommStatusTimer = 430;
constexpr UINT kCommStatusTimerMs = 500;
// The timer that takes the group-change message away once the new group answered.
constexpr UINT kGroupMsgTimer = 431;
// The group-change message stays this long after the new group answered.
constexpr DWORD kGroupChangedShowMs = 1000;
// The test-host entry that stands for the server the program is logged in to.
constexpr int kTestHostCurrentServer = 4;
// The login information items the status window shows: the first, and the second in brackets when not empty.
constexpr int kCommLoginItem = 29;
constexpr int kCommLoginItemExtra = 30;
constexpr int kCommLoginItemSize = 127;
// The state number of a connection-state call that tells the new group is connected.
constexpr int kGroupChangeConnectedState = 3;

// Strings.
constexpr UINT IDS_NETTEST_STOP = 37075;
constexpr UINT IDS_NETTEST_NO_HOST = 37179;
constexpr UINT IDS_NETTEST_RUNNING = 37180;
constexpr UINT IDS_SYSSTATUS_100 = 63727;
constexpr UINT IDS_SYSSTATUS_101 = 63728;
constexpr UINT IDS_SYSSTATUS_102 = 63729;
constexpr UINT IDS_SYSSTATUS_103 = 63730;
constexpr UINT IDS_SYSSTATUS_105 = 63732;
constexpr UINT IDS_SYSSTATUS_106 = 63733;
constexpr UINT IDS_SYSSTATUS_107 = 63734;
constexpr UINT IDS_SYSSTATUS_108 = 63735;
constexpr UINT IDS_SYSSTATUS_109 = 63736;
constexpr UINT IDS_GROUP_CHANGING = 64901;    // %s: the new group
constexpr UINT IDS_GROUP_CHANGED = 64902;     // %s: the new group
constexpr UINT IDS_GROUP_CHANGE_ASK = 64903;  // %s the current group, %s the new one
constexpr UINT IDS_GROUP_CHANGE_BUSY = 64904;
// The window's own captions and labels.
constexpr UINT IDS_COMM_STATUS_CAPTION = 61200;
constexpr UINT IDS_COMM_LABEL_STATE_TIME = 61201;
constexpr UINT IDS_COMM_LABEL_STATE = 61202;
constexpr UINT IDS_COMM_LABEL_FRAME_TIME = 61203;
constexpr UINT IDS_COMM_LABEL_COUNTERS = 61204;
constexpr UINT IDS_COMM_LABEL_LOCAL_IP = 61205;
constexpr UINT IDS_COMM_LABEL_LOGIN_SERVER = 61206;
constexpr UINT IDS_COMM_LABEL_HQS = 61207;
constexpr UINT IDS_COMM_LABEL_LOGIN_ITEM = 61208;
constexpr UINT IDS_COMM_LABEL_SERVER_STATE = 61209;
constexpr UINT IDS_COMM_LABEL_TEST_HOST = 61210;
constexpr UINT IDS_COMM_TEST = 61211;
constexpr UINT IDS_COMM_CHANGE_GROUP = 61212;
constexpr UINT IDS_COMM_OK = 61213;
constexpr UINT IDS_COMM_CURRENT_SERVER = 61214;
constexpr UINT IDS_COMM_UNDEFINED = 61215;
constexpr UINT IDS_COMM_AUTO = 61216;
constexpr UINT IDS_GROUP_CAPTION = 61217;
constexpr UINT IDS_GROUP_LABEL_CURRENT = 61218;
constexpr UINT IDS_GROUP_LABEL_NEXT = 61219;
constexpr UINT IDS_GROUP_CANCEL = 61220;
constexpr UINT IDS_GROUP_MSG_CAPTION = 61221;

// The system-status code before the data service reported one: the window shows the connection state.
constexpr int kSysStatusNone = 0;
