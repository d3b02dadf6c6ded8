// The page window's page commands on real offscreen windows over a page document: the tab rename dialog and
// its name check, the order dialog, the page order command (which marks the document modified so the order is
// saved), deleting pages down to one, and the rotation through the pages.
#include <gtest/gtest.h>

#include <fstream>

#include <memory>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "pages/dialogs/ChangeColOrderDlg.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/TabReNameDlg.h"
#include "pages/document/kvDoc.h"
#include "pages/tests/PageDocWindowFixture.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TabStrip.h"
#include "platform/core/StrFormat.h"
#include "pages/panes/PaneConstants.h"
#include "testsupport/TempFolder.h"

namespace {

// Adds nothing to the base fixture, whose view, document and main window the tests use directly.
// It only gives them a suite name.
class PageCommandsTest : public PageDocWindowTest {};

// The typed text is compared with the old name before trimming. "A" is unchanged and passes with
// no check, but "A " differs, is trimmed to "A" and is then found in use by the page itself. A
// refused name leaves both the page and the modified level as they were.
TEST_F(PageCommandsTest, RenamingAPageChecksOnlyAChangedTrimmedName) {
  struct Row {
    const char* typed;
    std::vector<UINT> messages;
    const char* name;  // the active page's name afterwards
    int level;         // the document's modified level afterwards
  };
  const Row rows[] = {
      {"A", {}, "A", 2},                                   // unchanged: no check, although "A" is taken
      {"A ", {IDS_TAB_NAME_IN_USE}, "A", 0},               // its own name plus a blank
      {"B", {IDS_TAB_NAME_IN_USE}, "A", 0},                // another page's name
      {"   ", {IDS_TAB_NAME_EMPTY}, "A", 0},               // blanks only
      {"  Main  ", {}, "Main", 2},                         // trimmed and taken
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    OpenPages({"A", "B"});
    std::vector<std::string> shown;
    // One responder answers both windows: the rename dialog gets the typed text, and the message
    // box that a refused name raises is recorded and confirmed.
    SetModalResponder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        shown.push_back(request.text);
        return IDOK;
      }
      return TypeAndOk(request.dialog, row.typed);
    });
    // SendMessage returns only after the command has run, dialog and message boxes included, so
    // the results can be checked at once.
    view->SendMessage(WM_COMMAND, kCmdPageRename, 0);
    std::vector<std::string> expected;
    for (UINT id : row.messages) expected.push_back(LoadString(id));
    EXPECT_EQ(shown, expected);
    // The name is kept in the page data and on the tab, and both must agree.
    EXPECT_EQ(PageNames()[0], row.name);
    EXPECT_EQ(TabTexts()[0], row.name);
    EXPECT_EQ(doc.GetModifiedLevel(), row.level);
    // The responder refers to locals of this pass, so it is removed before they go out of scope.
    // The view is then destroyed and its pointer cleared for the next OpenPages.
    SetModalResponder(nullptr);
    view->DestroyWindow();
    view = nullptr;
  }
}

// With a frame as the target only its own tabs count: "A" is the name of the page, yet it is
// accepted for a pane tab.
TEST_F(PageCommandsTest, APaneTabNameIsCheckedAgainstTheActiveFramesTabs) {
  OpenPages({"A"});
  CPaneFrame* frame = view->GetActivePaneFrame();
  ASSERT_NE(frame, nullptr);
  frame->GetPaneData(0)->SetPaneName("Ticks");
  struct Row {
    const char* typed;
    bool accepted;
  };
  const Row rows[] = {{"Ticks", false}, {"A", true}, {" ", false}, {"Chart", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    int messages = 0;
    SetModalResponder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        ++messages;
        return IDOK;
      }
      return TypeAndOk(request.dialog, row.typed);
    });
    // The old name "Other" differs from every typed text, so no row passes merely for being
    // unchanged. A refused name ends the dialog with IDCANCEL after one message.
    CTabReNameDlg dialog("Other", frame, view);
    EXPECT_EQ(dialog.DoModal(), row.accepted ? IDOK : IDCANCEL);
    EXPECT_EQ(messages, row.accepted ? 0 : 1);
    if (row.accepted) { EXPECT_EQ(dialog.GetName(), row.typed); }
  }
  // A target that is neither a frame nor a page window cancels.
  SetModalResponder([&](const ModalRequest& request) { return TypeAndOk(request.dialog, "New"); });
  CTabReNameDlg orphan("Old", &main, view);
  EXPECT_EQ(orphan.DoModal(), IDCANCEL);
}

// The names and the indexes move together. An index tells where the entry stood before, so {2, 0,
// 1} means that the old third entry now comes first.
TEST_F(PageCommandsTest, TheOrderDialogWritesItsArraysOnlyOnOk) {
  OpenPages({"A", "B", "C"});
  // Both answers follow the same steps up to the closing command, so only the answer decides
  // whether the caller's arrays change.
  for (const int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
    std::vector<std::string> names = {"A", "B", "C"};
    std::vector<int> indexes = {0, 1, 2};
    std::vector<BOOL> upEnabled;
    SetModalResponder([&](const ModalRequest& request) {
      // Renaming from within the order dialog opens a second dialog, which comes to this same
      // responder. It has to be handled first, since the cast to the order dialog below would give
      // null for it.
      if (auto* rename = dynamic_cast<CTabReNameDlg*>(request.dialog)) return TypeAndOk(rename, "Z");
      auto* dialog = dynamic_cast<CChangeColOrderDlg*>(request.dialog);
      auto* list = dynamic_cast<CListBox*>(dialog->GetDlgItem(IDC_ORDER_LIST));
      list->SelectAsUser(0);
      // Entry 0 is the top, where Up must be off. Entry 2 is the bottom of three, where Down must
      // be off.
      upEnabled.push_back(dialog->GetDlgItem(IDC_ORDER_UP)->IsWindowEnabled());
      list->SelectAsUser(2);
      upEnabled.push_back(dialog->GetDlgItem(IDC_ORDER_DOWN)->IsWindowEnabled());
      // The selection moves along with the entry: the second Up needs no new selection to take C
      // from position 1 to 0.
      dialog->SendMessage(WM_COMMAND, IDC_ORDER_UP, 0);     // C moves above B
      dialog->SendMessage(WM_COMMAND, IDC_ORDER_UP, 0);     // and above A
      dialog->SendMessage(WM_COMMAND, IDC_ORDER_RENAME, 0);  // C becomes Z
      // The dialog works on names of its own. They read Z, A, B even in the pass that is cancelled
      // afterwards.
      EXPECT_EQ(dialog->GetWorkingNames(), (std::vector<std::string>{"Z", "A", "B"}));
      EXPECT_EQ(list->GetText(0), "Z");
      dialog->SendMessage(WM_COMMAND, answer, 0);
      return answer;
    });
    CChangeColOrderDlg dialog(&names, &indexes, view);
    EXPECT_EQ(dialog.DoModal(), answer);
    EXPECT_EQ(upEnabled, (std::vector<BOOL>{FALSE, FALSE})) << "no move up from the top, no move down from the bottom";
    if (answer == IDOK) {
      EXPECT_EQ(names, (std::vector<std::string>{"Z", "A", "B"}));
      EXPECT_EQ(indexes, (std::vector<int>{2, 0, 1}));
    } else {
      EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
      EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
    }
  }
}

TEST_F(PageCommandsTest, ReorderedPagesMarkTheDocumentModifiedSoTheOrderIsSaved) {
  OpenPages({"A", "B", "C"});
  // The tab change message carries the index of the page to show.
  view->SendMessage(WM_PAGE_TAB_CHANGED, 1, 0);  // B is active
  // Clears the level, so the level 2 found at the end can only come from the reordering.
  doc.SetModifiedLevel(0, FALSE, TRUE);
  // These pointers are compared after the reordering to show that B keeps its windows and that
  // they are not built again.
  CPageSplitWnd* splitOfB = view->GetSplit(1);
  CPaneFrame* frameOfB = view->GetActivePaneFrame();
  EXPECT_TRUE(Enabled(kCmdPageOrder));
  SetModalResponder([&](const ModalRequest& request) {
    auto* dialog = dynamic_cast<CChangeColOrderDlg*>(request.dialog);
    auto* list = dynamic_cast<CListBox*>(dialog->GetDlgItem(IDC_ORDER_LIST));
    // Two moves up take C from position 2 to 0, which turns A, B, C into C, A, B and pushes B from
    // 1 to 2.
    list->SelectAsUser(2);
    dialog->SendMessage(WM_COMMAND, IDC_ORDER_UP, 0);
    dialog->SendMessage(WM_COMMAND, IDC_ORDER_UP, 0);
    dialog->SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  });
  view->SendMessage(WM_COMMAND, kCmdPageOrder, 0);
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"C", "A", "B"}));
  EXPECT_EQ(TabTexts(), PageNames());
  // B stays the shown page, now at position 2, with its own split window and frame.
  EXPECT_EQ(view->GetActivePageIndex(), 2);
  // The active position is held by the view, the page set and the tab control. All three have to
  // follow B to its new place.
  EXPECT_EQ(doc.GetMultiPageData()->GetActive(), 2);
  EXPECT_EQ(view->GetTabCtrl()->GetCurSel(), 2);
  EXPECT_EQ(view->GetSplit(2), splitOfB);
  EXPECT_EQ(view->GetActivePaneFrame(), frameOfB);
  // Level 2: closing the page saves (or asks to save) the new order, which the written page set holds.
  EXPECT_EQ(doc.GetModifiedLevel(), 2);
  std::string text;
  // The pages are written in the order of the set, so the offsets of their names in the text show
  // the order that would be saved.
  ASSERT_TRUE(CkvDoc::WritePageSetText(*doc.GetMultiPageData(), text));
  const size_t c = text.find("Name=\"C\"");
  const size_t a = text.find("Name=\"A\"");
  const size_t b = text.find("Name=\"B\"");
  ASSERT_NE(c, std::string::npos);
  EXPECT_LT(c, a);
  EXPECT_LT(a, b);

  // Cancel changes nothing.
  doc.SetModifiedLevel(0, FALSE, TRUE);
  // The same command again, answered with Cancel.
  SetModalResponder([](const ModalRequest&) { return IDCANCEL; });
  view->SendMessage(WM_COMMAND, kCmdPageOrder, 0);
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"C", "A", "B"}));
  EXPECT_EQ(doc.GetModifiedLevel(), 0);
}

// Order, delete and rotation need at least two pages, while the tabs command is on only for the
// one-page set. A system or locked set turns all six commands off.
TEST_F(PageCommandsTest, PageCommandsAreGreyOnSystemLockedOrRotatingSetsAndByPageCount) {
  struct Row {
    const char* name;
    int pages;
    // The state put on the page set before the commands are queried.
    BOOL system, lock, rotate;
    // The expected state of each command, in the order of the checks in the loop.
    BOOL order, remove, rename, tabs, syncSymbol, rotation;
  };
  const Row rows[] = {
      {"two pages", 2, FALSE, FALSE, FALSE, TRUE, TRUE, TRUE, FALSE, TRUE, TRUE},
      {"one page", 1, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, TRUE, TRUE, FALSE},
      {"system", 2, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
      {"locked", 2, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
      // The rotation settings stay open while the pages rotate, so the rotation can be turned off.
      {"rotating", 2, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenPages(row.pages == 1 ? std::vector<std::string>{"A"} : std::vector<std::string>{"A", "B"});
    CMultiPageData* set = doc.GetMultiPageData();
    // The flags are set on a set that is already open, so the command states must follow its
    // current values and not those it was opened with.
    set->SetSystem(row.system);
    set->SetLock(row.lock);
    set->SetRotate(row.rotate);
    EXPECT_EQ(Enabled(kCmdPageOrder), row.order);
    EXPECT_EQ(Enabled(kCmdPageDelete), row.remove);
    EXPECT_EQ(Enabled(kCmdPageRename), row.rename);
    EXPECT_EQ(Enabled(kCmdPageTabs), row.tabs);
    EXPECT_EQ(Enabled(kCmdPageSyncSymbol), row.syncSymbol);
    EXPECT_EQ(Enabled(kCmdPageRotation), row.rotation);
    CloseView();
  }
}

// The confirmation is first declined, then given twice. The tabs stay on with two pages left and
// go off when one remains.
TEST_F(PageCommandsTest, DeletingDownToOnePageTurnsTheTabsOff) {
  OpenPages({"A", "B", "C"});
  view->SendMessage(WM_PAGE_TAB_CHANGED, 1, 0);
  // Captured by reference: changing it later turns the same responder from declining to
  // confirming.
  int answer = IDCANCEL;
  std::vector<std::string> captions;
  SetModalResponder([&](const ModalRequest& request) {
    captions.push_back(request.caption);
    return answer;
  });
  view->SendMessage(WM_COMMAND, kCmdPageDelete, 0);
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"A", "B", "C"})) << "not confirmed";
  EXPECT_EQ(captions, std::vector<std::string>{LoadString(IDS_PAGE_DELETE_CAPTION)});

  answer = IDOK;
  // Reset so that the level 2 below is due to this deletion.
  doc.SetModifiedLevel(0, FALSE, TRUE);
  view->SendMessage(WM_COMMAND, kCmdPageDelete, 0);
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(TabTexts(), PageNames());
  EXPECT_EQ(view->GetActivePageIndex(), 0) << "the page before the deleted one";
  EXPECT_EQ(view->GetPageWindowCount(), 2);
  EXPECT_EQ(doc.GetMultiPageData()->GetPageCount(), 2);
  EXPECT_TRUE(doc.GetMultiPageData()->GetShowTab());
  EXPECT_EQ(doc.GetModifiedLevel(), 2);
  ASSERT_NE(view->GetActivePaneFrame(), nullptr);
  // It is not enough that the neighbouring page is shown: its current pane must also have been
  // switched to active data.
  EXPECT_TRUE(view->GetActivePaneFrame()->GetCurPane()->IsDataActive());

  // A is now the active page at position 0 with no page before it, so deleting it leaves C.
  view->SendMessage(WM_COMMAND, kCmdPageDelete, 0);
  EXPECT_EQ(PageNames(), std::vector<std::string>{"C"});
  EXPECT_FALSE(doc.GetMultiPageData()->GetShowTab());
  // The strip need not be empty the moment the command returns, so this waits until the layout has
  // caught up.
  ASSERT_TRUE(SpinUntil([&] { return view->GetTabStripRect().IsRectEmpty(); }));
  // One page cannot be deleted.
  view->SendMessage(WM_COMMAND, kCmdPageDelete, 0);
  EXPECT_EQ(PageNames(), std::vector<std::string>{"C"});
}

// The rotation goes one page on and wraps after the last: from 0 the four steps show 1, 2, 0 and
// 1.
TEST_F(PageCommandsTest, ThreePagesRotateOneTwoZeroOneButNotInPrintPreview) {
  OpenPages({"A", "B", "C"});
  std::vector<int> shown;
  for (int step = 0; step < 4; ++step) {
    // The timer message is sent directly, so the test does not wait for a real interval.
    view->SendMessage(WM_TIMER, kPageRotateTimerId, 0);
    shown.push_back(view->GetActivePageIndex());
    EXPECT_EQ(view->GetTabCtrl()->GetCurSel(), view->GetActivePageIndex());
    EXPECT_TRUE(view->GetActiveSplit()->IsWindowVisible());
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(doc.GetMultiPageData()->GetActive(), 1);
  // In print preview neither the timer nor the Next command may change the page, so the index
  // stays at 1.
  main.printPreview = TRUE;
  view->SendMessage(WM_TIMER, kPageRotateTimerId, 0);
  view->SendMessage(WM_COMMAND, kCmdPageNext, 0);
  EXPECT_EQ(view->GetActivePageIndex(), 1);
}

}  // namespace

namespace {

// A page of two frames side by side: the first with `left` tick tabs, the second with `right` news tabs.
std::unique_ptr<CPageData> TwoFramePage(int left, int right) {
  // One list of modes per frame, one entry per tab. The parentheses matter: with braces the vector
  // would hold the two numbers, count and mode, instead of repeating the mode.
  std::unique_ptr<CPageData> page =
      MakePage({std::vector<int>(static_cast<size_t>(left), PM_TICK), std::vector<int>(static_cast<size_t>(right), PM_NEWS)});
  // All panes of a frame get the same rectangle, as they are tabs over one area. The first frame
  // ends 2 short of the middle, which leaves a gap between the two.
  const int half = kWidth / 2;
  for (auto& pane : page->GetFrame(0)->GetPanes()) pane->SetRect(CRect(0, 0, half - 2, kHeight));
  for (auto& pane : page->GetFrame(1)->GetPanes()) pane->SetRect(CRect(half, 0, kWidth, kHeight));
  page->SetSize(CSize(kWidth, kHeight));
  page->SetName("P");
  return page;
}

class PastePageTest : public PageDocWindowTest {
 protected:
  // The second frame copied, the first frame active.
  void OpenAndCopy(int left, int right) {
    CMultiPageData set;
    set.InsertPage(-1, TwoFramePage(left, right));
    OpenSet(set);
    // Copy takes the active frame, so the second frame is activated for it, and the first one
    // afterwards as the target of the paste.
    ASSERT_TRUE(view->SetActiveFrame(1, TRUE));
    view->SendMessage(WM_COMMAND, ID_PANE_COPY, 0);
    ASSERT_TRUE(view->SetActiveFrame(0, TRUE));
  }
  // Reads the modes from the frame window's tabs, left to right, so a test can hold them against
  // the page data.
  std::vector<int> Modes(int frame) const {
    std::vector<int> modes;
    CPaneFrame* f = view->GetPaneFrame(frame);
    for (int i = 0; i < f->GetTabCount(); ++i) modes.push_back(f->GetPaneData(i)->GetModeNo());
    return modes;
  }
};

std::vector<int> Repeat(int count, int mode) { return std::vector<int>(static_cast<size_t>(count), mode); }
// The first list is taken by value, so appending to it leaves the caller's list as it was.
std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Pasted tabs go in after the active one, which is the first. With 13 tabs there is room for 16 -
// 13 = 3 of the five, so Yes gives one tick, three news and twelve tick tabs. With 2 tabs all five
// fit and nothing is asked.
TEST_F(PastePageTest, TheFourChoicesAndTheSixteenTabLimit) {
  struct Row {
    const char* name;
    int left;
    // Added to the id of the first choice button, so it runs from 0 to 3.
    int choice;
    // The reply to the question about the limit. It has no effect in rows where nothing is asked.
    int answer;
    bool asked;
    std::vector<int> modes;  // the first frame's tabs afterwards
  };
  const Row rows[] = {
      {"all five into 13, Yes adds 3", 13, 0, IDYES, true, Concat({PM_TICK}, Concat(Repeat(3, PM_NEWS), Repeat(12, PM_TICK)))},
      {"all five into 13, No", 13, 0, IDNO, true, Repeat(13, PM_TICK)},
      {"all five into 2", 2, 0, IDYES, false, Concat({PM_TICK}, Concat(Repeat(5, PM_NEWS), {PM_TICK}))},
      {"the active tab as a new tab", 2, 1, IDYES, false, {PM_TICK, PM_NEWS, PM_TICK}},
      {"in place of the tabs", 2, 2, IDYES, false, Repeat(5, PM_NEWS)},
      {"in place of the active tab", 2, 3, IDYES, false, {PM_NEWS, PM_TICK}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenAndCopy(row.left, 5);
    EXPECT_TRUE(Enabled(kCmdPagePasteChoice));
    std::vector<std::string> asked;
    SetModalResponder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        asked.push_back(request.text);
        return row.answer;
      }
      // Presses the choice button in the dialog before the dialog is answered with OK.
      request.dialog->SendMessage(WM_COMMAND, IDC_PASTE_CHOICE_FIRST + row.choice, 0);
      return IDOK;
    });
    view->SendMessage(WM_COMMAND, kCmdPagePasteChoice, 0);
    EXPECT_EQ(Modes(0), row.modes);
    // The page data must hold as many panes as the frame window has tabs, or a later save would
    // differ from what is shown.
    EXPECT_EQ(doc.GetActivePageData()->GetFrame(0)->GetPaneCount(), static_cast<int>(row.modes.size()));
    ASSERT_EQ(asked.size(), row.asked ? 1u : 0u);
    if (row.asked) { EXPECT_EQ(asked[0], FormatResource(LoadString(IDS_PASTE_SOME_FIT), {"16"})); }
    EXPECT_EQ(Modes(1), Repeat(5, PM_NEWS)) << "the copied frame is untouched";
    SetModalResponder(nullptr);
    view->DestroyWindow();
    view = nullptr;
  }
}

TEST_F(PastePageTest, PasteIsGreyOnALockedSetOrARotatingFrame) {
  OpenAndCopy(2, 1);
  EXPECT_TRUE(Enabled(ID_PANE_PASTE));
  doc.GetMultiPageData()->SetLock(TRUE);
  EXPECT_FALSE(Enabled(ID_PANE_PASTE));
  EXPECT_FALSE(Enabled(kCmdPagePasteChoice));
  // The lock is lifted before the frame is set to rotate, so the last refusal comes from the
  // rotation alone.
  doc.GetMultiPageData()->SetLock(FALSE);
  doc.GetActivePageData()->GetFrame(0)->SetRotate(TRUE);
  EXPECT_FALSE(Enabled(kCmdPagePasteChoice));
}

}  // namespace

namespace {

class NewPagesTest : public PageDocWindowTest {
 protected:
  // A page file of pages with these names (one tick frame each).
  std::string WritePageFile(const std::string& fileName, const std::vector<std::string>& names) {
    // The file is made with the document's own writer, so the insert command reads the same form
    // that a saved page set has.
    CMultiPageData set;
    // Index -1 appends, which keeps the pages in the order of the names.
    for (const std::string& name : names) set.InsertPage(-1, NamedPage(name));
    std::string text;
    EXPECT_TRUE(CkvDoc::WritePageSetText(set, text));
    const std::string path = dir.Path() + "/" + fileName;
    // Binary mode writes the text byte for byte. The stream is a temporary that closes at the end
    // of the statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  TempFolder dir;
};

TEST_F(NewPagesTest, ANewPageInAOnePageSetTurnsTheTabsOn) {
  // FALSE opens the set with its tabs off, as the empty strip rectangle below confirms.
  OpenPages({"A"}, FALSE);
  EXPECT_TRUE(view->GetTabStripRect().IsRectEmpty());
  EXPECT_TRUE(Enabled(kCmdPageNew));
  view->SendMessage(WM_COMMAND, kCmdPageNew, 0);
  ASSERT_EQ(PageNames().size(), 2u);
  EXPECT_EQ(PageNames()[0], "A");
  // Only required to be non-empty: the test does not fix which name a new page gets.
  EXPECT_FALSE(PageNames()[1].empty());
  EXPECT_EQ(TabTexts(), PageNames());
  EXPECT_EQ(view->GetActivePageIndex(), 1);
  EXPECT_EQ(view->GetTabCtrl()->GetCurSel(), 1);
  EXPECT_TRUE(doc.GetMultiPageData()->GetShowTab());
  EXPECT_FALSE(view->GetTabStripRect().IsRectEmpty());
  EXPECT_EQ(doc.GetModifiedLevel(), 2);
  ASSERT_EQ(view->GetPaneFrameCount(), 1);
  // A new page starts with one frame whose pane has no mode chosen yet.
  EXPECT_EQ(view->GetActivePaneFrame()->GetCurPaneData()->GetModeNo(), PM_NONE);
  // The old page keeps its split window, but only the active page's window is visible.
  EXPECT_FALSE(view->GetSplit(0)->IsWindowVisible());
  EXPECT_TRUE(view->GetSplit(1)->IsWindowVisible());
}

// Two pages and three more make 5, so all fit. Fifteen and three would make 18, so only one fits
// and Yes adds just the first, X. The file's "P0" meets the set's own "P0" and becomes "P0(1)".
TEST_F(NewPagesTest, InsertedPagesFitSixteenAfterAskingAndTakeUniqueNames) {
  struct Row {
    const char* name;
    int pages;   // in the set before
    int answer;  // to 35089
    bool asked;
    std::vector<std::string> added;  // after the active page (the first)
  };
  const Row rows[] = {
      {"three into two", 2, IDYES, false, {"X", "P0(1)", "Y"}},
      {"three into fifteen, Yes", 15, IDYES, true, {"X"}},
      {"three into fifteen, No", 15, IDNO, true, {}},
  };
  // One file serves all rows. Its middle page has the name of the first page of every set, so the
  // clash arises whenever that page is inserted.
  const std::string path = WritePageFile("three.kvp", {"X", "P0", "Y"});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> names;
    for (int i = 0; i < row.pages; ++i) names.push_back("P" + std::to_string(i));
    OpenPages(names);
    std::vector<std::string> asked;
    SetModalResponder([&](const ModalRequest& request) {
      asked.push_back(request.text);
      return row.answer;
    });
    // The call reports whether pages were added, so answering No gives FALSE just as a failure
    // would.
    EXPECT_EQ(view->InsertPagesFromFile(path), row.added.empty() ? FALSE : TRUE);
    std::vector<std::string> expected = {"P0"};
    // The new pages stand right after the active first page, and the rest of the old ones move
    // back behind them.
    expected.insert(expected.end(), row.added.begin(), row.added.end());
    for (int i = 1; i < row.pages; ++i) expected.push_back("P" + std::to_string(i));
    EXPECT_EQ(PageNames(), expected);
    EXPECT_EQ(TabTexts(), expected);
    EXPECT_EQ(view->GetPageWindowCount(), static_cast<int>(expected.size()));
    EXPECT_EQ(asked.size(), row.asked ? 1u : 0u);
    if (row.asked && !asked.empty()) { EXPECT_EQ(asked[0], FormatResource(LoadString(IDS_PAGES_SOME_FIT), {"16"})); }
    if (!row.added.empty()) {
      // The first inserted page becomes the active one, and its tick pane shows that the content
      // came from the file and not from an empty new page.
      EXPECT_EQ(view->GetActivePageIndex(), 1);
      EXPECT_EQ(doc.GetModifiedLevel(), 2);
      ASSERT_NE(view->GetActivePaneFrame(), nullptr);
      EXPECT_EQ(view->GetActivePaneFrame()->GetCurPaneData()->GetModeNo(), PM_TICK);
    } else {
      EXPECT_EQ(view->GetActivePageIndex(), 0);
      // Answering No must leave the document unmodified as well as its pages.
      EXPECT_EQ(doc.GetModifiedLevel(), 0);
    }
    SetModalResponder(nullptr);
    view->DestroyWindow();
    view = nullptr;
  }
}

TEST_F(NewPagesTest, AFileThatCannotBeReadIsReportedAndInsertsNothing) {
  OpenPages({"A"});
  std::vector<std::string> shown;
  SetModalResponder([&](const ModalRequest& request) {
    shown.push_back(request.text);
    return IDOK;
  });
  const std::string missing = dir.Path() + "/missing.kvp";
  EXPECT_FALSE(view->InsertPagesFromFile(missing));
  ASSERT_EQ(shown.size(), 1u);
  // The message has to name the file, so the user can tell which one failed.
  EXPECT_NE(shown[0].find(missing), std::string::npos) << shown[0];
  EXPECT_EQ(PageNames(), std::vector<std::string>{"A"});
}

}  // namespace

namespace {

TEST_F(PageCommandsTest, ThePageTabMenuOffersThePageCommandsOnlyInTradeBarStateZero) {
  for (const int state : {0, 1}) {
    SCOPED_TRACE(state);
    // The services are set before the pages are opened, and the lambda reads the state of the
    // current pass.
    PaneServices services;
    services.tradeBarState = [&] { return state; };
    SetPaneServices(services);
    OpenPages({"A", "B"});
    std::vector<std::string> items;
    // Captured by reference. At 0 the menu closes with nothing chosen, so the first message only
    // collects the items.
    UINT pick = 0;
    CMenu::SetTrackResponder([&](const CMenu& menu) {
      items.clear();
      // Entries with id 0, such as separators, are skipped so that the positions in the list count
      // real items only.
      for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        if (menu.GetMenuItemID(i) != 0) items.push_back(menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
      return pick;
    });
    // The message carries the address of this point, which stays valid because SendMessage returns
    // before the point goes out of scope.
    CPoint point(5, 5);
    view->SendMessage(WM_TAB_CONTEXT_MENU, reinterpret_cast<WPARAM>(&point), 0);
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0], "A");
    EXPECT_EQ(items[1], "B");
    // The page names come first in both states. Anything after them is a page command, which state
    // 1 must not offer.
    EXPECT_EQ(items.size() > 2, state == 0);
    if (state == 0) { EXPECT_EQ(items[2], LoadString(59331)); }
    pick = 2;  // the second page
    view->SendMessage(WM_TAB_CONTEXT_MENU, reinterpret_cast<WPARAM>(&point), 0);
    // Page entries are numbered from 1, so id 2 leads to index 1. Choosing a page works in both
    // states.
    EXPECT_EQ(view->GetActivePageIndex(), 1);
    // Removed before the items and the pick it refers to go out of scope.
    CMenu::SetTrackResponder(nullptr);
    view->DestroyWindow();
    view = nullptr;
  }
}

}  // namespace
