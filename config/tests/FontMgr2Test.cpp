/*
 * Checks the font manager's table of sizes, its cache of created fonts, and the size object that
 * steps through that table and keeps font references of its own. The manager works through static
 * functions, so faces, cached fonts and the user's default size carry over from one test to the
 * next. The cache tests therefore start from a released cache and known faces, and a test that
 * sets the user's default size leaves it at 0. Fonts are inspected through their LOGFONT, and
 * their lifetime through shared and weak references.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "config/FontSize.h"
#include "platform/ui/Font.h"
#include "platform/ui/WinApp.h"

namespace {

// One row of expectations for a start size; 0 stands for "no step that way".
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
  // CanChangeSize has to agree with GetNextSize: a step is possible exactly when the next size is
  // not 0.
  EXPECT_EQ(CFontMgr2::CanChangeSize(c.size, TRUE), c.next != 0);
  EXPECT_EQ(CFontMgr2::CanChangeSize(c.size, FALSE), c.previous != 0);
}

// The table runs from 10 to 32 and has gaps: 16 is followed by 18. A size that is not in it, such
// as 17, has no neighbour in either direction, not even the nearest entry.
INSTANTIATE_TEST_SUITE_P(Table, FontSizeTest,
                         ::testing::Values(SizeCase{10, 11, 0}, SizeCase{16, 18, 15}, SizeCase{18, 20, 16},
                                           SizeCase{32, 0, 30}, SizeCase{17, 0, 0}, SizeCase{0, 0, 0}));

// A move past an end stops there: 30 by 5 gives 32, and 10 by -3 stays 10. A start size outside
// the table gives 0 instead, so callers must tell that result from a real size.
TEST(FontMgr2Test, OffsetSizesClampToTheTableEnds) {
  EXPECT_EQ(CFontMgr2::GetOffsetSize(10, -3), 10);
  EXPECT_EQ(CFontMgr2::GetOffsetSize(30, 5), 32);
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

namespace {

// Gives each cache test an empty cache and fixed faces, whatever ran before. It does not reset the
// user's default size; a test that changes it must do so itself.
class FontCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CFontMgr2::ReleaseAll();
    CFontMgr2::SetTextFace("DejaVu Sans");
    CFontMgr2::SetDigitFace("DejaVu Sans Mono");
  }
  void TearDown() override { CFontMgr2::ReleaseAll(); }
};

TEST_F(FontCacheTest, BoldnessFollowsKindAndSize) {
  struct Case {
    int kind;
    int size;
    LONG weight;
  };
  // Text turns bold between 16 and 18, while both digit kinds are bold already at 10. The unknown
  // kind 7 is treated as text. The empty face in the call below selects the manager's own face for
  // the kind.
  for (const Case& c : {Case{kFontKindText, 16, FW_NORMAL}, Case{kFontKindText, 18, FW_BOLD},
                        Case{kFontKindDigit, 10, FW_BOLD}, Case{kFontKindBoldDigit, 10, FW_BOLD},
                        Case{7, 12, FW_NORMAL}}) {
    CFontRef ref;
    ASSERT_TRUE(CFontMgr2::GetFontRefByKind(c.kind, "", c.size, &ref)) << c.kind << "/" << c.size;
    LOGFONT lf;
    ref->GetFont().GetLogFont(&lf);
    EXPECT_EQ(lf.lfWeight, c.weight) << c.kind << "/" << c.size;
    // A negative lfHeight asks for the character height, without the internal leading that a
    // positive cell height includes.
    EXPECT_EQ(lf.lfHeight, -c.size);
    EXPECT_EQ(lf.lfFaceName, c.kind == kFontKindText || c.kind == 7 ? "DejaVu Sans" : "DejaVu Sans Mono");
    EXPECT_GT(ref->GetHeight(), 0);
    EXPECT_GT(ref->GetDigitWidth(), 0);
  }
  // Size 0 takes the default size of the screen.
  CFontRef ref;
  ASSERT_TRUE(CFontMgr2::GetFontRefByKind(kFontKindText, "", 0, &ref));
  LOGFONT lf;
  ref->GetFont().GetLogFont(&lf);
  EXPECT_EQ(-lf.lfHeight, CFontMgr2::GetDefaultFontSize());
  // Without a place for the result the call fails. The two lower-level calls below fill in no
  // defaults: an empty face or a size of 0 yields a null reference, where GetFontRefByKind would
  // have substituted one.
  EXPECT_FALSE(CFontMgr2::GetFontRefByKind(kFontKindText, "", 12, nullptr));
  EXPECT_EQ(CFontMgr2::GetCachedFontRef("", 12, FALSE), nullptr);
  EXPECT_EQ(CFontMgr2::CreateFontRef("DejaVu Sans", 0, FALSE), nullptr);
}

TEST_F(FontCacheTest, DefaultSizeFollowsScreenWidth) {
  // Exactly 1024 is a case of its own: narrower screens get 14, wider ones 16.
  EXPECT_EQ(CFontMgr2::DefaultSizeForScreenWidth(800), 14);
  EXPECT_EQ(CFontMgr2::DefaultSizeForScreenWidth(1023), 14);
  EXPECT_EQ(CFontMgr2::DefaultSizeForScreenWidth(1024), 15);
  EXPECT_EQ(CFontMgr2::DefaultSizeForScreenWidth(1025), 16);
}

TEST_F(FontCacheTest, LongFaceNamesAreCutTo31BytesWithoutSplittingACharacter) {
  // The limit is counted in Big5 bytes although the string is UTF-8. The first character brings 29
  // to 31 and fits; the second would make 33 and is dropped whole. The name kept is thus 32 bytes
  // long in UTF-8.
  std::string face = std::string(29, 'a') + "\xe4\xb8\xad\xe6\x96\x87";  // 29 + 2 + 2 Big5 bytes
  CFontRef ref = CFontMgr2::CreateFontRef(face, 12, FALSE);
  ASSERT_TRUE(ref);
  LOGFONT lf;
  ref->GetFont().GetLogFont(&lf);
  EXPECT_EQ(lf.lfFaceName, std::string(29, 'a') + "\xe4\xb8\xad");
}

TEST_F(FontCacheTest, FiftyFirstFontEvictsTheOldestUnusedOne) {
  // A weak reference watches the font without keeping it in use; a CFontRef held here would
  // prevent the eviction being tested.
  std::weak_ptr<CFontRefObject> first = CFontMgr2::GetCachedFontRef("DejaVu Sans", 10, FALSE);
  ASSERT_FALSE(first.expired());
  // Sizes 11 to 59 join size 10 and fill the cache to exactly 50. The cache takes sizes that are
  // not in the size table.
  for (int i = 1; i < 50; ++i) ASSERT_TRUE(CFontMgr2::GetCachedFontRef("DejaVu Sans", 10 + i, FALSE));
  EXPECT_EQ(CFontMgr2::GetCachedCount(), 50u);
  EXPECT_FALSE(first.expired());
  ASSERT_TRUE(CFontMgr2::GetCachedFontRef("DejaVu Sans", 100, FALSE));
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(CFontMgr2::GetCachedCount(), 50u);
}

TEST_F(FontCacheTest, AFontInUseMovesToTheHeadInsteadOfBeingFreed) {
  CFontRef held = CFontMgr2::GetCachedFontRef("DejaVu Sans", 10, FALSE);
  for (int i = 1; i < 50; ++i) ASSERT_TRUE(CFontMgr2::GetCachedFontRef("DejaVu Sans", 10 + i, FALSE));
  ASSERT_TRUE(CFontMgr2::GetCachedFontRef("DejaVu Sans", 100, FALSE));
  // The oldest font was in use, so nothing was freed and the cache grew past 50. The limit gives
  // way to live references.
  EXPECT_EQ(CFontMgr2::GetCachedCount(), 51u);
  EXPECT_EQ(CFontMgr2::GetCachedFontRef("DejaVu Sans", 10, FALSE), held);
  // The next new font evicts the now oldest unused one (size 11), not the held one.
  std::weak_ptr<CFontRefObject> second = CFontMgr2::GetCachedFontRef("DejaVu Sans", 11, FALSE);
  // Size 11 goes although it was looked up a moment ago: a lookup does not renew a font's place,
  // only a reference still held protects it.
  ASSERT_TRUE(CFontMgr2::GetCachedFontRef("DejaVu Sans", 101, FALSE));
  EXPECT_TRUE(second.expired());
  EXPECT_EQ(CFontMgr2::GetCachedFontRef("DejaVu Sans", 10, FALSE), held);
}

TEST_F(FontCacheTest, FontSizeMovesThroughTheTable) {
  struct Case {
    int size;
    bool enlarge, shrink;
  };
  for (const Case& c : {Case{32, false, true}, Case{10, true, false}, Case{17, false, false}, Case{18, true, true}}) {
    CFontSize fs;
    fs.SetSize(c.size);
    EXPECT_EQ(fs.CanEnlarge(), c.enlarge) << c.size;
    EXPECT_EQ(fs.CanShrink(), c.shrink) << c.size;
    // Starts as the opposite of the expected answer, so the check fails if the call leaves it
    // unwritten.
    BOOL enabled = !c.enlarge;
    EXPECT_TRUE(fs.IsSizeCmdEnabled(ID_FONT_LARGER, &enabled));
    EXPECT_EQ(enabled, c.enlarge);
    // A command that is not a size command is reported as not handled.
    EXPECT_FALSE(fs.IsSizeCmdEnabled(6107, &enabled));
    EXPECT_EQ(fs.Enlarge(), c.enlarge) << c.size;
    // A refused step leaves the size alone: 32 and 17 stay, while 10 becomes 11 and 18 becomes 20.
    EXPECT_EQ(fs.GetSize(), c.enlarge ? CFontMgr2::GetNextSize(c.size, TRUE) : c.size);
  }
}

TEST_F(FontCacheTest, FontSizeCachesItsReferences) {
  CFontSize fs;
  fs.SetSize(28);
  // Three up from 28 would pass the end of the table, so the size stops at 32.
  CFontRef larger = fs.GetLargerFontRef(3, kFontKindText, FALSE);
  ASSERT_TRUE(larger);
  LOGFONT lf;
  larger->GetFont().GetLogFont(&lf);
  EXPECT_EQ(lf.lfHeight, -32);

  CFontRef a = fs.GetCurFontRef(kFontKindDigit, FALSE);
  CFontMgr2::ReleaseAll();  // the manager forgets it; the window's own cache still answers
  EXPECT_EQ(fs.GetCurFontRef(kFontKindDigit, FALSE), a);
  fs.SetDigitFace("DejaVu Serif");
  CFontRef b = fs.GetCurFontRef(kFontKindDigit, FALSE);
  ASSERT_TRUE(b);
  // A new digit face must drop the cached reference. As a is still held, its address cannot be
  // reused, and comparing the pointers is meaningful.
  EXPECT_NE(b, a);
  b->GetFont().GetLogFont(&lf);
  EXPECT_EQ(lf.lfFaceName, "DejaVu Serif");
  // Uncached fonts are new every time.
  EXPECT_NE(fs.GetFont(kFontKindDigit, FALSE), fs.GetFont(kFontKindDigit, FALSE));
}

TEST_F(FontCacheTest, ResetSizeTakesTheUserDefault) {
  CFontMgr2::SetUserDefaultSize(20);
  CFontSize fs;
  fs.SetSize(12);
  // The result tells whether the size changed: 12 to 20 does, and the second reset finds 20
  // already there.
  EXPECT_TRUE(fs.ResetSize());
  EXPECT_EQ(fs.GetSize(), 20);
  EXPECT_FALSE(fs.ResetSize());
  // 0 clears the user's default, which would otherwise reach later tests.
  CFontMgr2::SetUserDefaultSize(0);
}

}  // namespace

namespace {

TEST(FontMgr2FaceMap, HoldsTheScreensScalableFamiliesKeyedByThemselvesUntilReleased) {
  EnsureApplicationInstance();
  const std::vector<std::string> families = GetScalableFontFamilies();
  ASSERT_FALSE(families.empty()) << "the build's packages install fonts (scripts/deps.sh)";
  CFontMgr2::ReleaseAll();
  ASSERT_TRUE(CFontMgr2::Init());
  // A copy, so that it can be compared with the map built after the release.
  const std::map<std::string, std::string> map = CFontMgr2::GetFaceMap();
  for (const auto& [key, face] : map) {
    EXPECT_EQ(key, face);
    // On Windows a leading '@' marks the variant of a font for vertical writing; such families are
    // kept out of the map.
    EXPECT_NE(face.front(), '@');
    EXPECT_NE(std::find(families.begin(), families.end(), face), families.end()) << face;
  }
  // The loop shows that each entry is a known family; the equal count shows that none is missing.
  EXPECT_EQ(map.size(), static_cast<size_t>(std::count_if(families.begin(), families.end(),
                                                         [](const std::string& f) { return f.front() != '@'; })));
  CFontMgr2::ReleaseAll();
  EXPECT_EQ(CFontMgr2::GetFaceMap(), map) << "filled again on first use after a release";
}

}  // namespace

namespace font_mgr_ten_point_test {

// Ten points at the screen's resolution, rounded: a 96-dpi screen gives 13.
TEST(FontMgrTenPointTest, TenPointsAtTheScreensResolution) {
  // The height is dpi * 10 / 72: 96 gives 13.3 and so 13, while 120 gives 16.7 and so 17, which
  // cutting off would miss. A resolution of 0 gives 0.
  const struct {
    int dpi;
    int height;
  } cases[] = {{96, 13}, {72, 10}, {120, 17}, {144, 20}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(CFontMgr2::TenPointHeightFor(c.dpi), c.height) << c.dpi;
  EXPECT_EQ(CFontMgr2::GetTenPointHeight(), CFontMgr2::TenPointHeightFor(GetScreenLogPixelsY()));
  EXPECT_GT(CFontMgr2::GetTenPointHeight(), 0);
}

// The manager's size object takes the user's default size each time it is asked for.
TEST(FontMgrTenPointTest, TheDefaultSizeObjectTakesTheUsersDefaultSize) {
  // 0 comes last, which also leaves no user default behind.
  for (int size : {20, 12, 0}) {
    CFontMgr2::SetUserDefaultSize(size);
    CFontSize* object = CFontMgr2::GetDefaultSizeObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetSize(), size > 0 ? size : CFontMgr2::GetDefaultFontSize()) << size;
    // This size does not last: the next GetDefaultSizeObject call sets the shared object back to
    // the default, so a caller must not rely on a size stored in it.
    object->SetSize(30);
    EXPECT_EQ(CFontMgr2::GetDefaultSizeObject(), object) << "one object";
  }
  EXPECT_EQ(CFontMgr2::GetDefaultSizeObject()->GetSize(), CFontMgr2::GetDefaultFontSize());
}

}  // namespace font_mgr_ten_point_test

namespace font_mgr_size_macros_test {

TEST(FontMgrSizeMacrosTest, FontSizeMacrosStepThroughTheSizeTable) {
  struct Row {
    int size;
    std::string expected;
  };
  // NORMAL is the size passed in, LARGE one table step up, and the others one to four steps down.
  // From 20 that gives 22, then 18, 16, 15 and 14, skipping the sizes the table lacks.
  const std::string text = "[FONTSIZE_LARGE]/[FONTSIZE_NORMAL]/[FONTSIZE_SMALL]/[FONTSIZE_XSMALL]/"
                           "[FONTSIZE_XXSMALL]/[FONTSIZE_XXXSMALL]";
  const std::vector<Row> rows = {{16, "18/16/15/14/13/12"}, {20, "22/20/18/16/15/14"}};
  for (const Row& r : rows) {
    // The macros are replaced in place, so each row works on a fresh copy.
    std::string out = text;
    CFontMgr2::ReplaceFontSizeMacros(out, r.size);
    EXPECT_EQ(out, r.expected) << r.size;
  }
}

}  // namespace font_mgr_size_macros_test
