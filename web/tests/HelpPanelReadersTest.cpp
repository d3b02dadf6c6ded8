// What the help panel reads from outside: its kept state ("szZRHelpState") and the side menu a page hands it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "web/ZRHelpDialog.h"
#include "web/ZRHelpHTMLData.h"

namespace helppanelreaders_test {

TEST(HelpPanelReadersTest, TheKeptStateIsReadPieceByPiece) {
  const struct {
    const char* text;
    std::optional<bool> visible;
    std::optional<std::vector<UINT>> order;
    std::optional<int> provider;
  } rows[] = {
      {"1:0,1,2,3:2", true, std::vector<UINT>{0, 1, 2, 3}, 2},
      {"0::4", false, std::vector<UINT>{}, 4},
      {"1", true, std::nullopt, std::nullopt},
      {"1:0,4", true, std::vector<UINT>{0, 4}, std::nullopt},
      // A provider that is no number, or past an int's range, is provider 0; pieces past the third are not read.
      {"1:0,4:x", true, std::vector<UINT>{0, 4}, 0},
      {"1:0,4:99999999999", true, std::vector<UINT>{0, 4}, 0},
      {"1:0,4:3:9:9", true, std::vector<UINT>{0, 4}, 3},
  };
  for (const auto& row : rows) {
    const CZRHelpDialog::State state = CZRHelpDialog::ReadState(row.text);
    EXPECT_EQ(state.tabsVisible, row.visible) << row.text;
    EXPECT_EQ(state.tabOrder, row.order) << row.text;
    EXPECT_EQ(state.provider, row.provider) << row.text;
  }
}

std::string Flat(const std::vector<HelpMenuEntry>& entries) {
  std::string out;
  for (const HelpMenuEntry& e : entries)
    out += std::to_string(e.depth) + (e.folder ? "[" + e.text + "]" : e.text + "=" + e.url + "#" + e.code) + " ";
  return out;
}

TEST(HelpPanelReadersTest, APagesMenuGivesItsFoldersAndEntriesInOrder) {
  const struct {
    std::string xml;
    BOOL read;
    std::string entries;
  } rows[] = {
      {"<Menu><PopupMenu Text=\"A\"><MenuItem Text=\"a1\" Url=\"/a1\" Code=\"11\"/><PopupMenu Text=\"B\"><MenuItem "
       "Text=\"b1\" Url=\"/b1\"/></PopupMenu></PopupMenu><MenuItem Text=\"top\" Url=\"/\" Code=\"1\"/></Menu>",
       TRUE, "0[A] 1a1=/a1#11 1[B] 2b1=/b1# 0top=/#1 "},
      // A folder without a text is left out with what it holds; an entry needs a text and an address.
      {"<Menu><PopupMenu><MenuItem Text=\"x\" Url=\"/x\"/></PopupMenu><MenuItem Text=\"no url\"/>"
       "<MenuItem Url=\"/no-text\"/><Other Text=\"o\" Url=\"/o\"/></Menu>",
       TRUE, ""},
      {"<NotMenu/>", FALSE, ""},
      {"<Menu><PopupMenu Text=\"A\">", FALSE, ""},
  };
  for (const auto& row : rows) {
    std::vector<HelpMenuEntry> entries;
    EXPECT_EQ(CZRHelpHTMLData::ReadMenuEntries(row.xml, &entries), row.read) << row.xml;
    EXPECT_EQ(Flat(entries), row.entries) << row.xml;
  }
}

TEST(HelpPanelReadersTest, FoldersNestNoDeeperThanThePanelAllows) {
  std::string xml = "<Menu>";
  for (int i = 0; i < 100; ++i) xml += "<PopupMenu Text=\"f\">";
  xml += "<MenuItem Text=\"deep\" Url=\"/d\"/>";
  for (int i = 0; i < 100; ++i) xml += "</PopupMenu>";
  xml += "<MenuItem Text=\"after\" Url=\"/a\"/></Menu>";
  std::vector<HelpMenuEntry> entries;
  ASSERT_TRUE(CZRHelpHTMLData::ReadMenuEntries(xml, &entries));
  ASSERT_EQ(entries.size(), static_cast<size_t>(CZRHelpHTMLData::kMaxMenuDepth - 1) + 1);
  EXPECT_EQ(entries[entries.size() - 2].depth, CZRHelpHTMLData::kMaxMenuDepth - 2);
  EXPECT_EQ(entries.back().text, "after");
  EXPECT_EQ(entries.back().depth, 0);
}

}  // namespace helppanelreaders_test
