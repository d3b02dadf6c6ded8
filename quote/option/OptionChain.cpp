/*
 * Builds the option chain from loaded symbols and does the ordering, marking and paging arithmetic
 * for showing it. Build turns each usable symbol into a contract record owned by m_contracts and
 * files a raw pointer to it on one month page and one strike page. A page is then prepared:
 * missing calls or puts are filled with placeholders, both sides are sorted alike and the lines
 * are renumbered. The remaining functions work on the records or plain numbers passed to them, so
 * they need no built chain.
 */
#include "quote/option/OptionChain.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>

#include "ext/base/KVLog.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"

namespace {

std::string Cut(const std::string& text, size_t width) { return text.size() > width ? text.substr(0, width) : text; }

// Counts the characters after the first dot: "42.50" gives 2, "42" gives 0.
int DecimalsOf(const std::string& text) {
  const size_t dot = text.find('.');
  return dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
}

// Days since 1970-01-01 of a YYYYMMDD date (the proleptic Gregorian calendar).
long long DayOf(int date) {
  long long y = date / 10000;
  const int m = date / 100 % 100;
  const int d = date % 100;
  // January and February count as the end of the year before, which puts the leap day last in its
  // year and lets one month formula serve leap and common years. The closing constant shifts the
  // count so that 19700101 gives 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

constexpr int kMissingItem = INT_MIN;
constexpr int kMissingFirst = 1000;  // a missing left value goes after the right one
constexpr int kMissingSecond = -1000;
constexpr int kSortOrderAscending = 1;

int ItemOf(double value) {
  // Written as a negated range test so that NaN, which fails both comparisons, also counts as
  // missing, and the cast below never sees a value an int cannot hold. The fraction is dropped:
  // 1.2 and 1.9 compare as equal items.
  if (!(value >= static_cast<double>(INT_MIN) && value <= static_cast<double>(INT_MAX))) return kMissingItem;
  return static_cast<int>(value);
}

}  // namespace

// Pages hold bare pointers into m_contracts, so a contract pointer kept by a caller dangles after
// this call, and therefore also after Build, which starts with it.
void COptionChain::Free() {
  m_strikePages.clear();
  m_monthPages.clear();
  m_contracts.clear();
}

void COptionChain::Build(const std::vector<LoadedSymbol>& symbols) {
  Free();
  for (size_t i = 0; i < symbols.size(); ++i) {
    const std::string text = TrimWhitespace(symbols[i].second);
    if (text.empty()) continue;
    std::map<std::string, std::string> items;
    CStockKey::ParseExtAttr(text, items);
    // The year, month, strike and call-or-put fields are all required; a symbol lacking one gets
    // no record. The index set below still counts skipped symbols, since it is the position in the
    // input list.
    if (!items.count("V1") || !items.count("V2") || !items.count("V3") || !items.count("V4")) continue;
    auto record = std::make_unique<OptionContract>();
    record->index = static_cast<int>(i);
    record->symbol = Cut(symbols[i].first, option::kSymbolWidth);
    record->year = std::atoi(items["V1"].c_str());
    record->month = Cut(items["V2"], option::kMonthWidth);
    record->strike = Cut(items["V3"], option::kStrikeWidth);
    record->isCall = EqualsNoCase(items["V4"], "C") ? 1 : 0;
    record->series = Cut(items.count("V5") && items.count("V6") ? items["V5"] + items["V6"] : option::kMonthlySeries,
                         option::kSeriesWidth);
    // The raw pointer is taken before the move; it stays valid as the vector grows, because only
    // the owning pointers are relocated.
    OptionContract* contract = record.get();
    m_contracts.push_back(std::move(record));

    // The month page: pages stay in the text order of code and series.
    const std::string code = Cut(std::to_string(contract->year) + "/" + contract->month, option::kMonthCodeWidth);
    const std::string key = Lower(code + contract->series);
    // Finds the first page whose key is not below the new one. That is either the contract's own
    // page or the spot where inserting a new page keeps the order, so no sort is needed
    // afterwards.
    auto month = std::find_if(m_monthPages.begin(), m_monthPages.end(),
                              [&key](const auto& page) { return Lower(page->monthCode + page->series) >= key; });
    if (month == m_monthPages.end() || Lower((*month)->monthCode + (*month)->series) != key) {
      auto page = std::make_unique<OptionMonthPage>();
      page->monthCode = code;
      page->series = Cut(contract->series, option::kPageSeriesWidth);
      month = m_monthPages.insert(month, std::move(page));
    }
    ((**month).*(contract->isCall ? &OptionMonthPage::calls : &OptionMonthPage::puts)).push_back(contract);

    // The strike page: pages stay in numeric order.
    auto strike = std::find_if(m_strikePages.begin(), m_strikePages.end(), [&contract](const auto& page) {
      return CompareDecimalText(page->strike, contract->strike) != 2;  // the page's strike is not below
    });
    // Strikes match by number, not by spelling: "42.5" and "42.50" both scale to 4250 and share a
    // page, which keeps the strike text of the first contract filed on it.
    if (strike == m_strikePages.end() || CompareDecimalText((*strike)->strike, contract->strike) != 1) {
      auto page = std::make_unique<OptionStrikePage>();
      page->strike = contract->strike;
      strike = m_strikePages.insert(strike, std::move(page));
    }
    ((**strike).*(contract->isCall ? &OptionStrikePage::calls : &OptionStrikePage::puts)).push_back(contract);
  }
}

// Picks the first page of the monthly series, falling back to the first page of any series; -1
// means there are no pages.
int COptionChain::DefaultMonthPage() const {
  for (size_t i = 0; i < m_monthPages.size(); ++i)
    if (EqualsNoCase(m_monthPages[i]->series, option::kMonthlySeries)) return static_cast<int>(i);
  return m_monthPages.empty() ? -1 : 0;
}

std::string COptionChain::MonthPageLabel(const OptionMonthPage& page) {
  return EqualsNoCase(page.series, option::kMonthlySeries) ? page.monthCode : page.monthCode + page.series;
}

// Brings a strike to an integer with the given number of decimals, so strikes compare exactly.
// Both sides of a comparison must use the same count: against "42.5" the text "42" becomes 420,
// against 425.
long long COptionChain::ScaledStrike(const std::string& text, int decimals) {
  if (decimals == 0) return std::atoi(text.c_str());
  const double scale = std::pow(10.0, decimals);
  if (text.find('.') == std::string::npos) return static_cast<long long>(std::atoi(text.c_str()) * scale);
  // A decimal text read as a number is a hair off its value (42.5 exactly, 0.3 not): rounding to the scale
  // keeps the scaled value the text writes.
  return static_cast<long long>(std::llround(std::atof(text.c_str()) * scale));
}

// Returns 0 when a is greater, 1 when they are equal and 2 when a is smaller. This is not the sign
// convention of the Compare functions below, so it cannot serve as a sort comparator.
int COptionChain::CompareDecimalText(const std::string& a, const std::string& b) {
  const int decimals = std::max(DecimalsOf(a), DecimalsOf(b));
  const long long left = ScaledStrike(a, decimals);
  const long long right = ScaledStrike(b, decimals);
  return right < left ? 0 : right == left ? 1 : 2;
}

int COptionChain::CompareStrikeAscending(const OptionContract& left, const OptionContract& right) {
  const int decimals = std::max(DecimalsOf(left.strike), DecimalsOf(right.strike));
  const long long diff = ScaledStrike(left.strike, decimals) - ScaledStrike(right.strike, decimals);
  return diff < 0 ? -1 : diff > 0 ? 1 : 0;
}

// Equal strikes compare equal: an order that calls them unequal both ways breaks what a sort relies on.
int COptionChain::CompareStrikeDescending(const OptionContract& left, const OptionContract& right) {
  return -CompareStrikeAscending(left, right);
}

// Year and month are joined and compared as text, so "202409" comes before "202410" as long as
// months are written with the same number of digits.
int COptionChain::CompareMonth(const OptionContract& left, const OptionContract& right) {
  return (std::to_string(left.year) + left.month).compare(std::to_string(right.year) + right.month);
}

void COptionChain::SortByStrike(std::vector<OptionContract*>& rows, bool ascending) {
  std::stable_sort(rows.begin(), rows.end(), [ascending](const OptionContract* a, const OptionContract* b) {
    return (ascending ? CompareStrikeAscending(*a, *b) : CompareStrikeDescending(*a, *b)) < 0;
  });
}

// Only the sign of the result matters to the sort. A missing value goes last here and in the
// descending variant alike, which is why that one is not simply this result negated.
int COptionChain::CompareItemsAscending(double left, double right) {
  const int a = ItemOf(left);
  const int b = ItemOf(right);
  if (a == kMissingItem) return b == kMissingItem ? 0 : kMissingFirst;
  if (b == kMissingItem) return kMissingSecond;
  return a < b ? -1 : a > b ? 1 : 0;
}

int COptionChain::CompareItemsDescending(double left, double right) {
  const int a = ItemOf(left);
  const int b = ItemOf(right);
  if (a == kMissingItem) return b == kMissingItem ? 0 : kMissingFirst;
  if (b == kMissingItem) return kMissingSecond;
  return a > b ? -1 : a < b ? 1 : 0;
}

std::string COptionChain::ContractMonthLabel(const OptionContract& record) {
  return Cut(std::to_string(record.year) + "/" + record.month, option::kMonthCodeWidth) +
         (EqualsNoCase(record.series, option::kMonthlySeries) ? "" : record.series);
}

// Sorts line numbers rather than records, then applies the one permutation to both sides, so a
// call and its put stay on the same line. Values 3, missing, 1 give the line order 2, 0, 1
// ascending and 0, 2, 1 descending. Lines beyond the shorter of values and calls are dropped from
// both sides.
void COptionChain::OrderRowsByValues(const std::vector<double>& values, int order,
                                     std::vector<OptionContract*>& calls, std::vector<OptionContract*>& puts) {
  std::vector<size_t> rows(std::min(values.size(), calls.size()));
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = i;
  const bool ascending = order == kSortOrderAscending;
  std::stable_sort(rows.begin(), rows.end(), [&values, ascending](size_t a, size_t b) {
    return (ascending ? CompareItemsAscending(values[a], values[b]) : CompareItemsDescending(values[a], values[b])) < 0;
  });
  std::vector<OptionContract*> sortedCalls, sortedPuts;
  sortedCalls.reserve(rows.size());
  sortedPuts.reserve(rows.size());
  for (size_t row : rows) {
    sortedCalls.push_back(calls[row]);
    if (row < puts.size()) sortedPuts.push_back(puts[row]);
  }
  calls = std::move(sortedCalls);
  puts = std::move(sortedPuts);
}

// Counts both end days: the same date gives 1, and 20240228 to 20240301 gives 3 because of the
// leap day. An unusable date gives 0, and a last day already past gives 0 or less.
int COptionChain::DaysToExpiry(int tradeDate, int lastTradingDay) {
  if (tradeDate <= 0 || tradeDate == option::kNoDate) return 0;
  if (lastTradingDay <= 0 || lastTradingDay == kMissingInt || lastTradingDay == option::kNoDate) return 0;
  if (lastTradingDay / 10000 - tradeDate / 10000 > option::kMaxExpiryYears) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Last date greater than trade date over 3 years!");
    return 0;
  }
  return static_cast<int>(DayOf(lastTradingDay) - DayOf(tradeDate)) + 1;
}

std::string COptionChain::MakeMonthFuturesID(const std::string& underlying, const std::string& month) {
  if (month.empty() || underlying.empty()) return std::string();
  const size_t dot = underlying.find('.');
  if (dot == std::string::npos || dot < 2) return std::string();
  // Swaps the two characters before the first dot for the month: "AB00.X" with "2409" becomes
  // "AB2409.X". The check above ensures those two characters exist.
  return underlying.substr(0, dot - 2) + month + underlying.substr(dot);
}

// The put's record holds the line's value and time stamp, while the changed flag is set on both
// records. FALSE tells the caller that nothing changed. With mark off the value is stored and any
// earlier mark is left as it was.
bool COptionChain::StoreArbitrageValue(OptionContract& call, OptionContract& put, size_t column, double value,
                                       bool mark, std::int64_t stamp) {
  if (column >= option::kArbitrageColumns || put.arbitrage[column] == value) return false;
  put.arbitrage[column] = value;
  if (mark) {
    put.changed[column] = 1;
    call.changed[column] = 1;
    put.markStamps[column] = stamp;
  }
  return true;
}

// The range includes last and is cut at the column count. Expiry is judged by the put's flag and
// stamp alone, matching where the store function keeps them; the result lists just the columns
// whose marks were cleared.
std::vector<size_t> COptionChain::ExpireArbitrageMarks(OptionContract& call, OptionContract& put, size_t first,
                                                       size_t last, std::int64_t now) {
  std::vector<size_t> cleared;
  for (size_t c = first; c <= last && c < option::kArbitrageColumns; ++c) {
    if (put.changed[c] == 0 || !IsMarkExpired(put.markStamps[c], now)) continue;
    put.changed[c] = 0;
    call.changed[c] = 0;
    cleared.push_back(c);
  }
  return cleared;
}

std::string COptionChain::JoinIds(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
  return text;
}

// With 25 rows and a page of 10 the positions run 0, 10, 15, 0: the step to 20 is held at 15 so
// that the page stays full. When all rows fit on one page the position stays put.
int COptionChain::NextCyclePosition(int rowCount, int pageSize, int position) {
  if (pageSize <= 0 || pageSize >= rowCount) return position;
  const int largest = std::max(rowCount - pageSize, 0);
  // The last page on show wraps to the top; a page that would run past the end shows the last full page.
  if (position + pageSize >= rowCount) return 0;
  return std::min(position + pageSize, largest);
}

namespace {

bool SameLine(const OptionContract& a, const OptionContract& b) {
  return a.year == b.year && a.month == b.month && a.strike == b.strike;
}

// Makes index the record's line on its page, replacing the input position Build gave it.
// Placeholders keep -1, which is what tells them from real contracts.
void Renumber(std::vector<OptionContract*>& calls, std::vector<OptionContract*>& puts) {
  for (size_t i = 0; i < calls.size(); ++i)
    if (calls[i]->index >= 0) calls[i]->index = static_cast<int>(i);
  for (size_t i = 0; i < puts.size(); ++i)
    if (puts[i]->index >= 0) puts[i]->index = static_cast<int>(i);
}

}  // namespace

// Every line is completed, also when both sides hold as many rows: calls at 100 to 120 and puts at 110 to 130
// are three a side, and still each side lacks a line.
void COptionChain::CompleteSides(std::vector<OptionContract*>& calls, std::vector<OptionContract*>& puts) {
  // A placeholder copies what identifies the line and has no symbol. It is owned by m_contracts
  // like a real record, so it lives until Free.
  const auto placeholder = [this](const OptionContract& other, int isCall) {
    auto record = std::make_unique<OptionContract>();
    record->index = -1;
    record->year = other.year;
    record->month = other.month;
    record->strike = other.strike;
    record->series = other.series;
    record->isCall = isCall;
    OptionContract* made = record.get();
    m_contracts.push_back(std::move(record));
    return made;
  };
  const std::vector<OptionContract*> givenPuts = puts;
  for (OptionContract* put : givenPuts)
    if (std::none_of(calls.begin(), calls.end(), [put](const OptionContract* c) { return SameLine(*c, *put); }))
      calls.push_back(placeholder(*put, 1));
  // This pass sees the calls just added as well, but each of those was made from an existing put
  // and so finds its match.
  const std::vector<OptionContract*> givenCalls = calls;
  for (OptionContract* call : givenCalls)
    if (std::none_of(puts.begin(), puts.end(), [call](const OptionContract* p) { return SameLine(*p, *call); }))
      puts.push_back(placeholder(*call, 0));
}

// The order of steps matters: placeholders are appended at the end, so they must be in before the
// sort moves them to their strikes, and numbering comes last because it records the final
// positions. On a repeated call the sides are already complete and the sort is skipped unless the
// direction changed.
void COptionChain::PrepareMonthPage(OptionMonthPage& page, bool ascending) {
  CompleteSides(page.calls, page.puts);
  if (!page.ordered || page.ascending != ascending) {
    SortByStrike(page.calls, ascending);
    SortByStrike(page.puts, ascending);
    page.ordered = true;
    page.ascending = ascending;
  }
  Renumber(page.calls, page.puts);
}

void COptionChain::PrepareStrikePage(OptionStrikePage& page) {
  CompleteSides(page.calls, page.puts);
  // A strike page has a single order, by month, so one flag is enough and there is no direction to
  // remember.
  if (!page.ordered) {
    const auto byMonth = [](const OptionContract* a, const OptionContract* b) { return CompareMonth(*a, *b) < 0; };
    std::stable_sort(page.calls.begin(), page.calls.end(), byMonth);
    std::stable_sort(page.puts.begin(), page.puts.end(), byMonth);
    page.ordered = true;
  }
  Renumber(page.calls, page.puts);
}

int COptionChain::AtTheMoneyRow(const std::vector<OptionContract*>& calls, double price) {
  if (calls.empty()) return -1;
  int best = 0;
  double nearest = -1;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i] == nullptr || calls[i]->strike.empty()) continue;
    const double distance = std::fabs(std::atof(calls[i]->strike.c_str()) - price);
    if (nearest < 0 || distance < nearest) {
      nearest = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int COptionChain::CentredTopRow(int rowCount, int pageSize, int moneyRow) {
  // With 30 rows and a page of 10, money row 15 gives top 10, and row 28 gives 20, since centring
  // it would leave blank lines below. Row 2 would give -3, which the clamp turns into 0.
  const int top = rowCount + pageSize / 2 - moneyRow < pageSize ? rowCount - pageSize : moneyRow - pageSize / 2;
  return std::max(top, 0);
}

int COptionChain::PulledBackTopRow(int rowCount, int pageSize, int top) {
  // When too few rows remain below top to fill the page, top moves up by the shortfall: 30 rows, a
  // page of 10 and top 25 leave 5 rows, so top becomes 20. The clamp covers lists shorter than a
  // page.
  if (top > 0 && rowCount - top <= pageSize) return std::max(top - (pageSize - (rowCount - top)), 0);
  return top;
}
