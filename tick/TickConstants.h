#pragma once
// Numbers of the tick pane and its single-symbol windows.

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
// The symbol-table field of a symbol's type, and the types the pane answers for without taking them.
constexpr int kTickSymbolTypeField = 110;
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
constexpr int kTickFreqTrade = 1;
constexpr int kTickFreqMinute = 50;
// Child measures: a width without settings, a height without a key, the level rows when the symbol names none.
constexpr int kTickTextWidthWithoutSettings = 10;
constexpr int kTickMetricsWithoutKey = 5;
constexpr int kTickDefaultLevelRows = 5;

// ---- Windows without drawing tools (the Hong Kong page's boards, tab containers, the ladder) ----------------------
// The colour of a tab page's frame and its two pen widths (sides and top).
constexpr int kTickTabFrameColor = 70;
constexpr int kTickTabFrameSideWidth = 2;
constexpr int kTickTabFrameTopWidth = 1;
// The windows a click steps over on its way to the outer tick pane: the Hong Kong page's module view and the
// Hong Kong page itself.
constexpr const char* kTickHKModuleViewClass = "CHKModuleViewWnd";
constexpr const char* kTickHKPageClass = "CTickHKWnd";

// ---- The tick grid (the multi-symbol grid of the derived-instrument, comparison and related windows) ------------
constexpr int kTickGridMaxColumns = 15;
constexpr UINT kTickGridTimer = 1;
constexpr UINT kTickGridTimerMs = 200;
// Fields the grid treats apart: symbol id and name (the link fields, compared as texts), the time column, prices
// and changes read from their texts, volumes, the shares of a fraction-priced symbol, the amount floored at 0.
constexpr int kTickFieldSymbol = 1;
constexpr int kTickFieldName = 2;
constexpr int kTickFieldTime = 47;
constexpr int kTickFieldPrice = 48;
constexpr int kTickFieldVolume = 51;
constexpr int kTickFieldTotalVolume = 52;
constexpr int kTickFieldChange = 78;
constexpr int kTickFieldChangeRatio = 79;
constexpr int kTickFieldAmount = 121;
constexpr int kTickFieldTextPrice = 158;
// Fraction-priced symbols (type 12): whole + fraction / denominator.
constexpr int kTickFractionSymbolType = 12;
constexpr int kTickFieldVolumeFraction = 229;
constexpr int kTickFieldTotalFraction = 1001;
constexpr int kTickFieldDenominator = 176;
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
// Fields: the level prices of each side (level i: first + i) and the two summary values.
constexpr int kLadderBidPriceFirst = 22;
constexpr int kLadderAskPriceFirst = 32;
constexpr int kLadderBidSummary = 17;
constexpr int kLadderAskSummary = 27;
constexpr int kLadderBidFormatField = 72;
constexpr int kLadderAskFormatField = 74;
constexpr int kLadderReferenceField = 13;
constexpr int kLadderScaleField = 128;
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
constexpr int kTickGridTipFields[] = {1, 2, 3, 47, 48, 78, 79, 8, 9};
