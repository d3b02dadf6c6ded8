/*
 * Checks history record sets on hand-built byte buffers: how counts become sizes, how dates are
 * projected past the last filled bar, how copies share one array, and how the last filled record
 * takes a live value from a stock key. Tests pass raw records to the constructor and read them
 * back through GetItem with memcpy, so field offsets are written out by hand. The instant tests
 * share a key that has a valid quote and one tick, both needed before a value is applied. The
 * final tests cover the two price text functions on their own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/HistData.h"
#include "data/PriceText.h"
#include "ext/symbols/TAStockKey.h"

namespace {

// Reads a four-byte field by its position in the record: field 0 is at byte 0, field 1 at byte 4.
// The index must lie inside the array, because the pointer from GetItem is not tested for null.
std::int32_t DateAt(const CHistData& set, int index, int field = 0) {
  std::int32_t date = 0;
  std::memcpy(&date, static_cast<const char*>(set.GetItem(index)) + 4 * field, sizeof(date));
  return date;
}

// Bars whose first field is the date, one per index starting from the given date's number (no calendar).
std::vector<std::uint8_t> Bars(int count, std::int32_t lastDate) {
  // 48 is the size of a bar record; the bytes after the date stay zero.
  std::vector<std::uint8_t> bytes(static_cast<size_t>(count) * 48, 0);
  for (int i = 0; i < count; ++i) {
    // Plain subtraction, so Bars(3, 20261230) gives 20261228, 20261229 and 20261230, while longer
    // runs can pass through numbers that are no dates. Only the last one needs to be real, as
    // projection starts from it.
    const std::int32_t date = lastDate - (count - 1 - i);
    std::memcpy(bytes.data() + i * 48, &date, sizeof(date));
  }
  return bytes;
}

TEST(HistDataTest, CountsAndCapacity) {
  // The rows follow three sums. Filled is start + count + trail, capacity is the larger of that
  // and total, and projected is start + count + forward. In the first row filled is 0 + 10 + 5 =
  // 15, which exceeds the total of 12 and so becomes the capacity, and projected is 18, which may
  // lie beyond it.
  struct Row {
    int total, count, start, trail, forward;
    int capacity, filled, projected;
  } rows[] = {
      {12, 10, 0, 5, 8, 15, 15, 18},
      {30, 10, 0, 5, 9, 30, 15, 19},
      {10, 10, 3, 0, 0, 13, 13, 13},
      {5, 10, 2, 1, 4, 13, 13, 16},
  };
  for (const Row& r : rows) {
    // The constructor takes forward before trail, the reverse of their order in Row.
    CHistData set(1, "", kHistKindBar, r.total, r.count, r.start, r.forward, r.trail, nullptr);
    EXPECT_EQ(set.GetCapacity(), r.capacity);
    EXPECT_EQ(CHistData::CalcCapacity(r.total, r.count, r.start, r.trail), r.capacity);
    EXPECT_EQ(set.GetFilledCount(), r.filled);
    EXPECT_EQ(set.GetProjectedCount(), r.projected);
    EXPECT_EQ(set.GetEnd(), r.start + r.count);
  }
  const int sizes[] = {48, 32, 16, 24, 32, 40, 4, 0};
  for (int kind = 0; kind <= 7; ++kind) EXPECT_EQ(CHistData::ElementSize(kind), sizes[kind]) << kind;
  // Kind 9 lies outside the known 0 to 7, so no array is made although ten records are asked for,
  // and GetItem answers null.
  CHistData none(1, "", 9, 10, 10, 0, 0, 0, nullptr);
  EXPECT_EQ(none.GetDataArray(), nullptr);
  EXPECT_EQ(none.GetItem(0), nullptr);
}

TEST(HistDataTest, ProjectedBarsTakeTheNextCalendarDays) {
  // Friday 2026-01-09 is the last fetched bar (record 14).
  const auto source = Bars(30, 20260109);
  // Takes the last 15 of the 30 bars, which puts 20260109 in record 14, then adds zeroed room up
  // to 30 records.
  std::vector<std::uint8_t> fetched(source.end() - 15 * 48, source.end());
  fetched.resize(30 * 48, 0);
  // Filled is 0 + 10 + 5 = 15 and projected 0 + 10 + 9 = 19, so records 15 to 18 receive dates.
  CHistData set(1, "", kHistKindBar, 30, 10, 0, 9, 5, fetched.data());
  ASSERT_EQ(DateAt(set, 14), 20260109);
  const std::int32_t expected[] = {20260110, 20260111, 20260112, 20260113};  // Sat, Sun, Mon, Tue
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(DateAt(set, 15 + i), expected[i]) << i;
    // A projected bar carries its date in the second field as well as the first.
    EXPECT_EQ(DateAt(set, 15 + i, 1), expected[i]) << i;
  }
  // Record 19 is the first one past the projected count.
  EXPECT_EQ(DateAt(set, 19), 0);
  // Across a month and a year end.
  auto yearEnd = Bars(3, 20261230);
  yearEnd.resize(6 * 48, 0);
  // Three records are filled and nine projected, but the capacity of six ends the dating at record
  // 5.
  CHistData turn(1, "", kHistKindBar, 6, 3, 0, 6, 0, yearEnd.data());
  EXPECT_EQ(DateAt(turn, 3), 20261231);
  EXPECT_EQ(DateAt(turn, 4), 20270101);
  EXPECT_EQ(DateAt(turn, 5), 20270102);
}

TEST(HistDataTest, NothingIsProjectedBeyondTheCapacityOrWithoutADate) {
  auto bars = Bars(15, 20260109);
  CHistData capped(1, "", kHistKindBar, 12, 10, 0, 8, 5, bars.data());
  EXPECT_EQ(capped.GetCapacity(), 15);  // projected 18: records 15 to 17 lie outside and are not written
  EXPECT_EQ(DateAt(capped, 14), 20260109);
  // With five filled records the last is record 4. Neither of these values there may start a
  // projection, so records 5 to 12 stay zero.
  for (std::int32_t last : {static_cast<std::int32_t>(0x80000000u), 0}) {
    std::vector<std::uint8_t> bytes(20 * 48, 0);
    std::memcpy(bytes.data() + 4 * 48, &last, sizeof(last));
    CHistData set(1, "", kHistKindBar, 20, 5, 0, 8, 0, bytes.data());
    for (int i = 5; i < 13; ++i) EXPECT_EQ(DateAt(set, i), 0) << last;
  }
  // Other kinds are never dated, by the constructor or by new counts.
  std::vector<std::uint8_t> ticks(20 * 48, 0);
  const std::int32_t date = 20260109;
  // Tick records are 32 bytes apart, so this dates record 4, the last filled one; a projection
  // that ignored the kind would show up in record 5.
  std::memcpy(ticks.data() + 4 * 32, &date, sizeof(date));
  CHistData tick(1, "", kHistKindTick, 20, 5, 0, 8, 0, ticks.data());
  tick.SetCounts(20, 5, 0, 9, 0);
  EXPECT_EQ(DateAt(tick, 5), 0);
}

TEST(HistDataTest, SetCountsProjectsAgainAndCopiesShareTheArray) {
  auto bytes = Bars(10, 20260109);
  bytes.resize(20 * 48, 0);
  // Forward is 0, so construction projects nothing and record 10 stays empty until SetCounts asks
  // for two records.
  auto set = std::make_shared<CHistData>(1, "p", kHistKindBar, 20, 10, 0, 0, 0, bytes.data());
  EXPECT_EQ(DateAt(*set, 10), 0);
  set->SetCounts(20, 10, 0, 2, 0);
  EXPECT_EQ(DateAt(*set, 10), 20260110);
  EXPECT_EQ(DateAt(*set, 11), 20260111);
  CHistData copy(*set);
  EXPECT_EQ(copy.GetDataArray(), set->GetDataArray());
  // A write through the copy is visible in the original because both refer to the same array.
  const std::int32_t marker = 77;
  std::memcpy(copy.GetItem(3), &marker, sizeof(marker));
  EXPECT_EQ(DateAt(*set, 3), 77);
  std::weak_ptr<CHistData> watch = set;
  set.reset();
  EXPECT_EQ(DateAt(copy, 3), 77);  // the array lives on with the copy
  CHistData assigned(2, "", kHistKindTA1, 1, 1, 0, 0, 0, nullptr);
  // Assignment replaces the id, the parameter text and the array the target had before.
  assigned = copy;
  EXPECT_EQ(assigned.GetDataID(), 1);
  EXPECT_EQ(assigned.GetParamText(), "p");
  EXPECT_EQ(assigned.GetDataArray(), copy.GetDataArray());
}

class InstantTest : public testing::Test {
 protected:
  void SetUp() override {
    // UpdateInstant fails without a valid quote and, without a tick, succeeds but changes nothing;
    // the fixture meets both conditions so that the rows test only the value.
    key.SetQuoteValid(TRUE);
    key.AddTick(1, {});
  }
  static std::vector<std::uint8_t> Filled(int kind, int count) {
    // The 0xAB filler differs from zero and from the values written, so a kept, a zeroed and an
    // overwritten record can be told apart.
    std::vector<std::uint8_t> bytes(static_cast<size_t>(count) * CHistData::ElementSize(kind), 0xAB);
    return bytes;
  }
  CTAStockKey key;
};

TEST_F(InstantTest, TheLastRecordTakesTheInstantValueOrIsZeroedOrKept) {
  // What happens without a value depends on the data id: 30, 14 and 11 zero the record, while 29
  // and 37 keep it.
  struct Row {
    int dataId;
    int kind;
    bool hasValue;
    bool zeroed;  // when there is no value: zeroed over the record, else kept
  } rows[] = {{30, kHistKindTA1, true, true},  {30, kHistKindTA1, false, true},  {29, kHistKindTA1, false, false},
              {37, kHistKindTA1, false, false}, {14, kHistKindTA3, false, true}, {13, kHistKindTA2, true, true},
              {11, kHistKindTA2, false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dataId);
    key.SetInstant(row.dataId, row.hasValue ? std::vector<double>{1.5, 2.5} : std::vector<double>{});
    // The key is shared by all rows. This leaves id 11 empty in each of them, so a value found in
    // the record cannot have come from there.
    key.SetInstant(11, row.dataId == 11 && row.hasValue ? std::vector<double>{1.5, 2.5} : std::vector<double>{});
    auto bytes = Filled(row.kind, 4);
    CHistData set(row.dataId, "0", row.kind, 4, 4, 0, 0, 0, bytes.data());
    ASSERT_TRUE(set.UpdateInstant(&key, 5));
    const auto* last = static_cast<const std::uint8_t*>(set.GetItem(3));
    if (row.hasValue) {
      double value = 0;
      // The first instant value is stored at byte 8 of the record.
      std::memcpy(&value, last + 8, sizeof(value));
      EXPECT_EQ(value, 1.5);
    } else {
      const int size = set.GetElementSize();
      for (int b = 0; b < size; ++b) ASSERT_EQ(last[b], row.zeroed ? 0 : 0xAB) << b;
    }
    // The earlier records are never touched.
    EXPECT_EQ(static_cast<const std::uint8_t*>(set.GetItem(2))[0], 0xAB);
  }
}

TEST_F(InstantTest, ARecordSmallerThanItsDataTypesShapeIsNeverWrittenPast) {
  // Sets of two filled records in room for four: whatever the getter or the zeroing writes, the record after
  // the last filled one keeps its bytes.
  struct Row {
    int dataId;
    int kind;
    bool hasValue;
  } rows[] = {{14, kHistKindTA1, true}, {14, kHistKindTA1, false}, {13, kHistKindTA1, true},
              {11, kHistKindTA1, false}, {30, kHistKindTA, true},  {59, kHistKindTA, true},
              {15, kHistKindTA, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dataId);
    // Up to four doubles are offered, more than a small record can hold behind its first eight
    // bytes.
    key.SetInstant(row.dataId, row.hasValue ? std::vector<double>{1.5, 2.5, 3.5, 4.5} : std::vector<double>{});
    auto bytes = Filled(row.kind, 4);
    // Room for four but a count of two: record 1 is the last filled one, and records 2 and 3 must
    // keep their filler.
    CHistData set(row.dataId, "0", row.kind, 4, 2, 0, 0, 0, bytes.data());
    ASSERT_EQ(set.GetFilledCount(), 2);
    ASSERT_TRUE(set.UpdateInstant(&key, 5));
    const int size = set.GetElementSize();
    for (int index : {2, 3}) {
      const auto* after = static_cast<const std::uint8_t*>(set.GetItem(index));
      for (int b = 0; b < size; ++b) ASSERT_EQ(after[b], 0xAB) << index << ":" << b;
    }
    const auto* last = static_cast<const std::uint8_t*>(set.GetItem(1));
    // A double at byte 8 needs a record of at least 16 bytes. For smaller records with a value
    // only the neighbours are checked.
    if (row.hasValue && size >= 16) {
      double value = 0;
      std::memcpy(&value, last + 8, sizeof(value));
      EXPECT_EQ(value, 1.5);
    } else if (!row.hasValue) {
      for (int b = 0; b < size; ++b) ASSERT_EQ(last[b], 0) << b;
    }
    // Clears the value so that the next row, which may use the same id, does not inherit it.
    key.SetInstant(row.dataId, {});
  }
}

TEST_F(InstantTest, NothingToUpdateAndNoKey) {
  CHistData empty(30, "", kHistKindTA1, 0, 0, 0, 0, 0, nullptr);
  // An empty set succeeds even with a null key, so having nothing to update is decided before the
  // key is looked at.
  EXPECT_TRUE(empty.UpdateInstant(nullptr, 5));
  auto bytes = Filled(kHistKindTA1, 2);
  CHistData set(30, "", kHistKindTA1, 2, 2, 0, 0, 0, bytes.data());
  EXPECT_FALSE(set.UpdateInstant(nullptr, 5));
  CTAStockKey noQuote;
  EXPECT_FALSE(set.UpdateInstant(&noQuote, 5));
  CTAStockKey noTick;
  noTick.SetQuoteValid(TRUE);
  noTick.SetInstant(30, {9});
  // A value for id 30 is waiting, but without a tick the call reports success and leaves the
  // record alone.
  EXPECT_TRUE(set.UpdateInstant(&noTick, 5));
  EXPECT_EQ(static_cast<const std::uint8_t*>(set.GetItem(1))[8], 0xAB);
  // An id without a getter changes nothing.
  CHistData other(41, "", kHistKindTA1, 2, 2, 0, 0, 0, bytes.data());
  EXPECT_TRUE(other.UpdateInstant(&key, 5));
  EXPECT_EQ(static_cast<const std::uint8_t*>(other.GetItem(1))[0], 0xAB);
}

TEST_F(InstantTest, MinuteTickRequestsNameTheirFields) {
  // The type code and fields count only where the result is TRUE. For id 11 the symbol type
  // decides both: type 5 gives code 0, type 1 code 1 and type 3 code 4.
  struct Row {
    int dataId;
    int symbolType;
    BOOL result;
    int typeCode;
    std::vector<int> fields;
  } rows[] = {{12, 1, FALSE, 0, {}},          {11, 5, TRUE, 0, {0, 0}},   {11, 1, TRUE, 1, {51, 53}},
              {11, 3, TRUE, 4, {15, 14}},     {14, 1, TRUE, 2, {40, 42, 97}}, {19, 1, TRUE, 7, {61, 62}},
              {23, 1, TRUE, 1, {66}}};
  for (const Row& row : rows) {
    // The symbol type belongs to the key, so each row needs its own.
    CTAStockKey typed(CStockAttr("X.TW", 1, row.symbolType));
    typed.SetQuoteValid(TRUE);
    CHistData set(row.dataId, "", kHistKindTA1, 1, 1, 0, 0, 0, nullptr);
    EXPECT_EQ(set.RequestMinTickData(&typed, 3), row.result) << row.dataId;
    if (!row.result) continue;
    EXPECT_EQ(typed.GetLastMinTickRequest().typeCode, row.typeCode) << row.dataId;
    EXPECT_EQ(typed.GetLastMinTickRequest().fields, row.fields) << row.dataId;
  }
  CHistData set(14, "", kHistKindTA1, 1, 1, 0, 0, 0, nullptr);
  EXPECT_FALSE(set.RequestMinTickData(nullptr, 3));
}

TEST(PriceTextTest, TrimPriceZeros) {
  // Each row fits the removal of at most one final pair of zeros: "0.1000" loses two of its three
  // and becomes "0.10", while "12.30" ends in a single zero and stays.
  const std::pair<const char*, const char*> rows[] = {
      {"12.3400", "12.34"}, {"1.500", "1.5"}, {"12.30", "12.30"}, {"12.345", "12.345"}, {"12", "12"}, {"0.1000", "0.10"}};
  for (const auto& [in, out] : rows) {
    std::string text = in;
    TrimPriceZeros(text);
    EXPECT_EQ(text, out) << in;
  }
}

TEST(PriceTextTest, FormatScaledPrice) {
  // The scale says how many digits of the value lie behind the separator, so 123456 with scale 2
  // is 1234.56. Base 8 puts a star in place of the point. Six decimals pad to 1234.560000, and the
  // loss of one pair of zeros leaves 1234.5600. A scale of 12 acts here like 0, and -5 with scale
  // 1 gains a leading zero.
  struct Row {
    long long value;
    int base, scale, decimals;
    const char* text;
  } rows[] = {{123456, 10, 2, 2, "1234.56"}, {123456, 8, 2, 2, "1234*56"}, {123456, 10, 2, 6, "1234.5600"},
              {123456, 10, 0, 0, "123456"},  {123456, 10, 12, 1, "123456.0"}, {-5, 10, 1, 1, "-0.5"}};
  for (const Row& r : rows) {
    std::string text;
    FormatScaledPrice(r.value, r.base, r.scale, r.decimals, text);
    EXPECT_EQ(text, r.text) << r.value << " " << r.base << " " << r.scale << " " << r.decimals;
  }
}

}  // namespace
