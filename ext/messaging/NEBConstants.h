#pragma once
// Numbers of the order-return service: the message its window proxy posts and the kinds that message carries.

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// The order-return service's notification to the window bound with NEBProxyInit.
constexpr UINT WM_NEB_NOTIFY = WM_USER + 130;

// wParam of WM_NEB_NOTIFY. lParam: the connection's serial number for the connection kinds, the count of ready
// notices taken so far for the ready kind.
constexpr WPARAM NEB_NOTIFY_CONNECTED = 1;
constexpr WPARAM NEB_NOTIFY_DISCONNECTED = 2;
constexpr WPARAM NEB_NOTIFY_READY = 3;

// The table an order-return address names when it names none.
inline constexpr const char* kNebDefaultTable = "TDS";

// Sales authorisation answers (NEBSalesAuth::kind).
constexpr int NEB_SALES_LIST = 6;
constexpr int NEB_SALES_REFUSED = 9;

// Field sizes of the records the service takes.
constexpr int NEB_AID_FIELD = 16;    // the account id of a registration, zero-filled
constexpr int NEB_AID_CHARS = 10;    // characters of the id kept in it
constexpr int NEB_SALES_FIELD = 10;  // the server name and the text of a sales request
constexpr int NEB_TDF_ID_CHARS = 16; // characters of a ready notice's id
