#pragma once
// Numbers of the fills grids, the fills report bar and its settings dialog: messages, control ids, colour
// indices, string ids and sizes.

#include <string>
#include <utility>

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// The link column's message to the grid's parent: wParam points to a MatchReportLink, lParam is the message.
constexpr UINT WM_MATCHREPORT_LINK = WM_USER + 700;      // the match-report pane's grid
constexpr UINT WM_MATCHREPORT_BAR_LINK = WM_USER + 705;  // the fills bar's grid
// The account text and the report kind of a double-clicked link.
using MatchReportLink = std::pair<std::string, int>;

constexpr int kMatchGridColumns = 9;
constexpr UINT kMatchGridScrollId = 9192;
constexpr DWORD kMatchGridScrollStyle = 0x50000301;
constexpr int kMatchGridScrollWidth = 16;

// Colour-set entries.
constexpr int kMatchClrBackground = 20;
constexpr int kMatchClrLink = 21;
constexpr int kMatchClrRef1 = 31;
constexpr int kMatchClrRef2 = 33;
constexpr int kMatchClrRefText = 347;
constexpr int kMatchClrHeader = 50;
constexpr int kMatchClrHeaderLight = 52;
constexpr int kMatchClrHeaderDark = 53;
constexpr int kMatchClrHeaderText = 56;
constexpr int kMatchClrEvenRow = 58;
constexpr int kMatchClrOddRow = 59;

// Texts: the link and the nine column titles.
constexpr UINT IDS_MATCH_LINK = 50262;
constexpr UINT IDS_MATCH_COLUMN_0 = 50263;
