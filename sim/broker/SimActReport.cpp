/*
 * Turns one order-desk event into the text of a trade-message report. The status comes from
 * comparing the event with the order's previous one; it is then passed in with two quantities, and
 * a header and a body are built field by field and joined into raw text with control bytes. A last
 * step spells that text in hex digits for the page. Nothing is remembered between calls, so the
 * caller has to supply each order's previous event.
 */
#include "sim/broker/SimActReport.h"

#include <chrono>
#include <ctime>

#include "platform/core/StrFormat.h"
#include "sim/broker/SimFutureBook.h"
#include "sim/broker/SimStockBook.h"

namespace {

constexpr char kSeparator = '\x05';
constexpr char kFieldEnd = '\x07';
constexpr char kValueMark = '\x06';

// Header fields.
constexpr int kTagClass = 1;
constexpr int kTagMsgId = 3;
constexpr int kTagMsgKey = 4;
constexpr int kTagKind = 5;

// Add(1, "4") and then Add(4, "A7") give 1, 0x06, 4, 0x07, 4, 0x06, A7: the separator goes in
// front of every field but the first, so the text never ends in one.
class CFields {
 public:
  void Add(int tag, const std::string& value) {
    if (!text_.empty()) text_ += kFieldEnd;
    text_ += StrFormat("%d", tag) + kValueMark + value;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// The book's "yyyymmdd hhmmssmmm" as date, time and time with its fraction; the clock's now when it has none.
void SplitTime(const std::string& stamp, std::string* date, std::string* time, std::string* precise) {
  // Fifteen characters are the date, a space and the time to the second. "yyyymmdd 093015123"
  // gives 093015 and 093015.123; a stamp that stops at the seconds gets .000.
  if (stamp.size() >= 15 && stamp[8] == ' ') {
    *date = stamp.substr(0, 8);
    *time = stamp.substr(9, 6);
    *precise = *time + "." + (stamp.size() >= 18 ? stamp.substr(15, 3) : std::string("000"));
    return;
  }
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  const int ms = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  *date = StrFormat("%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  *time = StrFormat("%02d%02d%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  *precise = *time + StrFormat(".%03d", ms);
}

// A securities order's kind letter: regular lots, odd shares, after-hours fixed price.
std::string StockOrderKind(int tradeType) {
  switch (tradeType) {
    case 1: return "2";
    case 2: return "3";
    default: return "1";
  }
}

}  // namespace

CSimActReport::Status CSimActReport::StatusOf(const CSimOrderDesk::Event& e, const CSimOrderDesk::Event* before) {
  if (e.kind == 'M') return kFilled;
  // Each book has state values of its own, so the event's market decides which pair the states are
  // compared with.
  const int refused = e.market == CSimOrderDesk::kMarketStock ? CSimStockBook::kStateRejected
                                                              : CSimFutureBook::kStateRejected;
  const int cancelled = e.market == CSimOrderDesk::kMarketStock ? CSimStockBook::kStateCancelled
                                                                : CSimFutureBook::kStateCancelled;
  if (before == nullptr) return e.state == refused ? kRefused : kAccepted;
  // The first test that fits wins: a cancel that also takes the quantity from 5 to 0 is reported
  // as a cancel, and a cut in quantity hides a price change in the same event. A quantity that
  // only grows gives kNone.
  if (e.state == cancelled && before->state != cancelled) return kCancelled;
  if (e.quantity < before->quantity) return kQtyChanged;
  if (e.price != before->price) return kPriceChanged;
  return kNone;
}

std::string CSimActReport::Compose(const std::string& msgId, const std::string& msgKey,
                                   const CSimOrderDesk::Event& e, Status status, int q1, int q2) {
  if (status == kNone) return std::string();
  const bool stock = e.market == CSimOrderDesk::kMarketStock;
  CFields header;
  header.Add(kTagClass, kMessageClass);
  header.Add(kTagMsgId, msgId);
  header.Add(kTagMsgKey, msgKey);
  header.Add(kTagKind, StrFormat("%d", stock ? kKindStock : kKindFutures));
  std::string date, time, precise;
  SplitTime(e.time, &date, &time, &precise);
  // The empty case is split off because size() - 1 would wrap round there and substr would throw.
  const std::string side = e.side.empty() ? std::string() : e.side.substr(e.side.size() - 1);
  // The body's numbers are apart from the header's: 5 is the report kind there and the securities
  // order's kind here.
  CFields body;
  body.Add(1, StrFormat("%d", status));
  body.Add(4, e.orderNo);
  body.Add(30, date);
  body.Add(31, time);
  body.Add(8, side);
  body.Add(22, StrFormat("%d", q1));
  body.Add(23, StrFormat("%d", q2));
  if (stock) {
    body.Add(5, StockOrderKind(e.tradeType));
    body.Add(59, precise);
    body.Add(9, e.symbol);
    body.Add(7, e.priceType == "M" ? "4" : "0");
    body.Add(6, "0");
    body.Add(18, StrFormat("%.2f", e.price));
  } else {
    // Futures symbols of the book are futures contracts; the report names the product kind.
    body.Add(12, "F");
    body.Add(10, e.symbol);
    body.Add(15, side);
    body.Add(19, StrFormat("%.2f", e.price));
    body.Add(7, e.priceType.empty() ? "L" : e.priceType.substr(0, 1));
    body.Add(14, e.offset.empty() ? "0" : e.offset.substr(0, 1));
    body.Add(13, e.condition.empty() ? "R" : e.condition.substr(0, 1));
  }
  return header.Text() + kSeparator + body.Text();
}

std::string CSimActReport::ToHex(const std::string& text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 2);
  // The bytes are taken as unsigned: a signed byte above 0x7F would give a negative index into the
  // digits. 0xA4 becomes "A4" and 0x05 becomes "05".
  for (unsigned char c : text) {
    out += kDigits[c >> 4];
    out += kDigits[c & 0xF];
  }
  return out;
}
