#pragma once
// Numbers of the tick chart module windows: the module kinds and their default symbols, the control ids, the
// messages between the rate charts and their module windows, the commands they take and the print measures.

#include "pages/panes/PaneMessages.h"
#include "platform/core/WinTypes.h"

// The module kinds: a plain intraday chart, the bills rate and the two term-rate charts.
constexpr int kTickModulePlain = 0;
constexpr int kTickModuleBillsRate = 1;
constexpr int kTickModuleSymbolRate = 2;
constexpr int kTickModuleAccRate = 3;
// The cheque-rate time-and-sales module: its pane shows the module list instead of a chart.
constexpr int kTickModuleTS = 4;
// The symbol a rate module opens on when its page link has no query.
constexpr const char* kTickModuleBillsSymbol = "SIRQ.TW";
constexpr const char* kTickModuleSymbolRateSymbol = "rit01.TW";
constexpr const char* kTickModuleAccRateSymbol = "ri01.TW";
// The module window's pane and the second term-rate module's button bar.
constexpr UINT kTickModulePaneId = 9285;
constexpr UINT kTickModuleBtnBarId = 10009;
// The only chart a module pane makes.
constexpr int kTickModuleChartNumber = 1;
constexpr int kTickModuleLastChildNumber = 51;

// The first term-rate chart tells its module window the trade date's text (lParam: the text).
constexpr UINT WM_TICKCHART_DATE_TEXT = WM_USER + 500;
// The bills-rate filter: to the module window with the filter text (lParam), to its chart (no parameters) to
// build its series again with the module's filters.
constexpr UINT WM_CHEQUERATE_SETTINGS = WM_USER + 768;
// The cheque-rate time-and-sales list: refresh with the filters as they are, and take a class filter (wParam's
// low word) and refresh. Its filter text arrives with WM_CHEQUERATE_SETTINGS.
constexpr UINT WM_TSMODULE_REFRESH = WM_USER + 1024;
constexpr UINT WM_TSMODULE_CLASS = WM_USER + 1025;
// The bills-rate module's filter window: the run-time class the module makes it by, and its control id.
constexpr const char* kTickModuleFilterClass = "CTickChartChequeRateHtmlWnd";
constexpr UINT kTickModuleFilterId = 9286;
// The cheque-rate time-and-sales module's detail page: its run-time class and control id, and its band above the
// list: this many lines of the larger of the minimum line and the title's height, plus the padding.
constexpr const char* kTickModuleDetailClass = "ZIVChequeRateDetailHtmlWnd";
constexpr UINT kTickModuleDetailId = 1000;
constexpr int kTickModuleDetailLines = 8;
constexpr int kTickModuleDetailMinLine = 12;
constexpr int kTickModuleDetailPadding = 12;
// The detail page follows the module's trade date: on this timer, every few seconds.
constexpr UINT kTickModuleDateTimer = 1001;
constexpr UINT kTickModuleDateEveryMs = 3000;

// Font-size commands the module window hands to its pane.
constexpr UINT kTickModuleCmdFontLarger = 6105;
constexpr UINT kTickModuleCmdFontDefault = 6107;
// The drawing tools a module window offers (the tool type is the command less the first).
constexpr UINT kTickModuleCmdToolFirst = 7150;
constexpr UINT kTickModuleCmdToolLast = 7164;
// Pane commands handed on to the main frame.
constexpr UINT kTickModuleCmdFrameFirst = 3501;
constexpr UINT kTickModuleCmdFrameLast = 4000;
constexpr UINT kTickModuleCmdFrameExtraFirst = 6621;
constexpr UINT kTickModuleCmdFrameExtraLast = 6622;
// Whether a pane command is one of those the main frame takes.
constexpr bool IsTickModuleFrameCommand(UINT id) {
  return (id >= kTickModuleCmdFrameFirst && id <= kTickModuleCmdFrameLast) ||
         (id >= kTickModuleCmdFrameExtraFirst && id <= kTickModuleCmdFrameExtraLast);
}

// Printing: the device reserves (vertical, horizontal) taken off before the scale factor, and the top margin, for
// print kinds 1 and 2.
constexpr int kTickModulePrintVertReserve = 400;
constexpr int kTickModulePrintHorzReserve = 300;
constexpr int kTickModulePrintTop = 200;
// The first term-rate module's own reserves and top margin (its bar prints above the pane).
constexpr int kTickModuleSymbolPrintVertReserve = 300;
constexpr int kTickModuleSymbolPrintHorzReserve = 400;
constexpr int kTickModuleSymbolPrintTop = 150;

// The second term-rate module prints a page's title line (the frame's title, "page n of m") and the time above
// its bar, in this colour on white.
constexpr UINT kTickModuleStrPrintedPage = 47021;
constexpr int kTickModuleColorPrintText = 46;
constexpr int kTickModulePrintLineGap = 4;  // pixels between the title line and the time line
constexpr int kTickModulePrintFontKind = 0; // their font: the pane's text face one size up

// Colours of the window's colour set the term-rate modules use.
constexpr int kTickModuleColorBack = 20;
constexpr int kTickModuleColorText = 22;

// The term-rate charts' texts: three decimals on the axis, four elsewhere; the trade date's form.
constexpr int kTermRateAxisDecimals = 3;
constexpr int kTermRateDecimals = 4;
constexpr const char* kTermRateDateFormat = "%Y/%m/%d";
constexpr const char* kTermRateNoDate = "--/--/--";
// The information rows the term-rate charts write as rates: the price, the change and the value at the cursor.
constexpr UINT kTermRateRowPrice = 39001;
constexpr UINT kTermRateRowChange = 40001;
constexpr UINT kTermRateRowCursor = 39018;

// The bills-rate chart: its header's title and date label, and the information box's rows.
constexpr UINT kBillsStrTitle = 60300;
constexpr UINT kBillsStrDate = 60307;
constexpr UINT kBillsRowSymbol = 39016;
constexpr UINT kBillsRowTime = 39132;
constexpr UINT kBillsRowMinuteVolume = 39136;
constexpr UINT kBillsRowVolume = 39006;
constexpr UINT kBillsRowRatio = 40002;
// The intraday chart's rows of a trade that the bills chart's minutes leave out: the trade's volume and minute.
constexpr UINT kBillsRowTickVolume = 39005;
constexpr UINT kBillsRowMinuteTime = 39135;
constexpr UINT kBillsNoValue = 39129;
// The header's colours: ground and text.
constexpr int kBillsColorHeaderBack = 20;
constexpr int kBillsColorHeaderText = 21;
