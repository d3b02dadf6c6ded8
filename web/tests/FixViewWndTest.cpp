// The fixed-page view: a byte page's HTML (the page's bytes, Big5, become rows of text with every character that
// could be markup escaped, so a page that holds "<script>" shows it and runs nothing); the choice of a symbol's
// fixed-page entry and its numbers; the information data's template; the cell writes of whole pages and of
// partial updates, and the one ordered script that performs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/CodePage.h"
#include "web/FixViewWnd.h"
#include "web/JsonText.h"

namespace fixviewwnd_test {

TEST(FixViewWndTest, PageTextBecomesEscapedRows) {
  const struct {
    const char* name;
    std::string page;  // UTF-8, converted to Big5 as the service sends it
    int columns;
    std::string body;
  } cases[] = {
      {"rows of the page's width", "ab" "cd", 2, "<body><pre>ab\ncd\n</pre></body>"},
      {"markup shows as text", "<script>alert(1)</script>&\"'", 40,
       "<body><pre>&lt;script&gt;alert(1)&lt;/script&gt;&amp;&quot;&apos;\n</pre></body>"},
      {"Chinese text", "匯豐控股", 8, "<body><pre>匯豐控股\n</pre></body>"},
      {"no columns: one row", "abc", 0, "<body><pre>abc\n</pre></body>"},
  };
  for (const auto& c : cases) {
    const std::string html = CFixViewWnd::PageTextHtml(FromUtf8(c.page, CodePage::Big5), c.columns);
    EXPECT_EQ(html, c.body) << c.name;
    EXPECT_EQ(html.find("<script"), std::string::npos) << c.name;
  }
}

CStockKey::ExtendAttrRecord Entry(int code, const std::string& text) {
  CStockKey::ExtendAttrRecord record{};
  record.code = static_cast<std::uint16_t>(code);
  std::memcpy(record.text, text.data(), std::min(text.size(), sizeof record.text - 1));
  return record;
}

// A record of the cell pages' form: text, NULs to its length, then the 16-bit flag.
std::string Record(const std::string& utf8, int flag, int recordLength) {
  std::string record(static_cast<size_t>(recordLength), '\0');
  const std::string bytes = FromUtf8(utf8, CodePage::Big5);
  std::memcpy(record.data(), bytes.data(), std::min(bytes.size(), static_cast<size_t>(recordLength - 2)));
  const std::uint16_t value = static_cast<std::uint16_t>(flag);
  std::memcpy(record.data() + recordLength - 2, &value, sizeof value);
  return record;
}

TEST(FixViewWndTest, TheEntryIsTheIndexedOneOfCodes201To300) {
  const std::vector<CStockKey::ExtendAttrRecord> records = {
      Entry(8, "V1=5"), Entry(205, "Type=\"1\" V1=\"30001\" V2=\"64\""), Entry(250, "V1=\"9\""), Entry(301, "V1=\"7\"")};
  const struct {
    int index;
    int code;  // 0: none
  } cases[] = {{0, 205}, {1, 250}, {2, 0}, {-1, 0}, {4, 0}};
  for (const auto& c : cases) {
    const CStockKey::ExtendAttrRecord* entry = CFixViewWnd::FindFixPageEntry(records, c.index);
    EXPECT_EQ(entry != nullptr ? entry->code : 0, c.code) << c.index;
  }
  EXPECT_EQ(CFixViewWnd::FindFixPageEntry({}, 0), nullptr);
}

TEST(FixViewWndTest, EntryTextsGiveTheirQuotedNumbers) {
  const struct {
    const char* text;
    int type, v1, v2, v3, v4;
  } cases[] = {
      {"Type=\"1\" V1=\"30001\" V2=\"64\"", 1, 30001, 64, -1, -1},
      {"V1=\"12\" V3=\"4\" V4=\"8\"", -1, 12, -1, 4, 8},     // no V2: no template to wait for
      {"V1=12 V2=\"5\"", -1, -1, 5, -1, -1},                   // an item without a quote sets nothing
      {"  V1=\"3\"   Type=\"2\"  ", 2, 3, -1, -1, -1},
      {"", -1, -1, -1, -1, -1},
  };
  for (const auto& c : cases) {
    const CFixViewWnd::EntryNumbers n = CFixViewWnd::ParseEntryText(c.text);
    EXPECT_EQ(n.type, c.type) << c.text;
    EXPECT_EQ(n.v1, c.v1) << c.text;
    EXPECT_EQ(n.v2, c.v2) << c.text;
    EXPECT_EQ(n.v3, c.v3) << c.text;
    EXPECT_EQ(n.v4, c.v4) << c.text;
  }
}

TEST(FixViewWndTest, TheTemplateIsTheTextOfTheFirstChild) {
  const struct {
    const char* xml;
    bool ok;
    const char* text;
  } cases[] = {
      {"<FixPage><Template>&lt;b id=&quot;sp001&quot;&gt;--&lt;/b&gt;</Template></FixPage>", true,
       "<b id=\"sp001\">--</b>"},
      {"<FixPage><![CDATA[<i>x</i>]]></FixPage>", true, "<i>x</i>"},
      {"<FixPage><Template/></FixPage>", false, ""},
      {"<FixPage><Template>cut", false, ""},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_EQ(CFixViewWnd::ParseInfoXml(c.xml, out) != FALSE, c.ok) << c.xml;
    if (c.ok) {
      EXPECT_EQ(out, c.text) << c.xml;
    }
  }
}

TEST(FixViewWndTest, CellWritesOfWholePagesAndOfIds) {
  constexpr int kLength = 8;
  const std::string records = Record("11.5", 1, kLength) + Record("", 0, kLength) + Record("匯豐", 2, kLength);
  std::vector<FixCellWrite> writes = CFixViewWnd::CellWrites(records, kLength, 3, "");
  ASSERT_EQ(writes.size(), 3u);
  EXPECT_EQ(writes[0].id, "sp001");
  EXPECT_EQ(writes[0].text, "11.5");
  EXPECT_EQ(writes[0].flag, 1);
  EXPECT_FALSE(writes[1].hasText) << "an empty record text writes no text";
  EXPECT_EQ(writes[2].id, "sp003");
  EXPECT_EQ(writes[2].text, "匯豐");
  EXPECT_EQ(writes[2].flag, 2);
  // Ids are the cells' numbers, left-filled to three digits; the walk stops when they run out.
  writes = CFixViewWnd::CellWrites(records, kLength, 3, "4,12");
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0].id, "sp004");
  EXPECT_EQ(writes[1].id, "sp012");
  // Without records: no texts, the flag of the previous cell.
  writes = CFixViewWnd::CellWrites(records.substr(0, kLength), kLength, 2, "");
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_FALSE(writes[1].hasText);
  EXPECT_EQ(writes[1].flag, 1);
  EXPECT_TRUE(CFixViewWnd::CellWrites(records, 1, 3, "").empty()) << "a record too short for a flag";
}

TEST(FixViewWndTest, TheScriptWritesTextsAsTextInOrder) {
  const std::string script = CFixViewWnd::CellWriteScript(
      {{"sp001", "</script><b>", true, 2}, {"sp002", "", false, 1}, {"sp003", "a\"b", true, 0}});
  // Every text is a string literal: nothing of it can end the script or become markup.
  EXPECT_NE(script.find("[\"sp001\"," + JsonString("</script><b>") + ",\"tg\"]"), std::string::npos) << script;
  EXPECT_NE(script.find("[\"sp002\",null,\"tr\"]"), std::string::npos) << script;
  EXPECT_NE(script.find("[\"sp003\"," + JsonString("a\"b") + ",\"\"]"), std::string::npos) << script;
  EXPECT_LT(script.find("sp001"), script.find("sp002"));
  EXPECT_LT(script.find("sp002"), script.find("sp003"));
  EXPECT_NE(script.find("innerText"), std::string::npos);
  EXPECT_EQ(script.find("innerHTML"), std::string::npos);
  EXPECT_TRUE(CFixViewWnd::CellWriteScript({}).empty());
}

TEST(FixViewWndTest, PartialUpdatesWriteOnlyTheirCells) {
  constexpr int kLength = 6;
  constexpr int kCells = 10;
  std::string page;
  for (int i = 0; i < kCells; ++i) page += Record("c" + std::to_string(i), i % 3, kLength);
  auto read = [&](int start, int count) {
    if (start < 0 || start >= kCells) return std::string();
    return page.substr(static_cast<size_t>(start) * kLength, static_cast<size_t>(count) * kLength);
  };
  const struct {
    const char* pairs;
    std::vector<std::string> cells;  // empty: the whole page is written instead
  } cases[] = {
      {"3,1;7,1", {"sp004", "sp008"}},
      {"0,1", {"sp001"}},
      {"3,1;7,2", {}},  // a pair covering two records
      {"11,1", {}},     // past the page
  };
  for (const auto& c : cases) {
    const std::string script = CFixViewWnd::PartialUpdateScript(c.pairs, kLength, read);
    if (c.cells.empty()) {
      EXPECT_TRUE(script.empty()) << c.pairs;
      continue;
    }
    for (int i = 1; i <= kCells; ++i) {
      char id[16];
      std::snprintf(id, sizeof id, "\"sp%03d\"", i);
      const bool expected = std::find(c.cells.begin(), c.cells.end(), std::string(id + 1, 5)) != c.cells.end();
      EXPECT_EQ(script.find(id) != std::string::npos, expected) << c.pairs << " " << id;
    }
  }
  EXPECT_NE(CFixViewWnd::PartialUpdateScript("7,1", kLength, read).find(JsonString("c7")), std::string::npos);
}

}  // namespace fixviewwnd_test
