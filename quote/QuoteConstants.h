#pragma once
// Numbers of the quote table pane: row entries, field ids, colour indexes, drawing sizes and string ids.

#include <cstddef>

#include "config/FontSize.h"
#include "ext/symbols/FieldNumbers.h"
#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// Row entries: list entries below the first sub-title entry; sub-title (group heading) rows take 10000, 20000 ...
constexpr int kSubTitleEntryBase = 10000;

// The sort key of a row without a value.
constexpr double kNoSortValue = -2147483648.0;

// Quote fields the grid treats specially.
constexpr int kQuoteFieldAlert = 1000;
// The fields that show the row's related symbol rather than the row's own.
constexpr int kFieldsRelatedFirst = 268;
constexpr int kFieldsRelatedLast = 270;

// Colour indexes of the frame's colour set.
constexpr int kQuoteClrKBarOutline = 0;
constexpr int kQuoteClrBackground = 20;
constexpr int kQuoteClrHotHeader = 51;
constexpr int kQuoteClrHeaderEdgeA = 52;
constexpr int kQuoteClrHeaderEdgeB = 53;
constexpr int kQuoteClrHotEdgeA = 54;
constexpr int kQuoteClrHotEdgeB = 55;
constexpr int kQuoteClrHeaderText = 56;
constexpr int kQuoteClrCursorPrefix = 57;
constexpr int kQuoteClrStripe = 58;
constexpr int kQuoteClrSubTitleText = 62;
constexpr int kQuoteClrSubTitleFill = 66;
constexpr int kQuoteClrKBarRise = 265;
constexpr int kQuoteClrKBarFall = 285;
constexpr COLORREF kQuoteGridLineColor = RGB(0x77, 0x78, 0x7B);

// Drawing sizes.
constexpr int kKBarBoxWidth = 12;
constexpr int kSortMarkRight = 3;
constexpr int kSortMarkTop = 2;
constexpr int kSortMarkBottomPressed = 5;
constexpr int kSortMarkBottom = 7;
constexpr int kSortTitleGapPressed = 6;
constexpr int kSortTitleGap = 8;
constexpr UINT kSubTitleTextFlags = 0x8824;
constexpr UINT kHeaderLeftFlags = 0x8024;
constexpr UINT kHeaderRightFlags = 0x8026;
constexpr int kGridTimerMs = 100;

// The alert column's title.
constexpr UINT IDS_QUOTE_ALERT_COLUMN = 42058;

// Data updates: the subscription spans this many pages of rows, one of them before the top row.
constexpr int kQuoteSubscribedPages = 3;
// The kinds and flags the quote lists of the pools are made and changed with.
constexpr int kQuoteListKind = 1;
constexpr int kQuoteListFlag = 0;
constexpr int kQuoteListRequest = 1;
// Data-service notifications the pane acts on.
constexpr int kQuoteNotifyStatus = 0;
constexpr int kQuoteNotifySymbolTable = 1;
constexpr int kQuoteNotifySymbolChange = 2;
constexpr int kQuoteNotifyQuote = 3;
constexpr int kQuoteNotifyListQuote = 6;
constexpr int kQuoteNotifyBackProc = 26;
constexpr int kQuoteNotifyGroupType = 13;
constexpr int kQuoteNotifyGroup = 14;

// Service events and timers: the market states that switch trading on and off (others change nothing), the
// timer that watches the automatic sort, the timer of its local re-sort, and their periods.
constexpr int kMarketStatusTradingOn[] = {100, 106, 108};
constexpr int kMarketStatusTradingOff[] = {101, 102, 103, 107, 109};
constexpr UINT_PTR kQuoteTimerAutoSortWatch = 8;
constexpr UINT_PTR kQuoteTimerAutoSort = 9;
constexpr UINT kQuoteAutoSortWatchMs = 3000;

// Symbol lists of the pane: the list-kind and list combos, page cycling (timer and command) and the kind texts.
constexpr UINT IDC_QUOTE_LIST_KIND = 1275;
constexpr UINT IDC_QUOTE_LIST = 1276;
constexpr UINT ID_QUOTE_TOGGLE_CYCLE = 8057;
constexpr UINT_PTR kQuotePageCycleTimer = 8060;
constexpr UINT IDS_QUOTE_USER_LISTS = 46001;
constexpr UINT IDS_QUOTE_TRADE_LISTS = 46004;
constexpr UINT IDS_QUOTE_ALL_SYMBOLS = 46003;
constexpr UINT IDS_QUOTE_DEFAULT_LIST = 40039;
constexpr int kQuoteComboWidth = 150;
// The gap between the kind combo and the list combo, and between the list combo and the list's name.
constexpr int kQuoteComboGap = 6;
// A closed list combo is its item height plus a three-pixel edge above and below.
constexpr int kQuoteComboFaceFrame = 6;
// The combos' colours in the colour set: background, text and border.
constexpr int kQuoteClrComboBack = 64;
constexpr int kQuoteClrComboText = 63;
constexpr int kQuoteClrComboBorder = 65;

// Columns of the pane: the field-row timer and the name fields that may follow the symbol code.
constexpr UINT_PTR kQuoteFieldRowTimer = 8061;
constexpr int kQuoteMsPerSecond = 1000;

// Cues and alert texts: colour indexes, cue kinds, the alert ticks' series and fields, condition types.
constexpr int kQuoteClrCueFlat = 27;
constexpr int kQuoteClrCueUp = 28;
constexpr int kQuoteClrCueDown = 29;
constexpr int kQuoteClrCueVolume = 34;
constexpr int kQuoteClrCuePrice = 35;
constexpr int kQuoteCueKindRow = 1;
constexpr int kQuoteCueKindIdentity = 2;
constexpr int kQuoteCueSeconds = 1;
constexpr int kAlertSeriesFirst = 24;
constexpr int kAlertSeriesSecond = 25;
constexpr int kAlertConditionRise = 1;
constexpr int kAlertConditionVolume = 7;
constexpr int kAlertConditionOther = 8;
constexpr int kAlertVolumeUnit = 10000;
constexpr UINT IDS_ALERT_LABEL_TW = 47337;
constexpr UINT IDS_ALERT_LABEL_HK = 47338;
constexpr UINT IDS_ALERT_LABEL_SH = 47339;
constexpr UINT_PTR kQuoteTimerBkCue = 5;
constexpr UINT_PTR kQuoteTimerSignalCue = 6;
constexpr UINT_PTR kQuoteTimerAlert = 7;
constexpr UINT kQuoteCueTimerMs = 3000;
constexpr UINT kQuoteAlertIntervalMs = 60000;

// The pane's vertical scroll bar: its control id and width, and the square below it kept for the cycle toggle.
constexpr UINT kQuoteScrollBarId = 8058;
constexpr int kQuoteScrollBarWidth = 16;

// The warrant analysis layout: the chart's control id, the run-time class names of its two views, and the share
// of the lower area's width the condition panel takes (one part in three).
constexpr UINT kQuoteAnalysisChartId = 8073;
constexpr const char* kEffectChartClass = "CEffectChartWnd";
constexpr const char* kConditionSetClass = "CConditionSetDlg";
constexpr int kConditionPanelShare = 3;
// Only a base symbol of this market has warrants to analyse; a base without any is told with this message.
constexpr const char* kQuoteWarrantMarket = "TW";
constexpr UINT IDS_QUOTE_NO_WARRANTS = 40146;
// The condition panel's analysis request (WM_USER + 650, wParam its text): the tag that begins the text, the text
// of an input left empty, and the curve of each warrant: 10 steps of 1% of the base price on either side.
constexpr UINT WM_WARRANT_ANALYZE = WM_USER + 650;
constexpr const char* kWarrantAnalyzeTag = "WarrantAnalyze:";
constexpr const char* kQuoteNoValueText = "--";
constexpr double kWarrantCurveStep = 0.01;
constexpr int kWarrantCurveSteps = 10;
constexpr size_t kWarrantInputCount = 3;
// The chart's tab chosen by the user (wParam 0 the lines, 1 the bars), which the pane keeps as its chart type.
constexpr UINT WM_ANALYSIS_CHART_TAB = WM_USER + 651;
// The colour set's colours the chart's parts take: the pane's own, the plot, the border, the names and scenario
// prices, the value labels and the grids.
constexpr int kQuoteAnalysisChartColours[] = {kQuoteClrBackground, kQuoteClrBackground, kQuoteClrHeaderEdgeA,
                                               kQuoteClrHeaderText, kQuoteClrHeaderText, kQuoteClrStripe};
// The curves take the colour set's colours 450 to 461 in turn down the shown rows (a row showing none: the
// default colour); the chart's captions: the unit of the prices (41056 for an index base) and the chart's name.
constexpr int kQuoteClrCurveFirst = 450;
constexpr int kQuoteCurveColours = 12;
constexpr COLORREF kQuoteCurveDefaultColour = RGB(0xC0, 0xC0, 0xC0);
constexpr UINT IDS_QUOTE_CURVE_UNIT = 41055;
constexpr UINT IDS_QUOTE_CURVE_UNIT_POINTS = 41056;
constexpr UINT IDS_QUOTE_CURVE_CAPTION = 40149;
constexpr int kQuoteIndexBaseTypes[] = {3, 15};
// The fields of what a warrant's analysis values are computed from (WarrantCalcInput): the years, the base
// price and the volatility take the keys 254, 268 and 219.
constexpr int kCalcInputYears = 254;
constexpr int kCalcInputQuoteTime = 3;
constexpr int kCalcInputBasePrice = 268;
constexpr int kCalcInputStrike = 210;
constexpr int kCalcInputVolatility = 219;

// The login's feature text, and the feature that names the second family of symbol groups (list kind 7).
constexpr const char* kQuoteFeaturesKey = "Features";
constexpr const char* kQuoteFeatureSecondGroups = "ZEP01";
constexpr int kQuoteFeatureTextSize = 1024;

// Service events: the buffer's calculation-done message, the login notices the pane reacts to (type 3 kinds at
// byte 72 of the 512-byte record, a text at byte 76), the login states that switch trading, timer 1 (column
// widths) and the whole-list fetch's progress states shared by all quote panes.
constexpr UINT WM_QUOTE_CALC_DONE = WM_USER + 1500;
constexpr int kQuoteKvsLoginState = 0;
constexpr int kQuoteKvsUpdate = 3;
constexpr int kQuoteKvsGroups = 8;
constexpr int kQuoteKvsGroupsAll = 9;
constexpr int kQuoteKvsGroupsFlagOffset = 32;
constexpr int kQuoteKvsKindOffset = 72;
constexpr int kQuoteKvsTextOffset = 76;
constexpr int kQuoteKvsRecordSize = 512;
constexpr int kQuoteKvsKindLists = 4;
constexpr int kQuoteKvsKindLists2 = 39;
// Also the kind a column-menu edit announces: it comes back to every window, which reloads its set.
constexpr int kQuoteKvsKindColumnSets = 5;
constexpr int kQuoteKvsKindWidths = 18;
constexpr int kQuoteKvsKindRepaint = 27;
constexpr int kQuoteKvsKindRepaint2 = 28;
constexpr int kQuoteKvsKindAutoSort = 29;
constexpr int kQuoteKvsKindRecompute = 31;
constexpr int kQuoteLoginTradingOn = 0;
constexpr int kQuoteLoginTradingOff = 999;
constexpr UINT_PTR kQuoteTimerWidths = 1;
constexpr UINT kQuoteWidthsMs = 3000;
constexpr int kQuoteBackProcFields = 4;
constexpr int kQuoteBackProcDialogTotal = 100;
constexpr int kQuoteProgressHidden = 888;
constexpr int kQuoteProgressShown = 666;

// ---- the dependent pools: underlyings and linked symbols of the shown rows ----
// Warrant and option values the quote buffer computes from a row's key, its underlying's key and the pane's
// volatility and expiry maps.
constexpr int kQuoteComputedFields[] = {kOptTheoretical, kOptImpliedVol, kCalcDelta, kCalcGamma, kCalcVega, kCalcTheta,
                                        kCalcRho, kCalcTimeValue, kCalcEffectiveGearing, kCalcMoneyness,
                                        kFieldUnderlying, kCalcDaysLeft, kFieldUnderlyingChange,
                                        kFieldUnderlyingChangeRatio, kFieldTheoreticalPrice, kCalcImpliedVol,
                                        kCalcUnderlyingPrice, kQuoteFieldTipChart, kQuoteFieldInnerValue,
                                        kFieldUnderlyingRatio, kFieldChainExerciseRatio, kCalcScenarioPrice,
                                        kCalcScenarioSecond, kCalcFurther};
// Linked fields: {shown field, the field it stands for}.
constexpr int kQuoteLinkedFields[][2] = {{kTickFieldBasis, kTickFieldBasis}, {kFieldTurnoverRate, kFieldTurnoverRate},
                                         {kFieldServerBasisPercent, kFieldRelatedSpread},
                                         {kFieldRelatedSpread, kFieldRelatedSpread},
                                         {kFieldServerSpot, kFieldRelatedPrice},
                                         {kFieldRelatedPrice, kFieldRelatedPrice}};
// The fields that depend on the information lists (notification type 11, info kinds 14 and 15).
constexpr int kQuoteInfoFields[] = {kCalcDelta, kCalcGamma, kCalcVega, kCalcTheta, kCalcRho, kCalcTimeValue,
                                    kCalcEffectiveGearing, kCalcMoneyness, kFieldTheoreticalPrice, kCalcImpliedVol,
                                    kQuoteFieldTipChart, kCalcScenarioPrice};
constexpr int kQuoteInfoKindA = 14;
constexpr int kQuoteInfoKindB = 15;
constexpr int kQuoteNotifyInfo = 11;
constexpr int kQuoteNotifyAlertTicks = 5;
constexpr int kQuoteSymbolTypeFutures = 2;
constexpr int kQuoteSymbolTypeInnerValue = 9;
constexpr int kQuoteSymbolTypeOption = 6;
constexpr int kQuoteSymbolTypeSpread = 13;
constexpr int kQuoteSymbolTypeStock = 1;
// The linked id of a futures contract of the sub-exchange "T".
constexpr const char* kQuoteLinkedFuturesID = "TY.TF";
constexpr const char* kQuoteLinkedFuturesSubExch = "T";
// Historical volatility: the standard deviation of the last daily log returns, scaled to a year, in percent.
constexpr int kQuoteVolatilityDays = 20;
constexpr double kQuoteTradingDaysPerYear = 252.0;
constexpr double kQuotePercent = 100.0;
constexpr double kQuoteDaysPerYear = 365.0;
constexpr double kQuoteZeroYears = 1e-10;
constexpr double kQuoteMissingDouble = -2147483648.0;
// The symbol id text that begins a quote or tick notification's payload fits in its first 20 bytes.
constexpr size_t kQuoteNotifySymbolBytes = 20;
// Column fitting: the room beside a column's widest text, the field rows a fit measures, and the width timer's
// ticks per fitting pass.
constexpr int kQuoteFitMargin = 8;
constexpr int kQuoteFitFieldRows = 3;
constexpr int kQuoteWidthTicksPerFit = 3;
constexpr int kQuoteGridAlignFit = 1;
// The texts of a symbol-list notice that name a changed count or name of the user's lists.
constexpr const char* kQuoteKvsListCountChange = "ListCntChange";
constexpr const char* kQuoteKvsListNameChange = "ListNameChange";

// The related-symbol ratio (fields 159 and 160) when it cannot be made.
constexpr int kRatioMissing = static_cast<int>(0x80000000u);
// Grid interaction: a chosen symbol's curve in the analysis chart is marked in these two colours; the main
// frame's numbered functions that open a link text (a symbol, "|" and the list) as a link of kind 1 (the
// Enter key without Ctrl and a link cell's double click) and of kind 0 (Enter with Ctrl).
constexpr COLORREF kQuoteChosenCurveFirst = 0xff;
constexpr COLORREF kQuoteChosenCurveSecond = 0xff00;
constexpr int kQuoteFuncOpenLink = 51;
constexpr int kQuoteFuncOpenLinkCtrl = 52;

// The header strip's two links: the list editor (user lists only) and the column-set editor, 6 pixels apart and
// from the strip's right end; their text and underline in colour 21.
constexpr UINT IDS_QUOTE_EDIT_LIST = 59288;
constexpr UINT IDS_QUOTE_EDIT_COLUMNS = 59289;
constexpr int kQuoteHeaderLinkGap = 6;
constexpr int kQuoteClrLinkText = 21;

// Keys, row clicks and grid notices: the column-scroll commands (the arrow buttons, Ctrl+Left and Ctrl+Right), the
// analysis chart's symbol picks (a double click and a click on a symbol's curve), the narrowest column a resize
// gives, the login service's notice that symbol lists changed, and the layout mode of sized columns.
// The grids' control ids start here (8050 upwards in grid index order).
constexpr UINT kQuoteGridFirstId = 8050;
constexpr UINT ID_QUOTE_COLUMNS_LEFT = 8068;
constexpr UINT ID_QUOTE_COLUMNS_RIGHT = 8069;
constexpr UINT WM_ANALYSIS_OPEN_SYMBOL = 25766;
constexpr UINT WM_ANALYSIS_PICK_SYMBOL = 25768;
constexpr int kQuoteMinColumnWidth = 10;
constexpr int kQuoteGridLayoutSized = 1;
constexpr int kQuoteGridAlignLeft = 1;
constexpr int kQuoteGridAlignRight = 2;
// The column-scroll arrow buttons: a 16-pixel column at the grid area's right edge, sharing the first grid's
// header height (left arrow the upper half, right arrow the lower); the arrow keeps this margin inside the button.
// A grid cell's room for its columns is its width plus the scroll bar's 16 pixels when there is no scroll bar,
// less this allowance.
constexpr int kQuoteArrowButtonWidth = 16;
constexpr int kQuoteColumnRoomAllowance = 18;

// Tool tips of the grid: tool ids from 100 name a row's cell (below: a header column); the ten fields of a
// symbol's summary with their label strings from 40102 in order; the market-state texts of field 5; the header
// text of the chart field and the sort-direction texts.
constexpr int kQuoteTipCellFirst = 100;
// Market tags beside a name: the exchange's mark (field 12), the tag's inset in the text rectangle, the gap
// before the text, the caption's size below the settings' font size, and the tips of the marks '1' and '2'.
constexpr int kQuoteTagInset = 1;
constexpr int kQuoteTagGap = 2;
constexpr int kQuoteTagFontSmaller = 2;
constexpr UINT IDS_QUOTE_TIP_MARK_1 = 64795;
constexpr UINT IDS_QUOTE_TIP_MARK_2 = 64796;
// The summary's market-state line of a simulated quote ('6'), shown only when the system asks for it.
constexpr UINT IDS_QUOTE_TIP_STATE_6 = 40117;
constexpr int kQuoteTipFields[] = {kFieldSymbolID, kFieldName, kFieldQuoteTime, kTickFieldTime, kFieldLast,
                                   kFieldChange, kFieldChangeRatio, kFieldHigh, kFieldLow, kFieldStatus};
constexpr UINT IDS_QUOTE_TIP_LABEL_FIRST = 40102;
constexpr UINT IDS_QUOTE_TIP_STATE_2 = 40114;
constexpr UINT IDS_QUOTE_TIP_STATE_3 = 40115;
constexpr UINT IDS_QUOTE_TIP_STATE_4 = 40116;
constexpr UINT IDS_QUOTE_TIP_STATE_7 = 40118;
constexpr UINT IDS_QUOTE_TIP_CHART = 40119;
constexpr UINT IDS_QUOTE_TIP_ASCENDING = 40037;
constexpr UINT IDS_QUOTE_TIP_DESCENDING = 40038;
// Tips of the column-scroll buttons: 8068 scrolls the columns left, 8069 right.
constexpr UINT IDS_QUOTE_TIP_COLUMNS_LEFT = 40033;
constexpr UINT IDS_QUOTE_TIP_COLUMNS_RIGHT = 40032;

// ---- menus and commands ----
// The pane menu and the column menu as the pane builds them; the positions of the pane menu that stay enabled
// in the warrant layout, and the positions that need sub-title rows or symbol rows.
constexpr UINT IDR_QUOTE_PANE_MENU = 8101;
constexpr UINT IDR_QUOTE_COLUMN_MENU = 8151;
constexpr int kQuoteWarrantMenuPositions[] = {4, 9, 10, 11, 22, 23};
constexpr int kQuoteSubTitleMenuPositions[] = {1, 3};
constexpr int kQuoteRowsMenuPosition = 7;
// Commands: the switches, grids side by side, column fitting, list editing, partial sort, the spreadsheet link
// and removing a column. The font sizes are config/FontSize.h's; the pane-frame commands the warrant layout
// refuses (copy, paste, the page set's copy, reload) and the row moves (previous and next symbol) are the panes'
// and the main frame's.
constexpr UINT ID_QUOTE_SHOW_HEADER = 7503;
constexpr UINT ID_QUOTE_SHOW_UPDOWN = 7505;
constexpr UINT ID_QUOTE_SHOW_SUTTLE = 7506;
constexpr UINT ID_QUOTE_GRIDS_FIRST = 8002;
constexpr UINT ID_QUOTE_GRIDS_LAST = 8006;
constexpr UINT ID_QUOTE_GRIDS_BASE = 8001;
constexpr UINT ID_QUOTE_FIT_COLUMNS = 8007;
constexpr UINT ID_QUOTE_EDIT_SYMBOLS = 8008;
constexpr UINT ID_QUOTE_SHOW_SUBTITLES = 8031;
constexpr UINT ID_QUOTE_PARTIAL_SORT_OFF = 8032;
constexpr UINT ID_QUOTE_PARTIAL_SORT_ON = 8033;
constexpr UINT ID_QUOTE_LINK_LIST = 8034;
constexpr UINT ID_QUOTE_LINK_SYMBOL = 8035;
constexpr UINT ID_QUOTE_REMOVE_COLUMN = 8155;
constexpr UINT ID_QUOTE_TOGGLE_PARTIAL_SORT = 39464;
// Commands 1 to 500 insert the field of that id as a column.
constexpr UINT ID_QUOTE_INSERT_FIELD_FIRST = 1;
constexpr UINT ID_QUOTE_INSERT_FIELD_LAST = 500;
// The chart's request for a symbol's menu (wParam the symbol, lParam the screen point).
constexpr UINT WM_ANALYSIS_SYMBOL_MENU = 25767;
// The chart's symbol menu is built from the symbol's attributes 110 and 111.
constexpr int kQuoteSymbolMenuAttrA = 110;
constexpr int kQuoteSymbolMenuAttrB = 111;
// Strings of the menus: the insert popup, its plain item and name-field popup, the remove question, the row
// menu's items and the spreadsheet link's server and topic.
constexpr UINT IDS_QUOTE_INSERT_COLUMN = 59290;
constexpr UINT IDS_QUOTE_INSERT_PLAIN = 59291;
constexpr UINT IDS_QUOTE_INSERT_NAMES = 59292;
constexpr UINT IDS_QUOTE_REMOVE_COLUMN_ASK = 59305;
constexpr UINT IDS_QUOTE_ADD_TO_LIST = 40031;
constexpr UINT IDS_QUOTE_EDIT_SYMBOLS = 40035;
constexpr UINT IDS_QUOTE_LINK_SERVER = 47300;
constexpr UINT IDS_QUOTE_LINK_TOPIC = 10022;
constexpr UINT IDS_QUOTE_COLUMN_SHOW = 59293;
constexpr UINT IDS_QUOTE_GRIDS_MENU = 59294;
constexpr UINT IDS_QUOTE_PARTIAL_MENU = 59295;
// The name fields the insert popup's second entry offers, in this order, and the fields a spreadsheet link leaves
// out (they have no value a spreadsheet can take).
constexpr int kQuoteInsertNameFields[] = {kFieldName, kQuoteFieldNameAlt4, kFieldSpecialTitle, kQuoteFieldNameAlt2,
                                          kQuoteFieldNameAlt3};
constexpr int kQuoteLinkSkippedFields[] = {kQuoteFieldKBar, kFieldTrendMarks};
// A settings change announces itself with this kind and text so every window refreshes its list contents.
constexpr int kQuoteKvsKindSettings = 4;
// The caption of the pane's message boxes: the program's name.
constexpr UINT IDS_QUOTE_BOX_CAPTION = 0xE000;
// List editing: a symbol the list holds already, and the question that stops page cycling for the edit dialog.
constexpr UINT IDS_QUOTE_SYMBOL_LISTED = 35074;
constexpr UINT IDS_QUOTE_STOP_CYCLE_ASK = 40042;
// The list and kind combos drop this many item heights.
constexpr int kQuoteComboDropRows = 7;

// Printing the whole table: the pane always prints at scale 3; a printed row is the print font's height and 20
// more, a printed header cell its title's width and 20 more; on a printer of at most 256 colours rising and falling
// values take fixed colours, else the colour set's entries 28 and 33.
constexpr int kQuotePrintScale = 3;
constexpr int kQuotePrintRowPad = 20;
constexpr int kQuotePrintHeaderPad = 20;
constexpr int kQuotePrintColourfulPrinter = 256;
constexpr int kQuoteClrPrintUp = 28;
constexpr int kQuoteClrPrintDown = 33;
constexpr COLORREF kQuotePrintFixedUp = RGB(237, 27, 35);
constexpr COLORREF kQuotePrintFixedDown = RGB(186, 217, 128);
constexpr COLORREF kQuotePrintTextColour = RGB(0, 0, 0);
// A change below this is no change the table can show.
constexpr int kQuotePrintChangeFloor = -100000;
// The printed columns whose header and cells are left-aligned (the alert column's too).
constexpr int kQuotePrintLeftFields[] = {kFieldSymbolID, kFieldName, kFieldCurrency, kBoardFieldText, kBoardFieldText2,
                                         kFieldExchRightText, kFieldExchRightText2, kFieldSpecialTitle,
                                         kQuoteFieldNameAlt2, kQuoteFieldNameAlt3, kQuoteFieldNameAlt4,
                                         kQuoteFieldAlert};
