// The match marquee's queue over the simulated market's trades (one entry per symbol with its latest trade, the
// capacity, the replay once the pending entries are shown, the idle item) and its items' price states and
// measures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "alerts/MarqMatchNoiftyBuffer2.h"
#include "alerts/MarqueeConstants.h"
#include "alerts/MarqueeMatchItem.h"
#include "config/ColorIndex.h"
#include "controls/SymbolIdJoin.h"
#include "data/StockList.h"
#include "data/tests/MarketListFixture.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/tests/KvsTestFixture.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/DC.h"

namespace {

// The market tests advance a simulated market in fixed steps, let the buffer take the newest trade
// of a list entry, and compare the queued item with what the stock key reports for the same trade.
// They share the fixture's list and one buffer, which must have its list and capacity before a
// match is added. The login tests run the idle fill against a started service, logged out and then
// logged in. The item tests need no market: they fill a match by hand, pass it to an item and
// measure it before reading its rectangles.
constexpr const char* kSymbols[] = {"2330.TW", "2317.TW", "2454.TW"};
constexpr int kStepMs = 7000;
// The longest wait for one trade: 60 steps of 7000 ms are 420 seconds of simulated time.
constexpr int kSteps = 60;

class MarqMatchBufferTest : public MarketListFixture<17> {
 protected:
  void SetUp() override {
    MarketListFixture::SetUp();
    OpenList("MARQ", {std::begin(kSymbols), std::end(kSymbols)});
    // An ASSERT that fails inside OpenList returns from OpenList only, so SetUp has to stop here
    // itself before it uses the list.
    if (HasFatalFailure()) return;
    buffer.SetStockList(list);
    buffer.SetCapacity(kMarqMatchCapacity);
  }
  void Step() { StepMarket(kStepMs); }
  // Steps until the entry's symbol traded again since the buffer last took its trades; FALSE when it did not.
  bool StepUntilTraded(int entry) {
    CStockKey* key = list->GetStockKey(entry);
    // The ticks are updated before the count is read, here and after each step. Trades that came
    // in while another entry was waited for are thus already in the starting count, and only a
    // further one ends the wait.
    key->UpdateTick(CMatchStockBuffer::kTradeTickFrequency, 0, 0);
    const int before = key->GetTickCurrentIndex(CMatchStockBuffer::kTradeTickFrequency);
    for (int step = 0; step < kSteps; ++step) {
      Step();
      key->UpdateTick(CMatchStockBuffer::kTradeTickFrequency, 0, 0);
      if (key->GetTickCurrentIndex(CMatchStockBuffer::kTradeTickFrequency) > before) return true;
    }
    return false;
  }
  int NewestTradePrice(int entry) {
    CStockKey* key = list->GetStockKey(entry);
    // The count is one past the newest trade's position, so this needs at least one trade: with a
    // count of 0 the index would be -1.
    const int count = key->GetTickCurrentIndex(CMatchStockBuffer::kTradeTickFrequency);
    return key->GetTickField(CMatchStockBuffer::kTradeTickFrequency, count - 1, kFieldLast);
  }
  // Keeps the list's order, so a comparison with a literal vector checks the newest-first order as
  // well as the members.
  static std::vector<int> Indexes(const std::list<MarqMatchItem>& items) {
    std::vector<int> out;
    for (const MarqMatchItem& item : items) out.push_back(item.index);
    return out;
  }
  CMarqMatchNoiftyBuffer2 buffer;
};

}  // namespace

TEST_F(MarqMatchBufferTest, TwoTradesOfASymbolLeaveOneEntryWithTheSecondAtTheHeadOfBothLists) {
  ASSERT_TRUE(StepUntilTraded(0));
  EXPECT_TRUE(buffer.AddNewMatch(0));
  ASSERT_TRUE(StepUntilTraded(1));
  EXPECT_TRUE(buffer.AddNewMatch(1));
  // The lists go from {0} to {1, 0} and now to {0, 1}: the earlier entry of symbol 0 is replaced,
  // not left behind symbol 1.
  ASSERT_TRUE(StepUntilTraded(0));
  EXPECT_TRUE(buffer.AddNewMatch(0));
  EXPECT_FALSE(buffer.AddNewMatch(0)) << "no trade since: nothing queued twice";
  EXPECT_EQ(Indexes(buffer.GetPending()), (std::vector<int>{0, 1}));
  EXPECT_EQ(Indexes(buffer.GetReplay()), (std::vector<int>{0, 1}));
  const MarqMatchItem& head = buffer.GetPending().front();
  EXPECT_EQ(head.symbolId, kSymbols[0]);
  EXPECT_EQ(head.price, NewestTradePrice(0)) << "the second trade";
  CStockKey* key = list->GetStockKey(0);
  EXPECT_EQ(head.priceText, key->GetAttr().GetPriceString(head.price));
  std::string name;
  key->GetFieldString(kFieldName, name, 0);
  EXPECT_EQ(head.name, name);
  // Eight characters as in 09:01:02. The ASSERT ends the test on a shorter text before position 2
  // is read.
  ASSERT_EQ(head.timeText.size(), 8u) << head.timeText;
  EXPECT_EQ(head.timeText[2], ':');
  const int reference = key->GetField(kFieldReference);
  // With a reference of 0 the change would equal the price, and the next check would say nothing
  // about the subtraction.
  ASSERT_GT(reference, 0);
  EXPECT_EQ(head.change, head.price - reference);
  // Changes of 500 and -500 must give the same text. Where the price string comes out empty, the
  // item is expected to hold kMarqueeNoChange instead.
  std::string unsigned_ = key->GetAttr().GetPriceString(std::abs(head.change));
  if (unsigned_.empty()) unsigned_ = kMarqueeNoChange;
  EXPECT_EQ(head.changeText, unsigned_) << "the change without its sign: the triangle shows the direction";
  std::string ids;
  // The result is the number of symbols, and the ids are joined with commas, newest trade first.
  EXPECT_EQ(buffer.GetSymbolList(ids), 2);
  EXPECT_EQ(ids, std::string(kSymbols[0]) + "," + kSymbols[1]);
}

// Notifying every step or once after all steps ends with the same entry per symbol: its newest trade.
TEST_F(MarqMatchBufferTest, TradesAnnouncedOneAtATimeEndAsOneDeliveryOfTheNewest) {
  // A second buffer on the same list, with lists of its own, which hears of nothing until all the
  // steps are over.
  CMarqMatchNoiftyBuffer2 batch;
  batch.SetStockList(list);
  batch.SetCapacity(kMarqMatchCapacity);
  for (int step = 0; step < kSteps / 2; ++step) {
    Step();
    for (int entry = 0; entry < list->GetCount(); ++entry) buffer.AddNewMatch(entry);
  }
  // No step lies between the last call on the first buffer and these, so both have the same newest
  // trade to take.
  for (int entry = 0; entry < list->GetCount(); ++entry) batch.AddNewMatch(entry);
  // All three must be there, or the loop below could pass after comparing fewer symbols.
  ASSERT_EQ(buffer.GetPending().size(), 3u) << "every symbol traded";
  ASSERT_EQ(batch.GetPending().size(), 3u);
  for (const MarqMatchItem& chunked : buffer.GetPending()) {
    SCOPED_TRACE(chunked.symbolId);
    const MarqMatchItem* whole = nullptr;
    // Matched by index and not by position: the batch ends as 2, 1, 0, while the order in the
    // other buffer depends on which symbol traded last.
    for (const MarqMatchItem& item : batch.GetPending())
      if (item.index == chunked.index) whole = &item;
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(chunked.price, whole->price);
    EXPECT_EQ(chunked.timeText, whole->timeText);
    EXPECT_EQ(chunked.changeText, whole->changeText);
    EXPECT_EQ(chunked.price, NewestTradePrice(chunked.index));
  }
}

TEST_F(MarqMatchBufferTest, PastTheCapacityTheOldestFallOffAndADryPendingListReplaysTheRecent) {
  // Overrides the fixture's capacity. Adding 0, 1 and 2 then gives {0}, {1, 0} and {2, 1}.
  buffer.SetCapacity(2);
  for (int entry : {0, 1, 2}) {
    ASSERT_TRUE(StepUntilTraded(entry));
    ASSERT_TRUE(buffer.AddNewMatch(entry));
  }
  EXPECT_EQ(Indexes(buffer.GetPending()), (std::vector<int>{2, 1})) << "the oldest fell off the tail";
  EXPECT_EQ(Indexes(buffer.GetReplay()), (std::vector<int>{2, 1}));

  CMarqueeMatchItem a, b, c;
  // One item asks for one trade: the head leaves the pending list, so the next call gets entry 1
  // and empties it. The replay list still holds both.
  EXPECT_TRUE(buffer.FillItems({&a}));
  EXPECT_EQ(a.GetIndex(), 2);
  EXPECT_EQ(a.GetSymbolID(), kSymbols[2]);
  EXPECT_TRUE(buffer.FillItems({&a}));
  EXPECT_EQ(a.GetIndex(), 1);
  EXPECT_TRUE(buffer.GetPending().empty());
  // Run dry: the replay list's recent trades come again, newest first, instead of the idle item.
  EXPECT_TRUE(buffer.FillItems({&b, &c}));
  EXPECT_EQ(b.GetIndex(), 2);
  EXPECT_EQ(c.GetIndex(), 1);
  // Clearing the pending list alone would not be enough, since a dry pending list is served from
  // the replay list.
  buffer.ClearPending();
  buffer.ClearReplay();
  EXPECT_FALSE(buffer.FillItems({&a})) << "with both lists empty nothing is taken";
}

TEST(MarqMatchIdleTest, TheIdleItemSaysTheUserIsNotLoggedInAndCannotBeClicked) {
  CMarqueeMatchItem item;
  CMarqMatchNoiftyBuffer2::FillIdle({&item});
  EXPECT_EQ(item.GetText(), LoadString(IDS_MARQUEE_MATCH_LOGGED_OUT));
  EXPECT_TRUE(item.GetTimeText().empty());
  EXPECT_EQ(item.GetIndex(), -1);
  CDC dc;
  // Measuring comes first because it lays out the name's rectangle. The point tested lies one
  // pixel inside it, where an item with a trade would be hot.
  item.Measure(&dc, CFontRef(), CFontRef());
  const CRect name = item.GetRect();
  EXPECT_EQ(item.HitTest(name.left + 1, name.top + 1), 0) << "the idle item is not clickable";
}

// The idle item over the real login service and string table: logged in it names the wait (47247) with the local
// date and time it was made at, logged out it says so (47248) without a time; either way it has no price, no
// symbol and no list entry.
class MarqMatchIdleLoginTest : public KvsTest {
 protected:
  void SetUp() override {
    KvsTest::SetUp();
    WriteService(R"(<?xml version="1.0"?><KvsService><Account Name="dora"/></KvsService>)");
    SetPassword("dora", "Dora-Pass-1");
    Start();
    // The expected texts are read from this string table, so it has to be loaded before a test
    // body runs.
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  }
  void TearDown() override {
    kvRCFileFini();
    KvsTest::TearDown();
  }
  // Only the time is padded with zeros, as in 2026/1/5 09:03:07. The result is compared as text,
  // so it must match the idle item's format exactly.
  static std::string Stamp() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return StrFormat("%d/%d/%d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                     now.wSecond);
  }
};

TEST_F(MarqMatchIdleLoginTest, LoggedInItNamesTheWaitWithTheDateAndTimeLoggedOutItSaysSo) {
  struct Row {
    const char* name;
    bool logIn;
    UINT text;
    bool timed;
  };
  // The logged out row has to come first, because nothing in the loop logs out again.
  const Row kRows[] = {{"logged out", false, IDS_MARQUEE_MATCH_LOGGED_OUT, false},
                       {"logged in", true, IDS_MARQUEE_MATCH_IDLE, true}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    if (row.logIn) {
      ASSERT_TRUE(KVSLogin(nullptr, "dora", "Dora-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
      // The return of KVSLogin does not settle the login, so the state is checked only after this
      // wait.
      ASSERT_TRUE(WaitLoginEnded());
    }
    ASSERT_EQ(KVSIsLogin(), row.logIn ? TRUE : FALSE) << KVSLastError();
    const std::string expected = LoadString(row.text);
    ASSERT_FALSE(expected.empty()) << "the string table holds " << row.text;
    // The first item showed a trade before: the idle item leaves nothing of it.
    MarqMatchItem trade;
    trade.index = 2;
    trade.symbolId = "2454.TW";
    trade.priceText = "1,020.00";
    trade.timeText = "09:30:00";
    CMarqueeMatchItem first, second;
    first.SetMatch(trade);
    // The second may change during the fill, so the time is taken on both sides and either is
    // accepted: 09:30:00 before and 09:30:01 after are both right.
    const std::string before = Stamp();
    CMarqMatchNoiftyBuffer2::FillIdle({&first, &second});
    const std::string after = Stamp();
    // Both items must come out alike, the one that held a trade and the one never set, so the fill
    // has to reach each item it is given.
    for (const CMarqueeMatchItem* item : {&first, &second}) {
      EXPECT_EQ(item->GetText(), expected);
      EXPECT_EQ(item->GetIndex(), -1);
      EXPECT_TRUE(item->GetPriceText().empty());
      EXPECT_TRUE(item->GetSymbolID().empty());
      if (row.timed)
        EXPECT_TRUE(item->GetTimeText() == before || item->GetTimeText() == after)
            << item->GetTimeText() << " made between " << before << " and " << after;
      else
        EXPECT_TRUE(item->GetTimeText().empty()) << item->GetTimeText();
    }
  }
}

// ---- the items -----------------------------------------------------------------------------------------------

TEST(MarqueeMatchItemTest, APricesStateAndColoursFollowItsChangeAndLimits) {
  struct Row {
    const char* name;
    int price, change, up, down;
    int state, text, back;
  };
  // The rows fix which rule wins. A price of 100 at its upper limit of 100 is limit up even with a
  // change of 0, but 80 at its lower limit of 80 is plain up when the change is 5. A price of 0
  // equals both its limits of 0 and still stays plain, so a missing price outranks them. A back
  // colour of -1 is expected for the states away from a limit.
  const Row kRows[] = {
      {"at the limit up", 100, 5, 100, 80, kPriceLimitUp, CLR_LIMIT_UP, CLR_LIMIT_UP_BACK},
      {"at the limit up without a change", 100, 0, 100, 80, kPriceLimitUp, CLR_LIMIT_UP,
       CLR_LIMIT_UP_BACK},
      {"at the limit down", 80, -5, 100, 80, kPriceLimitDown, CLR_LIMIT_DOWN, CLR_LIMIT_DOWN_BACK},
      {"at the limit down but up (a limit below the reference)", 80, 5, 100, 80, kPriceUp, CLR_UP,
       -1},
      {"up", 90, 1, 100, 80, kPriceUp, CLR_UP, -1},
      {"down", 90, -1, 100, 80, kPriceDown, CLR_DOWN, -1},
      {"unchanged", 90, 0, 100, 80, kPricePlain, CLR_TEXT, -1},
      {"no price", 0, 5, 0, 0, kPricePlain, CLR_TEXT, -1},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    // The state is worked out once and both colours are taken from it alone, so they cannot
    // disagree about the limits.
    const int state = MatchPriceStateOf(row.price, row.change, row.up, row.down);
    EXPECT_EQ(state, row.state);
    EXPECT_EQ(MatchPriceTextColor(state), row.text);
    EXPECT_EQ(MatchPriceBackColor(state), row.back);
  }
}

TEST(MarqueeMatchItemTest, ItsPartsFollowOneAnotherAfterTheNameAndItsWidthLeavesRoomAfterTheChange) {
  MarqMatchItem match;
  match.index = 3;
  match.name = "台積電";
  match.timeText = "09:01:02";
  match.priceText = "590.00";
  // Prices and changes are whole numbers that here carry two decimals: 59000 stands beside 590.00
  // and 500 beside 5.00.
  match.price = 59000;
  match.changeText = "5.00";
  match.change = 500;
  match.symbolId = "2330.TW";
  CMarqueeMatchItem item;
  item.SetMatch(match);
  EXPECT_EQ(item.GetState(), kPriceUp);
  CDC dc;
  item.Measure(&dc, CFontRef(), CFontRef());
  const CRect name = item.GetRect();
  EXPECT_EQ(name.left, kMarqueeMatchNameX);
  EXPECT_GT(name.Width(), 0);
  // Each part starts at the right edge of the one before plus the gap, so a longer name moves all
  // the others.
  EXPECT_EQ(item.GetTimeRect().left, name.right + kMarqueeTextGap);
  EXPECT_EQ(item.GetPriceRect().left, item.GetTimeRect().right + kMarqueeTextGap);
  EXPECT_EQ(item.GetChangeRect().left, item.GetPriceRect().right + kMarqueeTextGap);
  const int height = item.GetChangeRect().Height();
  ASSERT_GT(height, 0);
  // The extra width follows the line height: at a height of 16 the change gets 18 pixels beyond
  // its text.
  EXPECT_EQ(item.GetChangeRect().Width(), dc.GetTextExtent("5.00").cx + height + 2) << "room for the triangle";
  for (const CRect& rect : {item.GetTimeRect(), item.GetPriceRect(), item.GetChangeRect()})
    EXPECT_EQ(rect.bottom, name.bottom) << "one line, one height";
  // The tail grows with the line height, but a height below 10 counts as 10. The content width
  // below leaves out this tail and the space before the name.
  EXPECT_EQ(item.GetWidth(), item.GetChangeRect().right + kMarqueeMatchTailHeights * std::max(height, 10));
  EXPECT_EQ(item.GetContentWidth(), item.GetChangeRect().right - name.left);
  EXPECT_EQ(item.HitTest(name.left + 1, 1), kMarqueeKindItem) << "the name is the hot part";
  EXPECT_EQ(item.HitTest(item.GetPriceRect().left + 1, 1), 0);
  EXPECT_EQ(item.GetToolTipText(kMarqueeKindItem), "台積電 590.00");
  CMarqueeMatchItem copy;
  // The copy is never measured, so its rectangles can only match if CopyFrom carries the layout
  // along with the trade.
  copy.CopyFrom(&item);
  EXPECT_EQ(copy.GetSymbolID(), "2330.TW");
  EXPECT_EQ(copy.GetChangeRect(), item.GetChangeRect());
}

TEST(SymbolIdJoinTest, WholeIdsAreComparedAndEachComesOnce) {
  struct Row {
    std::vector<std::string> ids;
    std::string text;
  };
  // 101.TW is also the end of 1101.TW, so a plain text search would wrongly drop it as a
  // duplicate. Empty ids add neither text nor a comma.
  const Row kRows[] = {
      {{"1101.TW", "101.TW"}, "1101.TW,101.TW"},
      {{"2330.TW", "", "2330.TW", "2317.TW"}, "2330.TW,2317.TW"},
      {{}, ""},
  };
  for (const Row& row : kRows) {
    CSymbolIdJoin joined;
    for (const std::string& id : row.ids) joined.Add(id);
    EXPECT_EQ(joined.GetText(), row.text);
    // The expected count is the commas plus one, or 0 for an empty text: one comma in
    // 2330.TW,2317.TW makes 2.
    EXPECT_EQ(joined.GetCount(), static_cast<int>(std::count(row.text.begin(), row.text.end(), ',') + !row.text.empty()));
  }
}
