/*
 * Turns a Taiwan stock's quote into a page of fixed-length cell records, and supplies the page's
 * id, its attributes and the HTML template that shows it. SimCellPageRecords fills one zeroed
 * buffer through PutRecord, and SimCellPageChanges compares two such buffers to find the cells to
 * send again. Records, labels and template ids are tied together by the cell number alone, so a
 * change in the order of cells has to be made in all of them.
 */
#include "sim/market/SimCellPages.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/core/CodePage.h"
#include "platform/core/XmlEscape.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimUniverse.h"

namespace {

// Indexed by cell number, so the order has to match the values of SimCell.
constexpr const char* kSimCellLabels[kSimCellCount] = {"名稱", "時間", "成交", "漲跌", "漲幅", "總量",
                                                       "開盤", "最高", "最低", "昨收", "買進", "賣出"};

// The flag of a price against the reference: up, down or neither.
int PriceFlag(std::int64_t price, std::int64_t reference) {
  // A price of zero means there is none yet; without this test it would be flagged as down.
  if (price <= 0 || reference <= 0 || price == reference) return 0;
  return price > reference ? kSimCellFlagUp : kSimCellFlagDown;
}

// Writes one cell in place: Big5 text first, then the flag as two bytes in the machine's byte
// order. The buffer must already be full size and zeroed, since nothing here grows it or clears
// old text.
void PutRecord(std::string& records, int cell, const std::string& utf8, int flag) {
  // Cutting to one byte less than the text area leaves a zero from the buffer's fill as the
  // terminator.
  const std::string bytes =
      FromUtf8(CutToCodePageBytes(utf8, CodePage::Big5, static_cast<size_t>(kSimCellTextBytes - 1)), CodePage::Big5);
  char* record = records.data() + static_cast<size_t>(cell) * kSimCellRecordLength;
  std::memcpy(record, bytes.data(), bytes.size());
  const std::uint16_t value = static_cast<std::uint16_t>(flag);
  std::memcpy(record + kSimCellTextBytes, &value, sizeof value);
}

}  // namespace

bool SimHasCellPage(const SimSymbol& symbol) { return symbol.exchange == kSimExchTW && symbol.kind == SimKind::Stock; }

int SimCellPageId(const SimSymbol& symbol) { return SimHasCellPage(symbol) ? kSimCellPageFirstId + symbol.index : 0; }

// The reverse of SimCellPageId, which works only while a symbol's index is its position in the
// universe's list. An id can fall in range and still belong to a symbol without a page, so that is
// tested again at the end.
const SimSymbol* SimCellPageSymbol(const CSimUniverse& universe, int pageId) {
  const auto& symbols = universe.Symbols();
  const int index = pageId - kSimCellPageFirstId;
  if (index < 0 || index >= static_cast<int>(symbols.size())) return nullptr;
  const SimSymbol& symbol = symbols[static_cast<size_t>(index)];
  return SimHasCellPage(symbol) ? &symbol : nullptr;
}

std::string SimCellPageAttr(const SimSymbol& symbol) {
  if (!SimHasCellPage(symbol)) return std::string();
  return "Type=\"1\" V1=\"" + std::to_string(SimCellPageId(symbol)) + "\" V2=\"" +
         std::to_string(kSimInfoCellPageTemplate) + "\"";
}

std::string SimCellPageRecords(const CSimMarket& market, const SimSymbol& symbol) {
  std::string records(static_cast<size_t>(kSimCellCount) * kSimCellRecordLength, '\0');
  const SimQuote q = market.Quote(symbol);
  const int d = symbol.decimals;
  // Guards the change and percent cells: with a last price of 0, the difference would read as a
  // fall by the whole previous close.
  const bool traded = q.last > 0;
  const int lastFlag = PriceFlag(q.last, q.prevClose);
  std::string percent = "--";
  if (traded && q.prevClose > 0) {
    char text[32];
    // The sign is always printed: 515000 against 500000 gives "+3.00%", and an unchanged price
    // "+0.00%".
    std::snprintf(text, sizeof text, "%+.2f%%",
                  100.0 * static_cast<double>(q.last - q.prevClose) / static_cast<double>(q.prevClose));
    percent = text;
  }
  PutRecord(records, static_cast<int>(SimCell::Name), symbol.code + " " + symbol.name, 0);
  PutRecord(records, static_cast<int>(SimCell::Time), q.time > 0 ? SimTimeText(q.time) : "--", 0);
  PutRecord(records, static_cast<int>(SimCell::Last), SimShownPriceText(q.last, d), lastFlag);
  PutRecord(records, static_cast<int>(SimCell::Change), traded ? SimSignedPriceText(q.last - q.prevClose, d) : "--", lastFlag);
  PutRecord(records, static_cast<int>(SimCell::Percent), percent, lastFlag);
  PutRecord(records, static_cast<int>(SimCell::Volume), q.volume > 0 ? std::to_string(q.volume) : "--", 0);
  PutRecord(records, static_cast<int>(SimCell::Open), SimShownPriceText(q.open, d), PriceFlag(q.open, q.prevClose));
  PutRecord(records, static_cast<int>(SimCell::High), SimShownPriceText(q.high, d), PriceFlag(q.high, q.prevClose));
  PutRecord(records, static_cast<int>(SimCell::Low), SimShownPriceText(q.low, d), PriceFlag(q.low, q.prevClose));
  PutRecord(records, static_cast<int>(SimCell::Reference), SimShownPriceText(q.prevClose, d), 0);
  PutRecord(records, static_cast<int>(SimCell::Bid), SimShownPriceText(q.best5.bid[0], d), PriceFlag(q.best5.bid[0], q.prevClose));
  PutRecord(records, static_cast<int>(SimCell::Ask), SimShownPriceText(q.best5.ask[0], d), PriceFlag(q.best5.ask[0], q.prevClose));
  return records;
}

// Returns a pair of cell number and 1 for each cell that differs; neighbouring cells are not
// merged into one run.
std::vector<std::pair<int, int>> SimCellPageChanges(const std::string& before, const std::string& after) {
  std::vector<std::pair<int, int>> changed;
  for (int cell = 0; cell < kSimCellCount; ++cell) {
    const size_t at = static_cast<size_t>(cell) * kSimCellRecordLength;
    const size_t end = at + kSimCellRecordLength;
    // A buffer too short to hold the cell counts as a change, so an empty earlier page reports
    // every cell. The whole record is compared, so a new flag under the same text also counts, and
    // equal cells match only because their padding is zeroed.
    if (before.size() < end || after.size() < end ||
        before.compare(at, kSimCellRecordLength, after, at, kSimCellRecordLength) != 0)
      changed.emplace_back(cell, 1);
  }
  return changed;
}

std::string SimCellPageTemplateXml() {
  // Two columns of label and cell; the cell ids count from sp001 in the records' order.
  std::string html =
      "<style>table.fp{border-collapse:collapse;margin:8px}table.fp td{padding:3px 12px;border-bottom:1px solid "
      "#808080}td.lb{opacity:0.7}td[id^=sp]{text-align:right;min-width:7em}.tr{color:#ff4040}.tg{color:#20c020}</style>"
      "<table class=\"fp\">";
  char id[8];
  for (int cell = 0; cell < kSimCellCount; cell += 2) {
    html += "<tr>";
    // The second bound ends the last row early if the number of cells is odd.
    for (int c = cell; c < cell + 2 && c < kSimCellCount; ++c) {
      // Cells count from 0 and ids from 1, so cell 0 is sp001 and cell 11 is sp012.
      std::snprintf(id, sizeof id, "sp%03d", c + 1);
      html += std::string("<td class=\"lb\">") + kSimCellLabels[c] + "</td><td id=\"" + id + "\">--</td>";
    }
    html += "</tr>";
  }
  html += "</table>";
  // The HTML travels as text inside the XML; unescaped, its tags would be parsed as elements of
  // the template.
  return "<FixPage><Template>" + EscapeXmlText(html) + "</Template></FixPage>";
}
