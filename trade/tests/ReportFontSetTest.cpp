// The report panels' two font pairs: fonts made from default and from given faces and sizes, copies that keep
// all eight members, and the line heights and widths measured in them.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "platform/ui/DC.h"
#include "trade/ReportFontSet.h"

namespace {

// Checks CReportFontSet against the font manager's shared settings and against text measured
// directly in the same fonts. The fixture sets up the manager's faces before each test and clears
// them afterwards, because the sets fall back on them when their own faces are empty. The tests
// cover those defaults, line heights and widths, and copying.
constexpr const char* kText = "DejaVu Sans";
constexpr const char* kDigit = "DejaVu Sans Mono";

// Measures in a memory DC compatible with the screen, so no window is needed. The font is
// dereferenced unchecked, so callers assert it first.
int Height(const CFontRef& font, const char* text) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  return static_cast<int>(font->CalcTextSize(&dc, text).cy);
}

// The font manager as the program starts it: the screen's faces known, its own face for each kind set.
class ReportFontSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CFontMgr2::Init());
    CFontMgr2::SetTextFace(kText);
    CFontMgr2::SetDigitFace(kDigit);
  }
  // The faces are static state of the manager, so they are emptied here to keep them from reaching
  // the next test.
  void TearDown() override {
    CFontMgr2::SetTextFace("");
    CFontMgr2::SetDigitFace("");
    CFontMgr2::ReleaseAll();
  }
};

}  // namespace

TEST_F(ReportFontSetTest, TheDefaultPairsStillMakeFontsWithEmptyFaces) {
  const CReportFontSet fonts;
  EXPECT_EQ(fonts.GetFirstTextSize(), CFontMgr2::GetUserDefaultSize());
  EXPECT_EQ(fonts.GetSecondDigitSize(), CFontMgr2::GetUserDefaultSize());
  for (const CFontRef& font : {fonts.GetFirstTextFont(), fonts.GetFirstDigitFont(), fonts.GetSecondTextFont(),
                               fonts.GetSecondDigitFont()})
    EXPECT_TRUE(font) << "the manager's own face stands in for an empty one";
  // The faces are empty as in the default set, so equal font heights show that the size 0 was
  // replaced by the default.
  const CReportFontSet unsized("", "", "", "", 0, -1, 0, 0);
  ASSERT_TRUE(unsized.GetFirstTextFont());
  EXPECT_EQ(unsized.GetFirstTextFont()->GetHeight(), fonts.GetFirstTextFont()->GetHeight())
      << "a size of 0 or less takes the default size";
}

TEST_F(ReportFontSetTest, ALineIsAsHighAsTheTallerOfThePairsSamples) {
  struct Row {
    const char* name;
    int textSize, digitSize;
  };
  const Row kRows[] = {{"a larger text font", 18, 11}, {"a larger digit font", 11, 22}, {"one size", 14, 14}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    // In the first row the first pair is text 18 and digits 11, the second text 11 and digits 18,
    // so a line height that read the wrong pair's member could show up.
    const CReportFontSet fonts(kText, kDigit, kDigit, kText, row.textSize, row.digitSize, row.digitSize, row.textSize);
    ASSERT_TRUE(fonts.GetFirstTextFont());
    ASSERT_TRUE(fonts.GetFirstDigitFont());
    const int wide = Height(fonts.GetFirstTextFont(), "國");
    const int tall = Height(fonts.GetFirstDigitFont(), "W");
    EXPECT_EQ(CReportFontSet::GetFirstLineHeight(fonts), std::max(wide, tall));
    // The second pair has the faces and sizes the other way round.
    EXPECT_EQ(CReportFontSet::GetSecondLineHeight(fonts),
              std::max(Height(fonts.GetSecondTextFont(), "國"), Height(fonts.GetSecondDigitFont(), "W")));
  }
  // The two sets mirror each other: the first pair of big equals the second pair of small, which
  // is why their line heights must match exactly below.
  const CReportFontSet big(kText, kDigit, kText, kDigit, 24, 24, 12, 12);
  const CReportFontSet small(kText, kDigit, kText, kDigit, 12, 12, 24, 24);
  EXPECT_GT(CReportFontSet::GetFirstLineHeight(big), CReportFontSet::GetFirstLineHeight(small));
  EXPECT_EQ(CReportFontSet::GetFirstLineHeight(big), CReportFontSet::GetSecondLineHeight(small));
  EXPECT_GT(CReportFontSet::GetDigitWidth(big), CReportFontSet::GetDigitWidth(small));
  EXPECT_GT(CReportFontSet::GetGlyphWidth(big), CReportFontSet::GetDigitWidth(big)) << "a wide character is wider";
  EXPECT_EQ(CReportFontSet::GetTextWidth("", big.GetFirstTextFont()), 0);
  const int two = CReportFontSet::GetTextWidth("88", big.GetFirstDigitFont());
  EXPECT_GT(two, CReportFontSet::GetDigitWidth(big));
  // If one digit measured 14, the pair would have to lie between 15 and 29; the extra 1 leaves a
  // pixel of slack.
  EXPECT_LE(two, 2 * CReportFontSet::GetDigitWidth(big) + 1) << "two digits of a fixed-pitch face";
}

TEST_F(ReportFontSetTest, ACopyAndAnAssignmentKeepAllEightMembers) {
  // All eight values differ, so a member that is skipped or swapped in copying fails its own
  // check.
  const CReportFontSet given("a", "b", "c", "d", 11, 12, 13, 14);
  CReportFontSet assigned;
  assigned = given;
  const CReportFontSet copied(given);
  // The cast gives both pointers the same type, which the braced list needs to deduce its element
  // type.
  for (const CReportFontSet* fonts : {static_cast<const CReportFontSet*>(&assigned), &copied}) {
    EXPECT_EQ(fonts->GetFirstTextFace(), "a");
    EXPECT_EQ(fonts->GetFirstDigitFace(), "b");
    EXPECT_EQ(fonts->GetSecondTextFace(), "c");
    EXPECT_EQ(fonts->GetSecondDigitFace(), "d");
    EXPECT_EQ(fonts->GetFirstTextSize(), 11);
    EXPECT_EQ(fonts->GetFirstDigitSize(), 12);
    EXPECT_EQ(fonts->GetSecondTextSize(), 13);
    EXPECT_EQ(fonts->GetSecondDigitSize(), 14);
  }
  CReportFontSet& same = assigned;
  // Source and target are one object here; an assignment that cleared its members before copying
  // would lose "d" and 11.
  assigned = same;
  EXPECT_EQ(assigned.GetSecondDigitFace(), "d") << "assigned to itself";
  EXPECT_EQ(assigned.GetFirstTextSize(), 11);
}
