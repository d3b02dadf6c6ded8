// The split page's settings and rules: the record an empty or stored SplitData gives and writes, the shipped
// layouts each count uses (rows and twins), paging through lists of several lengths, the symbols and titles
// of the frames, and the sub-chart cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Layout.h"
#include "ext/base/RcFile.h"
#include "pages/document/kvDoc.h"
#include "pages/window/SplitPageSettings.h"

namespace {

// Checks SplitPageSettings without opening a window: text goes in through LoadText and out through
// ToText, and the count, Extra and BaseSymbolIndex then decide layout, paging and frame contents.
// LayoutName and TwinFrame depend on SymbolCount, PageForward and PageBackward move
// BaseSymbolIndex for a given list length, and FrameSymbol combines them into what a frame shows.
// Most cases are tables of inputs and expected results; only the layout test reads files, to
// compare the twin rule with the real frame rectangles.
const SplitPageSettings::Defaults kSplitDefaults{16, "SysText", "SysDigit", "1,Mine"};

// The number in a name is its position in the list, so an expected S9 reads directly as index 9. A
// count of 0 gives an empty list.
std::vector<std::string> Symbols(int n) {
  std::vector<std::string> list;
  for (int i = 0; i < n; ++i) list.push_back("S" + std::to_string(i));
  return list;
}

TEST(SplitPageSettingsTest, AnEmptyTextGivesTheDefaultsAndTheStoredFormReadsBack) {
  SplitPageSettings settings;
  ASSERT_TRUE(settings.LoadText(std::string(), kSplitDefaults));
  EXPECT_EQ(settings.SymbolCount, 3);
  EXPECT_EQ(settings.SubChart1, 3);
  EXPECT_EQ(settings.SubChart2, 1);
  EXPECT_STREQ(settings.LayoutName(), "6_1.kvs");
  EXPECT_EQ(settings.ToText(),
            R"(<data FontSize="16" TextFontFace="SysText" DigitFontFace="SysDigit" SymbolCount="3" SubChart1="3" )"
            R"(SubChart2="1" WatchListID="1,Mine" BaseSymbolIndex="0" Extra=""/>)");

  SplitPageSettings stored;
  // Covers the repairs made while loading: size 0 becomes 16, and the empty digit face discards
  // the text face Mine as well. Extra is absent and reads as empty, and the list id keeps both of
  // its commas.
  ASSERT_TRUE(stored.LoadText(R"(<data FontSize="0" TextFontFace="Mine" DigitFontFace="" SymbolCount="9" )"
                              R"(SubChart1="30" SubChart2="2" WatchListID="2,TW,Food" BaseSymbolIndex="7"/>)",
                              kSplitDefaults));
  EXPECT_EQ(stored.FontSize, 16) << "0 takes the system size";
  EXPECT_EQ(stored.TextFontFace, "SysText") << "one empty face: both faces from the system";
  EXPECT_EQ(stored.DigitFontFace, "SysDigit");
  EXPECT_EQ(stored.SymbolCount, 9);
  EXPECT_EQ(stored.WatchListID, "2,TW,Food");
  EXPECT_EQ(stored.BaseSymbolIndex, 7);
  EXPECT_EQ(stored.Extra, "");
  SplitPageSettings again;
  // The text written by ToText already holds the replaced size and faces, so loading it again has
  // nothing left to repair and gives the same text.
  ASSERT_TRUE(again.LoadText(stored.ToText(), kSplitDefaults));
  EXPECT_EQ(again.ToText(), stored.ToText());

  EXPECT_FALSE(stored.LoadText("<data", kSplitDefaults));
  EXPECT_EQ(stored.SymbolCount, 9) << "a text that does not parse changes nothing";
}

TEST(SplitPageSettingsTest, EachCountUsesAShippedLayoutWhoseSecondRowLiesBelowTheFirst) {
  // The layouts below are loaded by bare file name, so the folder is set before the loop and
  // cleared after it.
  kvRcSetSysFilePath(std::string(VK_SOURCE_DIR) + "/install/System");
  struct Row {
    int count;
    const char* name;
    int frames;
  };
  // Counts 2 and 3 use layouts with twice as many frames, while 4, 6 and 9 fill theirs. Count 5
  // has no layout, so LayoutName returns null and nothing is loaded.
  for (const Row& row : {Row{2, "4.kvs", 4}, Row{3, "6_1.kvs", 6}, Row{4, "4.kvs", 4}, Row{6, "6_1.kvs", 6},
                         Row{9, "9.kvs", 9}, Row{5, nullptr, 0}}) {
    SplitPageSettings settings;
    settings.SymbolCount = row.count;
    if (row.name == nullptr) {
      EXPECT_EQ(settings.LayoutName(), nullptr);
      continue;
    }
    ASSERT_STREQ(settings.LayoutName(), row.name);
    CLayout layout;
    ASSERT_TRUE(CkvDoc::LoadLayoutSystemFile(row.name, layout)) << row.name;
    ASSERT_EQ(layout.GetAreaCount(), row.frames) << row.name;
    for (int k = 0; k < row.frames; ++k) {
      const int twin = settings.TwinFrame(k, row.frames);
      // With a symbol for each frame there is no second row, and -1 says that the frame has no
      // twin.
      if (row.count >= row.frames) {
        EXPECT_EQ(twin, -1) << row.count;
        continue;
      }
      // For count 3 of 6 frames, frame 1 has twin 4: both must start at the same left edge, with
      // frame 4 at or below the bottom of frame 1. Seen from frame 4 the same test runs the other
      // way round.
      const CRect mine = layout.GetArea(k);
      const CRect other = layout.GetArea(twin);
      EXPECT_EQ(mine.left, other.left) << row.name << " frame " << k << ": the twin shares the column";
      EXPECT_TRUE(k < row.count ? other.top >= mine.bottom : mine.top >= other.bottom) << row.name << " " << k;
    }
  }
  kvRcSetSysFilePath(std::string());
}

TEST(SplitPageSettingsTest, PagingWrapsAtTheEndAndGoesBackToTheLastPage) {
  struct Row {
    int count;
    const char* extra;
    int length;
    std::vector<int> forward;  // starts after each Page Down from 0
    int backFromZero;
  };
  // With 10 symbols and count 3 the starts are 3, 6 and 9; 12 would lie past the end, so the next
  // is 0. A length of 9 wraps after 6, as no empty page is shown. When Extra contains ZEPSPPage
  // the step is 7 instead of 9, also with other text before it. A list shorter than a page, or
  // empty, stays at 0.
  const Row rows[] = {{3, "", 10, {3, 6, 9, 0}, 9},
                      {3, "", 9, {3, 6, 0}, 6},
                      {4, "", 2, {0}, 0},
                      {9, "x ZEPSPPage", 20, {7, 14, 0}, 14},
                      {9, "ZEPSPPage", 14, {7, 0}, 7},
                      {3, "", 0, {0}, 0}};
  for (const Row& row : rows) {
    SplitPageSettings settings;
    settings.SymbolCount = row.count;
    settings.Extra = row.extra;
    std::vector<int> starts;
    // The calls build on one another, since PageForward continues from the BaseSymbolIndex that
    // the previous call left.
    for (size_t i = 0; i < row.forward.size(); ++i) {
      settings.PageForward(row.length);
      starts.push_back(settings.BaseSymbolIndex);
    }
    EXPECT_EQ(starts, row.forward) << row.count << " of " << row.length << row.extra;
    // Going back is tested from the top, where it must reach the start of the last page: 9 for 10
    // symbols and count 3.
    settings.BaseSymbolIndex = 0;
    settings.PageBackward(row.length);
    EXPECT_EQ(settings.BaseSymbolIndex, row.backFromZero) << row.count << " of " << row.length << row.extra;
  }
}

TEST(SplitPageSettingsTest, FramesShowTheirPositionsAndBlankWithoutTitlePastTheList) {
  SplitPageSettings settings;
  settings.SymbolCount = 3;
  // Frame 0 takes index 9, the last of the 10 symbols, and frames 1 and 2 would need 10 and 11.
  // Frame 3 repeats S9 as the twin of frame 0 but gets no title.
  settings.BaseSymbolIndex = 9;
  const std::vector<std::string> list = Symbols(10);
  struct Row {
    int frame;
    const char* symbol;
    BOOL title;
  };
  // Frames 3..5 are the second row of frames 0..2.
  for (const Row& row : {Row{0, "S9", TRUE}, Row{1, "Blank", FALSE}, Row{2, "Blank", FALSE}, Row{3, "S9", FALSE},
                         Row{4, "Blank", FALSE}}) {
    // A value that is neither TRUE nor FALSE shows that FrameSymbol writes the flag for blank
    // frames too.
    BOOL title = 2;
    EXPECT_EQ(settings.FrameSymbol(row.frame, list, &title), row.symbol) << row.frame;
    EXPECT_EQ(title, row.title) << row.frame;
  }
  // The lower frame of the second column and the upper one show the same symbol.
  EXPECT_EQ(settings.TwinFrame(4, 6), 1);
  EXPECT_EQ(settings.TwinFrame(1, 6), 4);
  settings.SymbolCount = 6;
  EXPECT_EQ(settings.TwinFrame(4, 6), -1);

  SplitPageSettings special;
  special.SymbolCount = 9;
  special.Extra = "ZEPSPPage";
  // Start 7 is the second page of this kind, whose step is 7.
  special.BaseSymbolIndex = 7;
  const std::vector<std::string> many = Symbols(20);
  std::vector<std::string> shown;
  // The title pointer may be null when only the symbol is wanted. Frames 0, 1, 2, 5, 8, 7 and 6
  // take the offsets 0 to 6 in that order, so frame 6 shows S13, and frames 3 and 4 stay blank.
  for (int frame = 0; frame < 9; ++frame) shown.push_back(special.FrameSymbol(frame, many, nullptr));
  EXPECT_EQ(shown, (std::vector<std::string>{"S7", "S8", "S9", "Blank", "Blank", "S10", "S13", "S12", "S11"}));
}

TEST(SplitPageSettingsTest, SubChartsCycleInTheirOrder) {
  EXPECT_EQ(SplitPageSettings::StepSubChart(1, 1), 2);
  EXPECT_EQ(SplitPageSettings::StepSubChart(31, 1), 1) << "after the last, the first";
  EXPECT_EQ(SplitPageSettings::StepSubChart(1, -1), 31) << "before the first, the last";
  // The cycle does not follow the numbers: 30 comes after 3, and 37 comes before 4.
  EXPECT_EQ(SplitPageSettings::StepSubChart(3, 1), 30);
  EXPECT_EQ(SplitPageSettings::StepSubChart(4, -1), 37);
  EXPECT_EQ(SplitPageSettings::StepSubChart(39, 1), 0) << "an id outside the cycle does nothing";
}

}  // namespace
