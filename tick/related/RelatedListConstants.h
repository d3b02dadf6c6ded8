#pragma once
// The numbers of the tick pane's related-instruments and comparison lists.

#include "ext/symbols/FieldNumbers.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Messages.h"

namespace tickrel {

// The windows' kinds in the tick pane, which their grids keep their sorts under, are kTickKindDerivedGrid and
// kTickKindCompareGrid (tick/TickConstants.h).
// The database items of kind 35 name both lists: the rows whose first text is "1" the related instruments, "2"
// the comparison symbols; the last text is the base-attribute query.
constexpr int kListItems = 35;
constexpr const char* kDerivedItem = "1";
constexpr const char* kCompareItem = "2";
// The column titles: 40401-40408 and 40421-40428.
constexpr UINT kDerivedFirstTitle = 40401;
constexpr UINT kCompareFirstTitle = 40421;
// A row's information text (info kind 9) shows in the columns of field 121.
constexpr int kInfoKind = 9;
constexpr int kInfoField = kTickFieldAmount;
constexpr int kInfoEntries = 3;
constexpr const char* kNoInfoText = "--";
// The server sort: its format (string 63710: two empty texts, "list;field;descending" and the exchange
// authorisation) and the timer that keeps it running.
constexpr UINT kSortCommandFormat = 63710;
constexpr UINT_PTR kSortTimer = 9;
constexpr UINT kSortTimerMs = 3000;
constexpr int kSortMode = 1;
constexpr int kMsPerSortSecond = 1000;
// The command service's answer and end, each posted by the window to itself.
constexpr UINT WM_CMDSVC_RESULT = WM_USER + 530;
constexpr UINT WM_CMDSVC_DONE = WM_USER + 531;
// System status codes: the service up again (the sort may run) and paused or gone (it may not).
constexpr int kStatusResume[] = {100, 106, 108};
constexpr int kStatusPause[] = {101, 102, 103, 107, 109};
// Login-service state codes (the notice's first 32-bit value): logged in, and logged out.
constexpr int kKvsLoggedIn = 0;
constexpr int kKvsLoggedOut = 999;
// Login-service update kinds (at byte 72): the request stops; the grid repaints.
constexpr int kKvsStopSort = 29;
constexpr int kKvsRepaintFirst = 27;
constexpr int kKvsRepaintLast = 28;
// An exchange record of HQGetExch read for its number and code.
constexpr int kExchFlag = 1;

}  // namespace tickrel
