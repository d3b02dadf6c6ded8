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

// ---- The quote boards ------------------------------------------------------------------------------------------
// The board's composite item (bid/ask amount ratio) and the price value that stands for "at market".
constexpr int kQuoteItemComposite = 1000;
constexpr int kQuoteMarketPrice = 999999999;
// The text of a missing ratio, the market-view captions and the excluded-tick mark of series 28.
constexpr UINT kQuoteStrMissingRatio = 39128;
constexpr UINT kQuoteStrBarLeft = 39120;
constexpr UINT kQuoteStrBarRight = 39121;
constexpr UINT kQuoteStrExcludedTick = 39146;
// Quote fields the boards read besides the items: status, limits, reference, the outer share of the bar.
constexpr int kQuoteFieldStatus = 5;
constexpr int kQuoteFieldOuterShare = 80;
// Tick series: the two bases of the second market view, its own values, the sided trades and the excluded ticks.
constexpr int kQuoteFreqBaseFirst = 36;
constexpr int kQuoteFreqBaseSecond = 37;
constexpr int kQuoteFreqSecondView = 44;
constexpr int kQuoteFreqSecondViewFlow = 45;
constexpr int kQuoteFreqSided = 5;
constexpr int kQuoteFreqExcluded = 28;
constexpr int kQuoteFieldExcludedMark = 197;
constexpr int kQuoteFieldExcludedIndex = 198;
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
constexpr int kQuoteFieldExchAuth = 714;
constexpr int kQuoteColorMarkEndOfDay = 546;
constexpr int kQuoteColorMarkClosed = 547;
constexpr int kQuoteColorMarkHalt = 470;
constexpr int kQuoteColorMarkSimulated = 474;
