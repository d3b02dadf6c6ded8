// The short-text copy: every length from none to past the longest word-wise one is copied whole, nothing is
// written around the copy, and a text that ends at the last readable byte is read no further.

#include <gtest/gtest.h>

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
    CopyText(to.data() + 1, from, size);
    EXPECT_EQ(to.substr(1, size), std::string(from, size)) << size;
    EXPECT_EQ(to[0], kUntouched) << size;
    EXPECT_EQ(to.find_first_not_of(kUntouched, 1 + size), std::string::npos) << size;
  }
}

}  // namespace
}  // namespace text_copy_test
