#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "controls/Layout.h"
#include "ext/base/XmlAttrSet.h"

namespace {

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
    EXPECT_EQ(layout.GetAreaCount(), row.areas);
  }
}

TEST(LayoutTest, SavedLayoutReadsBackAndOneAreaLeavesTheBorder) {
  CLayout layout;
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
  EXPECT_EQ(back.GetArea(2), CRect());
  for (int i = 2; i < CLayout::kMaxAreas; ++i) ASSERT_TRUE(back.AddArea(CRect(0, 0, 1, 1)));
  EXPECT_FALSE(back.AddArea(CRect(0, 0, 1, 1)));
  back.AddArea(CRect());
  CLayout empty;
  EXPECT_FALSE(empty.IsValid());
  empty.SetSize(CSize(10, 10));
  empty.AddArea(CRect(5, 5, 5, 9));
  EXPECT_FALSE(empty.IsValid()) << "an area without width";
}

}  // namespace
