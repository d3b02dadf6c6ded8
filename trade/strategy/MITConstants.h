#pragma once
// The numbers of the market-if-touched engine: its request kinds, the notification codes its listeners hear, the
// task's directions and price steps, the log types of its lines and the bound of its worker's stop.

// Requests queued for the engine's worker (CAction::kind).
constexpr int MIT_ACTION_ADD = 1;
constexpr int MIT_ACTION_REMOVE = 4;
constexpr int MIT_ACTION_QUERY = 5;
constexpr int MIT_ACTION_REMOVE_ALL = 9;

// Notification codes: the first argument the listeners get, the word parameter of WM_MIT_ORDER_UPDATE.
constexpr int MIT_NOTIFY_QUERY = 0;
constexpr int MIT_NOTIFY_TOUCHED = 1;
constexpr int MIT_NOTIFY_ADDED = 2;
constexpr int MIT_NOTIFY_REMOVED = 5;
constexpr int MIT_NOTIFY_REMOVED_ALL = 9;

// Rows of a notification (CTaskRecord::m_nKind).
constexpr int MIT_RECORD_TASK = 0;
constexpr int MIT_RECORD_HEADER = 1;

// From which side the market must reach the touch price.
constexpr int MIT_DIRECTION_FROM_BELOW = 1;  // touched at or above the touch price
constexpr int MIT_DIRECTION_FROM_ABOVE = 2;  // touched at or below it

// Price steps: these two keep the order's own price; 0 to the maximum move the touch price by that many ticks.
constexpr int MIT_STEPS_KEEP_PRICE = -1;
constexpr int MIT_STEPS_KEEP_PRICE2 = -2;
constexpr int MIT_STEPS_MAX = 10;

// Log types of IZRMITLogHelper::Write: 0 (any type but these) trace, 2 information, 3 failure.
constexpr int MIT_LOG_TRACE = 0;
constexpr int MIT_LOG_INFO = 2;
constexpr int MIT_LOG_FAIL = 3;

// How long the engine's stop waits for its worker before it says so and lets it end by itself.
constexpr unsigned MIT_WORKER_STOP_WAIT_MS = 5000;
// A session entry that holds no session.
constexpr unsigned MIT_NO_SESSION = 0xFFFFFFFFu;
// SendOrders: a new order, sent without asking, not a plug-in's special records.
constexpr int MIT_SEND_ACTION_NEW = 0;
constexpr int MIT_SEND_NO_CONFIRM = 1;
constexpr int MIT_SEND_NORMAL = 0;
