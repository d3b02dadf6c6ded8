#pragma once
// The numbers of the point-and-figure chart: its calculation (boxes, batches, frequencies) and its window (cells,
// colours, texts, ids).

#include "ext/symbols/FieldNumbers.h"
#include "platform/core/WinTypes.h"

namespace oxchart {

// ---- calculation ----
// Every price the columns compare is in units of 0.0001 of the symbol's price unit.
constexpr int kPriceDecimals = 4;
constexpr int kDirectionO = 0;
constexpr int kDirectionX = 1;
constexpr int kNoDirection = -1;
// The three values of the frequency's OX setting: box-size method, box value, reversal in boxes.
constexpr int kParamMethod = 0;
constexpr int kParamValue = 1;
constexpr int kParamReversal = 2;
constexpr int kMethodFixed = 0;
constexpr int kMethodPercent = 1;
// A percent box value has two decimals (100 is 1.00 %).
constexpr double kPercentScale = 10000.0;
// History comes in batches of this many records; a shorter batch means the oldest (or newest) was reached.
constexpr int kBatchSize = 201;
// After a scroll-driven load no more than about this many columns are held.
constexpr int kHeldColumns = 200;
// The history request's directions.
constexpr int kOlder = 1;
constexpr int kNewer = 0;
constexpr int kNewestKey = -1;
// The frequency codes read for a percent box's reference and the tick and minute tick series.
constexpr int kDailyFreq = 8;
constexpr int kTickSeries = 1;
// The library keeps today's minute ticks under series 50.
constexpr int kOXMinuteSeries = 50;
// The status codes of field 5 under which the last price is the newest tick's.
constexpr int kStatusTickClose1 = '4';
constexpr int kStatusTickClose2 = '5';
// An excluded symbol: type 6 with sub-type 1.
constexpr int kExcludedType = 6;
constexpr int kExcludedSubType = 1;
constexpr double kNoVolume = -1.0;

// ---- window ----
constexpr int kCellSizes[] = {1, 2, 4, 8, 12};
constexpr int kCellSizeCount = 5;
constexpr int kDefaultCellIndex = 3;
// Cells narrower than this draw their boxes as vertical lines.
constexpr int kLineCellLimit = 4;
constexpr int kMinRowsColumns = 3;
constexpr int kMargin = 4;
constexpr int kFrameGrow = 2;
constexpr int kTitleHeightPercent = 108;
constexpr int kMaxPenWidth = 2;
// The virtual columns on each side of the held ones that let the user scroll into history not loaded yet.
constexpr int kPhantomColumns = 50;
constexpr int kScrollStep = 4;
constexpr int kResetPage = 4;
constexpr int kResetMax = 3;
constexpr UINT kPriceLabelId = 9000;
constexpr DWORD kOXToolFlags = 0x1006;
constexpr const char* kAreaKey = "3";
// Samples of the widest price label: whole units, else four decimals.
constexpr int kSampleWhole = 9999;
constexpr int kSampleFraction = 999999999;
// Colour-set indexes.
constexpr int kColorBack = 20;
constexpr int kColorText = 21;
constexpr int kColorMarker = 27;
constexpr int kColorX = 28;
constexpr int kColorO = 29;
constexpr int kColorFrame = 70;
constexpr int kColorGrid = 73;
// Texts.
constexpr UINT kStrDate = 39003;
constexpr UINT kStrName = 39016;
constexpr UINT kStrPrice = 39018;
constexpr UINT kStrFirst = 41051;
constexpr UINT kStrHighest = 41052;
constexpr UINT kStrLowest = 41053;
constexpr UINT kStrLast = 41054;
constexpr UINT kStrStatus = 43752;
// Quote fields of the inspector rows.
constexpr int kInspectFields[] = {kTickFieldTime, kFieldName, kFieldOpen, kFieldHigh, kFieldLow, kFieldLast};

}  // namespace oxchart
