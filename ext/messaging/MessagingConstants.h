#pragma once
// Numbers of the messaging libraries: the message service's window message and connection mode, and the
// limits of what it keeps.

#include <cstddef>

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// Sent by the message service's manager to the one window registered for it (else the frame manager).
constexpr UINT WM_MSG_SERVICE_NOTIFY = WM_USER + 140;

// The connection mode of a message server of the login service (the other modes are the trade-message
// channel's).
constexpr int HQMSG_MODE_SERVER = 3;
// How long the message service tries to reach a server before it reports it unreachable.
constexpr long HQMSG_CONNECT_TIMEOUT_MS = 5000;
// The longest server name and host it keeps (the login service's record has these fields).
constexpr std::size_t HQMSG_MAX_NAME = 129;
constexpr std::size_t HQMSG_MAX_HOST = 129;
