/*
 * Checks how a set of pages is read from its XML file and written back: the check sum that guards
 * the text, the versions accepted, and the symbol and title lists that travel inside a page. Tests
 * build their text by editing kOnePage or the stored fixture with ReplaceAll, add a sum with
 * Signed where one is needed, and pass the result to Load. Saving goes through SaveText, which
 * writes the set in two ways and compares them. The check switch, the message box responder and
 * the list store are shared by all tests, so the fixture resets them around each one.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "pages/model/AdvModeData.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/UserListStore.h"
#include "pages/tests/ListFixtures.h"
#include "pages/tests/PageXml.h"
#include "platform/core/CodePage.h"
#include "platform/ui/MessageBox.h"

namespace {

// Replaces every occurrence of `from` by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement may contain what it replaces:
  // putting a list in front of the end tag of Pages inserts that tag again, and the loop still
  // ends. `from` must not be empty, since an empty string is found at each position and the loop
  // would not finish.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  // Without a match the text comes back unchanged and nothing reports it, so a caller's pattern
  // has to follow the exact spelling of the text it edits.
  return text;
}

// A root whose CheckSum is made by the saver's own rule, for tests about what happens after the check.
std::string Signed(const std::string& xml) {
  // The sum is taken before CheckSum is added, which is harmless because the root's start tag is
  // not part of what is summed. The text handed in must not carry a CheckSum yet: the attribute is
  // appended, not replaced.
  XmlDoc doc(xml);
  EXPECT_TRUE(doc.ok) << xml;
  std::string sum = CMultiPageData::CheckSumOfXml(doc.RawText());
  doc.doc.document_element().append_attribute("CheckSum").set_value(sum.c_str());
  return doc.RawText();
}

// Runs each test with the check of the sum switched on, fixed default fonts and no real message
// boxes. The texts of the boxes land in `boxes`, so a test can count what the user would have been
// told.
class MultiPageDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CFontMgr2::SetUserDefaultSize(16);
    g_pSysParam->SetDefaultFontFaces("T", "D");
    CMultiPageData::SetCheckSanity(TRUE);
    // Answers at once, so a load that reports a problem does not wait for a user. The responder
    // holds this fixture's address, which is why TearDown has to take it out again.
    SetModalResponder([this](const ModalRequest& request) {
      boxes.push_back(request.text);
      return IDOK;
    });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    // A test may have handed in a store that lives on its own stack, so the pointer must not reach
    // the next test.
    SetPageListStore(nullptr);
    CMultiPageData::SetCheckSanity(TRUE);
    CFontMgr2::SetUserDefaultSize(0);
  }
  // False means either that the XML did not parse or that the set refused it, so a test of a
  // refusal proves its point only with well-formed text.
  bool Load(const std::string& text, CMultiPageData& set, BOOL fromSystemFile = FALSE) {
    XmlDoc doc(text);
    if (!doc.ok) return false;
    AttrSetPtr root = doc.Reader();
    return set.LoadFromRoot(root.get(), fromSystemFile) != FALSE;
  }
  // The set saved into a tree, printed indented; every save also checks that the file text the program writes
  // (printed as the set is saved, a page at a time) is the tree's own text, byte for byte.
  std::string SaveText(CMultiPageData& set) {
    // One date serves both saves, since a system save writes it into the root and two readings of
    // the clock could differ around midnight.
    SYSTEMTIME today{};
    GetLocalTime(&today);
    XmlDoc out;
    AttrSetPtr root = out.Writer("Page");
    EXPECT_TRUE(set.SaveOn(root.get(), today));
    std::string fileText;
    EXPECT_TRUE(set.SaveFileTextOn(kDeclaration, today, fileText));
    EXPECT_EQ(fileText, kDeclaration + out.RawText() + "\n");
    return out.Text();
  }
  const std::string kDeclaration = R"(<?xml version="1.0" encoding="utf-8"?>)";
  std::vector<std::string> boxes;
};

// One page with one frame that holds one pane in mode 0. Tests edit it by exact text, such as the
// PaneNo, ModeNo and SyncID attributes or the end tag, so a change of spelling or spacing here can
// turn those edits into no-ops.
const char* const kOnePage =
    R"(<Pages Index="0"><Param Size="10,10" Active="0" PaneNo="1"/><Pane Index="0" ModeNo="1" Active="0">)"
    R"(<Modes Index="0"><Param Rect="0,0,10,10" Mode="0" SyncID="-1"/></Modes></Pane></Pages>)";

// The bytes behind the first start tag are taken four at a time, the first one lowest, and the
// groups are combined by exclusive or. For abcde, abcd gives 64636261; e is 65 and falls on the
// lowest byte, where 61 xor 65 is 04, so the sum is 64636204. Blanks, tabs, line ends and both
// quote characters are skipped.
TEST_F(MultiPageDataTest, CheckSumOfTheTextAfterTheStartTag) {
  struct Row {
    std::string bytes;
    std::string expected;
  };
  // The sum is printed as lower-case hex padded to four digits only, so ab gives 6261 and a single
  // 01 gives 0001. A byte above 7F enters with its sign extended, which is why B0 alone fills the
  // upper digits with f. Text without a start tag gives an empty string, while a start tag with
  // nothing behind it gives 0000.
  const Row kRows[] = {
      {"<P A='1'>ab", "6261"},
      {"<P>abcde", "64636204"},
      {std::string("<P>") + '\xB0', "ffffffb0"},
      {"<P>a b\t\"c'\r\nd", "64636261"},
      {"<P>", "0000"},
      {"no tag", ""},
      {"<P>\x01", "0001"},
  };
  for (const Row& row : kRows) EXPECT_EQ(CMultiPageData::ComputeCheckSum(row.bytes), row.expected) << row.bytes;
}

// The check sum reads the text's Big5 form as the conversion makes it; whatever the text holds, that must be
// the sum of the whole Big5 copy of the text.
TEST_F(MultiPageDataTest, CheckSumOfTheTextIsTheSumOfItsWholeBig5Form) {
  // Puts the name into the page's Param and the face into a mode element. Both lie behind the
  // root's start tag and so inside the summed text.
  auto named = [](const std::string& name, const std::string& face) {
    std::string page = ReplaceAll(kOnePage, "PaneNo=\"1\"", "PaneNo=\"1\" Name=\"" + name + "\"");
    page = ReplaceAll(page, "SyncID=\"-1\"/>", "SyncID=\"-1\"/><Mode Index=\"0\" TextFontFace=\"" + face + "\"/>");
    return XmlDoc("<Page Version=\"116\" PageNo=\"1\" Active=\"0\">" + page + "</Page>").RawText();
  };
  std::string longName;
  // 5000 characters of three UTF-8 bytes each make 15000 bytes. Each hundredth is one that Big5
  // lacks, so replaced characters turn up all along the name and not just near its start.
  for (int i = 0; i < 5000; ++i) longName += i % 100 == 99 ? "简" : "台";
  XmlDoc fixture(ReadFixture("PageSet.xml"));
  ASSERT_TRUE(fixture.ok);
  const std::string stored = fixture.doc.document_element().attribute("CheckSum").value();
  struct Row {
    const char* what;
    std::string xml;
  };
  // Characters that Big5 lacks become XML references, and the bytes of the reference are summed in
  // their place. In the last row the literal is split behind its first byte because the hex escape
  // would otherwise swallow the letters a and b that follow.
  const Row kRows[] = {
      {"empty text", ""},
      {"start tag only", "<Page Version=\"116\">"},
      {"ASCII only", named("Quotes", "Arial")},
      {"Chinese Big5 has", named("台股看盤", "新細明體")},
      {"characters Big5 lacks", named("简体页 é 🙂", "微软雅黑")},
      {"a start tag with characters Big5 lacks", "<Page Name=\"简\">台ab简"},
      {"a name longer than a conversion buffer", named(longName, "新細明體")},
      {"a file with its stored CheckSum", fixture.RawText()},
      {"broken UTF-8 of a file edited by hand", "<P>\xE4" "ab\xFF台\xE4\xB8"},
  };
  // The expected value converts the whole text first and sums the copy afterwards, so a character
  // cut at the edge of a conversion buffer would show up as a difference.
  for (const Row& row : kRows)
    EXPECT_EQ(CMultiPageData::CheckSumOfXml(row.xml),
              CMultiPageData::ComputeCheckSum(FromUtf8(row.xml, CodePage::Big5, Unmappable::XmlReference)))
        << row.what;
  // Two fixed points that do not rest on comparing the two functions: the sum the fixture carries,
  // and the same value written out, so that fixture and sum cannot change together unseen.
  EXPECT_EQ(CMultiPageData::CheckSumOfXml(fixture.RawText()), stored);
  EXPECT_EQ(stored, "f5976fd3");
}

// An attribute of the fixture that is lost, moved or formatted differently between load and save
// shows up here as a difference in bytes.
TEST_F(MultiPageDataTest, FixturePageSetRoundTripsByteForByte) {
  const std::string fixture = ReadFixture("PageSet.xml");
  ASSERT_FALSE(fixture.empty());
  CMultiPageData set;
  ASSERT_TRUE(Load(fixture, set)) << "the fixture's check sum was made by an independent reckoning";
  EXPECT_EQ(set.GetPageCount(), 2);
  EXPECT_EQ(set.GetActive(), 1);
  EXPECT_TRUE(set.GetSyncSymbol());
  ASSERT_NE(set.GetPage(0), nullptr);
  EXPECT_EQ(set.GetPage(0)->GetName(), "Tom's & Jerry's 台股");
  // The cast gives null if the loader made another class for the pane's mode, and the assertion
  // then stops the test before the pointer is used.
  auto* adv = dynamic_cast<CAdvModeData*>(set.GetPage(0)->GetFrame(0)->GetPane(0)->GetCurModeData());
  ASSERT_NE(adv, nullptr);
  EXPECT_EQ(adv->GetAdvID(), 4);
  EXPECT_EQ(SaveText(set), fixture);

  CMultiPageData copy(set);
  EXPECT_EQ(SaveText(copy), fixture) << "the copy holds the same pages";
}

// The sum stands in the root's start tag but depends on the pages behind it, so a text written
// page by page has to leave room for a sum whose length is not yet known. Eight digits fill that
// room; a sum with leading zeros is shorter, because only four digits are padded.
TEST_F(MultiPageDataTest, TheFileTextIsTheSavedTreesWhateverItsSumAndPages) {
  // SaveText checks the file text against the tree's: for a set without pages, and for sets whose sums fill the
  // room the start tag keeps for them or leave some over (the page names that give each are searched for).
  CMultiPageData empty;
  SaveText(empty);
  const std::string kNameBytes = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // Holds true once a sum of eight digits was met and false once a shorter one was, so a size of 2
  // means both. The bound of 400 rounds ends the search if one kind does not turn up.
  std::set<bool> fullSums;
  // The fixed seed makes each run draw the same names. The arithmetic is unsigned, so its overflow
  // wraps and is well defined.
  unsigned seed = 1;
  for (int n = 0; n < 400 && fullSums.size() < 2; ++n) {
    CMultiPageData set;
    for (int p = 0; p < 3; ++p) {
      // A name of letters and digits drawn afresh, of a length drawn too, which changes every bit of the sum.
      std::string name;
      seed = seed * 1103515245u + 12345u;
      // `length` is drawn once, from 1 to 8, before the body moves the seed on. The draws use the
      // bits from 16 up because the low bits of such a generator repeat after a few steps.
      for (unsigned k = 0, length = 1 + (seed >> 16) % 8; k < length; ++k) {
        seed = seed * 1103515245u + 12345u;
        name += kNameBytes[(seed >> 16) % kNameBytes.size()];
      }
      auto page = std::make_unique<CPageData>();
      page->SetSize(CSize(10, 10));
      // In each second round the middle page gets a Chinese suffix, which brings the conversion to
      // Big5 into the sum.
      page->SetName(name + (p == 1 && n % 2 == 1 ? " 台股" : ""));
      set.InsertPage(-1, std::move(page));
    }
    XmlDoc saved(SaveText(set));
    ASSERT_TRUE(saved.ok);
    fullSums.insert(std::string(saved.doc.document_element().attribute("CheckSum").value()).size() == 8);
    CMultiPageData again;
    ASSERT_TRUE(Load(saved.RawText(), again));
    EXPECT_EQ(again.GetPageCount(), 3);
  }
  EXPECT_EQ(fullSums.size(), 2u) << "both a sum of eight digits and a shorter one were met";
}

// White space is skipped and the root's start tag is not summed, so new indentation and another
// root Active still load. Turning 800,600 into 800,601 changes a byte from 30 to 31 and with it
// the sum. Renaming CheckSum leaves the file without one, which version 116 does not allow.
TEST_F(MultiPageDataTest, EditsThatChangeNoCoveredByteStillVerify) {
  const std::string fixture = ReadFixture("PageSet.xml");
  struct Row {
    const char* what;
    std::string text;
    bool loads;
  };
  const Row kRows[] = {
      {"as saved", fixture, true},
      {"re-indented", ReplaceAll(ReplaceAll(fixture, "\t", "  "), "\n", "\r\n"), true},
      {"root Active", ReplaceAll(fixture, "<Page Version=\"116\" PageNo=\"2\" Active=\"1\"",
                                 "<Page Version=\"116\" PageNo=\"2\" Active=\"0\""),
       true},
      {"page attribute", ReplaceAll(fixture, "Size=\"800,600\"", "Size=\"800,601\""), false},
      {"pane mode", ReplaceAll(fixture, "Mode=\"13\"", "Mode=\"11\""), false},
      {"check sum removed", ReplaceAll(fixture, "CheckSum=\"", "X=\""), false},
  };
  // The edited rows that are expected to load prove something only while their patterns match the
  // fixture: an edit that finds nothing leaves the saved text, which loads anyway.
  for (const Row& row : kRows) {
    CMultiPageData set;
    EXPECT_EQ(Load(row.text, set), row.loads) << row.what;
  }
}

// Both quote characters are left out of the sum, so swapping them does not change it. An
// apostrophe inside a single-quoted value would have to be written as an entity, whose letters
// would be summed.
TEST_F(MultiPageDataTest, SingleQuotedAttributesVerifyOnceTheirValuesNeedNoEscape) {
  // The fixture's names hold ' and &, which single quotes would have to escape; a plain set switches cleanly.
  CMultiPageData set;
  ASSERT_TRUE(Load(Signed(std::string("<Page Version=\"116\" PageNo=\"1\" Active=\"0\">") + kOnePage + "</Page>"), set));
  std::string saved = SaveText(set);
  CMultiPageData again;
  EXPECT_TRUE(Load(ReplaceAll(saved, "\"", "'"), again));
}

// Versions 100 to 116 are accepted, while 99 and 117 are refused even with a right sum. The sum is
// demanded from 103 on: 102 loads without one, 103 does so only with the check switched off.
TEST_F(MultiPageDataTest, VersionsAndTheCheckSanitySetting) {
  struct Row {
    int version;
    bool withSum;
    BOOL sanity;
    bool loads;
  };
  const Row kRows[] = {
      {99, true, TRUE, false},   {117, true, TRUE, false},  {100, false, TRUE, true}, {102, false, TRUE, true},
      {103, false, TRUE, false}, {103, false, FALSE, true}, {103, true, TRUE, true},  {116, false, TRUE, false},
      {116, true, TRUE, true},   {116, false, FALSE, true},
  };
  for (const Row& row : kRows) {
    std::string xml =
        "<Page Version=\"" + std::to_string(row.version) + "\" PageNo=\"1\" Active=\"0\">" + kOnePage + "</Page>";
    if (row.withSum) xml = Signed(xml);
    // The switch belongs to the class and not to one set, so each row sets it before loading.
    CMultiPageData::SetCheckSanity(row.sanity);
    CMultiPageData set;
    EXPECT_EQ(Load(xml, set), row.loads) << row.version << " sum " << row.withSum << " sanity " << row.sanity;
  }
  // The last row leaves the check off. It has to be on again here, or the unsigned system text
  // would load for the wrong reason.
  CMultiPageData::SetCheckSanity(TRUE);
  CMultiPageData system;
  EXPECT_TRUE(Load(std::string("<Page Version=\"116\" PageNo=\"1\" Active=\"0\">") + kOnePage + "</Page>", system,
                   TRUE))
      << "system resource files are not checked";
  EXPECT_TRUE(system.GetSystem());
  CMultiPageData noVersion;
  EXPECT_FALSE(Load(std::string("<Page PageNo=\"1\">") + kOnePage + "</Page>", noVersion));
}

// Year, month and day are written one after the other as plain numbers, so 5 March 2024 becomes
// 202435. The text cannot be split back with certainty: 11 January and 1 November 2024 would both
// give 2024111.
TEST_F(MultiPageDataTest, SystemSaveWritesTheFileDateWithoutPadding) {
  CMultiPageData set;
  ASSERT_TRUE(Load(Signed(std::string("<Page Version=\"116\" PageNo=\"1\" Active=\"0\">") + kOnePage + "</Page>"), set));
  struct Row {
    WORD year, month, day;
    const char* expected;
  };
  const Row kRows[] = {{2024, 3, 5, "202435"}, {2024, 12, 25, "20241225"}, {2031, 1, 10, "2031110"}};
  for (const Row& row : kRows) {
    SYSTEMTIME today{};
    today.wYear = row.year;
    today.wMonth = row.month;
    today.wDay = row.day;
    set.SetSaveAsSystem(TRUE);
    XmlDoc out;
    AttrSetPtr root = out.Writer("Page");
    ASSERT_TRUE(set.SaveOn(root.get(), today));
    EXPECT_STREQ(out.doc.document_element().attribute("FileDate").value(), row.expected);
    // Loaded as a user file, not as a system file, so a system save has to carry a right sum as
    // well.
    CMultiPageData again;
    EXPECT_TRUE(Load(out.Text(), again)) << "a saved set verifies";
  }
  set.SetSaveAsSystem(FALSE);
  XmlDoc user;
  AttrSetPtr root = user.Writer("Page");
  ASSERT_TRUE(set.Save(root.get()));
  EXPECT_TRUE(user.doc.document_element().attribute("FileDate").empty());
  EXPECT_STREQ(user.doc.document_element().last_attribute().name(), "CheckSum");
}

// The sum covers the text as written, with its entities. It skips a bare quote but counts the
// letters of one written as an entity, so saving and loading have to agree on the spelling for
// these names to verify.
TEST_F(MultiPageDataTest, PageNamesWithQuotesAndAmpersandsSurvive) {
  const std::string kNames[] = {"a'b", "x & y", "'&'\"<>", "台股 & 'Big5'"};
  for (const std::string& name : kNames) {
    CMultiPageData set;
    auto page = std::make_unique<CPageData>();
    page->SetSize(CSize(10, 10));
    page->SetName(name);
    page->InsertFrame(std::make_unique<CPaneData>());
    ASSERT_TRUE(set.InsertPage(-1, std::move(page)));
    std::string saved = SaveText(set);
    CMultiPageData back;
    ASSERT_TRUE(Load(saved, back)) << saved;
    ASSERT_NE(back.GetPage(0), nullptr);
    EXPECT_EQ(back.GetPage(0)->GetName(), name);
  }
}

TEST_F(MultiPageDataTest, OldFormAndMissingPages) {
  CMultiPageData old;
  // Text of version 101 has no Pages element: Param and Pane sit right under the root and are read
  // as the only page. It needs no sum, being older than 103.
  ASSERT_TRUE(Load(
      R"(<Page Version="101"><Param Size="10,10" Active="0" PaneNo="1"/><Pane Index="0" ModeNo="1" Active="0">)"
      R"(<Modes Index="0"><Param Rect="0,0,10,10" Mode="0" SyncID="-1"/></Modes></Pane></Page>)",
      old));
  EXPECT_EQ(old.GetPageCount(), 1);
  EXPECT_EQ(old.GetActive(), 0);
  ASSERT_NE(old.GetPage(0), nullptr);

  std::string page0 = kOnePage;
  std::string page2 = ReplaceAll(kOnePage, "Pages Index=\"0\"", "Pages Index=\"2\"");
  CMultiPageData holes;
  // PageNo is 3 and the elements carry Index 0 and 2. The count stays 3, yet pages are stored in
  // the order they are read, so the second slot is filled and the third is null. A caller has to
  // expect a null page below GetPageCount.
  ASSERT_TRUE(Load("<Page Version=\"102\" PageNo=\"3\" Active=\"0\">" + page0 + page2 + "</Page>", holes));
  EXPECT_EQ(holes.GetPageCount(), 3);
  EXPECT_EQ(holes.GetStoredPageCount(), 2);
  EXPECT_EQ(holes.GetPage(2), nullptr);
  EXPECT_NE(holes.GetPage(1), nullptr) << "the third element is stored second";
}

// What a file claims (a page count, a frame's pane count) costs only what the file holds.
TEST_F(MultiPageDataTest, ClaimedCountsCostOnlyWhatTheFileHolds) {
  const std::string page1 = ReplaceAll(kOnePage, "Pages Index=\"0\"", "Pages Index=\"1\"");
  struct Row {
    const char* what;
    std::string pageNo;
    std::string pages;
    int pageCount;
    int stored;
  };
  // PageNo 2147483647 with one page gives a count of 1, and PageNo 3 with Index 0 and 1 gives 2. A
  // negative PageNo gives no pages, although the file holds one. The texts are signed, so the
  // counts alone are on trial.
  const Row kRows[] = {
      {"largest page count", "2147483647", kOnePage, 1, 1},
      {"largest pane count", "1", ReplaceAll(kOnePage, "ModeNo=\"1\"", "ModeNo=\"2147483647\""), 1, 1},
      {"pages missing after the last", "3", kOnePage + page1, 2, 2},
      {"negative page count", "-5", kOnePage, 0, 0},
  };
  for (const Row& row : kRows) {
    CMultiPageData set;
    ASSERT_TRUE(Load(Signed("<Page Version=\"116\" PageNo=\"" + row.pageNo + "\" Active=\"0\">" + row.pages + "</Page>"),
                     set))
        << row.what;
    EXPECT_EQ(set.GetPageCount(), row.pageCount) << row.what;
    EXPECT_EQ(set.GetStoredPageCount(), row.stored) << row.what;
    // The row with the negative count stores no page, so there is no frame to look at.
    if (row.stored > 0) {
      ASSERT_NE(set.GetPage(0)->GetFrame(0), nullptr) << row.what;
      EXPECT_EQ(set.GetPage(0)->GetFrame(0)->GetPaneCount(), 1) << row.what;
    }
  }
}

// 700 KB of nested elements in a kept mode: the check sum holds and the page loads without the mode, which is
// nested deeper than any settings element may be.
TEST_F(MultiPageDataTest, ADeeplyNestedModeCostsInProportionAndIsLeftOut) {
  // Deep enough that a reader calling itself once for each level could run out of stack.
  constexpr int kDepth = 100000;
  std::string nested;
  nested.reserve(kDepth * 7);
  for (int i = 0; i < kDepth; ++i) nested += "<a>";
  for (int i = 0; i < kDepth; ++i) nested += "</a>";
  // Moves the pane to mode 13 and gives it the settings element with the same index, so the nested
  // elements belong to the mode the pane needs. The set still loads, but the pane does not, and
  // its frame is null.
  const std::string page = ReplaceAll(kOnePage, "Mode=\"0\" SyncID=\"-1\"/>",
                                      "Mode=\"13\" SyncID=\"-1\"/><Mode Index=\"13\">" + nested + "</Mode>");
  CMultiPageData set;
  ASSERT_TRUE(Load(Signed("<Page Version=\"116\" PageNo=\"1\" Active=\"0\">" + page + "</Page>"), set));
  ASSERT_NE(set.GetPage(0), nullptr);
  EXPECT_EQ(set.GetPage(0)->GetFrame(0), nullptr) << "the frame's one pane did not load";
  EXPECT_EQ(boxes.size(), 1u) << "the user is told the mode's settings did not load";
}

TEST_F(MultiPageDataTest, PaneLimitShowsMessage35092) {
  CMultiPageData set;
  for (int p = 0; p < 8; ++p) {
    auto page = std::make_unique<CPageData>();
    for (int f = 0; f < 8; ++f) page->InsertFrame(std::make_unique<CPaneData>());
    set.InsertPage(-1, std::move(page));
  }
  // Eight pages of eight frames with one pane each make 64. CheckPaneLimit returns TRUE when
  // adding that many panes would pass the limit: 0 more is still fine at 64, 1 more is too many
  // and brings up one box.
  EXPECT_EQ(set.CountPaneData(), 64);
  EXPECT_FALSE(set.CheckPaneLimit(0));
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(set.CheckPaneLimit(1));
  EXPECT_EQ(boxes.size(), 1u);
  // These pages were given no name, so the empty name is found.
  EXPECT_TRUE(set.HasPageNamed(""));
  EXPECT_FALSE(set.HasPageNamed("x"));
  EXPECT_TRUE(set.RemovePage(0));
  // Seven pages are left after the removal, at 0 to 6, so 7 is out of range.
  EXPECT_FALSE(set.RemovePage(7));
  EXPECT_FALSE(set.InsertPage(0, nullptr));
}

// The lists a page file carries reach the user's lists only from a file whose check sum holds.
TEST_F(MultiPageDataTest, EmbeddedListsAreImportedOnlyAfterTheCheckSumHolds) {
  TempStockMgr stock;
  ASSERT_TRUE(stock.ok);
  CKVTitleMgr titles;
  // The store is given the address of the title manager, so the manager is declared first and
  // outlives it.
  CUserListStore store(&titles);
  SetPageListStore(&store);
  const std::string lists = ReplaceAll(kOnePage, "</Pages>",
                                       R"(<SymbolList Index="0" ListID="1,L1,Mine|2330.TW,2317.TW"/>)"
                                       R"(<symbollist Index="1" ListID="1,L2,Other|0050.TW"/>)"
                                       R"(<TitleList Index="0" ID="T9" Name="Cols" Value="12,3"/></Pages>)");
  const std::string good = Signed("<Page Version=\"116\" PageNo=\"1\" Active=\"0\">" + lists + "</Page>");
  const std::string tampered = ReplaceAll(good, "Size=\"10,10\"", "Size=\"10,11\"");

  // The first text breaks the sum through its Size. The second keeps a right sum, since the root's
  // start tag is not covered, and is refused for its version alone. Neither may leave a list
  // behind, so importing has to wait for both checks.
  for (const std::string& refusedText : {tampered, ReplaceAll(good, "Version=\"116\"", "Version=\"117\"")}) {
    CMultiPageData refused;
    EXPECT_FALSE(Load(refusedText, refused));
    EXPECT_EQ(stock.Lists().GetKVSymbolListCount(kListUser), 0);
    EXPECT_EQ(titles.GetCount(), 0);
  }

  CMultiPageData loaded;
  ASSERT_TRUE(Load(good, loaded));
  EXPECT_EQ(stock.Rows("L1"), "2330.TW,2317.TW");
  EXPECT_EQ(stock.Name("L1"), "Mine");
  EXPECT_EQ(stock.Rows("L2"), "0050.TW") << "element names are matched without case";
  ASSERT_EQ(titles.GetCount(), 1);
  CKVTitle* title = nullptr;
  ASSERT_TRUE(titles.GetTitle("T9", &title, 0));
  // The title handed out by GetTitle is the caller's to delete.
  std::unique_ptr<CKVTitle> owned(title);
  EXPECT_EQ(title->GetName(), "Cols");
  // The element carries no CycleTime, and the title then takes 10.
  EXPECT_EQ(title->GetCycleTime(), 10);
  EXPECT_EQ(title->GetFieldList(), "12,3");
}

// List A is on both pages with different rows, and 1.TW from the first has to win. B follows the
// repeated A on the second page, so a walk that stopped at the repeat would lose it.
TEST_F(MultiPageDataTest, ARepeatedListIsImportedOnceAndTheWalkGoesOn) {
  TempStockMgr stock;
  ASSERT_TRUE(stock.ok);
  // Two pages that both show list A; only the second shows B.
  const std::string first = ReplaceAll(kOnePage, "</Pages>", R"(<SymbolList Index="0" ListID="1,A,a|1.TW"/></Pages>)");
  const std::string second =
      ReplaceAll(ReplaceAll(kOnePage, "Pages Index=\"0\"", "Pages Index=\"1\""), "</Pages>",
                 R"(<SymbolList Index="0" ListID="1,A,a|9.TW"/><SymbolList Index="1" ListID="1,B,b|2.TW"/></Pages>)");
  CMultiPageData set;
  ASSERT_TRUE(Load(Signed("<Page Version=\"116\" PageNo=\"2\" Active=\"0\">" + first + second + "</Page>"), set));
  EXPECT_EQ(set.GetPageCount(), 2);
  EXPECT_EQ(stock.Rows("A"), "1.TW") << "the first copy of a list is the one imported";
  EXPECT_EQ(stock.Rows("B"), "2.TW") << "a list only a later page carries still arrives";
}

// What the user already holds under the file's id and name stays; anything else takes the file's list.
TEST_F(MultiPageDataTest, AnImportReplacesOnlyListsTheUserHoldsUnderAnotherName) {
  struct Row {
    const char* listId;  // the ListID the file carries
    const char* rows;    // L1's rows after the load
    const char* name;    // L1's name after the load
  };
  // The id and the exact name decide. When both agree the user's rows stay; another name, even one
  // that differs only in case like mine and Mine, brings in the file's rows and name. A list of
  // type 2 and a ListID that cannot be read are passed over, and the page still loads.
  const Row kRows[] = {
      {"1,L1,Mine|9999.TW", "2330.TW", "Mine"},
      {"1,L1,Renamed|9999.TW", "9999.TW", "Renamed"},
      {"1,L1,mine|9999.TW", "9999.TW", "mine"},
      {"2,TW%2CCement,Cement|9999.TW", "2330.TW", "Mine"},
      {"not a list", "2330.TW", "Mine"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.listId);
    TempStockMgr stock;
    ASSERT_TRUE(stock.ok);
    stock.Lists().AddSymbolList("L1", kListUser, "Mine", "2330.TW", 1);
    const std::string lists = ReplaceAll(kOnePage, "</Pages>",
                                         std::string(R"(<SymbolList Index="0" ListID=")") + row.listId + "\"/></Pages>");
    CMultiPageData set;
    ASSERT_TRUE(Load(Signed("<Page Version=\"116\" PageNo=\"1\" Active=\"0\">" + lists + "</Page>"), set));
    EXPECT_EQ(stock.Rows("L1"), row.rows);
    EXPECT_EQ(stock.Name("L1"), row.name);
    EXPECT_EQ(stock.Lists().GetKVSymbolListCount(kListUser), 1);
  }
}

// A page handed to another user brings the user lists its panes show: saved embedded, imported on load.
TEST_F(MultiPageDataTest, AUserListAPaneHoldsTravelsWithThePage) {
  // The name of L1 holds the comma and the bar that separate the parts of a ListID, and a percent
  // sign too, so it survives only if saving escapes them and loading undoes that.
  const std::string listFile =
      R"(<SymbolLists Default="L1">)"
      R"(<List ID="L1" Name="Tom's &amp; Jerry's, 100% | x" Type="1">2330.TW,:Label,2317.TW</List>)"
      R"(<List ID="L2" Name="Two" Type="1">0050.TW</List>)"
      R"(<List ID="L3" Name="Unused" Type="1">2603.TW</List></SymbolLists>)";
  CMultiPageData set;
  auto page = std::make_unique<CPageData>();
  page->SetSize(CSize(10, 10));
  // Three frames whose first panes show L1, L2 and L1 again, and a fourth that shows a group.
  const std::vector<std::pair<int, std::string>> shown = {
      {kListUser, "L1"}, {kListUser, "L2"}, {kListUser, "L1"}, {kListGroup, "TW,Cement"}};
  for (const auto& [type, text] : shown) {
    auto pane = std::make_unique<CPaneData>();
    pane->SetModeNo(PM_ADV);
    pane->AddModeData(std::make_unique<ListedMode>(type, text), PM_ADV);
    page->InsertFrame(std::move(pane));
  }
  set.InsertPage(-1, std::move(page));

  std::string saved;
  std::string systemSaved;
  {
    // The lists exist only inside this block. They are gone when `elsewhere` is made, so what
    // turns up there came from the saved text.
    TempStockMgr stock(listFile);
    ASSERT_TRUE(stock.ok);
    ASSERT_EQ(stock.Name("L1"), "Tom's & Jerry's, 100% | x");
    saved = SaveText(set);
    set.SetSaveAsSystem(TRUE);
    systemSaved = SaveText(set);
    set.SetSaveAsSystem(FALSE);
  }
  size_t count = 0;
  for (size_t at = saved.find("ListID="); at != std::string::npos; at = saved.find("ListID=", at + 1)) ++count;
  EXPECT_EQ(count, 2u) << "L1 and L2 once each; groups are not embedded\n" << saved;
  EXPECT_EQ(systemSaved.find("ListID="), std::string::npos) << "system saves embed nothing";

  TempStockMgr elsewhere;
  ASSERT_TRUE(elsewhere.ok);
  CMultiPageData refused;
  EXPECT_FALSE(Load(ReplaceAll(saved, "Size=\"10,10\"", "Size=\"10,11\""), refused));
  EXPECT_EQ(elsewhere.Lists().GetKVSymbolListCount(kListUser), 0) << "nothing from a file that fails its check";

  CMultiPageData loaded;
  ASSERT_TRUE(Load(saved, loaded)) << saved;
  EXPECT_EQ(elsewhere.Name("L1"), "Tom's & Jerry's, 100% | x");
  EXPECT_EQ(elsewhere.Rows("L1"), "2330.TW,:Label,2317.TW");
  EXPECT_EQ(elsewhere.Name("L2"), "Two");
  EXPECT_EQ(elsewhere.Rows("L2"), "0050.TW");
  // No pane shows L3, so it was not embedded and counts as missing here.
  EXPECT_EQ(elsewhere.Rows("L3"), "-");
}

TEST_F(MultiPageDataTest, UserSavesEmbedTheUserTitlesThePanesUse) {
  // A pane mode that names its column-title list, as the quote modes do.
  class TitledMode : public CAdvModeData {
   public:
    BOOL GetTitleListID(std::string& id) override {
      id = "U1";
      return TRUE;
    }
  };
  CKVTitleMgr titles;
  CUserListStore store(&titles);
  store.AddNewTitle("U1", "Mine", 20, "4,5");
  SetPageListStore(&store);
  CMultiPageData set;
  auto page = std::make_unique<CPageData>();
  page->SetSize(CSize(10, 10));
  // Both panes name U1, so the list would be written twice if the save did not keep track of what
  // the page already has.
  for (int i = 0; i < 2; ++i) {
    auto pane = std::make_unique<CPaneData>();
    pane->SetModeNo(3);
    pane->AddModeData(std::make_unique<TitledMode>(), 3);
    page->InsertFrame(std::move(pane));
  }
  set.InsertPage(-1, std::move(page));
  std::string saved = SaveText(set);
  EXPECT_NE(saved.find(R"(<TitleList Index="0" ID="U1" Name="Mine" CycleTime="20" Value="4,5" />)"),
            std::string::npos)
      << saved;
  size_t first = saved.find("ID=\"U1\"");
  EXPECT_EQ(saved.find("ID=\"U1\"", first + 1), std::string::npos) << "each list once per page";
  set.SetSaveAsSystem(TRUE);
  EXPECT_EQ(SaveText(set).find("TitleList"), std::string::npos) << "system saves embed nothing";
}

}  // namespace
