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
constexpr int kTickTitleFieldPriority[] = {48, 78, 52, 79, 47};
constexpr int kTickTitleFieldOrder[] = {47, 48, 78, 79, 52};
constexpr int kTickFieldTradeState = 5;
constexpr int kTickFieldReference = 6;
constexpr int kTickFieldLimitUp = 10;
constexpr int kTickFieldLimitDown = 11;
constexpr int kTickFieldChange = 78;

// ---- Login-service notifications the pane acts on (WM_KVS_NOTIFY) -----------------------------------------------
constexpr int kTickKvsPassOn = 0;
constexpr int kTickKvsUpdate = 3;
// An update record: its kind at byte 72 and its text from byte 76, in a record of 512 bytes.
constexpr int kTickKvsKindOffset = 72;
constexpr int kTickKvsTextOffset = 76;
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
constexpr int kTickSymbolField110 = 110;
constexpr int kTickSymbolField111 = 111;
constexpr const char* kTickLinkDocSuffix = ";SetSymbolToDoc";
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
constexpr int kTickFieldTime = 47;
constexpr int kTickFieldTickDirection = 53;
constexpr int kTickTickDirectionDown = 49;
constexpr int kTickTickDirectionUp = 50;
constexpr int kTickTimeByTickTypes[] = {2, 3, 4, 11};
constexpr int kTickSeriesTicks = 1;
