#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "config/FontRef.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"

namespace {

// Measures through a real font on a memory DC; the reference's sizes must be the DC's own extents in that font.
class FontRefTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 200, 40));
    dc.SelectObject(&bitmap);
    small = CFontMgr2::CreateFontRef("DejaVu Sans", 12, FALSE);
    large = CFontMgr2::CreateFontRef("DejaVu Sans", 24, TRUE);
    ASSERT_TRUE(small);
    ASSERT_TRUE(large);
  }
  CSize Extent(CFont* font, const std::string& text) {
    CFont* old = dc.SelectObject(font);
    const CSize size = dc.GetTextExtent(text);
    dc.SelectObject(old);
    return size;
  }

  CDC dc;
  CBitmap bitmap;
  CFontRef small;
  CFontRef large;
};

TEST_F(FontRefTest, CalcTextSizeMeasuresInTheReferencesFontAndKeepsTheDCsFont) {
  CFont other;
  ASSERT_TRUE(other.CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "DejaVu Serif"));
  dc.SelectObject(&other);
  const std::vector<std::string> texts = {"0", "00:00", "Hello, world", "台灣積體電路", "W..."};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const CSize s = small->CalcTextSize(&dc, text);
    const CSize l = large->CalcTextSize(&dc, text);
    EXPECT_EQ(s, Extent(&small->GetFont(), text));
    EXPECT_EQ(l, Extent(&large->GetFont(), text));
    EXPECT_GT(s.cx, 0);
    EXPECT_GT(s.cy, 0);
    // A font twice the height is wider and taller: the DC's 30-pixel font was not what got measured.
    EXPECT_GT(l.cx, s.cx);
    EXPECT_GT(l.cy, s.cy);
    EXPECT_NE(s, Extent(&other, text));
  }
  EXPECT_GT(small->CalcTextSize(&dc, "0000000000").cx, small->CalcTextSize(&dc, "0").cx);
  // The DC's own font is back after every measurement.
  EXPECT_EQ(dc.SelectObject(&other), &other);
}

TEST_F(FontRefTest, CachedSizeEqualsTheMeasuredOneAndEmptyCasesGiveZero) {
  for (const std::string text : {"0", "00:00", "國", "0", "00:00"}) {
    EXPECT_EQ(small->CalcTextSizeCached(&dc, text), small->CalcTextSize(&dc, text)) << text;
    EXPECT_EQ(large->CalcTextSizeCached(&dc, text), large->CalcTextSize(&dc, text)) << text;
  }
  // Many different texts keep giving right answers past the cache's bound.
  for (int i = 0; i < 3000; i += 7) {
    const std::string text = std::to_string(i);
    ASSERT_EQ(small->CalcTextSizeCached(&dc, text), small->CalcTextSize(&dc, text)) << text;
  }
  EXPECT_EQ(small->CalcTextSize(nullptr, "0"), CSize(0, 0));
  EXPECT_EQ(small->CalcTextSizeCached(nullptr, "0"), CSize(0, 0));
  EXPECT_EQ(small->CalcTextSize(&dc, ""), CSize(0, 0));
  CFontRefObject unmade;
  EXPECT_EQ(unmade.CalcTextSize(&dc, "0"), CSize(0, 0));
}

}  // namespace
