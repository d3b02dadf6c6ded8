#pragma once
// CTickDepthStats: what the tick table's depth and statistics view shows, without the window: the five levels'
// cell texts, colours and side totals, the largest quantity the volume bars scale to, the choice between the wide
// layout (with bars) and the narrow one and its column widths, and the statistics grid's values worked out from
// the newest entry of the statistics series.

#include <string>
#include <vector>

#include "ext/symbols/FieldNumbers.h"

class CStockKey;

// One cell's text and its colour-set indexes; the background is painted only behind the text when asked.
struct DepthStatCell {
  std::string text;
  int textColour = 0;
  int backColour = 0;
  bool backBehindTextOnly = false;
  bool operator==(const DepthStatCell&) const = default;
};

// The depth block's columns: the wide layout's six (bid quantity, bid bar, bid price, ask price, ask bar, ask
// quantity) or the narrow layout's four (bid quantity, bid price, ask price, ask quantity), and the gap after each.
struct DepthLayout {
  bool wide = false;
  int gap = 0;
  std::vector<int> widths;
  bool operator==(const DepthLayout&) const = default;
};

// The statistics grid's columns across an area: each placed column's left edge and width, and the spacing.
struct StatsColumns {
  int spacing = 0;
  std::vector<int> lefts;
  std::vector<int> widths;
  bool operator==(const StatsColumns&) const = default;
};

class CTickDepthStats {
 public:
  static constexpr int kLevels = 5;
  static constexpr int kBidPriceField = kFieldDepthBidPrice;  // levels 1 to 5, one field each
  static constexpr int kBidQtyField = kFieldDepthBidVolume;
  static constexpr int kAskPriceField = kFieldDepthAskPrice;
  static constexpr int kAskQtyField = kFieldDepthAskVolume;
  // The column headers of the quantity columns: the totals of the bid and of the ask quantities.
  static constexpr int kBidTotalField = kBoardFieldBidTotal;
  static constexpr int kAskTotalField = kBoardFieldAskTotal;
  // The statistics series and the values of its grid: the series' own fields 40 to 43, their two differences
  // and their two ratios and the ratios' difference.
  static constexpr int kStatsSeries = 40;
  static constexpr int kStatBidCount = 40;
  static constexpr int kStatBidVolume = 41;
  static constexpr int kStatAskCount = 42;
  static constexpr int kStatAskVolume = 43;
  static constexpr int kStatCountDiff = 115;
  static constexpr int kStatVolumeDiff = 116;
  static constexpr int kStatBidRatio = 117;
  static constexpr int kStatAskRatio = 118;
  static constexpr int kStatRatioDiff = 120;
  // The layouts' measures: the bars' least width, the wide layout's starting gap and its 20-pixel allowance, the
  // narrow layout's gap.
  static constexpr int kMinBarWidth = 20;
  static constexpr int kWideStartGap = 10;
  static constexpr int kWideAllowance = 20;
  static constexpr int kNarrowGap = 5;

  // A depth field's text and value: a side's total ("--" at 0), a price ("--" at 0 or missing), a quantity ("--"
  // when missing, else formatted by the symbol's rules); "---" and the missing value for any other field.
  static int DepthFieldText(const CStockKey* key, int field, std::string& text);
  // The largest of the ten quantities, 0 when none is positive.
  static int MaxDepthQuantity(const CStockKey* key);
  // A price cell: "--" in the neutral colour at 0 or missing, the limits' colours behind the digits, else the
  // up or down colour against the reference price (neutral without one).
  static DepthStatCell DepthPriceCell(const CStockKey* key, int field);
  // The same colours for any price of the symbol and its text, as the tick table's price cells show them; the
  // text becomes the no-value text at 0 or missing.
  static DepthStatCell PriceCell(const CStockKey* key, int value, const std::string& text, const std::string& noValue);
  // A side total's header cell: "(n)", or "(--)" when the side holds nothing.
  static DepthStatCell DepthTotalCell(const CStockKey* key, int field);

  // Shares a width among values: those above the even share keep their size and leave the rest to the others,
  // which take the even share of what is left.
  static void ShareWidth(int width, std::vector<int>& values);
  // The depth block's layout for an area's width: header widths (bid quantity, bid price, ask price, ask
  // quantity) already measured, the widest price text of each side and the largest quantity.
  static DepthLayout ChooseLayout(int areaWidth, const int headerWidths[4], int widestBidPrice, int widestAskPrice,
                                  int maxQuantity);

  // Places the grid's columns (their measured widths) across an area: all as wide as the widest when that fits,
  // else at their own widths, spread when all of them fit and one pixel apart when not; a column that would
  // start at or past the area's right edge is left out with those after it.
  static StatsColumns PlaceStatsColumns(const std::vector<int>& widths, int areaLeft, int areaWidth);

  // A statistics value of the newest entry of the statistics series; every value reads "--" in the neutral
  // colour while the series is empty.
  static DepthStatCell StatValue(const CStockKey* key, int id);
};
