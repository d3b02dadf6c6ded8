// The page window's link groups on real offscreen windows: the link dialog's own loop (how it ends, what it
// swallows, a click that puts a frame into the group), its cancel from outside, unlinking, the link marks and
// the commands' item states.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pages/dialogs/SyncDlg.h"
#include "pages/document/kvDoc.h"
#include "pages/model/ModeData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/tests/PageDocWindowFixture.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/RecordingWnd.h"
#include "platform/ui/testing/ResponderScope.h"
#include "platform/ui/testing/Spin.h"

namespace {

constexpr UINT kQueueMarker = WM_APP + 61;

// A page of three frames side by side, the first of two tabs; frame 0 shows symbol 2330.
std::unique_ptr<CPageData> ThreeFrameLinkPage() {
  std::unique_ptr<CPageData> page = MakePage({{PM_TICK, PM_NEWS}, {PM_TICK}, {PM_NEWS}});
  const int third = kWidth / 3;
  for (int f = 0; f < 3; ++f)
    for (auto& pane : page->GetFrame(f)->GetPanes()) pane->SetRect(CRect(f * third, 0, (f + 1) * third - 2, kHeight));
  page->SetSize(CSize(kWidth, kHeight));
  page->SetName("Links");
  page->GetFrame(0)->GetPane(0)->GetCurModeData()->SetSymbolID("2330", TRUE, 0);
  return page;
}

class LinkDialogTest : public PageDocWindowTest {
 protected:
  void OpenLinkPage() {
    CMultiPageData set;
    set.InsertPage(-1, ThreeFrameLinkPage());
    OpenSet(set);
  }
  int Group(int frame, int tab = 0) const { return view->GetPaneFrame(frame)->GetPaneData(tab)->GetSyncID(); }
  // Runs command 6103; while the dialog runs, drive() is called with it and the loop then runs until it ends.
  // Returns what the dialog ended with (-1 when it never ran).
  int RunDriven(const std::function<void(CSyncDlg&)>& drive) {
    int ended = -1;
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dialog = dynamic_cast<CSyncDlg*>(request.dialog);
      if (dialog == nullptr) return IDCANCEL;
      running = view->IsLinkDialogRunning();
      showSyncWhileRunning = main.showSync;
      drive(*dialog);
      SpinUntil([&] { return !dialog->IsModalRunning(); }, 3000);
      stillRunning = dialog->IsModalRunning();
      ended = dialog->GetEndResult();
      return IDCANCEL;  // only when nothing ended it
    });
    view->SendMessage(WM_COMMAND, kCmdPageLink, 0);
    return ended;
  }
  // Posts a left press at a point of a window's client area.
  static void Click(CWnd* wnd, UINT message = WM_LBUTTONDOWN) {
    wnd->PostMessage(message, message == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, MAKELPARAM(5, 5));
  }
  CPaneWnd* Pane(int frame) const { return view->GetPaneFrame(frame)->GetCurPane(); }

  BOOL running = FALSE;
  BOOL showSyncWhileRunning = FALSE;
  bool stillRunning = false;
};

TEST_F(LinkDialogTest, EnterEscapeOkAndTheCloseBoxEndWithOkAndRightClicksAndKeysDoNothing) {
  struct Row {
    const char* name;
    std::function<void(CSyncDlg&, CPaneWnd*)> end;
  };
  const Row rows[] = {
      {"Enter", [](CSyncDlg& d, CPaneWnd*) { d.PostMessage(WM_KEYDOWN, VK_RETURN, 1); }},
      {"Escape on a pane", [](CSyncDlg&, CPaneWnd* p) { p->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1); }},
      {"OK button", [](CSyncDlg& d, CPaneWnd*) { Click(d.GetDlgItem(IDOK)); }},
      {"close box", [](CSyncDlg& d, CPaneWnd*) { d.PostMessage(WM_CLOSE, 0, 0); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenLinkPage();
    main.autoPlayStops = 0;
    const int ended = RunDriven([&](CSyncDlg& dlg) {
      CPaneWnd* other = Pane(2);
      // Right clicks, middle clicks, characters and other keys are swallowed before any window sees them: the
      // page window would stop auto-play on each of them.
      Click(other, WM_RBUTTONDOWN);
      Click(other, WM_RBUTTONUP);
      other->PostMessage(WM_CHAR, 'a', 1);
      other->PostMessage(WM_KEYDOWN, 'A', 1);
      // A marker behind them in the queue: once it arrived, they all went through the dialog's loop.
      CRecordingWnd marker(kQueueMarker);
      ASSERT_TRUE(marker.CreateHidden("marker"));
      marker.PostMessage(kQueueMarker, 1, 0);
      ASSERT_TRUE(SpinUntil([&] { return !marker.received.empty(); }));
      EXPECT_TRUE(dlg.IsModalRunning());
      marker.DestroyWindow();
      row.end(dlg, other);
    });
    EXPECT_FALSE(stillRunning);
    EXPECT_EQ(ended, IDOK);
    EXPECT_TRUE(running);
    EXPECT_FALSE(view->IsLinkDialogRunning());
    EXPECT_EQ(main.autoPlayStops, 0);
    EXPECT_EQ(doc.GetModifiedLevel(), 2);
    // The opener's group had only the opener: dissolved again after OK.
    EXPECT_EQ(Group(0), kNoLinkGroup);
    // Once the dialog is gone the same key reaches the page window.
    Pane(2)->PostMessage(WM_KEYDOWN, 'A', 1);
    EXPECT_TRUE(SpinUntil([&] { return main.autoPlayStops == 1; }));
    CloseView();
  }
}

TEST_F(LinkDialogTest, AClickedPaneBringsItsWholeFrameIntoTheGroupAndTakesTheSymbol) {
  OpenLinkPage();
  // Group 0 is taken by frame 2, so the opener gets the lowest free group, 1, on both its tabs.
  view->GetPaneFrame(2)->GetPaneData(0)->SetSyncID(0);
  int groupAtStart = -2;
  RunDriven([&](CSyncDlg& dlg) {
    groupAtStart = dlg.GetSyncID();
    EXPECT_EQ(Group(0, 0), 1);
    EXPECT_EQ(Group(0, 1), 1);
    Click(Pane(1));
    dlg.PostMessage(WM_KEYDOWN, VK_RETURN, 1);
  });
  EXPECT_EQ(groupAtStart, 1);
  EXPECT_EQ(Group(1), 1);
  EXPECT_EQ(Group(0), 1);
  // Frame 2 was alone in group 0: dissolved.
  EXPECT_EQ(Group(2), kNoLinkGroup);
  std::string symbol;
  ASSERT_TRUE(Pane(1)->GetSymbol(symbol));
  EXPECT_EQ(symbol, "2330");
  EXPECT_EQ(doc.GetModifiedLevel(), 2);
}

TEST_F(LinkDialogTest, TheMainFrameCancelsTheDialogAndNothingIsMarked) {
  SetCursorFolder(std::string(VK_SOURCE_DIR) + "/res/cursors");
  OpenLinkPage();
  main.showSync = FALSE;
  const int ended = RunDriven([&](CSyncDlg&) {
    HCURSOR cursor = nullptr;
    EXPECT_TRUE(view->GetLinkCursor(&cursor));
    EXPECT_TRUE(view->CancelLinkDialog());
  });
  EXPECT_EQ(ended, IDCANCEL);
  EXPECT_TRUE(showSyncWhileRunning) << "the link marks show while the dialog runs";
  EXPECT_FALSE(main.showSync) << "and are hidden again after it";
  EXPECT_FALSE(view->IsLinkDialogRunning());
  HCURSOR cursor = nullptr;
  EXPECT_FALSE(view->GetLinkCursor(&cursor));
  EXPECT_EQ(doc.GetModifiedLevel(), 0);
  EXPECT_TRUE(view->CancelLinkDialog()) << "harmless without a dialog";
  SetCursorFolder(std::string());
}

TEST_F(LinkDialogTest, UnlinkingAndTheLinkMarks) {
  OpenLinkPage();
  for (int f : {0, 1, 2}) view->GetPaneFrame(f)->GetPaneData(0)->SetSyncID(f == 2 ? 3 : 4);
  view->GetPaneFrame(2)->GetPaneData(0)->SetSyncID(4);
  view->SendMessage(WM_COMMAND, kCmdPageUnlink, 0);
  EXPECT_EQ(Group(0), kNoLinkGroup);
  EXPECT_EQ(Group(1), 4);
  EXPECT_EQ(doc.GetModifiedLevel(), 2);
  ASSERT_TRUE(view->SetActiveFrame(1, TRUE));
  view->SendMessage(WM_COMMAND, kCmdPageUnlink, 0);
  // Frame 2 is left alone in its group: the group goes too.
  EXPECT_EQ(Group(1), kNoLinkGroup);
  EXPECT_EQ(Group(2), kNoLinkGroup);

  view->SendMessage(WM_COMMAND, kCmdPageShowLinks, 0);
  EXPECT_FALSE(main.showSync);
  view->SendMessage(WM_COMMAND, kCmdPageShowLinks, 0);
  EXPECT_TRUE(main.showSync);
  ASSERT_TRUE(view->ZoomActiveFrame(TRUE));
  view->SendMessage(WM_COMMAND, kCmdPageShowLinks, 0);
  EXPECT_TRUE(main.showSync) << "nothing while zoomed";
}

TEST_F(LinkDialogTest, TheLinkCommandsItemStates) {
  enum class Adjust { None, LinkedTab, Locked, Zoomed };
  struct Row {
    const char* name;
    Adjust adjust;
    BOOL link, unlink, linked, marks;
  };
  const Row rows[] = {
      {"three frames", Adjust::None, TRUE, FALSE, FALSE, TRUE},
      {"linked tab", Adjust::LinkedTab, TRUE, TRUE, TRUE, TRUE},
      {"locked", Adjust::Locked, FALSE, FALSE, FALSE, TRUE},
      {"zoomed", Adjust::Zoomed, FALSE, FALSE, FALSE, FALSE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenLinkPage();
    if (row.adjust == Adjust::LinkedTab) view->GetActivePaneFrame()->GetCurPaneData()->SetSyncID(2);
    if (row.adjust == Adjust::Locked) doc.GetMultiPageData()->SetLock(TRUE);
    if (row.adjust == Adjust::Zoomed) { ASSERT_TRUE(view->ZoomActiveFrame(TRUE)); }
    EXPECT_EQ(Enabled(kCmdPageLink), row.link);
    EXPECT_EQ(Enabled(kCmdPageUnlink), row.unlink);
    EXPECT_EQ(Enabled(ID_TIP_LINK), row.linked);
    EXPECT_EQ(Enabled(kCmdPageShowLinks), row.marks);
    CloseView();
  }
  // A page of one frame cannot be linked.
  OpenPages({"Single"});
  EXPECT_FALSE(Enabled(kCmdPageLink));
}

}  // namespace
