// The short-text copy and length: every length from none to past the longest word-wise one is copied whole and
// measured right, nothing is written around the copy, and a text that ends at the last readable byte is read no
// further.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plugins/interface/TextCopy.h"
#include "plugins/tradeservice/tests/TestSupport.h"

namespace text_copy_test {
namespace {

TEST(TextCopyTest, EveryLengthIsCopiedWholeAndNothingAroundIt) {
  PageEdge edge;
  ASSERT_TRUE(edge.Ready());
  constexpr size_t kLongest = 40;
  constexpr char kUntouched = '#';
  for (size_t size = 0; size <= kLongest; ++size) {
    // The source ends at the last readable byte; the copy lands between bytes that must stay as they were.
    char* from = edge.End() - size;
    for (size_t i = 0; i < size; ++i) from[i] = static_cast<char>('a' + (i * 7 + size) % 26);
    std::string to(kLongest + 2, kUntouched);
    CopyTextBytes(to.data() + 1, from, size);
    EXPECT_EQ(to.substr(1, size), std::string(from, size)) << size;
    EXPECT_EQ(to[0], kUntouched) << size;
    EXPECT_EQ(to.find_first_not_of(kUntouched, 1 + size), std::string::npos) << size;
  }
}

// Texts ending at the last readable byte, and texts starting at every place of a block with their end in the
// same block, the next one or one further.
TEST(TextCopyTest, EveryLengthIsMeasuredWhereverTheTextLies) {
  PageEdge edge;
  ASSERT_TRUE(edge.Ready());
  constexpr size_t kLongest = 40;
  for (size_t size = 0; size <= kLongest; ++size) {
    char* text = edge.End() - size - 1;
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>(i % 2 ? '\xe5' : 'a' + i % 26);
    text[size] = '\0';
    EXPECT_EQ(TextLength(text), size) << size;
  }
  alignas(16) char area[4 * 16] = {};
  for (size_t start = 0; start < 16; ++start) {
    for (size_t size = 0; start + size + 1 < sizeof area; ++size) {
      std::memset(area, 'x', sizeof area);
      area[start + size] = '\0';
      EXPECT_EQ(TextLength(area + start), size) << start << " " << size;
    }
  }
}

}  // namespace
}  // namespace text_copy_test
