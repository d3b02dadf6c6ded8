// The alert records of tick-subscribed symbols: every quote and tick layout written and read back, reads kept
// inside their part, the exchange suffixes, and the records of the simulated market's trades reaching the
// alert-event callbacks on the thread that moves the market, outside its lock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ext/marketdata/AlertRecord.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/ui/Wnd.h"

namespace {

// A value per slot that no other slot of the layout shares and that the slot's width holds.
double SlotValue(const AlertFieldSlot& slot, int type) {
  // Numbers are derived from the field and the type, so a value read from the wrong place shows up
  // as a mismatch. Field 48 of type 1 as an Int32 gives 1000000 + 48 * 31 + 1 = 1001489.
  switch (slot.kind) {
    case AlertSlotKind::Int32: return 1000000 + slot.field * 31 + type;
    case AlertSlotKind::Int16: return 1000 + slot.field + type;
    // The remainder keeps the value within 0 to 99, which a signed byte holds.
    case AlertSlotKind::Int8: return (slot.field + type) % 100;
    // The remainder runs from 0 to 8, so the character stays within '1' to '9'. Field 5 of type 4
    // gives 9 % 9 = 0, hence '1'.
    case AlertSlotKind::Char: return '1' + (slot.field + type) % 9;
    case AlertSlotKind::Double: return 12345.625 + type;
  }
  return 0;
}

// Every slot's value, the status byte set so that a gated slot holds its field.
std::map<int, double> ValuesOf(const AlertPartLayout& layout) {
  std::map<int, double> values;
  for (const AlertFieldSlot& slot : layout.slots) values[slot.field] = SlotValue(slot, layout.type);
  // A second pass, because the first would otherwise overwrite the status with field 5's generated
  // value when that slot comes after the gated one.
  for (const AlertFieldSlot& slot : layout.slots)
    if (slot.gated) values[5] = '4';
  return values;
}

// The header is packed: the tests compare its fields as values (+h.field), never binding a reference to a field
// at its unaligned place.
AlertRecord HeaderOf(const std::vector<BYTE>& bytes) {
  AlertRecord header;
  // The bytes must hold at least a whole header, as the copy doesn't check the length. The copy
  // stays valid after the record's vector is gone.
  std::memcpy(&header, bytes.data(), sizeof header);
  return header;
}

TEST(AlertRecordLayoutTest, EveryQuoteAndTickLayoutReadsBackWhatWasWritten) {
  // Quote and tick types are combined in full, because the tick part's place depends on the length
  // of the quote part before it.
  for (int quoteType = 1; quoteType <= kAlertQuoteTypeMax; ++quoteType) {
    for (int tickType = 1; tickType <= kAlertTickTypeMax; ++tickType) {
      const AlertPartLayout* quote = AlertQuoteLayout(quoteType);
      const AlertPartLayout* tick = AlertTickLayout(tickType);
      ASSERT_NE(quote, nullptr);
      ASSERT_NE(tick, nullptr);
      SCOPED_TRACE(testing::Message() << "quote type " << quoteType << ", tick type " << tickType);
      AlertRecordValues v;
      v.exchange = 7;
      v.code = "0700";
      v.time = 101530;
      v.date = 20261216;
      v.quoteType = quoteType;
      v.tickType = tickType;
      v.quote = ValuesOf(*quote);
      v.tick = ValuesOf(*tick);
      const std::vector<BYTE> bytes = BuildAlertRecord(v);
      const AlertRecord h = HeaderOf(bytes);
      // An ASSERT, since the reads below step through the buffer by these lengths and must not run
      // past its end.
      ASSERT_EQ(bytes.size(), static_cast<size_t>(kAlertHeaderSize + quote->length + tick->length));
      EXPECT_EQ(+h.kind, kAlertRecordKindTick);
      EXPECT_EQ(+h.exchange, 7);
      EXPECT_STREQ(h.code, "0700");
      EXPECT_EQ(+h.time, 101530);
      EXPECT_EQ(+h.quoteType, quoteType);
      EXPECT_EQ(+h.quoteLength, quote->length);
      EXPECT_EQ(+h.tickType, tickType);
      EXPECT_EQ(+h.tickLength, tick->length);
      const BYTE* quotePart = bytes.data() + kAlertHeaderSize;
      // The tick part is found through the length stored in the header, as a receiver of the
      // record would find it, not through the layout.
      const BYTE* tickPart = quotePart + h.quoteLength;
      // Exact comparison of doubles holds here: the values are whole numbers or end in .625, which
      // binary floating point represents exactly.
      for (const auto& [field, value] : v.quote)
        EXPECT_EQ(ReadAlertField(*quote, quotePart, h.quoteLength, field), value) << "quote field " << field;
      for (const auto& [field, value] : v.tick)
        EXPECT_EQ(ReadAlertField(*tick, tickPart, h.tickLength, field), value) << "tick field " << field;
      // A field the layout lacks is missing.
      EXPECT_EQ(ReadAlertField(*quote, quotePart, h.quoteLength, 9999), kAlertMissingValue);
      EXPECT_EQ(ReadAlertField(*tick, tickPart, h.tickLength, 9999), kAlertMissingValue);
    }
  }
  // Types count from 1, so zero and the number after the last one have no layout. Callers have to
  // check for null before they use the result.
  EXPECT_EQ(AlertQuoteLayout(0), nullptr);
  EXPECT_EQ(AlertQuoteLayout(kAlertQuoteTypeMax + 1), nullptr);
  EXPECT_EQ(AlertTickLayout(kAlertTickTypeMax + 1), nullptr);
}

// The positions the market-if-touched task reads: the trade price, the bid read instead of it for quoted
// symbols, and the day's volume, in the quote and the tick layouts that hold them.
TEST(AlertRecordLayoutTest, PriceBidAndVolumeLieWhereTheServiceKeepsThem) {
  struct Row {
    bool quote;
    int type;
    int field;
    int offset;  // -1: the layout lacks the field
  };
  const Row rows[] = {
      {false, 1, 48, 4},   {false, 51, 48, 4},  {false, 13, 48, 1},  {false, 27, 48, 13}, {false, 31, 48, 0},
      {false, 38, 48, 28}, {false, 43, 48, 16}, {false, 3, 48, -1},  {false, 11, 49, 4},  {false, 24, 49, 16},
      {false, 2, 49, -1},  {false, 11, 52, 16}, {false, 47, 52, 12}, {false, 8, 52, -1},  {true, 9, 48, 23},
      {true, 16, 48, 23},  {true, 4, 48, 364},  {true, 1, 48, -1},   {true, 12, 49, 91},  {true, 18, 49, 391},
      {true, 2, 52, 184},  {true, 5, 52, 87},   {true, 13, 52, 111}, {true, 10, 52, 83},  {true, 12, 52, 103},
      {true, 23, 52, 183}, {true, 21, 52, 259}, {true, 22, 52, 263}, {true, 7, 52, -1},
  };
  for (const Row& r : rows) {
    const AlertPartLayout* layout = r.quote ? AlertQuoteLayout(r.type) : AlertTickLayout(r.type);
    ASSERT_NE(layout, nullptr);
    // A null slot means that the layout has no such field. Rows with offset -1 expect exactly
    // that.
    const AlertFieldSlot* slot = FindAlertSlot(*layout, r.field);
    SCOPED_TRACE(testing::Message() << (r.quote ? "quote " : "tick ") << r.type << " field " << r.field);
    if (r.offset < 0) {
      EXPECT_EQ(slot, nullptr);
      // There is no slot to look into for such a row, so the checks below would dereference null.
      continue;
    }
    ASSERT_NE(slot, nullptr);
    // Offsets count from the start of the part, not of the record. Tick type 1 has its price at 4,
    // right where the cut lengths of the next test expect it.
    EXPECT_EQ(slot->offset, r.offset);
    EXPECT_EQ(slot->kind, AlertSlotKind::Int32);
  }
}

TEST(AlertRecordLayoutTest, AFieldIsReadOnlyWhollyInsideItsPartAndQuoteFourOnlyInItsTradingStates) {
  const AlertPartLayout& tick = *AlertTickLayout(1);
  AlertRecordValues v;
  // No quote type is set, so the tick part is expected right after the header.
  v.tickType = 1;
  v.tick = {{48, 12345}, {52, 777}};
  const std::vector<BYTE> bytes = BuildAlertRecord(v);
  const BYTE* part = bytes.data() + kAlertHeaderSize;
  struct Cut {
    int length;
    double price;
  };
  // The price is four bytes at offset 4, covering bytes 4 to 7. A part of 8 bytes just holds it,
  // while 7 cuts off its last byte and the read gives the missing value instead of a partial
  // number.
  for (const Cut c : {Cut{tick.length, 12345}, Cut{8, 12345}, Cut{7, kAlertMissingValue}, Cut{4, kAlertMissingValue},
                      Cut{0, kAlertMissingValue}}) {
    EXPECT_EQ(ReadAlertField(tick, part, c.length, 48), c.price) << "part length " << c.length;
  }
  // A null part reads as missing even when the length passed with it claims a whole part.
  EXPECT_EQ(ReadAlertField(tick, nullptr, tick.length, 48), kAlertMissingValue);

  const AlertPartLayout& quote = *AlertQuoteLayout(4);
  // In quote type 4 the status in field 5 decides whether the price can be read. The same 4321 is
  // written in the four cases, but comes back only under '4' and '5'.
  for (const auto& [status, price] : std::vector<std::pair<char, double>>{
           {'4', 4321}, {'5', 4321}, {'0', kAlertMissingValue}, {'3', kAlertMissingValue}}) {
    AlertRecordValues q;
    q.quoteType = 4;
    q.quote = {{5, status}, {48, 4321}};
    const std::vector<BYTE> record = BuildAlertRecord(q);
    EXPECT_EQ(ReadAlertField(quote, record.data() + kAlertHeaderSize, quote.length, 48), price) << "status " << status;
  }
}

TEST(AlertRecordLayoutTest, ExchangeCodesAndSuffixesGoBothWays) {
  struct Row {
    int code;
    const char* suffix;
  };
  // The numbering has gaps, at 10 and from 13 to 20, so a code can't be used as an index into a
  // dense list.
  for (const Row r : {Row{1, "TW"}, Row{2, "TE"}, Row{3, "TF"}, Row{4, "SG"}, Row{5, "FX"}, Row{6, "FS"}, Row{7, "HK"},
                      Row{8, "SH"}, Row{9, "SZ"}, Row{11, "JP"}, Row{12, "US"}, Row{21, "LN"}, Row{22, "GE"}}) {
    EXPECT_EQ(AlertExchangeSuffix(r.code), r.suffix);
    EXPECT_EQ(AlertExchangeCodeOf(r.suffix), r.code);
  }
  // Unknown codes give an empty suffix, and an empty or unknown suffix gives 0. Zero therefore
  // stands for no exchange in both directions.
  for (int code : {0, 10, 13, 20, 23, -1}) EXPECT_TRUE(AlertExchangeSuffix(code).empty()) << code;
  EXPECT_EQ(AlertExchangeCodeOf("XX"), 0);
  EXPECT_EQ(AlertExchangeCodeOf(""), 0);
}

// What the callbacks heard, and on which thread.
struct HeardRecords {
  // Guards the vectors below. One callback appends one entry to each of them, so the same index in
  // the four belongs to the same record.
  std::mutex mutex;
  std::vector<std::vector<BYTE>> records;
  std::vector<int> kinds;
  std::vector<std::thread::id> threads;
  std::vector<double> lastPrices;  // the market's last price read inside the callback
};
HeardRecords& Heard() {
  // Created at first use and then shared by the tests of this process, which is why SetUp has to
  // empty it.
  static HeardRecords heard;
  return heard;
}

void HearAlert(int kind, const void* data, int length) {
  const auto* bytes = static_cast<const BYTE*>(data);
  // Copied during the call, so that later checks don't depend on the caller's buffer.
  std::vector<BYTE> copy(bytes, bytes + length);
  std::string id;
  // A record too short for a header leaves the id empty. The market read is then skipped and -1 is
  // stored as its price.
  if (length >= kAlertHeaderSize) {
    AlertRecord h;
    std::memcpy(&h, bytes, sizeof h);
    id = std::string(h.code) + "." + std::string(AlertExchangeSuffix(h.exchange));
  }
  // Reading the market here proves the callback runs outside the market's lock.
  HQQuoteRecord quote;
  const bool read = !id.empty() && HQGetQuoteRecord(id, &quote);
  // Taken only after the market has been read, so this mutex is not held during a call into the
  // service.
  std::lock_guard<std::mutex> lock(Heard().mutex);
  Heard().records.push_back(std::move(copy));
  Heard().kinds.push_back(kind);
  Heard().threads.push_back(std::this_thread::get_id());
  // A failed read is kept as -1, which the test's check for a price above zero then reports.
  Heard().lastPrices.push_back(read ? quote.last : -1);
}

class AlertRecordDeliveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: reset the simulation, bring the server up, create the window whose handle
    // the service is started with, connect the push server, and only then register the callback.
    HQTestReset(1);
    HQServerOK();
    ASSERT_TRUE(wnd.CreateHidden("AlertRecordTest"));
    ASSERT_TRUE(HQSInit(wnd.GetSafeHwnd(), 1, "TEST", "identity", 3));
    HQRTConnectInfo info;
    info.pushServer = "rt.demo.local";
    info.port = 443;
    ASSERT_TRUE(HQRTConnect(info));
    ASSERT_TRUE(HQAddAlertEvent(&HearAlert));
    std::lock_guard<std::mutex> lock(Heard().mutex);
    // Cleared after the callback is registered, so a test body begins with no records, whether
    // from an earlier test or from the start-up.
    Heard().records.clear();
    Heard().kinds.clear();
    Heard().threads.clear();
    Heard().lastPrices.clear();
  }
  void TearDown() override {
    // The callback is removed before the service ends, so nothing more is added to the shared
    // records.
    HQRemoveAlertEvent(&HearAlert);
    HQSFini();
    // TearDown also runs when an ASSERT in SetUp has failed, possibly before the window existed.
    if (wnd.GetSafeHwnd()) wnd.DestroyWindow();
    HQTestReset(1);
  }
  CWnd wnd;
};

TEST_F(AlertRecordDeliveryTest, EveryTradeOfASubscribedSymbolReachesTheCallbacksAsARecordOfItsTrade) {
  const LPARAM symbol = HQGetSymbol("2330.TW");
  ASSERT_NE(symbol, 0);
  std::vector<HQTickRecord> before;
  // The trades already made are the baseline. Only those added after the subscription should have
  // produced records.
  ASSERT_TRUE(HQGetTicks("2330.TW", 0, &before));
  ASSERT_TRUE(HQSymbolAddTick(symbol, HQ_TICK_ALERT_REALTIME, kAlertRecordKindTick));
  EXPECT_EQ(HQTestTickAlertCount("2330.TW"), 1);
  // Moves the market by a minute. The callbacks run inside this call on the test's own thread, so
  // there is nothing to wait for afterwards.
  HQTestAdvance(60 * 1000);
  std::vector<HQTickRecord> after;
  ASSERT_TRUE(HQGetTicks("2330.TW", 0, &after));
  const size_t trades = after.size() - before.size();
  // Without a trade the loop below would check nothing, and the last record taken at the end would
  // not exist.
  ASSERT_GT(trades, 0u);

  // Held to the end of the test, so the market must not be advanced below this point: the callback
  // would try to lock the same mutex on the same thread.
  std::lock_guard<std::mutex> lock(Heard().mutex);
  ASSERT_EQ(Heard().records.size(), trades);
  const AlertPartLayout& quote = *AlertQuoteLayout(3);
  const AlertPartLayout& tick = *AlertTickLayout(1);
  for (size_t i = 0; i < trades; ++i) {
    SCOPED_TRACE(i);
    const std::vector<BYTE>& r = Heard().records[i];
    const AlertRecord h = HeaderOf(r);
    // Record i belongs to the i-th new trade. With 100 trades before, record 0 is compared with
    // after[100].
    const HQTickRecord& t = after[before.size() + i];
    EXPECT_EQ(Heard().kinds[i], kAlertRecordKindTick);
    EXPECT_EQ(Heard().threads[i], std::this_thread::get_id());
    EXPECT_EQ(+h.kind, kAlertRecordKindTick);
    EXPECT_EQ(+h.exchange, 1);
    EXPECT_STREQ(h.code, "2330");
    EXPECT_EQ(+h.time, t.time);
    // ASSERTs, because the parts are read below with the layouts of quote type 3 and tick type 1.
    ASSERT_EQ(+h.quoteType, 3);
    ASSERT_EQ(+h.tickType, 1);
    ASSERT_EQ(r.size(), static_cast<size_t>(kAlertHeaderSize + h.quoteLength + h.tickLength));
    const BYTE* tickPart = r.data() + kAlertHeaderSize + h.quoteLength;
    // Prices in the symbol's integer units: two decimals for a Taiwan stock.
    EXPECT_EQ(ReadAlertField(tick, tickPart, h.tickLength, 48), std::round(t.price * 100));
    EXPECT_EQ(ReadAlertField(tick, tickPart, h.tickLength, 51), static_cast<double>(t.volume));
    // A bid of 580.5 is expected as 58050. Rounding removes the small fraction that multiplying a
    // double can leave.
    EXPECT_EQ(ReadAlertField(tick, tickPart, h.tickLength, 49), std::round(t.bid * 100));
    EXPECT_GT(ReadAlertField(quote, r.data() + kAlertHeaderSize, h.quoteLength, 52), 0);
    EXPECT_GT(Heard().lastPrices[i], 0);
  }
  // The last record's day volume is the market's.
  HQQuoteRecord now;
  // The market has not moved since the last record, so its volume can be compared exactly.
  ASSERT_TRUE(HQGetQuoteRecord("2330.TW", &now));
  const AlertRecord last = HeaderOf(Heard().records.back());
  EXPECT_EQ(ReadAlertField(tick, Heard().records.back().data() + kAlertHeaderSize + last.quoteLength, last.tickLength,
                           52),
            static_cast<double>(now.volume));
}

TEST_F(AlertRecordDeliveryTest, RecordsFollowTheSubscriptionsAndOnlyTickRequestsOfKnownSymbolsAreTaken) {
  const LPARAM symbol = HQGetSymbol("2330.TW");
  ASSERT_NE(symbol, 0);
  // Four refusals: no symbol, a record kind other than tick, a request type other than realtime,
  // and a remove with no add before it.
  EXPECT_FALSE(HQSymbolAddTick(0, HQ_TICK_ALERT_REALTIME, kAlertRecordKindTick));
  EXPECT_FALSE(HQSymbolAddTick(symbol, HQ_TICK_ALERT_REALTIME, 3));
  EXPECT_FALSE(HQSymbolAddTick(symbol, 2, kAlertRecordKindTick));
  EXPECT_FALSE(HQSymbolRemoveTick(symbol, HQ_TICK_ALERT_REALTIME, kAlertRecordKindTick));
  // A refused request must not leave a subscription behind, so half a minute of trading has to
  // bring no record.
  HQTestAdvance(30 * 1000);
  {
    // The inner block releases the lock before the market is advanced again, since the callback
    // needs it on this same thread.
    std::lock_guard<std::mutex> lock(Heard().mutex);
    EXPECT_TRUE(Heard().records.empty());
  }
  // Two tasks on one symbol: the records stop only with the second remove.
  ASSERT_TRUE(HQSymbolAddTick(symbol, HQ_TICK_ALERT_REALTIME, kAlertRecordKindTick));
  ASSERT_TRUE(HQSymbolAddTick(symbol, HQ_TICK_ALERT_REALTIME, kAlertRecordKindTick));
  // Two adds and one remove leave one subscription, so records must still arrive.
  ASSERT_TRUE(HQSymbolRemoveTick(symbol, HQ_TICK_ALERT_REALTIME, kAlertRecordKindTick));
  HQTestAdvance(30 * 1000);
  size_t heard = 0;
  {
    std::lock_guard<std::mutex> lock(Heard().mutex);
    heard = Heard().records.size();
    for (const std::vector<BYTE>& r : Heard().records) EXPECT_STREQ(HeaderOf(r).code, "2330");
  }
  EXPECT_GT(heard, 0u);
  ASSERT_TRUE(HQSymbolRemoveTick(symbol, HQ_TICK_ALERT_REALTIME, kAlertRecordKindTick));
  EXPECT_EQ(HQTestTickAlertCount("2330.TW"), 0);
  HQTestAdvance(30 * 1000);
  std::lock_guard<std::mutex> lock(Heard().mutex);
  // The count is unchanged after another half minute, which shows that the second remove ended the
  // delivery.
  EXPECT_EQ(Heard().records.size(), heard);
}

TEST_F(AlertRecordDeliveryTest, EachKindOfTradedSymbolGetsTheLayoutsThatCarryItsPrice) {
  struct Row {
    const char* id;
    int quoteType;
    int tickType;
  };
  const Row rows[] = {{"2330.TW", 3, 1}, {"TXF00.TF", 13, 10}, {"TSE.TW", 9, 2}};
  std::vector<LPARAM> handles;
  // The three symbols are subscribed before the market moves, so their records arrive mixed in one
  // list.
  for (const Row& r : rows) {
    const LPARAM h = HQGetSymbol(r.id);
    ASSERT_NE(h, 0) << r.id;
    ASSERT_TRUE(HQSymbolAddTick(h, HQ_TICK_ALERT_REALTIME, kAlertRecordKindTick));
    handles.push_back(h);
  }
  HQTestAdvance(120 * 1000);
  std::lock_guard<std::mutex> lock(Heard().mutex);
  for (const Row& r : rows) {
    bool seen = false;
    for (const std::vector<BYTE>& bytes : Heard().records) {
      const AlertRecord h = HeaderOf(bytes);
      const std::string id = std::string(h.code) + "." + std::string(AlertExchangeSuffix(h.exchange));
      // The id rebuilt from code and exchange number picks out this row's records from the mixed
      // list.
      if (id != r.id) continue;
      seen = true;
      EXPECT_EQ(+h.quoteType, r.quoteType) << r.id;
      EXPECT_EQ(+h.tickType, r.tickType) << r.id;
      // The layout follows the tick type in the record itself. Only field 48 is read, as tick type
      // 2 has no bid field to compare.
      const double price = ReadAlertField(*AlertTickLayout(h.tickType),
                                          bytes.data() + kAlertHeaderSize + h.quoteLength, h.tickLength, 48);
      EXPECT_GT(price, 0) << r.id;
    }
    // Fails when a symbol had no record at all, a case in which the checks inside the loop would
    // never have run.
    EXPECT_TRUE(seen) << r.id;
  }
}

}  // namespace
