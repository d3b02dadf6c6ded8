#pragma once
// The trade report views' numbers: the controls of their dialog templates, the splitter, how a report control
// is made in place of its placeholder, the query-bar row settings and the texts the layouts show.

#include "platform/core/WinTypes.h"

// Controls of the trade report templates (the pane's and the floating dialog's share them).
constexpr int IDC_TRADE_REPORT_ORDER_CAPTION = 650;
constexpr int IDC_TRADE_REPORT_MATCH_CAPTION = 651;
constexpr int IDC_TRADE_REPORT_SWITCH_ICON = 652;
constexpr int IDC_TRADE_REPORT_QUERY_AREA = 653;    // the vertical layout's whole query area (placeholder)
constexpr int IDC_TRADE_REPORT_MATCH_BAND = 654;    // the band above the fills in the vertical layout (placeholder)
constexpr int IDC_TRADE_REPORT_QUERY_BAR = 655;     // the query bar (placeholder)
constexpr int IDC_TRADE_REPORT_QUERY_ROW2 = 656;    // the vertical layout's second query row (placeholder)
constexpr int IDC_TRADE_REPORT_CANCEL = 740;
constexpr int IDC_QUICK_REPORT_BUTTON = 745;  // the quick report pane's own button
constexpr int IDC_TRADE_REPORT_LAYOUT = 741;
constexpr int IDC_TRADE_REPORT_SELECT = 742;
constexpr int IDC_TRADE_REPORT_CLOSE = 743;
constexpr int IDC_TRADE_REPORT_GROUP_STOCK = 1178;
constexpr int IDC_TRADE_REPORT_GROUP_FUTOPT = 1179;
constexpr int IDC_TRADE_REPORT_GROUP_OVERSEAS = 1180;
constexpr int IDC_TRADE_REPORT_ACCOUNT = 1275;
constexpr int IDC_TRADE_REPORT_QUERY = 6677;
constexpr int IDC_TRADE_REPORT_ORDERS = 6947;
constexpr int IDC_TRADE_REPORT_MATCHES = 6948;
// To the floating trade report window: wParam 1 enables every control of its body, any other value disables them.
constexpr UINT WM_REPORT_ENABLE = WM_USER + 778;

// The pictures of the query bar: the group buttons' strip (stock, futures and options, overseas, 48 x 16
// each) and the strip of 16 x 16 icons whose images 6 and 7 are the switch icon's lit and dimmed frames; grey
// is transparent in both.
constexpr UINT IDB_TRADE_REPORT_GROUPS = 1050;
constexpr UINT IDB_TRADE_REPORT_ICONS = 76;
constexpr int kGroupImageWidth = 48;
constexpr int kGroupImageHeight = 16;
constexpr int kReportIconSize = 16;
constexpr COLORREF kReportImageMask = RGB(192, 192, 192);
constexpr int kSwitchIconLit = 6;
constexpr int kSwitchIconDim = 7;
// The pane's close button: 14 x 14 at its top left (the query bar's row moves it to the right end).
constexpr int kReportCloseSize = 14;

// Report groups: which market's reports a view shows.
constexpr int kReportGroupStock = 0;
constexpr int kReportGroupFutOpt = 1;
constexpr int kReportGroupOverseas = 2;

// The splitter between the two reports of a split layout is this thick, and the gaps beside it are one pixel.
constexpr int kReportSplitterSize = 4;
constexpr int kReportSplitterPenWidth = 2;

// A report control made in place of its placeholder: visible child with a border and tab stop, and the heading
// height its custom heading keeps.
constexpr DWORD kReportCtrlStyle = 0x50810115;
constexpr int kReportHeaderHeight = 19;

// The query-bar rows: the gaps and margins of a row, and the account box's width range.
constexpr int kQueryRowGap = 5;
constexpr int kQueryRowMargin = 1;
constexpr int kAccountBoxMinWidth = 10;
constexpr int kAccountBoxMaxWidth = 212;

// The order report's caption: split layouts and the combined one.
constexpr UINT IDS_TRADE_REPORT_CAPTION_SPLIT = 51040;
constexpr UINT IDS_TRADE_REPORT_CAPTION_COMBINED = 51041;

// Timers of the view's window: the repaint tick of dirty reports, the blink of the switch icon, and the
// one-shot unmarking of the newest rows of each report.
constexpr UINT_PTR kTimerReportTick = 9236;
constexpr UINT kReportTickMs = 200;
constexpr UINT_PTR kTimerReportBlink = 9239;
constexpr UINT kReportBlinkMs = 1000;
constexpr UINT_PTR kTimerUnmarkOrders = 9240;
constexpr UINT_PTR kTimerUnmarkMatches = 9241;
constexpr UINT kReportUnmarkMs = 3000;

// The colours of a row new to the user (its signal mark): white text on dark blue.
constexpr COLORREF kReportNewRowText = RGB(255, 255, 255);
constexpr COLORREF kReportNewRowGround = RGB(10, 36, 106);

// The user setting item 19's bit that switches a view on its own to an account with new notifications.
constexpr int kItem19AutoSwitchAccount = 0x8;

// Refresh flags of a classified trade notification: the order report, the order report again, both reports;
// and the bits that refresh an overseas account's orders too.
constexpr int kNoticeFlagOrders = 0x1;
constexpr int kNoticeFlagOrders2 = 0x2;
constexpr int kNoticeFlagBoth = 0x4;
constexpr int kNoticeFlagsOverseas = 0x20 | 0x40 | 0x80;
// Where a classified notification goes: nowhere, a query of the account, one order, the orders of a notice.
constexpr int kNoticeTargetNone = 0;
constexpr int kNoticeTargetAccount = 1;
constexpr int kNoticeTargetSingle = 2;
constexpr int kNoticeTargetMulti = 3;

// Why the query button cannot query: the trade service is not logged in; it is, but lists no account; it lists
// accounts, but none is selected.
constexpr UINT IDS_TRADE_REPORT_NOT_LOGGED_IN = 37449;
constexpr UINT IDS_TRADE_REPORT_NO_ACCOUNT = 37450;
constexpr UINT IDS_TRADE_REPORT_NO_SELECTION = 37451;

// The actions of the login service's state notice ("<action> <tsid>") a view follows: the service logged out,
// and logged in.
constexpr int kReportKvsActionLoggedOut = 0;
constexpr int kReportKvsActionLoggedIn = 2;

// The selection menu of button 742: its items' commands, each shown with the text of the same id.
constexpr UINT IDS_TRADE_REPORT_SELECT_BUYS = 58230;
constexpr UINT IDS_TRADE_REPORT_SELECT_SELLS = 58231;
constexpr UINT IDS_TRADE_REPORT_CHECK_ALL = 58232;
constexpr UINT IDS_TRADE_REPORT_UNCHECK_ALL = 58233;


// The captions of the fills report and of the query bar's buttons.
constexpr UINT IDS_TRADE_REPORT_MATCH_CAPTION = 51042;
constexpr UINT IDS_TRADE_REPORT_GROUP_STOCK = 51043;
constexpr UINT IDS_TRADE_REPORT_GROUP_FUTOPT = 51044;
constexpr UINT IDS_TRADE_REPORT_GROUP_OVERSEAS = 51045;
constexpr UINT IDS_TRADE_REPORT_QUERY = 51046;
constexpr UINT IDS_TRADE_REPORT_SELECT = 51047;
constexpr UINT IDS_TRADE_REPORT_CANCEL = 51048;
constexpr UINT IDS_TRADE_REPORT_LAYOUT = 51049;
// The quick report panel's list switch (745): an order or fill list to its second variant and back.
constexpr UINT IDS_QUICK_REPORT_SWITCH = 51050;
