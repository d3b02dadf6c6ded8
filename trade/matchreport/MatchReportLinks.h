#pragma once
// What the fills pane and the fills bar share: reading the order-report login state of a login-service notice,
// taking the report-line notices into their grids, and opening an account's report page for a link.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CMainFrame;
class CMatchReportGrid;
class CMsgSymbol;
class CWnd;

// A notice of type 3 whose record kind is 18 and whose text reads "%d %s": TRUE with the state number. FALSE for
// any other notice, an empty text or one without a number.
BOOL ReadNebLoginState(WPARAM type, LPARAM lParam, int* state);

// The main frame a window lies in (null outside one).
CMainFrame* FindOwnerMainFrame(const CWnd* wnd);

// The report page of a link: the frame's workspace 2; report kinds 1, 2, 3 and 9 take URL item 60 (and set the
// frame's MatchPage), 5 and 6 item 61. The item's one "%s" takes the encoded account (it is never a format) and
// only an http or https address opens, in the desktop browser; an https one carries the user's signed values
// (SignedUserQuery.h, the user named by "u"). FALSE when nothing opens.
BOOL OpenMatchReportPage(CMainFrame* frame, const std::string& account, int kind);
// The same for the link a grid's link message carries (its wParam points to a MatchReportLink); a message
// without one opens nothing (FALSE).
BOOL OpenLinkedReportPage(CMainFrame* frame, WPARAM link);

// Whether a view shows a message: its channel is one of the view's channels, the stock manager knows its account
// and the account is one of the view's accounts.
bool ShowsReportOf(const std::vector<std::string>& channels, const std::vector<std::string>& accounts,
                   const CMsgSymbol& message);

// The report-line notices of the trade-message channel: the topic's header read anew (types 1 and 4) drops the
// topic's items, new or changed lines (2 and 3) of a message the view accepts go to the grid (*added then true),
// a connection state (0) does nothing. TRUE for those types, FALSE for others and a null message.
BOOL TakeReportNotice(CMatchReportGrid& grid, WPARAM type, const CMsgSymbol* message,
                      const std::function<bool(const CMsgSymbol&)>& accepts, bool* added);
