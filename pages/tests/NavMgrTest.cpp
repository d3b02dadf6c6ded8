/*
 * Checks the back and forward history of a workspace's document. Pages are opened through
 * HistoryFrame, which leads into the document template, so the history takes part as it happens:
 * the page left behind stores its state, and the new address gets a record. Some tests fill the
 * history with AddRecord after a Clear instead, to reach a full history or unusual addresses
 * without opening each page. The content locator and the macro expander are static settings of
 * CNavMgr, so they are taken out again after use.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/document/DocumentConstants.h"
#include "pages/document/NavMgr.h"
#include "pages/document/kvDocTemplate.h"
#include "pages/tests/DocTestSupport.h"
#include "platform/ui/Wnd.h"

namespace {

// A main frame whose open-address operation opens through the page template into the current workspace, as
// the real frame does, so the history sees every open, leave and re-open a user's click causes.
class HistoryFrame : public WorkspaceFrame {
 public:
  // Puts macroValue in place of each macro before opening, so the document gets the real path
  // while a record may still hold the macro. macroValue must not contain the macro itself, or the
  // loop would not end.
  CkvDoc* OpenPageURL(const std::string& address) override {
    std::string expanded = address;
    if (!macroValue.empty())
      for (size_t at = expanded.find(kMacro); at != std::string::npos; at = expanded.find(kMacro))
        expanded.replace(at, std::string(kMacro).size(), macroValue);
    return tmpl.OpenInCurrentWorkspace(expanded, 0);
  }
  static constexpr const char* kMacro = "[USERFOLDER]";
  CkvDocTemplate tmpl{this};
  std::string macroValue;  // what the frame's macro expansion puts for kMacro (empty: no expansion)
};

// Module windows that report a state text, known to the history by their run-time class name only.
class CTickTSBaseModuleWnd : public CWnd, public INavStateSource {
  // The history goes by this class name, so under another name the window would no longer be asked
  // for its state.
  DECLARE_DYNCREATE(CTickTSBaseModuleWnd, CWnd)
  BOOL GetNavStateText(std::string& text) override {
    text = state;
    return TRUE;
  }
  std::string state;
};

class CNavOtherModuleWnd : public CWnd, public INavStateSource {
  DECLARE_DYNCREATE(CNavOtherModuleWnd, CWnd)
  BOOL GetNavStateText(std::string& text) override {
    // If the history did ask this window, the text would turn up in the record, where the test
    // expects nothing.
    text = "never asked";
    return TRUE;
  }
};

class NavMgrTest : public DocTestBase {
 protected:
  void SetUp() override {
    DocTestBase::SetUp();
    // Makes workspace 0 the current one, where the opens go and where Nav() looks.
    frame.current = 0;
  }
  void TearDown() override {
    // The locator is static and would outlast the test. The documents are closed next, before the
    // base class clears up, because the frame itself is destroyed only after TearDown.
    CNavMgr::SetContentLocator(nullptr);
    frame.children.clear();
    DocTestBase::TearDown();
  }
  // A page file named after its page; the address that opens it.
  std::string Page(const std::string& name) {
    // Writes the file on each call, so calling again with the same name restores its first content
    // and returns the same address.
    return "Page://" + WriteFile(dir_.Path() + "/User/" + name + ".kvp", PageSetText(name));
  }
  CkvDoc* Open(const std::string& address) { return frame.OpenPageURL(address); }
  // Workspace 0 has to hold a document, so a test opens a page before its first call.
  CNavMgr& Nav() { return frame.GetWorkspaceDocument(0)->GetNavMgr(); }
  static bool InStore(const std::string& name) {
    CMemFile file;
    return SaveTempFileToSQLite::GetInstance().LoadFile(name, file) != FALSE;
  }

  HistoryFrame frame;
};

TEST_F(NavMgrTest, AFullHistoryDropsItsOldestRecordWithItsSavedState) {
  std::vector<std::string> pages;
  // One page more than the history holds, so the last open pushes out the record of p0.
  for (int i = 0; i <= kNavCapacity; ++i) pages.push_back(Page("p" + std::to_string(i)));
  std::string firstState;
  for (size_t i = 0; i < pages.size(); ++i) {
    ASSERT_NE(Open(pages[i]), nullptr) << pages[i];
    // The first page has just been left, so its record now names a stored copy. The name is copied
    // out because the record will be gone when the store is asked again.
    if (i == 1) {
      std::vector<CNavRecord*> back;
      ASSERT_EQ(Nav().GetBackList(back), 1);
      firstState = back[0]->GetTempFile();
      ASSERT_FALSE(firstState.empty()) << "a page left keeps its state";
      ASSERT_TRUE(InStore(firstState));
    }
  }
  EXPECT_EQ(Nav().GetRecordCount(), kNavCapacity);
  EXPECT_EQ(Nav().GetCurrentIndex(), kNavCapacity - 1);
  EXPECT_TRUE(Nav().GetCurrent()->GetURL() == pages.back());
  EXPECT_FALSE(InStore(firstState)) << "the dropped record's copy leaves the store";
  std::vector<CNavRecord*> back;
  ASSERT_EQ(Nav().GetBackList(back), kNavMenuLength);
  EXPECT_TRUE(back.back()->GetURL() == pages[pages.size() - 2]);
}

TEST_F(NavMgrTest, BackAndForwardMoveWithoutRecordsAndAnOpenDropsTheForwardOnes) {
  const std::vector<std::string> pages = {Page("a"), Page("b"), Page("c"), Page("d")};
  for (const std::string& page : pages) ASSERT_NE(Open(page), nullptr);
  // The opens and moves below all reuse this document and change what it shows, so the pointer
  // stays good throughout.
  CkvDoc* doc = frame.GetWorkspaceDocument(0);

  struct Step {
    const char* what;
    int command;  // a document command, or 0 to open the page named next
    std::string open;
    int records;
    int current;
    std::string shown;
    int forward;
  };
  // Each step starts where the one before it ended, so their order matters. A drop-down item n
  // places behind the first moves n + 1 records: ID_NAV_BACK_FIRST + 1 at position 2 lands on 0.
  // The last step opens e at position 0, which drops b, c and d and leaves two records.
  const std::vector<Step> steps = {
      {"back", ID_NAV_BACK, "", 4, 2, "c", 1},
      {"back again", ID_NAV_BACK, "", 4, 1, "b", 2},
      {"forward", ID_NAV_FORWARD, "", 4, 2, "c", 1},
      {"back to the first by its drop-down item", ID_NAV_BACK_FIRST + 1, "", 4, 0, "a", 3},
      {"forward two by its drop-down item", ID_NAV_FORWARD_FIRST + 1, "", 4, 2, "c", 1},
      {"back twice", ID_NAV_BACK_FIRST + 1, "", 4, 0, "a", 3},
      {"an open drops the forward records", 0, Page("e"), 2, 1, "e", 0},
  };
  for (const Step& step : steps) {
    if (step.command != 0)
      ASSERT_TRUE(doc->OnCommand(static_cast<UINT>(step.command))) << step.what;
    else
      ASSERT_EQ(Open(step.open), doc) << step.what;
    EXPECT_EQ(Nav().GetRecordCount(), step.records) << step.what;
    EXPECT_EQ(Nav().GetCurrentIndex(), step.current) << step.what;
    EXPECT_EQ(PageName(*doc), step.shown) << step.what;
    std::vector<CNavRecord*> forward;
    EXPECT_EQ(Nav().GetForwardList(forward), step.forward) << step.what;
    EXPECT_EQ(doc->IsCommandEnabled(ID_NAV_FORWARD), step.forward > 0) << step.what;
    EXPECT_TRUE(Nav().IsCurrent(*doc)) << step.what << ": the document shows the record's address";
  }
  EXPECT_EQ(doc->GetTitle(), "e");
}

TEST_F(NavMgrTest, AChangedPageComesBackChangedWithItsLevel) {
  const std::string a = Page("a");
  CkvDoc* doc = Open(a);
  ASSERT_NE(doc, nullptr);
  doc->GetActivePageData()->SetName("changed");
  doc->SetModifiedLevel(kModifiedAsk, FALSE, FALSE);
  ASSERT_EQ(Open(Page("b")), doc);
  EXPECT_EQ(doc->GetModifiedLevel(), 0);

  // Going back reads the stored copy and not the file. That is why the changed name and the level
  // return, while the address and the title are still those of the file.
  ASSERT_TRUE(Nav().GoBack(*doc, 1));
  EXPECT_EQ(PageName(*doc), "changed");
  EXPECT_EQ(doc->GetModifiedLevel(), kModifiedAsk);
  EXPECT_EQ(doc->GetPageURL().GetText(), a) << "the document shows the page's own address, not the store's";
  EXPECT_EQ(doc->GetTitle(), "a");
  EXPECT_EQ(Nav().GetRecordCount(), 2);
  // The file itself was not touched.
  CkvDoc fresh;
  ASSERT_TRUE(fresh.OnOpenDocument(a));
  EXPECT_EQ(PageName(fresh), "a");
}

TEST_F(NavMgrTest, TheEmptyModuleAndAReplacingAddressMakeNoRecord) {
  const std::string a = Page("a");
  ASSERT_NE(Open(a), nullptr);
  struct Row {
    std::string address;
    std::string current;  // the current record's address afterwards
  };
  const std::string b = Page("b");
  // Both rows run on one history. The empty module leaves the record of a current; the marker
  // ReplaceCurNav then puts the address of b into that same record. The marker is dropped from the
  // address, and the ?x in front of it stays.
  const std::vector<Row> rows = {
      {CkvDoc::NullModuleAddress(), a},
      {b + "?x;ReplaceCurNav", b + "?x"},
  };
  for (const Row& row : rows) {
    ASSERT_NE(Open(row.address), nullptr) << row.address;
    EXPECT_EQ(Nav().GetRecordCount(), 1) << row.address;
    EXPECT_EQ(Nav().GetCurrent()->GetURL().GetText(), row.current) << row.address;
  }
}

TEST_F(NavMgrTest, TheBackListHoldsTheTenRecordsBeforeTheCurrentOne) {
  ASSERT_NE(Open(Page("first")), nullptr);
  // The open was needed to give the workspace a document; its record would only disturb the
  // numbers below.
  Nav().Clear();
  for (int i = 0; i < 15; ++i) {
    CPageURL address;
    ASSERT_TRUE(address.Parse("Page://visit" + std::to_string(i)));
    // An added record becomes the current one, so after the loop t14 is current and the ten before
    // it are t4 to t13.
    ASSERT_NE(Nav().AddRecord(address, i == 12 ? "" : "t" + std::to_string(i)), nullptr);
  }
  std::vector<CNavRecord*> back;
  ASSERT_EQ(Nav().GetBackList(back), kNavMenuLength);
  EXPECT_EQ(back.front()->GetTitle(), "t4");
  EXPECT_EQ(back.back()->GetTitle(), "t13") << "the last is the page just before the current one";
  EXPECT_EQ(back.back()->GetMenuText(), "t13");
  EXPECT_EQ(back[back.size() - 2]->GetMenuText(), "Page://visit12") << "a record without a title shows its address";
  std::vector<CNavRecord*> forward;
  EXPECT_EQ(Nav().GetForwardList(forward), 0);
  EXPECT_FALSE(Nav().CanGoForward());
  // The current position is 14, so 14 steps back reach record 0 and 15 would go past it.
  EXPECT_FALSE(Nav().CanGo(-15));
  EXPECT_TRUE(Nav().CanGo(-14));
}

TEST_F(NavMgrTest, ARecordThatNoLongerOpensIsRemovedInAFullHistory) {
  ASSERT_NE(Open(Page("first")), nullptr);
  Nav().Clear();
  // None of these files exists, so a move to one of the records fails to open. That needs no real
  // pages, only addresses.
  for (int i = 0; i < kNavCapacity; ++i) {
    CPageURL address;
    ASSERT_TRUE(address.Parse("Page://" + dir_.Path() + "/gone" + std::to_string(i) + ".kvp"));
    ASSERT_NE(Nav().AddRecord(address, "g" + std::to_string(i)), nullptr);
  }
  ASSERT_EQ(Nav().GetCurrentIndex(), kNavCapacity - 1);
  // The move tries g98, whose open fails, and takes that record out. g99 slides from position 99
  // to 98 and stays current, so the nearest record behind it is now g97.
  EXPECT_FALSE(Nav().GoBack());
  EXPECT_EQ(Nav().GetRecordCount(), kNavCapacity - 1) << "the last slot is empty again";
  EXPECT_EQ(Nav().GetCurrent()->GetTitle(), "g99") << "the current position stays on its record";
  std::vector<CNavRecord*> back;
  ASSERT_EQ(Nav().GetBackList(back), kNavMenuLength);
  EXPECT_EQ(back.back()->GetTitle(), "g97");
  EXPECT_EQ(PageName(*frame.GetWorkspaceDocument(0)), "first") << "the failed open left the shown page";
}

TEST_F(NavMgrTest, ModuleWindowsOfTheKnownClassesGiveTheirStateToTheRecord) {
  struct Row {
    const char* what;
    CWnd* window;
    std::string extra;
  };
  CTickTSBaseModuleWnd known;
  known.state = "S=2330;T=5";
  CNavOtherModuleWnd other;
  const std::vector<Row> rows = {
      {"a known class reports its state", &known, "S=2330;T=5"},
      {"another class is not asked", &other, ""},
      {"no content window", nullptr, ""},
  };
  const std::string b = Page("b");
  for (const Row& row : rows) {
    CWnd* content = row.window;
    // The window is asked when the module page is left, which is at the open of b, so the locator
    // has to be in place before that.
    CNavMgr::SetContentLocator([content](const CkvDoc&) { return content; });
    CkvDoc* doc = Open("Module://16");
    ASSERT_NE(doc, nullptr) << row.what;
    ASSERT_EQ(Open(b), doc) << row.what;
    // Records of earlier rows pile up in the same history. The module of this row is the last
    // entry, right before b.
    std::vector<CNavRecord*> back;
    ASSERT_GE(Nav().GetBackList(back), 1) << row.what;
    EXPECT_EQ(back.back()->GetURL().GetExtra(), row.extra) << row.what;
    EXPECT_TRUE(back.back()->GetTempFile().empty()) << row.what << ": a module keeps no saved page";
  }
}

TEST_F(NavMgrTest, AReopenedAddressMatchesItsRecordDespiteHelpMarkersAndMacros) {
  const std::string folder = dir_.Path() + "/User";
  frame.macroValue = folder;
  // The frame opens the address with the macro already replaced, so the history has to expand the
  // recorded text itself before the two can match.
  CNavMgr::SetMacroExpander([folder](const std::string& text) {
    std::string out = text;
    for (size_t at = out.find(HistoryFrame::kMacro); at != std::string::npos; at = out.find(HistoryFrame::kMacro))
      out.replace(at, std::string(HistoryFrame::kMacro).size(), folder);
    return out;
  });
  // Only the file is wanted; each row spells the address in its own way.
  Page("b");
  struct Row {
    const char* what;
    std::string recorded;
  };
  const std::vector<Row> rows = {
      {"help marker", "Page://" + folder + "/b.kvp;ZRHELP"},
      {"macro", std::string("Page://") + HistoryFrame::kMacro + "/b.kvp"},
      {"letter case of the scheme", "PAGE://" + folder + "/b.kvp"},
  };
  for (const Row& row : rows) {
    ASSERT_NE(Open(Page("first")), nullptr) << row.what;
    Nav().Clear();
    CPageURL recorded, current;
    ASSERT_TRUE(recorded.Parse(row.recorded)) << row.what;
    ASSERT_TRUE(current.Parse(Page("first")));
    // Makes the record of b at position 0 and that of the page on show at 1, so one step back
    // opens the spelling under test.
    ASSERT_NE(Nav().AddRecord(recorded, "b"), nullptr);
    ASSERT_NE(Nav().AddRecord(current, "first"), nullptr);
    // If the history did not recognise the opened address as record 0, it would take it for a new
    // page and the counts below would be off.
    ASSERT_TRUE(Nav().GoBack()) << row.what;
    EXPECT_EQ(Nav().GetRecordCount(), 2) << row.what << ": the re-opened page is the record, not a new one";
    EXPECT_EQ(Nav().GetCurrentIndex(), 0) << row.what;
    EXPECT_EQ(PageName(*frame.GetWorkspaceDocument(0)), "b") << row.what;
  }
  CNavMgr::SetMacroExpander(nullptr);
}

// The login moves the user from the shared folder to the account's folder inside it: the records of the pages
// shown before name the account's copies (each coming back as it was left), and the shown page opened again
// from its copy keeps its record.
TEST_F(NavMgrTest, RecordsFollowTheUsersFolderAndAPageReopenedThereKeepsItsPlace) {
  const std::string shared = dir_.Path() + "/User";
  const std::string account = shared + "/A1";
  // The copies carry names starting with own, so a page read from the account's file can be told
  // from one that came back from its stored state.
  auto own = [&](const std::string& name) {
    return "Page://" + WriteFile(account + "/" + name + ".kvp", PageSetText("own " + name));
  };
  const std::string other = "Page://" + WriteFile(dir_.Path() + "/Other/x.kvp", PageSetText("x"));
  // The page in the other folder has to keep its address. The ?p behind b has to come along to the
  // new one.
  for (const std::string& page : {Page("a"), other, Page("b") + "?p", Page("c")}) ASSERT_NE(Open(page), nullptr);
  const std::vector<std::string> copies = {own("a"), own("b"), own("c")};
  CkvDoc* doc = frame.GetWorkspaceDocument(0);

  Nav().FollowFolder(shared, account);
  // c is read again from the account's file and so shows own c. The open runs inside
  // ReopenCurrent, so the history takes it for the current record and adds none.
  CkvDoc* reopened = Nav().ReopenCurrent([&] { return Open(copies[2]); });
  ASSERT_EQ(reopened, doc);
  EXPECT_EQ(PageName(*doc), "own c");
  EXPECT_EQ(Nav().GetRecordCount(), 4) << "the page opened again from its copy made a record of its own";
  const struct {
    std::string address;
    std::string shown;
  } back[] = {{copies[1] + "?p", "b"}, {other, "x"}, {copies[0], "a"}};
  // Only the addresses moved; the stored states stayed with their records. The pages therefore
  // show b, x and a, not the names in the account's copies.
  for (const auto& step : back) {
    ASSERT_TRUE(Nav().GoBack(*doc, 1)) << step.address;
    EXPECT_TRUE(doc->GetPageURL() == step.address) << doc->GetPageURL().GetText() << " for " << step.address;
    EXPECT_EQ(PageName(*doc), step.shown) << step.address << ": the page comes back as it was left";
  }
  // A second move finds nothing left in the shared folder outside the account's.
  Nav().FollowFolder(shared, account);
  // The account's folder lies inside the shared one, so a plain comparison of the path's beginning
  // would match again and turn User/A1/a.kvp into User/A1/A1/a.kvp.
  EXPECT_TRUE(Nav().GetCurrent()->GetURL() == copies[0]) << Nav().GetCurrent()->GetURL().GetText();
}

}  // namespace
