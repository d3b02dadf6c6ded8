// The program's side of an account trade query's answer from arbitrary bytes: what the trade-service plug-in
// hands the trade centre, its typed rows of texts (the plug-in's own reading of the broker's answer has a target
// of its own). The first byte picks the securities or the futures query; the rest are records split by 0x1E,
// their texts split by 0x1F: the first record the answer's code and description texts, each further one a row.
// Never a crash; every order the centre keeps has quantities an order can have (what was filled and what was
// cancelled within what was ordered), every fill a quantity of its own, and the answer's texts read back.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ext/trade/Order.h"
#include "ext/trade/TSTradeQuery.h"
#include "ext/trade/TradeDayQuery.h"
#include "fuzz/QuietLog.h"
#include "plugins/interface/ITSObj.h"

namespace {

constexpr char kRecordEnd = '\x1e';
constexpr char kTextEnd = '\x1f';

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1) {
    parts.push_back(text.substr(from, at - from));
  }
  parts.push_back(text.substr(from));
  return parts;
}

void CheckOrder(const COrder& o) {
  if (o.quantity < 0 || o.filled < 0 || o.cancelled < 0) std::abort();
  if (static_cast<long long>(o.filled) + o.cancelled > o.quantity) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = QuietMainLog();
  (void)quiet;
  if (size < 1) return 0;
  const bool futures = (data[0] & 1) != 0;
  const std::vector<std::string> records = Split(std::string(reinterpret_cast<const char*>(data) + 1, size - 1),
                                                 kRecordEnd);
  TSResultData answer;
  const std::vector<std::string> head = Split(records[0], kTextEnd);
  answer.errCode = head[0];
  if (head.size() > 1) answer.desc = head[1];
  for (std::size_t r = 1; r < records.size(); ++r) {
    const std::vector<std::string> texts = Split(records[r], kTextEnd);
    const int own = static_cast<int>(texts.size()) - CResultCache::kBaseTexts;
    auto row = std::make_unique<CResultCache>(own > 0 ? own : 0);
    for (int n = 1; n <= static_cast<int>(texts.size()) && n <= row->TextCount(); ++n) row->Text(n) = texts[n - 1];
    answer.rows.push_back(std::move(row));
  }
  std::vector<COrder> orders;
  std::vector<COrder> fills;
  CTradeDayQuery::TakeRows(answer, futures, &orders, &fills);
  for (const COrder& order : orders) CheckOrder(order);
  for (const COrder& fill : fills) {
    if (fill.quantity < 0 || fill.filled != fill.quantity) std::abort();
  }
  (void)CTSTradeQuery::AnswerText(answer.errCode);
  (void)CTSTradeQuery::AnswerText(answer.desc);
  return 0;
}
