// The texts of a typed result row, kept in one block: every sequence of writes leaves the texts a list of
// strings would hold (the rows' former layout), whatever their lengths, whichever text a write copies from
// (another text of the same row included), and a copied row keeps its own texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "plugins/interface/ResultTexts.h"
#include "plugins/tradeservice/ResultOrder.h"
#include "plugins/tradeservice/ResultStockOrderDetail.h"

namespace result_texts_test {

void ExpectSame(const CResultTexts& texts, const std::vector<std::string>& model, const std::string& step) {
  ASSERT_EQ(texts.Count(), model.size()) << step;
  for (size_t i = 0; i < model.size(); ++i) {
    const CResultText t = texts.Get(i);
    ASSERT_EQ(std::string(t.View()), model[i]) << step << ", text " << i;
    ASSERT_EQ(t.c_str()[t.size()], '\0') << step << ", text " << i;
  }
}

TEST(ResultTextsTest, WritesOfEveryKindLeaveTheTextsAListOfStringsWouldHold) {
  struct Write {
    size_t i;
    std::string text;  // "@k": a view of text k of the same row; "@k+s": its part from s on
  };
  const std::string big(5000, 'x');
  const Write writes[] = {
      {0, "A001"},       {3, "20240102"},  {3, "2024"},         {3, "20240102093015"},  // shorter, longer
      {1, ""},           {1, "B"},         {2, big},            {4, "@2"},              // past the first block
      {4, "@4+4990"},    {5, "@3"},        {5, "@5+8"},         {3, "@3+2"},            // a part of itself
      {0, ""},           {0, "@0"},        {6, "ok &amp; done"}, {2, "short again"},
  };
  CResultTexts texts(8);
  std::vector<std::string> model(8);
  ExpectSame(texts, model, "new");
  for (const Write& w : writes) {
    std::string_view value = w.text;
    std::string expected = w.text;
    if (!w.text.empty() && w.text[0] == '@') {
      const size_t plus = w.text.find('+');
      const size_t from = std::stoul(w.text.substr(1, plus));
      const size_t skip = plus == std::string::npos ? 0 : std::stoul(w.text.substr(plus + 1));
      value = texts.Get(from).View().substr(skip);
      expected = model[from].substr(skip);
    }
    texts.Set(w.i, value);
    model[w.i] = expected;
    ExpectSame(texts, model, "text " + std::to_string(w.i) + " := " + w.text.substr(0, 20));
  }
}

// Texts whose first block is the pool's, and texts whose first block is room their owner holds (as a row holds
// it): both grow out of their first block into the pool's, copy and assign alike, and free only what is the pool's.
TEST(ResultTextsTest, ARandomRunOfWritesMatchesTheListOfStrings) {
  std::mt19937 random(20240102);
  for (const bool inRoom : {false, true}) {
    for (size_t count : {1u, 3u, 26u, 46u}) {
      SCOPED_TRACE(testing::Message() << (inRoom ? "in room, " : "pool, ") << count << " texts");
      std::vector<uint64_t> room(CResultTexts::FirstBlockBytes(count) / sizeof(uint64_t) + 1, 0);
      CResultTexts texts = inRoom ? CResultTexts(count, reinterpret_cast<char*>(room.data())) : CResultTexts(count);
      std::vector<std::string> model(count);
      for (int step = 0; step < 3000; ++step) {
        const size_t i = random() % count;
        const size_t kind = random() % 4;
        std::string_view value;
        std::string made;
        if (kind == 0) {
          const size_t from = random() % count;
          value = texts.Get(from).View();
          value = value.substr(value.empty() ? 0 : random() % (value.size() + 1));
          made = std::string(value);
        } else {
          const size_t length = kind == 1 ? 0 : kind == 2 ? random() % 12 : random() % 300;
          made.assign(length, static_cast<char>('a' + random() % 26));
          value = made;
        }
        texts.Set(i, value);
        model[i] = made;
        if (step % 100 == 0) ExpectSame(texts, model, "step " + std::to_string(step));
      }
      ExpectSame(texts, model, "end of " + std::to_string(count));
      const CResultTexts copy(texts);
      texts.Set(0, "changed after the copy");
      ExpectSame(copy, model, "copy of " + std::to_string(count));
      CResultTexts assigned(count);
      assigned = texts;
      texts = copy;  // the first block, the room's or the pool's, is given up by the assignment
      ExpectSame(texts, model, "assigned back");
      model[0] = "changed after the copy";
      ExpectSame(assigned, model, "assigned");
    }
  }
}

// A new row's texts lie in the row's own memory until one outgrows the room: one block of the pool per row.
TEST(ResultTextsTest, ARowsFirstTextsLieWithinTheRow) {
  auto within = [](const void* row, size_t bytes, const CResultText& t) {
    const char* at = static_cast<const char*>(row);
    return t.data() >= at && t.data() + t.size() < at + bytes;
  };
  auto order = std::make_unique<CResultOrder>();
  order->Text(1) = "A001";
  order->Text(CResultOrder::kTexts) = "123";
  const CResultOrder& read = *order;
  EXPECT_TRUE(within(order.get(), sizeof(CResultOrder), read.Text(1)));
  EXPECT_TRUE(within(order.get(), sizeof(CResultOrder), read.Text(CResultOrder::kTexts)));
  const std::string longText(2000, 'z');
  order->Text(2) = longText;
  EXPECT_FALSE(within(order.get(), sizeof(CResultOrder), read.Text(2)));
  EXPECT_EQ(read.Text(2), longText);
  EXPECT_EQ(read.Text(1), "A001");
  EXPECT_EQ(read.Text(CResultOrder::kTexts), "123");
  auto detail = std::make_unique<CResultStockOrderDetail>();
  detail->Text(CResultStockOrderDetail::kTexts) = "093015";
  EXPECT_TRUE(within(detail.get(), sizeof(CResultStockOrderDetail),
                     std::as_const(*detail).Text(CResultStockOrderDetail::kTexts)));
}

TEST(ResultTextsTest, ARowsTextsReadAndWriteAsStringsDid) {
  CResultOrder order;
  order.Text(1) = std::string("A001");
  order.Text(2) = "2330";
  order.Text(3) = order.Text(2);  // a copy of the text, not a second name for the slot
  order.Text(2) += ".TW";
  order.Text(4) = std::string_view("20240102 093015").substr(0, 8);
  const CResultOrder& read = order;
  EXPECT_EQ(read.Text(1), "A001");
  EXPECT_EQ(read.Text(2), std::string("2330.TW"));
  EXPECT_EQ(read.Text(3), "2330");
  EXPECT_EQ(std::atoi(read.Text(4).c_str()), 20240102);
  EXPECT_EQ(read.Text(2).substr(4), ".TW");
  EXPECT_EQ(read.Text(2).find('.'), 4u);
  EXPECT_TRUE(read.Text(5).empty());
  EXPECT_EQ(read.Text(1) + "/" + read.Text(3), "A001/2330");
  EXPECT_THROW(read.Text(0), std::out_of_range);
  EXPECT_THROW(read.Text(CResultOrder::kTexts + 1), std::out_of_range);
  EXPECT_NO_THROW(read.Text(CResultOrder::kTexts));
  CResultStockOrderDetail detail;
  EXPECT_THROW(detail.Text(CResultStockOrderDetail::kTexts + 1) = "x", std::out_of_range);
}

}  // namespace result_texts_test
