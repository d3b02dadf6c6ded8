/*
 * Renders a Hong Kong security's quote, five best levels and latest trades as one fixed screen of
 * Big5 bytes, and reports which value fields differ between two such screens. One set of place
 * constants drives both the writing of values and the list of fields, so a value and the field
 * that reports it cover the same bytes. Labels go onto the blank screen first and the values over
 * them. Page ids and the sector directory lead a reader to a page, and both admit just the symbols
 * that pass SimHasTextPage.
 */
#include "sim/market/SimTextPages.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/core/CodePage.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimUniverse.h"

namespace {

constexpr int kSimTextBestLevels = 5;
constexpr int kSimTextRecentTrades = 5;
constexpr int kSimTextPriceWidth = 10;
constexpr int kSimTextVolumeWidth = 12;
constexpr int kSimTextTimeWidth = 8;
constexpr const char* kSimTextDirectoryTop = "港股報價頁";

// Where each value of a page stands: row, column and width in bytes.
struct FieldPlace {
  int row;
  int column;
  int width;
};

constexpr FieldPlace kSimClockPlace{0, 62, 17};
// The order here is a contract: the labels in WriteLabels and the values in SimTextPageText are
// matched to these places by index, so a change here needs the same change in both.
constexpr FieldPlace kSimQuotePlaces[] = {
    {3, 12, kSimTextPriceWidth}, {3, 38, kSimTextPriceWidth},  {3, 64, kSimTextPriceWidth},   // last, change, %
    {4, 12, kSimTextPriceWidth}, {4, 38, kSimTextPriceWidth},  {4, 64, kSimTextPriceWidth},   // open, high, low
    {5, 12, kSimTextPriceWidth}, {5, 38, kSimTextVolumeWidth}, {5, 64, kSimTextVolumeWidth},  // prev, vol, amount
};
constexpr int kSimBestFirstRow = 8;
constexpr int kSimBestColumns[] = {6, 20, 46, 60};  // bid, bid volume, ask, ask volume
// Five trades fill rows 16 to 20, between the headings on row 15 and the rule on row 21; a sixth
// would overwrite that rule.
constexpr int kSimTradeFirstRow = 16;
constexpr int kSimTradeColumns[] = {6, 20, 36};  // time, price, volume

// Rows lie end to end without line breaks: row 3, column 12 is byte 3 * 80 + 12 = 252.
int Position(int row, int column) { return row * kSimTextPageColumns + column; }

// Hong Kong names use a few characters Big5 lacks; the exchange's pages write their common Big5 forms.
std::string Big5Variants(std::string text) {
  static const std::pair<const char*, const char*> kVariants[] = {{"滙", "匯"}};
  // The search resumes where the replacement begins, so a replacement must not contain the text it
  // replaces, or the loop would not end.
  for (const auto& [from, to] : kVariants)
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
      text.replace(at, std::string(from).size(), to);
  return text;
}

// A page being written: Big5 bytes in a blank-filled screen.
class PageWriter {
 public:
  PageWriter() : m_text(kSimTextPageLength, ' ') {}
  // Writes the text from the column, cut to width bytes without splitting a character; right-aligned pads left.
  void Put(int row, int column, const std::string& utf8, int width, bool rightAligned = false) {
    // The variants are replaced before the cut, because the width is measured in Big5 bytes and
    // not in UTF-8 bytes.
    const std::string bytes = FromUtf8(CutToCodePageBytes(Big5Variants(utf8), CodePage::Big5, static_cast<size_t>(width)),
                                       CodePage::Big5);
    // The cut keeps the text within the width, so the pad is not negative: "12.50" in a width of
    // 10 gets a pad of 5.
    const int pad = rightAligned ? width - static_cast<int>(bytes.size()) : 0;
    // Copies the text's own bytes without a bounds check and leaves the rest of the width as it
    // was, so the place and width must lie inside the page.
    std::copy(bytes.begin(), bytes.end(), m_text.begin() + Position(row, column) + pad);
  }
  void Label(int row, int column, const std::string& utf8) {
    Put(row, column, utf8, kSimTextPageColumns - column);
  }
  void Rule(int row) { std::fill_n(m_text.begin() + Position(row, 0), kSimTextPageColumns, '-'); }
  const std::string& Text() const { return m_text; }

 private:
  // Writes replace bytes in place and do not insert any, which keeps the length at
  // kSimTextPageLength and the field positions valid.
  std::string m_text;
};


std::string CountText(std::int64_t value) { return value > 0 ? std::to_string(value) : std::string("--"); }

void WriteLabels(PageWriter& page, const SimSymbol& symbol) {
  page.Label(0, 1, symbol.id + "  " + symbol.name);
  page.Rule(1);
  const char* labels[] = {"成交價", "漲跌", "漲跌幅", "開盤", "最高", "最低", "昨收", "成交量", "成交額"};
  // A label starts ten columns before its value and is not cut there, so it must stay within ten
  // Big5 bytes to keep out of the value's field.
  for (size_t i = 0; i < std::size(labels); ++i)
    page.Label(kSimQuotePlaces[i].row, kSimQuotePlaces[i].column - 10, labels[i]);
  // Column headings stand over the right end of their values.
  const char* bestHeads[] = {"買價", "買量", "賣價", "賣量"};
  for (int i = 0; i < 4; ++i) page.Put(kSimBestFirstRow - 1, kSimBestColumns[i], bestHeads[i], kSimTextPriceWidth, true);
  page.Rule(kSimTradeFirstRow - 2);
  const char* tradeHeads[] = {"時間", "成交價", "單量"};
  const int tradeWidths[] = {kSimTextPriceWidth, kSimTextPriceWidth, kSimTextVolumeWidth};
  for (int i = 0; i < 3; ++i) page.Put(kSimTradeFirstRow - 1, kSimTradeColumns[i], tradeHeads[i], tradeWidths[i], true);
  page.Rule(kSimTextPageRows - 2);
  page.Label(kSimTextPageRows - 1, 1, "模擬交易所文字頁  輸入頁碼後按 Enter 換頁");
}

}  // namespace

bool SimHasTextPage(const SimSymbol& symbol) {
  return symbol.exchange == kSimExchHK && symbol.type == kSimTypeHKSecurity;
}

int SimTextPageId(const SimSymbol& symbol) { return SimHasTextPage(symbol) ? symbol.index + 1 : 0; }

// Reverses SimTextPageId, which relies on a symbol's index being its position in Symbols(): id 42
// reads element 41. An id in range whose symbol has no page gives null too.
const SimSymbol* SimTextPageSymbol(const CSimUniverse& universe, int pageId) {
  const auto& symbols = universe.Symbols();
  if (pageId < 1 || pageId > static_cast<int>(symbols.size())) return nullptr;
  const SimSymbol& symbol = symbols[static_cast<size_t>(pageId - 1)];
  return SimHasTextPage(symbol) ? &symbol : nullptr;
}

// For the symbol at index 41 this gives "V1=42;V2=30;V3=80;V4=23".
std::string SimTextPageAttr(const SimSymbol& symbol) {
  if (!SimHasTextPage(symbol)) return std::string();
  return "V1=" + std::to_string(SimTextPageId(symbol)) + ";V2=" + std::to_string(kSimTextPageInfoId) +
         ";V3=" + std::to_string(kSimTextPageColumns) + ";V4=" + std::to_string(kSimTextPageRows);
}

std::vector<SimTextGroup> SimTextPageDirectory(const CSimUniverse& universe, int exchange) {
  if (exchange != kSimExchHK) return {};
  SimTextGroup top;
  top.name = kSimTextDirectoryTop;
  // One sub-group per sector, in the order the sectors first appear.
  std::map<std::string, size_t> bySector;
  for (const SimSymbol* symbol : universe.OfExchange(exchange)) {
    if (!SimHasTextPage(*symbol)) continue;
    // The map keeps each sector's position in subGroups. For a known sector emplace changes
    // nothing and returns the earlier position, so sectors A, B, A give groups 0, 1 and 0 again.
    // Positions stay valid when push_back moves the groups, where pointers would not.
    auto [it, added] = bySector.emplace(symbol->sector, top.subGroups.size());
    if (added) top.subGroups.push_back(SimTextGroup{symbol->sector, {}, {}});
    top.subGroups[it->second].symbols.push_back(symbol->id);
  }
  return {top};
}

// Built once, on the first call: the clock, 9 quote values, 20 best-level cells and 15 trade
// cells, 45 fields in all. The widths must match those SimTextPageText writes with, or a change
// beyond a field's end would go unreported.
const std::vector<SimTextField>& SimTextPageFields() {
  static const std::vector<SimTextField> fields = [] {
    std::vector<SimTextField> out;
    out.push_back({Position(kSimClockPlace.row, kSimClockPlace.column), kSimClockPlace.width});
    for (const FieldPlace& place : kSimQuotePlaces) out.push_back({Position(place.row, place.column), place.width});
    for (int level = 0; level < kSimTextBestLevels; ++level)
      for (int i = 0; i < 4; ++i)
        out.push_back({Position(kSimBestFirstRow + level, kSimBestColumns[i]), kSimTextPriceWidth});
    for (int trade = 0; trade < kSimTextRecentTrades; ++trade) {
      out.push_back({Position(kSimTradeFirstRow + trade, kSimTradeColumns[0]), kSimTextPriceWidth});
      out.push_back({Position(kSimTradeFirstRow + trade, kSimTradeColumns[1]), kSimTextPriceWidth});
      out.push_back({Position(kSimTradeFirstRow + trade, kSimTradeColumns[2]), kSimTextVolumeWidth});
    }
    return out;
  }();
  return fields;
}

std::string SimTextPageText(const CSimMarket& market, const SimSymbol& symbol) {
  PageWriter page;
  WriteLabels(page, symbol);
  const SimQuote q = market.Quote(symbol);
  const int d = symbol.decimals;
  char clock[32];
  // Splits the date by its decimal digits: 20240315 becomes 2024/03/15.
  std::snprintf(clock, sizeof clock, "%04d/%02d/%02d %s", q.date / 10000, q.date / 100 % 100, q.date % 100,
                SimTimeText(q.time).substr(0, 5).c_str());
  if (q.date > 0) page.Put(kSimClockPlace.row, kSimClockPlace.column, clock, kSimClockPlace.width);
  const bool traded = q.last > 0;
  std::string percent = "--";
  // The previous close is the divisor, so without one the percentage stays "--". A last of 10250
  // against 10000 shows "+2.50%".
  if (traded && q.prevClose > 0) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.2f%%", 100.0 * static_cast<double>(q.last - q.prevClose) /
                                                    static_cast<double>(q.prevClose));
    percent = text;
  }
  char amount[32];
  std::snprintf(amount, sizeof amount, "%.0f", q.amount);
  const std::string values[] = {
      SimShownPriceText(q.last, d),  traded ? SimSignedPriceText(q.last - q.prevClose, d) : "--", percent,
      SimShownPriceText(q.open, d),  SimShownPriceText(q.high, d), SimShownPriceText(q.low, d),
      SimShownPriceText(q.prevClose, d), CountText(q.volume), traded ? std::string(amount) : "--",
  };
  for (size_t i = 0; i < std::size(values); ++i)
    page.Put(kSimQuotePlaces[i].row, kSimQuotePlaces[i].column, values[i], kSimQuotePlaces[i].width, true);
  for (int level = 0; level < kSimTextBestLevels; ++level) {
    const std::string cells[] = {SimShownPriceText(q.best5.bid[level], d), CountText(q.best5.bidVolume[level]),
                                 SimShownPriceText(q.best5.ask[level], d), CountText(q.best5.askVolume[level])};
    for (int i = 0; i < 4; ++i)
      page.Put(kSimBestFirstRow + level, kSimBestColumns[i], cells[i], kSimTextPriceWidth, true);
  }
  const CSimTickLog& ticks = market.Ticks(symbol);
  // The newest trade comes first: with three trades, elements 2, 1 and 0 go to rows 16, 17 and 18
  // and the other two rows stay blank. A new trade moves the older ones down, so one trade can
  // change many fields.
  for (int n = 0; n < kSimTextRecentTrades && static_cast<size_t>(n) < ticks.size(); ++n) {
    const SimTick tick = ticks[ticks.size() - 1 - static_cast<size_t>(n)];
    const int row = kSimTradeFirstRow + n;
    page.Put(row, kSimTradeColumns[0], SimTimeText(tick.time), kSimTextPriceWidth, true);
    page.Put(row, kSimTradeColumns[1], SimShownPriceText(tick.price, d), kSimTextPriceWidth, true);
    page.Put(row, kSimTradeColumns[2], CountText(tick.volume), kSimTextVolumeWidth, true);
  }
  return page.Text();
}

// A field is reported whole even if one byte differs. Labels are not compared, so a changed name
// would not show up here.
std::vector<SimTextField> SimTextPageChanges(const std::string& before, const std::string& after) {
  std::vector<SimTextField> changed;
  for (const SimTextField& field : SimTextPageFields()) {
    // The length test must come first, as compare throws when the position is past the end of a
    // string. A page too short for a field counts as changed, so an empty earlier page reports all
    // 45 fields.
    const size_t end = static_cast<size_t>(field.position + field.length);
    if (before.size() < end || after.size() < end ||
        before.compare(static_cast<size_t>(field.position), static_cast<size_t>(field.length), after,
                       static_cast<size_t>(field.position), static_cast<size_t>(field.length)) != 0)
      changed.push_back(field);
  }
  return changed;
}
