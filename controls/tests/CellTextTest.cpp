/*
 * Checks how cell texts are aligned, emptied or shortened to fit a width. The fixture gives each
 * test a memory DC with a font selected, and Width measures in that DC, so limits are worked out
 * from measured text and not from fixed pixel counts that a change of font would upset.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "controls/CellText.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"

namespace {

// A memory DC with a real font: text widths come from the font engine.
class CellTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 200, 40));
    dc.SelectObject(&bitmap);
    font = CFontMgr2::CreateFontRef("DejaVu Sans", 12, FALSE);
    ASSERT_TRUE(font);
    dc.SelectObject(&font->GetFont());
  }
  int Width(const std::string& text) { return dc.GetTextExtent(text).cx; }

  CDC dc;
  CBitmap bitmap;
  CFontRef font;
};

TEST_F(CellTextTest, FitChoosesAlignmentAndEmptiesWhatCannotShow) {
  const int dots = Width("...");
  const int oneDots = Width("1...");
  const int one = Width("1");
  struct Row {
    const char* name;
    std::string text;
    int width, field;
    UINT align;
    bool emptied;
  };
  // The widths sit just around the limits: "1..." is the least width tried for a number that gets
  // cut, one pixel under "1" empties a number, and one pixel under "..." empties a text.
  const std::vector<Row> rows = {
      {"wide number", "12.34", oneDots + 20, 6, DT_RIGHT, false},
      {"narrow number, fits", "1", oneDots, 6, DT_RIGHT, false},
      {"narrow number, too long", "123456", oneDots, 6, DT_LEFT, false},
      {"number under one digit", "123", one - 1, 6, DT_LEFT, true},
      {"text field", "Name", dots + 5, 1, DT_LEFT, false},
      {"text field under dots", "Name", dots - 1, 1, DT_LEFT, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::string text = r.text;
    // No row expects 77, so a call that left the alignment unwritten would fail.
    UINT align = 77;
    FitCellText(&dc, font, text, &align, CRect(0, 0, r.width, 20), r.field);
    EXPECT_EQ(align, r.align);
    EXPECT_EQ(text.empty(), r.emptied);
  }
  std::string text = "5";
  // Without a DC or without any width the text is emptied, and the alignment pointer may be null.
  FitCellText(nullptr, font, text, nullptr, CRect(0, 0, 50, 20), 6);
  EXPECT_EQ(text, "");
  text = "5";
  FitCellText(&dc, font, text, nullptr, CRect(0, 0, 0, 20), 6);
  EXPECT_EQ(text, "");
}

TEST_F(CellTextTest, EllipsizeKeepsTheEndAndFits) {
  const std::vector<std::string> texts = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "台灣積體電路製造股份有限公司"};
  for (const std::string& original : texts) {
    for (int width : {30, 60, 90}) {
      std::string text = original;
      EllipsizeText(&dc, font, text, CRect(0, 0, width, 20));
      ASSERT_EQ(text.substr(0, 3), "...") << original << " " << width;
      const std::string tail = text.substr(3);
      EXPECT_EQ(original.compare(original.size() - tail.size(), tail.size(), tail), 0) << text;
      // The shortened text may exceed the cell by up to one "W".
      EXPECT_LE(Width(text), width + Width("W")) << text;
    }
  }
  std::string fits = "AB";
  EllipsizeText(&dc, font, fits, CRect(0, 0, 100, 20));
  EXPECT_EQ(fits, "AB");
  std::string none = "ABCDEF";
  // Unlike FitCellText, a zero width leaves the text alone here.
  EllipsizeText(&dc, font, none, CRect(0, 0, 0, 20));
  EXPECT_EQ(none, "ABCDEF");
}

}  // namespace
