#include <gtest/gtest.h>

#include "config/FontMgr2.h"

namespace {

struct SizeCase {
  int size;
  int next;      // GetNextSize(size, TRUE)
  int previous;  // GetNextSize(size, FALSE)
};

class FontSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FontSizeTest, StepsThroughTheSizeTable) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(CFontMgr2::GetNextSize(c.size, TRUE), c.next);
  EXPECT_EQ(CFontMgr2::GetNextSize(c.size, FALSE), c.previous);
  EXPECT_EQ(CFontMgr2::CanChangeSize(c.size, TRUE), c.next != 0);
  EXPECT_EQ(CFontMgr2::CanChangeSize(c.size, FALSE), c.previous != 0);
}

INSTANTIATE_TEST_SUITE_P(Table, FontSizeTest,
                         ::testing::Values(SizeCase{10, 11, 0}, SizeCase{16, 18, 15}, SizeCase{18, 20, 16},
                                           SizeCase{32, 0, 30}, SizeCase{17, 0, 0}, SizeCase{0, 0, 0}));

TEST(FontMgr2Test, OffsetSizesClampToTheTableEnds) {
  EXPECT_EQ(CFontMgr2::GetOffsetSize(12, 3), 15);
  EXPECT_EQ(CFontMgr2::GetOffsetSize(12, 100), 32);
  EXPECT_EQ(CFontMgr2::GetOffsetSize(12, -100), 10);
  EXPECT_EQ(CFontMgr2::GetOffsetSize(17, 1), 0);
  EXPECT_EQ(CFontMgr2::GetOffsetSize(-4, 1), 0);
}

TEST(FontMgr2Test, OnlyANonEmptyFaceReplacesTheDefault) {
  CFontMgr2::SetTextFace("Noto Sans CJK TC");
  CFontMgr2::SetTextFace("");
  EXPECT_EQ(CFontMgr2::GetTextFace(), "Noto Sans CJK TC");
  CFontMgr2::SetDigitFace("DejaVu Sans Mono");
  EXPECT_EQ(CFontMgr2::GetDigitFace(), "DejaVu Sans Mono");
}

}  // namespace
