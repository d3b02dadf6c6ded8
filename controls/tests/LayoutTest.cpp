/*
 * Exercises CLayout from XML text to drawn pixels. Inline strings and the shipped files both go
 * through one helper, which parses the text, wraps the root element in an attribute set and hands
 * it to Load. A round trip writes a layout into a document and reads it back from the same tree.
 * The preview test paints into a memory bitmap and compares single pixels.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "controls/Layout.h"
#include "ext/base/XmlAttrSet.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"

namespace {

// Malformed XML and content that Load refuses both give false. The document is destroyed on return
// while callers go on using the layout, so Load must leave nothing in it that refers to the nodes.
bool LoadLayout(const std::string& text, CLayout& layout) {
  pugi::xml_document doc;
  if (!doc.load_string(text.c_str())) return false;
  AttrSetPtr root = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  return layout.Load(root.get()) != FALSE;
}

TEST(LayoutTest, LayoutFilesLoadOnlyInTheirOwnForm) {
  struct Row {
    std::string text;
    bool loads;
    int areas;
  };
  // The refused rows cover another version number, pane counts of 33 and 0, an empty rectangle,
  // two panes announced with one given, and no Param at all.
  const Row kRows[] = {
      {R"(<Layout Version="100"><Param Size="1000,1000" PaneNo="2"/><Pane Index="0" Rect="0,0,500,1000"/>)"
       R"(<Pane Index="1" Rect="500,0,1000,1000"/></Layout>)",
       true, 2},
      {R"(<Layout Version="101"><Param Size="1000,1000" PaneNo="1"/><Pane Index="0" Rect="0,0,5,5"/></Layout>)", false,
       0},
      {R"(<Layout Version="100"><Param Size="1000,1000" PaneNo="33"/></Layout>)", false, 0},
      {R"(<Layout Version="100"><Param Size="1000,1000" PaneNo="0"/></Layout>)", false, 0},
      {R"(<Layout Version="100"><Param Size="1000,1000" PaneNo="1"/><Pane Index="0" Rect=""/></Layout>)", false, 0},
      {R"(<Layout Version="100"><Param Size="1000,1000" PaneNo="2"/><Pane Index="0" Rect="0,0,5,5"/></Layout>)", false,
       0},
      {R"(<Layout Version="100"/>)", false, 0},
  };
  for (const Row& row : kRows) {
    CLayout layout;
    EXPECT_EQ(LoadLayout(row.text, layout), row.loads) << row.text;
    // Checked for refused rows too: a load that fails after reading a good first pane must still
    // leave no areas.
    EXPECT_EQ(layout.GetAreaCount(), row.areas);
  }
}

TEST(LayoutTest, SavedLayoutReadsBackAndOneAreaLeavesTheBorder) {
  CLayout layout;
  // On a layout without areas this also creates one, inset by 1 on each side: 1000 x 800 gives (1,
  // 1, 999, 799).
  layout.SetAreaSize(1000, 800);
  ASSERT_EQ(layout.GetAreaCount(), 1);
  EXPECT_EQ(layout.GetArea(0), CRect(1, 1, 999, 799));
  EXPECT_TRUE(layout.IsValid());
  ASSERT_TRUE(layout.AddArea(CRect(0, 0, 10, 10)));
  pugi::xml_document doc;
  AttrSetPtr root = CXmlAttrSet::CreatePtr(doc.append_child("Layout"), true);
  ASSERT_TRUE(layout.Save(root.get()));
  CLayout back;
  AttrSetPtr reader = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  ASSERT_TRUE(back.Load(reader.get()));
  EXPECT_EQ(back.GetSize(), CSize(1000, 800));
  EXPECT_EQ(back.GetArea(1), CRect(0, 0, 10, 10));
  // Only indexes 0 and 1 exist; an index past the end yields an empty rectangle.
  EXPECT_EQ(back.GetArea(2), CRect());
  // Starts at 2 because the loaded layout already holds two areas, so the loop ends exactly at the
  // limit.
  for (int i = 2; i < CLayout::kMaxAreas; ++i) ASSERT_TRUE(back.AddArea(CRect(0, 0, 1, 1)));
  EXPECT_FALSE(back.AddArea(CRect(0, 0, 1, 1)));
  back.AddArea(CRect());
  CLayout empty;
  EXPECT_FALSE(empty.IsValid());
  empty.SetSize(CSize(10, 10));
  empty.AddArea(CRect(5, 5, 5, 9));
  EXPECT_FALSE(empty.IsValid()) << "an area without width";
}

// The miniature of the layout lists: the far edges pull back one border, inner edges cover the splitter.
TEST(LayoutTest, PreviewOutlinesEachAreaInTheShadowColour) {
  CLayout layout;
  layout.SetSize(CSize(100, 100));
  ASSERT_TRUE(layout.AddArea(CRect(1, 1, 49, 99)));
  ASSERT_TRUE(layout.AddArea(CRect(51, 1, 99, 99)));
  CDC dc;
  CBitmap bitmap;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 140, 120));
  // Must come before any drawing: a new memory DC holds only a one-pixel bitmap.
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(CRect(0, 0, 140, 120), RGB(10, 20, 30));
  // Drawn at (20, 10) one to one: the target is as wide and high as the areas' furthest edges (99).
  layout.DrawPreview(&dc, 20, 10, 119, 109);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF white = RGB(255, 255, 255);
  const struct {
    int x;
    int y;
    COLORREF colour;
    const char* what;
  } rows[] = {
      {20 + 1, 10 + 50, shadow, "left edge of the left area"},
      {20 + 51, 10 + 50, shadow, "the left area's right edge, one bar wider (49 + 2)"},
      {20 + 49, 10 + 50, white, "the left area's own right edge is not drawn"},
      {20 + 98, 10 + 50, shadow, "the right area's right edge, one border short of 99"},
      {20 + 97, 10 + 50, white, "one pixel wide, inside the target"},
      {20 + 25, 10 + 98, shadow, "the bottom edge, one border short"},
      {20 + 25, 10 + 1, shadow, "the top edge"},
      {20 + 25, 10 + 50, white, "inside the area"},
      {20 + 0, 10 + 0, white, "the target is filled"},
      {19, 50, RGB(10, 20, 30), "outside the target nothing changes"},
      {120, 50, RGB(10, 20, 30), "the target's right edge is exclusive"},
  };
  for (const auto& row : rows) EXPECT_EQ(dc.GetPixel(row.x, row.y), row.colour) << row.what;

  // Scaled to half size: the right area's outline lands at (99 - 1) / 2.
  dc.FillSolidRect(CRect(0, 0, 140, 120), RGB(10, 20, 30));
  // The scale is 50 / 99: the outline at 98 falls on 49 and the one at 51 on 25, fractions
  // dropped. Column 50 was white in the first preview, so the refill is what makes its check
  // meaningful.
  layout.DrawPreview(&dc, 0, 0, 50, 50);
  EXPECT_EQ(dc.GetPixel(49, 20), shadow);
  EXPECT_EQ(dc.GetPixel(25, 20), shadow) << "the left area's right edge (51) at half scale";
  EXPECT_EQ(dc.GetPixel(50, 20), RGB(10, 20, 30));
}

// Every built-in layout the shipped string table names is a layout file that loads.
TEST(LayoutTest, ShippedLayoutsLoad) {
  const std::string folder = std::string(VK_SOURCE_DIR) + "/install/System";
  const std::vector<FileFindData> files = FindFiles(folder, "*.kvs");
  // Without a minimum count, a wrong folder would give an empty list and the loop would pass
  // having checked nothing.
  ASSERT_GE(files.size(), 10u);
  for (const FileFindData& file : files) {
    std::string text;
    ASSERT_TRUE(ReadFileContent(folder + "/" + file.name, &text)) << file.name;
    CLayout layout;
    EXPECT_TRUE(LoadLayout(text, layout)) << file.name;
    EXPECT_TRUE(layout.IsValid()) << file.name;
  }
}

}  // namespace
