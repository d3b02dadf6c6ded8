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
