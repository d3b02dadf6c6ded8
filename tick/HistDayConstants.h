#pragma once
// The numbers of the past-day chart of the tick pane (kind 43), its date button and its calendar.

#include "ext/symbols/FieldNumbers.h"
#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// Sent (not posted) by the date button to its chart: wParam 0, lParam the address of the chosen CTime, valid
// during the call.
constexpr UINT WM_HIST_DATE_SELECTED = WM_USER + 1600;

constexpr int kTickKindHistChart = 43;
constexpr UINT kHistDateButtonId = 1101;
constexpr UINT kHistCalendarTemplate = 26070;
constexpr int kHistCalendarWidth = 280;
constexpr int kHistCalendarHeight = 160;
// The calendar's focus-left call to its dialog: lParam of the WM_KILLFOCUS the calendar sends, so the dialog
// tells it from the focus changes of its own frame.
constexpr LPARAM kHistCalendarFocusLeft = 1;

constexpr int kHistOldestMonth = 201100;  // a month at or before it is left out of the month range
constexpr int kHistNotifyIdBytes = 20;

constexpr int kHistDateButtonSize = 16;
constexpr int kHistTitleTextInset = 20;
constexpr UINT kHistButtonBitmap = 26075;

constexpr UINT kHistStrNoDayData = 63750;  // the chosen day is no trading day of the list
constexpr UINT kHistStrNoKindData = 62907;  // "%s" the kind's name: the symbol has no data of the kind
constexpr UINT kHistStrVolume = 39006;
constexpr UINT kHistStrChange = 40001;
constexpr UINT kHistStrChangeRatio = 40002;
constexpr UINT kHistStrHigh = 40004;
constexpr UINT kHistStrLow = 40005;
constexpr UINT kHistStrAverage = 40006;
constexpr UINT kHistStrReference = 40008;
constexpr UINT kHistStrOpen = 40010;

// Colours of the chart's title and quote table (indexes of the colour set).
constexpr int kHistClrFlat = 27;
constexpr int kHistClrChartBack = 41;
