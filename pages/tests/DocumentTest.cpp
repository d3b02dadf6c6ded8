/*
 * Drives page documents against real files in a temporary folder, a shipped system folder and a
 * user data folder, and checks what reaches the disk, the error code and the frame. The usual path
 * writes a page file, opens it by address, changes the page data, raises the modified level,
 * saves, and then compares bytes. Answers to questions are set beforehand in `answer`, and the
 * texts asked are collected in `boxes`. Process-wide state such as the last error, the system path
 * and the auto-save setting is set or cleared just before the step that depends on it.
 */
#include <csignal>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "config/XmlText.h"
#include "controls/Layout.h"
#include "ext/base/BaseConstants.h"
#include "pages/document/DocumentConstants.h"
#include "pages/tests/DocTestSupport.h"
#include "pages/tests/PageXml.h"
#include "platform/core/CodePage.h"

namespace {

// The test framework builds a new fixture for each test, so the frame's recordings start empty
// every time. Documents are locals of the test body and are therefore destroyed before the frame
// they point to.
class DocumentTest : public DocTestBase {
 protected:
  // A document of the workspace frame showing the page file `name` (a page carrying that name).
  std::string PageFile(const std::string& name) { return WriteFile(dir_.Path() + "/User/" + name + ".kvp", PageSetText(name)); }
  // Sets the frame before opening, since screen-sized pages and web logins depend on it. The
  // ASSERT ends this helper alone: after a failed open the calling test still runs on, with the
  // failure recorded.
  void Open(CkvDoc& doc, const std::string& address) {
    doc.SetFrameHost(&frame);
    ASSERT_TRUE(doc.OnOpenDocument(address)) << address << " " << _kvGetErrText();
  }
  WorkspaceFrame frame;
};

// Three files with different page names stand for one address, so the name of the loaded page
// tells which file was picked.
TEST_F(DocumentTest, ScreenSizedSystemPagesFollowTheFrameWidth) {
  WriteFile(system_ + "/Stock.kvp", PageSetText("wide"));
  WriteFile(system_ + "/Stock_1024.kvp", PageSetText("mid"));
  WriteFile(system_ + "/Stock_800.kvp", PageSetText("narrow"));
  struct Row {
    int width;
    const char* query;
    const char* page;
  };
  // The limits are inclusive upwards: 1024 still takes the _1024 file and 1025 the plain one, 800
  // still takes the _800 file and 801 the _1024 one.
  const Row kRows[] = {
      {1280, "?FitMonitor", "wide"},  {1025, "?FitMonitor", "wide"},   {1024, "?FitMonitor", "mid"},
      {801, "?FitMonitor", "mid"},    {800, "?FitMonitor", "narrow"}, {640, "?FitMonitor", "narrow"},
      {800, "", "wide"},  // without the marker the file is read as named
  };
  for (const Row& row : kRows) {
    // The width has to be in place before the open, because that is when the file is picked.
    frame.width = row.width;
    CkvDoc doc;
    Open(doc, std::string("page://[VESKA.RCFILE]\\Stock.kvp") + row.query);
    EXPECT_EQ(PageName(doc), row.page) << row.width << row.query;
    // The target keeps the plain name even when a sized file was read, so the address does not
    // depend on the screen it was opened on.
    EXPECT_EQ(doc.GetTarget(), "[VESKA.RCFILE]\\Stock.kvp");
    EXPECT_EQ(doc.GetPageURL().GetText().find("FitMonitor"), std::string::npos) << "the marker leaves the address";
    EXPECT_TRUE(doc.GetMultiPageData() != nullptr && doc.IsPageDocument());
  }
}

// One document stays open through all the rows, so a failed open that changed anything would also
// show up in the rows after it.
TEST_F(DocumentTest, AFailedOpenRecordsItsErrorAndKeepsTheShownPage) {
  const std::string shown = PageFile("shown");
  WriteFile(system_ + "/Stock.kvp", PageSetText("system"));
  WriteFile(userData_ + "/Secret.kvp", PageSetText("secret"));
  // The user's data folder as a name relative to the store's shipped folder, in the files' backslash form.
  std::string outside = std::filesystem::relative(userData_ + "/Secret.kvp", system_).string();
  for (char& c : outside)
    if (c == '/') c = '\\';
  // Without a leading ".." the row below would not leave the system folder, and its refusal would
  // prove nothing.
  ASSERT_EQ(outside.rfind("..", 0), 0u);
  const std::string notXml = WriteFile(dir_.Path() + "/User/bad.kvp", "this is not a page");
  const std::string notPage = WriteFile(dir_.Path() + "/User/layout.kvp", "<Layout Version='100'/>");
  // Cut off inside the tag, so the file is found and read but does not parse. That separates it
  // from the missing file, which gives the system file error.
  WriteFile(system_ + "/Broken.kvp", "<Page");
  // Neither a pipe nor an endless device is read: either would stop the program.
  const std::string fifo = dir_.Path() + "/User/pipe.kvp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Row {
    std::string address;
    DWORD error;
  };
  // Module numbers fail for being unassigned (17), out of range (24), not wholly digits ("1a"),
  // empty, or too long for a 64-bit integer (twenty nines). The two bad page files differ in
  // stage: the first is no XML at all, while the second is well-formed but has a Layout root, so
  // it gets past the parser and fails as a page set.
  const std::vector<Row> kRows = {
      {"module://17", kErrDocModule},
      {"module://1a", kErrDocModule},
      {"module://a", kErrDocModule},
      {"module://", kErrDocModule},
      {"module://99999999999999999999", kErrDocModule},
      {"module://24", kErrDocModule},
      {"page://[VESKA.RCFILE]\\" + outside, kErrDocSystemFile},
      {"page://[VESKA.RCFILE]\\..", kErrDocSystemFile},
      {"page://[VESKA.RCFILE]\\sub/Stock.kvp", kErrDocSystemFile},
      {"page://[VESKA.RCFILE]\\Missing.kvp", kErrDocSystemFile},
      {"page://[VESKA.RCFILE]\\Broken.kvp", kErrDocParse},
      {"no address", kErrDocAddress},
      {"page://" + notXml, kErrDocParse},
      {"page://" + notPage, kErrDocPageSetLoad},
      {"page://" + dir_.Path() + "/User/missing.kvp", KVERR_FILE_EXCEPTION},
      {"page://" + dir_.Path() + "/User", KVERR_FILE_EXCEPTION},
      {"page://" + fifo, KVERR_FILE_EXCEPTION},
      {"page:///dev/zero", KVERR_FILE_EXCEPTION},
      {"http://bad host/", kErrDocWebAddress},
      {"http://www.example.com/", kErrDocNeedsLogin},
  };
  CkvDoc doc;
  Open(doc, "page://" + shown);
  for (const Row& row : kRows) {
    // Cleared per row, so that a code left by the row before cannot pass for this one's.
    _kvClearErr();
    EXPECT_FALSE(doc.OnOpenDocument(row.address)) << row.address;
    EXPECT_EQ(_kvGetErrCode(), row.error) << row.address;
    EXPECT_EQ(PageName(doc), "shown") << row.address;
    EXPECT_EQ(doc.GetTarget(), shown) << row.address;
  }
  EXPECT_EQ(ReadBytes(userData_ + "/Secret.kvp"), PageSetText("secret")) << "nothing outside the store was read";
  EXPECT_EQ(ReadBytes(system_ + "/Broken.kvp"), "<Page") << "a shipped file that does not parse stays";
}

TEST_F(DocumentTest, ModulesWebPagesAndTheTradeView) {
  CkvDoc doc;
  Open(doc, "module://0");
  EXPECT_TRUE(doc.IsNullModule());
  EXPECT_EQ(doc.GetMultiPageData(), nullptr);
  Open(doc, "module://23");
  EXPECT_EQ(doc.GetModule(), 23);
  EXPECT_EQ(CkvDoc::GetModuleClass(doc.GetModule()), "CTradeViewWnd");
  Open(doc, "module://7");
  // Opening module 0 records nothing, going from 0 to 23 records true, and going from 23 to 7
  // records false.
  EXPECT_EQ(frame.tradeViewShown, (std::vector<bool>{true, false})) << "only entering and leaving the trade view";
  doc.SetPathName(doc.GetPageURL().GetText(), TRUE);
  EXPECT_EQ(doc.GetTitle(), LoadString(IDS_DOC_ATTR_MODULE_TITLE));

  frame.current = 4;  // a workspace whose web pages need no login
  // The help marker is cut from the address and kept as a state of the document, while the query
  // before it stays part of the web address.
  Open(doc, "http2://www.example.com/a?b=1;ZRHELP");
  EXPECT_TRUE(doc.IsWebDocument());
  EXPECT_TRUE(doc.IsHelp());
  EXPECT_EQ(doc.GetWebAddress(), "http2://www.example.com/a?b=1");
  EXPECT_TRUE(doc.SaveModified()) << "web documents are never asked about";
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DocumentTest, ModifiedLevelsRiseUnlessForcedAndSystemChangesNeedTheStore) {
  CkvDoc doc;
  Open(doc, "page://" + PageFile("levels"));
  // Level 2 followed by an unforced 1 stays 2. The third argument forces the lower level, and 0
  // needs no force because it means that nothing is left to save.
  doc.SetModifiedLevel(2, FALSE, FALSE);
  doc.SetModifiedLevel(1, FALSE, FALSE);
  EXPECT_EQ(doc.GetModifiedLevel(), 2);
  doc.SetModifiedLevel(1, FALSE, TRUE);
  EXPECT_EQ(doc.GetModifiedLevel(), 1);
  doc.SetModifiedLevel(0, FALSE, FALSE);
  EXPECT_EQ(doc.GetModifiedLevel(), 0);

  doc.GetMultiPageData()->SetSystem(TRUE);
  // Pointing the store at a folder that does not exist makes the same call a no-op. Once the path
  // is back, it raises the level as usual.
  kvRcSetSysFilePath(dir_.Path() + "/NoSuchFolder");
  doc.SetModifiedLevel(2, FALSE, FALSE);
  EXPECT_EQ(doc.GetModifiedLevel(), 0) << "a system set has nowhere to keep changes without the store";
  kvRcSetSysFilePath(system_);
  doc.SetModifiedLevel(2, FALSE, FALSE);
  EXPECT_EQ(doc.GetModifiedLevel(), 2);
}

TEST_F(DocumentTest, LevelOneSavesSilentlyLevelTwoAsksUnlessPagesSaveThemselves) {
  struct Row {
    int level;
    BOOL autoSave;
    int answer;
    bool asked;
    bool written;
    BOOL result;
  };
  // Rows that expect no question carry an answer that would give another result if it were used:
  // with auto-save on, IDCANCEL would return FALSE, yet the page is written and the result is
  // TRUE. At level 3, cancelling is what stops the caller.
  const Row kRows[] = {
      {0, FALSE, IDYES, false, false, TRUE},  {1, FALSE, IDYES, false, true, TRUE},
      {2, FALSE, IDNO, true, false, TRUE},    {2, FALSE, IDYES, true, true, TRUE},
      {3, FALSE, IDCANCEL, true, false, FALSE}, {2, TRUE, IDCANCEL, false, true, TRUE},
      {1, TRUE, IDCANCEL, false, true, TRUE},
  };
  for (const Row& row : kRows) {
    // Written anew for each row, because an earlier row may have saved "after" into the same file.
    const std::string path = PageFile("before");
    CkvDoc doc;
    Open(doc, "page://" + path);
    doc.GetActivePageData()->SetName("after");
    doc.SetModifiedLevel(row.level, FALSE, FALSE);
    // The setting is global and outlives the document, so each row sets it explicitly, FALSE
    // included.
    g_pSysParam->SetAutoSavePage(row.autoSave);
    answer = row.answer;
    boxes.clear();
    EXPECT_EQ(doc.SaveModified(), row.result) << row.level << " " << row.autoSave;
    EXPECT_EQ(!boxes.empty(), row.asked) << row.level << " " << row.autoSave;
    if (row.asked) {
      EXPECT_EQ(boxes[0], FormatResource(LoadString(IDS_DOC_SAVE_CHANGES), {path}));
    }
    EXPECT_EQ(ReadBytes(path).find("Name=\"after\"") != std::string::npos, row.written) << row.level << " " << row.autoSave;
    // Answering no returns TRUE but leaves the level at 2: the caller may go on, though the
    // changes are still unsaved.
    EXPECT_EQ(doc.GetModifiedLevel(), row.written ? 0 : row.level);
  }
}

TEST_F(DocumentTest, UntitledPagesAreAskedAboutUnlessEmpty) {
  CkvDoc doc;
  doc.SetFrameHost(&frame);
  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_TRUE(doc.IsUntitledPage());
  EXPECT_TRUE(doc.SaveModified()) << "a new page of empty frames";
  EXPECT_TRUE(boxes.empty());
  // No modified level is set here. Giving the first pane a mode is enough for the page to count as
  // not empty, and so to be asked about.
  doc.GetActivePageData()->GetActivePaneData(0)->SetModeNo(1);
  answer = IDCANCEL;
  EXPECT_FALSE(doc.SaveModified());
  ASSERT_EQ(boxes.size(), 1u);
  // An untitled page has no path, so the question names its title instead.
  EXPECT_EQ(boxes[0], FormatResource(LoadString(IDS_DOC_SAVE_CHANGES), {doc.GetTitle()}));
}

// The counter is static and other tests may already have moved it, so the loop runs to 9999 from
// wherever it stands. One full round takes fewer than 10000 steps, which bounds the loop if the
// number never comes.
TEST_F(DocumentTest, UntitledNumbersRunFrom9999BackTo1) {
  const std::string last = FormatResource(LoadString(IDS_DOC_UNTITLED), {"9999"});
  int steps = 0;
  while (CkvDoc::NextUntitledTitle() != last) ASSERT_LT(++steps, 10000) << "9999 never came";
  EXPECT_EQ(CkvDoc::NextUntitledTitle(), FormatResource(LoadString(IDS_DOC_UNTITLED), {"1"}));
  EXPECT_EQ(CkvDoc::NextUntitledTitle(), FormatResource(LoadString(IDS_DOC_UNTITLED), {"2"}));
}

TEST_F(DocumentTest, ADocumentReadAndWrittenBackIsTheSameText) {
  XmlDoc fixture(ReadFixture("PageSet.xml"));
  ASSERT_TRUE(fixture.ok);
  const std::string header = FormatResource(LoadString(36075), {LoadString(36076)});
  // The fixture is brought into the exact form a save produces: header line, XML, final newline,
  // in Big5. Characters that Big5 lacks become numeric XML references, so they survive the round
  // trip and the files can be compared byte for byte.
  const std::string bytes = FromUtf8(header + fixture.RawText() + "\n", CodePage::Big5, Unmappable::XmlReference);
  const std::string first = WriteFile(dir_.Path() + "/User/first.kvp", bytes);
  CkvDoc doc;
  Open(doc, "page://" + first);
  // In memory the name is UTF-8 with its entities resolved; saving has to escape and convert it
  // again.
  EXPECT_EQ(doc.GetMultiPageData()->GetPage(0)->GetName(), "Tom's & Jerry's 台股");
  const std::string second = dir_.Path() + "/User/second.kvp";
  ASSERT_TRUE(doc.DoSave(second, TRUE));
  EXPECT_EQ(ReadBytes(second), bytes);
  EXPECT_EQ(doc.GetTarget(), second) << "the saved file is now the document's address";
  EXPECT_EQ(doc.GetTitle(), "second");
  EXPECT_EQ(frame.recent.addresses, std::vector<std::string>{"page://" + second});

  CkvDoc again;
  Open(again, "page://" + second);
  std::string text;
  // Builds the text without a file, which shows that a second read and write changes nothing
  // either.
  ASSERT_TRUE(CkvDoc::WritePageSetText(*again.GetMultiPageData(), text));
  EXPECT_EQ(text, bytes);
}

// A copy (replace FALSE) writes the file and leaves the document as it was: its address, title and modified
// level, so its own file is saved afterwards; saving with replace makes the saved file the document's own.
TEST_F(DocumentTest, SavingACopyLeavesTheDocumentsAddressAndChangesAlone) {
  const std::string own = PageFile("own");
  CkvDoc doc;
  Open(doc, "page://" + own);
  const std::string title = doc.GetTitle();
  doc.GetActivePageData()->SetName("changed");
  doc.SetModifiedLevel(2, FALSE, FALSE);
  const std::string copy = dir_.Path() + "/User/copy.kvp";
  ASSERT_TRUE(doc.DoSave(copy, FALSE)) << _kvGetErrText();
  EXPECT_NE(ReadBytes(copy).find("Name=\"changed\""), std::string::npos) << "the copy holds the changes";
  EXPECT_EQ(doc.GetTarget(), own);
  EXPECT_EQ(doc.GetTitle(), title);
  EXPECT_EQ(doc.GetModifiedLevel(), 2) << "the document's own file still lacks the changes";
  EXPECT_TRUE(frame.recent.addresses.empty()) << "a copy is no recent file";

  // Saves to the document's present address. Had the copy taken over the address, this would write
  // copy.kvp again and own.kvp would keep its old name.
  ASSERT_TRUE(doc.DoFileSave());
  EXPECT_NE(ReadBytes(own).find("Name=\"changed\""), std::string::npos) << "the own file is saved after the copy";
  EXPECT_EQ(doc.GetModifiedLevel(), 0);
  const std::string moved = dir_.Path() + "/User/moved.kvp";
  ASSERT_TRUE(doc.DoSave(moved, TRUE));
  EXPECT_EQ(doc.GetTarget(), moved);
  EXPECT_EQ(doc.GetTitle(), "moved");
}

TEST_F(DocumentTest, AFailedWriteKeepsTheOldFile) {
  const std::string path = PageFile("old");
  const std::string before = ReadBytes(path);
  CkvDoc doc;
  Open(doc, "page://" + path);
  // 64 KiB of name is far above the 4096 bytes of room that the limit leaves beyond the old size,
  // so the write starts and then fails.
  doc.GetActivePageData()->SetName(std::string(64 * 1024, 'x'));
  doc.SetModifiedLevel(1, FALSE, FALSE);
  // The file-size limit makes the write fail part-way, as a full disk would.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, a write over the limit returns an error instead of ending the process.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  // Lowers the soft limit alone. The hard limit stays, so the process may raise the soft one again
  // afterwards.
  small.rlim_cur = before.size() + 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const BOOL saved = doc.DoFileSave();
  // The limit and the handler are restored before any result is checked, because both hold for the
  // whole process and would also hit files written later.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(_kvGetErrCode(), KVERR_FILE_EXCEPTION);
  EXPECT_TRUE(ReadBytes(path) == before) << "the old file is kept whole";
  EXPECT_EQ(frame.errors, std::vector<std::string>{StrFormat("%u %s", IDS_DOC_SAVE_FAILED, path.c_str())});
  // The level stays at 1, so the changes still count as unsaved and a later save can try again.
  EXPECT_EQ(doc.GetModifiedLevel(), 1);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    if (entry.is_regular_file()) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"old.kvp"}) << "no temporary file is left behind";
}

TEST_F(DocumentTest, ASystemSetSavesToTheUserCopyWithoutZoomedPanes) {
  WriteFile(system_ + "/Sys.kvp", PageSetText("shipped", TRUE));
  CkvDoc doc;
  Open(doc, "page://[VESKA.RCFILE]\\Sys.kvp");
  ASSERT_TRUE(doc.IsSystemPageSet());
  // A system set cannot be saved to its own file, yet the save command below succeeds, because it
  // writes a file of the same name in the user's data folder.
  EXPECT_FALSE(doc.CanSave());
  doc.GetActivePageData()->SetName("changed");
  // Zoomed on purpose: the zoom is a passing state of the view and must not appear in the saved
  // copy.
  doc.GetActivePageData()->SetZoom(1);
  g_pSysParam->SetAutoSavePage(TRUE);
  doc.SetModifiedLevel(2, FALSE, FALSE);
  ASSERT_TRUE(doc.OnCommand(ID_PAGE_SAVE));
  EXPECT_EQ(doc.GetModifiedLevel(), 0);
  const std::string copy = ReadBytes(userData_ + "/Sys.kvp");
  EXPECT_NE(copy.find("changed"), std::string::npos);
  EXPECT_EQ(copy.find(" Zoom=\"1\""), std::string::npos);
  EXPECT_EQ(ReadBytes(system_ + "/Sys.kvp"), PageSetText("shipped", TRUE)) << "the shipped file stays";
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DocumentTest, TemporaryStoreCopiesOpenBeforeFiles) {
  const std::string path = PageFile("on disk");
  CkvDoc doc;
  Open(doc, "page://" + path);
  doc.GetActivePageData()->SetName("in the store");
  doc.SetModifiedLevel(2, FALSE, FALSE);
  ASSERT_TRUE(doc.SaveToTempStore(path));
  // Storing the page clears the level as a save does, although the file on disk is not touched.
  EXPECT_EQ(doc.GetModifiedLevel(), 0);
  doc.GetActivePageData()->SetName("stored again");
  ASSERT_TRUE(doc.SaveToTempStore(path)) << "a second save replaces the stored copy";
  // A second document, so the page must come from the store under this path and not from the first
  // document's memory.
  CkvDoc again;
  Open(again, "page://" + path);
  EXPECT_EQ(PageName(again), "stored again");
  EXPECT_EQ(ReadBytes(path), PageSetText("on disk"));
}

TEST_F(DocumentTest, LayoutAndLinkFilesReadBack) {
  CkvDoc doc;
  Open(doc, "page://" + PageFile("linked"));
  const std::string layoutPath = dir_.Path() + "/User/one.kvs";
  ASSERT_TRUE(doc.ExportLayout(layoutPath));
  // A search from position 0 that returns 0 means that the file begins with the header.
  EXPECT_EQ(ReadBytes(layoutPath).rfind(FormatResource(LoadString(36075), {"big5"}), 0), 0u);
  CLayout layout;
  ASSERT_TRUE(CkvDoc::LoadLayoutFile(layoutPath, layout));
  EXPECT_EQ(layout.GetAreaCount(), 1);
  EXPECT_EQ(layout.GetSize(), doc.GetActivePageData()->GetSize());
  EXPECT_FALSE(doc.ExportLayout(dir_.Path() + "/no/such/folder/x.kvs"));

  const std::string linkPath = dir_.Path() + "/User/one.kvl";
  ASSERT_TRUE(doc.WriteLinkFile(linkPath));
  pugi::xml_document link;
  ASSERT_TRUE(ParseXmlText(link, ReadBytes(linkPath)));
  std::string address;
  // The link file carries the full address as text, so what is read back must equal the document's
  // page URL.
  ASSERT_TRUE(CkvDoc::ReadLinkElement(link, address));
  EXPECT_EQ(address, doc.GetPageURL().GetText());

  struct Row {
    const char* text;
    DWORD error;
  };
  // The first text is well-formed and is refused for its content; the second is cut off and fails
  // in the parser. The codes tell the two apart.
  const Row kBad[] = {{"<Layout Version='100'><Param Size='10,10' PaneNo='0'/></Layout>", kErrDocLayoutContent},
                      {"<Layout", kErrDocParse}};
  for (const Row& row : kBad) {
    const std::string bad = WriteFile(dir_.Path() + "/User/bad.kvs", row.text);
    _kvClearErr();
    EXPECT_FALSE(CkvDoc::LoadLayoutFile(bad, layout)) << row.text;
    EXPECT_EQ(_kvGetErrCode(), row.error) << row.text;
  }
  CkvDoc untitled;
  ASSERT_TRUE(untitled.OnNewDocument());
  EXPECT_FALSE(untitled.WriteLinkFile(linkPath)) << "an untitled page has no address to link";
}

TEST_F(DocumentTest, AddressHelpers) {
  struct Row {
    std::string text;
    std::string key;
    std::string value;
    std::string rest;
  };
  // One separator goes with the value, whether the key stands in the middle, first or last, so no
  // doubled, leading or trailing ";" remains. A missing key gives an empty value and leaves the
  // text alone.
  const Row kRows[] = {
      {"A=1;SYM=2330;B=2", "SYM=", "2330", "A=1;B=2"},
      {"SYM=2330;B=2", "SYM=", "2330", "B=2"},
      {"A=1;SYM=2330", "SYM=", "2330", "A=1"},
      {"A=1;B=2", "SYM=", "", "A=1;B=2"},
  };
  // Taken by value, because the call cuts the found part out of the string it is given.
  for (Row row : kRows) {
    EXPECT_EQ(CkvDoc::ExtractLinkValue(row.text, row.key), row.value);
    EXPECT_EQ(row.text, row.rest);
  }
  std::string out;
  EXPECT_TRUE(CkvDoc::ApplyHelpMarker("page://a;ZRHELP", out, FALSE));
  EXPECT_EQ(out, "page://a");
  // Cutting the inner marker out of ";ZR;ZRHELPHELP" leaves ";ZRHELP", so a single pass would
  // still return a marked address.
  EXPECT_TRUE(CkvDoc::ApplyHelpMarker("page://a;ZR;ZRHELPHELP", out, FALSE));
  EXPECT_EQ(out, "page://a") << "a marker that the removal joins together goes too";
  // The result tells whether the address came with the marker, and the last argument whether the
  // output carries it: here it came without and leaves with it.
  EXPECT_FALSE(CkvDoc::ApplyHelpMarker("page://a", out, TRUE));
  EXPECT_EQ(out, "page://a;ZRHELP");
  EXPECT_EQ(CkvDoc::GetSystemFileName("[VESKA.RCFILE]\\Stock.kvp"), "Stock.kvp");
  EXPECT_EQ(CkvDoc::GetSystemFileName("C:\\Stock.kvp"), "");
  EXPECT_EQ(CkvDoc::BlankPageAddress(), "page://");
  EXPECT_EQ(CkvDoc::NullModuleAddress(), "module://0");
  // Runs one past both ends. Valid are 0 and 2 to 23 without 17, so -1, 1, 17 and 24 are refused.
  for (int module = -1; module <= 24; ++module)
    EXPECT_EQ(CkvDoc::IsValidModule(module) != FALSE, module == 0 || (module >= 2 && module <= 23 && module != 17));
}

TEST_F(DocumentTest, ToolTipsFollowTheStateAndAreCutTo80) {
  struct Row {
    UINT id;
    BOOL state;
    UINT text;
  };
  // The three ID_TIP ids pick one of two texts by state. An id that is itself a text's number is
  // loaded directly.
  const Row kRows[] = {
      {ID_TIP_LINK, TRUE, IDS_TIP_UNLINK},       {ID_TIP_LINK, FALSE, IDS_TIP_LINK},
      {ID_TIP_ZOOM, TRUE, IDS_TIP_RESTORE_PANE}, {ID_TIP_ZOOM, FALSE, IDS_TIP_ZOOM_PANE},
      {ID_TIP_THIRD_STATE, TRUE, IDS_TIP_UNLOCK_PAGE}, {ID_TIP_THIRD_STATE, FALSE, IDS_TIP_LOCK_PAGE},
      {IDS_TIP_PAGE_MENU, FALSE, IDS_TIP_PAGE_MENU},
  };
  for (const Row& row : kRows) {
    // Guards the comparison below: if the text were missing, two empty strings would match.
    EXPECT_FALSE(LoadString(row.text).empty());
    EXPECT_EQ(CkvDoc::GetToolTipText(row.id, row.state, FALSE), LoadString(row.text)) << row.id;
    EXPECT_EQ(CkvDoc::GetToolTipText(row.id, row.state, TRUE), LoadString(row.text)) << row.id;
  }
  EXPECT_EQ(CkvDoc::GetToolTipText(6003, TRUE, TRUE), "");

  // A long text: 100 two-byte characters give 40 characters in 80 bytes, or 80 characters wide.
  std::string longText;
  // The character takes three bytes in UTF-8 but two in Big5. The limit of 80 counts Big5 bytes in
  // the first form and characters in the second, while the expected substrings are measured in
  // UTF-8, hence the factor of 3.
  for (int i = 0; i < 100; ++i) longText += "鎖";
  WriteFile(dir_.Path() + "/res/strings/TW.txt", "43771\t" + longText + "\n");
  // Replaces the loaded strings, so it comes after the checks that use the regular texts.
  ASSERT_TRUE(kvRCFileInitFromFolder(dir_.Path() + "/res", "TW"));
  ASSERT_EQ(LoadString(IDS_TIP_UNLINK), longText);
  EXPECT_EQ(CkvDoc::GetToolTipText(ID_TIP_LINK, TRUE, FALSE), longText.substr(0, 40 * 3));
  EXPECT_EQ(CkvDoc::GetToolTipText(ID_TIP_LINK, TRUE, TRUE), longText.substr(0, 80 * 3));
}

}  // namespace
