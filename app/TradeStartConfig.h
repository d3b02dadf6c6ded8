#pragma once
// The start-up step of a trade edition, between the service managers and the main frames: the user confirms
// the trade configuration (the configuration update dialog), then the trade library makes the first trade
// service of the server list its active one.

#include "platform/core/WinTypes.h"

class CMgrHV2;
class CWnd;

// FALSE when the dialog was not confirmed or there is no trade service to make active (logged); the start-up
// then ends. An owner that is the frame manager shows the start message of the trade bridge's first service.
BOOL RunTradeStartConfig(CWnd* owner, CMgrHV2* bridge);
