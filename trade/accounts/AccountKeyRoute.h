#pragma once
// The key and click routing of the account report views (and of the panes that host such children): the host
// hears the user's keys and clicks, F5 reloads it, Alt+F10 reaches its command 6206, and a right click's
// release is the host's alone. One routine under the names the views, the panes and the quick report panel call
// it by.

#include <string>

#include "ext/trade/TradeRecords.h"
#include "platform/ui/Wnd.h"

// What the caller does with the message afterwards.
constexpr int kKeyRouteOwnHandling = -1;  // the dialog's own pre-translation follows
constexpr int kKeyRouteDispatch = 0;      // dispatched to its window without the dialog's key handling
constexpr int kKeyRouteEaten = 1;         // consumed
// The host's command that Alt+F10 sends.
constexpr UINT kKeyRouteHostCommand = 6206;

// Routes one message of a view to its parent (a synchronous send of the same message, except F5, which sends
// WM_PANE_RELOAD, and Alt+F10, which sends the command); the answer says what follows. A null parent takes
// nothing: the dialog's own handling follows.
int RouteKeyToParent(CWnd* parent, const MSG& msg);
inline int ForwardKeysToParent(CWnd* parent, const MSG& msg) { return RouteKeyToParent(parent, msg); }
inline int ForwardViewMessageToParent(CWnd* parent, const MSG& msg) { return RouteKeyToParent(parent, msg); }

// The text an account shows in the account boxes: its display name, else its id.
std::string GetAccountDisplayText(const AccInfo& account);
