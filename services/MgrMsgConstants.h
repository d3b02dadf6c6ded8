#pragma once
// Numbers of the message-service manager: its resource strings and its window's own message.

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// The message service's name and client key: both must be there for the manager to start.
constexpr UINT IDS_MSG_INIT_1 = 10016;
constexpr UINT IDS_MSG_INIT_2 = 10017;
// Posted by the manager's worker to the manager's window: a dynamic-data text it pulled from the channel
// (wParam the owned text), for the main thread to apply.
constexpr UINT WM_MGRMSG_DYNAMIC = WM_USER + 141;
