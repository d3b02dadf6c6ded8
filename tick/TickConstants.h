#pragma once
// Numbers of the tick pane and its single-symbol windows.

#include "ext/login/KvsConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/MessageBase.h"
#include "pages/document/ModuleLinkSymbol.h"
#include "pages/modules/ModuleConstants.h"
#include "platform/core/WinTypes.h"

// Settings: the first document version that stores the indicator switch and the best bid/ask quantity kind.
constexpr int kTickVersionIndicator = 110;
// The best bid/ask quantity kind of older documents.
constexpr int kTickOldBestBuySellQdtType = 4;
// The frequency code of the small K-line window when the stored one is not valid.
constexpr int kTickDefaultFreqType = 8;
// The pane's default symbol when its list names none.
constexpr const char* kTickDefaultSymbol = "TSE.TW";
// Old pages keep symbols of the TE exchange, which the terminal now calls TW.
constexpr const char* kTickOldExchange = "TE";
constexpr const char* kTickCurrentExchange = "TW";
// The symbol types the pane answers for, and those it answers for without taking them.
constexpr int kTickSymbolTypeFirst = 1;
constexpr int kTickSymbolTypeLast = 27;
constexpr int kTickUntakenSymbolTypes[] = {5, 8, 21, 22, 25};

// Sub-window kinds 1 to 50, and the two tick-grid kinds whose sort the settings keep.
constexpr int kTickKindFirst = 1;
constexpr int kTickKindLast = 50;
constexpr int kTickKindDerivedGrid = 18;
constexpr int kTickKindCompareGrid = 19;

// Benchmark lists: list 0 the benchmarks proper, list 1 the related symbols; custom slots of list 0.
constexpr int kBenchListBenchmark = 0;
constexpr int kBenchListRelated = 1;
constexpr int kBenchListCount = 2;
constexpr int kBenchExtraSlots = 5;

// ---- The tick pane's windows ----------------------------------------------------------------------------------
// Kinds the layouts place by themselves, the fallback without entitlement, and the kind kept for "BS" users.
constexpr int kTickKindChart = 1;
constexpr int kTickKindQuote = 2;
constexpr int kTickKindTimeSales = 3;
constexpr int kTickKindQuickWatch = 27;
constexpr int kTickKindHongKong = 38;
constexpr int kTickKindFeatureBS = 44;
constexpr int kTickKindRelatedFuture = 49;
// The real-time detail kinds that need the real-time entitlement of Hong Kong (exchange 7, symbol type 16).
constexpr int kTickRealtimeKinds[] = {3, 4, 5, 7, 21, 30, 37, 38, 39, 40};
constexpr int kTickHongKongExchange = 7;
constexpr int kTickHongKongSymbolType = 16;
constexpr const char* kTickRealtimeAuthValue = "REALTIMEEXCHAUTH";
constexpr const char* kTickFeaturesValue = "Features";
constexpr const char* kTickFeatureBS = "BS";
constexpr const char* kTickDefaultModeText = "1,2,3";
// The extended attribute and field a related-future symbol carries.
constexpr int kTickRelatedFutureAttr = 21;
// Places and layouts.
constexpr int kTickPlaceCount = 8;
constexpr int kTickLayoutFirst = 1;
constexpr int kTickLayoutLast = 5;
constexpr int kTickTabHeight = 18;
constexpr int kTickTabTop = 1;
constexpr int kTickTabBottom = 2;
constexpr int kTickStackGap = 10;
constexpr int kTickTitleScale = 108;
constexpr int kTickTitleExtra = 2;
// Control ids of the pane's own children.
constexpr UINT kTickTabCtrlId = 9115;
constexpr UINT kTickHtmlSinkId = 7544;
// Commands that select kind (id - 7515).
constexpr UINT kTickCmdKindFirst = 7516;
constexpr UINT kTickCmdKindLast = 7565;
// The tool kinds a tick child window takes.
constexpr unsigned kTickChildToolFlags = 0x1008;
// Resource strings: the kind names (39050 + kind).
constexpr UINT kTickKindNameBase = 39050;
// Colours of the tab strip's labels, selected and not.
constexpr int kTickTabSelectedColor = 42;
constexpr int kTickTabColor = 43;
// The data notification of a symbol's change (the others are the quote library's kHqs* types).
constexpr int kTickNotifySymbol = 2;
// Tick frequencies the pane keeps up to date.
constexpr int kTickFreqTrade = kKeySeriesTrades;
constexpr int kTickFreqMinute = kKeySeriesMinutes;
// Child measures: a width without settings, a height without a key, the level rows when the symbol names none.
constexpr int kTickTextWidthWithoutSettings = 10;
constexpr int kTickMetricsWithoutKey = 5;
constexpr int kTickDefaultLevelRows = 5;

// ---- Title bar and group line ---------------------------------------------------------------------------------
// The order lists of the groups by exchange, and the order of sub-groups ("parent:child,child;...").
constexpr const char* kTickGroupOrderTw =
    "G04510,G04510:G14510064,G04510:G14510067,G04010,G00020,G00030,G00040,G04510:G14510065,G04210,G04410,G05010";
constexpr const char* kTickGroupOrderHk = "G04010,G03020,G04210,G04410,G05012";
constexpr const char* kTickGroupOrderCn = "G04010,G02030,G04210,G04410,G05011";
constexpr const char* kTickGroupOrder10 = "G01420,G04010";
constexpr const char* kTickGroupOrder11 = "G01320,G04010";
constexpr const char* kTickGroupOrder12 = "G01520,G04010";
constexpr const char* kTickSubGroupOrder =
    "G04510:G14510063;G04010:G14010050,G14010070,G14010060,G14010020,G14010045";
// The group menu's commands run from 1 to 100.
constexpr UINT kTickGroupMenuFirst = 1;
constexpr UINT kTickGroupMenuLast = 100;
// The icon button of the group line, its size and its offsets from the pane's left edge and the band's top.
constexpr UINT kTickGroupButtonId = 8987;
constexpr int kTickGroupButtonSize = 13;
constexpr int kTickGroupButtonOffset = 6;
// The configuration's address of a group page (group code, sub-group code).
constexpr int kTickGroupUrlItem = 9;
// The group line's text when an entry has no code or sub-group.
constexpr UINT kTickGroupPlaceholderText = 39148;
// Colours of the title and group line (the pane's colour set).
constexpr int kTickTitleBackColor = 20;
constexpr int kTickTitleTextColor = 22;
constexpr int kTickGroupTextColor = 21;
constexpr int kTickGroupFrameColor = 130;
constexpr int kTickValueEvenColor = 27;
constexpr int kTickValueUpColor = 28;
constexpr int kTickValueDownColor = 29;
constexpr int kTickLimitUpTextColor = 347;
constexpr int kTickLimitUpBackColor = 31;
constexpr int kTickLimitDownTextColor = 348;
constexpr int kTickLimitDownBackColor = 33;
constexpr int kTickState51Color = 471;
constexpr int kTickState50Color = 468;
constexpr int kTickState55Color = 477;
// Quote fields of the title: chosen by priority, drawn in field order.
constexpr int kTickTitleFieldPriority[] = {kFieldLast, kFieldChange, kFieldTotalVolume, kFieldChangeRatio,
                                           kTickFieldTime};
constexpr int kTickTitleFieldOrder[] = {kTickFieldTime, kFieldLast, kFieldChange, kFieldChangeRatio, kFieldTotalVolume};

// ---- Login-service notifications the pane acts on (WM_KVS_NOTIFY) -----------------------------------------------
constexpr int kTickKvsPassOn = 0;
constexpr int kTickKvsUpdate = 3;
// An update record: its kind and its text where the login service's notice has them, in a record of 512 bytes.
constexpr int kTickKvsKindOffset = static_cast<int>(KVS_NOTICE_CODE_OFFSET);
constexpr int kTickKvsTextOffset = static_cast<int>(KVS_NOTICE_TEXT_OFFSET);
constexpr int kTickKvsRecordSize = 512;
constexpr int kTickKvsKindLists = 4;
constexpr int kTickKvsKindLists2 = 39;
constexpr int kTickKvsKindKeyboard = 12;
constexpr int kTickKvsKindSyncSymbol = 15;
constexpr int kTickKvsKindLoginState = 18;
constexpr int kTickKvsKindRepaint = 25;
constexpr int kTickKvsKindRepaint2 = 31;
constexpr int kTickKvsKindPassFirst = 27;
constexpr int kTickKvsKindPassLast = 29;
constexpr int kTickKvsKindAlerts = 38;
// Kind 18's text that makes the pane update its tabs.
constexpr const char* kTickKvsLoginTabsText = "2";

// ---- Commands, settings and rotation ---------------------------------------------------------------------------
constexpr UINT kTickCmdPrevSymbol = 6204;
constexpr UINT kTickCmdNextSymbol = 6205;
constexpr UINT kTickCmdShowTitle = 7502;
constexpr UINT kTickCmdYScaleFirst = 7591;
constexpr UINT kTickCmdYScaleLast = 7595;
constexpr UINT kTickCmdYScaleBase = 7590;
// The pane's timers: rotation of the variable place's kinds and rotation of the watch list's symbols.
constexpr UINT_PTR kTickTimerRotate = 1;
constexpr UINT_PTR kTickTimerSymbolRotate = 2;
constexpr UINT kTickMsPerSecond = 1000;

// ---- Input ------------------------------------------------------------------------------------------------------
// The wheel's step: only whole steps scroll the children, one page per message whatever its size.
constexpr int kTickWheelStep = 120;
// The pane's keyboard command map (kind 4), its codes and what they run.
constexpr int kTickKeyMapKind = 4;
constexpr int kTickKeyCodeCommand71 = 71;
constexpr int kTickKeyCodeCommand79 = 79;
constexpr int kTickKeyCodeSymbolPage = 99;
constexpr int kTickKeyCodeProfilePage = 999;
constexpr UINT kTickFrameCommand71 = 7150;
constexpr UINT kTickFrameCommand79 = 7163;
constexpr const char* kTickKeyTextEnd = "/98";
constexpr const char* kTickKeyTextHome = "/99";
// The configuration's address of a symbol page (link text, symbol-table fields 110 and 111).
constexpr int kTickSymbolUrlItem = 8;
// The marker the module page reads past (one owner, with the module links).
constexpr const char* kTickLinkDocSuffix = kModuleLinkDocMarker;
// The alternative profile page of Hong Kong type-16 symbols of these sub-types, as pane function 50.
constexpr int kTickAltProfileSubTypes[] = {2, 201, 203, 204, 205};
constexpr int kTickFunctionModule = 50;
constexpr const char* kTickModulePrefix = "module://16?";
constexpr UINT kTickMsgNoProfilePage = 35082;
constexpr UINT kTickMsgKindNotOffered = 42069;

// ---- Benchmark lists in the symbol's data store ----------------------------------------------------------------
// The store names (string ids): the list index in use, the two lists' items, list 0's custom entries.
constexpr UINT kBenchStoreIndexName = 39124;
constexpr UINT kBenchStoreListName = 39125;
constexpr UINT kBenchStoreRelatedName = 39126;
constexpr UINT kBenchStoreExtraName = 63722;
// The related list's relation kind and the benchmark record's default-shown flag.
constexpr int kBenchRelationKind = 7;
constexpr int kBenchDefaultShown = 1;
// The indicator chosen per symbol type (string id of the store name).
constexpr UINT kTickIndicatorStoreName = 39127;

// ---- The benchmark list dialog --------------------------------------------------------------------------------
constexpr UINT kBenchDlgTemplate = 353;
constexpr int kBenchDlgShow = 1198;
constexpr int kBenchDlgListChooser = 1275;
constexpr int kBenchDlgEntries = 1225;
constexpr int kBenchDlgSearchFirst = 1102;
constexpr int kBenchDlgEditFirst = 1122;
constexpr int kBenchDlgCheckFirst = 1199;
constexpr int kBenchDlgCustomLabel = 1151;
constexpr int kBenchDlgCustomLabel2 = 1152;
constexpr int kBenchDlgListLabel = 1153;
constexpr UINT kBenchDlgTextList0 = 60520;
constexpr UINT kBenchDlgTextList1 = 60521;
constexpr UINT kBenchDlgTextSearchTip = 43610;
constexpr UINT kBenchDlgMsgDuplicate = 63723;
constexpr UINT kBenchDlgMsgNothingShown = 43516;
constexpr UINT kTickCmdBenchList = 7511;
// ---- The quote boards ------------------------------------------------------------------------------------------
// The board's composite item (bid/ask amount ratio) and the price value that stands for "at market".
constexpr int kQuoteItemComposite = 1000;
constexpr int kQuoteMarketPrice = 999999999;
// The text of a missing ratio, the market-view captions and the excluded-tick mark of series 28.
constexpr UINT kQuoteStrMissingRatio = 39128;
constexpr UINT kQuoteStrBarLeft = 39120;
constexpr UINT kQuoteStrBarRight = 39121;
constexpr UINT kQuoteStrExcludedTick = 39146;
// Tick series: the two bases of the second market view, its own values, the sided trades and the excluded ticks.
constexpr int kQuoteFreqBaseFirst = 36;
constexpr int kQuoteFreqBaseSecond = 37;
constexpr int kQuoteFreqSecondView = 44;
constexpr int kQuoteFreqSecondViewFlow = 45;
constexpr int kQuoteFreqSided = 5;
constexpr int kQuoteFreqExcluded = 28;
// Index trades may restate the last one, so an index's flow is taken again from its newest record.
constexpr int kQuoteIndexSymbolType = 2;
// The exchange whose type-16 level volumes come as decimal texts.
constexpr int kQuoteFractionalExchange = 12;
// Colour-set indexes of the board.
constexpr int kQuoteColorMarketPrice = 21;
constexpr int kQuoteColorFlat = 27;
constexpr int kQuoteColorUp = 28;
constexpr int kQuoteColorDown = 29;
constexpr int kQuoteColorLimitUpBack = 31;
constexpr int kQuoteColorLimitDownBack = 33;
constexpr int kQuoteColorCaption = 91;
constexpr int kQuoteColorLimitUpText = 347;
constexpr int kQuoteColorLimitDownText = 348;
// The minute flow: its ring of per-minute amounts, a minute and a day in seconds and minutes.
constexpr int kQuoteFlowRingSize = 16;
constexpr int kQuoteMinuteSeconds = 60;
constexpr int kQuoteDayMinutes = 1440;
// Geometry: the gap after a caption and between columns, the market-view button row.
constexpr int kQuoteCellGap = 5;
constexpr int kQuoteButtonRowHeight = 18;
// Market-view buttons' command ids.
constexpr UINT kQuoteCmdMarketView1 = 1101;
constexpr UINT kQuoteCmdMarketView2 = 1102;
// Hong Kong broker queues: the series decoded in the explicit layout and the broker-name table kind.
constexpr int kBrokerQueueExplicitSeries = 9;
constexpr int kBrokerNameInfoKind = 7;
// The odd-lot board: its kind, section titles and the titles' frame colour.
constexpr int kTickKindOddLot = 31;
constexpr UINT kOddLotStrSection1 = 60522;
constexpr UINT kOddLotStrSection2 = 60523;
constexpr int kOddLotColorFrame = 395;
// The last price's status marks: the exchange authority field and the marks' colours.
constexpr int kQuoteColorMarkEndOfDay = 546;
constexpr int kQuoteColorMarkClosed = 547;
constexpr int kQuoteColorMarkHalt = 470;
constexpr int kQuoteColorMarkSimulated = 474;
// ---- Windows without drawing tools (the Hong Kong page's boards, tab containers, the ladder) ----------------------
// The colour of a tab page's frame and its two pen widths (sides and top).
constexpr int kTickTabFrameColor = 70;
constexpr int kTickTabFrameSideWidth = 2;
constexpr int kTickTabFrameTopWidth = 1;
// The windows a click steps over on its way to the outer tick pane: the Hong Kong page's module view and the
// Hong Kong page itself.
constexpr const char* kTickHKModuleViewClass = kHKModuleViewClass;
constexpr const char* kTickHKPageClass = "CTickHKWnd";

// ---- The tick grid (the multi-symbol grid of the derived-instrument, comparison and related windows) ------------
constexpr int kTickGridMaxColumns = 15;
constexpr UINT kTickGridTimer = 1;
constexpr UINT kTickGridTimerMs = 200;
// Fraction-priced symbols (type 12): whole + fraction / denominator.
constexpr int kTickFractionSymbolType = 12;
constexpr int kTickFieldTotalFraction = 1001;
// The missing value as the grid sorts it: smaller than every number.
constexpr double kTickGridMissing = -2147483648.0;
// The notification the grid's parent gets when the selection moved (code: the selected position).
constexpr UINT kTickGridSelNotify = 7580;
// The user feature and the colour of a real-time sorted column's title.
constexpr const char* kTickFeatureRealTimeSort = "RTSORT";
constexpr int kTickGridRealTimeSortTitleColor = 467;
// Colours of the grid: header fill (hover), title, edges, selection mark, even and odd rows.
constexpr int kTickGridHeaderColor = 50;
constexpr int kTickGridHeaderHoverColor = 51;
constexpr int kTickGridEdgeLight = 52;
constexpr int kTickGridEdgeDark = 53;
constexpr int kTickGridHoverEdgeLight = 54;
constexpr int kTickGridHoverEdgeDark = 55;
constexpr int kTickGridTitleColor = 56;
constexpr int kTickGridMarkColor = 57;
constexpr int kTickGridEvenRowColor = 58;
constexpr int kTickGridOddRowColor = 59;
constexpr unsigned kTickGridLineColor = 0x7B7877;  // RGB(0x77, 0x78, 0x7B)
// Header kind with a sunken pressed cell; room of the sort triangle.
constexpr int kTickGridTriangleRight = 3;
constexpr int kTickGridTriangleTop = 2;
constexpr int kTickGridTriangleBottom = 7;
constexpr int kTickGridTriangleGap = 8;
constexpr int kTickGridAlertGap = 2;
constexpr const char* kTickGridNarrowSample = "國...";
constexpr const char* kTickGridEllipsis = "...";

// ---- The bid/ask ladder of a Hong Kong symbol --------------------------------------------------------------------
constexpr int kLadderLevels = 5;
constexpr int kLadderMargin = 3;
constexpr int kLadderTitleGap = 3;
constexpr int kLadderBarWidth = 16;
constexpr UINT kLadderScrollBarId = 9686;
// Fields: the level prices of each side (level i: first + i) and the two summary values, which the ladder reads
// from the book's best bid and ask fields.
constexpr int kLadderBidPriceFirst = 22;
constexpr int kLadderAskPriceFirst = 32;
constexpr int kLadderBidSummary = kFieldBookBidPrice;
constexpr int kLadderAskSummary = kFieldBookAskPrice;
// Titles of the two sides and colours: text, title fills, summary fills.
constexpr UINT kLadderBidTitle = 42153;
constexpr UINT kLadderAskTitle = 42154;
constexpr int kLadderTextColor = 21;
constexpr int kLadderBidTitleColor = 365;
constexpr int kLadderAskTitleColor = 366;
constexpr int kLadderBidSummaryColor = 367;
constexpr int kLadderAskSummaryColor = 368;
constexpr const char* kLadderCountSample = "(999)";
constexpr const char* kLadderDigitSample = "9...";
// The grid's row tips: tool ids 100 + screen row, nine lines of fields under labels 40102 to 40110.
constexpr UINT kTickGridTipIdBase = 100;
constexpr UINT kTickGridTipLabelBase = 40102;
constexpr int kTickGridTipFields[] = {kFieldSymbolID, kFieldName, kFieldQuoteTime, kTickFieldTime, kFieldLast,
                                      kFieldChange, kFieldChangeRatio, kFieldHigh, kFieldLow};
// Tips wrap at 500 pixels on the thread's tip control; the tip window that asks for a text takes any width, so
// the grid's nine lines break only where the text does.
constexpr int kTickTipMaxWidth = 500;
constexpr int kTickTipWindowMaxWidth = 32767;
// The chart-like kinds' classes that host drawing tools.
constexpr const char* kTickToolHostClasses[] = {"CTickChartWnd", "CTickKWnd", "CTickBAChartWnd", "CTickOpenBAWnd"};
// The pane's context menu: its commands and the texts of its two sub-menus.
constexpr UINT kTickCmdSymbolSearch = 7513;
constexpr UINT kTickTextKindMenu = 7601;
constexpr UINT kTickTextScaleMenu = 7602;
constexpr UINT kTickTextPercentScale = 59400;
constexpr UINT kTickCmdPercentScale = 7594;
constexpr int kTickMenuKindPosition = 3;
constexpr int kTickMenuScalePosition = 4;
constexpr int kTickMenuPercentPosition = 3;
// The title's time field: its colour follows the last tick's direction for index-like types, else field 53.
constexpr int kTickTickDirectionDown = 49;
constexpr int kTickTickDirectionUp = 50;
constexpr int kTickTimeByTickTypes[] = {2, 3, 4, 11};
constexpr int kTickSeriesTicks = 1;
// ---- The indicator dialog and its table ---------------------------------------------------------------------------
constexpr UINT kIndicatorDlgTemplate = 352;
constexpr int kIndicatorDlgShow = 1198;
constexpr int kIndicatorDlgList = 1225;
// An indicator's name is string 43300 + id; 43300 itself (no indicator has id 0) is the dialog's caption.
constexpr UINT kIndicatorNameBase = 43300;
// In a table's id list: a range follows (first and last id, both included); the list ends.
constexpr int kIndicatorRangeMark = 75;
constexpr int kIndicatorListEnd = -1;
// The sub-type of the entry every type has first, and the default of a type the table lacks.
constexpr int kIndicatorAnySubType = 603;
constexpr int kIndicatorNoEntry = -100;
constexpr UINT kTickCmdIndicator = 7512;
// ---- The title's marks -------------------------------------------------------------------------------------------
// Field 12 (the attention/disposition code beside the state of field 5); the gap after the alert mark and after the
// symbol text, and the state mark's offset from there; the state mark's tool id and the tip's length in characters.
constexpr int kTickTitleMarkGap = 8;
constexpr int kTickStateMarkOffset = 4;
constexpr UINT kTickStateTipId = 1;
constexpr unsigned kTickStateTipMaxChars = 80;
// The quote fields the title reads (state and flag, reference and limits, time, price, volume, tick direction,
// change, change ratio, the last trade's side price, the exchange authority): a notification that changes none of
// them and adds no trade leaves the title as it is.
constexpr int kTickTitleWatchedFields[] = {kFieldStatus, kFieldPhase, kFieldReference, kFieldLimitUp, kFieldLimitDown,
                                           kTickFieldTime, kFieldLast, kFieldTotalVolume, kTickFieldSide, kFieldChange,
                                           kFieldChangeRatio, kFieldPreviousPrice, kFieldExchAuth};
// The tick symbol menus (the title's and the tick grid's): the text of their add-to-list item.
constexpr UINT kTickTextMoreFunctions = 40031;
// The tick pane layout whose children live in the Hong Kong page, which keeps its own active pane.
constexpr int kTickLayoutHongKong = 6;
// The main frame's function that opens a symbol double-clicked in a tick grid or title on a page of several panes.
constexpr int kTickOpenSymbolFunction = 51;
// The quote board's five-level table: the narrowest bar column and the margin the table keeps beside its columns.
constexpr int kQuoteTableMinBar = 20;
constexpr int kQuoteTableMargin = 20;
// The five-level table's headers: the values of items 106 and 107 over the volumes, the captions of the best bid
// (17) and ask (27) over the prices with the direction of field 12 (48 none, 49 down, 50 up) beside them.
constexpr int kQuoteItemBidHeader = 106;
constexpr int kQuoteItemAskHeader = 107;
constexpr int kQuoteItemBestBid = 17;
constexpr int kQuoteItemBestAsk = 27;
constexpr int kQuoteBestDirectionNone = 48;
constexpr int kQuoteBestDirectionDown = 49;
constexpr int kQuoteBestDirectionUp = 50;
constexpr int kQuoteEmergingSymbolType = 12;
// A bar column wider than kQuoteBarRoomMin keeps kQuoteBarRoom pixels free beside its volume.
constexpr int kQuoteBarRoomMin = 15;
constexpr int kQuoteBarRoom = 10;
// The quote board's information lines: brokers' records of tick series 9 (code 68, amount 69, side 71 with 48 the
// bid side, price 48), at most 20 a side, named from information table 5 (type 27) or 1 (emerging stocks).
constexpr int kQuoteInfoLineSymbolType = 27;
constexpr int kQuoteFreqInfo = 9;
constexpr int kQuoteInfoFieldSide = kTickFieldBookSide;
constexpr int kQuoteInfoBidSide = 48;
constexpr int kQuoteInfoRecords = 20;
constexpr int kQuoteInfoKindLines = 5;
constexpr int kQuoteInfoKindEmerging = 1;
constexpr UINT kQuoteStrInfoTotal = 39141;
constexpr UINT kQuoteStrBid = 39007;
constexpr UINT kQuoteStrAsk = 39008;
// The data notification of a symbol's information data.
constexpr int kTickNotifyInfoData = 11;

// ---- Extended attributes of a symbol the boards read by number ("V1" their number) ----------------------------
// 7: "V1" 1 leaves out the middle bar row; 8: the levels of the order book shown (1 the first level only, 0
// none); 15: "V1" 1 shows the symbol without the quote column and the extra rows.
constexpr int kTickExtAttrNoBar = 7;
constexpr int kTickExtAttrLevels = 8;
constexpr int kTickExtAttrNoQuote = 15;
// The symbol whose first level shows its prices without their volumes (its id is the text of this string).
constexpr UINT kTickStrPriceOnlySymbol = 60085;

// ---- The intraday chart's seconds buckets ------------------------------------------------------------------------
// Posted by the seconds worker to its chart when a run ended: wParam the run number, lParam 1 when the run failed.
constexpr UINT WM_TICKCHART_BUCKETS_DONE = WM_USER + 380;
// The mode data's "Chart" value of the time chart drawn with seconds buckets.
constexpr int kTickChartSecsKind = 5;

// ---- The main frame's symbol edit bar in the title ---------------------------------------------------------------
// The pane gives the bar back to the window it came from (and hides it); answered 1.
constexpr UINT WM_PANE_RETURN_EDIT_BAR = WM_USER + 616;
// The bar's colours in the pane: its background and its text.
constexpr int kTickEditBarBackColor = 20;
constexpr int kTickEditBarTextColor = 21;

// ---- The time-and-sales list -------------------------------------------------------------------------------------
// The kinds of the time-and-sales list, the derived-orders row and the simulated list.
constexpr int kTickKindTimeSalesList = 3;
constexpr int kTickKindDerivedOrders = 28;
constexpr int kTickKindSimulatedList = 50;
// Tick frequencies: the note ticks of a symbol with notes, the pre-market simulation's and the simulated
// matching's ticks.
constexpr int kTSFreqNotes = 28;
constexpr int kTSFreqPreMarket = 48;
constexpr int kTSFreqSimulated = 49;
// The note ticks' fields: the note's name and the main tick it belongs to.
constexpr int kTSFieldNoteName = kTickFieldMark;
constexpr int kTSFieldNotePosition = kTickFieldMarkIndex;
// Column codes: the one-character tick-field codes.
constexpr int kTSCodeTime = '/';
constexpr int kTSCodePrice = '0';
constexpr int kTSCodeBid = '1';
constexpr int kTSCodeAsk = '2';
constexpr int kTSCodeVolume = '3';
constexpr int kTSCodeQuantity = '4';
constexpr int kTSCodeSide = '5';
constexpr int kTSCodeText = 'c';
// Six column sets of at most seven codes.
constexpr int kTSColumnSets = 6;
constexpr int kTSMaxColumns = 7;
// Column titles.
constexpr UINT kTSStrTime = 39003;
constexpr UINT kTSStrPrice = 39001;
constexpr UINT kTSStrIndexPrice = 39004;
constexpr UINT kTSStrBid = 39007;
constexpr UINT kTSStrAsk = 39008;
constexpr UINT kTSStrVolume = 39005;
constexpr UINT kTSStrQuantity = 39006;
constexpr UINT kTSStrText = 39017;
// The two note marks, the text of a cell too narrow, a missing value, the bid or ask of 999999999 and the corner
// button's tips (newest first, oldest first).
constexpr UINT kTSStrMarkA = 39146;
constexpr UINT kTSStrMarkB = 39147;
constexpr UINT kTSStrTooNarrow = 39123;
constexpr UINT kTSStrMissing = 39128;
constexpr UINT kTSStrMarketPrice = 63703;
constexpr UINT kTSStrTipLatestAtTop = 39160;
constexpr UINT kTSStrTipOldestFirst = 39161;
// The price that stands for a market order.
constexpr int kTSMarketPrice = 999999999;
// Controls: the scroll bar, the corner button (its command is the low 16 bits of its id) and their width.
constexpr UINT kTSScrollBarId = 7600;
constexpr UINT kTSButtonId = 105000;
constexpr UINT kTSButtonCommand = kTSButtonId & 0xFFFF;
constexpr int kTSBarWidth = 16;
// The corner button's two pictures: resource bitmap 88, 16 by 16 pixels each, magenta where the face shows.
constexpr UINT kTSButtonBitmap = 88;
constexpr int kTSButtonBitmapCell = 16;
// Gaps between columns.
constexpr int kTSMinGap = 10;
constexpr int kTSMaxGap = 70;
// The main frame's bare full-screen mode.
constexpr int kTSBareFullScreenMode = 2;
// Scroll reasons: symbol changed, settings changed, new data, size, redraw, order toggled.
constexpr int kTSScrollSymbol = 1;
constexpr int kTSScrollSettings = 2;
constexpr int kTSScrollData = 3;
constexpr int kTSScrollSize = 4;
constexpr int kTSScrollRedraw = 5;
constexpr int kTSScrollOrder = 6;
// The notification record's 16-bit frequency number of kind 6 (at byte 20) and the frequencies of kinds 4 and 5
// (22 numbers from byte 24).
constexpr int kTSRecordFreqOffset = 20;
constexpr int kTSRecordFreqListOffset = 24;
constexpr int kTSRecordFreqListCount = 22;
// The price format option of a "P" note of a sub-type 2 symbol.
constexpr int kTSPriceOptionNote = 3;
// The colours of the list (the value colours are the pane's kTickValue* and kTickLimit* colours).
constexpr int kTSColorBack = 20;
constexpr int kTSColorPlain = 21;
constexpr int kTSColorTitle = 92;

// ---- The bid/ask detail table -----------------------------------------------------------------------------------
constexpr int kTickKindBATable = 7;
// The book's tick series and its fields: a level's price, volume and side character ('0' bid, '1' ask).
constexpr int kBATableFreqBook = 3;
constexpr int kBATableFieldPrice = kFieldLast;
constexpr int kBATableFieldVolume = kTickFieldVolume;
constexpr int kBATableFieldSide = kTickFieldBookSide;
constexpr int kBATableSideBid = '0';
constexpr int kBATableSideAsk = '1';
// The scroll bar and the stock type.
constexpr UINT kBATableScrollBarId = 7609;
constexpr int kBATableStockType = 1;
// Label codes of the quote table and the book: the bid and ask titles, the book's bid and ask titles, the sides'
// totals (values).
constexpr int kBATableLabelBid = 17;
constexpr int kBATableLabelAsk = 27;
constexpr int kBATableLabelBidVolume = 22;
constexpr int kBATableLabelAskVolume = 32;
constexpr int kBATableLabelBookBid = 49;
constexpr int kBATableLabelBookAsk = 50;
constexpr UINT kBATableStrBookBid = 39292;
constexpr UINT kBATableStrBookAsk = 39293;
// The no-detail caption: its two strings and colour.
constexpr UINT kBATableStrNoDetail = 39122;
constexpr UINT kBATableStrNoDetailTail = 39057;
constexpr int kBATableColorCaption = 120;
// Column gaps and margins: the narrow table's gaps (of the centred book area, within 5 to 140 pixels), the wide
// layout's first gap, the room before the bid price and the ask bar, the bars' least width and their share of
// the price columns, the gap of the quote table over the book and the room the scroll bar takes.
constexpr int kBATableMinGap = 5;
constexpr int kBATableMaxGap = 140;
constexpr int kBATableWideGap = 5;
constexpr int kBATableWideRoom = 15;
constexpr int kBATableWideMargin = 10;
constexpr int kBATableMinBar = 50;
constexpr int kBATableBarShare = 3;
constexpr int kBATableBookGap = 5;
constexpr int kBATableScrollRoom = 18;
// The statistics of an index's markets: the variants (the detail table, the match statistics), the markets, their
// tick series (market 1 falls back to the order totals while it has none, market 4 is two parts), the record
// fields, the value codes worked out from them and the limit-order fields that reduce 40 to 43 (the code + 311).
constexpr int kBATableVariantDetail = 1;
constexpr int kBATableVariantMatch = 2;
constexpr int kBATableMarketFirst = 1;
constexpr int kBATableMarketLast = 4;
constexpr int kBATableFreqMarket1 = 33;
constexpr int kBATableFreqMarket1Fallback = 2;
constexpr int kBATableFreqMarket2 = 35;
constexpr int kBATableFreqMarket3 = 34;
constexpr int kBATableFreqMarket4Part2 = 36;
constexpr int kBATableFreqMarket4Part3 = 37;
constexpr int kBATableFreqTrades = 1;
constexpr int kBATableCodeBidVolume = kTickFieldBidOrderVolume;
constexpr int kBATableCodeBidCount = kTickFieldBidOrders;
constexpr int kBATableCodeAskVolume = kTickFieldAskOrderVolume;
constexpr int kBATableCodeAskCount = kTickFieldAskOrders;
constexpr int kBATableCodeTradeVolume = kTickFieldTradedTotal;
constexpr int kBATableCodeTradeCount = kTickFieldTradeCount;
constexpr int kBATableCodeVolumeDiff = kFieldOrderVolumeBalance;
constexpr int kBATableCodeCountDiff = kFieldOrderCountBalance;
constexpr int kBATableCodeBidAverage = kFieldBidAverageOrder;
constexpr int kBATableCodeAskAverage = kFieldAskAverageOrder;
constexpr int kBATableCodeTradeAverage = kFieldTradeAverage;
constexpr int kBATableCodeAverageDiff = kFieldAverageOrderBalance;
constexpr int kBATableLimitFieldOffset = 311;
constexpr int kBATableIndexType = 2;
// The statistics count in 1/10000 of an order; the averages in 1/100.
constexpr double kBATableStatUnit = 10000.0;
constexpr double kBATableAverageUnit = 100.0;
// A scaled count from this many units on shows whole, from the lower bound with two decimals, below with four.
constexpr int kBATableScaledWhole = 100000;
constexpr int kBATableScaledHundredths = 1000;

// The controls of an index's table: the limit-order choice (1101 leaves the orders at the limits out), the
// market buttons 1103 to 1106 and their pictures (the colour style's is the id plus the style), the control row's
// least height, the buttons' size and spacing, the room the buttons leave the choice, the band's gap and colour.
constexpr UINT kBATableRadioLeaveOut = 1101;
constexpr UINT kBATableRadioKeepIn = 1102;
constexpr UINT kBATableMarketButton1 = 1103;
constexpr UINT kBATableStrLeaveOut = 63561;
constexpr UINT kBATableStrKeepIn = 63562;
constexpr UINT kBATableBitmapMarket1 = 7620;
constexpr UINT kBATableBitmapMarket2 = 7632;
constexpr UINT kBATableBitmapMarket3 = 7626;
constexpr UINT kBATableBitmapMarket4 = 7638;
constexpr int kBATableControlRow = 32;
constexpr int kBATableMarketButtonWidth = 32;
constexpr int kBATableMarketButtonHeight = 16;
constexpr int kBATableMarketButtonGap = 2;
constexpr int kBATableButtonsRoom = 134;
constexpr int kBATableBandGap = 2;
constexpr unsigned kBATableBandColor = 0x919191;  // RGB(145, 145, 145)
// The statistics table's label codes (its column titles, the fourth market's parts) and their texts.
constexpr int kBATableLabelVolumes = 150;
constexpr int kBATableLabelCounts = 151;
constexpr int kBATableLabelAverages = 152;
constexpr int kBATableLabelPart2 = 158;
constexpr int kBATableLabelPart3 = 159;
constexpr UINT kBATableStrBidTitle = 39011;
constexpr UINT kBATableStrAskTitle = 39012;
constexpr UINT kBATableStrTrade = 39001;
constexpr UINT kBATableStrFirstBid = 40441;
constexpr UINT kBATableStrFirstAsk = 40442;
constexpr UINT kBATableStrFirstTrade = 39291;
constexpr UINT kBATableStrDifference = 40443;
constexpr UINT kBATableStrVolumes = 40025;
constexpr UINT kBATableStrLots = 39014;
constexpr UINT kBATableStrCounts = 39009;
constexpr UINT kBATableStrAverage = 40026;
constexpr UINT kBATableStrLotAverage = 39015;
// A contract's statistics: the types of the five-column form (the derived orders' column, label 153) and of the
// four-column form with the statistics' titles, and the series of the day's first trade.
constexpr int kBATableContractFiveTypes[] = {6, 8, 9};
constexpr int kBATableContractFourTypes[] = {11, 26};
constexpr int kBATableLabelDerived = 153;
constexpr UINT kBATableStrDerived = 40054;
constexpr int kBATableCodeDerivedBid = kFieldComboBidOrders;
constexpr int kBATableCodeDerivedAsk = kFieldComboAskOrders;
constexpr int kBATableCodeDerivedDiff = kFieldComboOrderBalance;

// Brokers' quotes: the emerging stocks' type (its sub type 602 counts whole units) and the strategic board's,
// their information tables, the information ticks' series and fields (broker, whole units, odd shares; price and
// side as the book's), the quote's shares per unit and its best bid's and ask's odd shares, the rows a side keeps.
constexpr int kBATableEmergingType = 12;
constexpr int kBATableEmergingWholeSubType = 602;
constexpr int kBATableBoardType = 27;
constexpr int kBATableInfoEmerging = 1;
constexpr int kBATableInfoBoard = 5;
constexpr int kBATableFreqBrokerQuotes = 9;
constexpr int kBATableFieldOddShares = kTickFieldVolumeFraction;
constexpr int kBATableFieldUnitShares = kFieldEmergingDenominator;
constexpr int kBATableFieldBestBidOdd = 1002;
constexpr int kBATableFieldBestAskOdd = 1003;
constexpr int kBATableBrokerRows = 20;
// The quote line: the inner and outer titles, the ratio bar's least width; the inner and outer volumes and the
// outer share (1/10000) it reads, and the texts without them. The totals' title and the room their header leaves
// at the right (4 pixels before the volume).
constexpr UINT kBATableStrInner = 39120;
constexpr UINT kBATableStrOuter = 39121;
constexpr UINT kBATableStrTotal = 39141;
constexpr int kBATableRatioBarWidth = 30;
constexpr const char* kBATableNoRatio = "0.00%";
// The inner and outer volumes of the tick windows: the frequency the index-like types keep them in (running
// totals in tick fields 14 and 15), the minutes of the recent pair, the trade sides of a tick (field 53), and
// the ratio bar's colours (frame, empty bar, inner part, outer part) and its upper row's least height.
constexpr int kInOutTotalsFreq = 5;
constexpr int kInOutRecentMinutes = 15;
constexpr const char* kInOutSideOuter = "1";
constexpr const char* kInOutSideInner = "2";
constexpr int kInOutBarFrameColor = 301;
constexpr int kInOutBarEmptyColor = 302;
constexpr int kInOutBarInnerColor = 33;
constexpr int kInOutBarOuterColor = 28;
constexpr int kInOutBarLeastRecentRow = 4;
constexpr int kBATableTotalsScrollRoom = 21;
constexpr int kBATableTotalsInset = 4;
// The Hong Kong broker queue: the type, the sub types whose table is the queue (the others show their best N),
// its column titles and row colours (fill and frame, two of each by the parity of level and half).
constexpr int kBATableHKType = 16;
constexpr int kBATableQueueSubTypes[] = {2, 201, 203, 204, 205};
constexpr UINT kBATableStrBrokerNumber = 47359;
constexpr UINT kBATableStrBrokerName = 47360;
constexpr int kBATableColorRowFill = 124;
constexpr int kBATableColorRowFillOther = 125;
constexpr int kBATableColorRowFrame = 126;
constexpr int kBATableColorRowFrameOther = 127;
// The queue's lines inset their texts by 2 pixels and keep 16 pixels at the right for the scroll bar (2 beyond the
// edge in bare full screen).
constexpr int kBATableQueueInset = 2;
constexpr int kBATableQueueScrollRoom = 16;
constexpr int kBATableQueueFullScreenOver = 2;
// A level's block: its header line and its title line before one line per broker of its longer side.
constexpr int kBATableQueueBlockExtra = 2;
// The stepped layout's series of the queue, sent whole like the explicit one.
constexpr int kBATableQueueSteppedSeries = 29;
// The best N of the other Hong Kong securities: five levels without extended attribute 8, and at most twenty
// (a larger "V1" is a broken attribute, not a table of thousands of rows to measure at every paint). The level
// volumes of type 16 on this exchange, like an emerging stock's, come as text in the quote's own units.
constexpr int kBATableDefaultQuoteLevels = 5;
constexpr int kBATableMostQuoteLevels = 20;
constexpr int kBATableUnitTextExchange = 12;
// Printing and copying the table: symbol type 26 prints the no-detail caption, these types the background only.
constexpr int kBATableCaptionPrintType = 26;
constexpr int kBATableBackgroundPrintTypes[] = {3, 4, 5, 7, 10, 13, 14, 15};

// ---- The match statistics of an index's markets (kind 42) -------------------------------------------------------
constexpr int kTickKindMatchStatistics = 42;
// Column titles, the market names (rows 1 to 4, 5 and 6 the two parts of market 4 in their colours) and the
// caption of another symbol type.
constexpr UINT kMatchStrQuoteTitle = 63550;
constexpr UINT kMatchStrVolumeTitle = 63551;
constexpr UINT kMatchStrCountTitle = 63552;
constexpr UINT kBATableStrMarket1 = 63553;
constexpr UINT kMatchStrPart2 = 63557;
constexpr UINT kMatchStrPart3 = 63558;
constexpr UINT kMatchStrNotIndex = 63563;
constexpr int kMatchColorPart2 = 464;
constexpr int kMatchColorPart3 = 465;
// The quote fields of column 1 by row: the whole market's volume, markets 2 and 3, and the two parts of market 4
// (row 4 their sum).
constexpr int kMatchFieldMarket1 = kFieldTotalVolume;
constexpr int kMatchRows = 7;
constexpr int kMatchColumns = 4;
// Column 0 is five CJK characters wide.
constexpr int kMatchLabelChars = 5;

// ---- The best bid/ask board -------------------------------------------------------------------------------------
// Quote fields: the quote status (the book's levels, the sides' totals and the text are ext/symbols' fields).
constexpr int kBoardFieldStatus = kFieldPhase;
constexpr int kBoardLevels = 5;
// The price column titles and the strings they show.
constexpr int kBoardTitleBid = 40;
constexpr int kBoardTitleAsk = 42;
// The width every bar keeps at least, the room beside the price columns and the first gap.
constexpr int kBoardMinBar = 50;
constexpr int kBoardPriceRoom = 15;
constexpr int kBoardFirstGap = 5;
// The market price, and the status code of normal trading.
constexpr int kBoardMarketPrice = 999999999;
constexpr int kBoardStatusNormal = '0';
// The information notice (kind 11) that repaints emerging stocks (type 12) and type 27.
constexpr int kBoardNotifyInfo = 11;
// Colours: the default text and the bars (the others are the list's and the pane's).
constexpr int kBoardColorText = 91;
constexpr int kBoardColorBidBar = 307;
constexpr int kBoardColorAskBar = 308;

// ---- The pre-market and simulated lists and the derived orders ---------------------------------------------------
// The pre-market list's own Subchart, the symbol type whose simulated list shows, and its titles and notice.
constexpr int kTSPreMarketSubchart = 47;
constexpr int kTSSimulatedSymbolType = 1;
constexpr UINT kTSStrSimulatedPrice = 39026;
constexpr UINT kTSStrSimulatedVolume = 39027;
constexpr UINT kTSStrNotAStock = 41099;
// The derived orders of a futures contract: quote fields, titles, the symbol type that has them and the scroll
// bar the table keeps hidden.
constexpr UINT kDerivedStrBidQty = 39142;
constexpr UINT kDerivedStrBidPrice = 39143;
constexpr UINT kDerivedStrAskPrice = 39144;
constexpr UINT kDerivedStrAskQty = 39145;
constexpr int kDerivedSymbolType = 6;
constexpr UINT kDerivedScrollBarId = 7610;
