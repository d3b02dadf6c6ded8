#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>
#include <filesystem>
#include <fstream>

#include "config/Config.h"
#include "pages/PageNoList.h"
#include "pages/PageNoListHtml.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/TempFolder.h"

namespace {

class PageNoListTest : public ::testing::Test {
 protected:
  void SetUp() override {
  }
  void TearDown() override {
    CPageNoList::ClearSystem();
    CPageNoList::ClearFallback();
    for (int n = CPageNoList::kFirstUserNumber; n < CPageNoList::kNumbers; ++n) CPageNoList::SetFallback(n, "", "");
  }
  std::string Read(const std::string& name = "PageNo.xml") {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void Write(const std::string& text) { std::ofstream(dir_ / "PageNo.xml") << text; }

  TempFolder temp_{"pageno"};  // removed with what the test left in it
  const std::filesystem::path dir_ = temp_.Path();
};

TEST_F(PageNoListTest, LoadsOnlyUserNumbersAndDerivesTheirNames) {
  Write(
      "<?xml version='1.0'?><Configuration>"
      "<Page ID='12' URL='C:\\\\sys\\\\a.kvp'/>"
      "<Page ID='1000' URL='C:\\\\x\\\\b.kvp'/>"
      "<Page ID='501' URL='D:\\\\boards\\\\My Board.v2.kvp'/>"
      "<Page ID='999' URL='plain'/>"
      "</Configuration>");
  ASSERT_TRUE(CPageNoList::Load(dir_.string()));
  std::string address, name;
  EXPECT_FALSE(CPageNoList::Get(12, address, name));
  EXPECT_FALSE(CPageNoList::Get(1000, address, name));
  ASSERT_TRUE(CPageNoList::Get(501, address, name));
  EXPECT_EQ(name, "My Board");
  ASSERT_TRUE(CPageNoList::Get(999, address, name));
  EXPECT_EQ(address, "plain");
  EXPECT_EQ(name, "plain");
}

TEST_F(PageNoListTest, AMissingFileEmptiesTheUserNumbers) {
  CPageNoList::SetUser(600, "x\\y.kvp");
  std::string address, name;
  ASSERT_TRUE(CPageNoList::Get(600, address, name));
  EXPECT_FALSE(CPageNoList::Load(dir_.string()));
  EXPECT_FALSE(CPageNoList::Get(600, address, name));
  EXPECT_EQ(CPageNoList::GetFolder(), dir_.string());
}

TEST_F(PageNoListTest, ASaveWritesEveryUserNumberAndOddPathsReadBack) {
  CConfig::SetXmlDeclaration("<?xml version='1.0' encoding='utf-8'?>\n");
  ASSERT_FALSE(CPageNoList::Load(dir_.string()));
  struct Row {
    int number;
    std::string address;
    std::string name;
  };
  const std::vector<Row> rows = {
      {500, "C:\\My 'Best' & <Co>\\Board.kvp", "Board"},
      {777, "D:\\boards\\It's & \"that\".v2.kvp", "It's & \"that\""},
      {999, "Page://[VESKA.RCFILE]\\a&b.kvp?x=1&y='2'", "a&b"},
  };
  for (const Row& row : rows) CPageNoList::SetUser(row.number, row.address);
  ASSERT_TRUE(CPageNoList::Save());

  const std::string text = Read();
  size_t pageLines = 0;
  for (size_t at = text.find("\t<Page ID='"); at != std::string::npos; at = text.find("\t<Page ID='", at + 1)) ++pageLines;
  EXPECT_EQ(pageLines, 500u);
  EXPECT_EQ(text.rfind("<?xml", 0), 0u) << "the file starts with the header";
  EXPECT_NE(text.find("\t<Page ID='501' URL=''/>\n"), std::string::npos) << "unassigned numbers are written empty";
  EXPECT_EQ(text.substr(text.size() - 17), "</Configuration>\n");

  for (int n = 500; n < 1000; ++n) CPageNoList::SetUser(n, "");
  ASSERT_TRUE(CPageNoList::Load(dir_.string())) << "the saved file parses";
  for (const Row& row : rows) {
    std::string address, name;
    ASSERT_TRUE(CPageNoList::Get(row.number, address, name)) << row.address;
    EXPECT_EQ(address, row.address);
    EXPECT_EQ(name, row.name);
  }
  EXPECT_EQ(CPageNoList::FindFreeUserNumber(), 501);
}

TEST_F(PageNoListTest, NumbersHiddenFallbacksAndFreeNumbers) {
  struct Row {
    int number;
    int orderReturnClass;
    bool shown;
  };
  for (const Row& row : std::vector<Row>{{891, 0, false}, {891, 1, true}, {985, 0, false}, {985, 4, true},
                                         {890, 0, true}, {500, 0, true}, {892, 2, true}}) {
    EXPECT_EQ(CPageNoList::IsNameShown(row.number, row.orderReturnClass) != FALSE, row.shown)
        << row.number << " class " << row.orderReturnClass;
  }
  EXPECT_TRUE(CPageNoList::IsSystemNumber(0));
  EXPECT_FALSE(CPageNoList::IsSystemNumber(-1));
  EXPECT_FALSE(CPageNoList::IsSystemNumber(500));

  ASSERT_FALSE(CPageNoList::Load(dir_.string()));
  CPageNoList::SetSystem(12, "Page://main", "Main");
  CPageNoList::SetSystem(600, "Page://refused", "Refused");
  CPageNoList::SetFallback(12, "Page://fallback", "Fallback");
  CPageNoList::SetFallback(13, "Page://only-fallback", "Only");
  CPageNoList::SetFallback(891, "Page://hidden", "Hidden");
  CPageNoList::SetFallback(700, "Page://user-fallback", "User");
  std::string address, name;
  ASSERT_TRUE(CPageNoList::Get(12, address, name));
  EXPECT_EQ(name, "Main") << "the main pair wins";
  EXPECT_FALSE(CPageNoList::HasMainAddress(600)) << "a user number takes no system pair";
  ASSERT_TRUE(CPageNoList::Get(13, address, name));
  EXPECT_EQ(address, "Page://only-fallback");

  CPageNoList::ClearSystem();
  CPageNoList::ClearFallback();
  EXPECT_FALSE(CPageNoList::Get(12, address, name));
  EXPECT_FALSE(CPageNoList::Get(891, address, name));
  EXPECT_TRUE(CPageNoList::Get(700, address, name)) << "fallbacks of other user numbers stay";

  for (int n = 500; n < 1000; ++n) CPageNoList::SetUser(n, "x\\p" + std::to_string(n) + ".kvp");
  EXPECT_EQ(CPageNoList::FindFreeUserNumber(), -1);
  CPageNoList::SetUser(640, "");
  EXPECT_EQ(CPageNoList::FindFreeUserNumber(), 640);
}

TEST_F(PageNoListTest, RelocatingRewritesEveryLineTrimmedAndEveryOccurrence) {
  struct Row {
    std::string before;
    std::string after;
  };
  const std::vector<Row> rows = {
      {"  <Page ID='500' URL='C:\\old\\a.kvp'/>  \n\t<Page ID='501' URL='C:\\old\\old.kvp'/>\n",
       "<Page ID='500' URL='C:\\new\\a.kvp'/>\n<Page ID='501' URL='C:\\new\\old.kvp'/>"},
      {"<a>C:\\old</a>", "<a>C:\\new</a>"},
      {"untouched\r\n", "untouched"},
  };
  for (const Row& row : rows) {
    Write(row.before);
    std::filesystem::permissions(dir_ / "PageNo.xml", std::filesystem::perms::owner_read);
    CPageNoList::RelocatePaths("C:\\old", "C:\\new", dir_.string());
    EXPECT_EQ(Read(), row.after) << row.before;
    EXPECT_EQ(CPageNoList::GetFolder(), dir_.string());
  }
  // Empty texts change nothing.
  Write("C:\\old");
  CPageNoList::RelocatePaths("", "C:\\new", dir_.string());
  CPageNoList::RelocatePaths("C:\\old", "", dir_.string());
  EXPECT_EQ(Read(), "C:\\old");
}

TEST_F(PageNoListTest, ARelocationThatCannotWriteSaysSoAndKeepsTheFile) {
  Write("C:\\old");
  std::vector<ModalRequest> asked;
  SetModalResponder([&asked](const ModalRequest& request) {
    asked.push_back(request);
    return IDOK;
  });
  // A file-size limit below the new text makes the write fail for any user, root included.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  tiny.rlim_cur = 2;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  CPageNoList::RelocatePaths("C:\\old", "C:\\new", dir_.string());
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  SetModalResponder(nullptr);
  EXPECT_EQ(Read(), "C:\\old");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].caption, "Can not write file!");
  EXPECT_EQ(asked[0].text, "Can not write to " + (dir_ / "PageNo.xml").string());
}

TEST_F(PageNoListTest, ThePrintableTableShowsEveryNumberAndHidesOrderReturnPagesWithoutTheClass) {
  ASSERT_FALSE(CPageNoList::Load(dir_.string()));
  CPageNoList::SetSystem(1, "Page://one", "One \"1\"");
  CPageNoList::SetUser(500, "C:\\p\\A&B <x>.kvp");
  CPageNoList::SetFallback(891, "Page://hidden", "Returns");
  const PageNoListHtmlStyle style{"Ming", 9, "No.", "Page"};
  struct Row {
    int orderReturnClass;
    std::string present;
  };
  const std::vector<Row> rows = {
      {0, "<td>891</td><td>&nbsp;</td>"},
      {2, "<td>891</td><td>Returns</td>"},
      {0, "<tr><td>0</td><td>&nbsp;</td><td>1</td><td>One &quot;1&quot;</td></tr>"},
      {0, "<td>500</td><td>A&amp;B &lt;x&gt;</td><td>501</td><td>&nbsp;</td>"},
      {0, "<td>998</td><td>&nbsp;</td><td>999</td><td>&nbsp;</td></tr></Table></body></html>"},
      {0, "FONT-FAMILY: Ming;\nFONT-SIZE: 9pt;\n"},
      {0, "<Table width=\"100%\" border=\"1\" cellpadding=2 cellspacing=2><tr><td width=\"12%\">No.</td><td width=\"24%\">Page</td>"},
  };
  for (const Row& row : rows) {
    const std::string html = BuildPageNoListHtml(style, row.orderReturnClass);
    EXPECT_NE(html.find(row.present), std::string::npos) << row.present;
    size_t rowsFound = 0;
    for (size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1)) ++rowsFound;
    EXPECT_EQ(rowsFound, 501u) << "a heading row and 500 rows of two numbers";
  }
  EXPECT_EQ(FontPointsFromHeight(-16, 96), 12);
  EXPECT_EQ(FontPointsFromHeight(-12, 0), 0);
}

}  // namespace
