// The panes of one frame on the clipboard under the program's own format, on the offscreen platform's
// clipboard: a copy pastes back as the same pane set, the wide form of the data gives the same set, and data
// that cannot be read records 20003 and leaves the clipboard empty.
#include "pages/modules/ChildViewWndClipboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ext/base/ErrorSlot.h"
#include "ext/base/RcFile.h"
#include "pages/ModeNames.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PaneData.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/panes/PaneConstants.h"
#include "platform/core/ArchiveString.h"
#include "platform/core/MemFile.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Wnd.h"

namespace {

// Each test starts with an empty clipboard, an empty error slot and two real windows: main opens
// the clipboard for the fixture's own helpers, and child is the window most tests hand to the copy
// and paste calls.
class PaneClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(main.Create(std::string(), "main", WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    ASSERT_TRUE(child.Create(std::string(), "child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &main, 1));
    // The clipboard outlives a single test, so a block left by an earlier one would make
    // IsClipboardDataAvailable true here. It has to be open before it can be emptied.
    ASSERT_TRUE(OpenClipboard(main.GetSafeHwnd()));
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_TRUE(CloseClipboard());
    // Cleared last, so nothing recorded while the windows were built counts against the tests that
    // expect code 0.
    _kvClearErr();
  }
  void TearDown() override {
    // The result is ignored on purpose: it only matters when a failed ASSERT left a test between
    // open and close.
    CloseClipboard();
    main.DestroyWindow();
  }
  // Puts raw bytes under the program's format (nothing for an empty block).
  void PutBlock(const std::string& block) {
    // A failed ASSERT leaves only this helper, not the calling test, which is why the case loop
    // below checks again that data is available.
    ASSERT_TRUE(OpenClipboard(main.GetSafeHwnd()));
    EmptyClipboard();
    if (!block.empty()) {
      // The block travels as a std::string with its own length, so NUL bytes inside it count as
      // data.
      ASSERT_TRUE(SetClipboardData(GetPaneClipboardFormat(), block));
    }
    ASSERT_TRUE(CloseClipboard());
  }
  std::string Block() {
    std::string block;
    EXPECT_TRUE(OpenClipboard(main.GetSafeHwnd()));
    GetClipboardData(GetPaneClipboardFormat(), &block);
    CloseClipboard();
    return block;
  }
  // A frame of three tabs in these modes, the second active, linked, rotating every 7 seconds.
  static void MakeSet(CMultiPaneDataSet& set) {
    // Three different modes make swapped tabs visible, and the active tab set below is the middle
    // one, so neither a first nor a last default could pass for it.
    for (int mode : {PM_TICK, PM_QUOTE, PM_NEWS}) {
      auto pane = std::make_unique<CPaneData>();
      pane->ResetAll();
      pane->SetModeNo(mode);
      pane->SetSyncID(2);
      set.GetPanes().push_back(std::move(pane));
    }
    set.SetActive(1);
    set.SetMultiSync(TRUE);
    set.SetShowTab(TRUE);
    set.SetRotate(TRUE);
    set.SetRotateTime(7);
  }
  static void ExpectSameSet(const CMultiPaneDataSet& a, const CMultiPaneDataSet& b) {
    // Must be an ASSERT: it returns before the loop, which would otherwise ask b for panes it does
    // not have.
    ASSERT_EQ(a.GetPaneCount(), b.GetPaneCount());
    for (int i = 0; i < a.GetPaneCount(); ++i) {
      EXPECT_EQ(a.GetPane(i)->GetModeNo(), b.GetPane(i)->GetModeNo()) << i;
      EXPECT_EQ(a.GetPane(i)->GetSyncID(), b.GetPane(i)->GetSyncID()) << i;
    }
    EXPECT_EQ(a.GetActive(), b.GetActive());
    EXPECT_EQ(a.GetMultiSync(), b.GetMultiSync());
    EXPECT_EQ(a.GetShowTab(), b.GetShowTab());
    EXPECT_EQ(a.GetRotate(), b.GetRotate());
    EXPECT_EQ(a.GetRotateTime(), b.GetRotateTime());
  }

  CWnd main;
  CWnd child;
};

TEST_F(PaneClipboardTest, ACopyPastesBackAsTheSamePaneSet) {
  EXPECT_FALSE(IsClipboardDataAvailable());
  CMultiPaneDataSet set;
  MakeSet(set);
  ASSERT_TRUE(CopyPaneSetToClipboard(set, &child));
  EXPECT_TRUE(IsClipboardDataAvailable());
  // One 8-bit archive string holding a Page element with a Modes child per tab.
  ArchiveString stored;
  CMemFile file(Block());
  ASSERT_TRUE(ArchiveReadString(file, &stored));
  EXPECT_FALSE(stored.wide);
  // rfind with start 0 can match at index 0 only, so this tests for a prefix without searching the
  // rest of the text.
  EXPECT_EQ(stored.bytes.rfind("<Page", 0), 0u) << stored.bytes;
  EXPECT_NE(stored.bytes.find("<Modes"), std::string::npos);

  CMultiPaneDataSet pasted;
  ASSERT_TRUE(PastePaneSetFromClipboard(pasted, &child));
  ExpectSameSet(pasted, set);
  EXPECT_EQ(_kvGetErrCode(), 0u);
  EXPECT_TRUE(IsClipboardDataAvailable()) << "a good paste leaves the data for the next one";
}

TEST_F(PaneClipboardTest, TheWideFormGivesTheSameSet) {
  CMultiPaneDataSet set;
  MakeSet(set);
  // No window is given here, so the copy also has to work with a null one.
  ASSERT_TRUE(CopyPaneSetToClipboard(set, nullptr));
  ArchiveString stored;
  CMemFile file(Block());
  ASSERT_TRUE(ArchiveReadString(file, &stored));
  std::u16string units;
  // Widening byte by byte is right only below 0x80, where one byte is one UTF-16 unit: '<' is 0x3C
  // and becomes 0x003C.
  for (unsigned char c : stored.bytes) units.push_back(static_cast<char16_t>(c));  // the XML text is ASCII
  CMemFile wide;
  ArchiveWriteWideString(wide, units);
  // PutBlock empties the clipboard first, so the narrow block from the copy is gone and the paste
  // can only read the wide one.
  PutBlock(std::string(wide.GetContent()));
  CMultiPaneDataSet pasted;
  ASSERT_TRUE(PastePaneSetFromClipboard(pasted, &child));
  ExpectSameSet(pasted, set);
}

TEST_F(PaneClipboardTest, DataThatCannotBeReadRecordsTheErrorAndEmptiesTheClipboard) {
  // Wraps the text in a proper archive string, so that the first three cases get past the string
  // reader and fail on their XML or its content.
  auto archived = [](const std::string& text) {
    CMemFile file;
    ArchiveWriteString(file, text);
    return std::string(file.GetContent());
  };
  struct Case {
    const char* what;
    std::string block;
  };
  // The last two blocks bypass the wrapper and break in the length prefix itself. Their sizes are
  // spelled out because a NUL would end a plain literal: 10 is three escaped bytes plus the seven
  // characters of <Page/>.
  const Case cases[] = {
      {"XML that does not parse", archived("<Page ModeNo='1' Active='0'><Modes")},
      {"another element", archived("<Pages/>")},
      {"a frame without panes", archived("<Page ModeNo='0' Active='0'/>")},
      {"a length past the block", std::string("\xFF\x40\x00<Page/>", 10)},
      {"a prefix cut short", std::string("\xFF\x40", 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The block is put afresh in each pass, since the failed paste before it has emptied the
    // clipboard.
    PutBlock(c.block);
    ASSERT_TRUE(IsClipboardDataAvailable());
    // Without this the code recorded by the previous case would satisfy the check below even if
    // this paste recorded nothing.
    _kvClearErr();
    CMultiPaneDataSet pasted;
    EXPECT_FALSE(PastePaneSetFromClipboard(pasted, &child));
    EXPECT_EQ(_kvGetErrCode(), kErrClipboardData);
    EXPECT_FALSE(IsClipboardDataAvailable());
    EXPECT_EQ(pasted.GetPaneCount(), 0);
  }
}

TEST_F(PaneClipboardTest, NothingToPasteAndAnEmptySetToCopy) {
  CMultiPaneDataSet pasted;
  EXPECT_FALSE(PastePaneSetFromClipboard(pasted, &child));
  // Absent data is no error: the paste returns FALSE but leaves the slot at 0, unlike a block that
  // is there and cannot be read.
  EXPECT_EQ(_kvGetErrCode(), 0u);
  // While another window holds the clipboard open, a copy cannot open it.
  CMultiPaneDataSet set;
  MakeSet(set);
  CWnd other;
  ASSERT_TRUE(other.Create(std::string(), "other", WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
  ASSERT_TRUE(OpenClipboard(other.GetSafeHwnd()));
  EXPECT_FALSE(CopyPaneSetToClipboard(set, &child));
  EXPECT_EQ(_kvGetErrCode(), kErrClipboardAccess);
  // The clipboard has to be released here, or the copy of the empty set would fail for lack of
  // access and not for its content.
  CloseClipboard();
  other.DestroyWindow();
  // A frame without panes is no pane set a page file could hold.
  _kvClearErr();
  CMultiPaneDataSet empty;
  EXPECT_FALSE(CopyPaneSetToClipboard(empty, &child));
  EXPECT_EQ(_kvGetErrCode(), kErrClipboardData);
  // Neither refused copy may leave a block behind; nothing else in this test puts one there.
  EXPECT_FALSE(IsClipboardDataAvailable());
}

TEST_F(PaneClipboardTest, TheTextIsAFrameAsPageFilesWriteIt) {
  // The Modes elements stand in reverse, Index 1 before Index 0, so a reader that went by position
  // would swap the tabs. Index 0 carries Mode 3 and must come out as pane 0; Index 1 carries Mode
  // 2 and becomes pane 1, the active one.
  const std::string text =
      "<Page ModeNo=\"2\" Active=\"1\" ShowTab=\"1\" Rotate=\"1\" RotateTime=\"3\">"
      "<Modes Index=\"1\"><Param Rect=\"0,0,500,1000\" Mode=\"2\" SyncID=\"-1\" />"
      "<Mode Index=\"2\" Init=\"1\" ShowTitle=\"0\" FontSize=\"14\" TextFontFace=\"Arial\" DigitFontFace=\"Arial\" "
      "BarID=\"3,5,7\" Select=\"5\" UseUserFont=\"1\" /></Modes>"
      "<Modes Index=\"0\"><Param Rect=\"0,0,500,1000\" Mode=\"3\" SyncID=\"0\" />"
      "<Mode Index=\"3\" Init=\"1\" ShowTitle=\"1\" FontSize=\"16\" TextFontFace=\"Arial\" DigitFontFace=\"Arial\" "
      "AdvID=\"4\" Type=\"1\" LineWidth=\"3\" /></Modes>"
      "</Page>";
  CMultiPaneDataSet set;
  // Works on the bare text, without clipboard or archive string, so a failure here lies in the XML
  // handling alone.
  ASSERT_TRUE(PaneSetFromClipboardText(text, set));
  ASSERT_EQ(set.GetPaneCount(), 2);
  EXPECT_EQ(set.GetPane(0)->GetModeNo(), PM_ADV);  // tabs in Index order
  EXPECT_EQ(set.GetPane(0)->GetSyncID(), 0);
  EXPECT_EQ(set.GetPane(1)->GetModeNo(), PM_BAR);
  EXPECT_EQ(set.GetActive(), 1);
  EXPECT_TRUE(set.GetShowTab());
  EXPECT_TRUE(set.GetRotate());
  EXPECT_EQ(set.GetRotateTime(), 3);
  // Written back: the same attributes on a Page element, without the frame's index.
  const std::string written = PaneSetToClipboardText(set);
  EXPECT_EQ(written.rfind("<Page ModeNo=\"2\" Active=\"1\" ShowTab=\"1\" Rotate=\"1\" RotateTime=\"3\">", 0), 0u)
      << written;
  EXPECT_EQ(written.find("<Page Index"), std::string::npos);
}

}  // namespace
