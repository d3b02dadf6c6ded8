#pragma once
// The twelve views of the market-breadth pane, by their AdvID: the tick kinds each reads of its index symbol and
// of its breadth symbol, how many series each chart draws, how many samples the breadth chart holds, the
// symbols, the cache each view samples into, and the ratios its values are made of. Every number here is the
// quote library's (kinds and fields) or the pane's own (capacities, string ids).

#include "ext/symbols/FieldNumbers.h"
#include "market/MarketConstants.h"
#include "platform/core/WinTypes.h"

namespace adv {

constexpr int kFirstAdvID = 1;
constexpr int kLastAdvID = 12;
// The views drawn from the mainland indices' minute records, and the ones drawn as ratios.
constexpr int kShanghaiView = 11;
constexpr int kShenzhenView = 12;
constexpr int kFirstRatioView = 2;
constexpr int kLastRatioView = 6;

// The symbols.
constexpr const char* kTaiwanIndex = "TSE.TW";
constexpr const char* kTaiwanBreadth = "TSEADV.TW";
constexpr const char* kShanghaiIndex = "000001.SH";
constexpr const char* kShenzhenIndex = "399001.SZ";
// A symbol-table notification binds the Shenzhen view by its lower-case text, as the library lists it.
constexpr const char* kShenzhenIndexLower = "399001.sz";

// The missing value of a series element, and a field the key lacks.
constexpr double kAdvMissing = -2147483648.0;

// The capacity of the breadth chart: the first view holds more samples than the others.
constexpr int kWideCapacity = 80;
constexpr int kNarrowCapacity = 30;
// Room reserved in each series and cache when a pane is made.
constexpr int kReservedPoints = 1600;
// A breadth snapshot this many seconds after the last cached sample starts the cache again.
constexpr int kSampleGapSeconds = 30;
// The index's status while its opening values are being worked out: the breadth view is then rebuilt from the
// index alone.
constexpr int kPreOpenStatus = 49;
// The minute frequency the mainland views read their records at.
constexpr int kMinuteFrequency = 2;


struct AdvKinds {
  int index0 = 0, index1 = 0;
  int breadth0 = 0, breadth1 = 0;
  int seriesCount = 0;
  // 0: the view keeps the capacity it had.
  int capacity = 0;
};

// The row of the view; FALSE (and an empty row) outside 1 to 12.
BOOL GetAdvKinds(int advId, AdvKinds* kinds);
bool IsAdvView(int advId);
bool IsMinuteView(int advId);
bool IsRatioView(int advId);
// The index symbol, and the breadth symbol (empty for the minute views, which have none).
const char* IndexSymbolOf(int advId);
const char* BreadthSymbolOf(int advId);
// The shared sample cache of a view (0 to 8; 7 and 8 share one), -1 for a view without samples.
int CacheGroupOf(int advId);
constexpr int kCacheGroups = 9;
// The breadth capacity a view sets on an update: 80 for the first, 30 for the others up to 10, 0 otherwise.
int CapacityOf(int advId);

// field a as a percentage of a + b. In an index series the ratio is missing when either field is missing or
// both are 0; in a sample it is 0 then.
double IndexRatio(int a, int b);
double SampleRatio(int a, int b);

// ---- strings ----
// The view names: 44004 + AdvID.
constexpr UINT kIdsViewNameBase = 44004;
// The name of the volume bars of the first and the minute views. (47261 names the pane capture elsewhere.)
constexpr UINT kIdsBarName = 44021;
// The minute views' line names: the index and its weighted line, for Shanghai then Shenzhen (44015 to 44020).
constexpr UINT kIdsShanghaiLine0 = 44017;
constexpr UINT kIdsShanghaiAmount = 44019;
constexpr UINT kIdsShanghaiLine1 = 44015;
constexpr UINT kIdsShenzhenLine0 = 44018;
constexpr UINT kIdsShenzhenAmount = 44020;
constexpr UINT kIdsShenzhenLine1 = 44016;
// The labels of the ratio views' two series.
constexpr UINT kIdsLabelBuy = 40550;
constexpr UINT kIdsLabelSell = 40551;
constexpr UINT kIdsLabelRising = 40552;
constexpr UINT kIdsLabelFalling = 40553;
// The units of the volume views (7, 8) and of the count views (9, 10).
constexpr UINT kIdsUnitVolume = 39111;
constexpr UINT kIdsUnitCount = 47361;

}  // namespace adv

namespace adv {

// The pane's commands are the panes' own, as the bid/ask pane's are: the title switch (ID_PANE_SHOW_TITLE), the
// page reload it passes to the main frame and the font sizes of config/FontSize.h.

// The colour-set entries the pane draws with beyond the shared ones (config/ColorIndex.h: background 20, text 21,
// not entitled 25, up 28, down 29).
constexpr int kColorLevel = 27;          // a level label equal to the reference
constexpr int kColorChartBack = 41;      // both chart areas
constexpr int kColorBorder = 70;         // the charts' border
constexpr int kColorMinuteLine = 71;     // the minute views' first line in colour styles 0 and 3
constexpr int kColorGrid = 73;           // dotted grid lines
constexpr int kColorTimeLabel = 74;      // the minute views' hour labels
constexpr int kColorSecond = 75;         // the second series, and the first title label's partner
constexpr int kColorRise = 76;           // rising strength bars
constexpr int kColorFall = 77;           // falling strength bars
constexpr int kColorFirst = 78;          // the first series, the volume bars

}  // namespace adv
