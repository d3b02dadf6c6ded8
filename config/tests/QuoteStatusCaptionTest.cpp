// The trading-status caption: which code pair gives which caption and colours, against a colour resource whose
// every colour is distinct and the shipped string table.
#include "config/QuoteStatusCaption.h"

#include <gtest/gtest.h>

#include <string>

#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"

namespace {

// Spreads the index over red and green so that different indices give different colours: 550 is 2
// * 256 + 38 and becomes RGB(38, 2, 77). The constant blue of 77 keeps each probe colour apart
// from the small start values 0, 1 and 2 that the tests put into their outputs.
COLORREF CaptionProbeColor(int i) { return RGB(i % 256, i / 256, 77); }

std::string CaptionProbeSchemes() {
  std::string xml = "<Result>";
  for (int s = 0; s < kColorSchemeCount; ++s) {
    xml += StrFormat("<Colorset style='%d'>", s);
    for (int i = 0; i < kColorCount; ++i) {
      // These two indices get no entry, so an expectation must not ask for their probe colour.
      if (i == CLR_STYLE_TEXT || i == CLR_VIEW_TEXT) continue;
      const COLORREF c = CaptionProbeColor(i);
      xml += StrFormat("<color ID='%d' R='%d' G='%d' B='%d'/>", i, GetRValue(c), GetGValue(c), GetBValue(c));
    }
    xml += "</Colorset>";
  }
  return xml + "</Result>";
}

// Strings and colours both come from process-wide loads, so the resource folder and the scheme
// text are set up before the first lookup.
TEST(QuoteStatusCaptionTest, CodesGiveTheirCaptionAndColours) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  ASSERT_TRUE(CColorSet::LoadFromXmlText(CaptionProbeSchemes()));
  CColorSet colours;
  ASSERT_TRUE(colours.LoadScheme(0));
  struct Case {
    char field5, field12;
    UINT caption;
    int text, fill;
  };
  // The text and fill columns are colour indices, not colours: the first row expects RGB(38, 2,
  // 77) on RGB(43, 2, 77). In the last two rows field 5 is '0' or '4', which gives no caption by
  // itself, so field 12 decides.
  const Case cases[] = {
      {'2', '0', 64791, 550, 555}, {'3', '0', 64793, 552, 557}, {'7', '0', 64792, 551, 556},
      {'2', '1', 64791, 550, 555},  // field 5 decides first
      {'0', '1', 64790, 553, 558}, {'4', '2', 64790, 554, 559},
  };
  for (const Case& c : cases) {
    std::string caption;
    COLORREF text = 0, fill = 0;
    ASSERT_TRUE(GetQuoteStatusCaptionColors(c.field5, c.field12, caption, text, fill, &colours)) << c.field5;
    EXPECT_EQ(caption, LoadString(c.caption)) << c.field5 << c.field12;
    // Guards the comparison above, which would also hold if both sides were empty.
    EXPECT_FALSE(caption.empty());
    EXPECT_EQ(text, CaptionProbeColor(c.text)) << c.field5 << c.field12;
    EXPECT_EQ(fill, CaptionProbeColor(c.fill)) << c.field5 << c.field12;
  }
  EXPECT_NE(LoadString(64790), LoadString(64791));

  // Other codes: FALSE and the outputs untouched.
  for (auto [f5, f12] : {std::pair{'0', '0'}, std::pair{'4', '3'}, std::pair{'\0', '\0'}}) {
    // The start values differ from what a match would write, so any write on the FALSE path shows
    // up.
    std::string caption = "kept";
    COLORREF text = 1, fill = 2;
    EXPECT_FALSE(GetQuoteStatusCaptionColors(f5, f12, caption, text, fill, &colours));
    EXPECT_EQ(caption, "kept");
    EXPECT_EQ(text, 1u);
    EXPECT_EQ(fill, 2u);
  }
  // Without a colour set: FALSE and nothing touched; the badge caption alone still comes for the windows that
  // colour the badge themselves.
  std::string caption = "kept";
  COLORREF text = 1, fill = 2;
  EXPECT_FALSE(GetQuoteStatusCaptionColors('3', '0', caption, text, fill, nullptr));
  EXPECT_EQ(caption, "kept");
  EXPECT_EQ(text, 1u);
  EXPECT_EQ(fill, 2u);
  // The same rows serve again because the badge call gives the same string ids without needing a
  // colour set.
  for (const Case& c : cases) {
    std::string badge = "kept";
    EXPECT_TRUE(GetQuoteStatusBadgeCaption(c.field5, c.field12, badge)) << c.field5 << c.field12;
    EXPECT_EQ(badge, LoadString(c.caption)) << c.field5 << c.field12;
  }
  std::string none = "kept";
  EXPECT_FALSE(GetQuoteStatusBadgeCaption('0', '0', none));
  EXPECT_EQ(none, "kept");
}

// Unlike the call that gives two colours, this one writes its colour even when it answers FALSE,
// so a caller must not read FALSE as "colour unchanged". The row with '0' and '0' pins that: the
// caption stays "kept" while the colour becomes entry 548.
TEST(QuoteStatusCaptionTest, TheTipsColourIsEntry548WrittenBeforeTheCodesAreRead) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  ASSERT_TRUE(CColorSet::LoadFromXmlText(CaptionProbeSchemes()));
  CColorSet colours;
  ASSERT_TRUE(colours.LoadScheme(0));
  const struct {
    char field5, field12;
    UINT caption;  // 0: none, the answer FALSE and the caption kept
  } cases[] = {{'2', '1', 40114}, {'3', '0', 40115}, {'7', '0', 40118}, {'0', '1', 64795}, {'4', '2', 64796},
               {'0', '0', 0}};
  for (const auto& c : cases) {
    std::string caption = "kept";
    COLORREF colour = 1;
    // Both sides are reduced to a truth value, so the row's string id doubles as the expected
    // answer.
    EXPECT_EQ(GetQuoteStatusCaptionColor(c.field5, c.field12, caption, colour, &colours) != FALSE, c.caption != 0)
        << c.field5 << c.field12;
    EXPECT_EQ(caption, c.caption != 0 ? LoadString(c.caption) : std::string("kept")) << c.field5 << c.field12;
    // 548 is 2 * 256 + 36, hence RGB(36, 2, 77), in each row.
    EXPECT_EQ(colour, CaptionProbeColor(548)) << c.field5 << c.field12;
  }
  // Without a colour set neither the caption nor the colour is touched.
  std::string caption = "kept";
  COLORREF colour = 1;
  EXPECT_FALSE(GetQuoteStatusCaptionColor('2', '0', caption, colour, nullptr));
  EXPECT_EQ(caption, "kept");
  EXPECT_EQ(colour, 1u);
}

}  // namespace

// This call takes no colour set, so loading the strings is enough. Rows such as '3' with '1' show
// field 5 winning over field 12 here too, and '3' in field 12 gives no text.
TEST(QuoteStatusCaptionTest, StateTextsFollowTheSameCodes) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  const struct {
    char field5, field12;
    UINT text;  // 0: none
  } cases[] = {{'2', '0', 40114}, {'3', '1', 40115}, {'7', '2', 40118}, {'0', '1', 64795},
               {'4', '2', 64796}, {'0', '0', 0},     {'\0', '3', 0}};
  for (const auto& c : cases) {
    std::string text = "kept";
    EXPECT_EQ(GetQuoteStatusCaption(c.field5, c.field12, text) != FALSE, c.text != 0) << c.field5 << c.field12;
    EXPECT_EQ(text, c.text != 0 ? LoadString(c.text) : std::string("kept")) << c.field5 << c.field12;
    if (c.text != 0) { EXPECT_FALSE(text.empty()); }
  }
}
