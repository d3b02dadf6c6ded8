#pragma once
// The option chain of one product as the option chain pane pages it: the contract records of the loaded symbols,
// arranged into month pages (year/month and series, weekly series before the monthly one of the same month) and
// strike pages (in numeric order), and the orders, counts and codes the pane reckons with. No window and no key:
// the pane hands in each symbol with its contract attribute and reads the pages back.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace option {

// The width of a record's texts and of a page's texts, in characters: longer texts are cut.
constexpr size_t kSymbolWidth = 18;
constexpr size_t kStrikeWidth = 8;
constexpr size_t kMonthWidth = 2;
constexpr size_t kSeriesWidth = 7;
constexpr size_t kMonthCodeWidth = 10;
constexpr size_t kPageSeriesWidth = 4;
// One value per grid column of the arbitrage cells.
constexpr size_t kArbitrageColumns = 46;
// The series of the standard monthly contracts.
constexpr const char* kMonthlySeries = "W6";
// A day the market data gives for "no date".
constexpr int kNoDate = 19700101;
// A last trading day further than this many years from the trade date counts as a fault of the data.
constexpr int kMaxExpiryYears = 3;

}  // namespace option

struct OptionContract {
  int index = -1;  // position in the loaded list; renumbered when a page is prepared
  std::string symbol;
  std::string spot;
  int year = 0;
  std::string month;
  std::string strike;
  std::string series;
  int isCall = 0;
  std::array<double, option::kArbitrageColumns> arbitrage{};
  std::array<int, option::kArbitrageColumns> changed{};
  // When each column's value last changed, as a change mark's stamp (see COptionChain::MarkStamp).
  std::array<std::int64_t, option::kArbitrageColumns> markStamps{};
};

struct OptionMonthPage {
  bool ordered = false;
  bool ascending = true;  // the strike order the page was put in
  std::string monthCode;  // "2015/12"
  int topRow = 0;
  std::string series;
  std::vector<OptionContract*> calls;
  std::vector<OptionContract*> puts;
};

struct OptionStrikePage {
  bool ordered = false;
  std::string strike;
  int topRow = 0;
  std::vector<OptionContract*> calls;
  std::vector<OptionContract*> puts;
};

class COptionChain {
 public:
  // One loaded symbol and the text of its contract attribute ("V1=year;V2=month;V3=strike;V4=C|P" and, for a
  // weekly series, "V5" and "V6").
  using LoadedSymbol = std::pair<std::string, std::string>;

  // Builds the pages of the loaded symbols, in list order; a symbol without an attribute text or without one of
  // V1 to V4 is left out. The pages built before are freed first.
  void Build(const std::vector<LoadedSymbol>& symbols);
  void Free();

  const std::vector<std::unique_ptr<OptionMonthPage>>& MonthPages() const { return m_monthPages; }
  const std::vector<std::unique_ptr<OptionStrikePage>>& StrikePages() const { return m_strikePages; }
  // The month page the pane opens on: the first of the monthly series, else the first; -1 without pages.
  int DefaultMonthPage() const;
  // The selector's label of a month page: its code, followed by its series unless that is the monthly one.
  static std::string MonthPageLabel(const OptionMonthPage& page);
  // A contract's month as a strike page shows it: year, "/", month, and the series unless it is the monthly one.
  static std::string ContractMonthLabel(const OptionContract& record);

  // Two decimal texts compared as numbers at the finer of their two precisions: 0 when b is below a, 1 when
  // they are equal, 2 when b is above a.
  static int CompareDecimalText(const std::string& a, const std::string& b);
  // A strike text as an integer at a number of decimals (95 at 1 decimal is 950).
  static long long ScaledStrike(const std::string& text, int decimals);
  // Orders of a page's rows: by strike (equal strikes compare equal, so a sort keeps their order), by expiry
  // month (year and month text, as texts).
  static int CompareStrikeAscending(const OptionContract& left, const OptionContract& right);
  static int CompareStrikeDescending(const OptionContract& left, const OptionContract& right);
  static int CompareMonth(const OptionContract& left, const OptionContract& right);
  // Sorts rows by strike, keeping the order of equal strikes.
  static void SortByStrike(std::vector<OptionContract*>& rows, bool ascending);
  // The comparison of two sort values: both read as 32-bit integers (a value outside that range is missing);
  // a missing value comes last in both orders.
  static int CompareItemsAscending(double left, double right);
  static int CompareItemsDescending(double left, double right);
  // Puts both sides of a page in the order of the rows' sort values, one per call row (the missing value for a
  // row that has none): ascending for order 1, descending otherwise, equal values keeping their order. The call
  // and the put of a row move together; a row beyond a side's length adds nothing to that side.
  static void OrderRowsByValues(const std::vector<double>& values, int order, std::vector<OptionContract*>& calls,
                                std::vector<OptionContract*>& puts);

  // Completes, orders and numbers a page's rows before it is shown: a line (year, month and strike) that only
  // one side has gets an empty place on the other side (row number -1, no symbol; owned by the chain), then both
  // sides are ordered (a month page by strike, ascending or descending, again only when that choice changed; a
  // strike page by month) and every row takes its position as its row number.
  void PrepareMonthPage(OptionMonthPage& page, bool ascending);
  void PrepareStrikePage(OptionStrikePage& page);
  // The call row whose strike lies nearest a price (the earlier of equals; rows without a strike skipped); 0
  // when no row has a strike, -1 without rows.
  static int AtTheMoneyRow(const std::vector<OptionContract*>& calls, double price);
  // The top row that centres a money row on a page of pageSize rows out of rowCount: half a page above it, or
  // the last full page when the row lies in the last half page; never below 0.
  static int CentredTopRow(int rowCount, int pageSize, int moneyRow);
  // A top row pulled back so that the last page is full: max(top - (page - (rows - top)), 0) when the rows from
  // top on number page or fewer.
  static int PulledBackTopRow(int rowCount, int pageSize, int top);

  // The days a contract has left: from the trade date to its last trading day, both counted (a last day equal to
  // the trade date gives 1); 0 for an unknown date, a missing last day, or a last day more than three years on.
  static int DaysToExpiry(int tradeDate, int lastTradingDay);
  // The futures of a contract month: the two characters before the first "." of the underlying replaced by the
  // month ("ABC12.XY" and "03" give "ABC03.XY"); empty for an empty month or a "." before position 2.
  static std::string MakeMonthFuturesID(const std::string& underlying, const std::string& month);
  // Keeps a row's arbitrage value of one column on its put: false, and no change flag set, when the value is the
  // one kept; otherwise true, with both sides' change flags set when mark is given (the cell is then drawn as
  // changed) and the put stamped with the mark's stamp. A column outside the arbitrage columns keeps nothing.
  static bool StoreArbitrageValue(OptionContract& call, OptionContract& put, size_t column, double value, bool mark,
                                  std::int64_t stamp);
  // Clears the put's change marks (and the call's of the same column) that have expired at second now, for the
  // columns first to last; the columns cleared, in order.
  static std::vector<size_t> ExpireArbitrageMarks(OptionContract& call, OptionContract& put, size_t first,
                                                  size_t last, std::int64_t now);

  // Change marks of every kind of cell (quote cells, spread cells, arbitrage cells) share one clock: a mark made
  // at second t carries the stamp t + 1 and lasts until the first check at or after second t + 2, so a trader
  // sees it between one and two seconds whenever in the second it came.
  static std::int64_t MarkStamp(std::int64_t now) { return now + 1; }
  static bool IsMarkExpired(std::int64_t stamp, std::int64_t now) { return stamp <= now - 1; }

  // Symbols joined with "," (no trailing comma), as a quote list or a request names them.
  static std::string JoinIds(const std::vector<std::string>& ids);

  // The next first row of automatic paging through rowCount rows, pageSize at a time, from position: one page
  // on, the last full page when a whole page no longer fits, and back to the top after the last page. The same
  // position when every row fits.
  static int NextCyclePosition(int rowCount, int pageSize, int position);

 private:
  void CompleteSides(std::vector<OptionContract*>& calls, std::vector<OptionContract*>& puts);

  std::vector<std::unique_ptr<OptionContract>> m_contracts;  // the month pages' records and the empty places
  std::vector<std::unique_ptr<OptionMonthPage>> m_monthPages;
  std::vector<std::unique_ptr<OptionStrikePage>> m_strikePages;
};
